#pragma once
// Suppresses the redrawing of a window (or any widget) during a long refresh. Releasing is
// idempotent: a second release, a release without a lock and the destructor after a release are
// harmless. Locks of several holders on one widget nest; the widget draws again when the last one
// is released. A widget that is deleted while locked is simply forgotten.

#include <QPointer>
#include <QWidget>

namespace verdanto::ui {

class Zeichensperre {
public:
    Zeichensperre() = default;
    explicit Zeichensperre(QWidget& widget) { sperren(widget); }
    ~Zeichensperre() { freigeben(); }
    Zeichensperre(const Zeichensperre&) = delete;
    Zeichensperre& operator=(const Zeichensperre&) = delete;

    // Locks the widget; a lock this holder held on another widget is released first.
    void sperren(QWidget& widget);
    // True when this call released a lock.
    bool freigeben();
    bool gesperrt() const { return !widget_.isNull(); }

private:
    QPointer<QWidget> widget_;
};

} // namespace verdanto::ui

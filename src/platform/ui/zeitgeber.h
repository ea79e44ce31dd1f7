#pragma once
// Timer: runs its handler every intervall milliseconds while it is active. An interval of 0 keeps
// it from firing; setting the interval of an active timer starts the period afresh.

#include <QObject>
#include <QTimer>

#include <functional>

namespace verdanto::ui {

class Zeitgeber : public QObject {
public:
    explicit Zeitgeber(QObject* eltern = nullptr);

    int intervall() const { return intervall_; }
    void intervallsetzen(int millisekunden);
    bool aktiv() const { return aktiv_; }
    void aktivsetzen(bool aktiv);
    bool läuft() const { return uhr_.isActive(); }

    std::function<void()> beiablauf;

private:
    void abgleichen();

    QTimer uhr_;
    int intervall_ = 0;
    bool aktiv_ = true;
};

} // namespace verdanto::ui

#pragma once
// Base of the program's windows: a top-level window with its own twips scale, a caption, the
// load/activate/unload events, Esc to unload, and a modal show that never leaves a dangling loop.
// Unloading runs the unload handler (which may keep the window open), hides the window and deletes
// it once control is back in the event loop; the next use of the window builds a fresh one. So a
// window is always created with new. Keys that its controls leave (Esc, Enter in a text field)
// reach the window's own key handlers afterwards.

#include "platform/ui/steuerelement.h"

#include <QWidget>

class QEventLoop;

namespace verdanto::ui {

class Fenster : public QWidget, public Steuerelement, public Massstabtraeger {
public:
    // eltern: the owner window; the new window stays a window of its own above it.
    explicit Fenster(QWidget* eltern = nullptr);
    ~Fenster() override;

    const Massstab& eigenermassstab() const override { return massstab_; }
    // Lays out all twips-placed controls of the window again for the new scale.
    void massstabsetzen(const Massstab& massstab);

    std::string beschriftung() const;
    void beschriftungsetzen(const std::string& text);

    void zeigen();
    // Shows the window and returns when it is unloaded or hidden. Other windows of the program
    // take no input meanwhile.
    void modalzeigen();
    // False when the unload handler keeps the window open. Unloading twice is harmless.
    bool entladen();
    bool istentladen() const { return entladen_; }

    std::function<bool()> beientladen; // true keeps the window open
    std::function<void()> beiaktivierung;
    std::function<void()> beideaktivierung;
    std::function<void()> beigrößenänderung;

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool klickdurchmaus() const override { return true; }

private:
    Massstab massstab_;
    bool entladen_ = false;
    QEventLoop* schleife_ = nullptr;
};

} // namespace verdanto::ui

#pragma once
// Base of the program's windows: a top-level window with its own twips scale, a caption, the
// load/activate/unload events, Esc to unload, and a modal show that never leaves a dangling loop.
// A window is shown on the free area of a screen, its frame included: its title bar never above the
// top edge or left of the left one. A window that arranges its controls by its size and says so
// (einpassbarsetzen) is made to fit the area whole (given no size of its own, it opens as large as it
// asks to be, up to the area); any other keeps size and place, shortened by its empty
// margin or moved by the least that puts it on the area, as far as the area allows. Once
// the window manager has put its frame around it, the window is placed once more with that frame.
// Unloading runs the unload handler (which may keep the window open), hides the window and deletes
// it once control is back in the event loop; the next use of the window builds a fresh one. So a
// window is always created with new. An unload asked for while the handler runs (its question took
// the focus away, say) is the same unload, not a second one. Work that opens windows or waits for
// the user (a recalculation with its progress) waits until the window is unloaded. Keys that its
// controls leave (Esc, Enter in a text field) reach the window's own key handlers afterwards.

#include "platform/ui/steuerelement.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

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
    // The unload handler runs.
    bool imentladen() const { return imentladen_; }
    // Runs `auftrag` once the window is unloaded (hidden, its deletion queued), after any work queued
    // before; at once when it is unloaded already. The work must not use the window.
    void nachdementladen(std::function<void()> auftrag);

    // The window arranges its controls by its size itself, so it may be made smaller to fit a screen.
    void einpassbarsetzen(bool einpassbar) { einpassbar_ = einpassbar; }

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
    void aufbildschirmbringen();
    void rahmenprüfen();

    Massstab massstab_;
    bool entladen_ = false;
    bool imentladen_ = false;
    std::vector<std::function<void()>> nachentladen_;
    QEventLoop* schleife_ = nullptr;
    std::optional<QSize> rahmenzusatz_; // what the frame added when the window was last placed
    bool einpassbar_ = false;
};

} // namespace verdanto::ui

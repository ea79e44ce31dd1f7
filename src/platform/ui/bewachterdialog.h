#pragma once
// A modal dialog that is the child of a window: when that window closes while the dialog waits, Qt
// deletes the dialog with it, so its owner must not delete it a second time nor read it afterwards.

#include <QPointer>

#include <memory>
#include <optional>

namespace verdanto::ui {

// Runs the dialog; its result, or nothing when it was deleted meanwhile (then `dialog` lets go of it).
template <class Dialog>
std::optional<int> bewachtausführen(std::unique_ptr<Dialog>& dialog) {
    QPointer<Dialog> wache(dialog.get());
    const int ergebnis = dialog->exec();
    if (!wache) {
        dialog.release(); // deleted with its window
        return std::nullopt;
    }
    return ergebnis;
}

} // namespace verdanto::ui

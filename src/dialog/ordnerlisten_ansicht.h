#pragma once
// The folder list `Dir1`, the place list `Drive1` and the file list `File1` of a dialog page, made on
// the dialog when the page is laid out. A double click on a folder opens it; choosing a place shows its
// folders; the file list, where a page asks for it, follows the folder opened. Pages lay them out and
// hear of every folder opened and file chosen; the takeover, export and import pages share them.

#include "basis/meldungen.h"
#include "dialog/tablett_fenster.h"
#include "platform/ui/listenfeld.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace verdanto {

class Ordnerlisten {
public:
    Ordnerlisten(Tablett& t, Meldungen& meldungen);

    ui::Listenfeld& ordnerliste() { return ordnerliste_; } // Dir1
    ui::Listenfeld& ortliste();                            // Drive1, made on first use
    ui::Listenfeld& dateiliste();                          // File1, made on first use

    const std::filesystem::path& ordner() const { return ordner_; }
    // The folder list shows the folders of `ordner`; false, and the list stays as it was, when the
    // folder cannot be read.
    bool ordnerzeigen(const std::filesystem::path& ordner);
    // The place list shows these places, none of them chosen.
    void orteanzeigen(const std::vector<std::filesystem::path>& orte);
    void sichtbarsetzen(bool sichtbar);

    // A folder was opened in the folder list or by choosing a place.
    std::function<void(const std::filesystem::path& ordner)> beiordnerwahl;
    // A file was clicked in the file list: its whole path.
    std::function<void(const std::filesystem::path& datei)> beidateiwahl;

private:
    void öffnen(const std::filesystem::path& ordner);
    void dateienzeigen();

    Tablett& t_;
    Meldungen& meldungen_;
    ui::Listenfeld& ordnerliste_;
    ui::Listenfeld* ortliste_ = nullptr;
    ui::Listenfeld* dateiliste_ = nullptr;
    std::vector<std::filesystem::path> orte_;
    std::filesystem::path ordner_;
};

} // namespace verdanto

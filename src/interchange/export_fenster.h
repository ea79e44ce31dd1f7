#pragma once
// The export dialog "export": proposes the file name, shows the user folder, writes the export at
// "E x p o r t i e r e n" and says step by step how to open the file in a spreadsheet. Modeless; it
// is bound to the view and the data of the window that opened it, and closes after an export that
// was written. A refused name, a kept file or a failed write leave it open.

#include "basis/datum.h"
#include "basis/meldungen.h"
#include "platform/ui/fenster.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace verdanto {

namespace ui {
class Textfeld;
class Befehlsknopf;
} // namespace ui

class Exportfenster : public ui::Fenster {
public:
    struct Auftrag {
        std::string vorschlag;         // the proposed name, without ".txt"
        std::filesystem::path ordner;  // the user folder
        int arbeitsjahr = 0;
        std::shared_ptr<const Uhr> uhr; // date and time of the header
        std::function<std::string()> inhalt;
    };
    struct Wege {
        // "Diesen Hinweis als Anleitung drucken", with the name in the field now.
        std::function<void(const std::string& name)> anleitungdrucken;
        // The dialog closes; `esc` when Esc closed it.
        std::function<void(bool esc)> beigeschlossen;
    };

    Exportfenster(Auftrag auftrag, Meldungen& meldungen, Wege wege, QWidget* eltern = nullptr);
    ~Exportfenster() override;

    std::string name() const;

private:
    void aufbauen();
    void exportieren();

    Auftrag auftrag_;
    Meldungen& meldungen_;
    Wege wege_;
    bool esc_ = false;
    ui::Textfeld* text1_ = nullptr;
};

} // namespace verdanto

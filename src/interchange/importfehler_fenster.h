#pragma once
// The window "Fehler beim Import und ihre Handhabung:": the corrections of an import run in a
// scrollable text that cannot be edited, "Drucken" (the list through the print preview) and
// "Schließen". Esc closes it too and ends the main window's keyboard command mode, as Esc on the
// dialog does. Modeless; it keeps its own copy of the lines.

#include "interchange/importfehlerdruck.h"
#include "platform/ui/fenster.h"

#include <string>
#include <vector>

class QPlainTextEdit;

namespace verdanto {

class Importfehler : public ui::Fenster {
public:
    Importfehler(std::vector<std::string> korrekturen, Importfehlerwege wege, QWidget* eltern = nullptr);
    ~Importfehler() override;

    QPlainTextEdit& liste() const { return *liste_; }

private:
    std::vector<std::string> korrekturen_;
    Importfehlerwege wege_;
    QPlainTextEdit* liste_ = nullptr;
};

} // namespace verdanto

#pragma once
// Date field: a text field for a date "TT.MM.JJJJ" (at most ten characters; only digits and points
// can be typed). The check of the date belongs to the caller: the check given here runs when the
// field loses the focus (not when the loss comes from another window such as a message box) and
// its result replaces the text, before the focus-loss handler runs.

#include "platform/ui/textfeld.h"

namespace verdanto::ui {

class Datumseingabe : public Textfeld {
public:
    explicit Datumseingabe(QWidget* eltern = nullptr);

    std::function<std::string(const std::string& text)> prüfung;

protected:
    int zeichenprüfen(int zeichen) override;
    void vorfokusverlust(Fokusgrund grund) override;
};

} // namespace verdanto::ui

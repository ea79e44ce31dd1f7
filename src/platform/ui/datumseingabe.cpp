#include "platform/ui/datumseingabe.h"

#include "platform/ui/tasten.h"

namespace verdanto::ui {

Datumseingabe::Datumseingabe(QWidget* eltern) : Textfeld(eltern) {
    maxlängesetzen(10);
}

int Datumseingabe::zeichenprüfen(int zeichen) {
    if (zeichen < taste::leer) return zeichen; // Backspace, Tab, Enter, Esc
    return (zeichen >= '0' && zeichen <= '9') || zeichen == '.' ? zeichen : 0;
}

void Datumseingabe::vorfokusverlust(Fokusgrund grund) {
    if (!prüfung || grund == Fokusgrund::fensterwechsel || grund == Fokusgrund::aufklappliste) return;
    std::string geprüft;
    {
        auto kopie = prüfung;
        geprüft = kopie(inhalt());
    }
    inhaltsetzen(geprüft); // the length limit cuts anything longer
}

} // namespace verdanto::ui

#include "lines/zeilenhinweise.h"

#include "basis/meldungen.h"

namespace verdanto {

void tariffehltmelden(Meldungen& meldungen) {
    meldungen.meldung(tariffehlttext, Knoepfe::ok, Symbol::keins, tariffehlttitel);
}

void neufallhilfebeenden(Meldungen& meldungen) {
    meldungen.meldung("Hier endet die Hilfe beim Anlegen eines neuen Falles.\r"
                      "Bitte bearbeiten Sie die folgenden Zeilen strikt der Reihe nach.\r"
                      "Klicken Sie auf Zeile 13, damit sich deren Auswahlbox öffnet.",
                      Knoepfe::ok, Symbol::information, "Viel Erfolg ...");
}

} // namespace verdanto

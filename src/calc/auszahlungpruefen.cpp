#include "calc/auszahlungpruefen.h"

#include "basis/textfeld.h"

namespace verdanto {

namespace {

// A key line without a key: the neutral key, or a field never written.
bool ohneschlüssel(const std::string& schlüssel) {
    return schlüssel == "000000" || istleer(schlüssel);
}

const std::string& schlüsselvon(const Monatsrechnung& r, int zeile) {
    return r.zeilenschlüssel.at(static_cast<std::size_t>(zeile - 40));
}

constexpr const char* wertebereichtext =
    "Der Wertebereich des Programms wurde überschritten. Alle Werte ab Zeile 45 können deshalb nicht "
    "berechnet werden.";

} // namespace

bool nettoanzeigeprüfen(Monatsrechnung& r, Meldungen& meldungen) {
    if (r.zeilenauswahl[45] != 1) return false;
    if (ohneschlüssel(schlüsselvon(r, 42)) || !ohneschlüssel(schlüsselvon(r, 43)) ||
        !ohneschlüssel(schlüsselvon(r, 44)))
        return false;
    meldungen.meldung("\nEin Betrag in den Zeilen 44 bis 46 wirkt sich auf die gesetzlichen Abzüge aus.\n"
                      "In diesem Fall ist es nicht korrekt, das Nettogehalt in Zeile 47 ohne diesen Betrag "
                      "anzuzeigen.",
                      Knoepfe::ok, Symbol::keins, "Sorry ....");
    r.zeilenauswahl[45] = 0;
    return true;
}

bool auszahlungsbereichprüfen(const Monatsrechnung& r, Meldungen& meldungen) {
    if (!auszahlungaußerhalb(r)) return false;
    meldungen.meldung(wertebereichtext, Knoepfe::ok, Symbol::keins, "Eingabefehler");
    return true;
}

bool rechenfehlerprüfen(const Monatsstand& stand, Meldungen& meldungen) {
    if (!stand.rechenfehler) return false;
    meldungen.meldung(wertebereichtext, Knoepfe::ok, Symbol::keins, "Eingabefehler");
    return true;
}

bool auszahlungzurücknehmen(Monatslauf& lauf, const Eingabevorstand& vorher, Meldungen& meldungen) {
    if (!rechenfehlerprüfen(lauf.stand, meldungen) && !auszahlungsbereichprüfen(lauf.rechnung(), meldungen))
        return false;
    eingabezurücksetzen(lauf, vorher);
    // The result panel showed the refused month: it shows the month as it is again.
    lauf.dienste.ergebnisanzeigen(lauf);
    return true;
}

Auszahlungsbefund auszahlungprüfen(Monatsrechnung& r, Meldungen& meldungen) {
    if (nettoanzeigeprüfen(r, meldungen)) return Auszahlungsbefund::nettonichtmöglich;
    if (auszahlungsbereichprüfen(r, meldungen)) return Auszahlungsbefund::wertebereichüberschritten;
    return Auszahlungsbefund::inordnung;
}

} // namespace verdanto

#include "basis/meldungen.h"

namespace verdanto {

namespace {
int ersteantwort(Knoepfe knoepfe) {
    switch (knoepfe) {
    case Knoepfe::janein:
    case Knoepfe::janeinabbrechen:
        return antwortja;
    default:
        return antwortok;
    }
}
} // namespace

int SkriptMeldungen::zeigemeldung(const std::string& text, Knoepfe knoepfe, Symbol symbol, const std::string& titel) {
    aufrufe.push_back({text, titel, knoepfe, symbol, false});
    if (antworten.empty()) return ersteantwort(knoepfe);
    int antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

std::optional<std::string> SkriptMeldungen::zeigeeingabe(const std::string& text, const std::string& titel,
                                                         const std::string& vorgabe) {
    aufrufe.push_back({text, titel, Knoepfe::okabbrechen, Symbol::keins, true});
    if (eingaben.empty()) return vorgabe;
    auto antwort = eingaben.front();
    eingaben.pop_front();
    return antwort;
}

} // namespace verdanto

#include "basis/meldungen.h"

namespace verdanto {

namespace {
// The answer of the button that keeps the data: "Abbrechen" where there is one, else "Nein".
int bewahrendeantwort(Knoepfe knoepfe) {
    switch (knoepfe) {
    case Knoepfe::janein:
        return antwortnein;
    case Knoepfe::okabbrechen:
    case Knoepfe::janeinabbrechen:
    case Knoepfe::wiederholenabbrechen:
        return antwortabbrechen;
    default:
        return antwortok;
    }
}

int ersteantwort(Knoepfe knoepfe) {
    switch (knoepfe) {
    case Knoepfe::janein:
    case Knoepfe::janeinabbrechen:
        return antwortja;
    case Knoepfe::wiederholenabbrechen:
        return antwortwiederholen;
    default:
        return antwortok;
    }
}
} // namespace

int SkriptMeldungen::zeigemeldung(const std::string& text, Knoepfe knoepfe, Symbol symbol,
                                  const std::string& titel, Vorgabe vorgabe) {
    aufrufe.push_back({text, titel, knoepfe, symbol, false, vorgabe});
    if (antworten.empty())
        return entertaste && vorgabe == Vorgabe::bewahren ? bewahrendeantwort(knoepfe)
                                                          : ersteantwort(knoepfe);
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

#include "assistants/parttime/deputatuebertrag.h"

#include "basis/zahlfehler.h"
#include "basis/zahlrunden.h"

namespace verdanto {

namespace {

constexpr int vwlzeile = 10;
constexpr int vwlvonhand = 7; // line 10: the capital-forming payments as typed

} // namespace

std::int32_t deputatanteil(float faktor) {
    return clng(static_cast<double>(faktor) * deputatvollzeit);
}

bool deputatübertragen(Programmzustand& z, Monatsrechner& rechner, Meldungen& meldungen,
                       const Deputatübertrag& ü) {
    if (!ü.tagevorhanden) {
        meldungen.meldung(deputatohnetage, Knoepfe::ok, Symbol::ausruf);
        return false;
    }
    std::int32_t anteil = 0;
    try {
        anteil = deputatanteil(ü.faktor);
    } catch (const Ueberlauf&) {
        meldungen.meldung(deputatzugroß, Knoepfe::ok, Symbol::ausruf);
        return false;
    }
    Monatsrechnung& m = z.rechnung;
    const Monatsrechnung vorher = m;
    try {
        return rechner.eingabeberechnen(z, [&] {
            m.zeilenauswahl[21] = deputatprozentoption;
            m.eingabewerte[0] = m.zeilenwerte[0] = deputatvollzeit;
            m.eingabewerte[1] = m.zeilenwerte[1] = anteil;
            if (ü.zeitraum2hattage) m.zeilenauswahl[vwlzeile] = vwlvonhand;
            Änderung änderung;
            änderung.änderungscode = 904;
            änderung.druckwerte[7] = deputatprozentoption;
            änderung.druckwerte[8] = m.eingabewerte[0];
            änderung.druckwerte[9] = m.eingabewerte[1];
            m.änderung = änderung;
            rechner.monatneuberechnen(z);
        });
    } catch (...) {
        m = vorher;
        throw;
    }
}

} // namespace verdanto

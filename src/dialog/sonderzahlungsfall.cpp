#include "dialog/sonderzahlungsfall.h"

#include "calc/sonderzahlungen.h"
#include "calc/sonderzahlungslesen.h"

#include <exception>

namespace verdanto {

namespace {

constexpr int dezember = 11; // month index

Monatssatz monatlesen(const Programmzustand& z, int monat) {
    const auto& datei = z.dateien.monatsdateien[static_cast<std::size_t>(monat - 1)];
    if (!datei || z.stand.fallnummer < 1) return Monatssatz{};
    try {
        return satzholen<Monatssatz>(*datei, z.stand.fallnummer);
    } catch (const std::exception&) {
        return Monatssatz{};
    }
}

} // namespace

Sonderzahlungsfalldaten sonderzahlungsfalllesen(const Programmzustand& z) {
    Sonderzahlungsfalldaten d;
    for (int m = 1; m <= 12; ++m)
        d.monate[static_cast<std::size_t>(m - 1)] = monatlesen(z, m);
    const Monatsrechnung& r = z.rechnung;
    d.fallland = r.zeilenauswahl[2];
    d.wahl18 = r.zeilenauswahl[18];
    d.dezemberbund = monatskennung(r.aktstammsatz, dezember) == "j";
    d.merkstufe = merkstufe(r.aktstammsatz);
    d.kürzungsbasis = sonderzahlungskürzungsbasis(z);
    return d;
}

Sonderzahlungssatzquelle sonderzahlungssatzquelle(const Programmzustand& z) {
    return [&z](int land) { return sonderzahlungssatzlesen(z.dateien, z.stand.arbeitsjahr, land); };
}

} // namespace verdanto

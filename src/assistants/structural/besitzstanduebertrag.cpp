#include "assistants/structural/besitzstanduebertrag.h"

#include "basis/textfeld.h"
#include "lines/umbenennung.h"

#include <utility>

namespace verdanto {

namespace {

constexpr int endstufenzeile = 9;
constexpr int endstufenoption = 2; // "Erhöhung der Entgeltstufe lt. Eing."
constexpr int zulagenzeile = 13;
constexpr int zulagenoption = 0; // the entry the case names itself

void option(Programmzustand& z, Monatsrechner& rechner, int zeile, int wahl,
            const std::string& neuertext = {}) {
    Monatsrechnung& m = z.rechnung;
    m.zeilenauswahl[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(wahl);
    m.änderung = Änderung{};
    m.änderung.änderungscode = 100 + zeile;
    m.änderung.änderungsauswahl = wahl;
    m.änderung.neuertext = neuertext;
    rechner.monatneuberechnen(z);
}

void betrag(Programmzustand& z, Monatsrechner& rechner, int zeile, std::int32_t cent) {
    Monatsrechnung& m = z.rechnung;
    // Input and computed value alike, so the line shows what was transferred.
    m.zeilenwerte[static_cast<std::size_t>(zeile)] = cent;
    m.eingabewerte[static_cast<std::size_t>(zeile)] = cent;
    m.änderung = Änderung{};
    m.änderung.änderungscode = 200 + zeile;
    m.änderung.änderungsbetrag = cent;
    rechner.monatneuberechnen(z);
}

} // namespace

Besitzstandfall besitzstandfall(const Programmzustand& z, std::string verhältnis) {
    const Monatsrechnung& m = z.rechnung;
    Besitzstandfall f;
    f.dienstverhältnis = m.zeilenauswahl[4];
    f.gruppe = m.zeilenauswahl[5];
    f.arbeitsjahr = z.stand.arbeitsjahr;
    f.jahresansicht = m.monatsanzeige == 12 || m.zeilenauswahl[20] < 0 || m.zeilenauswahl[20] > 11;
    f.monatsindex = f.jahresansicht ? 11 : m.zeilenauswahl[20];
    f.ostgebiet = m.ostgebiet == 1;
    f.gespeichert = {m.aktstammsatz.besitzstände[13 - 8], m.aktstammsatz.besitzstände[14 - 8]};
    f.verhältnis = std::move(verhältnis);
    return f;
}

bool besitzstandübertragen(Programmzustand& z, Monatsrechner& rechner, const Besitzstandübertrag& ü) {
    Monatsrechnung& m = z.rechnung;
    const Monatsrechnung vorher = m;
    try {
        // One transfer: refused, neither of its two changes stays.
        return rechner.eingabeberechnen(z, [&] {
            if (ü.recht == Besitzstandrecht::endstufe) {
                option(z, rechner, endstufenzeile, endstufenoption);
                betrag(z, rechner, endstufenzeile, ü.cent);
                return;
            }
            // The caption of line 13 is the entry the case names itself: the month's own text,
            // carried into the later months with the option, and the master record's designation
            // of the line.
            const int slot = eigentextslot(zulagenzeile);
            m.eigentexte.at(static_cast<std::size_t>(slot)) = angepasstezulage;
            m.aktstammsatz.besitzstandstext = Festtext<35>(angepasstezulage);
            option(z, rechner, zulagenzeile, zulagenoption, angepasstezulage);
            betrag(z, rechner, zulagenzeile, ü.cent);
        });
    } catch (...) {
        m = vorher;
        throw;
    }
}

} // namespace verdanto

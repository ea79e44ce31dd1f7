#include "reports/letters/progressanlagedrucken.h"

#include "basis/datum.h"
#include "basis/textfeld.h"

#include <algorithm>

namespace verdanto {

namespace {

constexpr const char* times = "Times New Roman";
constexpr const char* courier = "Courier New";
constexpr double rand = 1000; // twips

// A cell text right-aligned in a field of `breite` Courier characters at `x`; a short text gets
// only `vorlauf` blanks in front. A text longer than the field keeps all its characters and starts
// further left, so its end stays at the field's end.
void felddrucken(Zeichenflaeche& f, double x, std::string_view text, std::size_t vorlauf,
                 std::size_t breite) {
    f.fontname(courier);
    const std::size_t zeichen = zeichenzahl(text);
    const std::size_t blanks = zeichen < breite ? std::min(vorlauf, breite - zeichen) : 0;
    const double zeichenbreite = f.textwidth("0");
    const double über = zeichen > breite ? static_cast<double>(zeichen - breite) * zeichenbreite : 0.0;
    f.currentx(std::max(0.0, x - über));
    f.textdrucken(std::string(blanks, ' ') + std::string(text));
}

void kopfdrucken(Zeichenflaeche& f, const Progressanlage& a) {
    briefbeginnen(f, Ausrichtung::querformat, times, 10);
    leerzeilen(f, 2);
    f.currentx(rand);
    f.textdrucken(a.kopf.dienstherr);
    const std::string_view vorgabe = trimmen(a.kopf.vorgabedatum);
    zeileamrand(f, 12500, vorgabe.empty() ? langesdatum(a.kopf.heute) : std::string(vorgabe));
    zeileamrand(f, rand, a.kopf.abrechnungsstelle);
    leerzeilen(f, 2);
    f.fontbold(true);
    f.fontsize(10);
    zeileamrand(f, rand,
                "A N L A G E   zur Berechnung des Altersteilzeitgehalts für " +
                    std::string(trimmen(a.monat)) + " " + std::to_string(a.arbeitsjahr) + " für " +
                    a.fallname);
}

void progressiondrucken(Zeichenflaeche& f, const Progressmodell& m) {
    zeileamrand(f, 2480, "hier: Progressionsvorbehalt");
    f.fontbold(false);
    f.fontname(times);
    f.fontsize(12);
    leerzeilen(f, 1);
    for (const std::string& zeile : m.erklärung)
        zeileamrand(f, rand, zeile);
    leerzeilen(f, 1);
    const std::string regel(100, '_');
    for (int r = 0; r < m.zeilen(); ++r) {
        if (r == 1 || r == 13) zeileamrand(f, rand, regel);
        f.fontname(times);
        f.currentx(rand);
        f.textdrucken(m.text(r, 0));
        const std::pair<double, std::size_t> felder[] = {{6000, 11}, {8000, 12}, {10000, 11}, {12000, 12}};
        for (int c = 1; c <= 4 && c < m.spalten(); ++c) {
            const auto& [x, vorlauf] = felder[c - 1];
            felddrucken(f, x, m.text(r, c), vorlauf, 20);
        }
        f.zeilenende();
        f.fontname(times);
    }
}

void rentendrucken(Zeichenflaeche& f, const Progressmodell& m) {
    zeileamrand(f, 2480, "hier: Erstattung durch das Arbeitsamt und zusätzliche SV-Beiträge des AG");
    f.fontbold(false);
    f.fontname(times);
    f.fontsize(10);
    const std::string regel(135, '_');
    zeileamrand(f, rand, regel);
    leerzeilen(f, 1);
    f.currentx(9500);
    f.textdrucken("Berechnung der Erstattung");
    zeileamrand(f, 12500, "Berechnung der zusätzlichen");
    f.currentx(9500);
    f.textdrucken("durch das Arbeitsamt");
    zeileamrand(f, 12500, "Sozialversicherungsbeiträge");
    zeileamrand(f, rand, regel);
    leerzeilen(f, 1);
    f.fontbold(true);
    f.currentx(rand);
    f.textdrucken("1.");
    zeileamrand(f, 1500, "Laufende Bezüge");
    f.fontbold(false);

    const std::pair<int, const char*> nummern[] = {
        {10, "2. "}, {13, "2.1"}, {18, "2.2"}, {25, "2.3"}, {27, "3."}};
    for (int r = 5; r < m.zeilen() && r <= 29; ++r) {
        if (r == 24) continue;
        f.fontbold(false);
        f.currentx(rand);
        if (r == 11 && !m.einmalzahlungen) {
            leerzeilen(f, 1);
            r = 26; // on with row 27
            continue;
        }
        for (const auto& [zeile, nummer] : nummern)
            if (r == zeile) {
                f.fontbold(true);
                f.fontname(times);
                f.currentx(rand);
                f.textdrucken(nummer);
            }
        f.fontname(times);
        f.currentx(1500);
        f.textdrucken(m.text(r, 1));
        felddrucken(f, 9000, m.text(r, 2), 10, 18);
        felddrucken(f, 12500, m.text(r, 3), 10, 18);
        f.zeilenende();
        f.fontname(times);
    }
    f.fontbold(true);
    zeileamrand(f, 9000, std::string(16, '_'));
}

} // namespace

void progressanlagedrucken(Zeichenflaeche& f, const Progressanlage& a) {
    kopfdrucken(f, a);
    if (a.modell.ansicht == Progressansicht::progression)
        progressiondrucken(f, a.modell);
    else
        rentendrucken(f, a.modell);
}

} // namespace verdanto

#include "dialog/jahressonderzahlungseite.h"

#include "basis/zahlformat.h"
#include "basis/zahltext.h"

#include <cmath>

namespace verdanto {

namespace {

constexpr int dezember = 11, november = 10;
constexpr const char* monatsnamen[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                       "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

bool altersteilzeit(int zeile22) {
    return zeile22 == 2 || zeile22 == 3;
}

// The percentage the calculation applied: the relation's cell of its West or East column.
Waehrung prozentsatz(const Jasozastand& j, int dienstverhältnis) {
    if (dienstverhältnis < 0 || dienstverhältnis > 37 || j.jasozagebiet < 0 || j.jasozagebiet > 1)
        return Waehrung{};
    return j.sonderzahlungsprozente.at(static_cast<std::size_t>(dienstverhältnis + 38 * j.jasozagebiet));
}

// A child supplement scaled by a factor, in whole cents as the page shows it.
Waehrung geteilt(Waehrung zuschlag, double faktor) {
    return Waehrung::vonganz(static_cast<std::int64_t>(std::round(zuschlag.alsdouble() * faktor)));
}

struct Spalte {
    const std::array<Waehrung, 12>* monate;
    const std::array<std::int16_t, 12>* marken;
    int belegt;
    Waehrung basis, anteil, sonderzahlung, kinderzuschlag;
};

} // namespace

int jahressonderzahlungsmonat(int dienstverhältnis) {
    return dienstverhältnis < 8 ? dezember : november;
}

void jahressonderzahlungleeren(Monatsstand& stand, const Jahresparameter& parameter) {
    Jasozastand& j = stand.jasoza;
    j.jasozamonatsbasis.fill(Waehrung{});
    j.jasozamarken.fill(0);
    j.fehltage.fill(0);
    j.belegtemonate = 0;
    j.jasozabasis = j.jasozajahresbasis = j.jasozabetrag = Waehrung{};
    j.jasozakinder = 0;
    // The table as the year holds it; the calculation puts in the cells it takes from the annual tables.
    j.sonderzahlungsprozente = parameter.sonderzahlungsprozente;
    Jasozateilstand& t = stand.jasozateil;
    const Waehrung kinderbetrag = j.jasozakinderbetrag;
    t = Jasozateilstand{};
    j.jasozakinderbetrag = kinderbetrag;
}

std::string jahressonderzahlungsbetrag(Waehrung cent) {
    return zahlformatieren(cent.alsdouble() / 100.0, "###,##0.00");
}

Jahressonderzahlungsbild jahressonderzahlungsbild(const Monatsstand& stand,
                                                  const Jahressonderzahlungsfall& fall) {
    const Jasozastand& j = stand.jasoza;
    const Jasozateilstand& t = stand.jasozateil;
    const int r = fall.dienstverhältnis;
    const bool atz = altersteilzeit(fall.zeile22);
    const Waehrung zuschlag = j.jasozakinderbetrag * static_cast<int>(j.jasozakinder);
    const double teilzeitfaktor = stand.teilzeitfaktor;

    Jahressonderzahlungsbild b;
    b.titel = std::string(r <= 9 ? "Jährliche Sonderzuwendung" : "Jahressonderzahlung") + " " +
              std::to_string(fall.arbeitsjahr) + " für " + fall.fallname;

    // In part-time retirement the actual column pays half the part-time supplement; its sum adds that
    // amount as shown.
    const std::array<Spalte, 3> spalten = {
        Spalte{&j.jasozamonatsbasis, &j.jasozamarken, j.belegtemonate, j.jasozabasis, j.jasozajahresbasis,
               j.jasozabetrag, zuschlag},
        Spalte{&t.jasozateilzeitsummen, &j.jasozamarken, j.belegtemonate, t.jasozateilzeitmonatswert,
               t.jasozateilzeitjahreswert, t.jasozateilzeitbetrag, geteilt(zuschlag, teilzeitfaktor)},
        Spalte{&t.jasozabasissummen, &t.jasozabasismarken, t.jasozabasismonate, t.jasozabasismonatswert,
               t.jasozabasisjahreswert, t.jasozabasisbetrag,
               geteilt(zuschlag, atz ? teilzeitfaktor / 2.0 : teilzeitfaktor)},
    };

    auto& x = b.texte;
    x[0] = {"     1)", "Vollzeit", "Teilzeit", atz ? "A T Z" : "Tatsächlich", "3)"};
    for (int m = 0; m < 12; ++m)
        x[static_cast<std::size_t>(m + 1)][0] = monatsnamen[m];
    x[13][0] = "Belegte Monate";
    x[14][0] = "Basis-Gehalt 2)";
    x[15][0] = "/ 12 * belegte M.";
    x[16][0] = "davon " + allgemeintext(prozentsatz(j, r)) + " %";
    x[17][0] = " + " + std::to_string(j.jasozakinder) + " Kinderzuschl.";
    x[18][0] = "S U M M E ";

    for (std::size_t s = 0; s < spalten.size(); ++s) {
        const Spalte& sp = spalten[s];
        const std::size_t spalte = s + 1;
        for (std::size_t m = 0; m < 11; ++m) {
            x[m + 1][spalte] = jahressonderzahlungsbetrag((*sp.monate)[m]);
            b.monatsfarben[m][s] = (*sp.marken)[m] == -1 ? basismonatsfarbe : monatsfarbe;
        }
        // December repeats November.
        x[12][spalte] = jahressonderzahlungsbetrag((*sp.monate)[november]);
        x[13][spalte] = std::to_string(sp.belegt);
        x[14][spalte] = jahressonderzahlungsbetrag(sp.basis);
        x[15][spalte] = jahressonderzahlungsbetrag(sp.anteil);
        x[16][spalte] = jahressonderzahlungsbetrag(sp.sonderzahlung);
        x[17][spalte] = jahressonderzahlungsbetrag(sp.kinderzuschlag);
        b.kinderzuschläge[s] = sp.kinderzuschlag;
        b.summen[s] = sp.sonderzahlung + sp.kinderzuschlag;
        x[18][spalte] = jahressonderzahlungsbetrag(b.summen[s]);
    }
    for (std::size_t m = 0; m < 11; ++m)
        x[m + 1][4] = std::to_string(j.fehltage[m]);

    b.fußnoten[0] = "1) Die gelb markierten Beträge enthalten nur ";
    b.fußnoten[1] = "    Gehaltsteile mit \"x\" in Spalte \"W\".";
    if (r >= 10 && r <= 24) {
        b.fußnoten[2] = "2) Durchschnittsbetrag der gelb markierten";
        b.fußnoten[3] = "    Monatsgehälter.";
        b.fußnoten[4] = "3) Fehltage in maßgeblichen Bruchteilsmonaten";
        b.fußnoten[5] = "    werden mit Durchschnittstagesgehalt gefüllt.";
    }
    return b;
}

} // namespace verdanto

/*
 * Calculates a year's special payments month by month and lays the result out as a text grid.
 * Rechnung fills one table in fixed steps: pay bases, the part paid with each month, the December
 * rule chosen by the record's two switches, derived columns and sums, then the December extras and
 * the federal reduction. Later steps read or overwrite columns of earlier ones, so their order is
 * part of the result. Table columns 1, 4 and 9 to 12 hold cents, column 7 euros per child, column
 * 8 the number of children, columns 2 and 5 percentages. The grid functions only format that table
 * and describe rows, colours and heights.
 */
#include "dialog/sonderzahlungsuebersicht.h"

#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "calc/gruppenspalte.h"

#include <algorithm>
#include <cmath>

namespace verdanto {

namespace {

constexpr int juli = 7;
constexpr int dezember = 12;
constexpr int summe = 13;
constexpr int julistufe = 22; // the step that makes July the whole year's payment

constexpr std::int32_t regelstundenvorgabe = 3850000; // 38.5 hours x 100000
constexpr std::int32_t monatstagevorgabe = 3000000;   // 30 days x 100000

// Part-time flags 1..10 in the order of the page's value columns.
enum Flagge : int {
    laufendprozent = 1,
    laufendfamilienprozent,
    laufendkind,
    laufendfest,
    julifest,
    julikind,
    dezemberprozent,
    dezemberfamilienprozent,
    dezemberfest,
    dezemberkind,
};

// Dividing as double lets a zero denominator give infinity or NaN instead of trapping, and both
// become the full share 1. Finite results are held within 0 to 2: 1925000 / 3850000 gives 0.5, a
// negative quotient gives 0.
float anteil(std::int32_t zähler, std::int32_t nenner) {
    const float wert = static_cast<float>(static_cast<double>(zähler) / nenner);
    return std::isfinite(wert) ? std::clamp(wert, 0.0f, 2.0f) : 1.0f;
}

Waehrung zahl(double wert) {
    return std::isfinite(wert) ? Waehrung::vondouble(wert) : Waehrung{};
}

// A percentage of an amount, the record's percentage with its float value: a percentage such as
// 70 / 12 must give 70 % of the year's pay, which its four-decimal column value would miss by a cent.
Waehrung prozentanteil(Waehrung betrag, float prozent) {
    return zahl(betrag.alsdouble() * prozent / 100.0);
}

// One month's view of the rules: the record of the state at the month's pay-group row, its
// part-time share and whether the scaled amounts take it.
struct Monatsregel {
    const Sonderzahlungssatz& sz;
    int zeile;
    float teilzeitanteil;
    bool teilzeit;

    // Rows count from 1. Row 0, which stands for a pay group not found so far, yields 0, as does a
    // value that is not finite.
    float wert(const Sonderzahlungssatz::Spalte& spalte) const {
        if (zeile < 1 || zeile > static_cast<int>(spalte.size())) return 0.0f;
        const float w = spalte[static_cast<std::size_t>(zeile - 1)];
        return std::isfinite(w) ? w : 0.0f;
    }
    // A record amount, times the part-time share when the basis is part time and its flag is set.
    float skaliert(const Sonderzahlungssatz::Spalte& spalte, Flagge flagge) const {
        // Flags count from 1 and the record array from 0. Only the value 1 reduces the amount; the
        // percentages are read through wert and stay unscaled.
        const bool kürzen = teilzeit && sz.szteilzeitkürzung[static_cast<std::size_t>(flagge - 1)] == 1;
        return kürzen ? wert(spalte) * teilzeitanteil : wert(spalte);
    }
    Waehrung euro(const Sonderzahlungssatz::Spalte& spalte, Flagge flagge) const {
        return zahl(skaliert(spalte, flagge));
    }
    // Scales to cents before the conversion to Waehrung, so the rounding happens on the cent
    // value. An amount of 25.56 euros becomes 2556.
    Waehrung cent(const Sonderzahlungssatz::Spalte& spalte, Flagge flagge) const {
        return zahl(100.0 * skaliert(spalte, flagge));
    }
};

// A selection outside 0..6 counts as no children.
int kinder(const Monatssatz& m) {
    const int wahl = m.auswahlelement(17);
    return wahl >= 0 && wahl <= 6 ? wahl : 0;
}

// Lives for one calculation: it keeps a reference to the case data, which must outlast it, but its
// own copy of the state's record. Without a record source the rules are a default-constructed
// record.
class Rechnung {
public:
    Rechnung(const Sonderzahlungsfalldaten& fall, int land, bool vollewerte, bool teilzeit,
             const Sonderzahlungssatzquelle& satz)
        : fall_(fall), vollewerte_(vollewerte), teilzeit_(teilzeit),
          satz_(satz ? satz(land) : Sonderzahlungssatz{}) {}

    Sonderzahlungstabelle berechnen() {
        // basen comes first because each percentage works on columns 1 and 4. The months then run
        // in ascending order because regel carries the pay-group row forward from one to the next.
        basen();
        for (int m = 1; m <= 12; ++m)
            monat(m);
        if (satz_.szbemessung[1] == 1) allemonatsbezüge();
        if (satz_.szbemessung[0] == 1) dezemberbezüge();
        // The fixed amounts apply only when neither switch is set.
        if (satz_.szbemessung[0] != 1 && satz_.szbemessung[1] != 1) festbeträge();
        // The sums are formed here, so the two steps after it change December's row but leave the
        // sum row as it is.
        abgeleitet();
        dezemberextras();
        bundeskürzung();
        return t_;
    }

private:
    // Columns 2 and 5 of a row; the products take the record's float values.
    void prozentesetzen(int m, float gehalt, float familie) {
        prozente_[static_cast<std::size_t>(m)] = {gehalt, familie};
        t_(m, 2) = zahl(gehalt);
        t_(m, 5) = zahl(familie);
    }
    Waehrung gehaltsanteil(int m) const {
        return prozentanteil(t_(m, 1), prozente_[static_cast<std::size_t>(m)][0]);
    }
    Waehrung familienanteil(int m) const {
        return prozentanteil(t_(m, 4), prozente_[static_cast<std::size_t>(m)][1]);
    }

    const Monatssatz& satzvon(int m) const { return fall_.monate[static_cast<std::size_t>(m - 1)]; }

    // Changes state: a pair with a row updates gruppenzeile_, a pair without one reuses the row of
    // the latest call that had one. The returned rule refers to satz_ and is meant for use within
    // this calculation.
    Monatsregel regel(int m) {
        const Monatssatz& s = satzvon(m);
        const int spalte = gruppenspalte(s.auswahlelement(4), s.auswahlelement(5));
        if (spalte != 0) gruppenzeile_ = spalte; // a pair without a row keeps the row before
        return Monatsregel{satz_, gruppenzeile_, sonderzahlungsteilzeitanteil(s), teilzeit_};
    }

    // Step 1: the pay of the lines flagged W, line 8 apart.
    void basen() {
        for (int m = 1; m <= 12; ++m) {
            const Monatssatz& s = satzvon(m);
            const float tage = sonderzahlungstageanteil(s);
            for (int k = 7; k <= 16; ++k) {
                // A flag of -1 marks a line that counts towards the special payment; every other
                // value leaves it out.
                if (s.weimarken[static_cast<std::size_t>(k - 7)] != -1) continue;
                const Waehrung betrag =
                    vollewerte_ ? zahl(static_cast<double>(s.werte[static_cast<std::size_t>(k)]) * tage)
                                : Waehrung::vonganz(s.zusatzleistungen[static_cast<std::size_t>(k - 7)]);
                t_(m, k == 8 ? 4 : 1) = t_(m, k == 8 ? 4 : 1) + betrag;
            }
            t_(summe, 1) = t_(summe, 1) + t_(m, 1);
            t_(summe, 4) = t_(summe, 4) + t_(m, 4);
        }
    }

    // Step 2 (and 3 in July): the part paid with the month.
    void monat(int m) {
        const Monatssatz& s = satzvon(m);
        const Monatsregel r = regel(m);
        const Sonderzahlungssatz& sz = satz_;
        prozentesetzen(m, r.wert(sz.szlaufendprozent), r.wert(sz.szlaufendfamilienprozent));
        // Needs the percentages set just before. Column 12 starts with the two percentage parts,
        // and the amounts are added below.
        t_(m, 12) = gehaltsanteil(m) + familienanteil(m);
        t_(m, 7) = r.euro(sz.szlaufendkinderbetrag, laufendkind);
        t_(m, 8) = Waehrung::vonganz(kinder(s));
        t_(m, 10) = r.cent(sz.szlaufendfestbetrag, laufendfest);
        // Column 7 is in euros, so the product with the children is multiplied by 100 to reach
        // cents: 10 euros for 2 children add 2000.
        t_(m, 12) = t_(m, 12) + t_(m, 7) * t_(m, 8) * 100 + t_(m, 10);
        // The regular amounts are already in column 12 at this point. July may therefore overwrite
        // columns 7 and 10 below without losing them from the payment.
        if (m != juli) return;
        if (s.auswahlelement(18) < 7) {
            // Each amount per child by its own part-time flag, in the column and in the payment.
            t_(m, 7) = zahl(static_cast<double>(r.skaliert(sz.szjulikinderbetrag, julikind)) +
                            r.skaliert(sz.szlaufendkinderbetrag, laufendkind));
            t_(m, 10) = r.cent(sz.szjulifestbetrag, julifest);
        } else {
            t_(m, 10) = Waehrung::vonganz(s.werte[18]); // the amount entered on line 18
        }
        // Adds only July's own child amount, since column 7 may now also contain the regular one,
        // which was paid in above.
        t_(m, 12) = t_(m, 12) + t_(m, 10) + r.euro(sz.szjulikinderbetrag, julikind) * t_(m, 8) * 100;
    }

    // Step 4 A: every month at the December rates, summed into December's payment.
    void allemonatsbezüge() {
        for (int n = 1; n <= 12; ++n) {
            // At this step July to December are left out and keep the values monat gave them.
            if (n >= juli && fall_.merkstufe == julistufe) continue;
            const Monatsregel r = regel(n);
            const Sonderzahlungssatz& sz = satz_;
            prozentesetzen(n, r.wert(sz.szdezemberprozent), r.wert(sz.szdezemberfamilienprozent));
            t_(n, 7) = r.euro(sz.szdezemberkinderbetrag, dezemberkind);
            t_(n, 10) = r.cent(sz.szdezemberfestbetrag, dezemberfest);
            t_(dezember, 12) = t_(dezember, 12) + gehaltsanteil(n) + familienanteil(n) +
                               t_(n, 7) * t_(n, 8) * 100 + t_(n, 10);
        }
    }

    // December's percentages of its own pay plus the amounts, the two percentage parts converted once.
    Waehrung dezemberzahlung() const {
        const auto& p = prozente_[dezember];
        const double prozente =
            t_(dezember, 1).alsdouble() * p[0] / 100.0 + t_(dezember, 4).alsdouble() * p[1] / 100.0;
        return zahl(prozente) + t_(dezember, 7) * t_(dezember, 8) * 100 + t_(dezember, 10);
    }

    // Step 4 B: only July's payment stays besides December's.
    void dezemberbezüge() {
        for (int m = 1; m <= 11; ++m) {
            // Clearing columns 1 to 4 removes July's bases, so its percentage parts come out as 0
            // in abgeleitet although its rates remain. Its amounts and its payment in column 12
            // stay.
            if (m == juli) {
                for (int s = 1; s <= 4; ++s)
                    t_(m, s) = Waehrung{};
                continue;
            }
            for (int s = 1; s <= 12; ++s)
                t_(m, s) = Waehrung{};
            // The float rates are cleared along with the table, so both views of a month stay the
            // same.
            prozente_[static_cast<std::size_t>(m)] = {};
        }
        const Monatsregel r = regel(dezember);
        const Sonderzahlungssatz& sz = satz_;
        prozentesetzen(dezember, r.wert(sz.szdezemberprozent), r.wert(sz.szdezemberfamilienprozent));
        t_(dezember, 7) = r.euro(sz.szdezemberkinderbetrag, dezemberkind);
        // The regular fixed amount from monat is still in column 10 and the December amount is
        // added to it. Column 12, by contrast, is calculated anew and replaces December's regular
        // payment.
        t_(dezember, 10) = t_(dezember, 10) + r.cent(sz.szdezemberfestbetrag, dezemberfest);
        t_(dezember, 12) = dezemberzahlung();
    }

    // Step 4 C: the fixed December amounts, children by line 18 of the month shown.
    void festbeträge() {
        const Monatsregel r = regel(dezember);
        const Sonderzahlungssatz& sz = satz_;
        // A selection outside 0..6 keeps the number of children that monat set.
        if (fall_.wahl18 >= 0 && fall_.wahl18 < 7) t_(dezember, 8) = Waehrung::vonganz(fall_.wahl18);
        // An amount already set by the regular rules takes precedence; the December amount only
        // fills a zero. The percentages stay the regular ones.
        if (t_(dezember, 7) == Waehrung{}) t_(dezember, 7) = r.euro(sz.szdezemberkinderbetrag, dezemberkind);
        if (t_(dezember, 10) == Waehrung{}) t_(dezember, 10) = r.cent(sz.szdezemberfestbetrag, dezemberfest);
        t_(dezember, 12) = dezemberzahlung();
    }

    // Step 5: the derived columns and the sums of columns 10 to 12.
    void abgeleitet() {
        // Only these three sums are rebuilt; those of columns 1 and 4 were formed in basen.
        for (int s : {10, 11, 12})
            t_(summe, s) = Waehrung{};
        // Columns 3, 6, 9 and 11 are recalculated from the final bases, rates and amounts. Column
        // 12 is only summed, because the steps before decided what is paid in which month.
        for (int m = 1; m <= 12; ++m) {
            t_(m, 3) = gehaltsanteil(m);
            t_(m, 6) = familienanteil(m);
            t_(m, 9) = t_(m, 7) * t_(m, 8) * 100;
            t_(m, 11) = t_(m, 3) + t_(m, 6) + t_(m, 9) + t_(m, 10);
            for (int s : {10, 11, 12})
                t_(summe, s) = t_(summe, s) + t_(m, s);
        }
    }

    // Step 6: Lower Saxony and Saxony-Anhalt pay more for the third child on (not in the sums).
    void dezemberextras() {
        // Goes by the state of the case, not by the state whose rules were chosen for the table.
        // With state 9, three children add 28000 cents and four add 56000; with state 14, five
        // children add 3 x 37444 = 112332.
        const int o = fall_.wahl18;
        std::int64_t zusatz = 0;
        if (fall_.fallland == 9 && o >= 3 && o <= 6) zusatz = (o - 2) * 28000;
        if (fall_.fallland == 14 && o > 2) zusatz = static_cast<std::int64_t>(o - 2) * 37444;
        for (int s : {10, 11, 12})
            t_(dezember, s) = t_(dezember, s) + Waehrung::vonganz(zusatz);
    }

    // Step 7: federal cases pay 0.85 % of the year base in December.
    void bundeskürzung() {
        // Written as a negated comparison so that a base that is NaN is skipped as well as zero or
        // a negative one.
        if (!fall_.dezemberbund || !(fall_.kürzungsbasis > 0)) return;
        t_.bundeskürzung = true;
        // A base of 4000000 cents gives a reduction of 34000 cents, shown as 340 euros.
        t_.kürzung = zahl(fall_.kürzungsbasis * 0.0085);
        t_(dezember, 12) = t_(dezember, 12) - t_.kürzung;
    }

    const Sonderzahlungsfalldaten& fall_;
    bool vollewerte_;
    bool teilzeit_;
    Sonderzahlungssatz satz_;
    int gruppenzeile_ = 0;
    Sonderzahlungstabelle t_;
    std::array<std::array<float, 2>, 14> prozente_{};
};

} // namespace

float sonderzahlungsteilzeitanteil(const Monatssatz& m) {
    // These two selections fix the share at one half, whatever hours are stored.
    if (m.auswahlelement(22) == 2 || m.auswahlelement(1) == 3) return 0.5f;
    const std::int32_t regel =
        m.werte[monatswert::regelstunden] != 0 ? m.werte[monatswert::regelstunden] : regelstundenvorgabe;
    // Missing contract hours take the regular hours, themselves already defaulted, which gives the
    // share 1. With 1925000 contract hours and no regular hours stored the result is 0.5.
    const std::int32_t vertrag =
        m.werte[monatswert::vertragsstunden] != 0 ? m.werte[monatswert::vertragsstunden] : regel;
    return anteil(vertrag, regel);
}

float sonderzahlungstageanteil(const Monatssatz& m) {
    const std::int32_t tage =
        m.werte[monatswert::arbeitstage] != 0 ? m.werte[monatswert::arbeitstage] : monatstagevorgabe;
    // Without entitled days the whole month counts. Fifteen days (1500000) with no working days
    // stored are measured against 30 and give 0.5.
    const std::int32_t anspruch =
        m.werte[monatswert::anspruchstage] != 0 ? m.werte[monatswert::anspruchstage] : tage;
    return anteil(anspruch, tage);
}

Sonderzahlungstabelle sonderzahlungsübersichtberechnen(const Sonderzahlungsfalldaten& fall, int land,
                                                       bool vollewerte, bool teilzeit,
                                                       const Sonderzahlungssatzquelle& satz) {
    return Rechnung(fall, land, vollewerte, teilzeit, satz).berechnen();
}

std::string szübersichtbetrag(Waehrung wert) {
    return zahlformatieren(wert, "###,##0.00") + "   ";
}

namespace {

constexpr std::array<std::array<const char*, szübersichtspalten>, 6> kopf{{
    {"Monat", "Maßgebliche Besoldung", "Maßgebliche Besoldung", "Maßgebliche Besoldung",
     "Maßgebliche Besoldung", "Zusätzliche Anteile", "Zusätzliche Anteile", "Zusätzliche Anteile", "Ergebnis",
     "Auszahlung"},
    {"", "Gehalt", "Gehalt", "Familien-", "Familien-", "Kinderzuschläge", "Kinderzuschläge", "Sonstiger",
     "aus den", "im Monat"},
    {"", "ohne", "ohne", "zuschlag", "zuschlag", "Fest-", " ", "Fest-", "Spalten", ""},
    {"", "Familien-", "Familien-", " ", " ", "betrag", " ", "betrag", "links", ""},
    {"", "zuschlag", "zuschlag", " ", " ", "je Kind", "", " ", "", ""},
    {"", "EURO", "zu % ", "EURO", "zu %", "EURO", "Anzahl", "EURO", "EURO", "EURO"},
}};

constexpr std::array<const char*, 12> monatsnamen = {"Januar",    "Februar", "März",     "April",
                                                     "Mai ",      "Juni",    "Juli",     "August",
                                                     "September", "Oktober", "November", "Dezember"};

std::string euro(Waehrung cent) {
    return szübersichtbetrag(cent / 100);
}

} // namespace

// Grid rows 0 to 5 are the header, 6 to 17 the months and 20 the sums. Table columns 3, 6 and 9
// have no grid column of their own; they reach the grid through column 11. Values that are zero or
// negative stay blank, apart from the federal reduction.
Sonderzahlungsgitter sonderzahlungsgitterbilden(const Sonderzahlungstabelle& t, int fallland) {
    Sonderzahlungsgitter g{};
    for (std::size_t z = 0; z < kopf.size(); ++z)
        for (std::size_t s = 0; s < kopf[z].size(); ++s)
            g[z][s] = kopf[z][s];
    const Waehrung null{};
    for (int m = 1; m <= 12; ++m) {
        auto& zeile = g[static_cast<std::size_t>(m + 5)];
        zeile[0] = monatsnamen[static_cast<std::size_t>(m - 1)];
        // A base appears only beside a percentage that uses it, so a month without a rate shows no
        // pay.
        if (t(m, 2) != null && t(m, 1) > null) zeile[1] = euro(t(m, 1));
        if (t(m, 2) > null) zeile[2] = szübersichtbetrag(t(m, 2));
        if (t(m, 5) != null && t(m, 4) > null) zeile[3] = euro(t(m, 4));
        if (t(m, 5) > null) zeile[4] = szübersichtbetrag(t(m, 5));
        if (t(m, 7) > null) zeile[5] = szübersichtbetrag(t(m, 7));
        if (t(m, 7) != null && t(m, 8) > null) zeile[6] = zahlformatieren(t(m, 8), "###") + "   ";
        if (t(m, 10) > null) zeile[7] = euro(t(m, 10));
        // The reduction appears as a negative amount among the fixed amounts, but only while
        // December has no fixed amount of its own there.
        if (m == dezember && t.bundeskürzung && !(t(m, 10) > null)) zeile[7] = euro(-t.kürzung);
        if (t(m, 11) > null) zeile[8] = euro(t(m, 11));
        if (t(m, 12) > null) zeile[9] = euro(t(m, 12));
    }
    auto& summen = g[20];
    summen[0] = "Summe";
    // For these two states the sum row keeps only its label; dezemberextras can raise December
    // after the sums are formed.
    if (fallland == 9 || fallland == 14) return g;
    if (t(dezember, 2) != null && t(summe, 1) > null) summen[1] = euro(t(summe, 1));
    if (t(dezember, 5) != null && t(summe, 4) > null) summen[3] = euro(t(summe, 4));
    // Table columns 10 to 12 land in grid columns 7 to 9.
    for (int s : {10, 11, 12})
        if (t(summe, s) > null) summen[static_cast<std::size_t>(s - 3)] = euro(t(summe, s));
    return g;
}

std::optional<Farbwert> szübersichtbandfarbe(int zeile, int spalte) {
    const bool kopf = zeile >= 1 && zeile <= 5;
    // Every second month row is coloured, from February in row 7 to December in row 17.
    const bool band = zeile >= 7 && zeile <= 17 && zeile % 2 == 1;
    if (!kopf && !band) return std::nullopt;
    switch (spalte) {
    case 1:
    case 2:
        return 0xDDFFFF;
    case 3:
    case 4:
        return 0xDDFFEE;
    case 5:
    case 6:
        return 0xDDFFDD;
    case 7:
        return 0xDDFFCC;
    case 8:
        return 0xDDFFBB;
    case 9:
        return 0xDDFFAA;
    default:
        return std::nullopt;
    }
}

std::array<int, szübersichtzeilen> szübersichtzeilenhöhen(int höhe) {
    std::array<int, szübersichtzeilen> h{};
    for (int z = 0; z < szübersichtzeilen; ++z) {
        // A height of 600 gives 30 for each of rows 0 to 17 and 40 for the sum row; the remaining
        // rows are fixed at 10.
        const double anteil = z <= 17 ? höhe / 20.0 : z == 20 ? höhe / 15.0 : 10.0;
        h[static_cast<std::size_t>(z)] = static_cast<int>(std::nearbyint(anteil));
    }
    return h;
}

// The result counts from 0: row 6 is January with 0, row 17 December with 11.
std::optional<int> szübersichtmonat(int zeile) {
    if (zeile < 6 || zeile > 17) return std::nullopt;
    return zeile - 6;
}

std::string szübersichttitel(std::string_view fallname, int jahr) {
    return "Sonderzahlungen für " + std::string(trimmen(fallname)) + " im Jahr " + std::to_string(jahr);
}

} // namespace verdanto

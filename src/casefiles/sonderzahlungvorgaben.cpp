/*
 * Builds the default special-payment record for one state and year, and brings an outdated Hessen
 * amount in stored records up to the present default. A default starts as an all-zero record; a
 * table of row ranges then fills the value columns, and a switch on the state sets the flags. Both
 * steps depend on the year relative to the program years. The correction works on an open record
 * file and finds its records through the same numbering by year and state that callers can use.
 */
#include "casefiles/sonderzahlungvorgaben.h"

#include "basis/satzdatei.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/programmjahre.h"

#include <array>
#include <exception>
#include <string_view>

namespace verdanto {

namespace {

// State codes of the state list.
enum Land : int {
    // The values are more than labels: they are stored in the record as its state code and enter
    // the calculation of the record number, so renumbering them would break the link to existing
    // files.
    badenwuerttemberg = 0,
    bayern = 1,
    berlin = 2,
    // Position of the federal service in the state list. Its record carries the code bundesrecord
    // instead, and its record number is not derived from this 3.
    bund = 3,
    brandenburg = 4,
    bremen = 5,
    hamburg = 6,
    hessen = 7,
    mecklenburgvorpommern = 8,
    niedersachsen = 9,
    nordrheinwestfalen = 10,
    rheinlandpfalz = 11,
    saarland = 12,
    sachsen = 13,
    sachsenanhalt = 14,
    schleswigholstein = 15,
    thueringen = 16,
    bundesrecord = 17,
};

// 325 DM at the fixed rate of 1.95583 DM per euro: 325 / 1.95583 = 166.17.
constexpr double hessenjulifestbetrag = 166.17;
// What the defaults of earlier versions held instead.
constexpr double hessenjulifestbetragfrüher = 161.17;

// Rows of the value columns (row = pay-group column of a case).
constexpr int a2 = 2, a6 = 6, a7 = 7, a8 = 8, a9 = 9, a10 = 10, a11 = 11, a12 = 12, a13 = 13, a14 = 14,
              a16 = 16, b = 17, c1 = 18, c2 = 19, c3 = 20, c4 = 21, w1 = 22, w2 = 23, w3 = 24, w4 = 25,
              r1 = 26, r2 = 27, r3 = 28, anwaerterunten = 29, anwaertermitte = 30, anwaerteroben = 31,
              anwaerterhoch = 32;

// The years a default holds for.
enum class Jahre {
    // The periods bisjahr1, jahr2 and nachjahr2 exclude one another, as do bisjahr1 and nachjahr1.
    // But nachjahr1 overlaps both jahr2 and nachjahr2, so a row using it next to one of those
    // would set the same cells twice and the later row would win.
    alle,
    bisjahr1,  // up to the first program year
    nachjahr1, // after it
    jahr2,     // the second program year alone
    nachjahr2, // after the first, but not the second
};

// Berlin shows the split for A 2: 640 up to programmjahr1, 1000 in programmjahr2 and 1300 in later
// years. Years before programmjahr1 count as the first period.
constexpr bool gilt(Jahre jahre, int jahr) {
    switch (jahre) {
    case Jahre::bisjahr1:
        return jahr <= programmjahr1;
    case Jahre::nachjahr1:
        return jahr > programmjahr1;
    case Jahre::jahr2:
        return jahr == programmjahr2;
    case Jahre::nachjahr2:
        return jahr > programmjahr1 && jahr != programmjahr2;
    // Reached by Jahre::alle. A new enumerator without a case of its own would also end here and
    // hold for all years.
    default:
        return true;
    }
}

using Spalte = Sonderzahlungssatz::Spalte Sonderzahlungssatz::*;
// Pointers to members let a table row name the column it fills, so one loop can serve all states.
// Columns without a short name here, such as szlaufendfestbetrag and szjulikinderbetrag, stay at
// zero in the defaults.
constexpr Spalte laufendprozent = &Sonderzahlungssatz::szlaufendprozent;
constexpr Spalte laufendfamilienprozent = &Sonderzahlungssatz::szlaufendfamilienprozent;
constexpr Spalte laufendkinderbetrag = &Sonderzahlungssatz::szlaufendkinderbetrag;
constexpr Spalte julifestbetrag = &Sonderzahlungssatz::szjulifestbetrag;
constexpr Spalte dezemberprozent = &Sonderzahlungssatz::szdezemberprozent;
constexpr Spalte dezemberfestbetrag = &Sonderzahlungssatz::szdezemberfestbetrag;
constexpr Spalte dezemberkinderbetrag = &Sonderzahlungssatz::szdezemberkinderbetrag;
constexpr Spalte dezemberfamilienprozent = &Sonderzahlungssatz::szdezemberfamilienprozent;

// One default of a state: the rows `von` to `bis` of a value column hold `wert` in the years given.
// The rows of a state are set in their order. States without a row (Baden-Württemberg,
// Brandenburg, Rheinland-Pfalz, Saarland, Sachsen, the federal service) keep every value at zero.
struct Landwert {
    int land;
    Jahre jahre;
    Spalte spalte;
    // Both ends are inclusive and count from 1, as the row constants do; a single row has von
    // equal to bis.
    int von;
    int bis;
    // A percentage or an amount, depending on the column. Bayern enters a twelfth of its yearly
    // rate, 70 / 12 = 5.83 percent for A 2 to A 11.
    double wert;
};

// Every row of a column: from A 2 to the highest candidates' row.
constexpr int erste = a2, letzte = anwaerterhoch;

// clang-format off
constexpr Landwert landwerte[] = {
    {bayern, Jahre::alle, dezemberprozent, a2, a11, 70.0 / 12.0},
    {bayern, Jahre::alle, dezemberprozent, anwaerterunten, anwaerterhoch, 70.0 / 12.0},
    {bayern, Jahre::alle, dezemberprozent, a12, r3, 65.0 / 12.0},
    {bayern, Jahre::alle, dezemberfestbetrag, a2, a8, 8.33},
    {bayern, Jahre::alle, dezemberfestbetrag, anwaerterunten, anwaerterhoch, 8.33},
    {bayern, Jahre::alle, dezemberkinderbetrag, erste, letzte, 2.13},
    {bayern, Jahre::alle, dezemberfamilienprozent, erste, letzte, 84.29 / 12.0},

    {berlin, Jahre::bisjahr1, dezemberfestbetrag, a2, r3, 640},
    {berlin, Jahre::jahr2, dezemberfestbetrag, a2, a9, 1000},
    {berlin, Jahre::jahr2, dezemberfestbetrag, a10, r3, 800},
    {berlin, Jahre::nachjahr2, dezemberfestbetrag, a2, a9, 1300},
    {berlin, Jahre::nachjahr2, dezemberfestbetrag, a10, r3, 900},
    {berlin, Jahre::alle, dezemberfestbetrag, anwaerterunten, anwaerterhoch, 200},
    {berlin, Jahre::alle, dezemberkinderbetrag, erste, letzte, 25.56},

    {bremen, Jahre::alle, dezemberfestbetrag, a2, a8, 840},
    {bremen, Jahre::alle, dezemberfestbetrag, a9, a12, 710},
    {bremen, Jahre::alle, dezemberfestbetrag, anwaerterunten, anwaertermitte, 840},
    {bremen, Jahre::alle, dezemberfestbetrag, anwaerteroben, anwaerteroben, 710},
    {bremen, Jahre::alle, dezemberkinderbetrag, erste, letzte, 25.56},

    {hamburg, Jahre::alle, dezemberkinderbetrag, erste, letzte, 300},

    {hessen, Jahre::alle, laufendprozent, erste, letzte, 5},
    {hessen, Jahre::alle, laufendfamilienprozent, erste, letzte, 5},
    {hessen, Jahre::alle, laufendkinderbetrag, erste, letzte, 2.13},
    // § 7 Abs. 1 HSZG, jährlicher Festbetrag of A 2 to A 8 with the pay of July (325 DM).
    {hessen, Jahre::alle, julifestbetrag, a2, a8, hessenjulifestbetrag},

    {mecklenburgvorpommern, Jahre::alle, dezemberprozent, a2, a9, 48.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberprozent, a10, a12, 42.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberprozent, a13, b, 37.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberprozent, c1, c1, 42.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberprozent, c2, r3, 37.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberprozent, anwaerterunten, anwaerterhoch, 48.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberfamilienprozent, a2, a9, 48.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberfamilienprozent, a10, a12, 42.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberfamilienprozent, a13, b, 37.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberfamilienprozent, c1, c1, 42.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberfamilienprozent, c2, r3, 37.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberfamilienprozent, anwaerterunten, anwaerterhoch, 48.5},
    {mecklenburgvorpommern, Jahre::alle, dezemberkinderbetrag, erste, letzte, 25.56},

    {niedersachsen, Jahre::alle, dezemberfestbetrag, a2, a8, 420},
    {niedersachsen, Jahre::alle, dezemberkinderbetrag, erste, letzte, 120},

    {nordrheinwestfalen, Jahre::bisjahr1, dezemberprozent, a2, a6, 60},
    {nordrheinwestfalen, Jahre::bisjahr1, dezemberprozent, a7, a8, 45},
    {nordrheinwestfalen, Jahre::bisjahr1, dezemberprozent, a9, r3, 30},
    {nordrheinwestfalen, Jahre::bisjahr1, dezemberprozent, anwaerterunten, anwaerterhoch, 45},
    {nordrheinwestfalen, Jahre::bisjahr1, dezemberfamilienprozent, a2, a6, 60},
    {nordrheinwestfalen, Jahre::bisjahr1, dezemberfamilienprozent, a7, a8, 45},
    {nordrheinwestfalen, Jahre::bisjahr1, dezemberfamilienprozent, a9, r3, 30},
    {nordrheinwestfalen, Jahre::bisjahr1, dezemberfamilienprozent, anwaerterunten, anwaerterhoch, 45},
    {nordrheinwestfalen, Jahre::bisjahr1, dezemberkinderbetrag, erste, letzte, 25.56},

    {sachsenanhalt, Jahre::bisjahr1, dezemberfestbetrag, a2, a8, 120},
    {sachsenanhalt, Jahre::nachjahr1, dezemberprozent, a2, r3, 6},
    {sachsenanhalt, Jahre::nachjahr1, dezemberfestbetrag, a2, a8, 600},
    {sachsenanhalt, Jahre::nachjahr1, dezemberfestbetrag, a9, r3, 400},
    {sachsenanhalt, Jahre::nachjahr1, dezemberfestbetrag, anwaerterunten, anwaerterhoch, 200},
    {sachsenanhalt, Jahre::alle, dezemberkinderbetrag, erste, letzte, 25.56},

    {schleswigholstein, Jahre::alle, dezemberfestbetrag, a2, a10, 660},
    {schleswigholstein, Jahre::alle, dezemberfestbetrag, anwaerterunten, anwaerterhoch, 660},
    {schleswigholstein, Jahre::alle, dezemberkinderbetrag, erste, letzte, 400},

    {thueringen, Jahre::alle, laufendprozent, a2, a6, 3.75},
    {thueringen, Jahre::alle, laufendprozent, a7, a9, 2.91},
    {thueringen, Jahre::alle, laufendprozent, a10, a13, 1.5},
    {thueringen, Jahre::alle, laufendprozent, a14, a16, 1.1},
    {thueringen, Jahre::alle, laufendprozent, b, b, 0.84},
    {thueringen, Jahre::alle, laufendprozent, c1, c1, 1.5},
    {thueringen, Jahre::alle, laufendprozent, c2, c3, 1.1},
    {thueringen, Jahre::alle, laufendprozent, c4, c4, 0.84},
    {thueringen, Jahre::alle, laufendprozent, w1, w1, 1.5},
    {thueringen, Jahre::alle, laufendprozent, w2, w3, 1.1},
    {thueringen, Jahre::alle, laufendprozent, w4, w4, 0.84},
    {thueringen, Jahre::alle, laufendprozent, r1, r2, 1.1},
    {thueringen, Jahre::alle, laufendprozent, r3, r3, 0.84},
    {thueringen, Jahre::alle, laufendprozent, anwaerterunten, anwaerterunten, 3.75},
    {thueringen, Jahre::alle, laufendprozent, anwaertermitte, anwaertermitte, 2.91},
    {thueringen, Jahre::alle, laufendprozent, anwaerteroben, anwaerteroben, 1.5},
    {thueringen, Jahre::alle, laufendprozent, anwaerterhoch, anwaerterhoch, 1.1},
    {thueringen, Jahre::alle, laufendfamilienprozent, erste, letzte, 8.4},
    {thueringen, Jahre::alle, laufendkinderbetrag, erste, letzte, 2.13},
};
// clang-format on

void flaggensetzen(Sonderzahlungssatz& s, std::string_view kürzungen, int dezember, int allemonate) {
    // The first character belongs to element 1. The strings used here have 10 characters, so
    // elements 11 to 13 keep their zero; a string of more than 13 would make at() throw.
    for (std::size_t k = 0; k < kürzungen.size(); ++k)
        s.szteilzeitkürzung.at(k) = kürzungen[k] == '1' ? 1 : 0;
    // Only the first two elements are written; the other eleven keep what the record held, which
    // is zero for a fresh default.
    s.szbemessung[0] = static_cast<std::int16_t>(dezember);
    s.szbemessung[1] = static_cast<std::int16_t>(allemonate);
}

// Only adds to the record: cells that no matching row covers keep their value, so the caller must
// pass a zeroed record. For Nordrhein-Westfalen after programmjahr1 no row matches and all columns
// stay at zero.
void landwertesetzen(Sonderzahlungssatz& s, int jahr, int land) {
    for (const Landwert& w : landwerte) {
        if (w.land != land || !gilt(w.jahre, jahr)) continue;
        Sonderzahlungssatz::Spalte& spalte = s.*w.spalte;
        // Rows count from 1 and the array from 0: Bayern's range a12 to r3 is rows 12 to 28 and
        // fills [11] to [27].
        for (int zeile = w.von; zeile <= w.bis; ++zeile)
            spalte.at(static_cast<std::size_t>(zeile - 1)) = static_cast<float>(w.wert);
    }
}

// Three reduction patterns occur. The common one sets elements 1, 2, 4, 5, 7 and 8; the one ending
// in 110 sets element 9 as well; Rheinland-Pfalz leaves out element 5. A state added to the list
// needs a case here, or it silently gets the federal flags.
void landflaggensetzen(Sonderzahlungssatz& s, int jahr, int land) {
    switch (land) {
    case badenwuerttemberg:
    case hessen:
    case thueringen:
        flaggensetzen(s, "1101101100", 0, 0);
        break;
    case nordrheinwestfalen:
        // Follows the value table, whose December rows for this state end with programmjahr1.
        flaggensetzen(s, "1101101100", jahr <= programmjahr1 ? 1 : 0, 0);
        break;
    case bremen:
    case mecklenburgvorpommern:
    case saarland:
    case schleswigholstein:
        flaggensetzen(s, "1101101100", 1, 0);
        break;
    case bayern:
        flaggensetzen(s, "1101101110", 0, 1);
        break;
    case berlin:
    case brandenburg:
    case niedersachsen:
    case sachsen:
        flaggensetzen(s, "1101101110", 0, 0);
        break;
    case hamburg:
        flaggensetzen(s, "1101101110", 1, 0);
        break;
    case sachsenanhalt:
        flaggensetzen(s, "1101101110", 1, 1);
        break;
    case rheinlandpfalz:
        flaggensetzen(s, "1101001100", 0, 0);
        break;
    // Both bund and bundesrecord arrive here, so either code gives the same flags.
    default: // federal record
        flaggensetzen(s, "1101101100", 0, 1);
        break;
    }
}

} // namespace

// Each year takes a block of 20 numbers, counted from 1. Hessen in the year after programmjahr1 is
// 1 * 20 + 7 + 1 = 28. The federal service has place 18 under either of its codes, which leaves
// place 4 of the block unassigned, along with 19 and 20. The year must not lie before
// programmjahr1, since the number would then fall below 1.
std::int64_t sonderzahlungssatznummer(int jahr, int land) {
    const std::int64_t d = jahr - programmjahr1;
    if (land == bund || land == bundesrecord) return d * 20 + 18;
    return d * 20 + land + 1;
}

// Returns the number of records rewritten, not of rows. A second run finds the old amount no
// longer and returns 0, so it can be repeated at will. Records are changed one by one: those
// already written stay corrected when a later one fails.
int sonderzahlungvorgabenberichtigen(Satzdatei& datei) {
    if (!datei.schreibbar()) return 0;
    int berichtigt = 0;
    for (int jahr = programmjahr1; jahr <= programmjahr5; ++jahr) {
        const std::int64_t nummer = sonderzahlungssatznummer(jahr, hessen);
        // The try lies inside the loop so that a failure in one year does not keep the following
        // years from being corrected.
        try {
            // A file may end before the later years; their records are skipped, not created.
            if (nummer > static_cast<std::int64_t>(datei.satzanzahl())) continue;
            Sonderzahlungssatz satz = satzholen<Sonderzahlungssatz>(datei, nummer);
            bool geändert = false;
            for (int zeile = a2; zeile <= a8; ++zeile) {
                float& betrag = satz.szjulifestbetrag.at(static_cast<std::size_t>(zeile - 1));
                // The column holds floats, so the old amount is narrowed before comparing; 161.17
                // as a double would never equal the stored value. Only an exact match is replaced,
                // and any other amount in these rows is kept.
                if (betrag != static_cast<float>(hessenjulifestbetragfrüher)) continue;
                betrag = static_cast<float>(hessenjulifestbetrag);
                geändert = true;
            }
            // Avoids rewriting a record in which none of the seven rows held the old amount.
            if (!geändert) continue;
            satzablegen(datei, nummer, satz);
            // Counted after the write, so a record whose write throws is not included.
            ++berichtigt;
        } catch (const std::exception&) {
            // A record that cannot be read or written stays as it is; the readers take it as stored.
        }
    }
    return berichtigt;
}

// Only builds the record in memory; storing it under its number is left to the caller.
Sonderzahlungssatz sonderzahlungvorgabe(int jahr, int land) {
    Sonderzahlungssatz s;
    // Only the stored code is translated. The two calls below still get land as passed, which
    // works because neither bund nor bundesrecord has table rows and both take the default flags.
    s.bundeslandkennzahl = static_cast<std::int16_t>(land == bund ? bundesrecord : land);
    landwertesetzen(s, jahr, land);
    landflaggensetzen(s, jahr, land);
    return s;
}

} // namespace verdanto

#include "casefiles/sonderzahlungvorgaben.h"

#include "casefiles/programmjahre.h"

#include <array>
#include <string_view>

namespace verdanto {

namespace {

// State codes of the state list.
enum Land : int {
    badenwuerttemberg = 0,
    bayern = 1,
    berlin = 2,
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

// Rows of the value columns (row = pay-group column of a case).
constexpr int a2 = 2, a6 = 6, a7 = 7, a8 = 8, a9 = 9, a10 = 10, a11 = 11, a12 = 12, a13 = 13, a14 = 14,
              a16 = 16, b = 17, c1 = 18, c2 = 19, c3 = 20, c4 = 21, w1 = 22, w2 = 23, w3 = 24, w4 = 25,
              r1 = 26, r2 = 27, r3 = 28, anwaerterunten = 29, anwaertermitte = 30, anwaerteroben = 31,
              anwaerterhoch = 32;

void setzen(Sonderzahlungssatz::Spalte& spalte, int von, int bis, double wert) {
    for (int zeile = von; zeile <= bis; ++zeile)
        spalte.at(static_cast<std::size_t>(zeile - 1)) = static_cast<float>(wert);
}

void allezeilen(Sonderzahlungssatz::Spalte& spalte, double wert) {
    setzen(spalte, a2, anwaerterhoch, wert);
}

void flaggensetzen(Sonderzahlungssatz& s, std::string_view kürzungen, int dezember, int allemonate) {
    for (std::size_t k = 0; k < kürzungen.size(); ++k)
        s.szteilzeitkürzung.at(k) = kürzungen[k] == '1' ? 1 : 0;
    s.szbemessung[0] = static_cast<std::int16_t>(dezember);
    s.szbemessung[1] = static_cast<std::int16_t>(allemonate);
}

void landwertesetzen(Sonderzahlungssatz& s, int jahr, int land) {
    switch (land) {
    case bayern:
        setzen(s.szdezemberprozent, a2, a11, 70.0 / 12.0);
        setzen(s.szdezemberprozent, anwaerterunten, anwaerterhoch, 70.0 / 12.0);
        setzen(s.szdezemberprozent, a12, r3, 65.0 / 12.0);
        setzen(s.szdezemberfestbetrag, a2, a8, 8.33);
        setzen(s.szdezemberfestbetrag, anwaerterunten, anwaerterhoch, 8.33);
        allezeilen(s.szdezemberkinderbetrag, 2.13);
        allezeilen(s.szdezemberfamilienprozent, 84.29 / 12.0);
        break;
    case berlin:
        if (jahr <= programmjahr1) {
            setzen(s.szdezemberfestbetrag, a2, r3, 640);
        } else if (jahr == programmjahr2) {
            setzen(s.szdezemberfestbetrag, a2, a9, 1000);
            setzen(s.szdezemberfestbetrag, a10, r3, 800);
        } else {
            setzen(s.szdezemberfestbetrag, a2, a9, 1300);
            setzen(s.szdezemberfestbetrag, a10, r3, 900);
        }
        setzen(s.szdezemberfestbetrag, anwaerterunten, anwaerterhoch, 200);
        allezeilen(s.szdezemberkinderbetrag, 25.56);
        break;
    case bremen:
        setzen(s.szdezemberfestbetrag, a2, a8, 840);
        setzen(s.szdezemberfestbetrag, a9, a12, 710);
        setzen(s.szdezemberfestbetrag, anwaerterunten, anwaertermitte, 840);
        setzen(s.szdezemberfestbetrag, anwaerteroben, anwaerteroben, 710);
        allezeilen(s.szdezemberkinderbetrag, 25.56);
        break;
    case hamburg:
        allezeilen(s.szdezemberkinderbetrag, 300);
        break;
    case hessen:
        allezeilen(s.szlaufendprozent, 5);
        allezeilen(s.szlaufendfamilienprozent, 5);
        allezeilen(s.szlaufendkinderbetrag, 2.13);
        setzen(s.szjulifestbetrag, a2, a8, 161.17);
        break;
    case mecklenburgvorpommern:
        for (auto* spalte : {&s.szdezemberprozent, &s.szdezemberfamilienprozent}) {
            setzen(*spalte, a2, a9, 48.5);
            setzen(*spalte, a10, a12, 42.5);
            setzen(*spalte, a13, b, 37.5);
            setzen(*spalte, c1, c1, 42.5);
            setzen(*spalte, c2, r3, 37.5);
            setzen(*spalte, anwaerterunten, anwaerterhoch, 48.5);
        }
        allezeilen(s.szdezemberkinderbetrag, 25.56);
        break;
    case niedersachsen:
        setzen(s.szdezemberfestbetrag, a2, a8, 420);
        allezeilen(s.szdezemberkinderbetrag, 120);
        break;
    case nordrheinwestfalen:
        if (jahr <= programmjahr1) {
            for (auto* spalte : {&s.szdezemberprozent, &s.szdezemberfamilienprozent}) {
                setzen(*spalte, a2, a6, 60);
                setzen(*spalte, a7, a8, 45);
                setzen(*spalte, a9, r3, 30);
                setzen(*spalte, anwaerterunten, anwaerterhoch, 45);
            }
            allezeilen(s.szdezemberkinderbetrag, 25.56);
        }
        break;
    case sachsenanhalt:
        if (jahr <= programmjahr1) {
            setzen(s.szdezemberfestbetrag, a2, a8, 120);
        } else {
            setzen(s.szdezemberprozent, a2, r3, 6);
            setzen(s.szdezemberfestbetrag, a2, a8, 600);
            setzen(s.szdezemberfestbetrag, a9, r3, 400);
            setzen(s.szdezemberfestbetrag, anwaerterunten, anwaerterhoch, 200);
        }
        allezeilen(s.szdezemberkinderbetrag, 25.56);
        break;
    case schleswigholstein:
        setzen(s.szdezemberfestbetrag, a2, a10, 660);
        setzen(s.szdezemberfestbetrag, anwaerterunten, anwaerterhoch, 660);
        allezeilen(s.szdezemberkinderbetrag, 400);
        break;
    case thueringen:
        setzen(s.szlaufendprozent, a2, a6, 3.75);
        setzen(s.szlaufendprozent, a7, a9, 2.91);
        setzen(s.szlaufendprozent, a10, a13, 1.5);
        setzen(s.szlaufendprozent, a14, a16, 1.1);
        setzen(s.szlaufendprozent, b, b, 0.84);
        setzen(s.szlaufendprozent, c1, c1, 1.5);
        setzen(s.szlaufendprozent, c2, c3, 1.1);
        setzen(s.szlaufendprozent, c4, c4, 0.84);
        setzen(s.szlaufendprozent, w1, w1, 1.5);
        setzen(s.szlaufendprozent, w2, w3, 1.1);
        setzen(s.szlaufendprozent, w4, w4, 0.84);
        setzen(s.szlaufendprozent, r1, r2, 1.1);
        setzen(s.szlaufendprozent, r3, r3, 0.84);
        setzen(s.szlaufendprozent, anwaerterunten, anwaerterunten, 3.75);
        setzen(s.szlaufendprozent, anwaertermitte, anwaertermitte, 2.91);
        setzen(s.szlaufendprozent, anwaerteroben, anwaerteroben, 1.5);
        setzen(s.szlaufendprozent, anwaerterhoch, anwaerterhoch, 1.1);
        allezeilen(s.szlaufendfamilienprozent, 8.4);
        allezeilen(s.szlaufendkinderbetrag, 2.13);
        break;
    default: // Baden-Württemberg, Brandenburg, Rheinland-Pfalz, Saarland, Sachsen, federal: all zero
        break;
    }
}

void landflaggensetzen(Sonderzahlungssatz& s, int jahr, int land) {
    switch (land) {
    case badenwuerttemberg:
    case hessen:
    case thueringen:
        flaggensetzen(s, "1101101100", 0, 0);
        break;
    case nordrheinwestfalen:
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
    default: // federal record
        flaggensetzen(s, "1101101100", 0, 1);
        break;
    }
}

} // namespace

std::int64_t sonderzahlungssatznummer(int jahr, int land) {
    const std::int64_t d = jahr - programmjahr1;
    if (land == bund || land == bundesrecord) return d * 20 + 18;
    return d * 20 + land + 1;
}

Sonderzahlungssatz sonderzahlungvorgabe(int jahr, int land) {
    Sonderzahlungssatz s;
    s.bundeslandkennzahl = static_cast<std::int16_t>(land == bund ? bundesrecord : land);
    landwertesetzen(s, jahr, land);
    landflaggensetzen(s, jahr, land);
    return s;
}

} // namespace verdanto

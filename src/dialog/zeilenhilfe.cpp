#include "dialog/zeilenhilfe.h"

#include "basis/auswahl.h"
#include "dialog/linkrouter.h"

#include <array>

namespace verdanto {

namespace {

Linkanfrage handbuch(long seite) {
    return {"111", std::to_string(seite), 0};
}
Linkanfrage benannt(const char* linkcode, const char* seite) {
    return {linkcode, seite, 0};
}

// The civil servants and the relations treated like them, or the employees: the two pages of a line.
Linkanfrage beamteoderbeschäftigte(int dv, long beamte, long beschäftigte) {
    if (zwischen(dv, 0, 7) || zwischen(dv, 22, 24) || zwischen(dv, 28, 37)) return handbuch(beamte);
    if (zwischen(dv, 10, 21)) return handbuch(beschäftigte);
    return Linkanfrage::keineseite();
}

Linkanfrage zeile1oder3(int zeile, int dv) {
    if (zwischen(dv, 0, 7) || zwischen(dv, 26, 37)) return handbuch(zeile == 1 ? 20170 : 8);
    if (zwischen(dv, 10, 25)) return handbuch(123);
    return Linkanfrage::keineseite();
}

Linkanfrage zeile5(int dv) {
    if (zwischen(dv, 0, 7)) return handbuch(20147);
    if (zwischen(dv, 10, 24)) return handbuch(20149);
    if (dv == 25) return handbuch(131);
    if (dv == 26) return handbuch(20247);
    if (zwischen(dv, 28, 31) || zwischen(dv, 33, 37)) return handbuch(41);
    return Linkanfrage::keineseite();
}

Linkanfrage zeile8(int dv) {
    if (zwischen(dv, 0, 5)) return handbuch(20225);
    if (zwischen(dv, 10, 21)) return handbuch(122);
    if (dv == 24) return handbuch(131);
    if (zwischen(dv, 28, 38)) return handbuch(20360);
    return Linkanfrage::keineseite();
}

Linkanfrage zeile21(int wahl) {
    if (zwischen(wahl, 0, 1)) return handbuch(20460);
    if (wahl == 2) return handbuch(161);
    if (wahl == 3) return handbuch(108);
    return Linkanfrage::keineseite();
}

Linkanfrage zeile22(int wahl) {
    if (wahl == 0) return handbuch(20163);
    if (wahl == 1) return handbuch(161);
    if (zwischen(wahl, 2, 3)) return benannt("110", "A/Altersteilzeit/Index");
    if (wahl == 4) return handbuch(107);
    return Linkanfrage::keineseite();
}

Linkanfrage zeile23(int wahl) {
    if (zwischen(wahl, 0, 1)) return handbuch(9);
    if (zwischen(wahl, 2, 7)) return handbuch(113);
    return Linkanfrage::keineseite();
}

Linkanfrage zeile25(int dv, int land) {
    if (land == 6 && (dv == 11 || dv == 29)) return handbuch(136);
    if (zwischen(dv, 0, 7)) return handbuch(218764);
    if (zwischen(dv, 8, 38)) return handbuch(20531);
    return Linkanfrage::keineseite();
}

Linkanfrage zeile42bis44(int zeile, int wahl) {
    if (zeile == 44 && (wahl == 44 || wahl == 45)) return benannt("310", "Abfindungsrechner");
    return handbuch(wahl == 6 ? 111 : 20210);
}

// Lines whose page is the same in every case; 0: none (or the line decides by its case).
constexpr std::array<long, 56> festeseiten{
    35,     0,     7,  0,     37,    0,     20085, 0,   0,     0,     17,    0,     0,     0,
    0,      0,     0,  0,     0,     20220, 20165, 0,   0,     0,     102,   0,     116,   20300,
    119000, 20325, 43, 6,     27,    20320, 20280, 0,   20290, 20310, 20390, 20400, 20110, 0,
    0,      0,     0,  20355, 20310, 13,    0,     106, 0,     0,     0,     0,     0,     0,
};

template <std::size_t N> std::optional<std::string> grade(const std::array<const char*, N>& liste, int g) {
    if (g < 0 || static_cast<std::size_t>(g) >= N) return std::nullopt;
    return liste[static_cast<std::size_t>(g)];
}

} // namespace

int auswahlwert(std::span<const std::int16_t> zeilenauswahl, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < zeilenauswahl.size()
               ? int{zeilenauswahl[static_cast<std::size_t>(index)]}
               : 0;
}

Linkanfrage zeilenhilfe(int zeile, std::span<const std::int16_t> zeilenauswahl) {
    const auto wahl = [zeilenauswahl](int i) { return auswahlwert(zeilenauswahl, i); };
    if (zeile < 0 || zeile >= static_cast<int>(festeseiten.size())) return Linkanfrage::keineseite();
    const int dv = wahl(4);
    switch (zeile) {
    case 1:
    case 3:
        return zeile1oder3(zeile, dv);
    case 5:
        return zeile5(dv);
    case 7:
        return benannt("110", "G/Grundentgelt/Index");
    case 8:
        return zeile8(dv);
    case 9:
        return beamteoderbeschäftigte(dv, 20070, 121);
    case 11:
        return beamteoderbeschäftigte(dv, 19, 124);
    case 12:
    case 13:
    case 14:
        return beamteoderbeschäftigte(dv, 20520, 125);
    case 15:
    case 16:
        return beamteoderbeschäftigte(dv, 25, 126);
    case 17:
        return beamteoderbeschäftigte(dv, 20470, 129);
    case 18:
        return beamteoderbeschäftigte(dv, 20510, 127);
    case 21:
        return zeile21(wahl(21));
    case 22:
        return zeile22(wahl(22));
    case 23:
        return zeile23(wahl(23));
    case 25:
        return zeile25(dv, wahl(2));
    case 35:
        return benannt("110", "S/Solidaritaetszuschlag");
    case 41:
        return wahl(25) == 35 ? handbuch(136) : benannt("110", "Z/Zusatzversicherung");
    case 42:
    case 43:
    case 44:
        return zeile42bis44(zeile, wahl(zeile));
    default: {
        const long seite = festeseiten[static_cast<std::size_t>(zeile)];
        return seite ? handbuch(seite) : Linkanfrage::keineseite();
    }
    }
}

std::optional<std::string> agruppe(int g) {
    static constexpr std::array<const char*, 21> a{"A2",  "A3",  "A4",  "A5",  "A6",  "A5",  "A6",
                                                   "A7",  "A8",  "A9",  "A10", "A9",  "A10", "A11",
                                                   "A12", "A13", "A13", "A13", "A14", "A15", "A16"};
    return grade(a, g);
}

std::optional<std::string> bgruppe(int g) {
    static constexpr std::array<const char*, 11> b{"B1", "B2", "B3", "B4",  "B5", "B6",
                                                   "B7", "B8", "B9", "B10", "B11"};
    return grade(b, g);
}

std::optional<std::string> rgruppe(int g) {
    static constexpr std::array<const char*, 10> r{"R1", "R2", "R3", "R4", "R5",
                                                   "R6", "R7", "R8", "R9", "R10"};
    return grade(r, g);
}

std::optional<std::string> wgruppe(int g) {
    static constexpr std::array<const char*, 3> w{"W1", "W2", "W3"};
    return grade(w, g);
}

Linkanfrage gruppenseite(const std::optional<std::string>& g) {
    return g ? Linkanfrage{"128", *g, 0} : Linkanfrage::keineseite();
}

Linkanfrage sonderzahlungsgesetz(int land) {
    if (!zwischen(land, 0, 16)) return Linkanfrage::keineseite();
    return {"000", linkhost::sonderzahlungsgesetz(land), 0};
}

Linkanfrage hessenlink() {
    return {"000", linkhost::hessentarif, 0};
}

Linkanfrage pflegetabellenlink(int gruppe) {
    if (gruppe > 16) return benannt("010", "Sozial-und-Erziehungsdienst/TVUE-VKA-3.htm");
    return benannt("031", "P_Anl.htm");
}

} // namespace verdanto

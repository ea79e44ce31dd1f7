#include "casefiles/jasozavorgaben.h"

#include "casefiles/jahresdateien.h"
#include "casefiles/programmjahre.h"

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>

namespace verdanto {

namespace {

// Percentages in hundredths of a percent for the years 2016..2020.
using Jahreswerte = std::array<std::int32_t, 5>;

constexpr Jahreswerte alle(std::int32_t wert) {
    return {wert, wert, wert, wert, wert};
}

struct Bereich {
    int von;
    int bis;
    Jahreswerte west;
    Jahreswerte ost;
};

void bereichesetzen(Jahressonderzahlungssatz& puffer, int jahr, std::initializer_list<Bereich> bereiche) {
    const auto j = static_cast<std::size_t>(jahr - programmjahr1);
    for (const Bereich& b : bereiche) {
        for (int i = b.von; i <= b.bis; ++i) {
            puffer.westprozente.at(static_cast<std::size_t>(i)) = std::int64_t{b.west.at(j)} * 100;
            puffer.ostprozente.at(static_cast<std::size_t>(i)) = std::int64_t{b.ost.at(j)} * 100;
        }
    }
}

// The levels shared by several groups.
constexpr Jahreswerte ost60 = {4800, 5100, 5400, 5700, 6000};
constexpr Jahreswerte ost80 = {6400, 6800, 7200, 7600, 8000};
constexpr Jahreswerte ost90 = {7200, 7650, 8100, 8550, 9000};
constexpr Jahreswerte ost35 = {3200, 3300, 3400, 3500, 3500};
constexpr Jahreswerte ost50 = {4700, 4800, 4900, 5000, 5000};
constexpr Jahreswerte ost80b = {6800, 7200, 7600, 8000, 8000};
constexpr Jahreswerte ost95 = {8090, 8560, 9030, 9500, 9500};

void gruppesetzen(Jahressonderzahlungssatz& p, int jahr, int gruppe) {
    switch (gruppe) {
    case 1:
        bereichesetzen(p, jahr,
                       {{0, 2, alle(6000), ost60},
                        {3, 7, alle(8000), ost80},
                        {8, 16, alle(9000), ost90},
                        {17, 18, alle(6000), ost60},
                        {19, 19, alle(9000), ost90},
                        {20, 23, alle(0), alle(0)},
                        {24, 24, alle(0), ost80}});
        break;
    case 2:
        bereichesetzen(p, jahr,
                       {{0, 1, alle(3500), ost35},
                        {2, 3, alle(5000), ost50},
                        {4, 6, alle(8000), ost80b},
                        {7, 14, alle(9500), ost95},
                        {15, 16, alle(3500), ost35},
                        {17, 17, alle(5000), ost50},
                        {18, 18, alle(9500), ost95},
                        {19, 20, alle(3500), ost35},
                        {21, 21, alle(5000), ost50},
                        {22, 22, alle(9500), ost95},
                        {23, 23, alle(0), ost80b},
                        {24, 24, alle(0), alle(0)}});
        break;
    case 3: {
        constexpr Jahreswerte w1 = {5859, 5343, 5178, 5178, 5178};
        constexpr Jahreswerte o1 = {4394, 4007, 3884, 4246, 4557};
        constexpr Jahreswerte w2 = {7813, 7252, 7028, 7028, 7028};
        constexpr Jahreswerte o2 = {5860, 5439, 5271, 5763, 6185};
        constexpr Jahreswerte w3 = {8789, 8205, 7951, 7951, 7951};
        constexpr Jahreswerte o3 = {6592, 6154, 5963, 6520, 6997};
        bereichesetzen(p, jahr,
                       {{0, 2, w1, o1},
                        {3, 6, w2, o2},
                        {7, 15, w3, o3},
                        {16, 16, w1, o1},
                        {17, 17, {5859, 7252, 7028, 7028, 7028}, {4394, 5439, 5271, 5763, 6185}},
                        {18, 19, {0, 7252, 7028, 7028, 7028}, {0, 5439, 5271, 5763, 6185}},
                        {20, 20, {0, 5343, 5178, 5178, 5178}, {0, 4007, 3884, 4246, 4557}},
                        {21, 22, alle(0), alle(0)},
                        {23, 23, alle(0), o2},
                        {24, 24, alle(0), alle(0)}});
        break;
    }
    case 4:
        bereichesetzen(p, jahr,
                       {{0, 7, alle(8000), alle(6000)},
                        {8, 14, alle(9000), alle(6750)},
                        {15, 18, alle(0), alle(0)},
                        {19, 19, alle(9000), alle(6750)},
                        {20, 24, alle(0), alle(0)}});
        break;
    case 5: {
        constexpr Jahreswerte w1 = {7813, 7252, 7028, 7028, 7028};
        constexpr Jahreswerte o1 = {5860, 5439, 5271, 5271, 5271};
        constexpr Jahreswerte w2 = {8789, 8205, 7951, 7951, 7951};
        constexpr Jahreswerte o2 = {6592, 6154, 5963, 5963, 5963};
        bereichesetzen(p, jahr,
                       {{0, 8, w1, o1},
                        {9, 9, {7813, 8205, 7951, 7951, 7951}, {5860, 6154, 5963, 5963, 5963}},
                        {10, 16, w2, o2},
                        {17, 20, w1, o1},
                        {21, 22, w2, o2},
                        {23, 24, alle(0), alle(0)}});
        break;
    }
    case 6:
        bereichesetzen(p, jahr, {{0, 24, alle(0), alle(0)}});
        break;
    case 7:
        bereichesetzen(p, jahr,
                       {{0, 2, alle(6000), ost60},
                        {3, 6, alle(8000), ost80},
                        {7, 15, alle(9000), ost90},
                        {16, 17, alle(6000), ost60},
                        {18, 24, alle(0), alle(0)}});
        break;
    case 8:
        bereichesetzen(p, jahr,
                       {{0, 0, alle(5000), alle(4500)},
                        {1, 7, alle(8000), alle(6000)},
                        {8, 14, alle(9500), alle(7150)},
                        {15, 18, alle(0), alle(0)},
                        {19, 19, alle(9500), alle(7150)},
                        {20, 20, alle(0), alle(0)}});
        break;
    case 9:
        bereichesetzen(p, jahr, {{0, 17, alle(9000), ost90}, {18, 24, alle(0), alle(0)}});
        break;
    case 10:
        bereichesetzen(p, jahr, {{0, 17, alle(9000), alle(6750)}, {18, 24, alle(0), alle(0)}});
        break;
    case 11:
        bereichesetzen(p, jahr,
                       {{0, 0, alle(9000), ost90},
                        {1, 1, alle(9500), ost95},
                        {2, 2, {8789, 8206, 8206, 8206, 8206}, {6592, 6154, 6154, 6154, 6154}},
                        {3, 9, alle(9000), ost90}});
        break;
    case 12:
        bereichesetzen(p, jahr, {{0, 24, alle(8214), {6571, 6982, 7393, 7804, 8214}}});
        break;
    case 13:
        bereichesetzen(p, jahr, {{0, 17, alle(10000), alle(10000)}, {18, 24, alle(0), alle(0)}});
        break;
    case 14:
        bereichesetzen(p, jahr,
                       {{0, 2, alle(6000), ost60},
                        {3, 6, alle(8000), ost80},
                        {7, 15, alle(9000), ost90},
                        {16, 16, alle(6000), ost60},
                        {17, 17, alle(9000), ost60},
                        {18, 24, alle(0), alle(0)}});
        break;
    case 16:
        bereichesetzen(p, jahr,
                       {{0, 15, {9600, 9600, 9600, 10000, 10000}, alle(0)}, {16, 24, alle(0), alle(0)}});
        break;
    default:
        break;
    }
}

} // namespace

std::int64_t jasozasatznummer(int jahr, int gruppe) {
    const std::int64_t d = jahr - programmjahr1;
    if (gruppe == 16) return d + 1;
    return (d + 1) * 15 + gruppe;
}

void jasozavorgabeschreiben(Jahressonderzahlungssatz& p) {
    bereichesetzen(p, programmjahr1,
                   {{0, 2, alle(6000), alle(4500)},
                    {3, 6, alle(6000), alle(6000)},
                    {7, 14, alle(9000), alle(6750)},
                    {15, 15, alle(0), alle(6750)},
                    {16, 17, alle(6000), alle(4500)},
                    {18, 18, alle(9000), alle(0)},
                    {19, 21, alle(6000), alle(0)},
                    {22, 22, alle(9000), alle(0)},
                    {23, 24, alle(0), alle(0)}});
}

bool jasozavorgabenerzeugen(Jahressonderzahlungssatz& puffer, int jahr, int gruppe) {
    if (gruppe < 1 || gruppe > jasozagruppen || !istprogrammjahr(jahr)) return false;
    if (gruppe == 15) {
        jasozavorgabeschreiben(puffer);
    } else {
        gruppesetzen(puffer, jahr, gruppe);
    }
    return true;
}

bool jasozasatzleer(const Jahressonderzahlungssatz& satz) {
    const auto null = [](std::int64_t wert) { return wert == 0; };
    return std::all_of(satz.westprozente.begin(), satz.westprozente.end(), null) &&
           std::all_of(satz.ostprozente.begin(), satz.ostprozente.end(), null);
}

bool jasozagruppe15prüfen(Jahressonderzahlungssatz& puffer, Satzdatei* datei, int jahr) {
    if (!jasozasatzleer(puffer)) return false;
    jasozavorgabeschreiben(puffer);
    if (datei == nullptr || !datei->schreibbar() || !istprogrammjahr(jahr)) return true;
    try {
        satzablegen(*datei, jasozasatznummer(jahr, 15), puffer);
    } catch (const std::exception&) {
        // The reader goes on with the defaults in its buffer; the file stays as it was.
    }
    return true;
}

} // namespace verdanto

#pragma once
// The social-insurance sheet of one case as it lies in the year's file SV.<yyy> (record number = case
// number): the employments the user described and the options the decision proposed. Every byte of
// the record belongs to a member, the blocks nobody reads included, so a record read and written
// back keeps them.

#include "basis/satzfelder.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdanto {

struct Sozialversicherungssatz {
    static constexpr std::size_t satzlaenge = 624;
    static constexpr std::size_t namenlänge = 35;
    static constexpr std::size_t langnamenlänge = 50;

    std::array<std::string, 4> arbeitgeber{}; // employer of window columns 0..3
    std::int16_t hauptart = 0;
    std::int16_t hauptkv = 0;
    std::int16_t schülerart = 0;
    std::int16_t mehrals20stunden = 0; // ticks: -1 / 0
    std::int16_t vollerrvbeitrag = 0;
    std::int64_t hauptentgelt = 0; // ten-thousandths of a euro
    std::int16_t kurzfristart = 0;
    std::int16_t reserve160 = 0; // the save writes 0
    std::array<std::int16_t, 3> kurzmerkmale{};
    std::int16_t minikv = 0;
    std::int16_t rvverzicht = 0;
    std::array<std::int16_t, 2> privathaushalt{}; // mini-job columns 1 and 2 at [i - 1]
    std::array<std::int16_t, 4> reserve176{};     // the save writes 0
    std::array<std::int64_t, 2> monatslohn{};     // ten-thousandths
    std::array<std::int16_t, 2> monate{};
    std::array<std::int64_t, 2> urlaubsgeld{};
    std::array<std::int64_t, 2> weihnachtsgeld{};
    // Options proposed for lines 37..40: column c of line l at [c + 4 * (l - 37)].
    std::array<std::int16_t, 16> svergebnis{};
    std::int16_t übertragsspalte = 0; // column last transferred; 5 = none
    std::array<std::int16_t, 4> reserve270{};
    std::array<std::int64_t, 2> reserve278{};
    std::array<std::int16_t, 7> reserve294{};
    std::array<std::int16_t, 16> reserve308{};
    std::array<std::int64_t, 4> reserve340{};
    std::array<std::string, 4> arbeitgeberlang{}; // the employers again, 50 wide
    std::string svfallname;                       // the case's name when the record was made
    std::int16_t reserve622 = 0;

    friend bool operator==(const Sozialversicherungssatz&, const Sozialversicherungssatz&) = default;

    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.text("arbeitgeber", 0, namenlänge, s.arbeitgeber);
        z.feld("hauptart", 140, s.hauptart);
        z.feld("hauptkv", 142, s.hauptkv);
        z.feld("schülerart", 144, s.schülerart);
        z.feld("mehrals20stunden", 146, s.mehrals20stunden);
        z.feld("vollerrvbeitrag", 148, s.vollerrvbeitrag);
        z.feld("hauptentgelt", 150, s.hauptentgelt);
        z.feld("kurzfristart", 158, s.kurzfristart);
        z.feld("reserve160", 160, s.reserve160);
        z.feld("kurzmerkmale", 162, s.kurzmerkmale);
        z.feld("minikv", 168, s.minikv);
        z.feld("rvverzicht", 170, s.rvverzicht);
        z.feld("privathaushalt", 172, s.privathaushalt);
        z.feld("reserve176", 176, s.reserve176);
        z.feld("monatslohn", 184, s.monatslohn);
        z.feld("monate", 200, s.monate);
        z.feld("urlaubsgeld", 204, s.urlaubsgeld);
        z.feld("weihnachtsgeld", 220, s.weihnachtsgeld);
        z.feld("svergebnis", 236, s.svergebnis);
        z.feld("übertragsspalte", 268, s.übertragsspalte);
        z.feld("reserve270", 270, s.reserve270);
        z.feld("reserve278", 278, s.reserve278);
        z.feld("reserve294", 294, s.reserve294);
        z.feld("reserve308", 308, s.reserve308);
        z.feld("reserve340", 340, s.reserve340);
        z.text("arbeitgeberlang", 372, langnamenlänge, s.arbeitgeberlang);
        z.text("svfallname", 572, langnamenlänge, s.svfallname);
        z.feld("reserve622", 622, s.reserve622);
    }
};

} // namespace verdanto

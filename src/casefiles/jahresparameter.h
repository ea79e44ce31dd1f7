#pragma once
// The parameters of the working year in memory: the year-parameter record and the working values
// taken from it, the supplementary pension fund table, the church-tax table and the special-payment
// record buffers. Loading a year fills them; the settings pages change them and store them back.

#include "basis/waehrung.h"
#include "casefiles/kirchensteuervorgabe.h"
#include "casefiles/sonderzahlungssatz.h"
#include "casefiles/vorgabensatz.h"

#include <array>
#include <cstdint>

namespace verdanto {

// Case parameters of the supplementary pension that the year defaults preset.
struct Zvkwerte {
    Waehrung umlagesatz;     // percent
    Waehrung ananteil;       // percent
    Waehrung sanierungsgeld; // percent
    Waehrung eigengrenze;    // cents
    std::int16_t grenzenwahl = 0;
    std::int16_t steuermodell = 0;
    std::int16_t svevregel = 0;
    int kirchensteuersatz = 0;
};

// The funds of the working year, indexed by fund code - 5 (element 35 stands for code 40), the
// capital rates by the code itself.
struct Kassentabellen {
    std::array<std::int16_t, 36> grenzenwahl{};
    std::array<Waehrung, 36> eigengrenzen{};
    std::array<std::int16_t, 36> steuermodelle{};
    std::array<std::int16_t, 36> svevregeln{};
    std::array<std::int16_t, 36> umlagesätze{};
    std::array<std::int16_t, 36> ananteile{};
    std::array<std::int16_t, 36> sanierungsgelder{};
    std::array<std::int16_t, 41> kapitalsätze{};
    std::array<std::int16_t, 36> kapitalananteile{};
};

struct Jahresparameter {
    static constexpr int kassenanzahl = 36; // insurers 0..35; 35 has no rates

    Vorgabensatz aktvorgabensatz;

    // Insurer rates of plane p, month m, insurer f at [p * 432 + m * 36 + f], hundredths of a percent.
    std::array<Waehrung, 5 * 12 * 36> kassensätze{};
    Waehrung pvsatz, rvsatz, avsatz; // employee halves, percent
    std::array<float, 2> bbgkv{}, bbgpv{}, bbgrv{}, bbgalv{},
        geringverdienergrenze{};                       // cents; 0 West, 1 East
    std::array<std::int32_t, 2> zusatzumlagegrenzen{}; // levy ceilings of the supplementary pension
    float zusatzbeitragsatz = 0;
    float pvkinderlosensatz = 0;

    std::int16_t exportwert1 = 0;
    std::array<std::int16_t, 36> exporttabelle1{};
    std::array<std::int16_t, 18> exporttabelle2{};
    std::array<std::int16_t, 36> exporttabelle3{};
    std::array<std::int16_t, 18> exporttabelle4{};
    std::int16_t exportwert4 = 0; // element 18 of the fourth export table

    std::array<std::int32_t, 10> zvkjahreswerte{};
    Zvkwerte zvk;
    std::int16_t zvkschaltergeladen = 0;
    Waehrung zvksanierungsgeldgeladen;
    Kassentabellen kassen;

    std::array<Waehrung, 76> sonderzahlungsprozente{}; // relation r, column c at [r + 38 * c]
    std::array<std::int16_t, 42> zuschlagsvorgaben{};  // assistant k, row r at [k + 2 * r]
    std::array<std::int16_t, 42> zuschlagsvorgabemarken{};
    Waehrung beamtenfaktor, beamtenfaktormonat, tariffaktor, tariffaktormonat;
    int atzvorgabeprozent = 83;
    int atzprozent = 83;
    std::int16_t insolvenzumlage = 0;
    std::array<std::int32_t, 18> farbtabelle{};
    std::array<std::int16_t, 7> kindergeldsummen{};
    std::array<std::int16_t, 19> pensionsumlagesätze{};

    Kirchensteuervorgabe aktkirchensteuervorgabe;
    std::array<std::array<std::int16_t, 7>, 18> kirchensteuertabelle{};

    Sonderzahlungssatz aktsonderzahlungssatz;
    Jahressonderzahlungssatz aktjahressonderzahlungssatz;

    static constexpr std::size_t kassensatzindex(int ebene, int monat, int kasse) {
        return static_cast<std::size_t>(ebene * 432 + monat * 36 + kasse);
    }
    Waehrung& kassensatz(int ebene, int monat, int kasse) {
        return kassensätze.at(kassensatzindex(ebene, monat, kasse));
    }
    Waehrung kassensatz(int ebene, int monat, int kasse) const {
        return kassensätze.at(kassensatzindex(ebene, monat, kasse));
    }
};

} // namespace verdanto

#pragma once
// One supplementary pension fund of one year: record (year - first program year) * 40 + fund code
// of the fund table of a user area.

#include "basis/satzfelder.h"

#include <cstdint>

namespace verdanto {

struct Kassensatz {
    static constexpr std::size_t satzlaenge = 24;

    std::int16_t grenzenwahl = 0;
    std::int64_t eigengrenze = 0; // cents as ten-thousandths (8948 cents = 89480000)
    std::int16_t steuermodell = 0;
    std::int16_t svevregel = 0;
    std::int16_t umlagesatz = 0; // all rates in hundredths of a percent
    std::int16_t ananteil = 0;
    std::int16_t sanierungsgeld = 0;
    std::int16_t kapitalsatz = 0;
    std::int16_t kapitalananteil = 0;

    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.feld("grenzenwahl", 0, s.grenzenwahl);
        z.feld("eigengrenze", 2, s.eigengrenze);
        z.feld("steuermodell", 10, s.steuermodell);
        z.feld("svevregel", 12, s.svevregel);
        z.feld("umlagesatz", 14, s.umlagesatz);
        z.feld("ananteil", 16, s.ananteil);
        z.feld("sanierungsgeld", 18, s.sanierungsgeld);
        z.feld("kapitalsatz", 20, s.kapitalsatz);
        z.feld("kapitalananteil", 22, s.kapitalananteil);
    }
};

} // namespace verdanto

#pragma once
// One record of the users file: records 1..100 describe the user areas, the records above hold
// program-wide settings. The password field keeps its bytes (it is stored scrambled).

#include "basis/satzfelder.h"
#include "basis/textfeld.h"

#include <string>

namespace verdanto {

struct Benutzersatz {
    static constexpr std::size_t satzlaenge = 170;

    std::string bezeichnung = std::string(35, ' ');
    std::string pfad = std::string(100, ' ');
    Bytefeld<35> passwort{};

    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.text("bezeichnung", 0, 35, s.bezeichnung);
        z.text("pfad", 35, 100, s.pfad);
        z.feld("passwort", 135, s.passwort);
    }
};

} // namespace verdanto

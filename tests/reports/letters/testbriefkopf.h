#pragma once
// The employer head the letter tests print: blank padded as stored, today the 9th of January 2019.

#include "reports/letters/briefzeilen.h"

#include <string>

namespace verdanto::test {

inline Briefkopf testbriefkopf(std::string vorgabedatum = std::string(20, ' ')) {
    using namespace std::chrono;
    Briefkopf k;
    k.dienstherr = "Stadt Musterhausen" + std::string(21, ' ');
    k.abrechnungsstelle = "Personalamt" + std::string(29, ' ');
    k.vorgabedatum = std::move(vorgabedatum);
    k.heute = year{2019} / January / 9;
    return k;
}

} // namespace verdanto::test

#pragma once
// One text of a text catalogue file: 35 characters, record number = text number.

#include "basis/satzfelder.h"

#include <string>

namespace verdanto {

struct Textsatz {
    static constexpr std::size_t satzlaenge = 35;

    std::string text = std::string(35, ' ');

    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.text("text", 0, 35, s.text);
    }
};

} // namespace verdanto

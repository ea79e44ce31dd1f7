#pragma once
// The targets of commands that this version of the program does not have yet, each with the part
// of the program that will bring it. A command whose target is here still says by name that it is
// not available; one list keeps them together, so that a command whose target is neither built nor
// listed here is found by the test of every command source.

#include <string>
#include <vector>

namespace verdanto {

struct Ausstehendesziel {
    std::string ziel;      // register name; "Seite <code>" for a dialog page
    std::string fähigkeit; // the part of the program that will build it
};

const std::vector<Ausstehendesziel>& ausstehendeziele();

// The list's name of a dialog page.
std::string seitenziel(int seitencode);

// The entry of a target; nullptr when it is not pending.
const Ausstehendesziel* ausstehendesziel(const std::string& ziel);

} // namespace verdanto

#pragma once
// The edge between the user's commands and the program: a file error ends the one command (a click,
// a key, a choice, an input), not the program. Its German text is shown and the program waits for
// the next command. Every place where a window hands a user's event to the program goes through
// here; nothing between the event and the file may let the error reach the window system, which
// would end the program.

#include "basis/dateifehler.h"
#include "basis/meldungen.h"

#include <utility>

namespace verdanto {

inline constexpr const char* dateifehlertitel = "Dateizugriff";

// Runs `befehl`; false when it ended with a file error, which was shown.
template <class Befehl> bool befehlsgrenze(Meldungen& meldungen, Befehl&& befehl) {
    try {
        std::forward<Befehl>(befehl)();
        return true;
    } catch (const Dateifehler& fehler) {
        meldungen.meldung(std::string(fehler.what()) + "\rDer Befehl wurde abgebrochen.", Knoepfe::ok,
                          Symbol::kritisch, dateifehlertitel);
        return false;
    }
}

} // namespace verdanto

#pragma once
// The window "Name des Dialogfeldes": it lets the user pick a folder and shows the chosen path in a
// message (an empty one after a cancel). Nothing in the program opens it or uses the path; it is
// reached through the command register under its name.

#include "app/befehle.h"
#include "basis/dienste.h"
#include "basis/meldungen.h"

namespace verdanto {

inline constexpr const char* ordnerdialogziel = "Dialog";
inline constexpr const char* ordnerdialogtitel = "Name des Dialogfeldes";

void ordnerdialogzeigen(Ordnerwahl& wahl, Meldungen& meldungen);

void ordnerdialogeintragen(Befehlsregister& register_, Ordnerwahl& wahl, Meldungen& meldungen);

} // namespace verdanto

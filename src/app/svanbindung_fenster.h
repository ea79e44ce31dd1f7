#pragma once
// The social-insurance status window in the program: its command, its binding to the month shown
// and the transfer of a decided column into the case.

#include "lines/zeileneingabe.h"

#include <functional>

namespace verdanto {

struct Programm;

// One line input of the transfer (the program's own unless another is given).
using Svzeileneingabe = std::function<Eingabeende(Zeileneingabe& eingabe, int zeile, int option)>;

// Registers the command "SV" (icon 37 and the toolbar) with the program's window and commands; the
// transfer runs its lines through `zeileneingabe`.
void svfensterverbinden(Programm& programm, Svzeileneingabe zeileneingabe = {});

} // namespace verdanto

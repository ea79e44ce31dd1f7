#pragma once
// The spreadsheet export in the program: the command "export" of every export button opens the one
// export dialog on the source the button's window entered for its view code.

namespace verdanto {

struct Programm;

void exportverbinden(Programm& programm);

} // namespace verdanto

#pragma once
// The social-insurance status window in the program: its command, its binding to the month shown
// and the transfer of a decided column into the case.

namespace verdanto {

struct Programm;

// Registers the command "SV" (icon 37 and the toolbar) with the program's window and commands.
void svfensterverbinden(Programm& programm);

} // namespace verdanto

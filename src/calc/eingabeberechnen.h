#pragma once
// An input that reaches the working month from outside the program lines (a dialog page, an
// assistant's transfer, a switch, a takeover into a line value) and is calculated: refused after the
// calculation as a line input is, the month goes back to where it stood before it.

#include "basis/meldungen.h"
#include "calc/monatsstand.h"

#include <functional>

namespace verdanto {

// Runs `eingabe`, which writes the input into the working month and has it calculated. When the
// calculation refuses the month (its payout lies beyond the program's range) the message of the
// line inputs is shown and the working month, its arrays and the results of its last calculation,
// is put back as it stood before `eingabe`; so are the case's month and master records, which some
// inputs store before they calculate and an input of several steps stores and carries forward step
// by step. Returns false then.
bool eingabeberechnen(Monatslauf& lauf, Meldungen& meldungen, const std::function<void()>& eingabe);
// The same for an input of several steps, each checked on its own (a line input): `eingabe`
// answers false when one of them was refused, with its own message. Then the steps before it go
// back too, without a further message; false.
bool eingabeschritteberechnen(Monatslauf& lauf, Meldungen& meldungen, const std::function<bool()>& eingabe);

} // namespace verdanto

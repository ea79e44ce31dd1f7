#pragma once
// The follow-ups of the single lines inside the line input: what a new option of a line changes
// before the month is calculated. Only the line input calls them.

#include "lines/zeileneingabe.h"

namespace verdanto {

enum class Folge {
    weiter,         // go on with the change record and the calculation
    abweisen,       // refused: the month goes back to its state before the choice
    ohneberechnung, // taken without calculation
    fallgewechselt,
};

// Lines 0..32. `zeile` may be re-pointed by the follow-up; `vorherigeoption` is the line's option
// before the choice.
Folge personalfolge(Zeileneingabe& e, int& zeile, int vorherigeoption, bool kindermarke);
// Lines 33..55.
Folge steuerfolge(Zeileneingabe& e, int& zeile, int option);

// The block models of part-time retirement rewrite the case's records of the current and every
// later month of the year: the release phase of the block (100 and 50 days, category 1 on the pay
// lines), or the top-up model whose pay lines are fixed. The current month's working arrays get the
// same settings; its record buffer is read back from file.
void blockmonatefreistellen(Monatslauf& l);
void blockmonateaufstocken(Monatslauf& l);

// The message box of the line input: titled, OK only.
void eingabemelden(Zeileneingabe& e, const std::string& text, const std::string& titel);

} // namespace verdanto

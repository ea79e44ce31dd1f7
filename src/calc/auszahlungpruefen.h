#pragma once
// Checks of the payout line 45: whether its net-pay option may be shown, and whether the payout
// lies inside the range the program can show and store.

#include "basis/meldungen.h"
#include "calc/eingabevorstand.h"
#include "casefiles/monatsrechnung.h"

#include <cstdint>

namespace verdanto {

// The caption of line 45's option button when it shows the payout.
inline constexpr const char* auszahlungsbeschriftung = "A U S Z A H L U N G";

// Payouts above this amount (one million euros, in cents) are out of the program's range; the
// amount itself is still shown and stored.
inline constexpr std::int32_t auszahlunghöchstbetrag = 100000000;

enum class Auszahlungsbefund {
    inordnung,                 // nothing to say
    nettonichtmöglich,         // net pay refused: line 45 is back on the payout
    wertebereichüberschritten, // the payout is too large to be shown
};

// The net pay (option 1 of line 45) would be misleading when line 42 carries a key but lines 43 and
// 44 do not: the withholding then changes the statutory deductions. Says so and sets line 45 back
// to the payout (option 0); the caller shows the caption `auszahlungsbeschriftung` and the result
// panel. Returns whether it refused.
bool nettoanzeigeprüfen(Monatsrechnung& rechnung, Meldungen& meldungen);

// The payout (option 0 of line 45) lies above one million euros: the month calculation stores no
// such month and carries nothing forward.
inline bool auszahlungaußerhalb(const Monatsrechnung& r) {
    return r.zeilenauswahl[45] == 0 && r.zeilenwerte[45] > auszahlunghöchstbetrag;
}

// A payout (option 0 of line 45) above one million euros is refused with a message. Neither
// the working arrays nor any record are changed, and the case is not reset. Returns whether it
// refused.
bool auszahlungsbereichprüfen(const Monatsrechnung& rechnung, Meldungen& meldungen);

// The last calculation stopped on an amount outside the data model and stored nothing: says so with
// the range message. Returns whether it did.
bool rechenfehlerprüfen(const Monatsstand& stand, Meldungen& meldungen);

// After an input was calculated: a calculation that stopped on an amount outside the data model, or a
// payout beyond the range, was not stored, so the message is shown and the month, its arrays and its
// results, goes back to `vorher`, the state before the input. Returns whether it did.
bool auszahlungzurücknehmen(Monatslauf& lauf, const Eingabevorstand& vorher, Meldungen& meldungen);

// Both checks after line 45's option was chosen, the net-pay check first.
Auszahlungsbefund auszahlungprüfen(Monatsrechnung& rechnung, Meldungen& meldungen);

} // namespace verdanto

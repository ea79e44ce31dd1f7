#pragma once
// An input that reaches the working month from outside the program lines (a dialog page, an
// assistant's transfer, a switch, a takeover into a line value) and is calculated: refused after the
// calculation as a line input is, the month goes back to where it stood before it.

#include "basis/meldungen.h"
#include "calc/monatsstand.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace verdanto {

class Satzdatei;

// Runs `eingabe`, which writes the input into the working month and has it calculated. When the
// calculation refuses the month (its payout lies beyond the program's range) the message of the
// line inputs is shown and the working month, its arrays and the results of its last calculation,
// is put back as it stood before `eingabe`; so are the case's month and master records, which some
// inputs store before they calculate and an input of several steps stores and carries forward step
// by step. Returns false then.
// Everything `eingabe` writes in the user area is one operation of the journal ("Die Berechnung von
// Personalfall …"): a failed write or a kill in any step puts back every record of every step. A
// failure ends with its Dateifehler, the working month put back as on a refusal.
bool eingabeberechnen(Monatslauf& lauf, Meldungen& meldungen, const std::function<void()>& eingabe);
// The same for an input of several steps, each checked on its own (a line input): `eingabe`
// answers false when one of them was refused, with its own message. Then the steps before it go
// back too, without a further message; false.
bool eingabeschritteberechnen(Monatslauf& lauf, Meldungen& meldungen, const std::function<bool()>& eingabe);

// The case's records of the month files and the master file as they lie now, for an operation that
// must put them back when a later step is refused (within the same operation, so that a failure or
// a kill in between never leaves them half put back).
class Fallsätze {
public:
    Fallsätze(Jahresdateien& dateien, int fall);
    // Writes back every record that changed since.
    void zurückschreiben() const;

private:
    struct Satz {
        Satzdatei* datei = nullptr;
        std::uint64_t nummer = 0;
        std::optional<Satzpuffer> bytes; // nullopt: the file did not reach the record yet
    };
    std::vector<Satz> sätze_;
};

} // namespace verdanto

#pragma once
// Internal: the state of one run of steuernberechnen, shared by its steps.

#include "basis/zahlrunden.h"
#include "deductions/steuern.h"
#include "deductions/steuernrunden.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace verdanto {

struct Steuerlauf {
    Monatsrechnung& m;
    Zeilenbeträge& zb;
    Steuermerkmale& s;
    const Steuereingaben& e;
    const Jahresparameter& p;
    Steuerlaufart art;
    Steuerlaufbericht& r;
    Steuerrechenwerte& werte;
    Lohnsteuereingabe& monatseingabe;
    Lohnsteuereingabe& jahreseingabe;
    const std::optional<Exaktfaktor> teilfaktor; // e.teilmonatsfaktor as a fraction, used by several steps
    // A factor of 1/1 (a full month, most months): scaling by it changes nothing.
    const bool ganzermonat = teilfaktor && teilfaktor->zähler == teilfaktor->nenner;

    int wahl(int zeile) const { return m.zeilenauswahl.at(static_cast<std::size_t>(zeile)); }
    std::int32_t& st(int i) { return werte.at(static_cast<std::size_t>(i)); }
    std::int32_t zw(int i) const { return m.zeilenwerte.at(static_cast<std::size_t>(i)); }
    std::int32_t ew(int i) const { return m.eingabewerte.at(static_cast<std::size_t>(i)); }
    int monat() const { return wahl(20); }
    // The supplementary pension results the run reads (all 0 when none were given).
    const std::array<std::int32_t, 33>& zvk() const {
        static constexpr std::array<std::int32_t, 33> keine{};
        return e.zvkrechenwerte ? *e.zvkrechenwerte : keine;
    }
    int schritt() const { return e.atzrechenschritt; }
    bool probeschritt() const { return schritt() == 5 || schritt() == 8; }
};

// A line amount (cents with four decimals) in whole cents, ties to even. Most line amounts of a
// month are 0 and need no division.
inline std::int64_t ganzcent(Waehrung betrag) {
    const std::int64_t roh = betrag.roh();
    if (roh == 0) return 0;
    return teilengerade(roh, Waehrung::einheit);
}

// A money input of the engine: the engine takes no negative amount, so a negative one counts as 0.
inline std::int64_t geld(std::int64_t cent) {
    return std::clamp<std::int64_t>(cent, 0, lohnsteuerhöchstbetrag);
}

// Runs the engine once and counts the run; a refused input is recorded in the result. The engine's
// result is the remembered one of the case (Lohnsteuergedächtnis): it holds until the next run.
const Lohnsteuerergebnis& lohnsteuerermitteln(Steuerlauf& l, const Lohnsteuereingabe& eingabe);

// The case's engine inputs of the month (class, children, insurance, age relief, pension, rates),
// which every engine run of the month shares. Every member of the record is set (the others to their
// defaults), so it may hold an earlier month's inputs.
void falleingabesetzen(const Steuerlauf& l, Lohnsteuereingabe& e);

// Flat-rate taxes of the keyed lines (elements 30..35 and the employee's three fields), on a run whose
// values and report still hold 0 there.
void schlüsselpauschalsteuernberechnen(Steuerlauf& l);
// The flat-rate classes 20 and 25 in place of the engine.
void pauschalklasseberechnen(Steuerlauf& l);

// The annual runs. Annual comparison for the one-off pay (elements 14..23).
void jahresvergleichberechnen(Steuerlauf& l, const Lohnsteuereingabe& monatseingabe);
// December's annual equalisation: replaces the three tax lines.
void lohnsteuerjahresausgleichberechnen(Steuerlauf& l, const Lohnsteuereingabe& monatseingabe);
// The annual input record of the month, set in l.jahreseingabe: the month's record with the class,
// allowances and pension payments for the year.
Lohnsteuereingabe& jahreseingabesetzen(Steuerlauf& l, const Lohnsteuereingabe& monatseingabe,
                                       const Vormonatssummen& vormonate);

// Minimum church tax of the state (after all other steps).
void mindestkirchensteueranwenden(Steuerlauf& l);

} // namespace verdanto

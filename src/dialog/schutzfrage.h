#pragma once
// The question whether to lift the protection of the tariff tables and texts, asked where user area
// 1 would open one of their editors while the protection is on. Only the administrator can lift it,
// on the users page; whatever the answer, the editors and the dialog close.

#include "basis/meldungen.h"
#include "casefiles/arbeitsstand.h"
#include "dialog/benutzerseite.h"

namespace verdanto {

inline constexpr const char* schutzfrageziel = "schutzaufhebenfragen";
inline constexpr const char* schutzfragetitel = "Schutz";
inline constexpr const char* schutzfragetext =
    "Die Tariftabellen und die Textdateien sind geschützt. Der Schutz kann nur mit dem "
    "Administrator-Passwort aufgehoben werden. Wollen Sie den Schutz aufheben?";

enum class Schutzfolge {
    nichts,       // the protection is off: nothing is asked, nothing closes
    schliessen,   // No: the editors and the dialog close
    benutzerseite // Yes: they close, and the users page opens
};

// Asks when the protection is on (a Yes/No box titled "Schutz").
Schutzfolge schutzaufhebenfragen(const Arbeitsstand& stand, Meldungen& meldungen);

} // namespace verdanto

#pragma once
// Loading, storing and creating the year parameters of a user area, and the yearly tables that
// belong to them: the supplementary pension funds, the church-tax values and the special payments.

#include "casefiles/arbeitsstand.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jahresparameter.h"
#include "casefiles/kassensatz.h"

#include <optional>

namespace verdanto {

// Record number of a program year in the yearly files (2016 = 1).
inline constexpr std::int64_t jahressatznummer(int jahr) {
    return jahr - programmjahr1 + 1;
}

// Creates the records of the years the parameter file lacks (all of them when it is empty), and the
// special-payment defaults in a special-payment file that holds no record itself; then loads the
// record of the working year into the working values.
void jahresparameterladen(Arbeitsstand& stand, Jahresdateien& dateien, Jahresparameter& p);

// Copies the working values into the record buffer and writes it as the record of `jahr`.
void jahresparameterspeichern(Jahresparameter& p, Satzdatei& vorgaben, int jahr);
void jahresparameterspeichern(const Arbeitsstand& stand, Jahresdateien& dateien, Jahresparameter& p);

// Builds and writes the parameter records of all five program years from the built-in defaults,
// with the special-payment records of every year. With `abjahr` only the years from that one on
// get a parameter record and the special-payment files are left alone (they may hold the user's
// own values).
void jahresparametervorgeben(Arbeitsstand& stand, Jahresdateien& dateien, Jahresparameter& p,
                             std::optional<int> abjahr = std::nullopt);

// Copies the colour table into the record buffer (not written).
void farbenübernehmen(Jahresparameter& p);

// Supplementary pension funds: writes the defaults of all years into a fund file without a whole record and
// loads the funds of the working year. Takes the fund record of one fund code (5..39) into the fund tables of
// the year.
void kassensatzübernehmen(Kassentabellen& k, int code, const Kassensatz& satz);
void kassendateiöffnen(const Arbeitsstand& stand, Jahresdateien& dateien, Jahresparameter& p);
void kassenvorgabenschreiben(Satzdatei& kassendatei);

// Church tax: writes the five default records into a file without a whole record and loads the working year.
void kirchensteuerladen(const Arbeitsstand& stand, Jahresdateien& dateien, Jahresparameter& p);

// Special payments of civil servants and of employees: the default records of one year.
void sonderzahlungvorgabenschreiben(Satzdatei& datei, int jahr);
// The same into the set's file as one operation: every state's rules or none.
void sonderzahlungvorgabeneintragen(Jahresdateien& dateien, int jahr);
void jasozavorgabenschreiben(Satzdatei& datei, Jahressonderzahlungssatz& puffer, int jahr);

} // namespace verdanto

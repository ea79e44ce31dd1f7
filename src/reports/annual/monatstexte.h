#pragma once
// The short texts that describe one stored month in the year views and their printouts: pay grade,
// step, family level, tax class, part time, partial month, health insurer, KV rate and cost centre.
// Each is a pure function of the month record (and a list where it names one): a month whose codes
// have no text gets the empty text, never the text of another month, and the state and relation
// that choose a variant are the record's own.

#include "casefiles/monatssatz.h"

#include <span>
#include <string>

namespace verdanto {

// Widths of the cells the year views keep the texts in; longer texts are cut.
inline constexpr std::size_t monatstextbreite = 20; // grade, step, family level, tax class
inline constexpr std::size_t kurztextbreite = 10;   // part time, partial month
inline constexpr std::size_t kostenstellenbreite = 12;

std::string gruppentext(const Monatssatz& satz);
// The grade of the federal and state (28, 29) and municipal (30) tariff relations: "B/L IIa", "VKA X";
// the prefix alone for a group the list does not know.
std::string gruppentextbundländer(int gruppe);
std::string gruppentextvka(int gruppe);
// Bremen's grades of relation 0 ("A 6" for group 3).
std::string gruppentextbesoldung(int gruppe);

std::string stufentext(const Monatssatz& satz);
std::string familienstufetext(const Monatssatz& satz);
std::string steuerklassetext(const Monatssatz& satz);
// Empty when a ratio is asked for and its divisor (regular hours, working days) is zero.
std::string teilzeittext(const Monatssatz& satz);
std::string teilmonattext(const Monatssatz& satz);

// The insurer's whole name (its entry without the padding); empty for an index outside the list;
// "Keine Einzugsstelle (beamtet)" for a civil servant's month that owes no contribution.
std::string krankenkassetext(const Monatssatz& satz, std::span<const std::string> krankenkassenliste);

// The KV contribution rate in percent of the rate code of line 37 (0 where the code gives none).
float kvsatzermitteln(const Monatssatz& satz);

// The last 12 characters of the trimmed cost-centre entry of the month; empty outside the list.
std::string kostenstellentext(const Monatssatz& satz, std::span<const std::string> kostenstellenliste);

// A number as the month texts write it: decimal comma, no trailing zeros, at most 15 significant
// digits (0.5 -> "0,5", 4.0 -> "4").
std::string monatszahltext(double wert);

} // namespace verdanto

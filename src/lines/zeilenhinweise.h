#pragma once
// Two fixed notices around the program lines.

namespace verdanto {

class Meldungen;

// No pay tables exist yet for the employment relation chosen.
inline constexpr const char* tariffehlttext =
    "Derzeit sind für dieses Dienstverhältnis noch keine Tariftabellen verfügbar.";
inline constexpr const char* tariffehlttitel = "Sorry ... ";
void tariffehltmelden(Meldungen& meldungen);

// The closing notice of the help for a new case.
void neufallhilfebeenden(Meldungen& meldungen);

} // namespace verdanto

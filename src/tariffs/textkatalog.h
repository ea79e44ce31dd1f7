#pragma once
// The text catalogue of a year (Texte/MyText<yy>.txt): 35-character texts addressed by record number
// alone. Each topic owns a fixed range of numbers; the text editor groups the numbers 1..8000 into
// sections, each with a heading record and a category of its coarse selection.

#include "casefiles/jahresdateien.h"

#include <cstdint>
#include <span>
#include <string>

namespace verdanto {

// Record numbers of the catalogue.
namespace textnummer {
inline constexpr int stellenzulagen = 3382;       // 3382..3384: post-allowance list of line 9
inline constexpr int sonderstellenzulagen = 5263; // 5263..5267: the same for relation 26
inline constexpr int dienstverhältnisse = 5271;   // 5271..5308: relations 0..37, list of line 4
inline constexpr int tarifbereiche = 6681;        // 6681..6698: tariff areas 0..17, list of line 2
inline constexpr int kostenstellen = 4800;        // 4800 + k: cost centre k (1..120)
inline constexpr int krankenkassen = 4921;        // 4921 + i: insurer i (0..34)
inline constexpr int beamtenzulagen = 4500;       // 4500..4607: civil servants' allowances, 6 x 18
inline constexpr int tarifzulagen = 3387;         // 3387..3494: employees' allowances, 6 x 18
inline constexpr int höchste = 8000;              // the last record the editor reaches
} // namespace textnummer

// Text `nummer` without leading and trailing blanks, as lists and labels take it. A record past the
// end of the catalogue, or of a catalogue that is not open, reads as blank: a short catalogue is no
// error.
std::string texteintrag(const Jahresdateien::Datei& katalog, std::int64_t nummer);

struct Textabschnitt {
    int überschrift = 1; // record number of the section heading
    int kategorie = 50;  // entry of the editor's coarse selection (0..37 relations, 38..50 topics)
    friend bool operator==(const Textabschnitt&, const Textabschnitt&) = default;
};

// Records von..bis have the heading basis + (n - von) / schritt (basis alone when schritt is 0).
struct Abschnittsregel {
    int von, bis, basis, schritt, kategorie;
};

// The rules of the sections, disjoint, covering 1..8000.
std::span<const Abschnittsregel> textabschnittsregeln();

// The section of record `nummer` (1..8000). Records in no section, and numbers outside 1..8000, show
// record 1 as their heading in the general category 50.
Textabschnitt textabschnittsuchen(int nummer);

} // namespace verdanto

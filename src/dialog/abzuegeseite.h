#pragma once
// The deductions of the month for an employee as one grid: the supplementary pension, the wage tax
// and the social insurance side by side, each with its amounts, in the section colours, with the
// case and month as the title in the colour of the editing layer.

#include "dialog/druckzeilen.h"
#include "dialog/erlaeuterungsseite.h"
#include "dialog/gitterzelle.h"

#include <array>
#include <string>
#include <vector>

namespace verdanto {

inline constexpr int abzugszeilen = 35;
inline constexpr int abzugsspalten = 9;

struct Abzugsgitter {
    Rechteck lage; // within the dialog, twips
    std::array<int, abzugsspalten> spaltenbreiten{};
    int zeilenhöhe = 0;
    std::array<std::array<Gitterzelle, abzugsspalten>, abzugszeilen> zellen{};
    std::vector<Erläuterungsknopf> knöpfe;
};

inline constexpr Farbwert qbblau = rgbfarbe(0, 0, 128); // QuickBasic colour 1
inline constexpr Farbwert qbgrün = rgbfarbe(0, 128, 0); // 2

// The title of the page: case and month in capitals, trimmed, three blanks after.
std::string abzügetitel(const std::string& fall, const std::string& monat);

// The grid for a dialog of the given size (twips); the title in the colour of the editing layer.
// `zeile33wahl` 48 (a second employment) marks the employer's capital contribution, which then enters the
// social insurance.
Abzugsgitter abzügegitter(const Druckzeilen& zeilen, const std::string& titel, int ebene, int zeile33wahl,
                          int dialogbreite, int dialoghöhe);

} // namespace verdanto

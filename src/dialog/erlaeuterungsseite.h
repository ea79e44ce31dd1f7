#pragma once
// An explanation page as data: numbered text rows with their amount boxes, colours and places
// (twips within the dialog), and the page's buttons. The dialog page copies it into its controls;
// the printouts print the same rows.

#include "basis/dienste.h"
#include "dialog/platzierung.h"

#include <optional>
#include <string>
#include <vector>

namespace verdanto {

inline constexpr Farbwert fensterhintergrund = rgbfarbe(240, 240, 240);
inline constexpr Farbwert orange = rgbfarbe(255, 192, 0);
inline constexpr Farbwert gelb = rgbfarbe(255, 255, 0);
inline constexpr Farbwert hellgelb = rgbfarbe(255, 255, 192);
inline constexpr Farbwert hellgrün = rgbfarbe(128, 255, 128);
inline constexpr Farbwert hellcyan = rgbfarbe(128, 255, 255);
inline constexpr Farbwert blassgrün = rgbfarbe(192, 255, 192);
inline constexpr Farbwert blasscyan = rgbfarbe(192, 255, 255);

struct Erläuterungszeile {
    std::string text;
    std::optional<std::string> betrag; // text of the amount box; nullopt: no box
    Rechteck zeilenlage;
    Rechteck kastenlage;
    Farbwert kastenfarbe = fensterhintergrund;
    Farbwert betragsfarbe = textschwarz;
    bool fett = false; // the row's text
    bool betragfett = false;
    double schriftgröße = 10;
};

struct Erläuterungsknopf {
    int nummer = 1; // command button 1..9 of the dialog
    std::string beschriftung;
    Rechteck lage;
    bool aktiv = true; // false: shown, but it does nothing
};

// Width (twips) the printouts lay the pages out for, instead of the dialog's.
inline constexpr int erläuterungsdruckbreite = 9600;

struct Erläuterungsseite {
    std::vector<Erläuterungszeile> zeilen; // row r at [r]
    std::vector<Erläuterungsknopf> knöpfe;
};

// An amount in cents as the boxes show it: German grouping, sign column, then `blanks` blanks.
std::string kastenbetrag(std::int64_t cent, int blanks);
// A number of days (hundred-thousandths) in German form without trailing zeros: 31, 15, 10,5.
std::string tagetext(std::int64_t hunderttausendstel);

} // namespace verdanto

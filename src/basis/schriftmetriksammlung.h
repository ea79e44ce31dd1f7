#pragma once
// The four typefaces that reports use, mapped to the metric-compatible Liberation faces, with the
// metrics of all sixteen cuts loaded once. Faces whose file is missing fall back to a fixed table of
// average widths, so a report still lays out (less exactly) and never fails.

#include "basis/schriftmetrik.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

enum class Schriftfamilie { arial, arialnarrow, couriernew, timesnewroman };

struct Schriftschnitt {
    Schriftfamilie familie = Schriftfamilie::arial;
    bool fett = false;
    bool kursiv = false;
};

// The family of a typeface name (case and surrounding blanks ignored; the Liberation names are
// accepted too); nullopt for a name we do not have.
std::optional<Schriftfamilie> schriftfamiliefinden(std::string_view name);
// The name reports use, e.g. "Arial Narrow".
std::string schriftfamiliename(Schriftfamilie familie);
// The Liberation family that draws it, e.g. "Liberation Sans Narrow".
std::string ersatzfamilie(Schriftfamilie familie);
// File name of a cut, e.g. "LiberationSans-BoldItalic.ttf".
std::string schriftdateiname(const Schriftschnitt& schnitt);
// Average character width in ems, from a fixed table: the width of one print column.
double durchschnittsbreite(const Schriftschnitt& schnitt);

class Schriftsammlung {
public:
    // Looks for the font files in the given folders; the first folder that has a file wins.
    explicit Schriftsammlung(std::vector<std::string> ordner = standardordner());
    static std::vector<std::string> standardordner();

    // Sizes in points for a font of `punkte` points.
    double textbreite(std::string_view utf8, const Schriftschnitt& schnitt, double punkte) const;
    double zeilenhoehe(const Schriftschnitt& schnitt, double punkte) const;
    double aufstieg(const Schriftschnitt& schnitt, double punkte) const;
    double spaltenbreite(const Schriftschnitt& schnitt, double punkte) const;

    // Whether the cut's metrics come from its font file (not from the fallback table).
    bool geladen(const Schriftschnitt& schnitt) const;
    // Path of the cut's font file; empty when it was not found or could not be read.
    std::string dateipfad(const Schriftschnitt& schnitt) const;
    std::vector<std::string> fehlendedateien() const;
    // A German note for the user when faces are missing; empty when all are there.
    std::string hinweis() const;

private:
    struct Schnitt {
        std::optional<Schriftmetrik> metrik;
        std::string pfad;
        std::string datei;
    };
    const Schnitt& schnitt(const Schriftschnitt& s) const;

    std::array<Schnitt, 16> schnitte_;
};

} // namespace verdanto

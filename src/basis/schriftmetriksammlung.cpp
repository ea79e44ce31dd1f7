/*
 * Finds font families by name, loads the metrics of each face once and answers measurements in the
 * unit of the given point size. The constructor tries the folders and fills one slot per face; the
 * queries afterwards only read these slots. A face without loaded metrics is answered from the
 * built-in table, so measuring works without any font file. Faces are addressed by an index made
 * of family, bold and italic, which must be built and taken apart by the same rule.
 */
#include "basis/schriftmetriksammlung.h"

#include <cmath>
#include <fstream>

namespace verdanto {

namespace {

// Per family: the Liberation file stem and the vertical metrics and average widths (in units of
// 1/2048 em) that stand in when a file is missing. The average widths are the frequency-weighted
// means of the lower-case letters and the blank; they also define the print columns.
struct Familiendaten {
    Schriftfamilie familie;
    std::string_view name;
    std::string_view ersatz;
    const char* dateistamm;
    double aufstieg;
    double zeilenhoehe;
    std::array<double, 4> mittelbreiten; // regular, bold, italic, bold italic
};

constexpr double einheiten = 2048.0;

// The rows must stand in the order of the enum values, because daten() uses the value as an index.
constexpr std::array<Familiendaten, 4> familien{{
    {Schriftfamilie::arial, "Arial", "Liberation Sans", "LiberationSans", 1854, 2355, {904, 980, 904, 980}},
    {Schriftfamilie::arialnarrow,
     "Arial Narrow",
     "Liberation Sans Narrow",
     "LiberationSansNarrow",
     1888,
     2350,
     {741, 803, 741, 803}},
    // A fixed-pitch cell is exactly 0.6 em, so column n of a 10-point line starts at (n - 1)/12 inch.
    {Schriftfamilie::couriernew,
     "Courier New",
     "Liberation Mono",
     "LiberationMono",
     1705,
     2320,
     {1228.8, 1228.8, 1228.8, 1228.8}},
    {Schriftfamilie::timesnewroman,
     "Times New Roman",
     "Liberation Serif",
     "LiberationSerif",
     1825,
     2355,
     {821, 874, 823, 844}},
}};

const Familiendaten& daten(Schriftfamilie f) {
    return familien[static_cast<std::size_t>(f)];
}

// Four slots per family, bold adding 1 and italic 2: family value 2 in bold italic gives 2 * 4 + 1
// + 2 = 11. schnittvon reverses this, and mittelbreiten uses the same order within a family.
std::size_t schnittindex(const Schriftschnitt& s) {
    return static_cast<std::size_t>(s.familie) * 4 + (s.fett ? 1 : 0) + (s.kursiv ? 2 : 0);
}

Schriftschnitt schnittvon(std::size_t index) {
    return {static_cast<Schriftfamilie>(index / 4), (index & 1) != 0, (index & 2) != 0};
}

// Lower-cases ASCII letters and reduces each run of blanks and tabs to one blank. The blank is
// written only when another character follows, so none remains at either end: "  Arial   NARROW "
// becomes "arial narrow".
std::string namennormalisieren(std::string_view name) {
    std::string ergebnis;
    bool leer = false;
    for (char c : name) {
        const bool blank = c == ' ' || c == '\t';
        if (blank) {
            leer = !ergebnis.empty();
            continue;
        }
        if (leer) ergebnis += ' ';
        leer = false;
        ergebnis += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return ergebnis;
}

bool dateivorhanden(const std::string& pfad) {
    return std::ifstream(pfad, std::ios::binary).good();
}

// NaN, infinite, zero and negative sizes become 0, so the measurements come out as 0 instead of
// spreading a bad number through the layout.
double gueltigegroesse(double punkte) {
    return std::isfinite(punkte) && punkte > 0 ? punkte : 0.0;
}

} // namespace

std::optional<Schriftfamilie> schriftfamiliefinden(std::string_view name) {
    // Reports name their faces exactly as we do, many times a page: those need no normalising.
    for (const auto& f : familien) {
        if (name == f.name || name == f.ersatz) return f.familie;
    }
    const std::string gesucht = namennormalisieren(name);
    for (const auto& f : familien) {
        if (gesucht == namennormalisieren(f.name) || gesucht == namennormalisieren(f.ersatz))
            return f.familie;
    }
    return std::nullopt;
}

std::string schriftfamiliename(Schriftfamilie familie) {
    return std::string(daten(familie).name);
}

std::string ersatzfamilie(Schriftfamilie familie) {
    return std::string(daten(familie).ersatz);
}

std::string schriftdateiname(const Schriftschnitt& schnitt) {
    std::string name = std::string(daten(schnitt.familie).dateistamm) + "-";
    if (schnitt.fett && schnitt.kursiv) return name + "BoldItalic.ttf";
    if (schnitt.fett) return name + "Bold.ttf";
    if (schnitt.kursiv) return name + "Italic.ttf";
    return name + "Regular.ttf";
}

// A fraction of the em, to be multiplied by the point size: Arial regular gives 904 / 2048, about
// 0.44.
double durchschnittsbreite(const Schriftschnitt& schnitt) {
    return daten(schnitt.familie).mittelbreiten[(schnitt.fett ? 1 : 0) + (schnitt.kursiv ? 2 : 0)] /
           einheiten;
}

std::vector<std::string> Schriftsammlung::standardordner() {
    return {"/usr/share/fonts/truetype/liberation", "/usr/share/fonts/liberation",
            "/usr/share/fonts/truetype/liberation2"};
}

Schriftsammlung::Schriftsammlung(std::vector<std::string> ordner) {
    for (std::size_t i = 0; i < schnitte_.size(); ++i) {
        Schnitt& s = schnitte_[i];
        // Set before the search, so that fehlendedateien can name the file even when no folder has
        // it.
        s.datei = schriftdateiname(schnittvon(i));
        for (const auto& o : ordner) {
            const std::string pfad = o + "/" + s.datei;
            if (!dateivorhanden(pfad)) continue;
            // The first folder that has the file decides, and later ones are not tried. The path
            // is kept only if parsing succeeded, so a non-empty pfad goes with loaded metrics.
            s.metrik = schriftmetrikladen(pfad);
            if (s.metrik) s.pfad = pfad;
            break;
        }
    }
}

const Schriftsammlung::Schnitt& Schriftsammlung::schnitt(const Schriftschnitt& s) const {
    return schnitte_[schnittindex(s)];
}

double Schriftsammlung::textbreite(std::string_view utf8, const Schriftschnitt& s, double punkte) const {
    punkte = gueltigegroesse(punkte);
    const auto& m = schnitt(s).metrik;
    // Design units are scaled by size over em: 1024 units at 12 points in a 2048-unit em give 6.
    if (m) return static_cast<double>(m->textvorschub(utf8)) * punkte / m->einheitenjeem;
    // Counts decoded characters, not bytes, so an umlaut counts once. Ten characters of Courier
    // New at 10 points give 10 * 0.6 * 10 = 60.
    return static_cast<double>(utf8dekodieren(utf8).size()) * durchschnittsbreite(s) * punkte;
}

double Schriftsammlung::zeilenhoehe(const Schriftschnitt& s, double punkte) const {
    punkte = gueltigegroesse(punkte);
    const auto& m = schnitt(s).metrik;
    if (m) return static_cast<double>(m->zeilenhoehe) * punkte / m->einheitenjeem;
    // Same scaling with the table values: Arial at 10 points gives 2355 * 10 / 2048, about 11.5.
    return daten(s.familie).zeilenhoehe * punkte / einheiten;
}

double Schriftsammlung::aufstieg(const Schriftschnitt& s, double punkte) const {
    punkte = gueltigegroesse(punkte);
    const auto& m = schnitt(s).metrik;
    if (m) return static_cast<double>(m->aufstieg) * punkte / m->einheitenjeem;
    return daten(s.familie).aufstieg * punkte / einheiten;
}

double Schriftsammlung::spaltenbreite(const Schriftschnitt& s, double punkte) const {
    // Takes the table average even when the face is loaded, so column positions do not depend on
    // which font files are installed. Courier New at 10 points gives 6 points, a twelfth of an
    // inch.
    return durchschnittsbreite(s) * gueltigegroesse(punkte);
}

bool Schriftsammlung::geladen(const Schriftschnitt& s) const {
    return schnitt(s).metrik.has_value();
}

std::string Schriftsammlung::dateipfad(const Schriftschnitt& s) const {
    return schnitt(s).pfad;
}

// Lists files that were not found as well as those that could not be parsed, in slot order.
std::vector<std::string> Schriftsammlung::fehlendedateien() const {
    std::vector<std::string> fehlend;
    for (const auto& s : schnitte_) {
        if (!s.metrik) fehlend.push_back(s.datei);
    }
    return fehlend;
}

std::string Schriftsammlung::hinweis() const {
    const auto fehlend = fehlendedateien();
    // An empty text means that every face has its metrics and there is nothing to report.
    if (fehlend.empty()) return {};
    std::string liste;
    for (const auto& f : fehlend)
        liste += (liste.empty() ? "" : ", ") + f;
    const bool eine = fehlend.size() == 1;
    return (eine ? "Die Schriftdatei " : "Die Schriftdateien ") + liste +
           (eine ? " fehlt oder ist beschädigt." : " fehlen oder sind beschädigt.") +
           " Textbreiten werden geschätzt; Spalten und Beträge können im Ausdruck verrutschen. Bitte das "
           "Paket fonts-liberation installieren.";
}

} // namespace verdanto

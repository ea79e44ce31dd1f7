#pragma once
// What the calculation sheets of the two explanation pages (wage tax, social insurance) share: the
// month's pay lines with their amount and liability, the rows of the page as it shows them, and the
// parts drawn alike: the employer's head with the date, the subject, the rules and the signature
// block. Twips; Times New Roman for texts, Courier New 12 for amounts and rules.

#include "basis/waehrung.h"
#include "casefiles/monatsrechnung.h"
#include "dialog/erlaeuterungsseite.h"
#include "reports/letters/briefzeilen.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

// A pay line of the month: the caption of its option, its base amount (cents, four decimals) and
// whether its flag column marks it liable.
struct Blattbezug {
    std::string text;
    Waehrung betrag;
    bool pflichtig = false;
};

// A row of an explanation page: its text and the text of its amount box (none: no box).
struct Berechnungszeile {
    std::string text;
    std::optional<std::string> wert;
};

struct Berechnungsblatt {
    Briefkopf kopf;
    std::string monat;                                              // caption of line 20
    std::string fall;                                               // the case name as the case list holds it
    std::array<Blattbezug, Monatsrechnung::betragszeilen> bezüge{}; // lines 7..19
    std::vector<Berechnungszeile> zeilen;                                 // row r at [r]

    // Row r; a row the page does not have is empty.
    Berechnungszeile zeile(int r) const;
};

// The rows of an explanation page as its labels and boxes show them.
std::vector<Berechnungszeile> blattzeilen(const Erläuterungsseite& seite);

// The caption of a program line's option button on the main window.
using Zeilenbeschriftung = std::function<std::string(int zeile)>;

// The sheet of the month shown: the pay lines 7..19 with their captions and the flag column that
// makes them liable, the month (line 20), the case and the rows the page shows.
Berechnungsblatt
berechnungsblattaufnehmen(const Briefkopf& kopf, const Monatsrechnung& m,
                          const std::array<std::int16_t, Monatsrechnung::betragszeilen>& spalte,
                          const Zeilenbeschriftung& beschriftung, const std::string& fall,
                          const Erläuterungsseite& seite);

inline constexpr double blattrand = 1000;
inline constexpr std::size_t blattregelbreite = 69;

// The head: `leeroben` empty lines, the employer with the date at `datumx`, the settlement office,
// two empty lines, then bold the month, "für " and the case, and the subject `hier`; not bold after.
void blattkopfdrucken(Zeichenflaeche& fläche, const Berechnungsblatt& blatt, int leeroben, double datumx,
                      std::string_view hier);
// A rule of underscores in Courier New 12 at the margin, ending the line; the font stays Courier.
void blattregeldrucken(Zeichenflaeche& fläche);
// Times New Roman, the text at the margin, staying on the line.
void blatttextdrucken(Zeichenflaeche& fläche, std::string_view text);
// Courier New at `x`: the text right-aligned in `breite` columns (a longer one whole), ending the line.
void blattfelddrucken(Zeichenflaeche& fläche, double x, std::string_view text, std::size_t breite);
// Times New Roman 14: the two captions, two empty lines, then the two signature rules.
void unterschriftendrucken(Zeichenflaeche& fläche, std::string_view links, double rechtsx,
                           std::size_t rechtestriche);

} // namespace verdanto

/*
 * Works out the deductions grid as plain data, with sizes, texts, colours and buttons, and touches
 * no window. abzügegitter fills it in layers: base colours, the title row, the buffer texts, then
 * headings, highlights and cuts. The order matters, because a later layer replaces what an earlier
 * one left in the same cell.
 */
#include "dialog/abzuegeseite.h"

#include "basis/cp1252.h"
#include "basis/textfeld.h"
#include "casefiles/programmstart.h"
#include "dialog/atverlaeuterung.h"

#include <cmath>
#include <cstdint>

namespace verdanto {

namespace {

constexpr Farbwert weiß = rgbfarbe(255, 255, 255);
// Grid column of each buffer column: ATV first, then tax, then social insurance.
constexpr std::array<int, druckspaltenzahl> gitterspalte{3, 4, 6, 7, 0, 1};
// Sixtieths of the grid width. They add up to 59.3, so the columns stay a little narrower than the
// grid: at a width of 12000 the first gets 2860, the second 1040, a separator 40, and 140 are left
// over. The last column has no width.
constexpr std::array<double, abzugsspalten> breitenfaktoren{14.3, 5.2, 0.2, 14.5, 5.2, 0.2, 14.5, 5.2, 0};

// Tax and social insurance keep one colour from top to bottom; only the pension columns 0 to 2
// change by row: yellow to 15, cyan to 19, green to 25, then white, with row 34 yellow again.
Farbwert grundfarbe(int zeile, int spalte) {
    if (spalte >= 6) return blassgrün;
    if (spalte >= 3) return blasscyan;
    if (zeile <= 15 || zeile == 34) return hellgelb;
    if (zeile <= 19) return blasscyan;
    if (zeile <= 25) return blassgrün;
    return weiß;
}

void hervorheben(Gitterzelle& z, Farbwert farbe) {
    z.hintergrund = farbe;
    z.schrift = weiß;
    z.größe = 10;
    z.fett = true;
}

std::string getrimmt(const std::string& text) {
    return std::string(trimmen(text));
}

// The dialog's four buttons share its width: print, help, close and the cost page.
std::vector<Erläuterungsknopf> knöpfe(int dialogbreite) {
    // The 750 are the margins and gaps: 100 on the left, three gaps of 150 and 200 on the right. A
    // dialog 8750 wide gives w = 2000 and buttons at 100, 2250, 4400 and 6550.
    const int w = static_cast<std::int16_t>((dialogbreite - 750) / 4);
    return {{3, "Drucken", {100, 30, w, 390}},
            {1, "Hilfe", {w + 250, 60, w, 390}},
            {2, "Schließen", {2 * w + 400, 60, w, 390}},
            {4, "ATV-Aufwand", {3 * w + 550, 60, w, 390}}};
}

} // namespace

std::string abzügetitel(const std::string& fall, const std::string& monat) {
    // Trimming comes before the three blanks are added, which would otherwise be lost. In cp1252
    // an umlaut is a single byte while the capitals are formed.
    const std::string ganz(trimmen(fall + " für " + monat));
    return cp1252nachutf8(cp1252großschreiben(utf8nachcp1252(ganz))) + "   ";
}

Abzugsgitter abzügegitter(const Druckzeilen& zeilen, const std::string& titel, int ebene, int zeile33wahl,
                          int dialogbreite, int dialoghöhe) {
    Abzugsgitter g;
    g.lage = {60, 420, dialogbreite - 120, dialoghöhe - 350};
    for (std::size_t k = 0; k < breitenfaktoren.size(); ++k)
        g.spaltenbreiten[k] =
            static_cast<int>(std::lround(breitenfaktoren[k] * static_cast<double>(g.lage.breite) / 60));
    // One row's height more than the 35 rows need, and the division rounds down, so the rows
    // cannot outgrow the grid.
    g.zeilenhöhe = g.lage.höhe / 36;
    for (int r = 1; r < abzugszeilen; ++r)
        for (int k = 0; k < abzugsspalten; ++k) {
            Gitterzelle& z = g.zellen[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
            z.hintergrund = grundfarbe(r, k);
            z.rechts = k == 1 || k == 4 || k == 7;
        }
    for (Gitterzelle& z : g.zellen[0]) {
        z.text = titel;
        z.größe = 12;
        // A layer without a colour of its own gets a white title.
        z.hintergrund = ebenenfarbe(ebene).value_or(rgbfarbe(255, 255, 255));
    }
    // Row r shows buffer row r - 1; the buffer's last rows (ATV line 32) stay out.
    for (int r = 1; r < abzugszeilen; ++r)
        for (int b = 0; b < druckspaltenzahl; ++b)
            g.zellen[static_cast<std::size_t>(r)]
                    [static_cast<std::size_t>(gitterspalte[static_cast<std::size_t>(b)])]
                        .text =
                getrimmt(zeilen[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(b)]);
    auto zelle = [&g](int r, int k) -> Gitterzelle& {
        return g.zellen[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
    };
    // Set after the buffer texts, which would overwrite the headings.
    zelle(1, 1).text = zelle(1, 4).text = zelle(1, 7).text = "EURO";
    hervorheben(zelle(17, 1), qbblau);
    hervorheben(zelle(18, 1), qbblau);
    if (zeile33wahl == zweitbeschäftigungswahl) hervorheben(zelle(32, 1), qbblau);
    hervorheben(zelle(4, 4), qbblau);
    hervorheben(zelle(5, 4), qbblau);
    hervorheben(zelle(25, 1), qbgrün);
    hervorheben(zelle(4, 7), qbgrün);
    // The branch rows name the employer's and the employee's halves; the page keeps the rate.
    for (int r = 22; r <= 25; ++r) {
        // Cuts behind the first "/ 2", so "9,3 % / 2 AG" becomes "9,3 % / 2"; a text without it
        // stays whole.
        std::string& t = zelle(r, 6).text;
        if (const auto p = t.find("/ 2"); p != std::string::npos) t.erase(p + 3);
    }
    // Only the amounts go; the labels beside them in column 6 stay.
    zelle(13, 7).text.clear();
    zelle(14, 7).text.clear();
    g.knöpfe = knöpfe(dialogbreite);
    return g;
}

} // namespace verdanto

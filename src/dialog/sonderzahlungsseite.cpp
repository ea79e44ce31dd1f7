/*
 * Turns one special-payment record into editable texts and back. Loading fills the cell texts, the
 * box captions and the two switches from the page's record copy and keeps a second set of the
 * texts as a baseline. Typing and clicking change only what is shown. Storing and the test for
 * unsaved edits both compare the shown texts with that baseline, so a load has to come first. The
 * column table drives every loop over the cells and ties a grid column to its record field and to
 * its part-time flag.
 */
#include "dialog/sonderzahlungsseite.h"

#include "basis/zahllesen.h"
#include "basis/zahltext.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/sonderzahlungvorgaben.h"

#include <cmath>
#include <limits>

namespace verdanto {

namespace {

using S = Sonderzahlungssatz;

// The position in this table is also the index of the part-time box and of szteilzeitkürzung, so
// reordering the entries would attach stored flags to other columns. Grid columns 5 and 8 are left
// out, which makes the index differ from the column: grid column 6 is entry 4.
constexpr std::array<Szwertspalte, szwertspaltenanzahl> spalten{{
    {1,
     {"Zahlung mit den lfd. Bezügen", "% vom", "Gehalt", "O H N E", "Familien-", "zuschlag"},
     &S::szlaufendprozent,
     "lfd. Bezüge, % vom Gehalt ohne Familienzuschlag"},
    {2,
     {"Zahlung mit den lfd. Bezügen", "% vom", "Familien-", "zuschlag", "", ""},
     &S::szlaufendfamilienprozent,
     "lfd. Bezüge, % vom Familienzuschlag"},
    {3,
     {"Zahlung mit den lfd. Bezügen", "Fest-", "betrag", "je", "Kind", "EURO"},
     &S::szlaufendkinderbetrag,
     "lfd. Bezüge, Festbetrag je Kind"},
    {4,
     {"Zahlung mit den lfd. Bezügen", "Sonst.", "Fest-", "betrag", "", "EURO"},
     &S::szlaufendfestbetrag,
     "lfd. Bezüge, Sonst. Festbetrag"},
    {6, {"im Juli", "Fest-", "Betrag", "", "", "EURO"}, &S::szjulifestbetrag, "im Juli, Fest-Betrag"},
    {7,
     {"im Juli", "Sonder-", "betrag", "je Kind", "", "EURO"},
     &S::szjulikinderbetrag,
     "im Juli, Sonderbetrag je Kind"},
    {9,
     {"im Dezember", "% vom", "Gehalt", "O H N E", "Familien-", "zuschlag"},
     &S::szdezemberprozent,
     "im Dezember, % vom Gehalt ohne Familienzuschlag"},
    {10,
     {"im Dezember", "% vom", "Familien-", "zuschlag", "", ""},
     &S::szdezemberfamilienprozent,
     "im Dezember, % vom Familienzuschlag"},
    {11,
     {"im Dezember", "Fest-", "Betrag", "", "", "EURO"},
     &S::szdezemberfestbetrag,
     "im Dezember, Fest-Betrag"},
    {12,
     {"im Dezember", "Sonder-", "betrag", "je Kind", "", "EURO"},
     &S::szdezemberkinderbetrag,
     "im Dezember, Sonderbetrag je Kind"},
}};

// Entry 0 belongs to grid row 6. The size comes from the row constants, so a missing text would
// leave a null pointer at the end, which szgruppentext must not turn into a string.
constexpr std::array<const char*, szletztezeile - szerstezeile + 1> gruppen = {
    "A 2      (F2)", "A 3      (F3)", "A 4      (F4)", "A 5      (F5)", "A 6      (F6)", "A 7      (F7)",
    "A 8      (F8)", "A 9      (F9)", "A 10 (F10)",    "A 11 (F11)",    "A 12 (F12)",    "A 13 (F13)",
    "A 14 (F14)",    "A 15 (F15)",    "A 16 (F16)",    "B (F17-26)",    "C 1",           "C 2",
    "C 3",           "C 4",           "W 1",           "W 2",           "W 3",           "W 4",
    "R 1",           "R 2",           "R 3-11",        "Anw.einf.",     "Anw.mitt",      "Anw.geh.",
    "Anw.höh."};

// The record row a grid row shows, as an index into a column.
std::size_t satzindex(int zeile) {
    // Record rows count from 1: grid row 6 is record row 2 and index 1, grid row 36 is index 31.
    return static_cast<std::size_t>(zeile - 4 - 1);
}

bool wertzeile(int zeile) {
    return zeile >= szerstezeile && zeile <= szletztezeile;
}

// The pay group as a message names it: the column text without its run of blanks.
std::string gruppenname(int zeile) {
    std::string name;
    // A blank is dropped only when the name already ends in one, so "A 2      (F2)" becomes "A 2
    // (F2)".
    for (char c : szgruppentext(zeile))
        if (c != ' ' || name.empty() || name.back() != ' ') name += c;
    return name;
}

std::string keinezahl(const std::string& text, int zeile, const Szwertspalte& spalte) {
    return "„" + text + "“ ist keine Zahl (Besoldungsgruppe " + gruppenname(zeile) + ", Spalte „" +
           spalte.name + "“). Bitte korrigieren Sie den Wert; es wurde nichts gespeichert.";
}

// The 32-bit value of a cell text, converted as the defaults are (the decimal value to double, then
// to the nearest float); nullopt for a text that is no number or does not fit a float.
std::optional<float> zellwert(const std::string& text) {
    const std::optional<double> zahl = zahllesen(text);
    if (!zahl) return std::nullopt;
    const float wert = static_cast<float>(*zahl);
    if (!std::isfinite(wert)) return std::nullopt;
    return wert;
}

// Serves const and changeable cell arrays alike, since the pointer type is taken from the
// argument. The result is null for header rows, column 0 and the separators. Loops that run over
// rows 6 to 36 and the entries of the column table may dereference it without a test.
template <class Zellen> auto* zellplatz(Zellen& zellen, int zeile, int spalte) {
    const auto k = szwertspalteindex(spalte);
    decltype(&zellen[0][0]) platz = nullptr;
    if (k && wertzeile(zeile)) platz = &zellen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(*k)];
    return platz;
}

} // namespace

std::span<const Szwertspalte, szwertspaltenanzahl> szwertspalten() {
    return spalten;
}

std::optional<int> szwertspalteindex(int gitterspalte) {
    for (int k = 0; k < szwertspaltenanzahl; ++k)
        if (spalten[static_cast<std::size_t>(k)].gitterspalte == gitterspalte) return k;
    return std::nullopt;
}

std::string szgruppentext(int zeile) {
    if (zeile == 0) return "Besold.";
    if (zeile == 1) return "gruppe";
    if (!wertzeile(zeile)) return {};
    return gruppen[static_cast<std::size_t>(zeile - szerstezeile)];
}

std::string szzellentext(float wert) {
    return allgemeintext(wert);
}

std::string szkastengeklickt(const std::string& beschriftung) {
    return beschriftung == "Ja" ? "Nein" : "Ja";
}

// Ticking the second switch while the first is set arrives here with both true and clears both; it
// does not move the tick to the second.
void szbemessungregeln(bool& dezember, bool& alle) {
    if (dezember && alle) {
        dezember = false;
        alle = false;
    } else if (dezember) {
        alle = false;
    }
}

const Zellregeln& szzellregeln() {
    // Built once and kept for the program's life, so the reference stays valid for each
    // Zelleneingabe that tippen creates.
    static const Zellregeln regeln = [] {
        Zellregel r;
        for (const Szwertspalte& s : spalten)
            r.spalten.push_back(s.gitterspalte);
        r.vonzeile = szerstezeile;
        r.biszeile = szletztezeile;
        r.tippen.dezimal.komma = true;
        r.tippen.dezimal.punkt = true;
        r.tippen.dezimal.zeichen = ',';
        r.enter.art = Enterart::weiter;
        r.bewegung.nächstezeile = true;
        r.bewegung.erstezeile = szerstezeile;
        r.bewegung.letztezeile = szletztezeile;
        r.bewegung.nachletzter = Nachletzterzeile::erstezeile;
        return Zellregeln{r};
    }();
    return regeln;
}

void Sonderzahlungsseite::Raster::zellesetzen(int zeile, int spalte) {
    // A position outside the grid leaves the current cell where it was. Header and separator cells
    // inside the grid are accepted, but they read as empty and ignore text.
    if (zeile < 0 || zeile >= szgitterzeilen || spalte < 0 || spalte >= szgitterspalten) return;
    zeile_ = zeile;
    spalte_ = spalte;
}

Eingabeergebnis Sonderzahlungsseite::tippen(int& zeichen) {
    const Zelleneingabe eingabe(szzellregeln());
    return eingabe.zeichen(raster_, zeichen);
}

void Sonderzahlungsseite::laden(const Satzdatei& datei, int jahr, int land) {
    // A code outside 0..17 shows state 0. The corrected code is what land_ keeps, so speichern
    // writes to the same record that was read here.
    if (land < 0 || land > 17) land = 0;
    jahr_ = jahr;
    land_ = land;
    satz_ = satzholen<Sonderzahlungssatz>(datei, sonderzahlungssatznummer(jahr, land));
    anzeigen();
}

void Sonderzahlungsseite::anzeigen() {
    for (int zeile = szerstezeile; zeile <= szletztezeile; ++zeile)
        for (const Szwertspalte& s : spalten)
            *zellplatz(zellen_, zeile, s.gitterspalte) = szzellentext((satz_.*s.feld)[satzindex(zeile)]);
    // Taken once all cells are filled: this is the baseline that speichern and geändert compare
    // with.
    geladen_ = zellen_;
    // Any flag other than 0 shows as "Ja", whereas a switch counts as set only when its record
    // value is exactly 1.
    for (std::size_t k = 0; k < kästen_.size(); ++k)
        kästen_[k] = satz_.szteilzeitkürzung[k] != 0 ? "Ja" : "Nein";
    dezemberbezüge = satz_.szbemessung[0] == 1;
    allemonatsbezüge = satz_.szbemessung[1] == 1;
}

std::string Sonderzahlungsseite::zelle(int zeile, int spalte) const {
    const std::string* platz = zellplatz(zellen_, zeile, spalte);
    return platz ? *platz : std::string();
}

void Sonderzahlungsseite::zellesetzen(int zeile, int spalte, std::string text) {
    if (std::string* platz = zellplatz(zellen_, zeile, spalte)) *platz = std::move(text);
}

std::string Sonderzahlungsseite::kasten(int k) const {
    return k >= 1 && k <= szwertspaltenanzahl ? kästen_[static_cast<std::size_t>(k - 1)] : std::string();
}

// Boxes count from 1 while the array starts at 0; a number outside 1..10 is ignored.
void Sonderzahlungsseite::kastensetzen(int k, std::string beschriftung) {
    if (k >= 1 && k <= szwertspaltenanzahl)
        kästen_[static_cast<std::size_t>(k - 1)] = std::move(beschriftung);
}

void Sonderzahlungsseite::kastenklicken(int k) {
    kastensetzen(k, szkastengeklickt(kasten(k)));
}

// Works on copies of the record and of the texts. A refused cell returns before anything is
// written, and the page keeps the texts as typed, empty cells included.
std::optional<Szspeicherfehler> Sonderzahlungsseite::speichern(Satzdatei& datei) {
    Sonderzahlungssatz neu = satz_;
    Zellen gezeigt = zellen_;
    for (int zeile = szerstezeile; zeile <= szletztezeile; ++zeile) {
        for (const Szwertspalte& s : spalten) {
            std::string& text = *zellplatz(gezeigt, zeile, s.gitterspalte);
            // Replaced before the comparison below, so an emptied cell that was loaded as "0"
            // counts as unchanged.
            if (text.empty()) text = "0";
            float& ziel = (neu.*s.feld)[satzindex(zeile)];
            // The shown text is rounded and need not convert back to the same float, so an
            // untouched cell must not go through zellwert.
            if (text == *zellplatz(geladen_, zeile, s.gitterspalte)) continue; // keeps its bits
            const std::optional<float> wert = zellwert(text);
            if (!wert) return Szspeicherfehler{zeile, s.gitterspalte, keinezahl(text, zeile, s)};
            ziel = *wert;
        }
    }
    // Every caption except "Nein" is stored as 1; geändert uses the same test.
    for (std::size_t k = 0; k < kästen_.size(); ++k)
        neu.szteilzeitkürzung[k] = kästen_[k] == "Nein" ? 0 : 1;
    neu.szbemessung[0] = dezemberbezüge ? 1 : 0;
    neu.szbemessung[1] = allemonatsbezüge ? 1 : 0;
    satzablegen(datei, sonderzahlungssatznummer(jahr_, land_), neu);
    // Record copy, texts and baseline move on together after the write, so geändert reports false
    // from here on.
    satz_ = neu;
    zellen_ = gezeigt;
    geladen_ = gezeigt;
    return std::nullopt;
}

// Compares texts, not numbers: "5,0" typed over a loaded "5" counts as a change.
bool Sonderzahlungsseite::geändert() const {
    if (jahr_ == 0) return false; // nothing loaded yet
    for (int zeile = szerstezeile; zeile <= szletztezeile; ++zeile)
        for (const Szwertspalte& s : spalten) {
            const std::string& text = *zellplatz(zellen_, zeile, s.gitterspalte);
            if ((text.empty() ? "0" : text) != *zellplatz(geladen_, zeile, s.gitterspalte)) return true;
        }
    for (std::size_t k = 0; k < kästen_.size(); ++k)
        if ((kästen_[k] != "Nein") != (satz_.szteilzeitkürzung[k] != 0)) return true;
    return dezemberbezüge != (satz_.szbemessung[0] == 1) || allemonatsbezüge != (satz_.szbemessung[1] == 1);
}

void Sonderzahlungsseite::vorgabenschreiben(Jahresdateien& dateien) {
    sonderzahlungvorgabeneintragen(dateien, jahr_);
    // Read again from the file because the defaults replaced the record behind satz_; edits not
    // yet stored are lost with it.
    laden(dateien.sonderzahlung(), jahr_, land_);
}

} // namespace verdanto

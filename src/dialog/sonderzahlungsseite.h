#pragma once
// Page 500 of the dialog as data: the civil servants' special-payment rules of one state for the
// working year, as the page shows them (31 pay-group rows by ten value columns as German number
// texts, the ten part-time boxes "Ja"/"Nein" and the two switches of the December basis), loaded
// from the record of that state and stored back into it.
//
// The page keeps a copy of its own of the record it loaded and writes that copy back with only the
// shown fields changed, so a calculation that reads other records in between cannot change what it
// stores, and the reserved rows, column, flags and switches keep their bytes.

#include "basis/meldungen.h"
#include "basis/satzdatei.h"
#include "casefiles/programmzustand.h"
#include "casefiles/sonderzahlungssatz.h"
#include "dialog/seitenregister.h"
#include "dialog/zelleneingabe.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace verdanto {

inline constexpr int sonderzahlungsseitencode = 500;

// The grid: rows 0..36, columns 0..12; rows 0..5 and column 0 fixed. Grid row g shows record row
// g - 4; columns 5 and 8 are narrow empty separators.
inline constexpr int szgitterzeilen = 37;
inline constexpr int szgitterspalten = 13;
inline constexpr int szkopfzeilen = 6;
inline constexpr int szerstezeile = 6;
inline constexpr int szletztezeile = 36;
inline constexpr int szwertspaltenanzahl = 10;

// One value column of the page, in the order of the part-time flags (flag k + 1 for entry k).
struct Szwertspalte {
    int gitterspalte;
    std::array<const char*, 6> kopf; // header texts of rows 0..5
    Sonderzahlungssatz::Spalte Sonderzahlungssatz::*feld;
    const char* name; // how a message names the column
};
std::span<const Szwertspalte, szwertspaltenanzahl> szwertspalten();
// The entry 0..9 of a grid column; nullopt for the pay-group and separator columns.
std::optional<int> szwertspalteindex(int gitterspalte);
// Column 0: "Besold.", "gruppe", then the pay groups of rows 6..36; empty elsewhere.
std::string szgruppentext(int gitterzeile);

// A value as a cell shows it: German number text, up to seven significant digits, "0" for zero.
std::string szzellentext(float wert);

// Typing in the grid: the value cells only; digits, comma and point both append ",", Backspace;
// Enter moves to the next row of the column (from row 36 back to row 6) and stores nothing.
const Zellregeln& szzellregeln();

// A part-time box after a click: "Ja" becomes "Nein", anything else "Ja".
std::string szkastengeklickt(const std::string& beschriftung);
// The two switches after a click on either: never both; both ticked are both cleared.
void szbemessungregeln(bool& dezemberbezüge, bool& allemonatsbezüge);

// A store refused: the cell that holds no number and the message that names it.
struct Szspeicherfehler {
    int zeile = 0;
    int spalte = 0;
    std::string meldung;
};

class Sonderzahlungsseite {
public:
    Sonderzahlungsseite() = default;
    Sonderzahlungsseite(const Sonderzahlungsseite&) = delete; // its cell raster points at it
    Sonderzahlungsseite& operator=(const Sonderzahlungsseite&) = delete;

    // Reads the record of state code 0..17 (3 and 17 the federal record) of the year and shows it.
    // Unsaved edits of the state shown before are dropped.
    void laden(const Satzdatei& datei, int jahr, int land);
    int land() const { return land_; }
    int jahr() const { return jahr_; }

    // Cell text of a value cell (rows 6..36, value columns); empty for every other cell.
    std::string zelle(int zeile, int spalte) const;
    // Sets the text of a value cell; other cells are left alone.
    void zellesetzen(int zeile, int spalte, std::string text);
    // The grid's current cell, and a typed character in it (Backspace 8, Enter 13) by the page's
    // rules; the result names the cell it acted on, the current cell may have moved.
    int aktzeile() const { return raster_.zeile(); }
    int aktspalte() const { return raster_.spalte(); }
    void aktuellezellesetzen(int zeile, int spalte) { raster_.zellesetzen(zeile, spalte); }
    Eingabeergebnis tippen(int& zeichen);
    // Caption of part-time box 1..10.
    std::string kasten(int k) const;
    void kastensetzen(int k, std::string beschriftung);
    void kastenklicken(int k);
    bool dezemberbezüge = false;
    bool allemonatsbezüge = false;

    // Stores what the page shows into the record of the state shown: an empty cell becomes "0",
    // every cell must hold a number; a cell still showing the text it was loaded with keeps its
    // value to the bit. A cell that holds no number refuses the whole store (nothing is written).
    std::optional<Szspeicherfehler> speichern(Satzdatei& datei);
    // Whether the page shows something other than the record holds: leaving would lose it.
    bool geändert() const;
    // Writes the defaults of the year for every state (all or none) and shows the state again.
    void vorgabenschreiben(Jahresdateien& dateien);

private:
    using Zellen = std::array<std::array<std::string, szwertspaltenanzahl>, szletztezeile + 1>;
    // The cells as the cell editor sees them: the value cells are the page's texts, every other
    // cell reads empty and takes nothing.
    class Raster : public Zellenraster {
    public:
        explicit Raster(Sonderzahlungsseite& seite) : seite_(seite) {}
        int zeile() const override { return zeile_; }
        int spalte() const override { return spalte_; }
        void zellesetzen(int zeile, int spalte) override;
        std::string text(int zeile, int spalte) const override { return seite_.zelle(zeile, spalte); }
        void textsetzen(int zeile, int spalte, const std::string& text) override {
            seite_.zellesetzen(zeile, spalte, text);
        }
        bool fett(int, int) const override { return false; }
        void fettsetzen(int, int, bool) override {}
        bool zeilesichtbar(int) const override { return true; }

    private:
        Sonderzahlungsseite& seite_;
        int zeile_ = szerstezeile;
        int spalte_ = 1;
    };
    void anzeigen();

    int jahr_ = 0;
    int land_ = 0;
    Sonderzahlungssatz satz_;
    Zellen zellen_{};
    Zellen geladen_{}; // the texts as last loaded or stored, for the cells left unchanged
    std::array<std::string, szwertspaltenanzahl> kästen_{};
    Raster raster_{*this};
};

// What page 500 reads and does besides its record: the working year, the case's state, the file,
// the state names of line 2's option list, and the special-payment law of a state.
struct Beamtensonderzahlungsumgebung {
    Programmzustand& zustand;
    Meldungen& meldungen;
    std::function<std::vector<std::string>()> ländernamen;
    std::function<void(int land)> gesetzöffnen;
};

// Enters page 500 into the register; the umgebung must outlive it.
void sonderzahlungsseiteeintragen(Seitenregister& register_, const Beamtensonderzahlungsumgebung& u);

} // namespace verdanto

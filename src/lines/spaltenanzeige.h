#pragma once
// The flag columns of the pay lines 7..19 as data: their captions and which buttons show, the
// category view of column B in part-time retirement, the clicks that change a flag, the hint bar
// texts, and the category table of part-time retirement. Qt-free; the main window copies the
// picture into the buttons lst7..lei19 and routes their clicks here.

#include "calc/monatsstand.h"
#include "casefiles/falldienste.h"
#include "lines/zeilenhandler.h"

#include <array>
#include <optional>
#include <string>

namespace verdanto {

enum class Spalte { lst, soz, zvk, wei, tei, bru, lei };
inline constexpr std::array<Spalte, 7> allespalten = {Spalte::lst, Spalte::soz, Spalte::zvk, Spalte::wei,
                                                      Spalte::tei, Spalte::bru, Spalte::lei};

// Array name of a column's buttons (lst, soz, zvk, Wei, tei, bru, lei); "lst7" -> Spalte::lst, 7.
const char* spaltenname(Spalte spalte);
std::optional<std::pair<Spalte, int>> spaltenknopf(const std::string& name);

// Lines that carry a Lei button.
bool hatleiknopf(int zeile);

// Part-time retirement with categories in column B: line 22 on 2 or 3 and relation above 7.
bool kategorienansicht(const Monatsrechnung& rechnung);
// Pay lines whose category the user chooses (10..16 and 19); the others keep theirs.
bool kategoriewählbar(int zeile);
inline constexpr const char* kategorietipp =
    " Anklicken und die Kategorie für den Altersteilzeitzuschlag einstellen. ";
// Letter of category code 0..12 ("A".."F", "a".."g"); nullopt outside.
std::optional<std::string> kategoriebuchstabe(int code);

struct Spaltenknopf {
    std::optional<std::string> beschriftung; // nullopt: unchanged
    std::optional<bool> sichtbar;            // nullopt: unchanged (the setters never show a button)
    std::string tipp;                        // tooltip (column B in the category view)
};

struct Spaltenbild {
    // [column][line - 7]
    std::array<std::array<Spaltenknopf, 13>, 7> knöpfe{};
    // Column B in the category view: letters, bold, wide; light red where the category is chosen.
    bool kategorien = false;
    // Header button SSCommand2: "A" on light red with white text, or "B".
    std::string kopf = "B";

    Spaltenknopf& knopf(Spalte s, int zeile) {
        return knöpfe[static_cast<std::size_t>(s)][static_cast<std::size_t>(zeile - 7)];
    }
    const Spaltenknopf& knopf(Spalte s, int zeile) const {
        return knöpfe[static_cast<std::size_t>(s)][static_cast<std::size_t>(zeile - 7)];
    }
};

// All seven column setters in the refresh's order (the Z captions with them).
Spaltenbild spaltenanzeigen(const Monatsrechnung& rechnung);

// What a click on a flag button did.
enum class Spaltenergebnis {
    realgesperrt,   // REAL layer locked: the lock hint, nothing else
    jahresansicht,  // the year view: only the option box closes
    abgewiesen,     // refused with a message (Lei during the net-to-gross search)
    wertebereich,   // the payout went beyond the range: message, the month as it was
    unveränderlich, // a category that is fixed: nothing happens
    berechnet,      // flag changed, month calculated
    geschrieben,    // Lei flag written into the month records, nothing calculated
};

struct Spaltenklick {
    Spaltenergebnis ergebnis = Spaltenergebnis::berechnet;
    // Column B in the category view on a line whose category is chosen: the table opens with the
    // new category marked.
    std::optional<int> kategorie;
};

// A click on the button of column `spalte` on pay line `zeile` (7..19) of the month in the working
// arrays: toggles the flag, records the change code and recalculates through the carry-forward;
// the Lei flag goes straight into the month files instead. Messages go through the services.
Spaltenklick spalteklicken(Monatslauf& lauf, Spalte spalte, int zeile, Zeilenhandler& handler,
                           Falldienste& falldienste);

// Hint bar text of a flag button with the line's visible number; nullopt: the hint stays.
std::optional<std::string> spaltenhinweis(Spalte spalte, int zeile, const std::string& nummer,
                                          const Monatsrechnung& rechnung);
// Hint of the header button of column B.
std::string bkopfhinweis(const Monatsrechnung& rechnung);

// The category table of part-time retirement: 23 rows, 5 columns, texts with "\r" between lines.
struct Kategorientabelle {
    static constexpr int zeilen = 23;
    static constexpr int spalten = 5;
    std::array<std::array<std::string, spalten>, zeilen> text{};
    std::array<int, zeilen> höheneinheiten{}; // row height in units of the grid's row unit
};
const Kategorientabelle& kategorientabelle();
// Row of category code 0..12 in the table (9..14, 16..22).
int kategoriezeile(int code);

inline constexpr const char* atztitel = "Altersteilzeit";
inline constexpr const char* atzhinweis =
    "Klicken Sie in Spalte A die roten Buchstaben an, um für jeden Gehaltsbestandteil die Kategorie "
    "festzulegen.";

} // namespace verdanto

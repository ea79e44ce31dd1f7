#pragma once
// Typing into the cells of a page's grid. The grid has no editing of its own: the page's key handler
// builds the text of the current cell key by key, and Enter checks the text, hands the value to the
// page and moves the current cell on. What a page's cells accept is data (Zellregeln, one rule per
// block of cells); the page itself only says where a checked value goes.

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

// The grid as the editor sees it. The view adapts the grid control (Gitterraster), tests and models
// use an in-memory table (Zellentabelle).
class Zellenraster {
public:
    virtual ~Zellenraster() = default;
    // The current cell.
    virtual int zeile() const = 0;
    virtual int spalte() const = 0;
    virtual void zellesetzen(int zeile, int spalte) = 0;

    virtual std::string text(int zeile, int spalte) const = 0;
    virtual void textsetzen(int zeile, int spalte, const std::string& text) = 0;
    virtual bool fett(int zeile, int spalte) const = 0;
    virtual void fettsetzen(int zeile, int spalte, bool fett) = 0;
    // Hidden rows are skipped when Enter moves on.
    virtual bool zeilesichtbar(int zeile) const = 0;
};

// What a decimal mark key does when the text already holds a mark (comma or point).
enum class Zweitesdezimalzeichen {
    anhängen,     // typed like the first
    verschlucken, // the key does nothing
    leeren,       // the cell is emptied
};

struct Dezimalregel {
    bool komma = false; // the comma key types the mark
    bool punkt = false; // the point key types the mark
    char zeichen = ','; // the mark written into the cell, whichever key typed it
    Zweitesdezimalzeichen zweites = Zweitesdezimalzeichen::anhängen;
    // A mark typed after a number above this empties the cell (an empty cell counts as 0).
    std::optional<double> leerenüber;
};

// What typing does in a cell. Keys not accepted here do nothing.
struct Tippregel {
    bool ziffern = true;
    bool zifferersetzt = false; // a digit replaces the text instead of being appended
    int höchstlänge = 0;        // digits and marks are added only to a shorter text; 0: no limit
    Dezimalregel dezimal;
    bool rücktaste = true;     // Backspace removes the last character
    bool minusersetzt = false; // the minus key makes the text "-"
    // After every key the cell's text is copied into this column of the same row.
    std::optional<int> spiegelspalte;
};

// How Enter reads the text. Empty text reads as 0 either way.
enum class Lesart {
    punkt,   // the leading number with a point as decimal separator ("12.5x" is 12.5, "82,14" is 82)
    deutsch, // the whole text as a German number ("82,1400"); anything else is invalid
};

enum class Enterart {
    nichts, // Enter is ignored (the page's buttons read the grid)
    weiter, // moves the current cell on; nothing is checked or handed over
    prüfen, // checks the text; a valid value goes to the page, then the current cell moves on
};

struct Enterregel {
    Enterart art = Enterart::nichts;
    Lesart lesart = Lesart::punkt;
    std::optional<double> mindestens; // a smaller value is invalid
    std::optional<double> höchstens;  // a larger value is invalid
    int höchstlänge = 0;              // a longer text is invalid; 0: no limit
    std::string längenausnahme;       // texts beginning with it are exempt from höchstlänge
    int kürzenauf = 0;                // a valid text longer than this is cut to it; 0: never
    std::string ungültigtext;         // what an invalid cell shows (the current cell stays)
    bool fett = false;                // a cell whose value was taken becomes bold
};

// Where the current cell goes after Enter.
enum class Nachletzterzeile {
    bleiben,       // stays on the last row
    erstezeile,    // the first row of the same column
    nächstespalte, // the first row of the next column of the order
};

struct Bewegung {
    bool nächstezeile = false; // false: the current cell stays
    int erstezeile = 1;
    int letztezeile = INT_MAX;
    Nachletzterzeile nachletzter = Nachletzterzeile::bleiben;
    // Column order for nächstespalte: from the last one listed, or from a column not listed, to the
    // first one listed.
    std::vector<int> spaltenfolge;
};

// The rule of a block of cells.
struct Zellregel {
    std::vector<int> spalten; // empty: every column
    int vonzeile = 0;
    int biszeile = INT_MAX;
    Tippregel tippen;
    Enterregel enter;
    Bewegung bewegung;
    bool entfernenleert = false; // the Delete key empties the cell
    bool klickleert = false;     // a click empties the cell
    bool klickentfettet = false; // and takes its bold away

    bool gilt(int zeile, int spalte) const;
};

// The rules of a page: the first block that holds a cell rules it; cells of no block are the page's.
using Zellregeln = std::vector<Zellregel>;

// A value that passed the checks of Enter.
struct Zellwert {
    int zeile = 0;
    int spalte = 0;
    double wert = 0;
    std::string text; // as the cell shows it (after cutting)
};

// Stores a checked value; false refuses it (the page says why): the cell gets its text back and the
// current cell stays. The page may rewrite the cell's text (its own format) before it returns true.
using Zellübernahme = std::function<bool(const Zellwert&)>;

enum class Eingabeart {
    keine,      // no rule holds the cell: the key is left to the page
    ignoriert,  // the cell's rule does not take the key
    getippt,    // the text changed (or was mirrored)
    ungültig,   // Enter on an invalid text
    übernommen, // Enter handed the value over
    abgelehnt,  // the page refused the value
    weiter,     // Enter moved on without a check
    geleert,    // Delete or a click emptied the cell
};

struct Eingabeergebnis {
    Eingabeart art = Eingabeart::keine;
    int zeile = 0; // the cell the key acted on
    int spalte = 0;
};

class Zelleneingabe {
public:
    explicit Zelleneingabe(Zellregeln regeln) : regeln_(std::move(regeln)) {}

    // A typed character (Backspace 8, Enter 13) in the current cell. A key the editor takes (every
    // key in a cell that has a rule) is set to 0, so that it goes nowhere else.
    Eingabeergebnis zeichen(Zellenraster& raster, int& zeichen, const Zellübernahme& übernehmen = {}) const;
    // A key-down code (Delete 46) in the current cell.
    Eingabeergebnis taste(Zellenraster& raster, int& taste) const;
    // A click that made (zeile, spalte) the current cell.
    Eingabeergebnis klick(Zellenraster& raster, int zeile, int spalte) const;

    // The rule of a cell, nullptr when the cell is the page's.
    const Zellregel* regel(int zeile, int spalte) const;

private:
    Zellregeln regeln_;
};

// The value of a cell text as Enter reads it; nullopt when it is no number.
std::optional<double> zellwertlesen(std::string_view text, Lesart lesart);

} // namespace verdanto

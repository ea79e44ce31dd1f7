#pragma once
// What the pay printouts draw (the pay calculation, its deductions and employer cost, the pay
// statement, the calculation attachment): one snapshot of the case month or year taken when the
// report is launched. The blocks read only this, never the working state, so the preview and the
// printed copy show the same whatever happens in the main window meanwhile.

#include "calc/monatsstand.h"
#include "casefiles/einstellungssatz.h"
#include "lines/programmzeilen.h"
#include "lines/spaltenanzeige.h"
#include "reports/preview/druckwerte.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace verdanto {

class Bildschirm;

// The captions of the flag buttons of the pay lines 7..19 (a button without one reads blank).
struct Flaggentexte {
    std::array<std::array<std::string, 13>, 7> texte{}; // [column][line - 7]

    std::string& text(Spalte spalte, int zeile) {
        return texte.at(static_cast<std::size_t>(spalte)).at(static_cast<std::size_t>(zeile - 7));
    }
    const std::string& text(Spalte spalte, int zeile) const {
        return texte.at(static_cast<std::size_t>(spalte)).at(static_cast<std::size_t>(zeile - 7));
    }
};

Flaggentexte flaggentexte(const Spaltenbild& bild);

// What the blocks read of the month's calculation values (the full values are some twenty
// kilobytes, mostly the calculation's own working tables; a batch keeps a snapshot per page).
struct Druckrechenwerte {
    float teilzeitfaktor = 1.0f;
    float teilmonatsfaktor = 1.0f;
    float zusatzbeitragsatz = 0.0f; // employee's additional health rate of the month, percent
    Steuerrechenwerte steuerrechenwerte{};
    std::array<std::int32_t, 32> svrechenwerte{};
    std::array<std::int32_t, 33> zvkrechenwerte{};
    Waehrung zvkaganteil;
    Zvkfallwerte zvkkasse; // rates of the case's fund in the month
    Regelziffern regelziffern{};
    // The cells of the part-time-retirement work table the pay statement prints, as (column, row):
    // the top-up of the pension base, the two provisions for the release phase and the part the
    // pension base leaves out.
    static constexpr std::array<std::array<int, 2>, 4> atzzellen{{{6, 4}, {2, 20}, {3, 20}, {6, 8}}};
    std::array<Waehrung, 4> atzwerte{};

    // Cell (spalte, reihe) of the work table; a cell the statement does not print reads 0.
    Waehrung arbeitszelle(int spalte, int reihe) const;
    // The same for writing; std::out_of_range for a cell not kept.
    Waehrung& arbeitszelle(int spalte, int reihe);
};

Druckrechenwerte druckrechenwerte(const Monatsstand& stand);

struct Gehaltsdruckstand {
    // Working arrays of the month shown (annual view: the year's sums with December's options).
    Monatsrechnung rechnung;
    // What the printout reads of the calculation's results of that month.
    Druckrechenwerte stand;
    // In the annual view the twelve stored month records of the case, January first (empty records
    // where none is stored); in a month view none (the month's record is rechnung.aktmonatssatz).
    std::vector<Monatssatz> monate;
    // The year's sum of the tax allowance of line 23 over the stored months, cents.
    std::int64_t freibeträgejahr = 0;
    // Captions of the option buttons z(0)..z(55) as the main window shows them, the option lists of
    // the lines the printouts name entries of (`gedrucktelisten`, the others empty) and the captions
    // of the flag buttons of the pay lines. Without the main window the lists are empty: every entry
    // reads as blank. The lists share their entries with the main window's until it changes them.
    std::array<std::string, Monatsrechnung::zeilen> zeilentexte{};
    static constexpr std::array<int, 8> gedrucktelisten{20, 28, 33, 37, 38, 39, 40, 52};
    Auswahllisten listen;
    Flaggentexte spalten;
    bool zeile53sichtbar = true;
    bool rückrechnung = false; // the net-to-gross search is open
    Einstellungssatz einstellungen;
    // U1 and U2 of the case's fund (33 and 35 take fund 32's) in the month printed, December in the
    // annual view; hundredths of a percent.
    std::array<Waehrung, 2> umlagesätze{};
    std::int16_t insolvenzumlage = 0; // thousandths of a percent
    Svjahreswerte svwerte;            // the year's contribution rates (employee halves)
    int arbeitsjahr = 0;
    std::chrono::year_month_day heute{};

    bool jahresansicht() const { return rechnung.monatsanzeige >= 12 || rechnung.zeilenauswahl[20] >= 12; }
    int wahl(int zeile) const { return rechnung.zeilenauswahl.at(static_cast<std::size_t>(zeile)); }
    std::int32_t zw(int k) const { return rechnung.zeilenwerte.at(static_cast<std::size_t>(k)); }
    std::int32_t mrw(int k) const { return rechnung.monatsrechenwerte.at(static_cast<std::size_t>(k)); }
    std::int32_t zvk(int k) const { return stand.zvkrechenwerte.at(static_cast<std::size_t>(k)); }
    const std::string& zeilentext(int zeile) const { return zeilentexte.at(static_cast<std::size_t>(zeile)); }
    // Entry of line `zeile`'s option list, padded to its 35 characters.
    std::string listeneintrag(int zeile, int eintrag) const;
    // Digit `stelle` (1..6) of the rule key of keyed slot 40..44.
    int regelziffer(int slot, int stelle) const;
    // The marks of keyed slot 40..44 for tax, social insurance and supplementary pension (digits
    // 2, 3, 4): "x" for a digit above 0, "-" otherwise.
    std::array<std::string, 3> schlüsselmarken(int slot) const;
    // U1 (`ebene` 1) or U2 (2) of the month printed; 0 for any other level.
    Waehrung umlagesatz(int ebene) const;
};

// The print totals' input for the month or year of the snapshot.
Druckwerteeingabe druckwerteeingabe(const Gehaltsdruckstand& s);

// Takes the snapshot of the case month shown. Reads the stored months of the case; for the
// part-time-retirement option 5 of line 22 the top-up is computed on copies first. Nothing of the
// working state is written. The captions and lists come from the main window's last refresh.
Gehaltsdruckstand gehaltsdruckstandaufnehmen(const Programmzustand& zustand, const Monatsstand& stand,
                                             const Bildschirm& bildschirm, std::chrono::year_month_day heute);
// The same without the main window: captions empty, the flag captions from the flag columns.
Gehaltsdruckstand gehaltsdruckstandaufnehmen(const Programmzustand& zustand, const Monatsstand& stand,
                                             std::chrono::year_month_day heute);

} // namespace verdanto

#pragma once
// The monthly-salaries view of the annual overview as a grid model: the pay lines with the option of
// each and its change mark, gross pay, performance pay, the middle part (A: tax and insurance bases;
// B: grade, step, family level, hours, days, cost centre), taxes with their flat-rate parts,
// contributions, child benefit, withholdings and the payout, month by month or accumulated.

#include "reports/annual/jahresraster.h"
#include "reports/annual/jahrestabelle.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

// What the captions say, taken from the overview case itself (its record of the main window's month,
// December in the annual view), never from the month the main window shows.
struct Übersichtsfalltexte {
    std::string fallname;
    std::array<std::string, 56> optionstexte{}; // option text of line k at the case's own option
    std::array<int, 56> auswahl{};              // the case's option of line k
    std::int32_t zeile11wert = 0;               // line value 60 (cents) shown before option 6+ of line 11
    std::vector<std::string> atvanteilliste;    // list of line 41
    double kapitalsatz = 0.0;                   // capital contribution of the case's fund, percent
    double kapitalan = 0.0;                     // of it the employee's part, percent
    int dienstverhältnis = 0;                   // relation of the record (middle part B's captions)
    // The employer-cost captions: the employee's additional KV rate of the month, the levy rate of
    // the case's fund and its employee share, the restructuring rate (percent), the pension-levy rate
    // of the record (hundredths of a percent) and the levy flags of the master record.
    double zusatzbeitragsatz = 0.0;
    Waehrung umlagesatz;
    Waehrung umlagean;
    Waehrung sanierungsgeld;
    std::int32_t versorgungsumlagesatz = 0;
    bool u1pflicht = false;
    bool u2pflicht = false;
    bool insolvenzgeldpflicht = false;
};

// The overview case's option of program line `line`.
int wahl(const Übersichtsfalltexte& texte, int line);

struct Monatsgehälterauftrag {
    int arbeitsjahr = 0;
    bool mittelteila = true;
    bool monateeinzeln = true;
    int gitterhöhe = 0;                         // twips, before the rows are fitted
    int bildschirmbreite = 0;                   // twips
    Farbwert farbe0 = rgbfarbe(192, 192, 192);  // fixed row and column
    Farbwert farbe15 = rgbfarbe(192, 192, 192); // separator rows
};

inline constexpr Farbwert rastergelb = rgbfarbe(255, 255, 0);
inline constexpr Farbwert rasterhellgelb = rgbfarbe(255, 255, 192);
inline constexpr Farbwert rasterweiß = rgbfarbe(255, 255, 255);

// Amounts as the year grids show them: "###,##0.00" in German form.
std::string jahresbetrag(Waehrung wert);

// What the views with months in columns share: the month headings of row 0, a row of amounts in
// columns 1 to 13, and the captions of the program lines (the change mark, trimmed, directly before
// the option text), with the variants of lines 11 and 41; rows 1 to 13 hold pay lines 7 to 19.
// The heading of month 1..12 ("JAN.", "MÄRZ", ...); empty outside.
std::string monatskopf(int monat);
void monatsköpfe(Jahresraster& raster, int arbeitsjahr);
void betragszeile(Jahresraster& raster, const Jahrestabelle& tabelle, int rasterzeile, int tabellenzeile);
std::string zeilenvermerk(const Jahrestabelle& tabelle, int line);
std::string optionsbeschriftung(const Jahrestabelle& tabelle, const Übersichtsfalltexte& texte, int line);
std::string zeile11beschriftung(const Jahrestabelle& tabelle, const Übersichtsfalltexte& texte);
// Line 41 beside the employer's capital contribution (the employer cost view).
std::string zeile41beschriftung(const Jahrestabelle& tabelle, const Übersichtsfalltexte& texte);
// Line 41 beside the employee's share of the supplementary pension (the salary views).
std::string zeile41ananteilbeschriftung(const Jahrestabelle& tabelle, const Übersichtsfalltexte& texte);
void bezügebeschriften(Jahresraster& raster, const Jahrestabelle& tabelle, const Übersichtsfalltexte& texte);

// The captions of grade, step and family level by the employment relation; nullopt for a relation
// below 0.
struct Verhältnistitel {
    const char* gruppe;
    const char* stufe;
    const char* familie;
};
std::optional<Verhältnistitel> verhältnistitel(int dienstverhältnis);

// The middle part, rows 17 to 24 of the views with months in columns.
// Row of part A that holds the pay liable to the supplementary pension (table row 16).
inline constexpr int atvpflichtigzeile = 22;
void mittelteilatitel(Jahresraster& raster, const std::string& zeile23text);
void mittelteilbtitel(Jahresraster& raster, int dienstverhältnis);
void mittelteilaspaltefüllen(Jahresraster& raster, const Jahrestabelle& tabelle, int spalte);
void mittelteilbspaltefüllen(Jahresraster& raster, const Jahrestabelle& tabelle, int spalte);
void mittelteilanzeigen(Jahresraster& raster, const Jahrestabelle& tabelle, bool teila,
                        const Übersichtsfalltexte& texte);
// Whether row `zeile` (17..24) of part A or B holds amounts, whose year is their sum; the other rows
// hold rates and texts, which have no year.
bool mittelteilbetragszeile(bool teila, int zeile);

// The view from the table of `monatsgehälterladen`.
Jahresraster monatsgehälteranzeigen(const Jahrestabelle& tabelle, const Übersichtsfalltexte& texte,
                                    const Monatsgehälterauftrag& auftrag);

} // namespace verdanto

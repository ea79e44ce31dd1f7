#pragma once
// The result panel as data: what the calculated month shows in the amount fields, the share chart
// of taxes, contributions and net pay, the special-payment reminder, the rule keys, and the
// captions, icons and buttons that follow the case. Qt-free; the screen refresh builds it after
// every calculation and the main window copies it into its controls.
//
//   Ergebnisbild e = ergebnisanzeigen(rechnung, zeilen, bild, ergebnisquelle(lauf));
//
// It also brings a few working values into their limits (hours and days, the key of every keyed
// line), so that what is stored next is what is shown. It never resets the case: a payout beyond
// the program's range is reported through `wertebereichüberschritten` and the panel stops there.

#include "basis/waehrung.h"
#include "calc/monatsstand.h"
#include "lines/programmzeilen.h"
#include "lines/zeilenbild.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

// What the panel reads besides the working arrays and the option lists.
struct Ergebnisquelle {
    int arbeitsjahr = 2019;
    bool fallboxaktiv = true; // the case box takes input (a month, not the year view)
    bool tarifdateifehlt = false;
    int ohnekürzung = 0;
    double teilzeitfaktor = 1.0;
    double zvkkapitalan = 0.0;      // employee part of the capital contribution, percent
    double zvkkapitalsatz = 0.0;    // capital contribution, percent
    double zvksanierungsgeld = 0.0; // restructuring contribution, percent
    double zusatzbeitragsatz =
        0.0; // employee's additional health rate the month was calculated with, percent
    double pvkinderlosensatz = 0.0; // childless surcharge of the care insurance, percent
    Waehrung pvsatz;                // employee half of the care rate, percent
    std::int32_t tarifwert23 = 0;   // element 23 of the tariff row, cents
    // The amounts the month needed from its pay rows and did not find.
    std::vector<Tariflücke> tariflücken;
    // An employee's part-time-retirement month found no tariff minimum net.
    bool atzmindestnettofehlt = false;
    // Table factor of the case (tariff factor from relation 9, civil servants' below) and its month.
    double faktor = 1.0;
    int faktormonat = 0;
    // December with the employer's annual adjustment chosen (line 30) in a year the law excludes:
    // the reason; line 30 then reads "Kein Lohnsteuerjahresausgleich" and the notice names it.
    std::optional<Ausgleichsausschluss> jahresausgleichausschluss;
};

// The values of the last calculation and the working state for the panel.
Ergebnisquelle ergebnisquelle(Monatslauf& lauf);

// Shares of the gross pay in whole percent: taxes, contributions, net (each 0..100).
struct Anteile {
    int steuer = 0;
    int sv = 0;
    int netto = 100;
};
// Integer arithmetic throughout: a gross of 0 gives 0/0/100, a remainder above 50 hundredths of a
// percent rounds up, 50 and less are dropped.
Anteile anteileberechnen(const Monatsrechnung& rechnung);

// Heights of the chart's three bars (taxes, social insurance, net) in `verfügbar` pixels. Each share
// above 0 gets at least `mindesthöhe`, so that its caption can be read however small it is; the
// tallest bar gives up what that takes. The heights never add up to more than `verfügbar`.
std::array<int, 3> balkenhöhen(const Anteile& anteile, int verfügbar, int mindesthöhe);

// The caption of the switch of the partial-month reduction: "X" while the reduction applies, "-"
// while it is switched off (`ohnekürzung` 1000).
std::string kürzungsbeschriftung(int ohnekürzung);

// The special-payment reminder label and its blink interval (0: hidden, no blinking).
struct Erinnerung {
    std::string text;
    int intervall = 0;
    bool sichtbar() const { return intervall > 0; }
};
Erinnerung sonderzahlungserinnerung(int arbeitsjahr, const Monatsrechnung& rechnung);

inline constexpr const char* bereichskorrektur =
    "Ihre Eingabe lag außerhalb des Bereichs und mußte korrigiert werden.";
inline constexpr const char* bereichskorrekturtitel = "Korrektor";

// Highest value of hours field 0 (regular) or 1 (agreed) for the part-time mode of line 21, × 100000;
// nullopt where the mode sets none. Mode 0: 60 and 81 hours, mode 1: 200 hours.
std::optional<std::int32_t> stundengrenze(int teilzeitmodus, int feld);

// Brings hours and days into their limits (mode 2 rescales to 100 regular hours and keeps the
// ratio in `teilzeitfaktor`). Returns whether a value changed.
bool stundenbegrenzen(Monatsrechnung& rechnung, float& teilzeitfaktor);

struct Ergebnisbild {
    std::map<std::string, std::string> texte;         // field texts and captions of single controls
    std::map<std::string, bool> sichtbar;             // controls whose visibility the panel set
    std::map<std::string, std::int32_t> schriftfarbe; // text colours (table numbers)
    Anteile anteile;
    Erinnerung erinnerung;
    // The payout lies beyond the program's range: the message is due, the later steps did not run.
    bool wertebereichüberschritten = false;
    // Part-time mode 2 rescaled the hours: the new part-time factor.
    std::optional<float> teilzeitfaktor;

    void zeigen(const std::string& name, bool an = true) { sichtbar[name] = an; }
    void verbergen(const std::string& name) { sichtbar[name] = false; }
    std::string text(const std::string& name) const {
        auto it = texte.find(name);
        return it == texte.end() ? std::string() : it->second;
    }
    // Visible unless the panel hid it; nullopt where it set nothing.
    std::optional<bool> istsichtbar(const std::string& name) const {
        auto it = sichtbar.find(name);
        if (it == sichtbar.end()) return std::nullopt;
        return it->second;
    }
};

// Part-time retirement (line 22 option 2 or 3) of relation 5 is calculated without a top-up: the
// panel and the hint of line 22 say so, so that nobody takes the payout as final. Civil servants
// (relations 0..4, 6, 7) and employees (above 7) get theirs in line 34.
inline constexpr const char* aufstockungfehlttext =
    "Altersteilzeit: Der Aufstockungsbetrag ist in dieser Berechnung noch nicht enthalten. Die "
    "Auszahlung ist deshalb nicht endgültig.";
bool aufstockungfehlt(const Monatsrechnung& rechnung);

inline constexpr const char* wertebereichstext =
    "Der Wertebereich des Programms wurde überschritten. Alle Werte ab Zeile 45 können deshalb nicht "
    "berechnet werden.";
inline constexpr const char* wertebereichstitel = "Eingabefehler";

// The notice of an employee's part-time-retirement month without a tariff minimum net, after the
// tariff notice.
inline constexpr const char* atzmindestnettohinweis =
    "Die Mindestnettobetragstabelle für 83 % (Texte/MNET2.txt) fehlt oder enthält diesen Betrag nicht. "
    "Die Aufstockung auf den Mindestnettobetrag nach § 5 Abs. 2 TV ATZ ist nicht berechnet; Zeile 43 "
    "enthält nur die Aufstockung um 20 %.";

// Entries 1 and 3 of line 26's list with the rates the month was calculated with (percent): the
// employee's additional health rate and the childless surcharge of the care insurance.
void zusatzbeitragseinträgesetzen(Optionsliste& zusatz, double zusatzbeitragsatz, double pvkinderlosensatz);

// What the notice says after the missing amounts: the program does not ship them, and the two ways
// to enter them.
inline constexpr std::string_view tabellenfehlttext =
    "Diese Werte liefert das Programm nicht mit; gerechnet wurde mit 0,00 €. Eintragen: in der Zeile "
    "„lt. Eingabe“ wählen und den Betrag eintippen oder die Tabelle unter „Bruttovorgaben / "
    "Tariftabellen“ ergänzen.";

// What the notice says after a step the case's group does not have.
inline constexpr std::string_view keinestufetext = "Bitte in Zeile 08 eine Stufe der Gruppe wählen.";

// The notice of the month's missing table amounts, with the names the option lists show ("" when
// nothing is missing): "Für April 2019 fehlen Tabellenwerte: Familienzuschlag Stufe 3
// (Bundesverwaltung WEST, A 9 ...). ..."; and of a step the group does not have: "Die Stufe 1 gibt
// es im Januar 2020 in dieser Gruppe nicht (Bayern, ...); gerechnet wurde mit 0,00 €. ..."
std::string tabellenhinweis(const std::vector<Tariflücke>& lücken, const Monatsrechnung& rechnung,
                            const Programmzeilen& zeilen, int arbeitsjahr);

// The panel of the month in the working arrays. Captions of option buttons go into `bild`, rewritten
// list entries into `zeilen`.
Ergebnisbild ergebnisanzeigen(Monatsrechnung& rechnung, Programmzeilen& zeilen, Zeilenbild& bild,
                              const Ergebnisquelle& quelle);

} // namespace verdanto

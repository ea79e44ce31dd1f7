#pragma once
// What the printouts of the employer cost window print, taken from the window's summary when a print
// command runs: the month panel as shown and the single months behind its sums, the rows of the list
// by their kind with their amounts, the view on show and the settings of the page head. The printouts
// draw only from this copy, so the preview, the printer and a PDF get the same pages whatever the
// window shows later.

#include "basis/datum.h"
#include "basis/meldungen.h"
#include "basis/zeichenflaeche.h"
#include "reports/costs/kostenaufstellung.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

// The employer lines and the date of a page head.
struct Kostendruckkopf {
    std::string dienstherr;        // as stored, 39 characters
    std::string abrechnungsstelle; // as stored, 40 characters
    std::string vorgabedatum;      // as stored, 20 characters; blank: today is printed
    std::string heute;             // TT.MM.JJJJ
    std::string uhrzeit;           // HH:MM
    int arbeitsjahr = 0;
    int arbeitsebene = 0;
};

Kostendruckkopf kostendruckkopfbilden(const Einstellungssatz& einstellungen, int arbeitsjahr,
                                      int arbeitsebene, const Uhr& uhr);

struct Kostendruckdaten {
    Kostendruckkopf kopf;
    Kostenansicht ansicht = Kostenansicht::reihenfolge;
    bool akkumuliert = false;
    int kostenstellenwahl = 0;     // the cost-centre list's choice in the view of one cost centre
    std::string kostenstellentext; // the chosen entry's text
    std::array<std::string, 12> monatsnamen{};
    std::array<Kostenspalten, 12> monate{}; // as the panel shows them: single months or running totals
    Kostenspalten jahressummen{};           // the single months added up
    Kostenrasterzeile gesamtsumme;          // the annual total of the listed cases
    std::vector<Kostenrasterzeile> liste;   // the rows below the month panel, in grid order
    bool seitenwechsel = false;             // a new page for every cost centre
};

// The copy of what the window shows; `seitenwechsel` is the window's switch at that moment.
Kostendruckdaten kostendruckdatenbilden(const Kostenaufstellung& aufstellung, Kostendruckkopf kopf,
                                        bool seitenwechsel);

// True while one cost centre (or the cases without one) is shown: the window's marker is red then.
bool einekostenstelle(const Kostendruckdaten& daten);

// The page-break question of the salary listing, asked only while the cases are grouped by cost
// centre: a new page per cost centre (Yes) or not (No); nullopt when the user cancels. In the other
// views the listing has no page breaks and nothing is asked.
std::optional<bool> seitenwechselfragen(Meldungen& meldungen, Kostenansicht ansicht);
inline constexpr const char* seitenwechseltitel = "Seitenwechsel?";

// The layer's name letter-spaced as the printouts title it: "I N F O", "P L A N", "R E A L".
std::string ebenendruckname(int arbeitsebene);

// The two last digits of the year letter-spaced behind "2 0 ": "1 9" for 2019.
std::string jahresziffern(int arbeitsjahr);

// An amount field of twelve characters from column `spalte`: the text right-aligned to the field's
// end. A longer text loses its thousands points; if it is still longer, it starts further left. It is
// never cut.
void kostenfelddrucken(Zeichenflaeche& fläche, int spalte, std::string_view text);

// Cost columns 11 and 12 added, in euros, as a plain number ("1234567,89").
std::string sachundgemeinkosten(const Kostenspalten& werte);

// A rule of underscores that ends the line.
void kostenregeldrucken(Zeichenflaeche& fläche, int länge);
// The closing block of a listing: a rule of `regellänge`, the bold row "GESAMTSUMME" whose amounts
// `beträge` prints, the rule again; then the document ends.
void kostengesamtsummedrucken(Zeichenflaeche& fläche, int regellänge, const std::function<void()>& beträge);

enum class Kostenlistenart { gehälter, leistungsentgelt };

// The page head of the two listings. `kostenstelle` is the heading row of the cost centre whose page
// begins (page breaks per cost centre); nullptr when the page is not one cost centre's.
void kostenstellentitel(Zeichenflaeche& fläche, const Kostendruckdaten& daten, Kostenlistenart art,
                        const Kostenrasterzeile* kostenstelle);

// What a listing draws of its rows: a case, a cost-centre sum and a cost-centre heading (with
// `seitenwechsel` whether the heading begins a page of its own).
struct Kostenzeilendruck {
    std::function<void(const Kostenrasterzeile&)> fall;
    std::function<void(const Kostenrasterzeile&)> summe;
    std::function<void(const Kostenrasterzeile&, bool seitenwechsel)> überschrift;
};

// The rows of a listing in order; empty rows print nothing. With page breaks per cost centre every
// heading but the first starts a new page with the listing's head (the first page's head names the
// first cost centre already).
void kostenzeilendrucken(Zeichenflaeche& fläche, const Kostendruckdaten& daten, Kostenlistenart art,
                         const Kostenzeilendruck& druck);

// The scope of a listing's page head ("für alle Kostenstellen", "für Verwaltung" ...).
std::string kostendruckbereich(const Kostendruckdaten& daten, const Kostenrasterzeile* kostenstelle);

// The first cost-centre heading of the list, nullptr when there is none.
const Kostenrasterzeile* ersteüberschrift(const Kostendruckdaten& daten);

} // namespace verdanto

#pragma once
// The builders of the case-dependent option lists. Each reads the codes of the case month (relation
// line 4, state line 2, group line 5, title line 6, step line 7, date kind line 1, month index line 20)
// and writes its list; entries it does not name keep their text unless it says it clears the list.

#include "calc/monatsstand.h"
#include "lines/programmzeilen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verdanto {

class Meldungen;

// The month of the case lies in month index `monat` of `jahr` or later.
struct Fallmonat {
    int jahr = 0;
    int monat = 0; // 0 = January
    bool ab(int vonjahr, int vonmonat = 0) const {
        return jahr > vonjahr || (jahr == vonjahr && monat >= vonmonat);
    }
};

// The codes of the case month that the list rules test.
struct Listenfall {
    int dv = 0, land = 0, gruppe = 0, titel = 0, stufe = 0, datumsart = 0;
    Fallmonat zeit;
    bool ostgebiet = false;
};
Listenfall listenfall(const Monatsrechnung& rechnung, int arbeitsjahr);

// "JANUAR" .. "DEZEMBER", "JAHRESGEHALT", each padded with blanks to 40 characters.
void monatsnamenfüllen(std::array<std::string, 13>& monatsnamen);

// Line 31: the years of birth of the old-age relief for the working year.
void geburtsjahrganglistefüllen(Optionsliste& liste, int arbeitsjahr);

// The Entgeltgruppe that option `option` of line 5 stands for with relations 10 (TVöD-Bund), 11 (TV-L)
// and 12 (TVöD-VKA) in the given year and month (month 0 = January): "15" .. "1", "9a" .. "9c", "2Ü",
// "13Ü", "15Ü". Empty for an option that holds no Entgeltgruppe and for other relations.
std::string entgeltgruppederoption(int dv, int jahr, int monat, int option);

// The entries of line 5 for a civil servant of order A (relation 0) in area `land` in the month.
std::vector<std::string> besoldungsgruppena(int land, Fallmonat zeit, const Jahresdateien::Datei& katalog);

// Line 5 (cleared first) and the headings of line 20. Relation 0 above group 6 with option 32 on
// line 12 clears that option and its amount. Returns false when the assistant icon of line 5 is hidden.
bool besoldungsgruppenlistefüllen(Auswahllisten& listen, Monatsrechnung& rechnung, int arbeitsjahr,
                                  const Jahresdateien::Datei& katalog);

// Line 6: entry 0 is the case's own title, the records of the relation and group follow. A
// combination without a range gets entry 0 alone.
void dienstbezeichnungslistefüllen(Optionsliste& liste, const Monatsrechnung& rechnung, int arbeitsjahr,
                                   const Jahresdateien::Datei& katalog);

// Bremen's career groups (group g of line 5) as the record range of their titles; nullopt for a group
// that keeps the range of its A group.
std::optional<std::pair<int, int>> textsatzbereichsetzen(int gruppe);

// The latest year a next step increase (date kind 2 of line 1) may name: it lies ahead, by at most
// one step run of five years from the last working year.
constexpr int spätesteraufstiegsjahr = 2025;
// The year limit of the date check for a date of kind `datumsart` of line 1.
int datumshöchstjahr(int datumsart);

// The step date of a month record as the date field shows it: a date the date check accepts stays as
// stored; a date lacking its day ("  .05.2018") gets day 01; any other text becomes the empty date.
std::string stufendatumreparieren(std::string_view gespeichert, int datumsart = 0);

// Line 1 for the relation, then the check of the stored step date: a repair is written to the month
// record and the working arrays and reported with a message naming the case. Returns false when the
// assistant icon of line 1 is hidden.
bool datumsartenlistefüllen(Optionsliste& liste, Monatsrechnung& rechnung, int arbeitsjahr, int fallnummer,
                            const Jahresdateien::Datei& katalog, Meldungen& meldungen);

// Line 3 and its layout.
Zeile3art ehegattenlistefüllen(Optionsliste& liste, const Monatsrechnung& rechnung,
                               const Jahresdateien::Datei& katalog);

// Line 7: the step list of the case month. Sets the step count (lauf.stand.stufenanzahl), may pull
// the step back, and determines the step afresh where the pay system says so.
void stufenlistefüllen(Optionsliste& liste, Monatslauf& lauf);
// The same with the catalogue and the tariff tables given, for a calculation context that opens no
// files of its own. A civil servant's step that the pay row of the case month shows the group does
// not have (before its first step with an amount) is named so, in its place.
void stufenlistefüllen(Optionsliste& liste, Monatslauf& lauf, const Jahresdateien::Datei& katalog,
                       const Tarifjahr& tarife);

// Lines 17 and 18: vacation pay / one-off payment and the annual special payment.
void sonderzahlungstextesetzen(Auswahllisten& listen, const Monatsrechnung& rechnung, int arbeitsjahr,
                               const Jahresdateien::Datei& katalog);

// Line 11: the performance allowance.
void leistungszulagenlistefüllen(Optionsliste& liste, const Monatsrechnung& rechnung,
                                 const Jahresdateien::Datei& katalog);

} // namespace verdanto

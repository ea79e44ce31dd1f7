#pragma once
// The net-to-gross search: three sliders form a full-time gross, the month is calculated with it on
// trial (nothing stored), and the panel lists the employer's cost of that gross. The takeover writes
// the slider gross into the case as a salary by agreement.

#include "calc/monatsstand.h"
#include "casefiles/falldienste.h"
#include "casefiles/monatsrechnung.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdanto {

inline constexpr int reglerhöchstwert = 150;

// Slider positions (0..150 each; coarse 100,00 €, middle 1,00 €, fine 0,01 € a step) -> cents.
std::int32_t bruttoausreglern(int grob, int mittel, int fein);

// Captions of the ten result fields; field 7 is set on opening from the levies of the case.
const std::array<std::string, 10>& bruttosuchbeschriftungen();
std::string umlagebeschriftung(const Stammsatz& stamm);

struct Bruttosuchfelder {
    std::array<std::int64_t, 10> cent{}; // field 9 is the sum of 0..8, formed from the numbers
    std::array<std::string, 10> texte{};
};
// The fields from the month just calculated.
Bruttosuchfelder bruttosuchfelder(const Monatsrechnung& m);

// Relations below 6 (civil servants) have no salary by agreement.
bool bruttoübernahmeerlaubt(int dienstverhältnis);
inline constexpr const char* bruttoübernahmetext =
    "Diese Funktion steht für Beamtenverhältnisse nicht zur Verfügung";
inline constexpr const char* bruttoübernahmetitel = "Nur für Gehälter nach Vereinbarung";
inline constexpr int gehaltnachvereinbarung = 25;

// Opening: the pay lines 7..19 of the working arrays are cleared (the month was stored before).
void bruttosuchevorbereiten(Monatsrechnung& m);
// One search step: the slider gross becomes the full-time gross (value 20) and line 7.
void bruttosuchschritt(Monatsrechnung& m, std::int32_t brutto);

// Opens the search on the month shown, which was stored before: the pay lines are cleared in the
// working arrays and in the month's amounts, and the calculation runs on trial from now on.
void bruttosuchestarten(Monatslauf& lauf);
// One trial calculation of the month with the slider gross; its result is shown, nothing stored.
void bruttosucherechnen(Monatslauf& lauf, std::int32_t brutto);
// Ends the search; true when it was open.
bool bruttosuchebeenden(Monatsstand& stand);

class Programmzeilenhandler;
class Zeilenansicht;
// "Übernehmen" (relations that allow it): ends the search and writes the slider gross into the case
// as a salary by agreement, calculated and carried on as an input on line 7 is.
void bruttoübernehmen(Monatslauf& lauf, std::int32_t brutto, Programmzeilenhandler& handler,
                      Falldienste& falldienste, Zeilenansicht& ansicht);

inline constexpr const char* bruttosuchtitel = "Rückwärtsrechnung vom Netto zum Brutto";
inline constexpr const char* bruttosuchtext1 =
    "Bei der Berechnung wird die normale Berechnungsrichtung vom Brutto zum Netto beibehalten und es werden "
    "die "
    "gewohnten Anzeigefelder benutzt. Die drei Schieberegler helfen Ihnen, sich an den erforderlichen "
    "Bruttobetrag heranzutasten. ";
inline constexpr const char* bruttosuchtext2 = "Alle Einstellungen der zuvor aktivierten Gehaltsberechnung "
                                               "auf der rechten Bildschirmhälfte sind weiterhin "
                                               "wirksam und können verändert werden.";
inline constexpr const char* bruttosuchtext3 =
    "Die Berechnungen werden nicht gespeichert. Sie haben keine Wirkung auf die zuvor eingestellte "
    "Gehaltsberechung";

} // namespace verdanto

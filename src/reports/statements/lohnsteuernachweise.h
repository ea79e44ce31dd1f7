#pragma once
// The two wage-tax statements built from the stored records: all cases paid in a month (menu Y52,
// `lstrnachweisdrucken`) and one case's year month by month (menu Y56, `jahreslohnsteuernachweis`).
// The records are read into records of their own; the current case's buffers are not touched.

#include "casefiles/jahresdateien.h"
#include "lines/fallneurechnung.h"
#include "reports/statements/lohnsteuermonat.h"
#include "reports/statements/lohnsteuernachweis.h"

#include <optional>
#include <string>
#include <vector>

namespace verdanto {

// Employer print data as stored.
struct Lohnsteuerkopf {
    std::string dienstherr;
    std::string abrechnungsstelle;
    std::string steuernummer;
    std::string vorgabedatum;
};

// A case paid in the month: its name (master record) and what its month record holds.
struct Monatsnachweisfall {
    std::string name;
    Lohnsteuermonat monat;
};

// Cases 1 to `fallanzahl` of month file `monatsindex` + 1 that paid something, with the progress
// case by case; nothing when the user cancelled.
std::optional<std::vector<Monatsnachweisfall>>
monatsnachweisfällelesen(const Jahresdateien& dateien, int monatsindex, int fallanzahl,
                         Neuberechnungsfortschritt& fortschritt);

// The month's statement; `dienstverhältnis` (the relation of the case shown) picks the flat-tax heading.
Lohnsteuernachweis lstrnachweisbilden(const Lohnsteuerkopf& kopf,
                                      const std::vector<Monatsnachweisfall>& fälle, int monatsindex, int jahr,
                                      int dienstverhältnis);

// What the annual statement takes of the month shown: the options of lines 4, 28 and 30.
struct Jahresnachweisstand {
    std::string fallname; // as program line 0 shows it
    int jahr = 0;
    int dienstverhältnis = 0;
    int bekenntnis = 0;      // captions and summary labels of the church columns
    int jahresausgleich = 0; // 1: without the employer's annual adjustment
};

Lohnsteuernachweis jahreslohnsteuernachweisbilden(const Lohnsteuerkopf& kopf,
                                                  const std::array<Monatssatz, 12>& monate,
                                                  const Jahresnachweisstand& stand);

// The statements as the preview and the printer draw them.
void lstrnachweisdrucken(Zeichenflaeche& fläche, const Lohnsteuernachweis& nachweis);
void jahreslohnsteuernachweis(Zeichenflaeche& fläche, const Lohnsteuernachweis& nachweis);

} // namespace verdanto

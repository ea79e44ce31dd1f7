#pragma once
// The supplementary-pension cost statements "Z  V  K  -  A U F W E N D U N G E N": every case that
// pays into a fund in the month shown (menu Y53, `zvkdrucken`) and the months of one case's year
// (menu Y54, `zvkjahrdrucken`). One table: levy-liable pay, the normal levy of employer and employee,
// the additional levy with its pay and percentage, the restructuring money and the capital
// contributions, the column totals and "Summe der Umlagen (UM)", "Sanierungsgelder (SG)" and
// "Kapitalbeiträge (KD)". Month, master and fund records are read into records of their own.

#include "basis/zeichenflaeche.h"
#include "casefiles/jahresdateien.h"
#include "lines/fallneurechnung.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

// What the statements read of a month record.
struct Zvkmonat {
    int dienstverhältnis = 0;
    int kasse = 0; // fund code of line 25
    std::int64_t kapitalbeitrag = 0;
    std::int64_t umlagesatz = 0;    // hundredths of a percent
    std::int64_t entgelt = 0;       // liable to the levy
    std::int64_t atvumlage = 0;     // employer's levy with the additional levy
    std::int64_t betriebsrente = 0; // employee's share, stored negative
    std::int64_t zusatzumlage = 0;
    std::int64_t zusatzumlageentgelt = 0;
    std::int64_t sanierungsgeld = 0;
};

Zvkmonat zvkmonatlesen(const Monatssatz& satz);

// Whether the fund takes an employee share of the levy and of the capital contribution.
struct Kassenanteile {
    bool ananteil = false;
    bool kapitalan = false;
};

// The funds are the codes 5 to 39; for any other code no fund record is read and there are no
// employee shares.
bool zvkkasse(int kasse);
Kassenanteile kassenanteilelesen(const Jahresdateien& dateien, int jahr, int kasse);

// Which months the statements list: the month statement wants a fund and levy-liable pay besides a
// relation with a supplementary pension and a levy rate or capital contribution.
bool zvkmonatimmonatsnachweis(const Zvkmonat& m);
bool zvkmonatimjahresnachweis(const Zvkmonat& m);

struct Zvkzeile {
    std::string name;
    // Columns 2 to 9 at [0] .. [7], cents.
    std::array<std::int64_t, 8> beträge{};
    std::optional<std::int64_t> prozent; // the additional levy's own percentage, when it has pay
};

Zvkzeile zvkzeilebilden(std::string name, const Zvkmonat& monat, const Kassenanteile& anteile);

struct Zvknachweis {
    // Employer print data as stored; today's date when the preset date is blank.
    std::string dienstherr;
    std::string abrechnungsstelle;
    std::string vorgabedatum;
    std::chrono::year_month_day heute;
    std::string titel;      // on the level of the employer line
    std::string untertitel; // the month or the case
    std::vector<Zvkzeile> zeilen;
    std::array<std::int64_t, 8> summen{}; // T1 .. T8

    std::int64_t umlagen() const { return summen[2] + summen[1] + summen[4]; }
    std::int64_t sanierungsgelder() const { return summen[5]; }
    std::int64_t kapitalbeiträge() const { return summen[7] + summen[6]; }
};

struct Zvkkopf {
    std::string dienstherr;
    std::string abrechnungsstelle;
    std::string vorgabedatum;
    std::chrono::year_month_day heute;
};

// Cases 1 to `fallanzahl` - 1 of month file `monatsindex` + 1 (the last record is the slot of a new
// case) with the progress case by case; nothing when the user cancelled.
std::optional<Zvknachweis> zvknachweisbilden(const Jahresdateien& dateien, const Zvkkopf& kopf, int jahr,
                                             int monatsindex, int fallanzahl,
                                             Neuberechnungsfortschritt& fortschritt);

// The twelve months of one case.
Zvknachweis zvkjahresnachweisbilden(const Jahresdateien& dateien, const Zvkkopf& kopf, int jahr,
                                    const std::array<Monatssatz, 12>& monate, const std::string& fallname);

void zvkdrucken(Zeichenflaeche& fläche, const Zvknachweis& nachweis);
void zvkjahrdrucken(Zeichenflaeche& fläche, const Zvknachweis& nachweis);

} // namespace verdanto

#pragma once
// The month's calls of the wage-tax and social-insurance engines: their inputs gathered from the
// calculation context, the earlier months of the year read from the case's stored months, and their
// results kept in the context. A trial calculation (net-to-gross search) runs both as trial runs
// that change nothing the user entered or the case stores.

#include "calc/monatsstand.h"
#include "deductions/sozialversicherung.h"
#include "deductions/steuern.h"

namespace verdanto {

// The stored records of the months before the current one (month files of the working year, record
// = case number), read once per calculation; months that cannot be read count as empty records.
// Later months stay empty. Only the numbers are read: the texts of the records stay blank. The
// records are those of gespeichertermonat, valid until the same month is asked for again.
class Vormonatssätze {
public:
    const Monatssatz& at(std::size_t i) const { return *sätze_.at(i); }
    void setzen(std::size_t i, const Monatssatz& satz) { sätze_.at(i) = &satz; }

private:
    static const Monatssatz leer;
    std::array<const Monatssatz*, 12> sätze_{&leer, &leer, &leer, &leer, &leer, &leer,
                                             &leer, &leer, &leer, &leer, &leer, &leer};
};
Vormonatssätze vormonatesätzelesen(Monatslauf& lauf);
// What the wage tax needs of them, written into werte[0 .. monatsindex - 1] (the wage-tax inputs,
// in place); the later elements stay as they are.
void vormonatswertelesen(const Vormonatssätze& sätze, int monatsindex, std::array<Vormonatswerte, 12>& werte);

// Wage-tax inputs of the month besides the working arrays.
Steuereingaben steuereingabenbilden(Monatslauf& lauf, const Vormonatssätze& vormonate);
// Runs the wage-tax driver; its results go to lauf.stand.steuerrechenwerte.
Steuerergebnis monatssteuernberechnen(Monatslauf& lauf, const Vormonatssätze& vormonate);

Sveingaben sveingabenbilden(Monatslauf& lauf);
// Runs the contribution calculation; its results go to lauf.stand.svrechenwerte. A run that stops on
// an amount outside the data model leaves the contribution lines at 0.
Svergebnis monatssozialversicherungberechnen(Monatslauf& lauf);

} // namespace verdanto

#pragma once
// The monthly statement for the mini-job centre (report 51): every case of the month insured with it
// (insurer code 34) that carries a gross pay, with the flat-rate tax, the flat health contribution,
// the pension contributions (exempt or liable), the levies and the amount to pay per case; then the
// sum row, the contribution keys and the pension total of the liable cases.

#include "basis/waehrung.h"
#include "reports/statements/beitragsnachweisrahmen.h"

#include <string>
#include <vector>

namespace verdanto {

inline constexpr int knappschaftsnachweiscode = 51;
inline constexpr int minijobzentrale = 34; // insurer code

struct Knappschaftsnachweis {
    Nachweiskopf kopf;
    int jahr = 0;
    int monatsindex = 0;             // 0..11
    Waehrung rvsatz;                 // employee's half of the pension rate, percent
    int insolvenzumlage = 0;         // thousandths of a percent
    std::vector<Beitragsfall> fälle; // the cases listed, in case order
};

Nachweistabulatoren knappschaftstabulatoren();

// Keeps the cases of the mini-job centre with a gross pay above 0.
Knappschaftsnachweis knappschaftsnachweisbilden(Nachweiskopf kopf, const std::vector<Beitragsfall>& alle,
                                                int monatsindex, int jahr, Waehrung rvsatz,
                                                int insolvenzumlage);

// The employee's top-up rate of a liable mini-job: "AN = 3,6 %" at an employee half of 9.3 %.
std::string knappschaftsansatz(Waehrung rvsatz);

// Draws the statement (landscape pages) and ends the document.
void bundesknappschaft(Zeichenflaeche& fläche, const Knappschaftsnachweis& nachweis);

} // namespace verdanto

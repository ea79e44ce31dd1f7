#pragma once
// The page of the wage-tax statements (all cases of a month, one case's year) as data, and the one
// drawer of both: the employer's head, the title, the table of amounts under the group captions
// "Steuern auf das ENTGELT", the flat-tax caption and "Kindergeld", a "Euro" row instead of the euro
// sign, the sum line in a frame, and the summary that ends in "= Abzuliefernde Summe". A table that
// does not fit one page goes on over further pages ("Blatt n"), each with the head and the column
// captions again; the sums and the summary follow the last row.

#include "basis/zeichenflaeche.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace verdanto {

struct Lohnsteuernachweiszeile {
    std::string name;
    std::vector<std::int64_t> beträge; // one per amount column, cents
};

struct Zusammenstellungszeile {
    std::string text;
    std::array<std::int64_t, 3> beträge{}; // "Steuerabzugsbeträge", "AG-Pauschalsteuer", "Quersumme"
};

struct Lohnsteuernachweis {
    // Employer print data as stored (blank padded); the preset date stands at the right end of the
    // first line, nothing when it is blank.
    std::string dienstherr;
    std::string abrechnungsstelle;
    std::string steuernummer;
    std::string vorgabedatum;
    std::string titel;
    // The line under the title: empty in bold (the monthly statement), or the annual adjustment.
    std::string untertitel;
    bool untertitelfett = true;
    std::string pauschalüberschrift; // empty: none
    std::string namenkopf;           // "N A M E" or "M o n a t"
    std::vector<std::string> spaltenköpfe;
    double spaltenschritt = 0.8;      // the amount columns end at 3.0 + i x step
    double ersterrahmenabstand = 0.7; // the first vertical rule stands this far left of column 1
    std::vector<Lohnsteuernachweiszeile> zeilen;
    std::vector<std::int64_t> summen;
    std::vector<Zusammenstellungszeile> zusammenstellung;
    Zusammenstellungszeile ergebnis; // "= Abzuliefernde Summe"
};

// A summary row whose third amount is the sum of the first two.
Zusammenstellungszeile zusammenstellungszeile(std::string text, std::int64_t steuerabzug,
                                              std::int64_t pauschal);

// The heading of the flat-tax columns by the employment relation of the case shown.
std::string pauschalüberschrift(int dienstverhältnis);

// Draws the statement in landscape; it ends no document.
void lohnsteuernachweiszeichnen(Zeichenflaeche& fläche, const Lohnsteuernachweis& nachweis);

} // namespace verdanto

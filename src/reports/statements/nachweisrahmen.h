#pragma once
// What the wage-tax certificate and the wage-tax and supplementary-pension statements share: the
// page in inches and Arial, and amounts held in cents printed as "###,##0.00" right-aligned at a
// column, with " €" after them on the certificate and without it on the statements (they print a
// "Euro" row under their column heads instead).

#include "basis/zeichenflaeche.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

// Inches and Arial; the statement sets its sizes and bold itself.
void nachweisrahmenbeginnen(Zeichenflaeche& fläche);

// Cents / 100 with German separators: 123456 -> "1.234,56", 0 -> "0,00", -1250 -> "-12,50".
std::string nachweisbetrag(std::int64_t cent);

enum class Eurozeichen { ohne, mit };

// Prints the text so that it ends at x (inches) and stays on the line.
void rechtsdrucken(Zeichenflaeche& fläche, double x, std::string_view text);

// The amount ending at x; with the euro sign " €" follows to the right of x. Stays on the line.
void betragdrucken(Zeichenflaeche& fläche, double x, std::int64_t cent, Eurozeichen euro);

// The year with a blank between its digits, as the titles print it: 2019 -> "2 0 1 9".
std::string jahrgesperrt(int jahr);

// The month with a blank between its letters, as the titles print it: index 0..11 -> "J A N U A R" ..
// "D E Z E M B E R"; empty outside.
std::string gesperrtermonat(int monatsindex);

// Rows per page of a statement whose table goes on over pages: as many as fit between `oben` (where
// the rows begin below the head) and `unten`; the last page also holds the closing block (sums and
// summary, `schluss` high), and when the last rows fit but that block does not, a few of them go
// with it onto a page of its own. One entry per page; the last one may be 0.
std::vector<std::size_t> nachweisseitenplanen(std::size_t zeilen, double oben, double unten,
                                              double zeilenhöhe, double schluss);

// Left-aligned text at x, staying on the line.
void linksdrucken(Zeichenflaeche& fläche, double x, std::string_view text);

} // namespace verdanto

#pragma once
// What the wage-tax certificate and the wage-tax and supplementary-pension statements share: the
// page in inches and Arial, and amounts held in cents printed as "###,##0.00" right-aligned at a
// column, with " €" after them on the certificate and without it on the statements (they print a
// "Euro" row under their column heads instead).

#include "basis/zeichenflaeche.h"

#include <cstdint>
#include <string>
#include <string_view>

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

// Left-aligned text at x, staying on the line.
void linksdrucken(Zeichenflaeche& fläche, double x, std::string_view text);

} // namespace verdanto

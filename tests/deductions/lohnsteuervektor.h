#pragma once
// Rows of the wage-tax test-vector files: CSV with a header line of the flowchart's names (year,
// the inputs, then the outputs LSTLZZ .. BKV); money in cents, ZKF, KVZ and f as decimals. Shared by
// the check program and the conformance test, so that both go the same way from a row to a result.

#include "deductions/lohnsteuer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

inline constexpr std::array<std::string_view, 9> vektorausgabenamen = {
    "LSTLZZ", "SOLZLZZ", "BK", "STS", "SOLZS", "BKS", "STV", "SOLZV", "BKV"};
using Vektorausgaben = std::array<std::int64_t, 9>;

// The columns of a file as its header names them.
struct Vektorspalten {
    std::vector<std::string> namen;
    std::array<std::size_t, 9> ausgabespalte{}; // column of each output, in the order above
};

struct Vektorzeile {
    Lohnsteuereingabe eingabe;
    Vektorausgaben ausgaben{};
};

// Splits a line at the commas (no quoting in these files).
std::vector<std::string_view> felderteilen(std::string_view zeile);

// The header line; nullopt with a German message when a column is unknown, doubled or an output
// column is missing. Input columns that are absent keep the input record's defaults.
std::optional<Vektorspalten> vektorkopflesen(std::string_view kopf, std::string& fehler);

// One data line (without line end); nullopt with a message when it cannot be read.
std::optional<Vektorzeile> vektorzeilelesen(const Vektorspalten& spalten, std::string_view zeile,
                                            std::string& fehler);

// The nine outputs of a result in file order.
Vektorausgaben vektorausgabenbilden(const Lohnsteuerergebnis& ergebnis);

// The line with its output columns replaced; every other column is kept byte for byte.
std::string vektorzeileersetzen(const Vektorspalten& spalten, std::string_view zeile,
                                const Vektorausgaben& ausgaben);

// The whole file: every data row's outputs replaced by the engine's results, header and inputs
// kept. Returns 0 when every row was computed, 1 when a row could not be read or was refused by
// the engine (noted in `meldungen`), 2 when the file has no usable header.
int vektordateiberechnen(std::string_view inhalt, std::string& ausgabe, std::string& meldungen);

} // namespace verdanto

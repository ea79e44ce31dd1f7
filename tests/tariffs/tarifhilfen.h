#pragma once
// Tariff month files and text catalogues with known contents, so that a test can tell from an amount
// which row and column a lookup read, and from a text which record.

#include "casefiles/arbeitsstand.h"
#include "casefiles/jahresdateien.h"
#include "tariffs/tarifdateien.h"
#include "tariffs/tarifzeile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace verdanto::test {

// Tarife/<jahr><monat>.ttt below the data folder.
std::filesystem::path tarifpfad(const std::filesystem::path& datenpfad, int jahr, int monat);

// The year file set of user area 1 below `datenpfad`, opened for `jahr` as the program opens it
// (the user folder is created; the data folder's files are not).
struct Jahresdateisatz {
    Jahresdateisatz(const std::filesystem::path& datenpfad, int jahr);
    Tarifjahr tarife() const { return Tarifjahr(dateien.tarifdateien); }

    Arbeitsstand stand;
    Jahresdateien dateien;
};

// Amount of column `spalte` of row `zeile` in month `monat`.
using Betragsregel = std::function<std::int32_t(int monat, std::int64_t zeile, int spalte)>;

// row * 100 + column: row 1405 column 3 holds 140503.
std::int32_t zeilenbetrag(int monat, std::int64_t zeile, int spalte);
// month * 1,000,000 + row * 100 + column, for tests that must tell the months apart.
std::int32_t monatsbetrag(int monat, std::int64_t zeile, int spalte);

// Writes Tarife/<jahr><monat>.ttt below `datenpfad` with rows 1..`zeilen` (folders are created).
std::filesystem::path tarifmonatschreiben(const std::filesystem::path& datenpfad, int jahr, int monat,
                                          const Betragsregel& regel, std::int64_t zeilen = tarifzeilenanzahl);
// All 7920 rows with the amounts of zeilenbetrag.
std::filesystem::path tarifmonatschreiben(const std::filesystem::path& datenpfad, int jahr, int monat);

// All twelve months of a year, or the months named; rows 1..`zeilen` each.
void tarifjahrschreiben(const std::filesystem::path& datenpfad, int jahr,
                        const Betragsregel& regel = zeilenbetrag,
                        std::initializer_list<int> monate = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                        std::int64_t zeilen = tarifzeilenanzahl);

// Overwrites one row of an existing (or new) month file.
void tarifzeileschreiben(const std::filesystem::path& datenpfad, int jahr, int monat, std::int64_t zeile,
                         const Tarifzeilenwerte& werte);
// Overwrites single columns of one row, keeping the others.
void tarifspaltenschreiben(const std::filesystem::path& datenpfad, int jahr, int monat, std::int64_t zeile,
                           std::vector<std::pair<int, std::int32_t>> spalten);

// A text catalogue of `anzahl` records; record n holds text(n), by default "R<n>". Texts are UTF-8
// and stored in code page 1252, blank-padded to 35 characters.
std::filesystem::path textdateischreiben(const std::filesystem::path& datei, int anzahl,
                                         const std::function<std::string(int)>& text = {});

} // namespace verdanto::test

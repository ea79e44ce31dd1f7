#pragma once
// Export files opened in LibreOffice Calc as a user would (text import, Windows-1252, German locale,
// semicolon only, formulas evaluated, data from A1), all files of a test in one headless run. Each
// sheet comes back as rows of cell values, formulas worked out.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace verdanto::test {

struct Calcblatt {
    std::vector<std::vector<std::string>> zeilen;
    // The value of cell `spalte` (A = first) in file line `zeile` (from 1); empty outside the sheet.
    std::string zelle(int zeile, char spalte) const;
    std::string zelle(int zeile, int spalte) const; // spalte from 0
};

struct Calcergebnis {
    // Why the check cannot run (no soffice, no German resources); empty when it ran.
    std::string fehlt;
    // By file name (without folder).
    std::map<std::string, Calcblatt> blätter;
};

// Converts `dateien` in one run; `arbeitsordner` takes the fresh profile and the results.
Calcergebnis calcöffnen(const std::vector<std::filesystem::path>& dateien,
                        const std::filesystem::path& arbeitsordner);

// A German number of a cell as a double ("1.234,56" -> 1234.56); nullopt-free: NaN when it is none.
double calczahl(const std::string& zelle);

} // namespace verdanto::test

#pragma once
// The case export for the university personnel system: the file "PKO_TT-MM-JJ_hh-mi-ss.txt" with the
// 21-character stem as its first line and then, for every case from a start number on, twelve month
// lines of 43 pay and cost items separated by ";". The receiving system reads code page 1252 and
// lines that end with CR CR LF.
//
// The export reads the master and month records from the open case files into records of its own,
// so the current case's working copies and files stay as they are. The whole file is built first
// and then takes its place in one step: a failure leaves no half-written file behind.

#include "casefiles/jahresdateien.h"
#include "casefiles/jahresparameter.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

class Uhr;
class Fortschrittsanzeige;

inline constexpr int pkopostenanzahl = 43;
inline constexpr std::string_view pkozeilenende = "\r\r\n";

// The titles of items 1 to 43 at [item - 1], as the layout display shows them.
const std::array<std::string_view, pkopostenanzahl>& pkopostentitel();

// The rows of the layout display: three head rows (head text, separators), then one row per item
// with its number and title. Each row holds the texts of the three columns.
std::vector<std::array<std::string, 3>> pkoaufbauzeilen();

// "PKO_TT-MM-JJ_hh-mi-ss" of the clock's date and time of day (21 characters).
std::string pkodateistamm(const Uhr& uhr);

// Whole cents as "###,##0.00" ("1.234,56") and in the plain form ("123,4", "1234,56", "123").
std::string pkobetrag(std::int64_t cent);
std::string pkoschlicht(std::int64_t cent);

// Item 26: the health-insurance rate of the month's rate code; empty for a code outside 0 to 129.
std::string pkokvsatz(int kennzahl, int arbeitsjahr);

// The 43 items of one case month, in item order (UTF-8).
std::array<std::string, pkopostenanzahl> pkoposten(const Stammsatz& stamm, const Monatssatz& monat,
                                                   int monatsnummer, int arbeitsjahr,
                                                   const Jahresparameter& parameter);

// One month line: the items joined by ";", no line end.
std::string pkozeile(const std::array<std::string, pkopostenanzahl>& posten);

struct Pkoexportergebnis {
    std::filesystem::path datei; // the file written (or the one that could not be)
    int fälle = 0;               // cases written
    std::string fehler;          // empty on success; otherwise a German message naming path and cause
};

// The progress text after `fälle` cases: "3 exportierte Personalfälle".
std::string pkofortschrittstext(int fälle);

// Writes the file into `ordner` for the cases `startnummer` (below 1 counts as 1) to the case count
// of `arbeitsjahr`. `fallanzahl` is the case count of the open files; `fortschritt` gets the text
// after each case.
Pkoexportergebnis fälleexportieren(Jahresdateien& dateien, const Jahresparameter& parameter, int arbeitsjahr,
                                   int fallanzahl, const std::filesystem::path& ordner, int startnummer,
                                   const Uhr& uhr, Fortschrittsanzeige& fortschritt);

} // namespace verdanto

#pragma once
// The annual wage-tax certificate of one case on one portrait page: the employer with the tax
// number, the employee's address and tax attributes, and the items 1. to 34. with the year's totals.
// Everything it prints is taken when it is launched, so the preview and the printer show the same.

#include "basis/zeichenflaeche.h"
#include "reports/statements/bescheinigungssummen.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace verdanto {

// What the certificate prints of the month shown in the main window.
struct Bescheinigungsmonat {
    int steuerklasse = 0;           // option of line 50
    std::string steuerklassenzeile; // caption of line 50; printed for the options above 9
    std::int32_t faktor = 0;        // Faktor of the factor method x 1000 (line 57)
    std::string kinderfreibeträge;  // caption of line 51
    std::string bekenntnis;         // text of the religion option of line 28
    double zvkkapitalan = 0;        // employee part of the capital contribution, percent
    bool nr63markiert = false;      // the employee's contribution is paid from untaxed pay
};

struct Lohnsteuerbescheinigung {
    // Employer print data as stored (blank padded).
    std::string dienstherr;
    std::string arbeitgeberanschrift1;
    std::string arbeitgeberanschrift2;
    std::string steuernummer;
    std::string vorgabedatum; // printed instead of today's date when not blank
    std::chrono::year_month_day heute;
    // The employee: the case name as line 0 shows it and the master record's fields.
    std::string fallname;
    std::string anredecode; // "b" Herrn, "c" Frau, nothing else
    std::string anschriftzeile1;
    std::string anschriftzeile2;
    std::string personalnummer;
    std::string steuerid;
    std::string geburtsdatum;
    int jahr = 0;
    Bescheinigungsmonat monat;
    Bescheinigungssummen summen;
};

// "EINS" to "AG=0%, AN=2%" for the options 0 to 9 of line 50; the line's caption for the others.
std::string steuerklassentext(const Bescheinigungsmonat& monat);

void lohnsteuerbescheinigungdrucken(Zeichenflaeche& fläche, const Lohnsteuerbescheinigung& bescheinigung);

} // namespace verdanto

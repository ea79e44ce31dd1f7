/*
 * Builds the personnel export as one text in memory: each case's master record and twelve month
 * records become 43 text items per month, the items one line, and the lines the file.
 * fälleexportieren drives this and calls pkoposten and pkozeile for every month. Titles and items
 * are tied only by position, so pkopostentitel and pkoposten must change together. The text stays
 * UTF-8 until it is converted as a whole, just before the file is replaced. File errors come back
 * in the result instead of as an exception.
 */
#include "interchange/pkoexport.h"

#include "basis/cp1252.h"
#include "basis/dateien.h"
#include "basis/dateifehler.h"
#include "basis/datum.h"
#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "basis/zahltext.h"
#include "calc/fortschreibung.h"
#include "reports/annual/monatstexte.h"

#include <algorithm>
#include <cstdio>

namespace verdanto {

namespace {

constexpr std::string_view betragsmaske = "###,##0.00";

// Where the month record keeps the items: program-line options, line values and computed values.
namespace auswahl {
constexpr int kindergeldzeile = 34;
constexpr int krankenversicherungzeile = 37;
} // namespace auswahl

namespace wert {
constexpr int kapitalbeitrag = 5;
constexpr int atvkirchensteuer = 6;
constexpr int steuerfreibetrag = 23;
constexpr int sachbezug1 = 24;
constexpr int zusatzbeitrag = 26;
constexpr int steuerpflichtentgelt = 27;
constexpr int rvpflichtentgelt = 28;
constexpr int atvpflichtentgelt = 30;
constexpr int atvumlage = 31;
constexpr int atvlohnsteuer = 32;
constexpr int kindergeld = 34;
constexpr int sachbezug2 = 47;
constexpr int kvpflichtentgelt = 65;
} // namespace wert

namespace rechenwert {
// These count in another array than the wert numbers: 6 is agkirchensteuer here but
// atvkirchensteuer there, so an index from this group must go to r() and not to w().
constexpr int kvaganteil = 0;
constexpr int pvaganteil = 1;
constexpr int rvaganteil = 2;
constexpr int avaganteil = 3;
constexpr int aglohnsteuer = 4;
constexpr int agsolizuschlag = 5;
constexpr int agkirchensteuer = 6;
constexpr int grundgehalt = 7; // 7 .. 19: the pay of items 5 and 7 .. 18, in a row
constexpr int ortszuschlag = 8;
constexpr int sonstigebezüge = 19;
constexpr int atvsolizuschlag = 23;
constexpr int sanierungsgeld = 25;
constexpr int umlageu1 = 29;
constexpr int umlageu2 = 30;
} // namespace rechenwert

// From this code on, line 34 holds the top-up of part-time retirement instead of a child benefit.
constexpr int atzaufstockungab = 8;

std::int64_t w(const Monatssatz& m, int k) {
    return m.werte.at(static_cast<std::size_t>(k));
}
std::int64_t r(const Monatssatz& m, int k) {
    return m.rechenwerte.at(static_cast<std::size_t>(k));
}

// A stored text as an item: without the blanks around it, and with "," for ";", which would end the
// item and shift every later one in the receiving system.
std::string postentext(std::string_view text) {
    std::string t(trimmen(text));
    std::replace(t.begin(), t.end(), ';', ',');
    return t;
}

std::string satztext(Waehrung prozent) {
    return zahlformatieren(prozent, betragsmaske);
}

} // namespace

const std::array<std::string_view, pkopostenanzahl>& pkopostentitel() {
    // Static storage keeps the returned reference valid after the call. The array size is fixed at
    // 43: one title too many does not compile, but one too few leaves an empty last title without
    // a message.
    static constexpr std::array<std::string_view, pkopostenanzahl> titel = {
        "Name",
        "Monat",
        "Jahr",
        "Gehaltsstufe",
        "Grundgehalt",
        "Ortszuschlagsstufe",
        "Ortszuschlag",
        "Allg. Stellenzulage",
        "VWL",
        "Leistungszulage",
        "Zulage 1",
        "Zulage 2",
        "Zulage 3",
        "Mehrarbeitsvergütung",
        "Steuerfreie Zuschläge",
        "Laufende Sonderzahlungen",
        "Jährliche Sonderzahlungen",
        "Sonstige Bezüge",
        "Monatlicher Steuerfreibetrag",
        "Sachbezüge 1 (Betrag)",
        "Sachbezüge 2 (Betrag)",
        "ATV-pflichtiges Entgelt",
        "Steuerpflichtiges Entgelt",
        "KV-pflichtiges Entgelt",
        "RV-pflichtiges Entgelt",
        "KV-Beitragssatz",
        "KV-Beitrag-Arbeitgeberanteil",
        "PV-Beitragssatz",
        "PV-Beitrag-Arbeitgeberanteil",
        "RV-Beitragssatz",
        "RV-Beitrag-Arbeitgeberanteil",
        "AV-Beitragssatz",
        "AV-Beitrag-Arbeitgeberanteil",
        "ATV-AG-Umlageanteil",
        "ATV-AG-Kapitalbeitrag",
        "Lohnsteuer+Soli.Zuschlag für ATV-AG-Anteil",
        "Kirchensteuer für ATV-AG-Anteil",
        "AG-Sanierungszuschuß ATV",
        "ATZ-Aufstockung",
        "Vom AG übernommene Steuern",
        "Nebenkosten",
        "Umlage U1 (Entgeltfortzahlung)",
        "Umlage U2 (Mutterschutz)",
    };
    return titel;
}

std::vector<std::array<std::string, 3>> pkoaufbauzeilen() {
    std::vector<std::array<std::string, 3>> zeilen = {
        {"", "Dateivorspann", "PKO_Datum_Zeit"},
        {"", "Trennzeichen zwischen Datenfeldern", "; (Semikolon)"},
        {"", "Trennzeichen zwischen Datensätzen", "chr$(13) (Carriage return/Linefeed)"},
    };
    // The head rows carry no number, so counting starts only here: "Name" gets 1, and with 43
    // items the display has 46 rows.
    int nummer = 0;
    for (std::string_view titel : pkopostentitel())
        zeilen.push_back({std::to_string(++nummer), std::string(titel), ""});
    return zeilen;
}

std::string pkodateistamm(const Uhr& uhr) {
    const std::chrono::year_month_day d = uhr.heute();
    const auto s = uhr.tageszeit().count();
    char text[32];
    // The seconds of the day are split by division: 45296 gives 12-34-56, as 45296 / 3600 is 12,
    // 45296 / 60 % 60 is 34 and 45296 % 60 is 56. Leading zeros keep the stem at its fixed length;
    // of the year only the last two digits appear.
    std::snprintf(text, sizeof text, "PKO_%02u-%02u-%02d_%02lld-%02lld-%02lld",
                  static_cast<unsigned>(d.day()), static_cast<unsigned>(d.month()),
                  static_cast<int>(d.year()) % 100, static_cast<long long>(s / 3600 % 24),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return text;
}

std::string pkobetrag(std::int64_t cent) {
    return zahlformatieren(Waehrung::voncent(cent), betragsmaske);
}

std::string pkoschlicht(std::int64_t cent) {
    return allgemeintext(Waehrung::voncent(cent));
}

std::string pkokvsatz(int k, int arbeitsjahr) {
    // Integer division puts two neighbouring codes on one rate: 46 and 47 both give 23, raw 123000
    // and so "12,30". The range ends at code 121 with 60 steps, "16,00".
    if (k >= 0 && k <= 121) return satztext(Waehrung::vonroh(100000 + (k / 2) * 1000)); // 10.0 + 0.1 per pair
    switch (k) {
    case 122:
        return "10,00";
    case 123:
        return "befreit";
    case 124:
    case 125:
        return "lt. Eingabe";
    case 126:
        return "11,00";
    case 127:
        return "0,00";
    case 128:
    case 129:
        // The reduced assessment of low earners has its new name from 2019 on.
        return arbeitsjahr < 2019 ? "Gleitzone" : "Midijob";
    default:
        // Negative codes and those from 130 on end here.
        return {};
    }
}

std::array<std::string, pkopostenanzahl> pkoposten(const Stammsatz& stamm, const Monatssatz& m,
                                                   int monatsnummer, int arbeitsjahr,
                                                   const Jahresparameter& p) {
    // Index n holds item n + 1, matching the title at the same index. Amounts come in cents, from
    // w() for line values and from r() for computed ones.
    std::array<std::string, pkopostenanzahl> posten;
    posten[0] = postentext(stamm.fallname.view());
    posten[1] = std::to_string(monatsnummer);
    posten[2] = std::to_string(arbeitsjahr);
    posten[3] = postentext(stufentext(m));
    posten[4] = pkobetrag(r(m, rechenwert::grundgehalt));
    posten[5] = postentext(familienstufetext(m));
    // Computed value 8 goes to index 6, and the loop below keeps that distance of 2: 9 lands in
    // posten[7] and 19 in posten[17].
    posten[6] = pkobetrag(r(m, rechenwert::ortszuschlag));
    // Items 8 to 18: job allowance to other pay, one after the other in the computed values.
    for (int k = rechenwert::ortszuschlag + 1; k <= rechenwert::sonstigebezüge; ++k)
        posten[static_cast<std::size_t>(k - 2)] = pkobetrag(r(m, k));
    posten[18] = pkobetrag(w(m, wert::steuerfreibetrag));
    posten[19] = pkobetrag(w(m, wert::sachbezug1));
    posten[20] = pkobetrag(w(m, wert::sachbezug2));
    posten[21] = pkobetrag(w(m, wert::atvpflichtentgelt));
    posten[22] = pkobetrag(w(m, wert::steuerpflichtentgelt));
    posten[23] = pkobetrag(w(m, wert::kvpflichtentgelt));
    posten[24] = pkobetrag(w(m, wert::rvpflichtentgelt));
    posten[25] = pkokvsatz(m.auswahlelement(auswahl::krankenversicherungzeile), arbeitsjahr);
    posten[26] = pkobetrag(r(m, rechenwert::kvaganteil));
    // The total rates of care, pension and unemployment insurance: twice the employee halves of the year.
    posten[27] = satztext(p.pvsatz * 2);
    // The receiving system has always got this one item in the plain form.
    posten[28] = pkoschlicht(r(m, rechenwert::pvaganteil));
    posten[29] = satztext(p.rvsatz * 2);
    posten[30] = pkobetrag(r(m, rechenwert::rvaganteil));
    posten[31] = satztext(p.avsatz * 2);
    posten[32] = pkobetrag(r(m, rechenwert::avaganteil));
    posten[33] = pkobetrag(w(m, wert::atvumlage));
    posten[34] = pkobetrag(w(m, wert::kapitalbeitrag));
    posten[35] = pkobetrag(w(m, wert::atvlohnsteuer) + r(m, rechenwert::atvsolizuschlag));
    posten[36] = pkobetrag(w(m, wert::atvkirchensteuer));
    posten[37] = pkobetrag(r(m, rechenwert::sanierungsgeld));
    posten[38] = pkobetrag(
        m.auswahlelement(auswahl::kindergeldzeile) >= atzaufstockungab ? w(m, wert::kindergeld) : 0);
    posten[39] = pkobetrag(r(m, rechenwert::aglohnsteuer) + r(m, rechenwert::agsolizuschlag) +
                           r(m, rechenwert::agkirchensteuer));
    posten[40] = pkobetrag(w(m, wert::zusatzbeitrag));
    posten[41] = pkobetrag(r(m, rechenwert::umlageu1));
    posten[42] = pkobetrag(r(m, rechenwert::umlageu2));
    return posten;
}

std::string pkozeile(const std::array<std::string, pkopostenanzahl>& posten) {
    std::string zeile;
    for (std::size_t i = 0; i < posten.size(); ++i) {
        // Separators stand only between items: 43 items give 42 semicolons, and an empty item
        // still keeps its place, so later ones do not shift.
        if (i > 0) zeile += ';';
        zeile += posten[i];
    }
    return zeile;
}

std::string pkofortschrittstext(int fälle) {
    return std::to_string(fälle) + " exportierte Personalfälle";
}

Pkoexportergebnis fälleexportieren(Jahresdateien& dateien, const Jahresparameter& parameter, int arbeitsjahr,
                                   int fallanzahl, const std::filesystem::path& ordner, int startnummer,
                                   const Uhr& uhr, Fortschrittsanzeige& fortschritt) {
    Pkoexportergebnis ergebnis;
    // Taken once, so that the file name and the first line agree even if the clock moves on during
    // the export.
    const std::string stamm = pkodateistamm(uhr);
    ergebnis.datei = ordner / (stamm + ".txt");
    try {
        std::string text = stamm + std::string(pkozeilenende);
        // vorgang lives to the end of the try block and so spans all reads as well as the
        // replacing of the file.
        Jahresvorgang vorgang(dateien);
        // A start number above the case count skips the loop, and a file with just the stem line
        // is written.
        for (int fall = std::max(startnummer, 1); fall <= fallanzahl; ++fall) {
            const auto stammsatz = satzholen<Stammsatz>(dateien.stamm(), fall);
            for (int monat = 1; monat <= 12; ++monat) {
                const auto monatssatz = satzholen<Monatssatz>(dateien.monat(monat), fall);
                text += pkozeile(pkoposten(stammsatz, monatssatz, monat, arbeitsjahr, parameter));
                text += pkozeilenende;
            }
            // The count goes up before the text is made, so the first case reports 1. It counts
            // exported cases and is not the case number: with a start at 5, case 5 still shows 1.
            fortschritt.fortschrittzeigen(pkofortschrittstext(++ergebnis.fälle));
        }
        // Reached only when every record was read; a Dateifehler before this point means that
        // replacing the file was not even begun.
        dateiersetzen(ergebnis.datei, utf8nachcp1252(text));
    } catch (const Dateifehler& f) {
        // Only Dateifehler is turned into a result; other exceptions pass on to the caller.
        ergebnis.fehler = f.what();
    }
    return ergebnis;
}

} // namespace verdanto

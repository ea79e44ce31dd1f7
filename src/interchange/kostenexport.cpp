#include "interchange/kostenexport.h"

#include "basis/textfeld.h"
#include "interchange/exporttext.h"

namespace verdanto {

namespace {

namespace z = kostenrasterzeile;

// The spreadsheet line of grid row r of the month panel, and of the case list.
constexpr int monatszeileversatz = 7;
constexpr int fallzeileversatz = 6;

const Kostenrasterzeile& rasterzeile(const Kostenraster& raster, int r) {
    static const Kostenrasterzeile leer{};
    return r >= 0 && static_cast<std::size_t>(r) < raster.size() ? raster[static_cast<std::size_t>(r)] : leer;
}

bool betragszeile(Kostenzeilenart art) {
    return art == Kostenzeilenart::monat || art == Kostenzeilenart::gesamtsumme || art == Kostenzeilenart::fall ||
           art == Kostenzeilenart::summe;
}

// One cell: the grid text without blanks around it and ";". Amounts stay as the window shows them;
// names, numbers and titles are data texts.
std::string zelle(const Kostenrasterzeile& zeile, int spalte) {
    const std::string text = getrimmt(zeile.texte[static_cast<std::size_t>(spalte)]);
    const bool betrag = spalte >= 2 && betragszeile(zeile.art);
    return (betrag ? text : exportdatentext(text)) + ";";
}

std::string zellen(const Kostenrasterzeile& zeile, int von, int bis) {
    std::string text;
    for (int spalte = von; spalte <= bis; ++spalte)
        text += zelle(zeile, spalte);
    return text;
}

// A month or case line n: the cost columns, K as their sum, L and M, N as the sum of K to M, O.
std::string summenzeile(const Kostenrasterzeile& zeile, int n) {
    const std::string nr = std::to_string(n);
    return zellen(zeile, 0, 9) + "=summe(c" + nr + ":J" + nr + ");" + zellen(zeile, 11, 12) + "=summe(k" + nr +
           ":M" + nr + ");" + zelle(zeile, 13);
}

constexpr const char* jahressummen = "=summe(c10:c21);=summe(D10:D21);=summe(E10:E21);=summe(F10:F21);"
                                     "=summe(G10:G21);=summe(H10:H21);=summe(I10:I21);=summe(J10:J21);"
                                     "=summe(K10:K21);=summe(L10:L21);=summe(M10:M21);=summe(N10:N21);"
                                     "=summe(O10:O21);";
constexpr const char* dezemberbezüge = "=c21;=d21;=e21;=f21;=g21;=h21;=i21;=j21;=k21;=l21;=m21;=n21;=O21;";

} // namespace

Kostenexportdaten kostenexportdaten(const Kostenaufstellung& aufstellung) {
    return {aufstellung.fenstertitel(), aufstellung.raster(), !aufstellung.akkumuliert()};
}

std::string kostenexport(const Kostenexportdaten& d) {
    constexpr char cr = exportzeilenende;
    const Kostenraster& r = d.raster;
    std::string text = exportdatentext(d.fenstertitel) + cr + cr;
    text += zellen(rasterzeile(r, 0), 0, 12) + "Gesamt-;davon;" + cr;
    text += zellen(rasterzeile(r, 1), 0, 12) + "summe;Leist.entgelt;" + cr;
    text += std::string(2, cr);
    for (int zeile = z::ersterMonat; zeile < z::ersterMonat + 12; ++zeile)
        text += summenzeile(rasterzeile(r, zeile), zeile + monatszeileversatz) + cr;
    text += cr;
    text += zellen(rasterzeile(r, z::gesamtsumme), 0, 1) + (d.einzeln ? jahressummen : dezemberbezüge) + cr;
    text += cr;
    text += std::string("davon") + cr + cr;
    // The month panel was a write of its own; every case line is one, the closing write begins last.
    text += "\r\n";
    for (int zeile = z::ersterFall; zeile <= static_cast<int>(r.size()) - 2; ++zeile)
        text += exportschreibvorgang(summenzeile(rasterzeile(r, zeile), zeile + fallzeileversatz));
    text += std::string(14, ' ');
    return text;
}

} // namespace verdanto

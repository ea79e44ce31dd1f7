// The export of the employer cost summary as the file's lines: the panel with the month and annual
// formulas, the case list from line 28 with formulas over each line's own number, in case order and
// grouped by cost centre, with single months and with running totals.
#include "interchange/kostenexport.h"

#include "interchange/exporttext.h"
#include "reports/costs/kostenbestand.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace verdanto {
namespace {

// The file's lines as a spreadsheet counts them: CR LF, CR alone and LF alone each end a line.
std::vector<std::string> dateizeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::string zeile;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            zeilen.push_back(zeile);
            zeile.clear();
        } else {
            zeile += text[i];
        }
    }
    if (!zeile.empty()) zeilen.push_back(zeile);
    return zeilen;
}

// The whole file as the writer puts it together.
std::vector<std::string> datei(const Kostenexportdaten& d) {
    return dateizeilen(exportschreibvorgang(exportkopf(2019, 2026y / December / 10d, hours(9) + minutes(5)) +
                                            kostenexport(d) + "\r"));
}

Kostenspalten spalten(std::initializer_list<std::pair<int, double>> werte) {
    Kostenspalten s{};
    for (const auto& [spalte, cent] : werte)
        s[static_cast<std::size_t>(spalte)] = cent;
    return s;
}

// The panel of a small year: month m has m * 1.000,00 in the first cost column, a window total in
// column 10 that the export never reads, and 10,00 of performance pay.
Kostenraster panel() {
    // The rows of the panel exist before the writers fill them, as in the window.
    Kostenraster r(static_cast<std::size_t>(kostenrasterzeile::ersterFall), kostenleerzeile());
    kostentitelschreiben(r);
    for (int m = 1; m <= 12; ++m)
        kostenmonatschreiben(r, m, spalten({{2, m * 100000.0}, {10, 99999999.0}, {13, 1000.0}}));
    kostengesamtsummeschreiben(r, 2019, spalten({{2, 7800000.0}, {13, 12000.0}}));
    return r;
}

Kostenexportdaten fallfolge(bool einzeln) {
    Kostenraster r = panel();
    r.push_back(kostenfallzeile(1, "Müller; Hans", spalten({{2, 1200000.0}, {11, -5000.0}, {13, 12000.0}})));
    r.push_back(kostenfallzeile(2, "=1+1", spalten({{3, 250050.0}})));
    r.push_back(kostenleerzeile());
    return {"Monatsgehälter - Gesamtzusammenstellung ", r, einzeln};
}

const std::string leer14(14, ' ');

TEST(Kostenexport, FallfolgeEinzelneMonate) {
    std::vector<std::string> erwartet = {
        leer14 + "Import aus VERDANTO2019",
        " am 10.12.2026 um 09:05:00 Uhr:;",
        "",
        "Monatsgehälter - Gesamtzusammenstellung ",
        "",
        "Nr.;Name;Beamten-;Angest.-;Arbeiter-;Versorg.;Soz.Vers.;Soz.Vers.;ATV;Steuern;Summe;Sachbezüge;Sonstiges;"
        "Gesamt-;davon;",
        ";;bezüge;verg.;löhne;Beamte;Angestellte;Arbeiter;Uml.+Zusch.;des AG.;Personalkosten;ATZ-Aufst.;"
        "(u.a.Umlagen);summe;Leist.entgelt;",
        "",
        "",
    };
    const char* monate[] = {"JANUAR", "FEBRUAR", "MÄRZ",      "APRIL",   "MAI",      "JUNI",
                            "JULI",   "AUGUST",  "SEPTEMBER", "OKTOBER", "NOVEMBER", "DEZEMBER"};
    for (int m = 1; m <= 12; ++m) {
        const std::string n = std::to_string(m + 9);
        erwartet.push_back(";" + std::string(monate[m - 1]) + ";" + std::to_string(m) +
                           ".000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;=summe(c" + n + ":J" + n + ");0,00;0,00;=summe(k" +
                           n + ":M" + n + ");10,00;");
    }
    const std::vector<std::string> rest = {
        "",
        ";GESAMTSUMME 2019;=summe(c10:c21);=summe(D10:D21);=summe(E10:E21);=summe(F10:F21);=summe(G10:G21);"
        "=summe(H10:H21);=summe(I10:I21);=summe(J10:J21);=summe(K10:K21);=summe(L10:L21);=summe(M10:M21);"
        "=summe(N10:N21);=summe(O10:O21);",
        "",
        "davon",
        "",
        "",
        leer14 + "1;Müller, Hans;12.000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;=summe(c28:J28);-50,00;0,00;"
                 "=summe(k28:M28);120,00;",
        leer14 + "2;'=1+1;0,00;2.500,50;0,00;0,00;0,00;0,00;0,00;0,00;=summe(c29:J29);0,00;0,00;=summe(k29:M29);0,00;",
        leer14,
        "",
    };
    erwartet.insert(erwartet.end(), rest.begin(), rest.end());
    EXPECT_EQ(datei(fallfolge(true)), erwartet);
    // The first January formula as it stands in line 10.
    EXPECT_NE(datei(fallfolge(true))[9].find("=summe(c10:J10);"), std::string::npos);
}

TEST(Kostenexport, AkkumuliertVerweistAufDenDezember) {
    const auto zeilen = datei(fallfolge(false));
    EXPECT_EQ(zeilen[22], ";GESAMTSUMME 2019;=c21;=d21;=e21;=f21;=g21;=h21;=i21;=j21;=k21;=l21;=m21;=n21;=O21;");
    // Everything else as with single months.
    auto einzeln = datei(fallfolge(true));
    einzeln[22] = zeilen[22];
    EXPECT_EQ(zeilen, einzeln);
}

TEST(Kostenexport, OhneFaelleEndetNachZeile27) {
    Kostenraster r = panel();
    r.push_back(kostenleerzeile());
    const auto zeilen = datei({"Monatsgehälter - Gesamtzusammenstellung ", r, true});
    ASSERT_EQ(zeilen.size(), 29u);
    EXPECT_EQ(zeilen[24], "davon");
    EXPECT_EQ(zeilen[26], "");
    // Then only the closing write.
    EXPECT_EQ(zeilen[27], leer14);
    EXPECT_EQ(zeilen[28], "");
}

TEST(Kostenexport, KostenstellenKopfUndSummeAlsZeilen) {
    Kostenraster r = panel();
    r.push_back(kostenüberschrift(false, "Verwaltung"));
    r.push_back(kostenfallzeile(5, "Verwaltungsfall", spalten({{2, 3600000.0}})));
    r.push_back(kostensummenzeile(spalten({{2, 3600000.0}})));
    r.push_back(kostenleerzeile());
    r.push_back(kostenüberschrift(true, "Bauhof"));
    r.push_back(kostenleerzeile());
    const auto zeilen = datei({"Monatsgehälter für Verwaltung", r, true});
    EXPECT_EQ(zeilen[3], "Monatsgehälter für Verwaltung");
    EXPECT_EQ(zeilen[27], leer14 + ";Verwaltung;;;;;;;;;=summe(c28:J28);;;=summe(k28:M28);;");
    EXPECT_EQ(zeilen[28], leer14 + "5;Verwaltungsfall;36.000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;=summe(c29:J29);"
                                   "0,00;0,00;=summe(k29:M29);0,00;");
    EXPECT_EQ(zeilen[29], leer14 + ";Summe;36.000,00;0,00;0,00;0,00;0,00;0,00;0,00;0,00;=summe(c30:J30);0,00;0,00;"
                                   "=summe(k30:M30);0,00;");
    EXPECT_EQ(zeilen[30], leer14 + ";;;;;;;;;;=summe(c31:J31);;;=summe(k31:M31);;");
    // "." marks a cost centre of the grouped list; the grid's last (empty) row is not written.
    EXPECT_EQ(zeilen[31], leer14 + ".;Bauhof;;;;;;;;;=summe(c32:J32);;;=summe(k32:M32);;");
    EXPECT_EQ(zeilen[32], leer14);
    EXPECT_EQ(zeilen.size(), 34u);
}

// The window's own summary: the caption, the switch and the rows as the window shows them.
using Kostenexportbestand = test::Kostenbestand;

TEST_F(Kostenexportbestand, AusDerAufstellung) {
    Kostenaufstellung a = geladen();
    Kostenexportdaten d = kostenexportdaten(a);
    EXPECT_TRUE(d.einzeln);
    EXPECT_EQ(d.fenstertitel, "Monatsgehälter - Gesamtzusammenstellung ");
    auto zeilen = datei(d);
    // Cases 1, 2, 4, 5, 6 (case 3 has no cost), then the closing write.
    ASSERT_EQ(zeilen.size(), 27u + 5u + 2u);
    EXPECT_EQ(zeilen[27].substr(0, 25), leer14 + "1;Wechsler;");
    EXPECT_EQ(zeilen[31].substr(0, 25), leer14 + "6;Nordfall;");

    a.akkumulierenwählen(true);
    zeilen = datei(kostenexportdaten(a));
    EXPECT_EQ(zeilen[22].substr(0, 30), ";GESAMTSUMME 2019;=c21;=d21;=e");

    Kostenfortschritt still;
    a.kostenstellengruppieren(still);
    d = kostenexportdaten(a);
    zeilen = datei(d);
    // Every row of the grouped list between row 22 and the last one is a line, numbered as it lies.
    const std::size_t reihen = d.raster.size() - 1 - static_cast<std::size_t>(kostenrasterzeile::ersterFall);
    ASSERT_EQ(zeilen.size(), 27u + reihen + 2u);
    for (std::size_t i = 0; i < reihen; ++i) {
        const std::string n = std::to_string(28 + i);
        EXPECT_NE(zeilen[27 + i].find("=summe(c" + n + ":J" + n + ");"), std::string::npos) << zeilen[27 + i];
        EXPECT_EQ(zeilen[27 + i].substr(0, 14), leer14);
    }
}

} // namespace
} // namespace verdanto

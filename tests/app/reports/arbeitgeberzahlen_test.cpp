// Every figure the month calculation stores is shown, printed and exported as it stored it. A table of
// cases is calculated through the year by the month calculation; then every view, printout and export
// that shows employer figures is made from the user area as the program makes it, and each employer
// share, levy, deduction and payout it shows is compared with the stored month records, cent for cent,
// month by month and summed over the year. The printouts are read from the recording surface, the
// exports from their text.

#include "calc/rechenfall.h"

#include "app/reports/jahresuebersichtfall.h"
#include "assistants/parttime/vergleichstabelle.h"
#include "assistants/parttimeretirement/altersteilzeitdienst.h"
#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "deductions/umlagen.h"
#include "interchange/exportdateizeilen.h"
#include "interchange/jahresexport.h"
#include "interchange/monatsexport.h"
#include "lines/programmzeilen.h"
#include "lines/spaltenanzeige.h"
#include "reports/annual/aguebersichtdruck.h"
#include "reports/annual/jahresblaetter.h"
#include "reports/annual/jahresuebersicht.h"
#include "reports/costs/kostenaufstellung.h"
#include "reports/costs/kostendruck.h"
#include "reports/costs/kostenlistendruck.h"
#include "reports/payprintout/abrechnung.h"
#include "reports/payprintout/agaufwand.h"
#include "reports/payprintout/gehaltsberechnung.h"
#include "reports/payprintout/gehaltsdruckstand.h"
#include "reports/preview/druckkontext.h"
#include "reports/statements/beitragsjahresnachweis.h"
#include "reports/statements/beitragsnachweisfall.h"
#include "reports/statements/kassennachweis.h"
#include "reports/statements/knappschaftsnachweis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdanto {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using test::eingabe;
using test::Rechenfall;
using test::wahl;

constexpr int fall = 1;

// ---- the stored figures

// What a month stored, in cents (employee deductions negative, as stored).
struct Gespeichert {
    std::int64_t kv = 0, pv = 0, rv = 0, av = 0;         // employer shares
    std::int64_t u1 = 0, u2 = 0, u3 = 0;                 // levies
    std::int64_t brutto = 0, auszahlung = 0;             // gross pay, payout
    std::int64_t ankv = 0, anpv = 0, anrv = 0, anav = 0; // employee contributions
    std::int64_t anzusatzkv = 0, anzusatzpv = 0;         // employee-only additional contributions
    std::int64_t lohnsteuer = 0;

    std::int64_t sv() const { return kv + pv + rv + av; }
    std::int64_t umlagen() const { return u1 + u2 + u3; }

    Gespeichert& operator+=(const Gespeichert& g) {
        for (auto [ziel, wert] : {std::pair{&kv, g.kv},
                                  {&pv, g.pv},
                                  {&rv, g.rv},
                                  {&av, g.av},
                                  {&u1, g.u1},
                                  {&u2, g.u2},
                                  {&u3, g.u3},
                                  {&brutto, g.brutto},
                                  {&auszahlung, g.auszahlung},
                                  {&ankv, g.ankv},
                                  {&anpv, g.anpv},
                                  {&anrv, g.anrv},
                                  {&anav, g.anav},
                                  {&anzusatzkv, g.anzusatzkv},
                                  {&anzusatzpv, g.anzusatzpv},
                                  {&lohnsteuer, g.lohnsteuer}})
            *ziel += wert;
        return *this;
    }
};

Gespeichert gespeichert(const Monatssatz& s) {
    const auto r = [&s](int k) { return std::int64_t{s.rechenwerte.at(static_cast<std::size_t>(k))}; };
    const auto w = [&s](int k) { return std::int64_t{s.werte.at(static_cast<std::size_t>(k))}; };
    Gespeichert g;
    g.kv = r(0);
    g.pv = r(1);
    g.rv = r(2);
    g.av = r(3);
    g.u1 = r(monatsrechenwert::umlageu1);
    g.u2 = r(monatsrechenwert::umlageu2);
    g.u3 = r(monatsrechenwert::insolvenzumlage);
    g.brutto = w(22);
    g.auszahlung = w(45);
    g.ankv = w(37);
    g.anpv = w(38);
    g.anrv = w(39);
    g.anav = w(40);
    g.anzusatzkv = r(26);
    g.anzusatzpv = r(27);
    g.lohnsteuer = w(33);
    return g;
}

// Cents as the grids, sheets and listings show them.
std::string geld(std::int64_t cent) {
    return zahlformatieren(Waehrung::voncent(cent), "###,##0.00");
}
// Cents as the month export writes them ("12,5").
std::string exportgeld(std::int64_t cent) {
    return monatsexportbetrag(cent);
}

// ---- the cases

struct Arbeitgeberfall {
    const char* name;
    int jahr;
    Rechenfall::Eingaben eingaben;
    int kasse = 5;             // insurer of line 46
    int zusatzhundertstel = 0; // its additional rate, hundredths of a percent (0: as the year has it)
    bool altersteilzeit = false;
    int zusatzhundertstelabjuli = 0; // the rate from July when above 0
};

void pflichten(Monatsrechnung& m, bool u1, bool u2, bool u3) {
    m.aktstammsatz.u1pflicht = u1 ? -1 : 0;
    m.aktstammsatz.u2pflicht = u2 ? -1 : 0;
    m.aktstammsatz.insolvenzgeldpflicht = u3 ? -1 : 0;
}

// The default case of a user area (relation 25) with its base pay typed, insured by insurer 5.
Rechenfall::Eingaben eingetippt(std::int32_t cent, bool u3) {
    return [cent, u3](Monatsrechnung& m, int) {
        eingabe(m, 7, cent);
        wahl(m, 46, 5);
        pflichten(m, true, true, u3);
    };
}

// TV-L E 13 step 3 in Nordrhein-Westfalen (relation 11, area 10, group option 2, step option 2).
void tvle13(Monatsrechnung& m) {
    test::angestellter(m);
    wahl(m, 2, 10);
    wahl(m, 4, 11);
    wahl(m, 5, 2);
    wahl(m, 7, 2);
    wahl(m, 46, 5);
}

// TVöD Bund E 6 step 2 in the federal area (relation 10, area 3, group option 10, step option 1) from
// 1 September 2019; before it the default case with no pay typed.
void tvöde6abseptember(Monatsrechnung& m, int monat) {
    if (monat < 8) {
        eingetippt(0, true)(m, monat);
        return;
    }
    test::angestellter(m);
    wahl(m, 2, 3);
    wahl(m, 4, 10);
    wahl(m, 5, 10);
    wahl(m, 7, 1);
    wahl(m, 46, 5);
    pflichten(m, true, true, true);
}

const std::vector<Arbeitgeberfall>& fälle() {
    static const std::vector<Arbeitgeberfall> liste = {
        {"3000 Euro 2019, Zusatzbeitrag 0,9 %, umlagepflichtig", 2019, eingetippt(300000, true), 5, 90},
        {"TV-L E 13 Stufe 3 2019, nicht insolvenzgeldumlagepflichtig", 2019,
         [](Monatsrechnung& m, int) {
             tvle13(m);
             pflichten(m, false, true, false);
         },
         5, 90},
        {"privat versichert 2019", 2019,
         [](Monatsrechnung& m, int monat) {
             eingetippt(420000, true)(m, monat);
             wahl(m, 52, 1);
         }},
        // An insurer with an additional rate of its own, raised in July: 1,28 %, then 1,50 %.
        {"3000 Euro 2019, Zusatzbeitrag 1,28 %, ab Juli 1,5 %", 2019, eingetippt(300000, true), 5, 128, false,
         150},
        {"2018: Zusatzbeitrag beim Arbeitnehmer", 2018, eingetippt(300000, true), 5, 100},
        {"2020 ohne Insolvenzgeldumlage", 2020, eingetippt(510000, false), 5, 110},
        {"Minijob 2019", 2019, [](Monatsrechnung& m, int) { test::kleinstjobeinrichten(m, 3); }},
        {"Bundesbeamter A 9 2019", 2019,
         [](Monatsrechnung& m, int) {
             test::tabellenfall(m, 3, 0, 9, 2);
             wahl(m, 25, 40);
             m.lstspalte.fill(-1);
             pflichten(m, false, false, false);
         }},
        // The same as the relation's handler leaves a civil servant: no pay line liable to social
        // insurance, no statutory insurance chosen; nothing booked, no contribution rows.
        {"Bundesbeamter A 9 2019 ohne SV", 2019,
         [](Monatsrechnung& m, int) {
             test::tabellenfall(m, 3, 0, 9, 2);
             wahl(m, 25, 40);
             m.lstspalte.fill(-1);
             m.sozspalte.fill(0);
             for (const auto& [zeile, option] :
                  {std::pair{37, 123}, {52, 3}, {38, 4}, {39, 1}, {40, 2}, {26, 0}})
                 wahl(m, zeile, option);
             pflichten(m, false, false, false);
         }},
        // A federal civil servant whose pay lines were made liable to social insurance by hand (the S
        // flags): the month stores the contributions, and every view shows them.
        {"Bundesbeamter A 9 Stufe 6 2019, SV-pflichtig von Hand", 2019,
         [](Monatsrechnung& m, int) {
             test::tabellenfall(m, 3, 0, 9, 5);
             wahl(m, 25, 40);
             m.lstspalte.fill(-1);
             m.sozspalte.fill(-1);
             pflichten(m, false, false, false);
         }},
        {"Altersteilzeit TV-L 2019", 2019,
         [](Monatsrechnung& m, int) {
             tvle13(m);
             wahl(m, 22, 2);
             wahl(m, 34, 8);
             pflichten(m, true, true, true);
         },
         5, 90, true},
        {"TVöD Bund E 6 ab 1. September 2019, Jahressonderzahlung im November", 2019, tvöde6abseptember, 5,
         90},
    };
    return liste;
}

// One case calculated through its year, with the lists the main window would hold for it.
struct Jahresfall {
    const Arbeitgeberfall& fall;
    std::unique_ptr<Rechenfall> f;
    Altersteilzeitdienst atz;
    std::array<Monatssatz, 12> monate{};
    std::array<Gespeichert, 13> soll{}; // months 1..12 at [0..11], the year at [12]
    Programmzeilen zeilen;
    FesteUhr uhr{2019y / December / 10d};

    explicit Jahresfall(const Arbeitgeberfall& a) : fall(a) {
        const fs::path daten = VERDANTO_PROGRAMMDATEN;
        f = std::make_unique<Rechenfall>(daten / "Tarife", a.jahr, daten / "Texte");
        if (a.altersteilzeit) f->rechendienste.hinzufügen(atz);
        if (a.zusatzhundertstel > 0)
            for (int m = 0; m < 12; ++m)
                f->zustand.parameter.kassensatz(4, m, a.kasse) =
                    Waehrung::vonganz(m >= 6 && a.zusatzhundertstelabjuli > 0 ? a.zusatzhundertstelabjuli
                                                                              : a.zusatzhundertstel);
        f->jahrrechnen(a.eingaben);
        for (int m = 0; m < 12; ++m) {
            monate[static_cast<std::size_t>(m)] = f->gespeichert(m);
            soll[static_cast<std::size_t>(m)] = gespeichert(monate[static_cast<std::size_t>(m)]);
            soll[12] += soll[static_cast<std::size_t>(m)];
        }
        Monatslauf lauf = f->rechner.lauf(f->zustand);
        programmzeilenbilden(zeilen, lauf, f->meldungen);
    }
    Programmzustand& z() { return f->zustand; }
    const Gespeichert& monat(int m) const { return soll[static_cast<std::size_t>(m - 1)]; } // 1..12, 13
};

// ---- reading printed pages

// The texts of a printed document, line by line.
class Druckbild {
public:
    explicit Druckbild(const std::function<void(Zeichenflaeche&)>& bericht) {
        bericht(fläche_);
        for (const Seite& s : fläche_.seiten())
            for (const Textlauf& t : s.texte())
                läufe_.push_back(t);
    }
    // The runs of the line of the `welche`-th run (from 0) that begins with `anfang`, left to right;
    // empty when there is none.
    std::vector<Textlauf> zeile(const std::string& anfang, int welche = 0) const {
        for (const Textlauf& t : läufe_)
            if (t.text.starts_with(anfang) && welche-- == 0) return zeilevon(t);
        return {};
    }
    // The lines below the line of `anfang`, top to bottom, each left to right.
    std::vector<std::vector<Textlauf>> zeilenunter(const std::string& anfang) const {
        std::vector<std::vector<Textlauf>> zeilen;
        const std::vector<Textlauf> anker = zeile(anfang);
        if (anker.empty()) return zeilen;
        for (const Textlauf& t : läufe_) {
            const bool darunter = t.seite > anker.front().seite ||
                                  (t.seite == anker.front().seite && t.y > anker.front().y + zeilenabstand);
            if (!darunter) continue;
            const auto gleich = [&t](const std::vector<Textlauf>& z) {
                return z.front().seite == t.seite && std::abs(z.front().y - t.y) < zeilenabstand;
            };
            if (std::none_of(zeilen.begin(), zeilen.end(), gleich)) zeilen.push_back(zeilevon(t));
        }
        std::sort(zeilen.begin(), zeilen.end(), [](const auto& a, const auto& b) {
            return a.front().seite != b.front().seite ? a.front().seite < b.front().seite
                                                      : a.front().y < b.front().y;
        });
        return zeilen;
    }
    bool enthält(const std::string& anfang) const { return !zeile(anfang).empty(); }

    // The text of a line's run that ends at `zoll` (right-aligned cells); empty when there is none.
    static std::string amende(const std::vector<Textlauf>& zeile, double zoll) {
        for (const Textlauf& t : zeile)
            if (std::abs(t.endezoll() - zoll) < 0.01) return t.text;
        return {};
    }

private:
    static constexpr double zeilenabstand = 20; // twips: runs closer than this share a line

    std::vector<Textlauf> zeilevon(const Textlauf& anker) const {
        std::vector<Textlauf> zeile;
        for (const Textlauf& t : läufe_)
            if (t.seite == anker.seite && std::abs(t.y - anker.y) < zeilenabstand) zeile.push_back(t);
        std::sort(zeile.begin(), zeile.end(), [](const Textlauf& a, const Textlauf& b) { return a.x < b.x; });
        return zeile;
    }

    Aufzeichnungsflaeche fläche_;
    std::vector<Textlauf> läufe_;
};

// ---- the checks, one per view, printout and export

using Feld = std::int64_t (*)(const Gespeichert&);

struct Rasterzeile {
    int zeile;
    Feld feld;
    const char* was;
};

Jahresraster ansicht(Jahresfall& j, int code) {
    Jahresübersichtzustand ü;
    ü.ansicht = code;
    ü.übersichtsfall = fall;
    return jahresansichtbilden(j.z(), j.zeilen, ü, 12000, 19200);
}

// The rows of a view with the months in columns 1..12 and the year in column 13, against the stored
// figures.
void rasterzeilenprüfen(Jahresfall& j, int code, const std::vector<Rasterzeile>& zeilen) {
    const Jahresraster r = ansicht(j, code);
    for (const Rasterzeile& z : zeilen)
        for (int m = 1; m <= 13; ++m)
            EXPECT_EQ(r.text(z.zeile, m), geld(z.feld(j.monat(m))))
                << "Ansicht " << code << " " << z.was << ", Monat " << m;
}

void ansicht41prüfen(Jahresfall& j) {
    rasterzeilenprüfen(j, ansichtarbeitgeberaufwand,
                       {{15, [](const Gespeichert& g) { return g.brutto; }, "Brutto"},
                        {25, [](const Gespeichert& g) { return g.kv; }, "KV-Anteil des AG"},
                        {26, [](const Gespeichert& g) { return g.pv; }, "PV-Anteil des AG"},
                        {27, [](const Gespeichert& g) { return g.rv; }, "RV-Anteil des AG"},
                        {28, [](const Gespeichert& g) { return g.av; }, "AV-Anteil des AG"},
                        {42, [](const Gespeichert& g) { return g.u1; }, "U1"},
                        {43, [](const Gespeichert& g) { return g.u2; }, "U2"},
                        {44, [](const Gespeichert& g) { return g.u3; }, "U3"}});
}

void ansicht40prüfen(Jahresfall& j) {
    rasterzeilenprüfen(j, ansichtmonatsgehälter,
                       {{15, [](const Gespeichert& g) { return g.brutto; }, "Brutto"},
                        {31, [](const Gespeichert& g) { return g.ankv; }, "KV des AN"},
                        {32, [](const Gespeichert& g) { return g.anpv; }, "PV des AN"},
                        {33, [](const Gespeichert& g) { return g.anrv; }, "RV des AN"},
                        {34, [](const Gespeichert& g) { return g.anav; }, "AV des AN"},
                        {42, [](const Gespeichert& g) { return g.auszahlung; }, "Auszahlung"}});
}

// View 39 has the months in rows: gross pay in column 4 of the upper table; the employer's shares in
// column 2 and the levies in column 8 of the lower one (none of the cases has benefits the employer
// bears, which column 8 would add).
void ansicht39prüfen(Jahresfall& j) {
    const Jahresraster r = ansicht(j, ansichtgehaltundaufwand);
    for (int m = 1; m <= 13; ++m) {
        const int oben = m == 13 ? 18 : 4 + m, unten = m == 13 ? 39 : 25 + m;
        const Gespeichert& g = j.monat(m);
        EXPECT_EQ(r.text(oben, 4), geld(g.brutto)) << "Ansicht 39 Brutto, Monat " << m;
        EXPECT_EQ(r.text(unten, 2), geld(g.sv())) << "Ansicht 39 AG-Anteile, Monat " << m;
        EXPECT_EQ(r.text(unten, 8), geld(g.umlagen())) << "Ansicht 39 Umlagen, Monat " << m;
    }
}

// The annual export of views 39, 40 and 41: the cells hold the grid's texts, which are the stored
// figures (the year is a formula over them).
void jahresexportprüfen(Jahresfall& j) {
    const auto datei = [&j](int code) {
        Jahresexport d;
        d.ansicht = code;
        d.titel = "Jahresübersicht";
        d.raster = ansicht(j, code);
        d.mittelteila = d.mittelteilb = jahresmittelteil(d.raster);
        return test::exportdateizeilen(jahresexporttext(d));
    };
    const auto zelle = [](const std::vector<std::string>& zeilen, int zeile, int spalte) {
        const auto zellen = test::exportzellen(zeilen.at(static_cast<std::size_t>(zeile)));
        return static_cast<std::size_t>(spalte) < zellen.size()
                   ? getrimmt(zellen[static_cast<std::size_t>(spalte)])
                   : std::string();
    };
    const auto a41 = datei(ansichtarbeitgeberaufwand);
    const auto a40 = datei(ansichtmonatsgehälter);
    const auto a39 = datei(ansichtgehaltundaufwand);
    for (int m = 1; m <= 12; ++m) {
        const Gespeichert& g = j.monat(m);
        // View 41: rows 25..36 on file lines 43..54, rows 40..44 on 57..61.
        EXPECT_EQ(zelle(a41, 43, m), geld(g.kv)) << "Export 41 KV, Monat " << m;
        EXPECT_EQ(zelle(a41, 44, m), geld(g.pv)) << "Export 41 PV, Monat " << m;
        EXPECT_EQ(zelle(a41, 45, m), geld(g.rv)) << "Export 41 RV, Monat " << m;
        EXPECT_EQ(zelle(a41, 46, m), geld(g.av)) << "Export 41 AV, Monat " << m;
        EXPECT_EQ(zelle(a41, 59, m), geld(g.u1)) << "Export 41 U1, Monat " << m;
        EXPECT_EQ(zelle(a41, 60, m), geld(g.u2)) << "Export 41 U2, Monat " << m;
        EXPECT_EQ(zelle(a41, 61, m), geld(g.u3)) << "Export 41 U3, Monat " << m;
        // View 40: rows 25..40 on file lines 43..58.
        EXPECT_EQ(zelle(a40, 49, m), geld(g.ankv)) << "Export 40 KV des AN, Monat " << m;
        EXPECT_EQ(zelle(a40, 52, m), geld(g.anav)) << "Export 40 AV des AN, Monat " << m;
        // View 39: the lower table's months on file lines 34..45.
        EXPECT_EQ(zelle(a39, 33 + m, 2), geld(g.sv())) << "Export 39 AG-Anteile, Monat " << m;
        EXPECT_EQ(zelle(a39, 33 + m, 8), geld(g.umlagen())) << "Export 39 Umlagen, Monat " << m;
    }
}

// A printed annual sheet: the rows of a section in print order, each with its twelve months and the
// year right-aligned at the sheet's stops. `zeilen` lists, in the sheet's order, the figure of every
// row the section may print; rows whose year is not positive (`nurpositiv`) or zero are left out.
using Blattfeld = Feld;
void blattabschnittprüfen(const Druckbild& d, const std::string& anker, const std::vector<Blattfeld>& felder,
                          bool nurpositiv, const Jahresfall& j, const std::string& was) {
    std::vector<Blattfeld> gedruckt;
    for (Blattfeld feld : felder) {
        const std::int64_t jahr = feld(j.monat(13));
        if (nurpositiv ? jahr > 0 : jahr != 0) gedruckt.push_back(feld);
    }
    const auto zeilen = d.zeilenunter(anker);
    ASSERT_GE(zeilen.size(), gedruckt.size()) << was;
    for (std::size_t i = 0; i < gedruckt.size(); ++i)
        for (int m = 1; m <= 13; ++m)
            EXPECT_EQ(Druckbild::amende(zeilen[i], blatttabulator(m)), geld(gedruckt[i](j.monat(m))))
                << was << ", Zeile " << i << " (" << zeilen[i].front().text << "), Monat " << m;
}

void jahresblätterprüfen(Jahresfall& j) {
    const Jahresblatt ag = jahresblattbilden(j.z(), j.zeilen, ansichtarbeitgeberaufwand, fall, true, j.uhr);
    const Druckbild agdruck([&ag](Zeichenflaeche& f) { jahresblattdrucken(f, ag); });
    // The employer's four shares stand first below the insurance rates; the levies follow the
    // ancillary costs, U3 the last of them.
    blattabschnittprüfen(
        agdruck, "      KV-Beitragssatz",
        {[](const Gespeichert& g) { return g.kv; }, [](const Gespeichert& g) { return g.pv; },
         [](const Gespeichert& g) { return g.rv; }, [](const Gespeichert& g) { return g.av; }},
        true, j, "Arbeitgeberaufwand gedruckt");
    for (const auto& [text, feld] :
         {std::pair<const char*, Blattfeld>{"U1 für Entgeltfortzahlung",
                                            [](const Gespeichert& g) { return g.u1; }},
          {"U2 für Mutterschutz", [](const Gespeichert& g) { return g.u2; }},
          {"U3 für Insolvenzgeld", [](const Gespeichert& g) { return g.u3; }}}) {
        const std::int64_t jahr = feld(j.monat(13));
        const auto zeile = agdruck.zeile(text);
        ASSERT_EQ(zeile.empty(), jahr <= 0) << text;
        for (int m = 1; m <= 13 && !zeile.empty(); ++m)
            EXPECT_EQ(Druckbild::amende(zeile, blatttabulator(m)), geld(feld(j.monat(m))))
                << text << " " << m;
    }

    const Jahresblatt an = jahresblattbilden(j.z(), j.zeilen, ansichtmonatsgehälter, fall, true, j.uhr);
    const Druckbild andruck([&an](Zeichenflaeche& f) { jahresblattdrucken(f, an); });
    const auto auszahlung = andruck.zeile("A U S Z A H L U N G");
    ASSERT_FALSE(auszahlung.empty());
    for (int m = 1; m <= 13; ++m)
        EXPECT_EQ(Druckbild::amende(auszahlung, blatttabulator(m)), geld(j.monat(m).auszahlung)) << m;
}

// The printed overview of view 39: each month line of the cost table shows the shares and levies.
void aguebersichtprüfen(Jahresfall& j) {
    Agübersichtdruck a;
    a.raster = ansicht(j, ansichtgehaltundaufwand);
    a.fallname = "Fall";
    a.arbeitsjahr = j.fall.jahr;
    const Druckbild d([&a](Zeichenflaeche& f) { AG_Übersicht2(f, a); });
    const char* namen[] = {"Jan",  "Feb", "März", "April", "Mai", "Juni",
                           "Juli", "Aug", "Sept", "Okt",   "Nov", "Dez"};
    for (int m = 1; m <= 12; ++m) {
        // The second line of the month: the cost table.
        const auto zeile = d.zeile(namen[m - 1], 1);
        ASSERT_FALSE(zeile.empty()) << namen[m - 1];
        std::vector<std::string> texte;
        for (const Textlauf& t : zeile)
            texte.push_back(getrimmt(t.text));
        const Gespeichert& g = j.monat(m);
        EXPECT_NE(std::find(texte.begin(), texte.end(), geld(g.sv())), texte.end()) << "AG-Übersicht " << m;
        EXPECT_NE(std::find(texte.begin(), texte.end(), geld(g.umlagen())), texte.end())
            << "AG-Übersicht " << m;
    }
}

// The cost summary books every month as stored: the shares into the column of the month's group, the
// levies into "Sonstiges"; its salary listing prints the case's year.
void kostenaufstellungprüfen(Jahresfall& j) {
    Kostenaufstellung a(j.z().stand);
    Kostenfortschritt still;
    a.fälleladen(j.z().dateien, still);
    for (int m = 1; m <= 12; ++m) {
        const Kostenspalten& k = a.fallmonat(fall, m);
        const Gespeichert& g = j.monat(m);
        const int dv = j.monate[static_cast<std::size_t>(m - 1)].auswahlelement(4);
        const Dienstgruppe gruppe = dienstgruppe(dv);
        // A civil servant's shares (pay made liable by hand) have no column of their own: they are
        // booked with the employees'.
        const double sv = gruppe == Dienstgruppe::arbeiter ? k[kostenspalte::sozversarbeiter]
                                                           : k[kostenspalte::sozversangestellte];
        if (gruppe != Dienstgruppe::keine) {
            EXPECT_EQ(sv, static_cast<double>(g.sv())) << "Kosten AG-Anteile, Monat " << m;
            const double bezüge = k[kostenspalte::beamtenbezüge] + k[kostenspalte::angestelltenvergütung] +
                                  k[kostenspalte::arbeiterlöhne];
            EXPECT_EQ(bezüge, static_cast<double>(g.brutto)) << "Kosten Bezüge, Monat " << m;
        }
        EXPECT_EQ(k[kostenspalte::sonstiges], static_cast<double>(g.umlagen()))
            << "Kosten Sonstiges, Monat " << m;
    }
    const Kostendruckdaten d = kostendruckdatenbilden(
        a, kostendruckkopfbilden(j.z().stand.akteinstellungssatz, j.fall.jahr, 0, j.uhr), false);
    const auto zeile = std::find_if(d.liste.begin(), d.liste.end(), [](const Kostenrasterzeile& z) {
        return z.art == Kostenzeilenart::fall && z.fallnummer == fall;
    });
    ASSERT_NE(zeile, d.liste.end());
    EXPECT_EQ(zeile->werte[kostenspalte::sonstiges], static_cast<double>(j.monat(13).umlagen()));
    const Druckbild liste([&d](Zeichenflaeche& f) { gehälterlistedrucken(f, d); });
    // The case's line, found by its name as the listing prints it.
    const auto gedruckt = liste.zeile(zeichenkuerzen(rechtstrimmen(zeile->texte[1]), 14));
    ASSERT_FALSE(gedruckt.empty());
    std::string text;
    for (const Textlauf& t : gedruckt)
        text += t.text + "|";
    EXPECT_NE(text.find(getrimmt(sachundgemeinkosten(zeile->werte))), std::string::npos) << text;
}

// The month export of every month: the employer's shares, the levies, the employee's contributions.
void monatsexportprüfen(Jahresfall& j) {
    Programmzustand& z = j.z();
    Auswahllisten listen = j.zeilen.listen;
    for (int m = 0; m < 12; ++m) {
        z.rechnung.zeilenauswahl[20] = static_cast<std::int16_t>(m);
        z.stand.aktmonat = m + 1;
        // Shown as the program shows a month: loaded and calculated.
        fallmonatholen(z, j.f->dienste);
        j.f->rechner.monatberechnen(z);
        const Monatsexportstand s =
            monatsexportstandaufnehmen(z, j.f->rechner.stand(), listen, spaltenanzeigen(z.rechnung));
        const auto zeilen = test::exportdateizeilen(monatsexport(s));
        const auto wert = [&zeilen](int zeile) {
            const auto zellen = test::exportzellen(zeilen.at(static_cast<std::size_t>(zeile)));
            return zellen.size() > 3 ? zellen[3] : std::string();
        };
        const Gespeichert& g = j.monat(m + 1);
        EXPECT_EQ(wert(63), exportgeld(g.brutto)) << "Monatsexport Brutto " << m;
        EXPECT_EQ(wert(64), exportgeld(g.kv)) << "Monatsexport KV " << m;
        EXPECT_EQ(wert(65), exportgeld(g.pv)) << "Monatsexport PV " << m;
        EXPECT_EQ(wert(66), exportgeld(g.rv)) << "Monatsexport RV " << m;
        EXPECT_EQ(wert(67), exportgeld(g.av)) << "Monatsexport AV " << m;
        EXPECT_EQ(wert(73), exportgeld(g.u1)) << "Monatsexport U1 " << m;
        EXPECT_EQ(wert(74), exportgeld(g.u2)) << "Monatsexport U2 " << m;
        EXPECT_EQ(wert(75), exportgeld(g.u3)) << "Monatsexport U3 " << m;
        EXPECT_EQ(wert(49), exportgeld(g.ankv)) << "Monatsexport KV des AN " << m;
        EXPECT_EQ(wert(46), exportgeld(g.lohnsteuer)) << "Monatsexport Lohnsteuer " << m;
        // Line 54 is line 26, the employee's additional contributions: its amount as stored, its text
        // with the rate of the insurer in the month the amount was calculated with (from 2019 the
        // employee's half), whatever rate the year's list of line 26 names.
        const Monatssatz& satz = j.monate[static_cast<std::size_t>(m)];
        EXPECT_EQ(wert(54), exportgeld(satz.werte[26])) << "Monatsexport Zeile 26 " << m;
        const int zusatz = m >= 6 && j.fall.zusatzhundertstelabjuli > 0 ? j.fall.zusatzhundertstelabjuli
                                                                        : j.fall.zusatzhundertstel;
        const int option = satz.auswahlelement(26);
        if (zusatz > 0 && (option == 1 || option == 3)) {
            const double satzprozent = zusatz / (j.fall.jahr >= 2019 ? 200.0 : 100.0);
            const std::string genannt = zahlformatieren(satzprozent, "#0.00") + "%";
            const std::string text = test::exportzellen(zeilen.at(54)).at(0);
            EXPECT_NE(text.find(genannt), std::string::npos) << text << ", Monat " << m + 1;
            EXPECT_EQ(listen[26][option].find(genannt), std::string::npos) << listen[26][option];
        }
    }
}

// The salary comparison in the employer's view: a stored month against itself.
void gehaltsvergleichprüfen(Jahresfall& j) {
    for (int m = 1; m <= 12; ++m) {
        Vergleichstabelle t;
        const Vergleichsmonat q{j.monate[static_cast<std::size_t>(m - 1)]};
        vergleichsspaltefüllen(t, true, q, Vergleichsansicht::arbeitgeber);
        const Gespeichert& g = j.monat(m);
        EXPECT_EQ(t.wert(untena, 12), Waehrung::vonganz(g.brutto)) << "Vergleich Brutto " << m;
        EXPECT_EQ(t.wert(untena, 14), Waehrung::vonganz(g.kv)) << "Vergleich KV " << m;
        EXPECT_EQ(t.wert(untena, 15), Waehrung::vonganz(g.pv)) << "Vergleich PV " << m;
        EXPECT_EQ(t.wert(untena, 16), Waehrung::vonganz(g.rv)) << "Vergleich RV " << m;
        EXPECT_EQ(t.wert(untena, 17), Waehrung::vonganz(g.av)) << "Vergleich AV " << m;
        EXPECT_EQ(t.wert(untena, 28), Waehrung::vonganz(g.umlagen())) << "Vergleich Umlagen " << m;
    }
}

// The contribution statements: the insurer's statement of every month and the case's year print the
// levies and, with the employer's half of the additional contribution in its own column, his shares.
void beitragsnachweiseprüfen(Jahresfall& j) {
    const Nachweistabulatoren tab = beitragstabulatoren();
    const auto spalte = [&tab](const std::vector<Textlauf>& zeile, int k) {
        return Druckbild::amende(zeile, tab[static_cast<std::size_t>(k)]);
    };
    Beitragsjahresnachweis n;
    n.jahr = j.fall.jahr;
    n.fallname = "Fall";
    n.insolvenzumlage = j.z().parameter.insolvenzumlage;
    n.monate = beitragsjahrlesen(j.z().dateien, fall);
    n.kassennamen.assign(36, "Kasse");
    const Druckbild d([&n](Zeichenflaeche& f) { beitragsjahresnachweis(f, n); });
    for (int m = 1; m <= 12; ++m) {
        const Beitragswerte& w = n.monate[static_cast<std::size_t>(m - 1)];
        // Only the relations 9 to 27 have pension, unemployment and levy cells (civil servants have none).
        if (w.dienstverhältnis < 9 || w.dienstverhältnis > 27) continue;
        char marke[16];
        std::snprintf(marke, sizeof marke, "%02d. %d", m, j.fall.jahr);
        const auto zeile = d.zeile(marke);
        ASSERT_FALSE(zeile.empty()) << marke;
        const Gespeichert& g = j.monat(m);
        EXPECT_EQ(spalte(zeile, 15), geld(g.u1)) << "Jahresnachweis U1 " << m;
        EXPECT_EQ(spalte(zeile, 16), geld(g.u2)) << "Jahresnachweis U2 " << m;
        EXPECT_EQ(spalte(zeile, 17), geld(g.u3)) << "Jahresnachweis U3 " << m;
        if (w.rvwert <= 0) {
            EXPECT_EQ(spalte(zeile, 11), geld(g.rv)) << "Jahresnachweis RV " << m;
        }
        EXPECT_EQ(spalte(zeile, 13), geld(g.av)) << "Jahresnachweis AV " << m;
    }
}

// The monthly statements: the insurer's statement (the mini-job centre's for a small job) of every month
// lists the case with its shares and levies as stored.
void monatsnachweiseprüfen(Jahresfall& j) {
    for (int m = 1; m <= 12; ++m) {
        const auto fälle = beitragsfällelesen(j.z().dateien, m, fall + 1);
        ASSERT_TRUE(fälle && fälle->size() == 1u) << m;
        const Beitragswerte& w = fälle->front().werte;
        if (w.vollzeitbrutto <= 0) continue; // a statement lists only cases with pay
        const Gespeichert& g = j.monat(m);
        if (w.krankenkasse == minijobzentrale) {
            const Knappschaftsnachweis n =
                knappschaftsnachweisbilden({}, *fälle, m - 1, j.fall.jahr, j.z().parameter.rvsatz, 60);
            const Druckbild d([&n](Zeichenflaeche& f) { bundesknappschaft(f, n); });
            const auto zeile = d.zeile(std::to_string(fall) + ". ");
            const Nachweistabulatoren tab = knappschaftstabulatoren();
            const auto spalte = [&](int k) {
                return Druckbild::amende(zeile, tab[static_cast<std::size_t>(k)]);
            };
            EXPECT_EQ(spalte(4), geld(g.kv)) << "Minijob-Zentrale KV " << m;
            EXPECT_EQ(spalte(8), geld(g.u1)) << "Minijob-Zentrale U1 " << m;
            EXPECT_EQ(spalte(9), geld(g.u2)) << "Minijob-Zentrale U2 " << m;
            EXPECT_EQ(spalte(10), geld(g.u3)) << "Minijob-Zentrale U3 " << m;
            continue;
        }
        const Kassennachweis n =
            kassennachweisbilden({}, *fälle, w.krankenkasse, "Kasse", m - 1, j.fall.jahr, 60);
        const Druckbild d([&n](Zeichenflaeche& f) { kassedrucken(f, n); });
        const auto zeile = d.zeile(getrimmt(fälle->front().name));
        ASSERT_FALSE(zeile.empty()) << m;
        const Nachweistabulatoren tab = beitragstabulatoren();
        const auto spalte = [&](int k) { return Druckbild::amende(zeile, tab[static_cast<std::size_t>(k)]); };
        EXPECT_EQ(spalte(15), geld(g.u1)) << "Kassennachweis U1 " << m;
        EXPECT_EQ(spalte(16), geld(g.u2)) << "Kassennachweis U2 " << m;
        EXPECT_EQ(spalte(17), geld(g.u3)) << "Kassennachweis U3 " << m;
        EXPECT_EQ(spalte(13), geld(g.av)) << "Kassennachweis AV " << m;
    }
}

// The pay printout's employer cost of every month and of the year: the levies as stored, and every
// amount of the block together the employer's cost beside the gross pay.
void gehaltsdruckprüfen(Jahresfall& j) {
    Programmzustand& z = j.z();
    for (int m = 0; m <= 12; ++m) {
        z.rechnung.monatsanzeige = m;
        z.rechnung.zeilenauswahl[20] = static_cast<std::int16_t>(std::min(m, 11));
        z.stand.aktmonat = std::min(m, 11) + 1;
        fallmonatholen(z, j.f->dienste);
        const Gehaltsdruckstand s =
            gehaltsdruckstandaufnehmen(z, j.f->rechner.stand(), 2019y / December / 10d);
        Druckkontext k;
        k.berichtscode = 16;
        const Druckbild d([&](Zeichenflaeche& f) { AGAufwand(f, k, s); });
        const Gespeichert& g = j.monat(m + 1);
        for (const auto& [text, wert] :
             {std::pair{"+ Umlage U1", g.u1}, {"+ Umlage U2", g.u2}, {"+ Umlage U3", g.u3}}) {
            const auto zeile = d.zeile(text);
            ASSERT_EQ(zeile.empty(), wert <= 0) << text << " " << m;
            if (!zeile.empty()) {
                EXPECT_EQ(getrimmt(zeile.back().text), geld(wert)) << text << " " << m;
            }
        }
    }
}

// The two cases by hand, January 2019. Rates of law for 2019: health 14,6 % (§ 241 SGB V), half each
// (§ 249 Abs. 1 SGB V), and the insurer's additional rate, from 2019 half each too (§ 249 Abs. 1 SGB V
// as amended by the GKV-Versichertenentlastungsgesetz); care 3,05 % (§ 55 Abs. 1 SGB XI), pension
// 18,6 % (Beitragssatzverordnung 2019), unemployment 2,5 % (§ 341 Abs. 2 SGB III with the
// Beitragssatzverordnung 2019); the insolvency levy 0,06 % (§ 1 InsoGeldFestV 2019) of the pay the
// pension contributions are measured on (§ 358 Abs. 2 SGB III), not raised from the federal states,
// municipalities and public bodies that cannot become insolvent (§ 358 Abs. 1 Satz 2 SGB III). Each
// share to the cent, half a cent up.
//   3.000,00 € with 0,9 % additional rate, liable to the levy:
//     health 3.000,00 x 7,3 % = 219,00 + 3.000,00 x 0,45 % = 13,50 -> 232,50 (246,00 counted the 13,50
//     twice, 162,00 a year); care x 1,525 % = 45,75; pension x 9,3 % = 279,00; unemployment x 1,25 %
//     = 37,50; insolvency levy x 0,06 % = 1,80, 21,60 a year.
//   TV-L E 13 step 3 from 1 January 2019, 4.422,39 € (the shipped table), employer not liable:
//     health x 7,3 % = 322,83447 -> 322,83 + x 0,45 % = 19,900755 -> 19,90 = 342,73; care x 1,525 %
//     = 67,441448 -> 67,44; pension x 9,3 % = 411,28227 -> 411,28; unemployment x 1,25 % =
//     55,279875 -> 55,28; insolvency levy 0,00 (were it liable: 2,653434 -> 2,65, 31,80 a year).
// The amount of a printed cell in cents ("-1.234,56" -> -123456).
std::int64_t centvon(const std::string& text) {
    std::string ziffern;
    for (char c : getrimmt(text))
        if (c != '.' && c != ',') ziffern += c;
    return ziffern.empty() ? 0 : std::stoll(ziffern);
}

// The pay statement of every month, made as the program makes it when the month is shown: the month
// loaded and calculated, the report drawn whole from a snapshot of it. Its contribution rows (current
// and one-off pay together) hold the employee's contributions the month stored, and its payout is
// the stored one.
void entgeltbescheinigungprüfen(Jahresfall& j) {
    Programmzustand& z = j.z();
    for (int m = 0; m < 12; ++m) {
        z.rechnung.monatsanzeige = m;
        z.rechnung.zeilenauswahl[20] = static_cast<std::int16_t>(m);
        z.stand.aktmonat = m + 1;
        fallmonatholen(z, j.f->dienste);
        j.f->rechner.monatberechnen(z);
        const auto s = std::make_shared<const Gehaltsdruckstand>(
            gehaltsdruckstandaufnehmen(z, j.f->rechner.stand(), 2019y / December / 10d));
        const Druckbild d(gehaltsberechnungsbericht(entgeltbescheinigung, s));
        const Gespeichert g = gespeichert(j.f->gespeichert(m));
        EXPECT_EQ(g.auszahlung, j.monat(m + 1).auszahlung) << "Monat " << m + 1 << " anders gespeichert";
        const auto auszahlung = d.zeile("= A U S Z A H L U N G");
        ASSERT_GE(auszahlung.size(), 2u) << "Monat " << m + 1;
        EXPECT_EQ(getrimmt(auszahlung.back().text), geld(g.auszahlung)) << "Auszahlung, Monat " << m + 1;
        // Health, pension, unemployment and care, then the row total; a subsidy books no deduction.
        const std::array<std::int64_t, 5> beiträge = {
            std::min<std::int64_t>(g.ankv, 0), std::min<std::int64_t>(g.anrv, 0),
            std::min<std::int64_t>(g.anav, 0), std::min<std::int64_t>(g.anpv, 0),
            std::min<std::int64_t>(g.ankv, 0) + std::min<std::int64_t>(g.anrv, 0) +
                std::min<std::int64_t>(g.anav, 0) + std::min<std::int64_t>(g.anpv, 0)};
        const std::array<std::int64_t, 5> zusätze = {g.anzusatzkv, 0, 0, g.anzusatzpv,
                                                     g.anzusatzkv + g.anzusatzpv};
        for (const auto& [zeile, soll] : {std::pair{"     daraus SV-Beiträge (AN=AG)", beiträge},
                                          std::pair{"     daraus AN-Zusatzbeiträge", zusätze}}) {
            std::array<std::int64_t, 5> summe{};
            bool gedruckt = false;
            for (int welche = 0; welche < 2; ++welche) {
                const auto läufe = d.zeile(zeile, welche);
                if (läufe.empty()) break;
                gedruckt = true;
                ASSERT_EQ(läufe.size(), 6u) << zeile << ", Monat " << m + 1;
                for (std::size_t i = 0; i < 5; ++i)
                    summe[i] += centvon(läufe[i + 1].text);
            }
            // Rows for the relations with statutory insurance, and for any month that booked contributions.
            EXPECT_EQ(gedruckt, j.monate[static_cast<std::size_t>(m)].auswahlelement(4) > 8 ||
                                    beiträge[4] != 0 || zusätze[4] != 0)
                << zeile << ", Monat " << m + 1;
            EXPECT_EQ(summe, soll) << zeile << ", Monat " << m + 1;
        }
    }
}

TEST(Arbeitgeberzahlen, ZweiFaelleVonHand) {
    const struct {
        int fall;
        std::int64_t brutto, kv, pv, rv, av, u3, u3jahr;
    } handrechnung[] = {
        {0, 300000, 23250, 4575, 27900, 3750, 180, 2160},
        {1, 442239, 34273, 6744, 41128, 5528, 0, 0},
    };
    for (const auto& h : handrechnung) {
        const Arbeitgeberfall& a = fälle()[static_cast<std::size_t>(h.fall)];
        SCOPED_TRACE(a.name);
        Jahresfall j(a);
        const Gespeichert& januar = j.monat(1);
        EXPECT_EQ(januar.brutto, h.brutto);
        EXPECT_EQ(januar.kv, h.kv);
        EXPECT_EQ(januar.pv, h.pv);
        EXPECT_EQ(januar.rv, h.rv);
        EXPECT_EQ(januar.av, h.av);
        EXPECT_EQ(januar.u3, h.u3);
        EXPECT_EQ(j.monat(13).u3, h.u3jahr);
        // The employer cost view and the cost summary show the figures by hand.
        const Jahresraster r = ansicht(j, ansichtarbeitgeberaufwand);
        EXPECT_EQ(r.text(25, 1), geld(h.kv));
        EXPECT_EQ(r.text(44, 1), geld(h.u3));
        EXPECT_EQ(r.text(44, 13), geld(h.u3jahr));
        Kostenaufstellung k(j.z().stand);
        Kostenfortschritt still;
        k.fälleladen(j.z().dateien, still);
        EXPECT_EQ(k.fallmonat(fall, 1)[kostenspalte::sonstiges],
                  static_cast<double>(januar.u1 + januar.u2 + h.u3));
    }
}

// The employee's additional contributions of the insurer with a rate of its own (line 26 with the
// childless surcharge of care), by hand: from 2019 the employee pays half the insurer's additional
// rate (§ 249 Abs. 1 SGB V), 0,64 % of 3.000,00 € = 19,20, from July 0,75 % = 22,50; the childless
// surcharge 0,25 % (§ 55 Abs. 3 SGB XI) = 7,50.
TEST(Arbeitgeberzahlen, EigenerZusatzbeitragVonHand) {
    const auto fall = std::find_if(fälle().begin(), fälle().end(),
                                   [](const Arbeitgeberfall& a) { return a.zusatzhundertstelabjuli > 0; });
    ASSERT_NE(fall, fälle().end());
    Jahresfall j(*fall);
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(j.monate[static_cast<std::size_t>(m)].werte[26], m < 6 ? -(1920 + 750) : -(2250 + 750))
            << m;
}

// The TVöD employment begun on 1 September keeps July to September as the period of its annual
// special payment (§ 20 Abs. 3 Satz 3 TVöD Bund replaces it only after 30 September); not every
// calendar day of it was paid, so the base is "durch die Zahl der Kalendertage mit Entgelt geteilt und
// sodann mit 30,67 multipliziert" (note to § 20 Abs. 3 TVöD Bund), and the payment falls by a twelfth
// for each of the eight months without pay (§ 20 Abs. 4); 90 % in E 1 to E 8 (§ 20 Abs. 2). E 6
// step 2 from 1 April 2019: 2 739,94 (shipped table; the cell is among those checked against the
// GEW print). By hand: 2 739,94 / 30 x 30,67 = 2 801,1320, x 4 / 12 = 933,7107, x 90 % = 840,34.
TEST(Arbeitgeberzahlen, TvoedBeginnImSeptemberVonHand) {
    const Arbeitgeberfall& a = fälle().back();
    SCOPED_TRACE(a.name);
    Jahresfall j(a);
    for (int m = 0; m < 8; ++m)
        EXPECT_EQ(j.monate[static_cast<std::size_t>(m)].werte[22], 0) << m;
    EXPECT_EQ(j.monate[8].werte[7], 273994);
    EXPECT_EQ(j.monate[10].werte[18], 84034);
    EXPECT_EQ(j.monat(11).brutto, 273994 + 84034);
    EXPECT_EQ(j.monat(12).brutto, 273994);
    EXPECT_EQ(j.monat(13).brutto, 4 * 273994 + 84034);
}

class Arbeitgeberzahlen : public testing::TestWithParam<int> {};

TEST_P(Arbeitgeberzahlen, JedeAnsichtDruckUndExportZeigtDenGespeichertenMonat) {
    const Arbeitgeberfall& a = fälle()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(a.name);
    Jahresfall j(a);
    ASSERT_GT(j.monat(13).brutto, 0) << "der Fall hat kein Entgelt";
    ansicht41prüfen(j);
    ansicht40prüfen(j);
    ansicht39prüfen(j);
    jahresexportprüfen(j);
    jahresblätterprüfen(j);
    aguebersichtprüfen(j);
    kostenaufstellungprüfen(j);
    gehaltsvergleichprüfen(j);
    beitragsnachweiseprüfen(j);
    monatsnachweiseprüfen(j);
    monatsexportprüfen(j);
    gehaltsdruckprüfen(j);
    entgeltbescheinigungprüfen(j);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Arbeitgeberzahlen, testing::Range(0, static_cast<int>(fälle().size())));

} // namespace
} // namespace verdanto

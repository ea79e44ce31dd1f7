// The blocks of the pay calculation printout on the recording surface, drawn from snapshots made by
// hand: what each row shows under which condition, and where.

#include "../basis/testordner.h"
#include "../platform/druck/druckpruefung.h"
#include "../platform/fotos.h"
#include "basis/textfeld.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "platform/druck/pdfflaeche.h"
#include "platform/qtumgebung.h"
#include "reports/payprintout/abzuege.h"
#include "reports/payprintout/agaufwand.h"
#include "reports/payprintout/brutto.h"
#include "reports/payprintout/gehaltsberechnung.h"
#include "reports/payprintout/kopf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

using namespace verdanto;
using namespace std::chrono;

namespace {

constexpr year_month_day heute{year(2026), month(12), day(13)};

void zw(Gehaltsdruckstand& s, int k, std::int32_t wert) {
    s.rechnung.zeilenwerte.at(static_cast<std::size_t>(k)) = wert;
}
void wahl(Gehaltsdruckstand& s, int zeile, int option) {
    s.rechnung.zeilenauswahl.at(static_cast<std::size_t>(zeile)) = static_cast<std::int16_t>(option);
}

// A tariff employee in March 2019, full time, 3,000.00 euros of base pay liable to everything, with
// the employer shares of 2019 in the month record.
Gehaltsdruckstand angestellter() {
    // The base snapshot that the tests copy and then change in a few places. Its numbers are tied
    // together: the printed sums such as 583,05 and 3.583,05 follow from them, so changing one
    // amount here moves expected texts in many tests.
    Gehaltsdruckstand s;
    s.listen = Gedrucktelisten(leereauswahllisten()); // the lists as the main window holds them
    s.arbeitsjahr = 2019;
    s.heute = heute;
    wahl(s, 4, 10);
    wahl(s, 2, 5);
    wahl(s, 20, 2);
    wahl(s, 25, 40);
    wahl(s, 33, 1);
    zw(s, 2, 3000000);
    zw(s, 3, 3100000);
    for (int k : {7, 20, 21, 22})
        zw(s, k, 300000);
    s.rechnung.basisbeträge[0] = Waehrung::vonganz(300000);
    s.rechnung.teilzeitbeträge[0] = Waehrung::vonganz(300000);
    s.zeilentexte.setzen(0, "Muster, Erika");
    // The surrounding blanks are deliberate: a gross test expects the label to be printed without
    // them.
    s.zeilentexte.setzen(7, "  Tabellenentgelt  ");
    s.zeilentexte.setzen(20, "März");
    s.rechnung.aktstammsatz.insolvenzgeldpflicht = 1;
    // The levy rate in thousandths of a percent: 60 is printed as 0,060 %.
    s.insolvenzumlage = 60;
    Druckmonat& m = s.rechnung.aktmonatssatz;
    // Entries 0 to 3 are the employer shares in the order health, care, pension and unemployment
    // insurance, in cents. With the stored levy of 180 they add up to 58305, which the cost block
    // prints as 583,05.
    m.rechenwerte[0] = 21900;
    m.rechenwerte[1] = 4575;
    m.rechenwerte[2] = 27900;
    m.rechenwerte[3] = 3750;
    m.rechenwerte[34] = 300000; // levy base of the insolvency levy
    m.rechenwerte[41] = 180;    // the levy the month stored: 0,06 % of it
    for (Spalte sp : {Spalte::lst, Spalte::soz, Spalte::zvk})
        s.spalten.setzen(sp, 7, "x");
    s.listen[38].setzen(0, "Pflegeversicherung");
    s.listen[39].setzen(0, "Rentenversicherung");
    s.listen[40].setzen(0, "Arbeitslosenversicherung");
    s.listen[37].setzen(0, " 14,6 % allgemein ");
    return s;
}

// A recording surface together with the context that the blocks of one printout share. The helper
// functions draw into it and return it by value, so a finished recording stays unchanged when the
// test later alters its snapshot.
struct Lauf {
    Aufzeichnungsflaeche f;
    Druckkontext k;

    std::optional<Textlauf> text(std::string_view t) const { return f.textfinden(t); }
    bool hat(std::string_view t) const { return f.textfinden(t).has_value(); }
    bool hatmit(std::string_view t) const { return f.textfindenmit(t).has_value(); }
    // The marks right of the amounts on the line of the run `t`.
    std::vector<std::string> marken(std::string_view t) const {
        // Runs count as being on the same line when their y differs by less than one unit. Amounts
        // end at 6.5 inches in the monthly form, so runs starting right of 6.6 inches are the
        // marks. A missing label gives an empty list, which then fails the comparison in the test.
        std::vector<std::string> m;
        const auto l = f.textfinden(t);
        if (!l) return m;
        for (const Textlauf& r : f.texte())
            if (std::abs(r.y - l->y) < 1 && r.xzoll() > 6.6) m.push_back(r.text);
        return m;
    }
    // The run that follows the run `t` on its line (the amount of a row).
    std::optional<Textlauf> rechtsvon(std::string_view t) const {
        // The label may be given in part: "ZV-Umlage" finds the run "ZV-Umlage (6,45%)". Among the
        // runs to its right the one with the smallest x wins, whatever the drawing order, and
        // empty runs are skipped. In rows with a contribution base the neighbour is therefore the
        // word "aus" and not the amount. Without a label or a neighbour the result is empty.
        const auto l = f.textfindenmit(t);
        if (!l) return std::nullopt;
        std::optional<Textlauf> nächster;
        for (const Textlauf& r : f.texte())
            if (std::abs(r.y - l->y) < 1 && r.x > l->x && !r.text.empty() && (!nächster || r.x < nächster->x))
                nächster = r;
        return nächster;
    }
};

// Draws the head alone on a fresh surface, so positions do not depend on other blocks or earlier
// calls.
Lauf kopf(const Gehaltsdruckstand& s) {
    Lauf l;
    Kopf(l.f, l.k, s);
    return l;
}

TEST(Kopf, ErstelltAmMitVorgabeOderHeute) {
    Gehaltsdruckstand s = angestellter();
    EXPECT_TRUE(kopf(s).hat("erstellt am 13.12.2026"));
    // The preset date is free text: it replaces today's date as written, without its outer blanks.
    s.einstellungen.setzen(Druckeinstellungen::vorgabedatum, "  1. April 2019     ");
    EXPECT_TRUE(kopf(s).hat("erstellt am 1. April 2019"));
}

// The head draws nothing into the left margin of the paper (its frames begin at 0.4 inch).
TEST(Kopf, KeinStrichImLinkenRand) {
    const Lauf l = kopf(angestellter());
    int striche = 0;
    for (const Seite& seite : l.f.seiten())
        for (const Strich& strich : seite.striche()) {
            ++striche;
            // The limit lies 0.1 inch left of the frames. The smaller of the two x values is
            // tested because a stroke may be recorded in either direction.
            EXPECT_GE(std::min(strich.x1, strich.x2) / twipsjezoll, 0.3)
                << strich.x1 / twipsjezoll << "," << strich.y1 / twipsjezoll;
        }
    // Without this count the test would also pass if the head drew no strokes whatsoever.
    EXPECT_GT(striche, 0);
}

TEST(Kopf, AnredeUndName) {
    struct Fall {
        const char* code;
        const char* anrede; // nullptr: no row
    };
    // Codes b and c print a salutation row, a and d print none. Without the row the name moves up
    // to 1.9 inches, the place the salutation would have had, so no gap remains.
    for (const Fall& c : {Fall{"b", "Herrn"}, Fall{"c", "Frau"}, Fall{"a", nullptr}, Fall{"d", nullptr}}) {
        SCOPED_TRACE(c.code);
        Gehaltsdruckstand s = angestellter();
        s.rechnung.aktstammsatz.setzen(Druckstammdaten::anredecode, c.code);
        const Lauf l = kopf(s);
        const auto name = l.text("Muster, Erika");
        ASSERT_TRUE(name);
        if (c.anrede) {
            const auto anrede = l.text(c.anrede);
            ASSERT_TRUE(anrede);
            EXPECT_NEAR(anrede->yzoll(), 1.9, 0.001);
            EXPECT_GT(name->yzoll(), 1.95);
        } else {
            EXPECT_FALSE(l.hat("Herrn") || l.hat("Frau"));
            EXPECT_NEAR(name->yzoll(), 1.9, 0.001);
        }
    }
}

TEST(Kopf, DienstverhaeltnisZeile) {
    Gehaltsdruckstand s = angestellter();
    s.zeilentexte.setzen(4, "TV-L");
    s.zeilentexte.setzen(5, "Entgeltgruppe 9");
    // The recording is kept because its positions are compared with those of the second one, drawn
    // after the relation has changed.
    const Lauf mit = kopf(s);
    ASSERT_TRUE(mit.hat("TV-L"));
    EXPECT_LT(mit.text("TV-L")->y, mit.text("Entgeltgruppe 9")->y);
    // Relation 28 hides the employment row although its text is still set, so the condition
    // depends on the relation and not on an empty text.
    wahl(s, 4, 28);
    const Lauf ohne = kopf(s);
    EXPECT_FALSE(ohne.hat("TV-L"));
    // The pay group row takes the employment row's place.
    EXPECT_NEAR(ohne.text("Entgeltgruppe 9")->y, mit.text("TV-L")->y, 1);

    wahl(s, 4, 1);
    wahl(s, 2, 3);
    const Lauf beamter = kopf(s);
    EXPECT_TRUE(beamter.hat("Bes.Ordn. "));
    EXPECT_TRUE(beamter.hat("B Bund"));
    wahl(s, 4, 14);
    EXPECT_TRUE(kopf(s).hat("Sozial- u. Erzieh.Dienst"));
}

// A civil servant whose month booked contributions (pay made liable by hand) was insured through the
// month: the social-insurance days are counted as an employee's; a subsidy alone books none.
TEST(Kopf, BeamterMitGebuchtenBeitraegenHatSvTage) {
    const struct {
        int zeile;
        std::int32_t wert;
        const char* tage;
    } fälle[] = {
        {39, -27900, "30"}, {40, -3750, "30"}, {37, -21900, "30"}, {38, -4575, "30"}, {37, 15000, "0"}};
    // Contributions deducted from the employee are negative and yield 30 insurance days. The last
    // case is a positive 150,00 on the health insurance line, a subsidy paid to the employee, and
    // must leave the days at 0.
    for (const auto& f : fälle) {
        Gehaltsdruckstand s = angestellter();
        wahl(s, 4, 0);
        zw(s, f.zeile, f.wert);
        EXPECT_EQ(kopf(s).rechtsvon("SV-Tage")->text, f.tage) << f.zeile << " " << f.wert;
    }
}

TEST(Kopf, BeamterOhneSvSchluesselUndOhneZusatzversorgung) {
    Gehaltsdruckstand s = angestellter();
    wahl(s, 4, 0);
    wahl(s, 3, 2);
    wahl(s, 25, 5);
    const Lauf l = kopf(s);
    EXPECT_TRUE(l.hat("Eheg.öD"));
    EXPECT_EQ(l.rechtsvon("Eheg.öD")->text, "JA");
    EXPECT_FALSE(l.hat("SV-Schl."));
    EXPECT_EQ(l.rechtsvon("SV-Tage")->text, "0");
    EXPECT_FALSE(l.hat("ZV-pfl.Entgelt"));
    wahl(s, 3, 0);
    EXPECT_EQ(kopf(s).rechtsvon("Eheg.öD")->text, "Nein");
    // Relation 6 keeps the supplementary pension rows.
    wahl(s, 4, 6);
    EXPECT_TRUE(kopf(s).hat("ZV-pfl.Entgelt"));
}

TEST(Kopf, GleitzoneBis2018MidijobAb2019) {
    Gehaltsdruckstand s = angestellter();
    wahl(s, 52, 2);
    EXPECT_EQ(kopf(s).rechtsvon("Midijob")->text, "JA");
    s.arbeitsjahr = 2018;
    const Lauf l = kopf(s);
    EXPECT_FALSE(l.hat("Midijob"));
    EXPECT_EQ(l.rechtsvon("Gleitzone")->text, "JA");
}

TEST(Kopf, FaktorBeiSteuerklasseVierMitFaktor) {
    Gehaltsdruckstand s = angestellter();
    wahl(s, 50, 3);
    s.rechnung.aktmonatssatz.auswahlelement(50) = 3;
    zw(s, 57, 950);
    const Lauf l = kopf(s);
    ASSERT_TRUE(l.hat("Faktor"));
    EXPECT_TRUE(l.hat("VIER"));
    const auto faktor = l.text("0,950");
    ASSERT_TRUE(faktor);
    EXPECT_NEAR(faktor->y, l.text("Faktor")->y, 1);
    wahl(s, 50, 2);
    EXPECT_FALSE(kopf(s).hat("Faktor"));
}

// Official contribution-group keys (DEÜV): KV, RV, AV, PV.
TEST(Kopf, BeitragsgruppenschluesselNachDeuev) {
    struct Fall {
        int kv, rv, av, pv;
        const char* schlüssel;
    };
    // The arguments are option indexes, not key digits: pension option 2 gives the digit 5 and
    // option 3 the digit 1, as 6500 and 6100 show. In the last case one insurance contributes no
    // digit, so the key has three characters.
    for (const Fall& c : {Fall{0, 0, 0, 0, "1111"}, Fall{5, 2, 2, 1, "6500"}, Fall{5, 3, 2, 1, "6100"},
                          Fall{10, 0, 0, 0, "3111"}, Fall{1, 1, 6, 3, "0020"}, Fall{0, 6, 7, 9, "130"}}) {
        SCOPED_TRACE(c.schlüssel);
        EXPECT_EQ(beitragsgruppenschlüssel(c.kv, c.rv, c.av, c.pv), c.schlüssel);
    }
    Gehaltsdruckstand s = angestellter();
    wahl(s, 52, 5);
    wahl(s, 39, 2);
    wahl(s, 40, 2);
    wahl(s, 38, 1);
    EXPECT_EQ(kopf(s).rechtsvon("SV-Schl.")->text, "6500");
}

TEST(Kopf, TageDesMonats) {
    struct Fall {
        int monatsindex, jahr;
        std::int32_t tage;
        const char* text;
    };
    // Days that cover the whole calendar month print as "30", whether the month has 28, 29, 30 or
    // 31 days. Anything less prints the real count between blanks: 28 days are a full February in
    // 2019 but not in 2020, and 30 days do not fill May. Month index 12 is the annual view and
    // gives an empty text.
    for (const Fall& c : {Fall{0, 2019, 31, "30"}, Fall{1, 2019, 28, "30"}, Fall{1, 2020, 29, "30"},
                          Fall{1, 2020, 28, " 28 "}, Fall{1, 2019, 27, " 27 "}, Fall{3, 2019, 15, " 15 "},
                          Fall{3, 2019, 30, "30"}, Fall{4, 2019, 30, " 30 "}, Fall{12, 2019, 0, ""}}) {
        SCOPED_TRACE(std::to_string(c.monatsindex) + "/" + std::to_string(c.jahr) + ": " +
                     std::to_string(c.tage));
        EXPECT_EQ(monatstage(c.monatsindex, c.jahr, 3000000, c.tage * 100000), c.text);
    }
    // With a reference of 0 days the full month is not turned into 30; the 31 days are printed as
    // they are.
    EXPECT_EQ(monatstage(0, 2019, 0, 3100000), " 31 ");
}

// Box 2 has one value line per label, also in the annual view, so no value overprints a label.
TEST(Kopf, JahresansichtDruecktJedeWertzeile) {
    Gehaltsdruckstand s = angestellter();
    wahl(s, 20, 12);
    s.rechnung.monatsanzeige = 12;
    const Lauf l = kopf(s);
    // Counts the labels starting at 5.8 inches by their rounded height. Two labels at one height
    // would overprint each other, so each height may occur once.
    std::map<long, int> zeilen;
    for (const Textlauf& t : l.f.texte())
        if (std::abs(t.xzoll() - 5.8) < 0.001) ++zeilen[std::lround(t.y)];
    for (const auto& [y, anzahl] : zeilen)
        EXPECT_EQ(anzahl, 1) << "zwei Bezeichnungen auf einer Zeile bei " << y;
    const auto svtage = l.text("SV-Tage");
    const auto jahr = l.text("Str.Freib.jährl.");
    ASSERT_TRUE(svtage && jahr);
    // The annual allowance must follow exactly one text height below the insurance days, which
    // rules out both an overlap and a gap.
    EXPECT_NEAR(jahr->y - svtage->y, svtage->hoehe, 1);
}

TEST(Kopf, ZusatzversorgungZeilen) {
    Gehaltsdruckstand s = angestellter();
    wahl(s, 25, 5);
    // The levy figures belong together: 6.45 % of 3.000,00 is 193,50, stored as 19350 cents. The
    // limit of 250,00 is larger, so the tax-free part is cut to 193,50.
    s.stand.zvkaganteil = Waehrung::vondouble(6.45);
    s.stand.zvkrechenwerte[7] = 300000;
    s.stand.zvkrechenwerte[8] = 19350;
    s.stand.zvkrechenwerte[0] = 25000; // tax-free limit above the levy
    s.stand.zvkkasse.kapitalsatz = Waehrung::vondouble(4.0);
    s.stand.zvkkasse.kapitalan = Waehrung::vondouble(1.0);
    zw(s, 41, -3000);
    const Lauf l = kopf(s);
    EXPECT_TRUE(l.hat("ZV-Umlage (6,45%)"));
    EXPECT_EQ(l.rechtsvon("ZV-Umlage")->text, "193,50");
    // The tax-free part never exceeds the levy.
    EXPECT_EQ(l.rechtsvon("   steuerfrei §3.56")->text, "193,50");
    const auto nr63 = l.text("   steuerfrei §3.63");
    ASSERT_TRUE(nr63);
    EXPECT_FALSE(nr63->schrift.fett);
    EXPECT_EQ(l.rechtsvon("   steuerfrei §3.63")->text, "0,00");
    EXPECT_EQ(l.rechtsvon("ZV-AN-Beitr.(1,00%)")->text, "30,00");
    EXPECT_EQ(l.rechtsvon("ZV-AG-Beitr.(3,00%)")->text, "90,00");
    // Amounts end at 7.57 in.
    EXPECT_NEAR(l.rechtsvon("ZV-Umlage")->endezoll(), 7.57, 0.005);

    // The mark changes two things in the row for number 63: the label becomes bold and the amount
    // goes from 0,00 to 30,00.
    s.rechnung.nr63markiert = -1;
    const Lauf mit = kopf(s);
    EXPECT_TRUE(mit.text("   steuerfrei §3.63")->schrift.fett);
    EXPECT_EQ(mit.rechtsvon("   steuerfrei §3.63")->text, "30,00");
}

// Kopf has to run before Brutto on the same surface and context, and the report code has to be in
// the context before either of them, because Brutto prints different rows by report.
Lauf brutto(const Gehaltsdruckstand& s, int code = bruttoundaufwand) {
    Lauf l;
    l.k.berichtscode = code;
    Kopf(l.f, l.k, s);
    Brutto(l.f, l.k, s);
    return l;
}

// Finds how far right the horizontal rules below the given height reach, in inches. The height
// limit of 3.6 used by the tests keeps the frames of the head out of the result. It returns 0 if
// there is no such rule.
double rechtesregelende(const Aufzeichnungsflaeche& f, double abzoll) {
    double ende = 0;
    for (const Seite& seite : f.seiten())
        for (const Strich& s : seite.striche())
            if (s.form == Linienform::strecke && s.y1 == s.y2 && s.y1 / twipsjezoll > abzoll)
                ende = std::max(ende, s.x2 / twipsjezoll);
    return ende;
}

TEST(Brutto, SpaltenkennungenMitUeberschriftenUndMerkern) {
    struct Fall {
        float teilzeit, teilmonat;
        std::vector<const char*> texte;
        const char* merker;
    };
    // A factor of 1 adds no column. Each factor below 1 adds its own column, its legend and its
    // letter, T before B. The factors 0.5 match the values set below: 19.25 of 38.5 hours and 15
    // of 30 days.
    const std::vector<Fall> fälle = {
        {1.0f, 1.0f, {"Vollzeit"}, "L  S  Z"},
        {0.5f,
         1.0f,
         {"Vollzeit", "Teilzeit", "für 19,25000", "von 38,50000", "Wochenstunden", "T = Teilzeitfaktor"},
         "L  S  Z  T"},
        {1.0f,
         0.5f,
         {"Vollzeit", "Teilmonat", "für 15,00000", "von 30,00000", "Tagen", "B = Teilmonatsfaktor"},
         "L  S  Z  B"},
        {0.5f,
         0.5f,
         {"Vollzeit", "Teilzeit", "Teilmonat", "T = Teilzeitfaktor", "B = Teilmonatsfaktor"},
         "L  S  Z  T  B"},
    };
    for (const Fall& c : fälle) {
        SCOPED_TRACE(c.merker);
        Gehaltsdruckstand s = angestellter();
        s.stand.teilzeitfaktor = c.teilzeit;
        s.stand.teilmonatsfaktor = c.teilmonat;
        // Hours and days are filled in for every case, also the full-time one, so it is the
        // factors that decide which columns appear.
        zw(s, 0, 3850000);
        zw(s, 1, 1925000);
        zw(s, 2, 3000000);
        zw(s, 3, 1500000);
        const Lauf l = brutto(s);
        for (const char* t : c.texte)
            EXPECT_TRUE(l.hat(t)) << t;
        for (const char* t : {"L = steuerpflichtig", "S = soz.vers.pfl.", "Z = ZVK-Umlagepfl."})
            EXPECT_TRUE(l.hat(t)) << t;
        ASSERT_TRUE(l.hat(c.merker));
        EXPECT_NEAR(l.text(c.merker)->xzoll(), 6.7, 0.001);
        // The text was set with blanks on both sides; the recorded run must be free of them.
        EXPECT_EQ(l.f.textfinden("Tabellenentgelt")->text, "Tabellenentgelt");
    }
}

TEST(Brutto, BetragsspaltenEndenAnIhrenKanten) {
    Gehaltsdruckstand s = angestellter();
    // Two factors of 0.5 give three different amounts, so each column can be found by its text:
    // 3.000,00 full time, 1.500,00 part time and 750,00 for the partial month.
    s.stand.teilzeitfaktor = 0.5f;
    s.stand.teilmonatsfaktor = 0.5f;
    s.rechnung.teilzeitbeträge[0] = Waehrung::vonganz(150000);
    s.rechnung.basisbeträge[0] = Waehrung::vonganz(75000);
    zw(s, 22, 75000);
    const Lauf l = brutto(s);
    const auto voll = l.text("3.000,00");
    const auto teil = l.text("1.500,00");
    const auto basis = l.text("750,00");
    ASSERT_TRUE(voll && teil && basis);
    // Amounts are right-aligned, so the test measures where each run ends; its start would shift
    // with the number of digits.
    EXPECT_NEAR(voll->endezoll(), 4.3, 0.005);
    EXPECT_NEAR(teil->endezoll(), 5.4, 0.005);
    EXPECT_NEAR(basis->endezoll(), 6.5, 0.005);
    EXPECT_NEAR(rechtesregelende(l.f, 3.6), 7.7, 0.001);
    EXPECT_TRUE(l.hat("BRUTTO-MÄRZ"));
    EXPECT_TRUE(l.text("BRUTTO-MÄRZ")->schrift.fett);
}

TEST(Brutto, Jahresform) {
    Gehaltsdruckstand s = angestellter();
    wahl(s, 20, 12);
    s.rechnung.monatsanzeige = 12;
    s.zeilentexte.setzen(20, "Jahresgehalt");
    s.monate.assign(12, Druckmonat{});
    for (Druckmonat& m : s.monate)
        m.rechenwerte[48] = 300000;
    zw(s, 22, 3600000);
    const Lauf l = brutto(s);
    EXPECT_TRUE(l.hat("Jahres-"));
    EXPECT_TRUE(l.hat("gehalt"));
    EXPECT_FALSE(l.hat("L  S  Z"));
    const auto zeile = l.rechtsvon("Tabellenentgelt");
    ASSERT_TRUE(zeile);
    EXPECT_EQ(zeile->text, "36.000,00");
    // The annual form has one amount column, ending at 6.7 inches instead of the monthly 6.5,
    // while the outer rule stays at 7.7.
    EXPECT_NEAR(zeile->endezoll(), 6.7, 0.005);
    EXPECT_NEAR(l.rechtsvon("BRUTTO-JAHRESGEHALT")->endezoll(), 6.7, 0.005);
    EXPECT_NEAR(rechtesregelende(l.f, 3.6), 7.7, 0.001);
}

TEST(Brutto, ZeilenbedingungenUndZeile11) {
    Gehaltsdruckstand s = angestellter();
    s.zeilentexte.setzen(9, "Stellenzulage");
    s.rechnung.basisbeträge[2] = Waehrung::vonganz(5000); // base without full-time value
    s.zeilentexte.setzen(11, "Leistungszulage");
    zw(s, 11, 10000);
    zw(s, 60, 250);
    struct Fall {
        int verhältnis, wahl11;
        bool monat, jahr;
    };
    for (const Fall& c : {Fall{3, 13, true, true}, Fall{7, 11, false, true}, Fall{7, 8, true, true},
                          Fall{3, 12, false, false}}) {
        EXPECT_EQ(zeile11zusatzwert(c.verhältnis, c.wahl11, false), c.monat);
        EXPECT_EQ(zeile11zusatzwert(c.verhältnis, c.wahl11, true), c.jahr);
    }
    wahl(s, 11, 8);
    const Lauf l = brutto(s);
    EXPECT_FALSE(l.hat("Stellenzulage"));
    EXPECT_TRUE(l.hat("Leistungszulage 2,5"));
    // During the backward calculation the single rows are suppressed while the gross total is
    // still printed.
    s.rückrechnung = true;
    const Lauf suche = brutto(s);
    EXPECT_FALSE(suche.hat("Tabellenentgelt"));
    EXPECT_TRUE(suche.hat("BRUTTO-MÄRZ"));
}

TEST(Brutto, SachbezuegeNurImBerichtElf) {
    Gehaltsdruckstand s = angestellter();
    s.zeilentexte.setzen(24, "Sachbezug Kantine");
    zw(s, 24, 5000);
    s.stand.regelziffern[0] = {0, 0, 1, 0, 1, 0, 0};
    for (int code : {bruttoundaufwand, bruttonettoundaufwand})
        EXPECT_FALSE(brutto(s, code).hat("Sachbezug Kantine"));
    const Lauf l = brutto(s, bruttoundnetto);
    EXPECT_EQ(l.marken("Sachbezug Kantine"), (std::vector<std::string>{"x", "-", "x"}));
    EXPECT_NEAR(l.rechtsvon("Sachbezug Kantine")->endezoll(), 4.3, 0.005);
}

// Draws the three blocks in the order of the printout. The cost block depends on what Kopf and
// Brutto have left on the surface and in the context, so it cannot be drawn first.
Lauf aufwand(const Gehaltsdruckstand& s, int code = bruttoundaufwand) {
    Lauf l;
    l.k.berichtscode = code;
    Kopf(l.f, l.k, s);
    Brutto(l.f, l.k, s);
    AGAufwand(l.f, l.k, s);
    return l;
}

// Turns a printed amount into cents by dropping its separators: "3.583,05" becomes 358305 and
// "-219,00" becomes -21900. The cast to unsigned char is needed because isdigit is undefined for
// the negative values that umlaut bytes can have. A text without digits makes stoll throw.
std::int64_t cent(const std::string& text) {
    std::string ziffern;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') ziffern += c;
    return std::stoll(ziffern);
}

// The amounts of the employer cost rows, between the title and the sum.
std::vector<std::int64_t> aufwandsbeträge(const Lauf& l) {
    // Title and sum serve as limits. The margin of one unit leaves out their own lines, otherwise
    // the total would be counted as another cost row.
    const double von = l.text("Weitere Aufwendungen des Arbeitgebers:")->y;
    const double bis = l.text("Summe der Personalnebenkosten:")->y;
    std::vector<std::int64_t> beträge;
    for (const Textlauf& t : l.f.texte())
        if (t.y > von + 1 && t.y < bis - 1 && std::abs(t.endezoll() - 6.5) < 0.005)
            beträge.push_back(cent(t.text));
    return beträge;
}

TEST(AGAufwand, SummeUndPersonalkosten) {
    const Gehaltsdruckstand s = angestellter();
    const Lauf l = aufwand(s);
    const auto beträge = aufwandsbeträge(l);
    // KV, PV, RV, AV and U3 (0,06 % of 3.000,00).
    EXPECT_EQ(beträge, (std::vector<std::int64_t>{21900, 4575, 27900, 3750, 180}));
    // 219,00 + 45,75 + 279,00 + 37,50 + 1,80 = 583,05, and together with the gross pay of 3.000,00
    // this makes 3.583,05.
    EXPECT_EQ(l.rechtsvon("Summe der Personalnebenkosten:")->text, "583,05");
    EXPECT_EQ(l.rechtsvon("Personalkosten insgesamt:")->text, "3.583,05");
    EXPECT_TRUE(l.hat("+ Umlage U3 für Insolvenzgeld  0,060 %"));
    EXPECT_TRUE(l.hat("+ AG-Anteil: 14,6 % allgemein"));
}

TEST(AGAufwand, ZusatzbeitragAb2019) {
    Gehaltsdruckstand s = angestellter();
    // The stored rate is the half borne by one side; the label shows the full 0,90 % with "/2".
    // Half of it on 3.000,00 is 13,50, which the month holds as a negative employee deduction.
    s.stand.zusatzbeitragsatz = 0.45f;
    s.rechnung.monatsrechenwerte[26] = -1350;
    // 23250 is 21900 plus 1350. The block has to take the extra contribution out of the health
    // share again and print 219,00 and 13,50; otherwise the sum would contain it twice. It grows
    // from 583,05 to 596,55, by 13,50 once.
    s.rechnung.aktmonatssatz.rechenwerte[0] = 23250; // the employer's share holds its half
    const Lauf l = aufwand(s);
    EXPECT_TRUE(l.hat("+ AG-Anteil: Zusatzbeitrag zur Krankenvers. 0,90 % /2"));
    EXPECT_EQ(l.rechtsvon("+ AG-Anteil: Zusatzbeitrag")->text, "13,50");
    EXPECT_EQ(l.rechtsvon("+ AG-Anteil: 14,6 % allgemein")->text, "219,00");
    EXPECT_EQ(l.rechtsvon("Summe der Personalnebenkosten:")->text, "596,55");
    s.arbeitsjahr = 2018;
    EXPECT_FALSE(aufwand(s).hatmit("Zusatzbeitrag"));
}

TEST(AGAufwand, AltersteilzeitphaseUndSchluesselzeilen) {
    Gehaltsdruckstand s = angestellter();
    wahl(s, 22, 2);
    s.zeilentexte.setzen(34, "ATZ-Aufstockung");
    s.rechnung.aktmonatssatz.werte[34] = 0;
    s.zeilentexte.setzen(24, "Sachbezug");
    zw(s, 24, 5000);
    s.rechnung.aktmonatssatz.werte[24] = 5000;
    s.stand.regelziffern[0] = {0, 0, 1, 1, 0, 0, 0}; // employer-cost digit 0
    const Lauf l = aufwand(s);
    EXPECT_EQ(l.marken("+ ATZ-Aufstockung"), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_TRUE(l.hatmit("Rentenversicherung"));
    EXPECT_TRUE(l.f.textfindenmit("Rentenversicherung")->text.ends_with("*)"));
    EXPECT_FALSE(l.hatmit("Sachbezug"));
    // Just the last digit differs from the setting above, and the benefit in kind now appears
    // among the employer costs.
    s.stand.regelziffern[0] = {0, 0, 1, 1, 0, 0, 1};
    EXPECT_TRUE(aufwand(s).hat("Sachbezug"));
}

// U3 prints what the month stored: a month of a case not liable to the levy stored none beside its
// base, and prints none.
TEST(AGAufwand, KeineU3OhneUmlagepflicht) {
    Gehaltsdruckstand s = angestellter();
    EXPECT_TRUE(aufwand(s).hatmit("Umlage U3"));
    s.rechnung.aktstammsatz.insolvenzgeldpflicht = 0;
    // The levy base in entry 34 and the rate stay in place. The row must vanish because the stored
    // levy is 0, so the block may not compute it again from the base.
    s.rechnung.aktmonatssatz.rechenwerte[41] = 0;
    EXPECT_FALSE(aufwand(s).hatmit("Umlage U3"));
}

// U1 and U2 name the rate of the month printed: an insurer that changes its U1 rate in July
// prints March's rate in March. The snapshot takes the rates from the year's insurer table.
TEST(AGAufwand, UmlagesatzDesGedrucktenMonats) {
    Gehaltsdruckstand s = angestellter();
    Programmzustand z;
    z.stand.arbeitsjahr = 2019;
    for (int monat = 0; monat < 12; ++monat) {
        // Rates are hundredths of a percent: fund 7 takes 1.6 % for U1 in the first six months and
        // 1.9 % from July, and 0.39 % for U2 throughout.
        z.parameter.kassensatz(1, monat, 7) = Waehrung::vonganz(monat < 6 ? 160 : 190);
        z.parameter.kassensatz(2, monat, 7) = Waehrung::vonganz(39);
    }
    // Fund 32 gets a rate in December alone, so the last check below also proves that the annual
    // view reads December.
    z.parameter.kassensatz(1, 11, 32) = Waehrung::vonganz(250);
    const Monatsstand stand{};
    const auto aufgenommen = [&](int monatsindex, int kasse) {
        z.rechnung.zeilenauswahl = s.rechnung.zeilenauswahl;
        z.rechnung.monatsanzeige = monatsindex;
        z.rechnung.zeilenauswahl[20] = static_cast<std::int16_t>(monatsindex);
        z.rechnung.zeilenauswahl[46] = static_cast<std::int16_t>(kasse);
        return gehaltsdruckstandaufnehmen(z, stand, heute).umlagesätze;
    };
    s.umlagesätze = aufgenommen(2, 7);
    // The amounts suit the March rates on 3.000,00: 1.6 % is 48,00 and 0.39 % is 11,70.
    s.rechnung.aktmonatssatz.rechenwerte[29] = 4800;
    s.rechnung.aktmonatssatz.rechenwerte[30] = 1170;
    const Lauf l = aufwand(s);
    EXPECT_TRUE(l.hat("+ Umlage U1 für Entgeltfortzahlung 1,6 %"));
    EXPECT_TRUE(l.hat("+ Umlage U2 für Mutterschutz 0,39 %"));
    s.umlagesätze = aufgenommen(12, 7);
    EXPECT_EQ(umlagesatztext(s, 1), "1,9");
    EXPECT_EQ(umlagesatztext(s, 2), "0,39");
    // Funds 33 and 35 take fund 32's rates.
    s.umlagesätze = aufgenommen(12, 35);
    EXPECT_EQ(umlagesatztext(s, 1), "2,5");
}

TEST(AGAufwand, Bericht16BrichtNieUm) {
    Gehaltsdruckstand s = angestellter();
    for (int k = 7; k <= 19; ++k) {
        zw(s, k, 10000);
        s.zeilentexte.setzen(static_cast<std::size_t>(k), "Zeile " + std::to_string(k));
    }
    // The dollar sign separates the lines of the closing text. The blanks after it belong to the
    // second line: they stay in the text, which itself starts at the normal 0.5 inch.
    s.einstellungen.setzen(Druckeinstellungen::abrechnungszusatz,
                           "Mit freundlichen Grüßen$  Die Personalstelle");
    Aufzeichnungsflaeche f;
    gehaltsberechnungsbericht(bruttoundaufwand, std::make_shared<const Gehaltsdruckstand>(s))(f);
    EXPECT_EQ(f.seiten().size(), 1u);
    EXPECT_TRUE(f.textfinden("Mit freundlichen Grüßen"));
    const auto zweite = f.textfinden("  Die Personalstelle");
    ASSERT_TRUE(zweite);
    EXPECT_NEAR(zweite->xzoll(), 0.5, 0.001);
}

// A month with taxes and contributions for the deductions block: 2019, 3,000.00 euros liable to
// everything, the stored record's bases.
Gehaltsdruckstand mitabzügen() {
    Gehaltsdruckstand s = angestellter();
    s.listen[33].setzen(1, "Lohnsteuer nach Klasse I");
    s.zeilentexte.setzen(35, "Solidaritätszuschlag");
    s.zeilentexte.setzen(36, "Kirchensteuer");
    s.zeilentexte.setzen(38, "Pflegeversicherung");
    s.zeilentexte.setzen(39, "Rentenversicherung");
    s.zeilentexte.setzen(40, "Arbeitslosenversicherung");
    s.zeilentexte.setzen(52, " AOK ");
    s.zeilentexte.setzen(53, " 14,6 % / 2 ");
    zw(s, 27, 300000);
    zw(s, 28, 300000);
    zw(s, 65, 300000);
    // Deductions are negative cents. Taxes of 440,00 and contributions of 581,25 make the total of
    // -1.021,25 that the tests start from, leaving 1.978,75 of 3.000,00.
    zw(s, 33, -40000);
    zw(s, 35, -1000);
    zw(s, 36, -3000);
    zw(s, 37, -21900);
    zw(s, 38, -4575);
    zw(s, 39, -27900);
    zw(s, 40, -3750);
    Druckmonat& m = s.rechnung.aktmonatssatz;
    // These month values are the contribution bases printed after "aus". A base of 0 in entry 65
    // removes the health and care rows, even though their lines hold amounts.
    m.werte[65] = 300000;
    m.werte[28] = 300000;
    m.werte[61] = 300000;
    return s;
}

// Uses report 11 by default, in which the deductions are the last block and the closing text
// follows them directly.
Lauf abzugsblock(const Gehaltsdruckstand& s, int code = bruttoundnetto) {
    Lauf l;
    l.k.berichtscode = code;
    Kopf(l.f, l.k, s);
    Brutto(l.f, l.k, s);
    abzüge(l.f, l.k, s);
    return l;
}

std::string summe(const Lauf& l) {
    return l.rechtsvon("Summe der Abzüge und sonstigen Zahlungen:")->text;
}
std::string auszahlung(const Lauf& l) {
    const auto bank = l.f.textfindenmit("A U S Z A H L U N G");
    std::string betrag;
    // The payout amount is looked for within 30 units of the label's height rather than one, so it
    // need not share the label's exact y. The right edge at 6.5 inches separates it from other
    // runs nearby.
    for (const Textlauf& t : l.f.texte())
        if (std::abs(t.y - bank->y) < 30 && std::abs(t.endezoll() - 6.5) < 0.005) betrag = t.text;
    return betrag;
}

TEST(Abzuege, ZeileNachDemTitelUndDezember) {
    Gehaltsdruckstand s = mitabzügen();
    const Lauf l = abzugsblock(s);
    const auto titel = l.text("Abzüge und sonstige Zahlungen:");
    const auto steuer = l.text("Lohnsteuer nach Klasse I");
    ASSERT_TRUE(titel && steuer);
    EXPECT_TRUE(titel->schrift.fett);
    EXPECT_NEAR(steuer->y - titel->y, 2 * titel->hoehe, 1); // the line after the title stays empty
    EXPECT_FALSE(l.hatmit("Jahresausgleich"));
    wahl(s, 20, 11);
    EXPECT_TRUE(abzugsblock(s).hat("m i t   "));
    EXPECT_TRUE(abzugsblock(s).hat("Lohnsteuer-Jahresausgleich des Arbeitgebers"));
    wahl(s, 30, 1);
    EXPECT_TRUE(abzugsblock(s).hat("o h n e   "));
    s.rechnung.monatsanzeige = 12;
    EXPECT_FALSE(abzugsblock(s).hatmit("Jahresausgleich"));
}

TEST(Abzuege, BeitraegeMitGrundlageUndSumme) {
    const Gehaltsdruckstand s = mitabzügen();
    const Lauf l = abzugsblock(s);
    const auto kv = l.text("AOK  14,6 % / 2");
    ASSERT_TRUE(kv);
    std::vector<std::string> zeile;
    for (const Textlauf& t : l.f.texte())
        if (std::abs(t.y - kv->y) < 1) zeile.push_back(t.text);
    // The runs are compared in drawing order, so this also fixes the row's structure: label,
    // "aus", base with equals sign, amount.
    EXPECT_EQ(zeile, (std::vector<std::string>{"AOK  14,6 % / 2", "aus", "3.000,00 =", "-219,00"}));
    EXPECT_NEAR(l.text("aus")->endezoll(), 4.6, 0.005);
    EXPECT_NEAR(l.text("-219,00")->endezoll(), 6.5, 0.005);
    EXPECT_EQ(summe(l), "-1.021,25");
    EXPECT_EQ(auszahlung(l), "1.978,75");
    EXPECT_TRUE(l.hat("A U S Z A H L U N G         "));
    EXPECT_TRUE(l.text("1.978,75")->schrift.fett);
    EXPECT_EQ(l.text("1.978,75")->schrift.groesse, 11);
}

TEST(Abzuege, SteuerFuerMehrereJahre) {
    Gehaltsdruckstand s = mitabzügen();
    zw(s, 54, -120);
    zw(s, 55, -6);
    zw(s, 56, -9);
    const Lauf l = abzugsblock(s);
    const auto kopf = l.text("für mehrere J.");
    ASSERT_TRUE(kopf);
    EXPECT_NEAR(kopf->endezoll(), 7.5, 0.005);
    const auto steuer = l.text("-120,00");
    ASSERT_TRUE(steuer);
    EXPECT_NEAR(steuer->endezoll(), 7.5, 0.005);
    EXPECT_NEAR(steuer->y, l.text("Lohnsteuer nach Klasse I")->y, 1);
    EXPECT_NEAR(l.text("-6,00")->y, l.text("Solidaritätszuschlag")->y, 1);
    EXPECT_NEAR(l.text("-9,00")->y, l.text("Kirchensteuer")->y, 1);
    EXPECT_EQ(summe(l), "-1.156,25");

    // A month loaded from file holds the taxes for several years in its tax lines as well; they
    // are printed once, in their own column.
    s.rechnung.steuerkorrekturenenthalten = {-12000, -600, -900};
    zw(s, 33, -40000 - 12000);
    zw(s, 35, -1000 - 600);
    zw(s, 36, -3000 - 900);
    EXPECT_EQ(summe(abzugsblock(s)), "-1.156,25");
}

TEST(Abzuege, PauschaleSteuern) {
    Gehaltsdruckstand s = mitabzügen();
    s.rechnung.aktmonatssatz.rechenwerte[43] = -2000;
    zw(s, 33, -42000);
    const Lauf l = abzugsblock(s);
    EXPECT_EQ(l.rechtsvon("Lohnsteuer nach Klasse I")->text, "aus");
    EXPECT_TRUE(l.hat("-400,00"));
    EXPECT_EQ(l.rechtsvon("Pauschale Lohnsteuer")->text, "-20,00");
    EXPECT_EQ(l.rechtsvon("Pauschaler Soli-Zuschlag")->text, "0,00");
    EXPECT_EQ(l.rechtsvon("Pauschale Kirchensteuer")->text, "0,00");
    EXPECT_FALSE(abzugsblock(mitabzügen()).hatmit("Pauschal"));
}

TEST(Abzuege, OhneKvEntgeltKeineKrankenUndPflegezeile) {
    Gehaltsdruckstand s = mitabzügen();
    // The base of 0 removes the health and care rows, but the extra contributions depend on their
    // own month values and must still be printed.
    s.rechnung.aktmonatssatz.werte[65] = 0;
    s.rechnung.monatsrechenwerte[26] = -1350;
    s.rechnung.monatsrechenwerte[27] = -750;
    s.stand.zusatzbeitragsatz = 0.45f;
    const Lauf l = abzugsblock(s);
    EXPECT_FALSE(l.hatmit("AOK"));
    EXPECT_FALSE(l.hat("Pflegeversicherung"));
    EXPECT_TRUE(l.hat("Zusatzbeitrag zur Krankenvers. 0,90 % /2"));
    EXPECT_TRUE(l.hat("Zusatzbeitrag zur Pflegevers. 0,25 %"));
    // Up to 2018 the employee bears the whole extra contribution, so the stored rate is printed as
    // it is, without doubling and without "/2".
    s.arbeitsjahr = 2018;
    EXPECT_TRUE(abzugsblock(s).hat("Zusatzbeitrag zur Krankenvers. 0,45 %"));
}

TEST(Abzuege, KrankenversicherungNachArt) {
    struct Fall {
        int art;
        bool zeile53;
        const char* text;
    };
    for (const Fall& c :
         {Fall{0, true, "AOK  14,6 % / 2"}, Fall{1, true, "AOK  14,6 % / 2"}, Fall{2, true, "AOK  14,6 % "},
          Fall{3, true, "AOK"}, Fall{7, true, "AOK"}, Fall{0, false, "AOK  "}, Fall{2, false, "AOK  "}}) {
        SCOPED_TRACE(std::to_string(c.art) + (c.zeile53 ? " sichtbar" : " verborgen"));
        Gehaltsdruckstand s = mitabzügen();
        wahl(s, 52, c.art);
        s.zeile53sichtbar = c.zeile53;
        EXPECT_EQ(krankenversicherungstext(s), c.text);
    }
}

TEST(Abzuege, EinbehaltMitMarken) {
    Gehaltsdruckstand s = mitabzügen();
    s.zeilentexte.setzen(42, "Einbehalt Kantine mit einem sehr langen Namen");
    zw(s, 42, -5000);
    s.stand.regelziffern[2] = {0, 0, 1, 0, 2, 0, 0};
    const Lauf l = abzugsblock(s);
    EXPECT_EQ(l.marken("Einbehalt Kantine mit einem sehr langen Namen"),
              (std::vector<std::string>{"x", "-", "x"}));
    EXPECT_EQ(summe(l), "-1.071,25");
}

TEST(Abzuege, Bankverbindung) {
    struct Fall {
        const char *konto, *blz, *iban, *bic, *text;
    };
    // The account number stands first if there is one, otherwise the IBAN takes its place; bank
    // code or BIC follows. The separator of a comma and two blanks appears between two parts and
    // not after a single one.
    for (const Fall& c :
         {Fall{"1234567", "37050198", "", "", "Konto: 1234567,  BLZ: 37050198"},
          Fall{"", "37050198", "DE02370501980001802057", "", "IBAN: DE02370501980001802057,  BLZ: 37050198"},
          Fall{"", "", "DE02370501980001802057", "COLSDE33", "IBAN: DE02370501980001802057,  BIC: COLSDE33"},
          // What is empty is left out; nothing at all gives no bank line.
          Fall{"", "", "DE02370501980001802057", "", "IBAN: DE02370501980001802057"},
          Fall{"", "", "", "COLSDE33", "BIC: COLSDE33"}, Fall{"", "", "", "", ""}}) {
        Stammsatz st;
        st.kontonummer = c.konto;
        st.bankleitzahl = c.blz;
        st.iban = c.iban;
        st.bic = c.bic;
        EXPECT_EQ(bankverbindung(Druckstammdaten(st)), c.text);
    }
}

TEST(Abzuege, Schlusstext) {
    Gehaltsdruckstand s = mitabzügen();
    // The dollar sign at the end closes the second line and must not open an empty third one,
    // which the check on the last recorded run proves. The blanks before B are kept.
    s.einstellungen.setzen(Druckeinstellungen::abrechnungszusatz, zeichenfeld("A$  B$", 150));
    const Lauf l = abzugsblock(s);
    const auto a = l.text("A");
    const auto b = l.text("  B");
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(b->y - a->y, a->hoehe, 1);
    EXPECT_EQ(l.f.texte().back().text, "  B"); // no empty third line
    // A dollar sign at the start does count: it leaves one empty line, so the text sits one text
    // height lower than without it.
    s.einstellungen.setzen(Druckeinstellungen::abrechnungszusatz, "$A");
    const Lauf leer = abzugsblock(s);
    const auto nachleerzeile = leer.text("A");
    s.einstellungen.setzen(Druckeinstellungen::abrechnungszusatz, "A");
    const auto ohneleerzeile = abzugsblock(s).text("A");
    ASSERT_TRUE(nachleerzeile && ohneleerzeile);
    EXPECT_NEAR(nachleerzeile->y - ohneleerzeile->y, ohneleerzeile->hoehe, 1); // an empty line first
    // Report 12 prints it below the employer cost, not here.
    s.einstellungen.setzen(Druckeinstellungen::abrechnungszusatz, "Schluss");
    const Lauf zwölf = abzugsblock(s, bruttonettoundaufwand);
    EXPECT_FALSE(zwölf.hat("Schluss"));
}

// The annual form prints both parts of line 26 whenever the year holds them, the health part
// without a rate; the total and the payout include them.
TEST(Abzuege, JahresformMitKinderlosenzuschlag) {
    for (int wahl26 : {2, 3}) {
        SCOPED_TRACE(wahl26);
        Gehaltsdruckstand s = mitabzügen();
        wahl(s, 20, 11);
        s.rechnung.monatsanzeige = 12;
        wahl(s, 26, wahl26);
        s.zeilentexte.setzen(26, "Kinderlosenzuschlag PV");
        s.monate.assign(12, Druckmonat{});
        for (Druckmonat& m : s.monate) {
            m.werte[65] = 300000;
            m.werte[28] = 300000;
            m.werte[61] = 300000;
            // Twelve months give 162,00 for health and 90,00 for care. Added to 1.021,25 this
            // makes 1.273,25 for option 3, and 1.111,25 for option 2, where the health part is 0.
            m.rechenwerte[26] = wahl26 == 3 ? -1350 : 0;
            m.rechenwerte[27] = -750;
        }
        const Lauf l = abzugsblock(s);
        EXPECT_FALSE(l.hatmit("0,90"));
        EXPECT_EQ(l.rechtsvon("Zusatzbeitrag zur Pflegevers.  0,25%")->text, "aus");
        EXPECT_TRUE(l.hat("-90,00"));
        EXPECT_EQ(l.hat("Zusatzbeitrag zur Krankenvers."), wahl26 == 3);
        EXPECT_TRUE(l.hat("A U S Z A H L U N G     "));
        EXPECT_EQ(summe(l), wahl26 == 3 ? "-1.273,25" : "-1.111,25");
    }
}

// A month whose employer cost would start below 9 in.
Gehaltsdruckstand langermonat() {
    // Lengthens the printout in each block above the employer cost: thirteen gross rows, three
    // further deductions, child benefit, the flat-rate tax rows and a closing text of two lines.
    // Taking some of them away can remove the page break the tests rely on.
    Gehaltsdruckstand s = mitabzügen();
    for (int k = 7; k <= 19; ++k) {
        zw(s, k, 10000);
        s.zeilentexte.setzen(static_cast<std::size_t>(k), "Zeile " + std::to_string(k));
    }
    for (int k = 42; k <= 44; ++k) {
        zw(s, k, -1000);
        s.zeilentexte.setzen(static_cast<std::size_t>(k), "Einbehalt " + std::to_string(k));
    }
    zw(s, 34, 20000);
    s.zeilentexte.setzen(34, "Kindergeld");
    s.rechnung.aktmonatssatz.rechenwerte[43] = -2000;
    s.einstellungen.setzen(Druckeinstellungen::abrechnungszusatz, "Schluss$der Abrechnung");
    return s;
}

TEST(Abzuege, Bericht12BrichtUmWennDerAufwandZuTiefBeginnt) {
    const auto stand = std::make_shared<const Gehaltsdruckstand>(langermonat());
    Aufzeichnungsflaeche f;
    gehaltsberechnungsbericht(bruttonettoundaufwand, stand)(f);
    ASSERT_EQ(f.seiten().size(), 2u);
    // Pages are counted from 1. The first page must announce the continuation, and the second
    // repeats name and month at 0.5 inch before the cost block starts at 1.0 inch.
    const auto fortsetzung = f.textfinden("Fortsetzung auf Blatt 2");
    ASSERT_TRUE(fortsetzung);
    EXPECT_EQ(fortsetzung->seite, 1);
    const auto blatt2 = f.textfinden("Blatt 2 der Gehaltsberechnung für Muster, Erika  -  März");
    ASSERT_TRUE(blatt2);
    EXPECT_EQ(blatt2->seite, 2);
    EXPECT_NEAR(blatt2->yzoll(), 0.5, 0.001);
    const auto titel = f.textfinden("Personalnebenkosten");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->seite, 2);
    EXPECT_NEAR(titel->yzoll(), 1.0, 0.001);
    // In report 12 the closing text follows the employer cost, so its second line has to move to
    // the second page too.
    EXPECT_EQ(f.textfinden("der Abrechnung")->seite, 2);

    // Report 11 ends with the deductions on one page; report 16 never breaks.
    Aufzeichnungsflaeche elf;
    gehaltsberechnungsbericht(bruttoundnetto, stand)(elf);
    EXPECT_EQ(elf.seiten().size(), 1u);
    EXPECT_FALSE(elf.textfinden("Personalnebenkosten"));
}

// The same second page in a PDF: its text read with pdftotext, its pages as pictures.
TEST(Abzuege, Bericht12ZweitesBlattImPdf) {
    // Qt needs its application object before fonts and painting can be used, so this must come
    // before the surface is created.
    test::qtanwendung();
    const test::Testordner ordner;
    const std::filesystem::path pdf = ordner / "bericht12_zweiblatt.pdf";
    SkriptMeldungen meldungen;
    {
        // The surface lives in its own scope: the document is finished and the surface destroyed
        // before the file is read.
        PdfFlaeche f(pdf.string(), meldungen);
        gehaltsberechnungsbericht(bruttonettoundaufwand,
                                  std::make_shared<const Gehaltsdruckstand>(langermonat()))(f);
        f.dokumentbeenden();
    }
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = druckpruefung::pdftext(pdf.string());
    // pdftotext puts a form feed after each page, so a position before or after the first one
    // tells which page a text is on.
    const auto seitenwechsel = text.find('\f');
    ASSERT_NE(seitenwechsel, std::string::npos) << text;
    EXPECT_LT(text.find("Fortsetzung auf Blatt 2"), seitenwechsel) << text;
    // The extracted text has single blanks around the dash, where the recorded run has two.
    EXPECT_GT(text.find("Blatt 2 der Gehaltsberechnung für Muster, Erika - März"), seitenwechsel) << text;
    EXPECT_GT(text.find("Personalkosten insgesamt:"), seitenwechsel) << text;
    for (int blatt = 1; blatt <= 2; ++blatt) {
        const QImage seite = druckpruefung::pdfbild(pdf.string(), blatt, 60);
        EXPECT_FALSE(seite.isNull()) << blatt;
        // The page pictures are saved for viewing; the test itself merely checks that both pages
        // could be rendered.
        test::fotosichern(seite, "bericht12_zweiblatt-" + std::to_string(blatt));
    }
}

// A batch print of the annual salaries titles the gross total with the annual entry of the month list.
TEST(Brutto, JahresgehaltserieTitel) {
    Gehaltsdruckstand s = angestellter();
    s.listen[20].setzen(12, " Jahresgehalt ");
    Lauf l;
    l.k.jahresgehaltserie = true;
    Kopf(l.f, l.k, s);
    // The flag is set again because both blocks share the context: Brutto must see it whatever
    // Kopf has left there.
    l.k.jahresgehaltserie = true;
    Brutto(l.f, l.k, s);
    EXPECT_TRUE(l.hat("JAHRESGEHALT"));
    EXPECT_FALSE(l.hat("BRUTTO-MÄRZ"));
}

} // namespace

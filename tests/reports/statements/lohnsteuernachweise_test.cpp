// The wage-tax statements of a month (all cases) and of a case's year from hand-made month records:
// the rows and their church split, the sums and the summary added up by hand, the pages.

#include "reports/statements/lohnsteuernachweise.h"

#include "../../basis/testordner.h"

#include "basis/zeichenflaecheaufzeichnung.h"
#include "platform/druck/druckpruefung.h"
#include "platform/druck/pdfflaeche.h"

#include <gtest/gtest.h>

#include <numeric>

namespace verdanto {
namespace {

// Places of the month record's values and options.
constexpr int lohnsteuer = 33, soli = 35, kirche = 36, atvlohnsteuer = 32, atvkirche = 6, kindergeld = 34,
              auszahlung = 45, steuerpflichtig = 27;
constexpr int aglohnsteuer = 4, agkirche = 6, atvsoli = 23;
constexpr int bekenntnis = 28, steuerklasse = 33, kindergeldart = 34;

Monatssatz gezahlt(std::int32_t lst = 0) {
    Monatssatz m;
    m.werte[auszahlung] = 250000;
    m.werte[steuerpflichtig] = 300000;
    m.werte[lohnsteuer] = -lst;
    return m;
}

Lohnsteuerkopf kopf(std::string steuernummer = "123/456/78901  ") {
    return {"Stadt Musterhausen" + std::string(21, ' '), "Personalamt" + std::string(29, ' '),
            std::move(steuernummer), std::string(20, ' ')};
}

std::vector<std::int64_t> zeile(const Monatssatz& m) {
    return lstrnachweisbilden(kopf(), {{"Fall", lohnsteuermonatlesen(m)}}, 0, 2019, 0).zeilen.at(0).beträge;
}

// Church tax on the pay (C) and the flat church tax on the levy (F) by denomination, columns 3 to 5
// and 8 to 10 of the month statement.
TEST(Lohnsteuermonatsnachweis, KirchensteuerJeKonfession) {
    struct Fall {
        const char* name;
        int bekenntnis;
        std::int32_t abgezogen, arbeitgeber, pauschal;
        std::array<std::int64_t, 3> kirche, pauschalkirche;
    };
    const Fall fälle[] = {
        {"3 geteilt", 3, -1001, 0, 0, {500, 501, 0}, {0, 0, 0}},
        {"5 geteilt", 5, -1001, 0, 0, {0, 500, 501}, {0, 0, 0}},
        {"4 pauschal", 4, 0, 0, 1001, {0, 0, 0}, {500, 0, 501}},
        {"6 nichts", 6, -1001, 200, 1001, {0, 0, 0}, {0, 0, 0}},
        {"9 nichts", 9, -1001, 0, 1001, {0, 0, 0}, {0, 0, 0}},
        {"AG-Anteil", 3, -801, 200, 0, {500, 501, 0}, {0, 0, 0}},
        {"0 ganz", 0, -1001, 0, 1001, {1001, 0, 0}, {1001, 0, 0}},
        {"1 ganz", 1, -1001, 0, 0, {0, 1001, 0}, {0, 0, 0}},
        {"2 ganz", 2, -1001, 0, 0, {0, 0, 1001}, {0, 0, 0}},
        {"Erstattung", 3, 1001, 0, 0, {-500, -501, 0}, {0, 0, 0}},
    };
    for (const Fall& f : fälle) {
        Monatssatz m = gezahlt();
        m.auswahlelement(bekenntnis) = static_cast<std::int16_t>(f.bekenntnis);
        m.werte[kirche] = f.abgezogen;
        m.rechenwerte[agkirche] = f.arbeitgeber;
        m.werte[atvkirche] = f.pauschal;
        const auto b = zeile(m);
        EXPECT_EQ((std::array<std::int64_t, 3>{b[2], b[3], b[4]}), f.kirche) << f.name;
        EXPECT_EQ((std::array<std::int64_t, 3>{b[7], b[8], b[9]}), f.pauschalkirche) << f.name;
    }
}

TEST(Lohnsteuermonatsnachweis, LohnsteuerUndKindergeldNachKennzahl) {
    Monatssatz m = gezahlt(25000);
    m.rechenwerte[aglohnsteuer] = 1000;
    m.werte[soli] = -1375;
    m.werte[kindergeld] = 20400;
    EXPECT_EQ(zeile(m)[0], 26000);
    EXPECT_EQ(zeile(m)[1], 1375);
    EXPECT_EQ(zeile(m)[10], 20400);
    for (int code : {53, 54}) {
        m.auswahlelement(steuerklasse) = static_cast<std::int16_t>(code);
        EXPECT_EQ(zeile(m)[0], 0) << code;
        EXPECT_EQ(zeile(m)[1], 1375) << code;
    }
    m.auswahlelement(kindergeldart) = 8;
    EXPECT_EQ(zeile(m)[10], 0);
    m.auswahlelement(kindergeldart) = 7;
    EXPECT_EQ(zeile(m)[10], 20400);
}

// Month records on file: only cases that paid something are listed, each read into a record of its
// own; the progress hears of every case and a cancel gives nothing.
class Monatsdateien : public ::testing::Test {
protected:
    test::Testordner ordner;
    Jahresdateien dateien;

    void SetUp() override {
        for (std::size_t m = 0; m < 12; ++m)
            dateien.monatsdateien[m].emplace(ordner / ("monat" + std::to_string(m + 1)),
                                             Monatssatz::satzlaenge, Dateimodus::anlegen);
        dateien.stammdatei.emplace(ordner / "stamm", Stammsatz::satzlaenge, Dateimodus::anlegen);
    }
    void fall(int monatsindex, int nummer, const Monatssatz& satz, const std::string& name) {
        satzablegen(*dateien.monatsdateien[static_cast<std::size_t>(monatsindex)], nummer, satz);
        Stammsatz s;
        s.fallname = name;
        satzablegen(*dateien.stammdatei, nummer, s);
    }
};

class Aufzeichnenderfortschritt : public Neuberechnungsfortschritt {
public:
    std::vector<int> erledigt;
    int abbrechennach = -1;
    void fortschritt(int e, int, const std::string&) override { erledigt.push_back(e); }
    bool abgebrochen() override {
        return abbrechennach >= 0 && static_cast<int>(erledigt.size()) >= abbrechennach;
    }
};

TEST_F(Monatsdateien, NurGezahlteFaelleMitIhremNamen) {
    Monatssatz steuernohnezahlung = gezahlt(50000);
    steuernohnezahlung.werte[auszahlung] = 0;
    steuernohnezahlung.werte[kindergeld] = 20400;
    fall(2, 1, gezahlt(12345), "Erster, Fall");
    fall(2, 2, steuernohnezahlung, "Zweiter, Fall");
    fall(2, 3, gezahlt(0), "Dritter, Fall ohne Steuern, mit einem langen Namen");
    Aufzeichnenderfortschritt fortschritt;
    const auto fälle = monatsnachweisfällelesen(dateien, 2, 3, fortschritt);
    ASSERT_TRUE(fälle);
    ASSERT_EQ(fälle->size(), 2u);
    EXPECT_EQ((*fälle)[0].name, "Erster, Fall");
    EXPECT_EQ((*fälle)[0].monat.lohnsteuer, 12345);
    EXPECT_EQ((*fälle)[1].name, "Dritter, Fall ohne Steuern,"); // the first 28 characters, trimmed
    EXPECT_EQ(fortschritt.erledigt, (std::vector<int>{1, 2, 3}));
    const auto n = lstrnachweisbilden(kopf(), *fälle, 2, 2019, 0);
    EXPECT_EQ(n.zeilen[1].beträge, std::vector<std::int64_t>(11, 0));
    EXPECT_EQ(n.summen[0], 12345);
    EXPECT_EQ(n.summen[10], 0);
}

TEST_F(Monatsdateien, TausendFaelleMitFortschrittUndAbbruch) {
    for (int n = 1; n <= 1000; ++n)
        fall(0, n, gezahlt(n), "Fall " + std::to_string(n));
    Aufzeichnenderfortschritt fortschritt;
    const auto fälle = monatsnachweisfällelesen(dateien, 0, 1000, fortschritt);
    ASSERT_TRUE(fälle);
    EXPECT_EQ(fälle->size(), 1000u);
    std::vector<int> alle(1000);
    std::iota(alle.begin(), alle.end(), 1);
    EXPECT_EQ(fortschritt.erledigt, alle);
    Aufzeichnenderfortschritt abbrechen;
    abbrechen.abbrechennach = 10;
    EXPECT_FALSE(monatsnachweisfällelesen(dateien, 0, 1000, abbrechen));
    EXPECT_EQ(abbrechen.erledigt.size(), 10u);
}

// Three cases, summed by hand: T1 = S1 - S11 + S2 + S3 + S4 + S5, T2 = S6 + ... + S10.
TEST(Lohnsteuermonatsnachweis, SummenUndZusammenstellung) {
    Monatssatz a = gezahlt(30000); // 300,00 wage tax
    a.werte[soli] = -1650;
    a.werte[kirche] = -2700;
    a.auswahlelement(bekenntnis) = 0;
    a.werte[atvlohnsteuer] = 2000;
    a.rechenwerte[atvsoli] = 110;
    a.werte[atvkirche] = 160;
    a.werte[kindergeld] = 20400;
    Monatssatz b = gezahlt(10000);
    b.werte[kirche] = -901;
    b.auswahlelement(bekenntnis) = 3; // 4,50 ev, 4,51 rk
    b.werte[atvkirche] = 99;          // 0,49 ev, 0,50 rk
    Monatssatz c = gezahlt(5000);
    c.auswahlelement(steuerklasse) = 53; // not listed as wage tax
    c.werte[soli] = -275;
    c.werte[kirche] = -400;
    c.auswahlelement(bekenntnis) = 2;
    const auto n = lstrnachweisbilden(
        kopf(),
        {{"A", lohnsteuermonatlesen(a)}, {"B", lohnsteuermonatlesen(b)}, {"C", lohnsteuermonatlesen(c)}}, 2,
        2019, 0);
    const std::vector<std::int64_t> summen{40000, 1925,     2700 + 450, 451, 400,  2000,
                                           110,   160 + 49, 50,         0,   20400};
    EXPECT_EQ(n.summen, summen);
    ASSERT_EQ(n.zusammenstellung.size(), 7u);
    EXPECT_EQ(n.zusammenstellung[1].text, "./. Kindergeld");
    EXPECT_EQ(n.zusammenstellung[1].beträge, (std::array<std::int64_t, 3>{-20400, 0, -20400}));
    EXPECT_EQ(n.zusammenstellung[2].beträge,
              (std::array<std::int64_t, 3>{40000 - 20400, 2000, 40000 - 20400 + 2000}));
    const std::int64_t t1 = 40000 - 20400 + 1925 + 3150 + 451 + 400;
    const std::int64_t t2 = 2000 + 110 + 209 + 50 + 0;
    EXPECT_EQ(n.ergebnis.text, "= Abzuliefernde Summe");
    EXPECT_EQ(n.ergebnis.beträge, (std::array<std::int64_t, 3>{t1, t2, t1 + t2}));
    for (const auto& z : n.zusammenstellung)
        EXPECT_EQ(z.beträge[2], z.beträge[0] + z.beträge[1]) << z.text;
}

std::vector<Textlauf> zeilevon(const Aufzeichnungsflaeche& f, const std::string& anfang) {
    const auto texte = f.texte();
    std::vector<Textlauf> zeile;
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (texte[i].text == anfang) {
            for (std::size_t k = i; k < texte.size() && texte[k].y == texte[i].y; ++k)
                zeile.push_back(texte[k]);
            break;
        }
    return zeile;
}

TEST(Lohnsteuermonatsnachweis, SeiteMitKopfTitelUndZeilen) {
    Monatssatz m = gezahlt(25000);
    m.werte[kirche] = -1001;
    m.auswahlelement(bekenntnis) = 3;
    m.werte[kindergeld] = 20400;
    Aufzeichnungsflaeche f;
    lstrnachweisdrucken(f,
                        lstrnachweisbilden(kopf(), {{"Muster, Erika", lohnsteuermonatlesen(m)}}, 2, 2019, 0));
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::querformat);
    const auto titel =
        f.textfinden("L O H N S T E U E R   -   N A C H W E I S    für den Monat   M Ä R Z   2019");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->schrift, (Schrift{"Arial", 12, true, false, false}));
    EXPECT_TRUE(f.textfinden("Steuer-Nr. 123/456/78901"));
    EXPECT_TRUE(f.textfinden("Pauschalsteuern auf die ZVK-Umlage"));
    EXPECT_FALSE(f.textfindenmit("Blatt"));
    const auto zeile = zeilevon(f, "Muster, Erika");
    ASSERT_EQ(zeile.size(), 12u);
    const std::vector<std::string> texte{"Muster, Erika", "250,00", "0,00", "5,00", "5,01", "0,00",
                                         "0,00",          "0,00",   "0,00", "0,00", "0,00", "204,00"};
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        EXPECT_EQ(zeile[i].text, texte[i]) << i;
        if (i > 0) EXPECT_NEAR(zeile[i].endezoll(), 3.0 + static_cast<double>(i - 1) * 0.8, 1e-6) << i;
    }
    EXPECT_EQ(zeile[0].schrift, (Schrift{"Arial", 10, false, false, false}));
    // The child benefit comes off in the summary: -204,00 at 4.0 and 8.0, 0,00 at 6.0.
    const auto kindergeld = zeilevon(f, "./. Kindergeld");
    ASSERT_EQ(kindergeld.size(), 4u);
    EXPECT_EQ(kindergeld[1].text, "-204,00");
    EXPECT_NEAR(kindergeld[1].endezoll(), 4.0, 1e-6);
    EXPECT_EQ(kindergeld[2].text, "0,00");
    EXPECT_NEAR(kindergeld[2].endezoll(), 6.0, 1e-6);
    EXPECT_EQ(kindergeld[3].text, "-204,00");
    EXPECT_NEAR(kindergeld[3].endezoll(), 8.0, 1e-6);
    EXPECT_EQ(zeilevon(f, "Summe").at(0).schrift.fett, true);
    // "Euro" under each of the eleven column heads, no euro sign after the amounts.
    EXPECT_EQ(zeilevon(f, "Euro").size(), 11u);
    EXPECT_FALSE(f.textfindenmit("€"));
    // Three vertical rules of the frame.
    int senkrecht = 0;
    for (const Strich& s : f.seiten()[0].striche())
        if (s.x1 == s.x2) {
            ++senkrecht;
            const double x = s.x1 / twipsjezoll;
            EXPECT_TRUE(std::abs(x - 2.3) < 1e-6 || std::abs(x - 6.3) < 1e-6 || std::abs(x - 10.25) < 1e-6)
                << x;
        }
    EXPECT_EQ(senkrecht, 3);
}

TEST(Lohnsteuermonatsnachweis, OhneSteuernummerUndVerhaeltnis20) {
    Aufzeichnungsflaeche f;
    lstrnachweisdrucken(f, lstrnachweisbilden(kopf(std::string(15, ' ')), {}, 11, 2020, 20));
    EXPECT_FALSE(f.textfindenmit("Steuer-Nr."));
    EXPECT_FALSE(f.textfindenmit("Pauschalsteuern"));
    EXPECT_TRUE(f.textfindenmit("D E Z E M B E R   2020"));
    // The title moves up into the place of the tax number.
    Aufzeichnungsflaeche mit;
    lstrnachweisdrucken(mit, lstrnachweisbilden(kopf(), {}, 11, 2020, 20));
    EXPECT_LT(f.textfindenmit("L O H N")->y, mit.textfindenmit("L O H N")->y);
    // A preset date stands at the right end of the first line.
    Lohnsteuerkopf k = kopf();
    k.vorgabedatum = "31.12.2020          ";
    Aufzeichnungsflaeche datum;
    lstrnachweisdrucken(datum, lstrnachweisbilden(k, {}, 11, 2020, 20));
    const auto d = datum.textfinden("31.12.2020");
    ASSERT_TRUE(d);
    EXPECT_NEAR(d->endezoll(), 11.0, 1e-6);
    EXPECT_EQ(d->y, datum.textfindenmit("Stadt Musterhausen")->y);
}

TEST(Lohnsteuermonatsnachweis, SechzigFaelleUeberMehrereBlaetter) {
    std::vector<Monatsnachweisfall> fälle;
    for (int i = 1; i <= 60; ++i)
        fälle.push_back({"Fall " + std::to_string(i), lohnsteuermonatlesen(gezahlt(100 * i))});
    Aufzeichnungsflaeche f;
    lstrnachweisdrucken(f, lstrnachweisbilden(kopf(), fälle, 0, 2019, 0));
    const auto seiten = f.seiten();
    ASSERT_GT(seiten.size(), 1u);
    for (const Seite& s : seiten) {
        const auto texte = s.texte();
        const auto hat = [&](const std::string& t) {
            return std::any_of(texte.begin(), texte.end(), [&](const Textlauf& l) { return l.text == t; });
        };
        EXPECT_TRUE(hat("N A M E")) << s.nummer;
        EXPECT_TRUE(hat("Blatt " + std::to_string(s.nummer))) << s.nummer;
        EXPECT_EQ(hat("Zusammenstellung:"), s.nummer == static_cast<int>(seiten.size())) << s.nummer;
        // Nothing below the page's printable area.
        for (const Textlauf& t : texte)
            EXPECT_LE(t.y + t.hoehe, s.papierhoehe() - 2 * s.format.rand) << t.text;
    }
    int fallzeilen = 0;
    for (const Textlauf& t : f.texte())
        if (t.text.starts_with("Fall ")) ++fallzeilen;
    EXPECT_EQ(fallzeilen, 60);
    const auto summe = zeilevon(f, "Summe");
    ASSERT_FALSE(summe.empty());
    EXPECT_EQ(summe[1].text, "1.830,00"); // 100 x (1 + ... + 60) cents
    // On paper: the pages of the recording, "Blatt 2" with its heads again.
    druckpruefung::anwendungsicherstellen();
    const std::string pdf = druckpruefung::ausgabepfad("lohnsteuernachweis_60.pdf");
    ASSERT_TRUE(pdfschreiben(pdf, f.dokumente().back()));
    const std::string text = druckpruefung::pdftext(pdf);
    EXPECT_NE(text.find("Blatt 2"), std::string::npos) << text;
    EXPECT_NE(text.find("Fall 60"), std::string::npos) << text;
}

// The annual statement of one case, month by month.
TEST(Jahreslohnsteuernachweis, MonateUndZusammenstellung) {
    std::array<Monatssatz, 12> monate{};
    for (int m = 0; m < 12; ++m) {
        if (m == 4) continue; // May without pay: no row, no gap
        monate[static_cast<std::size_t>(m)] = gezahlt(1500);
        monate[static_cast<std::size_t>(m)].werte[kindergeld] = 2000;
    }
    Jahresnachweisstand st{"Muster, Jörg   ", 2019, 0, 0, 1};
    const auto n = jahreslohnsteuernachweisbilden(kopf(), monate, st);
    EXPECT_EQ(n.titel, "L O H N S T E U E R   -   N A C H W E I S    2 0 1 9   für   MUSTER, JÖRG");
    EXPECT_EQ(n.untertitel, "ohne Lohnsteuerjahresausgleich des Arbeitgebers im Dezember");
    ASSERT_EQ(n.zeilen.size(), 11u);
    EXPECT_EQ(n.zeilen[3].name, "APRIL");
    EXPECT_EQ(n.zeilen[4].name, "JUNI");
    // Child benefit 220,00 against wage tax 165,00: the interim sum is negative.
    EXPECT_EQ(n.zusammenstellung[2].text, "= Zwischensumme");
    EXPECT_EQ(n.zusammenstellung[2].beträge[0], 11 * 1500 - 11 * 2000);
    EXPECT_EQ(n.summen[0], 11 * 300000);
    st.jahresausgleich = 0;
    EXPECT_EQ(jahreslohnsteuernachweisbilden(kopf(), monate, st).untertitel,
              "mit Lohnsteuerjahresausgleich des Arbeitgebers im Dezember");
}

TEST(Jahreslohnsteuernachweis, KirchenspaltenUndZeilenNachDerReligion) {
    struct Fall {
        int bekenntnis;
        const char* kopf1;
        const char* kopf2;
        std::vector<std::string> zeilen;
    };
    const Fall fälle[] = {
        {0, "ev.KiStr.", "ev.KiStr.", {"+ evang. Kirchensteuer"}},
        {3, "ev.KiStr.", "rk.KiStr.", {"+ evang. Kirchensteuer", "+ röm.-kath. Kirchensteuer"}},
        {4, "ev.KiStr.", "ak.KiStr.", {"+ evang. Kirchensteuer", "+ altkatholische Kirchensteuer"}},
        {5, "rk.KiStr.", "ak.KiStr.", {"+ röm.-kath. Kirchensteuer", "+ altkatholische Kirchensteuer"}},
        {6, "vd.KiStr.", "vd.KiStr.", {"+ Kirchensteuer"}},
    };
    std::array<Monatssatz, 12> monate{};
    monate[0] = gezahlt(1000);
    for (const Fall& f : fälle) {
        const auto n = jahreslohnsteuernachweisbilden(kopf(), monate, {"Fall", 2019, 0, f.bekenntnis, 0});
        EXPECT_EQ(n.spaltenköpfe[3], f.kopf1);
        EXPECT_EQ(n.spaltenköpfe[4], f.kopf2);
        EXPECT_EQ(n.spaltenköpfe[7], f.kopf1);
        EXPECT_EQ(n.spaltenköpfe[8], f.kopf2);
        std::vector<std::string> kirchen;
        for (std::size_t i = 4; i < n.zusammenstellung.size(); ++i)
            kirchen.push_back(n.zusammenstellung[i].text);
        EXPECT_EQ(kirchen, f.zeilen) << f.bekenntnis;
    }
}

// A religion that changes in the year: each row splits by its own record, the summary shows the
// second church row because it holds something, and the rows add up to the amount to pay over.
TEST(Jahreslohnsteuernachweis, ReligionswechselAddiertSich) {
    std::array<Monatssatz, 12> monate{};
    for (int m = 0; m < 12; ++m) {
        Monatssatz& s = monate[static_cast<std::size_t>(m)];
        s = gezahlt(1000);
        s.werte[kirche] = -5;
        s.werte[atvkirche] = 5;
        s.auswahlelement(bekenntnis) = m < 6 ? 3 : 0;
    }
    const auto n = jahreslohnsteuernachweisbilden(kopf(), monate, {"Fall", 2019, 0, 0, 0});
    // Five cents under religion 3: 0,02 and 0,03 on the pay and on the levy alike.
    EXPECT_EQ(n.zeilen[0].beträge[3], 2);
    EXPECT_EQ(n.zeilen[0].beträge[4], 3);
    EXPECT_EQ(n.zeilen[0].beträge[7], 2);
    EXPECT_EQ(n.zeilen[0].beträge[8], 3);
    EXPECT_EQ(n.zeilen[6].beträge[3], 5);
    EXPECT_EQ(n.zeilen[6].beträge[4], 0);
    ASSERT_EQ(n.zusammenstellung.size(), 6u);
    EXPECT_EQ(n.zusammenstellung[5].text, "+ Kirchensteuer");
    EXPECT_EQ(n.zusammenstellung[5].beträge, (std::array<std::int64_t, 3>{18, 18, 36}));
    std::array<std::int64_t, 2> zeilensumme{};
    // Rows 0 and 1 (wage tax, less child benefit) are summed in row 2.
    for (std::size_t i = 2; i < n.zusammenstellung.size(); ++i)
        for (std::size_t k = 0; k < 2; ++k)
            zeilensumme[k] += n.zusammenstellung[i].beträge[k];
    EXPECT_EQ(zeilensumme[0], n.ergebnis.beträge[0]);
    EXPECT_EQ(zeilensumme[1], n.ergebnis.beträge[1]);
}

// A year of monthly statements adds up to the annual statement in every column.
TEST(Jahreslohnsteuernachweis, ZwoelfMonatsnachweiseErgebenDenJahresnachweis) {
    std::array<Monatssatz, 12> monate{};
    for (int m = 0; m < 12; ++m) {
        Monatssatz& s = monate[static_cast<std::size_t>(m)];
        s = gezahlt(10000 + 7 * m);
        s.rechenwerte[aglohnsteuer] = m;
        s.werte[soli] = -(550 + m);
        s.werte[kirche] = -(801 + m);
        s.rechenwerte[agkirche] = 200 + m;
        s.werte[atvlohnsteuer] = 2000 + m;
        s.rechenwerte[atvsoli] = 110 + m;
        s.werte[atvkirche] = 161 + m;
        s.werte[kindergeld] = 20400;
        s.auswahlelement(bekenntnis) = 4;
    }
    const auto jahr = jahreslohnsteuernachweisbilden(kopf(), monate, {"Fall", 2019, 0, 4, 0});
    std::vector<std::int64_t> monatssummen(11, 0);
    for (int m = 0; m < 12; ++m) {
        const auto n = lstrnachweisbilden(
            kopf(), {{"Fall", lohnsteuermonatlesen(monate[static_cast<std::size_t>(m)])}}, m, 2019, 0);
        for (std::size_t i = 0; i < 11; ++i)
            monatssummen[i] += n.summen[i];
    }
    // Month columns ev, rk, ak against the year's first and second church (religion 4: ev and ak).
    const auto& j = jahr.summen;
    EXPECT_EQ(monatssummen[0], j[1]);
    EXPECT_EQ(monatssummen[1], j[2]);
    EXPECT_EQ(monatssummen[2], j[3]);
    EXPECT_EQ(monatssummen[3], 0);
    EXPECT_EQ(monatssummen[4], j[4]);
    EXPECT_EQ(monatssummen[5], j[5]);
    EXPECT_EQ(monatssummen[6], j[6]);
    EXPECT_EQ(monatssummen[7], j[7]);
    EXPECT_EQ(monatssummen[9], j[8]);
    EXPECT_EQ(monatssummen[10], j[9]);
}

TEST(Jahreslohnsteuernachweis, SeiteQuerMitEigenenSpalten) {
    std::array<Monatssatz, 12> monate{};
    monate[0] = gezahlt(15000);
    monate[1] = gezahlt(15000);
    Aufzeichnungsflaeche f;
    jahreslohnsteuernachweis(
        f, jahreslohnsteuernachweisbilden(kopf(), monate, {"Muster, Erika", 2019, 10, 0, 0}));
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::querformat);
    EXPECT_TRUE(f.textfinden("L O H N S T E U E R   -   N A C H W E I S    2 0 1 9   für   MUSTER, ERIKA"));
    const auto untertitel = f.textfinden("mit Lohnsteuerjahresausgleich des Arbeitgebers im Dezember");
    ASSERT_TRUE(untertitel);
    EXPECT_FALSE(untertitel->schrift.fett);
    EXPECT_TRUE(f.textfinden("Pauschalsteuern auf die VBL-Umlage"));
    const auto januar = zeilevon(f, "JANUAR");
    ASSERT_EQ(januar.size(), 11u);
    EXPECT_EQ(januar[1].text, "3.000,00");
    EXPECT_NEAR(januar[1].endezoll(), 3.0, 1e-6);
    EXPECT_EQ(januar[2].text, "150,00");
    EXPECT_NEAR(januar[2].endezoll(), 3.9, 1e-6);
    EXPECT_NEAR(januar[10].endezoll(), 11.1, 1e-6);
    EXPECT_EQ(zeilevon(f, "FEBRUAR").at(0).y - januar[0].y, januar[0].hoehe);
    EXPECT_EQ(zeilevon(f, "Euro").size(), 10u);
}

} // namespace
} // namespace verdanto

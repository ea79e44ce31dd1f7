// The settings page of the supplementary pension funds: its lists, grids and links as data, the
// rules of its fields on the fund tables, and the page itself with real widgets on a user area of
// its own, storing, the defaults and closing without storing.

#include "../basis/testordner.h"
#include "../platform/fotos.h"
#include "basis/dateien.h"
#include "basis/meldungen.h"
#include "basis/zahlformat.h"
#include "casefiles/dateiumbau.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/jahresvorgaben.h"
#include "casefiles/textsatz.h"
#include "dialog/tablettanzeige_fenster.h"
#include "dialog/zusatzversorgungsseite.h"
#include "erlaeuterungsfall.h"
#include "platform/qtumgebung.h"
#include "testhauptfenster.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

// Forty-one entries whose index is the fund code. The trailing blanks are there so that the test
// can see them trimmed.
std::vector<std::string> zeile25liste() {
    std::vector<std::string> l(41);
    for (int i = 0; i <= 40; ++i)
        l[static_cast<std::size_t>(i)] = "Kasse " + std::to_string(i) + "   ";
    return l;
}

TEST(Kassenlisten, EinträgeUndIhreBedeutung) {
    test::Testordner ordner;
    // Each record carries its own number in its text, so the expected entries show which records
    // were read. Record 3561 is left blank to test a gap in the middle of the list.
    const auto pfad = test::textdateischreiben(ordner / "MyText19.txt", 8000, [](int n) {
        return n == 3561 ? std::string() : "Grenze " + std::to_string(n);
    });
    Jahresdateien::Datei katalog;
    katalog.emplace(pfad, Textsatz::satzlaenge, Dateimodus::nurlesen);
    const Kassenlisten l = atvoptionenfüllen(katalog, 2019, zeile25liste());
    // One heading and the funds 5 to 40 make 37 entries.
    ASSERT_EQ(l.kassen.size(), 37u);
    EXPECT_EQ(l.kassen[0], "Hier Vorgabewerte für die Felder darunter wählen:");
    EXPECT_EQ(l.kassen[1], "Kasse 5"); // entry i is fund i + 4, trimmed
    EXPECT_EQ(l.kassen[36], "Kasse 40");
    // A blank record is an empty entry; index 2 keeps its meaning.
    EXPECT_EQ(l.grenzen,
              (std::vector<std::string>{"Grenze 3559", "Grenze 3560", "", "Grenze 3562", "Grenze 3563",
                                        "AG versteuert Umlage bis ..... (lt. Eingabe)"}));
    EXPECT_EQ(l.steuermodelle,
              (std::vector<std::string>{"Verteilmodell (mtl. 1/12 des Steuerfreibetrags)",
                                        "Aufzehrmodell (Steuerfreibetr. baldigst aufbrauchen)"}));
    EXPECT_EQ(l.svevregeln,
              (std::vector<std::string>{"§1 Abs.1 Satz 3 SvEV erfüllt (75 % und mehr)",
                                        "§1 Abs.1 Satz 3 SvEV   n i c h t   erfüllt (< 75 %)."}));
    // The second tax model has a different wording for 2007 than for 2019. The list of funds does
    // not matter for this and is left empty.
    EXPECT_EQ(atvoptionenfüllen(katalog, 2007, {}).steuermodelle[1],
              "ATV-Verst.anfangs voll bis Limit erreicht");
}

TEST(Kassengitter, GrenzenInEuro) {
    Zvkgrenzen g{};
    // Every limit differs by one cent from its neighbour, so a swapped month or column shows up in
    // the text.
    for (std::size_t i = 0; i < g.size(); ++i)
        g[i] = Waehrung::vonganz(static_cast<std::int64_t>(400000 + i));
    // The first twelve values belong to the 8 % column and the next twelve to the 9 % column.
    // November of the second is therefore 12 + 10 = 22.
    g[22] = Waehrung::vonganz(615432); // the raised November of the 9 % column
    const Gittertexte t = zusatzumlagegitter(g);
    ASSERT_EQ(t.size(), 14u);
    EXPECT_EQ(t[0], std::vector<std::string>(3, "Grenzwerte für AG-Zusatzumlagen"));
    EXPECT_EQ(t[1], (std::vector<std::string>{"Monat", "8 % AG-Umlage", "9 % AG-Umlage"}));
    EXPECT_EQ(t[2], (std::vector<std::string>{"1", "4.000,00", "4.000,12"}));
    // Two heading rows come before January, so November stands in row 12.
    EXPECT_EQ(t[12][2], "6.154,32");
    EXPECT_EQ(t[13], (std::vector<std::string>{"12", "4.000,11", "4.000,23"}));
    // The amounts are in cents: 1675000 appears as 16.750,00.
    const Gittertexte u = umlagegrenzengitter({1675000, 1549375});
    EXPECT_EQ(u, (Gittertexte{{"Umlagebemessungsgrenzen", "Umlagebemessungsgrenzen"},
                              {"W E S T", "16.750,00"},
                              {"O S T", "15.493,75"}}));
}

// The list entry is converted to a fund code by adding 4, so entry 24 stands for fund 28. An entry
// without a link of its own gives number 0 and an empty path instead of failing; an index of -1,
// which means no selection, does the same.
TEST(Kassenlinks, NachListeneintrag) {
    struct Fall {
        int eintrag;
        std::string code, pfad;
        int nummer;
    };
    const Fall fälle[] = {
        {0, "000", "", 911},
        {1, "000", "", 911},
        {3, "000", "", 915},
        {4, "000", "", 917},
        {17, "000", "", 917},
        {31, "000", "", 813},
        {34, "000", "", 911},
        {-1, "000", "", 0},
        {35, "000", "", 0},
        {36, "000", "", 0}, // codes 39 and 40 have no record of their own
        {24, "000", "www.zvk-thueringen.de/index.php?id=73", 0}, // through the router like the others
    };
    for (const Fall& f : fälle) {
        const Linkanfrage l = kassenseitenlink(f.eintrag);
        EXPECT_EQ(l.linkcode, f.code) << f.eintrag;
        EXPECT_EQ(l.pfad, f.pfad) << f.eintrag;
        EXPECT_EQ(l.linknummer, f.nummer) << f.eintrag;
    }
    // The argument picks the link: 11 and 12 lead to different numbers.
    EXPECT_EQ(atvlink(11).linknummer, 817);
    EXPECT_EQ(atvlink(12).linknummer, 818);
    EXPECT_EQ(atvlink(12).linkcode, "130");
    EXPECT_EQ(svevlink().linkcode, "060");
    EXPECT_EQ(svevlink().linknummer, 820);
    EXPECT_EQ(kassenhilfelink().linkcode, "111");
    EXPECT_EQ(kassenhilfelink().pfad, "20531");
}

// Fund 5 of the year with 7,86 % of which 1,41 % employee share; fund 33 with a capital contribution.
Kassentabellen tabellen() {
    Kassentabellen t;
    // Most tables start with fund 5 at index 0, and the rates are in hundredths of a percent: 786
    // means 7,86 %.
    t.umlagesätze[0] = 786;
    t.ananteile[0] = 141;
    t.sanierungsgelder[0] = 200;
    t.grenzenwahl[0] = 1;
    // This table is indexed by the fund code itself, while the matching employee shares below it
    // use the code minus 5. Mixing up the two would reach another fund.
    t.kapitalsätze[33] = 400;
    t.kapitalananteile[33 - 5] = 0;
    return t;
}

// The cases run in order on one model, and later ones build on earlier ones: field 5 is measured
// against the 2,00 % that field 4 has just received, so 300 is refused and 200 accepted.
TEST(Kassenseitenmodell, FelderMitIhrenGrenzen) {
    struct Fall {
        int feld;
        std::int64_t wert;
        bool angenommen;
        std::string meldungsteil;
    };
    const Fall fälle[] = {
        {2, 300, false, "höchstens 2,51 %"},
        {2, 251, true, ""},
        {2, 252, false, "höchstens 2,51 %"},
        {1, 10000, false, "„Umlagesatz“: erlaubt sind 0,00 bis 99,99 %."},
        {1, -1, false, "erlaubt sind 0,00 bis 99,99 %"},
        {3, 350, true, ""},
        {4, 200, true, ""},
        {5, 300, false, "den Kapitalbeitrag von 2,00 % nicht übersteigen"},
        {5, 200, true, ""},
        {6, 8948, true, ""},
        {6, 10000000, false, "erlaubt sind 0,00 bis 99.999,99 €"},
    };
    Kassentabellen t = tabellen();
    // The model works directly on these tables, so an accepted value can be read from t without a
    // separate saving step.
    Kassenseitenmodell m(t, 5, Zvkfallwerte{});
    ASSERT_EQ(m.eintrag(), 1);
    for (const Fall& f : fälle) {
        const std::int64_t vorher = m.feld(f.feld);
        const auto meldung = m.feldsetzen(f.feld, f.wert);
        // No message means that the value was accepted.
        EXPECT_EQ(!meldung.has_value(), f.angenommen) << f.feld << "/" << f.wert;
        if (meldung) {
            EXPECT_NE(meldung->find(f.meldungsteil), std::string::npos) << *meldung;
            EXPECT_NE(meldung->find("Der bisherige Wert bleibt."), std::string::npos) << *meldung;
            // A refusal must leave the old value in place, as the message itself promises.
            EXPECT_EQ(m.feld(f.feld), vorher) << f.feld;
        } else {
            EXPECT_EQ(m.feld(f.feld), f.wert);
        }
    }
    EXPECT_EQ(t.ananteile[0], 251);
    EXPECT_EQ(t.sanierungsgelder[0], 350);
    EXPECT_EQ(t.kapitalsätze[5], 200);
    EXPECT_EQ(t.kapitalananteile[0], 200);
    EXPECT_EQ(t.eigengrenzen[0], Waehrung::vonganz(8948)); // cents
    EXPECT_TRUE(m.zeile16());                              // both employee parts above 0
    EXPECT_TRUE(m.geändert());

    // A share above a lower levy rate names that rate; lowering the rate later leaves the share.
    ASSERT_FALSE(m.feldsetzen(1, 200));
    const auto meldung = m.feldsetzen(2, 230);
    ASSERT_TRUE(meldung);
    EXPECT_NE(meldung->find("den Umlagesatz von 2,00 % nicht übersteigen"), std::string::npos) << *meldung;
    EXPECT_EQ(m.feld(2), 251);
}

TEST(Kassenseitenmodell, ZustandNachFallUndListe) {
    Kassentabellen t = tabellen();
    Zvkfallwerte fall;
    fall.umlagesatz = *Waehrung::vontext("4.5");
    fall.ananteil = *Waehrung::vontext("1.25");
    // The case holds percentages in whole percent, so 1 becomes 100 hundredths in field 3. Its own
    // limit is already in cents, so 9000 stays 9000 in field 6.
    fall.sanierungsgeld = Waehrung::vonganz(1);
    fall.grenzenwahl = 5;
    fall.eigengrenze = Waehrung::vonganz(9000);
    // Option 3: no fund chosen, the case's values, the lists off; edits are not stored.
    Kassenseitenmodell ohne(t, 3, fall);
    EXPECT_EQ(ohne.eintrag(), 0);
    EXPECT_FALSE(ohne.listenaktiv());
    EXPECT_EQ(ohne.feld(1), 450);
    EXPECT_EQ(ohne.feld(2), 125);
    EXPECT_EQ(ohne.feld(3), 100);
    EXPECT_EQ(ohne.feld(4), 0);
    EXPECT_EQ(ohne.feld(5), 0);
    EXPECT_EQ(ohne.feld(6), 9000);
    EXPECT_TRUE(ohne.feld6sichtbar());
    // No message appears although the value is not kept, so a missing message alone does not prove
    // that something was stored.
    EXPECT_FALSE(ohne.feldsetzen(3, 500));
    ohne.listegewählt(1, 2);
    EXPECT_FALSE(ohne.geändert());
    EXPECT_EQ(t.sanierungsgelder[0], 200);

    // Codes 39 and 40 open on the entry of code 39; "Keine Zusatzversicherung" keeps no edits.
    EXPECT_EQ(Kassenseitenmodell(t, 40, fall).eintrag(), 35);
    EXPECT_EQ(Kassenseitenmodell(t, 39, fall).eintrag(), 35);
    Kassenseitenmodell keine(t, 5, fall);
    // Entry 36 stands for code 40, whose place in the table is 40 - 5 = 35.
    keine.kassewählen(36);
    EXPECT_FALSE(keine.feldsetzen(1, 300));
    EXPECT_EQ(t.umlagesätze[35], 0);
    EXPECT_FALSE(keine.geändert());

    // A fund without levy rate and capital contribution: the hint by the case's own option.
    Kassenseitenmodell m(t, 5, fall);
    EXPECT_FALSE(m.zeile20());
    // Entry 10 is fund 14, for which the tables above hold nothing, so the hint appears.
    m.kassewählen(10);
    EXPECT_EQ(m.zeile20(), std::optional<std::string>(zeile20ohnevorgaben));
    // Fund 35 has no values either, but a case opened with that option is told that none are
    // needed.
    EXPECT_EQ(Kassenseitenmodell(t, 35, fall).zeile20(),
              std::optional<std::string>(zeile20nichterforderlich));
    m.kassewählen(29); // code 33, capital contribution only
    EXPECT_FALSE(m.zeile20());
    // Index 5 of the first list is the own limit, and choosing it brings up field 6. The choice
    // goes to fund 33, the one selected now, not to fund 5 with which the model was opened.
    m.listegewählt(1, 5);
    EXPECT_TRUE(m.feld6sichtbar());
    EXPECT_EQ(t.grenzenwahl[33 - 5], 5);
    m.listegewählt(3, 1);
    EXPECT_EQ(t.svevregeln[33 - 5], 1);
}

// A decimal such as 89.48 has no exact double, so the conversion has to round to reach 8948
// reliably. 0.125 is exact in binary and gives a true tie at 12.5, which goes to the even 12.
TEST(Kassenseitenmodell, FeldwertInHundertsteln) {
    EXPECT_EQ(hundertstelaus(89.48), 8948);
    EXPECT_EQ(hundertstelaus(7.86), 786);
    EXPECT_EQ(hundertstelaus(0.125), 12); // 12,5 half to even
    EXPECT_EQ(hundertstelaus(99999.99), 9999999);
}

// The page on a user area started as the program starts the first time (working year 2019).
class Kassenseitentest : public test::QtTest {
protected:
    test::Rechenfall f;
    // Takes the place of the message boxes: it records each call and returns the answers that a
    // test has put in beforehand.
    SkriptMeldungen meldungen;
    std::vector<Linkanfrage> links;
    int neuberechnungen = 0;
    // Connects the page to recorders instead of the real program. The lambdas and references point
    // into this fixture, so it must outlive the page.
    Zusatzversorgungsumgebung umgebung{
        f.zustand,
        [this] { return f.rechner.stand().zvkkasse; },
        [] { return zeile25liste(); },
        meldungen,
        [this](const Linkanfrage& l, const std::string&) { links.push_back(l); },
        [this] { ++neuberechnungen; }};
    Seitenregister seiten;
    Tastenmodus tasten;
    // A pointer, because the window may be created only after the constructor body has registered
    // the page.
    std::unique_ptr<Tablettanzeige> anzeige;

    Kassenseitentest() {
        zusatzversorgungsseiteeintragen(seiten, umgebung);
        anzeige = std::make_unique<Tablettanzeige>(seiten, f.zustand.stand, tasten, test::testhauptfenster);
    }
    // The window goes first, and pending Qt events are then handled while the members that they
    // may refer to still exist.
    ~Kassenseitentest() override {
        anzeige.reset();
        test::ereignisseabarbeiten();
    }
    void öffnen(int zeile25) {
        f.zustand.rechnung.zeilenauswahl[25] = static_cast<std::int16_t>(zeile25);
        anzeige->seitezeigen(zusatzversorgungsseitencode);
        test::ereignisseabarbeiten();
    }
    // Requires an open window; offen() is the check that also copes with none.
    Tablett& t() { return *anzeige->fenster(); }
    ui::Zahlenfeld& feld(int i) { return t().tdbnumber(i); }
    ui::Auswahlliste& liste(int i) { return t().combo(i); }
    void klicken(const char* name) {
        auto* w = t().findChild<QWidget*>(name);
        // A fatal assertion leaves this helper only, not the test that called it, so the test goes
        // on after a missing button.
        ASSERT_NE(w, nullptr) << name;
        test::mausklick(*w, w->rect().center());
        test::ereignisseabarbeiten();
    }
    // The window object can remain after the page is unloaded, so both conditions are needed.
    bool offen() { return anzeige->fenster() && !anzeige->fenster()->istentladen(); }
    fs::path datei(const char* name) { return f.zustand.stand.userpfad() / name; }
    // A missing file yields a marker text, which makes a comparison with real content fail with a
    // readable message.
    std::string inhalt(const char* name) { return dateiinhaltlesen(datei(name)).value_or("(fehlt)"); }
    // The tables of the running program. Inside the fixture this name hides the free function that
    // builds the sample tables.
    Kassentabellen& tabellen() { return f.zustand.parameter.kassen; }
};

TEST_F(Kassenseitentest, FondsDesFallsUndAnzeige) {
    öffnen(5);
    ASSERT_TRUE(offen());
    EXPECT_EQ(t().zeile(1).beschriftung(), "Betriebliche Altersvorsorge 2019");
    EXPECT_EQ(liste(0).listenindex(), 1);
    EXPECT_EQ(liste(0).anzahl(), 37);
    EXPECT_EQ(liste(0).eintrag(1), "Kasse 5");
    EXPECT_TRUE(liste(1).isEnabled());
    EXPECT_EQ(liste(1).listenindex(), 1); // the fund's stored record of 2019
    EXPECT_EQ(feld(1).inhalt(), "7,86");
    EXPECT_EQ(feld(2).inhalt(), "1,41");
    EXPECT_EQ(feld(3).inhalt(), "2,00");
    EXPECT_EQ(feld(4).inhalt(), "0,00");
    // Asks whether the field would be seen if the window were, so the result does not depend on
    // the window being on screen.
    EXPECT_FALSE(feld(6).isVisibleTo(&t()));
    EXPECT_FALSE(t().zeile(20).isVisibleTo(&t()));
    // The November 9 % limit is the raised value of the year's limits.
    const Zvkgrenzen& g = zvkgrenzenderdateien(f.zustand.dateien.tarifdateien, 2019);
    // Row 12 is November and column 2 the 9 % levy; index 22 is the same month in the flat list of
    // limits, in cents.
    EXPECT_EQ(t().gitter1().text(12, 2), zahlformatieren(g[22] / 100, "##,##0.00"));
    EXPECT_EQ(t().gitter1().text(1, 1), "8 % AG-Umlage");
    EXPECT_EQ(t().gitter2().text(1, 0), "W E S T");
    EXPECT_EQ(t().gitter2().text(1, 1), "16.750,00");
    EXPECT_TRUE(meldungen.aufrufe.empty());
    test::fotosichern(t(), "seite65");

    // The own limit: entry 5 shows field 6, and 89,48 typed there are 8948 cents of fund 5.
    liste(1).listenindexsetzen(5);
    EXPECT_TRUE(feld(6).isVisibleTo(&t()));
    EXPECT_EQ(tabellen().grenzenwahl[0], 5);
    // Types through real key events rather than setting the content, to test the way from the
    // keyboard to the stored cents.
    feld(6).setFocus();
    feld(6).clear();
    test::zeichentippen(feld(6), "89,48");
    EXPECT_EQ(tabellen().eigengrenzen[0], Waehrung::vonganz(8948));

    // A share above 2,51 % is refused with the limit named; the field shows the stored value.
    feld(2).inhaltsetzen("3,00");
    // Exactly one message up to here also shows that the accepted edits before it raised none.
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_NE(meldungen.aufrufe[0].text.find("höchstens 2,51 %"), std::string::npos)
        << meldungen.aufrufe[0].text;
    EXPECT_EQ(feld(2).inhalt(), "1,41");
    EXPECT_EQ(tabellen().ananteile[0], 141);
    // Storing needs no capital contribution to the levy share, the notice says when both are set.
    feld(4).inhaltsetzen("4,00");
    feld(5).inhaltsetzen("1,00");
    // The notice appears because the employee share of the levy is still 1,41 % and the one of the
    // contribution is now 1,00 %.
    EXPECT_TRUE(t().zeile(16).isVisibleTo(&t()));
    EXPECT_EQ(t().zeile(16).beschriftung(), zeile16text);
    test::fotosichern(t(), "seite65_grenze");
    // The answer must be ready before closing, since the edits make the page ask. Nein leaves them
    // unsaved.
    meldungen.antworten = {antwortnein};
    anzeige->schliessen();
}

TEST_F(Kassenseitentest, FallOhneKasseUndHinweise) {
    // Changes the case itself, and before the page opens, because the page fetches these values
    // through a callback.
    Zvkfallwerte& fall = f.rechner.stand().zvkkasse;
    fall.umlagesatz = *Waehrung::vontext("4.5");
    fall.ananteil = *Waehrung::vontext("1.25");
    fall.sanierungsgeld = Waehrung::vonganz(1);
    öffnen(3);
    EXPECT_EQ(liste(0).listenindex(), 0);
    for (int l = 1; l <= 3; ++l)
        EXPECT_FALSE(liste(l).isEnabled()) << l;
    EXPECT_EQ(feld(1).inhalt(), "4,50");
    EXPECT_EQ(feld(2).inhalt(), "1,25");
    EXPECT_EQ(feld(3).inhalt(), "1,00");
    EXPECT_EQ(feld(4).inhalt(), "0,00");
    EXPECT_EQ(feld(5).inhalt(), "0,00");
    anzeige->schliessen();
    EXPECT_TRUE(meldungen.aufrufe.empty()); // nothing was edited

    öffnen(40);
    EXPECT_EQ(liste(0).listenindex(), 35); // the entry of code 39
    anzeige->schliessen();

    // A fund without levy rate and capital contribution.
    tabellen().umlagesätze[10 - 5] = 0;
    tabellen().kapitalsätze[10] = 0;
    öffnen(10);
    EXPECT_TRUE(t().zeile(20).isVisibleTo(&t()));
    EXPECT_EQ(t().zeile(20).beschriftung(), "Für diese Kasse sind noch keine Vorgaben angelegt worden.");
    anzeige->schliessen();
    tabellen().umlagesätze[35 - 5] = 0;
    tabellen().kapitalsätze[35] = 0;
    öffnen(35);
    EXPECT_EQ(t().zeile(20).beschriftung(), "Vorgaben sind nicht erforderlich");
    anzeige->schliessen();
}

TEST_F(Kassenseitentest, SchliessenSpeichertUndRechnetNeu) {
    const std::string vorher = inhalt("atv.vee");
    öffnen(5);
    feld(1).inhaltsetzen("7,00");
    // The edit reaches the tables at once, while the file is written when the page closes.
    ASSERT_EQ(tabellen().umlagesätze[0], 700);
    klicken("SSCommand1");
    EXPECT_FALSE(offen());
    EXPECT_EQ(neuberechnungen, 1);
    EXPECT_TRUE(meldungen.aufrufe.empty()); // "Schließen" stores without a question
    // Records (2019 - 2016) x 40 + 5..39 are the tables; every other byte stays.
    const std::string nachher = inhalt("atv.vee");
    // Checked first and fatally, because the loop below reads both contents up to the old length.
    ASSERT_EQ(nachher.size(), vorher.size());
    Satzdatei kassen(datei("atv.vee"), Kassensatz::satzlaenge, Dateimodus::nurlesen);
    for (int code = 5; code <= 39; ++code) {
        // The offset 120 is (2019 - 2016) x 40, so fund 5 is record 125 and fund 39 is record 159.
        const Kassensatz s = satzholen<Kassensatz>(kassen, 120 + code);
        const auto k = static_cast<std::size_t>(code - 5);
        EXPECT_EQ(s.umlagesatz, tabellen().umlagesätze[k]) << code;
        EXPECT_EQ(s.kapitalsatz, tabellen().kapitalsätze[static_cast<std::size_t>(code)]) << code;
    }
    EXPECT_EQ(satzholen<Kassensatz>(kassen, 125).umlagesatz, 700);
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        // Records count from 1, so the first satzlaenge bytes belong to record 1.
        const std::size_t satz = i / Kassensatz::satzlaenge + 1;
        // The edited record is the only one that may differ. The other funds of 2019 are written
        // again too and must come out byte for byte the same.
        if (satz == 125) continue;
        ASSERT_EQ(nachher[i], vorher[i]) << "Satz " << satz;
    }
    EXPECT_TRUE(satzbilden(satzholen<Kassensatz>(kassen, 160)) == Satzpuffer(24)); // code 40 is never written
}

TEST_F(Kassenseitentest, VorgabewerteFragenErst) {
    // Edits of another year in the file: the defaults replace them only after Ja.
    Kassensatz eigen = kassenvorgabe(2017, 12);
    eigen.umlagesatz = 999;
    // Fund 12 of 2017 is record (2017 - 2016) x 40 + 12 = 52. The write comes before the snapshot
    // below, which therefore contains the edit.
    satzablegen(*f.zustand.dateien.kassendatei, 40 + 12, eigen);
    const std::string kassen = inhalt("atv.vee");
    const std::string jahr = inhalt("verdanto19.vee");
    // A copy, not a reference: tabellen() returns the live tables, and a reference would compare
    // them with themselves.
    const Kassentabellen geladen = tabellen();
    öffnen(5);
    // The question is answered during the click, so the answer has to be waiting before it.
    meldungen.antworten = {antwortnein};
    klicken("SSCommand2");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, vorgabewertefrage);
    EXPECT_EQ(meldungen.aufrufe[0].knoepfe, Knoepfe::janein);
    EXPECT_EQ(inhalt("atv.vee"), kassen);
    EXPECT_EQ(tabellen().umlagesätze, geladen.umlagesätze);

    feld(1).inhaltsetzen("6,00");
    meldungen.antworten = {antwortja};
    klicken("SSCommand2");
    ASSERT_TRUE(offen());
    // The defaults reach the file at once and for the other years too: record 52 has its 650 back
    // while the page is still open.
    EXPECT_EQ(satzholen<Kassensatz>(*f.zustand.dateien.kassendatei, 40 + 12).umlagesatz, 650);
    // The unsaved 6,00 % of the working year is replaced as well, in the tables and in the field.
    EXPECT_EQ(tabellen().umlagesätze[0], 786);
    EXPECT_EQ(feld(1).inhalt(), "7,86");
    // The page built again holds each list's entries once.
    EXPECT_EQ(liste(0).anzahl(), 37);
    EXPECT_EQ(liste(1).anzahl(), 6);
    EXPECT_EQ(liste(2).anzahl(), 2);
    EXPECT_EQ(liste(3).anzahl(), 2);
    EXPECT_EQ(inhalt("verdanto19.vee"), jahr); // the year parameters wait for "Schließen"
    meldungen.antworten = {antwortnein};
    anzeige->schliessen();
}

TEST_F(Kassenseitentest, SchliessenOhneSpeichernFragt) {
    const std::string kassen = inhalt("atv.vee");
    const std::string jahr = inhalt("verdanto19.vee");
    const Kassentabellen geladen = tabellen();
    // Nein: every file stays, the tables are read again as they were loaded.
    öffnen(5);
    feld(1).inhaltsetzen("5,00");
    // The second list sets the tax model, so the check covers a choice from a list as well as a
    // typed number.
    liste(2).listenindexsetzen(1);
    meldungen.antworten = {antwortnein};
    anzeige->schliessen();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, kassenspeichernfrage);
    EXPECT_EQ(inhalt("atv.vee"), kassen);
    EXPECT_EQ(inhalt("verdanto19.vee"), jahr);
    // The edits went straight into the live tables, so refusing to save has to undo them there,
    // not just leave the files alone.
    EXPECT_EQ(tabellen().umlagesätze, geladen.umlagesätze);
    EXPECT_EQ(tabellen().steuermodelle, geladen.steuermodelle);
    EXPECT_EQ(neuberechnungen, 0);

    // Ja (the dialog closed by Esc): as "Schließen".
    meldungen.aufrufe.clear();
    öffnen(5);
    feld(1).inhaltsetzen("5,00");
    meldungen.antworten = {antwortja};
    test::tastesenden(t(), Qt::Key_Escape);
    test::ereignisseabarbeiten();
    EXPECT_FALSE(offen());
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(satzholen<Kassensatz>(*f.zustand.dateien.kassendatei, 125).umlagesatz, 500);
    // The total is 1, so the refused closing before it caused no recalculation.
    EXPECT_EQ(neuberechnungen, 1);

    // Nothing edited: no question.
    meldungen.aufrufe.clear();
    öffnen(5);
    anzeige->schliessen();
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

TEST_F(Kassenseitentest, LinksUeberDenRouter) {
    f.zustand.rechnung.zeilenauswahl[4] = 11;
    öffnen(28);
    // Fund 28 minus 4 is entry 24, the one whose link has a path instead of a number.
    EXPECT_EQ(liste(0).listenindex(), 24);
    // The links are recorded in the order of the clicks, which the indices below rely on: fund,
    // ATV, SvEV, help.
    klicken("SSCommand5");
    klicken("SSCommand6");
    klicken("SSCommand7");
    klicken("SSCommand3");
    ASSERT_EQ(links.size(), 4u);
    EXPECT_EQ(links[0].pfad, "www.zvk-thueringen.de/index.php?id=73");
    EXPECT_EQ(links[0].linkcode, "000");
    EXPECT_EQ(links[1].linknummer, 817);
    EXPECT_EQ(links[2].linknummer, 820);
    EXPECT_EQ(links[3].pfad, "20531");
    anzeige->schliessen();
}

} // namespace
} // namespace verdanto

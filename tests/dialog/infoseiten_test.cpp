#include "../calc/rechenfall.h"

#include "../platform/fotos.h"
#include "calc/betragsformat.h"
#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"
#include "dialog/familienzuschlagseite.h"
#include "dialog/krankenkassenseite.h"
#include "dialog/tablettanzeige_fenster.h"
#include "dialog/ueberweisungsliste.h"
#include "platform/qtumgebung.h"
#include "platform/ui/textfeld.h"
#include "testhauptfenster.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;

namespace {

// ---- the family allowance (page 108)

// Rows that are yellow, in order.
std::vector<int> gelbezeilen(const Familienzuschlagbild& b) {
    std::vector<int> zeilen;
    for (int i = 1; i <= 18; ++i)
        if (b.zeilen[static_cast<std::size_t>(i)].gelb) zeilen.push_back(i);
    return zeilen;
}

TEST(Familienzuschlagseite, GelbSindDieZeilenDesEigenenZuschlags) {
    struct Fall {
        int stufe, zeile3;
        std::vector<int> gelb;
    };
    const Fall fälle[] = {
        {0, 0, {1}},       {1, 0, {1, 2, 3}},    {1, 1, {1, 2}}, {3, 0, {1, 2, 3, 5}},
        {3, 1, {1, 2, 5}}, {7, 0, {1, 2, 3, 9}}, {8, 0, {1, 4}}, {10, 0, {1, 6}},
        {13, 1, {1, 9}},   {14, 0, {}},          {19, 0, {}},    {-1, 0, {}},
    };
    for (const Fall& f : fälle) {
        Familienzuschlagfall fall;
        fall.stufe = f.stufe;
        fall.verheiratetenanteil = f.zeile3;
        EXPECT_EQ(gelbezeilen(familienzuschlagbilden(fall)), f.gelb)
            << "Stufe " << f.stufe << ", Zeile 3 " << f.zeile3;
    }
}

TEST(Familienzuschlagseite, BeträgeDerZeilen) {
    Familienzuschlagfall f;
    f.fall[15] = 100000; // base amount
    f.fall[16] = 12345;  // married supplement: halves of 61,725 -> 61,72 (a half cent to the even one)
    for (int k = 0; k < 6; ++k)
        f.fall[static_cast<std::size_t>(17 + k)] = 10000 * (k + 1);
    f.zeile8 = 123456789; // a sum of a million and more keeps its grouping
    f.dienstverhältnis = 3;
    const Familienzuschlagbild b = familienzuschlagbilden(f);
    EXPECT_EQ(b.überschrift, "Familienzuschlag");
    EXPECT_EQ(b.zeilen[1].betrag, "1.000,00");
    EXPECT_EQ(b.zeilen[2].betrag, "61,72");
    EXPECT_EQ(b.zeilen[3].betrag, "61,72");
    EXPECT_EQ(b.zeilen[4].betrag, "100,00");
    EXPECT_EQ(b.zeilen[9].betrag, "600,00");
    EXPECT_EQ(b.zeilen[10].betrag, "1.234.567,89");
    EXPECT_TRUE(b.zeilen[10].fett);
    EXPECT_EQ(b.zeilen[10].beschriftung, "Summe der gelben Felder");
    EXPECT_FALSE(b.zeilen[11].betragsichtbar);
    EXPECT_FALSE(b.zeilen[12].betragsichtbar);
    EXPECT_EQ(b.zeilen[12].beschriftung, "darin sind folgende Erhöhungsbeträge enthalten:");
    EXPECT_EQ(b.hilfepfad, "20225");
    f.fall[16] = 12347; // 61,735 -> 61,74
    EXPECT_EQ(familienzuschlagbilden(f).zeilen[2].betrag, "61,74");
    f.dienstverhältnis = 12;
    EXPECT_EQ(familienzuschlagbilden(f).hilfepfad, "20360");
}

// The federal family allowance from 1 March 2018 (BBesG Anlage V as published in dbb "Zahlen Daten
// Fakten 2019", p. 40, and info-beamte.de, table 1 "gültig ab 01.03.2018"): married 143,34, with one
// child 265,87, so 122,53 for the first child, 122,53 more for the second and 381,77 for each further
// child. A 4 has the increases of the note to Anlage V: 5,37 for the first child, 21,47 for each
// further child. Child columns hold the cumulative child part for 1..6 children.
Tarifzeilenwerte allgemeinezeile2018() {
    Tarifzeilenwerte z{};
    z[16] = 14334;
    const std::int32_t kinder[] = {12253, 24506, 62683, 100860, 139037, 177214};
    for (int k = 0; k < 6; ++k)
        z[static_cast<std::size_t>(17 + k)] = kinder[k];
    return z;
}
Tarifzeilenwerte a4zeile2018() {
    Tarifzeilenwerte z = allgemeinezeile2018();
    const std::int32_t erhöhung[] = {
        537, 537 + 2147, 537 + 2 * 2147, 537 + 3 * 2147, 537 + 4 * 2147, 537 + 5 * 2147};
    for (int k = 0; k < 6; ++k)
        z[static_cast<std::size_t>(17 + k)] += erhöhung[k];
    return z;
}

TEST(Familienzuschlagseite, ErhöhungsbeträgeJeKind) {
    Familienzuschlagfall f;
    f.referenz = allgemeinezeile2018();
    f.fall = a4zeile2018();
    Familienzuschlagbild b = familienzuschlagbilden(f);
    EXPECT_EQ(b.zeilen[2].betrag, "71,67");  // 143,34 / 2
    EXPECT_EQ(b.zeilen[5].betrag, "271,90"); // 245,06 + 5,37 + 21,47
    EXPECT_EQ(b.zeilen[13].betrag, "5,37");
    for (int i = 14; i <= 18; ++i)
        EXPECT_EQ(b.zeilen[static_cast<std::size_t>(i)].betrag, "21,47") << "Zeile " << i;

    // Equal rows: every increase is 0.
    f.fall = f.referenz;
    b = familienzuschlagbilden(f);
    for (int i = 13; i <= 18; ++i)
        EXPECT_EQ(b.zeilen[static_cast<std::size_t>(i)].betrag, "0,00") << "Zeile " << i;

    // A case row below the general amounts: the increase keeps its sign.
    f.fall[18] -= 1000;
    b = familienzuschlagbilden(f);
    EXPECT_EQ(b.zeilen[14].betrag, "10,00-");
    EXPECT_EQ(b.zeilen[15].betrag, "10,00");

    // Rows of a damaged file: the difference leaves the 32-bit range and is shown at its limit with
    // its sign, never wrapped round to the other sign.
    f.referenz = allgemeinezeile2018();
    f.fall = allgemeinezeile2018();
    f.fall[17] = INT32_MAX;
    f.referenz[17] = -1000;
    b = familienzuschlagbilden(f);
    EXPECT_EQ(b.zeilen[13].betrag, "21.474.836,47");
    EXPECT_EQ(b.zeilen[14].betrag.back(), '-');

    // Without general child amounts there is nothing to compare with: the rows stay empty.
    f.referenz = {};
    f.fall = a4zeile2018();
    b = familienzuschlagbilden(f);
    for (int i = 13; i <= 18; ++i)
        EXPECT_EQ(b.zeilen[static_cast<std::size_t>(i)].betrag, "") << "Zeile " << i;
}

// ---- the bank transfer list (page 38)

Überweisungsfall fall(const std::string& name, std::int32_t netto, int dv, const std::string& iban,
                      const std::string& konto, const std::string& bic, const std::string& blz) {
    return {name, netto, dv, iban, konto, bic, blz};
}

TEST(Ueberweisungsliste, TeileSummenUndFaelligkeit) {
    const std::vector<Überweisungsfall> fälle = {
        fall("Beamtin A", 312345, 3, "DE02120300000000202051  ", "", "BYLADEM1001   ", "12030000"),
        fall("Angestellter B", 254321, 10, "DE021203000000002020    ", "1234567890", "GENODEF1", "10010010"),
        fall("Nullfall", 0, 3, "", "", "", ""),
        fall("Rückforderung", -5000, 12, "", "", "", ""),
        fall("Beamter C", 100, 9, "", "  4711  ", "", "  50010517"),
        fall("Angestellte D", 1000000, 26, "", "", "", ""),
    };
    const Überweisungsliste l = überweisungslistebilden(fälle, 3, 2019, "MÄRZ");
    EXPECT_EQ(l.titel, "Überweisungsliste für den Monat MÄRZ 2019 in EURO");
    ASSERT_EQ(l.besoldung.zeilen.size(), 2u);
    EXPECT_EQ(l.besoldung.zeilen[0].konto, "DE02120300000000202051"); // 22 characters: the IBAN
    EXPECT_EQ(l.besoldung.zeilen[0].bank, "BYLADEM1001");             // 11 characters: the BIC
    EXPECT_EQ(l.besoldung.zeilen[0].netto, "3.123,45");
    EXPECT_EQ(l.besoldung.zeilen[0].fälligkeit, "1.3.2019");
    EXPECT_EQ(l.besoldung.zeilen[1].konto, "4711");
    EXPECT_EQ(l.besoldung.zeilen[1].bank, "50010517");
    EXPECT_EQ(l.besoldung.summe, 312445);
    EXPECT_EQ(l.besoldung.summenbetrag, "3.124,45");
    EXPECT_EQ(l.besoldung.summentext, "Gesamtsumme für MÄRZ 2019");
    ASSERT_EQ(l.entgelte.zeilen.size(), 2u);
    EXPECT_EQ(l.entgelte.zeilen[0].konto, "1234567890"); // a 20-character IBAN: the account number
    EXPECT_EQ(l.entgelte.zeilen[0].bank, "10010010");    // an 8-character BIC: the bank code
    EXPECT_EQ(l.entgelte.zeilen[0].fälligkeit, "MÄRZ");
    EXPECT_EQ(l.entgelte.summe, 1254321);
    EXPECT_EQ(l.entgelte.summenbetrag, "12.543,21");

    const auto r = überweisungsraster(l);
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[0][0], "Name des Bediensteten");
    EXPECT_EQ(r[1][0], "B E S O L D U N G");
    EXPECT_EQ(r[4][0], "Gesamtsumme für MÄRZ 2019");
    EXPECT_EQ(r[5][0], "");
    EXPECT_EQ(r[6][0], "E N T G E L T E");
    EXPECT_EQ(r[9][3], "12.543,21");

    const Überweisungsliste leer = überweisungslistebilden({}, 3, 2019, "MÄRZ");
    EXPECT_EQ(leer.besoldung.summenbetrag, "0,00");
    EXPECT_EQ(überweisungsraster(leer).size(), 6u);
}

class Infoseitentest : public QtTest {
protected:
    Rechenfall f;
    std::vector<std::string> hilfe;
    std::vector<std::string> drucke;
    std::vector<std::string> kassen;
    Infoseitenumgebung umgebung{
        f.zustand,
        f.rechner.stand(),
        [] { return 8.0; },
        [this](const std::string& c, const std::string& p) { hilfe.push_back(c + "/" + p); },
        [this] { return kassen; },
        [this](const Überweisungsliste& liste) { drucke.push_back(liste.titel); }};
    Seitenregister seiten;
    Tastenmodus tasten;
    std::unique_ptr<Tablettanzeige> anzeige;

    Infoseitentest() {
        familienzuschlagseiteeintragen(seiten, umgebung);
        überweisungsseiteeintragen(seiten, umgebung);
        krankenkassenseiteeintragen(seiten, umgebung);
        anzeige = std::make_unique<Tablettanzeige>(seiten, f.zustand.stand, tasten, test::testhauptfenster);
    }
    ~Infoseitentest() override { anzeige.reset(); }

    Tablett& t() { return *anzeige->fenster(); }
    bool offen() {
        return anzeige->fenster() && !anzeige->fenster()->istentladen() && anzeige->fenster()->isVisible();
    }
    std::string kasten(int i) {
        auto* k = t().findChild<ui::Tafel*>(QString("Kasten%1").arg(i));
        return k && k->isVisible() ? k->beschriftung() : "(weg)";
    }
    std::string zeile(int i) {
        auto* z = t().findChild<QLabel*>(QString("zeile%1").arg(i));
        return z && z->isVisible() ? z->text().toStdString() : "(weg)";
    }
};

TEST_F(Infoseitentest, FamilienzuschlagDesBerechnetenMonats) {
    // A civil servant in area 2, married with two children (stage 3), the spouse's half paid.
    f.monatrechnen(5, [](Monatsrechnung& m, int) {
        tabellenfall(m, 2, 3, 5, 4);
        wahl(m, 8, 3);
    });
    const Monatsstand& stand = f.rechner.stand();
    const auto zeilenwerte =
        Tarifjahr(f.zustand.dateien.tarifdateien).zeile(6, stand.tarif.tarifzeilennummer);
    ASSERT_NE(zeilenwerte[18], 0) << "the made-up tables hold child amounts";
    anzeige->seitezeigen(familienzuschlagseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(zeile(0), "Familienzuschlag");
    EXPECT_EQ(zeile(5), "Zuschlag für 2 Kinder");
    EXPECT_EQ(kasten(5), familienzuschlagbetrag(zeilenwerte[18]));
    EXPECT_EQ(kasten(10), familienzuschlagbetrag(f.zustand.rechnung.zeilenwerte[8]));
    EXPECT_EQ(kasten(11), "(weg)");
    EXPECT_EQ(t().kasten(5).hintergrundfarbe(), rgbfarbe(255, 255, 0));
    EXPECT_EQ(t().kasten(4).hintergrundfarbe(), rgbfarbe(255, 255, 255));
    test::fotosichern(t(), "familienzuschlag");
    t().befehl(1).klicken();
    EXPECT_EQ(hilfe, std::vector<std::string>{"111/20225"});
    t().befehl(2).klicken();
    EXPECT_FALSE(offen());
}

TEST_F(Infoseitentest, UeberweisungslisteAllerFaelleDesMonats) {
    Arbeitsstand& st = f.zustand.stand;
    st.fallanzahl = 3;
    st.fallnamen = {"Erster Fall", "Zweiter Fall", "Letzter Fall"};
    const std::int32_t netto[] = {150000, 0, 99999};
    const int dv[] = {3, 10, 10};
    for (int k = 1; k <= 3; ++k) {
        Monatssatz m;
        m.werte[45] = netto[k - 1];
        m.auswahlelement(4) = static_cast<std::int16_t>(dv[k - 1]);
        f.zustand.dateien.monat(3).schreiben(static_cast<std::uint64_t>(k), satzbilden(m));
        Stammsatz s;
        s.iban = "DE89370400440532013000";
        s.bic = "COBADEFFXXX";
        f.zustand.dateien.stamm().schreiben(static_cast<std::uint64_t>(k), satzbilden(s));
    }
    f.zustand.rechnung.zeilenauswahl[20] = 2;
    const Monatssatz monatvorher = f.zustand.rechnung.aktmonatssatz;
    const Stammsatz stammvorher = f.zustand.rechnung.aktstammsatz;

    anzeige->seitezeigen(überweisungslisteseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(zeile(0), "Überweisungsliste für den Monat MÄRZ 2019 in EURO");
    ui::Gitter& g = t().gitter1();
    ASSERT_EQ(g.zeilen(), 8);
    EXPECT_EQ(g.text(2, 0), "Erster Fall");
    EXPECT_EQ(g.text(2, 1), "DE89370400440532013000");
    EXPECT_EQ(g.text(2, 2), "COBADEFFXXX");
    EXPECT_EQ(g.text(2, 4), "1.3.2019");
    EXPECT_EQ(g.text(3, 3), "1.500,00");
    EXPECT_EQ(g.text(6, 0), "Letzter Fall") << "the last case is listed";
    EXPECT_EQ(g.text(6, 4), "MÄRZ");
    EXPECT_EQ(g.text(7, 3), "999,99");
    EXPECT_TRUE(f.zustand.rechnung.aktmonatssatz == monatvorher) << "the current case's buffers stay";
    EXPECT_TRUE(f.zustand.rechnung.aktstammsatz == stammvorher);
    t().resize(t().width(), t().height());
    test::fotosichern(t(), "ueberweisungsliste");
    t().befehl(1).klicken();
    EXPECT_EQ(drucke, std::vector<std::string>{"Überweisungsliste für den Monat MÄRZ 2019 in EURO"});

    // Cases beyond the end of the files are not paid: nothing more is listed.
    st.fallanzahl = 5;
    st.fallnamen.resize(5, "Ohne Satz");
    anzeige->seitezeigen(überweisungslisteseitencode);
    EXPECT_EQ(t().gitter1().zeilen(), 8);

    // One case only: it is listed too.
    st.fallanzahl = 1;
    anzeige->seitezeigen(überweisungslisteseitencode);
    EXPECT_EQ(t().gitter1().text(2, 0), "Erster Fall");
}

TEST_F(Infoseitentest, KrankenkassenDerPositionen19Bis35) {
    for (int i = 0; i <= 35; ++i)
        kassen.push_back("Kasse " + std::to_string(i) +
                         (i == 20 ? " mit einem sehr langen Namen dahinter" : ""));
    anzeige->seitezeigen(krankenkassenseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(zeile(1), "K R A N K E N K A S S E N");
    EXPECT_EQ(kasten(0), "19");
    EXPECT_EQ(kasten(16), "35");
    auto* erstes = t().findChild<ui::Textfeld*>("Text0");
    auto* letztes = t().findChild<ui::Textfeld*>("Text16");
    ASSERT_TRUE(erstes && letztes);
    EXPECT_EQ(trimmen(erstes->inhalt()), "Kasse 18");
    EXPECT_EQ(trimmen(letztes->inhalt()), "Kasse 34");
    EXPECT_EQ(trimmen(t().findChild<ui::Textfeld*>("Text2")->inhalt()), "Kasse 20 mit einem sehr langen");
    auto* text17 = t().findChild<ui::Textfeld*>("Text17");
    EXPECT_TRUE(!text17 || !text17->isVisible()) << "entry 35 is never shown: " << text17->inhalt();
    // Typing changes nothing: the names are kept in the text catalogue.
    zeichentippen(*erstes, "XYZ");
    EXPECT_EQ(trimmen(erstes->inhalt()), "Kasse 18");
    EXPECT_EQ(kassen[18], "Kasse 18");
    test::fotosichern(t(), "krankenkassen");
    t().befehl(1).klicken();
    EXPECT_FALSE(offen());
}

} // namespace

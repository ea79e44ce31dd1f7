// The result panel as data: the share chart, the payout and its range, the reminder, the hours
// limits, and the captions, icons and buttons that follow the case.

#include "lines/ergebnisanzeige.h"

#include <gtest/gtest.h>

#include <array>

namespace verdanto {
namespace {

class Ergebnistest : public testing::Test {
protected:
    Monatsrechnung m;
    Programmzeilen zeilen;
    Zeilenbild bild;
    Ergebnisquelle q;

    void L(int k, int v) { m.zeilenauswahl[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(v); }
    void W(int k, std::int32_t v) { m.zeilenwerte[static_cast<std::size_t>(k)] = v; }
    Ergebnisbild zeigen() { return ergebnisanzeigen(m, zeilen, bild, q); }
    static bool sichtbar(const Ergebnisbild& e, const std::string& name) {
        return e.istsichtbar(name).value_or(true);
    }
};

TEST_F(Ergebnistest, AnteileInGanzenProzentOhneDivisionDurchNull) {
    struct Fall {
        const char* was;
        std::int32_t brutto, lohnsteuer, soli, kirche, kv, rv;
        int steuer, sv, netto;
    };
    const Fall fälle[] = {
        {"Brutto 0", 0, -5000, 0, 0, 3000, 0, 0, 0, 100},
        {"12,51 %", 100000, -12510, 0, 0, 0, 0, 13, 0, 87},
        {"12,509 %", 1000000, -125090, 0, 0, 0, 0, 12, 0, 88},
        {"genau 12,50 %", 100000, -12500, 0, 0, 0, 0, 12, 0, 88},
        {"drei Steuern", 100000, -10000, -550, -900, 0, 0, 11, 0, 89},
        {"Beiträge über dem Brutto", 100000, 0, 0, 0, 90000, 30000, 0, 100, 0},
        {"Steuer und Beiträge", 300000, -45000, 0, 0, 24000, 27900, 15, 17, 68},
        {"Steuererstattung", 100000, 5000, 0, 0, 0, 0, 0, 0, 100},
        {"Grenzen des Bereichs", 2147483647, -2147483647, -2147483647, 0, -2147483647, 2147483647, 100, 100,
         0},
    };
    for (const Fall& f : fälle) {
        m = Monatsrechnung{};
        W(22, f.brutto);
        W(33, f.lohnsteuer);
        W(35, f.soli);
        W(36, f.kirche);
        W(37, f.kv); // contributions count by their absolute values
        W(39, f.rv);
        const Anteile a = anteileberechnen(m);
        EXPECT_EQ(a.steuer, f.steuer) << f.was;
        EXPECT_EQ(a.sv, f.sv) << f.was;
        EXPECT_EQ(a.netto, f.netto) << f.was;
    }
}

TEST_F(Ergebnistest, DiagrammBeschriftungen) {
    W(22, 300000);
    W(33, -45000);
    W(37, 24000);
    W(39, 27900);
    const Ergebnisbild e = zeigen();
    EXPECT_EQ(e.text("sspanel10"), "Steuer 15%");
    EXPECT_EQ(e.text("SSPanel11"), "Soz.V. 17%");
    EXPECT_EQ(e.text("SSPanel12"), "Netto   68%");
}

// The bars of the chart: heights by share; a share too small for its caption gets the caption's
// height from the tallest bar; the sum never exceeds the room.
TEST(Balkenhoehen, KleineAnteileBehaltenIhreBeschriftung) {
    const struct {
        Anteile anteile;
        int verfügbar, mindest;
        std::array<int, 3> höhen;
    } fälle[] = {
        {{15, 17, 68}, 100, 14, {15, 17, 68}},
        {{3, 20, 77}, 100, 14, {14, 20, 66}},
        {{1, 1, 98}, 100, 14, {14, 14, 72}},
        {{0, 20, 80}, 100, 14, {0, 20, 80}}, // no share, no bar
        {{0, 0, 100}, 100, 14, {0, 0, 100}},
        {{3, 20, 77}, 20, 14, {1, 4, 14}}, // too little room: the tallest keeps the caption's height
        {{3, 20, 77}, 0, 14, {0, 0, 0}},
    };
    for (const auto& f : fälle) {
        const auto h = balkenhöhen(f.anteile, f.verfügbar, f.mindest);
        EXPECT_EQ(h, f.höhen) << f.anteile.steuer << "/" << f.anteile.sv << " in " << f.verfügbar;
        EXPECT_LE(h[0] + h[1] + h[2], f.verfügbar);
    }
}

TEST_F(Ergebnistest, AuszahlungUndIhrWertebereich) {
    struct Fall {
        const char* was;
        int wahl45;
        std::int32_t auszahlung;
        bool jahresansicht;
        bool überschritten;
        const char* text;
    };
    const Fall fälle[] = {
        {"1.000.000,00 €", 0, 100000000, false, false, "1.000.000,00"},
        {"1.000.000,01 €", 0, 100000001, false, true, ""},
        {"netto über 1 Mio. ohne Prüfung", 1, 150000000, false, false, "1.499.000,00"},
        {"Jahressumme über 1 Mio.", 0, 150000000, true, false, "1.500.000,00"},
        {"negativ", 0, -2500, false, false, "-25,00"},
    };
    for (const Fall& f : fälle) {
        m = Monatsrechnung{};
        L(45, f.wahl45);
        W(45, f.auszahlung);
        W(34, 20000);
        W(42, 50000);
        W(43, 30000);
        q.fallboxaktiv = !f.jahresansicht;
        const Ergebnisbild e = zeigen();
        EXPECT_EQ(e.wertebereichüberschritten, f.überschritten) << f.was;
        EXPECT_EQ(e.text("t45"), f.text) << f.was;
        // A refused payout stops the panel before the chart.
        EXPECT_EQ(e.text("SSPanel12").empty(), f.überschritten) << f.was;
    }
}

TEST_F(Ergebnistest, SonderzahlungserinnerungImMaerz2018) {
    struct Fall {
        int jahr, monat, verhältnis, land, gruppe;
        const char* text;
        int intervall;
    };
    const Fall fälle[] = {
        {2018, 2, 0, 0, 12, "Sonderzahlung nicht vergessen: 100 €", 600},
        {2018, 3, 0, 0, 12, "", 0},
        {2018, 2, 0, 0, 5, "Sonderzahlung nicht vergessen: 400 €", 600},
        {2018, 2, 0, 0, 11, "Sonderzahlung nicht vergessen: 400 €", 600},
        {2018, 2, 0, 0, 2, "", 600}, // the group applies, the pay group has no amount
        {2018, 2, 5, 0, 2, "Sonderzahlung nicht vergessen: 140 €", 600},
        {2018, 2, 0, 1, 12, "", 0},
        {2018, 2, 12, 3, 10, "Sonderzahlung nicht vergessen: 250 €", 600},
        {2018, 2, 14, 3, 16, "Sonderzahlung nicht vergessen: 250 €", 600},
        {2018, 2, 14, 3, 13, "", 0},
        {2019, 2, 0, 0, 12, "", 0},
    };
    for (const Fall& f : fälle) {
        m = Monatsrechnung{};
        L(20, f.monat);
        L(4, f.verhältnis);
        L(2, f.land);
        L(5, f.gruppe);
        const Erinnerung e = sonderzahlungserinnerung(f.jahr, m);
        EXPECT_EQ(e.text, f.text) << f.jahr << "/" << f.monat << " r" << f.verhältnis << " g" << f.gruppe;
        EXPECT_EQ(e.intervall, f.intervall)
            << f.jahr << "/" << f.monat << " r" << f.verhältnis << " g" << f.gruppe;
    }
}

TEST_F(Ergebnistest, StundenUndTageInIhrenGrenzen) {
    struct Fall {
        int modus;
        std::int32_t regel, vereinbart;
        std::int32_t regelnachher, vereinbartnachher;
        float faktor;
    };
    const Fall fälle[] = {
        {2, 12000000, 6000000, 10000000, 5000000, 0.5f},
        {0, 6500000, 4000000, 6000000, 4000000, 1.0f}, // the limit, no longer replaced by 50 hours
        {0, 5999999, 8200000, 5999999, 8100000, 1.0f},
        {1, 25000000, 20100000, 20000000, 20000000, 1.0f},
        {0, 0, 0, 1, 0, 1.0f},
    };
    for (const Fall& f : fälle) {
        m = Monatsrechnung{};
        L(21, f.modus);
        W(0, f.regel);
        W(1, f.vereinbart);
        W(3, 25000000);
        float faktor = 1.0f;
        stundenbegrenzen(m, faktor);
        EXPECT_EQ(m.zeilenwerte[0], f.regelnachher) << f.modus << " " << f.regel;
        EXPECT_EQ(m.zeilenwerte[1], f.vereinbartnachher) << f.modus << " " << f.regel;
        EXPECT_FLOAT_EQ(faktor, f.faktor);
        EXPECT_EQ(m.zeilenwerte[2], 1);
        EXPECT_EQ(m.eingabewerte[3], 25000000); // taken before the limit
        EXPECT_EQ(m.zeilenwerte[3], 20000000);
    }
}

TEST_F(Ergebnistest, SymboleNachDienstverhaeltnis) {
    // extra1, extra3, extra8, extra9, extra17, extra25, bdabeginn: 1 shown, 0 hidden, - unchanged.
    struct Fall {
        int verhältnis;
        const char* erwartet;
    };
    const Fall fälle[] = {
        {0, "111011-"},  {1, "011011-"},  {4, "011011-"},  {10, "10011--"}, {15, "00011--"},
        {18, "0000---"}, {20, "000---1"}, {22, "00-----"}, {6, "-------"},
    };
    const char* namen[] = {"extra1", "extra3", "extra8", "extra9", "extra17", "extra25", "bdabeginn"};
    for (const Fall& f : fälle) {
        m = Monatsrechnung{};
        L(4, f.verhältnis);
        L(3, 1);
        L(25, 1);
        q.teilzeitfaktor = 0.5; // extra3 of civil servants with part time and line 3
        const Ergebnisbild e = zeigen();
        for (int i = 0; i < 7; ++i) {
            const auto s = e.istsichtbar(namen[i]);
            const char ist = !s ? '-' : *s ? '1' : '0';
            EXPECT_EQ(ist, f.erwartet[i]) << "Verhältnis " << f.verhältnis << " " << namen[i];
        }
    }
    // The state-7 icon of relation 4 from March 2014.
    for (int monat : {0, 1, 2}) {
        m = Monatsrechnung{};
        L(4, 4);
        L(2, 7);
        L(20, monat);
        q.arbeitsjahr = 2014;
        EXPECT_EQ(sichtbar(zeigen(), "extra1"), monat >= 2) << monat;
    }
}

TEST_F(Ergebnistest, TarifschluesselknoepfeNachVerhaeltnisUndListe) {
    struct Fall {
        int verhältnis;
        const char* schlüssel;
        const char* liste;
        bool ego, tvd;
        const char* egotext;
    };
    const Fall fälle[] = {
        {11, "2-11-01-9b-01", "L", true, true, "EGO"},
        {11, "2-11-01-9b-01", "V", true, false, "EGO TV-L"},
        {10, "2-11-01-9b-01", "B", true, true, "EGO"},
        {10, "             ", "B", true, false, "EGO TVöD-Bund"},
        {12, "2-11-01-9b-01", "V", true, true, "EGO"},
        {15, "211-01-9b-01 ", "V", true, false, "EGO TVöD-VKA"},
        {9, "2-11-01-9b-01", "L", true, false, "EntgeltO"},
        {8, "2-11-01-9b-01", "L", false, false, ""},
        {18, "2-11-01-9b-01", "L", false, false, ""},
    };
    for (const Fall& f : fälle) {
        m = Monatsrechnung{};
        L(4, f.verhältnis);
        m.aktmonatssatz.egoschlüssel = f.schlüssel;
        m.aktmonatssatz.egoliste = f.liste;
        const Ergebnisbild e = zeigen();
        EXPECT_EQ(sichtbar(e, "EGO"), f.ego) << f.verhältnis << " " << f.liste;
        EXPECT_EQ(sichtbar(e, "TVD"), f.tvd) << f.verhältnis << " " << f.liste;
        if (f.ego) EXPECT_EQ(e.text("EGO"), f.egotext) << f.verhältnis << " " << f.liste;
        if (f.tvd) EXPECT_EQ(e.text("TVD"), f.schlüssel);
    }
}

TEST_F(Ergebnistest, PflegetexteMitSachsenTeilung) {
    q.pvsatz = Waehrung::vonganz(15250) / 10000; // 1,525 % each half
    L(38, 2);
    zeigen();
    EXPECT_EQ(zeilen.listen[38][0], "PV 3,05 % / 2");
    EXPECT_EQ(zeilen.listen[38][1], "AG-Zusch. priv. PV 3,05 % / 2");
    EXPECT_EQ(zeilen.listen[38][2], "PV Sachsen 2,025 von 3,05 %");
    EXPECT_EQ(zeilen.listen[38][3], "PV-AG-Zusch. 1,025 von 3,05 %");
    EXPECT_EQ(bild.beschriftung[38], "PV Sachsen 2,025 von 3,05 %");
}

// Line 26 names the rates the month was calculated with, also where only one of the two extras is owed.
TEST_F(Ergebnistest, Zeile26NenntDieSätze) {
    struct Fall {
        const char* was;
        int option, kv, pv;
        const char* beschriftung;
    };
    const Fall fälle[] = {
        {"beide gefragt, KV befreit", 3, 122, 0, "Nur Zuschlag PV=0,25%, KV befreit"},
        {"beide gefragt, ohne PV", 3, 0, 4, "Nur Zusatzbeitr. KV=0,90%, ohne PV"},
        {"beide geschuldet", 3, 0, 0, "Zusatzbeitrag KV=0,90%, PV= 0,25%"},
        {"nur KV gefragt", 1, 0, 0, "Zusatzbeitrag Krankenvers. 0,90%"},
    };
    for (const Fall& f : fälle) {
        m = Monatsrechnung{};
        bild = Zeilenbild{};
        q.zusatzbeitragsatz = 0.9;
        q.pvkinderlosensatz = 0.25;
        L(26, f.option);
        L(37, f.kv);
        L(38, f.pv);
        zeigen();
        EXPECT_EQ(bild.beschriftung[26], f.beschriftung) << f.was;
    }
}

TEST_F(Ergebnistest, KasseOstUndFehlendeTarifdatei) {
    zeilen.listen[25].setzen(29, "VBL-OST Länder");
    zeilen.listen[25].setzen(37, "VBL-OST Länder (37)");
    m.ostgebiet = 1;
    L(4, 11);
    for (const auto& [gruppe, text] :
         {std::pair{3, "VBL-OST Länder (37)"}, {8, "VBL-OST Länder"}, {22, "VBL-OST Länder"}}) {
        L(5, gruppe);
        bild = Zeilenbild{};
        zeigen();
        EXPECT_EQ(bild.beschriftung[25], text) << gruppe;
    }
    m.ostgebiet = 0;
    bild = Zeilenbild{};
    zeigen();
    EXPECT_FALSE(bild.beschriftung[25]);

    q.tarifdateifehlt = true;
    Ergebnisbild e = zeigen();
    for (const char* name : {"extra7", "extra9", "extra18", "extra11", "TVD"})
        EXPECT_FALSE(sichtbar(e, name)) << name;
    q.tarifdateifehlt = false;
    L(4, 25);
    e = zeigen();
    EXPECT_FALSE(sichtbar(e, "extra7"));
    EXPECT_TRUE(sichtbar(e, "extra18"));
    EXPECT_TRUE(sichtbar(e, "extra11"));
}

TEST_F(Ergebnistest, BeschriftungenVonLand3UndTvl) {
    L(2, 3);
    L(4, 2);
    zeigen();
    EXPECT_EQ(bild.beschriftung[2], "Bundesbeamte");
    L(4, 10);
    zeigen();
    EXPECT_EQ(bild.beschriftung[2], "Bundesgebiet");
    L(4, 11);
    L(2, 7);
    zeigen();
    EXPECT_EQ(bild.beschriftung[4], "TV-Hessen");
    L(2, 9);
    zeigen();
    EXPECT_EQ(bild.beschriftung[4], "TV-L Länder");
}

TEST_F(Ergebnistest, MinijobmarkeNurZwischen400Und450Euro) {
    q.arbeitsjahr = 2013;
    L(4, 26);
    for (const auto& [brutto, sichtbar] : {std::pair{42000, true}, {40000, false}, {45000, false}}) {
        W(22, brutto - 10000);
        W(29, 10000);
        EXPECT_EQ(Ergebnistest::sichtbar(zeigen(), "Miniträger"), sichtbar) << brutto;
    }
    q.arbeitsjahr = 2019;
    W(22, 42000);
    W(29, 0);
    EXPECT_FALSE(sichtbar(zeigen(), "Miniträger"));
}

TEST_F(Ergebnistest, NegativeBetraegeRot) {
    W(7, 100);
    W(33, -5000);
    W(55, -1);
    W(54, -3);
    const Ergebnisbild e = zeigen();
    EXPECT_EQ(e.schriftfarbe.at("t7"), 0);
    EXPECT_EQ(e.schriftfarbe.at("t33"), 0x0000FF);
    EXPECT_EQ(e.schriftfarbe.at("t54"), 0x0000FF);
    EXPECT_EQ(e.text("t33"), "-50,00");
}

TEST_F(Ergebnistest, Zeile26DoppelfeldBeiOption3) {
    L(26, 3);
    m.monatsrechenwerte[26] = 1234;
    m.monatsrechenwerte[27] = 567;
    Ergebnisbild e = zeigen();
    EXPECT_TRUE(sichtbar(e, "t61"));
    EXPECT_EQ(e.text("t26"), "12,34");
    EXPECT_EQ(e.text("t61"), "5,67");
    EXPECT_EQ(e.schriftfarbe.at("t61"), 0x0000FF);
    EXPECT_EQ(e.schriftfarbe.at("t26"), 0x0000FF);
    L(26, 1);
    e = zeigen();
    EXPECT_FALSE(sichtbar(e, "t61"));
}

TEST_F(Ergebnistest, SteuerbereichUndEigenbeitraege) {
    struct Fall {
        int jahr, monat, wahl33;
        const char* beschriftung;
        bool faktor;
    };
    const Fall fälle[] = {
        {2013, 3, 0, "Steuern m.GFB 8130 €", false},
        {2013, 4, 0, "          Steuern", false},
        {2019, 0, 40, "Faktor für StKl. IV:", true},
        {2009, 0, 40, "          Steuern", false},
    };
    for (const Fall& f : fälle) {
        m = Monatsrechnung{};
        q.arbeitsjahr = f.jahr;
        L(20, f.monat);
        L(33, f.wahl33);
        W(57, 950);
        const Ergebnisbild e = zeigen();
        EXPECT_EQ(e.text("Abereich7"), f.beschriftung) << f.jahr << "/" << f.monat;
        EXPECT_EQ(sichtbar(e, "t57"), f.faktor);
        if (f.faktor) EXPECT_EQ(e.text("t57"), "0,950");
    }
    m = Monatsrechnung{};
    q.arbeitsjahr = 2019;
    L(52, 3);
    Ergebnisbild e = zeigen();
    EXPECT_TRUE(sichtbar(e, "t58"));
    EXPECT_TRUE(sichtbar(e, "Eigenbeitrag"));
    EXPECT_FALSE(sichtbar(e, "t59"));
    L(52, 0);
    L(38, 4);
    L(4, 26);
    e = zeigen();
    EXPECT_FALSE(sichtbar(e, "t59"));
    EXPECT_FALSE(sichtbar(e, "Eigenbeitrag"));
}

TEST_F(Ergebnistest, KnoepfeUndKennzeichen) {
    L(41, 402);
    m.nr63markiert = -1;
    Ergebnisbild e = zeigen();
    EXPECT_TRUE(sichtbar(e, "CheckNr63"));
    EXPECT_EQ(e.text("dem50"), "K");
    L(41, 401);
    e = zeigen();
    EXPECT_FALSE(sichtbar(e, "CheckNr63"));
    EXPECT_EQ(e.text("dem50"), "U");
    EXPECT_FALSE(sichtbar(e, "Soldat"));

    L(4, 12);
    L(5, 18);
    W(53, 0);
    e = zeigen();
    EXPECT_TRUE(sichtbar(e, "Höher"));
    EXPECT_TRUE(sichtbar(e, "KVPflicht"));
    EXPECT_EQ(bild.beschriftung[3], "Mon.(Stufenverkürzung)");
    W(53, 2);
    zeigen();
    EXPECT_EQ(bild.beschriftung[3], "Mon.(Stufenverlängerung)");
    L(4, 11);
    e = zeigen();
    EXPECT_FALSE(sichtbar(e, "Höher"));

    q.ohnekürzung = 1000;
    EXPECT_EQ(zeigen().text("nichtkürzen"), "-");
    q.ohnekürzung = 0;
    EXPECT_EQ(zeigen().text("nichtkürzen"), "X");
}

TEST_F(Ergebnistest, RegelschluesselGehenInDenMonatssatz) {
    m.zeilenschlüssel = {"120000", "000000", "111100", "000000", "000001"};
    const Ergebnisbild e = zeigen();
    EXPECT_EQ(m.aktmonatssatz.zahlungsmerkmale, m.zeilenschlüssel);
    EXPECT_EQ(e.text("SR24"), "120000");
    EXPECT_EQ(e.text("SR42"), "111100");
    EXPECT_EQ(e.text("SR44"), "000001");
}

// A part-time-retirement month without a tariff minimum net says so in the notice of the tariff
// tables, after a notice of missing pay amounts when there is one; a month with it shows none.
TEST_F(Ergebnistest, HinweisOhneTariflichesMindestnetto) {
    L(20, 5);
    const std::string text = atzmindestnettohinweis;
    EXPECT_FALSE(sichtbar(zeigen(), "Tabellenhinweis"));
    q.atzmindestnettofehlt = true;
    Ergebnisbild e = zeigen();
    EXPECT_TRUE(sichtbar(e, "Tabellenhinweis"));
    EXPECT_EQ(e.text("Tabellenhinweis"), text);
    EXPECT_NE(text.find("Texte/MNET2.txt"), std::string::npos);
    q.tariflücken = {Tariflücke{8, 3}};
    e = zeigen();
    const std::string beide = e.text("Tabellenhinweis");
    EXPECT_EQ(beide.find("Für Juni"), 0u) << beide;
    EXPECT_EQ(beide.substr(beide.size() - text.size()), text);
}

// A step before the group's first one is named as a step the group does not have and the clerk is
// asked for another step, not for amounts; amounts the tables lack keep their notice, before it.
TEST_F(Ergebnistest, StufeDieEsNichtGibtIstKeinFehlenderTabellenwert) {
    q.arbeitsjahr = 2020;
    zeilen.listen[2].setzen(1, "Bayern");
    zeilen.listen[5].setzen(14, "Besoldungsgruppe A 12");
    zeilen.listen[7].setzen(0, "Keine Stufe 1 in dieser Gruppe");
    L(2, 1);
    L(5, 14);
    L(20, 0);
    q.tariflücken = {Tariflücke{7, 0, true}};
    std::string text = zeigen().text("Tabellenhinweis");
    EXPECT_EQ(text,
              "Die Stufe 1 gibt es im Januar 2020 in dieser Gruppe nicht (Bayern, Besoldungsgruppe A 12); "
              "gerechnet wurde mit 0,00 €. " +
                  std::string(keinestufetext));
    q.tariflücken = {Tariflücke{7, 0, true}, Tariflücke{8, 1}};
    text = zeigen().text("Tabellenhinweis");
    EXPECT_EQ(
        text,
        "Für Januar 2020 fehlen Tabellenwerte: Familienzuschlag Stufe 1 (Bayern, Besoldungsgruppe A 12). " +
            std::string(tabellenfehlttext) +
            " Die Stufe 1 gibt es im Januar 2020 in dieser Gruppe nicht; gerechnet wurde mit 0,00 €. " +
            std::string(keinestufetext));
}

// December of a year the law keeps from the employer's adjustment: line 30 reads "Kein
// Lohnsteuerjahresausgleich" and the notice gives the reason; without one, line 30 shows its option.
TEST_F(Ergebnistest, DezemberOhneJahresausgleichNenntDenGrund) {
    zeilen.listen[30].setzen(0, "Mit LSt.J.Ausgl.d.AG i.Dez.");
    zeilen.listen[30].setzen(1, "Ohne LSt.J.Ausgl.d.AG i.Dez.");
    L(20, 11);
    L(30, 0);
    Ergebnisbild e = zeigen();
    EXPECT_FALSE(sichtbar(e, "Tabellenhinweis"));
    EXPECT_EQ(bild.beschriftung[30], "Mit LSt.J.Ausgl.d.AG i.Dez.");

    q.jahresausgleichausschluss = Ausgleichsausschluss{Ausgleichsgrund::freibetrag, 4};
    e = zeigen();
    EXPECT_EQ(bild.beschriftung[30], "Kein Lohnsteuerjahresausgleich");
    EXPECT_TRUE(sichtbar(e, "Tabellenhinweis"));
    EXPECT_EQ(
        e.text("Tabellenhinweis"),
        "Kein Lohnsteuerjahresausgleich: Freibetrag oder Hinzurechnungsbetrag im Mai (§ 42b Abs. 1 Satz 3 "
        "Nr. 3a EStG)");

    // The next refresh without the reason gives the line its option back.
    q.jahresausgleichausschluss.reset();
    zeigen();
    EXPECT_EQ(bild.beschriftung[30], "Mit LSt.J.Ausgl.d.AG i.Dez.");
}

} // namespace
} // namespace verdanto

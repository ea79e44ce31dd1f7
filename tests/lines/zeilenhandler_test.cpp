// The change handlers of the program lines on a month in memory: tables of input state, output
// state and messages; every handler applied twice equals applied once.

#include "basis/meldungen.h"
#include "calc/fortschreibung.h"
#include "lines/zeilenhandler.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace verdanto {
namespace {

class Dienstaufzeichnung : public Handlerdienste {
public:
    int stufen = 0;
    int kirchensteuer = 0;
    void stufeermitteln(Monatslauf&) override { ++stufen; }
    void kirchensteuersatzholen(Monatslauf&) override { ++kirchensteuer; }
};

class Handlertest : public testing::Test {
protected:
    Programmzustand zustand;
    Monatsstand stand;
    Rechendienste rechendienste;
    Monatslauf lauf{zustand, stand, rechendienste};
    SkriptMeldungen meldungen;
    Dienstaufzeichnung dienste;
    Programmzeilenhandler handler{meldungen, dienste};

    Handlertest() {
        zustand.stand.arbeitsjahr = 2019;
        zustand.stand.tarifdateifehlt = false;
        lauf.wahl(20) = 5; // June
        // General rate 14,60 % for every insurer and month, reduced rate 14,00 %.
        for (int monat = 0; monat < 12; ++monat)
            for (int kasse = 0; kasse < 36; ++kasse) {
                zustand.parameter.kassensatz(0, monat, kasse) = Waehrung::vonganz(1460);
                zustand.parameter.kassensatz(3, monat, kasse) = Waehrung::vonganz(1400);
            }
    }
    void L(int k, int v) { lauf.wahl(k) = static_cast<std::int16_t>(v); }
    int L(int k) { return lauf.wahl(k); }
    // As the input records a change: it stands in the working arrays while it is carried forward.
    void vorgabeanwenden(const Änderung& ä) {
        zustand.rechnung.änderung = ä;
        änderunganwenden(lauf, ä, Ausgangsmonat{}, handler);
    }
    void wochenstunden(int land, int tabelle, int hundertstel) {
        zustand.parameter.aktvorgabensatz.wochenstunden.at(Vorgabensatz::wochenstundenindex(land, tabelle)) =
            static_cast<std::int16_t>(hundertstel);
    }
};

TEST_F(Handlertest, KleinstjobsetztEntgeltgrenzeNachJahr) {
    struct Fall {
        int jahr;
        std::int32_t grenze;
        int rv;
    };
    for (const Fall f : {Fall{2013, 45000, 3}, Fall{2019, 45000, 3}, Fall{2012, 40000, 2}}) {
        zustand.stand.arbeitsjahr = f.jahr;
        L(4, 26);
        L(33, 0);
        handler.dienstverhältnisübernehmen(lauf);
        EXPECT_EQ(lauf.ew(11), f.grenze) << f.jahr;
        EXPECT_EQ(L(46), 34);
        EXPECT_EQ(L(37), 126);
        EXPECT_EQ(L(52), 5);
        EXPECT_EQ(L(39), f.rv) << f.jahr;
        EXPECT_EQ(L(7), 0);
    }
}

// A small job paid at most the earnings limit is free of health and care insurance for the employee:
// whichever way the case becomes one, line 26 (additional rate, childless surcharge) ends on 0.
TEST_F(Handlertest, KleinstjobSetztZeile26AufNull) {
    struct Weg {
        const char* was;
        int familie; // line 8: 0 regular, 1 short-term
        void (Programmzeilenhandler::*handler)(Monatslauf&);
    };
    const Weg wege[] = {
        {"Dienstverhältnis", 0, &Programmzeilenhandler::dienstverhältnisübernehmen},
        {"Beschäftigungsart regelmäßig", 0, &Programmzeilenhandler::familienzuschlagübernehmen},
        {"Beschäftigungsart kurzfristig", 1, &Programmzeilenhandler::familienzuschlagübernehmen},
    };
    for (const Weg& w : wege) {
        zustand.stand.arbeitsjahr = 2019;
        L(4, 26);
        L(7, 0);
        L(8, w.familie);
        L(26, 3);
        (handler.*w.handler)(lauf);
        EXPECT_EQ(L(26), 0) << w.was;
    }
    for (const int kv : {126, 127}) {
        L(4, 26);
        L(26, 3);
        L(37, kv);
        handler.krankenversicherungübernehmen(lauf);
        EXPECT_EQ(L(26), 0) << kv;
    }
}

TEST_F(Handlertest, FehlendeJanuartarifdateiLässtDenFallUnverändert) {
    zustand.stand.tarifdateifehlt = true;
    L(4, 12);
    L(7, 5);
    L(46, 3);
    const auto vorher = zustand.rechnung.zeilenauswahl;
    handler.dienstverhältnisübernehmen(lauf);
    EXPECT_EQ(zustand.rechnung.zeilenauswahl, vorher);
}

TEST_F(Handlertest, OstNachWestFürDienstverhältnis12BehältTeilzeit) {
    L(4, 12);
    L(2, 4); // east
    L(46, 4);
    L(21, 0);
    zustand.rechnung.ostgebiet = 1;
    wochenstunden(5, 3, 3900);
    lauf.ew(0) = 4000000;
    lauf.ew(1) = 2000000; // half time
    L(2, 5);
    handler.bundeslandübernehmen(lauf, 4);
    EXPECT_EQ(zustand.rechnung.ostgebiet, 0);
    EXPECT_EQ(L(46), 5);
    EXPECT_EQ(lauf.ew(0), 3900000);
    EXPECT_EQ(lauf.ew(1), 1950000);
    EXPECT_EQ(L(37), 92); // 14,60 %
    EXPECT_EQ(L(53), 46);
}

TEST_F(Handlertest, Dienstverhältnis9LässtRegelarbeitszeit) {
    L(4, 9);
    L(21, 0);
    lauf.ew(0) = 3850000;
    handler.regelarbeitszeitsetzen(lauf);
    EXPECT_EQ(lauf.ew(0), 3850000);
}

TEST_F(Handlertest, FamilienstandVierEinesBeamten) {
    L(4, 0);
    L(8, 4);
    L(33, 5);
    L(51, 2);
    handler.familienzuschlagübernehmen(lauf);
    EXPECT_EQ(L(33), 27);
    EXPECT_EQ(L(34), 3);
    EXPECT_EQ(L(51), 6);
    EXPECT_EQ(L(17), 3);
    EXPECT_EQ(L(18), 3);
}

TEST_F(Handlertest, KleinstjobartenSetzenSteuerUndVersicherung) {
    struct Fall {
        int art;
        int kasse, tabelle, kv, kvart, pv, rv, av, zeile26;
    };
    // Kind 4 takes the insurer's rate of the state (14,60 % -> 92).
    const Fall fälle[] = {
        {0, 34, 0, 126, 5, 4, 3, 2, 0}, {1, 34, 0, 126, 5, 4, 3, 2, 0}, {2, 7, 0, 129, 9, 8, 9, 4, 1},
        {3, 7, 54, 123, 3, 4, 1, 2, 0}, {4, 7, 54, 92, 0, 0, 0, 0, 1},
    };
    for (const Fall& f : fälle) {
        L(4, 26);
        L(2, 7);
        L(7, f.art);
        L(8, 3);
        handler.minijobvorgabensetzen(lauf);
        EXPECT_EQ(L(46), f.kasse) << f.art;
        EXPECT_EQ(L(33), f.tabelle) << f.art;
        EXPECT_EQ(L(37), f.kv) << f.art;
        EXPECT_EQ(L(52), f.kvart) << f.art;
        EXPECT_EQ(L(38), f.pv) << f.art;
        EXPECT_EQ(L(39), f.rv) << f.art;
        EXPECT_EQ(L(40), f.av) << f.art;
        EXPECT_EQ(L(26), f.zeile26) << f.art;
        EXPECT_EQ(L(8), 0) << f.art;
    }
}

TEST_F(Handlertest, StufenkürzungOhneDatumMeldetUndSetztZurück) {
    L(4, 10);
    L(3, 2);
    zustand.rechnung.stufendatum = std::string(10, ' ');
    handler.meldungenfreigeben(true);
    handler.stufenverkürzungübernehmen(lauf);
    EXPECT_EQ(L(3), 0);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Einstellungsdatum fehlt");
    EXPECT_EQ(dienste.stufen, 1);
}

TEST_F(Handlertest, FortschreibungMeldetNichts) {
    L(4, 10);
    L(3, 2);
    zustand.rechnung.stufendatum = std::string(10, ' ');
    handler.stufenverkürzungübernehmen(lauf); // messages are off unless the line input opens them
    EXPECT_EQ(L(3), 0);
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

TEST_F(Handlertest, ProzentVonNormalBehältTeilzeitfaktor) {
    L(21, 2);
    stand.teilzeitfaktor = 0.5f;
    handler.teilzeitübernehmen(lauf);
    EXPECT_EQ(lauf.ew(0), 10000000);
    EXPECT_EQ(lauf.ew(1), 5000000); // 50 %, not raised to 100 %
    EXPECT_EQ(lauf.zw(1), 5000000);
}

TEST_F(Handlertest, TeileVonNormalBegrenztAuf200Stunden) {
    L(21, 1);
    stand.teilzeitfaktor = 1.0f;
    lauf.zw(0) = 25000000;
    handler.teilzeitübernehmen(lauf);
    EXPECT_EQ(lauf.zw(0), 20000000);
    EXPECT_EQ(lauf.ew(1), 20000000);
}

TEST_F(Handlertest, KrankenkasseNachSatz) {
    struct Fall {
        int kasse;
        int satz; // hundredths of a percent
        int kv, kvart, hälfte;
    };
    for (const Fall f : {Fall{3, 1460, 92, 0, 46}, Fall{3, 1620, 2, 0, 1}, Fall{33, 1460, 93, 1, 47}}) {
        L(4, 10);
        zustand.parameter.kassensatz(0, 5, f.kasse) = Waehrung::vonganz(f.satz);
        L(46, f.kasse);
        L(37, 92);
        L(22, 0);
        handler.krankenkasseübernehmen(lauf);
        EXPECT_EQ(L(37), f.kv) << f.kasse << " " << f.satz;
        EXPECT_EQ(L(52), f.kvart) << f.kasse;
        EXPECT_EQ(L(53), f.hälfte) << f.kasse;
        if (f.kasse == 33) {
            EXPECT_EQ(L(38), 1);
        }
    }
}

// A civil servant (relations 0..5 and 7) is not in the statutory health insurance: an insurer named
// for him sets no statutory rate; lines 37, 52 and 53 stay as he chose them. An employee of the AOK
// (relation 6) takes the insurer's rate.
TEST_F(Handlertest, KrankenkasseGibtBeamtenKeinenSatz) {
    for (const int relation : {0, 3, 5, 6, 7}) {
        L(4, relation);
        L(46, 3);
        L(37, 123);
        L(52, 3);
        L(53, 0);
        handler.krankenkasseübernehmen(lauf);
        const bool beamter = relation != 6;
        EXPECT_EQ(L(37), beamter ? 123 : 92) << relation;
        EXPECT_EQ(L(52), beamter ? 3 : 0) << relation;
        EXPECT_EQ(L(53), beamter ? 0 : 46) << relation;
    }
}

TEST_F(Handlertest, KirchensteuerNachBekenntnis) {
    L(28, 6);
    L(36, 0);
    handler.bekenntnisübernehmen(lauf);
    EXPECT_EQ(L(36), 3);
    EXPECT_EQ(dienste.kirchensteuer, 0);
    L(28, 1);
    handler.bekenntnisübernehmen(lauf);
    EXPECT_EQ(dienste.kirchensteuer, 1);
}

TEST_F(Handlertest, KrankenversicherungSetztPflegeversicherung) {
    struct Fall {
        int kv, kvart, land, pv, rv, av;
    };
    const Fall fälle[] = {{92, 0, 5, 0, 4, 4},  {92, 0, 13, 2, 4, 4}, {93, 1, 5, 1, 4, 4},
                          {92, 2, 5, 7, 4, 4},  {123, 3, 5, 4, 4, 4}, {128, 2, 5, 7, 7, 3},
                          {129, 9, 5, 8, 9, 4}, {0, 0, 5, 0, 0, 0},   {126, 5, 5, 5, 4, 4}};
    for (const Fall& f : fälle) {
        L(37, f.kv);
        L(52, f.kvart);
        L(2, f.land);
        L(38, 5);
        L(39, 4);
        L(40, 4);
        handler.krankenversicherungübernehmen(lauf);
        EXPECT_EQ(L(38), f.pv) << f.kv << "/" << f.kvart;
        EXPECT_EQ(L(39), f.rv) << f.kv;
        EXPECT_EQ(L(40), f.av) << f.kv;
    }
}

TEST_F(Handlertest, UmlagepflichtenNachDienstverhältnis) {
    struct Fall {
        int relation, jahr;
        std::int16_t u1, u2, insolvenz;
    };
    const Fall fälle[] = {{0, 2019, 0, 0, 0},    {7, 2019, 0, 0, -1},   {12, 2019, 0, -1, 0},
                          {23, 2019, 0, -1, -1}, {8, 2019, -1, -1, -1}, {26, 2019, -1, -1, -1},
                          {26, 2008, -1, -1, 0}};
    for (const Fall& f : fälle) {
        zustand.rechnung = Monatsrechnung{};
        zustand.stand.arbeitsjahr = f.jahr;
        lauf.wahl(20) = 5;
        L(4, f.relation);
        handler.dienstverhältnisübernehmen(lauf);
        const Stammsatz& s = zustand.rechnung.aktstammsatz;
        EXPECT_EQ(s.u1pflicht, f.u1) << f.relation;
        EXPECT_EQ(s.u2pflicht, f.u2) << f.relation;
        EXPECT_EQ(s.insolvenzgeldpflicht, f.insolvenz) << f.relation << "/" << f.jahr;
    }
}

// A month with something in every line the handlers read.
void vollermonat(Monatslauf& l, int relation) {
    Monatsrechnung& m = l.rechnung();
    const std::pair<int, int> optionen[] = {{1, 0},  {2, 5},   {3, 1},  {4, relation}, {5, 3},  {6, 4},
                                            {7, 4},  {8, 4},   {9, 2},  {17, 3},       {18, 3}, {21, 0},
                                            {22, 2}, {25, 12}, {28, 1}, {33, 5},       {34, 8}, {37, 92},
                                            {46, 3}, {50, 1},  {51, 0}, {52, 0}};
    for (const auto& [zeile, option] : optionen)
        l.wahl(zeile) = static_cast<std::int16_t>(option);
    l.ew(0) = 4000000;
    l.ew(1) = 3000000;
    l.zw(0) = 4000000;
    l.zw(1) = 3000000;
    for (int k = 4; k <= 19; ++k)
        l.zw(k) = l.ew(k) = 1000 * k;
    m.stufendatum = "15.03.2015";
}

bool gleich(const Monatsrechnung& a, const Monatsrechnung& b) {
    return a.zeilenauswahl == b.zeilenauswahl && a.zeilenwerte == b.zeilenwerte &&
           a.eingabewerte == b.eingabewerte && a.sozspalte == b.sozspalte && a.zvkspalte == b.zvkspalte &&
           a.weispalte == b.weispalte && a.bruspalte == b.bruspalte && a.ostgebiet == b.ostgebiet &&
           a.stufendatum == b.stufendatum && a.atzanteil == b.atzanteil &&
           a.aktmonatssatz.dienstalterdatum == b.aktmonatssatz.dienstalterdatum &&
           a.aktstammsatz.stufenbeginn == b.aktstammsatz.stufenbeginn;
}

TEST_F(Handlertest, Code145NimmtDieVorbereitetenOptionen) {
    Änderung ä;
    ä.änderungscode = 145;
    ä.zeilenvorgaben = {0, 8, 1, 2, 5, 3, 4, 6};
    vorgabeanwenden(ä);
    EXPECT_EQ(lauf.wahl(33), 8);
    EXPECT_EQ(lauf.wahl(35), 1);
    EXPECT_EQ(lauf.wahl(36), 2);
    EXPECT_EQ(lauf.wahl(37), 5);
    EXPECT_EQ(lauf.wahl(38), 3);
    EXPECT_EQ(lauf.wahl(39), 4);
    EXPECT_EQ(lauf.wahl(40), 6);
    const Monatsrechnung einmal = zustand.rechnung;
    vorgabeanwenden(ä);
    EXPECT_EQ(zustand.rechnung.zeilenauswahl, einmal.zeilenauswahl);

    // An option no month record may hold keeps its line.
    ä.zeilenvorgaben = {0, 8, 30000, 2, -1, 3, 4, 6};
    lauf.wahl(35) = 1;
    lauf.wahl(37) = 5;
    vorgabeanwenden(ä);
    EXPECT_EQ(lauf.wahl(35), 1);
    EXPECT_EQ(lauf.wahl(37), 5);
}

TEST_F(Handlertest, Code148NimmtBeträgeUndOptionenAusDemPuffer) {
    auto& p = stand.rechenpuffer;
    for (std::size_t k = 0; k <= 3; ++k)
        p[k] = Waehrung::vonroh(static_cast<std::int64_t>(1000 + k) * 10000 + 5000); // x.5 cents
    p[4] = Waehrung::vonganz(12345);
    p[5] = Waehrung::vonganz(2345);
    p[6] = Waehrung::vonganz(-345);
    p[7] = Waehrung::vonganz(45);
    p[8] = Waehrung::vonganz(2);
    p[9] = Waehrung::vonganz(1);
    p[10] = Waehrung::vonganz(5);
    p[11] = Waehrung::vonganz(99999); // no option of line 40
    lauf.wahl(40) = 3;
    Änderung ä;
    ä.änderungscode = 148;
    vorgabeanwenden(ä);
    const auto& mrw = zustand.rechnung.monatsrechenwerte;
    EXPECT_EQ(mrw[0], 1000); // 1000,5 -> even
    EXPECT_EQ(mrw[1], 1002); // 1001,5 -> even
    EXPECT_EQ(lauf.zw(37), 12345);
    EXPECT_EQ(lauf.ew(37), 12345);
    EXPECT_EQ(lauf.zw(39), -345);
    EXPECT_EQ(lauf.ew(40), 45);
    EXPECT_EQ(lauf.wahl(37), 2);
    EXPECT_EQ(lauf.wahl(38), 1);
    EXPECT_EQ(lauf.wahl(39), 5);
    EXPECT_EQ(lauf.wahl(40), 3);
}

TEST_F(Handlertest, SachsenAnhaltUeberleitungsstufeAusMonaten) {
    struct Fall {
        const char* datum;
        int jahr, monat, stufe, erwartet, datumsart;
    };
    const std::vector<Fall> fälle = {
        {"01.05.2001", 2011, 4, 9, 3, 1}, // 120 months: step 4 of the new order (option 3)
        {"01.05.2001", 2011, 3, 9, 9, 0}, // April: before the new order's handler applies
        {"01.01.1980", 2011, 6, 9, 9, 1}, // beyond 276 months: the step stays
        {"01.05.2001", 2011, 4, 5, 5, 0}, // an ordinary step stays
        {"          ", 2011, 4, 9, 9, 1}, // no date: the step stays
    };
    for (const Fall& f : fälle) {
        zustand.rechnung = Monatsrechnung{};
        zustand.stand.arbeitsjahr = f.jahr;
        lauf.wahl(2) = 14;
        lauf.wahl(4) = 0;
        lauf.wahl(20) = static_cast<std::int16_t>(f.monat);
        lauf.wahl(7) = static_cast<std::int16_t>(f.stufe);
        zustand.rechnung.stufendatum = f.datum;
        handler.stufeübernehmen(lauf);
        EXPECT_EQ(lauf.wahl(7), f.erwartet) << f.datum << " " << f.monat;
        EXPECT_EQ(lauf.wahl(1), f.datumsart) << f.datum << " " << f.monat;
        handler.stufeübernehmen(lauf);
        EXPECT_EQ(lauf.wahl(7), f.erwartet) << "zweimal " << f.datum;
    }
}

// Line 25 option 0: levy rate and employee share from the year's defaults, the employee's code of
// line 41 from them; the year's defaults stay as they are.
TEST_F(Handlertest, Zeile25OhneKasseNimmtDieJahresvorgaben) {
    struct Fall {
        int relation, land;
        bool ost;
        const char *umlagesatz, *ananteil; // year defaults, percent
        int zeile25, zeile41;
        bool zflag10, zflag15, meldung;
        int grenzenwahl;
    };
    const Fall fälle[] = {
        {12, 1, false, "7.86", "5.04", 786, 141, false, false, false, 1}, // (786 - 504) / 2
        {12, 1, false, "7.86", "1.41", 786, 322, false, false, false, 1}, // 322,5 half to even
        {12, 1, false, "9.00", "0.00", 900, 0, false, false, true, 1},    // 450 is refused
        {12, 1, false, "1.00", "5.04", 100, 0, false, false, false, 1},   // negative: 0, no message
        {12, 6, false, "7.86", "5.04", 0, 141, true, false, false, 1},    // state 6: Z of line 10, no amount
        {28, 1, false, "9.00", "0.00", 786, 141, false, false, true, 1},  // relation 28 West: fixed rates
        {28, 1, true, "7.86", "5.04", 100, 0, false, false, false, 0},    // East: 1,00 %
        {29, 6, false, "7.86", "5.04", 0, 141, true, true, false, 1},     // state 6: both Z flags
    };
    for (const Fall& f : fälle) {
        zustand.rechnung = Monatsrechnung{};
        stand = Monatsstand{};
        meldungen.aufrufe.clear();
        L(4, f.relation);
        L(2, f.land);
        L(25, 0);
        L(41, 7);
        zustand.rechnung.ostgebiet = f.ost ? 1 : 0;
        zustand.rechnung.zvkspalte.fill(-1);
        zustand.parameter.zvk.umlagesatz = *Waehrung::vontext(f.umlagesatz);
        zustand.parameter.zvk.ananteil = *Waehrung::vontext(f.ananteil);
        zustand.parameter.zvk.grenzenwahl = 1;
        const Zvkwerte vorher = zustand.parameter.zvk;
        handler.meldungenfreigeben(true);
        handler.zusatzversorgungübernehmen(lauf);
        const std::string fall = std::to_string(f.relation) + "/" + f.umlagesatz + "/" + f.ananteil;
        EXPECT_EQ(L(25), 0) << fall;
        EXPECT_EQ(lauf.zw(25), f.zeile25) << fall;
        EXPECT_EQ(lauf.ew(25), f.zeile25) << fall;
        EXPECT_EQ(L(41), f.zeile41) << fall;
        EXPECT_EQ(zustand.rechnung.zvkspalte[10 - 7], f.zflag10 ? -1 : 0) << fall;
        EXPECT_EQ(zustand.rechnung.zvkspalte[15 - 7], f.relation >= 28 ? (f.zflag15 ? -1 : 0) : -1) << fall;
        EXPECT_EQ(stand.zvkkasse.grenzenwahl, f.relation >= 28 ? f.grenzenwahl : 0) << fall;
        ASSERT_EQ(meldungen.aufrufe.size(), f.meldung ? 1u : 0u) << fall;
        if (f.meldung) {
            EXPECT_EQ(meldungen.aufrufe[0].titel, "AN-Anteil zur ATV-Betriebsrente");
            EXPECT_EQ(meldungen.aufrufe[0].text,
                      "Der AN-Anteil zur ATV-Betriebsrente ist manuell einzustellen, weil die Einstellungen "
                      "unter EINSTELLUNGEN / ATV unrealistisch sind. Überprüfen Sie diese Einstellungen.");
        }
        // A case's rule never changes the year's defaults.
        EXPECT_EQ(zustand.parameter.zvk.umlagesatz, vorher.umlagesatz) << fall;
        EXPECT_EQ(zustand.parameter.zvk.ananteil, vorher.ananteil) << fall;
        EXPECT_EQ(zustand.parameter.zvk.grenzenwahl, vorher.grenzenwahl) << fall;
        // Relations 28 and 29 end at fixed rates, whatever the defaults say: East 1,00 % of which the
        // employee 1,00 %, West 7,86 % of which 5,04 %.
        const Waehrung umlage = f.relation < 28 ? *Waehrung::vontext(f.umlagesatz)
                                : f.ost         ? Waehrung::vonganz(1)
                                                : *Waehrung::vontext("7.86");
        const Waehrung anteil = f.relation < 28 ? *Waehrung::vontext(f.ananteil)
                                : f.ost         ? Waehrung::vonganz(1)
                                                : *Waehrung::vontext("5.04");
        EXPECT_EQ(stand.zvkkasse.umlagesatz, umlage) << fall;
        EXPECT_EQ(stand.zvkkasse.ananteil, anteil) << fall;
    }
}

TEST_F(Handlertest, Zeile25OhneKasseLässtBeamteUnverändert) {
    for (int relation : {0, 5, 7}) {
        zustand.rechnung = Monatsrechnung{};
        L(4, relation);
        L(25, 0);
        L(41, 7);
        lauf.zw(25) = lauf.ew(25) = 123;
        zustand.parameter.zvk.umlagesatz = *Waehrung::vontext("7.86");
        const Monatsrechnung vorher = zustand.rechnung;
        handler.meldungenfreigeben(true);
        handler.zusatzversorgungübernehmen(lauf);
        EXPECT_TRUE(gleich(vorher, zustand.rechnung)) << relation;
        EXPECT_TRUE(meldungen.aufrufe.empty());
    }
}

// The carry-forward repeats a change in months that may already hold it.
TEST_F(Handlertest, JederHandlerZweimalGleichEinmal) {
    const std::vector<int> relationen = {0, 4, 7, 10, 12, 15, 20, 25, 26, 27};
    for (int relation : relationen) {
        for (int zeile = 1; zeile <= 53; ++zeile) {
            if (zeile == 20) continue;
            for (int option : {0, 1, 2, 3, 5, 8}) {
                zustand.rechnung = Monatsrechnung{};
                lauf.wahl(20) = 5;
                vollermonat(lauf, relation);
                Änderung ä;
                ä.änderungscode = 100 + zeile;
                ä.änderungsauswahl = option;
                änderunganwenden(lauf, ä, Ausgangsmonat{}, handler);
                const Monatsrechnung einmal = zustand.rechnung;
                änderunganwenden(lauf, ä, Ausgangsmonat{}, handler);
                EXPECT_TRUE(gleich(einmal, zustand.rechnung))
                    << "Zeile " << zeile << " Option " << option << " Dienstverhältnis " << relation;
            }
        }
    }
}

// The fund, insurer and health rate that the changes of area (line 2), relation (line 4) and group
// (line 5) preset, against the table of the defaults: June 2016, where the agreed increases are
// those of the first half of 2016. Fund k levies 6,00 % + k/100 with an employee's share of
// 1,00 % + k/100; insurer k has a general rate of 14,00 % + k/10 (line 37 = 80 + 2k).
class Vorgabentest : public Handlertest {
protected:
    Vorgabentest() {
        zustand.stand.arbeitsjahr = 2016;
        for (int kasse = 5; kasse <= 39; ++kasse) {
            const auto k = static_cast<std::size_t>(kasse - 5);
            zustand.parameter.kassen.umlagesätze[k] = static_cast<std::int16_t>(600 + kasse);
            zustand.parameter.kassen.ananteile[k] = static_cast<std::int16_t>(100 + kasse);
        }
        for (int monat = 0; monat < 12; ++monat)
            for (int kasse = 0; kasse < 36; ++kasse)
                zustand.parameter.kassensatz(0, monat, kasse) = Waehrung::vonganz(1400 + 10 * kasse);
    }
    // What an earlier relation left: an employee of Baden-Württemberg with the municipal fund 7, the
    // employee's share 1,07 %, the AOK of that state and its general rate, the Z flag of line 10.
    void ausgangsfall(int relation, int land, int gruppe) {
        zustand.rechnung = Monatsrechnung{};
        L(20, 5);
        L(4, relation);
        L(2, land);
        L(5, gruppe);
        L(25, 7);
        L(41, 107);
        lauf.zw(25) = lauf.ew(25) = 607;
        L(46, 0);
        L(37, 80);
        L(52, 0);
        L(53, 40);
        zustand.rechnung.ostgebiet = 0;
        zustand.rechnung.zvkspalte.fill(-1);
    }
    struct Erwartet {
        int zeile25;
        std::int32_t satz25; // levy rate of line 25, hundredths of a percent
        int zeile41, zeile46, zeile37, zeile52;
        bool zflag10;
    };
    void prüfen(const Erwartet& e, const std::string& fall) {
        EXPECT_EQ(L(25), e.zeile25) << fall;
        EXPECT_EQ(lauf.zw(25), e.satz25) << fall;
        EXPECT_EQ(lauf.ew(25), e.satz25) << fall;
        EXPECT_EQ(L(41), e.zeile41) << fall;
        EXPECT_EQ(L(46), e.zeile46) << fall;
        EXPECT_EQ(L(37), e.zeile37) << fall;
        EXPECT_EQ(L(52), e.zeile52) << fall;
        EXPECT_EQ(zustand.rechnung.zvkspalte[10 - 7], e.zflag10 ? -1 : 0) << fall;
    }
};

// A civil servant: the civil servants' provision (option 1, 35,00), no employee's share, no
// collecting insurer and the lines of the exempt.
constexpr int beamtenkasse = 1, beamtensatz = 3500, keinekasse = 35, befreit = 123, befreitart = 3;

TEST_F(Vorgabentest, DienstverhältnisSetztKasseVersichererUndSatz) {
    struct Fall {
        int relation, land, gruppe;
        Erwartet e;
    };
    const Fall fälle[] = {
        {0, 2, 0, {beamtenkasse, beamtensatz, 0, keinekasse, befreit, befreitart, false}},
        {5, 3, 0, {beamtenkasse, beamtensatz, 0, keinekasse, befreit, befreitart, false}},
        {7, 0, 0, {beamtenkasse, beamtensatz, 0, keinekasse, befreit, befreitart, false}},
        {10, 7, 0, {5, 605, 105, 7, 94, 0, false}},    // VBL West; Hessen's insurer 14,70 %
        {10, 8, 0, {6, 606, 106, 8, 96, 0, false}},    // VBL East in Mecklenburg-Vorpommern
        {11, 6, 0, {35, 635, 403, 6, 92, 0, true}},    // Hamburg: its scheme, Z flag of line 10
        {11, 14, 0, {6, 606, 181, 14, 108, 0, false}}, // capital part 0,75 % of relation 11 in 2016
        {12, 9, 0, {16, 616, 116, 9, 98, 0, false}},   // ZVK Hannover
        {12, 4, 0, {9, 609, 109, 4, 88, 0, false}},    // Brandenburg's municipal fund
        {12, 0, 0, {7, 607, 107, 0, 80, 0, false}},
        {15, 9, 9, {5, 625, 125, 9, 98, 0, false}},    // group reset to 0: VBL West + 0,20 %
        {15, 13, 6, {6, 606, 106, 13, 106, 0, false}}, // group reset to 0, East: VBL East
        {8, 0, 0, {40, 0, 0, 0, 80, 0, false}},        // church agreement: none until chosen
        {26, 9, 0, {40, 0, 0, 34, 126, 5, false}},     // a small job: none of the earlier relation
        {27, 9, 0, {40, 0, 0, 9, 98, 0, false}},
    };
    for (const Fall& f : fälle) {
        ausgangsfall(f.relation, f.land, f.gruppe);
        handler.dienstverhältnisübernehmen(lauf);
        prüfen(f.e, "Dienstverhältnis " + std::to_string(f.relation) + " Land " + std::to_string(f.land));
    }
}

// From the Saarland (12) to another area. A civil servant keeps the provision of line 25 (the same in
// every area; here the fund an earlier relation left) and his group where the new area has it, and
// names no insurer; a church agreement keeps its fund.
TEST_F(Vorgabentest, BundeslandSetztKasseVersichererUndSatz) {
    struct Fall {
        int relation, land;
        Erwartet e;
        int gruppe, datumsart;
    };
    const Erwartet beamter{7, 607, 107, keinekasse, befreit, befreitart, true};
    const Fall fälle[] = {
        {0, 2, beamter, 3, 0},
        {0, 1, beamter, 3, 1},
        {0, 0, beamter, 5, 0}, // Baden-Württemberg has no group below A 5
        {4, 16, beamter, 3, 0},
        {7, 10, beamter, 3, 0},
        // An employee chosen for the federal administration becomes a civil servant of its first group.
        {10, 3, {beamtenkasse, beamtensatz, 0, keinekasse, befreit, befreitart, false}, 0, 0},
        {10, 8, {6, 606, 106, 8, 96, 0, false}, 3, 0},
        {12, 9, {16, 616, 116, 9, 98, 0, false}, 3, 0},
        {11, 6, {35, 635, 403, 6, 92, 0, true}, 3, 0},
        {12, 13, {25, 625, 125, 13, 106, 0, false}, 3, 0},
        {6, 9, {5, 605, 105, 9, 98, 0, false}, 3, 0}, // the AOK's employees: the area's insurer
        {8, 5, {7, 607, 107, 5, 90, 0, true}, 3, 0},  // church agreement: the fund stays
    };
    for (const Fall& f : fälle) {
        ausgangsfall(f.relation, 12, 3);
        L(1, 0);
        L(2, f.land);
        handler.bundeslandübernehmen(lauf, 12);
        const std::string fall =
            "Dienstverhältnis " + std::to_string(f.relation) + " Land " + std::to_string(f.land);
        prüfen(f.e, fall);
        EXPECT_EQ(L(5), f.gruppe) << fall;
        EXPECT_EQ(L(1), f.datumsart) << fall;
    }
}

TEST_F(Vorgabentest, GruppeSetztDieKasseDerÄrzteUndImOsten) {
    struct Fall {
        int relation, land, gruppe, zeile25vorher;
        Erwartet e;
    };
    const Fall fälle[] = {
        {15, 9, 5, 7, {16, 616, 116, 0, 80, 0, false}},  // physicians by the area's fund
        {15, 9, 2, 7, {5, 625, 125, 0, 80, 0, false}},   // groups 0..3: VBL West + 0,20 %
        {15, 13, 6, 7, {25, 625, 400, 0, 80, 0, false}}, // East, groups 4..7: capital part 4 %
        {15, 13, 9, 7, {6, 606, 106, 0, 80, 0, false}},
        {12, 4, 3, 7, {9, 609, 109, 0, 80, 0, false}},  // East from 2008: the area's fund
        {12, 4, 3, 39, {39, 607, 107, 0, 80, 0, true}}, // a case without fund keeps that
        {12, 9, 3, 5, {5, 607, 107, 0, 80, 0, true}},   // West: the fund stays
        {0, 2, 3, 7, {7, 607, 107, 0, 80, 0, true}},    // a civil servant's group: nothing
    };
    for (const Fall& f : fälle) {
        ausgangsfall(f.relation, f.land, f.gruppe);
        zustand.rechnung.ostgebiet = (f.land == 4 || f.land == 13) ? 1 : 0;
        L(25, f.zeile25vorher);
        handler.gruppeübernehmen(lauf);
        prüfen(f.e, "Dienstverhältnis " + std::to_string(f.relation) + " Land " + std::to_string(f.land) +
                        " Gruppe " + std::to_string(f.gruppe));
    }
}

// The health and care lines on a change of area, from the Saarland (12) to another area: a fixed kind
// of line 52 keeps lines 37, 38 and 52 (a small job's flat rates, the transition zone, the exempt, an
// amount typed, a civil servant's voluntary insurance); a rate of an insurer takes the rate of the
// case's insurer in the new area (insurer k: 14,00 % + k/10, entry 80 + 2k; a reduced rate 14,00 %,
// entry 80) and keeps its kind; line 38 moves only between Saxony's shares and the others'.
TEST_F(Vorgabentest, BundeslandBehältFesteArtenUndNimmtDenSatzDesGebiets) {
    struct Zeilen {
        int kasse, kv, kvart, pv;
    };
    struct Fall {
        const char* was;
        int relation, nach;
        Zeilen vorher, nachher;
        int phase = 0; // line 22
    };
    const Fall fälle[] = {
        {"Minijob 13 %", 26, 9, {34, 126, 5, 4}, {34, 126, 5, 4}},
        {"Minijob ohne gesetzliche KV", 26, 13, {34, 127, 6, 4}, {34, 127, 6, 4}},
        {"Minijob Gleitzone", 26, 9, {12, 129, 9, 8}, {9, 129, 9, 8}},
        {"Minijob befreit", 26, 9, {12, 123, 3, 4}, {9, 123, 3, 4}},
        {"Minijob mit eigener KV", 26, 13, {12, 104, 0, 0}, {13, 106, 0, 2}},
        {"befreit ohne Kasse", 12, 9, {35, 123, 3, 4}, {35, 123, 3, 4}},
        {"Beitrag lt. Eingabe", 12, 13, {20, 124, 7, 6}, {20, 124, 7, 6}},
        {"Zuschuss lt. Eingabe", 12, 9, {33, 125, 8, 5}, {33, 125, 8, 5}},
        {"Gleitzone", 12, 9, {3, 128, 2, 7}, {9, 128, 2, 7}},
        {"Beitrag", 12, 13, {12, 104, 0, 0}, {13, 106, 0, 2}},
        {"Beitrag aus Sachsen", 12, 9, {13, 106, 0, 2}, {9, 98, 0, 0}},
        {"AG-Zuschuss, eigene Kasse", 12, 13, {20, 105, 1, 1}, {20, 121, 1, 3}},
        {"AG-Zuschuss private KV", 12, 9, {33, 105, 1, 1}, {33, 99, 1, 1}},
        {"AG-Zuschuss freiwillig gesetzlich", 12, 9, {20, 105, 12, 9}, {20, 121, 12, 9}},
        {"ermäßigt im Blockmodell", 12, 9, {12, 80, 10, 0}, {9, 80, 10, 0}, 6},
        {"Beamter freiwillig versichert", 0, 13, {9, 124, 7, 6}, {9, 124, 7, 6}},
        {"Beamter mit dem Satz eines Angestellten", 0, 9, {0, 80, 0, 0}, {35, 123, 3, 4}},
    };
    for (const Fall& f : fälle) {
        ausgangsfall(f.relation, 12, 3);
        L(22, f.phase);
        L(46, f.vorher.kasse);
        L(37, f.vorher.kv);
        L(52, f.vorher.kvart);
        L(38, f.vorher.pv);
        L(2, f.nach);
        handler.bundeslandübernehmen(lauf, 12);
        const Zeilen nachher{L(46), L(37), L(52), L(38)};
        EXPECT_EQ(nachher.kasse, f.nachher.kasse) << f.was;
        EXPECT_EQ(nachher.kv, f.nachher.kv) << f.was;
        EXPECT_EQ(nachher.kvart, f.nachher.kvart) << f.was;
        EXPECT_EQ(nachher.pv, f.nachher.pv) << f.was;
        if (f.nachher.kv < 122) EXPECT_EQ(L(53), (f.nachher.kv + 1) / 2) << f.was;
        // The same area chosen again changes nothing.
        const Monatsrechnung einmal = zustand.rechnung;
        handler.bundeslandübernehmen(lauf, f.nach);
        EXPECT_TRUE(gleich(einmal, zustand.rechnung)) << f.was;
    }
}

// Group 0 of a small job, the regular one: the employer's flat 13 % health contribution of 2016 to
// 2020 (§ 249b Satz 1 SGB V), none where the employee has no statutory insurance, pension insurance
// from 2013; the kinds beside other employments take their own presets. The flat tax chosen stays.
TEST_F(Handlertest, RegelmäßigerMinijobNimmtDieAbgabenSeit2013) {
    struct Fall {
        int art, familie, tabelle;
        int kv, kvart, pv, rv, av, tabellenachher;
    };
    const Fall fälle[] = {
        {0, 0, 53, 126, 5, 4, 3, 2, 53}, {1, 0, 0, 126, 5, 4, 3, 2, 0},   {0, 1, 54, 127, 6, 4, 3, 2, 54},
        {2, 0, 53, 129, 9, 8, 9, 4, 0},  {3, 0, 53, 123, 3, 4, 1, 2, 54},
    };
    for (const Fall& f : fälle) {
        zustand.rechnung = Monatsrechnung{};
        L(20, 5);
        L(4, 26);
        L(2, 9);
        L(7, f.art);
        L(8, f.familie);
        L(5, 1); // short-term first: free of every branch
        handler.gruppeübernehmen(lauf);
        ASSERT_EQ(L(37), 123);
        L(33, f.tabelle);
        L(5, 0);
        handler.gruppeübernehmen(lauf);
        const std::string fall = "Art " + std::to_string(f.art) + " Zeile 8 " + std::to_string(f.familie);
        EXPECT_EQ(L(37), f.kv) << fall;
        EXPECT_EQ(L(52), f.kvart) << fall;
        EXPECT_EQ(L(38), f.pv) << fall;
        EXPECT_EQ(L(39), f.rv) << fall;
        EXPECT_EQ(L(40), f.av) << fall;
        EXPECT_EQ(L(33), f.tabellenachher) << fall;
    }
}

// The mark that the employee's pension share comes from untaxed pay (§ 3 Nr. 63 EStG) is a fact of
// the employee and of how the employer pays it, not of the relation or the area: it stays when they
// change and has an effect only where the new fund takes an employee's share it can free. A fund
// picked by hand sets the pension up anew and clears it.
TEST_F(Handlertest, Nr63MerkmalBleibtBisEineKasseGewähltWird) {
    L(4, 11);
    L(2, 13);
    zustand.rechnung.ostgebiet = 1;
    zustand.rechnung.nr63markiert = -1;
    L(4, 12);
    handler.dienstverhältnisübernehmen(lauf);
    EXPECT_EQ(zustand.rechnung.nr63markiert, -1);
    L(2, 14);
    handler.bundeslandübernehmen(lauf, 13);
    EXPECT_EQ(zustand.rechnung.nr63markiert, -1);
    L(25, 26);
    handler.zusatzversorgungübernehmen(lauf);
    EXPECT_EQ(zustand.rechnung.nr63markiert, 0);
}

// Hamburg's pension scheme counts the overtime pay of line 15 (its Z flag); a case that leaves
// Hamburg takes the others' rule, unless line 15 holds the maternity amount, which sets the flag
// itself.
TEST_F(Handlertest, ZMarkeDerZeile15GehtMitHamburg) {
    for (const int zeile15 : {0, 2}) {
        zustand.rechnung = Monatsrechnung{};
        L(20, 5);
        L(4, 12);
        L(2, 9);
        L(15, zeile15);
        L(2, 6);
        handler.bundeslandübernehmen(lauf, 9);
        EXPECT_EQ(zustand.rechnung.zvkspalte[15 - 7], -1) << zeile15;
        L(2, 5);
        handler.bundeslandübernehmen(lauf, 6);
        EXPECT_EQ(zustand.rechnung.zvkspalte[15 - 7], zeile15 == 2 ? -1 : 0) << zeile15;
    }
}

// A relation change in the release phase of part-time retirement (line 52 options 10 and 11) keeps
// the reduced rate, whichever insurer the case had: the phase, not the insurer, means no sick pay.
TEST_F(Handlertest, DienstverhältnisBehältDenErmäßigtenSatzDerFreistellung) {
    struct Fall {
        int kassevorher, art, kv, artnachher;
    };
    const Fall fälle[] = {{3, 10, 80, 10}, {33, 10, 80, 10}, {3, 11, 80, 11}, {3, 0, 92, 0}, {35, 1, 92, 0}};
    for (const Fall& f : fälle) {
        zustand.rechnung = Monatsrechnung{};
        L(20, 5);
        L(2, 5);
        L(46, f.kassevorher);
        L(52, f.art);
        L(4, 12);
        handler.dienstverhältnisübernehmen(lauf);
        EXPECT_EQ(L(46), 5) << f.kassevorher << "/" << f.art;
        EXPECT_EQ(L(37), f.kv) << f.kassevorher << "/" << f.art; // 14,00 % reduced, 14,60 % general
        EXPECT_EQ(L(52), f.artnachher) << f.kassevorher << "/" << f.art;
    }
}

// New regular hours from another table keep the part-time share, whatever brought them: a half-time
// physician whose group moves to the 42-hour table works 21 hours.
TEST_F(Handlertest, RegelarbeitszeitBehältDenTeilzeitanteil) {
    L(4, 15);
    L(2, 9);
    L(21, 0);
    wochenstunden(9, 7, 4000);
    wochenstunden(9, 8, 4200);
    lauf.ew(0) = 4000000;
    lauf.ew(1) = 2000000;
    L(5, 5); // groups 4..7: the second table
    handler.gruppeübernehmen(lauf);
    EXPECT_EQ(lauf.ew(0), 4200000);
    EXPECT_EQ(lauf.ew(1), 2100000);
    L(5, 1);
    handler.gruppeübernehmen(lauf);
    EXPECT_EQ(lauf.ew(0), 4000000);
    EXPECT_EQ(lauf.ew(1), 2000000);
}

// A part-time-retirement phase chosen on line 22 is named on line 34 for every relation, a trainee's
// too, and the insurance lines of the phase follow as for any employee.
TEST_F(Handlertest, AltersteilzeitphaseStehtInZeile34FürJedesDienstverhältnis) {
    for (const int relation : {12, 20, 21}) {
        zustand.rechnung = Monatsrechnung{};
        L(20, 5);
        L(4, relation);
        L(46, 3);
        L(52, 0);
        L(34, 0);
        L(22, 2);
        handler.altersteilzeitübernehmen(lauf);
        EXPECT_EQ(L(34), 8) << relation;
        EXPECT_EQ(L(37), 92) << relation;
        EXPECT_EQ(L(53), 46) << relation;
    }
}

} // namespace
} // namespace verdanto

// The line input on a stored case: follow-ups, refusals that leave the month as it was, the change
// code and the calculations.

#include "eingabefall.h"

#include "casefiles/jahresdateien.h"

#include <algorithm>
#include <vector>

namespace verdanto::test {
namespace {

using Zeileneingabetest = Eingabefall;

TEST_F(Zeileneingabetest, GleitzoneWeistBis450EuroAb) {
    struct Fall {
        int zeile, option;
        std::int32_t brutto;
        bool abgewiesen;
    };
    const Fall fälle[] = {{39, 7, 45000, true}, {39, 9, 45000, false}, {39, 7, 45001, false},
                          {38, 8, 45000, true}, {40, 3, 45000, true},  {52, 9, 0, true},
                          {52, 2, 45000, true}, {40, 1, 45000, false}};
    for (const Fall& f : fälle) {
        fallmonatholen(fall.zustand, fall.dienste);
        fall.meldungen.aufrufe.clear();
        zähler.berechnet = 0;
        lauf.zw(22) = f.brutto;
        const int vorher = L(f.zeile);
        const int codevorher = m().änderung.änderungscode;
        const Eingabeende ende = zeileneingabeverarbeiten(eingabe, f.zeile, f.option);
        if (f.abgewiesen) {
            EXPECT_EQ(ende, Eingabeende::abgewiesen) << f.zeile << "/" << f.option << "/" << f.brutto;
            EXPECT_EQ(L(f.zeile), vorher);
            EXPECT_EQ(m().änderung.änderungscode, codevorher);
            EXPECT_EQ(zähler.berechnet, 0);
            EXPECT_EQ(titel(), std::vector<std::string>{"Bitte neu wählen"});
        } else {
            EXPECT_EQ(ende, Eingabeende::berechnet) << f.zeile << "/" << f.option << "/" << f.brutto;
            EXPECT_EQ(zähler.berechnet, 1);
        }
    }
    EXPECT_EQ(ansicht.gesperrt, ansicht.freigegeben);
}

TEST_F(Zeileneingabetest, FehlendeJanuartarifdateiStelltDienstverhältnisZurück) {
    fall.zustand.stand.tarifdateifehlt = true;
    const auto vorher = m().zeilenauswahl;
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 4, 12), Eingabeende::abgewiesen);
    EXPECT_EQ(m().zeilenauswahl, vorher);
    EXPECT_EQ(ansicht.seiten, std::vector<int>{334});
    EXPECT_EQ(zähler.berechnet, 0);
}

TEST_F(Zeileneingabetest, AbgewieseneOptionenLassenDenMonatWieErWar) {
    struct Fall {
        int relation, zeile, option;
        const char* link;
    };
    // Teachers' placeholder, group 11 of relation 1, capital-forming pay of a small job, the
    // part-time retirement that is too early or not supported.
    const Fall fälle[] = {
        {12, 4, 9, ""}, {1, 5, 11, "111"}, {26, 10, 3, ""}, {5, 22, 2, ""}, {12, 22, 4, ""}};
    for (const Fall& f : fälle) {
        fallmonatholen(fall.zustand, fall.dienste);
        L(4, f.relation);
        ansicht.links.clear();
        const Monatsrechnung vorher = m();
        EXPECT_EQ(zeileneingabeverarbeiten(eingabe, f.zeile, f.option), Eingabeende::abgewiesen)
            << f.zeile << "/" << f.option;
        EXPECT_EQ(m().zeilenauswahl, vorher.zeilenauswahl) << f.zeile;
        EXPECT_EQ(m().eingabewerte, vorher.eingabewerte) << f.zeile;
        if (*f.link) {
            EXPECT_EQ(ansicht.links, std::vector<std::string>{f.link});
        }
    }
    EXPECT_EQ(zähler.berechnet, 0);
}

TEST_F(Zeileneingabetest, Zeile25RechnetZweimalAndereEinmal) {
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 25, 3), Eingabeende::berechnet);
    EXPECT_EQ(zähler.berechnet, 2);
    EXPECT_EQ(m().änderung.änderungscode, 125);
    zähler.berechnet = 0;
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 24, 3), Eingabeende::berechnet);
    EXPECT_EQ(zähler.berechnet, 1);
    EXPECT_EQ(m().änderung.änderungscode, 124);
    EXPECT_EQ(m().änderung.änderungsauswahl, 3);
}

TEST_F(Zeileneingabetest, SteuerklasseUndKinderfreibeträgeSetzenZeile33) {
    struct Fall {
        int zeile, klasse, kinder;
        int tabelle, kinderdanach;
        std::int32_t faktor57; // the factor of field 57 before the calculation
    };
    const Fall fälle[] = {
        {50, 0, 2, 2, 2, 700},   {50, 1, 0, 9, 2, 700},  {50, 1, 3, 11, 3, 700}, {50, 2, 1, 22, 1, 700},
        {50, 3, 2, 36, 2, 1000}, {50, 4, 0, 47, 0, 700}, {50, 5, 0, 48, 0, 700}, {50, 6, 0, 49, 0, 700},
        {50, 7, 0, 50, 0, 700},  {50, 8, 0, 53, 0, 700}, {50, 9, 0, 54, 0, 700}, {50, 10, 0, 52, 0, 700},
        {50, 11, 0, 51, 0, 700}, {51, 1, 0, 9, 1, 700},  {51, 3, 2, 36, 2, 700},
    };
    for (const Fall& f : fälle) {
        fallmonatholen(fall.zustand, fall.dienste);
        L(50, f.klasse);
        L(51, f.kinder);
        lauf.zw(57) = lauf.ew(57) = 700;
        const int option = f.zeile == 50 ? f.klasse : f.kinder;
        Monatsrechnung probe = m();
        steuertabellesetzen(probe, f.zeile == 50);
        EXPECT_EQ(probe.zeilenwerte[57], f.faktor57) << f.zeile << " Klasse " << f.klasse;
        EXPECT_EQ(probe.eingabewerte[57], f.faktor57) << f.zeile << " Klasse " << f.klasse;
        zeileneingabeverarbeiten(eingabe, f.zeile, option);
        EXPECT_EQ(L(33), f.tabelle) << f.zeile << " Klasse " << f.klasse << " Kinder " << f.kinder;
        EXPECT_EQ(L(51), f.kinderdanach) << f.zeile << " Klasse " << f.klasse;
        EXPECT_EQ(m().änderung.änderungscode, 133);
        if (f.zeile == 50 && f.klasse == 3) {
            EXPECT_EQ(m().änderung.änderungsauswahl, 36);
        }
    }
}

// Child allowances show a child, and a parent owes no surcharge of the childless on the care
// insurance (§ 55 Abs. 3 Satz 1 und 2 SGB XI): choosing them takes the surcharge off line 26 and
// leaves the health insurer's additional contribution. No allowance, or an amount typed for both
// parts together, leaves line 26 as it is.
TEST_F(Zeileneingabetest, KinderfreibetraegeNehmenDenZuschlagDerKinderlosen) {
    struct Fall {
        int klasse, kinder, vorher, nachher;
    };
    const Fall fälle[] = {{0, 4, 3, 1}, {0, 4, 2, 0}, {0, 1, 5, 0}, {3, 2, 3, 1}, {0, 4, 1, 1},
                          {0, 4, 0, 0}, {0, 4, 6, 6}, {0, 4, 7, 7}, {0, 0, 3, 3}, {0, 0, 2, 2}};
    for (const Fall& f : fälle) {
        fallmonatholen(fall.zustand, fall.dienste);
        L(50, f.klasse);
        L(51, 0);
        L(26, f.vorher);
        EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 51, f.kinder), Eingabeende::berechnet);
        EXPECT_EQ(L(26), f.nachher) << f.vorher << " mit " << f.kinder;
        EXPECT_EQ(L(51), f.kinder);
        if (f.nachher == 0 || f.nachher == 1) {
            EXPECT_EQ(m().monatsrechenwerte[27], 0) << "no surcharge computed";
        }
    }
}

// A new case holds a fund without an employee's share (line 25 option 39). The relation brings the
// fund of the case's area and agreement: for the TV-L the VBL's pool West, in the East its pool of
// the states (which the calculation picks by the pay group), in Hamburg its own fund; the
// employee's share of that fund comes with it (line 41).
TEST_F(Zeileneingabetest, DienstverhaeltnisBringtDieKasseVonGebietUndTarif) {
    struct Fall {
        int land;
        bool ost;
        int relation;
        std::vector<int> kassen;
    };
    const Fall fälle[] = {
        {0, false, 11, {5}}, {10, false, 11, {5}}, {13, true, 11, {29, 37}}, {6, false, 11, {35}}};
    for (const Fall& f : fälle) {
        fallmonatholen(fall.zustand, fall.dienste);
        L(25, 39);
        L(2, f.land);
        m().ostgebiet = f.ost ? 1 : 0;
        EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 4, f.relation), Eingabeende::berechnet) << f.land;
        EXPECT_NE(std::find(f.kassen.begin(), f.kassen.end(), L(25)), f.kassen.end())
            << f.land << ": " << L(25);
        EXPECT_NE(L(41), 0) << f.land << ": the employee's share of the fund";
    }
    // The church agreements have no fund of the area: none until the user chooses the church's, and
    // no fund an earlier relation left.
    fallmonatholen(fall.zustand, fall.dienste);
    L(25, 39);
    L(2, 0);
    zeileneingabeverarbeiten(eingabe, 4, 8);
    EXPECT_EQ(L(25), 40);
    EXPECT_EQ(L(41), 0);
}

TEST_F(Zeileneingabetest, SchlüsselDerSachbezugszeileGibtRegelziffern) {
    fall.zustand.parameter.aktvorgabensatz.zeilenkennungen[3] = "011100";
    zeileneingabeverarbeiten(eingabe, 47, 3);
    const auto& ziffern = lauf.stand.schlüssel.regelziffern[1];
    EXPECT_EQ((std::vector<int>{ziffern[1], ziffern[2], ziffern[3], ziffern[4], ziffern[5], ziffern[6]}),
              (std::vector<int>{0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(m().zeilenschlüssel[1], "011100");
    EXPECT_EQ(m().änderung.schlüsselzeile, 47);
    EXPECT_EQ(m().änderung.neuerschlüssel, "011100");
}

TEST_F(Zeileneingabetest, TarifschlüsselNurBeiDienstverhältnisGruppeTitel) {
    const std::array<std::int16_t, 5> teile = {3, 1, 2, 0, 4};
    for (int zeile : {8, 28, 5}) {
        fallmonatholen(fall.zustand, fall.dienste);
        L(4, 17);
        m().aktmonatssatz.egoteile = teile;
        m().aktmonatssatz.egoliste = "A";
        m().aktmonatssatz.egoschlüssel = "1234567890123";
        zeileneingabeverarbeiten(eingabe, zeile, 1);
        const bool gelöscht = m().aktmonatssatz.egoschlüssel == std::string(13, ' ');
        EXPECT_EQ(gelöscht, zeile == 5) << zeile;
        EXPECT_EQ(m().aktmonatssatz.egoteile == teile, zeile != 5) << zeile;
        EXPECT_EQ(m().aktmonatssatz.egoliste == "A", zeile != 5) << zeile;
    }
    // While the key handlers of the main window set the lines, the parts of the key stay.
    fallmonatholen(fall.zustand, fall.dienste);
    L(4, 17);
    m().aktmonatssatz.egoteile = teile;
    m().aktmonatssatz.egoliste = "A";
    eingabe.egoschlüsselhalten = true;
    zeileneingabeverarbeiten(eingabe, 5, 1);
    EXPECT_EQ(m().aktmonatssatz.egoteile, teile);
    EXPECT_EQ(m().aktmonatssatz.egoliste, "A");
}

TEST_F(Zeileneingabetest, ZählkinderÖffnenIhrFensterUndWerdenMitMarkeÜbernommen) {
    L(4, 0);
    L(8, 2);
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 8, 16), Eingabeende::abgewiesen);
    EXPECT_EQ(ansicht.kinderfenster, 1);
    EXPECT_EQ(L(8), 2);
    EXPECT_EQ(zähler.berechnet, 0);
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 8, 16, true), Eingabeende::berechnet);
    EXPECT_EQ(L(8), 16);
    EXPECT_EQ(L(34), 11);
    EXPECT_EQ(ansicht.kinderfenster, 1);
    EXPECT_EQ(m().änderung.änderungscode, 108);
}

TEST_F(Zeileneingabetest, NeuzeichnensperreWirdAuchBeiAusnahmeFreigegeben) {
    ansicht.kinderfensterwirft = true;
    EXPECT_THROW(zeileneingabeverarbeiten(eingabe, 8, 16), std::runtime_error);
    EXPECT_EQ(ansicht.gesperrt, 1);
    EXPECT_EQ(ansicht.freigegeben, 1);
}

TEST_F(Zeileneingabetest, LohnsteuerjahresausgleichNurOhneFreibetrag) {
    struct Fall {
        int option;
        std::int32_t freibetrag;
        bool meldung;
    };
    for (const Fall f : {Fall{1, 0, true}, Fall{0, 0, false}, Fall{0, 10000, true}}) {
        fallmonatholen(fall.zustand, fall.dienste);
        fall.meldungen.aufrufe.clear();
        lauf.zw(23) = f.freibetrag;
        zeileneingabeverarbeiten(eingabe, 30, f.option);
        EXPECT_EQ(L(30), f.meldung ? 1 : 0) << f.option << "/" << f.freibetrag;
        EXPECT_EQ(titel().size(), f.meldung ? 1u : 0u);
    }
}

TEST_F(Zeileneingabetest, BlockmodellImJuniSchreibtJuniBisDezember) {
    L(4, 12);
    L(34, 0);
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 22, 5), Eingabeende::berechnet);
    EXPECT_EQ(L(34), 8);
    for (int monat = 0; monat < 12; ++monat) {
        const Monatssatz satz = fall.gespeichert(monat);
        const bool umgeschrieben = monat >= 5;
        EXPECT_EQ(satz.werte[2] == 10000000 && satz.werte[3] == 5000000, umgeschrieben) << monat;
        EXPECT_EQ(satz.brumarken[0] == 1 && satz.brumarken[12] == 1, umgeschrieben) << monat;
    }
    EXPECT_EQ(m().zeilenauswahl[20], 5);
    EXPECT_EQ(lauf.zw(2), 10000000);
}

TEST_F(Zeileneingabetest, BlockmodellSchreibtNichtsWährendDerNettoBruttoSuche) {
    L(4, 12);
    lauf.stand.schalter.rückrechnung = true;
    const Monatssatz juli = fall.gespeichert(6);
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 22, 5), Eingabeende::abgewiesen);
    EXPECT_EQ(fall.gespeichert(6).werte, juli.werte);
    EXPECT_EQ(fall.gespeichert(6).brumarken, juli.brumarken);
    EXPECT_EQ(L(22), 0);
    EXPECT_EQ(titel(), std::vector<std::string>{"Netto-Brutto-Suche geöffnet"});
}

TEST_F(Zeileneingabetest, FortschreibungWiederholtDieMeldungNicht) {
    fall.zustand.stand.bisdezember = true;
    L(4, 10);
    m().stufendatum = std::string(10, ' ');
    zeileneingabeverarbeiten(eingabe, 3, 2);
    EXPECT_EQ(L(3), 0);
    EXPECT_EQ(titel(), std::vector<std::string>{"Einstellungsdatum fehlt"});
}

TEST_F(Zeileneingabetest, FortschreibungWiederholtDenHandlerInDenFolgemonaten) {
    fall.zustand.stand.bisdezember = true;
    L(4, 12);
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 4, 26), Eingabeende::berechnet);
    for (int monat = 5; monat < 12; ++monat) {
        const Monatssatz satz = fall.gespeichert(monat);
        EXPECT_EQ(satz.auswahlelement(4), 26) << monat;
        EXPECT_EQ(satz.auswahlelement(46), 34) << monat;
        EXPECT_EQ(satz.auswahlelement(37), 126) << monat;
    }
    EXPECT_NE(fall.gespeichert(4).auswahlelement(4), 26);
}

TEST_F(Zeileneingabetest, FalldienstFortschreibungNimmtDieEingesetztenHandler) {
    fall.rechner.zeilenhandlerverwenden(handler);
    L(4, 26);
    m().änderung = Änderung{};
    m().änderung.änderungscode = 104;
    m().änderung.änderungsauswahl = 26;
    fall.rechner.änderungfortschreiben(fall.zustand);
    EXPECT_EQ(fall.gespeichert(8).auswahlelement(46), 34);
    EXPECT_EQ(fall.gespeichert(8).werte[11], 45000);
}

TEST_F(Zeileneingabetest, AufstockungsmodellImJuniSetztZeilen7Bis19) {
    L(4, 12);
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 22, 6), Eingabeende::berechnet);
    const std::vector<int> erwartet = {6, 0, 0, 7, 0, 0, 0, 0, 0, 0, 1, 7, 0};
    for (int monat = 5; monat < 12; ++monat) {
        const Monatssatz satz = fall.gespeichert(monat);
        std::vector<int> optionen;
        for (int k = 7; k <= 19; ++k)
            optionen.push_back(satz.auswahlelement(k));
        EXPECT_EQ(optionen, erwartet) << monat;
        EXPECT_EQ(satz.auswahlelement(34), 9) << monat;
        EXPECT_EQ(satz.zvkmarken[3], -1) << monat;
    }
    std::vector<int> juni;
    for (int k = 7; k <= 19; ++k)
        juni.push_back(L(k));
    EXPECT_EQ(juni, erwartet);
    EXPECT_EQ(L(34), 9);
}

TEST_F(Zeileneingabetest, ManuelleStufeSchaltetDieBerechnungNachRückfrageAb) {
    struct Fall {
        int antwort;
        bool gelöscht;
    };
    for (const Fall f : {Fall{antwortja, true}, Fall{antwortnein, false}}) {
        fallmonatholen(fall.zustand, fall.dienste);
        fall.meldungen.aufrufe.clear();
        fall.meldungen.antworten = {f.antwort};
        zähler.berechnet = 0;
        L(4, 12);
        L(1, 0);
        m().stufendatum = "01.03.2015";
        m().aktstammsatz.stufendialogwert = 0;
        lauf.zw(52) = 3;
        EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 7, 3), Eingabeende::berechnet);
        EXPECT_EQ(titel(), std::vector<std::string>{"Berechnung der Grundgehaltsstufen ausschalten?"});
        EXPECT_EQ(m().stufendatum == std::string(10, ' '), f.gelöscht);
        EXPECT_EQ(m().aktstammsatz.stufendialogwert == 100, f.gelöscht);
        EXPECT_EQ(zähler.berechnet, f.gelöscht ? 2 : 1); // the cleared date is calculated first
        EXPECT_EQ(m().änderung.änderungscode, 107);
    }
}

// The question deletes the date of line 6: Enter keeps it, only a deliberate "Ja" deletes it.
TEST_F(Zeileneingabetest, StufenfrageLöschtDasDatumNichtMitDerEntertaste) {
    fall.meldungen.aufrufe.clear();
    fall.meldungen.entertaste = true;
    L(4, 12);
    L(1, 0);
    m().stufendatum = "01.03.2015";
    m().aktstammsatz.stufendialogwert = 0;
    zeileneingabeverarbeiten(eingabe, 7, 3);
    ASSERT_EQ(titel(), std::vector<std::string>{"Berechnung der Grundgehaltsstufen ausschalten?"});
    EXPECT_EQ(fall.meldungen.aufrufe.back().vorgabe, Vorgabe::bewahren);
    EXPECT_EQ(fall.meldungen.aufrufe.back().knoepfe, Knoepfe::janein);
    EXPECT_EQ(m().stufendatum, "01.03.2015");
    EXPECT_EQ(m().aktstammsatz.stufendialogwert, 0);
}

TEST_F(Zeileneingabetest, Zeile0WechseltDenFallOhneÄnderungscode) {
    m().änderung.änderungscode = 107;
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 0, 1), Eingabeende::fallgewechselt);
    EXPECT_EQ(fall.zustand.stand.fallnummer, 2);
    EXPECT_EQ(L(0), 1);
    EXPECT_EQ(m().änderung.änderungscode, 0);
    EXPECT_EQ(zähler.berechnet, 0);
}

TEST_F(Zeileneingabetest, BeitragsnachweisRechnetNicht) {
    const auto vorher = m().zeilenauswahl;
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 55, 33), Eingabeende::ohneberechnung);
    EXPECT_EQ(ansicht.nachweise, std::vector<int>{33});
    EXPECT_EQ(m().zeilenauswahl, vorher);
    EXPECT_EQ(zähler.berechnet, 0);
}

TEST_F(Zeileneingabetest, RuhegehaltOhneVersorgungsbezügeÖffnetDieSeite) {
    for (const std::int32_t bezug : {0, 250000}) {
        fallmonatholen(fall.zustand, fall.dienste);
        ansicht.seiten.clear();
        eingabe.seitencode = 0;
        L(4, 0);
        lauf.zw(23) = lauf.ew(23) = 150000;
        m().aktstammsatz.versorgungsbezugswert = bezug;
        zeileneingabeverarbeiten(eingabe, 21, 3);
        if (bezug == 0) {
            EXPECT_EQ(ansicht.seiten, std::vector<int>{230});
            EXPECT_EQ(eingabe.seitencode, 230);
        } else {
            EXPECT_TRUE(ansicht.seiten.empty()) << bezug;
        }
    }
}

TEST_F(Zeileneingabetest, WährendDesTarifladensWirdNichtsGerechnet) {
    eingabe.seitencode = 334;
    const auto vorher = m().zeilenauswahl;
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 24, 3), Eingabeende::abgewiesen);
    EXPECT_EQ(m().zeilenauswahl, vorher);
    // Nor are the later months rewritten by a block model.
    L(4, 12);
    const Monatssatz juli = fall.gespeichert(6);
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 22, 5), Eingabeende::abgewiesen);
    EXPECT_EQ(fall.gespeichert(6).werte, juli.werte);
    EXPECT_EQ(zähler.berechnet, 0);
}

TEST_F(Zeileneingabetest, ÜberleitungsstufeStelltDieDatumsartUm) {
    L(4, 0);
    L(2, 3);
    L(1, 0);
    m().stufendatum = "01.03.2015";
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 7, 9), Eingabeende::berechnet);
    EXPECT_EQ(L(1), 2);
    EXPECT_EQ(L(7), 9);
    EXPECT_EQ(m().stufendatum, std::string(10, ' '));
    EXPECT_EQ(m().änderung.änderungscode, 107);
    // The date is deleted as the user would delete it; no question follows without a date.
    EXPECT_EQ(titel(), std::vector<std::string>{"Berechnung der Altersstufe"});
    EXPECT_EQ(ansicht.gesperrt, ansicht.freigegeben);
}

// The twelve month marks of the stored master record, a blank one as "_".
std::string gespeichertemarken(Rechenfall& fall) {
    std::string t;
    for (const auto& m : fall.stamm().monatsmerker)
        t += m.view().empty() || m.view() == " " ? "_" : std::string(m.view());
    return t;
}

// A civil servant's new state marks June to December for the federal special-payment law, with the
// carry-forward on or off; a later state marks its months back; a relation change marks them from
// the month's state, and an employee's case gets none.
TEST_F(Zeileneingabetest, LandUndDienstverhältnisSetzenDieMonatsmarken) {
    struct Schritt {
        const char* name;
        bool bisdezember;
        int monat;
        int land, verhältnis; // set before the input (the month's state and relation)
        int zeile, option;
        const char* marken;
    };
    const Schritt schritte[] = {
        {"Juni: Bund, ohne Fortschreibung", false, 5, 7, 0, 2, 3, "_____jjjjjjj"},
        {"Oktober: Hessen, mit Fortschreibung", true, 9, 3, 0, 2, 7, "_____jjjjnnn"},
        {"März: Land 17", true, 2, 7, 0, 2, 17, "__jjjjjjjjjj"},
        {"Mai: Tarifbeschäftigter", true, 4, 17, 0, 4, 26, "__jjjjjjjjjj"},
        {"Januar: Beamter in Hessen", false, 0, 7, 26, 4, 1, "nnnnnnnnnnnn"},
    };
    for (auto& merker : m().aktstammsatz.monatsmerker)
        merker = " ";
    satzablegen(fall.zustand.dateien.stamm(), fall.zustand.stand.fallnummer, m().aktstammsatz);
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        fall.zustand.stand.bisdezember = s.bisdezember;
        fall.zustand.stand.aktmonat = s.monat + 1;
        fallmonatholen(fall.zustand, fall.dienste);
        L(2, s.land);
        L(4, s.verhältnis);
        EXPECT_EQ(zeileneingabeverarbeiten(eingabe, s.zeile, s.option), Eingabeende::berechnet);
        EXPECT_EQ(gespeichertemarken(fall), s.marken);
    }
}

// A refused choice leaves the marks as they were, in memory and on file.
TEST_F(Zeileneingabetest, AbgewieseneWahlLässtDieMonatsmarken) {
    L(4, 0);
    L(2, 7);
    zeileneingabeverarbeiten(eingabe, 2, 7);
    const std::string vorher = gespeichertemarken(fall);
    ASSERT_EQ(vorher.substr(5), "nnnnnnn");
    eingabe.seitencode = 334; // the tariff tables are being reloaded
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 2, 3), Eingabeende::abgewiesen);
    EXPECT_EQ(gespeichertemarken(fall), vorher);
    EXPECT_EQ(m().aktstammsatz.monatsmerker[5], "n");
}

} // namespace
} // namespace verdanto::test

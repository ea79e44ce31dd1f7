#include "dialog/jahressonderzahlungseite.h"

#include "../calc/sonderzahlungsfall.h"

#include "calc/sonderzahlungen.h"
#include "casefiles/jahresparameterdatei.h"

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;

namespace {

Jahressonderzahlungsfall fall(int dienstverhältnis, int zeile22 = 0) {
    return {dienstverhältnis, zeile22, 2019, "Muster, Erika"};
}

// The page's rows 17 and 18: two children at 25,56 € and a part-time factor of 0,5, 1.000,00 € of
// special payment in each column (cents).
Monatsstand zweikinder() {
    Monatsstand s;
    s.teilzeitfaktor = 0.5f;
    s.jasoza.jasozakinder = 2;
    s.jasoza.jasozakinderbetrag = Waehrung::vonganz(2556);
    s.jasoza.jasozabetrag = Waehrung::vonganz(100000);
    s.jasozateil.jasozateilzeitbetrag = Waehrung::vonganz(100000);
    s.jasozateil.jasozabasisbetrag = Waehrung::vonganz(100000);
    return s;
}

TEST(Jahressonderzahlungseite, MonatDerSonderzahlung) {
    EXPECT_EQ(jahressonderzahlungsmonat(6), 11);
    EXPECT_EQ(jahressonderzahlungsmonat(8), 10);
    EXPECT_EQ(jahressonderzahlungsmonat(12), 10);
    EXPECT_EQ(jahressonderzahlungsmonat(27), 10);
}

// Relation 8, option 2 of line 18: 2 × 25,56 € = 51,12 € in full time; × 0,5 = 25,56 € in part time.
TEST(Jahressonderzahlungseite, KinderzuschlagNachTeilzeit) {
    const Monatsstand s = zweikinder();
    const Jahressonderzahlungsbild b = jahressonderzahlungsbild(s, fall(8));
    EXPECT_EQ(b.texte[17][0], " + 2 Kinderzuschl.");
    EXPECT_EQ(b.texte[17][1], "51,12");
    EXPECT_EQ(b.texte[17][2], "25,56");
    EXPECT_EQ(b.texte[17][3], "25,56");
    EXPECT_EQ(b.texte[18][1], "1.051,12");
    EXPECT_EQ(b.texte[18][2], "1.025,56");
    EXPECT_EQ(b.texte[18][3], "1.025,56");
    EXPECT_EQ(b.texte[0][3], "Tatsächlich");
}

// In part-time retirement the actual column shows half the part-time supplement (2 × 25,56 € × 0,5 ÷ 2
// = 12,78 €), and its sum adds exactly that amount.
TEST(Jahressonderzahlungseite, AltersteilzeitSummeAddiertDenGezeigtenZuschlag) {
    const Monatsstand s = zweikinder();
    for (const int zeile22 : {2, 3}) {
        const Jahressonderzahlungsbild b = jahressonderzahlungsbild(s, fall(8, zeile22));
        EXPECT_EQ(b.texte[0][3], "A T Z");
        EXPECT_EQ(b.texte[17][3], "12,78");
        EXPECT_EQ(b.summen[2], s.jasozateil.jasozabasisbetrag + b.kinderzuschläge[2]);
        EXPECT_EQ(b.texte[18][3], "1.012,78");
    }
}

TEST(Jahressonderzahlungseite, TitelUndFußnotenNachDienstverhältnis) {
    const struct {
        int dienstverhältnis;
        const char* titel;
        bool fußnoten;
    } fälle[] = {{6, "Jährliche Sonderzuwendung 2019 für Muster, Erika", false},
                 {9, "Jährliche Sonderzuwendung 2019 für Muster, Erika", false},
                 {10, "Jahressonderzahlung 2019 für Muster, Erika", true},
                 {12, "Jahressonderzahlung 2019 für Muster, Erika", true},
                 {24, "Jahressonderzahlung 2019 für Muster, Erika", true},
                 {25, "Jahressonderzahlung 2019 für Muster, Erika", false},
                 {37, "Jahressonderzahlung 2019 für Muster, Erika", false}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.dienstverhältnis);
        const Jahressonderzahlungsbild b = jahressonderzahlungsbild(Monatsstand{}, fall(f.dienstverhältnis));
        EXPECT_EQ(b.titel, f.titel);
        EXPECT_EQ(b.fußnoten[0], "1) Die gelb markierten Beträge enthalten nur ");
        EXPECT_EQ(b.fußnoten[1], "    Gehaltsteile mit \"x\" in Spalte \"W\".");
        EXPECT_EQ(b.fußnoten[2], f.fußnoten ? "2) Durchschnittsbetrag der gelb markierten" : "");
        EXPECT_EQ(b.fußnoten[5], f.fußnoten ? "    werden mit Durchschnittstagesgehalt gefüllt." : "");
    }
}

// December repeats November in every column; the months forming a column's base are yellow.
TEST(Jahressonderzahlungseite, MonateMarkenUndDezember) {
    Monatsstand s;
    for (int m = 0; m < 12; ++m) {
        const auto i = static_cast<std::size_t>(m);
        s.jasoza.jasozamonatsbasis[i] = Waehrung::vonganz(100000 + m);
        s.jasozateil.jasozateilzeitsummen[i] = Waehrung::vonganz(50000 + m);
        s.jasozateil.jasozabasissummen[i] = Waehrung::vonganz(25000 + m);
        s.jasoza.fehltage[i] = static_cast<std::int16_t>(m);
    }
    s.jasoza.jasozamonatsbasis[11] = Waehrung::vonganz(999999);
    for (const std::size_t m : {6u, 7u, 8u})
        s.jasoza.jasozamarken[m] = -1;
    s.jasozateil.jasozabasismarken[10] = -1;
    s.jasoza.belegtemonate = 12;
    s.jasozateil.jasozabasismonate = 11;
    const Jahressonderzahlungsbild b = jahressonderzahlungsbild(s, fall(12));
    EXPECT_EQ(b.texte[1][1], "1.000,00");
    EXPECT_EQ(b.texte[11][1], "1.000,10");
    EXPECT_EQ(b.texte[12][1], "1.000,10");
    EXPECT_EQ(b.texte[12][2], "500,10");
    EXPECT_EQ(b.texte[12][3], "250,10");
    EXPECT_EQ(b.texte[12][4], "");
    EXPECT_EQ(b.texte[11][4], "10");
    EXPECT_EQ(b.texte[13][1], "12");
    EXPECT_EQ(b.texte[13][2], "12");
    EXPECT_EQ(b.texte[13][3], "11");
    EXPECT_EQ(b.monatsfarben[7][0], basismonatsfarbe);
    EXPECT_EQ(b.monatsfarben[7][1], basismonatsfarbe);
    EXPECT_EQ(b.monatsfarben[7][2], monatsfarbe);
    EXPECT_EQ(b.monatsfarben[10][2], basismonatsfarbe);
    EXPECT_EQ(b.monatsfarben[10][0], monatsfarbe);
    EXPECT_EQ(b.texte[17][1], "0,00"); // no children counted
}

TEST(Jahressonderzahlungseite, BetragsformatMitTausendern) {
    EXPECT_EQ(jahressonderzahlungsbetrag(Waehrung::vonganz(0)), "0,00");
    EXPECT_EQ(jahressonderzahlungsbetrag(Waehrung::vonganz(5)), "0,05");
    EXPECT_EQ(jahressonderzahlungsbetrag(Waehrung::vonganz(123456789)), "1.234.567,89");
    EXPECT_EQ(jahressonderzahlungsbetrag(Waehrung::vonganz(-238530)), "-2.385,30");
}

// Leftovers of another case's calculation are cleared; the amount per child and the year's
// percentages stay as the year gives them.
TEST(Jahressonderzahlungseite, LeerenVorDerRechnung) {
    Monatsstand s = zweikinder();
    s.jasoza.jasozamonatsbasis[3] = Waehrung::vonganz(1);
    s.jasoza.jasozamarken[3] = -1;
    s.jasoza.fehltage[3] = 4;
    s.jasoza.belegtemonate = 7;
    s.jasozateil.jasozabasismonate = 7;
    s.jasoza.sonderzahlungsprozente[12] = Waehrung::vonganz(1);
    Jahresparameter p;
    p.sonderzahlungsprozente[12] = Waehrung::vonganz(90);
    jahressonderzahlungleeren(s, p);
    const Jahressonderzahlungsbild b = jahressonderzahlungsbild(s, fall(12));
    for (int zeile = 1; zeile <= 18; ++zeile)
        for (int spalte = 1; spalte <= 3; ++spalte)
            if (zeile != 13) {
                EXPECT_EQ(b.texte[zeile][spalte], "0,00") << zeile << "/" << spalte;
            }
    EXPECT_EQ(b.texte[13][1], "0");
    EXPECT_EQ(b.texte[4][4], "0");
    EXPECT_EQ(b.monatsfarben[3][0], monatsfarbe);
    EXPECT_EQ(s.jasoza.jasozakinderbetrag, Waehrung::vonganz(2556));
    EXPECT_EQ(b.texte[16][0], "davon 90 %");
}

// Relation 12 (TVöD VKA), West, pay group entry 9, 3.000,00 € W-flagged pay in every month of 2019.
// § 20 Abs. 2 TVöD (VKA), 2019, West, E 1 to E 8: 79,51 %.
// Hand arithmetic: base 3.000,00 €; share 3.000,00 ÷ 12 × 12 = 3.000,00 €; 3.000,00 × 79,51 % = 2.385,30 €.
TEST(Jahressonderzahlungseite, HandfallRelation12) {
    Sonderzahlungsfall f;
    Jahressonderzahlungssatz puffer;
    jasozavorgabenschreiben(f.zustand.dateien.jasoza(), puffer, 2019);
    for (int monat = 1; monat <= 11; ++monat)
        f.monatspeichern(monat, Sonderzahlungsfall::gehalt(300000, 2, 12, 9));
    f.wahl(2) = 2;
    f.wahl(4) = 12;
    f.wahl(5) = 9;
    f.zustand.rechnung.ostgebiet = 0;
    f.monat(10);
    f.zw(7) = 300000;
    f.w({7});
    jahressonderzahlungleeren(f.stand, f.zustand.parameter);
    jahressonderzahlungberechnen(f.lauf);
    const Jahressonderzahlungsbild b = jahressonderzahlungsbild(f.stand, fall(12));
    EXPECT_EQ(b.texte[7][1], "3.000,00");
    EXPECT_EQ(b.monatsfarben[6][0], basismonatsfarbe);
    EXPECT_EQ(b.texte[13][1], "12");
    EXPECT_EQ(b.texte[14][1], "3.000,00");
    EXPECT_EQ(b.texte[15][1], "3.000,00");
    EXPECT_EQ(b.texte[16][0], "davon 79,51 %");
    EXPECT_EQ(b.texte[16][1], "2.385,30");
    EXPECT_EQ(b.texte[17][1], "0,00");
    EXPECT_EQ(b.texte[18][1], "2.385,30");
}

} // namespace

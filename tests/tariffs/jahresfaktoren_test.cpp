// The year factors and the table share applied by the lookup.

#include "casefiles/jahresparameter.h"
#include "nachschlagtest.h"

using namespace verdanto;
using namespace verdanto::test;

namespace {

const Waehrung faktor0995 = Waehrung::vonroh(9950);

class Jahresfaktoren_ : public Nachschlagtest {
protected:
    // Area a, relation 0, group 0, step 3, lines 10, 11 and 15 with known amounts.
    void beamter(int bereich, int m = 0) {
        fall(bereich, 0, 0, 3, 2019, m);
        ZW(10, 10000);
        ZW(11, 20000);
        Z(11, 12); // keeps its value
        ZW(15, 30000);
        Z(15, 1);
    }
};

TEST_F(Jahresfaktoren_, Bereich13Mit0995MindertZeilen7Bis15) {
    beamter(13);
    angaben.faktoren.beamtenfaktor = faktor0995;
    nachschlagen();
    EXPECT_EQ(ZW(7), 569242); // 572103 x 0.995 = 569242.485
    EXPECT_EQ(ZW(8), 569254); // 572115 x 0.995 = 569254.425
    EXPECT_EQ(ZW(9), 569264); // 572125 x 0.995 = 569264.375
    EXPECT_EQ(ZW(10), 9950);
    EXPECT_EQ(ZW(11), 19900);
    EXPECT_EQ(ZW(15), 29850);
}

TEST_F(Jahresfaktoren_, AndereBereicheNurZeilen7Bis9) {
    beamter(12);
    angaben.faktoren.beamtenfaktor = faktor0995;
    nachschlagen();
    EXPECT_EQ(ZW(7), 525462); // row 12 x 440 + 1: 528103 x 0.995 = 525462.485
    EXPECT_EQ(ZW(10), 10000);
    EXPECT_EQ(ZW(11), 20000);
    EXPECT_EQ(ZW(15), 30000);
}

TEST_F(Jahresfaktoren_, Bereich13MitAnderemFaktorNurZeilen7Bis9) {
    beamter(13);
    angaben.faktoren.beamtenfaktor = Waehrung::vonroh(9900);
    nachschlagen();
    EXPECT_EQ(ZW(7), 566382); // 572103 x 0.99 = 566381.97
    EXPECT_EQ(ZW(10), 10000);
    EXPECT_EQ(ZW(15), 30000);
}

TEST_F(Jahresfaktoren_, BeamtenfaktorErstAbSeinemMonat) {
    for (const auto& [m, erwartet] : {std::pair{5, tw(5721, 3)}, {6, 569242}}) {
        beamter(13, m);
        angaben.faktoren.beamtenfaktor = faktor0995;
        angaben.faktoren.beamtenfaktormonat = 6;
        nachschlagen();
        EXPECT_EQ(ZW(7), erwartet) << m;
    }
}

TEST_F(Jahresfaktoren_, EingegebeneBetraegeBleiben) {
    beamter(0);
    angaben.stufenanzahl = 3;
    EW(7, 100001);
    Z(8, 15);
    EW(8, 20001);
    Z(9, 2);
    EW(9, 30001);
    angaben.faktoren.beamtenfaktor = faktor0995;
    mr.tabellenanteil = 0.5f;
    nachschlagen();
    EXPECT_EQ(ZW(7), 100001);
    EXPECT_EQ(ZW(8), 20001);
    EXPECT_EQ(ZW(9), 30001);
}

TEST_F(Jahresfaktoren_, TariffaktorAufGrundgehaltUndFamilienzuschlag) {
    fall(0, 10, 5, 2);
    Z(8, 5);
    Z(9, 0);
    ZW(9, 1000);
    angaben.faktoren.tariffaktor = Waehrung::vonroh(10300);
    nachschlagen();
    EXPECT_EQ(ZW(7), 16997); // 16502 x 1.03 = 16997.06
    EXPECT_EQ(ZW(8), 17016); // 16520 x 1.03 = 17015.6
    EXPECT_EQ(ZW(9), 1000);  // line 9 never takes the employees' factor
}

TEST_F(Jahresfaktoren_, TariffaktorNichtAufEingabegruppeUndEingegebenenFamilienzuschlag) {
    fall(0, 10, 17, 2);
    Z(8, 0);
    EW(8, 5000);
    angaben.faktoren.tariffaktor = Waehrung::vonroh(10300);
    nachschlagen();
    EXPECT_EQ(ZW(7), tw(177, 2));
    EXPECT_EQ(ZW(8), 5000);
}

TEST_F(Jahresfaktoren_, TariffaktorVerhaeltnis9Option15NichtMultipliziert) {
    fall(0, 9, 3, 2);
    Z(8, 15);
    EW(8, 5000);
    angaben.faktoren.tariffaktor = Waehrung::vonroh(10300);
    nachschlagen();
    EXPECT_EQ(ZW(8), 5000);
}

TEST_F(Jahresfaktoren_, TariffaktorErstAbSeinemMonat) {
    fall(0, 10, 5, 2, 2019, 2);
    angaben.faktoren.tariffaktor = Waehrung::vonroh(10300);
    angaben.faktoren.tariffaktormonat = 3;
    nachschlagen();
    EXPECT_EQ(ZW(7), tw(165, 2));
}

TEST_F(Jahresfaktoren_, TabellenanteilAufTabellenbetraegen) {
    fall(0, 0, 0, 3);
    Z(8, 0);
    Z(9, 0);
    mr.tabellenanteil = 0.5f;
    nachschlagen();
    EXPECT_EQ(ZW(7), 52); // 103 / 2 = 51.5 -> 52
    EXPECT_EQ(ZW(8), 58); // 115 / 2 = 57.5 -> 58
    EXPECT_EQ(ZW(9), 62); // 125 / 2 = 62.5 -> 62
}

TEST_F(Jahresfaktoren_, TabellenanteilMitFloatWertExakt) {
    fall(0, 10, 5, 2);
    spalten(165, {{2, 300000}});
    mr.tabellenanteil = 0.7f; // 0.699999988...: 209999.9964 -> 210000
    nachschlagen();
    EXPECT_EQ(ZW(7), 210000);
}

TEST(Jahresfaktorenholen, AusDenJahresparametern) {
    Jahresparameter p;
    p.beamtenfaktor = faktor0995;
    p.beamtenfaktormonat = Waehrung::vonganz(6);
    p.tariffaktor = Waehrung::vonroh(10300);
    p.tariffaktormonat = Waehrung::vonganz(-2);
    const auto f = jahresfaktorenholen(p);
    EXPECT_EQ(f.beamtenfaktor, faktor0995);
    EXPECT_EQ(f.beamtenfaktormonat, 6);
    EXPECT_EQ(f.tariffaktor, Waehrung::vonroh(10300));
    EXPECT_EQ(f.tariffaktormonat, 0);
    p.tariffaktormonat = Waehrung::vonganz(40);
    EXPECT_EQ(jahresfaktorenholen(p).tariffaktormonat, 12);
}

} // namespace

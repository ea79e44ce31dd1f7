// The month's calls of the wage-tax and social-insurance engines: inputs from the context, earlier
// months from the case's own stored months, trial runs that leave the case as it is.

#include "calc/abzugsrechnung.h"

#include "basis/testordner.h"
#include "calc/zusatzversorgungsaufruf.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jahresvorgaben.h"
#include "monatslauftest.h"

namespace verdanto::test {
namespace {

class Abzugsrechnung : public Monatslauftest {
protected:
    Testordner ordner;

    Abzugsrechnung() {
        kassensätzevorgeben(zustand.parameter, 2019);
        svjahreswertevorgeben(zustand.parameter, 2019);
        zustand.rechnung.lstspalte.fill(-1);
        zustand.rechnung.sozspalte.fill(-1);
        for (auto& merker : zustand.rechnung.aktstammsatz.monatsmerker)
            merker = "n";
        Z(2, 2);
        Z(4, 10);
        Z(22, 2);
        Z(30, 1);
        Z(36, 1);
        Z(37, 92);
        Z(41, 401);
        zustand.stand.fallnummer = 2;
    }

    // Month files of the working year with the taxable pay of one month stored for case 2 (and a
    // different amount for case 1).
    void monatsdateienanlegen(std::initializer_list<int> monate) {
        for (const int monat : monate) {
            auto& datei = zustand.dateien.monatsdateien.at(static_cast<std::size_t>(monat - 1));
            datei.emplace(ordner / ("monat" + std::to_string(monat)), Monatssatz::satzlaenge,
                          Dateimodus::anlegen);
            for (const int fall : {1, 2}) {
                Monatssatz satz;
                satz.werte[27] = fall * 100000 + monat;
                satz.werte[33] = -monat;
                satz.werte[31] = 1000 * monat; // the month's levy
                satzablegen(*datei, fall, satz);
            }
        }
    }

    void brutto(std::int64_t cent) {
        setzeZB(7, cent);
        setzeZB(22, cent);
        ZW(22, static_cast<std::int32_t>(cent));
    }
};

TEST_F(Abzugsrechnung, VormonateAusDenGespeichertenMonatenDesFalls) {
    monatsdateienanlegen({1, 2, 4, 5, 6});
    Z(20, 4); // May: January to April count; no file for March, May is the month itself, June later
    const Vormonatsangaben v = vormonatelesen(lauf);
    EXPECT_EQ(v.steuer.entgelt, 200001 + 200002 + 200004);
    EXPECT_EQ(v.steuer.lohnsteuer, -1 - 2 - 4);
    EXPECT_EQ(v.zvkverbrauch, -(1000 + 2000 + 4000));
    const Steuereingaben e = steuereingabenbilden(lauf, v);
    EXPECT_EQ(e.vormonate.entgelt, v.steuer.entgelt);
    EXPECT_EQ(e.vormonate.lohnsteuer, v.steuer.lohnsteuer);
}

// A month that cannot be read counts as an empty record: its allowance of 0 is the last one summed,
// after an addition in the month before it.
TEST_F(Abzugsrechnung, UnlesbarerVormonatZähltAlsLeererSatz) {
    monatsdateienanlegen({1, 2});
    Monatssatz januar;
    januar.werte[27] = 300000;
    januar.auswahlelement(23) = 1; // an addition
    januar.werte[23] = 5000;
    januar.werte[31] = 1000;
    satzablegen(*zustand.dateien.monatsdateien[0], 2, januar);
    Z(20, 2); // March: January and February count
    Vormonatsangaben v = vormonatelesen(lauf);
    EXPECT_EQ(v.steuer.entgelt, 300000 + 200002);
    EXPECT_EQ(v.steuer.hinzurechnung, 5000);
    EXPECT_EQ(v.steuer.letzterbetrag, 0); // February's empty allowance came last
    EXPECT_EQ(v.zvkverbrauch, -(1000 + 2000));

    zustand.dateien.monatsdateien[1]->schliessen(); // February cannot be read
    v = vormonatelesen(lauf);
    EXPECT_EQ(v.steuer.entgelt, 300000);
    EXPECT_EQ(v.steuer.hinzurechnung, 5000);
    EXPECT_EQ(v.steuer.letzterbetrag, 0);
    EXPECT_EQ(v.zvkverbrauch, -1000); // January's levy alone
}

TEST_F(Abzugsrechnung, VormonateOhneFallOderImJanuar) {
    monatsdateienanlegen({1, 2});
    Z(20, 0);
    EXPECT_EQ(vormonatelesen(lauf).steuer.entgelt, 0);
    EXPECT_EQ(vormonatelesen(lauf).zvkverbrauch, 0);
    Z(20, 11);
    EXPECT_EQ(vormonatelesen(lauf).steuer.entgelt, 200001 + 200002);
    zustand.stand.fallnummer = 0;
    EXPECT_EQ(vormonatelesen(lauf).steuer.entgelt, 0);
    EXPECT_EQ(vormonatelesen(lauf).zvkverbrauch, 0);
}

TEST_F(Abzugsrechnung, SteuereingabenAusStammsatzUndSchluesselzeilen) {
    auto& stamm = zustand.rechnung.aktstammsatz;
    stand.teilmonatsfaktor = 0.5f;
    stand.schalter.ohnekürzung = 1000;
    stand.schlüssel.kapitalauszahlung = 500000;
    stand.schlüssel.mehrjährigevergütung = 7000;
    stand.schlüssel.pauschalbasen.ag20 = 4711;
    stand.zvkrechenwerte[12] = 815;
    zustand.stand.arbeitsebene = 2;
    struct Fall {
        std::int16_t beginn;
        int vjahr;
    };
    for (const Fall f : {Fall{0, 2005}, Fall{1999, 2005}, Fall{2010, 2010}}) {
        stamm.versorgungsbeginn = f.beginn;
        stamm.versorgungsbezugswert = 234567;
        stamm.versorgungssonderzahlungswert = 100000;
        const Steuereingaben e = steuereingabenbilden(lauf, vormonatelesen(lauf));
        EXPECT_EQ(e.VJAHR, f.vjahr);
        EXPECT_EQ(e.VBEZM, 234567);
        EXPECT_EQ(e.VBEZS, 100000);
        EXPECT_EQ(e.VKAPA, 500000);
        EXPECT_EQ(e.VMT, 7000);
        EXPECT_EQ(e.arbeitsjahr, 2019);
        EXPECT_EQ(e.arbeitsebene, 2);
        EXPECT_EQ(e.ohnekürzung, 1000);
        EXPECT_FLOAT_EQ(e.teilmonatsfaktor, 0.5f);
        EXPECT_EQ(e.pauschal.ag20, 4711);
        ASSERT_NE(e.zvkrechenwerte, nullptr);
        EXPECT_EQ((*e.zvkrechenwerte)[12], 815);
    }
}

TEST_F(Abzugsrechnung, SteuernWieDerTreiberAufDenselbenEingaben) {
    brutto(300000);
    Monatsrechnung kopie = zustand.rechnung;
    Zeilenbeträge beträge = stand.zeilenbeträge;
    Steuermerkmale merkmale = stand.merkmale;
    const Steuerergebnis direkt =
        steuernberechnen(kopie, beträge, merkmale, steuereingabenbilden(lauf, vormonatelesen(lauf)),
                         zustand.parameter, Steuerlaufart::gespeichert);
    stand.steuerrechenwerte.fill(5); // an earlier calculation's values count for nothing
    monatssteuernberechnen(lauf, vormonatelesen(lauf));
    EXPECT_EQ(stand.steuerrechenwerte, direkt.steuerrechenwerte);
    EXPECT_GT(stand.steuerrechenwerte[7], 0);
    for (const int k : {33, 35, 36})
        EXPECT_EQ(stand.zeilenbeträge.at(static_cast<std::size_t>(k)),
                  beträge.at(static_cast<std::size_t>(k)))
            << k;
    EXPECT_LT(ZB(33), 0);
}

TEST_F(Abzugsrechnung, ProbelaufLaesstEingabenStehen) {
    brutto(300000);
    Z(28, 6); // no church: a stored run clears an entered church tax
    EW(36, -1234);
    ZW(57, 800);
    EW(57, 800);
    stand.schalter.rückrechnung = true;
    monatssteuernberechnen(lauf, vormonatelesen(lauf));
    EXPECT_EQ(EW(36), -1234);
    EXPECT_EQ(EW(57), 800);
    stand.schalter.rückrechnung = false;
    monatssteuernberechnen(lauf, vormonatelesen(lauf));
    EXPECT_EQ(EW(36), 0);
    EXPECT_EQ(EW(57), 1000);
}

// A month without a fund of its own (civil servants' option, "no supplementary pension", an unknown
// code) is taxed as if calculated afresh: the employee capital part an earlier calculation left (here
// 2 % of a fund with capital contributions) does not take line 41 off the taxable pay.
TEST_F(Abzugsrechnung, FondsanteileEinerFrueherenRechnungZaehlenNicht) {
    brutto(300000);
    Z(41, 200);
    ZW(41, -4000);
    EW(41, -4000);
    zustand.rechnung.nr63markiert = -1;
    const Monatsrechnung grund = zustand.rechnung;
    const Monatsstand grundstand = stand;
    for (const int option : {1, 4, 39, 40, 77, -2}) {
        zustand.rechnung = grund;
        Z(25, option);
        Monatsstand frisch = grundstand;
        Monatslauf neu{zustand, frisch, dienste};
        zusatzversorgungssätzesetzen(neu);
        monatssteuernberechnen(neu, vormonatelesen(neu));
        const Steuerrechenwerte erwartet = frisch.steuerrechenwerte;

        zustand.rechnung = grund;
        Z(25, option);
        stand = grundstand;
        stand.zvkaganteil = Waehrung::vonganz(150) / 100; // left by the month before
        stand.zvkkapitalan = Waehrung::vonganz(2);
        zusatzversorgungssätzesetzen(lauf);
        monatssteuernberechnen(lauf, vormonatelesen(lauf));
        EXPECT_EQ(stand.steuerrechenwerte[41], 0) << option;
        EXPECT_EQ(stand.steuerrechenwerte, erwartet) << option;
        EXPECT_EQ(stand.zeilenbeträge[33], frisch.zeilenbeträge[33]) << option;
        EXPECT_EQ(sveingabenbilden(lauf).zvkkapitalan, Waehrung()) << option;
    }
}

TEST_F(Abzugsrechnung, SozialversicherungWieDieBeitragsrechnung) {
    brutto(300000);
    stand.zusatzbeitragsatz = 0.45f;
    Monatsrechnung kopie = zustand.rechnung;
    Zeilenbeträge beträge = stand.zeilenbeträge;
    const Svergebnis direkt = sozialversicherungberechnen(
        kopie, beträge, sveingabenbilden(lauf), svjahreswertelesen(zustand.parameter, 2019),
        svkassensätzelesen(zustand.parameter, 0, 0), Svlaufart::gespeichert);
    const Svlaufbericht r = monatssozialversicherungberechnen(lauf);
    ASSERT_FALSE(r.fehler);
    EXPECT_EQ(stand.svrechenwerte, direkt.svrechenwerte);
    for (const int k : {26, 37, 38, 39, 40})
        EXPECT_EQ(stand.zeilenbeträge.at(static_cast<std::size_t>(k)),
                  beträge.at(static_cast<std::size_t>(k)))
            << k;
    EXPECT_LT(ZB(37), 0);
    EXPECT_EQ(zustand.rechnung.monatsrechenwerte, kopie.monatsrechenwerte);
}

TEST_F(Abzugsrechnung, ProbelaufSchreibtKeineRestgrenzen) {
    brutto(300000);
    Z(20, 1);
    auto& stamm = zustand.rechnung.aktstammsatz;
    restbbgkv(stamm, 0, 1) = -7;
    restbbgrv(stamm, 0, 1) = -7;
    stand.schalter.rückrechnung = true;
    monatssozialversicherungberechnen(lauf);
    EXPECT_EQ(restbbgkv(stamm, 0, 1), -7);
    EXPECT_EQ(restbbgrv(stamm, 0, 1), -7);
    stand.schalter.rückrechnung = false;
    monatssozialversicherungberechnen(lauf);
    EXPECT_NE(restbbgkv(stamm, 0, 1), -7);
}

TEST_F(Abzugsrechnung, GescheiterteBeitragsrechnungHinterlaesstKeineAltbetraege) {
    brutto(300000);
    for (const int k : {26, 37, 38, 39, 40})
        setzeZB(k, -999);
    stand.svrechenwerte.fill(5);
    zustand.stand.arbeitsebene = 3; // no such layer: the contribution calculation refuses the month
    const Svlaufbericht r = monatssozialversicherungberechnen(lauf);
    ASSERT_TRUE(r.fehler);
    for (const int k : {26, 37, 38, 39, 40})
        EXPECT_EQ(ZB(k), 0) << k;
    for (const std::int32_t w : stand.svrechenwerte)
        EXPECT_EQ(w, 0);
}

} // namespace
} // namespace verdanto::test

// The contribution statements as the user opens them, with real widgets on a user area whose cases
// were calculated through the month calculation: menu Y50 and the line-55 box with the counts, a
// click on an insurer, the box's last row, menus Y51 and Y55, the refusal in the annual view, the
// cancelled progress, and the case files and the current case's buffers left as they were.
//
// Case 1 is the hand check: 2019, relation 25 with a base pay of 3.000,00 € typed, insurer 0 (its
// additional rate 0,9 % in the 2019 defaults), line 26 with the health additional contribution only.
// KV 14,6 % (§ 241 SGB V) half each 219,00; additional 0,9 % half each from 2019 (§ 249 Abs. 1 SGB V
// as amended by the GKV-Versichertenentlastungsgesetz) 13,50 + 13,50 = 27,00; PV 3,05 % (§ 55 SGB XI)
// half each 45,75; RV 18,6 % half each 279,00; AV 2,5 % half each 37,50; insolvency levy 0,06 %
// 1,80. Case 2 is a mini-job of 450,00 € exempt from RV: flat tax 2 % 9,00 (§ 40a Abs. 2 EStG), KV
// 13 % 58,50 (§ 249b SGB V), RV 15 % 67,50 (§ 172 Abs. 3 SGB VI), levy 0,27.

#include "../../calc/rechenfall.h"
#include "../../platform/druck/druckpruefung.h"
#include "../programmtest.h"

#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"
#include "lines/auswahlkasten_ansicht.h"
#include "platform/druck/bildschirmflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/gitter.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QProgressDialog>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

void angestellter(Monatsrechnung& m) {
    test::eingabe(m, 7, 300000);
    test::wahl(m, 26, 1);
    test::wahl(m, 46, 0);
    m.aktstammsatz.insolvenzgeldpflicht = -1;
}

class Beitragsnachweisfenstertest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        fenster().resize(1366, 768);
        fenster().show();
        Programmzustand& z = programm->zustand;
        ASSERT_EQ(z.stand.arbeitsjahr, 2019);
        jahrrechnen(1, angestellter);
        jahrrechnen(2, [](Monatsrechnung& m) { test::kleinstjobeinrichten(m, 2); });
        // Case 3: insurer 0, but no gross pay in March; counted, not listed.
        jahrrechnen(3, [](Monatsrechnung& m) { test::wahl(m, 46, 0); });
        Monatssatz märz = satzholen<Monatssatz>(z.dateien.monat(3), 3);
        märz.werte[20] = 0;
        satzablegen(z.dateien.monat(3), 3, märz);
        // The blank last case, then back to case 1 in March.
        fallwechseln(z, programm->falldienste, 4);
        fallwechseln(z, programm->falldienste, 1);
        fenster().steuerung().monatklicken(2);
        test::ereignisseabarbeiten();
        ASSERT_EQ(z.stand.fallanzahl, 4);
        ASSERT_EQ(z.rechnung.zeilenauswahl[20], 2);
        meldungen.aufrufe.clear();
    }

    void jahrrechnen(int fall, const std::function<void(Monatsrechnung&)>& eingaben) {
        Programmzustand& z = programm->zustand;
        if (fall != z.stand.fallnummer) fallwechseln(z, programm->falldienste, fall);
        ASSERT_EQ(z.stand.fallnummer, fall);
        for (int monat = 1; monat <= 12; ++monat) {
            z.stand.aktmonat = monat;
            fallmonatholen(z, programm->falldienste);
            monatstagesetzen(z.rechnung, z.stand.arbeitsjahr);
            eingaben(z.rechnung);
            programm->rechner.monatberechnen(z);
        }
    }

    bool kastenoffen() { return element<QWidget>("Kcombo").isVisible(); }
    void reiheklicken(int r) {
        auto& g = element<ui::Gitter>("zgrid");
        g.oberstezeilesetzen(r);
        for (int y = 0; y < g.height(); ++y) {
            if (g.zeilebeipixel(y) == r) {
                test::mausklick(g, QPoint(g.width() / 3, y + 2));
                test::ereignisseabarbeiten();
                return;
            }
        }
        FAIL() << "Zeile " << r << " nicht sichtbar";
    }
    Druckvorschau* vorschau() { return programm->vorschau().vorschau(); }
    const Bildschirmflaeche& blatt() { return vorschau()->ansicht().blatt(); }

    // The bytes of every case file of the year and layer.
    std::string dateiinhalte() {
        const Arbeitsstand& st = programm->zustand.stand;
        std::string alles;
        for (int datei = 1; datei <= 13; ++datei) {
            std::ifstream ein(st.userpfad() / falldateiname(st.arbeitsjahr, st.arbeitsebene, datei),
                              std::ios::binary);
            std::ostringstream inhalt;
            inhalt << ein.rdbuf();
            alles += inhalt.str();
        }
        return alles;
    }
    std::vector<std::uint8_t> puffer() {
        const Monatsrechnung& m = programm->zustand.rechnung;
        const Satzpuffer monat = satzbilden(m.aktmonatssatz);
        const Satzpuffer stamm = satzbilden(m.aktstammsatz);
        std::vector<std::uint8_t> bytes(monat.bytes().begin(), monat.bytes().end());
        bytes.insert(bytes.end(), stamm.bytes().begin(), stamm.bytes().end());
        return bytes;
    }
    void pdfprüfen(const std::string& name, const std::vector<std::string>& texte) {
        const std::string pfad = druckpruefung::ausgabepfad(name + ".pdf");
        ASSERT_TRUE(vorschau()->ansicht().pdfspeichern(pfad));
        EXPECT_TRUE(druckpruefung::inreihenfolge(druckpruefung::pdftext(pfad), texte));
        EXPECT_FALSE(druckpruefung::pdfbild(pfad, 1, 80).isNull());
        vorschau()->grab().save(QString::fromStdString(druckpruefung::ausgabepfad(name + "-fenster.png")));
    }
};

TEST_F(Beitragsnachweisfenstertest, Y50ZähltKlickÖffnetDenNachweisDerKasse) {
    const std::string vorher = dateiinhalte();
    const auto puffervorher = puffer();
    menü("Y50");
    test::ereignisseabarbeiten();
    ASSERT_TRUE(kastenoffen());
    const auto& kasten = fenster().auswahlkasten()->steuerung().kasten();
    ASSERT_TRUE(kasten);
    EXPECT_EQ(kasten->reihen[0].zusatz, "2");
    EXPECT_EQ(kasten->reihen[1].zusatz, "0");
    EXPECT_EQ(kasten->reihen[33].zusatz, "1");
    fenster().grab().save(QString::fromStdString(druckpruefung::ausgabepfad("y50-kasten.png")));

    reiheklicken(0);
    ASSERT_NE(vorschau(), nullptr);
    EXPECT_FALSE(kastenoffen());
    EXPECT_TRUE(blatt().textfindenmit("B E I T R A G S N A C H W E I S   M Ä R Z   2 0 1 9"));
    for (const char* betrag : {"3.000,00", "219,00", "27,00", "45,75", "279,00", "37,50", "1,80"})
        EXPECT_TRUE(blatt().textfinden(betrag)) << betrag;
    EXPECT_FALSE(blatt().textfinden("0,00" /* case 3 would bring a row of zeros */) &&
                 blatt().textfinden("S U M M E")->y - blatt().textfinden("219,00")->y > 400);
    pdfprüfen("y50-kassennachweis",
              {"BEITRAGSNACHWEIS MÄRZ 2019", "3.000,00", "219,00", "27,00", "SUMME", "Gesamtsumme:"});

    // Nothing of the files or of the current case's buffers changed; a recalculation afterwards
    // stores case 1's own master record.
    EXPECT_EQ(dateiinhalte(), vorher);
    EXPECT_EQ(puffer(), puffervorher);
    const std::string name = programm->zustand.rechnung.aktstammsatz.fallname.str();
    programm->rechner.monatberechnen(programm->zustand);
    EXPECT_EQ(satzholen<Stammsatz>(programm->zustand.dateien.stamm(), 1).fallname.str(), name);
}

TEST_F(Beitragsnachweisfenstertest, LetzteReiheUndY51ÖffnenDenMinijobnachweis) {
    menü("Y50");
    test::ereignisseabarbeiten();
    reiheklicken(33);
    ASSERT_NE(vorschau(), nullptr);
    EXPECT_TRUE(blatt().textfindenmit("B U N D E S K N A P P S C H A F T"));
    for (const char* betrag : {"450,00", "9,00", "58,50", "67,50", "0,27"})
        EXPECT_TRUE(blatt().textfinden(betrag)) << betrag;
    vorschau()->schliessen();
    test::ereignisseabarbeiten();

    const std::string vorher = dateiinhalte();
    const auto puffervorher = puffer();
    menü("Y51");
    test::ereignisseabarbeiten();
    ASSERT_NE(vorschau(), nullptr);
    EXPECT_TRUE(blatt().textfinden("AN = 3,6 %"));
    // 9,00 + 58,50 + 67,50 + U1 4,05 (0,9 %) + U2 1,08 (0,24 % to May 2019) + 0,27.
    EXPECT_TRUE(blatt().textfinden("140,40"));
    pdfprüfen("y51-knappschaftsnachweis", {"(Minijob-Zentrale)", "450,00", "SUMME", "Summe 0100 ="});
    EXPECT_EQ(dateiinhalte(), vorher);
    EXPECT_EQ(puffer(), puffervorher);
}

TEST_F(Beitragsnachweisfenstertest, Y55ZeigtDasJahrDesFalls) {
    const std::string vorher = dateiinhalte();
    const auto puffervorher = puffer();
    menü("Y50");
    test::ereignisseabarbeiten();
    ASSERT_TRUE(kastenoffen());
    menü("Y55");
    test::ereignisseabarbeiten();
    EXPECT_FALSE(kastenoffen()); // the option box goes first
    ASSERT_NE(vorschau(), nullptr);
    for (const char* text : {"01. 2019 ", "12. 2019 ", "36.000,00", "2.628,00", "324,00", "21,60"})
        EXPECT_TRUE(blatt().textfinden(text)) << text;
    pdfprüfen("y55-beitragsjahresnachweis",
              {"MONAT", "01. 2019", "12. 2019", "SUMME", "36.000,00", "Gesamtsumme:"});
    EXPECT_EQ(dateiinhalte(), vorher);
    EXPECT_EQ(puffer(), puffervorher);
}

TEST_F(Beitragsnachweisfenstertest, JahresansichtVerweigertY50UndY51) {
    fenster().steuerung().monatklicken(12);
    test::ereignisseabarbeiten();
    for (const char* menüpunkt : {"Y50", "Y51"}) {
        meldungen.aufrufe.clear();
        menü(menüpunkt);
        test::ereignisseabarbeiten();
        ASSERT_EQ(meldungen.aufrufe.size(), 1u) << menüpunkt;
        EXPECT_EQ(meldungen.letztertext(),
                  "Diese Funktion steht nur für die einzelnen Monate zur Verfügung.");
        EXPECT_EQ(meldungen.aufrufe.back().titel, "Nicht für das Jahresgehalt.");
        EXPECT_FALSE(kastenoffen());
        EXPECT_EQ(vorschau(), nullptr);
    }
}

TEST_F(Beitragsnachweisfenstertest, AbbrechenÖffnetNichts) {
    const std::string vorher = dateiinhalte();
    menü("Y50");
    test::ereignisseabarbeiten();
    // "Abbrechen" as soon as the progress window shows.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->objectName() == "Fortschritt")
                d->cancel();
    });
    reiheklicken(0);
    EXPECT_EQ(vorschau(), nullptr);
    EXPECT_EQ(dateiinhalte(), vorher);
}

} // namespace
} // namespace verdanto

// The special-payment percentage pages as the program opens them from the menu, driven with real
// widgets: page 117 (by pay group, menu Y23) and page 64 (per employment relation, menu Y24).

#include "programmtest.h"

#include "app/befehle_fenster.h"
#include "casefiles/jasozavorgaben.h"
#include "dialog/jasozaseite.h"
#include "dialog/kindergeldseite.h"
#include "dialog/prozentseite.h"
#include "dialog/tablett_fenster.h"
#include "platform/ui/auswahlliste.h"

#include <QAction>

namespace verdanto {
namespace {

class Sonderzahlungsseitentest : public test::Programmtest {
protected:
    void SetUp() override { starten(true); }
    void menü(const char* schlüssel) { element<QAction>(schlüssel).trigger(); }
    Tablett& seite() {
        Tablett* t = programm->tablett.anzeige().fenster();
        if (!t) throw std::runtime_error("keine Seite offen");
        return *t;
    }
    int seitencode() const { return programm->tablett.anzeige().seitencode(); }
    void schliessen() { programm->tablett.anzeige().schliessen(); }
    ui::Auswahlliste& liste() { return *seite().findChild<ui::Auswahlliste*>("combo0"); }
    ui::Gitter& gitter() { return seite().gitter1(); }
    void fall(int land, int dienstverhältnis) {
        programm->zustand.rechnung.zeilenauswahl[2] = static_cast<std::int16_t>(land);
        programm->zustand.rechnung.zeilenauswahl[4] = static_cast<std::int16_t>(dienstverhältnis);
    }
    std::string jasozadatei() const {
        return test::Testordner::inhalt(programm->zustand.stand.userpfad() / "Jasoza.vee");
    }
    // A click in the middle of a cell, as the user clicks it.
    void zelleklicken(int zeile, int spalte) {
        ui::Gitter& g = gitter();
        g.oberstezeilesetzen(zeile);
        for (int y = 0; y < g.height(); ++y) {
            if (g.zeilebeipixel(y) != zeile) continue;
            for (int x = 0; x < g.width(); ++x) {
                if (g.spaltebeipixel(x) != spalte) continue;
                test::mausklick(g, QPoint(x + 5, y + 3));
                return;
            }
        }
        FAIL() << "Zelle " << zeile << "/" << spalte << " nicht zu sehen";
    }
    void tippen(const QString& text) { test::zeichentippen(gitter(), text); }
    void enter() { test::tastesenden(gitter(), Qt::Key_Return, "\r"); }
    void rücktaste(int mal) {
        for (int i = 0; i < mal; ++i)
            test::tastesenden(gitter(), Qt::Key_Backspace, "\b");
    }
};

struct Vorwahl {
    int land;
    int dienstverhältnis;
    int position;
};

TEST_F(Sonderzahlungsseitentest, Seite117WähltDieGruppeDesFalls) {
    for (const Vorwahl& c :
         std::vector<Vorwahl>{{7, 11, 14}, {2, 24, 14}, {2, 6, 0}, {2, 8, 0}, {2, 12, 2}}) {
        SCOPED_TRACE(std::to_string(c.land) + "/" + std::to_string(c.dienstverhältnis));
        fall(c.land, c.dienstverhältnis);
        menü("Y23");
        ASSERT_EQ(seitencode(), jasozaseitencode);
        EXPECT_EQ(liste().listenindex(), c.position);
        EXPECT_EQ(liste().anzahl(), 16);
        EXPECT_EQ(liste().eintrag(14), "TV-Hessen");
        schliessen();
    }
}

TEST_F(Sonderzahlungsseitentest, Seite117TippenSpeichernUndVorgabewerte) {
    const std::vector<std::string> zeile5 = programm->bildschirm.zeilen().listen[5].einträge();
    fall(2, 12);
    menü("Y23");
    ASSERT_EQ(seitencode(), jasozaseitencode);
    Tablett& t = seite();
    EXPECT_EQ(t.zeile(0).beschriftung(), "Jahressonderzahlung 2019");
    EXPECT_EQ(t.zeile(4).beschriftung(), "\"Daten/Alle Fälle neu durchrechnen\"");
    ui::Gitter& g = gitter();
    EXPECT_EQ(g.text(0, 0), "Entgeltgruppe");
    EXPECT_EQ(g.text(1, 0), "Entgeltgruppe 15");
    EXPECT_EQ(g.text(18, 0), "Entgeltgruppe 9c");
    EXPECT_EQ(g.text(10, 1), "79,5100");
    EXPECT_EQ(g.zeilenhöhe(22), 0); // relation 12 has 21 pay groups
    EXPECT_GT(g.zeilenhöhe(21), 0);
    t.grab().save("/tmp/h30e/seite117.png");

    // Relation 18 (group 9): row 5 holds 90; rows 11.. are hidden.
    liste().listenindexsetzen(8);
    EXPECT_EQ(g.text(5, 1), "90,0000");
    const std::string vorher = jasozadatei();
    zelleklicken(5, 1);
    ASSERT_EQ(g.zeile(), 5);
    enter(); // unchanged: nothing stored, the next row
    EXPECT_EQ(g.text(5, 1), "90,0000");
    EXPECT_EQ(g.zeile(), 6);
    EXPECT_TRUE(jasozadatei() == vorher);

    zelleklicken(5, 1);
    rücktaste(7);
    tippen("-101");
    EXPECT_EQ(g.text(5, 1), "101");
    enter();
    EXPECT_EQ(g.text(5, 1), "101,0000");
    const auto nummer = jasozasatznummer(2019, 9);
    EXPECT_EQ(satzholen<Jahressonderzahlungssatz>(programm->zustand.dateien.jasoza(), nummer).westprozente[4],
              1010000);
    // Every other record stays byte for byte.
    const std::string nachher = jasozadatei();
    const auto anfang = static_cast<std::size_t>(nummer - 1) * 400;
    EXPECT_TRUE(nachher.substr(0, anfang) == vorher.substr(0, anfang));
    EXPECT_TRUE(nachher.substr(anfang + 400) == vorher.substr(anfang + 400));

    zelleklicken(10, 1); // the last row shown: Enter goes to the first row of the East column
    enter();
    EXPECT_EQ(g.zeile(), 1);
    EXPECT_EQ(g.spalte(), 2);
    rücktaste(7);
    tippen("100,5");
    enter();
    EXPECT_EQ(g.text(1, 2), "100,5000");
    EXPECT_EQ(g.zeile(), 2);
    rücktaste(7);
    tippen("101,");
    EXPECT_EQ(g.text(2, 2), "");
    enter();
    EXPECT_EQ(g.text(2, 2), "0,0000");

    t.befehl(1).klicken(); // "Vorgabewerte" of group 9
    EXPECT_EQ(g.text(5, 1), "90,0000");
    EXPECT_EQ(g.text(2, 2), "85,5000");
    EXPECT_TRUE(jasozadatei() == vorher);

    // The page writes no list of the main window.
    EXPECT_EQ(programm->bildschirm.zeilen().listen[5].einträge(), zeile5);

    // "Vorschrift" hands the link-list record of the group to the link router; without an address in
    // that record the router says that the page is not there and opens nothing.
    meldungen.aufrufe.clear();
    t.befehl(4).klicken();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Bitte noch etwas Geduld.");
    EXPECT_TRUE(geöffneteseiten.empty());
    t.befehl(2).klicken();
    test::ereignisseabarbeiten();
    EXPECT_EQ(seitencode(), 0);
}

TEST_F(Sonderzahlungsseitentest, Seite64ProzenteJeDienstverhältnis) {
    fall(2, 25);
    // Y24 has no menu entry; the keyboard command mode reaches it through the menu dispatcher.
    fenster().befehle().menüauswertung("Y24");
    ASSERT_EQ(seitencode(), prozentseitencode);
    Tablett& t = seite();
    ui::Gitter& g = gitter();
    for (int zeile = 1; zeile < prozentgitterzeilen; ++zeile)
        EXPECT_EQ(g.zeilenhöhe(zeile) > 0, zeile >= 26) << zeile;
    EXPECT_EQ(g.text(28, 0), "AVR Caritas");
    EXPECT_EQ(g.text(28, 1), "77,5100");
    EXPECT_EQ(g.text(28, 2), "61,6000");
    EXPECT_EQ(g.text(0, 0), "Dienstverh. (Zeile 4)");
    EXPECT_NE(t.zeile(0).beschriftung().find("2019"), std::string::npos);
    EXPECT_FALSE(t.zeile(7).beschriftung().empty()); // relation 25: the explanation
    t.grab().save("/tmp/h30e/seite64.png");

    auto& prozente = programm->zustand.parameter.sonderzahlungsprozente;
    const Waehrung relation27 = prozente[27];
    zelleklicken(28, 1);
    EXPECT_EQ(g.zellhintergrund(28, 1), rgbfarbe(255, 255, 0));
    test::tastesenden(g, Qt::Key_Delete);
    EXPECT_EQ(g.text(28, 1), "");
    EXPECT_EQ(prozente[8], Waehrung::vonroh(775100)); // Delete stores nothing
    tippen("80");
    enter();
    EXPECT_EQ(g.text(28, 1), "80,0000");
    EXPECT_EQ(prozente[8], Waehrung::vonganz(80));
    EXPECT_EQ(prozente[9], Waehrung::vonganz(80));
    EXPECT_EQ(prozente[27], relation27);
    EXPECT_EQ(g.zeile(), 29);
    zelleklicken(28, 1);
    EXPECT_EQ(g.zellhintergrund(28, 1), rgbfarbe(255, 255, 255));

    zelleklicken(30, 2);
    test::tastesenden(g, Qt::Key_Delete);
    tippen("5");
    enter();
    EXPECT_EQ(g.text(30, 2), "5,0000");
    zelleklicken(30, 2);
    test::tastesenden(g, Qt::Key_Delete);
    tippen("101,");
    EXPECT_EQ(g.text(30, 2), ""); // a mark after 101 empties the cell
    EXPECT_EQ(prozente[29 + 38], Waehrung::vonganz(5));
    zelleklicken(31, 1);
    enter(); // as the page filled it: kept, nothing stored
    EXPECT_EQ(g.text(31, 1), "82,1400");
    EXPECT_EQ(g.zeile(), 32);

    t.befehl(1).klicken(); // "Vorgabewerte"
    EXPECT_EQ(g.text(28, 1), "77,5100");
    EXPECT_EQ(prozente[9], Waehrung::vonroh(775100));
    EXPECT_EQ(g.zellhintergrund(28, 1), rgbfarbe(255, 255, 255));

    meldungen.aufrufe.clear();
    t.befehl(4).klicken();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u); // the link-list record holds no address here
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Bitte noch etwas Geduld.");
    EXPECT_TRUE(geöffneteseiten.empty());
}

TEST_F(Sonderzahlungsseitentest, Seite84Kindergeld) {
    menü("Y28");
    ASSERT_EQ(seitencode(), kindergeldseitencode);
    Tablett& t = seite();
    ui::Gitter& g = gitter();
    EXPECT_EQ(t.zeile(2).beschriftung(), "im Jahr 2019 in EURO");
    EXPECT_TRUE(t.zeile(4).isVisible()); // the July increase, in 2019 only
    EXPECT_EQ(g.text(0, 1), "einzeln");
    EXPECT_EQ(g.text(3, 0), "drittes Kind");
    EXPECT_EQ(g.text(3, 1), "200");
    EXPECT_EQ(g.text(6, 2), "1263");
    t.grab().save("/tmp/h30e/seite84.png");

    zelleklicken(3, 1);
    EXPECT_EQ(g.text(3, 1), "");
    tippen("250");
    enter();
    EXPECT_EQ(g.text(3, 2), "638");
    EXPECT_EQ(g.text(6, 2), "1313");
    EXPECT_EQ(programm->zustand.parameter.aktvorgabensatz.kindergeldsummen[2], 638);

    zelleklicken(4, 1);
    tippen("12345");
    enter();
    EXPECT_EQ(g.text(4, 1), "");
    EXPECT_EQ(programm->zustand.parameter.kindergeldsummen[4], 863);

    t.befehl(1).klicken(); // "Vorgabewerte"
    EXPECT_EQ(g.text(3, 1), "200");
    EXPECT_EQ(g.text(6, 2), "1263");

    meldungen.aufrufe.clear();
    t.befehl(4).klicken();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u); // the link-list record holds no address here
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Bitte noch etwas Geduld.");
    EXPECT_TRUE(geöffneteseiten.empty());
}

} // namespace
} // namespace verdanto

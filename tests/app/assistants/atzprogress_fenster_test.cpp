// The progression window and the part-time-retirement printouts opened from a sheet's snapshot in
// the real program: the view the button names, the annex and the letter in the print preview, and
// the letter of a March snapshot after the shared work table has served another month.

#include "../programmtest.h"

#include "app/assistants/atzprogress_fenster.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/gitter.h"
#include "reports/parttimeretirement/atzhinweisdrucken.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

namespace verdanto {
namespace {

class Atzprogresstest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        z().stand.bisdezember = false;
        anbindung = std::make_unique<Altersteilzeitanbindung>(*programm);
    }
    void TearDown() override {
        anbindung.reset();
        test::Programmtest::TearDown();
    }
    Programmzustand& z() { return programm->zustand; }
    Monatsrechnung& m() { return z().rechnung; }
    // A tariff employee in the work phase of part-time retirement with `brutto` cents on line 7.
    void angestellter(std::int32_t brutto) {
        m().zeilenauswahl[2] = 3;
        m().zeilenauswahl[4] = 10;
        m().zeilenauswahl[5] = 9;
        // The step list of line 7 is built by the first calculation; its last entry is the free amount.
        programm->rechner.monatberechnen(z());
        m().zeilenauswahl[7] = static_cast<std::int16_t>(programm->bildschirm.zeilen().stufenanzahl);
        m().eingabewerte[7] = brutto;
        m().zeilenauswahl[22] = 2;
        m().zeilenauswahl[34] = 8;
        m().zeilenauswahl[37] = 3;
        programm->rechner.monatberechnen(z());
        programm->bildschirm.bildschirmaktualisieren(z());
        test::ereignisseabarbeiten();
    }
    Progressionsquelle schnappschuss() {
        return progressionsquelle(m(), programm->rechner.stand(), z().parameter);
    }
    Progressfenster& fenster() { return *anbindung->anzeige().fenster(); }
    ui::Gitter& gitter() { return *fenster().findChild<ui::Gitter*>("MSFlexGrid1"); }
    Druckvorschau* vorschau() { return programm->vorschau().vorschau(); }

    std::unique_ptr<Altersteilzeitanbindung> anbindung;
};

TEST_F(Atzprogresstest, KnöpfeÖffnenIhreAnsicht) {
    angestellter(380000);
    const Progressionsquelle q = schnappschuss();
    EXPECT_FALSE(anbindung->progressionzeigen(q, "Hinweis drucken"));
    EXPECT_EQ(anbindung->anzeige().fenster(), nullptr);

    ASSERT_TRUE(anbindung->progressionzeigen(q, "Zusätzl.RV-Beiträge", Rechteck{0, 300, 11000, 9000}));
    test::ereignisseabarbeiten();
    EXPECT_TRUE(fenster().isVisible());
    EXPECT_EQ(gitter().zeilen(), rentenzeilen);
    EXPECT_EQ(gitter().festhintergrund(), static_cast<Farbwert>(z().parameter.farbtabelle[9]));
    ASSERT_TRUE(anbindung->progressionzeigen(q, "Progression"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(gitter().zeilen(), 14);
    EXPECT_EQ(fenster().beschriftung(), "Progressionsvorbehalt");

    // "D r u c k e n" opens the annex of the table shown in the preview.
    auto* drucken = fenster().findChild<ui::Befehlsknopf*>("SSCommand2");
    ASSERT_NE(drucken, nullptr);
    test::mausklick(*drucken, drucken->rect().center());
    test::ereignisseabarbeiten();
    ASSERT_NE(vorschau(), nullptr);
    EXPECT_EQ(vorschau()->titel(), "Anlage zur Altersteilzeit");
    EXPECT_GE(vorschau()->ansicht().seitenzahl(), 1u);

    // The sheet closes: the window goes with it.
    anbindung->schließen();
    test::ereignisseabarbeiten();
    EXPECT_EQ(anbindung->anzeige().fenster(), nullptr);
}

TEST_F(Atzprogresstest, HinweisDesMärzblattsNachEinemAnderenMonat) {
    angestellter(380000);
    const Progressionsquelle märz = schnappschuss();
    // The shared table serves another month with another pay afterwards.
    angestellter(520000);
    const Arbeitstabelle& geteilt = programm->rechner.stand().arbeitstabelle;
    ASSERT_NE(geteilt.at(12).at(1), märz.tabelle.at(12).at(1));

    anbindung->hinweisdrucken(märz);
    test::ereignisseabarbeiten();
    ASSERT_NE(vorschau(), nullptr);
    EXPECT_EQ(vorschau()->titel(), "Hinweise zur Altersteilzeit");
    EXPECT_GE(vorschau()->ansicht().seitenzahl(), 1u);

    const Atzhinweis h = atzhinweisbilden({}, "", 2019, märz, lohnsteuerberechnen, "", "");
    EXPECT_EQ(h.tabelle.at(12).at(1), märz.tabelle.at(12).at(1));
    EXPECT_EQ(h.progression.zeile(9), märz.tabelle.at(3).at(20) / 100);
}

} // namespace
} // namespace verdanto

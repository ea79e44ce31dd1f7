#include "programmtest.h"

#include "../platform/fotos.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/massstab.h"
#include "platform/ui/textfeld.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace verdanto {
namespace {

// The main window with the shipped texts and tables, at the sizes it must be readable at.
class Hauptfensterlayouttest : public test::Programmtest {
protected:
    void SetUp() override { starten(true); }

    // Every control a user reads lies inside the window, and no caption of the pay lines is cut.
    void lesbar(const char* grösse) {
        Hauptfenster& f = programm->fenster;
        test::ereignisseabarbeiten();
        auto* fläche = f.findChild<QScrollArea*>();
        ASSERT_NE(fläche, nullptr);
        EXPECT_FALSE(fläche->horizontalScrollBar()->isVisible()) << grösse;
        const int rechts = fläche->viewport()->mapTo(&f, QPoint(fläche->viewport()->width(), 0)).x();
        for (int feld = 4; feld < Zeilenbild::felder; ++feld) {
            auto* t = f.findChild<ui::Textfeld*>(QString::fromStdString(verdanto::element("t", feld)));
            if (!t || !t->isVisibleTo(&f)) continue;
            EXPECT_LE(t->mapTo(&f, QPoint(t->width(), 0)).x(), rechts) << grösse << ": t" << feld;
        }
        for (int zeile = 0; zeile <= 53; ++zeile) {
            auto* z = f.findChild<ui::Befehlsknopf*>(QString::fromStdString(verdanto::element("z", zeile)));
            if (!z || !z->isVisibleTo(&f)) continue;
            if (zeile >= 7 && zeile <= 19) {
                EXPECT_FALSE(z->beschriftung().empty()) << "z" << zeile;
            }
            if (z->beschriftung().empty()) continue; // lines 33 and 37 show their parts beside them
            EXPECT_LE(z->sizeHint().width(), z->width())
                << grösse << ": z" << zeile << " „" << z->beschriftung() << "“";
        }
    }
};

TEST_F(Hauptfensterlayouttest, LesbarInDerNormalgroesseUndAuf1366x768) {
    Hauptfenster& f = programm->fenster;
    f.resize(ui::Massstab::bildschirm(&f).rechteck(0, 0, 11145, 9450).size());
    lesbar("Normalgröße");
    test::fotosichern(f, "h18_layout_normal");
    f.resize(1366, 728); // a 1366 × 768 screen less the panel
    lesbar("1366 × 768");
    test::fotosichern(f, "h18_layout_1366");
}

TEST_F(Hauptfensterlayouttest, Zeile3NachDemDienstverhaeltnis) {
    Hauptfenster& f = programm->fenster;
    const auto sichtbar = [&f](const char* name) {
        auto* w = f.findChild<QWidget*>(name);
        return w && w->isVisibleTo(&f);
    };
    // The icon of line 3 follows the result panel's icon table where it names the relation (relation 0
    // at full time and relation 18 hide it); relation 5 keeps the line-3 layout's choice.
    const struct {
        int verhältnis;
        bool monate;
        bool symbol;
    } fälle[] = {{10, true, false}, {0, false, false}, {14, true, false},
                 {18, false, false}, {5, false, true},  {22, true, false}};
    for (const auto& fall : fälle) {
        programm->zustand.rechnung.zeilenauswahl[4] = static_cast<std::int16_t>(fall.verhältnis);
        programm->bildschirm.berechnetanzeigen(programm->zustand);
        EXPECT_EQ(sichtbar("t52"), fall.monate) << fall.verhältnis;
        EXPECT_EQ(sichtbar("t53"), fall.monate) << fall.verhältnis;
        EXPECT_EQ(sichtbar("extra3"), fall.symbol) << fall.verhältnis;
        if (fall.verhältnis == 10) test::fotosichern(f, "h18_zeile3_tarif");
    }
}

// The explanation pages with the shipped texts: every row of the social-insurance page has its
// caption from the text catalogue of the year.
TEST_F(Hauptfensterlayouttest, ErlaeuterungsseitenMitDenAusgeliefertenTexten) {
    programm->fenster.tablettseitezeigen(29);
    Tablett* t = programm->tablett.anzeige().fenster();
    ASSERT_NE(t, nullptr);
    for (int zeile = 1; zeile <= 11; ++zeile) {
        auto* z = t->findChild<QLabel*>(QString("zeile%1").arg(zeile));
        ASSERT_NE(z, nullptr);
        EXPECT_FALSE(z->text().trimmed().isEmpty()) << "zeile" << zeile;
    }
    test::fotosichern(*t, "h18_sv_texte");
    programm->fenster.tablettseitezeigen(6);
    test::fotosichern(*programm->tablett.anzeige().fenster(), "h18_lohnsteuer_texte");
}

} // namespace
} // namespace verdanto

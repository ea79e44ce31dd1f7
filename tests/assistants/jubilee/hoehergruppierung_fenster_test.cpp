// The promotion assistant window with real widgets: the scroll bars moved as a user would, Enter in
// an allowance box, the buttons; and a screenshot to look at.

#include "assistants/jubilee/hoehergruppierung_fenster.h"
#include "assistants/jubilee/hoehergruppierungsfaelle.h"
#include "basis/meldungen.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/tasten.h"
#include "platform/ui/textfeld.h"

#include "platform/qtumgebung.h"

#include "platform/fotos.h"

#include <gtest/gtest.h>

using namespace verdanto;
using namespace std::chrono;

namespace {

Höhergruppierung modell() {
    return *Höhergruppierung::laden(test::tvlfall(2019), year{2019} / March / day{1}, nullptr);
}

void klicken(QWidget& f, const char* n) {
    auto* w = f.findChild<QWidget*>(n);
    ASSERT_TRUE(w) << n;
    test::mausklick(*w, w->rect().center());
}

std::string text(QWidget& f, const char* n) {
    auto* b = f.findChild<ui::Bezeichnung*>(n);
    return b ? b->beschriftung() : "<fehlt>";
}

} // namespace

class Hoehergruppierungsfenster : public test::QtTest {};

TEST_F(Hoehergruppierungsfenster, ScrollBarsAllowanceAndButtons) {
    SkriptMeldungen meldungen;
    int übertragen = 0, drucke = 0;
    std::string link;
    Höhergruppierungsfenster::Wege wege;
    wege.übertragen = [&](const Höhergruppierung& h) {
        ++übertragen;
        return h.monatsfehler().empty();
    };
    wege.drucken = [&](const QImage& bild) {
        ++drucke;
        EXPECT_FALSE(bild.isNull());
    };
    wege.link = [&](const std::string& c, const std::string& p) { link = c + "/" + p; };
    auto* f = new Höhergruppierungsfenster(modell(), meldungen, wege);
    f->zeigen();
    test::ereignisseabarbeiten();
    EXPECT_EQ(text(*f, "Resultat"), "87.720,00 Euro");
    EXPECT_EQ(text(*f, "NächsterAufstieg"), "Stufe 3 ab  01.03.2021");
    EXPECT_EQ(text(*f, "Fahne"), " 37. Monat  = 01.03.2019");

    test::fotosichern(*f, "hoehergruppierung");

    // The promotion month bar one page to the right (12 months) by the keyboard.
    auto* zeit = f->findChild<ui::Rollbalken*>("ScrollVergangenheit");
    zeit->setFocus();
    test::tastesenden(*zeit, Qt::Key_PageDown);
    EXPECT_EQ(zeit->wert(), 49);
    EXPECT_EQ(text(*f, "Fahne"), " 49. Monat  = 01.03.2020");
    EXPECT_EQ(text(*f, "AusgangStufe"), "Entgeltstufe 3");
    // The end bar one page to the left.
    auto* ende = f->findChild<ui::Rollbalken*>("HScroll1");
    ende->setFocus();
    test::tastesenden(*ende, Qt::Key_PageUp);
    EXPECT_EQ(ende->wert(), 288);
    EXPECT_EQ(text(*f, "Monatebis"), "288");
    EXPECT_EQ(text(*f, "LaufzeitA(6)"), "108 Monate");
    test::fotosichern(*f, "hoehergruppierung_bewegt");

    // Enter in ZulageA with a text that is no amount: message, tables as they were.
    const std::string vorher = text(*f, "GesamtA(7)");
    auto* za = f->findChild<ui::Textfeld*>("ZulageA");
    za->setFocus();
    test::zeichentippen(*za, "abc");
    ui::tastedrücken(*za, ui::taste::eingabe);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, "Bitte einen Betrag eingeben, zum Beispiel 123,45.");
    EXPECT_EQ(text(*f, "GesamtA(7)"), vorher);
    za->inhaltsetzen("50,00");
    ui::tastedrücken(*za, ui::taste::eingabe);
    EXPECT_EQ(text(*f, "EntgeltA(3)"), "3.300,00");

    klicken(*f, "Hilfe");
    EXPECT_EQ(link, "111/20282");
    klicken(*f, "Drucken");
    EXPECT_EQ(drucke, 1);
    // Month 49 is not the case month: the transfer refuses and the window stays.
    klicken(*f, "Übertragen");
    EXPECT_EQ(übertragen, 1);
    EXPECT_FALSE(f->istentladen());
    klicken(*f, "Schließen");
    EXPECT_TRUE(f->istentladen());
}

// Every text of the window is readable at the window's own size and nothing lies outside what it
// shows or scrolls over, for
// the promotion month at the start, at the case month and at the end of the axis, and for the
// shortest and the longest period.
TEST_F(Hoehergruppierungsfenster, EveryTextFitsAndEveryControlLiesInsideTheWindow) {
    SkriptMeldungen meldungen;
    auto* f = new Höhergruppierungsfenster(modell(), meldungen, {});
    f->zeigen();
    test::ereignisseabarbeiten();
    auto* zeit = f->findChild<ui::Rollbalken*>("ScrollVergangenheit");
    auto* ende = f->findChild<ui::Rollbalken*>("HScroll1");
    // What the window scrolls over on a screen narrower than it is reached by scrolling.
    auto* inhalt = f->findChild<QWidget*>("Rollinhalt");
    ASSERT_NE(inhalt, nullptr);
    const auto prüfen = [&](const std::string& lage, bool ungekürzt) {
        const QRect fenster = inhalt->rect();
        EXPECT_FALSE(f->findChild<QWidget*>("Fahne")->geometry().intersects(
            f->findChild<QWidget*>("Endefahne")->geometry()))
            << lage;
        for (auto* w : inhalt->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(f) || w->objectName().isEmpty()) continue;
            const QRect r(w->mapTo(inhalt, QPoint(0, 0)), w->size());
            EXPECT_TRUE(fenster.contains(r))
                << lage << ": " << w->objectName().toStdString() << " liegt bei " << r.left() << ","
                << r.top() << " bis " << r.right() << "," << r.bottom();
        }
        for (auto* b : f->findChildren<ui::Bezeichnung*>()) {
            if (!b->isVisibleTo(f) || b->text().isEmpty()) continue;
            const QRect nötig = b->wordWrap() ? b->fontMetrics().boundingRect(QRect(0, 0, b->width(), 10000),
                                                                              Qt::TextWordWrap, b->text())
                                              : QRect(0, 0, b->fontMetrics().horizontalAdvance(b->text()),
                                                      b->fontMetrics().height());
            EXPECT_LE(nötig.width(), b->width())
                << lage << ": " << b->objectName().toStdString() << " \"" << b->beschriftung() << "\"";
            EXPECT_LE(nötig.height(), b->height()) << lage << ": " << b->objectName().toStdString();
            if (ungekürzt) {
                EXPECT_FALSE(b->text().contains(QChar(0x2026))) << lage << ": " << b->beschriftung();
            }
        }
    };
    prüfen("Monat 37", true);
    EXPECT_EQ(text(*f, "EntgeltA(1)"), "2.800,00");
    EXPECT_EQ(text(*f, "SummeB(2)"), "3.430,00");
    for (const int p : {1, 13, 181, 250, 300})
        for (const int h : {180, 300}) {
            ende->wertsetzen(h);
            zeit->wertsetzen(p);
            test::ereignisseabarbeiten();
            prüfen("P " + std::to_string(p) + ", H " + std::to_string(h), false);
        }
    zeit->wertsetzen(300);
    test::ereignisseabarbeiten();
    test::fotosichern(*f, "hoehergruppierung_ende");
    f->entladen();
}

// TVöD VKA, January 2016, EG 9 step 3 (3.250,00) into EG 10 step 2 (3.290,00): the footnote names the
// guarantee amount of 90,06 Euro (from 1.3.2015); moved back to February 2015, for which no amount is
// held, the footnote says so in its place and the new step shows its table pay alone.
TEST_F(Hoehergruppierungsfenster, GuaranteeNoteFollowsTheMonth) {
    SkriptMeldungen meldungen;
    auto* f = new Höhergruppierungsfenster(
        *Höhergruppierung::laden(test::vkafall2016(), year{2016} / January / day{1}, nullptr), meldungen, {});
    f->zeigen();
    test::ereignisseabarbeiten();
    const auto sichtbar = [&](const char* n) {
        auto* w = f->findChild<QWidget*>(n);
        return w && w->isVisibleTo(f);
    };
    EXPECT_EQ(text(*f, "Garantie"), "90,06 Euro");
    EXPECT_EQ(text(*f, "SummeB(2)"), "3.340,06");
    EXPECT_TRUE(sichtbar("Garantie"));
    EXPECT_FALSE(sichtbar("Garantiehinweis"));

    auto* zeit = f->findChild<ui::Rollbalken*>("ScrollVergangenheit");
    zeit->setFocus();
    test::tastesenden(*zeit, Qt::Key_PageUp);
    test::ereignisseabarbeiten();
    EXPECT_EQ(zeit->wert(), 37);
    EXPECT_EQ(text(*f, "Fahne"), " 37. Monat  = 01.01.2015");
    EXPECT_EQ(text(*f, "Garantiehinweis"),
              "  *) Der Garantiebetrag für Januar 2015 ist im Programm nicht hinterlegt; "
              "die Rechnung enthält keinen Garantiebetrag.");
    EXPECT_TRUE(sichtbar("Garantiehinweis"));
    for (const char* n : {"Label(0)", "Garantie", "Label(1)"})
        EXPECT_FALSE(sichtbar(n)) << n;
    EXPECT_EQ(text(*f, "SummeB(2)"), "3.290,00");
    auto* hinweis = f->findChild<ui::Bezeichnung*>("Garantiehinweis");
    EXPECT_LE(hinweis->fontMetrics().horizontalAdvance(hinweis->text()), hinweis->width());
    auto* inhalt = f->findChild<QWidget*>("Rollinhalt");
    ASSERT_NE(inhalt, nullptr);
    const QRect innen(hinweis->mapTo(inhalt, QPoint(0, 0)), hinweis->size());
    EXPECT_TRUE(inhalt->rect().contains(innen));
    test::fotosichern(*f, "hoehergruppierung_garantiehinweis");
    f->entladen();
}

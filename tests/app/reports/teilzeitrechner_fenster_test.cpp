// The part-time calculator in the real program: line icon 20 opens it in the print preview with its
// four boxes over the hours and days; Enter recalculates the page; values above twice the current
// ones are refused; closing asks whether the typed values go into the case ("Nein" leaves the case
// and its files byte for byte, "Ja" enters them as typed by hand); the PDF has neither boxes nor the
// preview's hint; the annual view refuses.

#include "../../casefiles/fallhilfen.h"
#include "../../platform/fotos.h"
#include "../briefvorschau.h"
#include "../hauptfenstertest.h"

#include "assistants/parttime/teilzeitrechner.h"
#include "basis/zahlformat.h"
#include "platform/druck/vorschauseiten.h"
#include "platform/ui/textfeld.h"
#include "platform/ui/zahlenfeld.h"

#include <QPushButton>

#include <algorithm>

namespace verdanto {
namespace {

constexpr const char* hinweis = "Die Wochenstunden und Arbeitstage können im Tabellenkopf verändert werden.";

class Teilzeitrechnertest : public test::Hauptfenstertest {
protected:
    // A tariff employee in May, 19,25 agreed hours typed into the main window.
    void teilzeitfall() {
        drücken("Mon4");
        fallsetzen({{2, 5}, {4, 10}, {5, 5}, {7, 2}});
        eintippen("t1", "19,25");
        ASSERT_EQ(m().zeilenwerte[1], 1925000);
        ASSERT_NE(m().zeilenwerte[0], 0);
    }
    Druckvorschau& öffnen() {
        drücken("extra20");
        return test::offenevorschau(*programm);
    }
    ui::Zahlenfeld& box(Druckvorschau& v, const char* name) {
        auto* feld = v.findChild<ui::Zahlenfeld*>(name);
        if (!feld) throw std::runtime_error(name);
        return *feld;
    }
    void boxtippen(ui::Zahlenfeld& feld, const std::string& text) {
        feld.setFocus();
        feld.selectAll();
        test::zeichentippen(feld, QString::fromStdString(text));
        test::tastesenden(feld, Qt::Key_Return);
        test::ereignisseabarbeiten();
    }
    bool hat(const std::string& text) {
        const auto t = test::vorschaublatt(*programm).texte();
        return std::any_of(t.begin(), t.end(), [&](const Textlauf& l) { return l.text == text; });
    }
    std::string abbild() {
        const Monatsrechnung& r = m();
        std::string s;
        auto anhängen = [&s](const auto& feld) {
            s.append(reinterpret_cast<const char*>(feld.data()), sizeof(feld[0]) * feld.size());
        };
        anhängen(r.zeilenauswahl);
        anhängen(r.zeilenwerte);
        anhängen(r.eingabewerte);
        anhängen(r.monatsrechenwerte);
        anhängen(r.basisbeträge);
        anhängen(r.teilzeitbeträge);
        anhängen(r.teispalte);
        return s;
    }
};

TEST_F(Teilzeitrechnertest, Icon20OpensEnterRedrawsAndNeinLeavesTheCase) {
    teilzeitfall();
    z().stand.bisdezember = false;
    const std::string vorher = abbild();
    const auto dateien = test::ordnerinhalt(z().stand.userpfad());

    Druckvorschau& v = öffnen();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.titel(), "Teilzeitrechner");
    EXPECT_TRUE(hat("T E I L Z E I T   -   R E C H N E R "));
    EXPECT_TRUE(hat(hinweis));
    EXPECT_TRUE(hat("19,25000"));
    ui::Zahlenfeld& vereinbart = box(v, "effektiv1");
    ui::Zahlenfeld& regulär = box(v, "effektiv0");
    EXPECT_TRUE(vereinbart.isVisibleTo(&v));
    EXPECT_EQ(vereinbart.inhalt(), "19,25000");
    // The box lies over the figure it replaces, on the page.
    EXPECT_EQ(vereinbart.parentWidget(), static_cast<QWidget*>(v.ansicht().seitenansicht()));
    test::fotosichern(v, "teilzeitrechner_vorschau");

    boxtippen(vereinbart, "30");
    EXPECT_TRUE(hat("30,00000"));
    EXPECT_FALSE(hat("19,25000"));

    // Above twice the regular hours: refused, the box shows the value accepted last.
    const double stunden = m().zeilenwerte[0] / 100000.0;
    const std::string alt = regulär.inhalt();
    meldungen.aufrufe.clear();
    boxtippen(regulär, "80");
    EXPECT_EQ(meldungen.letztertext(), "Der Wert darf höchstens doppelt so hoch sein wie bisher (" +
                                           zahlformatieren(2 * stunden, "##0.00000") + ").");
    EXPECT_EQ(regulär.inhalt(), alt);
    boxtippen(box(v, "bruch3"), "10");
    EXPECT_TRUE(hat("10,00000"));

    const std::string pdftext = test::vorschaupdf(*programm, "h39e_teilzeitrechner");
    EXPECT_EQ(pdftext.find("Die Wochenstunden und Arbeitstage"), std::string::npos) << pdftext;
    EXPECT_NE(pdftext.find("RECHNER"), std::string::npos) << pdftext;
    EXPECT_NE(pdftext.find("ARBEITGEBERAUFWAND"), std::string::npos) << pdftext;
    EXPECT_NE(pdftext.find("30,00000"), std::string::npos) << pdftext;

    meldungen.aufrufe.clear();
    meldungen.antworten = {antwortnein};
    klicken(*v.findChild<QPushButton*>("Command2"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(meldungen.letztertext(), übernahmefrage);
    EXPECT_EQ(abbild(), vorher);
    EXPECT_EQ(test::ordnerinhalt(z().stand.userpfad()), dateien);
    EXPECT_FALSE(z().stand.bisdezember);
}

TEST_F(Teilzeitrechnertest, JaEntersTheTypedHoursAsTypedByHand) {
    teilzeitfall();
    Druckvorschau& v = öffnen();
    boxtippen(box(v, "effektiv1"), "20");
    meldungen.antworten = {antwortja};
    klicken(*v.findChild<QPushButton*>("Command2"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(meldungen.letztertext(), übernahmefrage);
    EXPECT_EQ(m().zeilenwerte[1], 2000000);
    EXPECT_EQ(m().aktmonatssatz.werte[1], 2000000);
    EXPECT_EQ(m().änderung.änderungscode, 201);
    // Carried forward to the later months of the year.
    const Monatssatz dezember = satzholen<Monatssatz>(z().dateien.monat(12), z().stand.fallnummer);
    EXPECT_EQ(dezember.werte[1], 2000000);
}

TEST_F(Teilzeitrechnertest, UnchangedValuesCloseWithoutAQuestion) {
    teilzeitfall();
    Druckvorschau& v = öffnen();
    boxtippen(box(v, "effektiv1"), "19,25");
    meldungen.aufrufe.clear();
    klicken(*v.findChild<QPushButton*>("Command2"));
    test::ereignisseabarbeiten();
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

TEST_F(Teilzeitrechnertest, AnnualViewShowsTheWarning) {
    teilzeitfall();
    drücken("Mon12");
    meldungen.aufrufe.clear();
    drücken("extra20");
    EXPECT_EQ(meldungen.letztertext(),
              "Der Teilzeitrechner funktioniert nur für Monatsgehälter,\r"
              "da in den einzelnen Monaten unterschiedliche Einstellungen möglich sind.\r"
              "Eine jahresdurchschnittliche Darstellung ist noch nicht verfügbar.");
}

} // namespace
} // namespace verdanto

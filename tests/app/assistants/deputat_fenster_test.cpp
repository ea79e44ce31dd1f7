// The teaching-load factor window in the real program: line icon 24 opens it for the case month
// shown (only with line 23 on "Tage von normal"); typing computes the factor; "Übertragen" writes
// the factor into line 22 as a percentage and recalculates, carried on to December when that switch
// is on; another case month by then, Esc and "Drucken".

#include "../../platform/druck/druckpruefung.h"
#include "../../platform/fotos.h"
#include "../pdfhilfen.h"
#include "../programmtest.h"
#include "deputatfall.h"

#include "app/befehle_fenster.h"
#include "assistants/parttime/deputat_fenster.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/qtumgebung.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/textfeld.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QLineEdit>

#include <vector>

#include <cstdlib>
#include <map>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Deputattest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        fenster().resize(1400, 900);
        fenster().show();
        test::ereignisseabarbeiten();
        // 39 regular and 39 own weekly hours, 30 days, in March; line 10 without payments.
        klicken("Mon2");
        test::ereignisseabarbeiten();
        m().zeilenauswahl[10] = 0;
        test::deputatfallrechnen(*programm, 3900000, 3000000);
        test::ereignisseabarbeiten();
        meldungen.aufrufe.clear();
    }
    Monatsrechnung& m() { return programm->zustand.rechnung; }

    Deputatfenster* fensterdeputat() {
        test::ereignisseabarbeiten();
        for (auto* w : fenster().findChildren<QWidget*>("zahlenrechnen"))
            if (auto* f = dynamic_cast<Deputatfenster*>(w); f && !f->istentladen() && f->isVisible()) return f;
        return nullptr;
    }
    Deputatfenster& öffnen() {
        klicken("extra24");
        Deputatfenster* f = fensterdeputat();
        if (!f) throw std::runtime_error("kein Fenster: " + meldungen.letztertext());
        return *f;
    }
    static ui::Textfeld& feld(Deputatfenster& f, int i) {
        return *f.findChild<ui::Textfeld*>(QString("Deptage%1").arg(i));
    }
    static std::string text(Deputatfenster& f, const char* name) {
        return f.findChild<ui::Bezeichnung*>(name)->beschriftung();
    }
    // Types into a field as a user does: the old text selected, the new one typed over it.
    void tippen(Deputatfenster& f, int i, const std::string& eingabe) {
        ui::Textfeld& t = feld(f, i);
        t.setFocus();
        t.selectAll();
        test::zeichentippen(t, QString::fromStdString(eingabe));
        test::ereignisseabarbeiten();
    }
    void knopf(Deputatfenster& f, const char* name) {
        klicken(*f.findChild<QWidget*>(name));
        test::ereignisseabarbeiten();
    }
};

TEST_F(Deputattest, OpensWithTheCaseAndComputesWhileTyping) {
    Deputatfenster& f = öffnen();
    EXPECT_EQ(f.beschriftung().rfind("Teilzeitfaktor bei Deputatänderung im ", 0), 0u) << f.beschriftung();
    EXPECT_TRUE(f.beschriftung().find("MÄRZ") != std::string::npos || f.beschriftung().find("März") != std::string::npos)
        << f.beschriftung();
    EXPECT_FALSE(f.isModal());
    EXPECT_EQ(f.pos(), fenster().geometry().topLeft());
    const std::vector<std::string> erwartet = {"30", "0", "39", "39", "39", "39", "0", "0", "0", "0"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(feld(f, i).inhalt(), erwartet[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(feld(f, 0).maxLength(), 2);
    EXPECT_EQ(text(f, "TZFaktor"), "1,0000000");
    EXPECT_FALSE(f.findChild<QWidget*>("Label2")->isVisible());

    // 10 days in period 1: period 2 gets 20, the note shows, the case's line 10 stays.
    tippen(f, 0, "10");
    EXPECT_EQ(feld(f, 1).inhalt(), "20");
    tippen(f, 3, "19");
    tippen(f, 7, "30");
    EXPECT_EQ(text(f, "ErlPers0"), "10 / 30 * 2340 / 2340 =");
    EXPECT_EQ(text(f, "ErlPers1"), "20 / 30 * 1170 / 2340 =");
    EXPECT_EQ(text(f, "TZFaktor"), "0,6666667");
    EXPECT_EQ(text(f, "SuTage"), "30");
    EXPECT_TRUE(f.findChild<QWidget*>("Label2")->isVisible());
    EXPECT_EQ(m().zeilenauswahl[10], 0);

    // A comma arrives as a point; a letter, a minus and Backspace empty the field (the balancing
    // then gives period 2 the whole basis).
    tippen(f, 6, ",");
    EXPECT_EQ(feld(f, 6).inhalt(), ".");
    for (const auto& [taste, zeichen] : std::vector<std::pair<int, QString>>{
             {Qt::Key_A, "a"}, {Qt::Key_Minus, "-"}, {Qt::Key_Backspace, "\b"}}) {
        tippen(f, 0, "10");
        ui::Textfeld& t = feld(f, 0);
        t.setFocus();
        t.end(false);
        test::tastesenden(t, taste, zeichen);
        test::ereignisseabarbeiten();
        EXPECT_EQ(t.inhalt(), "") << taste;
        EXPECT_EQ(feld(f, 1).inhalt(), "30") << taste;
        EXPECT_TRUE(t.hasFocus());
    }
    // The minutes stop at 59.
    tippen(f, 8, "60");
    EXPECT_EQ(feld(f, 8).inhalt(), "6");
    test::fotosichern(f, "deputat_fenster");

    knopf(f, "SSCommand2");
    EXPECT_EQ(fensterdeputat(), nullptr);
    EXPECT_EQ(m().zeilenauswahl[10], 0);
    EXPECT_EQ(m().zeilenauswahl[21], 0);
}

// 39 h tariff, 31 h 12 min personal: factor 0,8 into line 22, recalculated and carried to December.
TEST_F(Deputattest, TransferWritesThePercentageAndCarriesItOn) {
    programm->zustand.stand.bisdezember = true;
    const auto februar = satzholen<Monatssatz>(programm->zustand.dateien.monat(2), programm->zustand.stand.fallnummer);
    Deputatfenster& f = öffnen();
    tippen(f, 2, "31");
    tippen(f, 6, "12");
    tippen(f, 3, "31");
    tippen(f, 7, "12");
    ASSERT_EQ(text(f, "TZFaktor"), "0,8000000");
    knopf(f, "SSCommand1");
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(fensterdeputat(), nullptr);
    EXPECT_EQ(m().zeilenauswahl[21], 2);
    EXPECT_EQ(m().zeilenwerte[0], 10000000);
    EXPECT_EQ(m().eingabewerte[1], 8000000);
    EXPECT_EQ(m().zeilenauswahl[10], 0);
    EXPECT_EQ(m().änderung.änderungscode, 904);
    EXPECT_EQ(m().änderung.druckwerte[8], 10000000);
    EXPECT_EQ(m().änderung.druckwerte[9], 8000000);
    EXPECT_FLOAT_EQ(programm->rechner.stand().teilzeitfaktor, 0.8f);
    for (int monat : {3, 12}) {
        const auto satz = satzholen<Monatssatz>(programm->zustand.dateien.monat(monat), programm->zustand.stand.fallnummer);
        EXPECT_EQ(satz.auswahlelement(21), 2) << monat;
        EXPECT_EQ(satz.werte[1], 8000000) << monat;
    }
    EXPECT_EQ(satzholen<Monatssatz>(programm->zustand.dateien.monat(2), programm->zustand.stand.fallnummer), februar);
}

TEST_F(Deputattest, TransferWithASecondPeriodMarksLine10) {
    programm->zustand.stand.bisdezember = false;
    const auto april = satzholen<Monatssatz>(programm->zustand.dateien.monat(4), programm->zustand.stand.fallnummer);
    Deputatfenster& f = öffnen();
    tippen(f, 0, "15");
    tippen(f, 3, "19");
    tippen(f, 7, "30");
    knopf(f, "SSCommand1");
    EXPECT_EQ(m().zeilenauswahl[10], 7);
    EXPECT_EQ(m().eingabewerte[1], 7500000);
    EXPECT_EQ(satzholen<Monatssatz>(programm->zustand.dateien.monat(4), programm->zustand.stand.fallnummer), april);
}

// The window stays open when the main window moves on; its transfer then refuses.
TEST_F(Deputattest, AnotherMonthRefusesTheTransfer) {
    Deputatfenster& f = öffnen();
    tippen(f, 2, "20");
    klicken("Mon3");
    test::ereignisseabarbeiten();
    ASSERT_EQ(fensterdeputat(), &f);
    const auto auswahl = m().zeilenauswahl;
    const auto werte = m().zeilenwerte;
    knopf(f, "SSCommand1");
    EXPECT_EQ(meldungen.letztertext(), "Das Fenster gehört zu einem anderen Monat. Bitte neu öffnen.");
    EXPECT_EQ(m().zeilenauswahl, auswahl);
    EXPECT_EQ(m().zeilenwerte, werte);
    EXPECT_EQ(fensterdeputat(), &f);
}

TEST_F(Deputattest, WithoutDaysNothingIsTransferred) {
    m().eingabewerte[2] = m().zeilenwerte[2] = 0;
    Deputatfenster& f = öffnen();
    EXPECT_EQ(feld(f, 0).inhalt(), "0");
    EXPECT_EQ(text(f, "TZFaktor"), "0,0000000");
    knopf(f, "SSCommand1");
    EXPECT_EQ(meldungen.letztertext(), "Bitte die Tage der Zeiträume eingeben.");
    EXPECT_EQ(m().zeilenauswahl[21], 0);
    EXPECT_EQ(m().zeilenwerte[1], 3900000);
    EXPECT_EQ(fensterdeputat(), &f);
}

TEST_F(Deputattest, OnlyWithDaysOfNormalInLine23) {
    m().zeilenauswahl[22] = 1;
    klicken("extra24");
    EXPECT_EQ(fensterdeputat(), nullptr);
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe.back().text, "Nur funktionsfähig bei \"Tage von normal in Zeile 23\"");
    EXPECT_EQ(meldungen.aufrufe.back().titel, "Ohne Funktion");
}

TEST_F(Deputattest, EscClosesAndEndsTheKeyboardMode) {
    Deputatfenster& f = öffnen();
    for (char c : std::string("A1"))
        test::tastesenden(fenster(), QChar(c).toUpper().unicode(), QString(QChar(c)));
    ASSERT_NE(fenster().befehle().tastenmodus().stufe(), 0);
    test::tastesenden(f, Qt::Key_Escape, QStringLiteral("\x1b"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(fensterdeputat(), nullptr);
    EXPECT_EQ(fenster().befehle().tastenmodus().stufe(), 0);
    EXPECT_EQ(element<ui::Bezeichnung>("Tastenstand").beschriftung(), "");
}

// "Drucken" puts the window's image on a page of the preview; as PDF it is one page with one picture.
TEST_F(Deputattest, PrintsTheWindowsImage) {
    Deputatfenster& f = öffnen();
    tippen(f, 0, "10");
    knopf(f, "SSCommand3");
    Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_TRUE(vorschau);
    const fs::path pdf = ordner / "deputat.pdf";
    ASSERT_TRUE(vorschau->ansicht().pdfspeichern(pdf.string())) << meldungen.letztertext();
    const auto liste = druckpruefung::werkzeug(QStringLiteral("pdfimages"),
                                               {QStringLiteral("-list"), QString::fromStdString(pdf.string())});
    ASSERT_TRUE(liste);
    EXPECT_EQ(QString::fromStdString(*liste).split('\n', Qt::SkipEmptyParts).size(), 3) << *liste;
    if (const char* fotos = std::getenv("VERDANTO_FOTOORDNER")) {
        fs::copy_file(pdf, fs::path(fotos) / "deputat_drucken.pdf", fs::copy_options::overwrite_existing);
        test::pdfseitenbilder(fs::path(fotos) / "deputat_drucken.pdf", 1, 1);
    }
}

} // namespace
} // namespace verdanto

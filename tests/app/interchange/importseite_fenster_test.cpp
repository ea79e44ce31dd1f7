// The menu entry "Import von HIS" opens the case import page of the program; the main window stays
// visible whichever way the page closes, and the corrections of a run open in their own window.

#include "../../interchange/hissatz.h"
#include "../programmtest.h"

#include "casefiles/programmjahre.h"
#include "dialog/seitencodes.h"
#include "dialog/tablett_fenster.h"
#include "interchange/importfehler_fenster.h"
#include "interchange/importseite.h"
#include "platform/ui/listenfeld.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include <map>

namespace verdanto {
namespace {

std::string satz(const std::string& name, std::map<int, std::string> felder = {}) {
    return test::hissatz(0, name, std::move(felder));
}

class Importseitenanbindungstest : public test::Programmtest {
protected:
    void SetUp() override { starten(true); }

    template <class W = QWidget> W& seitenelement(const char* name) {
        auto* w = offeneseite().findChild<W*>(name);
        if (!w) throw std::runtime_error(std::string("kein Element ") + name);
        return *w;
    }
    void seitenklick(const char* name) { klicken(seitenelement(name)); }
    // The file from the data folder (the second place) through the page's lists.
    void dateiwählen(const std::string& name) {
        seitenklick("SSCommand3");
        auto& orte = seitenelement<ui::Listenfeld>("Drive1");
        orte.listenindexsetzen(1);
        auto& dateien = seitenelement<ui::Listenfeld>("File1");
        for (int i = 0; i < dateien.anzahl(); ++i)
            if (dateien.eintrag(i) == name) {
                dateien.listenindexsetzen(i);
                return;
            }
        ADD_FAILURE() << "keine Datei " << name;
    }
    std::vector<Importfehler*> fehlerfenster() {
        std::vector<Importfehler*> v;
        for (QWidget* w : fenster().findChildren<QWidget*>("Importfehler", Qt::FindDirectChildrenOnly))
            if (auto* e = dynamic_cast<Importfehler*>(w); e && !e->istentladen()) v.push_back(e);
        return v;
    }
};

TEST_F(Importseitenanbindungstest, Y72ÖffnetDieImportseite) {
    Arbeitsstand& st = programm->zustand.stand;
    st.arbeitsjahr = 2018;
    st.userverzeichnis = "User007";
    st.arbeitsebene = ebeneplan;
    menü("Y72");
    ASSERT_EQ(seitencode(), importseitencode);
    Tablett& t = offeneseite();
    EXPECT_EQ(t.beschriftung(), seitenüberschrift(importseitencode));
    EXPECT_EQ(seitenelement<QLabel>("zeile0").text().toStdString(), "Import von Personalfällen");
    EXPECT_EQ(seitenelement<QLabel>("zeile9").text().toStdString(), "2018 User007  PLAN");
    EXPECT_FALSE(seitenelement("SSCommand4").isEnabled());
    EXPECT_TRUE(t.gitter1().isVisible());
    for (const auto& aufruf : meldungen.aufrufe)
        EXPECT_EQ(aufruf.text.find("noch nicht verfügbar"), std::string::npos) << aufruf.text;
    // "Hilfe" goes through the link router to the manual's page 68.
    st.akteinstellungssatz.herausgeberadresse = "https://verlag.example";
    seitenklick("SSCommand1");
    EXPECT_EQ(geöffneteseiten, std::vector<std::string>{"https://verlag.example/manual/68.htm"})
        << meldungen.letztertext();
}

// A refused file shows its message; the main window is visible after "Schließen", Esc and the
// close box, and the data stay as they were.
TEST_F(Importseitenanbindungstest, HauptfensterBleibtSichtbar) {
    fenster().show();
    ordner.datei("x.txt", satz("A"));
    const int fälle = programm->zustand.stand.fallanzahl;
    for (int weg = 0; weg < 3; ++weg) {
        menü("Y72");
        ASSERT_EQ(seitencode(), importseitencode);
        dateiwählen("x.txt");
        ASSERT_TRUE(seitenelement("SSCommand4").isEnabled());
        meldungen.aufrufe.clear();
        seitenklick("SSCommand4");
        ASSERT_EQ(meldungen.aufrufe.size(), 1u);
        EXPECT_EQ(meldungen.aufrufe[0].titel, "Falsche Datei");
        EXPECT_TRUE(fenster().isVisible());
        Tablett& t = offeneseite();
        if (weg == 0) {
            seitenklick("SSCommand2");
        } else if (weg == 1) {
            test::tastesenden(t, Qt::Key_Escape);
        } else {
            t.close();
        }
        test::ereignisseabarbeiten();
        EXPECT_EQ(seitencode(), 0) << weg;
        EXPECT_TRUE(fenster().isVisible()) << weg;
        EXPECT_FALSE(fenster().isHidden()) << weg;
    }
    EXPECT_EQ(programm->zustand.stand.fallanzahl, fälle);
}

TEST_F(Importseitenanbindungstest, KorrekturenImFensterDruckenUndEsc) {
    fenster().show();
    ordner.datei("korrektur.dat", satz("A", {{4, "17"}}) + satz("B"));
    const int fälle = programm->zustand.stand.fallanzahl;
    menü("Y72");
    seitenelement<ui::Zahlenfeld>("tdbnumber1").wertsetzen(fälle + 1);
    dateiwählen("korrektur.dat");
    seitenklick("SSCommand4");
    test::ereignisseabarbeiten();
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(programm->zustand.stand.fallanzahl, fälle + 2);
    EXPECT_TRUE(fenster().isVisible());
    const auto fehler = fehlerfenster();
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0]->liste().toPlainText().toStdString(),
              "Datensatz " + std::to_string(fälle + 1) +
                  ", Bundesland (Zeile 2) korrigiert von 17 auf 0 (Dateizeile 1)");

    // "Drucken" opens the list in the print preview.
    klicken(*fehler[0]->findChild<QWidget*>("Drucken"));
    ASSERT_NE(programm->vorschau().vorschau(), nullptr);
    EXPECT_EQ(programm->vorschau().vorschau()->titel(), "Fehler beim Import und ihre Handhabung:");
    programm->vorschau().vorschau()->schliessen();

    // Esc closes it and ends the keyboard command mode.
    test::tastesenden(fehler[0]->liste(), Qt::Key_Escape);
    test::ereignisseabarbeiten();
    EXPECT_TRUE(fehlerfenster().empty());
    EXPECT_TRUE(programm->tablett.tastenmodus().tasteignorieren);
    EXPECT_TRUE(fenster().isVisible());
}

} // namespace
} // namespace verdanto

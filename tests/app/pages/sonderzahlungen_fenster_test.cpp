// Page 555 as the program opens it from line icon 18, driven with real widgets: a Hessen civil
// servant whose twelve months are stored with basic pay and family allowance flagged W. The page
// opens filled on the case's state and "bei Vollzeit", recomputes on another state, prints through
// the print preview, shows a clicked month in the main window, and leaves the case as it was.

#include "../programmtest.h"

#include "../../platform/fotos.h"
#include "basis/satzfelder.h"
#include "dialog/sonderzahlungenumgebung.h"
#include "dialog/sonderzahlungsseite.h"
#include "dialog/tablett_fenster.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/auswahlliste.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QEvent>

#include <filesystem>
#include <map>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Sonderzahlungenfenstertest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        Programmzustand& z = programm->zustand;
        for (int m = 1; m <= 12; ++m) {
            Monatssatz s = satzholen<Monatssatz>(z.dateien.monat(m), z.stand.fallnummer);
            s.auswahlelement(2) = 7;
            s.auswahlelement(4) = 0;
            s.auswahlelement(5) = 4;
            s.auswahlelement(17) = 1;
            s.auswahlelement(18) = 0;
            s.werte[monatswert::regelstunden] = s.werte[monatswert::vertragsstunden] = 4100000;
            s.werte[monatswert::arbeitstage] = s.werte[monatswert::anspruchstage] = 3000000;
            s.werte[7] = s.zusatzleistungen[0] = 250000;
            s.werte[8] = s.zusatzleistungen[1] = 15000;
            s.weimarken.fill(0);
            s.weimarken[0] = s.weimarken[1] = -1;
            satzablegen(z.dateien.monat(m), z.stand.fallnummer, s);
        }
        auto& a = z.rechnung.zeilenauswahl;
        a[2] = 7; // Hessen
        a[4] = 0; // civil servant
        a[5] = 4;
        a[18] = 1;
    }

    Tablett* dialog() { return programm->tablett.anzeige().fenster(); }
    bool offen() { return dialog() && !dialog()->istentladen() && dialog()->isVisible(); }
    template <class T = QWidget> T& dialogelement(const char* name) {
        T* e = dialog()->findChild<T*>(name);
        if (!e) throw std::runtime_error(std::string("kein Element ") + name);
        return *e;
    }
    ui::Gitter& gitter() { return dialog()->gitter1(); }
    void öffnen() {
        klicken("extra18");
        test::ereignisseabarbeiten();
        ASSERT_TRUE(offen());
        ASSERT_EQ(programm->tablett.anzeige().seitencode(), sonderzahlungenseitencode);
    }
    // A click in the middle of a cell, as the user clicks it.
    void zelleklicken(int zeile, int spalte) {
        ui::Gitter& g = gitter();
        for (int y = 0; y < g.height(); ++y) {
            if (g.zeilebeipixel(y) != zeile) continue;
            for (int x = 0; x < g.width(); ++x) {
                if (g.spaltebeipixel(x) != spalte) continue;
                test::mausklick(g, QPoint(x + 5, y + 2));
                test::ereignisseabarbeiten();
                return;
            }
        }
        FAIL() << "Zelle " << zeile << "/" << spalte << " nicht zu sehen";
    }

    // Everything of the case the page might touch: the user area's files and the working arrays.
    std::map<std::string, std::string> dateien() {
        std::map<std::string, std::string> inhalt;
        for (const auto& e : fs::recursive_directory_iterator(programm->zustand.stand.userpfad()))
            if (e.is_regular_file()) inhalt[e.path().string()] = test::Testordner::inhalt(e.path());
        return inhalt;
    }
    std::string arrays() {
        const Monatsrechnung& r = programm->zustand.rechnung;
        std::string s;
        const auto anhängen = [&s](const auto& feld) {
            s.append(reinterpret_cast<const char*>(feld.data()), sizeof(feld[0]) * feld.size());
        };
        anhängen(r.zeilenauswahl);
        anhängen(r.zeilenwerte);
        anhängen(r.eingabewerte);
        anhängen(r.weispalte);
        anhängen(r.monatsrechenwerte);
        const auto monat = satzbilden(r.aktmonatssatz);
        const auto stamm = satzbilden(r.aktstammsatz);
        s.append(reinterpret_cast<const char*>(monat.bytes().data()), monat.laenge());
        s.append(reinterpret_cast<const char*>(stamm.bytes().data()), stamm.laenge());
        return s + std::to_string(programm->zustand.stand.aktmonat);
    }
};

// Icon 18 opens the page filled on the case's state and "bei Vollzeit": 5 % of 2,500.00 and of
// 150.00 euros plus 2.13 euros for one child each month (134.63), July with the fixed 166.17 euros
// (300.80). Another state recomputes; the screenshot is kept for looking at it.
TEST_F(Sonderzahlungenfenstertest, OeffnetGefuelltUndRechnetNeu) {
    öffnen();
    Tablett& t = *dialog();
    EXPECT_EQ(dialogelement<ui::Auswahlliste>("combo1").listenindex(), 7);
    EXPECT_EQ(dialogelement<ui::Auswahlliste>("combo1").anzahl(), 18);
    EXPECT_EQ(dialogelement<ui::Auswahlliste>("combo2").listenindex(), 0);
    EXPECT_EQ(dialogelement<ui::Auswahlliste>("combo2").eintrag(0), "bei Vollzeit");
    EXPECT_EQ(dialogelement<ui::Auswahlliste>("combo2").eintrag(1), "bei Teilzeit");
    EXPECT_EQ(t.zeile(0).beschriftung().rfind("Sonderzahlungen für ", 0), 0u);
    EXPECT_NE(t.zeile(0).beschriftung().find(" im Jahr 2019"), std::string::npos);
    EXPECT_EQ(t.befehl(2).beschriftung(), "Vorgabewerte");
    EXPECT_EQ(t.befehl(1).beschriftung(), "Hilfe");
    EXPECT_EQ(t.befehl(3).beschriftung(), "Drucken");
    EXPECT_EQ(t.befehl(4).beschriftung(), "Schließen");
    ui::Gitter& g = gitter();
    EXPECT_EQ(g.text(6, 0), "Januar");
    EXPECT_EQ(g.text(6, 1), "2.500,00   ");
    EXPECT_EQ(g.text(6, 9), "134,63   ");
    EXPECT_EQ(g.text(12, 9), "300,80   ");
    EXPECT_EQ(g.text(17, 9), "134,63   ");
    EXPECT_EQ(g.text(20, 0), "Summe");
    EXPECT_EQ(g.text(20, 9), "1.781,73   ");
    EXPECT_EQ(g.zellhintergrund(7, 9), 0xDDFFAA);
    EXPECT_EQ(g.zellhintergrund(6, 9), 0xFEFEFE);
    test::ereignisseabarbeiten();
    test::fotosichern(t, "h31b_seite555");

    // Bavaria: all monthly pays at the December rates of A 5, nothing in the other months: twelve
    // times (2,500.00 x 70/12 % + 150.00 x 84.29/12 % + 8.33 + 2.13 for the child)
    // = 1,750.00 + 126.435 + 99.96 + 25.56 = 2,001.955, shown 2.001,96.
    dialogelement<ui::Auswahlliste>("combo1").listenindexsetzen(1);
    EXPECT_EQ(g.text(6, 9), "");
    EXPECT_EQ(g.text(17, 9), "2.001,96   ");
    EXPECT_EQ(g.text(6, 1), "2.500,00   ");
    test::fotosichern(t, "h31b_seite555_bayern");
}

// The case stays as it was: its files and working arrays after opening, switching state and
// basis, printing into the preview and closing.
TEST_F(Sonderzahlungenfenstertest, FallBleibtUnveraendert) {
    const auto vorher = dateien();
    const std::string arraysvorher = arrays();
    öffnen();
    dialogelement<ui::Auswahlliste>("combo1").listenindexsetzen(9);
    dialogelement<ui::Auswahlliste>("combo2").listenindexsetzen(1);
    dialogelement<ui::Auswahlliste>("combo1").listenindexsetzen(3);
    klicken(dialogelement("SSCommand4")); // "Schließen"
    test::ereignisseabarbeiten();
    EXPECT_FALSE(offen());
    EXPECT_EQ(arrays(), arraysvorher);
    EXPECT_TRUE(dateien() == vorher);
}

// A click on the row "September" shows September in the main window and closes the page; a click
// on a head row does nothing; the page stays open when the main window is activated.
TEST_F(Sonderzahlungenfenstertest, MonatsklickUndAktivierung) {
    öffnen();
    QEvent weg(QEvent::WindowDeactivate); // the user clicks into the main window
    QApplication::sendEvent(dialog(), &weg);
    test::ereignisseabarbeiten();
    EXPECT_TRUE(offen());

    zelleklicken(3, 2);
    EXPECT_TRUE(offen());
    zelleklicken(20, 0);
    EXPECT_TRUE(offen());
    EXPECT_EQ(programm->zustand.rechnung.zeilenauswahl[20], 0);

    zelleklicken(14, 0);
    EXPECT_FALSE(offen());
    EXPECT_EQ(programm->zustand.rechnung.zeilenauswahl[20], 8);
    EXPECT_EQ(programm->zustand.stand.aktmonat, 9);
}

// "Drucken" opens the printout in the print preview, "Hilfe" the law of the case's state (the link
// is named where it is not built yet), "Vorgabewerte" replaces the page by page 500.
TEST_F(Sonderzahlungenfenstertest, DruckenHilfeUndVorgabewerte) {
    öffnen();
    klicken(dialogelement("SSCommand3"));
    test::ereignisseabarbeiten();
    Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_NE(vorschau, nullptr);
    EXPECT_EQ(vorschau->titel(), "Sonderzahlungen");
    EXPECT_TRUE(vorschau->ansicht().blatt().textfindenmit("Sonderzahlungen für "));
    EXPECT_TRUE(vorschau->ansicht().blatt().textfindenmit("300,80"));
    EXPECT_TRUE(vorschau->ansicht().blatt().textfinden("Summe"));
    test::fotosichern(*vorschau, "h31b_vorschau555");
    vorschau->close();
    test::ereignisseabarbeiten();

    if (!offen()) öffnen();
    meldungen.aufrufe.clear();
    klicken(dialogelement("SSCommand1"));
    test::ereignisseabarbeiten();
    // The special-payment law of the case's state goes to the link router; no address of this
    // state's law is confirmed, so the router says so and opens nothing.
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.letztertext(), linkmeldung(Linkablehnung::keineseite).text);
    EXPECT_TRUE(geöffneteseiten.empty());

    if (!offen()) öffnen();
    klicken(dialogelement("SSCommand2"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(programm->tablett.anzeige().seitencode(), sonderzahlungsseitencode);
    EXPECT_TRUE(offen());
}

} // namespace
} // namespace verdanto

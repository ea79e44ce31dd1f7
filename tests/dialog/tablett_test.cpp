#include "../platform/fotos.h"
#include "basis/meldungen.h"
#include "calc/betragsformat.h"
#include "dialog/erlaeuterungsseiten.h"
#include "dialog/seitencodes.h"
#include "dialog/tablettanzeige_fenster.h"
#include "erlaeuterungsfall.h"
#include "platform/druck/pdfflaeche.h"
#include "platform/qtumgebung.h"
#include "testhauptfenster.h"

#include <QCloseEvent>

#include <utility>

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;

namespace {

class Tabletttest : public QtTest {
protected:
    Rechenfall f;
    std::vector<std::string> hilfeaufrufe;
    // The pages whose sheet was asked for, with the rows they handed over.
    std::vector<std::pair<int, Erläuterungsseite>> blätter;
    Erläuterungsumgebung umgebung{
        f.zustand, f.rechner.stand(),
        [this](int seitencode, const Erläuterungsseite& seite) { blätter.emplace_back(seitencode, seite); },
        [] {
            return Svzweigtexte{"gesetzlich",
                                "14,6 %",
                                "Pflegeversicherung",
                                "Rentenversicherung",
                                "Arbeitslosenversicherung",
                                "kein Zusatzbeitrag"};
        },
        [this](const std::string& c, const std::string& p) { hilfeaufrufe.push_back(c + "/" + p); }};
    Seitenregister seiten;
    Tastenmodus tasten;
    int zurück = 0;
    std::unique_ptr<Tablettanzeige> anzeige;

    Tabletttest() {
        erläuterungsseiteneintragen(seiten, umgebung);
        anzeige = std::make_unique<Tablettanzeige>(seiten, f.zustand.stand, tasten, test::testhauptfenster);
        anzeige->beistandzurück = [this] { ++zurück; };
    }
    ~Tabletttest() override {
        anzeige.reset();
        ereignisseabarbeiten();
    }
    Tablett& t() {
        EXPECT_NE(anzeige->fenster(), nullptr);
        return *anzeige->fenster();
    }
    std::string zeile(int i) {
        auto* z = t().findChild<QLabel*>(QString("zeile%1").arg(i));
        return z ? z->text().toStdString() : "(fehlt)";
    }
    std::string kasten(int i) {
        auto* k = t().findChild<ui::Tafel*>(QString("Kasten%1").arg(i));
        return k ? k->beschriftung() : "(fehlt)";
    }
    void klicken(const char* name) {
        auto* w = t().findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        mausklick(*w, w->rect().center());
    }
    // The rows handed to the sheet are the page's labels and boxes.
    void wiegezeigt(const Erläuterungsseite& gezeigt, std::size_t zeilen) {
        ASSERT_EQ(gezeigt.zeilen.size(), zeilen);
        for (int r = 1; r < static_cast<int>(zeilen); ++r) {
            const Erläuterungszeile& z = gezeigt.zeilen[static_cast<std::size_t>(r)];
            EXPECT_EQ(z.text, zeile(r)) << r;
            if (z.betrag) EXPECT_EQ(*z.betrag, kasten(r)) << r;
        }
    }
    bool offen() {
        return anzeige->fenster() && !anzeige->fenster()->istentladen() && anzeige->fenster()->isVisible();
    }
    void rechnen(
        int monat, const Rechenfall::Eingaben& e = [](Monatsrechnung& m, int) { angestellter(m); }) {
        f.monatrechnen(monat, e);
    }
};

TEST_F(Tabletttest, JederCodeOeffnetSeineSeiteAnSeinemPlatz) {
    rechnen(0);
    for (const Seitencode& s : seitencodetabelle()) {
        anzeige->seitezeigen(s.code);
        ASSERT_TRUE(offen()) << s.code;
        const Rechteck r = tablettplatzieren(s.code, test::testhauptfenster());
        EXPECT_EQ(t().geometry(), t().eigenermassstab().rechteck(r.links, r.oben, r.breite, r.höhe))
            << s.code;
        EXPECT_EQ(t().beschriftung(), s.überschrift) << s.code;
        Tablettseite* seite = t().seite();
        if (s.code == 6) {
            EXPECT_NE(dynamic_cast<Steuererläuterungsseite*>(seite), nullptr);
            EXPECT_EQ(zeile(0), "Berechnung der Steuern");
        } else if (s.code == 29) {
            EXPECT_NE(dynamic_cast<Sverläuterungsseite*>(seite), nullptr);
        } else {
            EXPECT_EQ(zeile(0), s.überschrift) << s.code;
            EXPECT_EQ(zeile(1), nichtverfügbartext) << s.code;
        }
    }
    anzeige->schliessen();
}

TEST_F(Tabletttest, UnbekannterCodeOeffnetDenLeerenDialogAufDemStandardplatz) {
    anzeige->seitezeigen(4711);
    ASSERT_TRUE(offen());
    const Rechteck r = tablettplatzieren(23, test::testhauptfenster());
    EXPECT_EQ(t().geometry(), t().eigenermassstab().rechteck(r.links, r.oben, r.breite, r.höhe));
    EXPECT_EQ(zeile(1), nichtverfügbartext);
    test::fotosichern(t(), "h18_leer");
}

TEST_F(Tabletttest, DeaktivierungSchliesstNachCode) {
    const struct {
        int code;
        bool schliesst;
    } fälle[] = {{6, true},
                 {29, true},
                 {66, true},
                 {207, true},
                 {230, true},
                 {300, false},
                 {432, false},
                 {500, false},
                 {1237, false},
                 {208, false},
                 {8, true},
                 {4, false},
                 {133, false},
                 {199, false},
                 {3, true},
                 {299, true},
                 {200, false},
                 // the window of the missing tariff tables goes with the focus
                 {334, true}};
    rechnen(0);
    for (const auto& fall : fälle) {
        anzeige->seitezeigen(fall.code);
        QEvent weg(QEvent::WindowDeactivate);
        QApplication::sendEvent(&t(), &weg);
        EXPECT_EQ(!offen(), fall.schliesst) << "Code " << fall.code;
        anzeige->schliessen();
        ereignisseabarbeiten();
    }
}

TEST_F(Tabletttest, EscSchliesstUndBeendetDenTastenmodus) {
    tasten.tastenstufe = 2;
    tasten.tastenstand = "Y4";
    anzeige->seitezeigen(63);
    tastesenden(t(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(offen());
    EXPECT_TRUE(tasten.tasteignorieren);
    EXPECT_EQ(tasten.tastenstufe, 0);
    EXPECT_EQ(tasten.tastenstand, "");
}

TEST_F(Tabletttest, GehaltsvergleichGibtJahrEbeneMonatAufJedemWegZurueck) {
    const auto verstellen = [this] {
        f.zustand.stand.arbeitsjahr = 2018;
        f.zustand.stand.arbeitsebene = 2;
        f.zustand.stand.aktmonat = 7;
    };
    const auto prüfen = [this](const char* weg) {
        EXPECT_EQ(f.zustand.stand.arbeitsjahr, 2019) << weg;
        EXPECT_EQ(f.zustand.stand.arbeitsebene, 0) << weg;
        EXPECT_EQ(f.zustand.stand.aktmonat, 1) << weg;
    };
    f.zustand.stand.arbeitsebene = 0;
    f.zustand.stand.aktmonat = 1;

    anzeige->seitezeigen(300);
    verstellen();
    tastesenden(t(), Qt::Key_Escape, QStringLiteral("\x1b"));
    prüfen("Esc");

    anzeige->seitezeigen(300);
    verstellen();
    QCloseEvent schliessen;
    QApplication::sendEvent(&t(), &schliessen);
    prüfen("Schließfeld");

    anzeige->seitezeigen(300);
    verstellen();
    anzeige->seitezeigen(29); // the next page closes the comparison
    prüfen("nächste Seite");
    EXPECT_EQ(zurück, 3);
    anzeige->schliessen();
    EXPECT_EQ(zurück, 3) << "other pages give nothing back";
}

TEST_F(Tabletttest, SteuerseiteZeigtDieBerechnungUndFolgtJederNeuberechnung) {
    f.zustand.rechnung.zeilenauswahl[20] = 0;
    rechnen(0);
    anzeige->seitezeigen(6);
    EXPECT_EQ(zeile(15), "15. Nr. 14 = voller Monat");
    EXPECT_EQ(kasten(16), "262,41    ");
    EXPECT_EQ(kasten(1), "2.365,02    ");
    EXPECT_FALSE(t().findChild<ui::Tafel*>("Kasten0")->isVisible());
    EXPECT_EQ(t().findChild<ui::Tafel*>("Kasten16")->hintergrundfarbe(), orange);
    test::fotosichern(t(), "h18_steuer");

    rechnen(0, [](Monatsrechnung& m, int) {
        angestellter(m);
        wahl(m, 22, 0);
        eingabe(m, 2, 3100000);
        eingabe(m, 3, 1500000);
    });
    anzeige->nachberechnung();
    EXPECT_EQ(zeile(15), "15. Nr. 14 / 15 * 31 = voller Monat");
    EXPECT_EQ(kasten(16), betragformatieren(-f.gespeichert(0).werte[monatswert::lohnsteuerwert]) + "   ");

    f.zustand.stand.fallnamen = {"Meier, Anna"};
    f.zustand.stand.fallnummer = 1;
    klicken("SSCommand1");
    // The sheet is asked for with the rows the page shows, texts and boxes alike.
    ASSERT_EQ(blätter.size(), 1u);
    EXPECT_EQ(blätter[0].first, steuerseitencode);
    const Erläuterungsseite& gezeigt = blätter[0].second;
    wiegezeigt(gezeigt, 34);
    EXPECT_EQ(gezeigt.zeilen[16].text, "16. Lohnsteuer aus Nr. 15 / 31 * 15");
    EXPECT_TRUE(offen());
    klicken("SSCommand2");
    EXPECT_FALSE(offen());
}

TEST_F(Tabletttest, DieMonatsrechnungBautDieOffeneSeiteNeu) {
    Seitenregister eigeneseiten;
    Tablettanzeige eigeneanzeige(eigeneseiten, f.zustand.stand, tasten, test::testhauptfenster);
    Seitennachführung nachführung(eigeneanzeige);
    Monatsrechnungsdienst rechner(f.meldungen, f.anzeige, nachführung);
    const Erläuterungsumgebung eigene{f.zustand, rechner.stand(), {}, {}, {}};
    erläuterungsseiteneintragen(eigeneseiten, eigene);
    const auto januarrechnen = [&](const Rechenfall::Eingaben& e) {
        f.zustand.stand.aktmonat = 1;
        fallmonatholen(f.zustand, f.dienste);
        monatstagesetzen(f.zustand.rechnung, 2019);
        e(f.zustand.rechnung, 0);
        rechner.monatberechnen(f.zustand);
    };
    const auto zeile15 = [&] {
        return eigeneanzeige.fenster()->findChild<QLabel*>("zeile15")->text().toStdString();
    };
    januarrechnen([](Monatsrechnung& m, int) { angestellter(m); });
    eigeneanzeige.seitezeigen(6);
    EXPECT_EQ(zeile15(), "15. Nr. 14 = voller Monat");
    januarrechnen([](Monatsrechnung& m, int) {
        angestellter(m);
        wahl(m, 22, 0);
        eingabe(m, 2, 3100000);
        eingabe(m, 3, 1500000);
    });
    EXPECT_EQ(zeile15(), "15. Nr. 14 / 15 * 31 = voller Monat");
    eigeneanzeige.schliessen();
}

TEST_F(Tabletttest, EinKlickAufEineTextzeileSchliesstDieErlaeuterung) {
    rechnen(0);
    anzeige->seitezeigen(29);
    klicken("zeile3");
    EXPECT_FALSE(offen());
}

TEST_F(Tabletttest, SvSeiteMitGrenzentabelleDruckenUndHilfe) {
    for (int m = 0; m <= 2; ++m)
        rechnen(m);
    anzeige->seitezeigen(29);
    EXPECT_EQ(zeile(0), " MÄR. 2019");
    EXPECT_EQ(zeile(14), "-  in der Krankenversicherung");
    auto* gitter = t().findChild<ui::Gitter*>("MSFlexGrid1");
    ASSERT_NE(gitter, nullptr);
    EXPECT_TRUE(gitter->isVisible());
    EXPECT_EQ(gitter->text(8, 0), "MÄRZ");
    EXPECT_EQ(gitter->text(9, 1), "");
    EXPECT_EQ(gitter->text(19, 1), "Verwendbar in Folgemonaten");
    EXPECT_EQ(gitter->zellhintergrund(19, 3), hellgelb);
    test::fotosichern(t(), "h18_sv");

    klicken("SSCommand3");
    EXPECT_EQ(hilfeaufrufe, std::vector<std::string>{"111/20420"});
    klicken("SSCommand1");
    ASSERT_EQ(blätter.size(), 1u);
    EXPECT_EQ(blätter[0].first, svseitencode);
    const Erläuterungsseite& gezeigt = blätter[0].second;
    wiegezeigt(gezeigt, 25);
    klicken("SSCommand2");
    EXPECT_FALSE(offen());
}

TEST_F(Tabletttest, DasLeerenNimmtGitterUndRoteKaestenZurueck) {
    rechnen(0);
    anzeige->seitezeigen(29);
    Tablett& fenster = t();
    ASSERT_TRUE(fenster.gitter1().isVisible());
    fenster.leeren();
    EXPECT_FALSE(fenster.gitter1().isVisible());
    EXPECT_FALSE(fenster.kasten(20).isVisible());
    EXPECT_FALSE(fenster.kasten(20).fett());
    EXPECT_EQ(fenster.kasten(20).schriftfarbe(), textschwarz);
    EXPECT_FALSE(fenster.zeile(0).isVisible());
    // The next page starts from a fresh dialog.
    anzeige->seitezeigen(6);
    EXPECT_FALSE(t().hatgitter1());
}

TEST_F(Tabletttest, DerDialogWirktAufDasHauptfenster) {
    std::vector<std::string> log;
    bool rückrechnung = false;
    Hauptfensterwirkung& w = anzeige->wirkung;
    w.hinweisleeren = [&] { log.push_back("Hinweis leer"); };
    w.tastenstandleeren = [&] { log.push_back("Tastenstand leer"); };
    w.geschlossen = [&] { log.push_back("geschlossen"); };
    w.rückrechnungbeenden = [&] { return std::exchange(rückrechnung, false); };
    w.neuzeichnenfreigeben = [&] { log.push_back("Neuzeichnen frei"); };
    w.seitencodegeändert = [&](int c) { log.push_back("Seite " + std::to_string(c)); };
    const auto protokoll = [&] { return std::exchange(log, {}); };
    const auto deaktivieren = [this] {
        QEvent weg(QEvent::WindowDeactivate);
        QApplication::sendEvent(&t(), &weg);
    };
    using Log = std::vector<std::string>;
    rechnen(0);

    anzeige->seitezeigen(63);
    EXPECT_EQ(protokoll(), (Log{"Hinweis leer", "Seite 63"}));
    anzeige->seitezeigen(555); // the special payments keep the hint they set
    EXPECT_EQ(protokoll(), (Log{"geschlossen", "Seite 0", "Seite 555"}));
    tastesenden(t(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(protokoll(), (Log{"Tastenstand leer", "geschlossen", "Seite 0"}));

    // The pointer over the free area empties the hint.
    anzeige->seitezeigen(432);
    protokoll();
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(&t(), &bewegung);
    EXPECT_EQ(protokoll(), (Log{"Hinweis leer"}));

    // A page that stays open on deactivation closes when the net-to-gross search ran: the search
    // ends with the dialog as on the deductions page.
    rückrechnung = true;
    deaktivieren();
    EXPECT_FALSE(offen());
    EXPECT_FALSE(rückrechnung);
    EXPECT_EQ(protokoll(), (Log{"geschlossen", "Seite 0"}));

    // The missing tariff tables: a page that opens over an open dialog keeps it; losing the focus
    // releases the main window's redraw lock and closes it.
    anzeige->seitezeigen(63);
    Tablett* offenesfenster = &t();
    anzeige->seitezeigen(334);
    EXPECT_EQ(&t(), offenesfenster);
    EXPECT_EQ(t().beschriftung(), seitenüberschrift(334));
    protokoll();
    deaktivieren();
    EXPECT_FALSE(offen());
    EXPECT_EQ(protokoll(), (Log{"Neuzeichnen frei", "geschlossen", "Seite 0"}));
}

TEST_F(Tabletttest, DerBildknopfFuehrtZuDenStammdaten) {
    anzeige->seitezeigen(179);
    ui::Bildknopf& dyn = t().dyn();
    dyn.sichtbarsetzen(true);
    EXPECT_TRUE(dyn.hatbild());
    EXPECT_EQ(dyn.objectName(), "Dyn");
    test::mausklick(dyn, dyn.rect().center());
    ereignisseabarbeiten();
    ASSERT_TRUE(offen());
    EXPECT_EQ(anzeige->seitencode(), 23);
    EXPECT_EQ(t().beschriftung(), "Stammdaten");
    EXPECT_FALSE(t().hatdyn()) << "the next page starts without the button";
}

} // namespace

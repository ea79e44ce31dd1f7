#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/bildknopf.h"
#include "platform/ui/datumseingabe.h"
#include "platform/ui/farben.h"
#include "platform/ui/fenster.h"
#include "platform/ui/gitter.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/listenfeld.h"
#include "platform/ui/monatskalender.h"
#include "platform/ui/optionsknopf.h"
#include "platform/ui/rahmen.h"
#include "platform/ui/reihe.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "platform/ui/zahlenfeld.h"
#include "../qtumgebung.h"

#include <QDir>
#include <QPainter>

using namespace verdanto;
using namespace verdanto::ui;
using verdanto::test::QtTest;

namespace {

constexpr Farbwert grau = rgbfarbe(192, 192, 191);
constexpr Farbwert gelb = rgbfarbe(255, 255, 0);

// A sample window with most kinds, laid out in twips like a dialog page.
class Musterfenster : public Fenster {
public:
    explicit Musterfenster(double dpi)
        : mon(this, [](int i, Tafel& t) {
              t.lagesetzen(120 + i * 600, 120, 580, 330);
              t.beschriftungsetzen(i == 3 ? "Jahr" : "M" + std::to_string(i + 1));
              t.hintergrundfarbesetzen(i == 1 ? rgbfarbe(255, 200, 120) : grau);
              t.aussenkantesetzen(i == 1 ? Kante::vertieft : Kante::erhaben);
              t.umrisssetzen(i == 2);
              t.kantenbreitesetzen(i == 1 ? 2 : 1);
          }) {
        massstabsetzen(Massstab(dpi));
        beschriftungsetzen("Muster");
        lagesetzen(0, 0, 9600, 6000);
        hintergrundfarbesetzen(rgbfarbe(236, 236, 236));
        mon.anlegen(0, 3);

        auto* rahmen = new Rahmen(this);
        rahmen->beschriftungsetzen("Optionen");
        rahmen->lagesetzen(120, 600, 2600, 1300);
        auto* a = new Optionsknopf(rahmen);
        a->beschriftungsetzen("West");
        a->lagesetzen(150, 300, 2200, 300);
        a->wertsetzen(true);
        auto* b = new Optionsknopf(rahmen);
        b->beschriftungsetzen("Ost");
        b->lagesetzen(150, 650, 2200, 300);
        auto* kasten = new Kontrollkasten(rahmen);
        kasten->beschriftungsetzen("versicherungsfrei");
        kasten->lagesetzen(150, 950, 2200, 300);
        kasten->wertsetzen(true);

        auto* bezeichnung = new Bezeichnung(this);
        bezeichnung->beschriftungsetzen("Betrag:");
        bezeichnung->lagesetzen(2900, 650, 1000, 300);
        auto* eingabe = new Zahlenfeld(this);
        eingabe->nachkommastellensetzen(2);
        eingabe->wertsetzen(1234.5);
        eingabe->lagesetzen(3900, 600, 1500, 330);
        auto* ergebnis = new Textfeld(this);
        ergebnis->stilsetzen(Feldstil::ergebnis);
        ergebnis->inhaltsetzen("3.456,78");
        ergebnis->ausrichtungsetzen(Ausrichtung::rechts);
        ergebnis->hintergrundfarbesetzen(gelb);
        ergebnis->lagesetzen(3900, 1000, 1500, 330);
        auto* datum = new Datumseingabe(this);
        datum->inhaltsetzen("01.04.2019");
        datum->lagesetzen(3900, 1400, 1500, 330);

        auto* liste = new Auswahlliste(this);
        for (const char* e : {"Steuerklasse I", "Steuerklasse II"})
            liste->hinzufügen(e);
        liste->listenindexsetzen(0);
        liste->lagesetzen(5600, 600, 1900, 330);
        auto* listenfeld = new Listenfeld(this);
        for (const char* e : {"AOK", "BKK", "DAK", "TK"})
            listenfeld->hinzufügen(e);
        listenfeld->listenindexsetzen(2);
        listenfeld->lagesetzen(5600, 1000, 1900, 900);
        auto* balken = new Rollbalken(this);
        balken->maximumsetzen(100);
        balken->wertsetzen(60);
        balken->lagesetzen(120, 2000, 5300, 255);

        auto* knopf = new Befehlsknopf(this);
        knopf->beschriftungsetzen("Schließen");
        knopf->lagesetzen(7700, 600, 1700, 400);
        auto* bild = new Bildknopf(this);
        QPixmap zeichen(24, 24);
        zeichen.fill(Qt::transparent);
        QPainter maler(&zeichen);
        maler.setBrush(Qt::darkGreen);
        maler.drawEllipse(2, 2, 20, 20);
        maler.end();
        bild->bildsetzen(zeichen);
        bild->beschriftungsetzen("f10");
        bild->lagesetzen(7700, 1100, 900, 700);

        gitter = new Gitter(this);
        gitter->lagesetzen(120, 2400, 5300, 3400);
        gitter->zeilensetzen(14);
        gitter->spaltensetzen(4);
        gitter->spaltenbreitesetzen(0, 1400);
        for (int s = 1; s < 4; ++s)
            gitter->spaltenbreitesetzen(s, 1200);
        const char* köpfe[] = {"Monat", "Brutto", "Netto", "Steuer"};
        for (int s = 0; s < 4; ++s)
            gitter->textsetzen(0, s, köpfe[s]);
        const char* monate[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
        for (int z = 1; z <= 12; ++z) {
            gitter->textsetzen(z, 0, monate[z - 1]);
            gitter->textsetzen(z, 1, "3.100,00");
            gitter->textsetzen(z, 2, "2.045,17");
            gitter->textsetzen(z, 3, "412,08");
        }
        gitter->verbindensetzen(true);
        gitter->zeileverbindensetzen(13, true);
        gitter->textsetzen(13, 0, "Summe");
        gitter->textsetzen(13, 1, "keine Angabe");
        gitter->textsetzen(13, 2, "keine Angabe");
        gitter->zellhintergrundsetzen(3, 2, gelb);
        gitter->zellfettsetzen(3, 2, true);
        gitter->zellschriftfarbesetzen(4, 3, rgbfarbe(200, 0, 0));
        gitter->zellunterstrichensetzen(5, 1, true);
        gitter->zellausrichtungsetzen(13, 1, Ausrichtung::mitte);
        gitter->zeilenhöhesetzen(6, 0); // June hidden

        kalender = new Monatskalender(this);
        kalender->datumsetzen(2019, 4, 15);
        kalender->tagmarkieren(2019, 4, 19);
        kalender->tagmarkieren(2019, 4, 22, rgbfarbe(150, 220, 150));
        kalender->lagesetzen(5600, 2400, 3800, 3400);
    }

    Reihe<Tafel> mon;
    Gitter* gitter = nullptr;
    Monatskalender* kalender = nullptr;
};

class Bildschirmfoto : public QtTest {};

TEST_F(Bildschirmfoto, MusterfensterBei96Und144Dpi) {
    for (double dpi : {96.0, 144.0}) {
        Musterfenster fenster(dpi);
        fenster.show();
        QImage bild = fenster.grab().toImage();
        QString datei =
            QDir::temp().filePath(QStringLiteral("verdanto_kit_%1dpi.png").arg(static_cast<int>(dpi)));
        ASSERT_TRUE(bild.save(datei)) << datei.toStdString();
        Massstab m(dpi);
        EXPECT_EQ(bild.size(), QSize(m.pixel(9600), m.pixel(6000)));
        // Inside the first month panel, away from its caption and bevel.
        EXPECT_EQ(bild.pixelColor(m.pixel(120 + 40), m.pixel(120 + 165)), qtfarbe(grau));
        // The yellow cell (row 3, column 2) of the grid.
        QRect gitter = fenster.gitter->geometry();
        int x = gitter.x() + m.pixel(1400 + 1200) + 3;
        int zeile3 = -1;
        for (int p = 0; p < gitter.height(); ++p)
            if (fenster.gitter->zeilebeipixel(p) == 3) {
                zeile3 = p;
                break;
            }
        ASSERT_GE(zeile3, 0);
        EXPECT_EQ(bild.pixelColor(x, gitter.y() + zeile3 + 2), QColor(255, 255, 0));
    }
}

} // namespace

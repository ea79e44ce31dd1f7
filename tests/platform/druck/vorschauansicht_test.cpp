#include "platform/druck/pdfflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/druck/vorschauseiten.h"

#include "druckpruefung.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace verdanto;
using namespace verdanto::druckpruefung;

namespace {

// The sample report, then a second page with a list long enough to need a third.
void langerbericht(Zeichenflaeche& f) {
    beispielbericht(f);
    f.neueseite();
    f.scalemode(Masseinheit::zoll);
    f.fontsize(12);
    f.currentx(0.3);
    f.zeiledrucken("Anlage");
    f.fontsize(10);
    for (int i = 1; i <= 90; ++i) {
        f.currentx(0.3);
        f.zeiledrucken("Position " + std::to_string(i));
    }
}

class VorschauTest : public ::testing::Test {
protected:
    void SetUp() override { anwendungsicherstellen(); }

    std::shared_ptr<const Schriftsammlung> schriften = std::make_shared<const Schriftsammlung>();
    SkriptMeldungen meldungen;
    Aufzeichnungsflaeche drucker{Seitenformat{}, schriften};
};

std::vector<std::string> textevon(const std::vector<Seite>& seiten) {
    std::vector<std::string> texte;
    for (const auto& s : seiten) {
        for (const auto& t : s.texte())
            texte.push_back(std::to_string(s.nummer) + ":" + t.text);
    }
    return texte;
}

} // namespace

TEST_F(VorschauTest, ZeigtDieSeitenDesBerichts) {
    Vorschauansicht vorschau(langerbericht, Ausrichtung::hochformat, drucker, meldungen, Seitenformat{},
                             schriften);
    vorschau.resize(900, 700);
    vorschau.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(vorschau.seitenzahl(), 3u);
    EXPECT_TRUE(vorschau.blatt().textfinden("Position 90"));
    EXPECT_TRUE(drucker.dokumente().empty()); // nothing printed yet

    const QImage bildschirm = vorschau.grab().toImage();
    bildschirm.save(QString::fromStdString(ausgabepfad("vorschau.png")));
    // The grey band of the first page, found where the layout put it inside the page rectangle.
    auto* seiten = vorschau.seitenansicht();
    const QRect erste = seiten->seitenrechteck(0);
    const double dpi = seiten->logicalDpiX();
    const QPoint band =
        seiten->mapTo(&vorschau, erste.topLeft() + QPoint(static_cast<int>((randzoll + 5.0) * dpi),
                                                          static_cast<int>((randzoll + 1.15) * dpi)));
    EXPECT_EQ(bildschirm.pixel(band), qRgb(240, 240, 240));
    const QPoint papier = seiten->mapTo(&vorschau, erste.topLeft() + QPoint(static_cast<int>(5.0 * dpi), 5));
    EXPECT_EQ(bildschirm.pixel(papier), qRgb(255, 255, 255));
    EXPECT_EQ(seiten->seitenrechteck(1).top(), erste.bottom() + 1 + 16);
    EXPECT_TRUE(seiten->seitenrechteck(3).isNull());

    // Scrolling down brings the last page into view.
    auto* rollen = vorschau.rollbereich()->verticalScrollBar();
    EXPECT_GT(rollen->maximum(), 0);
    rollen->setValue(rollen->maximum());
    QCoreApplication::processEvents();
    const QImage unten = vorschau.grab().toImage();
    unten.save(QString::fromStdString(ausgabepfad("vorschau_unten.png")));
}

TEST_F(VorschauTest, DruckenAusDerVorschauInsPdfGibtDieselbenSeiten) {
    Vorschauansicht vorschau(langerbericht, Ausrichtung::hochformat, drucker, meldungen, Seitenformat{},
                             schriften);
    const std::string ausvorschau = ausgabepfad("vorschau_gedruckt.pdf");
    ASSERT_TRUE(vorschau.pdfspeichern(ausvorschau));

    const std::string direkt = ausgabepfad("vorschau_direkt.pdf");
    PdfFlaeche pdf(direkt, meldungen, Seitenformat{}, schriften);
    langerbericht(pdf);
    pdf.dokumentbeenden();
    for (int seite = 1; seite <= 3; ++seite) {
        const std::string text = pdftext(ausvorschau, seite);
        EXPECT_FALSE(text.empty()) << seite;
        EXPECT_EQ(text, pdftext(direkt, seite)) << seite;
    }
    const std::string alles = pdftext(ausvorschau);
    EXPECT_EQ(std::count(alles.begin(), alles.end(), '\f'), 3); // one form feed after each page
    // And what the screen shows is what the file holds.
    std::vector<Seite> gezeigt;
    for (const Seite* s : vorschau.blatt().alleseiten())
        gezeigt.push_back(*s);
    EXPECT_TRUE(inreihenfolge(pdftext(ausvorschau),
                              {"Gehaltsabrechnung Januar", "Spalte 34", "Anlage", "Position 90"}));
    EXPECT_EQ(gezeigt.size(), 3u);
    EXPECT_TRUE(meldungen.aufrufe.empty());
}

TEST_F(VorschauTest, DruckenFuehrtDenBerichtMitDenParameternDesStartsAufDemDruckerAus) {
    int laeufe = 0;
    std::string empfaenger = "Frau Meier";
    Bericht bericht = [empfaenger, &laeufe](Zeichenflaeche& f) {
        ++laeufe;
        f.zeiledrucken(empfaenger);
    };
    Vorschauansicht vorschau(bericht, Ausrichtung::querformat, drucker, meldungen, Seitenformat{}, schriften);
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::querformat); // set at launch, stays for later jobs
    ASSERT_EQ(vorschau.blatt().alleseiten().size(), 1u);
    EXPECT_EQ(vorschau.blatt().alleseiten()[0]->ausrichtung, Ausrichtung::querformat);

    // Another report turns the printer to portrait meanwhile; "Drucken" still prints as launched.
    empfaenger = "Herr Schulz";
    drucker.ausrichtung(Ausrichtung::hochformat);
    int gedruckt = 0;
    QObject::connect(&vorschau, &Vorschauansicht::gedruckt, [&] { ++gedruckt; });
    vorschau.druckknopf()->click();
    EXPECT_EQ(laeufe, 2);
    EXPECT_EQ(gedruckt, 1);
    ASSERT_EQ(drucker.dokumente().size(), 1u);
    EXPECT_TRUE(drucker.dokumente()[0].beendet);
    EXPECT_EQ(drucker.dokumente()[0].seiten[0].ausrichtung, Ausrichtung::querformat);
    EXPECT_EQ(textevon(drucker.dokumente()[0].seiten), textevon(vorschau.blatt().seiten()));
    EXPECT_TRUE(drucker.textfinden("Frau Meier"));
}

TEST_F(VorschauTest, ZoomUndMausrad) {
    Vorschauansicht vorschau(beispielbericht, Ausrichtung::hochformat, drucker, meldungen, Seitenformat{},
                             schriften);
    vorschau.resize(900, 700);
    vorschau.show();
    QCoreApplication::processEvents();
    auto* seiten = vorschau.seitenansicht();
    const int breite = seiten->seitenrechteck(0).width();
    vorschau.zoomsetzen(2.0);
    EXPECT_NEAR(seiten->seitenrechteck(0).width(), 2 * breite, 1);
    EXPECT_EQ(vorschau.zoomwahl()->currentText(), "200 %");
    vorschau.zoomsetzen(100);
    EXPECT_EQ(vorschau.zoom(), 4.0);
    vorschau.zoomsetzen(std::nan(""));
    EXPECT_EQ(vorschau.zoom(), 4.0);
    vorschau.zoomsetzen(0.6);
    EXPECT_EQ(vorschau.zoomwahl()->currentText(), "60 %");

    // Ctrl + wheel steps through the zoom levels; the plain wheel scrolls.
    vorschau.zoomsetzen(1.0);
    auto rad = [&](Qt::KeyboardModifiers tasten, int delta) {
        QWheelEvent ereignis(QPointF(50, 50), seiten->mapToGlobal(QPointF(50, 50)), QPoint(),
                             QPoint(0, delta), Qt::NoButton, tasten, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(seiten, &ereignis);
    };
    rad(Qt::ControlModifier, 120);
    EXPECT_EQ(vorschau.zoom(), 1.25);
    rad(Qt::ControlModifier, -120);
    rad(Qt::ControlModifier, -120);
    EXPECT_EQ(vorschau.zoom(), 0.75);
    rad(Qt::NoModifier, -120);
    EXPECT_EQ(vorschau.zoom(), 0.75);
    // The combo box sets the zoom too.
    const int index = vorschau.zoomwahl()->findText("150 %");
    ASSERT_GE(index, 0);
    vorschau.zoomwahl()->setCurrentIndex(index);
    emit vorschau.zoomwahl()->activated(index);
    EXPECT_EQ(vorschau.zoom(), 1.5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(vorschau.rollbereich()->horizontalScrollBar()->isVisible());
    vorschau.grab().save(QString::fromStdString(ausgabepfad("vorschau_zoom150.png")));
}

TEST_F(VorschauTest, EinScheiternderBerichtGibtEineMeldungUndDrucktNichts) {
    bool scheitern = false;
    Bericht bericht = [&scheitern](Zeichenflaeche& f) {
        f.zeiledrucken("Anfang");
        if (scheitern) throw std::runtime_error("Monatsdatei fehlt");
    };
    Vorschauansicht vorschau(bericht, Ausrichtung::hochformat, drucker, meldungen, Seitenformat{}, schriften);
    EXPECT_EQ(vorschau.seitenzahl(), 1u);
    scheitern = true;
    vorschau.drucken();
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.letztertext(), "Der Bericht konnte nicht erstellt werden: Monatsdatei fehlt");
    EXPECT_TRUE(drucker.dokumente().empty() || drucker.dokumente().back().seiten.empty());
    vorschau.neuzeichnen();
    EXPECT_EQ(vorschau.seitenzahl(), 0u);
    EXPECT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_FALSE(vorschau.pdfspeichern(ausgabepfad("gescheitert.pdf")));
    EXPECT_EQ(meldungen.aufrufe.size(), 3u);
}

TEST_F(VorschauTest, EinLeererBerichtSchreibtKeinePdfDatei) {
    Vorschauansicht vorschau([](Zeichenflaeche&) {}, Ausrichtung::hochformat, drucker, meldungen,
                             Seitenformat{}, schriften);
    EXPECT_EQ(vorschau.seitenzahl(), 0u);
    EXPECT_FALSE(vorschau.pdfspeichern(ausgabepfad("leer.pdf")));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.letztertext(),
              "Der Bericht enthält keine Seite; es wurde keine PDF-Datei geschrieben.");
    vorschau.drucken();
    EXPECT_TRUE(drucker.dokumente().empty());
}

TEST_F(VorschauTest, FehlendeSchriftdateienWerdenGenanntUndDerBerichtLaeuftTrotzdem) {
    auto ohneschriften =
        std::make_shared<const Schriftsammlung>(std::vector<std::string>{"/nicht/vorhanden"});
    Vorschauansicht vorschau(beispielbericht, Ausrichtung::hochformat, drucker, meldungen, Seitenformat{},
                             ohneschriften);
    vorschau.show();
    QCoreApplication::processEvents();
    bool genannt = false;
    for (auto* feld : vorschau.findChildren<QLabel*>())
        genannt = genannt || (feld->isVisible() && feld->text().contains("fonts-liberation"));
    EXPECT_TRUE(genannt);
    EXPECT_EQ(vorschau.seitenzahl(), 1u);
    const std::string pfad = ausgabepfad("ohne_schriftdateien.pdf");
    ASSERT_TRUE(vorschau.pdfspeichern(pfad));
    EXPECT_TRUE(inreihenfolge(pdftext(pfad), {"Gehaltsabrechnung Januar", "Grundgehalt", "Spalte 34"}));
    // Courier columns need no file: the cell width is fixed.
    EXPECT_NEAR(vorschau.blatt().textfinden("Spalte 34")->xzoll(), 33.0 / 12, 1e-12);
}

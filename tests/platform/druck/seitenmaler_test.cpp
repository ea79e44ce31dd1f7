#include "platform/druck/bildschirmflaeche.h"
#include "platform/druck/seitenmaler.h"

#include "druckpruefung.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QRawFont>

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::druckpruefung;

namespace {

class SeitenmalerTest : public ::testing::Test {
protected:
    void SetUp() override {
        anwendungsicherstellen();
        schriftenanmelden(*schriften);
    }
    std::shared_ptr<const Schriftsammlung> schriften = std::make_shared<const Schriftsammlung>();
};

QImage bildmitdpi(int dpi) {
    QImage bild(10, 10, QImage::Format_RGB32);
    const int jemeter = static_cast<int>(std::lround(dpi / 0.0254));
    bild.setDotsPerMeterX(jemeter);
    bild.setDotsPerMeterY(jemeter);
    return bild;
}

} // namespace

// Qt must draw every cut with the same advances the layout computed, on screen and in print
// resolution alike; otherwise right-aligned amounts would not end at their tab stop.
TEST_F(SeitenmalerTest, QtMisstTexteWieDieSchriftmetrik) {
    const std::string text = "Grundgehalt 3.456,78 € Zulage für Mütter WAVE fi fl Tr";
    const double zeichen = static_cast<double>(utf8dekodieren(text).size());
    for (int dpi : {96, 144, 1200}) {
        const QImage geraet = bildmitdpi(dpi);
        for (int i = 0; i < 16; ++i) {
            const Schriftschnitt s{static_cast<Schriftfamilie>(i / 4), (i & 1) != 0, (i & 2) != 0};
            const Schrift schrift{schriftfamiliename(s.familie), 10, s.fett, s.kursiv, false};
            const QFont font = qtschrift(schrift, geraet);
            EXPECT_EQ(QFontInfo(font).family().toStdString(), ersatzfamilie(s.familie));
            EXPECT_EQ(QRawFont::fromFont(font).familyName().toStdString(), ersatzfamilie(s.familie));
            const double qt = QFontMetricsF(font, &geraet).horizontalAdvance(QString::fromStdString(text));
            const double unsere = schriften->textbreite(text, s, 10) * twipsjepunkt;
            // Qt keeps advances in 1/64 pixel, here 1/64 twip per character.
            EXPECT_NEAR(qt, unsere, zeichen / 64.0) << schriftdateiname(s) << " bei " << dpi << " dpi";
        }
    }
}

TEST_F(SeitenmalerTest, BildschirmseiteZeigtBandUndTextAnIhrerStelle) {
    Bildschirmflaeche blatt(Seitenformat{}, schriften);
    beispielbericht(blatt);
    ASSERT_EQ(blatt.alleseiten().size(), 1u);
    const QImage bild = blatt.seitenbild(0, 96);
    ASSERT_EQ(bild.width(), std::lround(210 / 25.4 * 96));
    bild.save(QString::fromStdString(ausgabepfad("bildschirmseite.png")));
    auto pixel = [&](double x, double y) {
        return bild.pixel(static_cast<int>((randzoll + x) * 96), static_cast<int>((randzoll + y) * 96));
    };
    EXPECT_EQ(pixel(5.0, 1.15), qRgb(240, 240, 240));
    EXPECT_EQ(pixel(5.0, 0.9), qRgb(255, 255, 255));
    // The title is black ink somewhere in its line.
    int tinte = 0;
    for (double x = 0.3; x < 2.5; x += 0.01) {
        for (double y = 0.3; y < 0.5; y += 0.01)
            tinte += qGray(pixel(x, y)) < 100;
    }
    EXPECT_GT(tinte, 100);

    EXPECT_TRUE(blatt.seitenbild(1, 96).isNull());
    EXPECT_TRUE(blatt.seitenbild(0, std::nan("")).isNull());
    EXPECT_TRUE(blatt.seitenbild(0, 1e9).isNull());
}

TEST_F(SeitenmalerTest, LinienstileUndFuellungenMalenOhneAbsturz) {
    Bildschirmflaeche blatt(Seitenformat{}, schriften);
    blatt.scalemode(Masseinheit::zoll);
    double y = 0.2;
    for (int stil = 0; stil <= 6; ++stil) {
        blatt.drawstyle(static_cast<Linienstil>(stil));
        blatt.drawwidth(stil + 1);
        blatt.line(0.2, y, 7.5, y, rgb(0, 0, 200), Linienform::strecke);
        y += 0.2;
    }
    blatt.drawstyle(Linienstil::durchgezogen);
    for (int fuellung = 0; fuellung <= 7; ++fuellung) {
        blatt.fillstyle(static_cast<Fuellstil>(fuellung));
        blatt.fillcolor(rgb(200, 0, 0));
        blatt.line(0.2 + fuellung * 0.9, 2.0, 0.9 + fuellung * 0.9, 2.7, schwarz, Linienform::rahmen);
    }
    const QImage bild = blatt.seitenbild(0, 72);
    ASSERT_FALSE(bild.isNull());
    bild.save(QString::fromStdString(ausgabepfad("linienstile.png")));
    // The first box is filled in full.
    EXPECT_EQ(
        bild.pixel(static_cast<int>((randzoll + 0.2) * 72 + 3), static_cast<int>((randzoll + 2.35) * 72)),
        qRgb(200, 0, 0));

    // Far beyond the paper: clipped to the page, nothing breaks.
    blatt.line(-1e9, -1e9, 1e9, 1e9, schwarz, Linienform::flaeche);
    blatt.currentx(-50);
    blatt.textdrucken("ganz links draußen");
    const QImage schwarzesblatt = blatt.seitenbild(0, 72);
    EXPECT_EQ(schwarzesblatt.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(schwarzesblatt.pixel(schwarzesblatt.width() - 1, schwarzesblatt.height() - 1), qRgb(0, 0, 0));
}

TEST_F(SeitenmalerTest, SeitenlayoutHatPapierUndAusrichtungOhneRand) {
    Seite seite;
    seite.ausrichtung = Ausrichtung::querformat;
    const QPageLayout layout = seitenlayout(seite);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.margins(), QMarginsF(0, 0, 0, 0));
}

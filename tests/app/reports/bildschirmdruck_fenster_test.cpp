// The screen printout of the main window with real widgets: toolbar buttons 8 (colour) and 9
// (black and white) open the preview with one landscape page holding the picture of the print view,
// and the window is afterwards exactly as before, also when taking the picture fails.

#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "../../platform/druck/druckpruefung.h"
#include "../../platform/fotos.h"
#include "app/befehle_fenster.h"
#include "platform/druck/druckerflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/qtumgebung.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/farben.h"
#include "platform/ui/tafel.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

// What a user sees of a control, read through Qt alone.
struct Sichtstand {
    bool sichtbar = false;
    QRect geometrie;
    std::string beschriftung;
    QRgb hintergrund = 0;
    QRgb schrift = 0;
    QFont font;
    int kante = -1;
    friend bool operator==(const Sichtstand&, const Sichtstand&) = default;
};

std::ostream& operator<<(std::ostream& aus, const Sichtstand& s) {
    return aus << (s.sichtbar ? "sichtbar " : "verborgen ") << s.geometrie.x() << ',' << s.geometrie.y()
               << ' ' << s.geometrie.width() << 'x' << s.geometrie.height() << " \"" << s.beschriftung
               << "\" " << std::hex << s.hintergrund << '/' << s.schrift << std::dec << ' '
               << s.font.toString().toStdString() << " kante " << s.kante;
}

struct Fensterbild {
    std::map<std::string, Sichtstand> elemente;
    std::array<std::int32_t, 18> farbtabelle{};
    Qt::WindowStates zustand;
};

Sichtstand sichtstand(QWidget& w) {
    Sichtstand s;
    s.sichtbar = w.isVisible();
    if (s.sichtbar) s.geometrie = w.geometry(); // a hidden control has no place anyone sees
    if (auto* l = qobject_cast<QLabel*>(&w)) s.beschriftung = l->text().toStdString();
    if (auto* t = dynamic_cast<ui::Tafel*>(&w)) {
        s.beschriftung = t->beschriftung();
        s.kante = static_cast<int>(t->aussenkante());
        s.hintergrund = ui::qtfarbe(t->hintergrundfarbe()).rgb();
    } else {
        s.hintergrund = w.palette().color(w.backgroundRole()).rgb();
    }
    s.schrift = w.palette().color(w.foregroundRole()).rgb();
    s.font = w.font();
    return s;
}

::testing::AssertionResult gleich(const Fensterbild& vorher, const Fensterbild& nachher) {
    std::ostringstream fehler;
    for (const auto& [name, stand] : vorher.elemente) {
        const auto it = nachher.elemente.find(name);
        if (it == nachher.elemente.end())
            fehler << name << " fehlt\n";
        else if (!(it->second == stand))
            fehler << name << ": vorher " << stand << "\n    nachher " << it->second << "\n";
    }
    if (vorher.farbtabelle != nachher.farbtabelle) fehler << "Farbtabelle geändert\n";
    if (vorher.zustand != nachher.zustand) fehler << "Fensterzustand geändert\n";
    if (fehler.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fehler.str();
}

class Bildschirmdrucktest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        Einstellungssatz& e = programm->zustand.stand.akteinstellungssatz;
        e.dienstherr = "Land Musterstadt";
        e.abrechnungsstelle = "Bezügestelle Nord";
        e.vorgabedatum = "15.01.2019";
        e.abrechnungszusatz = "Mit freundlichen Grüßen$$i. A. Muster";
        fenster().resize(1100, 800);
        test::ereignisseabarbeiten();
    }

    Fensterbild fensterbild() {
        test::ereignisseabarbeiten();
        Fensterbild bild;
        bild.elemente["form1"] = sichtstand(fenster());
        for (QWidget* w : fenster().findChildren<QWidget*>()) {
            const std::string name = w->objectName().toStdString();
            if (!name.empty() && name.rfind("qt_", 0) != 0) bild.elemente[name] = sichtstand(*w);
        }
        bild.farbtabelle = programm->zustand.parameter.farbtabelle;
        bild.zustand = fenster().windowState();
        return bild;
    }

    std::string beschriftung(const std::string& name) {
        return element<ui::Bezeichnung>(name).beschriftung();
    }

    // Clicks the toolbar button and returns the preview's one page; the picture is taken through
    // `prüfen`, which sees the print view as it is captured.
    Druckvorschau* drucken(const std::string& knopf, const std::function<void(QWidget&)>& prüfen = {}) {
        int aufnahmen = 0;
        fenster().bildschirmabbild = [&](QWidget& fläche) {
            ++aufnahmen;
            if (prüfen) prüfen(fläche);
            return fläche.grab().toImage();
        };
        klicken(knopf);
        test::ereignisseabarbeiten();
        EXPECT_EQ(aufnahmen, 1);
        return programm->vorschau().vorschau();
    }

    // Saves the preview's page as PDF, checks it holds one landscape page with one picture, and
    // keeps the page as PNG for looking at it.
    void alspdf(Druckvorschau& vorschau, const std::string& name) {
        const fs::path pdf = ordner / (name + ".pdf");
        fs::remove(pdf);
        ASSERT_TRUE(vorschau.ansicht().pdfspeichern(pdf.string())) << meldungen.letztertext();
        const auto liste = druckpruefung::werkzeug(
            QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(pdf.string())});
        ASSERT_TRUE(liste);
        EXPECT_EQ(QString::fromStdString(*liste).split('\n', Qt::SkipEmptyParts).size(), 3) << *liste;
        const QImage seite = druckpruefung::pdfbild(pdf.string(), 1, 80);
        ASSERT_FALSE(seite.isNull());
        EXPECT_GT(seite.width(), seite.height());
        test::fotosichern(vorschau, name + "_vorschau");
    }

    void fensterfoto(const std::string& name) {
        test::ereignisseabarbeiten();
        test::fotosichern(fenster(), name);
    }
};

TEST_F(Bildschirmdrucktest, FarbdruckDesMonatsZeigtKopfOhneWerkzeugeUndStelltAllesWiederHer) {
    const Fensterbild vorher = fensterbild();
    const int höhe = fenster().height();
    Druckvorschau* vorschau = drucken("men8", [&](QWidget& fläche) {
        EXPECT_TRUE(element("Abereich13").isVisible());
        for (const char* weg :
             {"Abereich11", "Abereich12", "men8", "Coolbar1", "Werkzeugleiste", "par0", "par47", "extra0",
              "extra52", "dem7", "Tip", "tdbnumber1", "Höher", "KVPflicht", "Soldat"})
            if (auto* w =
                    fenster().findChild<QWidget*>(QString::fromUtf8(weg))) // not every line has every icon
                EXPECT_FALSE(w->isVisible()) << weg;
        for (const char* bleibt : {"t7", "z1", "SSPanel1", "SSPanel2", "Abereich5", "Label24", "Label29"})
            EXPECT_TRUE(element(bleibt).isVisible()) << bleibt;
        EXPECT_EQ(beschriftung("Label24"), "Land Musterstadt");
        EXPECT_EQ(beschriftung("Label25"), "Bezügestelle Nord");
        EXPECT_EQ(beschriftung("Label26"), "GEHALTSBERECHNUNG");
        EXPECT_EQ(beschriftung("Label27"), "für den Monat");
        EXPECT_EQ(beschriftung("Label28"), "JANUAR 2019");
        EXPECT_DOUBLE_EQ(element<ui::Bezeichnung>("Label28").schriftgröße(), 10);
        EXPECT_EQ(beschriftung("Label30"), "15.01.2019");
        EXPECT_EQ(beschriftung("Label29"), "\nMit freundlichen Grüßen\n\ni. A. Muster");
        EXPECT_EQ(beschriftung("Tastenstand"), "");
        EXPECT_EQ(element<ui::Tafel>("Tip").hintergrundfarbe(), 0xFFFFFF);
        // The line panels end a little below the gross-pay section; the window is lower.
        auto& zeilen = element<QScrollArea>("Zeilenfläche");
        QWidget& brutto = element("Abereich5");
        const int unten = brutto.mapTo(&element("SSPanel2"), QPoint(0, brutto.height())).y();
        EXPECT_GE(zeilen.height(), unten);
        EXPECT_LE(zeilen.height(), unten + 60);
        EXPECT_LE(fenster().height(), höhe);
        test::fotosichern(fläche, "druckansicht_monat");
    });
    ASSERT_NE(vorschau, nullptr) << meldungen.letztertext();
    EXPECT_EQ(vorschau->titel(), "Bildschirmdruck");
    const auto seiten = vorschau->ansicht().blatt().alleseiten();
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(seiten[0]->ausrichtung, Ausrichtung::querformat);
    ASSERT_EQ(seiten[0]->bilder().size(), 1u);
    EXPECT_EQ(seiten[0]->bilder()[0].bild->breite, fenster().centralWidget()->width());
    alspdf(*vorschau, "farbe_monat");
    EXPECT_TRUE(gleich(vorher, fensterbild()));
    fensterfoto("fenster_nach_farbe");
}

// Every text of the print header stands whole in its label: a long closing text wraps at its blanks
// instead of being cut at both ends of the centred line.
TEST_F(Bildschirmdrucktest, KopftexteStehenGanzInIhrenFeldern) {
    Einstellungssatz& e = programm->zustand.stand.akteinstellungssatz;
    e.dienstherr = "Landesamt für Besoldung";
    e.abrechnungszusatz = "Diese Berechnung dient der Information und ergeht ohne Rechtsbehelfsbelehrung.";
    drucken("men8", [&](QWidget& fläche) {
        for (const char* name :
             {"Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Label30"}) {
            auto& l = element<QLabel>(name);
            const QFontMetrics maß(l.font());
            const QRect raum = l.contentsRect();
            if (l.wordWrap()) {
                EXPECT_LE(l.heightForWidth(raum.width()), l.height()) << name;
                for (const QString& wort : l.text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                    EXPECT_LE(maß.horizontalAdvance(wort), raum.width()) << name << " " << wort.toStdString();
            } else {
                for (const QString& zeile : l.text().split('\n'))
                    EXPECT_LE(maß.horizontalAdvance(zeile), raum.width())
                        << name << " „" << zeile.toStdString() << "“";
            }
        }
        test::fotosichern(fläche, "druckansicht_langerkopf");
    });
}

TEST_F(Bildschirmdrucktest, JahresansichtZeigtDasGesperrteJahr) {
    klicken("Mon12");
    test::ereignisseabarbeiten();
    ASSERT_EQ(programm->zustand.rechnung.monatsanzeige, 12);
    const Fensterbild vorher = fensterbild();
    Druckvorschau* vorschau = drucken("men8", [&](QWidget& fläche) {
        EXPECT_EQ(beschriftung("Label27"), "für das Jahr");
        EXPECT_EQ(beschriftung("Label28"), "2 0 1 9");
        EXPECT_DOUBLE_EQ(element<ui::Bezeichnung>("Label28").schriftgröße(), 12);
        test::fotosichern(fläche, "druckansicht_jahr");
    });
    ASSERT_NE(vorschau, nullptr) << meldungen.letztertext();
    alspdf(*vorschau, "farbe_jahr");
    EXPECT_TRUE(gleich(vorher, fensterbild()));
    fensterfoto("fenster_nach_jahr");
}

// The user's own colours come back after the black-and-white printout, not a built-in scheme.
TEST_F(Bildschirmdrucktest, SchwarzweissdruckUndDieEigenenFarbenDanach) {
    auto& tabelle = programm->zustand.parameter.farbtabelle;
    tabelle[0] = 0x80FF80;
    tabelle[5] = 0xFFC0C0;
    tabelle[12] = 0xC0E0FF;
    fenster().fensterfarbenanwenden(tabelle);
    const Fensterbild vorher = fensterbild();
    Druckvorschau* vorschau = drucken("men9", [&](QWidget& fläche) {
        EXPECT_EQ(programm->zustand.parameter.farbtabelle[0], 0xFFFFFF);
        EXPECT_EQ(programm->zustand.parameter.farbtabelle[17], 0);
        EXPECT_EQ(element<ui::Tafel>("Abereich1").hintergrundfarbe(), 0xFFFFFF);
        EXPECT_EQ(element<ui::Tafel>("Abereich1").aussenkante(), ui::Kante::keine);
        EXPECT_EQ(element<ui::Tafel>("SSPanel2").aussenkante(), ui::Kante::keine);
        EXPECT_EQ(element<ui::Tafel>("Abereich1").schriftfarbe(), 0);
        const QImage bild = fläche.grab().toImage();
        test::fotosichern(bild, "druckansicht_schwarzweiss");
        // Black on white: hardly a pixel of colour.
        int bunt = 0;
        for (int y = 0; y < bild.height(); y += 3)
            for (int x = 0; x < bild.width(); x += 3) {
                const QColor c = bild.pixelColor(x, y);
                bunt +=
                    std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
            }
        EXPECT_LT(bunt, bild.width() * bild.height() / 9 / 30) << bunt;
    });
    ASSERT_NE(vorschau, nullptr) << meldungen.letztertext();
    alspdf(*vorschau, "schwarzweiss_monat");
    EXPECT_TRUE(gleich(vorher, fensterbild()));
    fensterfoto("fenster_nach_schwarzweiss");
}

// A maximised window keeps its height; only the line panels are cut, and they come back.
TEST_F(Bildschirmdrucktest, MaximiertesFensterBehaeltSeineHoehe) {
    fenster().showMaximized();
    test::ereignisseabarbeiten();
    const Fensterbild vorher = fensterbild();
    const int höhe = fenster().height();
    Druckvorschau* vorschau = drucken("men8", [&](QWidget&) {
        EXPECT_EQ(fenster().height(), höhe);
        EXPECT_LT(element("Zeilenfläche").height(),
                  vorher.elemente.at("Zeilenfläche").geometrie.height() + 1000);
        EXPECT_TRUE(element("Zeilenfläche").maximumHeight() < QWIDGETSIZE_MAX);
    });
    ASSERT_NE(vorschau, nullptr) << meldungen.letztertext();
    EXPECT_TRUE(gleich(vorher, fensterbild()));
}

// Taking the picture fails: a German message, no preview, and the window as before, for both buttons
// and for a failure by an empty picture or by an exception.
TEST_F(Bildschirmdrucktest, MisslungeneAufnahmeMeldetUndStelltAllesWiederHer) {
    for (const char* knopf : {"men8", "men9"}) {
        for (const bool werfen : {false, true}) {
            SCOPED_TRACE(std::string(knopf) + (werfen ? " wirft" : " leer"));
            const Fensterbild vorher = fensterbild();
            meldungen.aufrufe.clear();
            fenster().bildschirmabbild = [werfen](QWidget&) -> QImage {
                if (werfen) throw std::runtime_error("kein Bild");
                return {};
            };
            klicken(knopf);
            test::ereignisseabarbeiten();
            EXPECT_EQ(programm->vorschau().vorschau(), nullptr);
            EXPECT_NE(meldungen.letztertext().find("Bildschirmdruck wurde nicht erstellt"), std::string::npos)
                << meldungen.letztertext();
            EXPECT_TRUE(gleich(vorher, fensterbild()));
        }
    }
    fensterfoto("fenster_nach_fehler");
}

} // namespace
} // namespace verdanto

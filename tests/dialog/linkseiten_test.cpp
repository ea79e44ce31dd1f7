#include "../calc/rechenfall.h"

#include "../platform/fotos.h"
#include "basis/cp1252.h"
#include "basis/dienste.h"
#include "basis/textfeld.h"
#include "casefiles/einstellungen.h"
#include "casefiles/jahresparameterdatei.h"
#include "dialog/arbeitgeberseite.h"
#include "dialog/hotlineseite.h"
#include "dialog/linkrouter.h"
#include "dialog/linkseite.h"
#include "dialog/tablettanzeige_fenster.h"
#include "platform/qtumgebung.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "testhauptfenster.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;

namespace {

// The employer, links and hotline pages on a user area of their own, their links through the link
// router into a recording browser.
class Linkseitentest : public QtTest {
protected:
    Rechenfall f;
    SkriptWebseiten web;
    Linkrouter router;
    std::function<void(const Linkanfrage&)> link = [this](const Linkanfrage& l) {
        Linkumfeld u;
        const Einstellungssatz& e = f.zustand.stand.akteinstellungssatz;
        u.internetgesperrt = e.internetgesperrt == 1;
        u.herausgeberadresse = e.herausgeberadresse;
        u.programmpfad = f.ordner.pfad();
        router.öffnen(l, u, web, f.meldungen);
    };
    int einstellungsschreibvorgänge = 0;
    Arbeitgeberseitenumgebung arbeitgeber{
        f.zustand.stand, f.meldungen,
        [this] {
            ++einstellungsschreibvorgänge;
            einstellungenspeichern(f.zustand.stand, f.zustand.dateien);
        },
        [this] { jahresparameterspeichern(f.zustand.stand, f.zustand.dateien, f.zustand.parameter); }, link};
    Linkseitenumgebung links{link};
    Hotlineseitenumgebung hotline{link};
    Seitenregister seiten;
    Tastenmodus tasten;
    std::unique_ptr<Tablettanzeige> anzeige;

    Linkseitentest() {
        std::filesystem::copy_file(VERDANTO_LINKLISTE, f.ordner / linklistename);
        arbeitgeberseiteeintragen(seiten, arbeitgeber);
        linkseiteeintragen(seiten, links);
        hotlineseiteeintragen(seiten, hotline);
        anzeige = std::make_unique<Tablettanzeige>(seiten, f.zustand.stand, tasten, test::testhauptfenster);
        f.meldungen.aufrufe.clear();
    }
    ~Linkseitentest() override {
        anzeige.reset();
        ereignisseabarbeiten();
    }

    Tablett& t() { return *anzeige->fenster(); }
    bool offen() {
        return anzeige->fenster() && !anzeige->fenster()->istentladen() && anzeige->fenster()->isVisible();
    }
    template <class W = QWidget> W& element(const std::string& name) {
        auto* w = t().findChild<W*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
    std::string zeile(int i) { return element<QLabel>("zeile" + std::to_string(i)).text().toStdString(); }
    void klicken(const std::string& name) {
        QWidget& w = element(name);
        mausklick(w, w.rect().center());
    }
    // Replaces the box's text by typing, as a user does.
    void tippen(int box, const std::string& text) {
        auto& feld = element<ui::Textfeld>("Text" + std::to_string(box));
        feld.setFocus();
        tastesenden(feld, Qt::Key_A, {}, Qt::ControlModifier);
        tastesenden(feld, Qt::Key_Delete);
        zeichentippen(feld, QString::fromStdString(text));
    }
    // The settings record as it lies on file.
    std::string satz() {
        return Testordner::inhalt(f.zustand.dateien.einstellungen().pfad())
            .substr(0, Einstellungssatz::satzlaenge);
    }
    std::int16_t zahl(int versatz) {
        const std::string s = satz();
        return static_cast<std::int16_t>(static_cast<unsigned char>(s[versatz]) |
                                         (static_cast<unsigned char>(s[versatz + 1]) << 8));
    }
    void foto(const char* name) { test::fotosichern(t(), name); }
};

TEST_F(Linkseitentest, ArbeitgeberseiteSchreibtJedeBoxInIhrFeld) {
    anzeige->seitezeigen(arbeitgeberseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(element<ui::Textfeld>("Text4").inhalt(), "Stadtverwaltung Musterstadt");
    EXPECT_EQ(zeile(6), "Dienstherr");
    EXPECT_EQ(zeile(12), "$-Zeichen ergibt neue Druckzeile");
    foto("seite62");

    struct Fall {
        int box;
        const char* getippt;
        int versatz;
        std::size_t breite;
        const char* feld; // as it stands in the record
    };
    const Fall fälle[] = {
        {4, "  Landratsamt Beispielkreis", 81, 39, "Landratsamt Beispielkreis"},
        {5, "   Bezügestelle", 120, 40, "   Bezügestelle"}, // the paying office keeps its leading blanks
        {8, " Hauptstraße 5", 330, 20, "Hauptstraße 5"},
        {9, "12345 Beispielort", 350, 20, "12345 Beispielort"},
        {10, "12/345/67890", 435, 15, "12/345/67890"},
        {6, "01.02.2019", 160, 20, "01.02.2019"},
        {7, "Ohne Gewähr.$Zweite Zeile", 180, 150, "Ohne Gewähr.$Zweite Zeile"},
        // a longer text is refused at the box's width: the field and the box agree
        {9, "123456789012345678901234", 350, 20, "12345678901234567890"},
    };
    for (const Fall& fall : fälle) {
        tippen(fall.box, fall.getippt);
        EXPECT_EQ(satz().substr(static_cast<std::size_t>(fall.versatz), fall.breite),
                  textfeldbilden(fall.feld, fall.breite))
            << fall.box;
    }
    EXPECT_EQ(element<ui::Textfeld>("Text9").inhalt(), "12345678901234567890");
    EXPECT_EQ(zeile(13), std::to_string(150 - 25));
    EXPECT_TRUE(f.meldungen.aufrufe.empty());
}

TEST_F(Linkseitentest, SchlusstextBisHundertfuenfzigZeichen) {
    anzeige->seitezeigen(arbeitgeberseitencode);
    tippen(7, std::string(140, 'x'));
    EXPECT_EQ(zeile(13), "10");
    zeichentippen(element<ui::Textfeld>("Text7"), QString(10, 'y'));
    EXPECT_EQ(zeile(13), "0");
    zeichentippen(element<ui::Textfeld>("Text7"), "z");
    EXPECT_EQ(element<ui::Textfeld>("Text7").inhalt(), std::string(140, 'x') + std::string(10, 'y'));
    EXPECT_EQ(zeile(13), "0");
    EXPECT_EQ(satz().substr(180, 150), std::string(140, 'x') + std::string(10, 'y'));
}

TEST_F(Linkseitentest, DruckerUndSperrenGehenSofortInDieDatei) {
    anzeige->seitezeigen(arbeitgeberseitencode);
    auto& drucker = element<ui::Auswahlliste>("combo0");
    EXPECT_EQ(drucker.inhalt(), "Laserdrucker");
    drucker.setCurrentIndex(1);
    EXPECT_EQ(zahl(458), 1);

    klicken("Check0");
    EXPECT_EQ(zahl(460), 1);
    EXPECT_EQ(f.zustand.stand.akteinstellungssatz.realgesperrt, 1);
    klicken("Check1");
    EXPECT_EQ(zahl(456), 1);
    // In force at once: help opens nothing and says where web calls are switched on.
    klicken("SSCommand2");
    EXPECT_TRUE(web.geöffnet.empty());
    ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(f.meldungen.aufrufe[0].titel, "Alle Hilfetexte und Vorschriften nur noch im Internet");
    klicken("Check0");
    EXPECT_EQ(zahl(460), 0);
    EXPECT_EQ(zahl(456), 1);

    klicken("SSCommand1");
    EXPECT_FALSE(offen());
    EXPECT_EQ(zahl(458), 1);
}

TEST_F(Linkseitentest, DruckerartAusserhalbWirdLaserdrucker) {
    Einstellungssatz& e = f.zustand.stand.akteinstellungssatz;
    e.druckerart = 7;
    e.realgesperrt = -2;
    einstellungenspeichern(f.zustand.stand, f.zustand.dateien);
    anzeige->seitezeigen(arbeitgeberseitencode);
    EXPECT_EQ(element<ui::Auswahlliste>("combo0").inhalt(), "Laserdrucker");
    EXPECT_FALSE(element<ui::Kontrollkasten>("Check0").wert());
    EXPECT_EQ(e.druckerart, 0);
    EXPECT_EQ(e.realgesperrt, 0);
    EXPECT_EQ(zahl(458), 0);
    EXPECT_EQ(zahl(460), 0);
}

TEST_F(Linkseitentest, HerausgeberadresseNurAlsInternetadresse) {
    anzeige->seitezeigen(arbeitgeberseitencode);
    const std::string vorher = satz();
    const int schreibvorgänge = einstellungsschreibvorgänge;
    for (const char* falsch : {"ftp://x", "www.beispiel.de", "https://", "javascript:alert(1)"}) {
        tippen(herausgeberbox, falsch);
        tastesenden(element<ui::Textfeld>("Text11"), Qt::Key_Return, "\r");
    }
    EXPECT_EQ(satz(), vorher);
    EXPECT_EQ(einstellungsschreibvorgänge, schreibvorgänge);
    ASSERT_EQ(f.meldungen.aufrufe.size(), 4u);
    EXPECT_EQ(f.meldungen.aufrufe[0].titel, "Adresse des Herausgebers");
    // "Schließen" with a refused address in the box keeps the page open.
    klicken("SSCommand1");
    EXPECT_TRUE(offen());
    EXPECT_EQ(f.meldungen.aufrufe.size(), 5u);

    tippen(herausgeberbox, "https://h.example/v");
    tastesenden(element<ui::Textfeld>("Text11"), Qt::Key_Return, "\r");
    EXPECT_EQ(satz().substr(370, 65), textfeldbilden("https://h.example/v", 65));
    EXPECT_EQ(f.meldungen.aufrufe.size(), 5u);
    klicken("SSCommand2");
    EXPECT_EQ(web.geöffnet, std::vector<std::string>{"https://h.example/v/manual/148.htm"});

    // Blank: no address.
    tippen(herausgeberbox, "");
    klicken("SSCommand1");
    EXPECT_FALSE(offen());
    EXPECT_EQ(satz().substr(370, 65), std::string(65, ' '));
}

TEST_F(Linkseitentest, LinkseiteHebtNurDenLetztenKastenUndOeffnetSeinenLink) {
    anzeige->seitezeigen(linkseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(zeile(0), "Nützliche Links ins Internet");
    EXPECT_EQ(zeile(14), "    Gesetze im Internet:");
    EXPECT_EQ(element<ui::Tafel>("Kasten19").beschriftung(), "   Steuerrechner des BMF");
    foto("seite82");

    klicken("Kasten28");
    klicken("Kasten5");
    for (int k = 1; k <= linkkästen; ++k)
        EXPECT_EQ(element<ui::Tafel>("Kasten" + std::to_string(k)).aussenkante(),
                  k == 5 ? ui::Kante::erhaben : ui::Kante::keine)
            << k;
    // Box 28 is a page of the publisher, whose address is not entered.
    ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(f.meldungen.aufrufe[0].titel, "Adresse des Herausgebers");

    klicken("Kasten19");
    klicken("Kasten24");
    klicken("Kasten4");
    klicken("Kasten26"); // a union: its record holds no page
    EXPECT_EQ(web.geöffnet, (std::vector<std::string>{
                                "https://www.gesetze-im-internet.de/estdv_1955/",
                                "https://www.bmf-steuerrechner.de",
                                "https://www.bmi.bund.de",
                                "https://www.gesetze-im-internet.de/estg/",
                            }));
    ASSERT_EQ(f.meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(f.meldungen.aufrufe[1].titel, "Bitte noch etwas Geduld.");

    klicken("SSCommand2");
    EXPECT_FALSE(offen());
}

TEST_F(Linkseitentest, Hotline) {
    anzeige->seitezeigen(hotlineseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(zeile(0), "H  O  T  L  I  N  E");
    EXPECT_EQ(zeile(14), "jeweils von 9 bis 16 Uhr anrufen.");
    EXPECT_EQ(element<ui::Befehlsknopf>("SSCommand3").beschriftung(), "E-Mail: Herausgeber");
    foto("seite72");
    // Both contact pages are the publisher's and not in the link list.
    klicken("SSCommand3");
    klicken("SSCommand4");
    EXPECT_TRUE(web.geöffnet.empty());
    ASSERT_EQ(f.meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(f.meldungen.aufrufe[1].titel, "Bitte noch etwas Geduld.");
    klicken("SSCommand2");
    EXPECT_FALSE(offen());
}

} // namespace

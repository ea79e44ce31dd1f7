#include "../calc/rechenfall.h"
#include "../casefiles/fallbestand.h"

#include "../platform/fotos.h"
#include "casefiles/dateipfade.h"
#include "casefiles/sicherungen.h"
#include "dialog/fallpflegeseiten.h"
#include "dialog/tablettanzeige_fenster.h"
#include "platform/netz/zipeinpacken.h"
#include "platform/netz/zipentpacken.h"
#include "platform/qtumgebung.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/listenfeld.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/textfeld.h"
#include "testhauptfenster.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

class Fallpflegetest : public QtTest {
protected:
    Rechenfall f;
    ZipEinpacken packer;
    ZipEntpacken entpacker;
    std::vector<int> gewählt;
    int neustarts = 0;
    std::vector<std::string> hilfeaufrufe;
    Fallpflegeumgebung umgebung{
        f.zustand,
        f.dienste,
        f.rechner,
        packer,
        entpacker,
        [this](int fall) { gewählt.push_back(fall); },
        [this] { ++neustarts; },
        [this](const std::string& c, const std::string& p) { hilfeaufrufe.push_back(c + "/" + p); },
        {}};
    Seitenregister seiten;
    Tastenmodus tasten;
    std::unique_ptr<Tablettanzeige> anzeige;

    Fallpflegetest() {
        fallpflegeseiteneintragen(seiten, umgebung);
        anzeige = std::make_unique<Tablettanzeige>(seiten, f.zustand.stand, tasten, test::testhauptfenster);
    }
    ~Fallpflegetest() override {
        anzeige.reset();
        ereignisseabarbeiten();
    }
    fs::path user() const { return f.ordner / "User001"; }

    // Cases with these names in all three layers.
    void fälle(const std::vector<std::string>& namen) {
        Programmzustand& z = f.zustand;
        for (int n = z.stand.fallanzahl + 1; n <= static_cast<int>(namen.size()); ++n)
            fallwechseln(z, f.dienste, n);
        for (int ebene = 0; ebene <= 2; ++ebene) {
            Satzdatei stamm(user() / falldateiname(2019, ebene, 13), Stammsatz::satzlaenge,
                            Dateimodus::lesenschreiben);
            for (std::size_t i = 0; i < namen.size(); ++i) {
                Stammsatz s = satzholen<Stammsatz>(stamm, static_cast<std::int64_t>(i + 1));
                s.fallname = namen[i];
                satzablegen(stamm, static_cast<std::int64_t>(i + 1), s);
            }
        }
        fallnamenladen(z, f.dienste);
        f.meldungen.aufrufe.clear();
    }
    std::vector<std::string> namenaufplatte(char ebene = 'I') const {
        std::vector<std::string> namen;
        const fs::path datei = user() / ("G2019" + std::string(1, ebene) + ".13");
        for (std::uint64_t n = 1; n <= satzzahl(datei, Stammsatz::satzlaenge); ++n)
            namen.emplace_back(
                trimmen(satzausdatei<Stammsatz>(datei, static_cast<std::int64_t>(n)).fallname));
        return namen;
    }
    Tablett& t() {
        EXPECT_NE(anzeige->fenster(), nullptr);
        return *anzeige->fenster();
    }
    bool offen() {
        return anzeige->fenster() && !anzeige->fenster()->istentladen() && anzeige->fenster()->isVisible();
    }
    template <class W = QWidget> W& element(const char* name) {
        auto* w = t().findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
    std::string zeile(int i) {
        return element<QLabel>(("zeile" + std::to_string(i)).c_str()).text().toStdString();
    }
    std::string knopftext(int k) {
        return element<ui::Befehlsknopf>(("SSCommand" + std::to_string(k)).c_str()).beschriftung();
    }
    void klicken(const std::string& name) {
        QWidget& w = element(name.c_str());
        mausklick(w, w.rect().center());
    }
    void foto(const char* name) { test::fotosichern(t(), name); }
};

} // namespace

TEST_F(Fallpflegetest, SuchseiteFindetUndWählt) {
    fälle({"Müller, Anna", "Meier", "Schmidt", "Müllers Erbe", "Berg"});
    anzeige->seitezeigen(suchseitencode);
    ASSERT_TRUE(offen());
    auto& suche = element<ui::Textfeld>("Text1");
    zeichentippen(suche, "MÜL");
    tastesenden(suche, Qt::Key_Return, "\r");
    EXPECT_EQ(zeile(5), "Ihre Eingabe trifft auf 2 Personalfälle zu.");
    EXPECT_EQ(zeile(7).substr(0, 22), "  1.)    Müller, Anna");
    EXPECT_TRUE(element("Text2").isVisible());
    foto("seite22");
    // Typing a new search text hides the list again.
    zeichentippen(suche, "x");
    EXPECT_FALSE(element("zeile7").isVisible());
    EXPECT_FALSE(element("Text2").isVisible());
    suche.inhaltsetzen("müllers");
    tastesenden(suche, Qt::Key_Return, "\r");
    // One hit chooses at once.
    EXPECT_EQ(gewählt, std::vector<int>{4});
    EXPECT_FALSE(offen());

    anzeige->seitezeigen(suchseitencode);
    auto& suche2 = element<ui::Textfeld>("Text1");
    zeichentippen(suche2, "e");
    tastesenden(suche2, Qt::Key_Return, "\r");
    EXPECT_EQ(zeile(5), "Ihre Eingabe trifft auf 4 Personalfälle zu.");
    auto& nummer = element<ui::Textfeld>("Text2");
    zeichentippen(nummer, "7"); // names no hit: nothing
    EXPECT_TRUE(offen());
    zeichentippen(nummer, "3");
    EXPECT_EQ(gewählt, (std::vector<int>{4, 4}));
    EXPECT_FALSE(offen());
}

TEST_F(Fallpflegetest, NamenOrdnenVerschiebtSortiertUndLöscht) {
    fälle({"Zander", "abel", "Müller", "Mayer", "Berg"});
    f.zustand.stand.fallnummer = 2;
    anzeige->seitezeigen(namenordnenseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(element<ui::Tafel>("Kasten10").beschriftung(), "abel");
    EXPECT_EQ(zeile(10), "2");
    EXPECT_EQ(element<ui::Tafel>("Kasten8").beschriftung(), "");
    foto("seite150");
    klicken("SSCommand1"); // "nach oben"
    EXPECT_EQ(namenaufplatte('R'), (std::vector<std::string>{"abel", "Zander", "Müller", "Mayer", "Berg"}));
    EXPECT_EQ(element<ui::Rollbalken>("SSScroll1").wert(), 1);
    klicken("SSCommand1"); // the first case cannot move up
    EXPECT_EQ(namenaufplatte(), (std::vector<std::string>{"abel", "Zander", "Müller", "Mayer", "Berg"}));
    klicken("Kasten12"); // marks case 3
    EXPECT_EQ(element<ui::Rollbalken>("SSScroll1").wert(), 3);
    klicken("SSCommand6");
    EXPECT_EQ(knopftext(6), "Sortierung abgeschlossen.");
    EXPECT_EQ(namenaufplatte('P'), (std::vector<std::string>{"abel", "Berg", "Mayer", "Müller", "Zander"}));
    // Delete the marked case after Yes.
    klicken("Kasten12");
    f.meldungen.antworten = {6};
    klicken("SSCommand5");
    EXPECT_EQ(namenaufplatte(), (std::vector<std::string>{"abel", "Berg", "Müller", "Zander"}));
    EXPECT_EQ(f.zustand.stand.fallanzahl, 4);
    EXPECT_NE(f.meldungen.letztertext().find("„Mayer“"), std::string::npos);
    klicken("SSCommand3");
    EXPECT_FALSE(offen());
    EXPECT_EQ(f.zustand.stand.fallnummer, 1);
}

TEST_F(Fallpflegetest, SortierenNurMitDreiSicherungen) {
    f.meldungen.antworten = {2};
    EXPECT_EQ(sortierenprüfen(f.zustand.stand, f.meldungen), 0);
    EXPECT_NE(f.meldungen.letztertext().find("wenn bereits   d r e i    Sitzungen"), std::string::npos);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(backupanlegen(f.zustand.stand, packer), "");
    EXPECT_EQ(sortierenprüfen(f.zustand.stand, f.meldungen), namenordnenseitencode);
}

TEST_F(Fallpflegetest, SicherungsseiteStelltWiederHer) {
    anzeige->seitezeigen(sicherungsseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(knopftext(1), "L e e r   ! ! !");
    EXPECT_FALSE(element("SSCommand1").isEnabled());
    EXPECT_TRUE(fs::exists(user() / "Backup3" / "verdanto19.dim"));
    // The switch is stored at once.
    QWidget& schalter = element("Check0");
    mausklick(schalter, QPoint(8, schalter.height() / 2)); // on the box itself
    EXPECT_TRUE(element<ui::Kontrollkasten>("Check0").wert());
    EXPECT_EQ(satzausdatei<Einstellungssatz>(user() / "verdanto19.dim", 1).backupbeimbeenden, 1);
    EXPECT_EQ(zeile(4), "Jetzt werden nach jedem Beenden über \"Start/Beenden\" Kopien angelegt.");
    klicken("SSCommand4");

    f.zustand.dateien.allesschließen();
    ASSERT_EQ(backupanlegen(f.zustand.stand, packer), "");
    jahresdateienöffnen(f.zustand.stand, f.zustand.dateien);
    const std::string januar = Testordner::inhalt(user() / "G2019I.1");
    f.ordner.datei("User001/G2019I.1", "verdorben");
    anzeige->seitezeigen(sicherungsseitencode);
    EXPECT_EQ(knopftext(1), "Wiederherstellen");
    EXPECT_NE(element<ui::Tafel>("Kasten1").beschriftung().find("Jüngeste Kopie vom "), std::string::npos);
    foto("seite1234");
    f.meldungen.antworten = {6};
    klicken("SSCommand1");
    EXPECT_EQ(Testordner::inhalt(user() / "G2019I.1"), januar);
    EXPECT_EQ(neustarts, 1);
    EXPECT_FALSE(offen());
}

TEST_F(Fallpflegetest, VoreinstellungZehnNeueFälle) {
    anzeige->seitezeigen(voreinstellungsseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(zeile(13), "1");
    foto("seite61");
    klicken("SSCommand4");
    EXPECT_EQ(zeile(13), "11 (fertig)");
    EXPECT_EQ(f.zustand.stand.fallanzahl, 11);
    EXPECT_EQ(namenaufplatte('R').back(), "Personalfall 11");
    klicken("SSCommand1"); // the current case becomes the template
    EXPECT_FALSE(offen());
    EXPECT_EQ(satzausdatei<Stammsatz>(user() / "verdanto19.vbb", 1).fallname,
              satzausdatei<Stammsatz>(user() / "G2019I.13", 11).fallname);
}

TEST_F(Fallpflegetest, ÜbernahmeDerVorjahresinstallation) {
    const fs::path alt = f.ordner / "Verdanto2018";
    f.ordner.datei("Verdanto2018/User001/G2018I.12", Testordner::inhalt(user() / "G2019I.12"));
    f.ordner.datei("Verdanto2018/User001/G2018P.12", Testordner::inhalt(user() / "G2019P.12"));
    f.ordner.datei("Verdanto2018/User001/G2018R.12", Testordner::inhalt(user() / "G2019R.12"));
    for (const char* l : {"I", "P", "R"}) {
        f.ordner.datei(std::string("Verdanto2018/User001/G2018") + l + ".13",
                       Testordner::inhalt(user() / (std::string("G2019") + l + ".13")));
        f.ordner.datei(std::string("Verdanto2018/User001/G2018") + l + ".1",
                       Testordner::inhalt(user() / (std::string("G2019") + l + ".1")));
    }
    umgebung.übernahmestart = alt;
    anzeige->seitezeigen(übernahmeseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(zeile(0), "");
    auto& liste = element<ui::Listenfeld>("Dir1");
    ASSERT_EQ(liste.eintrag(1), "User001");
    liste.listenindexsetzen(1);
    liste.beidoppelklick();
    EXPECT_EQ(zeile(0), "Bereit zur Datenübernahme (3. Schritt ganz rechts)");
    foto("seite221");
    klicken("SSCommand1");
    EXPECT_EQ(neustarts, 1);
    EXPECT_TRUE(fs::exists(user() / "G2018I.12"));
    tarifjahrschreiben(f.ordner.pfad(), 2018);
    klicken("SSCommand5");
    EXPECT_EQ(knopftext(5), "Fertig");
    EXPECT_FALSE(element("SSCommand5").isEnabled());
    EXPECT_EQ(f.zustand.stand.arbeitsjahr, 2019);
    // The step does not run twice on the same showing.
    const Ordnerstand nachher = ordnerinhalt(user());
    element<ui::Befehlsknopf>("SSCommand5").klickmelden();
    EXPECT_EQ(unterschiede(ordnerinhalt(user()), nachher), std::vector<std::string>{});
}

TEST_F(Fallpflegetest, FalllöschlisteUndRückfrage) {
    fälle({"Zander", "abel"});
    const auto liste = falllöschliste(f.zustand.stand);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0], "1. Zander" + std::string(29, ' '));
    EXPECT_EQ(liste[1].size(), 3u + 35u);
    f.meldungen.antworten = {7};
    EXPECT_FALSE(falllöschenbestätigt(f.zustand.stand, f.meldungen, 2));
    EXPECT_EQ(f.meldungen.letztertext(),
              "Soll der Personalfall 2 „abel“ in INFO, PLAN und REAL endgültig gelöscht werden?");
    // A number naming no case is not asked about.
    for (int fall : {0, 3, -1}) {
        f.meldungen.aufrufe.clear();
        EXPECT_FALSE(falllöschenbestätigt(f.zustand.stand, f.meldungen, fall)) << fall;
        EXPECT_TRUE(f.meldungen.aufrufe.empty()) << fall;
    }
}

TEST_F(Fallpflegetest, EinzelnenFallLöschen) {
    fälle({"Zander", "abel", "Müller", "Mayer"});
    anzeige->seitezeigen(falllöschseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(zeile(1), "Einzelne Personalfälle löschen");
    EXPECT_EQ(zeile(5), "fläche \"Datensatz löschen\" wird der angezeigte");
    EXPECT_EQ(knopftext(3), "Personalfall endgültig löschen");
    EXPECT_EQ(knopftext(4), "Schließen");
    auto& liste = element<ui::Auswahlliste>("combo1");
    ASSERT_EQ(liste.anzahl(), 4);
    EXPECT_EQ(liste.listenindex(), 0);
    EXPECT_EQ(liste.eintrag(2).substr(0, 10), "3. Müller");
    foto("seite210");

    // No keeps every file as it was.
    const Ordnerstand vorher = ordnerinhalt(user());
    liste.listenindexsetzen(2);
    f.meldungen.antworten = {7};
    klicken("SSCommand3");
    EXPECT_EQ(unterschiede(ordnerinhalt(user()), vorher), std::vector<std::string>{});

    f.meldungen.antworten = {6};
    klicken("SSCommand3");
    for (char ebene : {'I', 'P', 'R'})
        EXPECT_EQ(namenaufplatte(ebene), (std::vector<std::string>{"Zander", "abel", "Mayer"})) << ebene;
    EXPECT_EQ(f.zustand.stand.fallanzahl, 3);
    EXPECT_EQ(liste.anzahl(), 3);
    EXPECT_EQ(liste.eintrag(2).substr(0, 8), "3. Mayer");
    EXPECT_TRUE(offen());
    klicken("SSCommand4");
    EXPECT_FALSE(offen());
}

TEST_F(Fallpflegetest, EinzigerFallWirdNichtGelöscht) {
    anzeige->seitezeigen(falllöschseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(element<ui::Auswahlliste>("combo1").anzahl(), 1);
    EXPECT_FALSE(element("SSCommand3").isEnabled());
}

TEST_F(Fallpflegetest, FortschreibungVorDemErstenProgrammjahr) {
    anzeige->seitezeigen(fortschreibungsseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(zeile(2), "Im Benutzerbereich User001 sind für 2015 keine Personalfälle gespeichert.");
    EXPECT_FALSE(element("SSCommand1").isEnabled());
    klicken("SSCommand2");
    EXPECT_FALSE(offen());

    fälle({"Zander", "abel"});
    for (const char* l : {"I", "P", "R"}) {
        for (const char* m : {"12", "13"})
            f.ordner.datei(std::string("User001/G2015") + l + "." + m,
                           Testordner::inhalt(user() / (std::string("G2019") + l + "." + m)));
    }
    tarifjahrschreiben(f.ordner.pfad(), 2016);
    anzeige->seitezeigen(fortschreibungsseitencode);
    EXPECT_EQ(zeile(2), "Im Benutzerbereich User001 sind für 2015 2 Personalfälle gespeichert.");
    EXPECT_EQ(knopftext(1), "Dez 2015 -> Januar 2016 fortschreiben");
    foto("seite97");
    klicken("SSCommand1");
    EXPECT_EQ(knopftext(1), "Fertig");
    EXPECT_FALSE(element("SSCommand1").isEnabled());
    EXPECT_EQ(f.zustand.stand.arbeitsjahr, 2016);
    ASSERT_EQ(satzzahl(user() / "G2016P.13", Stammsatz::satzlaenge), 2u);
    EXPECT_EQ(trimmen(satzausdatei<Stammsatz>(user() / "G2016P.13", 2).fallname), "abel");
    EXPECT_EQ(satzzahl(user() / "G2016R.1", Monatssatz::satzlaenge), 2u);
    // The carry runs once per showing.
    const Ordnerstand nachher = ordnerinhalt(user());
    element<ui::Befehlsknopf>("SSCommand1").klickmelden();
    EXPECT_EQ(unterschiede(ordnerinhalt(user()), nachher), std::vector<std::string>{});
}

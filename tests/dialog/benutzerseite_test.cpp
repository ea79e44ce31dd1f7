#include "../calc/rechenfall.h"

#include "../platform/fotos.h"
#include "basis/dienste.h"
#include "casefiles/benutzerdatei.h"
#include "casefiles/datenorte.h"
#include "casefiles/jahresdateien.h"
#include "dialog/benutzerseite.h"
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
namespace fs = std::filesystem;

namespace {

// A program folder with a users file of default records.
class Benutzerordner {
public:
    Benutzerordner() {
        Satzdatei datei(pfad() / benutzerdateiname, Benutzersatz::satzlaenge, Dateimodus::anlegen);
        const auto sätze = benutzervorgaben("");
        for (std::size_t i = 0; i < sätze.size(); ++i)
            satzablegen(datei, static_cast<std::int64_t>(i + 1), sätze[i]);
    }
    fs::path pfad() const { return ordner.pfad(); }
    Benutzersatz satz(int n) const { return satzausdatei<Benutzersatz>(pfad() / benutzerdateiname, n); }
    std::string inhalt() const { return Testordner::inhalt(pfad() / benutzerdateiname); }
    Testordner ordner;
    SkriptMeldungen meldungen;
};

} // namespace

TEST(Benutzerseite, PasswortPrüfenUndÄndern) {
    Benutzerordner b;
    struct Fall {
        const char* eins;
        const char* zwei;
        const char* drei;
        Passwortfolge folge;
        bool geändert;
    };
    const std::string lang(36, 'x');
    const Fall fälle[] = {
        {"vx-starla", "", "", Passwortfolge::öffnen, false},
        {"  vx-starla ", "", "", Passwortfolge::öffnen, false},
        {"VX-STARLA", "", "", Passwortfolge::falsch, false},
        {"", "", "", Passwortfolge::falsch, false},
        {"vx-starla", "neu", "", Passwortfolge::öffnen, false},       // no repetition: only opened
        {"vx-starla", "neu", "anders", Passwortfolge::falsch, false}, // the two new ones differ
        {"falsch", "neu", "neu", Passwortfolge::falsch, false},
        {"vx-starla", "Größe", "Größe", Passwortfolge::ungültig, false}, // ö cannot be stored
        {"vx-starla", lang.c_str(), lang.c_str(), Passwortfolge::ungültig, false},
        {"vx-starla", " abc ", "abc", Passwortfolge::geändert, true},
    };
    for (const Fall& f : fälle) {
        const std::string vorher = b.inhalt();
        b.meldungen.aufrufe.clear();
        EXPECT_EQ(passwortprüfen(b.pfad(), 5, f.eins, f.zwei, f.drei, b.meldungen), f.folge)
            << f.eins << "/" << f.zwei;
        EXPECT_EQ(b.inhalt() != vorher, f.geändert) << f.eins << "/" << f.zwei;
        if (f.folge == Passwortfolge::falsch) {
            ASSERT_EQ(b.meldungen.aufrufe.size(), 1u);
            EXPECT_EQ(b.meldungen.aufrufe[0].text, "Ihre Eingabe stimmt mit dem Paßwort nicht überein.");
            EXPECT_EQ(b.meldungen.aufrufe[0].titel, "Sorry... ");
        }
    }
    // Stored as every code raised by 50, blank-padded; the label and folder stay.
    const Benutzersatz s = b.satz(5);
    EXPECT_EQ(s.passwort[0], 147);
    EXPECT_EQ(s.passwort[1], 148);
    EXPECT_EQ(s.passwort[2], 149);
    EXPECT_EQ(s.passwort[3], ' ');
    EXPECT_EQ(s.passwort[34], ' ');
    EXPECT_EQ(trimmen(s.bezeichnung), trimmen(benutzervorgaben("")[4].bezeichnung));
    EXPECT_EQ(passwortprüfen(b.pfad(), 5, "abc", "", "", b.meldungen), Passwortfolge::öffnen);
    EXPECT_EQ(passwortprüfen(b.pfad(), 5, "ABC", "", "", b.meldungen), Passwortfolge::falsch);
    // Areas that no password opens here: the public one and the setting records.
    for (int n : {1, 0, 101, -3})
        EXPECT_EQ(passwortprüfen(b.pfad(), n, "vx-starla", "", "", b.meldungen), Passwortfolge::falsch) << n;

    // The reset brings the default password back.
    ASSERT_TRUE(passwortzurücksetzen(b.pfad(), 5, b.meldungen));
    EXPECT_EQ(passwortprüfen(b.pfad(), 5, "vx-starla", "", "", b.meldungen), Passwortfolge::öffnen);
    EXPECT_FALSE(passwortzurücksetzen(b.pfad(), 1, b.meldungen));
}

TEST(Benutzerseite, LeeresPasswortÖffnet) {
    Benutzerordner b;
    {
        Satzdatei datei(b.pfad() / benutzerdateiname, Benutzersatz::satzlaenge, Dateimodus::lesenschreiben);
        Benutzersatz s = satzholen<Benutzersatz>(datei, 7);
        s.passwort.fill(' ');
        satzablegen(datei, 7, s);
    }
    EXPECT_EQ(passwortprüfen(b.pfad(), 7, "", "", "", b.meldungen), Passwortfolge::öffnen);
    EXPECT_EQ(passwortprüfen(b.pfad(), 7, "vx-starla", "", "", b.meldungen), Passwortfolge::falsch);
}

TEST(Benutzerseite, BezeichnungenSchreiben) {
    Benutzerordner b;
    const Benutzersatz vorher = b.satz(104);
    ASSERT_TRUE(bezeichnungschreiben(b.pfad(), 104, "Kämmerei", b.meldungen));
    const Benutzersatz nachher = b.satz(104);
    EXPECT_EQ(nachher.bezeichnung, "Kämmerei" + std::string(27, ' '));
    EXPECT_EQ(nachher.pfad, vorher.pfad);
    EXPECT_EQ(nachher.passwort, vorher.passwort);
    EXPECT_EQ(benutzergruppe(b.pfad(), 9).back(), "100. User100" + std::string(28, ' '));
    ASSERT_TRUE(bezeichnungschreiben(b.pfad(), 10, "Kasse", b.meldungen));
    EXPECT_EQ(benutzergruppe(b.pfad(), 0)[9].substr(0, 9), "10. Kasse");
    EXPECT_EQ(gruppenbezeichnung(b.pfad(), 4), "Kämmerei");

    // Refused with a message; the file stays as it was.
    for (const std::string& schlecht :
         {std::string(36, 'a'), std::string("日本"), std::string("   "), std::string()}) {
        const std::string inhalt = b.inhalt();
        b.meldungen.aufrufe.clear();
        EXPECT_FALSE(bezeichnungschreiben(b.pfad(), 3, schlecht, b.meldungen)) << schlecht;
        EXPECT_EQ(b.meldungen.aufrufe.size(), 1u) << schlecht;
        EXPECT_EQ(b.inhalt(), inhalt) << schlecht;
    }
    EXPECT_FALSE(bezeichnungschreiben(b.pfad(), 111, "1", b.meldungen)); // server records are not labels
}

TEST(Benutzerseite, SchutzUmschalten) {
    Benutzerordner b;
    EXPECT_EQ(einstellungstext(b.satz(schutzsatz)), schutzaus);
    EXPECT_EQ(schutzumschalten(b.pfad(), b.meldungen), std::optional<bool>(true));
    EXPECT_EQ(einstellungstext(b.satz(schutzsatz)), schutzan);
    EXPECT_EQ(schutzumschalten(b.pfad(), b.meldungen), std::optional<bool>(false));
    EXPECT_EQ(einstellungstext(b.satz(schutzsatz)), schutzaus);
    EXPECT_EQ(trimmen(b.satz(schutzsatz).bezeichnung), trimmen(benutzervorgaben("")[100].bezeichnung));
}

namespace {

class Benutzerseitentest : public QtTest {
protected:
    Rechenfall f;
    Benutzerordner b;
    std::vector<int> wechsel;
    std::vector<int> speicherorte;
    Benutzerseitenumgebung umgebung{f.zustand,
                                    f.meldungen,
                                    [this](int n) {
                                        wechsel.push_back(n);
                                        return true;
                                    },
                                    {},
                                    [this](int code) {
                                        speicherorte.push_back(code);
                                        return code;
                                    }};
    Seitenregister seiten;
    Tastenmodus tasten;
    std::unique_ptr<Tablettanzeige> anzeige;

    Benutzerseitentest() {
        f.zustand.stand.programmpfad = b.pfad();
        benutzerseiteeintragen(seiten, umgebung);
        anzeige = std::make_unique<Tablettanzeige>(seiten, f.zustand.stand, tasten, test::testhauptfenster);
    }
    ~Benutzerseitentest() override {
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
    void eintippen(const std::string& feld, const std::string& text) {
        auto& f = element<ui::Textfeld>(feld);
        f.inhaltsetzen("");
        zeichentippen(f, QString::fromStdString(text));
        tastesenden(f, Qt::Key_Return, "\r");
    }
    void wählen(int liste, int index) {
        element<ui::Auswahlliste>("combo" + std::to_string(liste)).listenindexsetzen(index);
    }
    void klicken(const std::string& name) {
        QWidget& w = element(name);
        mausklick(w, w.rect().center());
    }
    void foto(const char* name) { test::fotosichern(t(), name); }
};

} // namespace

TEST_F(Benutzerseitentest, BereichMitPasswortÖffnen) {
    anzeige->seitezeigen(benutzerseitencode);
    ASSERT_TRUE(offen());
    EXPECT_EQ(t().seitencode(), benutzerauswahlcode);
    auto& liste = element<ui::Auswahlliste>("combo0");
    ASSERT_EQ(liste.anzahl(), 10);
    EXPECT_EQ(trimmen(liste.eintrag(0)), "1. User001 (immer öffentlich)");
    EXPECT_EQ(element<ui::Textfeld>("Text1").inhalt(), "Dezernenten");
    EXPECT_FALSE(element("Eingabe1").isVisible());
    foto("seite207");

    // A wrong password: said, the entry hidden, no switch, nothing stored.
    const std::string vorher = b.inhalt();
    wählen(1, 2); // area 13
    EXPECT_TRUE(element("Eingabe1").isVisible());
    foto("seite207_passwort");
    eintippen("Eingabe1", "vx-STARLA");
    EXPECT_EQ(f.meldungen.letztertext(), "Ihre Eingabe stimmt mit dem Paßwort nicht überein.");
    EXPECT_FALSE(element("Eingabe1").isVisible());
    EXPECT_TRUE(wechsel.empty());
    EXPECT_EQ(b.inhalt(), vorher);
    EXPECT_TRUE(offen());

    // New password twice, then the current one: stored, and the area is entered.
    wählen(1, 3); // area 14
    eintippen("Eingabe2", "geheim");
    eintippen("Eingabe3", "geheim");
    eintippen("Eingabe1", "vx-starla");
    EXPECT_EQ(wechsel, std::vector<int>{14});
    EXPECT_EQ(f.zustand.stand.userauswahl, 14);
    EXPECT_FALSE(offen());
    EXPECT_EQ(passwortprüfen(b.pfad(), 14, "geheim", "", "", f.meldungen), Passwortfolge::öffnen);
}

TEST_F(Benutzerseitentest, ÖffentlicherBereich) {
    anzeige->seitezeigen(benutzerseitencode);
    wählen(0, 1);
    wählen(0, 0);
    EXPECT_EQ(f.meldungen.letztertext(),
              "Der Speicherbereich des Users 001 ist öffentlich und kann nicht mit "
              "einem Paßwort geschützt werden.");
    EXPECT_EQ(wechsel, std::vector<int>{1});
    EXPECT_FALSE(offen());
}

TEST_F(Benutzerseitentest, Administration) {
    anzeige->seitezeigen(benutzerseitencode);
    EXPECT_FALSE(element("SSCommand5").isEnabled());
    // Seven digits alone: the message, the box emptied; eleven characters of no code: nothing.
    eintippen("Text0", "3920486");
    EXPECT_EQ(f.meldungen.letztertext(), "Ihre Eingabe entspricht nicht einem gültigen Netzwerk-Paßwort.");
    EXPECT_EQ(element<ui::Textfeld>("Text0").inhalt(), "");
    f.meldungen.aufrufe.clear();
    eintippen("Text0", "12345678901");
    EXPECT_TRUE(f.meldungen.aufrufe.empty());
    EXPECT_EQ(element<ui::Textfeld>("Text0").inhalt(), "12345678901");
    EXPECT_EQ(t().seitencode(), benutzerauswahlcode);

    eintippen("Text0", "6048392abcd");
    EXPECT_EQ(t().seitencode(), administratorcode);
    // No area chosen yet: a name typed and confirmed stores nothing.
    const std::string unberührt = b.inhalt();
    eintippen("Text0", "Niemand");
    klicken("SSCommand5");
    EXPECT_EQ(b.inhalt(), unberührt);
    EXPECT_TRUE(element("Adminmodus").isVisible());
    EXPECT_EQ(zeile(22), "Noch kein User ausgewählt.");
    EXPECT_EQ(zeile(2), "Ausgewählte User-Bezeichnung umbenennen:");

    // Choosing area 10 selects it for the administration only.
    wählen(0, 9);
    EXPECT_TRUE(wechsel.empty());
    EXPECT_EQ(zeile(22), "User010");
    EXPECT_EQ(element<ui::Textfeld>("Text0").inhalt(), "User010");
    eintippen("Text0", "Kasse");
    EXPECT_EQ(element<ui::Auswahlliste>("combo0").eintrag(9).substr(0, 9), "10. Kasse");
    EXPECT_EQ(element<ui::Auswahlliste>("combo0").listenindex(), 9);
    EXPECT_EQ(trimmen(b.satz(10).bezeichnung), "Kasse");
    foto("seite209");

    // A group label: only record 104 changes.
    eintippen("Text4", "Kulturamt neu");
    EXPECT_EQ(gruppenbezeichnung(b.pfad(), 4), "Kulturamt neu");

    ASSERT_EQ(passwortprüfen(b.pfad(), 10, "vx-starla", "x", "x", f.meldungen), Passwortfolge::geändert);
    klicken("SSCommand5");
    EXPECT_EQ(zeile(23), " zurückgesetzt auf vx-starla");
    EXPECT_EQ(passwortprüfen(b.pfad(), 10, "vx-starla", "", "", f.meldungen), Passwortfolge::öffnen);

    klicken("SSCommand1");
    EXPECT_TRUE(f.zustand.stand.schutzaktiv);
    EXPECT_EQ(zeile(24), " E  I  N   für Texte und Tarife");

    // The takeover of the previous installation's users: No changes nothing.
    f.meldungen.antworten = {7};
    klicken("SSCommand3");
    EXPECT_TRUE(speicherorte.empty());
    EXPECT_EQ(t().seitencode(), administratorcode);
    f.meldungen.antworten = {6};
    klicken("SSCommand3");
    EXPECT_EQ(speicherorte, std::vector<int>{337});
    EXPECT_EQ(t().seitencode(), administratorcode);
}

// The takeover of the users of the previous installation from the page: a folder without the
// previous users file is reported, the file is not created there, and nothing here changes.
TEST_F(Benutzerseitentest, ÜbernahmeOhneVorigeBenutzerdatei) {
    SkriptOrdnerwahl wahl;
    const fs::path alt = b.pfad() / "Verdanto2018";
    fs::create_directories(alt);
    wahl.antworten.push_back(alt.string() + "/");
    umgebung.speicherortfestlegen = [this, &wahl](int code) {
        speicherortfestlegen(f.zustand.stand, code, 0, nullptr, wahl, f.meldungen, [](const std::string&) {});
        return code;
    };
    anzeige->seitezeigen(benutzerseitencode);
    eintippen("Text0", "3920486wxyz");
    ASSERT_EQ(t().seitencode(), administratorcode);
    const std::string vorher = b.inhalt();
    f.meldungen.aufrufe.clear();
    f.meldungen.antworten = {6, 1}; // Yes to the takeover, OK to the warning
    klicken("SSCommand3");
    ASSERT_EQ(f.meldungen.aufrufe.size(), 3u);
    EXPECT_NE(f.meldungen.letztertext().find("liegt keine Benutzerdatei „verdanto18.sr“"), std::string::npos);
    EXPECT_FALSE(fs::exists(alt / "verdanto18.sr"));
    EXPECT_EQ(b.inhalt(), vorher);
    EXPECT_EQ(t().seitencode(), administratorcode);
    EXPECT_TRUE(offen());
}

// A server slot: its box hands the users file on or not; a click on its row chooses the folder.
TEST_F(Benutzerseitentest, ServerEintragen) {
    SkriptOrdnerwahl wahl;
    const fs::path server = b.pfad() / "Server";
    fs::create_directories(server);
    fs::copy_file(b.pfad() / benutzerdateiname, server / benutzerdateiname);
    wahl.antworten.push_back(server.string());
    umgebung.serverordnerwählen = [this, &wahl](int slot, Serverseite& seite) {
        int code = administratorcode;
        speicherortfestlegen(f.zustand.stand, code, slot, &seite, wahl, f.meldungen,
                             [](const std::string&) {});
    };
    anzeige->seitezeigen(benutzerseitencode);
    eintippen("Text0", "3920486    ");
    ASSERT_EQ(t().seitencode(), administratorcode);
    EXPECT_EQ(zeile(3), "Programm-Verzeichnis auf den einzelnen Servern");
    EXPECT_TRUE(element("Check2").isVisible());
    EXPECT_FALSE(element<ui::Kontrollkasten>("Check2").wert());
    EXPECT_EQ(zeile(14), "Bitte Programmverzeichnis auf dem 3. Server eintragen");
    foto("seite209_server");

    klicken("zeile14"); // not ticked: nothing
    EXPECT_TRUE(wahl.aufrufe.empty());
    QWidget& kasten = element("Check2");
    mausklick(kasten, QPoint(8, kasten.height() / 2));
    EXPECT_EQ(trimmen(b.satz(113).bezeichnung), "1");
    f.meldungen.antworten = {1}; // the folder is no network drive: take it all the same
    klicken("zeile14");
    ASSERT_EQ(wahl.aufrufe.size(), 1u);
    EXPECT_EQ(zeile(14), server.string() + "/");
    EXPECT_EQ(trimmen(b.satz(113).pfad), server.string() + "/");
    EXPECT_EQ(Testordner::inhalt(server / benutzerdateiname), b.inhalt()); // handed on

    mausklick(kasten, QPoint(8, kasten.height() / 2));
    EXPECT_EQ(trimmen(b.satz(113).bezeichnung), "0");
    EXPECT_EQ(trimmen(b.satz(113).pfad), server.string() + "/");
}

/*
 * Drives the text editor window as a user would, with clicks, typed text and Enter, and checks
 * both what it shows and what reaches the files. The fixture writes small catalogues into a test
 * folder, öffnen builds the window on them, and the helpers find controls by name or read records
 * straight from disk. Each test must call öffnen first, because the other window helpers work on
 * the window it creates. Dummy records name their own year and number, so a text on screen or on
 * file tells where it came from.
 */
#include "tariffs/texteditor_fenster.h"

#include "../platform/fotos.h"
#include "basis/meldungen.h"
#include "basis/satzdatei.h"
#include "basis/satzfelder.h"
#include "basis/testordner.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "casefiles/textsatz.h"
#include "platform/qtumgebung.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/farben.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "platform/ui/zahlenfeld.h"
#include "tarifhilfen.h"

#include <QPointer>

namespace verdanto {
namespace {

class Texteditorfensterfall : public test::QtTest {
protected:
    test::Testordner ordner;
    SkriptMeldungen meldungen;
    Aufzeichnungsflaeche drucker;
    // Turns null by itself when the window is destroyed, so the teardown and the closing test can
    // tell whether it still exists.
    QPointer<Texteditorfenster> fenster;

    Texteditorfensterfall() {
        // One catalogue for each year, named by its last two digits. Records 4711 and 3861 get
        // texts of their own, as a search target and as a hint with umlauts.
        for (int jahr = 2016; jahr <= 2020; ++jahr)
            test::textdateischreiben(ordner / "Texte" / ("MyText" + std::to_string(jahr % 100) + ".txt"),
                                     8000, [jahr](int n) {
                                         if (n == 4711) return std::string("Grundgehalt");
                                         if (n == 3861) return std::string("Hinweis für Änderungen");
                                         return "J" + std::to_string(jahr) + "R" + std::to_string(n);
                                     });
        test::textdateischreiben(ordner / "links.txt", 60, [](int n) { return "link" + std::to_string(n); });
    }
    void TearDown() override {
        // The window goes before the base class tears down and before the messages and the drawing
        // surface it uses are destroyed. If a test has already closed it, the pointer is null and
        // the delete does nothing.
        delete fenster.data();
        test::QtTest::TearDown();
    }

    Texteditorfenster& öffnen() {
        std::vector<std::string> gebiete;
        for (int a = 0; a < 18; ++a)
            gebiete.push_back("Gebiet " + std::to_string(a));
        auto editor = std::make_unique<Texteditor>(ordner.pfad(), ordner.pfad(), 2019, 2, gebiete, meldungen);
        fenster = new Texteditorfenster(std::move(editor), drucker);
        fenster->resize(760, 440);
        fenster->show();
        // Qt gives keyboard focus only within the active window, and the focus handlers under test
        // depend on it.
        QApplication::setActiveWindow(fenster);
        return *fenster;
    }
    template <class T> T& element(const char* name) {
        auto* e = fenster->findChild<T*>(QString::fromUtf8(name));
        // Throwing names the missing control in the test report instead of crashing on a null
        // pointer.
        if (!e) throw std::runtime_error(std::string("kein Element ") + name);
        return *e;
    }
    std::string panel(const char* name) { return element<ui::Tafel>(name).beschriftung(); }
    // Clicks into a box (its focus handler runs) and types, as a user does.
    void tippen(const char* name, const QString& text, bool eingabe = true) {
        // Selecting everything first makes the typed text replace the old one. With eingabe false
        // the Enter is left out, so the state before saving can be checked.
        auto& feld = element<ui::Textfeld>(name);
        feld.setFocus(Qt::MouseFocusReason);
        feld.selectAll();
        test::zeichentippen(feld, text);
        if (eingabe) test::tastesenden(feld, Qt::Key_Return, "\r");
    }
    std::string satz(int jahr, int nummer) {
        // Opens the file anew for each call, so the answer comes from what was saved and not from
        // the window. Records are 35 bytes long.
        const Satzdatei d(ordner / "Texte" / ("MyText" + std::to_string(jahr % 100) + ".txt"), 35,
                          Dateimodus::nurlesen);
        return satzlesen<Textsatz>(d.lesen(static_cast<std::uint64_t>(nummer))).text;
    }
    // Pads to the record length and counts bytes. The text must not exceed 35 bytes, or the
    // unsigned subtraction wraps round and asks for a gigantic string.
    static std::string gefüllt(const std::string& text) { return text + std::string(35 - text.size(), ' '); }
};

TEST_F(Texteditorfensterfall, ÖffnenZeigtDieErsteKategorie) {
    auto& f = öffnen();
    EXPECT_EQ(f.beschriftung(), "Editieren der Texte des Jahres 2019");
    auto& grob = element<ui::Auswahlliste>("Combo1");
    ASSERT_EQ(grob.anzahl(), 51);
    // The first title comes from record 5271 of the catalogue, whereas the title at 49 is fixed
    // text.
    EXPECT_EQ(grob.eintrag(0), "J2019R5271");
    EXPECT_EQ(grob.eintrag(49), "Zulagen nach Landes-BesO");
    EXPECT_EQ(grob.listenindex(), 0);
    auto& fein = element<ui::Rollbalken>("SSScroll1");
    EXPECT_EQ(fein.minimum(), 1);
    EXPECT_EQ(fein.maximum(), 530);
    EXPECT_EQ(panel("SSPanel1"), "1");
    EXPECT_EQ(element<ui::Textfeld>("Text1").inhalt(), gefüllt("J2019R1"));
    // The box holds all 35 characters, but the length leaves out the padding: J2019R1 has 7.
    EXPECT_EQ(panel("SSPanel2"), "7");
    // The text has 22 letters and blanks but 24 bytes, since ü and Ä take two bytes each in UTF-8.
    EXPECT_EQ(element<ui::Bezeichnung>("Label1").beschriftung().substr(0, 24), "Hinweis für Änderungen");
    EXPECT_EQ(element<ui::Befehlsknopf>("nachjahr1").beschriftung(), "Kopieren nach 2017");
    EXPECT_EQ(element<ui::Befehlsknopf>("SSCommand2").beschriftung(), "S c h l i e ß e n");
}

TEST_F(Texteditorfensterfall, EintippenUndEnterSpeichertUndGehtWeiter) {
    öffnen();
    element<ui::Auswahlliste>("Combo1").listenindexsetzen(43); // cost centres 4801..4920
    EXPECT_EQ(panel("SSPanel1"), "4801");
    // The blanks around the text must be gone before it is saved. The result has 9 characters but
    // 10 bytes here, so gefüllt adds one blank too few, which the next line makes up for.
    tippen("Text1", "  Kasse Süd  ");
    EXPECT_EQ(satz(2019, 4801), gefüllt("Kasse Süd") + " "); // "ü" is one byte on file, two here
    EXPECT_EQ(panel("SSPanel1"), "4802");
    EXPECT_EQ(element<ui::Textfeld>("Text1").inhalt(), gefüllt("J2019R4802"));

    // Too long: the length shows and the text turns red, but nothing stops the entry.
    auto& text = element<ui::Textfeld>("Text1");
    tippen("Text1", "0123456789012345678901234567890123456789", false);
    EXPECT_EQ(panel("SSPanel2"), "40");
    EXPECT_EQ(text.schriftfarbe(), rgbfarbe(255, 0, 0));
    test::fotosichern(*fenster, "texteditor_zulang");
    test::tastesenden(text, Qt::Key_Return, "\r");
    // Of the 40 characters typed the last 35 are kept, so the record begins with the sixth.
    EXPECT_EQ(satz(2019, 4802), "56789012345678901234567890123456789");
    EXPECT_EQ(text.schriftfarbe(), rgbfarbe(0, 0, 0));

    // A character the catalogue cannot hold: a message, the record stays and the box keeps the text.
    tippen("Text1", "Schneemann ☃");
    EXPECT_NE(meldungen.letztertext().find("nicht gespeichert werden"), std::string::npos);
    EXPECT_EQ(satz(2019, 4803), gefüllt("J2019R4803"));
    EXPECT_EQ(panel("SSPanel1"), "4803");
    EXPECT_EQ(text.inhalt(), "Schneemann ☃");

    // At the end of the category the record is rewritten and stays on screen.
    element<ui::Rollbalken>("SSScroll1").wertsetzen(4920);
    EXPECT_EQ(panel("SSPanel1"), "4920");
    tippen("Text1", "letzte");
    EXPECT_EQ(satz(2019, 4920), gefüllt("letzte"));
    EXPECT_EQ(panel("SSPanel1"), "4920");
    // Saving in 2019 must leave the same record of the neighbouring year alone.
    EXPECT_EQ(satz(2018, 4801), gefüllt("J2018R4801"));
}

TEST_F(Texteditorfensterfall, SuchenUndWeitersuchen) {
    öffnen();
    tippen("Text2", "Grundgehalt");
    EXPECT_EQ(panel("SSPanel1"), "4711");
    // A search leaves the category behind and opens the scroll bar to the whole catalogue.
    EXPECT_EQ(element<ui::Rollbalken>("SSScroll1").maximum(), 8000);
    // The hit at 100 lies before the current record 4711, so a new word is searched from the
    // start. A part of the text is enough, which makes R1000 the next hit.
    tippen("Text2", "R100");
    EXPECT_EQ(panel("SSPanel1"), "100");
    element<ui::Befehlsknopf>("SSCommand1").klicken();
    EXPECT_EQ(panel("SSPanel1"), "1000");

    // Upper and lower case count. A failed search puts its message into the search box and ends on
    // the last record.
    tippen("Text2", "grundgehalt");
    EXPECT_EQ(element<ui::Textfeld>("Text2").inhalt(), "Leider nicht gefunden");
    EXPECT_EQ(panel("SSPanel1"), "8000");

    tippen("Text2", "Grundgehalt");
    auto& weiter = element<ui::Befehlsknopf>("SSCommand1");
    test::mausklick(weiter, weiter.rect().center());
    EXPECT_EQ(element<ui::Textfeld>("Text2").inhalt(), "Nicht gefunden");
    EXPECT_EQ(panel("SSPanel1"), "8000");
    // Again from record 1, still for the word typed, not for the message in the box.
    test::mausklick(weiter, weiter.rect().center());
    EXPECT_EQ(panel("SSPanel1"), "4711");
    // Clicking into the box empties it.
    element<ui::Textfeld>("Text1").setFocus(Qt::MouseFocusReason);
    element<ui::Textfeld>("Text2").setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(element<ui::Textfeld>("Text2").inhalt(), "");
}

TEST_F(Texteditorfensterfall, GeheZuFolgtDerKategorie) {
    öffnen();
    // Going to a record also selects the category it belongs to, here the last of the 51.
    tippen("IMnumber3", "1991");
    EXPECT_EQ(panel("SSPanel1"), "1991");
    EXPECT_EQ(element<ui::Auswahlliste>("Combo1").listenindex(), 50);
    EXPECT_EQ(panel("Unterordnung"), "J2019R3535");
    // 9000 lies beyond the 8000 records, so the editor stays where it was.
    tippen("IMnumber3", "9000");
    EXPECT_EQ(panel("SSPanel1"), "1991");
    element<ui::Auswahlliste>("Combo1").listenindexsetzen(49);
    EXPECT_EQ(panel("SSPanel1"), "6172");
    EXPECT_EQ(panel("Unterordnung"), "Gebiet 2");
}

TEST_F(Texteditorfensterfall, KopierenDruckenUndLinks) {
    öffnen();
    element<ui::Auswahlliste>("Combo1").listenindexsetzen(44); // 4921..4955
    // Copies the record on screen into the 2020 catalogue and moves on to the next one, which is
    // not copied yet.
    element<ui::Befehlsknopf>("nachjahr4").klicken();
    EXPECT_EQ(satz(2020, 4921), gefüllt("J2019R4921"));
    EXPECT_EQ(satz(2020, 4922), gefüllt("J2020R4922"));
    EXPECT_EQ(panel("SSPanel1"), "4922");

    // Enter in the first number only passes the focus on. Printing starts with Enter in the
    // second, and both ends belong to the range: 4801 to 4803 gives three lines.
    tippen("IMnumber1", "4801");
    EXPECT_TRUE(element<ui::Zahlenfeld>("IMnumber2").hasFocus());
    EXPECT_TRUE(drucker.dokumente().empty());
    tippen("IMnumber2", "4803");
    ASSERT_EQ(drucker.dokumente().size(), 1u);
    const auto texte = drucker.dokumente().back().seiten.at(0).texte();
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0].text, "4801  " + gefüllt("J2019R4801"));
    EXPECT_EQ(texte[2].text.substr(0, 6), "4803  ");

    element<ui::Befehlsknopf>("SSCommand8").klicken();
    {
        // The fixture writes no catalogue for 2015, so this file can only come from the click
        // above.
        const Satzdatei platzhalter(ordner / "Texte" / "MyText15.txt", 35, Dateimodus::nurlesen);
        EXPECT_EQ(satzlesen<Textsatz>(platzhalter.lesen(7100)).text, gefüllt("Text 7100"));
    }

    element<ui::Befehlsknopf>("Linkseditieren").klicken();
    EXPECT_EQ(element<ui::Textfeld>("Text1").inhalt(), gefüllt("")); // the links list is shorter
    EXPECT_FALSE(element<ui::Befehlsknopf>("nachjahr0").isEnabled());
    tippen("IMnumber3", "7");
    tippen("Text1", "wetter");
    // After the switch, saving goes to the links file, and record 7 of the catalogue has to keep
    // its old text.
    const Satzdatei links(ordner / "links.txt", 35, Dateimodus::nurlesen);
    EXPECT_EQ(satzlesen<Textsatz>(links.lesen(7)).text, gefüllt("wetter"));
    EXPECT_EQ(satz(2019, 7), gefüllt("J2019R7"));
}

TEST_F(Texteditorfensterfall, HilfeUndEscSchließen) {
    auto& f = öffnen();
    std::vector<std::string> hilfe;
    int geschlossen = 0;
    // Both callbacks write to local variables by reference, so these must still exist whenever the
    // window calls back.
    f.beihilfe = [&](const std::string& code, const std::string& wort) { hilfe = {code, wort}; };
    f.beigeschlossen = [&] { ++geschlossen; };
    element<ui::Befehlsknopf>("SSCommand3").klicken();
    EXPECT_EQ(hilfe, (std::vector<std::string>{"111", "20440"}));
    test::fotosichern(f, "texteditor");

    test::tastesenden(element<ui::Textfeld>("Text1"), Qt::Key_Escape);
    EXPECT_EQ(geschlossen, 1);
    // Esc only marks the window as unloaded. It is destroyed when the pending events run, so f may
    // be used here but no longer after the next line.
    EXPECT_TRUE(f.istentladen());
    test::ereignisseabarbeiten();
    EXPECT_TRUE(fenster.isNull());
}

} // namespace
} // namespace verdanto

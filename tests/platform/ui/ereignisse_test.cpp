/*
 * Drives the controls through their handlers and checks what reaches them from values set by the
 * program, keys, mouse events and focus changes. Each test assigns a lambda to a handler member,
 * lets it count or record into locals captured by reference, and compares that record at the end.
 * One table of factories and setters runs the same test over seven kinds of control, with the
 * Stumm guard muting the handlers for the length of a scope. The key handlers receive their code
 * by reference, so a test can replace a key or set it to 0 to swallow it.
 */
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/fenster.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/listenfeld.h"
#include "platform/ui/monatskalender.h"
#include "platform/ui/optionsknopf.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/tafel.h"
#include "platform/ui/tasten.h"
#include "platform/ui/textfeld.h"
#include "platform/ui/zahlenfeld.h"
#include "../qtumgebung.h"

#include <QEnterEvent>
#include <QFocusEvent>

#include <memory>

using namespace verdanto::ui;
using namespace verdanto::test;

namespace {

// One kind of control with a value the program sets, and the handler that the setting raises.
struct Wertfall {
    const char* name;
    // The result owns the control even though the control also gets a Qt parent, so it has to be
    // destroyed before that parent. Otherwise both would delete it.
    std::function<std::unique_ptr<Steuerelement>(QWidget*)> bauen;
    // Sets a new value each time it is called (so that every call is a change).
    std::function<void(Steuerelement&, int)> setzen;
    // True for the check box and the two lists, false for the text field, number field, scroll bar
    // and calendar.
    bool klick; // the click handler, else the change handler
};

// A setter casts to a reference, so a setter paired with the wrong factory throws std::bad_cast
// instead of calling into a foreign type. The running number becomes a different value each time:
// 0, 1, 2 gives true, false, true for the check box, the indexes 0, 1, 2 for the lists and the
// first three days of March 2019 for the calendar.
std::vector<Wertfall> wertfälle() {
    // Generic so that it serves both list types, and returns its argument so that the call can
    // stand inside the unique_ptr constructor. The three entries match the n % 3 of the setters;
    // with fewer, an index would point past the end.
    auto liste = [](auto* l) {
        for (const char* e : {"a", "b", "c"})
            l->hinzufügen(e);
        return l;
    };
    return {
        {"Textfeld", [](QWidget* e) { return std::make_unique<Textfeld>(e); },
         [](Steuerelement& s, int n) {
             dynamic_cast<Textfeld&>(s).inhaltsetzen("Wert " + std::to_string(n));
         },
         false},
        {"Zahlenfeld", [](QWidget* e) { return std::make_unique<Zahlenfeld>(e); },
         [](Steuerelement& s, int n) { dynamic_cast<Zahlenfeld&>(s).wertsetzen(n + 1); }, false},
        {"Kontrollkasten", [](QWidget* e) { return std::make_unique<Kontrollkasten>(e); },
         [](Steuerelement& s, int n) { dynamic_cast<Kontrollkasten&>(s).wertsetzen(n % 2 == 0); }, true},
        {"Auswahlliste",
         [liste](QWidget* e) { return std::unique_ptr<Steuerelement>(liste(new Auswahlliste(e))); },
         [](Steuerelement& s, int n) { dynamic_cast<Auswahlliste&>(s).listenindexsetzen(n % 3); }, true},
        {"Listenfeld",
         [liste](QWidget* e) { return std::unique_ptr<Steuerelement>(liste(new Listenfeld(e))); },
         [](Steuerelement& s, int n) { dynamic_cast<Listenfeld&>(s).listenindexsetzen(n % 3); }, true},
        {"Rollbalken", [](QWidget* e) { return std::make_unique<Rollbalken>(e); },
         [](Steuerelement& s, int n) { dynamic_cast<Rollbalken&>(s).wertsetzen(n + 1); }, false},
        {"Monatskalender", [](QWidget* e) { return std::make_unique<Monatskalender>(e); },
         [](Steuerelement& s, int n) { dynamic_cast<Monatskalender&>(s).datumsetzen(2019, 3, n + 1); },
         false},
    };
}

class Wertsetzen : public QtTest {};

// The expected count goes 1, 1, 2. The muted setting is still a change of value: the check box
// runs through true, false, true, so the last call differs from the value set under the guard and
// has to be reported again.
TEST_F(Wertsetzen, ProgrammwertLoestDenHandlerAusAusserBeiStumm) {
    for (const Wertfall& fall : wertfälle()) {
        QWidget eltern;
        // Declared after the parent, so it dies first in each round and takes itself out of the
        // parent's list of children.
        auto element = fall.bauen(&eltern);
        // Both handler members have the same type, so the conditional below yields the member
        // itself and the assignment lands in the one chosen.
        int gemeldet = 0;
        (fall.klick ? element->beiklick : element->beiänderung) = [&] { ++gemeldet; };

        fall.setzen(*element, 0);
        EXPECT_EQ(gemeldet, 1) << fall.name << ": value set by the program";
        {
            // Muting ends at the closing brace, which is why the expectation for the muted call
            // stands inside the block.
            Stumm stumm(*element);
            fall.setzen(*element, 1);
            EXPECT_EQ(gemeldet, 1) << fall.name << ": muted";
        }
        fall.setzen(*element, 2);
        EXPECT_EQ(gemeldet, 2) << fall.name << ": after the guard";
    }
}

TEST_F(Wertsetzen, GleicherWertMeldetNichts) {
    Textfeld feld;
    feld.inhaltsetzen("x");
    int gemeldet = 0;
    // Attached only after the first setting, so the count holds nothing but the repeated "x".
    feld.beiänderung = [&] { ++gemeldet; };
    feld.inhaltsetzen("x");
    EXPECT_EQ(gemeldet, 0);
}

// An inner guard that simply switched the handlers on again at its end would let the false through
// while the outer guard still lives. The box ends the block on false, so the final true is a real
// change and is counted once.
TEST_F(Wertsetzen, StummWaechterSchachtelnSich) {
    Kontrollkasten kasten;
    int gemeldet = 0;
    kasten.beiklick = [&] { ++gemeldet; };
    {
        Stumm aussen(kasten);
        {
            Stumm innen(kasten);
            kasten.wertsetzen(true);
        }
        kasten.wertsetzen(false); // still muted by the outer guard
    }
    EXPECT_EQ(gemeldet, 0);
    kasten.wertsetzen(true);
    EXPECT_EQ(gemeldet, 1);
}

TEST_F(Wertsetzen, WaechterUeberlebtSeinElement) {
    auto feld = std::make_unique<Textfeld>();
    // Destroyed at the end of the test, long after reset() has deleted the control. The actual
    // check is therefore the guard's destructor, which runs after SUCCEED; a guard holding a plain
    // pointer would write into freed memory there.
    Stumm stumm(*feld);
    feld.reset(); // the guard's end must not touch the deleted control
    SUCCEED();
}

// A click made by the program and Qt's own click() both go through beiklick, which makes two.
// Under the guard klicken() stays silent, so the count remains 2.
TEST_F(Wertsetzen, KlickDurchDasProgrammBeimKnopf) {
    Befehlsknopf knopf;
    int klicks = 0;
    knopf.beiklick = [&] { ++klicks; };
    knopf.klicken();
    knopf.click(); // as the user would
    {
        Stumm stumm(knopf);
        knopf.klicken();
    }
    EXPECT_EQ(klicks, 2);
}

TEST_F(Wertsetzen, HandlerDarfSichSelbstErsetzen) {
    Befehlsknopf knopf;
    int ersterhandler = 0;
    int zweiterhandler = 0;
    // The assignment replaces the function object that is running at that moment. The counter is
    // raised first and nothing captured is used afterwards, and the caller has to keep the running
    // function alive until it returns. The second click then reaches only the new handler.
    knopf.beiklick = [&] {
        ++ersterhandler;
        knopf.beiklick = [&] { ++zweiterhandler; };
    };
    knopf.klicken();
    knopf.klicken();
    EXPECT_EQ(ersterhandler, 1);
    EXPECT_EQ(zweiterhandler, 1);
}

class Tasten : public QtTest {};

// The handler sees each character before it is inserted, the refused one included: '1', 'a' and
// '2' are recorded, but only "12" ends up in the field.
TEST_F(Tasten, AbgelehnteTasteKommtNichtAn) {
    Textfeld feld;
    std::vector<int> gesehen;
    feld.beitaste = [&](int& zeichen) {
        gesehen.push_back(zeichen);
        if (zeichen < '0' || zeichen > '9') zeichen = 0;
    };
    zeichentippen(feld, QStringLiteral("1a2"));
    EXPECT_EQ(feld.inhalt(), "12");
    EXPECT_EQ(gesehen, (std::vector<int>{'1', 'a', '2'}));
}

TEST_F(Tasten, ErsetzteTasteWirdGetippt) {
    Textfeld feld;
    // The changed code is what gets inserted, so the comma never appears in the text and "1,5"
    // reads "1.5".
    feld.beitaste = [](int& zeichen) {
        if (zeichen == ',') zeichen = '.';
    };
    zeichentippen(feld, QStringLiteral("1,5"));
    EXPECT_EQ(feld.inhalt(), "1.5");
}

// The replacement counts as a character code and not as a single byte, so a value above 127 has to
// come back as one whole letter, equal to the literal in this source.
TEST_F(Tasten, ErsatzZeichenAusserhalbVonAscii) {
    Textfeld feld;
    feld.beitaste = [](int& zeichen) {
        if (zeichen == 'a') zeichen = 0x00E4; // ä
    };
    zeichentippen(feld, QStringLiteral("ab"));
    EXPECT_EQ(feld.inhalt(), "äb");
}

// Return and the keypad's Enter share one code, and so do Tab and Shift+Tab. Backtab is sent
// without any text and still has to reach the character handler as a tab, so that handler cannot
// depend on the event's text alone.
TEST_F(Tasten, EingabeUndTabErreichenDenHandler) {
    QWidget eltern;
    Textfeld feld(&eltern);
    Textfeld nächstes(&eltern);
    std::vector<int> zeichen;
    std::vector<int> tasten;
    feld.beitaste = [&](int& z) { zeichen.push_back(z); };
    feld.beitasteunten = [&](int& t, int) { tasten.push_back(t); };
    tastesenden(feld, Qt::Key_Return, QStringLiteral("\r"));
    tastesenden(feld, Qt::Key_Enter, QStringLiteral("\r"));
    tastesenden(feld, Qt::Key_Tab, QStringLiteral("\t"));
    tastesenden(feld, Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(zeichen, (std::vector<int>{taste::eingabe, taste::eingabe, taste::tab, taste::tab}));
    EXPECT_EQ(tasten, (std::vector<int>{taste::eingabe, taste::eingabe, taste::tab, taste::tab}));
}

// Tab is offered to the handler before Qt moves the focus. With the code set to 0 the field keeps
// it; once the handler is removed, the same key moves on to the field created next, since Qt's tab
// order follows creation.
TEST_F(Tasten, VerschluckteTabTasteBewegtDenFokusNicht) {
    Fenster fenster;
    auto* feld = new Textfeld(&fenster);
    auto* nächstes = new Textfeld(&fenster);
    fenster.show();
    feld->setFocus();
    feld->beitaste = [](int& z) {
        if (z == taste::tab) z = 0;
    };
    // A widget reports hasFocus() only inside the active window, so the window is activated and
    // the focus requested once more.
    QApplication::setActiveWindow(&fenster);
    feld->setFocus();
    // Without this the later check for a kept focus would say nothing about the Tab key.
    ASSERT_TRUE(feld->hasFocus());
    tastesenden(*feld, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_TRUE(feld->hasFocus());
    feld->beitaste = nullptr;
    tastesenden(*feld, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_TRUE(nächstes->hasFocus());
}

TEST_F(Tasten, TasteUntenMitNullVerschlucktDieTaste) {
    Textfeld feld;
    int zeichenhandler = 0;
    // Key codes name the key, not the letter typed: a small x arrives as 'X' with a shift state of
    // 0. Clearing the code stops the key before beitaste, so only the y is counted there and
    // inserted.
    feld.beitasteunten = [](int& t, int umschalt) {
        if (t == 'X' && umschalt == 0) t = 0;
    };
    feld.beitaste = [&](int&) { ++zeichenhandler; };
    zeichentippen(feld, QStringLiteral("xy"));
    EXPECT_EQ(feld.inhalt(), "y");
    EXPECT_EQ(zeichenhandler, 1);
}

// Shift and Ctrl together are reported as 3, no modifier as 0. Neither key carries text here, so
// the code has to come from the Qt key.
TEST_F(Tasten, TasteObenMitCodeUndUmschaltung) {
    Textfeld feld;
    std::vector<std::pair<int, int>> gesehen;
    feld.beitasteoben = [&](int& t, int u) { gesehen.emplace_back(t, u); };
    tastesenden(feld, Qt::Key_Delete, {}, Qt::ShiftModifier | Qt::ControlModifier);
    tastesenden(feld, Qt::Key_F4);
    EXPECT_EQ(gesehen, (std::vector<std::pair<int, int>>{{taste::entfernen, 3}, {taste::f4, 0}}));
}

TEST_F(Tasten, GedrueckteTastenDesProgramms) {
    Textfeld feld;
    std::vector<int> zeichen;
    feld.beitaste = [&](int& z) { zeichen.push_back(z); };
    feld.inhaltsetzen("01.04.2019");
    tastedrücken(feld, taste::eingabe);
    // The code stands for the key without Shift, so the character handler gets a small 'a'.
    tastedrücken(feld, 'A');
    tastedrücken(feld, 4711); // no such key: nothing
    EXPECT_EQ(zeichen, (std::vector<int>{taste::eingabe, 'a'}));

    Auswahlliste liste;
    liste.hinzufügen("eins");
    // Shown first, because the popup opened by F4 belongs to a visible box.
    liste.show();
    tastedrücken(liste, taste::f4);
    EXPECT_TRUE(liste.view()->isVisible()) << "F4 opens the list";
    liste.hidePopup();
}

struct Tastenfall {
    int qtkey;
    int code;
};

// Letters and digits have the codes of their ASCII capitals and figures, such as 65 for A and 55
// for 7. The comma key does not: it is 188 as a key, while the character ',' is 44. A key without
// a code, here Meta, gives 0.
TEST(Tastencodes, WieDieHandlerSieVergleichen) {
    for (auto [qt, code] :
         {Tastenfall{Qt::Key_Return, 13}, Tastenfall{Qt::Key_Enter, 13}, Tastenfall{Qt::Key_Escape, 27},
          Tastenfall{Qt::Key_Delete, 46}, Tastenfall{Qt::Key_F4, 115}, Tastenfall{Qt::Key_F1, 112},
          Tastenfall{Qt::Key_A, 65}, Tastenfall{Qt::Key_7, 55}, Tastenfall{Qt::Key_Down, 40},
          Tastenfall{Qt::Key_Backspace, 8}, Tastenfall{Qt::Key_Tab, 9}, Tastenfall{Qt::Key_Comma, 188},
          Tastenfall{Qt::Key_Meta, 0}})
        EXPECT_EQ(tastencode(qt), code) << qt;
}

// Hides the type verdanto::ui::Maus inside this namespace, so the event data further down has to
// be written with its full name.
class Maus : public QtTest {};

TEST_F(Maus, EintrittUndAustritt) {
    Tafel tafel;
    std::vector<std::string> ablauf;
    tafel.beimausüber = [&] { ablauf.push_back("über"); };
    tafel.beimausweg = [&] { ablauf.push_back("weg"); };
    // Sent by hand, so the test does not depend on where the real pointer is.
    QEnterEvent eintritt(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&tafel, &eintritt);
    QEvent austritt(QEvent::Leave);
    QApplication::sendEvent(&tafel, &austritt);
    EXPECT_EQ(ablauf, (std::vector<std::string>{"über", "weg"}));
}

// At 96 dpi one pixel is 15 twips, so a press at (10, 20) is reported as (150, 300). The press
// handler hears both buttons, 1 for left and 2 for right, while the click handlers fire once for
// the panel and once for the label.
TEST_F(Maus, KlickAufTafelUndBezeichnungMitTwipsKoordinaten) {
    Fenster fenster;
    fenster.massstabsetzen(Massstab(96));
    auto* tafel = new Tafel(&fenster);
    tafel->lagesetzen(0, 0, 1500, 600);
    auto* bezeichnung = new Bezeichnung(&fenster);
    bezeichnung->lagesetzen(0, 900, 1500, 300);
    int klicks = 0;
    std::vector<verdanto::ui::Maus> druck;
    tafel->beiklick = [&] { ++klicks; };
    tafel->beimausdruck = [&](const verdanto::ui::Maus& m) { druck.push_back(m); };
    bezeichnung->beiklick = [&] { ++klicks; };
    mausklick(*tafel, QPoint(10, 20));
    mausklick(*tafel, QPoint(10, 20), Qt::RightButton); // no click for the right button
    mausklick(*bezeichnung, QPoint(3, 3));
    EXPECT_EQ(klicks, 2);
    // Stops the test here if a press is missing, since the next lines index into the vector.
    ASSERT_EQ(druck.size(), 2u);
    EXPECT_EQ(druck[0].knopf, 1);
    EXPECT_EQ(druck[0].x, 150);
    EXPECT_EQ(druck[0].y, 300);
    EXPECT_EQ(druck[1].knopf, 2);
}

class Fokus : public QtTest {};

// Gaining and losing the focus pass on the same reason, so the record holds each one twice. The
// loss handler returns early on a window change, which leaves two of the three losses checked.
TEST_F(Fokus, VerlustMitGrundUndHandlerKannDenEigenenMeldungsverlustUebergehen) {
    Textfeld feld;
    std::vector<Fokusgrund> gründe;
    int geprüft = 0;
    feld.beifokus = [&](Fokusgrund g) { gründe.push_back(g); };
    feld.beifokusverlust = [&](Fokusgrund g) {
        gründe.push_back(g);
        if (g == Fokusgrund::fensterwechsel) return; // our own message box took the focus
        ++geprüft;
    };
    for (auto grund : {Qt::TabFocusReason, Qt::ActiveWindowFocusReason, Qt::MouseFocusReason}) {
        // Sending the events directly fixes the reason exactly and needs no visible window.
        QFocusEvent hinein(QEvent::FocusIn, grund);
        QApplication::sendEvent(&feld, &hinein);
        QFocusEvent hinaus(QEvent::FocusOut, grund);
        QApplication::sendEvent(&feld, &hinaus);
    }
    EXPECT_EQ(gründe,
              (std::vector<Fokusgrund>{Fokusgrund::tab, Fokusgrund::tab, Fokusgrund::fensterwechsel,
                                       Fokusgrund::fensterwechsel, Fokusgrund::maus, Fokusgrund::maus}));
    EXPECT_EQ(geprüft, 2);
}

TEST_F(Fokus, GeloeschtesFokussiertesElementRuftKeinenHandlerMehr) {
    Fenster fenster;
    auto* feld = new Textfeld(&fenster);
    int verluste = 0;
    feld->beifokusverlust = [&](Fokusgrund) { ++verluste; };
    // Shown and activated so that the field has a focus to lose when it is deleted. A handler
    // called that late could run on members that are already destroyed.
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    feld->setFocus();
    delete feld; // Qt takes the focus away while the widget dies
    EXPECT_EQ(verluste, 0);
}

} // namespace

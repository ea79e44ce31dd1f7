/*
 * Follows windows from showing to unloading, first directly and then through the manager that
 * builds them by name. An unload asks the beientladen handler, where true means that the window
 * stays; otherwise the window is hidden and marked as unloaded at once, while its deletion waits
 * for the event loop. Tests that care about the deletion therefore call ereignisseabarbeiten() and
 * watch the window through a QPointer. The manager tests register three factories and record
 * builds and unloads in the members of their fixture.
 */
#include "platform/ui/fenster.h"
#include "platform/ui/fensterverwaltung.h"
#include "platform/ui/textfeld.h"
#include "../qtumgebung.h"

#include <QCloseEvent>
#include <QTimer>

#include <map>
#include <set>

using namespace verdanto::ui;
using namespace verdanto::test;

namespace {

class Fenstertest : public QtTest {};

TEST_F(Fenstertest, EscEntlaedtDasFensterAuchAusEinemTextfeld) {
    // The QPointer turns null when the window is deleted, which lets the test tell unloaded from
    // deleted.
    QPointer<Fenster> fenster = new Fenster;
    auto* feld = new Textfeld(fenster);
    int entladen = 0;
    fenster->beientladen = [&] {
        ++entladen;
        return false;
    };
    fenster->zeigen();
    // Sent to the child, not to the window, so the key has to find its way up from a field that
    // does not use it.
    tastesenden(*feld, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(entladen, 1);
    // Still there right after the key, because the window's own code may be further up the call
    // stack.
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(fenster->istentladen());
    EXPECT_FALSE(fenster->isVisible());
    ereignisseabarbeiten();
    EXPECT_FALSE(fenster) << "deleted once the event loop ran";
}

TEST_F(Fenstertest, TastenhandlerKannEscAbfangen) {
    Fenster fenster;
    // The handler comes before the window's own reaction to Esc, and a code of 0 leaves nothing to
    // react to.
    fenster.beitasteunten = [](int& taste, int) {
        if (taste == 27) taste = 0;
    };
    tastesenden(fenster, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(fenster.istentladen());
}

TEST_F(Fenstertest, EntladehandlerKannDasFensterHalten) {
    Fenster fenster;
    bool halten = true;
    // Captured by reference, so the same handler first refuses and later agrees. Both ways out ask
    // it: entladen() returns false, and the close event comes back not accepted.
    fenster.beientladen = [&] { return halten; };
    fenster.zeigen();
    EXPECT_FALSE(fenster.entladen());
    QCloseEvent schliessen;
    QApplication::sendEvent(&fenster, &schliessen);
    EXPECT_FALSE(schliessen.isAccepted());
    EXPECT_TRUE(fenster.isVisible());
    halten = false;
    EXPECT_TRUE(fenster.entladen());
    EXPECT_TRUE(fenster.entladen()) << "a second unload is harmless";
    fenster.zeigen(); // an unloaded window does not come back
    EXPECT_FALSE(fenster.isVisible());
}

TEST_F(Fenstertest, ModalZeigenKehrtNachDemEntladenZurueck) {
    QPointer<Fenster> fenster = new Fenster;
    // Queued before modalzeigen(), which blocks in an event loop of its own; the timer can fire
    // only once that loop runs.
    QTimer::singleShot(0, fenster, [fenster] { fenster->entladen(); });
    // Has no context object and so fires even when the window is gone, hence the check of the
    // pointer.
    QTimer::singleShot(5000, [fenster] { // safety net: never hang the test run
        if (fenster) fenster->hide();
    });
    fenster->modalzeigen();
    // The window outlives the modal call, so a caller can still read its state afterwards.
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(fenster->istentladen());
}

TEST_F(Fenstertest, BeschriftungUndAktivierung) {
    Fenster fenster;
    fenster.beschriftungsetzen("Jahresübersicht");
    EXPECT_EQ(fenster.beschriftung(), "Jahresübersicht");
    int aktiviert = 0;
    int deaktiviert = 0;
    fenster.beiaktivierung = [&] { ++aktiviert; };
    fenster.beideaktivierung = [&] { ++deaktiviert; };
    // Sent by hand, because real activation depends on the platform's window system.
    QEvent an(QEvent::WindowActivate);
    QApplication::sendEvent(&fenster, &an);
    QEvent aus(QEvent::WindowDeactivate);
    QApplication::sendEvent(&fenster, &aus);
    EXPECT_EQ(aktiviert, 1);
    EXPECT_EQ(deaktiviert, 1);
}

class Verwaltungstest : public QtTest {
protected:
    void SetUp() override {
        for (const char* name : {"Tablett", "Form3", "Kalen"}) {
            // The lambdas keep the bare pointer to the name, which is fine for string literals as
            // they live as long as the program.
            verwaltung.anmelden(name, [this, name] {
                ++gebaut[name];
                auto* f = new Fenster;
                // Records the call even when the window is then held, so entladereihenfolge lists
                // attempts and not only successes.
                f->beientladen = [this, name] {
                    entladereihenfolge.push_back(name);
                    return halten.count(name) > 0;
                };
                return f;
            });
        }
    }

    Fensterverwaltung verwaltung;
    std::map<std::string, int> gebaut;
    std::vector<std::string> entladereihenfolge;
    // Names of the windows whose unload handler refuses; empty at the start, so nothing is held.
    std::set<std::string> halten;
};

TEST_F(Verwaltungstest, ZeigenLaedtEinmalUndEntladenMachtBeimNaechstenMalNeu) {
    EXPECT_FALSE(verwaltung.geladen("Tablett"));
    Fenster* erstes = verwaltung.zeigen("Tablett");
    ASSERT_NE(erstes, nullptr);
    EXPECT_TRUE(erstes->isVisible());
    EXPECT_EQ(verwaltung.fenster("Tablett"), erstes);
    EXPECT_TRUE(verwaltung.geladen("Tablett"));
    EXPECT_EQ(gebaut["Tablett"], 1);

    EXPECT_TRUE(verwaltung.entladen("Tablett"));
    EXPECT_FALSE(verwaltung.geladen("Tablett"));
    EXPECT_TRUE(verwaltung.entladen("Tablett")) << "not loaded: nothing to do";
    // Lets the deferred deletion of the first window run before the next access builds the second
    // one.
    ereignisseabarbeiten();
    verwaltung.fenster("Tablett");
    EXPECT_EQ(gebaut["Tablett"], 2);
}

// An unknown name gives null or false, but unloading it succeeds: nothing is loaded that could
// refuse.
TEST_F(Verwaltungstest, UnbekannterNameGibtKeinFenster) {
    EXPECT_EQ(verwaltung.fenster("Gibtsnicht"), nullptr);
    EXPECT_EQ(verwaltung.zeigen("Gibtsnicht"), nullptr);
    EXPECT_FALSE(verwaltung.geladen("Gibtsnicht"));
    EXPECT_TRUE(verwaltung.entladen("Gibtsnicht"));
}

TEST_F(Verwaltungstest, VomBenutzerGeschlossenesFensterGiltAlsEntladen) {
    Fenster* f = verwaltung.zeigen("Kalen");
    // Closing by hand also asks the unload handler, and the manager has to notice without being
    // called.
    f->close();
    EXPECT_FALSE(verwaltung.geladen("Kalen"));
    EXPECT_EQ(entladereihenfolge, std::vector<std::string>{"Kalen"});
}

// Loaded as Form3, Tablett, Kalen and unloaded in reverse. The refusal of Tablett does not stop
// the round: Form3 is still unloaded after it, the result is false, and only Tablett remains
// loaded.
TEST_F(Verwaltungstest, AlleEntladenLetztesZuerstUndMeldetFestgehaltene) {
    verwaltung.zeigen("Form3");
    verwaltung.zeigen("Tablett");
    verwaltung.zeigen("Kalen");
    EXPECT_EQ(verwaltung.geladene(), (std::vector<std::string>{"Form3", "Tablett", "Kalen"}));
    halten = {"Tablett"};
    EXPECT_FALSE(verwaltung.alleentladen());
    EXPECT_EQ(entladereihenfolge, (std::vector<std::string>{"Kalen", "Tablett", "Form3"}));
    EXPECT_EQ(verwaltung.geladene(), std::vector<std::string>{"Tablett"});
    halten.clear();
    EXPECT_TRUE(verwaltung.alleentladen());
    EXPECT_TRUE(verwaltung.geladene().empty());
}

TEST_F(Verwaltungstest, TypisierterZugriff) {
    EXPECT_NE(verwaltung.fenster<Fenster>("Form3"), nullptr);
    // The window exists but is not of the requested type, so the typed access gives null instead
    // of a wrong cast.
    EXPECT_EQ(verwaltung.fenster<Textfeld>("Form3"), nullptr);
}

} // namespace

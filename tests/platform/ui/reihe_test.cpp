#include "platform/ui/reihe.h"
#include "platform/ui/tafel.h"
#include "platform/ui/zeitgeber.h"
#include "../qtumgebung.h"

using namespace verdanto::ui;
using verdanto::test::QtTest;

namespace {

class Reihen : public QtTest {};

TEST_F(Reihen, ElementeEntstehenBeimErstenZugriffUndKennenIhrenIndex) {
    QWidget fenster;
    std::vector<int> angeschlossen;
    int geklickt = -1;
    Reihe<Tafel> mon(&fenster, [&](int i, Tafel& t) {
        angeschlossen.push_back(i);
        t.beiklick = [&geklickt, i] { geklickt = i; };
    });
    mon.anlegen(0, 2);
    mon(12).beschriftungsetzen("Jahr");
    EXPECT_EQ(&mon(1), &mon(1));
    EXPECT_EQ(mon(1).parentWidget(), &fenster);
    EXPECT_EQ(angeschlossen, (std::vector<int>{0, 1, 2, 12}));
    EXPECT_EQ(mon.indizes(), (std::vector<int>{0, 1, 2, 12}));
    EXPECT_EQ(mon.anzahl(), 4);
    EXPECT_EQ(mon.kleinsterindex(), 0);
    EXPECT_EQ(mon.größterindex(), 12);
    EXPECT_TRUE(mon.hat(12));
    EXPECT_FALSE(mon.hat(5));
    mon(2).klickmelden();
    EXPECT_EQ(geklickt, 2);
}

TEST_F(Reihen, FalscherIndexTrifftEinErsatzelement) {
    QWidget fenster;
    Reihe<Tafel> z(&fenster);
    z.anlegen(0, 1);
    Tafel& ersatz = z(-1);
    EXPECT_EQ(&ersatz, &z(40000));
    EXPECT_NE(&ersatz, &z(0));
    EXPECT_EQ(z.anzahl(), 2);
    EXPECT_EQ(z.kleinsterindex(), 0);
    z.anlegen(-5, 1); // a range partly outside creates nothing extra
    EXPECT_EQ(z.anzahl(), 2);
}

TEST_F(Reihen, EntladenUndVonAussenGeloeschteElemente) {
    QWidget fenster;
    Reihe<Tafel> z(&fenster);
    z.anlegen(0, 3);
    z.entladen(1);
    z.entladen(7); // not there: nothing happens
    EXPECT_EQ(z.indizes(), (std::vector<int>{0, 2, 3}));
    delete &z(2);
    EXPECT_FALSE(z.hat(2));
    EXPECT_EQ(z.indizes(), (std::vector<int>{0, 3}));
    z(2).beschriftungsetzen("neu"); // built afresh
    EXPECT_EQ(z(2).beschriftung(), "neu");
    EXPECT_EQ(Reihe<Tafel>(&fenster).kleinsterindex(), -1);
}

TEST_F(Reihen, ReiheOhneElternRaeumtIhreElementeSelbstAuf) {
    Reihe<Zeitgeber> uhren([] { return new Zeitgeber; });
    uhren(0).intervallsetzen(1000);
    uhren(5).intervallsetzen(0);
    int gezählt = 0;
    uhren.füralle([&](int, Zeitgeber& u) { gezählt += u.intervall(); });
    EXPECT_EQ(gezählt, 1000);
    // Leak checking in the sanitizer build verifies that the parentless timers are deleted.
}

TEST_F(Reihen, ElementeUeberlebenDieReiheNichtLaengerAlsIhrFenster) {
    auto fenster = std::make_unique<QWidget>();
    Reihe<Tafel> z(fenster.get());
    z.anlegen(0, 2);
    fenster.reset(); // the window deletes its children
    EXPECT_EQ(z.anzahl(), 0);
}

} // namespace

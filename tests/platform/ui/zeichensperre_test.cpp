#include "platform/ui/zeichensperre.h"
#include "../qtumgebung.h"

#include <memory>

using namespace verdanto::ui;
using verdanto::test::QtTest;

namespace {

class Zeichensperren : public QtTest {};

TEST_F(Zeichensperren, ZweimalFreigebenSchadetNicht) {
    QWidget fenster;
    Zeichensperre sperre(fenster);
    EXPECT_FALSE(fenster.updatesEnabled());
    EXPECT_TRUE(sperre.freigeben());
    EXPECT_TRUE(fenster.updatesEnabled());
    EXPECT_FALSE(sperre.freigeben());
    EXPECT_TRUE(fenster.updatesEnabled());
    EXPECT_FALSE(sperre.gesperrt());
}

TEST_F(Zeichensperren, FreigebenOhneSperreUndDestruktorNachFreigabe) {
    QWidget fenster;
    {
        Zeichensperre leer;
        EXPECT_FALSE(leer.freigeben());
    }
    {
        Zeichensperre sperre(fenster);
        sperre.freigeben();
    }
    EXPECT_TRUE(fenster.updatesEnabled());
}

TEST_F(Zeichensperren, ZweiSperrenAufEinemFensterZeichnenErstNachDerLetzten) {
    QWidget fenster;
    Zeichensperre erste(fenster);
    Zeichensperre zweite(fenster);
    erste.freigeben();
    EXPECT_FALSE(fenster.updatesEnabled());
    erste.freigeben(); // a repeated release must not undo the other holder's lock
    EXPECT_FALSE(fenster.updatesEnabled());
    zweite.freigeben();
    EXPECT_TRUE(fenster.updatesEnabled());
}

TEST_F(Zeichensperren, NeueSperreGibtDieAlteFrei) {
    QWidget a;
    QWidget b;
    Zeichensperre sperre(a);
    sperre.sperren(b);
    EXPECT_TRUE(a.updatesEnabled());
    EXPECT_FALSE(b.updatesEnabled());
    sperre.sperren(b); // same widget again: still one lock
    sperre.freigeben();
    EXPECT_TRUE(b.updatesEnabled());
}

TEST_F(Zeichensperren, VorherAbgeschaltetesZeichnenBleibtAus) {
    QWidget fenster;
    fenster.setUpdatesEnabled(false);
    { Zeichensperre sperre(fenster); }
    EXPECT_FALSE(fenster.updatesEnabled());
}

TEST_F(Zeichensperren, GeloeschtesFensterWirdVergessen) {
    auto fenster = std::make_unique<QWidget>();
    Zeichensperre sperre(*fenster);
    fenster.reset();
    EXPECT_FALSE(sperre.gesperrt());
    EXPECT_FALSE(sperre.freigeben());
}

} // namespace

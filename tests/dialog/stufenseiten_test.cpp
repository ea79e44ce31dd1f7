#include "dialog/stufenseiten.h"

#include "../platform/fotos.h"
#include "calc/betragsformat.h"
#include "calc/rechenfall.h"
#include "dialog/tablett_fenster.h"
#include "platform/qtumgebung.h"

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;

namespace {

class Stufenseitentest : public QtTest {
protected:
    Rechenfall f;
    std::vector<std::string> hilfe;
    std::vector<int> vorschriften;
    Stufenseitenumgebung umgebung{
        f.zustand,
        f.rechner.stand(),
        f.dienste,
        [] { return std::string("Beginn der Stufenlaufzeit"); },
        [] { return 8.0; },
        [this](const std::string& c, const std::string& p) { hilfe.push_back(c + "/" + p); },
        [this](int zeile) { vorschriften.push_back(zeile); },
        {}};
    Seitenregister seiten;

    Stufenseitentest() { stufenseiteneintragen(seiten, umgebung); }

    // The page of the code laid out on a dialog of the page's size, as the host shows it.
    std::unique_ptr<Tablett> zeigen(int code, int breite, int höhe) {
        auto t = std::make_unique<Tablett>(code);
        t->resize(breite, höhe);
        seite_ = seiten.erzeugen(code);
        t->seitesetzen(seite_.get());
        seite_->aufbauen(*t);
        t->show();
        return t;
    }
    static std::string kasten(Tablett& t, int i) {
        auto* k = t.findChild<ui::Tafel*>(QString("Kasten%1").arg(i));
        return k && k->isVisible() ? k->beschriftung() : "(weg)";
    }
    static std::string zeile(Tablett& t, int i) {
        auto* z = t.findChild<QLabel*>(QString("zeile%1").arg(i));
        return z && z->isVisible() ? z->text().toStdString() : "(weg)";
    }

    std::unique_ptr<Tablettseite> seite_;
};

TEST_F(Stufenseitentest, AbziehbareUndVorwegGewährbareStufen) {
    f.monatrechnen(2, [](Monatsrechnung& m, int) {
        wahl(m, 2, 5);
        wahl(m, 4, 10);
        wahl(m, 5, 5);
        wahl(m, 7, 3);
    });
    const int anzahl = f.rechner.stand().stufenanzahl;
    ASSERT_GE(anzahl, 5);
    const auto werte = f.rechner.stand().tarif.tarifwerte;
    auto t = zeigen(stufenvorwegseitencode, 480, 560);
    EXPECT_EQ(zeile(*t, 0), "Abziehbare Stufen");
    EXPECT_EQ(zeile(*t, 20), "Vorweg gewährbare Stufen");
    EXPECT_EQ(zeile(*t, 1), "Stufe 1");
    EXPECT_EQ(kasten(*t, 0), betragformatieren(werte[0]).substr(0, betragformatieren(werte[0]).size() - 1));
    EXPECT_EQ(kasten(*t, 15), betragformatieren(werte[1] - werte[0]));
    // Step 4: increases into steps 2 to 4 red, to steps 5 and 6 green.
    EXPECT_EQ(t->kasten(15).hintergrundfarbe(), rgbfarbe(255, 136, 136));
    EXPECT_EQ(t->kasten(17).hintergrundfarbe(), rgbfarbe(255, 136, 136));
    EXPECT_EQ(t->kasten(18).hintergrundfarbe(), rgbfarbe(0, 255, 0));
    EXPECT_EQ(t->kasten(14 + anzahl).isVisible(), false); // after the last step
    EXPECT_EQ(f.rechner.stand().stufenanzahl, anzahl);
    test::fotosichern(*t, "stufenvorweg");
    t->befehl(1).klicken();
    EXPECT_EQ(hilfe, std::vector<std::string>{"111/19"});
}

// A pay row of 22 steps: 15 rows around the case's step, no panel beyond the page's 30, and the
// shared step count stays.
TEST_F(Stufenseitentest, ZweiundzwanzigStufen) {
    f.rechner.stand().stufenanzahl = 22;
    f.zustand.rechnung.zeilenauswahl[7] = 19;
    auto t = zeigen(stufenvorwegseitencode, 480, 560);
    EXPECT_EQ(zeile(*t, 1), "Stufe 8");
    EXPECT_EQ(zeile(*t, 15), "Stufe 22");
    EXPECT_EQ(zeile(*t, 16), "(weg)");
    EXPECT_EQ(kasten(*t, 28), betragformatieren(0));
    EXPECT_FALSE(t->kasten.hat(29));
    EXPECT_EQ(t->kasten(27).hintergrundfarbe(), rgbfarbe(0, 255, 0)); // into step 22
    EXPECT_EQ(t->befehl(1).links(), 4000);
    EXPECT_EQ(f.rechner.stand().stufenanzahl, 22);
}

TEST_F(Stufenseitentest, StufenrechnerGibtDenMonatZurück) {
    f.jahrrechnen([](Monatsrechnung& m, int) {
        wahl(m, 2, 5);
        wahl(m, 4, 13);
        wahl(m, 5, 0);
        m.stufendatum = "15.03.2013";
        m.aktmonatssatz.dienstalterdatum = "15.03.2013";
        eingabe(m, 53, -6);
        eingabe(m, 0, 0); // no regular hours: the default applies
        eingabe(m, 1, 1925000);
    });
    f.zustand.stand.aktmonat = 5;
    fallmonatholen(f.zustand, f.dienste);
    const auto vorher = f.zustand.rechnung.zeilenwerte;
    f.zustand.stand.fallnamen.assign(1, "Muster, Erika");

    auto t = zeigen(stufenrechnerseitencode, 1000, 760);
    EXPECT_EQ(f.zustand.stand.aktmonat, 5);
    EXPECT_EQ(f.zustand.rechnung.zeilenauswahl[20], 4);
    EXPECT_EQ(f.zustand.rechnung.zeilenwerte, vorher);
    EXPECT_EQ(zeile(*t, 0), "Muster, Erika");
    EXPECT_EQ(zeile(*t, 1), "So entsteht im Jahr 2019 aus der Stufenbewegung das Leistungsentgelt:");
    ui::Gitter& g = t->gitter1();
    EXPECT_EQ(g.text(0, 3), "März");
    EXPECT_EQ(g.text(1, 1), "03.13");
    EXPECT_EQ(g.text(3, 1), "71");
    EXPECT_EQ(g.text(4, 1), "6");
    EXPECT_EQ(g.text(5, 1), "77");
    EXPECT_EQ(g.text(3, 12), "82");
    EXPECT_EQ(g.text(18, 0), "*  Teilzeitfaktor 0,5");
    EXPECT_FALSE(g.text(19, 12).empty());
    EXPECT_EQ(t->befehl(3).beschriftung(), "Drucken");
    EXPECT_EQ(t->befehl(2).links(), 4 * t->befehl(2).breite());
    test::fotosichern(*t, "stufenrechner");
    t->befehl(5).klicken();
    t->befehl(1).klicken();
    EXPECT_EQ(hilfe, std::vector<std::string>{"111/132"});
    EXPECT_EQ(vorschriften, std::vector<int>{3});
}

} // namespace

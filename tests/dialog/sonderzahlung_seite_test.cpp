// Page 500 with real widgets on a user area started as the program starts: the state list on the
// case's state, typing into the grid, the part-time boxes, the two switches, storing, the defaults,
// and what the next month calculation makes of a stored value.

#include "../platform/fotos.h"
#include "calc/rechenfall.h"
#include "casefiles/sonderzahlungvorgaben.h"
#include "dialog/sonderzahlungsseite.h"
#include "dialog/tablett_fenster.h"
#include "dialog/zusatzelemente_ansicht.h"
#include "platform/qtumgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace verdanto {
namespace {

using namespace verdanto::test;

constexpr int a9 = 13; // grid row of A 9

class Sonderzahlungsseitenfenstertest : public QtTest {
protected:
    Rechenfall f;
    std::vector<int> gesetze;
    Beamtensonderzahlungsumgebung umgebung{f.zustand, f.meldungen,
                                          [] {
                                              std::vector<std::string> namen;
                                              for (int i = 0; i <= 17; ++i)
                                                  namen.push_back("Land " + std::to_string(i));
                                              return namen;
                                          },
                                          [this](int land) { gesetze.push_back(land); }};
    Seitenregister seiten;
    std::unique_ptr<Tablettseite> seite_;

    Sonderzahlungsseitenfenstertest() { sonderzahlungsseiteeintragen(seiten, umgebung); }

    std::unique_ptr<Tablett> zeigen() {
        auto t = std::make_unique<Tablett>(sonderzahlungsseitencode);
        t->resize(1200, 780);
        seite_ = seiten.erzeugen(sonderzahlungsseitencode);
        t->seitesetzen(seite_.get());
        t->leeren();
        seite_->aufbauen(*t);
        t->show();
        return t;
    }
    Satzdatei& datei() { return f.zustand.dateien.sonderzahlung(); }
    std::string inhalt() { return Testordner::inhalt(f.zustand.stand.userpfad() / "sonderzahlung.vee"); }
    std::string satzbytes(const std::string& alles, std::int64_t nummer) {
        return alles.substr(static_cast<std::size_t>(nummer - 1) * Sonderzahlungssatz::satzlaenge,
                            Sonderzahlungssatz::satzlaenge);
    }
    static float wert(const Sonderzahlungssatz::Spalte& s, int zeile) {
        return s[static_cast<std::size_t>(zeile - 1)];
    }

    // A click into a cell of the grid, at a pixel the grid reports for it.
    static void zellklicken(ui::Gitter& g, int zeile, int spalte) {
        int x = -1, y = -1;
        for (int p = 0; p < g.width() && x < 0; ++p)
            if (g.spaltebeipixel(p) == spalte) x = p + 2;
        for (int p = 0; p < g.height() && y < 0; ++p)
            if (g.zeilebeipixel(p) == zeile) y = p + 2;
        ASSERT_GE(x, 0);
        ASSERT_GE(y, 0);
        mausklick(g, QPoint(x, y));
        ASSERT_EQ(g.zeile(), zeile);
        ASSERT_EQ(g.spalte(), spalte);
    }
    static void tippen(ui::Gitter& g, const QString& text) {
        for (QChar c : text) {
            if (c == '\b')
                tastesenden(g, Qt::Key_Backspace, "\b");
            else if (c == '\r')
                tastesenden(g, Qt::Key_Return, "\r");
            else
                tastesenden(g, c.toUpper().unicode(), QString(c));
        }
    }
};

// The page opens on the case's state and shows its record; the federal code and the last entry
// show the same record.
TEST_F(Sonderzahlungsseitenfenstertest, OeffnetAufDemLandDesFalls) {
    Sonderzahlungssatz bund = satzholen<Sonderzahlungssatz>(datei(), 78);
    bund.szdezemberfestbetrag[8] = 123.5f;
    satzablegen(datei(), 78, bund);
    f.zustand.rechnung.zeilenauswahl[2] = 3;
    auto t = zeigen();
    EXPECT_EQ(t->combo(1).listenindex(), 3);
    EXPECT_EQ(t->combo(1).eintrag(17), "Land 17");
    ui::Gitter& g = t->gitter1();
    EXPECT_EQ(g.text(a9, 11), "123,5");
    EXPECT_EQ(g.text(a9, 0), "A 9      (F9)");
    EXPECT_EQ(g.text(0, 9), "im Dezember");
    EXPECT_EQ(g.text(5, 12), "EURO");
    EXPECT_EQ(t->zeile(0).beschriftung(), "Vorgaben für die Sonderzahlungen im Jahr 2019");
    EXPECT_EQ(t->kasten(1).beschriftung(), "Ja");
    EXPECT_EQ(t->kasten(3).beschriftung(), "Nein");
    EXPECT_FALSE(t->check(0).wert());
    EXPECT_TRUE(t->check(1).wert());    // the federal record: all monthly pays
    EXPECT_FALSE(t->befehl(3).aktiv()); // "Drucken" has nothing to do here
    EXPECT_EQ(t->befehl(4).beschriftung(), "Änderungen speichern");
    test::fotosichern(*t, "seite500");

    t->combo(1).listenindexsetzen(17);
    EXPECT_EQ(g.text(a9, 11), "123,5");
    t->combo(1).listenindexsetzen(5);
    EXPECT_EQ(g.text(a9, 11), "710");
    EXPECT_TRUE(t->check(0).wert());
    EXPECT_FALSE(t->check(1).wert());

    // "Vorschrift" opens the law of the case's state, not of the state shown.
    t->befehl(1).klicken();
    EXPECT_EQ(gesetze, std::vector<int>{3});
}

// Typing, Enter, the boxes and the switches as a user works them; only "Änderungen speichern"
// writes, and only the record of the state shown.
TEST_F(Sonderzahlungsseitenfenstertest, BearbeitenUndSpeichern) {
    f.zustand.rechnung.zeilenauswahl[2] = 1; // the case is Bavarian; the page shows Bremen
    auto t = zeigen();
    t->combo(1).listenindexsetzen(5);
    ui::Gitter& g = t->gitter1();
    const std::string vorher = inhalt();

    zellklicken(g, a9, 11);
    tippen(g, "\b\b\b1.5");
    EXPECT_EQ(g.text(a9, 11), "1,5");
    zellklicken(g, 36, 4);
    tippen(g, "\r");
    EXPECT_EQ(g.zeile(), 6);
    EXPECT_EQ(g.spalte(), 4);
    zellklicken(g, 6, 12);
    tippen(g, "\b\b\b\b\b"); // emptied: stored as 0, shown as "0"
    EXPECT_EQ(g.text(6, 12), "");

    mausklick(t->kasten(1), t->kasten(1).rect().center());
    EXPECT_EQ(t->kasten(1).beschriftung(), "Nein");
    mausklick(t->kasten(1), t->kasten(1).rect().center());
    EXPECT_EQ(t->kasten(1).beschriftung(), "Ja");
    mausklick(t->kasten(3), t->kasten(3).rect().center());
    EXPECT_EQ(t->kasten(3).beschriftung(), "Ja");
    t->kasten(4).beschriftungsetzen("?"); // not a caption of the page, counts as "Ja"
    mausklick(t->kasten(5), t->kasten(5).rect().center());
    EXPECT_EQ(t->kasten(5).beschriftung(), "Nein");

    // Ticking "alle Monatsbezüge" while "Dezemberbezüge" is ticked clears both.
    ASSERT_TRUE(t->check(0).wert());
    t->check(1).click();
    EXPECT_FALSE(t->check(0).wert());
    EXPECT_FALSE(t->check(1).wert());
    t->check(0).click();
    EXPECT_TRUE(t->check(0).wert());
    EXPECT_EQ(inhalt(), vorher); // nothing stored yet

    // A calculation in between reads another state's record; the page stores its own.
    f.monatrechnen(11, [](Monatsrechnung& m, int) { tabellenfall(m, 1, 0, 9, 3); });
    t->befehl(4).klicken();
    EXPECT_EQ(t->befehl(4).beschriftung(), "Änderungen wurden gespeichert.");
    EXPECT_EQ(g.text(6, 12), "0");
    const std::string nachher = inhalt();
    const auto bremen = sonderzahlungssatznummer(2019, 5);
    for (std::int64_t n = 1; n * Sonderzahlungssatz::satzlaenge <= vorher.size(); ++n)
        if (n != bremen) EXPECT_EQ(satzbytes(nachher, n), satzbytes(vorher, n)) << n;
    const Sonderzahlungssatz s = satzholen<Sonderzahlungssatz>(datei(), bremen);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(wert(s.szdezemberfestbetrag, 9)),
              std::bit_cast<std::uint32_t>(1.5f));
    EXPECT_EQ(wert(s.szdezemberkinderbetrag, 2), 0.0f);
    EXPECT_EQ(wert(s.szdezemberkinderbetrag, 3), 25.56f);
    EXPECT_EQ(wert(s.szdezemberfestbetrag, 8), 840.0f);
    EXPECT_EQ((std::vector<int>(s.szteilzeitkürzung.begin(), s.szteilzeitkürzung.begin() + 10)),
              (std::vector<int>{1, 1, 1, 1, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(s.szbemessung[0], 1);
    EXPECT_EQ(s.szbemessung[1], 0);
    EXPECT_EQ(s.bundeslandkennzahl, 5);
}

// A cell that holds no number: the message names it, the cell is marked and made current, the file
// stays as it was.
TEST_F(Sonderzahlungsseitenfenstertest, KeineZahlWirdNichtGespeichert) {
    f.zustand.rechnung.zeilenauswahl[2] = 5;
    auto t = zeigen();
    ui::Gitter& g = t->gitter1();
    const std::string vorher = inhalt();
    f.meldungen.aufrufe.clear();
    zellklicken(g, a9, 11);
    tippen(g, "\b\b\b3,,5");
    EXPECT_EQ(g.text(a9, 11), "3,,5");
    zellklicken(g, 20, 2);
    t->befehl(4).klicken();
    ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(f.meldungen.aufrufe[0].text,
              "„3,,5“ ist keine Zahl (Besoldungsgruppe A 9 (F9), Spalte „im Dezember, Fest-Betrag“). Bitte "
              "korrigieren Sie den Wert; es wurde nichts gespeichert.");
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_EQ(t->befehl(4).beschriftung(), "Änderungen speichern");
    EXPECT_EQ(g.zeile(), a9);
    EXPECT_EQ(g.spalte(), 11);
    EXPECT_NE(g.zellhintergrund(a9, 11), g.zellhintergrund(a9 + 2, 11));
}

// Sachsen-Anhalt's defaults have both switches: shown ticked until one is clicked. "Vorgabewerte"
// rewrites the records of the working year and shows the state again.
TEST_F(Sonderzahlungsseitenfenstertest, BeideSchalterUndVorgabewerte) {
    f.zustand.rechnung.zeilenauswahl[2] = 14;
    auto t = zeigen();
    EXPECT_TRUE(t->check(0).wert());
    EXPECT_TRUE(t->check(1).wert());
    t->check(0).click(); // clears box 0; box 1 stays
    EXPECT_FALSE(t->check(0).wert());
    EXPECT_TRUE(t->check(1).wert());

    ui::Gitter& g = t->gitter1();
    zellklicken(g, a9, 11);
    tippen(g, "5");
    t->befehl(4).klicken();
    EXPECT_EQ(wert(satzholen<Sonderzahlungssatz>(datei(), 75).szdezemberfestbetrag, 9), 4005.0f);
    t->befehl(2).klicken();
    EXPECT_EQ(g.text(a9, 11), "400");
    EXPECT_TRUE(t->check(0).wert());
    EXPECT_TRUE(t->check(1).wert());
    for (int land = 0; land <= 17; ++land) {
        const auto a =
            satzbilden(satzholen<Sonderzahlungssatz>(datei(), sonderzahlungssatznummer(2019, land)));
        const auto b = satzbilden(sonderzahlungvorgabe(2019, land));
        EXPECT_TRUE(std::ranges::equal(a.bytes(), b.bytes())) << land;
    }
    t->befehl(5).klicken();
    EXPECT_TRUE(t->istentladen());
}

// Bremen, A 9, full time, no children, pay in every month of 2019: December pays the fixed amount
// of its row, 710.00 euros (switch 1 with 0 % of the December pay). After 800 is stored for A 9 in
// "im Dezember, Fest-Betrag", December is recalculated to 800.00 euros.
TEST_F(Sonderzahlungsseitenfenstertest, GespeicherterWertWirktInDerNaechstenRechnung) {
    const auto fall = [](Monatsrechnung& m, int) {
        tabellenfall(m, 5, 0, 9, 3);
        m.weispalte[0] = -1;
    };
    f.jahrrechnen(fall);
    EXPECT_EQ(f.gespeichert(11).werte[18], 71000);

    f.zustand.rechnung.zeilenauswahl[2] = 5;
    auto t = zeigen();
    ui::Gitter& g = t->gitter1();
    zellklicken(g, a9, 11);
    tippen(g, "\b\b\b800");
    t->befehl(4).klicken();
    f.monatrechnen(11, fall);
    EXPECT_EQ(f.gespeichert(11).werte[18], 80000);
}

} // namespace
} // namespace verdanto

// The insurer-rates window with real widgets, driven as a user would: focus empties a box, typed keys
// pass the filter, Enter stores from the month to December, refused values change no byte, the
// defaults, the read-only insolvency levy, and every close path offers the recalculation after a change.

#include "insurance/kassensaetze_fenster.h"

#include "dialog/platzierung.h"

#include "../platform/fotos.h"
#include "basis/dateien.h"
#include "calc/rechenfall.h"
#include "casefiles/dateipfade.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/jahresvorgaben.h"
#include "platform/qtumgebung.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/textfeld.h"

#include <QPointer>

#include <fstream>
#include <iterator>

namespace verdanto {
namespace {

std::string bytes(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

class Kassensaetzefenstertest : public test::QtTest {
protected:
    Kassensätzefenster& öffnen(int kasse) {
        std::vector<std::string> namen;
        for (int f = 0; f < 36; ++f)
            namen.push_back("Kasse " + std::to_string(f));
        auto* f = new Kassensätzefenster(
            {fall.zustand.parameter, fall.meldungen, 2019, namen,
             [this] {
                 jahresparameterspeichern(fall.zustand.stand, fall.zustand.dateien, fall.zustand.parameter);
             },
             [this] { ++neuberechnungen; }},
            kasse, rgbfarbe(192, 192, 192), Rechteck{0, 0, 20490, 9000},
            [this](const Linkanfrage& l) { links.push_back(l); });
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->beigeschlossen = [this] { ++geschlossen; };
        fenster = f;
        f->zeigen();
        f->activateWindow();
        test::ereignisseabarbeiten();
        return *f;
    }
    ui::Textfeld& feld(const std::string& name) {
        auto* t = fenster->findChild<ui::Textfeld*>(QString::fromStdString(name));
        if (!t) throw std::runtime_error("kein Feld " + name);
        return *t;
    }
    // Clicks into the box (it empties), types and presses Enter.
    void tippen(const std::string& name, const std::string& text) {
        ui::Textfeld& t = feld(name);
        fenster->findChild<ui::Auswahlliste*>("Combo1")->setFocus();
        test::ereignisseabarbeiten();
        t.setFocus(Qt::MouseFocusReason);
        test::ereignisseabarbeiten();
        EXPECT_EQ(t.inhalt(), "") << name;
        test::zeichentippen(t, QString::fromStdString(text));
        test::tastesenden(t, Qt::Key_Return, "\r");
        test::ereignisseabarbeiten();
    }
    void klicken(const char* name) {
        auto* k = fenster->findChild<ui::Befehlsknopf*>(name);
        ASSERT_NE(k, nullptr) << name;
        k->klicken();
        test::ereignisseabarbeiten();
    }
    std::filesystem::path parameterdatei() {
        return dateisuchen(fall.zustand.stand.userpfad(), dateiname::jahresparameter);
    }
    std::int16_t gespeichert(int ebene, int monat, int kasse) {
        const auto v = satzholen<Vorgabensatz>(fall.zustand.dateien.vorgaben(), jahressatznummer(2019));
        return v.kassensätze.at(Vorgabensatz::kassenindex(kasse, monat, ebene));
    }

    test::Rechenfall fall;
    QPointer<Kassensätzefenster> fenster;
    std::vector<Linkanfrage> links;
    int neuberechnungen = 0;
    int geschlossen = 0;
};

TEST_F(Kassensaetzefenstertest, AprilBisDezemberUndDieAnzeige) {
    Kassensätzefenster& f = öffnen(3);
    EXPECT_EQ(f.beschriftung(), "Beitrags- und Umlagesätze der Krankenkassen");
    auto* liste = f.findChild<ui::Auswahlliste*>("Combo1");
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->count(), 35);
    EXPECT_EQ(liste->listenindex(), 3);
    EXPECT_EQ(liste->eintrag(3), "Kasse 3  (Text 4924)");
    EXPECT_EQ(feld("kvzahl3").inhalt(), "14,60");
    EXPECT_EQ(feld("kvzahle0").inhalt(), "14,00");
    EXPECT_EQ(feld("u1zahl0").inhalt(), "2,50");
    EXPECT_EQ(feld("u2zahl0").inhalt(), "0,59");
    EXPECT_EQ(feld("zusatz0").inhalt(), "0,90");
    EXPECT_EQ(feld("Umlagesatz").inhalt(), "0,060");
    EXPECT_TRUE(feld("Umlagesatz").isReadOnly());

    tippen("kvzahl3", "15.57");
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(gespeichert(0, m, 3), m < 3 ? 1460 : 1550) << m;
        EXPECT_EQ(feld("kvzahl" + std::to_string(m)).inhalt(), m < 3 ? "14,60" : "15,5") << m;
    }
    tippen("kvzahl3", "14.65");
    for (int m = 3; m < 12; ++m) {
        EXPECT_EQ(gespeichert(0, m, 3), 1460) << m;
        EXPECT_EQ(fall.zustand.parameter.kassensatz(0, m, 3), Waehrung::vonganz(1460));
        EXPECT_EQ(feld("kvzahl" + std::to_string(m)).inhalt(), "14,6") << m;
    }
    tippen("u1zahl0", "0,25"); // the comma becomes a point
    EXPECT_EQ(gespeichert(1, 0, 3), 25);
    EXPECT_EQ(feld("u1zahl11").inhalt(), "0,25");
    EXPECT_TRUE(fall.meldungen.aufrufe.empty());

    // Another fund shows its own months; the list's choice changes nothing stored.
    liste->listenindexsetzen(5);
    test::ereignisseabarbeiten();
    EXPECT_EQ(feld("u1zahl0").inhalt(), "3,60");
    klicken("SSCommand1");
    liste->listenindexsetzen(19);
    klicken("SSCommand1");
    klicken("SSCommand3");
    klicken("SSCommand4");
    ASSERT_EQ(links.size(), 4u);
    EXPECT_EQ(links[0], (Linkanfrage{"000", "", 680}));
    EXPECT_EQ(links[1], (Linkanfrage{"000", "", 720}));
    EXPECT_EQ(links[2], (Linkanfrage{"310", "I/Insolvenzgeldumlage", 0}));
    EXPECT_EQ(links[3], (Linkanfrage{"111", "50", 0}));

    f.resize(1366, 600);
    test::fotosichern(f, "h30a_kassensaetze");
}

TEST_F(Kassensaetzefenstertest, FalscheEingabenAendernKeinByte) {
    öffnen(3);
    const std::string vorher = bytes(parameterdatei());
    const std::pair<const char*, const char*> fälle[] = {
        {"kvzahl4", "9"}, {"u1zahl4", "12"}, {"u2zahl4", "12"}, {"zusatz4", "17"}, {"kvzahle4", "17"}};
    for (const auto& [name, text] : fälle) {
        const std::string gezeigt = feld(name).inhalt();
        fall.meldungen.aufrufe.clear();
        tippen(name, text);
        ASSERT_EQ(fall.meldungen.aufrufe.size(), 1u) << name;
        EXPECT_EQ(fall.meldungen.aufrufe[0].titel, "Korrektor");
        EXPECT_NE(fall.meldungen.aufrufe[0].text.find("Der bisherige Satz bleibt unverändert."),
                  std::string::npos);
        EXPECT_EQ(feld(name).inhalt(), gezeigt) << name;
        EXPECT_EQ(feld(std::string(name).replace(std::string(name).size() - 1, 1, "11")).inhalt(), gezeigt);
    }
    // Letters are dropped as they are typed (the box empties); Enter on the empty box stores nothing.
    fall.meldungen.aufrufe.clear();
    tippen("kvzahl6", "abc");
    EXPECT_EQ(feld("kvzahl6").inhalt(), "14,60");
    EXPECT_TRUE(fall.meldungen.aufrufe.empty());
    // Pasted text does not pass the key filter: it is refused on Enter.
    ui::Textfeld& t = feld("kvzahl6");
    t.setFocus();
    t.inhaltsetzen("abc");
    test::tastesenden(t, Qt::Key_Return, "\r");
    ASSERT_EQ(fall.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(fall.meldungen.aufrufe[0].text,
              "Ihre Eingabe lag außerhalb des Bereichs von 11,00 bis 16,90 %. Der "
              "bisherige Satz bleibt unverändert.");
    EXPECT_EQ(t.inhalt(), "14,60");
    EXPECT_EQ(bytes(parameterdatei()), vorher);
    klicken("SSCommand5");
    EXPECT_EQ(neuberechnungen, 0); // nothing changed: no recalculation
    EXPECT_EQ(geschlossen, 1);
    EXPECT_TRUE(fenster.isNull());
}

TEST_F(Kassensaetzefenstertest, VorgabenUndSchliessenMitNeuberechnung) {
    öffnen(35);
    EXPECT_EQ(fenster->findChild<ui::Auswahlliste*>("Combo1")->listenindex(), 32);
    tippen("u1zahl0", "5");
    tippen("kvzahl0", "16.9");
    klicken("SSCommand6");
    Jahresparameter frisch;
    kassensätzevorgeben(frisch, 2019);
    for (int e = 0; e < 5; ++e)
        for (int m = 0; m < 12; ++m)
            for (int k = 0; k < 35; ++k)
                ASSERT_EQ(gespeichert(e, m, k), frisch.kassensatz(e, m, k).roh() / Waehrung::einheit);
    EXPECT_EQ(feld("u1zahl0").inhalt(), "2,50");
    EXPECT_EQ(feld("kvzahl0").inhalt(), "14,60");
    klicken("SSCommand5");
    EXPECT_EQ(neuberechnungen, 1);

    // Esc after a change closes and offers the recalculation too.
    öffnen(5);
    tippen("u2zahl2", "0.5");
    test::tastesenden(*fenster, Qt::Key_Escape);
    test::ereignisseabarbeiten();
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(neuberechnungen, 2);
    EXPECT_EQ(geschlossen, 2);
}

TEST(Kassensaetzeplatz, UnterDemHauptfensterOhneRechtesFeld) {
    Hauptfenstermasse h;
    h.fenster = {100, 200, 20000, 11000};
    h.rechtsfeld = {15000, 900, 5000, 9000};
    h.hinweis = {0, 10500, 20000, 400};
    h.linksfeld = {0, 900, 15000, 9000};
    EXPECT_EQ(kassensätzeplatz(h), (Rechteck{100, 840, 15000, 8900}));
}

} // namespace
} // namespace verdanto

// A choice on a program line that lifts the payout above one million euros: the message, the choice
// taken back, and no case file or master record changed.

#include "eingabefall.h"

#include "calc/auszahlungpruefen.h"
#include "lines/betragseingabe.h"
#include "lines/spaltenanzeige.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

namespace verdanto::test {
namespace {

class Auszahlungsgrenzetest : public Eingabefall {
protected:
    std::vector<std::string> dateien() {
        std::vector<std::string> bytes;
        for (int monat = 1; monat <= 12; ++monat)
            bytes.push_back(lesen(fall.zustand.dateien.monat(monat).pfad()));
        bytes.push_back(lesen(fall.zustand.dateien.stamm().pfad()));
        return bytes;
    }
    static std::string lesen(const std::filesystem::path& pfad) {
        std::ifstream ein(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }
};

// A refused input leaves no trace: neither in the files nor in the working arrays nor in the results
// that the pay printout, the statement and the exports of the month read. Each input path once.
TEST_F(Auszahlungsgrenzetest, AbgewieseneEingabeHinterlaesstKeineErgebnisse) {
    struct Fall {
        const char* weg;
        std::function<bool()> eingeben; // true: refused
    };
    const Fall fälle[] = {
        {"Betragsfeld Zeile 13",
         [this] {
             return betragsfeldbestätigen(lauf, 13, "9.999.999", handler, fall.dienste, ansicht).abgewiesen;
         }},
        {"Auswahl Zeile 33",
         [this] { return zeileneingabeverarbeiten(eingabe, 33, 52) == Eingabeende::abgewiesen; }},
        {"L-Spalte Zeile 7",
         [this] {
             return spalteklicken(lauf, Spalte::lst, 7, handler, fall.dienste).ergebnis ==
                    Spaltenergebnis::wertebereich;
         }},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.weg);
        fallmonatholen(fall.zustand, fall.dienste);
        großermonat();
        const std::vector<std::string> vorher = dateien();
        const Monatsrechnung gerechnet = m();
        const Ergebnisse ergebnisse(fall.rechner.stand());
        zähler.berechnet = 0;

        EXPECT_TRUE(f.eingeben());
        ASSERT_FALSE(fall.meldungen.aufrufe.empty());
        EXPECT_EQ(fall.meldungen.aufrufe.back().titel, "Eingabefehler");
        EXPECT_EQ(m().zeilenwerte, gerechnet.zeilenwerte);
        EXPECT_EQ(m().eingabewerte, gerechnet.eingabewerte);
        EXPECT_TRUE(Ergebnisse(fall.rechner.stand()) == ergebnisse);
        EXPECT_EQ(fall.rechner.stand().zvkrechenwerte, ergebnisse.zvk);
        EXPECT_EQ(fall.rechner.stand().svrechenwerte, ergebnisse.sv);
        EXPECT_EQ(dateien(), vorher);
        // The result panel shows the month as it is again after the refused one.
        EXPECT_EQ(zähler.berechnet, 2);
    }
}

// A calculation that stops on an amount outside the data model stores nothing; the input that led
// to it is refused with the range message and taken back, as a payout beyond the range is.
TEST_F(Auszahlungsgrenzetest, RechnungAusserhalbDesDatenmodellsWirdZurueckgenommen) {
    fallmonatholen(fall.zustand, fall.dienste);
    fall.rechner.monatberechnen(fall.zustand);
    const Monatsrechnung gerechnet = m();
    const Eingabevorstand vorher = eingabevorstand(lauf);
    fall.meldungen.aufrufe.clear();

    test::eingabe(m(), 10, 123456);
    lauf.stand.rechenfehler = true; // as the cycle leaves it when an amount leaves the data model
    EXPECT_TRUE(auszahlungzurücknehmen(lauf, vorher, fall.meldungen));
    ASSERT_FALSE(fall.meldungen.aufrufe.empty());
    EXPECT_EQ(fall.meldungen.aufrufe.back().titel, "Eingabefehler");
    EXPECT_EQ(m().zeilenwerte, gerechnet.zeilenwerte);
    EXPECT_EQ(m().eingabewerte, gerechnet.eingabewerte);

    // A calculation that went through is not refused.
    lauf.stand.rechenfehler = false;
    fall.meldungen.aufrufe.clear();
    EXPECT_FALSE(auszahlungzurücknehmen(lauf, vorher, fall.meldungen));
    EXPECT_TRUE(fall.meldungen.aufrufe.empty());
}

TEST_F(Auszahlungsgrenzetest, SteuerfreieWahlWirdZurueckgenommen) {
    fall.zustand.stand.bisdezember = true;
    test::eingabe(m(), 7, 150000000);
    m().lstspalte[0] = -1;
    fall.rechner.monatberechnen(fall.zustand);
    ASSERT_LE(m().zeilenwerte[45], auszahlunghöchstbetrag);
    ASSERT_LT(m().zeilenwerte[33], -40000000);
    const std::vector<std::string> vorher = dateien();
    const Monatsrechnung gerechnet = m();
    fall.meldungen.aufrufe.clear();

    // No wage tax (certificate of non-assessment): the payout would exceed one million euros.
    EXPECT_EQ(zeileneingabeverarbeiten(eingabe, 33, 52), Eingabeende::abgewiesen);
    ASSERT_FALSE(fall.meldungen.aufrufe.empty());
    EXPECT_EQ(fall.meldungen.aufrufe.back().titel, "Eingabefehler");
    EXPECT_EQ(L(33), gerechnet.zeilenauswahl[33]);
    EXPECT_EQ(m().zeilenwerte, gerechnet.zeilenwerte);
    EXPECT_EQ(dateien(), vorher);
}

} // namespace
} // namespace verdanto::test

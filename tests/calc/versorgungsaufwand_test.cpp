#include "sonderzahlungsfall.h"

#include "../tariffs/tarifhilfen.h"
#include "calc/sonderzahlungen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdanto {
namespace {

using test::Sonderzahlungsfall;

constexpr std::int64_t tarifzeile = 5;

// July row: final step of group 10 4000.00 (column 10 in state 0 with 11 steps, column 11 in state 5
// with 12 steps; the columns before it hold nothing), column 16 200.00, post allowance 100.00.
void julitarif(Sonderzahlungsfall& f, bool julivorhanden) {
    test::tarifmonatschreiben(f.ordner.pfad(), 2019, 1, test::zeilenbetrag, 10);
    if (julivorhanden) {
        Tarifzeilenwerte werte{};
        werte[10] = 400000;
        werte[11] = 400000;
        werte[16] = 20000;
        werte[25] = 10000;
        test::tarifzeileschreiben(f.ordner.pfad(), 2019, 7, tarifzeile, werte);
    }
    f.jahrsetzen(2019);
}

struct Umlage {
    std::string name;
    int land, dienstverhältnis, wahl22;
    float teilzeit;
    bool julivorhanden;
    std::int32_t erwartet31;
    int stufenanzahl; // determined for the case (5 when it stays as set before)
};

TEST(Versorgungsaufwand, UmlageAusDerJulitabelle) {
    const std::vector<Umlage> fälle = {
        {"Land 0 Vollzeit", 0, 0, 0, 1.0f, true, 42344, 11},
        {"Land 0 Altersteilzeit", 0, 0, 2, 1.0f, true, 21172, 11},
        {"Land 0 Teilzeit 75 %", 0, 0, 0, 0.75f, true, 31758, 11},
        {"Land 5 mit Sonderzahlungsanteil", 5, 0, 0, 1.0f, true, 55300, 12},
        {"Relation 6 bleibt", 5, 6, 0, 1.0f, true, 777, 5},
        {"ohne Julidatei null", 5, 0, 0, 1.0f, false, 0, 12},
    };
    for (const Umlage& c : fälle) {
        SCOPED_TRACE(c.name);
        Sonderzahlungsfall f;
        julitarif(f, c.julivorhanden);
        Sonderzahlungssatz s;
        Sonderzahlungsfall::spalte(s.szlaufendprozent, 30);
        f.szsatz(5, s);
        f.zustand.parameter.pensionsumlagesätze.fill(1000);
        f.stand.tarif.tarifzeilennummer = tarifzeile;
        f.stand.tarif.tarifwerte[4] = 123; // the month's own row stays
        f.stand.stufenanzahl = 5;          // a count left by another case does not count
        f.stand.teilzeitfaktor = c.teilzeit;
        f.wahl(2) = static_cast<std::int16_t>(c.land);
        f.wahl(4) = static_cast<std::int16_t>(c.dienstverhältnis);
        f.wahl(5) = 10;
        f.wahl(22) = static_cast<std::int16_t>(c.wahl22);
        f.zw(25) = 1000;
        f.zw(31) = f.ew(31) = 777;
        versorgungsaufwandberechnen(f.lauf);
        EXPECT_EQ(f.zw(31), c.erwartet31);
        EXPECT_EQ(f.ew(31), c.erwartet31);
        EXPECT_EQ(f.stand.tarif.tarifwerte[4], 123);
        EXPECT_EQ(f.stand.stufenanzahl, c.stufenanzahl);
    }
}

TEST(Versorgungsaufwand, UnsinnigeEingaben) {
    Sonderzahlungsfall f;
    julitarif(f, true);
    f.ordner.datei("User001/sonderzahlung.vee", std::string(Sonderzahlungssatz::satzlaenge * 90, '\xff'));
    f.jahrsetzen(2019);
    f.stand.tarif.tarifzeilennummer = -4;
    f.stand.stufenanzahl = 99;
    f.wahl(2) = 42;
    f.wahl(4) = 0;
    f.wahl(5) = -7;
    EXPECT_NO_THROW(versorgungsaufwandberechnen(f.lauf));
    EXPECT_EQ(f.zw(31), 0);
}

} // namespace
} // namespace verdanto

#include "sonderzahlungsfall.h"

#include "calc/sonderzahlungen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdanto {
namespace {

using test::Sonderzahlungsfall;

struct Verteilung {
    std::string name;
    int dienstverhältnis, land, monat, wahl5, wahl17, wahl18;
    std::int32_t vorher17; // what line 17 holds before the dispatch (as a computation left it)
    std::int32_t erwartet17, erwartet18;
};

// Typed amounts: line 17 = 1700, line 18 = 1800; no special-payment record, no stored months.
TEST(Sonderzahlungsverteilung, ZeilenNachDienstverhältnisLandUndMonat) {
    const std::vector<Verteilung> fälle = {
        {"Beamter Land 0 mit eigenem Betrag", 0, 0, 4, 10, 7, 0, 0, 1700, 0},
        {"Beamter Land 16 ohne eigenen Betrag löscht Zeile 17", 1, 16, 4, 0, 3, 0, 555, 0, 0},
        {"Beamter Land 5 mit Option 7 in Zeile 18", 2, 5, 4, 3, 0, 7, 0, 1700, 1800},
        {"Beamter Land 17 bleibt unberührt", 0, 17, 4, 10, 0, 0, 555, 555, 0},
        {"Beamter mit Kinderzahl in Zeile 17 nimmt den Betrag", 0, 17, 4, 10, 2, 0, 555, 1700, 0},
        {"Tarif Oktober Option 7", 10, 2, 9, 5, 0, 7, 0, 0, 1800},
        {"Tarif Oktober ohne eigenen Betrag", 10, 2, 9, 5, 0, 0, 0, 0, 0},
        {"Relation 22 November Option 1 nimmt den Betrag", 22, 2, 10, 5, 0, 1, 0, 0, 1800},
        {"Relation 22 November Option 7 rechnet", 22, 2, 10, 5, 0, 7, 0, 0, 0},
        {"Tarif November Option 7", 12, 2, 10, 5, 0, 7, 0, 0, 1800},
        {"Relation 25 nimmt beide Beträge", 25, 2, 4, 5, 0, 0, 0, 1700, 1800},
        {"Relation 27 löscht Zeile 18", 27, 2, 10, 5, 0, 7, 0, 0, 0},
        {"Tarif Zeile 17 Option 1", 14, 2, 4, 5, 1, 0, 0, 1700, 0},
        {"Tarif Zeile 17 Option 2 nicht", 14, 2, 4, 5, 2, 0, 555, 555, 0},
        {"Land 7 Relation 11 April Option 0", 11, 7, 3, 5, 0, 0, 555, 0, 0},
        {"Land 7 Relation 17 Mai bleibt", 17, 7, 4, 5, 0, 0, 555, 555, 0},
        {"Land 15 Relation 0 Juli Gruppe 10 ohne Option", 0, 15, 6, 10, 0, 7, 555, 0, 1800},
        {"Land 15 Relation 0 Juli Gruppe 10 Option 2", 0, 15, 6, 10, 2, 7, 555, 1700, 1800},
        {"Land 15 Relation 5 Juli Gruppe 2", 5, 15, 6, 2, 0, 7, 555, 0, 1800},
        {"Land 15 Relation 5 Juli Gruppe 3 bleibt", 5, 15, 6, 3, 0, 7, 555, 1700, 1800},
    };
    for (const Verteilung& c : fälle) {
        SCOPED_TRACE(c.name);
        Sonderzahlungsfall f;
        f.wahl(4) = static_cast<std::int16_t>(c.dienstverhältnis);
        f.wahl(2) = static_cast<std::int16_t>(c.land);
        f.wahl(5) = static_cast<std::int16_t>(c.wahl5);
        f.wahl(17) = static_cast<std::int16_t>(c.wahl17);
        f.wahl(18) = static_cast<std::int16_t>(c.wahl18);
        f.monat(c.monat);
        f.zw(17) = c.vorher17;
        f.ew(17) = 1700;
        f.ew(18) = 1800;
        sonderzahlungenverteilen(f.lauf);
        EXPECT_EQ(f.zw(17), c.erwartet17);
        EXPECT_EQ(f.zw(18), c.erwartet18);
    }
}

TEST(Sonderzahlungsverteilung, Land15JuliLöschtDieBerechneteSonderzahlung) {
    Sonderzahlungsfall f;
    Sonderzahlungssatz s;
    Sonderzahlungsfall::spalte(s.szlaufendprozent, 4.17f);
    f.szsatz(15, s);
    f.wahl(2) = 15;
    f.wahl(5) = 10;
    f.monat(6);
    f.zw(7) = 300000;
    f.monat(5);
    sonderzahlungenverteilen(f.lauf);
    EXPECT_EQ(f.zw(17), 12510); // June: the running part
    f.monat(6);
    sonderzahlungenverteilen(f.lauf);
    EXPECT_EQ(f.zw(17), 0);
}

struct Urlaub {
    std::string name;
    int dienstverhältnis, monat, wahl17, wahl21;
    std::int32_t januarauszahlung;
    std::int32_t erwartet17, erwartetew17;
};

TEST(Sonderzahlungsverteilung, UrlaubsgeldImJuli) {
    const std::vector<Urlaub> fälle = {
        {"Juli mit Januarzahlung", 8, 6, 0, 0, 250000, 25565, 1700},
        {"Relation 9", 9, 6, 0, 0, 250000, 25565, 1700},
        {"Januar ohne Auszahlung", 8, 6, 0, 0, 0, 0, 1700},
        {"Versorgungsempfänger", 8, 6, 0, 3, 250000, 0, 0},
        {"eigener Betrag", 8, 6, 2, 0, 250000, 1700, 1700},
        {"nicht im August", 8, 7, 0, 0, 250000, 0, 1700},
    };
    for (const Urlaub& c : fälle) {
        SCOPED_TRACE(c.name);
        Sonderzahlungsfall f;
        Monatssatz januar;
        januar.werte[45] = c.januarauszahlung;
        f.monatspeichern(1, januar);
        f.wahl(4) = static_cast<std::int16_t>(c.dienstverhältnis);
        f.wahl(17) = static_cast<std::int16_t>(c.wahl17);
        f.wahl(21) = static_cast<std::int16_t>(c.wahl21);
        f.monat(c.monat);
        f.ew(17) = 1700;
        sonderzahlungenverteilen(f.lauf);
        EXPECT_EQ(f.zw(17), c.erwartet17);
        EXPECT_EQ(f.ew(17), c.erwartetew17);
    }
}

// A September month record of the case: base amounts of lines 7 and 9.
Monatssatz september(int dienstverhältnis, std::int32_t basis7, std::int32_t basis9, int wahl9) {
    Monatssatz s;
    s.auswahlelement(4) = static_cast<std::int16_t>(dienstverhältnis);
    s.auswahlelement(9) = static_cast<std::int16_t>(wahl9);
    s.zusatzleistungen[0] = basis7;
    s.zusatzleistungen[2] = basis9;
    return s;
}

struct Dezember19 {
    std::string name;
    bool septembergespeichert;
    int septemberrelation;
    std::int32_t basis7, basis9;
    int wahl9;
    int dienstverhältnis, wahl5, wahl19;
    std::int32_t erwartet19;
};

TEST(Sonderzahlungsverteilung, Zeile19ImDezemberAusDerSeptemberbasis) {
    const std::vector<Dezember19> fälle = {
        {"Relation 12: 6 % von Zeile 7 und 9", true, 12, 350000, 50000, 1, 12, 5, 1, 24000},
        {"Zulage 9 eingegeben: nur Zeile 7", true, 12, 350000, 50000, 3, 12, 5, 1, 21000},
        {"Relation 15, halber Cent zur geraden Zahl", true, 15, 350025, 0, 1, 15, 5, 1, 21002},
        {"Relation 13 Gruppe 16", true, 13, 350000, 50000, 1, 13, 16, 1, 0},
        {"Relation 13 Gruppe 14", true, 13, 350000, 50000, 1, 13, 14, 1, 24000},
        {"Relation 11 Gruppe 10", true, 11, 350000, 50000, 1, 11, 10, 1, 0},
        {"Relation 11 Gruppe 17 behält den Betrag", true, 11, 350000, 50000, 1, 11, 17, 1, 1900},
        {"kein September gespeichert", false, 12, 0, 0, 0, 12, 5, 1, 0},
        {"September einer anderen Relation", true, 20, 350000, 50000, 1, 12, 5, 1, 0},
        {"Basis ab 100.000 Euro zählt nicht", true, 12, 10000000, 0, 1, 12, 5, 1, 0},
        {"Option 0 in Zeile 19 behält den Betrag", true, 12, 350000, 50000, 1, 12, 5, 0, 1900},
    };
    for (const Dezember19& c : fälle) {
        SCOPED_TRACE(c.name);
        Sonderzahlungsfall f;
        if (c.septembergespeichert)
            f.monatspeichern(9, september(c.septemberrelation, c.basis7, c.basis9, c.wahl9));
        f.wahl(4) = static_cast<std::int16_t>(c.dienstverhältnis);
        f.wahl(5) = static_cast<std::int16_t>(c.wahl5);
        f.wahl(19) = static_cast<std::int16_t>(c.wahl19);
        f.wahl(18) = 7;
        f.monat(11);
        f.zw(19) = 1900;
        sonderzahlungenverteilen(f.lauf);
        EXPECT_EQ(f.zw(19), c.erwartet19);
    }
}

// Each case's December takes its own September: two cases of the same layer with different
// September pay get different December amounts, and a change to one September touches only its
// own December.
TEST(Sonderzahlungsverteilung, JederFallSeinEigenerSeptember) {
    Sonderzahlungsfall f;
    auto dezember = [&](int fall) {
        f.fall(fall);
        f.wahl(4) = 12;
        f.wahl(5) = 5;
        f.wahl(19) = 1;
        f.wahl(18) = 7;
        f.monat(11);
        sonderzahlungenverteilen(f.lauf);
        return f.zw(19);
    };
    f.fall(1);
    f.monatspeichern(9, september(12, 400000, 0, 1));
    f.fall(2);
    f.monatspeichern(9, september(12, 300000, 0, 1));
    EXPECT_EQ(dezember(1), 24000);
    EXPECT_EQ(dezember(2), 18000);
    // Case 2's September is calculated last: case 1 keeps its own base.
    EXPECT_EQ(dezember(1), 24000);

    f.fall(1);
    f.monatspeichern(9, september(12, 500000, 0, 1));
    EXPECT_EQ(dezember(1), 30000);
    EXPECT_EQ(dezember(2), 18000);
}

struct Septemberbasis {
    int dienstverhältnis, wahl9;
    std::int32_t basis7, basis9;
    std::int32_t erwartet;
};

TEST(Sonderzahlungsverteilung, SeptemberbasisAusDenBasisbeträgen) {
    const std::vector<Septemberbasis> fälle = {
        {14, 1, 350000, 50000, 400000}, // lines 7 and 9
        {14, 3, 350000, 50000, 350000}, // post allowance typed: line 7 alone
        {11, 2, 350000, 50000, 400000},
        {16, 0, 350000, 50000, 400000},
        {10, 1, 350000, 50000, 0},
        {17, 1, 350000, 50000, 0},
        {12, 0, -5, 0, 0}, // negative
        {12, 1, 9999999, 0, 9999999},
        {12, 1, 9999999, 1, 0}, // 100,000.00 euros and more
    };
    for (const Septemberbasis& c : fälle) {
        SCOPED_TRACE(testing::Message()
                     << c.dienstverhältnis << "/" << c.wahl9 << "/" << c.basis7 << "+" << c.basis9);
        EXPECT_EQ(septemberbasisbilden(c.dienstverhältnis, c.wahl9, Waehrung::vonganz(c.basis7),
                                       Waehrung::vonganz(c.basis9)),
                  Waehrung::vonganz(c.erwartet));
    }
}

TEST(Sonderzahlungsverteilung, SeptemberAusUnsinnigemSatz) {
    Sonderzahlungsfall f;
    f.zustand.dateien.monat(9).schreiben(1, std::vector<std::uint8_t>(Monatssatz::satzlaenge, 0x7f));
    f.wahl(4) = 12;
    f.wahl(19) = 1;
    f.wahl(18) = 7;
    f.monat(11);
    EXPECT_NO_THROW(sonderzahlungenverteilen(f.lauf));
    EXPECT_EQ(f.zw(19), 0); // stored relation 32639 is none of 11..16
}

} // namespace
} // namespace verdanto

#include "sonderzahlungsfall.h"

#include "calc/sonderzahlungen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdanto {
namespace {

using test::Sonderzahlungsfall;

// Every state of the year gets a decoy record paying 1 %, so that a wrong record shows.
void lockvögelschreiben(Sonderzahlungsfall& f) {
    Sonderzahlungssatz lockvogel;
    Sonderzahlungsfall::spalte(lockvogel.szlaufendprozent, 1.0f);
    Sonderzahlungsfall::spalte(lockvogel.szdezemberprozent, 1.0f);
    for (int land = 0; land <= 17; ++land)
        f.szsatz(land, lockvogel);
}

// A civil servant of relation 0, pay group 10 (special-payment column 10), salary on line 7.
void beamter(Sonderzahlungsfall& f, int land, int monatsindex, std::int32_t gehalt) {
    f.wahl(2) = static_cast<std::int16_t>(land);
    f.wahl(4) = 0;
    f.wahl(5) = 10;
    f.monat(monatsindex);
    f.zw(7) = gehalt;
    f.w({7});
}

struct Laufend {
    std::string name;
    int jahr;
    int land;
    int monat;
    float prozent, familienprozent, kind, fest;
    std::int32_t zeile8, zeile9;
    bool w9;
    int wahl17;
    std::int16_t allemonate;
    float teilzeit;
    std::int32_t erwartet17;
};

TEST(Beamtensonderzahlung, LaufenderTeilNachLandJahrUndMonat) {
    const std::vector<Laufend> fälle = {
        {"4,17 % Land 5 Januar 2019", 2019, 5, 0, 4.17f, 0, 0, 0, 0, 0, false, 0, 0, 1.0f, 12510},
        {"derselbe im Juni", 2019, 5, 5, 4.17f, 0, 0, 0, 0, 0, false, 0, 0, 1.0f, 12510},
        {"Land 1 im Jahr 2016", 2016, 1, 2, 4.17f, 0, 0, 0, 0, 0, false, 0, 0, 1.0f, 12510},
        {"Bund 2018 liest den Bundessatz", 2018, 3, 3, 4.17f, 0, 0, 0, 0, 0, false, 0, 0, 1.0f, 12510},
        {"Land 15 im Jahr 2020", 2020, 15, 1, 2.5f, 0, 0, 0, 0, 0, false, 0, 0, 1.0f, 7500},
        {"Familienzuschlag", 2019, 5, 0, 4.17f, 4.17f, 0, 0, 10000, 0, false, 0, 0, 1.0f, 12927},
        {"zwei Kinder", 2019, 5, 0, 4.17f, 0, 25.56f, 0, 0, 0, false, 2, 0, 1.0f, 17622},
        {"Festbetrag", 2019, 5, 0, 4.17f, 0, 0, 10.0f, 0, 0, false, 0, 0, 1.0f, 13510},
        {"Zeile 9 mit W zählt", 2019, 5, 0, 4.17f, 0, 0, 0, 0, 5000, true, 0, 0, 1.0f, 12719},
        {"Zeile 9 ohne W zählt nicht", 2019, 5, 0, 4.17f, 0, 0, 0, 0, 5000, false, 0, 0, 1.0f, 12510},
        {"Teilzeit: voller Betrag der Zeile", 2019, 5, 0, 4.17f, 0, 0, 0, 0, 0, false, 0, 0, 0.5f, 12510},
        {"alle Monatsbezüge maßgeblich: kein laufender Teil", 2019, 5, 0, 4.17f, 0, 0, 0, 0, 0, false, 0, 1, 1.0f, 0},
    };
    for (const Laufend& c : fälle) {
        SCOPED_TRACE(c.name);
        Sonderzahlungsfall f(c.jahr);
        lockvögelschreiben(f);
        Sonderzahlungssatz s;
        Sonderzahlungsfall::spalte(s.szlaufendprozent, c.prozent);
        Sonderzahlungsfall::spalte(s.szlaufendfamilienprozent, c.familienprozent);
        Sonderzahlungsfall::spalte(s.szlaufendkinderbetrag, c.kind);
        Sonderzahlungsfall::spalte(s.szlaufendfestbetrag, c.fest);
        s.szbemessung[1] = c.allemonate;
        f.szsatz(c.land, s);
        beamter(f, c.land, c.monat, 300000);
        f.zw(8) = c.zeile8;
        f.zw(9) = c.zeile9;
        if (c.w9) f.w({9});
        f.wahl(17) = static_cast<std::int16_t>(c.wahl17);
        f.stand.teilzeitfaktor = c.teilzeit;
        sonderzahlungenverteilen(f.lauf);
        EXPECT_EQ(f.zw(17), c.erwartet17);
        EXPECT_EQ(f.ew(17), c.erwartet17);
        EXPECT_EQ(f.zw(18), 0);
    }
}

TEST(Beamtensonderzahlung, EigeneBeträgeDerZeilen17Und18) {
    Sonderzahlungsfall f;
    Sonderzahlungssatz s;
    Sonderzahlungsfall::spalte(s.szlaufendprozent, 4.17f);
    f.szsatz(5, s);
    beamter(f, 5, 0, 300000);
    f.wahl(17) = 7;
    f.ew(17) = 4321;
    sonderzahlungenverteilen(f.lauf);
    EXPECT_EQ(f.zw(17), 4321);

    // Entry 7 on line 18: both lines as typed, the payment rules do not run.
    f.wahl(17) = 0;
    f.wahl(18) = 7;
    f.ew(17) = 111;
    f.ew(18) = 222;
    f.wahl(4) = 2;
    sonderzahlungenverteilen(f.lauf);
    EXPECT_EQ(f.zw(17), 111);
    EXPECT_EQ(f.zw(18), 222);
}

struct Juli {
    int kinder;
    std::int32_t erwartet18;
};

TEST(Beamtensonderzahlung, JulizahlungMitKinderbetrag) {
    for (const Juli& c : std::vector<Juli>{{0, 30000}, {2, 35112}, {6, 45336}}) {
        SCOPED_TRACE(c.kinder);
        Sonderzahlungsfall f;
        Sonderzahlungssatz s;
        Sonderzahlungsfall::spalte(s.szjulifestbetrag, 300.0f);
        Sonderzahlungsfall::spalte(s.szjulikinderbetrag, 25.56f);
        f.szsatz(12, s);
        beamter(f, 12, 6, 300000);
        f.wahl(18) = static_cast<std::int16_t>(c.kinder);
        sonderzahlungenverteilen(f.lauf);
        EXPECT_EQ(f.zw(18), c.erwartet18);
        EXPECT_EQ(f.ew(18), c.erwartet18);
        EXPECT_EQ(f.zw(17), 0);
    }
}

struct Dezember {
    std::string name;
    int jahr;
    int land;
    float prozent, fest, kind, familienprozent;
    std::int32_t zeile8;
    bool w8;
    int kinder;
    std::int32_t erwartet18;
};

TEST(Beamtensonderzahlung, DezemberAusDenDezemberbezügen) {
    const std::vector<Dezember> fälle = {
        {"Land 14 ab 2017: Festbetrag als Mindestbetrag", 2019, 14, 30, 1000, 25.56f, 0, 0, false, 1, 102556},
        {"Land 14: Prozentbetrag über dem Festbetrag", 2019, 14, 50, 1000, 25.56f, 0, 0, false, 1, 152556},
        {"Land 14 vor 2017: Festbetrag dazu", 2016, 14, 30, 1000, 25.56f, 0, 0, false, 1, 192556},
        {"Land 5 mit Familienanteil", 2019, 5, 30, 1000, 0, 50, 20000, true, 0, 200000},
        {"Land 5, Familienzuschlag ohne W", 2019, 5, 30, 1000, 0, 50, 20000, false, 0, 190000},
    };
    for (const Dezember& c : fälle) {
        SCOPED_TRACE(c.name);
        Sonderzahlungsfall f(c.jahr);
        Sonderzahlungssatz s;
        Sonderzahlungsfall::spalte(s.szlaufendprozent, 4.17f);
        Sonderzahlungsfall::spalte(s.szdezemberprozent, c.prozent);
        Sonderzahlungsfall::spalte(s.szdezemberfestbetrag, c.fest);
        Sonderzahlungsfall::spalte(s.szdezemberkinderbetrag, c.kind);
        Sonderzahlungsfall::spalte(s.szdezemberfamilienprozent, c.familienprozent);
        s.szbemessung[0] = 1;
        f.szsatz(c.land, s);
        beamter(f, c.land, 11, 300000);
        f.zw(8) = c.zeile8;
        if (c.w8) f.w({8});
        f.wahl(18) = static_cast<std::int16_t>(c.kinder);
        sonderzahlungenverteilen(f.lauf);
        EXPECT_EQ(f.zw(18), c.erwartet18);
        EXPECT_EQ(f.zw(17), 0); // no running part where the December pay decides
    }
}

TEST(Beamtensonderzahlung, Land10NachBelegtenMonaten) {
    Sonderzahlungsfall f;
    Sonderzahlungssatz s;
    Sonderzahlungsfall::spalte(s.szdezemberprozent, 30);
    s.szbemessung[0] = 1;
    f.szsatz(10, s);
    // Pay in January to May only: 5 months, October and November of an older case, December.
    for (int monat = 1; monat <= 5; ++monat)
        f.monatspeichern(monat, Sonderzahlungsfall::gehalt(300000, 10, 0, 10));
    beamter(f, 10, 11, 300000);
    sonderzahlungenverteilen(f.lauf);
    EXPECT_EQ(f.stand.jasoza.belegtemonate, 8);
    EXPECT_EQ(f.zw(18), 60000);
}

struct Festbetrag {
    int land;
    int kinder;
    int monatemitgehalt; // stored months July..September backwards from September
    std::int32_t erwartet18;
};

TEST(Beamtensonderzahlung, DezemberFestbetragNachMonatenUndKindern) {
    const std::vector<Festbetrag> fälle = {
        {9, 4, 9, 135112}, // 500.00 + 2 x 25.56 + 2 x 400.00
        {9, 2, 9, 55112},  {5, 4, 9, 60224}, {14, 3, 9, 95112},
        {9, 4, 3, 110112}, // 6 months with pay: 250.00
    };
    for (const Festbetrag& c : fälle) {
        SCOPED_TRACE(testing::Message() << "Land " << c.land << ", Kinder " << c.kinder);
        Sonderzahlungsfall f;
        Sonderzahlungssatz s;
        Sonderzahlungsfall::spalte(s.szdezemberfestbetrag, 500);
        Sonderzahlungsfall::spalte(s.szdezemberkinderbetrag, 25.56f);
        f.szsatz(c.land, s);
        for (int monat = 10 - c.monatemitgehalt; monat <= 9; ++monat)
            f.monatspeichern(monat, Sonderzahlungsfall::gehalt(300000, c.land, 0, 10));
        beamter(f, c.land, 11, 300000);
        f.wahl(18) = static_cast<std::int16_t>(c.kinder);
        sonderzahlungenverteilen(f.lauf);
        EXPECT_EQ(f.zw(18), c.erwartet18);
    }
}

struct Jahresbezüge {
    std::string name;
    std::string kennung;
    int teilzeitart;
    std::int32_t erwartet18;
};

// All monthly pays of the year decide: each month at the rate of its own pay group.
TEST(Beamtensonderzahlung, DezemberAusAllenMonatsbezügen) {
    const std::vector<Jahresbezüge> fälle = {
        {"Landesrecht", "n", 0, 284556},
        // Federal pensioners: 0.85 % of the December pay and the payment, 5845.56 euros.
        {"Bundesversorgungsempfänger", "j", 3, 279587},
    };
    for (const Jahresbezüge& c : fälle) {
        SCOPED_TRACE(c.name);
        Sonderzahlungsfall f;
        const int land = c.kennung == "j" ? 3 : 5;
        Sonderzahlungssatz s;
        Sonderzahlungsfall::spalte(s.szlaufendprozent, 4.17f);
        s.szdezemberprozent[8] = 10; // column 9 (pay group 9)
        s.szdezemberprozent[9] = 5;  // column 10 (pay group 10)
        Sonderzahlungsfall::spalte(s.szdezemberfestbetrag, 10);
        Sonderzahlungsfall::spalte(s.szdezemberkinderbetrag, 25.56f);
        s.szbemessung[1] = 1;
        f.szsatz(land, s);
        for (int monat = 1; monat <= 11; ++monat)
            f.monatspeichern(monat, Sonderzahlungsfall::gehalt(300000, land, 0, monat <= 6 ? 9 : 10));
        for (auto& merker : f.zustand.rechnung.aktstammsatz.monatsmerker)
            merker = c.kennung;
        f.lauf.zustand.parameter.bbgkv = {450000, 450000};
        beamter(f, land, 11, 300000);
        f.wahl(18) = 1;
        f.wahl(21) = static_cast<std::int16_t>(c.teilzeitart);
        sonderzahlungenverteilen(f.lauf);
        EXPECT_EQ(f.zw(18), c.erwartet18);
        EXPECT_EQ(f.zw(17), 0);
        // The case month keeps its relation, pay group and column.
        EXPECT_EQ(f.wahl(5), 10);
        EXPECT_EQ(f.stand.gruppenspalte, 10);
        // Nothing was stored in the middle of the calculation.
        const Monatssatz dezember = satzholen<Monatssatz>(f.zustand.dateien.monat(12), 1);
        EXPECT_EQ(dezember.werte[7], 0);
    }
}

// The year base of the federal care share as the December calculation forms it, for the case's
// stored December, without touching the case: 3,000.00 euros December pay and 2,845.56 euros payment
// (the rates of the case above) = 5,845.56 euros. A December under state law, and another case
// without stored months, form none.
TEST(Beamtensonderzahlung, KuerzungsbasisDesGespeichertenFalls) {
    Sonderzahlungsfall f;
    Sonderzahlungssatz s;
    Sonderzahlungsfall::spalte(s.szlaufendprozent, 4.17f);
    s.szdezemberprozent[8] = 10;
    s.szdezemberprozent[9] = 5;
    Sonderzahlungsfall::spalte(s.szdezemberfestbetrag, 10);
    Sonderzahlungsfall::spalte(s.szdezemberkinderbetrag, 25.56f);
    s.szbemessung[1] = 1;
    f.szsatz(3, s);
    for (int monat = 1; monat <= 12; ++monat) {
        Monatssatz m = Sonderzahlungsfall::gehalt(300000, 3, 0, monat <= 6 ? 9 : 10);
        m.auswahlelement(18) = monat == 12 ? 1 : 0; // one child in December
        m.auswahlelement(21) = 3;
        f.monatspeichern(monat, m);
    }
    f.zustand.parameter.bbgkv = {450000, 450000};
    // The case shows March; the working arrays hold another month's facts.
    beamter(f, 3, 2, 123456);
    const Monatsrechnung vorher = f.zustand.rechnung;
    EXPECT_FLOAT_EQ(sonderzahlungskürzungsbasis(f.zustand), 0.0f); // marked "n"
    for (auto& merker : f.zustand.rechnung.aktstammsatz.monatsmerker)
        merker = "j";
    EXPECT_FLOAT_EQ(sonderzahlungskürzungsbasis(f.zustand), 584556.0f);
    EXPECT_FLOAT_EQ(sonderzahlungskürzungsbasis(f.zustand), 584556.0f); // again the same
    EXPECT_EQ(f.zustand.rechnung.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(f.zustand.rechnung.zeilenauswahl, vorher.zeilenauswahl);
    EXPECT_EQ(f.zustand.rechnung.eingabewerte, vorher.eingabewerte);
    EXPECT_EQ(f.zustand.rechnung.weispalte, vorher.weispalte);
    EXPECT_EQ(f.stand.gruppenspalte, 0);

    f.fall(2); // a case with no months stored
    EXPECT_FLOAT_EQ(sonderzahlungskürzungsbasis(f.zustand), 0.0f);
}

struct Einzelschritte {
    std::string name;
    float prozent;
    std::int32_t zeile9;
    std::int32_t erwartet18;
};

// The year's total is kept in single precision and rounded after every line it takes, not once per
// month: at 16,000 euros a float steps by an eighth of a cent, so the order of roundings shows in
// the cents.
TEST(Beamtensonderzahlung, JahressummeRundetJedeZeileEinzeln) {
    const std::vector<Einzelschritte> fälle = {
        {"33,33 %, Zeile 9 mit 1 Cent", 33.33f, 1, 1599872},
        {"33,33 %, Zeile 9 mit 7 Cent", 33.33f, 7, 1599894},
        {"50 %: halbe Cent sind exakt", 50.0f, 1, 2400048},
    };
    for (const Einzelschritte& c : fälle) {
        SCOPED_TRACE(c.name);
        Sonderzahlungsfall f;
        Sonderzahlungssatz s;
        Sonderzahlungsfall::spalte(s.szdezemberprozent, c.prozent);
        s.szbemessung[1] = 1;
        f.szsatz(5, s);
        for (int monat = 1; monat <= 11; ++monat) {
            Monatssatz m = Sonderzahlungsfall::gehalt(400007, 5, 0, 10);
            m.werte[9] = c.zeile9;
            m.weimarken[2] = -1;
            f.monatspeichern(monat, m);
        }
        beamter(f, 5, 11, 400007);
        f.wahl(18) = 0;
        sonderzahlungenverteilen(f.lauf);
        EXPECT_EQ(f.zw(18), c.erwartet18);
    }
}

// Whether a month is summed with its own record depends on the state of the record read before
// it: a month stored under another state still counts, at that state's rates; the months after it
// add only the stored line 18 of that record (none here).
TEST(Beamtensonderzahlung, JahressummeNachEinemMonatEinesAnderenLandes) {
    Sonderzahlungsfall f;
    Sonderzahlungssatz land5;
    Sonderzahlungsfall::spalte(land5.szdezemberprozent, 10);
    land5.szbemessung[1] = 1;
    f.szsatz(5, land5);
    Sonderzahlungssatz land7;
    Sonderzahlungsfall::spalte(land7.szdezemberprozent, 20);
    f.szsatz(7, land7);
    for (int monat = 1; monat <= 11; ++monat)
        f.monatspeichern(monat, Sonderzahlungsfall::gehalt(300000, monat == 4 ? 7 : 5, 0, 10));
    beamter(f, 5, 11, 300000);
    f.wahl(18) = 0;
    sonderzahlungenverteilen(f.lauf);
    // January to March 3 x 300.00, April 600.00, December 300.00.
    EXPECT_EQ(f.zw(18), 180000);
    EXPECT_EQ(f.wahl(18), 0);
}

TEST(Beamtensonderzahlung, SonderzahlungsdateiKurzOderUnsinnig) {
    for (const bool unsinn : {false, true}) {
        SCOPED_TRACE(unsinn ? "Unsinn" : "kurz");
        Sonderzahlungsfall f;
        const auto pfad = f.zustand.stand.userpfad() / "sonderzahlung.vee";
        const std::size_t länge = unsinn ? Sonderzahlungssatz::satzlaenge * 90 : 100;
        f.ordner.datei(std::filesystem::relative(pfad, f.ordner.pfad()).string(),
                       std::string(länge, unsinn ? '\xff' : '\x01'));
        // Damaged month records as well.
        for (int monat = 1; monat <= 11; ++monat)
            f.zustand.dateien.monat(monat).schreiben(1, std::vector<std::uint8_t>(Monatssatz::satzlaenge, 0xff));
        f.jahrsetzen(2019);
        for (const int monatsindex : {0, 6, 11}) {
            beamter(f, 5, monatsindex, 300000);
            f.wahl(18) = 2;
            EXPECT_NO_THROW(sonderzahlungenverteilen(f.lauf));
            EXPECT_EQ(f.zw(17), 0);
            EXPECT_EQ(f.zw(18), 0);
        }
    }
}

} // namespace
} // namespace verdanto

// The employer's annual wage-tax adjustment (§ 42b EStG): it refunds and never collects, and the law
// keeps it from the cases that § 42b Abs. 1 names, as far as the case's months show them.

#include "basis/datum.h"
#include "deductions/jahresausgleichpruefung.h"
#include "steuerntestfall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

using namespace verdanto;

namespace {

// ---- December's taxes: refund only
//
// Figures of the official test data of the wage-tax flowchart 2019 (shared/reference/pap/vectors,
// lst2019.csv), class I, no child allowance, pension insurance West, statutory health insurance,
// additional rate 0.9 %, church member, no allowance:
//   annual row  (LZZ 1) RE4 14,819.88 euros: LSTLZZ 281.00, SOLZLZZ 0.00, BK 281.00
//   monthly row (LZZ 2) RE4    974.13 euros: LSTLZZ   0.00, SOLZLZZ 0.00, BK   0.00
// December pays 974.13, January to November 13,845.75 between them, so that the year's pay is the
// annual row's. Church tax 9 % of BK: 25.29 for the year, 0.00 for December.
constexpr std::int64_t dezemberlohn = 97413;
constexpr std::int64_t jahreslohn = 1481988;
constexpr std::int64_t jahreslohnsteuer = 28100;
constexpr std::int64_t jahreskirchensteuer = 2529;

class Ausgleichsbuchung : public ::testing::Test {
protected:
    Steuertestfall t{2019, 11};
    void SetUp() override {
        t.wahl(30, 0);
        t.wahl(33, 0);
        for (int monat = 0; monat < 12; ++monat)
            t.p.kassensatz(4, monat, 0) = Waehrung::vonganz(90); // 0.90 % in hundredths
        t.brutto(dezemberlohn);
    }
    // January to November with the pay above and the taxes withheld each month.
    void vormonate(std::int32_t lohnsteuer, std::int32_t kirchensteuer) {
        for (int k = 0; k < 11; ++k) {
            Vormonatswerte v;
            v.steuerpflichtentgelt = k < 10 ? 125870 : 125875;
            v.steuerfreibetragkennzahl = 2;
            v.lohnsteuerwert = -lohnsteuer;
            v.kirchensteuerwert = -kirchensteuer;
            t.e.vormonate.hinzufügen(v);
        }
    }
};

TEST_F(Ausgleichsbuchung, JahreslaufWieImAmtlichenPruefsatz) {
    vormonate(3000, 270);
    const Steuerergebnis r = t.rechnen();
    ASSERT_TRUE(r.jahresausgleich);
    EXPECT_EQ(r.jahreseingabe.RE4, jahreslohn);
    EXPECT_EQ(lohnsteuerberechnen(r.jahreseingabe).LSTLZZ, jahreslohnsteuer);
    EXPECT_EQ(r.dezembereigen, (std::array<std::int64_t, 3>{0, 0, 0}));
}

// Withheld 11 x 30.00 = 330.00 wage tax and 11 x 2.70 = 29.70 church tax, the year's taxes are 281.00
// and 25.29: December refunds 49.00 and 4.41 (its own taxes of 0 fall by them).
TEST_F(Ausgleichsbuchung, ZuvielEinbehaltenesWirdErstattet) {
    vormonate(3000, 270);
    t.rechnen();
    EXPECT_EQ(t.m.zeilenwerte[33], 4900);
    EXPECT_EQ(t.m.zeilenwerte[35], 0);
    EXPECT_EQ(t.m.zeilenwerte[36], 441);
    EXPECT_EQ(t.zeile(33), 4900);
    EXPECT_EQ(t.zeile(36), 441);
}

// Withheld 11 x 20.00 = 220.00 and 11 x 1.80 = 19.80: the year's 281.00 and 25.29 would ask 61.00
// and 5.49 more in December. The employer collects none of it: December keeps its own 0.00.
TEST_F(Ausgleichsbuchung, NachforderungUnterbleibt) {
    vormonate(2000, 180);
    const Steuerergebnis r = t.rechnen();
    EXPECT_TRUE(r.jahresausgleich);
    EXPECT_EQ(t.m.zeilenwerte[33], 0);
    EXPECT_EQ(t.m.zeilenwerte[35], 0);
    EXPECT_EQ(t.m.zeilenwerte[36], 0);
}

// A case the law excludes: December is taxed like any month, the minimum church tax included, and
// the run says why.
TEST_F(Ausgleichsbuchung, AusgeschlossenerFallWieJederMonat) {
    vormonate(3000, 270);
    t.p.kirchensteuertabelle[2][3] = 360; // a minimum church tax of 3.60 a month
    kirchensteuersatzholen(t.m, t.p, 0, t.s);
    t.brutto(300000);
    t.wahl(30, 1);
    t.rechnen();
    const std::array<std::int32_t, 3> ohne = {t.m.zeilenwerte[33], t.m.zeilenwerte[35], t.m.zeilenwerte[36]};
    const std::array<std::int64_t, 3> ohnebeträge = {t.zeile(33), t.zeile(35), t.zeile(36)};

    t.wahl(30, 0);
    t.e.ausgleichsausschluss = Ausgleichsausschluss{Ausgleichsgrund::steuerklasse5oder6, 2};
    const Steuerergebnis r = t.rechnen();
    EXPECT_FALSE(r.jahresausgleich);
    ASSERT_TRUE(r.ausgleichsausschluss);
    EXPECT_EQ(r.ausgleichsausschluss->grund, Ausgleichsgrund::steuerklasse5oder6);
    EXPECT_EQ((std::array<std::int64_t, 3>{t.zeile(33), t.zeile(35), t.zeile(36)}), ohnebeträge);
    EXPECT_EQ((std::array<std::int32_t, 3>{t.m.zeilenwerte[33], t.m.zeilenwerte[35], t.m.zeilenwerte[36]}),
              ohne);
}

// ---- which cases the law excludes (§ 42b Abs. 1 EStG in the versions of 2016 to 2020; sources in
// src/deductions/jahresausgleichpruefung.cpp)

// A year the employer may adjust: class I, a whole month's pay of 3,000.00 each month, statutory
// insurances, fund 0 at 0.90 %, no tax-card amount.
struct Ausgleichsjahr {
    Jahresparameter p;
    std::array<Monatssatz, 12> monate{};
    Stammsatz stamm;
    int jahr = 2019;

    Ausgleichsjahr() {
        for (int m = 0; m < 12; ++m) {
            Monatssatz& s = monate[static_cast<std::size_t>(m)];
            s.auswahlelement(33) = 0;
            s.auswahlelement(23) = 2;
            s.auswahlelement(36) = 1;
            s.werte[22] = 300000;
            s.werte[27] = 300000;
            s.werte[2] = s.werte[3] = 3000000;
            s.werte[57] = 1000;
            p.kassensatz(4, m, 0) = Waehrung::vonganz(90);
        }
    }
    Monatssatz& monat(int m) { return monate.at(static_cast<std::size_t>(m)); }
    // From month m to December.
    void ab(int m, const std::function<void(Monatssatz&)>& setzen) {
        for (int i = m; i < 12; ++i)
            setzen(monat(i));
    }
    std::optional<Ausgleichsausschluss> prüfen() const {
        std::array<Ausgleichsmonat, 12> merkmale{};
        for (int m = 0; m < 12; ++m)
            merkmale[static_cast<std::size_t>(m)] =
                ausgleichsmonatlesen(monate[static_cast<std::size_t>(m)], m, stamm, 0, p, jahr);
        return jahresausgleichausschluss(merkmale, jahr, std::string_view(stamm.eintrittsdatum));
    }
};

struct Ausschlussfall {
    const char* name;
    std::function<void(Ausgleichsjahr&)> fall;
    std::optional<Ausgleichsausschluss> erwartet;
};

TEST(Jahresausgleichspruefung, EinFallJeAusschluss) {
    using G = Ausgleichsgrund;
    const auto a = [](G g, int m) { return std::optional<Ausgleichsausschluss>(Ausgleichsausschluss{g, m}); };
    const std::optional<Ausgleichsausschluss> keiner;
    const Ausschlussfall fälle[] = {
        {"ganzes Jahr Klasse I", [](Ausgleichsjahr&) {}, keiner},
        // Satz 1: employed the whole year.
        {"Eintritt am 1. April", [](Ausgleichsjahr& j) { j.stamm.eintrittsdatum = "01.04.2019"; },
         a(G::keinganzesjahr, 3)},
        {"Eintritt am 1. Januar", [](Ausgleichsjahr& j) { j.stamm.eintrittsdatum = "01.01.2019"; }, keiner},
        {"Eintritt im Vorjahr", [](Ausgleichsjahr& j) { j.stamm.eintrittsdatum = "15.06.2018"; }, keiner},
        // Nr. 2: class V or VI for the year or a part of it.
        {"Klasse V im März", [](Ausgleichsjahr& j) { j.monat(2).auswahlelement(33) = 47; },
         a(G::steuerklasse5oder6, 2)},
        {"Klasse VI im Dezember", [](Ausgleichsjahr& j) { j.monat(11).auswahlelement(33) = 48; },
         a(G::steuerklasse5oder6, 11)},
        // Nr. 3: II, III or IV for a part of the year; the whole year in one class is no part.
        {"Klasse III das ganze Jahr",
         [](Ausgleichsjahr& j) { j.ab(0, [](Monatssatz& s) { s.auswahlelement(33) = 21; }); }, keiner},
        {"Klasse I bis Juni, dann III",
         [](Ausgleichsjahr& j) { j.ab(6, [](Monatssatz& s) { s.auswahlelement(33) = 21; }); },
         a(G::steuerklassenwechsel, 6)},
        {"Klasse IV, nur die Kinderfreibeträge ändern sich",
         [](Ausgleichsjahr& j) {
             j.ab(0, [](Monatssatz& s) { s.auswahlelement(33) = 34; });
             j.ab(5, [](Monatssatz& s) { s.auswahlelement(33) = 36; });
         },
         keiner},
        // Nr. 3a: an allowance or addition to be taken into account.
        {"Freibetrag im Mai",
         [](Ausgleichsjahr& j) {
             j.monat(4).auswahlelement(23) = 0;
             j.monat(4).werte[23] = 10000;
         },
         a(G::freibetrag, 4)},
        {"Hinzurechnungsbetrag im Januar",
         [](Ausgleichsjahr& j) {
             j.monat(0).auswahlelement(23) = 1;
             j.monat(0).werte[23] = 5000;
         },
         a(G::freibetrag, 0)},
        {"Freibetrag der Zeile 24 im Februar",
         [](Ausgleichsjahr& j) {
             j.monat(1).auswahlelement(24) = 15;
             j.monat(1).werte[24] = 5000;
         },
         a(G::freibetrag, 1)},
        {"Freibetragsauswahl ohne Betrag", [](Ausgleichsjahr& j) { j.monat(4).auswahlelement(23) = 0; },
         keiner},
        // Nr. 3b: the factor method.
        {"Faktor ab September",
         [](Ausgleichsjahr& j) {
             j.ab(0, [](Monatssatz& s) { s.auswahlelement(33) = 34; });
             j.ab(8, [](Monatssatz& s) { s.werte[57] = 950; });
         },
         a(G::faktorverfahren, 8)},
        // Nr. 4: supplement to the maternity pay, tax-free top-ups of part-time retirement.
        {"Zuschuss zum Mutterschaftsgeld im August",
         [](Ausgleichsjahr& j) {
             j.monat(7).auswahlelement(43) = 32;
             j.monat(7).werte[43] = 50000;
         },
         a(G::mutterschaftsgeld, 7)},
        {"Altersteilzeit mit Aufstockung",
         [](Ausgleichsjahr& j) {
             j.ab(0, [](Monatssatz& s) {
                 s.auswahlelement(22) = 2;
                 s.auswahlelement(34) = 8;
             });
         },
         a(G::altersteilzeit, 0)},
        // Nr. 4a: letter U, five working days in a row without pay (§ 41 Abs. 1 Satz 5 EStG). A month
        // keeps how many days were unpaid, not which: they prove U only where every place of them in
        // the month holds five working days (lohnunterbrechung_test.cpp works the days by hand).
        {"Oktober ohne Lohn", [](Ausgleichsjahr& j) { j.monat(9).werte[22] = 0; }, a(G::unterbrechung, 9)},
        // Saturday 8 to Thursday 13 June: Whit Monday, then three working days.
        {"sechs Tage ohne Lohn im Juni", [](Ausgleichsjahr& j) { j.monat(5).werte[3] = 2400000; }, keiner},
        {"vier Tage ohne Lohn im Juni", [](Ausgleichsjahr& j) { j.monat(5).werte[3] = 2600000; }, keiner},
        // Five days may be Thursday to Monday: three working days.
        {"fünf Tage ohne Lohn im September", [](Ausgleichsjahr& j) { j.monat(8).werte[3] = 2500000; },
         keiner},
        {"sieben Tage ohne Lohn im September", [](Ausgleichsjahr& j) { j.monat(8).werte[3] = 2300000; },
         a(G::unterbrechung, 8)},
        // Nr. 5: a part of the flat-rate provision for a part of the year, the additional rate changed.
        {"ohne Rentenversicherung ab Juli",
         [](Ausgleichsjahr& j) { j.ab(6, [](Monatssatz& s) { s.auswahlelement(39) = 1; }); },
         a(G::vorsorgeteile, 6)},
        {"private Krankenversicherung ab April",
         [](Ausgleichsjahr& j) { j.ab(3, [](Monatssatz& s) { s.werte[55] = 1; }); }, a(G::vorsorgeteile, 3)},
        {"Beitragszuschlag für Kinderlose ab November",
         [](Ausgleichsjahr& j) { j.ab(10, [](Monatssatz& s) { s.auswahlelement(26) = 2; }); },
         a(G::vorsorgeteile, 10)},
        {"Zusatzbeitragssatz ab Juli 1,10 %",
         [](Ausgleichsjahr& j) {
             for (int m = 6; m < 12; ++m)
                 j.p.kassensatz(4, m, 0) = Waehrung::vonganz(110);
         },
         a(G::zusatzbeitragssatz, 6)},
        {"Kassenwechsel im September zu 1,00 %",
         [](Ausgleichsjahr& j) {
             for (int m = 0; m < 12; ++m)
                 j.p.kassensatz(4, m, 1) = Waehrung::vonganz(100);
             j.ab(8, [](Monatssatz& s) { s.auswahlelement(46) = 1; });
         },
         a(G::zusatzbeitragssatz, 8)},
        // Several: the first in the statute's order.
        {"Freibetrag im Januar und Klasse V im März",
         [](Ausgleichsjahr& j) {
             j.monat(0).auswahlelement(23) = 0;
             j.monat(0).werte[23] = 10000;
             j.monat(2).auswahlelement(33) = 47;
         },
         a(G::steuerklasse5oder6, 2)},
    };
    for (const Ausschlussfall& f : fälle) {
        for (int jahr : {2016, 2019, 2020}) {
            Ausgleichsjahr j;
            j.jahr = jahr;
            f.fall(j);
            if (datumlesen(std::string_view(j.stamm.eintrittsdatum))) {
                // The date moves with the year.
                std::string datum(j.stamm.eintrittsdatum);
                datum.replace(6, 4, std::to_string(std::stoi(datum.substr(6)) + jahr - 2019));
                j.stamm.eintrittsdatum = datum;
            }
            EXPECT_EQ(j.prüfen(), f.erwartet) << f.name << " " << jahr;
        }
    }
}

TEST(Jahresausgleichspruefung, GrundInWorten) {
    EXPECT_EQ(
        ausschlusstext({Ausgleichsgrund::steuerklasse5oder6, 2}),
        "Kein Lohnsteuerjahresausgleich: Steuerklasse V oder VI im März (§ 42b Abs. 1 Satz 3 Nr. 2 EStG)");
    EXPECT_EQ(ausschlussgrundtext({Ausgleichsgrund::keinganzesjahr, 3}),
              "Dienstverhältnis erst im April begonnen (§ 42b Abs. 1 Satz 1 EStG)");
    EXPECT_EQ(ausschlussgrundtext({Ausgleichsgrund::unterbrechung, 9}),
              "Zeiten ohne Anspruch auf Arbeitslohn im Oktober (Großbuchstabe U) (§ 42b Abs. 1 Satz 3 Nr. 4a "
              "EStG)");
    EXPECT_EQ(ausschlussgrundtext({Ausgleichsgrund::zusatzbeitragssatz, 6}),
              "Zusatzbeitragssatz der Krankenkasse im Juli geändert (§ 42b Abs. 1 Satz 3 Nr. 5 EStG)");
}

// The check reads a month's working arrays as it reads the stored record, and leaves them as they are.
TEST(Jahresausgleichspruefung, ArbeitsfelderWieGespeicherterMonat) {
    Ausgleichsjahr j;
    j.monat(11).auswahlelement(33) = 40;
    j.monat(11).werte[57] = 900;
    j.monat(11).auswahlelement(26) = 2;
    const Monatsrechnung m = steuermonat(j.monat(11), 11, j.stamm, 0);
    const Monatsrechnung vorher = m;
    const Ausgleichsmonat aus = ausgleichsmonatlesen(m, j.p, 2019);
    const Ausgleichsmonat gespeichert = ausgleichsmonatlesen(j.monat(11), 11, j.stamm, 0, j.p, 2019);
    EXPECT_EQ(aus.steuerklasse, 4);
    EXPECT_TRUE(aus.faktor);
    EXPECT_TRUE(aus.pflegezuschlag);
    EXPECT_EQ(aus.zusatzbeitragssatz, 900000); // 0.90 % in millionths of a percent
    EXPECT_EQ(aus.faktor, gespeichert.faktor);
    EXPECT_EQ(aus.zusatzbeitragssatz, gespeichert.zusatzbeitragssatz);
    EXPECT_EQ(m.zeilenauswahl, vorher.zeilenauswahl);
    EXPECT_EQ(m.zeilenwerte, vorher.zeilenwerte);
}

} // namespace

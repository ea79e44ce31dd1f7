// The pay calculation printouts of case months calculated and stored by the month calculation: the
// printed figures are the stored ones, and the hand check of 2019 holds.

#include "basis/datum.h"
#include "basis/zahlformat.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "calc/jahressummen.h"
#include "calc/rechenfall.h"
#include "calc/sonderzahlungen.h"
#include "gehaltsdruckfall.h"
#include "reports/payprintout/druckhilfen.h"
#include "reports/payprintout/gehaltsberechnung.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace verdanto;
using namespace verdanto::test;
using namespace std::chrono;

namespace {

using Fall = Druckfall;

std::optional<Textlauf> rechtsvon(const Aufzeichnungsflaeche& f, std::string_view teil, double ende = 6.5) {
    const auto l = f.textfindenmit(teil);
    if (!l) return std::nullopt;
    for (const Textlauf& r : f.texte())
        if (r.seite == l->seite && std::abs(r.y - l->y) < 1 && std::abs(r.endezoll() - ende) < 0.005)
            return r;
    return std::nullopt;
}

std::string euro(std::int64_t cent) {
    return centtext(cent);
}

} // namespace

// Hand check, 2019, 3,000.00 euros liable to all branches: employer KV 7.3 % (§ 241 SGB V), PV
// 1.525 % (§ 55 SGB XI, outside Saxony), RV 9.3 %, AV 1.25 % (rates of 2019), U3 0.06 % (levy rate
// of 2019), the employer half of an additional rate of 0.9 %.
TEST(Gehaltsdruckfall, ArbeitgeberaufwandWieGespeichertUndVonHandGerechnet) {
    Fall c;
    c.rechnen(2);
    const Monatssatz gespeichert = c.f.gespeichert(2);
    ASSERT_EQ(gespeichert.werte[22], 300000);
    Aufzeichnungsflaeche f;
    gehaltsberechnungsbericht(bruttoundaufwand, c.stand())(f);

    // The stored employer share of the health insurance holds its half of the additional
    // contribution (0.45 % of 3,000.00 = 13.50); the printout shows the two parts in two rows.
    EXPECT_EQ(gespeichert.rechenwerte[0], 21900 + 1350);
    EXPECT_EQ(gespeichert.rechenwerte[1], 4575);
    EXPECT_EQ(gespeichert.rechenwerte[2], 27900);
    EXPECT_EQ(gespeichert.rechenwerte[3], 3750);
    std::vector<std::string> beträge;
    const double von = f.textfinden("Weitere Aufwendungen des Arbeitgebers:")->y;
    const double bis = f.textfinden("Summe der Personalnebenkosten:")->y;
    for (const Textlauf& t : f.texte())
        if (t.y > von + 1 && t.y < bis - 1 && std::abs(t.endezoll() - 6.5) < 0.005) beträge.push_back(t.text);
    std::vector<std::string> erwartet{"219,00", "13,50", "45,75", "279,00", "37,50"};
    std::int64_t summe = 21900 + 1350 + 4575 + 27900 + 3750 + 180;
    for (int k : {29, 30}) // U1 and U2 as stored
        if (gespeichert.rechenwerte[static_cast<std::size_t>(k)] > 0) {
            erwartet.push_back(euro(gespeichert.rechenwerte[static_cast<std::size_t>(k)]));
            summe += gespeichert.rechenwerte[static_cast<std::size_t>(k)];
        }
    erwartet.push_back("1,80");
    EXPECT_EQ(beträge, erwartet);
    EXPECT_EQ(rechtsvon(f, "Summe der Personalnebenkosten:")->text, euro(summe));
    EXPECT_EQ(rechtsvon(f, "Personalkosten insgesamt:")->text, euro(300000 + summe));
    EXPECT_TRUE(f.textfindenmit("Zusatzbeitrag zur Krankenvers. 0,90 % /2"));
    ASSERT_TRUE(rechtsvon(f, "BRUTTO-MÄRZ"));
    EXPECT_EQ(rechtsvon(f, "BRUTTO-MÄRZ")->text, "3.000,00");
}

namespace {

// The amounts of the deductions block in order, from its title to its total.
std::vector<std::string> abzugsbeträge(const Aufzeichnungsflaeche& f) {
    const double von = f.textfinden("Abzüge und sonstige Zahlungen:")->y;
    const double bis = f.textfinden("Summe der Abzüge und sonstigen Zahlungen:")->y;
    std::vector<std::string> beträge;
    for (const Textlauf& t : f.texte())
        if (t.y > von + 1 && t.y < bis - 1 && std::abs(t.endezoll() - 6.5) < 0.005) beträge.push_back(t.text);
    return beträge;
}

std::string gedruckteauszahlung(const Aufzeichnungsflaeche& f) {
    const auto zeile = f.textfindenmit("A U S Z A H L U N G");
    for (const Textlauf& t : f.texte())
        if (std::abs(t.y - zeile->y) < 30 && std::abs(t.endezoll() - 6.5) < 0.005) return t.text;
    return {};
}

std::string abzug(std::int32_t cent) {
    return zahlformatieren(Waehrung::voncent(cent), "###,##0.00");
}

} // namespace

// Hand check, 2019, 3,000.00 euros liable to all branches, insurer's additional rate 0.9 %: health
// 7.3 %, care 1.525 %, pension 9.3 %, unemployment 1.25 % and the employee's 0.45 % (§§ 241, 242
// SGB V, § 55 SGB XI and the rates of 2019); the payout is the pay less the stored taxes and 594.75.
TEST(Gehaltsdruckfall, AbzuegeWieGespeichertUndVonHandGerechnet) {
    Fall c;
    c.rechnen(2);
    const Monatssatz m = c.f.gespeichert(2);
    EXPECT_EQ(m.werte[37], -21900);
    EXPECT_EQ(m.werte[38], -4575);
    EXPECT_EQ(m.werte[39], -27900);
    EXPECT_EQ(m.werte[40], -3750);
    EXPECT_EQ(m.rechenwerte[26], -1350);
    Aufzeichnungsflaeche f;
    gehaltsberechnungsbericht(bruttoundnetto, c.stand())(f);
    EXPECT_EQ(abzugsbeträge(f),
              (std::vector<std::string>{abzug(m.werte[33]), abzug(m.werte[35]), abzug(m.werte[36]), "-219,00",
                                        "-13,50", "-45,75", "-279,00", "-37,50"}));
    EXPECT_TRUE(f.textfinden("3.000,00 ="));
    const std::int64_t steuern = std::int64_t{m.werte[33]} + m.werte[35] + m.werte[36];
    EXPECT_EQ(gedruckteauszahlung(f), abzug(m.werte[45]));
    EXPECT_EQ(m.werte[45], 300000 + steuern - 59475);
}

// The annual form of a childless employee: the printed payout is the sum of the twelve stored
// payouts, whichever parts line 26 carries.
TEST(Gehaltsdruckfall, JahresauszahlungDesKinderlosen) {
    for (int wahl26 : {2, 3}) {
        SCOPED_TRACE(wahl26);
        Fall c;
        c.f.jahrrechnen([wahl26](Monatsrechnung& m, int monat) {
            Fall::eingaben(m, monat);
            wahl(m, 26, wahl26);
        });
        std::int64_t auszahlungen = 0, zuschläge = 0;
        for (int monat = 0; monat < 12; ++monat) {
            auszahlungen += c.f.gespeichert(monat).werte[45];
            zuschläge += c.f.gespeichert(monat).rechenwerte[27];
        }
        ASSERT_LT(zuschläge, 0) << "kein Kinderlosenzuschlag gerechnet";
        c.f.zustand.stand.aktmonat = 12;
        fallmonatholen(c.f.zustand, c.f.dienste);
        Zeilenbeträge beträge{};
        jahresansichtübernehmen(c.f.zustand.rechnung, beträge,
                                jahressummenbilden(c.f.zustand.dateien, c.f.zustand.stand.fallnummer));
        Aufzeichnungsflaeche f;
        gehaltsberechnungsbericht(bruttoundnetto, c.stand())(f);
        EXPECT_TRUE(f.textfindenmit("A U S Z A H L U N G     "));
        EXPECT_EQ(gedruckteauszahlung(f), abzug(static_cast<std::int32_t>(auszahlungen)));
        const auto zuschlag = f.textfinden("Zusatzbeitrag zur Pflegevers.  0,25%");
        ASSERT_TRUE(zuschlag);
        EXPECT_TRUE(f.textfinden(abzug(static_cast<std::int32_t>(zuschläge))));
        EXPECT_EQ(f.textfinden("Zusatzbeitrag zur Krankenvers.").has_value(), wahl26 == 3);
    }
}

// With the part-time-retirement option 5 the snapshot holds the top-up of line 34 as the
// calculation's top-up step gives it for the month, and the working state stays as it was.
// The header's annual allowance is the sum of line 23 over the stored months of the case, also in
// a month view, where the snapshot reads only that value of each month; months not stored count 0.
TEST(Gehaltsdruckfall, JahresfreibetragAusDenGespeichertenMonaten) {
    Fall c;
    for (int monat = 0; monat < 3; ++monat)
        c.rechnen(monat);
    Programmzustand& z = c.f.zustand;
    for (int monat = 0; monat < 3; ++monat) {
        Monatssatz satz = c.f.gespeichert(monat);
        satz.werte[23] = 10000 * (monat + 1);
        satzablegen(*z.dateien.monatsdateien[static_cast<std::size_t>(monat)], z.stand.fallnummer, satz);
    }
    const auto s = c.stand();
    ASSERT_FALSE(s->jahresansicht());
    EXPECT_EQ(s->freibeträgejahr, 60000);
    EXPECT_TRUE(s->monate.empty());
    Aufzeichnungsflaeche f;
    gehaltsberechnungsbericht(bruttoundaufwand, s)(f);
    const auto bezeichnung = f.textfinden("Str.Freib.jährl.");
    ASSERT_TRUE(bezeichnung);
    bool gedruckt = false;
    for (const Textlauf& t : f.texte())
        gedruckt |= t.seite == bezeichnung->seite && std::abs(t.y - bezeichnung->y) < 1 && t.text == "600,00";
    EXPECT_TRUE(gedruckt);
}

TEST(Gehaltsdruckfall, AltersteilzeitaufstockungAufKopien) {
    Fall c;
    c.rechnen(2);
    Programmzustand& z = c.f.zustand;
    z.rechnung.zeilenauswahl[22] = 5;
    z.rechnung.zeilenwerte[34] = 12345; // a top-up left from before
    const Monatsrechnung vorher = z.rechnung;
    const Arbeitstabelle tabellevorher = c.f.rechner.stand().arbeitstabelle;
    // The top-up table as the calculation fills it for option 5 of line 22.
    Programmzustand kopie;
    kopie.stand = z.stand;
    kopie.parameter = z.parameter;
    kopie.rechnung = z.rechnung;
    Monatsstand standkopie = c.f.rechner.stand();
    Rechendienste keine;
    Monatslauf lauf{kopie, standkopie, keine};
    atzaufstockungberechnen(lauf);
    const auto s = c.stand();
    EXPECT_EQ(z.rechnung.zeilenwerte, vorher.zeilenwerte);
    EXPECT_EQ(z.rechnung.monatsrechenwerte, vorher.monatsrechenwerte);
    EXPECT_TRUE(c.f.rechner.stand().arbeitstabelle == tabellevorher);
    // 20 % of the part-time pay summed in the top-up table (cents), not what the line held before.
    const double teilzeit = standkopie.arbeitstabelle[1][20].alsdouble();
    EXPECT_EQ(s->zw(34), std::llround(teilzeit * 0.2));
    EXPECT_NE(s->zw(34), 12345);
    EXPECT_EQ(z.rechnung.zeilenwerte[34], 12345);
}

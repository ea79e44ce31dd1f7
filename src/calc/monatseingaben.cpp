#include "calc/monatseingaben.h"

#include "calc/stufenanzahl.h"
#include "calc/zeilenzugriff.h"
#include "tariffs/tarifangaben.h"
#include "tariffs/tarifnachschlagen.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace verdanto {

namespace {

constexpr std::int32_t regelstundenvorgabe = 3850000; // 38.5 hours x 100000
constexpr std::int32_t monatstagevorgabe = 3000000;   // 30 days x 100000

void eingabeübernehmen(Monatslauf& lauf, int zeile) {
    lauf.zw(zeile) = lauf.ew(zeile);
}

} // namespace

void verhältnis27bezügeleeren(Monatslauf& lauf) {
    if (lauf.dienstverhältnis() == 27) zahlzeilenleeren(lauf.rechnung());
}

void zusatzbeitragsatzsetzen(Monatslauf& lauf) {
    const int monat = lauf.monatsindex();
    const int kasse = lauf.wahl(46);
    float satz = 0.0f;
    if (monat >= 0 && monat <= 11 && kasse >= 0 && kasse < Jahresparameter::kassenanzahl) {
        // Stored in hundredths of a percent.
        satz = static_cast<float>(lauf.parameter().kassensatz(4, monat, kasse).alsdouble() / 100.0);
        // From 2019 the employee pays half of the additional rate.
        if (lauf.arbeitsjahr() >= 2019) satz /= 2.0f;
    }
    lauf.stand.zusatzbeitragsatz = satz;
}

void eingabenübernehmenmonat(Monatslauf& lauf) {
    Monatsrechnung& m = lauf.rechnung();
    static_assert(std::tuple_size_v<decltype(m.zeilenwerte)> > 59 &&
                  std::tuple_size_v<decltype(m.eingabewerte)> > 59);
    // Runs of fixed lines, each copied as one block.
    const auto übernehmen = [&m](std::size_t von, std::size_t bis) {
        std::copy(m.eingabewerte.begin() + von, m.eingabewerte.begin() + bis + 1,
                  m.zeilenwerte.begin() + von);
    };
    // Lines 34 and 45 are computed later, never taken from the inputs.
    übernehmen(0, 4);
    übernehmen(23, 25);
    übernehmen(33, 33);
    übernehmen(35, 44);
    übernehmen(46, 47);
    übernehmen(58, 59);
    lauf.stand.zeilenbeträge[23] = Waehrung::vonganz(lauf.ew(23));
}

void faktorenberechnen(Monatslauf& lauf) {
    if (lauf.zw(0) == 0) lauf.zw(0) = regelstundenvorgabe;
    if (lauf.zw(2) == 0) lauf.zw(2) = monatstagevorgabe;

    float teilzeit = static_cast<float>(static_cast<double>(lauf.zw(1)) / lauf.zw(0));
    float teilmonat = static_cast<float>(static_cast<double>(lauf.zw(3)) / lauf.zw(2));
    if (lauf.zw(3) == 0) teilmonat = 0.0f;
    if (teilzeit == 0.0f) teilmonat = 0.0f;
    // The capped hours are written back into both arrays so that the stored inputs give the factor 2
    // again at the next calculation; the days stay as typed.
    if (teilzeit > 2.0f) {
        teilzeit = 2.0f;
        lauf.zw(0) = lauf.ew(0) = 100000;
        lauf.zw(1) = lauf.ew(1) = 200000;
    }
    if (teilmonat > 2.0f) {
        teilmonat = 2.0f;
        lauf.zw(2) = 1000000;
        lauf.zw(3) = 2000000;
    }
    lauf.stand.teilzeitfaktor = teilzeit;
    lauf.stand.teilmonatsfaktor = teilmonat;
}

Tarifangaben tarifangabenbilden(const Monatslauf& lauf) {
    Tarifangaben angaben;
    angaben.arbeitsjahr = lauf.arbeitsjahr();
    angaben.stufenanzahl = lauf.stand.stufenanzahl;
    angaben.faktoren = jahresfaktorenholen(lauf.parameter());
    angaben.zuschlägefensteroffen = lauf.stand.schalter.zuschlägefensteroffen;
    return angaben;
}

void tarifzeilensetzen(Monatslauf& lauf) {
    const int r = lauf.dienstverhältnis();
    const Tarifjahr tarife = lauf.tarifjahr();
    lauf.stand.tariflücken.clear();
    if (r >= 0 && r <= 24 && !tarife.tarifdateifehlt()) {
        // The "as entered" entry of the step list follows from the case month itself.
        stufenanzahlermitteln(lauf);
        tarifnachschlagen(lauf.rechnung(), lauf.stand.tarif, tarife, tarifangabenbilden(lauf));
        // Cleared above; most months find every amount.
        if (!lauf.stand.tarif.lücken.empty()) lauf.stand.tariflücken = lauf.stand.tarif.lücken;
    } else if (r >= 0 && r <= 27) {
        // Relations 0 to 24 without the year's tariff files, and 25 to 27, which have none.
        lauf.zw(7) = lauf.zw(8) = lauf.zw(9) = 0;
    }
}

void eingabezeilensetzen(Monatslauf& lauf) {
    const Rechenschalter& s = lauf.stand.schalter;
    // While the annual overview reads the months of the rest-of-year run, the lines keep the values
    // they were stored with.
    if (s.restjahrläuft && s.jahresübersichtlädt) return;
    const int r = lauf.dienstverhältnis();
    eingabeübernehmen(lauf, 4);
    eingabeübernehmen(lauf, 5);
    if (r == 33 && lauf.wahl(7) == 8) eingabeübernehmen(lauf, 7);
    if (r == 25) {
        eingabeübernehmen(lauf, 7);
        eingabeübernehmen(lauf, 8);
        eingabeübernehmen(lauf, 9);
    }
    eingabeübernehmen(lauf, 15);
    eingabeübernehmen(lauf, 16);
    eingabeübernehmen(lauf, 19);
}

void zulagenzeilensetzen(Monatslauf& lauf) {
    const int r = lauf.dienstverhältnis();
    if (lauf.wahl(10) > 6) eingabeübernehmen(lauf, 10);
    if (lauf.wahl(11) == 0 || lauf.wahl(11) == 11) eingabeübernehmen(lauf, 11);
    for (int zeile = 12; zeile <= 14; ++zeile) {
        const int option = lauf.wahl(zeile);
        if (option == 0 || option >= 90)
            eingabeübernehmen(lauf, zeile);
        else if (option == 30 && r > 7)
            lauf.zw(zeile) = 0;
        // Any other option keeps the tariff amount of the lookup.
    }
}

void sonderzahlungszeilenleeren(Monatslauf& lauf) {
    lauf.zw(17) = 0;
    lauf.zw(18) = 0;
}

} // namespace verdanto

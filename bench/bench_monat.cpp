// The month calculation: one case-year (a change in January carried forward to December, each month
// calculated and stored) and the recalculation of all 1,000 cases of one layer, each case-year one
// operation on the file set. Two baselines: reading the 12,000 month records of that layer one by one,
// and the fastest read the program knows, each case's thirteen records (twelve months and the master
// record) in one request within an operation of its own, the least a recalculation must do;
// VerhaeltnisEbeneZuLesen prints all three from the same run and both ratios.

#include "basis/testordner.h"
#include "benchhilfen.h"
#include "calc/fortschreibung.h"
#include "calc/monatsrechner.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/programmstart.h"
#include "lines/fallneurechnung.h"
#include "tarifhilfen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <time.h>

namespace {

using namespace verdanto;
using bench::Stillesfenster;
namespace fs = std::filesystem;

constexpr int fälle = 1000;

// A tariff employee of relation 10 in tariff area 5 (about 2,365 euros a month), every pay line
// liable to tax and insurance, with the fund levy of fund 5.
void angestellter(Monatsrechnung& m) {
    const auto wahl = [&](int zeile, int option) {
        m.zeilenauswahl.at(zeile) = static_cast<std::int16_t>(option);
    };
    wahl(2, 5);
    wahl(4, 10);
    wahl(5, 5);
    wahl(7, 2);
    for (const int zeile : {9, 10, 17, 18, 41, 46})
        wahl(zeile, 0);
    wahl(25, 5);
    m.lstspalte.fill(-1);
    m.sozspalte.fill(-1);
    m.zvkspalte.fill(-1);
}

// A program folder with the tariff files of 2019 (row * 100 + column) and a user area whose layer
// holds 1,000 copies of one calculated case-year.
struct Umgebung : bench::Benutzerbereich {
    Umgebung() {
        for (int monat = 1; monat <= 12; ++monat)
            monatrechnen(1, monat, true);
        // Cases 2..1000 as copies of case 1.
        zustand.dateien.allesschließen();
        bench::fällevervielfältigen(ordner / "User001", {2019}, fälle);
        starten();
    }
    ~Umgebung() { zustand.dateien.allesschließen(); }

    void monatrechnen(int fall, int monat, bool eingeben = false) {
        zustand.stand.fallnummer = fall;
        zustand.stand.aktmonat = monat;
        fallmonatholen(zustand, dienste);
        if (eingeben) angestellter(zustand.rechnung);
        rechner.monatberechnen(zustand);
    }
};

void BM_Monatssätzelesen(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state) {
        for (int monat = 1; monat <= 12; ++monat) {
            const Satzdatei& datei = u.zustand.dateien.monat(monat);
            for (int n = 1; n <= fälle; ++n)
                benchmark::DoNotOptimize(datei.lesen(static_cast<std::uint64_t>(n)));
        }
    }
}
BENCHMARK(BM_Monatssätzelesen)->Unit(benchmark::kMillisecond);

void BM_Falljahr(benchmark::State& state) {
    Umgebung u;
    Zeilenhandler handler;
    std::int32_t zuschläge = 0;
    for (auto _ : state) {
        // A new amount of tax-free supplements (line 16) in January, carried forward to December.
        u.zustand.stand.fallnummer = 1;
        u.zustand.stand.aktmonat = 1;
        u.zustand.stand.bisdezember = true;
        fallmonatholen(u.zustand, u.dienste);
        zuschläge = zuschläge == 0 ? 10000 : 0;
        u.zustand.rechnung.eingabewerte[16] = zuschläge;
        Änderung& änderung = u.zustand.rechnung.änderung;
        änderung = Änderung{};
        änderung.änderungscode = 216;
        änderung.änderungsbetrag = zuschläge;
        Monatslauf lauf = u.rechner.lauf(u.zustand);
        monatneuberechnen(lauf, handler, u.dienste);
    }
}
BENCHMARK(BM_Falljahr)->Unit(benchmark::kMillisecond);

void BM_ZwölfMonate(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state)
        for (int monat = 1; monat <= 12; ++monat)
            u.monatrechnen(1, monat);
}
BENCHMARK(BM_ZwölfMonate)->Unit(benchmark::kMillisecond);

// Every case-year of the layer, each one operation on the file set.
void ebenerechnen(Umgebung& u) {
    for (int fall = 1; fall <= fälle; ++fall) {
        const Jahresvorgang vorgang(u.zustand.dateien);
        for (int monat = 1; monat <= 12; ++monat)
            u.monatrechnen(fall, monat);
    }
}

// The whole layer as one operation, as a recalculation of all cases may run it.
void ebenerechneneinvorgang(Umgebung& u) {
    const Jahresvorgang vorgang(u.zustand.dateien);
    ebenerechnen(u);
}

void BM_Ebene1000Fälle(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state)
        ebenerechnen(u);
    if (u.rechner.stand().rechenfehler) state.SkipWithError("Rechenfehler");
}
BENCHMARK(BM_Ebene1000Fälle)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Ebene1000FälleEinVorgang(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state)
        ebenerechneneinvorgang(u);
    if (u.rechner.stand().rechenfehler) state.SkipWithError("Rechenfehler");
}
BENCHMARK(BM_Ebene1000FälleEinVorgang)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same with every month an operation of its own, as a month calculated from the window is.
void BM_Ebene1000FälleMonatsweise(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state)
        for (int fall = 1; fall <= fälle; ++fall)
            for (int monat = 1; monat <= 12; ++monat)
                u.monatrechnen(fall, monat);
    if (u.rechner.stand().rechenfehler) state.SkipWithError("Rechenfehler");
}
BENCHMARK(BM_Ebene1000FälleMonatsweise)->Unit(benchmark::kMillisecond)->Iterations(1);

// The program's own recalculation of all cases of the layer (the menu command), without asking.
void BM_AlleFälleNeuberechnen(benchmark::State& state) {
    Umgebung u;
    Neuberechnungsfortschritt fortschritt;
    int erledigt = 0;
    for (auto _ : state)
        erledigt = allefälleneuberechnen(u.zustand, u.dienste, u.rechner, fortschritt, false);
    if (erledigt != fälle) state.SkipWithError("nicht alle Fälle berechnet");
    if (u.rechner.stand().rechenfehler) state.SkipWithError("Rechenfehler");
}
BENCHMARK(BM_AlleFälleNeuberechnen)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same when every record changes (the stored results cleared before each run): each case-year
// then journals its thirteen old records and syncs them, its files and the folder.
void BM_AlleFälleNeuberechnenAllesGeändert(benchmark::State& state) {
    Umgebung u;
    Neuberechnungsfortschritt fortschritt;
    int erledigt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int monat = 1; monat <= 12; ++monat) {
            Satzdatei& datei = u.zustand.dateien.monat(monat);
            for (int fall = 1; fall <= fälle; ++fall) {
                Monatssatz satz = satzholen<Monatssatz>(datei, fall);
                satz.rechenwerte.fill(0);
                satzablegen(datei, fall, satz);
            }
        }
        state.ResumeTiming();
        erledigt = allefälleneuberechnen(u.zustand, u.dienste, u.rechner, fortschritt, false);
    }
    if (erledigt != fälle) state.SkipWithError("nicht alle Fälle berechnet");
    if (u.rechner.stand().rechenfehler) state.SkipWithError("Rechenfehler");
}
BENCHMARK(BM_AlleFälleNeuberechnenAllesGeändert)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each case's records as a recalculation reads them at its first load of the case: one operation on
// the file set per case-year, the thirteen records in one request (one by one where the system
// offers no submission queue).
void ebenesammelnlesen(Umgebung& u) {
    for (int fall = 1; fall <= fälle; ++fall) {
        const Jahresvorgang vorgang(u.zustand.dateien);
        u.zustand.dateien.fallsätzevorlesen(static_cast<std::uint64_t>(fall));
    }
}

// Printed once: reading the month records (one by one, and in one request per case) and recalculating
// the 1,000 case-years in the same process on the same files, best of as many runs each, the four
// taken in turn.
void VerhaeltnisEbeneZuLesen(benchmark::State& state) {
    Umgebung u;
    double lesen = 0, sammeln = 0, rechnen = 0, einvorgang = 0;
    for (auto _ : state) {
        const auto zeiten = bench::bestezeitenimwechsel(
            20, [&u] { ebenesammelnlesen(u); },
            [&u] {
                for (int monat = 1; monat <= 12; ++monat) {
                    const Satzdatei& datei = u.zustand.dateien.monat(monat);
                    for (int n = 1; n <= fälle; ++n)
                        benchmark::DoNotOptimize(datei.lesen(static_cast<std::uint64_t>(n)));
                }
            },
            [&u] { ebenerechnen(u); }, [&u] { ebenerechneneinvorgang(u); });
        sammeln = zeiten[0];
        lesen = zeiten[1];
        rechnen = zeiten[2];
        einvorgang = zeiten[3];
    }
    if (u.rechner.stand().rechenfehler) state.SkipWithError("Rechenfehler");
    state.counters["ms_lesen"] = lesen;
    state.counters["ms_rechnen"] = rechnen;
    state.counters["verhaeltnis"] = lesen > 0 ? rechnen / lesen : 0;
    state.counters["ms_einvorgang"] = einvorgang;
    state.counters["ms_sammeln"] = sammeln;
    state.counters["verhaeltnis_sammeln"] = sammeln > 0 ? rechnen / sammeln : 0;
    std::printf("1.000 Falljahre: Lesen der 12.000 Monatssätze einzeln %.1f ms, je Fall in einer Anfrage %.1f ms, "
                "Rechnen %.1f ms; Verhältnis zum einzelnen Lesen %.2f, zum Lesen je Fall %.2f "
                "(die ganze Ebene als ein Vorgang: %.1f ms)\n",
                lesen, sammeln, rechnen, lesen > 0 ? rechnen / lesen : 0.0, sammeln > 0 ? rechnen / sammeln : 0.0,
                einvorgang);
}
BENCHMARK(VerhaeltnisEbeneZuLesen)->Unit(benchmark::kMillisecond)->Iterations(1);

// Not a time: a checksum of every month and master record of the layer after cases were changed in
// months of their own, carried forward, and the whole layer recalculated. Its value must stay the
// same when the calculation is made faster.
void PruefsummeEbene(benchmark::State& state) {
    Umgebung u;
    Zeilenhandler handler;
    for (auto _ : state) {
        for (int fall = 2; fall <= fälle; fall += 7) {
            u.zustand.stand.fallnummer = fall;
            u.zustand.stand.aktmonat = 1 + fall % 12;
            u.zustand.stand.bisdezember = true;
            fallmonatholen(u.zustand, u.dienste);
            const int zeile = fall % 3 == 0 ? 16 : 12;
            const std::int32_t betrag = 1000 * (fall % 97);
            u.zustand.rechnung.eingabewerte[static_cast<std::size_t>(zeile)] = betrag;
            Änderung& änderung = u.zustand.rechnung.änderung;
            änderung = Änderung{};
            änderung.änderungscode = 200 + zeile;
            änderung.änderungsbetrag = betrag;
            Monatslauf lauf = u.rechner.lauf(u.zustand);
            monatneuberechnen(lauf, handler, u.dienste);
        }
        ebenerechnen(u);
    }
    if (u.rechner.stand().rechenfehler) state.SkipWithError("Rechenfehler");
    // FNV-1a over the records as the files hold them.
    std::uint64_t summe = 14695981039346656037ull;
    const auto hinzu = [&summe](const Satzpuffer& satz) {
        for (const std::uint8_t b : satz.bytes()) {
            summe ^= b;
            summe *= 1099511628211ull;
        }
    };
    for (int monat = 1; monat <= 12; ++monat)
        for (int n = 1; n <= fälle; ++n)
            hinzu(u.zustand.dateien.monat(monat).lesen(static_cast<std::uint64_t>(n)));
    for (int n = 1; n <= fälle; ++n)
        hinzu(u.zustand.dateien.stamm().lesen(static_cast<std::uint64_t>(n)));
    std::printf("Prüfsumme der Ebene nach Änderungen und Neuberechnung: %016llx\n",
                static_cast<unsigned long long>(summe));
}
BENCHMARK(PruefsummeEbene)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

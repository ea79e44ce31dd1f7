// Throughput of the wage-tax engine: a monthly and an annual calculation, and the annual
// comparison for other payments and multi-year pay. The input check alone is the baseline.

#include "deductions/lohnsteuer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

using namespace verdanto;

namespace {

// Pays across the tariff zones, so that no single branch is measured.
constexpr std::array<std::int64_t, 8> monatslöhne = {95'000,  180'000, 265'000, 340'000,
                                                     455'000, 610'000, 890'000, 2'300'000};

Lohnsteuereingabe monatseingabe() {
    Lohnsteuereingabe e;
    e.steuerjahr = 2020;
    e.LZZ = 2;
    e.STKL = 1;
    e.ZKF = Dezimal(1, 0);
    e.KVZ = Dezimal(11, 1);
    e.R = 1;
    return e;
}

void laufen(benchmark::State& state, Lohnsteuereingabe e, int faktor) {
    std::size_t i = 0;
    for (auto _ : state) {
        e.RE4 = monatslöhne[i++ % monatslöhne.size()] * faktor;
        e.STKL = static_cast<int>(i % 6) + 1;
        Lohnsteuerergebnis r = lohnsteuerberechnen(e);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}

void Eingabepruefung(benchmark::State& state) {
    Lohnsteuereingabe e = monatseingabe();
    std::size_t i = 0;
    for (auto _ : state) {
        e.RE4 = monatslöhne[i++ % monatslöhne.size()];
        Lohnsteuerprüfung p = lohnsteuereingabeprüfen(e);
        benchmark::DoNotOptimize(p);
    }
    state.SetItemsProcessed(state.iterations());
}

void Monat(benchmark::State& state) {
    laufen(state, monatseingabe(), 1);
}

void Jahr(benchmark::State& state) {
    Lohnsteuereingabe e = monatseingabe();
    e.LZZ = 1;
    laufen(state, e, 12);
}

void MonatMitEinmalzahlungen(benchmark::State& state) {
    Lohnsteuereingabe e = monatseingabe();
    e.JRE4 = 4'800'000;
    e.SONSTB = 300'000;
    e.VMT = 500'000;
    laufen(state, e, 1);
}

} // namespace

BENCHMARK(Eingabepruefung);
BENCHMARK(Monat);
BENCHMARK(Jahr);
BENCHMARK(MonatMitEinmalzahlungen);

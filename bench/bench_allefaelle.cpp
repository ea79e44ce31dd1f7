// Recalculating all 1,000 cases of one layer (12,000 case months) as the menu command does it, with
// progress reported after every case; the baseline is the same months calculated one by one through
// the calculation service, as the month benchmark measures them.

#include "benchhilfen.h"
#include "casefiles/fallverwaltung.h"
#include "lines/fallneurechnung.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace verdanto;

constexpr int fälle = 1000;

class Zählfortschritt : public Neuberechnungsfortschritt {
public:
    int gemeldet = 0;
    void fortschritt(int, int, const std::string&) override { ++gemeldet; }
};

struct Umgebung : bench::Benutzerbereich {
    Umgebung() {
        // A tariff employee of relation 10, calculated through the year, then copied to 1,000 cases.
        for (int monat = 1; monat <= 12; ++monat) {
            zustand.stand.aktmonat = monat;
            fallmonatholen(zustand, dienste);
            bench::tarifangestellter(zustand.rechnung);
            rechner.monatberechnen(zustand);
        }
        zustand.dateien.allesschließen();
        bench::fällevervielfältigen(ordner / "User001", {2019}, fälle);
        starten();
    }
};

void BM_EinzelnBerechnet(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state) {
        for (int fall = 1; fall <= fälle; ++fall) {
            u.zustand.stand.fallnummer = fall;
            for (int monat = 1; monat <= 12; ++monat) {
                u.zustand.stand.aktmonat = monat;
                fallmonatholen(u.zustand, u.dienste);
                u.rechner.monatberechnen(u.zustand);
            }
        }
    }
}
BENCHMARK(BM_EinzelnBerechnet)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Allefälleneuberechnen(benchmark::State& state) {
    Umgebung u;
    Zählfortschritt fortschritt;
    for (auto _ : state) {
        if (allefälleneuberechnen(u.zustand, u.dienste, u.rechner, fortschritt, false) != fälle)
            state.SkipWithError("nicht alle Fälle berechnet");
    }
    state.counters["Fortschrittsmeldungen"] = fortschritt.gemeldet;
}
BENCHMARK(BM_Allefälleneuberechnen)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

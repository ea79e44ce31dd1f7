// Stepping the annual overview through 1,000 cases: the monthly-salaries loader per case against
// the baseline of reading and decoding the same 12,000 month records, in the same run. The loader
// should stay within three times the baseline.

#include "benchhilfen.h"
#include "casefiles/jahresdateien.h"
#include "reports/annual/jahreslader.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace verdanto;

constexpr int fälle = 1000;

struct Umgebung : bench::Fallbestandumgebung {
    std::vector<std::string> kassen = std::vector<std::string>(36, std::string(35, ' '));
    Umgebung() : Fallbestandumgebung(fälle) {}
};

Umgebung& umgebung() {
    static Umgebung u; // built once for all benchmarks of the run
    return u;
}

void BM_Monatssätzelesen(benchmark::State& state) {
    Umgebung& u = umgebung();
    Monatssatz satz;
    for (auto _ : state) {
        for (int n = 1; n <= fälle; ++n)
            for (int m = 1; m <= 12; ++m) {
                satzholen(u.z.dateien.monat(m), n, satz);
                benchmark::DoNotOptimize(satz);
            }
    }
}
BENCHMARK(BM_Monatssätzelesen)->Unit(benchmark::kMillisecond);

void BM_Monatsgehälterladen(benchmark::State& state) {
    Umgebung& u = umgebung();
    Jahresladeauftrag auftrag;
    auftrag.arbeitsjahr = 2019;
    auftrag.krankenkassenliste = u.kassen;
    auftrag.kostenstellenliste = u.z.stand.kostenstellenliste;
    for (auto _ : state) {
        for (int n = 1; n <= fälle; ++n) {
            auftrag.fall = n;
            benchmark::DoNotOptimize(monatsgehälterladen(u.z.dateien, auftrag));
        }
    }
}
BENCHMARK(BM_Monatsgehälterladen)->Unit(benchmark::kMillisecond);

} // namespace

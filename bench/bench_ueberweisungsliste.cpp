// The bank transfer list of a month over a user area of 1,000 cases: every case's month and master
// record read into the list's own buffers and the rows built. Goal: well under 50 ms in Release.

#include "benchhilfen.h"
#include "dialog/ueberweisungsliste.h"

#include <benchmark/benchmark.h>

namespace {

using namespace verdanto;

constexpr int fälle = 1000;

struct Umgebung : bench::Fallbestandumgebung {
    Umgebung() : Fallbestandumgebung(fälle) {
        z.rechnung.zeilenauswahl[20] = 2; // March
    }
};

void BM_Überweisungsliste(benchmark::State& state) {
    static Umgebung u;
    for (auto _ : state)
        benchmark::DoNotOptimize(überweisungsraster(überweisungslisteholen(u.z)));
}
BENCHMARK(BM_Überweisungsliste)->Unit(benchmark::kMillisecond);

} // namespace

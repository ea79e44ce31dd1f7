// Start-up of a user area holding 1,000 cases, and switching layer and year there. The baseline is
// the bare reading of the 1,000 master records, the least any start-up must do.

#include "basis/testordner.h"
#include "benchhilfen.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/monatssatz.h"
#include "casefiles/programmstart.h"
#include "casefiles/stammsatz.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace {

using namespace verdanto;
using bench::Stillesfenster;
namespace fs = std::filesystem;

constexpr int fälle = 1000;

struct Umgebung {
    test::Testordner testordner;
    fs::path ordner = testordner.pfad();
    SkriptMeldungen meldungen;
    OhneMonatsrechner rechner;
    OhneFallanzeige anzeige;
    Falldienste dienste{meldungen, rechner, anzeige};
    Stillesfenster fenster;

    Umgebung() {
        fs::create_directories(ordner / "Texte");
        fs::create_directories(ordner / "Tarife");
        Programmzustand z;
        if (!programmstarten(z, dienste, fenster, ordner)) throw std::runtime_error(meldungen.letztertext());
        z.dateien.allesschließen();
        // Cases 2..1000 as copies of case 1, in every layer of 2019 and 2018.
        bench::fällevervielfältigen(ordner / "User001", {2019, 2018}, fälle);
    }
};

Umgebung& umgebung() {
    static Umgebung u; // built once for all benchmarks of the run
    return u;
}

void BM_Stammsätzelesen(benchmark::State& state) {
    Umgebung& u = umgebung();
    const Satzdatei stamm(u.ordner / "User001" / "G2019I.13", Stammsatz::satzlaenge, Dateimodus::nurlesen);
    for (auto _ : state) {
        for (int n = 1; n <= fälle; ++n)
            benchmark::DoNotOptimize(stamm.lesen(static_cast<std::uint64_t>(n)));
    }
}
BENCHMARK(BM_Stammsätzelesen)->Unit(benchmark::kMillisecond);

void BM_Programmstart(benchmark::State& state) {
    Umgebung& u = umgebung();
    for (auto _ : state) {
        Programmzustand z;
        if (!programmstarten(z, u.dienste, u.fenster, u.ordner)) state.SkipWithError("Start misslungen");
        if (z.stand.fallanzahl != fälle) state.SkipWithError("falsche Fallzahl");
    }
}
BENCHMARK(BM_Programmstart)->Unit(benchmark::kMillisecond);

void BM_Ebenenwechsel(benchmark::State& state) {
    Umgebung& u = umgebung();
    Programmzustand z;
    programmstarten(z, u.dienste, u.fenster, u.ordner);
    int ebene = 0;
    for (auto _ : state) {
        ebene = (ebene + 1) % 3;
        bench::wechseln(z, u.dienste, 2019, ebene);
    }
}
BENCHMARK(BM_Ebenenwechsel)->Unit(benchmark::kMillisecond);

void BM_Jahreswechsel(benchmark::State& state) {
    Umgebung& u = umgebung();
    Programmzustand z;
    programmstarten(z, u.dienste, u.fenster, u.ordner);
    bool vorjahr = false;
    for (auto _ : state) {
        vorjahr = !vorjahr;
        bench::wechseln(z, u.dienste, vorjahr ? 2018 : 2019, 0);
    }
}
BENCHMARK(BM_Jahreswechsel)->Unit(benchmark::kMillisecond);

} // namespace

// The bank transfer list of a month over a user area of 1,000 cases: every case's month and master
// record read into the list's own buffers and the rows built. Goal: well under 50 ms in Release.

#include "basis/testordner.h"
#include "benchhilfen.h"
#include "casefiles/programmstart.h"
#include "dialog/ueberweisungsliste.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace {

using namespace verdanto;
namespace fs = std::filesystem;

constexpr int fälle = 1000;

struct Umgebung {
    test::Testordner testordner;
    fs::path ordner = testordner.pfad();
    SkriptMeldungen meldungen;
    OhneMonatsrechner rechner;
    OhneFallanzeige anzeige;
    Falldienste dienste{meldungen, rechner, anzeige};
    bench::Stillesfenster fenster;
    Programmzustand z;

    Umgebung() {
        fs::create_directories(ordner / "Texte");
        fs::create_directories(ordner / "Tarife");
        {
            Programmzustand erster;
            if (!programmstarten(erster, dienste, fenster, ordner))
                throw std::runtime_error(meldungen.letztertext());
            erster.dateien.allesschließen();
        }
        bench::fällevervielfältigen(ordner / "User001", {2019}, fälle);
        if (!programmstarten(z, dienste, fenster, ordner)) throw std::runtime_error(meldungen.letztertext());
        if (z.stand.fallanzahl != fälle) throw std::runtime_error("Fallanzahl");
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

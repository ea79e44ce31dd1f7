// The tariff lookup of a case month: one lookup, and the lookups of a recalculation of 1,000 cases
// over twelve months. The baseline is reading the one pay row of a case, the least a lookup does.

#include "basis/satzdatei.h"
#include "basis/testordner.h"
#include "casefiles/monatsrechnung.h"
#include "tariffs/tarifdateien.h"
#include "tariffs/tarifnachschlagen.h"
#include "tarifhilfen.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

namespace {

using namespace verdanto;
namespace fs = std::filesystem;

constexpr int fälle = 1000;

// Twelve month files of 7,920 rows in a temporary folder, open for reading.
struct Tarifumgebung {
    test::Testordner ordner;
    Tarifjahr::Dateien dateien;

    Tarifumgebung() {
        test::tarifjahrschreiben(ordner.pfad(), 2019);
        for (int monat = 1; monat <= 12; ++monat)
            dateien[static_cast<std::size_t>(monat - 1)].emplace(
                test::tarifpfad(ordner.pfad(), 2019, monat), Tarifzeile::satzlaenge, Dateimodus::nurlesen);
    }
    Tarifjahr tarife() const { return Tarifjahr(dateien); }
};

// A mix of cases over areas, relations, groups and allowance options.
Monatsrechnung fall(int nummer) {
    Monatsrechnung mr;
    const int relationen[] = {0, 1, 4, 10, 11, 12, 13, 14, 15, 17, 22, 24};
    mr.zeilenauswahl[2] = static_cast<std::int16_t>(nummer % 18);
    mr.zeilenauswahl[4] = static_cast<std::int16_t>(relationen[nummer % 12]);
    mr.zeilenauswahl[5] = static_cast<std::int16_t>(nummer % 15);
    mr.zeilenauswahl[7] = static_cast<std::int16_t>(nummer % 6);
    mr.zeilenauswahl[8] = static_cast<std::int16_t>(nummer % 4);
    mr.zeilenauswahl[12] = static_cast<std::int16_t>(nummer % 3 == 0 ? 5 : 0);
    mr.zeilenauswahl[13] = static_cast<std::int16_t>(nummer % 5 == 0 ? 30 : 0);
    mr.eingabewerte[7] = 300000;
    mr.kinderkennung = 12100000;
    return mr;
}

void BM_Tarifzeilelesen(benchmark::State& state) {
    const Tarifumgebung umgebung;
    const auto tarife = umgebung.tarife();
    for (auto _ : state)
        benchmark::DoNotOptimize(tarife.zeile(1, 203));
}
BENCHMARK(BM_Tarifzeilelesen);

void BM_Tarifnachschlagen(benchmark::State& state) {
    const Tarifumgebung umgebung;
    const auto tarife = umgebung.tarife();
    Tarifangaben angaben;
    Monatsrechnung vorlage = fall(5); // municipal employee with a 19 % allowance option
    vorlage.zeilenauswahl[12] = 40;
    Tarifstand stand;
    for (auto _ : state) {
        Monatsrechnung mr = vorlage;
        tarifnachschlagen(mr, stand, tarife, angaben);
        benchmark::DoNotOptimize(mr.zeilenwerte[7]);
    }
}
BENCHMARK(BM_Tarifnachschlagen);

void BM_Neuberechnung1000Faelle(benchmark::State& state) {
    const Tarifumgebung umgebung;
    const auto tarife = umgebung.tarife();
    Tarifangaben angaben;
    std::vector<Monatsrechnung> vorlagen;
    for (int n = 0; n < fälle; ++n)
        vorlagen.push_back(fall(n));
    Tarifstand stand;
    for (auto _ : state) {
        for (const auto& vorlage : vorlagen) {
            Monatsrechnung mr = vorlage;
            for (int m = 0; m < 12; ++m) {
                mr.zeilenauswahl[20] = static_cast<std::int16_t>(m);
                tarifnachschlagen(mr, stand, tarife, angaben);
            }
            benchmark::DoNotOptimize(mr.zeilenwerte[7]);
        }
    }
    state.SetItemsProcessed(state.iterations() * fälle * 12);
}
BENCHMARK(BM_Neuberechnung1000Faelle)->Unit(benchmark::kMillisecond);

} // namespace

// Money arithmetic and number texts. Each group has a baseline on plain types in the same run, so
// the figures read as ratios.

#include "basis/waehrung.h"
#include "basis/zahlformat.h"
#include "basis/zahllesen.h"
#include "basis/zahltext.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <vector>

using namespace verdanto;

namespace {

std::vector<std::int64_t> rohwerte() {
    std::vector<std::int64_t> werte;
    std::int64_t x = 12345678;
    for (int i = 0; i < 1024; ++i) {
        x = (x * 1103515245 + 12345) % 1000000000; // amounts up to 100,000
        werte.push_back(i % 3 == 0 ? -x : x);
    }
    return werte;
}

void GrundlinieSummeInt64(benchmark::State& state) {
    const auto werte = rohwerte();
    for (auto _ : state) {
        std::int64_t summe = 0;
        for (std::int64_t w : werte)
            summe += w;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(GrundlinieSummeInt64);

void SummeWaehrung(benchmark::State& state) {
    std::vector<Waehrung> werte;
    for (std::int64_t r : rohwerte())
        werte.push_back(Waehrung::vonroh(r));
    for (auto _ : state) {
        Waehrung summe;
        for (Waehrung w : werte)
            summe += w;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(SummeWaehrung);

void GrundlinieProduktDouble(benchmark::State& state) {
    std::vector<double> werte;
    for (std::int64_t r : rohwerte())
        werte.push_back(static_cast<double>(r) / 10000.0);
    for (auto _ : state) {
        double summe = 0;
        for (double w : werte)
            summe += w * 0.7f;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(GrundlinieProduktDouble);

void ProduktMitFloat(benchmark::State& state) {
    std::vector<Waehrung> werte;
    for (std::int64_t r : rohwerte())
        werte.push_back(Waehrung::vonroh(r));
    for (auto _ : state) {
        Waehrung summe;
        for (Waehrung w : werte)
            summe += w * 0.7f;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(ProduktMitFloat);

void ProduktMitWaehrungUndCent(benchmark::State& state) {
    std::vector<Waehrung> werte;
    for (std::int64_t r : rohwerte())
        werte.push_back(Waehrung::vonroh(r));
    const Waehrung satz = Waehrung::vontext("0.0935").value();
    for (auto _ : state) {
        std::int64_t cent = 0;
        for (Waehrung w : werte)
            cent += (w * satz).cent();
        benchmark::DoNotOptimize(cent);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(ProduktMitWaehrungUndCent);

void GrundlinieToChars(benchmark::State& state) {
    const auto werte = rohwerte();
    char puffer[64];
    for (auto _ : state) {
        for (std::int64_t r : werte) {
            auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, static_cast<double>(r) / 10000.0,
                                          std::chars_format::fixed, 2);
            benchmark::DoNotOptimize(ergebnis.ptr);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(GrundlinieToChars);

void FormatierenWaehrung(benchmark::State& state) {
    std::vector<Waehrung> werte;
    for (std::int64_t r : rohwerte())
        werte.push_back(Waehrung::vonroh(r));
    for (auto _ : state) {
        for (Waehrung w : werte)
            benchmark::DoNotOptimize(zahlformatieren(w, "###,##0.00"));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(FormatierenWaehrung);

void FormatierenDouble(benchmark::State& state) {
    std::vector<double> werte;
    for (std::int64_t r : rohwerte())
        werte.push_back(static_cast<double>(r) / 10000.0);
    for (auto _ : state) {
        for (double w : werte)
            benchmark::DoNotOptimize(zahlformatieren(w, "###,##0.00"));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(FormatierenDouble);

void AllgemeintextFloat(benchmark::State& state) {
    std::vector<float> werte;
    for (std::int64_t r : rohwerte())
        werte.push_back(static_cast<float>(r) / 10000.0f);
    for (auto _ : state) {
        for (float w : werte)
            benchmark::DoNotOptimize(allgemeintext(w));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(AllgemeintextFloat);

void BetragLesen(benchmark::State& state) {
    std::vector<std::string> texte;
    for (std::int64_t r : rohwerte())
        texte.push_back(zahlformatieren(Waehrung::vonroh(r), "###,##0.00"));
    for (auto _ : state) {
        for (const std::string& t : texte)
            benchmark::DoNotOptimize(betraglesen(t));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texte.size()));
}
BENCHMARK(BetragLesen);

} // namespace

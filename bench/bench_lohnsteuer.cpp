// Throughput of the wage-tax engine. Over the rows of the test-vector files (inputs read once), the
// engine as the program calls it (fixed point, the general decimal class only where a value leaves
// its range) side by side with every step in the general decimal class; the ratio of the two is
// printed. Then the mixes of a pay office (lohnsteuermischungen.h), each mix on its own and all together,
// beside the Java classes of the official flowchart where VERDANTO_PAP_JAVA names their build
// (bench/papreferenz). Then single kinds of runs: monthly, annual, with other payments and
// multi-year pay.

#include "deductions/lohnsteuer.h"
#include "lohnsteuermischungen.h"
#include "lohnsteuervektor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace verdanto;

namespace {

std::vector<Lohnsteuereingabe> vektoreingaben() {
    std::vector<Lohnsteuereingabe> eingaben;
    for (int jahr = 2016; jahr <= 2020; ++jahr) {
        std::ifstream datei(std::string(VERDANTO_QUELLEN) + "/tests/deductions/vektoren/lst" +
                            std::to_string(jahr) + ".csv");
        std::string zeile, fehler;
        if (!std::getline(datei, zeile)) continue;
        const auto spalten = vektorkopflesen(zeile, fehler);
        if (!spalten) continue;
        while (std::getline(datei, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            if (const auto gelesen = vektorzeilelesen(*spalten, zeile, fehler)) eingaben.push_back(gelesen->eingabe);
        }
    }
    return eingaben;
}

const std::vector<Lohnsteuereingabe>& vektoren() {
    static const std::vector<Lohnsteuereingabe> eingaben = vektoreingaben();
    return eingaben;
}

template <Lohnsteuerergebnis (*rechnen)(const Lohnsteuereingabe&)>
void ueberalleVektoren(benchmark::State& state) {
    const auto& eingaben = vektoren();
    if (eingaben.empty()) {
        state.SkipWithError("keine Vektordateien");
        return;
    }
    for (auto _ : state)
        for (const Lohnsteuereingabe& e : eingaben) {
            Lohnsteuerergebnis r = rechnen(e);
            benchmark::DoNotOptimize(r);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(eingaben.size()));
}

void VektorenFestkomma(benchmark::State& state) {
    ueberalleVektoren<&lohnsteuerberechnen>(state);
}
void VektorenAllgemein(benchmark::State& state) {
    ueberalleVektoren<&lohnsteuerexaktberechnen>(state);
}

// Best of several passes over all vector rows, in nanoseconds per computation.
template <Lohnsteuerergebnis (*rechnen)(const Lohnsteuereingabe&)>
double bestezeit(const std::vector<Lohnsteuereingabe>& eingaben) {
    double beste = 1e300;
    for (int durchgang = 0; durchgang < 30; ++durchgang) {
        const auto anfang = std::chrono::steady_clock::now();
        for (const Lohnsteuereingabe& e : eingaben) {
            Lohnsteuerergebnis r = rechnen(e);
            benchmark::DoNotOptimize(r);
        }
        const std::chrono::duration<double, std::nano> dauer = std::chrono::steady_clock::now() - anfang;
        beste = std::min(beste, dauer.count() / static_cast<double>(eingaben.size()));
    }
    return beste;
}

// Printed once after the runs: both paths over the same rows in the same process.
void VerhaeltnisAllgemeinZuFestkomma(benchmark::State& state) {
    const auto& eingaben = vektoren();
    double fest = 0, allgemein = 0;
    for (auto _ : state) {
        fest = bestezeit<&lohnsteuerberechnen>(eingaben);
        allgemein = bestezeit<&lohnsteuerexaktberechnen>(eingaben);
    }
    state.counters["ns_festkomma"] = fest;
    state.counters["ns_allgemein"] = allgemein;
    state.counters["verhaeltnis"] = fest > 0 ? allgemein / fest : 0;
    std::printf("Lohnsteuer über %zu Vektorzeilen: Festkomma %.0f ns, allgemein %.0f ns, Verhältnis %.1f\n",
                eingaben.size(), fest, allgemein, fest > 0 ? allgemein / fest : 0.0);
}

// A checksum of the nine outputs of every row: an optimisation must leave it as it is.
std::uint64_t ergebnisprüfsumme(const std::vector<Lohnsteuereingabe>& eingaben) {
    std::uint64_t h = 14695981039346656037ull;
    for (const Lohnsteuereingabe& e : eingaben) {
        const Lohnsteuerergebnis r = lohnsteuerberechnen(e);
        for (const std::int64_t wert : {r.LSTLZZ, r.SOLZLZZ, r.BK, r.STS, r.SOLZS, r.BKS, r.STV, r.SOLZV, r.BKV})
            h = (h ^ static_cast<std::uint64_t>(wert)) * 1099511628211ull;
    }
    return h;
}

// The reference driver's nanoseconds per mix ("referenz <mix> <ns>" lines), run on the mixes written
// to a file; empty without VERDANTO_PAP_JAVA or java.
std::map<std::string, double> referenzzeiten(const std::vector<Lohnsteuermischung>& alle) {
    std::map<std::string, double> zeiten;
    const char* klassen = std::getenv("VERDANTO_PAP_JAVA");
    if (!klassen || !*klassen) return zeiten;
    const std::filesystem::path datei = std::filesystem::temp_directory_path() / "verdanto_lohnsteuermischungen.csv";
    {
        std::ofstream aus(datei);
        mischungenschreiben(alle, aus);
    }
    const std::string befehl = "java -cp '" + std::string(klassen) + "' PapReferenz '" + datei.string() + "'";
    FILE* rohr = popen(befehl.c_str(), "r");
    if (!rohr) return zeiten;
    char zeile[512];
    while (std::fgets(zeile, sizeof zeile, rohr)) {
        std::istringstream text(zeile);
        std::string wort, name;
        double ns = 0;
        if (text >> wort >> name >> ns && wort == "referenz")
            zeiten[name] = ns;
        else
            std::printf("%s", zeile);
    }
    pclose(rohr);
    std::filesystem::remove(datei);
    return zeiten;
}

// The engine's best time for each mix and for all rows together, in the order of the mixes.
std::vector<std::pair<std::string, double>> mischungszeiten(const std::vector<Lohnsteuermischung>& alle,
                                                            const std::vector<Lohnsteuereingabe>& gesamt) {
    std::vector<std::pair<std::string, double>> zeiten;
    for (const auto& m : alle)
        zeiten.emplace_back(m.name, bestezeit<&lohnsteuerberechnen>(m.eingaben));
    zeiten.emplace_back("gesamt", bestezeit<&lohnsteuerberechnen>(gesamt));
    return zeiten;
}

void Mischungen(benchmark::State& state) {
    const std::vector<Lohnsteuermischung> alle = lohnsteuermischungen();
    std::vector<Lohnsteuereingabe> gesamt;
    for (const auto& m : alle)
        gesamt.insert(gesamt.end(), m.eingaben.begin(), m.eingaben.end());
    std::vector<std::pair<std::string, double>> unsere;
    for (auto _ : state)
        unsere = mischungszeiten(alle, gesamt);
    const auto referenz = referenzzeiten(alle);
    // With the reference the engine's passes are taken again after its run, and the best of both
    // counts: a disturbance of the shared machine that falls on one window then does not weigh on
    // one side of the ratio alone. Both windows are printed.
    std::vector<std::pair<std::string, double>> danach;
    if (!referenz.empty()) danach = mischungszeiten(alle, gesamt);
    for (std::size_t i = 0; i < unsere.size(); ++i) {
        const auto& [name, vorher] = unsere[i];
        const double ns = danach.empty() ? vorher : std::min(vorher, danach[i].second);
        state.counters["ns_" + name] = ns;
        const auto r = referenz.find(name);
        if (r == referenz.end()) {
            std::printf("Mischung %-18s %6.1f ns\n", name.c_str(), ns);
            continue;
        }
        std::printf("Mischung %-18s %6.1f ns, Referenz %6.0f ns, Verhältnis %.1f (vor der Referenz %.1f ns, "
                    "nach ihr %.1f ns)\n",
                    name.c_str(), ns, r->second, r->second / ns, vorher, danach[i].second);
    }
    for (const auto& m : alle)
        std::printf("Prüfsumme %-18s %016llx\n", m.name.c_str(),
                    static_cast<unsigned long long>(ergebnisprüfsumme(m.eingaben)));
}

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

BENCHMARK(VektorenFestkomma);
BENCHMARK(VektorenAllgemein);
BENCHMARK(VerhaeltnisAllgemeinZuFestkomma)->Iterations(1);
BENCHMARK(Mischungen)->Iterations(1);
BENCHMARK(Eingabepruefung);
BENCHMARK(Monat);
BENCHMARK(Jahr);
BENCHMARK(MonatMitEinmalzahlungen);

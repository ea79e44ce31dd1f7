// A civil servant's December in the work phase of part-time retirement (the month with its six extra
// wage-tax runs over the stored months of the year) against the same December outside a phase, in
// the same run. VerhaeltnisDezemberAtzZuOhne prints both and their ratio.

#include "assistants/parttimeretirement/altersteilzeitdienst.h"
#include "basis/testordner.h"
#include "benchhilfen.h"
#include "calc/monatsrechner.h"
#include "calc/rechendienstliste.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/programmstart.h"
#include "tarifhilfen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <time.h>

namespace {

using namespace verdanto;
namespace fs = std::filesystem;

// A federal civil servant (relation 0) of group 9, step 3, liable to wage tax; in phase 2 at 50 %.
void beamter(Monatsrechnung& m, bool atz) {
    const auto wahl = [&](int zeile, int option) {
        m.zeilenauswahl.at(zeile) = static_cast<std::int16_t>(option);
    };
    wahl(2, 3);
    wahl(4, 0);
    wahl(5, 9);
    wahl(7, 3);
    for (const int zeile : {8, 9, 10, 17, 18, 36})
        wahl(zeile, 0);
    m.lstspalte.fill(-1);
    wahl(22, atz ? 2 : 1);
    wahl(34, atz ? 8 : 0);
    m.zeilenwerte[2] = m.eingabewerte[2] = 10000000;
    m.zeilenwerte[3] = m.eingabewerte[3] = atz ? 5000000 : 10000000;
}

// Case 1 in a phase all year, case 2 outside, both calculated January to December once.
struct Umgebung {
    test::Testordner testordner;
    SkriptMeldungen meldungen;
    OhneFallanzeige anzeige;
    Altersteilzeitdienst altersteilzeit;
    Rechendienstliste liste;
    Monatsrechnungsdienst rechner{meldungen, anzeige, liste};
    Falldienste dienste{meldungen, rechner, anzeige};
    bench::Stillesfenster fenster;
    Programmzustand zustand;

    Umgebung() {
        liste.hinzufügen(altersteilzeit);
        fs::create_directories(testordner.pfad() / "Texte");
        test::tarifjahrschreiben(testordner.pfad(), 2019);
        if (!programmstarten(zustand, dienste, fenster, testordner.pfad()))
            throw std::runtime_error(meldungen.letztertext());
        zustand.stand.fallanzahl = 2;
        zustand.stand.fallnummer = 2;
        fallanlegen(zustand, dienste);
        for (int fall : {1, 2})
            for (int monat = 1; monat <= 12; ++monat) {
                zustand.stand.fallnummer = fall;
                zustand.stand.aktmonat = monat;
                fallmonatholen(zustand, dienste);
                beamter(zustand.rechnung, fall == 1);
                rechner.monatberechnen(zustand);
            }
    }
    ~Umgebung() { zustand.dateien.allesschließen(); }

    void dezemberrechnen(int fall) {
        zustand.stand.fallnummer = fall;
        zustand.stand.aktmonat = 12;
        fallmonatholen(zustand, dienste);
        rechner.monatberechnen(zustand);
    }
};

void BM_DezemberOhneAtz(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state)
        u.dezemberrechnen(2);
}
BENCHMARK(BM_DezemberOhneAtz)->Unit(benchmark::kMicrosecond);

void BM_DezemberMitAtz(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state)
        u.dezemberrechnen(1);
    if (u.rechner.stand().arbeitstabelle[4][20] <= Waehrung{}) state.SkipWithError("keine Aufstockung");
}
BENCHMARK(BM_DezemberMitAtz)->Unit(benchmark::kMicrosecond);

double prozesszeit() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Best of several rounds of 200 Decembers each, in milliseconds of processor time.
template <class Tun> double bestezeit(Tun tun) {
    double beste = 1e300;
    for (int d = 0; d < 5; ++d) {
        const double anfang = prozesszeit();
        for (int i = 0; i < 200; ++i)
            tun();
        beste = std::min(beste, prozesszeit() - anfang);
    }
    return beste;
}

void BM_VerhaeltnisDezemberAtzZuOhne(benchmark::State& state) {
    Umgebung u;
    double ohne = 0, mit = 0;
    for (auto _ : state) {
        ohne = bestezeit([&] { u.dezemberrechnen(2); });
        mit = bestezeit([&] { u.dezemberrechnen(1); });
    }
    state.counters["ohne_ms"] = ohne;
    state.counters["mit_ms"] = mit;
    state.counters["verhaeltnis"] = ohne > 0 ? mit / ohne : 0;
}
BENCHMARK(BM_VerhaeltnisDezemberAtzZuOhne)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The transfer of a decided social-insurance column into a case: the sheet goes into its side file,
// March of a calculated case-year takes the column's options of lines 33 and 35 to 40, and lines 33
// to 40 and 26 run through the line input, each recalculating March and carrying the change forward
// to December, all in one operation of the rollback journal. Each run alternates
// between a main job and a mini-job, so that every line changes. The baseline is one line input
// carried forward to December (line 35), the least a transfer does nine times over; the figure to
// reach for the transfer is under 50 ms in a Release build.

#include "basis/testordner.h"
#include "benchhilfen.h"
#include "calc/rechendienstliste.h"
#include "casefiles/programmstart.h"
#include "insurance/svuebertrag.h"
#include "lines/bildschirmaktualisieren.h"
#include "tarifhilfen.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace {

using namespace verdanto;
namespace fs = std::filesystem;

constexpr int märz = 3;

// A tariff employee of relation 10 in tariff area 5, every pay line liable to tax and insurance.
void angestellter(Monatsrechnung& m) {
    const auto wahl = [&](int zeile, int option) {
        m.zeilenauswahl.at(static_cast<std::size_t>(zeile)) = static_cast<std::int16_t>(option);
    };
    wahl(2, 5);
    wahl(4, 10);
    wahl(5, 5);
    wahl(7, 2);
    for (const int zeile : {9, 10, 17, 18, 41, 46})
        wahl(zeile, 0);
    m.lstspalte.fill(-1);
    m.sozspalte.fill(-1);
}

// Column 0 a main job with tax class I and the ordinary contributions, column 2 a mini-job with the
// employer's flat tax, 13 % health, no care, 15 % pension topped up by the employee, no unemployment.
Svvorschlag vorschlag() {
    Svvorschlag v;
    const auto spalte = [&v](int s, std::array<std::int16_t, 5> optionen) {
        for (int zeile = 36; zeile <= 40; ++zeile)
            v.zelle(s, zeile) = optionen[static_cast<std::size_t>(zeile - 36)];
    };
    spalte(0, {0, 92, 0, 0, 0});
    spalte(2, {53, 126, 4, 3, 2});
    return v;
}

// The model side of the program: the month calculation with the line handlers and the display
// model, started on a program folder with the tariff files of 2019 (row * 100 + column) and case 1
// calculated through the year.
struct Umgebung {
    test::Testordner testordner;
    fs::path ordner = testordner.pfad();
    SkriptMeldungen meldungen;
    Bildschirm bildschirm{meldungen};
    Rechendienstliste rechendienste;
    Monatsrechnungsdienst rechner{meldungen, bildschirm, rechendienste};
    Programmzeilenhandler zeilenhandler{meldungen};
    Falldienste dienste{meldungen, rechner, bildschirm};
    bench::Stillesfenster fenster;
    Zeilenansicht ansicht;
    Programmzustand zustand;
    Svzeileneingabe zeileneingabe = [](Zeileneingabe& e, int zeile, int option) {
        return zeileneingabeverarbeiten(e, zeile, option);
    };

    Umgebung() {
        bildschirm.rechnerverbinden(rechner);
        rechner.zeilenhandlerverwenden(zeilenhandler);
        fs::create_directories(ordner / "Texte");
        test::tarifjahrschreiben(ordner, 2019);
        if (!programmstarten(zustand, dienste, fenster, ordner))
            throw std::runtime_error(meldungen.letztertext());
        for (int monat = 1; monat <= 12; ++monat) {
            zustand.stand.aktmonat = monat;
            fallmonatholen(zustand, dienste);
            angestellter(zustand.rechnung);
            rechner.monatberechnen(zustand);
        }
        zustand.stand.bisdezember = true;
    }
    ~Umgebung() { zustand.dateien.allesschließen(); }

    // March shown, as after a click on its month.
    void märzholen() {
        zustand.stand.aktmonat = märz;
        fallmonatholen(zustand, dienste);
    }
    Zeileneingabe eingabe(Monatslauf& lauf) { return Zeileneingabe{lauf, zeilenhandler, dienste, ansicht}; }
};

void BM_SvÜbertrag(benchmark::State& state) {
    Umgebung u;
    const Svvorschlag v = vorschlag();
    int spalte = 0;
    for (auto _ : state) {
        spalte = spalte == 0 ? 2 : 0;
        u.märzholen();
        Monatslauf lauf = u.rechner.lauf(u.zustand);
        Zeileneingabe e = u.eingabe(lauf);
        Sozialversicherungssatz blatt;
        blatt.übertragsspalte = static_cast<std::int16_t>(spalte);
        svübertragausführen(e, u.zeileneingabe, v, spalte, blatt);
    }
    if (u.rechner.stand().rechenfehler) state.SkipWithError("Rechenfehler");
    if (u.zustand.rechnung.zeilenauswahl[33] != v.zelle(spalte, 36)) state.SkipWithError("nicht übertragen");
    // The change reached December.
    u.zustand.stand.aktmonat = 12;
    fallmonatholen(u.zustand, u.dienste);
    if (u.zustand.rechnung.zeilenauswahl[33] != v.zelle(spalte, 36) ||
        u.zustand.rechnung.zeilenauswahl[37] != v.zelle(spalte, 37))
        state.SkipWithError("nicht bis Dezember fortgeschrieben");
}
BENCHMARK(BM_SvÜbertrag)->Unit(benchmark::kMillisecond);

// Baseline: one line input of the surcharge line, carried forward to December.
void BM_EineZeileneingabe(benchmark::State& state) {
    Umgebung u;
    int option = 0;
    for (auto _ : state) {
        option = option == 0 ? 3 : 0;
        u.märzholen();
        Monatslauf lauf = u.rechner.lauf(u.zustand);
        Zeileneingabe e = u.eingabe(lauf);
        zeileneingabeverarbeiten(e, 35, option);
    }
    if (u.rechner.stand().rechenfehler) state.SkipWithError("Rechenfehler");
}
BENCHMARK(BM_EineZeileneingabe)->Unit(benchmark::kMillisecond);

} // namespace

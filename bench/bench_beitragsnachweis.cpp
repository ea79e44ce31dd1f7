// The monthly contribution statement of an insurer over 1,000 listed cases: read, made and drawn on
// the recording surface, and written as PDF; the baseline is reading and decoding the 1,000 month
// and master records in the same run. Aim: the statement within 10 x the baseline, its PDF within
// 0.5 s (Release build).

#include "basis/zeichenflaecheaufzeichnung.h"
#include "benchhilfen.h"
#include "casefiles/fallverwaltung.h"
#include "platform/druck/pdfflaeche.h"
#include "reports/statements/kassennachweis.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace verdanto;

constexpr int fälle = 1000;

struct Umgebung : bench::Benutzerbereich {
    Umgebung() {
        // A tariff employee of relation 10 in March, copied to 1,000 cases and one blank case.
        zustand.stand.aktmonat = 3;
        fallmonatholen(zustand, dienste);
        bench::tarifangestellter(zustand.rechnung);
        zustand.rechnung.aktstammsatz.insolvenzgeldpflicht = -1;
        rechner.monatberechnen(zustand);
        zustand.dateien.allesschließen();
        bench::fällevervielfältigen(ordner / "User001", {2019}, fälle + 1);
        starten();
    }
    int kasse() const {
        return satzholen<Monatssatz>(*zustand.dateien.monatsdateien[2], 1).auswahlelement(46);
    }
    Kassennachweis nachweis() const {
        const auto alle = beitragsfällelesen(zustand.dateien, 3, fälle + 1);
        return kassennachweisbilden({"Stadt Musterhausen", "Personalamt", "15.03.2019"}, *alle, kasse(),
                                    "AOK", 2, 2019, 60);
    }
};

void BM_FälleLesen(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state) {
        const auto alle = beitragsfällelesen(u.zustand.dateien, 3, fälle + 1);
        benchmark::DoNotOptimize(alle);
    }
}
BENCHMARK(BM_FälleLesen)->Unit(benchmark::kMillisecond);

void BM_KassennachweisAufzeichnung(benchmark::State& state) {
    Umgebung u;
    std::size_t seiten = 0, zeilen = 0;
    for (auto _ : state) {
        const Kassennachweis n = u.nachweis();
        zeilen = n.fälle.size();
        Aufzeichnungsflaeche fläche;
        kassedrucken(fläche, n);
        seiten = fläche.dokumente().back().seiten.size();
    }
    state.counters["Zeilen"] = static_cast<double>(zeilen);
    state.counters["Seiten"] = static_cast<double>(seiten);
}
BENCHMARK(BM_KassennachweisAufzeichnung)->Unit(benchmark::kMillisecond);

void BM_KassennachweisPdf(benchmark::State& state) {
    int argc = 1;
    char name[] = "bench_beitragsnachweis";
    char* argv[] = {name, nullptr};
    QGuiApplication anwendung(argc, argv);
    Umgebung u;
    const std::string pfad = (u.ordner / "nachweis.pdf").string();
    {
        // The first document loads the font database; that is the start-up's, not the statement's.
        PdfFlaeche pdf(pfad, u.meldungen);
        kassedrucken(pdf, u.nachweis());
    }
    for (auto _ : state) {
        PdfFlaeche pdf(pfad, u.meldungen);
        kassedrucken(pdf, u.nachweis());
        if (!pdf.geschrieben()) state.SkipWithError("PDF nicht geschrieben");
    }
}
BENCHMARK(BM_KassennachweisPdf)->Unit(benchmark::kMillisecond);

} // namespace

// The monthly wage-tax statement over 1,000 paid cases: their month and master records read into the
// statement's own records, the statement built and drawn on the recording surface, against reading
// and decoding the same 1,000 month and master records alone (the baseline of the same run; goal:
// within 10 x). Its PDF is measured apart (goal: within 0.5 s in Release).

#include "basis/testordner.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "platform/druck/pdfflaeche.h"
#include "reports/statements/lohnsteuernachweise.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace verdanto;

constexpr int fälle = 1000;

struct Umgebung {
    test::Testordner ordner;
    Jahresdateien dateien;
    Lohnsteuerkopf kopf{"Stadt Musterhausen", "Personalamt", "123/456/78901", ""};

    Umgebung() {
        for (std::size_t m = 0; m < 12; ++m)
            dateien.monatsdateien[m].emplace(ordner / ("monat" + std::to_string(m + 1)),
                                             Monatssatz::satzlaenge, Dateimodus::anlegen);
        dateien.stammdatei.emplace(ordner / "stamm", Stammsatz::satzlaenge, Dateimodus::anlegen);
        for (int n = 1; n <= fälle; ++n) {
            Monatssatz m;
            m.werte[45] = 250000;
            m.werte[33] = -(40000 + n);
            m.werte[35] = -2200;
            m.werte[36] = -(3300 + n);
            m.auswahlelement(28) = n % 7;
            satzablegen(*dateien.monatsdateien[0], n, m);
            Stammsatz s;
            s.fallname = "Fall Nummer " + std::to_string(n);
            satzablegen(*dateien.stammdatei, n, s);
        }
    }
};

Umgebung& umgebung() {
    static Umgebung u;
    return u;
}

void BM_MonatsUndStammsätzeLesen(benchmark::State& state) {
    Umgebung& u = umgebung();
    for (auto _ : state) {
        std::int64_t summe = 0;
        for (int n = 1; n <= fälle; ++n) {
            summe += satzholen<Monatssatz>(*u.dateien.monatsdateien[0], n).werte[33];
            summe += satzholen<Stammsatz>(*u.dateien.stammdatei, n).fallname.view().size();
        }
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(BM_MonatsUndStammsätzeLesen)->Unit(benchmark::kMillisecond);

Lohnsteuernachweis nachweis(Umgebung& u) {
    Neuberechnungsfortschritt still;
    return lstrnachweisbilden(u.kopf, *monatsnachweisfällelesen(u.dateien, 0, fälle, still), 0, 2019, 0);
}

void BM_MonatsnachweisAufzeichnung(benchmark::State& state) {
    Umgebung& u = umgebung();
    for (auto _ : state) {
        Aufzeichnungsflaeche f;
        lstrnachweisdrucken(f, nachweis(u));
        benchmark::DoNotOptimize(f.seiten().size());
    }
}
BENCHMARK(BM_MonatsnachweisAufzeichnung)->Unit(benchmark::kMillisecond);

void BM_MonatsnachweisPdf(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_lohnsteuernachweis";
    static char* argv[] = {name, nullptr};
    static QGuiApplication anwendung(argc, argv);
    Umgebung& u = umgebung();
    Aufzeichnungsflaeche f;
    lstrnachweisdrucken(f, nachweis(u));
    f.dokumentbeenden();
    const std::string pdf = (u.ordner / "nachweis.pdf").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(pdfschreiben(pdf, f.dokumente().back()));
}
BENCHMARK(BM_MonatsnachweisPdf)->Unit(benchmark::kMillisecond);

} // namespace

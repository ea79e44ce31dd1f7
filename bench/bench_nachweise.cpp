// The monthly wage-tax statement (Y52) and the supplementary-pension costs of a month (Y53) over 1,000
// listed cases: their month, master (and fund) records read into the statement's own records, the
// statement built and drawn on the recording surface, against reading and decoding the same 1,000
// month and master records alone (the baseline of the same run; goal: within 10 x). Their PDFs are
// measured apart (goal: within 0.5 s in Release).

#include "basis/testordner.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "casefiles/kassensatz.h"
#include "platform/druck/pdfflaeche.h"
#include "reports/statements/lohnsteuernachweise.h"
#include "reports/statements/zvknachweis.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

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
        dateien.kassendatei.emplace(ordner / "atv.vee", Kassensatz::satzlaenge, Dateimodus::anlegen);
        Kassensatz kasse;
        kasse.umlagesatz = 826;
        kasse.ananteil = 181;
        satzablegen(*dateien.kassendatei, 3 * 40 + 10, kasse);
        // One record more: the last one is the slot of a new case, which the fund statement leaves out.
        for (int n = 1; n <= fälle + 1; ++n) {
            Monatssatz m;
            m.werte[45] = 250000;
            m.werte[33] = -(40000 + n);
            m.werte[35] = -2200;
            m.werte[36] = -(3300 + n);
            m.auswahlelement(28) = n % 7;
            m.auswahlelement(4) = 12;
            m.auswahlelement(25) = 10;
            m.werte[25] = 826;
            m.werte[30] = 300000;
            m.werte[31] = 19350;
            m.werte[41] = -5430;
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

Zvknachweis zvknachweis(Umgebung& u) {
    Neuberechnungsfortschritt still;
    return *zvknachweisbilden(u.dateien, {"Stadt Musterhausen", "Personalamt", "", {}}, 2019, 0, fälle + 1,
                              still);
}

void BM_ZvknachweisAufzeichnung(benchmark::State& state) {
    Umgebung& u = umgebung();
    for (auto _ : state) {
        Aufzeichnungsflaeche f;
        zvkdrucken(f, zvknachweis(u));
        benchmark::DoNotOptimize(f.seiten().size());
    }
}
BENCHMARK(BM_ZvknachweisAufzeichnung)->Unit(benchmark::kMillisecond);

void pdfmessen(benchmark::State& state, const std::function<void(Zeichenflaeche&)>& bericht) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_nachweise";
    static char* argv[] = {name, nullptr};
    static QGuiApplication anwendung(argc, argv);
    Aufzeichnungsflaeche f;
    bericht(f);
    f.dokumentbeenden();
    const std::string pdf = (umgebung().ordner / "nachweis.pdf").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(pdfschreiben(pdf, f.dokumente().back()));
}

void BM_MonatsnachweisPdf(benchmark::State& state) {
    pdfmessen(state, [](Zeichenflaeche& f) { lstrnachweisdrucken(f, nachweis(umgebung())); });
}
BENCHMARK(BM_MonatsnachweisPdf)->Unit(benchmark::kMillisecond);

void BM_ZvknachweisPdf(benchmark::State& state) {
    pdfmessen(state, [](Zeichenflaeche& f) { zvkdrucken(f, zvknachweis(umgebung())); });
}
BENCHMARK(BM_ZvknachweisPdf)->Unit(benchmark::kMillisecond);

} // namespace

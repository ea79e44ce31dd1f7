// Batch printing of the pay calculation with employer cost over 1,000 cases into one recorded
// document. The baseline is the 1,000 case switches alone (load, calculate, lines and captions),
// measured in the same run; the counter "je_fallwechsel" of the batch is its time over the
// baseline's. Then the 1,000 pages written as PDF, with progress counted every page.

#include "basis/testordner.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "benchhilfen.h"
#include "casefiles/fallverwaltung.h"
#include "lines/bildschirmaktualisieren.h"
#include "platform/druck/pdfflaeche.h"
#include "reports/batch/serienlauf.h"
#include "reports/payprintout/gehaltsberechnung.h"

#include <QGuiApplication>

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace verdanto;
namespace fs = std::filesystem;

constexpr int fälle = 1000;

QGuiApplication& anwendung() {
    static int argc = 1;
    static char name[] = "bench_seriendruck";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
    return *qobject_cast<QGuiApplication*>(QGuiApplication::instance());
}

// A user area of 1,000 tariff employees started with the screen refresh of the main window (without
// the window), so a case switch loads, calculates and builds the lines and captions.
struct Umgebung {
    bench::Benutzerbereich bereich;
    Bildschirm bildschirm{bereich.meldungen};
    Monatsrechnungsdienst rechner{bereich.meldungen, bildschirm};
    Falldienste dienste{bereich.meldungen, rechner, bildschirm};
    Programmzustand& z = bereich.zustand;

    Umgebung() {
        bildschirm.rechnerverbinden(rechner);
        for (int monat = 1; monat <= 12; ++monat) {
            z.stand.aktmonat = monat;
            fallmonatholen(z, bereich.dienste);
            bench::tarifangestellter(z.rechnung);
            bereich.rechner.monatberechnen(z);
        }
        z.dateien.allesschließen();
        bench::fällevervielfältigen(bereich.ordner / "User001", {2019}, fälle + 1);
        z = Programmzustand{};
        if (!programmstarten(z, dienste, bereich.fenster, bereich.ordner))
            throw std::runtime_error(bereich.meldungen.letztertext());
        z.stand.aktmonat = 3;
        z.rechnung.monatsanzeige = 2;
        fallwechseln(z, dienste, 1);
    }
};

Umgebung& umgebung() {
    static Umgebung u; // built once for all benchmarks of the run
    return u;
}

class Fallwechsel : public Serienumgebung {
public:
    explicit Fallwechsel(Umgebung& u) : u_(u) {}
    int fallnummer() const override { return u_.z.stand.fallnummer; }
    int monatsindex() const override { return u_.z.rechnung.monatsanzeige; }
    void fallwählen(int fall) override { fallwechseln(u_.z, u_.dienste, fall); }
    void monatwählen(int) override {}
    void nichtverfügbar(const std::string& name) override { throw std::runtime_error(name); }

private:
    Umgebung& u_;
};

double gemessen = 0; // seconds of the last baseline run

void BM_Fallwechsel(benchmark::State& state) {
    Umgebung& u = umgebung();
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        for (int fall = 1; fall <= fälle; ++fall)
            fallwechseln(u.z, u.dienste, fall);
        fallwechseln(u.z, u.dienste, 1);
        gemessen = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    }
}
BENCHMARK(BM_Fallwechsel)->Unit(benchmark::kMillisecond)->Iterations(1);

Dokument seriendokument(Umgebung& u, double* sekunden) {
    Berichtskatalog katalog;
    // As the program's launcher does.
    katalog.eintragen("gehaltsberechnungvorschau", [&u](const Startvorgaben& v) {
        auto stand = standablegen(gehaltsdruckstandaufnehmen(u.z, u.rechner.stand(), u.bildschirm,
                                                             std::chrono::year_month_day{std::chrono::year{2019} / 3 / 1}),
                                  v);
        return std::optional<Berichtsauftrag>(Berichtsauftrag{
            "", gehaltsberechnungsbericht(bruttonettoundaufwand, std::move(stand)), {}, {}});
    });
    Fallwechsel wechsel(u);
    Neuberechnungsfortschritt fortschritt;
    const auto anfang = std::chrono::steady_clock::now();
    auto e = serienlauf(serienplanen(2, 1, fälle, 1, 12, false), false, wechsel, katalog, u.bereich.meldungen,
                        fortschritt);
    if (!e) throw std::runtime_error("kein Dokument");
    Aufzeichnungsflaeche f;
    e->auftrag.bericht(f);
    *sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    return f.dokumente().back();
}

void BM_SeriendruckAufgezeichnet(benchmark::State& state) {
    Umgebung& u = umgebung();
    double sekunden = 0;
    std::size_t seiten = 0;
    for (auto _ : state)
        seiten = seriendokument(u, &sekunden).seiten.size();
    state.counters["seiten"] = static_cast<double>(seiten);
    if (gemessen > 0) state.counters["je_fallwechsel"] = sekunden / gemessen;
}
BENCHMARK(BM_SeriendruckAufgezeichnet)->Unit(benchmark::kMillisecond)->Iterations(1);

// Not part of the batch's timing: the memory one case's snapshot holds while a batch keeps it (the object,
// its heap blocks and whatever the next cases' refresh copies because a snapshot still shares it), measured
// as the growth of the allocated heap over a run of snapshots kept alive, and the time taking one.
void BM_DruckstandSpeicher(benchmark::State& state) {
    Umgebung& u = umgebung();
    constexpr int anzahl = 200;
    double jefall = 0;
    double mikrosekunden = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<const Gehaltsdruckstand>> stände;
        stände.reserve(anzahl);
        const std::size_t vorher = mallinfo2().uordblks;
        std::chrono::steady_clock::duration aufnahme{};
        for (int fall = 1; fall <= anzahl; ++fall) {
            fallwechseln(u.z, u.dienste, fall);
            const auto anfang = std::chrono::steady_clock::now();
            stände.push_back(std::make_shared<const Gehaltsdruckstand>(
                gehaltsdruckstandaufnehmen(u.z, u.rechner.stand(), u.bildschirm,
                                           std::chrono::year_month_day{std::chrono::year{2019} / 3 / 1})));
            aufnahme += std::chrono::steady_clock::now() - anfang;
        }
        jefall = static_cast<double>(mallinfo2().uordblks - vorher) / anzahl;
        mikrosekunden = std::chrono::duration<double, std::micro>(aufnahme).count() / anzahl;
        fallwechseln(u.z, u.dienste, 1);
    }
    state.counters["bytes_je_fall"] = jefall;
    state.counters["sizeof"] = static_cast<double>(sizeof(Gehaltsdruckstand));
    state.counters["us_je_aufnahme"] = mikrosekunden;
}
BENCHMARK(BM_DruckstandSpeicher)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SeriendruckAlsPdf(benchmark::State& state) {
    anwendung();
    Umgebung& u = umgebung();
    double sekunden = 0;
    const Dokument dokument = seriendokument(u, &sekunden);
    const fs::path pdf = u.bereich.ordner / "serie.pdf";
    int gemeldet = 0;
    for (auto _ : state) {
        gemeldet = 0;
        if (!pdfschreiben(pdf.string(), dokument, [&gemeldet](int, int) {
                ++gemeldet;
                return true;
            }))
            state.SkipWithError("PDF nicht geschrieben");
    }
    state.counters["seiten"] = static_cast<double>(dokument.seiten.size());
    state.counters["fortschritte"] = gemeldet;
}
BENCHMARK(BM_SeriendruckAlsPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

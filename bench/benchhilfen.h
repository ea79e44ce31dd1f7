#pragma once
// What the benchmarks share besides the test fixtures (temporary folders, tariff files): a main window
// that shows nothing, a user area started on the 2019 tariff files, and cases copied many times.

#include "basis/meldungen.h"
#include "basis/testordner.h"
#include "calc/monatsrechner.h"
#include "casefiles/dateipfade.h"
#include "casefiles/falldienste.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/hauptfensterstart.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/monatssatz.h"
#include "casefiles/programmstart.h"
#include "casefiles/stammsatz.h"
#include "tarifhilfen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <time.h>

namespace verdanto::bench {

// A main window for start-ups without a screen: it accepts everything and shows nothing.
class Stillesfenster : public Hauptfensterstart {
public:
    Bildschirmmaße bildschirm() override { return {}; }
    void hauptfensterladen(Programmzustand&) override {}
    void fensterfarbenanwenden(const std::array<std::int32_t, 18>&) override {}
    void ebenenleistesetzen(int, std::int32_t) override {}
    void jahresleistesetzen(int, std::int32_t) override {}
    void monatjahrmarkieren(int, int, std::int32_t) override {}
    bool normalzustand() override { return true; }
    void fensterplatzieren(const Fenstergeometrie&) override {}
    void titelsetzen(const std::string&) override {}
    void werkzeugknopfwählen(bool) override {}
    void updateprüfungvormerken() override {}
    void zeile49ausblenden() override {}
    void zeigen() override {}
};

// A user area in a temporary program folder with the fixtures' tariff files of 2019, started as on
// the first start; `starten` starts the program on it again (after its files were changed).
struct Benutzerbereich {
    test::Testordner testordner;
    std::filesystem::path ordner = testordner.pfad();
    SkriptMeldungen meldungen;
    OhneFallanzeige anzeige;
    Monatsrechnungsdienst rechner{meldungen, anzeige};
    Falldienste dienste{meldungen, rechner, anzeige};
    Stillesfenster fenster;
    Programmzustand zustand;

    Benutzerbereich() {
        std::filesystem::create_directories(ordner / "Texte");
        test::tarifjahrschreiben(ordner, 2019);
        starten();
    }
    void starten() {
        zustand = Programmzustand{};
        if (!programmstarten(zustand, dienste, fenster, ordner))
            throw std::runtime_error(meldungen.letztertext());
    }
};

// The case the benchmarks calculate: a tariff employee of relation 10 (area 5, group 5, step 2,
// supplementary pension fund 5).
inline void tarifangestellter(Monatsrechnung& m) {
    m.zeilenauswahl[2] = 5;
    m.zeilenauswahl[4] = 10;
    m.zeilenauswahl[5] = 5;
    m.zeilenauswahl[7] = 2;
    m.zeilenauswahl[25] = 5;
}

// Opens the file set of another year or layer and shows its current case, as a switch does.
inline void wechseln(Programmzustand& z, Falldienste& d, int jahr, int ebene) {
    z.stand.arbeitsjahr = jahr;
    z.stand.jahresindex = jahr - programmjahr1;
    z.stand.arbeitsebene = ebene;
    jahresdateienöffnen(z.stand, z.dateien);
    jahresparameterladen(z.stand, z.dateien, z.parameter);
    kassendateiöffnen(z.stand, z.dateien, z.parameter);
    kirchensteuerladen(z.stand, z.dateien, z.parameter);
    fallnamenladen(z, d);
    fallmonatholen(z, d);
}

// Cases 2..anzahl as copies of case 1 of 2019's INFO layer, in every layer of the years given.
inline void fällevervielfältigen(const std::filesystem::path& user, std::initializer_list<int> jahre,
                                 int anzahl) {
    for (int jahr : jahre) {
        for (int ebene = 0; ebene <= 2; ++ebene) {
            for (int m = 1; m <= 13; ++m) {
                const std::size_t länge = m == 13 ? Stammsatz::satzlaenge : Monatssatz::satzlaenge;
                const Satzpuffer fall1 =
                    Satzdatei(user / falldateiname(2019, 0, m), länge, Dateimodus::nurlesen).lesen(1);
                Satzdatei ziel(user / falldateiname(jahr, ebene, m), länge, Dateimodus::anlegen);
                for (int n = 1; n <= anzahl; ++n)
                    ziel.schreiben(static_cast<std::uint64_t>(n), fall1);
            }
        }
    }
}

// A user area of `anzahl` copies of case 1 in 2019, started as the program starts: the working state
// `z` has the year's files open.
struct Fallbestandumgebung {
    test::Testordner testordner;
    std::filesystem::path ordner = testordner.pfad();
    SkriptMeldungen meldungen;
    OhneMonatsrechner rechner;
    OhneFallanzeige anzeige;
    Falldienste dienste{meldungen, rechner, anzeige};
    Stillesfenster fenster;
    Programmzustand z;

    explicit Fallbestandumgebung(int anzahl) {
        std::filesystem::create_directories(ordner / "Texte");
        std::filesystem::create_directories(ordner / "Tarife");
        {
            Programmzustand erster;
            if (!programmstarten(erster, dienste, fenster, ordner))
                throw std::runtime_error(meldungen.letztertext());
            erster.dateien.allesschließen();
        }
        fällevervielfältigen(ordner / "User001", {2019}, anzahl);
        if (!programmstarten(z, dienste, fenster, ordner)) throw std::runtime_error(meldungen.letztertext());
        if (z.stand.fallanzahl != anzahl) throw std::runtime_error("Fallanzahl");
    }
};

// Processor time of this process in milliseconds.
inline double prozesszeit() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Best of `durchgänge` rounds of `je` runs each, in milliseconds of processor time: a ratio of two
// such figures stays steady on a machine shared with other work.
template <class Tun> double bestezeit(int durchgänge, int je, Tun tun) {
    double beste = 1e300;
    for (int d = 0; d < durchgänge; ++d) {
        const double anfang = prozesszeit();
        for (int i = 0; i < je; ++i)
            tun();
        beste = std::min(beste, prozesszeit() - anfang);
    }
    return beste;
}

// Best of `durchgänge` rounds for each of `tun`, taken in turn (each round runs every one once), in
// milliseconds of processor time: a stretch of disturbance falls on all of them alike, and none is
// given more chances than another.
template <class... Tun> std::array<double, sizeof...(Tun)> bestezeitenimwechsel(int durchgänge, Tun... tun) {
    std::array<double, sizeof...(Tun)> beste{};
    beste.fill(1e300);
    const auto messen = [](auto& einmal) {
        const double anfang = prozesszeit();
        einmal();
        return prozesszeit() - anfang;
    };
    for (int d = 0; d < durchgänge; ++d) {
        std::size_t i = 0;
        ((beste[i] = std::min(beste[i], messen(tun)), ++i), ...);
    }
    return beste;
}

} // namespace verdanto::bench

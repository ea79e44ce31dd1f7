// The training run of the profiled Release build: what a pay office does with the calculation core,
// on cases of its own rather than the benchmarks' data. A layer of varied cases (employees of three
// tariffs in several groups, steps and states, civil servants, every tax class, with and without
// church tax and children, part-time, a bonus, several insurers and pension funds) is calculated
// month by month as a clerk does it, changes are carried forward to December, all cases are
// recalculated a few times, and the wage-tax engine runs on mixes of a pay office drawn with seeds
// of their own. It writes only below its temporary folder and ends with one summary line; anything
// that fails ends it with a message on stderr and a non-zero exit code.

#include "benchhilfen.h"
#include "calc/fortschreibung.h"
#include "calc/zeilentexte.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/ostgebiet.h"
#include "lines/ergebnisanzeige.h"
#include "lines/fallneurechnung.h"
#include "lines/spaltenanzeige.h"
#include "lines/zeileneingabe.h"
#include "lines/zeilenhandler.h"
#include "lohnsteuermischungen.h"
#include "reports/annual/jahreslader.h"
#include "reports/costs/kostenaufstellung.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace verdanto;

constexpr int fälle = 60;
constexpr int neuberechnungen = 5;
constexpr int ansichtsrunden = 3;
constexpr std::int32_t vollzeit = 3850000; // weekly hours x 100000

// The facts of one case: options of the program lines and what the clerk types.
struct Fallprofil {
    bool beamter = false;
    int land = 5;                    // line 2: federal state and tariff area
    int verhältnis = 10;             // line 4: 0, 1, 3 civil servants, 10 TVöD Bund, 11 TV-L, 12 TVöD VKA
    int gruppe = 5;                  // line 5: pay group
    int stufe = 2;                   // line 7: step
    int steuer = 0;                  // line 33: tax class with the child allowances
    int kirche = 1;                  // line 36: 0 8 %, 1 9 %, 2 no church tax
    int zusatzversorgung = 5;        // line 25: supplementary pension fund (40 none)
    int kasse = 0;                   // line 46: health insurer of an employee
    int kinder = 0;                  // line 34 for civil servants: child benefit for so many children
    std::int32_t stunden = vollzeit; // weekly hours x 100000
    std::int32_t prämie = 0;         // a bonus of line 19 in June, cents
};

// Case `fall` of the layer: the cases run through the combinations so that neighbours differ in
// everything.
Fallprofil fallprofil(int fall) {
    const int i = fall - 1;
    // Tax class I to VI with 0 to 2 child allowances (line 33: 0..8 class I, 9..20 II, 21..33 III,
    // 34..46 IV, 47 V, 48 VI; within a class one step is half an allowance).
    constexpr std::array<int, 10> steuerklassen{0, 2, 10, 21, 23, 25, 34, 38, 47, 48};
    constexpr std::array<int, 3> tarife{10, 11, 12};
    constexpr std::array<int, 9> länder{5, 2, 13, 9, 1, 11, 14, 4, 16};
    constexpr std::array<int, 4> kassen{5, 1, 40, 3};
    Fallprofil p;
    p.beamter = i % 6 == 5;
    p.land = länder[static_cast<std::size_t>(i % 9)];
    p.steuer = steuerklassen[static_cast<std::size_t>(i % 10)];
    p.kirche = std::array{1, 2, 0}[static_cast<std::size_t>((i / 3) % 3)];
    p.kasse = i % 6;
    if (p.beamter) {
        p.verhältnis = std::array{0, 1, 3}[static_cast<std::size_t>((i / 6) % 3)];
        p.gruppe = 2 + (i / 6 * 5) % 12;
        p.stufe = 2 + (i / 6) % 6;
        p.zusatzversorgung = 0;
        // Married ones (class III or IV) have a child for each whole allowance.
        p.kinder = p.steuer >= 21 && p.steuer <= 46 ? (p.steuer - 21) % 13 / 2 : 0;
    } else {
        p.verhältnis = tarife[static_cast<std::size_t>(i % 3)];
        p.gruppe = 1 + (i * 4) % 15;
        p.stufe = 1 + (i / 2) % 5;
        p.zusatzversorgung = kassen[static_cast<std::size_t>(i % 4)];
    }
    if (i % 4 == 3) p.stunden = vollzeit / 2;
    if (i % 8 == 6) p.stunden = vollzeit * 3 / 4;
    if (i % 6 == 1) p.prämie = 25000 + 5000 * (i % 7);
    return p;
}

void wahl(Monatsrechnung& m, int zeile, int option) {
    m.zeilenauswahl.at(static_cast<std::size_t>(zeile)) = static_cast<std::int16_t>(option);
}
void eingabe(Monatsrechnung& m, int feld, std::int32_t wert) {
    m.eingabewerte.at(static_cast<std::size_t>(feld)) = wert;
    m.zeilenwerte.at(static_cast<std::size_t>(feld)) = wert;
}

// The profile entered into the loaded month `monatsindex`.
void profileingeben(Monatsrechnung& m, const Fallprofil& p, int monatsindex) {
    wahl(m, 2, p.land);
    m.ostgebiet = ostgebietvon(p.land);
    wahl(m, 4, p.verhältnis);
    wahl(m, 5, p.gruppe);
    wahl(m, 7, p.stufe);
    for (const int zeile : {9, 10, 17, 18, 41})
        wahl(m, zeile, 0);
    wahl(m, 25, p.zusatzversorgung);
    wahl(m, 33, p.steuer);
    wahl(m, 36, p.kirche);
    m.lstspalte.fill(-1);
    if (p.beamter) {
        // Privately insured, no statutory insurance; family allowance and child benefit.
        wahl(m, 8, p.steuer >= 21 ? 1 + (p.kinder > 0 ? 1 : 0) : 0);
        wahl(m, 29, 1);
        wahl(m, 34, p.kinder);
        wahl(m, 37, 123);
        wahl(m, 52, 3);
        wahl(m, 38, 4);
        wahl(m, 39, 1);
        wahl(m, 40, 2);
        wahl(m, 46, 35);
        eingabe(m, 58, 30000 + 5000 * p.kinder);
        eingabe(m, 59, 4000);
        m.sozspalte.fill(0);
    } else {
        // Statutory insurance with the insurer's rate; childless surcharge of care insurance without
        // children.
        wahl(m, 46, p.kasse);
        wahl(m, 26, p.steuer % 13 == 0 || p.steuer >= 47 ? 3 : 1);
        m.sozspalte.fill(-1);
    }
    if (p.zusatzversorgung != 40) m.zvkspalte.fill(-1);
    eingabe(m, 1, p.stunden);
    if (p.prämie != 0) {
        wahl(m, 19, 1);
        eingabe(m, 19, monatsindex == 5 ? p.prämie : 0);
    }
}

// A calculation that did not come through stops the run.
void geschafft(const bench::Benutzerbereich& u, const std::string& was) {
    if (u.rechner.stand().rechenfehler) throw std::runtime_error(was + ": Rechenfehler");
    if (u.zustand.rechnung.zeilenwerte[45] == 0) throw std::runtime_error(was + ": keine Auszahlung");
    if (!u.meldungen.aufrufe.empty())
        throw std::runtime_error(was + ": Meldung \"" + u.meldungen.letztertext() + "\"");
}

std::string fallmonat(int fall, int monat) {
    return "Fall " + std::to_string(fall) + ", Monat " + std::to_string(monat);
}

// The twelve months of case `fall` as a clerk enters them: each month loaded, its facts entered,
// calculated and stored.
void falljahrrechnen(bench::Benutzerbereich& u, int fall) {
    const Fallprofil p = fallprofil(fall);
    u.zustand.stand.fallnummer = fall;
    for (int monat = 1; monat <= 12; ++monat) {
        u.zustand.stand.aktmonat = monat;
        fallmonatholen(u.zustand, u.dienste);
        monatstagesetzen(u.zustand.rechnung, u.zustand.stand.arbeitsjahr);
        profileingeben(u.zustand.rechnung, p, monat - 1);
        u.rechner.monatberechnen(u.zustand);
        geschafft(u, fallmonat(fall, monat));
    }
}

// The pay office's desk: the user area with the program's line handlers plugged into the
// calculation, and a main window that shows nothing.
struct Schreibtisch {
    bench::Benutzerbereich u;
    Programmzeilenhandler handler{u.meldungen};
    Zeilenansicht ansicht;

    Schreibtisch() { u.rechner.zeilenhandlerverwenden(handler); }
};

// A new option of line `zeile` chosen in month `monat` of case `fall`, as in the main window: the
// line's follow-up, the month calculated and the change carried forward to December.
void änderungfortschreiben(Schreibtisch& s, int fall, int monat, int zeile, int option) {
    bench::Benutzerbereich& u = s.u;
    u.zustand.stand.fallnummer = fall;
    u.zustand.stand.aktmonat = monat;
    u.zustand.stand.bisdezember = true;
    fallmonatholen(u.zustand, u.dienste);
    Monatslauf lauf = u.rechner.lauf(u.zustand);
    Zeileneingabe eingabe{lauf, s.handler, u.dienste, s.ansicht};
    const std::string was = "Zeile " + std::to_string(zeile) + " in " + fallmonat(fall, monat);
    if (zeileneingabeverarbeiten(eingabe, zeile, option) != Eingabeende::berechnet)
        throw std::runtime_error(was + ": Eingabe abgewiesen");
    geschafft(u, was);
    if (u.zustand.rechnung.zeilenauswahl.at(static_cast<std::size_t>(zeile)) != option)
        throw std::runtime_error(was + ": Option nicht übernommen");
}

// Flat overtime pay (line 15, option 1) from September on, projected onto the rest of the year as
// the menu command does it.
void restjahrprojizieren(Schreibtisch& s, int fall) {
    bench::Benutzerbereich& u = s.u;
    u.zustand.stand.fallnummer = fall;
    u.zustand.stand.aktmonat = 9;
    u.zustand.stand.bisdezember = true;
    fallmonatholen(u.zustand, u.dienste);
    wahl(u.zustand.rechnung, 15, 1);
    eingabe(u.zustand.rechnung, 15, 15000);
    u.rechner.monatberechnen(u.zustand);
    Monatslauf lauf = u.rechner.lauf(u.zustand);
    Fortschrittsanzeige ohneanzeige;
    restjahrberechnen(lauf, ohneanzeige);
    geschafft(u, "Restjahr ab " + fallmonat(fall, 9));
}

// Events of the year in some cases: a step up in April, a marriage in July (tax class IV), a
// church exit in October, flat overtime pay from September. Returns how many.
int änderungenfortschreiben(Schreibtisch& s) {
    int anzahl = 0;
    for (int fall = 1; fall <= fälle; ++fall) {
        const Fallprofil p = fallprofil(fall);
        if (fall % 3 == 0 && !p.beamter) {
            änderungfortschreiben(s, fall, 4, 7, p.stufe + 1);
            ++anzahl;
        }
        if (fall % 7 == 1 && p.steuer < 9) {
            änderungfortschreiben(s, fall, 7, 33, 34 + p.steuer);
            ++anzahl;
        }
        if (fall % 5 == 2 && p.kirche != 2) {
            änderungfortschreiben(s, fall, 10, 36, 2);
            ++anzahl;
        }
        if (fall % 8 == 5) {
            restjahrprojizieren(s, fall);
            ++anzahl;
        }
    }
    return anzahl;
}

// The menu command, without its question; every case must come through.
void allefällerechnen(bench::Benutzerbereich& u) {
    Neuberechnungsfortschritt fortschritt;
    const int erledigt = allefälleneuberechnen(u.zustand, u.dienste, u.rechner, fortschritt, false);
    if (erledigt != fälle)
        throw std::runtime_error("Neuberechnung aller Fälle: " + std::to_string(erledigt) + " von " +
                                 std::to_string(fälle) + " Fällen berechnet");
    if (u.rechner.stand().rechenfehler) throw std::runtime_error("Neuberechnung aller Fälle: Rechenfehler");
    if (!u.meldungen.aufrufe.empty())
        throw std::runtime_error("Neuberechnung aller Fälle: Meldung \"" + u.meldungen.letztertext() + "\"");
}

// What the office does with the results of one layer: each case's December shown with its
// columns, its year loaded as the annual views load it and its month records read one by one as the
// lists read them, and the layer's cost statement. Returns how many annual views were loaded.
int ebeneansehen(bench::Benutzerbereich& u) {
    Programmzeilen zeilen;
    Zeilenbild bild;
    Ergebnisquelle quelle;
    const std::vector<std::string> kassen(36, std::string(35, ' '));
    Jahresladeauftrag auftrag;
    auftrag.arbeitsjahr = u.zustand.stand.arbeitsjahr;
    auftrag.krankenkassenliste = kassen;
    auftrag.kostenstellenliste = u.zustand.stand.kostenstellenliste;
    int jahresansichten = 0;
    Monatssatz satz;
    for (int fall = 1; fall <= fälle; ++fall) {
        u.zustand.stand.fallnummer = fall;
        u.zustand.stand.aktmonat = 12;
        fallmonatholen(u.zustand, u.dienste);
        ergebnisanzeigen(u.zustand.rechnung, zeilen, bild, quelle);
        spaltenanzeigen(u.zustand.rechnung);
        auftrag.fall = fall;
        for (const auto laden : {&gehaltundaufwandladen, &monatsgehälterladen, &arbeitgeberaufwandladen}) {
            laden(u.zustand.dateien, auftrag);
            ++jahresansichten;
        }
        for (int monat = 1; monat <= 12; ++monat)
            satzholen(u.zustand.dateien.monat(monat), fall, satz);
    }
    Kostenfortschritt still;
    Kostenaufstellung kosten(u.zustand.stand);
    kosten.fälleladen(u.zustand.dateien, still);
    if (kosten.raster().empty()) throw std::runtime_error("Kostenaufstellung: keine Fälle geladen");
    return jahresansichten;
}

// The results looked at in the calculated layer and in one whose cases were never calculated (as
// new cases are), a switch through the layers and a new start of the program.
int ergebnisseansehen(bench::Benutzerbereich& u) {
    const int jahr = u.zustand.stand.arbeitsjahr;
    int jahresansichten = ebeneansehen(u);
    bench::wechseln(u.zustand, u.dienste, jahr, 1);
    jahresansichten += ebeneansehen(u);
    bench::wechseln(u.zustand, u.dienste, jahr, 2);
    bench::wechseln(u.zustand, u.dienste, jahr, 0);
    u.starten();
    if (u.zustand.stand.fallanzahl != fälle) throw std::runtime_error("Neustart: Fallbestand verändert");
    if (!u.meldungen.aufrufe.empty())
        throw std::runtime_error("Ergebnisse ansehen: Meldung \"" + u.meldungen.letztertext() + "\"");
    return jahresansichten;
}

// The wage-tax engine on its own over the mixes of a pay office, each drawn with seeds other than
// the benchmark's. Returns the number of computations.
long lohnsteuertrainieren() {
    using namespace mischungen;
    long anzahl = 0;
    for (std::uint64_t saat = 901; saat <= 903; ++saat) {
        const std::array<Lohnsteuermischung, 6> alle{
            bilden<&laufend>("laufend", saat * 10 + 1),
            bilden<&jahreszeitraum>("jahr", saat * 10 + 2),
            bilden<&sonderzahlung>("sonderzahlung", saat * 10 + 3),
            bilden<&mehrjahreszahlung>("mehrjahreszahlung", saat * 10 + 4),
            bilden<&versorgungsbezug>("versorgungsbezug", saat * 10 + 5),
            bilden<&klassefünfsechs>("klasse5und6", saat * 10 + 6),
        };
        for (const Lohnsteuermischung& m : alle)
            for (const Lohnsteuereingabe& e : m.eingaben) {
                const Lohnsteuerergebnis r = lohnsteuerberechnen(e);
                if (r.status != Lohnsteuerstatus::berechnet)
                    throw std::runtime_error("Lohnsteuer, Mischung " + m.name + ": " +
                                             lohnsteuerfehlertext(r));
                ++anzahl;
            }
    }
    return anzahl;
}

void trainieren() {
    Schreibtisch s;
    bench::Benutzerbereich& u = s.u;
    u.zustand.dateien.allesschließen();
    bench::fällevervielfältigen(u.ordner / "User001", {2019}, fälle);
    u.starten();
    if (u.zustand.stand.fallanzahl != fälle)
        throw std::runtime_error("Fallbestand: " + std::to_string(u.zustand.stand.fallanzahl) + " statt " +
                                 std::to_string(fälle) + " Fälle");
    for (int fall = 1; fall <= fälle; ++fall)
        falljahrrechnen(u, fall);
    const int fortgeschrieben = änderungenfortschreiben(s);
    for (int n = 0; n < neuberechnungen; ++n)
        allefällerechnen(u);
    int jahresansichten = 0;
    for (int n = 0; n < ansichtsrunden; ++n)
        jahresansichten += ergebnisseansehen(u);
    const long lohnsteuern = lohnsteuertrainieren();
    u.zustand.dateien.allesschließen();
    std::printf("Profiltraining: %d Fälle, %d Fallmonate eingegeben, %d Änderungen bis Dezember "
                "fortgeschrieben oder projiziert, "
                "%d Neuberechnungen aller Fälle (%d Fallmonate), %d Jahresansichten, "
                "%ld Lohnsteuerberechnungen\n",
                fälle, fälle * 12, fortgeschrieben, neuberechnungen, neuberechnungen * fälle * 12,
                jahresansichten, lohnsteuern);
}

} // namespace

int main() {
    try {
        trainieren();
        return 0;
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "Profiltraining fehlgeschlagen: %s\n", fehler.what());
        return 1;
    }
}

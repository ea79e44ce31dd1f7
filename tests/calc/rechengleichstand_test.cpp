// The month calculation gives the same results and stores the same bytes as the calculation the
// reference files were recorded with: a set of case-years (employees and civil servants, part-time,
// partial months, the fund levy, the special payments of November, the carry-forward of a change,
// the rest-of-year projection, the annual view, a layer of copied cases recalculated month by month),
// once with made-up tariff tables and once with the tables the program ships. What is compared: the
// results of every calculated month (line amounts, tax, insurance and pension values) and every byte
// of the thirteen case files of the layer.
//
// The reference files lie in golden/ next to this test: one line per recorded piece (a month's
// results, a file), its name and a 64-bit hash of its bytes, so a difference names the piece. After a
// change that is meant to change results, VERDANTO_GLEICHSTAND_NEU=1 writes them afresh (then check
// the difference before committing).

#include "calc/fortschreibung.h"
#include "calc/jahressummen.h"
#include "calc/monatszyklus.h"
#include "casefiles/dateipfade.h"
#include "rechenfall.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace verdanto::test {
namespace {

const std::filesystem::path goldordner = std::filesystem::path(VERDANTO_TESTDATEN) / "golden";

// The results of the month last calculated and the case's stored records, appended as bytes.
class Aufzeichnung {
public:
    void zahl(std::int64_t wert) { stück_.append(reinterpret_cast<const char*>(&wert), sizeof wert); }
    void text(const std::string& t) {
        zahl(static_cast<std::int64_t>(t.size()));
        stück_ += t;
    }
    // Ends the piece under way as one line.
    void abschließen(const std::string& name) {
        std::uint64_t hash = 14695981039346656037ull; // FNV-1a
        for (const char c : stück_)
            hash = (hash ^ static_cast<std::uint8_t>(c)) * 1099511628211ull;
        char zeile[96];
        std::snprintf(zeile, sizeof zeile, "%04zu %-12s %8zu %016llx\n", ++stücke_, name.c_str(),
                      stück_.size(), static_cast<unsigned long long>(hash));
        daten_ += zeile;
        stück_.clear();
    }

    void monat(const Monatsstand& s, const Monatsrechnung& r) {
        zahl(r.zeilenauswahl[20]);
        zahl(s.rechenfehler);
        for (const Waehrung& w : s.zeilenbeträge)
            zahl(w.roh());
        for (const auto w : s.steuerrechenwerte)
            zahl(w);
        for (const auto w : s.svrechenwerte)
            zahl(w);
        for (const auto w : s.zvkrechenwerte)
            zahl(w);
        for (const Waehrung& w : s.rechenpuffer)
            zahl(w.roh());
        zahl(s.zvkaganteil.roh());
        zahl(s.zvkkapitalan.roh());
        for (const auto w : r.zeilenwerte)
            zahl(w);
        for (const auto w : r.monatsrechenwerte)
            zahl(w);
        // The table gaps of the month, as the notice text stood for them before ("" for none).
        std::string lücken;
        for (const Tariflücke& lücke : s.tariflücken)
            lücken += std::to_string(lücke.zeile) + "/" + std::to_string(lücke.stufe) + ";";
        text(lücken);
        abschließen("monat");
    }

    void dateien(const Jahresdateien& d) {
        for (std::size_t m = 0; m < d.monatsdateien.size(); ++m) {
            text(Testordner::inhalt(d.monatsdateien[m]->pfad()));
            abschließen("datei" + std::to_string(m + 1));
        }
        text(Testordner::inhalt(d.stammdatei->pfad()));
        abschließen("stammdatei");
    }

    const std::string& daten() const { return daten_; }

private:
    std::string daten_;
    std::string stück_;
    std::size_t stücke_ = 0;
};

// A calculation service that records every month it calculates.
class Aufzeichnender : public Rechendienste {
public:
    explicit Aufzeichnender(Aufzeichnung& a) : a_(a) {}
    void ergebnisanzeigen(Monatslauf& lauf) override { a_.monat(lauf.stand, lauf.rechnung()); }

private:
    Aufzeichnung& a_;
};

// The employee of the benchmark layer: with the levy of fund 5.
void angestellter(Monatsrechnung& m) {
    tarifangestellter(m, 5);
}

void beamter(Monatsrechnung& m, int) {
    wahl(m, 2, 5);
    wahl(m, 4, 0);
    wahl(m, 5, 5);
    wahl(m, 7, 3);
    wahl(m, 8, 2);
    for (const int zeile : {9, 10, 17, 18, 41})
        wahl(m, zeile, 0);
    wahl(m, 25, 0);
    wahl(m, 29, 1);
    wahl(m, 33, 21);
    wahl(m, 34, 2);
    wahl(m, 37, 123);
    wahl(m, 52, 3);
    wahl(m, 38, 4);
    wahl(m, 39, 1);
    wahl(m, 40, 2);
    wahl(m, 46, 35);
    eingabe(m, 58, 40000);
    eingabe(m, 59, 5000);
    m.aktstammsatz.fallname = "Beamter mit Familie  äöü ß €";
}

// Cases 1..4 of the layer calculated month by month, then the operations of the main window on them.
void fällerechnen(Rechenfall& f, Aufzeichnung& a, bool ausgeliefert) {
    Aufzeichnender dienste(a);
    Monatsstand stand;
    Monatslauf lauf{f.zustand, stand, dienste};
    Zeilenhandler handler;
    const auto jahr = [&](int fall, const Rechenfall::Eingaben& eingaben) {
        f.zustand.stand.fallnummer = fall;
        for (int m = 0; m < 12; ++m) {
            f.zustand.stand.aktmonat = m + 1;
            fallmonatholen(f.zustand, f.dienste);
            monatstagesetzen(f.zustand.rechnung, 2019);
            eingaben(f.zustand.rechnung, m);
            monatberechnen(lauf);
            EXPECT_FALSE(stand.rechenfehler) << "Fall " << fall << ", Monat " << m + 1;
            EXPECT_NE(f.zustand.rechnung.zeilenwerte[45], 0) << "Fall " << fall << ", Monat " << m + 1;
            a.monat(stand, f.zustand.rechnung);
        }
    };
    if (f.zustand.stand.fallanzahl < 6) f.zustand.stand.fallanzahl = 6;

    if (ausgeliefert) {
        jahr(1, [](Monatsrechnung& m, int) {
            wahl(m, 2, 3);
            wahl(m, 3, 0);
            wahl(m, 4, 0);
            wahl(m, 5, 9);
            wahl(m, 7, 2);
            wahl(m, 8, 1);
            wahl(m, 9, 3);
            for (const int zeile : {10, 11, 12, 13, 14, 17, 18})
                wahl(m, zeile, 0);
            m.weispalte.fill(-1);
        });
        jahr(2, beamter);
    } else {
        jahr(1, [](Monatsrechnung& m, int) { angestellter(m); });
        jahr(2, beamter);
        jahr(3, [](Monatsrechnung& m, int monat) {
            angestellter(m);
            eingabe(m, 1, 1925000);
            m.weispalte.fill(-1);
            if (monat == 4) {
                wahl(m, 22, 0);
                eingabe(m, 2, 3000000);
                eingabe(m, 3, 1500000);
            }
        });
        jahr(4, [](Monatsrechnung& m, int) {
            angestellter(m);
            wahl(m, 44, 45);
            eingabe(m, 44, 500000);
            m.eigentexte[3] = "Eigener Text mit Umlauten ÄÖÜ";
        });
    }

    // A change in January carried forward to December, as the benchmark makes it.
    f.zustand.stand.fallnummer = 1;
    f.zustand.stand.aktmonat = 1;
    f.zustand.stand.bisdezember = true;
    fallmonatholen(f.zustand, f.dienste);
    f.zustand.rechnung.eingabewerte[16] = 10000;
    f.zustand.rechnung.änderung = Änderung{};
    f.zustand.rechnung.änderung.änderungscode = 216;
    f.zustand.rechnung.änderung.änderungsbetrag = 10000;
    monatneuberechnen(lauf, handler, f.dienste);

    // A step change in March carried forward.
    f.zustand.stand.fallnummer = 2;
    f.zustand.stand.aktmonat = 3;
    fallmonatholen(f.zustand, f.dienste);
    f.zustand.rechnung.zeilenauswahl[7] = 4;
    f.zustand.rechnung.änderung = Änderung{};
    f.zustand.rechnung.änderung.änderungscode = 7;
    f.zustand.rechnung.änderung.änderungsauswahl = 4;
    monatneuberechnen(lauf, handler, f.dienste);

    // The rest of the year projected from April.
    f.zustand.stand.aktmonat = 4;
    fallmonatholen(f.zustand, f.dienste);
    eingabe(f.zustand.rechnung, 19, 5000);
    monatberechnen(lauf);
    Fortschrittsanzeige ohne;
    restjahrberechnen(lauf, ohne);
    a.monat(stand, f.zustand.rechnung);

    // The annual view of case 1.
    f.zustand.stand.fallnummer = 1;
    const Jahressummen summen = jahresansichtzeigen(lauf, f.dienste);
    for (const auto s : summen)
        a.zahl(s);
    a.abschließen("jahr");
}

// Cases 5..12 as copies of case 1, then cases 1..12 recalculated month by month as they are, each
// case-year one operation on the files when `jahresvorgang` is set.
void schichtrechnen(Rechenfall& f, Aufzeichnung& a, bool jahresvorgang) {
    Aufzeichnender dienste(a);
    Monatsstand stand;
    Monatslauf lauf{f.zustand, stand, dienste};
    for (int m = 1; m <= 13; ++m) {
        Satzdatei& datei = m == 13 ? f.zustand.dateien.stamm() : f.zustand.dateien.monat(m);
        const Satzpuffer fall1 = datei.lesen(1);
        for (int n = 5; n <= 12; ++n)
            datei.schreiben(static_cast<std::uint64_t>(n), fall1);
    }
    f.zustand.stand.fallanzahl = 12;
    for (int fall = 1; fall <= 12; ++fall) {
        std::optional<Jahresvorgang> vorgang;
        if (jahresvorgang) vorgang.emplace(f.zustand.dateien);
        for (int monat = 1; monat <= 12; ++monat) {
            f.zustand.stand.fallnummer = fall;
            f.zustand.stand.aktmonat = monat;
            fallmonatholen(f.zustand, f.dienste);
            monatberechnen(lauf);
            a.monat(stand, f.zustand.rechnung);
        }
    }
}

std::string aufzeichnen(bool ausgeliefert, bool jahresvorgang = false) {
    Aufzeichnung a;
    std::unique_ptr<Rechenfall> f =
        ausgeliefert ? std::make_unique<Rechenfall>(std::filesystem::path(VERDANTO_TARIFORDNER))
                     : std::make_unique<Rechenfall>();
    fällerechnen(*f, a, ausgeliefert);
    a.dateien(f->zustand.dateien);
    schichtrechnen(*f, a, jahresvorgang);
    a.dateien(f->zustand.dateien);
    return a.daten();
}

void vergleichen(const std::string& name, const std::string& ist) {
    const std::filesystem::path datei = goldordner / name;
    if (std::getenv("VERDANTO_GLEICHSTAND_NEU") != nullptr) {
        std::filesystem::create_directories(goldordner);
        std::ofstream(datei, std::ios::binary | std::ios::trunc)
            .write(ist.data(), static_cast<std::streamsize>(ist.size()));
    }
    ASSERT_TRUE(std::filesystem::exists(datei)) << datei;
    const std::string soll = Testordner::inhalt(datei);
    if (soll == ist) return;
    std::istringstream sollzeilen(soll), istzeilen(ist);
    std::string s, i;
    while (std::getline(sollzeilen, s) && std::getline(istzeilen, i))
        ASSERT_EQ(i, s) << name << ": first piece that differs";
    FAIL() << name << ": the number of pieces differs";
}

TEST(Rechengleichstand, AusgedachteTarifeGebenDieAufgezeichnetenErgebnisseUndBytes) {
    const std::string einmal = aufzeichnen(false);
    EXPECT_EQ(aufzeichnen(false), einmal) << "the recording itself is not repeatable";
    vergleichen("ausgedacht.txt", einmal);
}

TEST(Rechengleichstand, AusgelieferteTarifeGebenDieAufgezeichnetenErgebnisseUndBytes) {
    vergleichen("ausgeliefert.txt", aufzeichnen(true));
}

// A case-year as one operation (as a recalculation of all cases runs it) reads and writes the same.
TEST(Rechengleichstand, FalljahrAlsEinVorgangGibtDieselbenErgebnisseUndBytes) {
    vergleichen("ausgedacht.txt", aufzeichnen(false, true));
    vergleichen("ausgeliefert.txt", aufzeichnen(true, true));
}

} // namespace
} // namespace verdanto::test

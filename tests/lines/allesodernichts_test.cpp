// The operations that write several records of the case files, ended at a chosen record write: by a
// kill (a child process that ends there, then a fresh opening of the files) and by a failed write (a
// full disk). Every case file then holds the whole old state, or after a kill past the last write the
// whole new state, record by record; a failure names what was undone.

#include "../calc/rechenfall.h"
#include "../casefiles/fallbestand.h"

#include "basis/vorgangsjournal.h"
#include "calc/fortschreibung.h"
#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"
#include "lines/fallneurechnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

Rechenfall::Eingaben angestellter(int fall) {
    return [fall](Monatsrechnung& m, int monatsindex) {
        wahl(m, 2, 5);
        wahl(m, 4, 10);
        wahl(m, 5, 4 + fall);
        wahl(m, 7, 2);
        wahl(m, 31, 5);
        m.eingabewerte[16] = 122200 * fall;
        if (monatsindex == 11) eingabe(m, 19, 5000 * fall);
        m.lstspalte.fill(-1);
        m.sozspalte.fill(-1);
        m.zvkspalte.fill(-1);
    };
}

// The program folder in memory where the system has such a folder: a kill ends the process, not the
// machine, so the syncs need not reach a disk, and the many runs stay quick. The folder of the tests
// is the usual one again once the program folder is made.
struct Speicherordner {
    std::optional<std::string> vorher;
    Speicherordner() {
        if (const char* t = std::getenv("TMPDIR")) vorher = t;
        std::error_code fehler;
        if (fs::is_directory("/dev/shm", fehler)) ::setenv("TMPDIR", "/dev/shm", 1);
    }
    void zurück() {
        if (vorher)
            ::setenv("TMPDIR", vorher->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
};

// Two cases of 2019, each calculated month by month.
struct Zweifälle : Speicherordner, Rechenfall {
    Zweifälle() {
        zurück();
        zustand.stand.bisdezember = false;
        for (int fall = 1; fall <= 2; ++fall) {
            if (fall > 1) fallwechseln(zustand, dienste, fall);
            zustand.stand.fallnummer = fall;
            jahrrechnen(angestellter(fall));
        }
        meldungen.aufrufe.clear();
    }
    fs::path user() const { return ordner / "User001"; }
    // The case files of every layer.
    Ordnerstand falldateien() const {
        Ordnerstand stand;
        for (const auto& [name, inhalt] : ordnerinhalt(user()))
            if (name.rfind("G2019", 0) == 0) stand.emplace_back(name, inhalt);
        return stand;
    }
    // Month `monat` of case 2 with a new amount typed, as the input does it.
    void betragtippen(int monat, std::int32_t betrag) {
        zustand.stand.fallnummer = 2;
        zustand.stand.aktmonat = monat;
        fallmonatholen(zustand, dienste);
        eingabe(zustand.rechnung, 16, betrag);
        zustand.rechnung.änderung = Änderung{};
        zustand.rechnung.änderung.änderungscode = 216;
        zustand.rechnung.änderung.änderungsbetrag = betrag;
    }
};

// Where two states of the case files differ: file and record.
std::vector<std::string> satzunterschiede(const Ordnerstand& soll, const Ordnerstand& ist) {
    std::vector<std::string> anders = unterschiede(soll, ist);
    std::vector<std::string> sätze;
    for (const std::string& name : anders) {
        const auto suchen = [&](const Ordnerstand& s) -> const std::string* {
            for (const auto& [n, inhalt] : s)
                if (n == name) return &inhalt;
            return nullptr;
        };
        const std::string* a = suchen(soll);
        const std::string* b = suchen(ist);
        if (!a || !b) {
            sätze.push_back(name + (a ? " fehlt" : " ist neu"));
            continue;
        }
        const std::size_t länge = name.size() > 3 && name.substr(name.size() - 3) == ".13"
                                      ? Stammsatz::satzlaenge
                                      : Monatssatz::satzlaenge;
        const std::size_t n = std::max(a->size(), b->size());
        for (std::size_t anfang = 0; anfang < n; anfang += länge) {
            const auto teil = [&](const std::string* s) {
                return anfang < s->size() ? s->substr(anfang, länge) : std::string();
            };
            if (teil(a) != teil(b)) sätze.push_back(name + " Satz " + std::to_string(anfang / länge + 1));
        }
    }
    return sätze;
}

// For an operation run case by case: every case's records, in every file, are all old or all new.
std::vector<std::string> fallweiseunterschiede(const Ordnerstand& alt, const Ordnerstand& neu,
                                               const Ordnerstand& ist) {
    const auto suchen = [](const Ordnerstand& s, const std::string& name) -> std::string {
        for (const auto& [n, inhalt] : s)
            if (n == name) return inhalt;
        return {};
    };
    // Per case: 1 = old seen, 2 = new seen (a record alike in both is either).
    std::map<std::size_t, int> fälle;
    std::vector<std::string> fehler;
    for (const auto& [name, inhalt] : ist) {
        const std::string a = suchen(alt, name), n = suchen(neu, name);
        const std::size_t länge = name.size() > 3 && name.substr(name.size() - 3) == ".13"
                                      ? Stammsatz::satzlaenge
                                      : Monatssatz::satzlaenge;
        const std::size_t größte = std::max({a.size(), n.size(), inhalt.size()});
        for (std::size_t anfang = 0; anfang < größte; anfang += länge) {
            const auto teil = [&](const std::string& s) {
                return anfang < s.size() ? s.substr(anfang, länge) : std::string();
            };
            const std::string satz = teil(inhalt);
            const bool wiealt = satz == teil(a), wieneu = satz == teil(n);
            const std::size_t fall = anfang / länge + 1;
            if (!wiealt && !wieneu)
                fehler.push_back(name + " Satz " + std::to_string(fall) + " weder alt noch neu");
            if (wiealt != wieneu) fälle[fall] |= wiealt ? 1 : 2;
        }
    }
    for (const auto& [fall, gesehen] : fälle)
        if (gesehen == 3) fehler.push_back("Personalfall " + std::to_string(fall) + " teils alt, teils neu");
    return fehler;
}

class Stillfortschritt : public Neuberechnungsfortschritt {};
class Stilleanzeige : public Fortschrittsanzeige {};

struct Vorgang {
    const char* name;    // of the test (ASCII letters)
    const char* meldung; // what the message of an undone operation names (its beginning)
    bool fallweise;      // one operation per case: the cases before the one cut short are new
    std::function<void(Zweifälle&)> vorbereiten;
    std::function<void(Zweifälle&)> ausführen;
};

std::ostream& operator<<(std::ostream& aus, const Vorgang& v) {
    return aus << v.name;
}

const std::vector<Vorgang> vorgänge = {
    {"Monat", "Die Berechnung von Personalfall 2 (März 2019)", false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = false;
         f.betragtippen(3, 432100);
     },
     [](Zweifälle& f) { f.rechner.monatneuberechnen(f.zustand); }},
    {"BisDezember", "Die Berechnung von Personalfall 2 (Januar 2019)", false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = true;
         f.betragtippen(1, 432100);
     },
     [](Zweifälle& f) { f.rechner.monatneuberechnen(f.zustand); }},
    {"Restjahr", "Die Berechnung bis Dezember von Personalfall 2 (Mai 2019)", false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = true;
         f.betragtippen(5, 432100);
     },
     [](Zweifälle& f) {
         Monatslauf lauf = f.rechner.lauf(f.zustand);
         Stilleanzeige anzeige;
         restjahrberechnen(lauf, anzeige);
     }},
    {"AlleFaelle", "Die Neuberechnung von Personalfall ", true,
     [](Zweifälle& f) {
         // Every stored result cleared, so that the recalculation writes every month of every case.
         for (int monat = 1; monat <= 12; ++monat) {
             for (int fall = 1; fall <= 2; ++fall) {
                 Monatssatz s = satzholen<Monatssatz>(f.zustand.dateien.monat(monat), fall);
                 s.rechenwerte.fill(0);
                 satzablegen(f.zustand.dateien.monat(monat), fall, s);
             }
         }
     },
     [](Zweifälle& f) {
         Stillfortschritt fortschritt;
         allefälleneuberechnen(f.zustand, f.dienste, f.rechner, fortschritt, false);
     }},
    {"NeuerFall", "Das Anlegen von Personalfall 3 (2019)", false,
     [](Zweifälle& f) { f.zustand.stand.fallanzahl = 3; },
     [](Zweifälle& f) { fallanlegen(f.zustand, f.dienste); }},
};

struct Schreibstelle {
    std::string datei;
    std::uint64_t anfang;
};

// Runs the operation on a fresh case pair; the writes it made, in order.
std::vector<Schreibstelle> schreibstellen(const Vorgang& v, Ordnerstand& neu) {
    Zweifälle f;
    v.vorbereiten(f);
    std::vector<Schreibstelle> stellen;
    f.zustand.dateien.journal->störungsetzen([&](const fs::path& datei, std::uint64_t anfang) {
        stellen.push_back({datei.filename().string(), anfang});
        return std::error_code{};
    });
    v.ausführen(f);
    neu = f.falldateien();
    return stellen;
}

// The writes to fail at: the first, one in the middle, the master record's last and the last.
std::vector<std::size_t> stellenwählen(const std::vector<Schreibstelle>& stellen) {
    std::vector<std::size_t> nummern = {1, (stellen.size() + 1) / 2};
    for (std::size_t i = stellen.size(); i > 0; --i) {
        const std::string& d = stellen[i - 1].datei;
        if (d.size() > 3 && d.substr(d.size() - 3) == ".13") {
            nummern.push_back(i);
            break;
        }
    }
    nummern.push_back(stellen.size());
    return nummern;
}

class Allesodernichts : public testing::TestWithParam<Vorgang> {};

} // namespace

TEST_P(Allesodernichts, SchreibfehlerLässtDenAltenStand) {
    const Vorgang& v = GetParam();
    Ordnerstand neu;
    const auto stellen = schreibstellen(v, neu);
    ASSERT_GE(stellen.size(), 2u) << "the operation must write several records";
    for (const std::size_t nummer : stellenwählen(stellen)) {
        SCOPED_TRACE("Schreibfehler bei Schreibvorgang " + std::to_string(nummer) + " von " +
                     std::to_string(stellen.size()));
        Zweifälle f;
        v.vorbereiten(f);
        const Ordnerstand alt = f.falldateien();
        std::size_t zähler = 0;
        f.zustand.dateien.journal->störungsetzen([&](const fs::path&, std::uint64_t) {
            return ++zähler == nummer ? std::make_error_code(std::errc::no_space_on_device)
                                      : std::error_code{};
        });
        std::string text;
        try {
            v.ausführen(f);
        } catch (const Dateifehler& fehler) {
            text = fehler.what();
        }
        EXPECT_NE(text.find("kein Platz mehr auf dem Datenträger"), std::string::npos) << text;
        EXPECT_NE(text.find(v.meldung), std::string::npos) << text;
        EXPECT_NE(text.find(" wurde rückgängig gemacht; es wurde nichts geändert."), std::string::npos)
            << text;
        if (v.fallweise)
            EXPECT_EQ(fallweiseunterschiede(alt, neu, f.falldateien()), std::vector<std::string>{});
        else
            EXPECT_EQ(satzunterschiede(alt, f.falldateien()), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(vorgangsjournalpfad(f.user())));
    }
}

TEST_P(Allesodernichts, AbbruchLässtDenAltenOderDenNeuenStand) {
    const Vorgang& v = GetParam();
    Ordnerstand neu;
    const auto stellen = schreibstellen(v, neu);
    ASSERT_GE(stellen.size(), 2u);
    std::vector<std::size_t> nummern = stellenwählen(stellen);
    nummern.push_back(stellen.size() + 1); // past the last write: the operation ends as a whole
    for (const std::size_t nummer : nummern) {
        SCOPED_TRACE("Abbruch vor Schreibvorgang " + std::to_string(nummer) + " von " +
                     std::to_string(stellen.size()));
        Zweifälle f;
        v.vorbereiten(f);
        const Ordnerstand alt = f.falldateien();
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            std::size_t zähler = 0;
            f.zustand.dateien.journal->störungsetzen([&](const fs::path&, std::uint64_t) {
                if (++zähler == nummer) ::_exit(0);
                return std::error_code{};
            });
            try {
                v.ausführen(f);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        // A fresh opening of the user area, as the next start makes it.
        f.zustand.dateien.zurückgenommen.clear();
        jahröffnen(f.zustand);
        const bool ganz = nummer > stellen.size();
        if (ganz)
            EXPECT_EQ(satzunterschiede(neu, f.falldateien()), std::vector<std::string>{});
        else if (v.fallweise)
            EXPECT_EQ(fallweiseunterschiede(alt, neu, f.falldateien()), std::vector<std::string>{});
        else
            EXPECT_EQ(satzunterschiede(alt, f.falldateien()), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(vorgangsjournalpfad(f.user())));
        const auto& zeilen = f.zustand.dateien.zurückgenommen;
        if (ganz) {
            EXPECT_EQ(zeilen, std::vector<std::string>{});
        } else {
            ASSERT_EQ(zeilen.size(), 1u);
            EXPECT_EQ(zeilen[0].rfind(v.meldung, 0), 0u) << zeilen[0];
            const std::string ende =
                " wurde unterbrochen und rückgängig gemacht; bitte wiederholen Sie die Eingabe.";
            EXPECT_TRUE(zeilen[0].ends_with(ende)) << zeilen[0];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Vorgänge, Allesodernichts, testing::ValuesIn(vorgänge),
                         [](const testing::TestParamInfo<Vorgang>& info) {
                             return std::string(info.param.name);
                         });

// The recalculation of all cases stopped by a failed write names the cases done and the one undone.
TEST(Allesodernichts, NeuberechnungNenntDieErledigtenFälle) {
    Ordnerstand neu;
    const auto stellen = schreibstellen(vorgänge[3], neu);
    std::size_t ersterzweiter = 0;
    // The first write of case 2: record 2 of a month file.
    for (std::size_t i = 0; i < stellen.size() && ersterzweiter == 0; ++i)
        if (stellen[i].anfang == Monatssatz::satzlaenge) ersterzweiter = i + 1;
    ASSERT_GT(ersterzweiter, 0u);
    Zweifälle f;
    vorgänge[3].vorbereiten(f);
    std::size_t zähler = 0;
    f.zustand.dateien.journal->störungsetzen([&](const fs::path&, std::uint64_t) {
        return ++zähler == ersterzweiter ? std::make_error_code(std::errc::no_space_on_device)
                                         : std::error_code{};
    });
    std::string text;
    try {
        vorgänge[3].ausführen(f);
    } catch (const Dateifehler& fehler) {
        text = fehler.what();
    }
    EXPECT_NE(text.find("Die Neuberechnung von Personalfall 2 (2019) wurde rückgängig gemacht"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("Personalfall 1 ist neu berechnet; Personalfall 2 und die folgenden sind unverändert."),
        std::string::npos)
        << text;
}

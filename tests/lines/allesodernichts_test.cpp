// The operations that write several records of the case files, ended at a chosen record write: by a
// kill (a child process that ends there, then a fresh opening of the files) and by a failed write (a
// full disk). Every case file then holds the whole old state, or after a kill past the last write the
// whole new state, record by record; a failure names what was undone.

#include "../basis/haltendeskind.h"
#include "../basis/journalbau.h"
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

// What the next opening of the files says of a recalculation of all cases that was cut.
const std::string neuberechnungunterbrochen =
    "Die Neuberechnung aller Personalfälle des Jahres 2019 in der Ebene INFO wurde unterbrochen; "
    "ein Teil der Personalfälle ist neu berechnet, die übrigen noch nicht. Bitte rechnen Sie alle Fälle "
    "erneut durch.";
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
        } else if (v.fallweise) {
            // The recalculation of all cases is to run again, not an input to be repeated.
            ASSERT_EQ(zeilen.size(), 2u);
            EXPECT_EQ(zeilen[0].rfind(v.meldung, 0), 0u) << zeilen[0];
            EXPECT_TRUE(zeilen[0].ends_with(" wurde unterbrochen und rückgängig gemacht.")) << zeilen[0];
            EXPECT_EQ(zeilen[1], neuberechnungunterbrochen);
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

namespace {

// Ends the process as a kill would once `fall` cases are recalculated, between two case-years.
class Abbruchnachfall : public Neuberechnungsfortschritt {
public:
    explicit Abbruchnachfall(int fall) : fall_(fall) {}
    void fortschritt(int erledigt, int, const std::string&) override {
        if (erledigt == fall_) ::_exit(0);
    }

private:
    int fall_;
};

} // namespace

// The recalculation of all cases cut between two case-years: the first case is recalculated, the
// second is as it was, and the next opening of the files says that the recalculation was cut and is
// to run again.
TEST(Allesodernichts, NeuberechnungZwischenZweiFällenAbgebrochen) {
    Ordnerstand neu;
    schreibstellen(vorgänge[3], neu);
    Zweifälle f;
    vorgänge[3].vorbereiten(f);
    const Ordnerstand alt = f.falldateien();
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        Abbruchnachfall fortschritt(1);
        try {
            allefälleneuberechnen(f.zustand, f.dienste, f.rechner, fortschritt, false);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    f.zustand.dateien.zurückgenommen.clear();
    jahröffnen(f.zustand);
    EXPECT_EQ(fallweiseunterschiede(alt, neu, f.falldateien()), std::vector<std::string>{});
    EXPECT_NE(satzunterschiede(alt, f.falldateien()), std::vector<std::string>{});
    EXPECT_EQ(f.zustand.dateien.zurückgenommen, std::vector<std::string>{neuberechnungunterbrochen});
    // Said once.
    f.zustand.dateien.zurückgenommen.clear();
    jahröffnen(f.zustand);
    EXPECT_EQ(f.zustand.dateien.zurückgenommen, std::vector<std::string>{});
}

// Two programs on one user area: the first is held in the middle of an operation on the records (a
// month store, the carry, the recalculation of all cases, a new case). The second's start leaves its
// journal and every file alone, says so and ends on "Abbrechen"; once the first has ended, every
// case file is the operation's result, record by record, and the next start has nothing to say.
TEST_P(Allesodernichts, ZweiterStartLässtDenLaufendenVorgangInRuhe) {
    const Vorgang& v = GetParam();
    Ordnerstand neu;
    const auto stellen = schreibstellen(v, neu);
    ASSERT_GE(stellen.size(), 2u);
    Zweifälle f;
    v.vorbereiten(f);
    Haltendeskind erster([&](const std::function<void()>& halt) {
        std::size_t zähler = 0;
        f.zustand.dateien.journal->störungsetzen([&](const fs::path&, std::uint64_t) {
            if (++zähler == (stellen.size() + 1) / 2) halt();
            return std::error_code{};
        });
        v.ausführen(f);
    });
    ASSERT_TRUE(erster.angehalten());
    const Ordnerstand mittendrin = ordnerinhalt(f.ordner.pfad());
    ASSERT_TRUE(fs::exists(vorgangsjournalpfad(f.user())));

    {
        Neustart zweiter;
        zweiter.meldungen.antworten = {antwortabbrechen};
        EXPECT_FALSE(zweiter.starten(f.ordner.pfad()));
        const auto texte = zweiter.texte("Anderes Programm");
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_NE(
            texte[0].find("Im Benutzerbereich „" + f.user().string() +
                          "“ arbeitet gerade ein anderes Programm (ein zweites Verdanto auf diesem oder "
                          "einem anderen Rechner): „" +
                          std::string(v.meldung)),
            std::string::npos)
            << texte[0];
        EXPECT_EQ(zweiter.meldungen.aufrufe.back().knoepfe, Knoepfe::wiederholenabbrechen);
    }
    EXPECT_EQ(unterschiede(ordnerinhalt(f.ordner.pfad()), mittendrin), std::vector<std::string>{});

    EXPECT_EQ(erster.fortsetzen(), 0);
    EXPECT_EQ(satzunterschiede(neu, f.falldateien()), std::vector<std::string>{});
    Neustart dritter;
    ASSERT_TRUE(dritter.starten(f.ordner.pfad()));
    EXPECT_EQ(dritter.texte("Unterbrochener Vorgang"), std::vector<std::string>{});
    EXPECT_EQ(satzunterschiede(neu, f.falldateien()), std::vector<std::string>{});
}

namespace {

struct Unanwendbaresjournal {
    const char* was;
    Journaleintrag eintrag; // after a sound one that puts back record 2 of the March file
    const char* grund;
    std::function<void(const fs::path& user, const fs::path& aussen)> vorbereiten;
};

} // namespace

// A journal the program cannot apply (an entry for a link, a folder, a name leaving the folder, a
// place beyond a file's end) does not block the user area: the start sets it aside and says so,
// names the files whose state is uncertain, and the next month store succeeds.
TEST(Allesodernichts, UnanwendbaresJournalHindertKeineSpeicherung) {
    const std::vector<Unanwendbaresjournal> fälle = {
        {"Verweis",
         {false, "Verweis.dat", 0, "alt"},
         "„Verweis.dat“ ist ein Verweis auf einen anderen Ort",
         [](const fs::path& user, const fs::path& aussen) {
             fs::create_symlink(aussen, user / "Verweis.dat");
         }},
        {"Ordner",
         {false, "Backup1", 0, "alt"},
         "„Backup1“ ist ein Ordner",
         [](const fs::path& user, const fs::path&) { fs::create_directories(user / "Backup1"); }},
        {"Hinauf", {false, "../aussen.dat", 0, "alt"}, "es nennt „../aussen.dat“", {}},
        {"Absolut", {true, "/aussen.dat", 0, {}}, "es nennt „/aussen.dat“", {}},
        {"JenseitsDesEndes",
         {false, "G2019I.5", 1u << 30, "alt"},
         "es nennt eine Stelle jenseits des Endes der Datei „G2019I.5“",
         {}},
    };
    for (const Unanwendbaresjournal& fall : fälle) {
        SCOPED_TRACE(fall.was);
        Zweifälle f;
        const fs::path aussen = f.ordner.datei("aussen.dat", "bleibt");
        if (fall.vorbereiten) fall.vorbereiten(f.user(), aussen);
        const Ordnerstand alt = f.falldateien();
        Journalbau bau("Die Berechnung von Personalfall 2 (März 2019)");
        const std::size_t länge = Monatssatz::satzlaenge;
        bau.eintrag({true, "G2019I.3", 2 * länge, {}})
            .eintrag({false, "G2019I.3", länge, std::string(länge, 'z')})
            .eintrag(fall.eintrag);
        f.ordner.datei("User001/.vorgangsjournal", bau.text());

        Neustart start;
        ASSERT_TRUE(start.starten(f.ordner.pfad()));
        start.zustand.dateien.allesschließen();
        const auto texte = start.texte("Unterbrochener Vorgang");
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_NE(
            texte[0].find("(„Die Berechnung von Personalfall 2 (März 2019)“) kann nicht ausgeführt werden: " +
                          std::string(fall.grund)),
            std::string::npos)
            << texte[0];
        EXPECT_NE(texte[0].find("teils den neuen Stand haben: „G2019I.3“"), std::string::npos) << texte[0];
        EXPECT_NE(texte[0].find("Abgelehntes-Vorgangsprotokoll.txt"), std::string::npos) << texte[0];
        EXPECT_EQ(satzunterschiede(alt, f.falldateien()), std::vector<std::string>{});
        EXPECT_EQ(Testordner::inhalt(aussen), "bleibt");
        EXPECT_EQ(Testordner::inhalt(f.user() / "Abgelehntes-Vorgangsprotokoll.txt"), bau.text());

        // The next month store.
        f.zustand.stand.bisdezember = false;
        f.betragtippen(3, 432100);
        EXPECT_NO_THROW(f.rechner.monatneuberechnen(f.zustand));
        EXPECT_NE(satzunterschiede(alt, f.falldateien()), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(vorgangsjournalpfad(f.user())));
    }
}

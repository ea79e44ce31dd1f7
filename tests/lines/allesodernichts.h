#pragma once
// The harness of the operations that write several records of a user area, ended at a chosen
// record write: by a kill (a child process that ends there, then a fresh opening of the files) and
// by a failed write (a full disk). Every file of the user area then holds the whole old state, or
// after a kill past the last write the whole new state, record by record; a failure names what was
// undone. A writer is a row (Vorgang) of a table; the tables of the writers above the program
// lines (assistants, pages, the main window's wiring) lie in the test folders of their floors.

#include "../basis/abbruchkind.h"
#include "../calc/rechenfall.h"
#include "../casefiles/fallbestand.h"
#include "eingabefall.h"

#include "basis/vorgangsjournal.h"
#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"
#include "lines/zeileneingabe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace verdanto::test {

inline Rechenfall::Eingaben allesodernichtsangestellter(int fall) {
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
            jahrrechnen(allesodernichtsangestellter(fall));
        }
        meldungen.aufrufe.clear();
    }
    std::filesystem::path user() const { return ordner / "User001"; }
    // Every file of the user area (see bereichsinhalt).
    Ordnerstand bereich() const { return bereichsinhalt(user()); }
    // The case files of every layer.
    Ordnerstand falldateien() const {
        Ordnerstand stand;
        for (const auto& [name, inhalt] : bereich())
            if (name.rfind("G2019", 0) == 0) stand.emplace_back(name, inhalt);
        return stand;
    }
    // Month `monat` of case `fall` loaded, as the user finds it on switching there. (A choice in an
    // option box on the last case first appends a new case, an operation of its own.)
    void monatladen(int monat, int fall = 2) {
        zustand.stand.fallnummer = fall;
        zustand.stand.aktmonat = monat;
        zustand.rechnung.zeilenauswahl[0] = static_cast<std::int16_t>(fall - 1);
        fallmonatholen(zustand, dienste);
    }
    // Month `monat` of case 2 with a new amount typed, as the input does it.
    void betragtippen(int monat, std::int32_t betrag) {
        monatladen(monat);
        eingabe(zustand.rechnung, 16, betrag);
        zustand.rechnung.änderung = Änderung{};
        zustand.rechnung.änderung.änderungscode = 216;
        zustand.rechnung.änderung.änderungsbetrag = betrag;
    }
};

// The services a line input of the main window has, on the case pair.
struct Zeilendienste {
    Zweifälle& f;
    Stufenzähler handlerdienste;
    Programmzeilenhandler handler{f.meldungen, handlerdienste};
    Ansichtaufzeichnung ansicht;
    Monatslauf lauf{f.rechner.lauf(f.zustand)};
    Zeileneingabe eingabe{lauf, handler, f.dienste, ansicht};
    explicit Zeilendienste(Zweifälle& fälle) : f(fälle) {}
    Eingabeende wählen(int zeile, int option) { return zeileneingabeverarbeiten(eingabe, zeile, option); }
};

// The record length of a file of the user area, for naming the records that differ: a case file's,
// else the whole file counts as one.
inline std::size_t allesodernichtssatzlänge(const std::string& name, std::size_t größe) {
    if (name.size() > 3 && name.substr(name.size() - 3) == ".13" && name[0] == 'G')
        return Stammsatz::satzlaenge;
    if (name.rfind("G20", 0) == 0) return Monatssatz::satzlaenge;
    return std::max<std::size_t>(größe, 1);
}

// Where two states of the files differ: file and record.
inline std::vector<std::string> satzunterschiede(const Ordnerstand& soll, const Ordnerstand& ist) {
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
        const std::size_t n = std::max(a->size(), b->size());
        const std::size_t länge = allesodernichtssatzlänge(name, n);
        for (std::size_t anfang = 0; anfang < n; anfang += länge) {
            const auto teil = [&](const std::string* s) {
                return anfang < s->size() ? s->substr(anfang, länge) : std::string();
            };
            if (teil(a) != teil(b)) sätze.push_back(name + " Satz " + std::to_string(anfang / länge + 1));
        }
    }
    return sätze;
}

// For an operation run case by case: every case's records, in every case file, are all old or all
// new.
inline std::vector<std::string> fallweiseunterschiede(const Ordnerstand& alt, const Ordnerstand& neu,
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

// What the next opening of the files says of a recalculation of all cases that was cut.
inline const std::string neuberechnungunterbrochen =
    "Die Neuberechnung aller Personalfälle des Jahres 2019 in der Ebene INFO wurde unterbrochen; "
    "ein Teil der Personalfälle ist neu berechnet, die übrigen noch nicht. Bitte rechnen Sie alle Fälle "
    "erneut durch.";

// A writer of the table.
struct Vorgang {
    const char* name;    // of the test (ASCII letters)
    const char* meldung; // what the message of an undone operation names (its beginning)
    bool fallweise;      // one operation per case: the cases before the one cut short are new
    std::function<void(Zweifälle&)> vorbereiten;
    std::function<void(Zweifälle&)> ausführen;
    // The opening of the files does it again (defaults of a file that holds none): after a kill the
    // opening puts the old state back and writes the new one whole.
    bool öffnenwiederholt = false;
};

inline std::ostream& operator<<(std::ostream& aus, const Vorgang& v) {
    return aus << v.name;
}

inline std::string vorgangsname(const testing::TestParamInfo<Vorgang>& info) {
    return info.param.name;
}

struct Schreibstelle {
    std::string datei;
    std::uint64_t anfang;
};

// Runs the operation on a fresh case pair; the writes it made in the user area, in order, and the
// files as it left them.
inline std::vector<Schreibstelle> schreibstellen(const Vorgang& v, Ordnerstand& neu) {
    Zweifälle f;
    v.vorbereiten(f);
    std::vector<Schreibstelle> stellen;
    f.zustand.dateien.journal->störungsetzen([&](const std::filesystem::path& datei, std::uint64_t anfang) {
        stellen.push_back({datei.filename().string(), anfang});
        return std::error_code{};
    });
    v.ausführen(f);
    neu = f.bereich();
    return stellen;
}

// The writes to fail at: the first, one in the middle, the master record's last and the last.
inline std::vector<std::size_t> stellenwählen(const std::vector<Schreibstelle>& stellen) {
    std::vector<std::size_t> nummern = {1, (stellen.size() + 1) / 2};
    for (std::size_t i = stellen.size(); i > 0; --i) {
        const std::string& d = stellen[i - 1].datei;
        if (d.size() > 3 && d.substr(d.size() - 3) == ".13") {
            nummern.push_back(i);
            break;
        }
    }
    nummern.push_back(stellen.size());
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
    return nummern;
}

// A failed write at each chosen write: every file of the user area as before, the journal gone, and
// the message (thrown or shown) names the full disk and the operation undone.
inline void schreibfehlerprüfen(const Vorgang& v) {
    Ordnerstand neu;
    const auto stellen = schreibstellen(v, neu);
    ASSERT_GE(stellen.size(), 2u) << "the operation must write several records";
    for (const std::size_t nummer : stellenwählen(stellen)) {
        SCOPED_TRACE("Schreibfehler bei Schreibvorgang " + std::to_string(nummer) + " von " +
                     std::to_string(stellen.size()));
        Zweifälle f;
        v.vorbereiten(f);
        const Ordnerstand alt = f.bereich();
        // Where the program works (case, month, layer, case count): the next input stores there.
        const Arbeitsstand stand = f.zustand.stand;
        f.meldungen.aufrufe.clear();
        std::size_t zähler = 0;
        f.zustand.dateien.journal->störungsetzen([&](const std::filesystem::path&, std::uint64_t) {
            return ++zähler == nummer ? std::make_error_code(std::errc::no_space_on_device)
                                      : std::error_code{};
        });
        std::string text;
        try {
            v.ausführen(f);
        } catch (const Dateifehler& fehler) {
            text = fehler.what();
        }
        // A writer that reports the failure itself shows it.
        if (text.empty()) text = f.meldungen.letztertext();
        EXPECT_NE(text.find("kein Platz mehr auf dem Datenträger"), std::string::npos) << text;
        EXPECT_NE(text.find(v.meldung), std::string::npos) << text;
        EXPECT_NE(text.find(" wurde rückgängig gemacht; es wurde nichts geändert."), std::string::npos)
            << text;
        if (v.fallweise)
            EXPECT_EQ(fallweiseunterschiede(alt, neu, f.bereich()), std::vector<std::string>{});
        else
            EXPECT_EQ(satzunterschiede(alt, f.bereich()), std::vector<std::string>{});
        EXPECT_FALSE(std::filesystem::exists(vorgangsjournalpfad(f.user())));
        EXPECT_EQ(f.zustand.stand.aktmonat, stand.aktmonat);
        EXPECT_EQ(f.zustand.stand.fallnummer, stand.fallnummer);
        EXPECT_EQ(f.zustand.stand.fallanzahl, stand.fallanzahl);
        EXPECT_EQ(f.zustand.stand.arbeitsebene, stand.arbeitsebene);
    }
}

// A kill before each chosen write and past the last: after a fresh opening every file of the user
// area is as before, or as the whole operation left it; the opening names the operation it undid.
inline void abbruchprüfen(const Vorgang& v) {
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
        const Ordnerstand alt = f.bereich();
        ASSERT_EQ(imkindausführen([&] {
                      f.zustand.dateien.journal->störungsetzen(Abbruchvor(nummer));
                      v.ausführen(f);
                  }),
                  0);
        // A fresh opening of the user area, as the next start makes it.
        f.zustand.dateien.zurückgenommen.clear();
        jahröffnen(f.zustand);
        const bool ganz = nummer > stellen.size();
        if (ganz || v.öffnenwiederholt)
            EXPECT_EQ(satzunterschiede(neu, f.bereich()), std::vector<std::string>{});
        else if (v.fallweise)
            EXPECT_EQ(fallweiseunterschiede(alt, neu, f.bereich()), std::vector<std::string>{});
        else
            EXPECT_EQ(satzunterschiede(alt, f.bereich()), std::vector<std::string>{});
        EXPECT_FALSE(std::filesystem::exists(vorgangsjournalpfad(f.user())));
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

} // namespace verdanto::test

// A test program's table of writers, each under a failed write and a kill at the chosen writes; the
// fixture `Allesodernichts` takes further checks of the same rows.
#define ALLESODERNICHTSTABELLE(name, tabelle)                                                                \
    class Allesodernichts : public testing::TestWithParam<::verdanto::test::Vorgang> {};                     \
    TEST_P(Allesodernichts, SchreibfehlerLässtDenAltenStand) {                                               \
        ::verdanto::test::schreibfehlerprüfen(GetParam());                                                   \
    }                                                                                                        \
    TEST_P(Allesodernichts, AbbruchLässtDenAltenOderDenNeuenStand) {                                         \
        ::verdanto::test::abbruchprüfen(GetParam());                                                         \
    }                                                                                                        \
    INSTANTIATE_TEST_SUITE_P(name, Allesodernichts, testing::ValuesIn(tabelle),                              \
                             ::verdanto::test::vorgangsname)

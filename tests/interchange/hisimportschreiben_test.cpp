/*
 * Runs whole imports of the newer layout against a user area on disk and checks what is stored
 * afterwards. The fixture starts the area, writes the input under `Eingang` and calls
 * `fälleimportieren`; the tests then read records back through the open files, compare raw bytes
 * per layer, or compare folder snapshots. Snapshots of the whole folder have to be taken after the
 * input file is written, or that file would count as a change. The later tests interrupt the
 * import through a callback asked at each file step, once by returning an error and once by ending
 * a child process.
 */
#include "../basis/abbruchkind.h"
#include "../calc/rechenfall.h"
#include "../casefiles/fallbestand.h"
#include "hissatz.h"

#include "basis/vorgangsjournal.h"
#include "casefiles/einstellungssatz.h"
#include "casefiles/falldateiregister.h"
#include "interchange/hisimport.h"
#include "interchange/hisimportschreiben.h"
#include "lines/fallneurechnung.h"

#include <gtest/gtest.h>

#include <map>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

std::string satz(int startmonat, const std::string& name, std::map<int, std::string> felder = {},
                 const std::string& ende = "\r\n") {
    return hissatz(startmonat, name, std::move(felder), ende);
}

// Keeps every progress call with its count and text, so a test can check their order and also that
// a rejected file reported no progress at all.
class Zähler : public Importfortschritt {
public:
    std::vector<std::pair<int, std::string>> schritte;
    void fortschritt(int fälle, const std::string& text) override { schritte.emplace_back(fälle, text); }
};

// A started user area of 2019 with `fälle` cases.
struct Importfall : Rechenfall {
    // The area starts with one case; switching to each number from 2 up adds the others. That
    // leaves the last case selected, so number 1 is set again and its month loaded, otherwise the
    // working state would belong to another case. Messages are cleared last so that tests count
    // only those of the import.
    explicit Importfall(int fälle = 1) {
        zustand.stand.bisdezember = true;
        for (int fall = 2; fall <= fälle; ++fall)
            fallwechseln(zustand, dienste, fall);
        zustand.stand.fallnummer = 1;
        fallmonatholen(zustand, dienste);
        meldungen.aufrufe.clear();
    }
    fs::path user() const { return ordner / "User001"; }

    Importbericht importieren(const std::string& inhalt, int einfügen = 1,
                              const std::string& name = "import.dat", const Umbaustörung& störung = {}) {
        const fs::path datei = ordner.datei("Eingang/" + name, inhalt);
        return fälleimportieren(zustand, dienste, rechner, hislayout2007(), datei.string(), einfügen, zähler,
                                störung);
    }
    // Record `fall` of the registry file of layer `ebene` and number `nummer` (13: master).
    std::string satzbytes(int ebene, int nummer, int fall) const {
        // Reads the file on disk instead of going through the open files, so it can reach every
        // layer. Records have a fixed length: case 3 starts at 2 times `satzlänge`. A case beyond
        // the end, or a layer and number not in the registry, gives an empty string.
        for (const Falldatei& d : falldateiendesjahres(2019)) {
            if (d.ebene != ebene || d.nummer != nummer) continue;
            const std::string inhalt = Testordner::inhalt(user() / d.name);
            const auto von = static_cast<std::size_t>(fall - 1) * d.satzlänge;
            return von >= inhalt.size() ? std::string() : inhalt.substr(von, d.satzlänge);
        }
        return {};
    }
    // `satzzahl` returns the size of the layer's master file in bytes, or 0 if the registry has
    // none; dividing by the record length gives the number of cases.
    std::size_t fallzahl(int ebene) const { return satzzahl(ebene) / Stammsatz::satzlaenge; }
    std::size_t satzzahl(int ebene) const {
        for (const Falldatei& d : falldateiendesjahres(2019))
            if (d.ebene == ebene && d.nummer == 13) return fs::file_size(user() / d.name);
        return 0;
    }
    Monatssatz monat(int fall, int monatsindex) {
        return satzholen<Monatssatz>(zustand.dateien.monat(monatsindex + 1), fall);
    }
    Stammsatz stammvon(int fall) { return satzholen<Stammsatz>(zustand.dateien.stamm(), fall); }

    Zähler zähler;
};

// The stored name is padded on the right, so it is trimmed before comparing.
std::string name(const Stammsatz& s) {
    return std::string(rechtstrimmen(s.fallname.view()));
}

// The example of one case, insertion 1, and a file of case A (January to December) and case B
// (January): exactly these two cases, in all three layers, the settings counting 2.
TEST(Fälleimportieren, JahresfallUndJanuarfall) {
    Importfall f;
    std::string datei;
    // Field 50 carries a different value in each month and comes back in row 27, so a month stored
    // in the wrong place or overwritten by carrying forward would be noticed.
    for (int m = 0; m < 12; ++m)
        datei += satz(m, "A", {{50, std::to_string(m)}});
    datei += satz(0, "B", {{50, "40"}});
    const Importbericht b = f.importieren(datei);
    ASSERT_TRUE(b.importiert) << f.meldungen.letztertext();
    EXPECT_EQ(b.fälle, 2);
    EXPECT_TRUE(b.korrekturen.empty());
    EXPECT_TRUE(f.meldungen.aufrufe.empty()) << f.meldungen.letztertext();
    EXPECT_EQ(f.zähler.schritte,
              (std::vector<std::pair<int, std::string>>{{1, "1 importierte Personalfälle"},
                                                        {2, "2 importierte Personalfälle"}}));
    EXPECT_EQ(f.zustand.stand.fallanzahl, 2);
    for (int ebene = 0; ebene <= 2; ++ebene)
        EXPECT_EQ(f.fallzahl(ebene), 2u) << ebene;
    // The counters per year start with 2015, so 2019 is index 4.
    EXPECT_EQ(satzholen<Einstellungssatz>(f.zustand.dateien.einstellungen(), 1).fälleprojahr[2019 - 2015], 2);
    EXPECT_EQ(name(f.stammvon(1)), "A");
    EXPECT_EQ(name(f.stammvon(2)), "B");
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(f.monat(1, m).auswahlelement(27), m) << m;
        EXPECT_EQ(f.monat(1, m).auswahlelement(20), m) << m;
        // B's later months are carried from its January.
        EXPECT_EQ(f.monat(2, m).auswahlelement(27), 40) << m;
    }
    // The insertion case is shown, loaded afresh.
    EXPECT_EQ(f.zustand.stand.fallnummer, 1);
    EXPECT_EQ(f.zustand.rechnung.aktstammsatz.fallname.view().substr(0, 1), "A");
}

TEST(Fälleimportieren, ZwölfJanuareZwölfFälle) {
    Importfall f;
    std::string datei;
    // Start month 0 always opens a new case, so twelve such records are twelve cases and not the
    // months of one. The area has to grow from 1 case to 12 in every layer.
    for (int i = 1; i <= 12; ++i)
        datei += satz(0, "F" + std::to_string(i));
    ASSERT_TRUE(f.importieren(datei).importiert) << f.meldungen.letztertext();
    EXPECT_EQ(f.zustand.stand.fallanzahl, 12);
    for (int ebene = 0; ebene <= 2; ++ebene)
        EXPECT_EQ(f.fallzahl(ebene), 12u);
    EXPECT_EQ(name(f.stammvon(12)), "F12");
}

// Insertion 2 in a user area of four cases, a file of two: cases 2 and 3 of the working layer are
// replaced; cases 1 and 4 of every layer and cases 2 and 3 of the other layers keep every byte.
TEST(Fälleimportieren, ÜberBestehendeFälle) {
    Importfall f(4);
    const int arbeitsebene = f.zustand.stand.arbeitsebene;
    // Holds 3 layers times 13 files times 4 cases, 156 records, keyed by layer, file number and
    // case.
    std::map<std::tuple<int, int, int>, std::string> vorher;
    for (int ebene = 0; ebene <= 2; ++ebene)
        for (int nummer = 1; nummer <= 13; ++nummer)
            for (int fall = 1; fall <= 4; ++fall)
                vorher[{ebene, nummer, fall}] = f.satzbytes(ebene, nummer, fall);
    const Importbericht b = f.importieren(satz(0, "Neu2", {{50, "7"}}) + satz(0, "Neu3", {{50, "8"}}), 2);
    ASSERT_TRUE(b.importiert) << f.meldungen.letztertext();
    EXPECT_EQ(f.zustand.stand.fallanzahl, 4);
    for (int ebene = 0; ebene <= 2; ++ebene) {
        EXPECT_EQ(f.fallzahl(ebene), 4u);
        for (int nummer = 1; nummer <= 13; ++nummer)
            for (int fall = 1; fall <= 4; ++fall) {
                // Two cases inserted at 2 cover cases 2 and 3. Although the file brings only
                // January, all 13 records of each have to differ, because the later months are
                // carried from it and the master record is new.
                const bool ersetzt = ebene == arbeitsebene && (fall == 2 || fall == 3);
                if (!ersetzt)
                    EXPECT_EQ(f.satzbytes(ebene, nummer, fall), (vorher[{ebene, nummer, fall}]))
                        << ebene << " " << nummer << " " << fall;
                else
                    EXPECT_NE(f.satzbytes(ebene, nummer, fall), (vorher[{ebene, nummer, fall}]))
                        << ebene << " " << nummer << " " << fall;
            }
    }
    EXPECT_EQ(name(f.stammvon(2)), "Neu2");
    EXPECT_EQ(name(f.stammvon(3)), "Neu3");
    EXPECT_EQ(f.monat(3, 11).auswahlelement(27), 8);
    EXPECT_EQ(f.zustand.stand.fallnummer, 2);
}

// January and March only: February is carried from January, April to December from March, and the
// two imported months stay as read.
TEST(Fälleimportieren, FortschreibungNieÜberEinenImportiertenMonat) {
    Importfall f;
    ASSERT_TRUE(f.importieren(satz(0, "A", {{50, "5"}}) + satz(2, "A", {{50, "9"}})).importiert)
        << f.meldungen.letztertext();
    const int erwartet[12] = {5, 5, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(f.monat(1, m).auswahlelement(27), erwartet[m]) << m;
}

// An imported month is stored as the calculation stores it: calculating it again from the working
// state changes no byte.
TEST(Fälleimportieren, ImportierterMonatIstGerechnet) {
    Importfall f;
    ASSERT_TRUE(f.importieren(satz(0, "A", {{10, "250000"}, {16, "4000"}, {15, "1"}})).importiert);
    const Monatssatz importiert = f.monat(1, 0);
    // Without this the comparison at the end could pass on a month that was never calculated,
    // before and after alike.
    EXPECT_NE(importiert.rechenwerte, Monatssatz{}.rechenwerte);
    f.zustand.stand.fallnummer = 1;
    f.zustand.stand.aktmonat = 1;
    fallmonatholen(f.zustand, f.dienste);
    // Row 20 holds the month index, 0 for January, whereas `aktmonat` above counts from 1. The row
    // and the empty change record put the working state in the form the import calculated from; a
    // difference here would show as a changed byte.
    f.zustand.rechnung.zeilenauswahl[20] = 0;
    f.zustand.rechnung.änderung = Änderung{};
    fallmonatneuberechnen(f.zustand, f.rechner);
    EXPECT_EQ(f.monat(1, 0), importiert);
}

TEST(Fälleimportieren, KorrekturenAmEnde) {
    Importfall f;
    // A value out of range is corrected and does not stop the import, unlike the unreadable
    // amounts further down. Field 4 of the file is reported under its row on screen, Zeile 2.
    const Importbericht b = f.importieren(satz(0, "A", {{4, "17"}}));
    ASSERT_TRUE(b.importiert);
    EXPECT_EQ(b.korrekturen,
              std::vector<std::string>{
                  "Datensatz 1, Bundesland (Zeile 2) korrigiert von 17 auf 0 (Dateizeile 1)\r"});
    // They come back in the report; no message box holds them.
    EXPECT_TRUE(f.meldungen.aufrufe.empty()) << f.meldungen.letztertext();
}

TEST(Fälleimportieren, LfUndCrLfGleich) {
    Importfall a;
    Importfall b;
    ASSERT_TRUE(a.importieren(satz(0, "A", {}, "\r\n") + satz(3, "A", {{50, "3"}}, "\r\n")).importiert);
    // NUL bytes after the last record are accepted as the end of the file; only further data after
    // a NUL leads to a rejection.
    ASSERT_TRUE(b.importieren(satz(0, "A", {}, "\n") + satz(3, "A", {{50, "3"}}, "\n") + std::string(3, '\0'))
                    .importiert);
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(a.monat(1, m), b.monat(1, m)) << m;
    EXPECT_EQ(a.stammvon(1), b.stammvon(1));
}

// A file that cannot be imported changes no file of the user area and says why.
TEST(Fälleimportieren, SchlechteDateienÄndernNichts) {
    // An empty `datei` means that no file is written, and `realsperren` locks the layer REAL and
    // makes it the working layer.
    struct Fall {
        const char* name;
        std::string datei;
        std::string inhalt;
        std::string titel;
        std::string text; // with <p> for the path
        bool realsperren = false;
    };
    const std::string gut = satz(0, "A");
    const std::string falsch = "Bei der Datei \r<p>\r handelt es sich nicht um eine \rImportdatei. Benötigt "
                               "wird eine Datei namens import.dat";
    const auto nicht = [](const std::string& zeile) {
        return "Die Datei <p> wurde nicht importiert.\r" + zeile + "\rEs wurde nichts verändert.";
    };
    const Fall fälle[] = {
        {"Großbuchstaben", "IMPORT.DAT", gut, "Falsche Datei", falsch},
        {"txt", "import.txt", gut, "Falsche Datei", falsch},
        {"Byte-Order-Mark", "import.dat", "\xef\xbb\xbf" + gut, "Falsche Datei", falsch},
        {"Semikolon vorn", "import.dat", ";" + gut, "Falsche Datei", falsch},
        {"Leerzeichen vorn", "import.dat", " " + gut, "Falsche Datei", falsch},
        {"fehlt", "", "", importtitel, nicht("Die Datei ist nicht vorhanden oder nicht lesbar.")},
        {"leer", "import.dat", "", importtitel, nicht("Zeile 1: Die Datei ist leer.")},
        {"Startmonat -1", "import.dat", gut + "-1;A\r\n", importtitel,
         nicht("Zeile 2: Feld 1 (Angabe des Startmonats): „-1“ ist kein Startmonat aus Ziffern.")},
        {"Startmonat a", "import.dat", gut + "a;A\r\n", importtitel,
         nicht("Zeile 2: Feld 1 (Angabe des Startmonats): „a“ ist kein Startmonat aus Ziffern.")},
        {"erster Satz setzt fort", "import.dat", satz(3, "A"), importtitel,
         nicht("Zeile 1: Der erste Datensatz setzt einen Personalfall fort (Startmonat 3); ein Personalfall "
               "beginnt mit dem Startmonat 0.")},
        {"Tausenderpunkt", "import.dat", gut + satz(0, "B", {{10, "1.234,56"}}), importtitel,
         nicht("Zeile 2: Feld 11 (Grundgehalt): „1.234,56“ ist kein Betrag im zulässigen Bereich.")},
        {"über 32 Bit", "import.dat", gut + satz(0, "B", {{10, "99999999999"}}), importtitel,
         nicht("Zeile 2: Feld 11 (Grundgehalt): „99999999999“ ist kein Betrag im zulässigen Bereich.")},
        {"nach NUL", "import.dat", gut + std::string(1, '\0') + "0;B", importtitel,
         nicht("Zeile 2: Nach einem NUL-Zeichen folgen weitere Daten.")},
        {"abgeschnitten", "import.dat", gut + gut.substr(0, 60), importtitel,
         nicht("Zeile 2: Der letzte Datensatz ist unvollständig: die Datei ist abgeschnitten.")},
        {"REAL gesperrt", "import.dat", gut, "REAL gesperrt",
         "Da die Arbeitsebene REAL derzeit gesperrt ist, können keine Personalfälle in REAL importiert "
         "werden.",
         true},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Importfall f;
        if (fall.realsperren) {
            f.zustand.stand.akteinstellungssatz.realgesperrt = 1;
            f.zustand.stand.arbeitsebene = ebenereal;
        }
        const Ordnerstand vorher = ordnerinhalt(f.ordner.pfad());
        const fs::path pfad =
            fall.datei.empty() ? f.ordner / "Eingang/fehlt.dat" : f.ordner / ("Eingang/" + fall.datei);
        if (!fall.datei.empty()) f.ordner.datei("Eingang/" + fall.datei, fall.inhalt);
        const Ordnerstand mitdatei = ordnerinhalt(f.ordner.pfad());
        // Called directly because the fixture's `importieren` writes the file first, which would
        // rule out the case of a missing file.
        const Importbericht b =
            fälleimportieren(f.zustand, f.dienste, f.rechner, hislayout2007(), pfad.string(), 1, f.zähler);
        EXPECT_FALSE(b.importiert);
        EXPECT_EQ(unterschiede(ordnerinhalt(f.ordner.pfad()), mitdatei), std::vector<std::string>{});
        ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
        EXPECT_EQ(f.meldungen.aufrufe[0].titel, fall.titel);
        std::string text = fall.text;
        // The text for the locked layer contains no path, and replacing at `npos` would throw.
        if (const auto p = text.find("<p>"); p != std::string::npos) text.replace(p, 3, pfad.string());
        EXPECT_EQ(f.meldungen.aufrufe[0].text, text);
        EXPECT_TRUE(f.zähler.schritte.empty());
        (void)vorher;
    }
}

// A write failure at any step leaves every file as it was, with a message.
TEST(Fälleimportieren, SchreibfehlerÄndertNichts) {
    int versuche = 0;
    // Each round uses a new area and fails one later step: 1, 20, 39 and so on. Once n exceeds the
    // number of counted steps nothing fails, the import succeeds and the loop ends. The limit of
    // 40 rounds keeps an import that never succeeds from looping forever.
    for (int n = 1;; n += 19, ++versuche) {
        Importfall f;
        const fs::path datei = f.ordner.datei("Eingang/import.dat", satz(0, "A") + satz(0, "B"));
        const Ordnerstand vorher = ordnerinhalt(f.ordner.pfad());
        int zähler = 0;
        const Umbaustörung störung = [&](Umbauschritt s, const fs::path&) -> std::error_code {
            // Removals are neither counted nor made to fail, so n numbers the other steps only.
            if (s == Umbauschritt::entfernen) return {};
            return ++zähler == n ? std::make_error_code(std::errc::io_error) : std::error_code{};
        };
        const Importbericht b = fälleimportieren(f.zustand, f.dienste, f.rechner, hislayout2007(),
                                                 datei.string(), 1, f.zähler, störung);
        if (b.importiert) break;
        EXPECT_EQ(unterschiede(ordnerinhalt(f.ordner.pfad()), vorher), std::vector<std::string>{}) << n;
        EXPECT_EQ(f.zustand.stand.fallanzahl, 1);
        EXPECT_NE(f.meldungen.letztertext().find("Es wurde nichts verändert."), std::string::npos);
        ASSERT_LT(versuche, 40);
    }
    // At least two rounds must have failed, which means the import has 20 or more counted steps;
    // otherwise the loop would have tested next to nothing.
    EXPECT_GT(versuche, 1);
}

// The case files of a user area (they hold no path of the folder, so two folders compare).
Ordnerstand falldateienvon(const fs::path& user) {
    Ordnerstand stand;
    // `rfind` from position 0 tests only the start of the name, so journal, settings and other
    // files are left out.
    for (auto& [name, inhalt] : bereichsinhalt(user))
        if (name.rfind("G2019", 0) == 0) stand.emplace_back(name, std::move(inhalt));
    return stand;
}

// A kill at a step of the import's file changes (a child that ends itself there: the first, a
// quarter, the middle, the last ones), then the next start: every case file holds what it held, or
// every one holds the whole import; no working copy or journal is left, and the start says so
// whenever it had something to finish or undo.
TEST(Fälleimportieren, AbbruchLässtAllesOderNichts) {
    const std::string inhalt = satz(0, "A") + satz(0, "B");
    // An undisturbed run supplies both the number of steps and the finished state to compare with.
    // Unlike the test above, removals are counted here.
    std::size_t schritte = 0;
    Ordnerstand neu;
    {
        Importfall f;
        const Importbericht b = f.importieren(inhalt, 1, "import.dat", [&](Umbauschritt, const fs::path&) {
            ++schritte;
            return std::error_code{};
        });
        ASSERT_TRUE(b.importiert) << f.meldungen.letztertext();
        neu = falldateienvon(f.user());
    }
    ASSERT_GE(schritte, 4u);
    // With 100 steps this gives 1, 25, 50, 98, 99, 100 and 101. The last number is never reached,
    // so that child completes the import; the minimum of 4 steps checked above keeps a quarter
    // from becoming 0.
    for (const std::size_t nummer :
         {std::size_t{1}, schritte / 4, schritte / 2, schritte - 2, schritte - 1, schritte, schritte + 1}) {
        SCOPED_TRACE("Abbruch vor Schritt " + std::to_string(nummer) + " von " + std::to_string(schritte));
        Importfall f;
        const Ordnerstand alt = falldateienvon(f.user());
        const fs::path datei = f.ordner.datei("Eingang/import.dat", inhalt);
        // The import runs in a child process, so only what it left on disk reaches the start
        // below; the state in `f` is still the one from before.
        const int ende = test::imkindausführen([&] {
            fälleimportieren(f.zustand, f.dienste, f.rechner, hislayout2007(), datei.string(), 1, f.zähler,
                             test::Abbruchvor(nummer));
        });
        ASSERT_EQ(ende, 0);
        // The next start.
        f.meldungen.aufrufe.clear();
        ASSERT_TRUE(programmstarten(f.zustand, f.dienste, f.fenster, f.ordner.pfad()))
            << f.meldungen.letztertext();
        const Ordnerstand ist = falldateienvon(f.user());
        const bool wiealt = unterschiede(alt, ist).empty();
        EXPECT_TRUE(wiealt || unterschiede(neu, ist).empty())
            << "weder alt noch neu: " << testing::PrintToString(unterschiede(alt, ist));
        // Without an interruption the old state would mean that the import did nothing, which the
        // either-or check above would let pass.
        if (nummer > schritte) {
            EXPECT_FALSE(wiealt);
        }
        // Only the import's own scratch would be left: nothing but the user area's files remain.
        for (const auto& [name, _] : bereichsinhalt(f.user()))
            EXPECT_EQ(name.find('/'), std::string::npos) << name;
        EXPECT_FALSE(fs::exists(vorgangsjournalpfad(f.user())));
        // New files after an interruption mean that the start completed the import, and the user
        // has to be told. When the old state was restored, no particular text is required here.
        if (nummer <= schritte && !wiealt) {
            // Finished at the start: it said so.
            EXPECT_NE(f.meldungen.letztertext().find("Import"), std::string::npos)
                << f.meldungen.letztertext();
        }
    }
}

TEST(Fälleimportieren, Einfügepunkt) {
    // The wish is held between 1 and one past the last case: with 4 cases, 9 becomes 5 and
    // appends, 0 becomes 1. An empty area leaves only 1.
    EXPECT_EQ(importeinfügepunkt(0, 4), 1);
    EXPECT_EQ(importeinfügepunkt(3, 4), 3);
    EXPECT_EQ(importeinfügepunkt(9, 4), 5);
    EXPECT_EQ(importeinfügepunkt(-2, 0), 1);
}

} // namespace

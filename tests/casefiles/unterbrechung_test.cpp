// Every operation that changes many files at once, ended at each step of the file layer in turn (as
// a kill would end it): the next start leaves every file of the program folder either as it was
// before or as the whole operation makes it, with no hidden leftovers, and says which.

#include "fallbestand.h"

#include "../basis/haltendeskind.h"
#include "../basis/sperrhilfen.h"

#include "basis/einpacken.h"
#include "basis/entpacken.h"
#include "casefiles/dateiumbau.h"
#include "casefiles/ebenenkopie.h"
#include "casefiles/fallumordnung.h"
#include "casefiles/jahresdatenloeschen.h"
#include "casefiles/jahresfortschreibung.h"
#include "casefiles/sicherungen.h"
#include "casefiles/tarifeinsetzen.h"
#include "casefiles/uebernahme.h"
#include "casefiles/umbaujournal.h"
#include "casefiles/voreinstellung.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

// A folder tree with its folders and files, to put back before each run.
struct Ordnerabbild {
    std::vector<fs::path> ordner;
    Ordnerstand dateien;

    static Ordnerabbild aufnehmen(const fs::path& wurzel) {
        Ordnerabbild abbild;
        for (const auto& e : fs::recursive_directory_iterator(wurzel))
            if (e.is_directory()) abbild.ordner.push_back(fs::relative(e.path(), wurzel));
        abbild.dateien = ordnerinhalt(wurzel);
        return abbild;
    }

    void herstellen(const fs::path& wurzel) const { herstellen(wurzel, ordnerinhalt(wurzel)); }

    // Only what differs from the files there now is written, removed or created: most steps
    // change a few files.
    void herstellen(const fs::path& wurzel, const Ordnerstand& jetzigedateien) const {
        std::vector<fs::path> jetzigeordner;
        for (const auto& e : fs::recursive_directory_iterator(wurzel))
            if (e.is_directory()) jetzigeordner.push_back(fs::relative(e.path(), wurzel));
        std::map<fs::path, const std::string*> soll;
        for (const auto& [name, inhalt] : dateien)
            soll[name] = &inhalt;
        for (const auto& [name, inhalt] : jetzigedateien) {
            const auto it = soll.find(name);
            if (it == soll.end()) {
                fs::remove(wurzel / name);
            } else if (*it->second == inhalt) {
                soll.erase(it);
            }
        }
        for (auto o = jetzigeordner.rbegin(); o != jetzigeordner.rend(); ++o)
            if (std::find(ordner.begin(), ordner.end(), *o) == ordner.end()) fs::remove_all(wurzel / *o);
        for (const fs::path& o : ordner)
            fs::create_directories(wurzel / o);
        for (const auto& [name, inhalt] : soll) {
            fs::remove(wurzel / name);
            std::ofstream(wurzel / name, std::ios::binary)
                .write(inhalt->data(), static_cast<std::streamsize>(inhalt->size()));
        }
    }
};

// Hidden names anywhere below the folder (journals, `.neu~`/`.alt~` files, staging folders); the
// empty lock files stay where a program once changed something.
std::vector<std::string> verborgenes(const fs::path& wurzel) {
    std::vector<std::string> namen;
    for (const auto& e : fs::recursive_directory_iterator(wurzel))
        if (e.path().filename().string().front() == '.' &&
            e.path().filename() != sperrdateipfad({}).filename())
            namen.push_back(fs::relative(e.path(), wurzel).string());
    return namen;
}

// Packs by writing every file's name and bytes one after another: enough for a backup whose bytes
// a test compares.
class Reihenpacker : public Einpacken {
public:
    std::string einpacken(const fs::path& archivdatei,
                          const std::vector<std::pair<std::string, fs::path>>& dateien) override {
        std::string inhalt;
        for (const auto& [name, pfad] : dateien)
            inhalt += name + "\n" + Testordner::inhalt(pfad) + "\n";
        std::ofstream(archivdatei, std::ios::binary)
            .write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        return {};
    }
};

// The texts of a year, each case's own text record (5000 + case) marked with the year.
void jahrestexte(Fallbestand& u, int jahr) {
    std::string text = textkatalog(static_cast<char>('a' + jahr % 10), 5010);
    u.ordner.datei("Texte/MyText" + std::to_string(jahr % 100) + ".txt", text);
}

struct Vorgang {
    const char* name;      // of the test (letters of ASCII only)
    const char* meldename; // as the start's message names it
    std::function<void(Fallbestand&)> vorbereiten;
    std::function<void(Fallbestand&, const Umbaustörung&)> ausführen;
};

std::ostream& operator<<(std::ostream& aus, const Vorgang& v) {
    return aus << v.name;
}

const std::vector<std::string> fallnamen = {"Zander", "abel", "Müller", "Mayer", "Berg"};

const fs::path altinstallation = "Verdanto2018/User001";

const std::vector<Vorgang> vorgänge = {
    {"Sortieren",
     "Sortieren",
     {},
     [](Fallbestand& u, const Umbaustörung& s) { fällesortieren(u.zustand, u.dienste, s); }},
    {"Loeschen",
     "Personalfall löschen",
     {},
     [](Fallbestand& u, const Umbaustörung& s) { falllöschen(u.zustand, u.dienste, 2, s); }},
    {"Tauschen",
     "Personalfälle tauschen",
     {},
     [](Fallbestand& u, const Umbaustörung& s) { fälletauschen(u.zustand, u.dienste, 1, 4, s); }},
    {"Ebenenkopie",
     "Personalfall in andere Ebene kopieren",
     {},
     [](Fallbestand& u, const Umbaustörung& s) {
         u.zustand.stand.fallnummer = 3;
         falleinebenekopieren(u.zustand, ebeneinfo, ebenereal, nullptr, s);
     }},
    {"JahrLoeschen",
     "Personaldaten 2019 löschen",
     {},
     [](Fallbestand& u, const Umbaustörung& s) { jahresdatenlöschen(u.zustand, u.dienste, 2019, false, s); }},
    {"EinenFallFortschreiben", "Fortschreibung nach 2020",
     [](Fallbestand& u) {
         u.fallbestandschreiben(2020);
         jahrestexte(u, 2019);
         jahrestexte(u, 2020);
     },
     [](Fallbestand& u, const Umbaustörung& s) {
         dezemberübertragen(u.user(), u.ordner / "Texte", 2019, 3, 3, s);
     }},
    {"AlleFaelleFortschreiben", "Fortschreibung nach 2020",
     [](Fallbestand& u) {
         u.fallbestandschreiben(2020);
         jahrestexte(u, 2019);
         jahrestexte(u, 2020);
     },
     [](Fallbestand& u, const Umbaustörung& s) {
         dezemberübertragen(u.user(), u.ordner / "Texte", 2019, 1, 5, s);
     }},
    {"UebernahmeSchritt1", "Datenübernahme, 1. Schritt",
     [](Fallbestand& u) {
         for (const char* name : {"G2018I.1", "G2018P.13", "Urlaub.018"})
             u.ordner.datei((altinstallation / name).string(), std::string("alt ") + name);
         // Files of the working year as whole records, with other bytes than this installation's.
         for (const char* name : {"G2019I.1", "G2019R.13", "bda.019"}) {
             std::string inhalt = Testordner::inhalt(u.user() / name);
             for (char& c : inhalt)
                 c = static_cast<char>(c ^ 0x33);
             u.ordner.datei((altinstallation / name).string(), inhalt);
         }
     },
     [](Fallbestand& u, const Umbaustörung& s) {
         verzeichnisübernehmen(u.ordner.pfad(), u.ordner / altinstallation.string(), s);
     }},
    {"UebernahmeSchritt2", "Datenübernahme, 2. Schritt",
     [](Fallbestand& u) {
         for (int j = 15; j <= 17; ++j)
             u.ordner.datei("Verdanto2018/Texte/MyText" + std::to_string(j) + ".txt",
                            textkatalog(static_cast<char>('A' + j - 15), 4960));
         for (int j = 15; j <= 19; ++j)
             u.ordner.datei("Texte/MyText" + std::to_string(j) + ".txt",
                            textkatalog(static_cast<char>('k' + j - 15), 5010));
         u.ordner.datei((altinstallation / "G2018I.1").string(), "alt");
     },
     [](Fallbestand& u, const Umbaustörung& s) {
         kostenstellenübernehmen(u.ordner.pfad(), u.ordner / altinstallation.string(), s);
     }},
    {"UebernahmeSchritt3", "Fortschreibung nach 2019",
     [](Fallbestand& u) {
         u.fallbestandschreiben(2018);
         jahrestexte(u, 2018);
         jahrestexte(u, 2019);
     },
     [](Fallbestand& u, const Umbaustörung& s) {
         dezemberübertragen(u.user(), u.ordner / "Texte", 2018, 1, 5, s);
     }},
    {"Datensicherung", "Datensicherung",
     [](Fallbestand& u) {
         Reihenpacker packer;
         for (int k = 1; k <= 3; ++k) {
             u.ordner.datei("User001/Merkmal.txt", "Stand " + std::to_string(k));
             ASSERT_EQ(backupanlegen(u.zustand.stand, packer), "");
         }
         u.ordner.datei("User001/Merkmal.txt", "Stand 4");
     },
     [](Fallbestand& u, const Umbaustörung& s) {
         Reihenpacker packer;
         backupanlegen(u.zustand.stand, packer, s);
     }},
    {"Tarifdateien", "Tarifdateien 2019 laden",
     [](Fallbestand& u) {
         for (int monat = 1; monat <= 4; ++monat)
             u.ordner.datei("Tarife/2019" + std::to_string(monat) + ".ttt", std::string(108 * monat, 'a'));
     },
     [](Fallbestand& u, const Umbaustörung& s) {
         // Three months of an archive, one of them new, and its comment, as the unpacking staged them.
         const fs::path tarife = u.ordner / "Tarife";
         std::vector<std::string> dateien;
         for (int monat : {2, 4, 5}) {
             dateien.push_back("2019" + std::to_string(monat) + ".ttt");
             u.ordner.datei(
                 fs::relative(bereitstellungsordner(tarife) / dateien.back(), u.ordner.pfad()).string(),
                 std::string(108 * monat, 'n'));
         }
         dateien.push_back("Kommentar.txt");
         u.ordner.datei(
             fs::relative(bereitstellungsordner(tarife) / dateien.back(), u.ordner.pfad()).string(),
             "Stand 2019");
         tarifdateieneinsetzen(tarife, dateien, 2019, s);
     }},
    {"Wiederherstellen", "Wiederherstellen",
     [](Fallbestand& u) {
         Reihenpacker packer;
         ASSERT_EQ(backupanlegen(u.zustand.stand, packer), "");
     },
     [](Fallbestand& u, const Umbaustörung& s) {
         // The backup's files: the case files of one layer and a side file with other bytes (of the
         // same length), the settings as they are, and one file the user folder lacks.
         SkriptEntpacken entpacken;
         for (auto [name, inhalt] : ordnerinhalt(u.user())) {
             if (name.rfind("G2019I.", 0) != 0 && name != "bda.019" && name != "verdanto19.dim") continue;
             if (name != "verdanto19.dim")
                 for (char& c : inhalt)
                     c = static_cast<char>(c ^ 0x5a);
             entpacken.inhalt.emplace_back(name, inhalt);
         }
         entpacken.inhalt.emplace_back("Gelöscht.txt", "gesichert");
         u.meldungen.antworten = {6};
         sicherungwiederherstellen(u.zustand.stand, 1, entpacken, u.meldungen, s);
     }},
};

class Unterbrechung : public ::testing::TestWithParam<Vorgang> {};

// The messages of the start about an interrupted operation.
std::vector<std::string> vorgangsmeldungen(const SkriptMeldungen& meldungen) {
    std::vector<std::string> texte;
    for (const auto& a : meldungen.aufrufe) {
        EXPECT_NE(a.titel, "Beschädigte Dateien") << a.text;
        if (a.titel == "Unterbrochener Vorgang") texte.push_back(a.text);
    }
    return texte;
}

} // namespace

TEST_P(Unterbrechung, JederSchrittEndetGanzAltOderGanzNeu) {
    const Vorgang& v = GetParam();
    Fallbestand u(fallnamen);
    if (v.vorbereiten) v.vorbereiten(u);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(u.neustarten());
    const Ordnerabbild anfang = Ordnerabbild::aufnehmen(u.ordner.pfad());
    const Ordnerstand alt = ordnerinhalt(u.ordner.pfad());

    // The whole operation once, counting its steps: the state a start leaves after it.
    int schritte = 0;
    v.ausführen(u, [&](Umbauschritt, const fs::path&) {
        ++schritte;
        return std::error_code{};
    });
    u.meldungen.aufrufe.clear();
    ASSERT_TRUE(u.neustarten());
    ASSERT_EQ(vorgangsmeldungen(u.meldungen), std::vector<std::string>{});
    const Ordnerstand neu = ordnerinhalt(u.ordner.pfad());
    ASSERT_NE(unterschiede(alt, neu), std::vector<std::string>{}) << "der Vorgang ändert nichts";
    ASSERT_GT(schritte, 3);

    // Then again from the start. At each step the running operation forks, and the child ends
    // itself there as a killed program would: nothing runs after `_exit`, so the folder holds what
    // the operation left at that step, and the locks the operation holds are let go as the system
    // lets a killed program's go. A start runs on it and is checked; then the folder is put back as
    // the child left it and the operation goes on to its next step.
    anfang.herstellen(u.ordner.pfad());
    ASSERT_TRUE(u.neustarten());
    const std::string vorgang =
        std::string("Ein unterbrochener Vorgang („") + v.meldename + "“) wurde beim Start ";
    const auto schrittprüfen = [&](int n) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) ::_exit(0);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "Schritt " << n;
        sperrenloslassen();
        const Ordnerabbild unterbrochen = Ordnerabbild::aufnehmen(u.ordner.pfad());

        const auto start = std::make_unique<Neustart>();
        ASSERT_TRUE(programmstarten(start->zustand, start->dienste, start->fenster, u.ordner.pfad()))
            << "Schritt " << n << ": " << start->meldungen.letztertext();
        start->zustand.dateien.allesschließen();
        const Ordnerstand jetzt = ordnerinhalt(u.ordner.pfad());
        const auto gegenalt = unterschiede(jetzt, alt);
        const auto gegenneu = unterschiede(jetzt, neu);
        const bool istalt = gegenalt.empty();
        const bool istneu = gegenneu.empty();
        EXPECT_TRUE(istalt || istneu) << "Schritt " << n << " von " << schritte << ": anders als vorher "
                                      << ::testing::PrintToString(gegenalt) << ", anders als nachher "
                                      << ::testing::PrintToString(gegenneu);
        EXPECT_EQ(verborgenes(u.ordner.pfad()), std::vector<std::string>{}) << "Schritt " << n;
        const auto meldungen = vorgangsmeldungen(start->meldungen);
        // Before its journal is written the operation has changed nothing and nothing is said.
        if (n == 1) {
            EXPECT_TRUE(istalt) << "Schritt 1";
            EXPECT_EQ(meldungen, std::vector<std::string>{}) << "Schritt 1";
        } else {
            EXPECT_EQ(meldungen, std::vector<std::string>{vorgang + (istneu ? "zu Ende geführt."
                                                                            : "rückgängig gemacht.")})
                << "Schritt " << n;
        }
        unterbrochen.herstellen(u.ordner.pfad(), jetzt);
    };
    int n = 0;
    v.ausführen(u, [&](Umbauschritt, const fs::path&) {
        if (!HasFailure()) schrittprüfen(++n);
        return std::error_code{};
    });
    EXPECT_EQ(n, schritte);
}

INSTANTIATE_TEST_SUITE_P(Vorgänge, Unterbrechung, ::testing::ValuesIn(vorgänge),
                         [](const ::testing::TestParamInfo<Vorgang>& info) {
                             return std::string(info.param.name);
                         });

// Ten new cases are made on a working copy inside the user folder. Ended at any step, the next start
// leaves the user area wholly old or wholly new, removes the copy (which would double the disk the
// area takes) and says so, naming the operation, as the journal's message does.
TEST(Arbeitskopie, UnterbrochenEntferntDerStartDieKopie) {
    Fallbestand u(fallnamen);
    ASSERT_TRUE(u.neustarten());
    const Ordnerabbild anfang = Ordnerabbild::aufnehmen(u.ordner.pfad());
    const Ordnerstand alt = ordnerinhalt(u.ordner.pfad());
    ASSERT_TRUE(zehnfälleanlegen(u.zustand, u.dienste));
    u.zustand.dateien.allesschließen();
    const Ordnerstand neu = ordnerinhalt(u.ordner.pfad());
    anfang.herstellen(u.ordner.pfad());
    ASSERT_TRUE(u.neustarten());

    const std::string vorgang = "„10 neue Personalfälle anlegen“";
    int mitkopie = 0;
    const auto schrittprüfen = [&](int n) {
        sperrenloslassen();
        const Ordnerabbild unterbrochen = Ordnerabbild::aufnehmen(u.ordner.pfad());
        const bool kopie = fs::exists(u.user() / ".Arbeitskopie~");
        mitkopie += kopie ? 1 : 0;
        const auto start = std::make_unique<Neustart>();
        ASSERT_TRUE(programmstarten(start->zustand, start->dienste, start->fenster, u.ordner.pfad()))
            << "Schritt " << n << ": " << start->meldungen.letztertext();
        start->zustand.dateien.allesschließen();
        const Ordnerstand jetzt = ordnerinhalt(u.ordner.pfad());
        EXPECT_TRUE(unterschiede(jetzt, alt).empty() || unterschiede(jetzt, neu).empty()) << "Schritt " << n;
        EXPECT_EQ(verborgenes(u.ordner.pfad()), std::vector<std::string>{}) << "Schritt " << n;
        const auto meldungen = vorgangsmeldungen(start->meldungen);
        if (kopie) {
            ASSERT_EQ(meldungen.size(), 1u) << "Schritt " << n;
            EXPECT_NE(meldungen[0].find("Ein unterbrochener Vorgang (" + vorgang +
                                        ") hatte eine Arbeitskopie der Personaldaten im Benutzerbereich „" +
                                        u.user().string() + "“ hinterlassen; sie wurde entfernt."),
                      std::string::npos)
                << meldungen[0];
        }
        // The journal of putting the files in place names the operation too.
        for (const std::string& m : meldungen)
            EXPECT_EQ(m.find("Dateiänderung"), std::string::npos) << m;
        unterbrochen.herstellen(u.ordner.pfad(), jetzt);
    };
    int n = 0;
    zehnfälleanlegen(u.zustand, u.dienste, {}, [&](Umbauschritt, const fs::path&) {
        if (!::testing::Test::HasFailure()) schrittprüfen(++n);
        return std::error_code{};
    });
    EXPECT_GT(mitkopie, 3);
}

// Two programs on one user area: the first is held in the middle of its renames while it swaps two
// cases. The second's start leaves the journal and the staged files alone, says that another program
// works there, and ends when the user chooses "Abbrechen" (after one "Wiederholen"); once the first
// has ended, every file is the swap's result, byte by byte, and the next start finds nothing left.
TEST(ZweiProgramme, ZweiterStartLässtDenTauschInRuhe) {
    Fallbestand u(fallnamen);
    ASSERT_TRUE(u.neustarten());
    const Ordnerabbild anfang = Ordnerabbild::aufnehmen(u.ordner.pfad());
    int umbenennungen = 0;
    fälletauschen(u.zustand, u.dienste, 1, 4, [&](Umbauschritt s, const fs::path&) {
        umbenennungen += s == Umbauschritt::umbenennen ? 1 : 0;
        return std::error_code{};
    });
    u.zustand.dateien.allesschließen();
    const Ordnerstand neu = ordnerinhalt(u.ordner.pfad());
    anfang.herstellen(u.ordner.pfad());
    ASSERT_TRUE(u.neustarten());
    ASSERT_GT(umbenennungen, 4);

    test::Haltendeskind erster([&](const std::function<void()>& halt) {
        int n = 0;
        fälletauschen(u.zustand, u.dienste, 1, 4, [&](Umbauschritt s, const fs::path&) {
            if (s == Umbauschritt::umbenennen && ++n == umbenennungen / 2) halt();
            return std::error_code{};
        });
    });
    ASSERT_TRUE(erster.angehalten());
    const Ordnerstand mittendrin = ordnerinhalt(u.ordner.pfad());
    ASSERT_NE(verborgenes(u.ordner.pfad()), std::vector<std::string>{});

    const auto zweiter = std::make_unique<Neustart>();
    zweiter->meldungen.antworten = {antwortwiederholen, antwortabbrechen};
    EXPECT_FALSE(programmstarten(zweiter->zustand, zweiter->dienste, zweiter->fenster, u.ordner.pfad()));
    ASSERT_EQ(zweiter->meldungen.aufrufe.size(), 2u);
    for (const auto& a : zweiter->meldungen.aufrufe) {
        EXPECT_EQ(a.knoepfe, Knoepfe::wiederholenabbrechen);
        EXPECT_NE(
            a.text.find("Im Benutzerbereich „" + u.user().string() +
                        "“ arbeitet gerade ein anderes Programm (ein zweites Verdanto auf diesem oder "
                        "einem anderen Rechner): „Personalfälle tauschen“ ist noch nicht beendet. Verdanto "
                        "lässt seine Protokolle, Arbeitskopien und Zwischendateien unberührt"),
            std::string::npos)
            << a.text;
    }
    EXPECT_EQ(unterschiede(ordnerinhalt(u.ordner.pfad()), mittendrin), std::vector<std::string>{});

    EXPECT_EQ(erster.fortsetzen(), 0);
    EXPECT_EQ(unterschiede(ordnerinhalt(u.ordner.pfad()), neu), std::vector<std::string>{});
    const auto dritter = std::make_unique<Neustart>();
    ASSERT_TRUE(programmstarten(dritter->zustand, dritter->dienste, dritter->fenster, u.ordner.pfad()));
    dritter->zustand.dateien.allesschließen();
    // (Its reading of the fixture's damaged month of case 1 mends that month, as every start does.)
    EXPECT_EQ(vorgangsmeldungen(dritter->meldungen), std::vector<std::string>{});
    EXPECT_EQ(verborgenes(u.ordner.pfad()), std::vector<std::string>{});
}

// The rollback journal of the record files: an operation's records and lengths go back whole after
// a failed write, a kill or a journal whose tail was cut while it was written; a live program's
// journal is left alone; an operation that changes nothing leaves no trace.

#include "basis/dateifehler.h"
#include "basis/satzdatei.h"
#include "basis/vorgangsjournal.h"

#include "abbruchkind.h"
#include "haltendeskind.h"
#include "journalbau.h"
#include "satzmuster.h"
#include "testordner.h"

#include <gtest/gtest.h>

#include <functional>

using namespace verdanto;
using verdanto::test::Testordner;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t laenge = test::satzlänge;
using test::satzmit;

class Vorgangsjournaltest : public testing::Test {
protected:
    Testordner ordner;
    fs::path a = ordner / "a.dat";
    fs::path b = ordner / "b.dat";
    Vorgangsjournal journal;

    Vorgangsjournaltest() {
        journal.ordnersetzen(ordner.pfad());
        Satzdatei da(a, laenge, Dateimodus::anlegen);
        Satzdatei db(b, laenge, Dateimodus::anlegen);
        for (std::uint64_t n = 1; n <= 3; ++n) {
            da.schreiben(n, satzmit(static_cast<std::uint8_t>(n)));
            db.schreiben(n, satzmit(static_cast<std::uint8_t>(10 + n)));
        }
    }
    std::string stand() const { return Testordner::inhalt(a) + "|" + Testordner::inhalt(b); }

    // ändern() in a child that ends itself before the third write, as a kill would end it.
    void imkindabbrechen() {
        ASSERT_EQ(test::imkindausführen([&] {
                      journal.störungsetzen(test::Abbruchvor(3));
                      const Journalvorgang vorgang(&journal, "Die Änderung");
                      ändern();
                      return 1;
                  }),
                  0);
    }

    // Record 3 of `datei` written in an operation of a journal of this program's own: the message
    // of its failure, empty when it went through.
    std::string eigeneänderung(const fs::path& datei) {
        Vorgangsjournal eigenes;
        eigenes.ordnersetzen(ordner.pfad());
        try {
            Satzdatei d(datei, laenge, Dateimodus::lesenschreiben);
            d.journalsetzen(&eigenes);
            const Journalvorgang vorgang(&eigenes, "Die eigene Änderung");
            d.schreiben(3, satzmit(55));
        } catch (const Dateifehler& fehler) {
            return fehler.what();
        }
        return {};
    }

    // Record 2 of a, record 1 of b and record 5 of a (the file grows by two records): three writes.
    void ändern() {
        Satzdatei da(a, laenge, Dateimodus::lesenschreiben);
        Satzdatei db(b, laenge, Dateimodus::lesenschreiben);
        da.journalsetzen(&journal);
        db.journalsetzen(&journal);
        da.schreiben(2, satzmit(99));
        db.schreiben(1, satzmit(98));
        da.schreiben(5, satzmit(97));
    }
};

} // namespace

TEST_F(Vorgangsjournaltest, OhneÄnderungBleibtKeineSpur) {
    const std::string alt = stand();
    { const Journalvorgang vorgang(&journal, "Nichts"); }
    EXPECT_EQ(stand(), alt);
    EXPECT_FALSE(fs::exists(vorgangsjournalpfad(ordner.pfad())));
}

TEST_F(Vorgangsjournaltest, GelungenerVorgangBleibtUndDasJournalGeht) {
    {
        const Journalvorgang vorgang(&journal, "Die Änderung");
        ändern();
        EXPECT_TRUE(fs::exists(vorgangsjournalpfad(ordner.pfad())));
    }
    EXPECT_FALSE(fs::exists(vorgangsjournalpfad(ordner.pfad())));
    EXPECT_EQ(Testordner::inhalt(a).size(), 5 * laenge);
    EXPECT_EQ(journalzurücknehmen(ordner.pfad()), std::vector<std::string>{});
}

// A failed write at each of the three writes puts back every byte and the length at once.
TEST_F(Vorgangsjournaltest, SchreibfehlerNimmtAllesZurück) {
    const std::string alt = stand();
    for (int stelle = 1; stelle <= 3; ++stelle) {
        int zähler = 0;
        journal.störungsetzen([&](const fs::path&, std::uint64_t) {
            return ++zähler == stelle ? std::make_error_code(std::errc::no_space_on_device)
                                      : std::error_code{};
        });
        std::string text;
        try {
            const Journalvorgang vorgang(&journal, "Die Änderung");
            ändern();
        } catch (const Dateifehler& fehler) {
            text = fehler.what();
        }
        EXPECT_NE(text.find("kein Platz mehr auf dem Datenträger"), std::string::npos) << stelle;
        EXPECT_NE(text.find("Die Änderung wurde rückgängig gemacht"), std::string::npos) << text;
        EXPECT_EQ(stand(), alt) << stelle;
        EXPECT_FALSE(fs::exists(vorgangsjournalpfad(ordner.pfad()))) << stelle;
    }
}

// An exception of another kind within the operation puts everything back as well.
TEST_F(Vorgangsjournaltest, AusnahmeImVorgangNimmtAllesZurück) {
    const std::string alt = stand();
    try {
        const Journalvorgang vorgang(&journal, "Die Änderung");
        ändern();
        throw std::runtime_error("mitten im Vorgang");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(stand(), alt);
    EXPECT_FALSE(fs::exists(vorgangsjournalpfad(ordner.pfad())));
}

// The journal as a kill leaves it at every length it passes through while it is written: cut within
// an entry, the record of that entry was not written yet. Putting back always gives the old state.
TEST_F(Vorgangsjournaltest, AbgeschnittenesJournalGibtDenAltenStand) {
    const std::string alt = stand();
    // The journal before each write, and the files before it.
    std::vector<std::string> journale;
    std::vector<std::pair<std::string, std::string>> dateistände;
    journal.störungsetzen([&](const fs::path&, std::uint64_t) {
        journale.push_back(Testordner::inhalt(vorgangsjournalpfad(ordner.pfad())));
        dateistände.emplace_back(Testordner::inhalt(a), Testordner::inhalt(b));
        return std::error_code{};
    });
    {
        const Journalvorgang vorgang(&journal, "Die Änderung");
        ändern();
    }
    ASSERT_EQ(journale.size(), 3u);
    std::size_t vorher = 0;
    for (std::size_t schritt = 0; schritt < journale.size(); ++schritt) {
        const std::string& voll = journale[schritt];
        const auto& [inhalta, inhaltb] = dateistände[schritt];
        for (std::size_t länge = vorher; länge <= voll.size(); ++länge) {
            ordner.datei("a.dat", inhalta);
            ordner.datei("b.dat", inhaltb);
            ordner.datei(".vorgangsjournal", voll.substr(0, länge));
            const auto zeilen = journalzurücknehmen(ordner.pfad());
            EXPECT_EQ(stand(), alt) << "Schritt " << schritt << ", " << länge << " Bytes";
            EXPECT_FALSE(fs::exists(vorgangsjournalpfad(ordner.pfad())));
            if (länge == voll.size() && schritt > 0) {
                EXPECT_EQ(zeilen, std::vector<std::string>{"Die Änderung wurde unterbrochen und rückgängig "
                                                           "gemacht; bitte wiederholen Sie die Eingabe."});
            }
        }
        vorher = voll.size();
    }
}

// A kill in a child after the second write: the next opening puts the old state back and says which
// operation it was.
TEST_F(Vorgangsjournaltest, AbbruchImKindWirdZurückgenommen) {
    const std::string alt = stand();
    imkindabbrechen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(stand(), alt);
    EXPECT_EQ(journalzurücknehmen(ordner.pfad()),
              std::vector<std::string>{"Die Änderung wurde unterbrochen und rückgängig gemacht; bitte "
                                       "wiederholen Sie die Eingabe."});
    EXPECT_EQ(stand(), alt);
}

// While an operation runs, its journal is not taken for a leftover by another opening of the folder.
TEST_F(Vorgangsjournaltest, LebendesJournalBleibtUnberührt) {
    const Journalvorgang vorgang(&journal, "Die Änderung");
    ändern();
    const std::string neu = stand();
    EXPECT_EQ(journalzurücknehmen(ordner.pfad()), std::vector<std::string>{});
    EXPECT_EQ(stand(), neu);
    EXPECT_TRUE(fs::exists(vorgangsjournalpfad(ordner.pfad())));
}

// A journal of garbage (no whole head) changes no file and goes.
TEST_F(Vorgangsjournaltest, UnlesbaresJournalÄndertNichts) {
    std::string müll(300, '\x5a');
    ordner.datei(".vorgangsjournal", müll);
    const std::string alt = stand();
    EXPECT_EQ(journalzurücknehmen(ordner.pfad()), std::vector<std::string>{});
    EXPECT_EQ(stand(), alt);
    EXPECT_FALSE(fs::exists(vorgangsjournalpfad(ordner.pfad())));
}

// A file far larger than any journal is not read into memory: it steps aside under a visible name, and
// operations work again.
TEST_F(Vorgangsjournaltest, RiesigesJournalTrittBeiseite) {
    ordner.datei(".vorgangsjournal");
    ASSERT_EQ(::truncate(vorgangsjournalpfad(ordner.pfad()).c_str(), off_t{1} << 31), 0);
    const std::string alt = stand();
    const auto zeilen = journalzurücknehmen(ordner.pfad());
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_NE(zeilen[0].find("Abgelehntes-Vorgangsprotokoll.txt"), std::string::npos) << zeilen[0];
    EXPECT_EQ(stand(), alt);
    EXPECT_FALSE(fs::exists(vorgangsjournalpfad(ordner.pfad())));
    {
        const Journalvorgang vorgang(&journal, "Die Änderung");
        ändern();
    }
    EXPECT_EQ(Testordner::inhalt(a).size(), 5 * laenge);
}

namespace {

// A folder beside the journal's that no entry may reach, and its one file.
struct Aussen {
    Testordner ordner;
    fs::path datei = ordner.datei("x.dat", std::string(3 * laenge, 'x'));
};

struct Unanwendbar {
    const char* was;
    // The journal's entries after a sound one for a.dat (whose record 2 it would put back).
    std::vector<test::Journaleintrag> einträge;
    const char* grund; // what the message gives as the reason
    // Prepares the folder (a link, a folder); `aussen` is the file no entry may reach.
    std::function<void(const Testordner&, const Aussen&)> vorbereiten;
};

} // namespace

// A journal that names what the writer never journals (a link, a folder, a name that leaves the
// folder, a place beyond a file's end) is not applied at all, whatever errno holds: it steps aside
// under a visible name, the message names the files whose state is uncertain, and the next
// operation works.
TEST_F(Vorgangsjournaltest, UnanwendbaresJournalTrittBeiseite) {
    const std::string länge3(3 * laenge, '\0');
    const std::vector<Unanwendbar> fälle = {
        {"Verweis",
         {{false, "v.dat", 0, std::string(laenge, 'q')}},
         "„v.dat“ ist ein Verweis",
         [](const Testordner& o, const Aussen& a) { fs::create_symlink(a.datei, o / "v.dat"); }},
        {"Ordner",
         {{false, "ordner", 0, std::string(laenge, 'q')}},
         "„ordner“ ist ein Ordner",
         [](const Testordner& o, const Aussen&) { fs::create_directory(o / "ordner"); }},
        {"Hinauf", {{false, "../x.dat", 0, std::string(laenge, 'q')}}, "es nennt „../x.dat“", {}},
        {"Punkt", {{true, ".", 0, {}}}, "es nennt „.“", {}},
        {"Absolut", {{false, "/tmp/x.dat", 0, std::string(laenge, 'q')}}, "es nennt „/tmp/x.dat“", {}},
        // Put back last first: the missing file's failed opening leaves ENOENT in errno before the
        // entry that leaves the folder is looked at.
        {"HinaufNachFehlenderDatei",
         {{false, "../x.dat", 0, std::string(laenge, 'q')}, {false, "weg.dat", 0, std::string(laenge, 'q')}},
         "es nennt „../x.dat“",
         {}},
        {"JenseitsDesEndes",
         {{false, "b.dat", 5 * laenge, std::string(laenge, 'q')}},
         "es nennt eine Stelle jenseits des Endes der Datei „b.dat“",
         {}},
        {"LängeJenseitsDesEndes",
         {{true, "b.dat", std::uint64_t{1} << 40, {}}},
         "es nennt eine Stelle jenseits des Endes der Datei „b.dat“",
         {}},
    };
    for (const Unanwendbar& fall : fälle) {
        SCOPED_TRACE(fall.was);
        Aussen aussen;
        Testordner o;
        Satzdatei da(o / "a.dat", laenge, Dateimodus::anlegen);
        Satzdatei db(o / "b.dat", laenge, Dateimodus::anlegen);
        for (std::uint64_t n = 1; n <= 3; ++n) {
            da.schreiben(n, satzmit(static_cast<std::uint8_t>(n)));
            db.schreiben(n, satzmit(static_cast<std::uint8_t>(10 + n)));
        }
        if (fall.vorbereiten) fall.vorbereiten(o, aussen);
        test::Journalbau bau("Die Änderung");
        bau.eintrag({true, "a.dat", 3 * laenge, {}})
            .eintrag({false, "a.dat", laenge, std::string(laenge, 'r')});
        for (const auto& e : fall.einträge)
            bau.eintrag(e);
        o.datei(".vorgangsjournal", bau.text());
        const std::string a = Testordner::inhalt(o / "a.dat"), b = Testordner::inhalt(o / "b.dat");

        const auto zeilen = journalzurücknehmen(o.pfad());
        ASSERT_EQ(zeilen.size(), 1u);
        EXPECT_NE(zeilen[0].find("(„Die Änderung“) kann nicht ausgeführt werden: " + std::string(fall.grund)),
                  std::string::npos)
            << zeilen[0];
        EXPECT_NE(
            zeilen[0].find("Keine Datei wurde geändert; diese Dateien können teils den alten, teils den "
                           "neuen Stand haben: „a.dat“"),
            std::string::npos)
            << zeilen[0];
        EXPECT_NE(zeilen[0].find("„" + (o / "Abgelehntes-Vorgangsprotokoll.txt").string() + "“"),
                  std::string::npos)
            << zeilen[0];
        EXPECT_EQ(Testordner::inhalt(o / "a.dat"), a);
        EXPECT_EQ(Testordner::inhalt(o / "b.dat"), b);
        EXPECT_EQ(Testordner::inhalt(aussen.datei), std::string(3 * laenge, 'x'));
        EXPECT_FALSE(fs::exists(vorgangsjournalpfad(o.pfad())));
        EXPECT_EQ(Testordner::inhalt(o / "Abgelehntes-Vorgangsprotokoll.txt"), bau.text());

        // Work goes on.
        Vorgangsjournal j;
        j.ordnersetzen(o.pfad());
        da.journalsetzen(&j);
        {
            const Journalvorgang vorgang(&j, "Die nächste Änderung");
            da.schreiben(2, satzmit(77));
        }
        EXPECT_EQ(Testordner::inhalt(o / "a.dat").substr(laenge, laenge), std::string(laenge, '\x4d'));
    }
}

// The writer agrees with the undo: it never changes a file through a link. The operation fails
// before its first write to the link, names it, and what it wrote before goes back.
TEST_F(Vorgangsjournaltest, VerweisWirdNichtBeschrieben) {
    Aussen aussen;
    fs::remove(b);
    fs::create_symlink(aussen.datei, b);
    const std::string alt = Testordner::inhalt(a);
    std::string text;
    try {
        const Journalvorgang vorgang(&journal, "Die Änderung");
        ändern();
    } catch (const Dateifehler& fehler) {
        text = fehler.what();
    }
    EXPECT_NE(text.find("Die Datei „" + b.string() + "“ ist ein Verweis auf einen anderen Ort."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Die Änderung wurde rückgängig gemacht; es wurde nichts geändert."),
              std::string::npos)
        << text;
    EXPECT_EQ(Testordner::inhalt(a), alt);
    EXPECT_EQ(Testordner::inhalt(aussen.datei), std::string(3 * laenge, 'x'));
    EXPECT_FALSE(fs::exists(vorgangsjournalpfad(ordner.pfad())));
}

// While another program's operation holds the folder, an operation of this one waits a little and
// then fails with a German sentence (no "Systemfehler 16"), changing nothing.
TEST_F(Vorgangsjournaltest, BelegterOrdnerWirdAufDeutschGemeldet) {
    test::Haltendeskind kind([this](const std::function<void()>& halt) {
        int zähler = 0;
        journal.störungsetzen([&](const fs::path&, std::uint64_t) {
            if (++zähler == 2) halt();
            return std::error_code{};
        });
        const Journalvorgang vorgang(&journal, "Die Änderung im anderen Programm");
        ändern();
    });
    ASSERT_TRUE(kind.angehalten());
    const std::string mitte = stand();
    const std::string text = eigeneänderung(a);
    EXPECT_EQ(stand(), mitte);
    EXPECT_EQ(kind.fortsetzen(), 0);
    EXPECT_NE(text.find("Im Ordner „" + ordner.pfad().string() + "“ arbeitet gerade ein anderes Programm"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Systemfehler"), std::string::npos) << text;
    EXPECT_NE(text.find("Die eigene Änderung wurde rückgängig gemacht; es wurde nichts geändert."),
              std::string::npos)
        << text;
}

// A program whose operation meets the journal of a killed one puts it back and tells the user, and
// does not go on with what it read before: it stores nothing, and says so.
TEST_F(Vorgangsjournaltest, FremdesJournalImVorgangWirdGemeldet) {
    const std::string alt = stand();
    imkindabbrechen();
    ASSERT_FALSE(HasFatalFailure());
    const std::string text = eigeneänderung(b);
    EXPECT_EQ(stand(), alt);
    EXPECT_NE(text.find("Die Änderung wurde unterbrochen und rückgängig gemacht; bitte wiederholen Sie die "
                        "Eingabe."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Die eigene Änderung wurde rückgängig gemacht; es wurde nichts geändert."),
              std::string::npos)
        << text;
    EXPECT_FALSE(fs::exists(vorgangsjournalpfad(ordner.pfad())));
}

// A folder whose names cannot be synced when the journal goes: the message names the folder as a
// folder, not as a file "…/".
TEST_F(Vorgangsjournaltest, OrdnersynchronisierungWirdAlsOrdnerGemeldet) {
    int zähler = 0;
    journal.synchronisierstörungsetzen([&](const fs::path&) {
        return ++zähler == 2 ? std::make_error_code(std::errc::io_error) : std::error_code{};
    });
    const std::string alt = stand();
    std::string text;
    try {
        const Journalvorgang vorgang(&journal, "Die Änderung");
        ändern();
    } catch (const Dateifehler& fehler) {
        text = fehler.what();
    }
    EXPECT_NE(
        text.find(
            "Der Ordner „" + ordner.pfad().string() +
            "“ kann nicht auf den Datenträger geschrieben werden: Ein-/Ausgabefehler des Datenträgers."),
        std::string::npos)
        << text;
    EXPECT_EQ(text.find("Die Datei"), std::string::npos) << text;
    EXPECT_NE(text.find("Die Änderung wurde rückgängig gemacht."), std::string::npos) << text;
    EXPECT_EQ(stand(), alt);
}

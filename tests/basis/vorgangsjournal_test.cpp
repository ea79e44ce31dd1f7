// The rollback journal of the record files: an operation's records and lengths go back whole after
// a failed write, a kill or a journal whose tail was cut while it was written; a live program's
// journal is left alone; an operation that changes nothing leaves no trace.

#include "basis/dateifehler.h"
#include "basis/satzdatei.h"
#include "basis/vorgangsjournal.h"

#include "satzmuster.h"
#include "testordner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        int zähler = 0;
        journal.störungsetzen([&](const fs::path&, std::uint64_t) {
            if (++zähler == 3) ::_exit(0);
            return std::error_code{};
        });
        const Journalvorgang vorgang(&journal, "Die Änderung");
        ändern();
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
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

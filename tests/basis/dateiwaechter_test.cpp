// The kernel's reports of changes to open files: every way of changing a watched file is reported once,
// nothing else is, and what cannot be watched says so.

#include "basis/dateiwaechter.h"

#include "testordner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace verdanto;
using verdanto::test::Testordner;

namespace {

// An open descriptor, closed at the end.
class Offen {
public:
    Offen(const std::filesystem::path& pfad, int art) : fd_(::open(pfad.c_str(), art | O_CLOEXEC)) {}
    ~Offen() {
        if (fd_ >= 0) ::close(fd_);
    }
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

void schreiben(const std::filesystem::path& pfad, const std::string& text, off_t wo) {
    const Offen datei(pfad, O_WRONLY);
    ASSERT_EQ(::pwrite(datei.fd(), text.data(), text.size(), wo), static_cast<ssize_t>(text.size()));
}

class DateiwaechterTest : public testing::Test {
protected:
    Testordner ordner;
    std::filesystem::path tarif = ordner.datei("20191.ttt", std::string(1080, 'a'));
    std::filesystem::path andere = ordner.datei("20192.ttt", std::string(1080, 'b'));
    Offen gelesen{tarif, O_RDONLY};
    Dateiwaechter waechter;

    void SetUp() override {
        ASSERT_GE(gelesen.fd(), 0);
        if (!waechter.beobachten(gelesen.fd()))
            GTEST_SKIP() << "Der Testordner liegt auf einem Dateisystem, das nicht beobachtet werden kann.";
    }
};

TEST_F(DateiwaechterTest, JedeÄnderungWirdEinmalGemeldet) {
    const std::filesystem::path pfad = tarif;
    const std::vector<std::pair<const char*, std::function<void()>>> änderungen = {
        {"Schreiben über einen anderen Deskriptor", [&] { schreiben(pfad, "xyz", 216); }},
        {"Schreiben derselben Bytes", [&] { schreiben(pfad, "xyz", 216); }},
        {"Anhängen", [&] { schreiben(pfad, std::string(108, 'c'), 1080); }},
        {"Kürzen", [&] { std::filesystem::resize_file(pfad, 500); }},
        {"Verlängern", [&] { std::filesystem::resize_file(pfad, 5000); }},
        {"viele Schreibzugriffe",
         [&] {
             for (int i = 0; i < 3000; ++i)
                 schreiben(pfad, "q", i);
         }},
    };
    EXPECT_FALSE(waechter.geaendert()) << "nothing changed since the watch began";
    for (const auto& [was, ändern] : änderungen) {
        ändern();
        EXPECT_TRUE(waechter.geaendert()) << was;
        EXPECT_FALSE(waechter.geaendert()) << was << ": reported once";
    }
}

TEST_F(DateiwaechterTest, AnderesBleibtUngemeldet) {
    schreiben(andere, "xyz", 0);
    const Offen lesen(tarif, O_RDONLY);
    char puffer[16];
    EXPECT_EQ(::pread(lesen.fd(), puffer, sizeof puffer, 0), 16);
    std::filesystem::rename(andere, ordner / "verschoben.ttt");
    EXPECT_FALSE(waechter.geaendert()) << "another file written, the watched one read";

    // A new file renamed onto the watched name leaves the open file as it was.
    ordner.datei("neu.ttt", std::string(1080, 'n'));
    std::filesystem::rename(ordner / "neu.ttt", tarif);
    EXPECT_FALSE(waechter.geaendert());
    char erstes = 0;
    EXPECT_EQ(::pread(gelesen.fd(), &erstes, 1, 0), 1);
    EXPECT_EQ(erstes, 'a');
}

TEST_F(DateiwaechterTest, MehrereDateienEinePrüfung) {
    const Offen zweite(andere, O_RDONLY);
    ASSERT_TRUE(waechter.beobachten(zweite.fd()));
    EXPECT_FALSE(waechter.geaendert());
    schreiben(andere, "xyz", 100);
    EXPECT_TRUE(waechter.geaendert());
    schreiben(tarif, "xyz", 100);
    schreiben(andere, "xyz", 200);
    EXPECT_TRUE(waechter.geaendert());
    EXPECT_FALSE(waechter.geaendert());
}

// Where the kernel's shared queue serves the check, a change made before it is seen all the same,
// whoever made it: this thread, another thread, another process (each write waited for).
TEST_F(DateiwaechterTest, OhneAufrufJedeÄnderungVorDerPrüfungGesehen) {
    EXPECT_FALSE(waechter.ohneaufruf()) << "the queue is made at the first check";
    EXPECT_FALSE(waechter.geaendert());
    if (!waechter.ohneaufruf()) GTEST_SKIP() << "Der Kern bietet keine geteilte Warteschlange.";
    const std::vector<std::pair<const char*, std::function<void()>>> änderungen = {
        {"dieser Thread", [&] { schreiben(tarif, "xyz", 216); }},
        {"ein anderer Thread", [&] { std::thread([&] { schreiben(tarif, "uvw", 216); }).join(); }},
        {"ein anderer Prozess",
         [&] {
             const pid_t kind = ::fork();
             ASSERT_GE(kind, 0);
             if (kind == 0) {
                 const int fd = ::open(tarif.c_str(), O_WRONLY | O_CLOEXEC);
                 ::_exit(fd >= 0 && ::pwrite(fd, "rst", 3, 300) == 3 ? 0 : 1);
             }
             int status = -1;
             ASSERT_EQ(::waitpid(kind, &status, 0), kind);
             ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
         }},
    };
    EXPECT_FALSE(waechter.geaendert());
    for (int runde = 0; runde < 50; ++runde) {
        for (const auto& [wer, ändern] : änderungen) {
            ändern();
            EXPECT_TRUE(waechter.geaendert()) << wer << ", Runde " << runde;
            EXPECT_FALSE(waechter.geaendert()) << wer << ", Runde " << runde;
        }
    }
    EXPECT_TRUE(waechter.ohneaufruf()) << "the queue still serves the check";
}

// The queue may be entered only by the thread that made it: a check from another thread reads the
// reports, and every check after it as well.
TEST_F(DateiwaechterTest, PrüfungAusAnderemThreadLiestDieMeldungen) {
    schreiben(tarif, "xyz", 216);
    bool drüben = false;
    std::thread([&] { drüben = waechter.geaendert(); }).join();
    EXPECT_TRUE(drüben);
    EXPECT_FALSE(waechter.geaendert());
    schreiben(tarif, "uvw", 216);
    EXPECT_TRUE(waechter.geaendert());
    EXPECT_FALSE(waechter.geaendert());
}

// The thread that made the watcher (and its queue) may end before the watcher does: the kernel takes
// the queue's poll back then, and the checks after it still see every change.
TEST(Dateiwaechter, ÜberlebtDenThreadDerIhnAnlegte) {
    Testordner ordner;
    const auto pfad = ordner.datei("20191.ttt", std::string(1080, 'a'));
    const Offen gelesen(pfad, O_RDONLY);
    std::unique_ptr<Dateiwaechter> waechter;
    bool beobachtet = false;
    bool geaendert = true;
    // Made, and checked first (which makes its queue), by a thread that then ends.
    std::thread([&] {
        waechter = std::make_unique<Dateiwaechter>();
        beobachtet = waechter->beobachten(gelesen.fd());
        geaendert = waechter->geaendert();
    }).join();
    if (!beobachtet)
        GTEST_SKIP() << "Der Testordner liegt auf einem Dateisystem, das nicht beobachtet werden kann.";
    EXPECT_FALSE(geaendert);
    for (int runde = 0; runde < 3; ++runde) {
        schreiben(pfad, "xyz", 216);
        EXPECT_TRUE(waechter->geaendert()) << "Runde " << runde;
        EXPECT_FALSE(waechter->geaendert()) << "Runde " << runde;
    }
}

// A watch the kernel drops (here: the file is gone with its last descriptor) reports nothing more, so
// from then on every check answers "changed", for every file watched.
TEST_F(DateiwaechterTest, VerloreneBeobachtungMeldetFortanÄnderung) {
    const auto weg = ordner.datei("weg.ttt", std::string(108, 'w'));
    {
        const Offen kurz(weg, O_RDONLY);
        ASSERT_TRUE(waechter.beobachten(kurz.fd()));
    }
    EXPECT_FALSE(waechter.geaendert());
    std::filesystem::remove(weg);
    EXPECT_TRUE(waechter.geaendert());
    EXPECT_TRUE(waechter.geaendert()) << "nothing changed since, but the watch is lost";
    EXPECT_TRUE(waechter.geaendert());
}

TEST(Dateiwaechter, NichtBeobachtbaresWirdAbgelehnt) {
    Dateiwaechter waechter;
    EXPECT_FALSE(waechter.beobachten(-1));
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    EXPECT_FALSE(waechter.beobachten(rohr[0])) << "a pipe is no file";
    ::close(rohr[0]);
    ::close(rohr[1]);
    Testordner ordner;
    const Offen ordnerselbst(ordner.pfad(), O_RDONLY | O_DIRECTORY);
    EXPECT_FALSE(waechter.beobachten(ordnerselbst.fd())) << "a folder is no file";
}

} // namespace

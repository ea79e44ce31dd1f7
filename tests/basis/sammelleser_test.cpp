// Pieces of several files read with one request, and the records of a case read ahead that way: the
// same bytes as reading them one by one, the end of a file and errors answered piece by piece.

#include "basis/sammelleser.h"
#include "basis/satzdatei.h"

#include "satzmuster.h"
#include "testordner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

using namespace verdanto;
using verdanto::test::Testordner;

namespace {

constexpr std::size_t laenge = test::satzlänge;
using test::satzmit;

std::vector<std::uint8_t> bytes(std::span<const std::uint8_t> s) {
    return {s.begin(), s.end()};
}

// A descriptor of its own for reading a file the test wrote.
struct Offen {
    explicit Offen(const std::filesystem::path& pfad) : fd(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Offen() {
        if (fd >= 0) ::close(fd);
    }
    int fd;
};

TEST(Sammelleser, LiestJedesStueckWieEinzeln) {
    Sammelleser leser;
    if (!leser.bereit()) GTEST_SKIP() << "Der Kern dieser Maschine bietet keine Sammelanfragen (io_uring).";
    Testordner ordner;
    const std::string a = "abcdefghijklmnopqrstuvwxyz";
    const std::string b = "0123456789";
    std::ofstream(ordner / "a") << a;
    std::ofstream(ordner / "b") << b;
    Offen fa(ordner / "a");
    Offen fb(ordner / "b");

    std::array<Leseauftrag, 5> auftraege{{
        {fa.fd, 3, 4, {}},  // inside
        {fb.fd, 0, 10, {}}, // the whole file
        {fb.fd, 7, 6, {}},  // the file ends within the piece
        {fb.fd, 20, 4, {}}, // beyond the end
        {-1, 0, 4, {}},     // no file
    }};
    ASSERT_TRUE(leser.lesen(auftraege));
    const auto text = [](std::span<const std::uint8_t> s) { return std::string(s.begin(), s.end()); };
    EXPECT_EQ(text(auftraege[0].gelesen), "defg");
    EXPECT_EQ(text(auftraege[1].gelesen), b);
    EXPECT_EQ(text(auftraege[2].gelesen), "789");
    EXPECT_TRUE(auftraege[3].gelesen.empty());
    EXPECT_TRUE(auftraege[4].gelesen.empty());

    // The reader serves batch after batch, and a batch above its size is refused untouched.
    std::array<Leseauftrag, 1> noch{{{fa.fd, 25, 1, {}}}};
    ASSERT_TRUE(leser.lesen(noch));
    EXPECT_EQ(text(noch[0].gelesen), "z");
    std::vector<Leseauftrag> zuviele(Sammelleser::hoechstzahl + 1, Leseauftrag{fa.fd, 0, 1, {}});
    EXPECT_FALSE(leser.lesen(zuviele));
    for (const Leseauftrag& auftrag : zuviele)
        EXPECT_TRUE(auftrag.gelesen.empty());
}

class Vorlesen : public testing::TestWithParam<bool> {
protected:
    Testordner ordner;

    // With the reader or without: both ways must keep the same records.
    Sammelleser eigener;
};

TEST_P(Vorlesen, HaeltDieGanzenSaetzeDesFallsWieSatzganz) {
    if (GetParam() && !eigener.bereit())
        GTEST_SKIP() << "Der Kern dieser Maschine bietet keine Sammelanfragen (io_uring).";
    Sammelleser* l = GetParam() ? &eigener : nullptr;
    std::vector<Satzdatei> dateien;
    for (int i = 0; i < 4; ++i) {
        dateien.emplace_back(ordner / ("d" + std::to_string(i)), laenge, Dateimodus::anlegen);
        for (std::uint64_t fall = 1; fall <= 3; ++fall)
            dateien.back().schreiben(fall, satzmit(static_cast<std::uint8_t>(10 * i + fall)));
    }
    // File 2 ends within case 3's record; file 3 takes no part in the operation.
    std::filesystem::resize_file(ordner / "d2", 2 * laenge + 3);
    for (int i = 0; i < 3; ++i)
        dateien[static_cast<std::size_t>(i)].vorgangbeginnen();
    const std::array<const Satzdatei*, 5> satz{&dateien[0], nullptr, &dateien[1], &dateien[2], &dateien[3]};

    Satzdatei::saetzevorlesen(satz, 3, l);
    EXPECT_EQ(bytes(dateien[0].gehaltenebytes(3)), bytes(satzmit(3).bytes()));
    EXPECT_EQ(bytes(dateien[1].gehaltenebytes(3)), bytes(satzmit(13).bytes()));
    EXPECT_TRUE(dateien[2].gehaltenebytes(3).empty()) << "a cut record is not kept";
    EXPECT_FALSE(dateien[2].satzganz(3, false));
    EXPECT_TRUE(dateien[3].gehaltenebytes(3).empty()) << "outside an operation nothing is kept";

    // Read ahead once, the record of the operation stays what was read, whatever is written since by
    // another object.
    Satzdatei andere(ordner / "d0", laenge, Dateimodus::lesenschreiben);
    andere.schreiben(3, satzmit(99));
    Satzdatei::saetzevorlesen(satz, 3, l);
    EXPECT_EQ(dateien[0].lesen(3), satzmit(3));
    Satzdatei::saetzevorlesen(satz, 2, l);
    EXPECT_EQ(bytes(dateien[2].gehaltenebytes(2)), bytes(satzmit(22).bytes()));
    for (int i = 0; i < 3; ++i)
        dateien[static_cast<std::size_t>(i)].vorgangbeenden();

    dateien[0].vorgangbeginnen();
    Satzdatei::saetzevorlesen(satz, 3, l);
    EXPECT_EQ(dateien[0].lesen(3), satzmit(99)) << "the next operation reads afresh";
    dateien[0].vorgangbeenden();
}

INSTANTIATE_TEST_SUITE_P(MitUndOhneSammelleser, Vorlesen, testing::Bool());

} // namespace

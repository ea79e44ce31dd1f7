// Number fields that follow one another both on file and in memory are read, written and compared as
// one block. Fields that follow one another only on file (padding or another member between them in
// memory), only in memory (a gap or another field between them on file) or in another order must
// still each land at their own place.

#include "basis/satzfelder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <span>
#include <stdexcept>
#include <string>

using namespace verdanto;

namespace {

struct Gemischtersatz {
    static constexpr std::size_t satzlaenge = 57;

    std::int16_t a = 0;                     // file 0, memory 0
    std::array<std::int16_t, 2> b{};        // file 2: follows a on file and in memory
    std::int32_t c = 0;                     // file 6: follows b on file only (padding before it in memory)
    std::int32_t d = 0;                     // file 10: follows c on file and in memory
    std::int16_t e = 0;                     // file 16: follows d in memory only (f lies between on file)
    std::int16_t f = 0;                     // file 14: before e on file, after it in memory
    std::string text = std::string(4, ' '); // file 18..22, between numbers in memory
    std::int16_t g = 0;                     // file 22
    bool wahr = false;                      // file 24, two bytes
    std::int16_t h = 0;                     // file 26: follows the truth value on file
    std::array<std::int32_t, 3> i{};        // file 28: follows h
    std::int64_t j = 0;                     // file 40
    std::array<std::string, 3> liste{};     // file 48, three fields of 3, right after the number j
    friend bool operator==(const Gemischtersatz&, const Gemischtersatz&) = default;

    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.feld("a", 0, s.a);
        z.feld("b", 2, s.b);
        z.feld("c", 6, s.c);
        z.feld("d", 10, s.d);
        z.feld("e", 16, s.e);
        z.feld("f", 14, s.f);
        z.text("text", 18, 4, s.text);
        z.feld("g", 22, s.g);
        z.feld("wahr", 24, s.wahr);
        z.feld("h", 26, s.h);
        z.feld("i", 28, s.i);
        z.feld("j", 40, s.j);
        z.text("liste", 48, 3, s.liste);
    }
};

template <class T> T lesen(const Satzpuffer& p, std::size_t offset) {
    T wert{};
    std::uint64_t roh = 0;
    for (std::size_t k = sizeof(T); k-- > 0;)
        roh = (roh << 8) | p.bytes()[offset + k];
    std::memcpy(&wert, &roh, sizeof(T));
    return wert;
}

// Bytes of ASCII letters in the text, any bytes elsewhere; the truth value as written (0 or all bits).
Satzpuffer zufallssatz(std::mt19937& zufall) {
    Satzpuffer p(Gemischtersatz::satzlaenge);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : p.bytes())
        b = static_cast<std::uint8_t>(byte(zufall));
    for (const std::size_t anfang : {std::size_t{18}, std::size_t{48}})
        for (std::size_t k = anfang; k < anfang + (anfang == 18 ? 4 : 9); ++k)
            p.bytes()[k] = static_cast<std::uint8_t>('a' + p.bytes()[k] % 26);
    const std::uint8_t wahr = p.bytes()[24] % 2 == 0 ? 0 : 0xFF;
    p.bytes()[24] = wahr;
    p.bytes()[25] = wahr;
    return p;
}

TEST(Satzbloecke, JedesFeldAnSeinerStelle) {
    std::mt19937 zufall(17);
    for (int mal = 0; mal < 100; ++mal) {
        const Satzpuffer p = zufallssatz(zufall);
        const auto s = satzlesen<Gemischtersatz>(p);
        ASSERT_EQ(s.a, lesen<std::int16_t>(p, 0));
        ASSERT_EQ(s.b[0], lesen<std::int16_t>(p, 2));
        ASSERT_EQ(s.b[1], lesen<std::int16_t>(p, 4));
        ASSERT_EQ(s.c, lesen<std::int32_t>(p, 6));
        ASSERT_EQ(s.d, lesen<std::int32_t>(p, 10));
        ASSERT_EQ(s.f, lesen<std::int16_t>(p, 14));
        ASSERT_EQ(s.e, lesen<std::int16_t>(p, 16));
        ASSERT_EQ(s.text, std::string(reinterpret_cast<const char*>(p.bytes().data()) + 18, 4));
        ASSERT_EQ(s.g, lesen<std::int16_t>(p, 22));
        ASSERT_EQ(s.wahr, p.bytes()[24] != 0);
        ASSERT_EQ(s.h, lesen<std::int16_t>(p, 26));
        for (std::size_t k = 0; k < 3; ++k)
            ASSERT_EQ(s.i[k], lesen<std::int32_t>(p, 28 + 4 * k));
        ASSERT_EQ(s.j, lesen<std::int64_t>(p, 40));
        for (std::size_t k = 0; k < 3; ++k)
            ASSERT_EQ(s.liste[k],
                      std::string(reinterpret_cast<const char*>(p.bytes().data()) + 48 + 3 * k, 3));

        // Read into a record holding other values, the numbers alone, written back and compared.
        Gemischtersatz wieder = satzlesen<Gemischtersatz>(zufallssatz(zufall));
        satzlesen(p, wieder);
        ASSERT_EQ(wieder, s);
        Gemischtersatz zahlen;
        zahlenlesen(p, zahlen);
        zahlen.text = s.text;
        zahlen.liste = s.liste;
        ASSERT_EQ(zahlen, s);
        ASSERT_EQ(satzbilden(s), p);
        ASSERT_TRUE(satzgleich(p.bytes(), s));
        // Any byte changed on file is a difference, whichever field it belongs to.
        for (std::size_t stelle = 0; stelle < p.laenge(); ++stelle) {
            Satzpuffer anders = p;
            anders.bytes()[stelle] ^= 0x01;
            ASSERT_FALSE(satzgleich(anders.bytes(), s)) << "Byte " << stelle;
        }
    }
}

// Fewer bytes than the layout covers: a field outside them is a fault of the layout, not read from
// memory that is not the record.
TEST(Satzbloecke, ZuKurzeBytesWerfen) {
    std::mt19937 zufall(3);
    const Satzpuffer p = zufallssatz(zufall);
    Gemischtersatz s;
    for (const std::size_t laenge : {std::size_t{0}, std::size_t{5}, std::size_t{20}, std::size_t{47}}) {
        const auto bytes = std::span<const std::uint8_t>(p.bytes()).first(laenge);
        EXPECT_THROW(satzlesen(bytes, s), std::out_of_range) << laenge;
        EXPECT_THROW(zahlenlesen(bytes, s), std::out_of_range) << laenge;
        EXPECT_FALSE(satzgleich(bytes, s)) << laenge;
    }
    // Only the texts reach beyond: the numbers alone can be read.
    const auto ohneletzten = std::span<const std::uint8_t>(p.bytes()).first(56);
    EXPECT_THROW(satzlesen(ohneletzten, s), std::out_of_range);
    EXPECT_NO_THROW(zahlenlesen(ohneletzten, s));
}

// The texts of an array compared as one block only while each has its field's length and is ASCII;
// otherwise one by one as they would be written.
TEST(Satzbloecke, TextlisteAlsBlock) {
    std::mt19937 zufall(5);
    const Satzpuffer p = zufallssatz(zufall);
    const auto s = satzlesen<Gemischtersatz>(p);
    ASSERT_TRUE(satzgleich(p.bytes(), s));

    Gemischtersatz kurz = s;
    kurz.liste[1] = kurz.liste[1].substr(0, 2); // written with a blank at the end
    EXPECT_FALSE(satzgleich(p.bytes(), kurz));
    Satzpuffer mitleerzeichen = p;
    mitleerzeichen.bytes()[48 + 5] = ' ';
    EXPECT_TRUE(satzgleich(mitleerzeichen.bytes(), kurz));
    EXPECT_EQ(satzbilden(kurz), mitleerzeichen);

    // A byte above ASCII on file and in the text: writing would convert it.
    Satzpuffer hoch = p;
    hoch.bytes()[48 + 4] = 0xE4;
    Gemischtersatz roh = s;
    roh.liste[1][1] = '\xE4';
    EXPECT_FALSE(satzgleich(hoch.bytes(), roh));
    // Read, it becomes "ä" (two bytes): that text is compared alone, and equal.
    const auto gelesen = satzlesen<Gemischtersatz>(hoch);
    EXPECT_EQ(gelesen.liste[1].size(), 4u);
    EXPECT_EQ(gelesen.liste[0], s.liste[0]);
    EXPECT_EQ(gelesen.liste[2], s.liste[2]);
    EXPECT_FALSE(satzgleich(hoch.bytes(), gelesen)) << "a text needing conversion counts as different";
    EXPECT_EQ(satzbilden(gelesen), hoch);

    // A NUL on file reads as a blank, in a record read before too.
    Satzpuffer nul = p;
    nul.bytes()[48 + 7] = 0;
    Gemischtersatz wieder = s;
    satzlesen(nul, wieder);
    EXPECT_EQ(wieder.liste[2][1], ' ');
    EXPECT_EQ(wieder.liste[0], s.liste[0]);
    EXPECT_FALSE(satzgleich(nul.bytes(), wieder));
}

} // namespace

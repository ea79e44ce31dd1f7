#include "basis/cp1252.h"
#include "basis/textfeld.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace verdanto;

namespace {

std::string byte(unsigned b) {
    return std::string(1, static_cast<char>(b));
}

TEST(Cp1252, AlleBytesKommenUnveraendertZurueck) {
    std::string alle;
    for (unsigned b = 0; b < 256; ++b) {
        const std::string utf8 = cp1252nachutf8(byte(b));
        EXPECT_EQ(utf8nachcp1252(utf8), byte(b)) << "Byte " << b;
        EXPECT_EQ(utf8zerlegen(utf8).find(U'\uFFFD'), std::u32string::npos) << "Byte " << b;
        alle += byte(b);
    }
    EXPECT_EQ(utf8nachcp1252(cp1252nachutf8(alle)), alle);
}

TEST(Cp1252, ZeichenDerBytes) {
    struct Fall {
        unsigned byte;
        char32_t zeichen;
    };
    const Fall faelle[] = {
        {0x00, 0x0000}, {0x41, U'A'},   {0x7F, 0x007F}, {0x80, U'€'},   {0x81, 0x0081}, {0x82, 0x201A},
        {0x8A, U'Š'},   {0x8C, U'Œ'},   {0x8D, 0x008D}, {0x8E, U'Ž'},   {0x8F, 0x008F}, {0x90, 0x0090},
        {0x91, 0x2018}, {0x96, 0x2013}, {0x99, U'™'},   {0x9D, 0x009D}, {0x9F, U'Ÿ'},   {0xA0, 0x00A0},
        {0xA7, U'§'},   {0xC4, U'Ä'},   {0xD6, U'Ö'},   {0xDC, U'Ü'},   {0xDF, U'ß'},   {0xE4, U'ä'},
        {0xF6, U'ö'},   {0xFC, U'ü'},   {0xFF, U'ÿ'},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(cp1252zeichen(static_cast<std::uint8_t>(f.byte)), f.zeichen) << "Byte " << f.byte;
        EXPECT_EQ(cp1252byte(f.zeichen), std::optional<std::uint8_t>(f.byte)) << "Byte " << f.byte;
    }
}

TEST(Cp1252, ZeichenOhneByteWerdenFragezeichen) {
    // U+0080 has no byte: 0x80 is the euro sign.
    for (char32_t z :
         {char32_t(0x0080), char32_t(0x0100), char32_t(0x20AD), char32_t(0x6F22), char32_t(0x1F600)})
        EXPECT_EQ(cp1252byte(z), std::nullopt) << static_cast<unsigned>(z);

    EXPECT_EQ(utf8nachcp1252("\u0080"), "?");
    EXPECT_EQ(utf8nachcp1252("Ā"), "?");
    EXPECT_EQ(utf8nachcp1252("漢字"), "??");
    EXPECT_EQ(utf8nachcp1252("a😀b"), "a?b");
    EXPECT_EQ(utf8nachcp1252("Müller"), "M\xFCller");
    EXPECT_EQ(utf8nachcp1252("Müller").size(), 6u);
    EXPECT_EQ(utf8nachcp1252("5 €"), "5 \x80");
}

TEST(Cp1252, FehlerhaftesUtf8WirdFragezeichenOhneAbsturz) {
    struct Fall {
        std::string utf8;
        std::string cp1252;
    };
    const Fall faelle[] = {
        {"\x80", "?"},     // stray continuation byte
        {"a\xC3", "a?"},   // cut off at the end
        {"\xC3(", "?("},   // continuation missing
        {"\xE2\x82", "?"}, // a cut-off sequence gives one ?
        {"\xE2\x82"
         "A",
         "?A"},                                           //
        {"\xC0\xAF", "??"},                               // overlong form
        {"\xE0\x80\x80", "???"},                          // overlong three-byte form
        {"\xED\xA0\x80", "???"},                          // surrogate
        {"\xF4\x90\x80\x80", "????"},                     // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", "?????"},                // five-byte form does not exist
        {"\xFF\xFE", "??"},                               //
        {"\xF0\x9F\x98", "?"},                            // cut-off emoji
        {std::string("a\0b", 3), std::string("a\0b", 3)}, // NUL is a character like any other
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(utf8nachcp1252(f.utf8), f.cp1252) << testing::PrintToString(f.utf8);
}

TEST(Cp1252, ZerlegenUndBilden) {
    EXPECT_EQ(utf8zerlegen("Aä€😀"), U"Aä€😀");
    EXPECT_EQ(utf8bilden(U"Aä€😀"), "Aä€😀");
    EXPECT_EQ(utf8zerlegen("a\xE2\x82"
                           "b"),
              U"a\uFFFDb");
    EXPECT_EQ(utf8bilden(std::u32string{char32_t(0xD800), char32_t(0x110000)}), "\uFFFD\uFFFD");
}

TEST(Textfeld, BildenSchneidetUndFuellt) {
    struct Fall {
        std::string utf8;
        std::size_t laenge;
        std::string bytes;
    };
    const Fall faelle[] = {
        {"Straße", 5, "Stra\xDF"},
        {"Straße", 6,
         "Stra\xDF"
         "e"},
        {"Straße", 8,
         "Stra\xDF"
         "e  "},
        {"Ab", 5, "Ab   "},
        {"", 3, "   "},
        {"Abc", 0, ""},
        {"  innen  ", 4, "  in"}, // blanks are content, not trimmed
        {"Zoë 漢", 6, "Zo\xEB ? "},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(textfeldbilden(f.utf8, f.laenge), f.bytes) << f.utf8 << " " << f.laenge;
}

TEST(Textfeld, SchreibenUndLesen) {
    Bytefeld<5> feld{};
    textfeldschreiben(feld, "Straße");
    EXPECT_EQ(feld, (Bytefeld<5>{'S', 't', 'r', 'a', 0xDF}));
    EXPECT_EQ(textfeldlesen(feld), "Straß");

    textfeldschreiben(feld, "Mü");
    EXPECT_EQ(textfeldlesen(feld), "Mü   ");
}

TEST(Textfeld, NulLiestSichAlsLeerzeichen) {
    const Bytefeld<6> nuls{};
    EXPECT_EQ(textfeldlesen(nuls), "      ");
    EXPECT_EQ(trimmen(textfeldlesen(nuls)), "");
    EXPECT_TRUE(istleer(textfeldlesen(nuls)));

    const Bytefeld<6> gemischt{'M', 0xFC, 0, 'x', 0, 0};
    EXPECT_EQ(textfeldlesen(gemischt), "Mü x  ");
    EXPECT_EQ(textfeldlesen(Bytefeld<0>{}), "");
}

// Fields of every length up to 80 bytes with a NUL or a byte above 0x7F at each position: eight
// bytes are checked at a time, four words per step over longer fields, so each position of a word,
// of a step and of the tail is tried, among letters and among the bytes next to NUL and to 0x80
// (0x01 and 0x7F, which a word-wise test could confuse).
TEST(Textfeld, NulUndUmlautAnJederStelle) {
    for (const char füllung : {'a', '\x01', '\x7F'}) {
        for (std::size_t länge = 1; länge <= 80; ++länge) {
            for (std::size_t stelle = 0; stelle < länge; ++stelle) {
                SCOPED_TRACE(testing::Message() << int{füllung} << ' ' << länge << ' ' << stelle);
                std::vector<std::uint8_t> feld(länge, static_cast<std::uint8_t>(füllung));
                EXPECT_EQ(textfeldlesen(feld), std::string(länge, füllung));
                feld[stelle] = 0;
                std::string erwartet(länge, füllung);
                erwartet[stelle] = ' ';
                EXPECT_EQ(textfeldlesen(feld), erwartet);
                feld[stelle] = 0xE4;
                erwartet = std::string(stelle, füllung) + "ä" + std::string(länge - stelle - 1, füllung);
                EXPECT_EQ(textfeldlesen(feld), erwartet);
                EXPECT_FALSE(nurascii(std::string(feld.begin(), feld.end())));
                feld[stelle] = 0x7F;
                EXPECT_EQ(textfeldlesen(feld), std::string(feld.begin(), feld.end()));
                EXPECT_TRUE(nurascii(std::string(feld.begin(), feld.end())));
            }
        }
    }
}

// nurascii over texts of up to a hundred bytes, a byte above 0x7F at each position: the long steps
// of four words, the single words, the overlapping last word and the bytes of a short text are each
// tried against the test of every byte.
TEST(Textfeld, NurAsciiJedeLängeUndStelle) {
    for (const char füllung : {'a', '\x7F', '\0'}) {
        for (std::size_t länge = 0; länge <= 100; ++länge) {
            std::string text(länge, füllung);
            EXPECT_TRUE(nurascii(text)) << länge;
            for (std::size_t stelle = 0; stelle < länge; ++stelle) {
                for (const char hoch : {'\x80', '\xFF'}) {
                    text[stelle] = hoch;
                    EXPECT_FALSE(nurascii(text)) << int{füllung} << ' ' << länge << ' ' << stelle;
                    // Read from inside a longer buffer, as the record blocks are.
                    const std::string umgeben = "\xE4" + text + "\xE4";
                    EXPECT_FALSE(nurascii(std::string_view(umgeben).substr(1, länge)));
                    text[stelle] = füllung;
                    const std::string sauber = "\xE4" + text + "\xE4";
                    EXPECT_TRUE(nurascii(std::string_view(sauber).substr(1, länge)));
                }
            }
        }
    }
}

TEST(Textfeld, TrimmenEntferntNurLeerzeichen) {
    struct Fall {
        std::string text, beide, links, rechts;
    };
    const Fall faelle[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
        {"\r\nx\r\n", "\r\nx\r\n", "\r\nx\r\n", "\r\nx\r\n"},
        {std::string(" \0 ", 3), std::string("\0", 1), std::string("\0 ", 2), std::string(" \0", 2)},
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0",
         "\xC2\xA0x\xC2\xA0"}, // no-break space stays
        {"   ", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(trimmen(f.text), f.beide) << testing::PrintToString(f.text);
        EXPECT_EQ(linkstrimmen(f.text), f.links) << testing::PrintToString(f.text);
        EXPECT_EQ(rechtstrimmen(f.text), f.rechts) << testing::PrintToString(f.text);
    }
    EXPECT_FALSE(istleer("\t"));
    EXPECT_TRUE(istleer(""));
}

TEST(Textfeld, ZeichenZaehlenUndKuerzen) {
    EXPECT_EQ(zeichenzahl("Müller"), 6u);
    EXPECT_EQ(zeichenzahl("€😀"), 2u);
    EXPECT_EQ(zeichenzahl(""), 0u);
    EXPECT_EQ(zeichenzahl("a\xE2\x82"), 2u); // as many as '?' the file would get
    EXPECT_EQ(zeichenkuerzen("Straße", 5), "Straß");
    EXPECT_EQ(zeichenkuerzen("Straße", 50), "Straße");
    EXPECT_EQ(zeichenkuerzen("€€€", 2), "€€");
    // A field of characters: cut or padded, umlauts counting once.
    EXPECT_EQ(zeichenfeld("Thüringen", 11), "Thüringen  ");
    EXPECT_EQ(zeichenfeld("Straße", 4), "Stra");
    EXPECT_EQ(zeichenfeld("", 2), "  ");
    EXPECT_EQ(zeichenkuerzen("abc", 0), "");
}

} // namespace

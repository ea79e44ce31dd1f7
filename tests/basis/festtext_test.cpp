#include "basis/festtext.h"
#include "basis/satzfelder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <type_traits>

using namespace verdanto;

namespace {

static_assert(std::is_trivially_copyable_v<Festtext<1>> && std::is_trivially_copyable_v<Festtext<100>>);
static_assert(std::has_unique_object_representations_v<Festtext<1>> &&
              std::has_unique_object_representations_v<Festtext<63>> &&
              std::has_unique_object_representations_v<Festtext<64>> &&
              std::has_unique_object_representations_v<Festtext<100>>);
static_assert(sizeof(Festtext<10>) == 41 && sizeof(Festtext<100>) == 402);

// Whether two texts are the same bytes, as a record made of them compares.
template <std::size_t N> bool bytesgleich(const Festtext<N>& a, const Festtext<N>& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Festtext, HältDieBytesWieZugewiesen) {
    const Festtext<10> leer;
    EXPECT_TRUE(leer.empty());
    EXPECT_EQ(leer.size(), 0u);
    EXPECT_EQ(Festtext<4>::leer(), "    ");

    Festtext<10> t = "ab  ";
    EXPECT_EQ(t.size(), 4u) << "trailing blanks stay";
    EXPECT_EQ(t, "ab  ");
    t = std::string("Zähler");
    EXPECT_EQ(t, "Zähler");
    EXPECT_EQ(t.size(), 7u);
    t = std::string_view("x\0y", 3);
    EXPECT_EQ(t.view(), std::string_view("x\0y", 3)) << "a NUL is a byte like any other";
    t = "";
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(bytesgleich(t, leer));
}

TEST(Festtext, LängererTextWirdNachNZeichenGekürzt) {
    struct Fall {
        const char* text;
        const char* erwartet; // in a Festtext<3>
    };
    const Fall fälle[] = {
        {"abc", "abc"},
        {"abcdef", "abc"},
        {"äöüß", "äöü"},
        {"a€bc", "a€b"},
        {"😀😀😀😀", "😀😀😀"},                          // four bytes each: the whole room
        {"\xE2\x82\x41\x42", "\xE2\x82\x41\x42"}, // a cut-off sequence, then "AB": three characters
        {"\xFF\xFE\x61\x62\x63", "\xFF\xFE\x61"}, // stray bytes, then "abc"
        {"ab\xE2\x82\xAC", "ab\xE2\x82\xAC"},
        {"abc\xE2\x82", "abc"},
    };
    for (const Fall& f : fälle) {
        const Festtext<3> t = std::string_view(f.text);
        EXPECT_EQ(t, f.erwartet) << f.text;
        // What the record would keep of the long text is what it keeps of the cut one.
        EXPECT_EQ(textfeldbilden(t, 3), textfeldbilden(f.text, 3)) << f.text;
    }
    Festtext<1> merker = "nein";
    EXPECT_EQ(merker, "n");
}

TEST(Festtext, GleicheTexteSindGleicheBytesAuchNachLängeremText) {
    Festtext<8> a = "Lüdenscheid-Nord";
    a = "Bonn";
    const Festtext<8> b = "Bonn";
    EXPECT_EQ(a, b);
    EXPECT_TRUE(bytesgleich(a, b)) << "the bytes after the text are zero";

    Festtext<8> c = Festtext<8>::leer();
    c = "ab";
    c = "abc";
    EXPECT_TRUE(bytesgleich(c, Festtext<8>("abc")));
    c = "äöü";
    c = "x";
    EXPECT_TRUE(bytesgleich(c, Festtext<8>("x")));
}

TEST(Festtext, TeilDesEigenenTextesZuweisen) {
    Festtext<10> t = "0123456789";
    t = t.substr(3);
    EXPECT_EQ(t, "3456789");
    EXPECT_TRUE(bytesgleich(t, Festtext<10>("3456789")));
    t = t.view();
    EXPECT_EQ(t, "3456789");
}

TEST(Festtext, VergleichUndUmwandlung) {
    const Festtext<6> t = "Köln";
    const std::string s = "Köln";
    EXPECT_TRUE(t == s && s == t);
    EXPECT_TRUE(t == "Köln" && "Köln" == t);
    EXPECT_TRUE(t == std::string_view("Köln") && std::string_view("Köln") == t);
    EXPECT_TRUE(t != "Kö" && "Kö" != t && t != std::string("Köln "));
    EXPECT_FALSE(t == Festtext<6>("Kö"));

    const std::string_view v = t;
    EXPECT_EQ(v, "Köln");
    EXPECT_EQ(t.str(), s);
    EXPECT_EQ(t.substr(0, 2), "K\xC3");
    EXPECT_EQ(trimmen(Festtext<6>("  ab  ")), "ab") << "works where a string_view is taken";
    EXPECT_EQ(std::string(t.begin(), t.end()), s);
    std::ostringstream aus;
    aus << t;
    EXPECT_EQ(aus.str(), s);
}

TEST(Festtext, FeldEinlesenWieTextfeldlesen) {
    const auto bytes = [](std::string_view b) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
    };
    const std::string_view felder[] = {
        "Abc  ",
        std::string_view("A\0c  ", 5), // NUL reads as a blank
        "M\xFCller",                   // code page bytes become UTF-8
        "\x80\x80\x80\x80\x80\x80",    // the longest: three bytes each
        std::string_view("\0\0\0\0\0\0", 6),
    };
    for (std::string_view f : felder) {
        Festtext<6> t = "ÄÄÄÄÄÄ"; // read before: longer in bytes than every field
        textfeldeinlesen(bytes(f), t);
        const std::string erwartet = textfeldlesen(bytes(f));
        EXPECT_EQ(t, erwartet);
        EXPECT_TRUE(bytesgleich(t, Festtext<6>(erwartet)));
    }
}

struct Beispielsatz {
    static constexpr std::size_t satzlaenge = 10;
    Festtext<5> name = Festtext<5>::leer();
    std::array<Festtext<1>, 3> marken{};
    std::int16_t jahr = 0;
    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.text("name", 0, 5, s.name);
        z.text("marken", 5, 1, s.marken);
        z.feld("jahr", 8, s.jahr);
    }
};

TEST(Festtext, SatzLesenUndSchreiben) {
    Satzpuffer p(Beispielsatz::satzlaenge);
    const std::uint8_t bytes[] = {'J', 0xFC, 'r', 0, ' ', 'a', 0x80, 'c', 0xE3, 0x07};
    std::memcpy(p.bytes().data(), bytes, sizeof bytes);
    Beispielsatz s;
    s.name = "ein viel zu langer Name";
    satzlesen(p, s);
    EXPECT_EQ(s.name, "Jür  ");
    EXPECT_EQ(s.marken[0], "a");
    EXPECT_EQ(s.marken[1], "€");
    EXPECT_EQ(s.marken[2], "c");
    EXPECT_EQ(s.jahr, 2019);
    EXPECT_TRUE(bytesgleich(s.name, Festtext<5>("Jür  ")));

    const Satzpuffer geschrieben = satzbilden(s);
    const std::uint8_t erwartet[] = {'J', 0xFC, 'r', ' ', ' ', 'a', 0x80, 'c', 0xE3, 0x07};
    EXPECT_TRUE(std::equal(geschrieben.bytes().begin(), geschrieben.bytes().end(), std::begin(erwartet),
                           std::end(erwartet)));
    EXPECT_FALSE(satzgleich(p.bytes(), s)) << "a text needing conversion counts as different";
    s.name = "Jo";
    s.marken[1] = "b";
    const Satzpuffer ascii = satzbilden(s);
    EXPECT_TRUE(satzgleich(ascii.bytes(), s));
    s.marken[2] = "d";
    EXPECT_FALSE(satzgleich(ascii.bytes(), s));

    const auto felder = satzfelder<Beispielsatz>();
    ASSERT_EQ(felder.size(), 3u);
    EXPECT_EQ(felder[1], (Feldangabe{"marken", 5, 3}));
}

} // namespace

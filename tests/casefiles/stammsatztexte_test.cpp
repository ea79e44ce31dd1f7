// The texts of the master record on their way between the record bytes and the members: code page
// bytes, NULs and texts longer than their field, checked against bytes written out by hand.

#include "casefiles/stammsatz.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace verdanto;

namespace {

// Every Festtext member holds the characters of its field.
struct Längenprüfung {
    std::vector<std::string> fehler;
    template <class T> void feld(const char*, std::size_t, const T&) {}
    template <std::size_t N>
    void text(const char* name, std::size_t, std::size_t laenge, const Festtext<N>&) {
        if (laenge != N) fehler.push_back(name);
    }
    template <std::size_t N, std::size_t M>
    void text(const char* name, std::size_t offset, std::size_t laenge, const std::array<Festtext<N>, M>&) {
        text(name, offset, laenge, Festtext<N>{});
    }
};

TEST(Stammsatztexte, JedesTextfeldHatSeineLänge) {
    Längenprüfung prüfung;
    const Stammsatz leer{};
    Stammsatz::felder(prüfung, leer);
    EXPECT_TRUE(prüfung.fehler.empty()) << prüfung.fehler.front();
}

// A record of ASCII letters with `text` at `offset`.
Satzpuffer satzmit(std::size_t offset, std::string_view text) {
    Satzpuffer p(Stammsatz::satzlaenge);
    for (std::size_t i = 0; i < Stammsatz::satzlaenge; ++i)
        p.bytes()[i] = static_cast<std::uint8_t>('a' + i % 26);
    std::memcpy(p.bytes().data() + offset, text.data(), text.size());
    return p;
}

std::string bytesab(const Satzpuffer& p, std::size_t offset, std::size_t laenge) {
    return {reinterpret_cast<const char*>(p.bytes().data()) + offset, laenge};
}

TEST(Stammsatztexte, CodepageUndNulLesenUndZurückschreiben) {
    // The name field (35 bytes at 1535): umlaut, euro sign, NUL, blanks.
    const std::string name = std::string("M\xFCller \x80 ") + '\0' + "Z" + std::string(24, ' ');
    ASSERT_EQ(name.size(), 35u);
    Satzpuffer p = satzmit(1535, name);
    // The case text (100 bytes at 808): all euro signs, the longest UTF-8 a field can give.
    std::memset(p.bytes().data() + 808, 0x80, 100);

    const Stammsatz s = satzlesen<Stammsatz>(p);
    EXPECT_EQ(s.fallname, "Müller €  Z" + std::string(24, ' '));
    std::string euros;
    for (int i = 0; i < 100; ++i)
        euros += "€";
    EXPECT_EQ(s.falltext, euros);
    EXPECT_EQ(s.monatsmerker[0], "p") << "offset 1003";
    EXPECT_EQ(s.fallnummertext, "vwx") << "offset 47";

    // Written back: the same bytes, the NUL become a blank.
    Satzpuffer erwartet = p;
    erwartet.bytes()[1535 + 9] = ' ';
    EXPECT_EQ(satzbilden(s), erwartet);

    // Read into a record that held other texts, it comes out the same, bytes and all.
    Stammsatz wieder = s;
    wieder.fallname = "Ein anderer, längerer Name mit ß und mehr";
    wieder.falltext = "kurz";
    satzlesen(p, wieder);
    EXPECT_TRUE(wieder == s);
    EXPECT_EQ(std::memcmp(&wieder, &s, sizeof s), 0);
}

TEST(Stammsatztexte, ZuweisenUndSchreibenWieDieBytesVerlangen) {
    const Satzpuffer grund = satzmit(0, "");
    Stammsatz s = satzlesen<Stammsatz>(grund);

    s.fallname = "Ärger mit Ω und 😀"; // Ω and 😀 are not in the code page
    std::string öer;
    for (int i = 0; i < 120; ++i)
        öer += "ö";
    s.zusatztext = öer;            // 120 characters for 95
    s.monatsmerker[3] = "ja";      // two for one
    s.steuerid = "12345678901234"; // 14 for 11
    EXPECT_EQ(s.zusatztext.size(), 2u * 95) << "cut at 95 characters";
    EXPECT_EQ(s.monatsmerker[3], "j");
    EXPECT_EQ(s.steuerid, "12345678901");

    Satzpuffer erwartet = grund;
    const std::string name = "\xC4rger mit ? und ?" + std::string(18, ' ');
    std::memcpy(erwartet.bytes().data() + 1535, name.data(), 35);
    std::memset(erwartet.bytes().data() + 908, 0xF6, 95);
    erwartet.bytes()[1003 + 3] = 'j';
    std::memcpy(erwartet.bytes().data() + 30, "12345678901", 11);
    const Satzpuffer geschrieben = satzbilden(s);
    EXPECT_EQ(bytesab(geschrieben, 1535, 35), name);
    EXPECT_EQ(geschrieben, erwartet);

    // Read back: the characters the code page lacks come back as '?'.
    const Stammsatz zurück = satzlesen<Stammsatz>(geschrieben);
    EXPECT_EQ(zurück.fallname, "Ärger mit ? und ?" + std::string(18, ' '));
    EXPECT_EQ(zurück.zusatztext, s.zusatztext);
}

TEST(Stammsatztexte, GleichheitIstGleichheitDerBytes) {
    const Stammsatz a{};
    Stammsatz b = a;
    EXPECT_TRUE(a == b);
    b.fallname = "Sehr langer Name mit Umlauten: äöüÄÖÜß";
    EXPECT_FALSE(a == b);
    b.fallname = Festtext<35>::leer();
    EXPECT_TRUE(a == b) << "no trace of the longer text is left";
    b.monatsmerker[11] = "n";
    EXPECT_FALSE(a == b);
    b.monatsmerker[11] = "";
    EXPECT_TRUE(a == b);
    b.atzbetrag = 1;
    EXPECT_FALSE(a == b);
}

} // namespace

#include "basis/satzfelder.h"
#include "basis/satzpuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

using namespace verdanto;

namespace {

// "01 ff" -> the bytes 0x01 0xFF; blanks between bytes are for the reader.
std::vector<std::uint8_t> hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::istringstream ein{std::string(text)};
    std::string paar;
    while (ein >> paar)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(paar, nullptr, 16)));
    return bytes;
}

std::vector<std::uint8_t> bytesvon(const Satzpuffer& p) {
    return {p.bytes().begin(), p.bytes().end()};
}

TEST(Satzpuffer, ZahlenLiegenLittleEndianAmOffset) {
    struct Fall {
        const char* art;
        void (*schreiben)(Satzpuffer&);
        std::string_view bytes; // of a 10-byte record
    };
    const Fall faelle[] = {
        {"byte", [](Satzpuffer& p) { p.schreibebyte(9, 0xAB); }, "00 00 00 00 00 00 00 00 00 ab"},
        {"int16", [](Satzpuffer& p) { p.schreibeint16(1, -2); }, "00 fe ff 00 00 00 00 00 00 00"},
        {"int16 min", [](Satzpuffer& p) { p.schreibeint16(8, -32768); }, "00 00 00 00 00 00 00 00 00 80"},
        {"int32", [](Satzpuffer& p) { p.schreibeint32(3, 0x12345678); }, "00 00 00 78 56 34 12 00 00 00"},
        {"int32 negativ", [](Satzpuffer& p) { p.schreibeint32(0, -123456); },
         "c0 1d fe ff 00 00 00 00 00 00"},
        {"int64", [](Satzpuffer& p) { p.schreibeint64(2, 0x0102030405060708); },
         "00 00 08 07 06 05 04 03 02 01"},
        {"int64 -1", [](Satzpuffer& p) { p.schreibeint64(0, -1); }, "ff ff ff ff ff ff ff ff 00 00"},
        {"float 1", [](Satzpuffer& p) { p.schreibefloat(0, 1.0f); }, "00 00 80 3f 00 00 00 00 00 00"},
        {"float 0.7", [](Satzpuffer& p) { p.schreibefloat(6, 0.7f); }, "00 00 00 00 00 00 33 33 33 3f"},
        {"double 1", [](Satzpuffer& p) { p.schreibedouble(1, 1.0); }, "00 00 00 00 00 00 00 f0 3f 00"},
        {"double -2.5", [](Satzpuffer& p) { p.schreibedouble(2, -2.5); }, "00 00 00 00 00 00 00 00 04 c0"},
        {"bool wahr", [](Satzpuffer& p) { p.schreibebool(4, true); }, "00 00 00 00 ff ff 00 00 00 00"},
        {"text", [](Satzpuffer& p) { p.schreibetext(2, 6, "Müll"); }, "00 00 4d fc 6c 6c 20 20 00 00"},
        {"text gekürzt", [](Satzpuffer& p) { p.schreibetext(5, 5, "Straße"); },
         "00 00 00 00 00 53 74 72 61 df"},
        {"bytes",
         [](Satzpuffer& p) {
             p.schreibebytes(7, std::vector<std::uint8_t>{1, 2, 3});
         },
         "00 00 00 00 00 00 00 01 02 03"},
    };
    for (const auto& f : faelle) {
        Satzpuffer p(10);
        f.schreiben(p);
        EXPECT_EQ(bytesvon(p), hex(f.bytes)) << f.art;
    }
}

TEST(Satzpuffer, LiestWasGeschriebenWurde) {
    Satzpuffer p(40);
    p.schreibeint16(0, -32768);
    p.schreibeint32(2, std::numeric_limits<std::int32_t>::min());
    p.schreibeint64(6, std::numeric_limits<std::int64_t>::max());
    p.schreibefloat(14, 0.7f);
    p.schreibedouble(18, -1234.5678);
    p.schreibebool(26, true);
    p.schreibetext(28, 8, "Öl €");
    p.schreibebyte(36, 200);

    EXPECT_EQ(p.leseint16(0), -32768);
    EXPECT_EQ(p.leseint32(2), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(p.leseint64(6), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(p.lesefloat(14), 0.7f);
    EXPECT_EQ(p.lesedouble(18), -1234.5678);
    EXPECT_TRUE(p.lesebool(26));
    EXPECT_EQ(p.lesetext(28, 8), "Öl €    ");
    EXPECT_EQ(p.lesebyte(36), 200);
    EXPECT_FALSE(p.lesebool(37)); // zeros
}

TEST(Satzpuffer, WahrheitswertLiestJedesGesetzteBitAlsWahr) {
    Satzpuffer p(2);
    for (std::int16_t wert : {1, -1, 256, -32768}) {
        p.schreibeint16(0, wert);
        EXPECT_TRUE(p.lesebool(0)) << wert;
    }
    p.schreibebool(0, false);
    EXPECT_EQ(p.leseint16(0), 0);
}

TEST(Satzpuffer, SonderwerteDerGleitkommazahlenBleibenErhalten) {
    Satzpuffer p(12);
    p.schreibefloat(0, std::numeric_limits<float>::infinity());
    p.schreibedouble(4, std::nan(""));
    EXPECT_TRUE(std::isinf(p.lesefloat(0)));
    EXPECT_TRUE(std::isnan(p.lesedouble(4)));
}

TEST(Satzpuffer, OffsetAusserhalbDesSatzesWirftStattZuSchreiben) {
    Satzpuffer p(8);
    EXPECT_THROW(p.schreibeint32(5, 1), std::out_of_range);
    EXPECT_THROW(p.leseint64(1), std::out_of_range);
    EXPECT_THROW(p.lesebyte(8), std::out_of_range);
    EXPECT_THROW(p.schreibetext(4, 5, "x"), std::out_of_range);
    EXPECT_THROW(p.leseint16(std::numeric_limits<std::size_t>::max()), std::out_of_range);
    EXPECT_THROW(p.lesetext(1, std::numeric_limits<std::size_t>::max()), std::out_of_range);
    EXPECT_EQ(bytesvon(p), std::vector<std::uint8_t>(8, 0));
    EXPECT_NO_THROW(p.schreibeint32(4, 1));
    EXPECT_NO_THROW(p.lesetext(8, 0));
}

// A small layout in the form every record layout of the program takes.
struct Mustersatz {
    static constexpr std::size_t satzlaenge = 64;
    std::string name;
    std::int16_t jahr = 0;
    std::int32_t cent = 0;
    float faktor = 0;
    double summe = 0;
    bool aktiv = false;
    std::array<std::int16_t, 3> monate{};
    Bytefeld<4> kennung{};
    std::int64_t zaehler = 0;
    std::array<std::string, 2> zeilen;
    // bytes 60 to 63 are not named

    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.text("name", 0, 12, s.name);
        z.feld("jahr", 12, s.jahr);
        z.feld("cent", 14, s.cent);
        z.feld("faktor", 18, s.faktor);
        z.feld("summe", 22, s.summe);
        z.feld("aktiv", 30, s.aktiv);
        z.feld("monate", 32, s.monate);
        z.feld("kennung", 38, s.kennung);
        z.feld("zaehler", 42, s.zaehler);
        z.text("zeilen", 50, 5, s.zeilen);
    }
};

// The pattern for a layout test: first the documented table, then one byte-exact record.
TEST(Mustersatz, FelderStimmenMitDerTabelleUeberein) {
    const std::vector<Feldangabe> tabelle = {
        {"name", 0, 12},  {"jahr", 12, 2},   {"cent", 14, 4},    {"faktor", 18, 4},  {"summe", 22, 8},
        {"aktiv", 30, 2}, {"monate", 32, 6}, {"kennung", 38, 4}, {"zaehler", 42, 8}, {"zeilen", 50, 10},
    };
    const auto felder = satzfelder<Mustersatz>();
    EXPECT_EQ(felder, tabelle);
    EXPECT_TRUE(satzfehler(felder, Mustersatz::satzlaenge).empty());
}

const std::string_view musterbytes = "4d fc 6c 6c 65 72 20 20 20 20 20 20" // name "Müller"
                                     " e3 07"                              // jahr 2019
                                     " 39 30 00 00"                        // cent 12345
                                     " 33 33 33 3f"                        // faktor 0.7f
                                     " 00 00 00 00 00 00 04 c0"            // summe -2.5
                                     " ff ff"                              // aktiv
                                     " 01 00 02 00 ff ff"                  // monate 1, 2, -1
                                     " de ad be ef"                        // kennung
                                     " 00 01 00 00 00 00 00 00"            // zaehler 256
                                     " 61 20 20 20 20 df 20 20 20 20"      // zeilen "a", "ß"
                                     " 00 00 00 00";

Mustersatz mustersatz() {
    Mustersatz s;
    s.name = "Müller";
    s.jahr = 2019;
    s.cent = 12345;
    s.faktor = 0.7f;
    s.summe = -2.5;
    s.aktiv = true;
    s.monate = {1, 2, -1};
    s.kennung = {0xDE, 0xAD, 0xBE, 0xEF};
    s.zaehler = 256;
    s.zeilen = {"a", "ß"};
    return s;
}

TEST(Mustersatz, SchreibtByteGenau) {
    EXPECT_EQ(bytesvon(satzbilden(mustersatz())), hex(musterbytes));
}

TEST(Mustersatz, LiestByteGenau) {
    Satzpuffer p(Mustersatz::satzlaenge);
    p.schreibebytes(0, hex(musterbytes));
    const auto s = satzlesen<Mustersatz>(p);
    const auto erwartet = mustersatz();
    EXPECT_EQ(s.name, "Müller      "); // the field's blanks stay
    EXPECT_EQ(s.jahr, erwartet.jahr);
    EXPECT_EQ(s.cent, erwartet.cent);
    EXPECT_EQ(s.faktor, erwartet.faktor);
    EXPECT_EQ(s.summe, erwartet.summe);
    EXPECT_EQ(s.aktiv, erwartet.aktiv);
    EXPECT_EQ(s.monate, erwartet.monate);
    EXPECT_EQ(s.kennung, erwartet.kennung);
    EXPECT_EQ(s.zaehler, erwartet.zaehler);
    EXPECT_EQ(s.zeilen, (std::array<std::string, 2>{"a    ", "ß    "}));
}

TEST(Mustersatz, UnbenannteBytesBleibenBeimZurueckschreiben) {
    Satzpuffer p(Mustersatz::satzlaenge);
    p.schreibeint32(60, 0x0A0B0C0D);
    auto s = satzlesen<Mustersatz>(p);
    s.jahr = 2020;
    satzschreiben(p, s);
    EXPECT_EQ(p.leseint32(60), 0x0A0B0C0D);
    EXPECT_EQ(p.leseint16(12), 2020);
}

TEST(Mustersatz, LeererSatzLiestSichAlsLeerUndNull) {
    const auto s = satzlesen<Mustersatz>(Satzpuffer(Mustersatz::satzlaenge));
    EXPECT_TRUE(istleer(s.name));
    EXPECT_EQ(s.cent, 0);
    EXPECT_FALSE(s.aktiv);
}

TEST(Mustersatz, ZuKurzerPufferWirftStattUeberDasEndeZuSchreiben) {
    Satzpuffer p(20);
    EXPECT_THROW(satzschreiben(p, mustersatz()), std::out_of_range);
    EXPECT_THROW(satzlesen<Mustersatz>(p), std::out_of_range);
}

TEST(Satzfehler, MeldetUeberlappungUndUeberstand) {
    EXPECT_TRUE(satzfehler({{"a", 0, 4}, {"b", 6, 2}}, 8).empty()); // a gap is allowed
    EXPECT_EQ(satzfehler({{"a", 0, 4}, {"b", 3, 2}}, 8), std::vector<std::string>{"a überlappt b"});
    EXPECT_EQ(satzfehler({{"a", 0, 8}, {"b", 2, 2}, {"c", 5, 1}}, 8),
              (std::vector<std::string>{"a überlappt b", "a überlappt c"}));
    EXPECT_EQ(satzfehler({{"a", 6, 4}}, 8), std::vector<std::string>{"a: reicht über das Satzende 8 hinaus"});
    EXPECT_EQ(satzfehler({{"a", std::numeric_limits<std::size_t>::max(), 2}}, 8).size(), 1u);
    EXPECT_EQ(satzfehler({{"a", 2, 0}}, 8), std::vector<std::string>{"a: Feld ohne Länge"});
}

} // namespace

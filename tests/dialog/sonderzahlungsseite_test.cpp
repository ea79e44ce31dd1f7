// The civil servants' special-payment settings as the page holds them: which record a state shows,
// the cell texts, what a store writes (and leaves), the defaults of the year, the part-time boxes
// and the two December switches.

#include "../basis/testordner.h"

#include "casefiles/jahresdateien.h"
#include "casefiles/sonderzahlungvorgaben.h"
#include "dialog/sonderzahlungsseite.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace verdanto {
namespace {

using test::Testordner;

constexpr int jahr = 2019;
constexpr int a9 = 13;           // grid row of A 9 (record row 9)
constexpr int dezemberfest = 11; // grid column of "im Dezember, Fest-Betrag"

class Sonderzahlungsseitetest : public ::testing::Test {
protected:
    Testordner ordner;
    std::filesystem::path pfad = ordner / "sonderzahlung.vee";
    Satzdatei datei{pfad, Sonderzahlungssatz::satzlaenge, Dateimodus::anlegen};

    // A complete file of five years whose every record has its own number in every byte.
    void markiertedateischreiben() {
        for (std::int64_t nummer = 1; nummer <= 100; ++nummer) {
            const std::vector<std::uint8_t> bytes(Sonderzahlungssatz::satzlaenge,
                                                  static_cast<std::uint8_t>(nummer));
            datei.schreiben(static_cast<std::uint64_t>(nummer), bytes);
        }
    }
    std::string inhalt() { return Testordner::inhalt(pfad); }
    std::string satzbytes(const std::string& alles, std::int64_t nummer) {
        return alles.substr(static_cast<std::size_t>(nummer - 1) * Sonderzahlungssatz::satzlaenge,
                            Sonderzahlungssatz::satzlaenge);
    }
    Sonderzahlungssatz satz(std::int64_t nummer) { return satzholen<Sonderzahlungssatz>(datei, nummer); }
    static float zeile(const Sonderzahlungssatz::Spalte& s, int r) {
        return s[static_cast<std::size_t>(r - 1)];
    }
};

TEST_F(Sonderzahlungsseitetest, BundUndLetzterEintragZeigenDenselbenSatz) {
    Sonderzahlungssatz bund;
    bund.szdezemberfestbetrag[8] = 123.5f;
    bund.szteilzeitkürzung[2] = 1;
    satzablegen(datei, 78, bund);
    Sonderzahlungssatz thüringen;
    thüringen.szdezemberfestbetrag[8] = 7.0f;
    satzablegen(datei, 77, thüringen);

    Sonderzahlungsseite seite;
    for (int land : {3, 17}) {
        seite.laden(datei, jahr, land);
        EXPECT_EQ(seite.zelle(a9, dezemberfest), "123,5") << land;
        EXPECT_EQ(seite.kasten(3), "Ja");
        EXPECT_EQ(seite.kasten(1), "Nein");
    }
    seite.laden(datei, jahr, 16);
    EXPECT_EQ(seite.zelle(a9, dezemberfest), "7");
    seite.laden(datei, jahr, 0);
    EXPECT_EQ(seite.zelle(a9, dezemberfest), "0"); // record 61 never written: zeros, "Nein"
    EXPECT_EQ(seite.kasten(10), "Nein");
    EXPECT_FALSE(seite.dezemberbezüge || seite.allemonatsbezüge);
}

TEST_F(Sonderzahlungsseitetest, ZellentexteUndSpalten) {
    EXPECT_EQ(szzellentext(0.0f), "0");
    EXPECT_EQ(szzellentext(25.56f), "25,56");
    EXPECT_EQ(szzellentext(static_cast<float>(70.0 / 12.0)), "5,833333");
    EXPECT_EQ(szzellentext(1300.0f), "1300");
    EXPECT_EQ(szzellentext(1234567.0f), "1234567");
    EXPECT_EQ(szgruppentext(6), "A 2      (F2)");
    EXPECT_EQ(szgruppentext(13), "A 9      (F9)");
    EXPECT_EQ(szgruppentext(36), "Anw.höh.");
    EXPECT_EQ(szgruppentext(0), "Besold.");
    EXPECT_EQ(szgruppentext(3), "");
    EXPECT_EQ(szwertspalteindex(1), 0);
    EXPECT_EQ(szwertspalteindex(6), 4);
    EXPECT_EQ(szwertspalteindex(12), 9);
    EXPECT_EQ(szwertspalteindex(5), std::nullopt);
    EXPECT_EQ(szwertspalteindex(8), std::nullopt);
    EXPECT_EQ(szwertspalteindex(0), std::nullopt);

    Sonderzahlungsseite seite;
    seite.laden(datei, jahr, 5);
    seite.zellesetzen(5, 1, "9"); // a header cell and a separator take nothing
    seite.zellesetzen(a9, 8, "9");
    EXPECT_EQ(seite.zelle(5, 1), "");
    EXPECT_EQ(seite.zelle(a9, 8), "");
}

// The values of the defaults reach the cells and the boxes in the order of the flags.
TEST_F(Sonderzahlungsseitetest, VorgabenAufDerSeite) {
    satzablegen(datei, sonderzahlungssatznummer(jahr, 14), sonderzahlungvorgabe(jahr, 14));
    satzablegen(datei, sonderzahlungssatznummer(jahr, 1), sonderzahlungvorgabe(jahr, 1));
    Sonderzahlungsseite seite;
    seite.laden(datei, jahr, 14);
    EXPECT_TRUE(seite.dezemberbezüge);
    EXPECT_TRUE(seite.allemonatsbezüge); // both, until the user clicks one
    EXPECT_EQ(seite.zelle(a9, 9), "6");
    EXPECT_EQ(seite.zelle(a9, 11), "400");
    EXPECT_EQ(seite.zelle(33, 11), "200");
    EXPECT_EQ(seite.zelle(a9, 12), "25,56");
    const char* kästen[] = {"Ja", "Ja", "Nein", "Ja", "Ja", "Nein", "Ja", "Ja", "Ja", "Nein"};
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(seite.kasten(k), kästen[k - 1]) << k;
    seite.laden(datei, jahr, 1);
    EXPECT_EQ(seite.zelle(6, 9), "5,833333");
    EXPECT_EQ(seite.zelle(16, 9), "5,416667");
    EXPECT_EQ(seite.zelle(6, 10), "7,024167");
}

TEST_F(Sonderzahlungsseitetest, SpeichernSchreibtNurDieGezeigtenFelder) {
    markiertedateischreiben();
    // The record of state 7 with Bavaria's quotients in it: an unchanged cell keeps its bits.
    Sonderzahlungssatz hessen = satz(68);
    hessen.szdezemberprozent[8] = static_cast<float>(70.0 / 12.0);
    satzablegen(datei, 68, hessen);
    const std::string vorher = inhalt();

    Sonderzahlungsseite seite;
    seite.laden(datei, jahr, 7);
    seite.zellesetzen(a9, 11, "1,5");
    seite.zellesetzen(a9, 1, "");
    seite.kastenklicken(1);              // marked byte 68: "Ja" -> "Nein"
    seite.kastensetzen(2, "Vielleicht"); // any caption but "Nein" stores 1
    seite.dezemberbezüge = true;
    seite.allemonatsbezüge = false;
    ASSERT_EQ(seite.kasten(1), "Nein");
    ASSERT_EQ(seite.speichern(datei), std::nullopt);

    const std::string nachher = inhalt();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::int64_t n = 1; n <= 100; ++n)
        if (n != 68) EXPECT_EQ(satzbytes(nachher, n), satzbytes(vorher, n)) << n;
    const Sonderzahlungssatz alt = hessen;
    const Sonderzahlungssatz neu = satz(68);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(zeile(neu.szdezemberfestbetrag, 9)),
              std::bit_cast<std::uint32_t>(1.5f));
    EXPECT_EQ(zeile(neu.szlaufendprozent, 9), 0.0f);
    EXPECT_EQ(seite.zelle(a9, 1), "0");
    EXPECT_EQ(std::bit_cast<std::uint32_t>(zeile(neu.szdezemberprozent, 9)),
              std::bit_cast<std::uint32_t>(static_cast<float>(70.0 / 12.0)));
    // Every other shown value stays as it was, to the bit.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(zeile(neu.szjulifestbetrag, 20)),
              std::bit_cast<std::uint32_t>(zeile(alt.szjulifestbetrag, 20)));
    EXPECT_EQ(neu.szteilzeitkürzung[0], 0);
    EXPECT_EQ(neu.szteilzeitkürzung[1], 1);
    EXPECT_EQ(neu.szteilzeitkürzung[2], 1);
    EXPECT_EQ(neu.szbemessung[0], 1);
    EXPECT_EQ(neu.szbemessung[1], 0);
    // What the page does not show keeps its bytes: the state code, rows 1, 33 and 34, the reserved
    // column, flags 11 to 13 and switches 3 to 13.
    EXPECT_EQ(neu.bundeslandkennzahl, alt.bundeslandkennzahl);
    for (int r : {1, 33, 34})
        EXPECT_EQ(std::bit_cast<std::uint32_t>(zeile(neu.szdezemberfestbetrag, r)),
                  std::bit_cast<std::uint32_t>(zeile(alt.szdezemberfestbetrag, r)));
    EXPECT_EQ(
        std::memcmp(neu.szreservespalte.data(), alt.szreservespalte.data(), sizeof(alt.szreservespalte)), 0);
    for (std::size_t k : {10u, 11u, 12u})
        EXPECT_EQ(neu.szteilzeitkürzung[k], alt.szteilzeitkürzung[k]);
    for (std::size_t k = 2; k < 13; ++k)
        EXPECT_EQ(neu.szbemessung[k], alt.szbemessung[k]);
    const std::string bytes = satzbytes(nachher, 68);
    const std::string altbytes = satzbytes(vorher, 68);
    EXPECT_EQ(bytes.substr(1362, 136), altbytes.substr(1362, 136));

    // A second store of the same page writes the same bytes.
    ASSERT_EQ(seite.speichern(datei), std::nullopt);
    EXPECT_EQ(inhalt(), nachher);
}

// A cell that holds no number refuses the store with a message naming pay group and column; the
// file stays as it was.
TEST_F(Sonderzahlungsseitetest, KeineZahlVerweigertDasSpeichern) {
    markiertedateischreiben();
    const std::string vorher = inhalt();
    struct Fall {
        int zeile, spalte;
        const char* text;
        const char* gruppe;
        const char* spaltenname;
    };
    for (const Fall& f : {Fall{a9, 11, "3,,5", "A 9 (F9)", "im Dezember, Fest-Betrag"},
                          Fall{6, 1, ",", "A 2 (F2)", "lfd. Bezüge, % vom Gehalt ohne Familienzuschlag"},
                          // beyond the range of a float
                          Fall{36, 7, "100000000000000000000000000000000000000000", "Anw.höh.",
                               "im Juli, Sonderbetrag je Kind"}}) {
        SCOPED_TRACE(f.text);
        Sonderzahlungsseite seite;
        seite.laden(datei, jahr, 5);
        seite.zellesetzen(6, 2, "2,5"); // a good change elsewhere is not stored either
        seite.zellesetzen(f.zeile, f.spalte, f.text);
        const auto fehler = seite.speichern(datei);
        ASSERT_TRUE(fehler.has_value());
        EXPECT_EQ(fehler->zeile, f.zeile);
        EXPECT_EQ(fehler->spalte, f.spalte);
        EXPECT_NE(fehler->meldung.find(std::string("„") + f.text + "“"), std::string::npos)
            << fehler->meldung;
        EXPECT_NE(fehler->meldung.find(f.gruppe), std::string::npos) << fehler->meldung;
        EXPECT_NE(fehler->meldung.find(f.spaltenname), std::string::npos) << fehler->meldung;
        EXPECT_EQ(inhalt(), vorher);
        EXPECT_EQ(seite.zelle(f.zeile, f.spalte), f.text); // the text stays for the correction
    }
}

TEST_F(Sonderzahlungsseitetest, ZahlformenDerZellen) {
    struct Fall {
        const char* text;
        float wert;
    };
    for (const Fall& f : {Fall{"1,5", 1.5f}, Fall{",5", 0.5f}, Fall{"5,", 5.0f}, Fall{"0840", 840.0f},
                          Fall{"25,56", 25.56f}, Fall{"5,8333335", static_cast<float>(5.8333335)}}) {
        SCOPED_TRACE(f.text);
        Sonderzahlungsseite seite;
        seite.laden(datei, jahr, 2);
        seite.zellesetzen(a9, 12, f.text);
        ASSERT_EQ(seite.speichern(datei), std::nullopt);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(zeile(satz(63).szdezemberkinderbetrag, 9)),
                  std::bit_cast<std::uint32_t>(f.wert));
    }
}

// "Vorgabewerte" rewrites the 17 records of the working year and nothing else.
TEST_F(Sonderzahlungsseitetest, VorgabewerteDesArbeitsjahres) {
    markiertedateischreiben();
    const std::string vorher = inhalt();
    Sonderzahlungsseite seite;
    seite.laden(datei, jahr, 5);
    seite.zellesetzen(a9, 11, "1"); // unsaved: the defaults replace it
    Jahresdateien dateien;
    dateien.sonderzahlungsdatei.emplace(pfad, Sonderzahlungssatz::satzlaenge, Dateimodus::lesenschreiben);
    seite.vorgabenschreiben(dateien);
    EXPECT_EQ(seite.zelle(a9, 11), "710");
    EXPECT_TRUE(seite.dezemberbezüge);
    const std::string nachher = inhalt();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::int64_t n = 1; n <= 100; ++n) {
        const bool neu = (n >= 61 && n <= 63) || (n >= 65 && n <= 78);
        EXPECT_EQ(satzbytes(nachher, n) != satzbytes(vorher, n), neu) << n;
    }
    for (int land = 0; land <= 17; ++land) {
        const Satzpuffer vorgabe = satzbilden(sonderzahlungvorgabe(jahr, land));
        const auto b = vorgabe.bytes();
        EXPECT_EQ(satzbytes(nachher, sonderzahlungssatznummer(jahr, land)),
                  std::string(reinterpret_cast<const char*>(b.data()), b.size()))
            << land;
    }
}

// Typing by the page's rules: digits, "," and "." both append ",", Backspace takes the last
// character, other keys and cells take nothing, Enter moves down the column and from row 36 back to
// row 6, and nothing reaches the file before the store.
TEST_F(Sonderzahlungsseitetest, TippenNachDenRegelnDerSeite) {
    Sonderzahlungsseite seite;
    seite.laden(datei, jahr, 5);
    const std::string vorher = inhalt();
    auto tippen = [&](const std::string& folge) {
        for (char c : folge) {
            int z = static_cast<unsigned char>(c);
            seite.tippen(z);
        }
    };
    seite.aktuellezellesetzen(a9, 11);
    seite.zellesetzen(a9, 11, "");
    tippen("1.5");
    EXPECT_EQ(seite.zelle(a9, 11), "1,5");
    tippen("\b\b,25-x");
    EXPECT_EQ(seite.zelle(a9, 11), "1,25");
    tippen("\r");
    EXPECT_EQ(seite.aktzeile(), a9 + 1);
    EXPECT_EQ(seite.aktspalte(), 11);
    seite.aktuellezellesetzen(36, 4);
    int enter = 13;
    const Eingabeergebnis e = seite.tippen(enter);
    EXPECT_EQ(e.art, Eingabeart::weiter);
    EXPECT_EQ(seite.aktzeile(), 6);
    EXPECT_EQ(seite.aktspalte(), 4);
    EXPECT_EQ(inhalt(), vorher);
    // The separator, the pay-group column and the header rows take nothing.
    for (auto [z, s] : {std::pair{a9, 5}, std::pair{a9, 8}, std::pair{a9, 0}, std::pair{3, 2}}) {
        seite.aktuellezellesetzen(z, s);
        int ziffer = '7';
        EXPECT_EQ(seite.tippen(ziffer).art, Eingabeart::keine) << z << " " << s;
        EXPECT_EQ(seite.zelle(z, s), "");
    }
}

TEST(Sonderzahlungsseitenregeln, KästenUndSchalter) {
    EXPECT_EQ(szkastengeklickt("Ja"), "Nein");
    EXPECT_EQ(szkastengeklickt("Nein"), "Ja");
    EXPECT_EQ(szkastengeklickt(""), "Ja");
    EXPECT_EQ(szkastengeklickt("ja"), "Ja");
    struct Fall {
        bool dezember, alle, dezembernachher, allenachher;
    };
    for (const Fall& f : {Fall{true, true, false, false}, Fall{true, false, true, false},
                          Fall{false, true, false, true}, Fall{false, false, false, false}}) {
        bool d = f.dezember, a = f.alle;
        szbemessungregeln(d, a);
        EXPECT_EQ(d, f.dezembernachher);
        EXPECT_EQ(a, f.allenachher);
    }
}

} // namespace
} // namespace verdanto

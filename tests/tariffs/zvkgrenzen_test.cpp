/*
 * Checks the 24 yearly limits that zvkgrenzenladen derives from a year's monthly tariff files, and
 * the copy of them that zvkgrenzenderdateien keeps with an open file set. Limits 0 to 11 come from
 * row 160 column 4 of January to December, limits 12 to 23 from row 200 column 5. Each amount is
 * multiplied by its own factor, and the November entries, 10 and 22, by a second one. Tests write
 * files into the fixture's folder, open them as a Jahresdateisatz and compare the result with
 * amounts worked out by hand. The later tests change files or open sets between two queries and
 * expect the kept limits to follow.
 */
#include "tariffs/zvkgrenzen.h"

#include "basis/dateiwaechter.h"
#include "basis/testordner.h"
#include "casefiles/jahresdateien.h"
#include "tarifhilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

using namespace verdanto;
using namespace verdanto::test;

namespace {

// Rewrites the twelve files of `jahr` below `ordner`: row 160 column 4 and row 200 column 5 hold the
// given amounts.
void umschreiben(const std::filesystem::path& ordner, int jahr, std::int32_t bund, std::int32_t gemeinden) {
    // The month is ignored, so all twelve files get the same content. Other cells hold 1 instead
    // of 0, so a limit read from the wrong row or column comes out as a small non-zero amount and
    // can't pass for an expected zero.
    tarifjahrschreiben(
        ordner, jahr,
        [&](int, std::int64_t zeile, int spalte) -> std::int32_t {
            if (zeile == 160 && spalte == 4) return bund;
            if (zeile == 200 && spalte == 5) return gemeinden;
            return 1;
        },
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 200);
}

// GoogleTest builds a new fixture object for each test, so every test has its own folder object
// and writes the files it needs itself.
class ZvkgrenzenTest : public testing::Test {
protected:
    Testordner ordner;

    // Every month: row 160 column 4 and row 200 column 5 hold the given amounts.
    void schreiben(int jahr, std::int32_t bund, std::int32_t gemeinden) {
        umschreiben(ordner.pfad(), jahr, bund, gemeinden);
    }
    // The file set lives only inside this call; the limits are returned by value and stay usable
    // after it is gone. A second call for the same year rewrites that year's files.
    Zvkgrenzen laden(int jahr, std::int32_t bund, std::int32_t gemeinden) {
        schreiben(jahr, bund, gemeinden);
        const Jahresdateisatz satz(ordner.pfad(), jahr);
        return zvkgrenzenladen(satz.tarife(), jahr);
    }
};

// The parse result is dereferenced unchecked, so pass only text that is known to parse.
Waehrung betrag(const char* text) {
    return *Waehrung::vontext(text);
}

// 500000 x 1.181 = 590500 for each month; November takes that times 1.6 = 944800.
TEST_F(ZvkgrenzenTest, BundMal1181UndNovemberMal16) {
    const auto grenzen = laden(2019, 500000, 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(grenzen[static_cast<std::size_t>(i)], i == 10 ? betrag("944800") : betrag("590500")) << i;
}

// A year and the limit expected at index 22 when row 200 column 5 holds 500000.
struct Novemberfall {
    int jahr;
    const char* november;
};

class Gemeinden : public ZvkgrenzenTest, public testing::WithParamInterface<Novemberfall> {};

TEST_P(Gemeinden, NovemberfaktorNachJahr) {
    const auto grenzen = laden(GetParam().jahr, 0, 500000);
    for (int i = 12; i < 24; ++i)
        EXPECT_EQ(grenzen[static_cast<std::size_t>(i)],
                  i == 22 ? betrag(GetParam().november) : betrag("566500"))
            << i;
}

// The factor changes between 2016 and 2017: 500000 x 1.133 = 566500, then x 1.6 = 906400 up to
// 2016, but x 1.5343 = 869180.95 from 2017 on. The two neighbouring years pin the boundary.
INSTANTIATE_TEST_SUITE_P(Jahre, Gemeinden,
                         testing::Values(Novemberfall{2016, "906400"}, Novemberfall{2017, "869180.95"},
                                         Novemberfall{2019, "869180.95"}, Novemberfall{2020, "869180.95"}));

TEST_F(ZvkgrenzenTest, JederMonatAusSeinerDatei) {
    tarifjahrschreiben(ordner.pfad(), 2019, monatsbetrag, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 200);
    const Jahresdateisatz satz(ordner.pfad(), 2019);
    const auto grenzen = zvkgrenzenladen(satz.tarife(), 2019);
    // vonroh counts ten-thousandths, so 11810 is the factor 1.181 and 11330 is 1.133.
    EXPECT_EQ(grenzen[0], Waehrung::vonganz(monatsbetrag(1, 160, 4)) * Waehrung::vonroh(11810));
    EXPECT_EQ(grenzen[5], Waehrung::vonganz(monatsbetrag(6, 160, 4)) * Waehrung::vonroh(11810));
    // Index 12 + 11 is December in the second block of twelve.
    EXPECT_EQ(grenzen[12 + 11], Waehrung::vonganz(monatsbetrag(12, 200, 5)) * Waehrung::vonroh(11330));
}

TEST_F(ZvkgrenzenTest, ViertelCentWirdHalbGeradeGerundet) {
    // 3 x 1.133 x 1.5343 = 5.2150857 -> 5.2151
    const auto grenzen = laden(2019, 0, 3);
    // The first product, 3.399, is exact in four decimals, so only the November step rounds.
    // Cutting off instead would give 5.2150.
    EXPECT_EQ(grenzen[22], betrag("5.2151"));
}

TEST_F(ZvkgrenzenTest, OhneTarifdateienAlleGrenzenNull) {
    // Nothing has been written to the folder, so opening the set must work without files too.
    const Jahresdateisatz satz(ordner.pfad(), 2019);
    EXPECT_EQ(zvkgrenzenladen(satz.tarife(), 2019), Zvkgrenzen{});
}

TEST_F(ZvkgrenzenTest, NachJahrMitDateienFolgtJahrOhneDateienMitNull) {
    // Non-zero limits for 2019 come first, so that anything carried over into 2020 would show up.
    const auto mit = laden(2019, 500000, 500000);
    EXPECT_NE(mit, Zvkgrenzen{});
    const Jahresdateisatz ohne(ordner.pfad(), 2020);
    EXPECT_EQ(zvkgrenzenladen(ohne.tarife(), 2020), Zvkgrenzen{});
}

TEST_F(ZvkgrenzenTest, FehlenderSpaetererMonatGibtNull) {
    // Only January is written; the months without a file must give zero and not repeat January's
    // amount.
    tarifjahrschreiben(ordner.pfad(), 2019, zeilenbetrag, {1}, 200);
    const Jahresdateisatz satz(ordner.pfad(), 2019);
    const auto grenzen = zvkgrenzenladen(satz.tarife(), 2019);
    EXPECT_EQ(grenzen[0], Waehrung::vonganz(16004) * Waehrung::vonroh(11810));
    EXPECT_EQ(grenzen[1], Waehrung{});
}

TEST_F(ZvkgrenzenTest, ExtremeBetraegeOhneUeberlauf) {
    const auto grenzen =
        laden(2019, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    // Only the signs are checked: the results, about -4.06 and 3.73 thousand million, lie outside
    // the 32-bit range, and a wrap-around could flip them.
    EXPECT_LT(grenzen[10], Waehrung{});
    EXPECT_GT(grenzen[22], Waehrung{});
}

// A rewrite of the open files in place that the kernel reports drops the limits at the next operation
// on the set (where it cannot report, they stay until the files are reopened or replaced).
TEST_F(ZvkgrenzenTest, GemeldeteÄnderungLeitetDieGrenzenNeuAb) {
    schreiben(2019, 500000, 500000);
    Jahresdateisatz satz(ordner.pfad(), 2019);
    Tarifdateisatz& dateien = satz.dateien.tarifdateien;
    Dateiwaechter waechter;
    // Without change reports the kept limits would not be dropped, so the test is skipped where
    // watching can't be set up.
    if (!dateien[0]->beobachtenlassen(waechter)) GTEST_SKIP() << "Dateisystem nicht beobachtbar";
    Zvkgrenzen vorher{};
    {
        const Jahresvorgang vorgang(satz.dateien);
        vorher = zvkgrenzenderdateien(dateien, 2019);
    }
    EXPECT_EQ(vorher[0], Waehrung::vonganz(500000) * Waehrung::vonroh(11810));

    // The set stays open while its files are rewritten, so its kept limits are now out of date.
    umschreiben(ordner.pfad(), 2019, 700000, 800000);
    EXPECT_EQ(zvkgrenzenderdateien(dateien, 2019), vorher) << "kept until an operation begins";
    {
        // Starting this operation picks up the reported change, so the query below derives the
        // limits anew.
        const Jahresvorgang vorgang(satz.dateien);
        const Zvkgrenzen nachher = zvkgrenzenderdateien(dateien, 2019);
        EXPECT_EQ(nachher, zvkgrenzenladen(satz.tarife(), 2019));
        EXPECT_EQ(nachher[0], Waehrung::vonganz(700000) * Waehrung::vonroh(11810));
        EXPECT_EQ(nachher[12], Waehrung::vonganz(800000) * Waehrung::vonroh(11330));
    }
    {
        const Jahresvorgang vorgang(satz.dateien);
        EXPECT_NE(dateien.zvkgrenzen(2019), nullptr) << "nothing changed since: kept";
    }
}

// The limits kept with the open files equal the limits read afresh from them after every change of the
// open files, even when the files on disk were rewritten a moment before (same inode, same length).
struct Dateiwechsel {
    const char* name;
    // Changes the open set of 2019 (its files hold 500000 / 500000; the open set of 2016 is given too,
    // its files hold 700000 / 800000); returns the set and the year to ask for.
    std::function<std::pair<Tarifdateisatz*, int>(Jahresdateisatz&, Jahresdateisatz&)> wechseln;
    std::int32_t bund, gemeinden; // expected amounts of row 160 / row 200 behind the limits
    // Set where the year asked for is 2016, which selects the November factor 1.6 instead of
    // 1.5343.
    bool novemberbis2016 = false;
};

class Gemerkt : public ZvkgrenzenTest, public testing::WithParamInterface<Dateiwechsel> {};

TEST_P(Gemerkt, GrenzenGehoerenZuDenOffenenDateien) {
    const Dateiwechsel& w = GetParam();
    schreiben(2019, 500000, 500000);
    schreiben(2016, 700000, 800000);
    Jahresdateisatz satz(ordner.pfad(), 2019);
    Jahresdateisatz anderer(ordner.pfad(), 2016);
    Tarifdateisatz& dateien = satz.dateien.tarifdateien;
    const Zvkgrenzen vorher = zvkgrenzenderdateien(dateien, 2019);
    EXPECT_EQ(vorher, zvkgrenzenladen(satz.tarife(), 2019));
    EXPECT_EQ(vorher[0], Waehrung::vonganz(500000) * Waehrung::vonroh(11810));
    EXPECT_EQ(zvkgrenzenderdateien(dateien, 2019), vorher);

    // The pointer refers to the file set inside satz or anderer, both of which live until the test
    // ends.
    const auto [geändert, jahr] = w.wechseln(satz, anderer);
    const Zvkgrenzen nachher = zvkgrenzenderdateien(*geändert, jahr);
    // Comparing with a fresh read shows that nothing stale was kept; the fixed amounts below also
    // catch the case where both reads agree on wrong data.
    EXPECT_EQ(nachher, zvkgrenzenladen(Tarifjahr(geändert->dateien()), jahr));
    EXPECT_EQ(nachher[0], Waehrung::vonganz(w.bund) * Waehrung::vonroh(11810));
    EXPECT_EQ(nachher[12], Waehrung::vonganz(w.gemeinden) * Waehrung::vonroh(11330));
    const Waehrung november = w.novemberbis2016 ? Waehrung::vonroh(16000) : Waehrung::vonroh(15343);
    // For 800000 this is 906400 x 1.5343 = 1390689.52, or 906400 x 1.6 = 1450240 with the 2016
    // factor.
    EXPECT_EQ(nachher[22], Waehrung::vonganz(w.gemeinden) * Waehrung::vonroh(11330) * november);
}

std::pair<Tarifdateisatz*, int> eigene(Jahresdateisatz& s, int jahr) {
    return {&s.dateien.tarifdateien, jahr};
}

// The last case changes no file and only asks for 2016 instead of 2019. The amounts stay 500000
// but November becomes 566500 x 1.6 = 906400, so kept limits must be tied to the year as well as
// to the files.
INSTANTIATE_TEST_SUITE_P(
    Wechsel, Gemerkt,
    testing::Values(
        Dateiwechsel{"Wiedergeoeffnet",
                     [](Jahresdateisatz& s, Jahresdateisatz&) {
                         umschreiben(s.stand.datenpfad, 2019, 700000, 800000);
                         jahresdateienöffnen(s.stand, s.dateien);
                         return eigene(s, 2019);
                     },
                     700000, 800000},
        Dateiwechsel{"Geschlossen",
                     [](Jahresdateisatz& s, Jahresdateisatz&) {
                         // The files on disk still hold 500000; the zeros come from the set having
                         // no open files.
                         s.dateien.allesschließen();
                         return eigene(s, 2019);
                     },
                     0, 0},
        Dateiwechsel{"JanuarErsetzt",
                     [](Jahresdateisatz& s, Jahresdateisatz&) {
                         umschreiben(s.stand.datenpfad, 2019, 700000, 800000);
                         // Slot 0 is January. Replacing this one file must drop all 24 limits: the
                         // test also expects the new amount at index 22, whose November file was
                         // not replaced.
                         s.dateien.tarifdateien.setzen(0, Satzdatei(tarifpfad(s.stand.datenpfad, 2019, 1),
                                                                    Tarifzeile::satzlaenge, Dateimodus::nurlesen));
                         return eigene(s, 2019);
                     },
                     700000, 800000},
        Dateiwechsel{"DateienEinesAnderenJahresUebernommen",
                     [](Jahresdateisatz& s, Jahresdateisatz& anderer) {
                         // The target already keeps limits for its 2019 files, which must not
                         // survive taking over the 2016 files.
                         s.dateien.tarifdateien = std::move(anderer.dateien.tarifdateien);
                         return eigene(s, 2016);
                     },
                     700000, 800000, true},
        Dateiwechsel{"SatzWeitergegeben",
                     [](Jahresdateisatz& s, Jahresdateisatz& anderer) {
                         anderer.dateien.tarifdateien = std::move(s.dateien.tarifdateien);
                         return eigene(anderer, 2019);
                     },
                     500000, 500000},
        Dateiwechsel{"RestNachWeitergabe",
                     [](Jahresdateisatz& s, Jahresdateisatz& anderer) {
                         // Here the set that was moved from is queried: it must have given up its
                         // kept limits along with its files, so zeros are expected.
                         anderer.dateien.tarifdateien = std::move(s.dateien.tarifdateien);
                         return eigene(s, 2019);
                     },
                     0, 0},
        Dateiwechsel{"AnderesJahrGefragt", [](Jahresdateisatz& s, Jahresdateisatz&) { return eigene(s, 2016); },
                     500000, 500000, true}),
    [](const testing::TestParamInfo<Dateiwechsel>& info) { return std::string(info.param.name); });

} // namespace

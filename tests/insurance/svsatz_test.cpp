// The social-insurance sheet on file: its layout, the defaults a case starts with, when a record
// counts as empty, and that saving keeps every byte the sheet does not own.

#include "basis/satzdatei.h"
#include "basis/testordner.h"
#include "casefiles/falldateiregister.h"
#include "insurance/svblatt.h"
#include "insurance/svdatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

using namespace verdanto;
using verdanto::test::Testordner;

namespace {

// Writes the value low byte first, as the record holds it. The detour through the unsigned type
// gives -1 the bytes FF FF. `b` must already be long enough, as the index is not checked.
void int16setzen(std::vector<std::uint8_t>& b, std::size_t offset, std::int16_t wert) {
    const auto u = static_cast<std::uint16_t>(wert);
    b[offset] = static_cast<std::uint8_t>(u & 0xFF);
    b[offset + 1] = static_cast<std::uint8_t>(u >> 8);
}

// Same order over eight bytes: 10'000'000 is hex 989680 and becomes 80 96 98 followed by five
// zeros.
void int64setzen(std::vector<std::uint8_t>& b, std::size_t offset, std::int64_t wert) {
    const auto u = static_cast<std::uint64_t>(wert);
    for (std::size_t k = 0; k < 8; ++k)
        b[offset + k] = static_cast<std::uint8_t>(u >> (8 * k));
}

// Blanks first, then the text over them, so a short text ends in blanks and not in zeros. A text
// longer than `länge` would run on into the next field; nothing here cuts it.
void textsetzen(std::vector<std::uint8_t>& b, std::size_t offset, std::size_t länge, std::string_view text) {
    std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(offset), länge, ' ');
    std::copy(text.begin(), text.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
}

// The defaults of a case written out by hand from the record's table.
std::vector<std::uint8_t> vorgabebild(bool bundesland13, std::string_view fallname) {
    // Starts from zeros: whatever is not set below is expected as 0, for instance the second
    // monthly wage at 192. Nothing here goes through `satzbilden`, so a mistake there cannot slip
    // into the expected bytes too.
    std::vector<std::uint8_t> b(624, 0);
    for (std::size_t i = 0; i < 4; ++i)
        textsetzen(b, 35 * i, 35, "Arbeitgeber");
    int64setzen(b, 150, 10'000'000); // 1.000,00 €
    int64setzen(b, 184, 3'800'000);  // 380,00 €
    int16setzen(b, 200, 12);
    int16setzen(b, 202, 12);
    int64setzen(b, 204, 400'000);   // 40,00 €
    int64setzen(b, 220, 2'000'000); // 200,00 €
    int16setzen(b, 268, 5);
    // Seven values from offset 294 on. The last one lies at 294 + 2 * 6 = 306 and depends on the
    // state: 1 for state 13, else 0.
    const std::int16_t ab294[] = {43, 7, 5, 5, 5, 0, static_cast<std::int16_t>(bundesland13 ? 1 : 0)};
    for (std::size_t k = 0; k < 7; ++k)
        int16setzen(b, 294 + 2 * k, ab294[k]);
    for (std::size_t k = 0; k < 16; ++k)
        int16setzen(b, 308 + 2 * k, 1);
    // An empty text still fills its 200 bytes with blanks; left at zero they would not match.
    textsetzen(b, 372, 200, "");
    textsetzen(b, 572, 50, fallname);
    return b;
}

std::vector<std::uint8_t> bytesvon(const Satzpuffer& p) {
    return {p.bytes().begin(), p.bytes().end()};
}

std::vector<std::uint8_t> dateibytes(const std::filesystem::path& pfad) {
    const std::string inhalt = Testordner::inhalt(pfad);
    return {inhalt.begin(), inhalt.end()};
}

// Records count from 1, so record 5 covers bytes 2496 to 3119. The caller must have checked the
// size before.
std::vector<std::uint8_t> satzausdatei(const std::vector<std::uint8_t>& datei, std::size_t nummer) {
    const auto anfang = datei.begin() + static_cast<std::ptrdiff_t>((nummer - 1) * 624);
    return {anfang, anfang + 624};
}

} // namespace

TEST(Svsatz, LayoutFollowsTheRecordTable) {
    const std::vector<Feldangabe> erwartet = {
        {"arbeitgeber", 0, 140},      {"hauptart", 140, 2},
        {"hauptkv", 142, 2},          {"schülerart", 144, 2},
        {"mehrals20stunden", 146, 2}, {"vollerrvbeitrag", 148, 2},
        {"hauptentgelt", 150, 8},     {"kurzfristart", 158, 2},
        {"reserve160", 160, 2},       {"kurzmerkmale", 162, 6},
        {"minikv", 168, 2},           {"rvverzicht", 170, 2},
        {"privathaushalt", 172, 4},   {"reserve176", 176, 8},
        {"monatslohn", 184, 16},      {"monate", 200, 4},
        {"urlaubsgeld", 204, 16},     {"weihnachtsgeld", 220, 16},
        {"svergebnis", 236, 32},      {"übertragsspalte", 268, 2},
        {"reserve270", 270, 8},       {"reserve278", 278, 16},
        {"reserve294", 294, 14},      {"reserve308", 308, 32},
        {"reserve340", 340, 32},      {"arbeitgeberlang", 372, 200},
        {"svfallname", 572, 50},      {"reserve622", 622, 2},
    };
    const auto felder = satzfelder<Sozialversicherungssatz>();
    ASSERT_EQ(felder.size(), erwartet.size());
    std::size_t ende = 0;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        EXPECT_EQ(felder[i], erwartet[i]) << i;
        EXPECT_EQ(felder[i].offset, ende) << felder[i].name; // no gap
        // The end of a field is the offset at which the next one must start, as in 150 + 8 = 158.
        // After the last field, 622 + 2 = 624 is the full record length.
        ende = felder[i].offset + felder[i].laenge;
    }
    EXPECT_EQ(ende, Sozialversicherungssatz::satzlaenge);
}

TEST(Svsatz, DefaultsAsGoldenBytes) {
    EXPECT_EQ(bytesvon(satzbilden(svsatzvorgeben(13, "Muster, Erika"))), vorgabebild(true, "Muster, Erika"));
    const auto bild = bytesvon(satzbilden(svsatzvorgeben(2, "Muster, Erika")));
    EXPECT_EQ(bild, vorgabebild(false, "Muster, Erika"));
    EXPECT_EQ(bild[306], 0);
    EXPECT_EQ(bild[307], 0);
}

TEST(Svsatz, FileNameCarriesTheLastThreeDigitsAndIsTheRegistrysSideFile) {
    EXPECT_EQ(svdateiname(2019), "SV.019");
    EXPECT_EQ(svdateiname(2020), "SV.020");
    for (int jahr : {2016, 2020}) {
        const auto seiten = nebenblätter(jahr);
        const auto sv = std::find_if(seiten.begin(), seiten.end(),
                                     [&](const Falldatei& d) { return d.name == svdateiname(jahr); });
        ASSERT_NE(sv, seiten.end()) << jahr;
        // The registry states the record length on its own; if the two drifted apart, code that
        // goes by the registry would find the wrong record limits.
        EXPECT_EQ(sv->satzlänge, Sozialversicherungssatz::satzlaenge);
    }
}

// Only a record of zero bytes (or none at all) is empty: a sheet whose first employer begins with a
// digit, an umlaut or a blank is the user's and must not be replaced by the defaults.
TEST(Svsatz, InUseUnlessAllZero) {
    struct Fall {
        const char* name;
        bool belegt;
    };
    for (const Fall& f : {Fall{"1&1 GmbH", true}, Fall{"Ärztekammer", true}, Fall{" Stadt X", true},
                          Fall{"Arbeitgeber", true}}) {
        Sozialversicherungssatz satz;
        satz.arbeitgeber[0] = f.name;
        EXPECT_EQ(svsatzbelegt(satzbilden(satz).bytes()), f.belegt) << f.name;
    }
    std::vector<std::uint8_t> null(624, 0);
    EXPECT_FALSE(svsatzbelegt(null));
    // The very last byte, inside a reserved field: the check must look at all 624 bytes, not only
    // at the names.
    null[623] = 1;
    EXPECT_TRUE(svsatzbelegt(null));
}

TEST(Svsatz, OpeningAFileOfThreeRecordsWritesTheDefaultsAsRecordFive) {
    Testordner ordner;
    std::vector<std::uint8_t> alt(3 * 624);
    // The bytes run from 1 to 200 and are never 0, so the old records count as in use. As 624 is
    // no multiple of 200, the three records differ and a swap would show.
    for (std::size_t i = 0; i < alt.size(); ++i)
        alt[i] = static_cast<std::uint8_t>(1 + i % 200);
    ordner.datei("SV.019", std::string(alt.begin(), alt.end()));

    const Sozialversicherungssatz satz = svsatzholen(ordner.pfad(), 2019, 5, 13, "Fall Nummer 5");
    const auto datei = dateibytes(ordner / "SV.019");
    // Writing record 5 makes the file 3120 bytes long. Asserted, because `satzausdatei` reads
    // without checking the size.
    ASSERT_EQ(datei.size(), 5u * 624);
    EXPECT_TRUE(std::equal(alt.begin(), alt.end(), datei.begin()));
    // The gap is filled with zeros and not with defaults, so record 4 still counts as empty.
    EXPECT_EQ(satzausdatei(datei, 4), std::vector<std::uint8_t>(624, 0));
    EXPECT_EQ(satzausdatei(datei, 5), vorgabebild(true, "Fall Nummer 5"));
    EXPECT_EQ(satz.arbeitgeber[0], "Arbeitgeber" + std::string(24, ' '));

    // Opened again, the record is the user's and stays as it is.
    EXPECT_EQ(svsatzholen(ordner.pfad(), 2019, 5, 2, "anders"), satz);
    // The second call named another state and case. Had the defaults been written again, byte 306
    // and the name would differ.
    EXPECT_EQ(dateibytes(ordner / "SV.019"), datei);
}

TEST(Svsatz, SheetOfADigitOrUmlautEmployerIsNotReplaced) {
    Testordner ordner;
    for (const char* name : {"1&1 GmbH", "Ärztekammer", " Stadt X"}) {
        Sozialversicherungssatz eigen = svsatzvorgeben(2, "Fall");
        eigen.arbeitgeber[0] = name;
        // 2345 differs from the default of 1000, so a sheet replaced by the defaults would be
        // noticed here.
        eigen.hauptentgelt = Waehrung::vonganz(2345).roh();
        svsatzschreiben(ordner.pfad(), 2020, 2, eigen);
        const auto vorher = dateibytes(ordner / "SV.020");
        const Sozialversicherungssatz gelesen = svsatzholen(ordner.pfad(), 2020, 2, 2, "Fall");
        EXPECT_EQ(gelesen.hauptentgelt, eigen.hauptentgelt) << name;
        EXPECT_EQ(dateibytes(ordner / "SV.020"), vorher) << name;
    }
}

// Random bytes (no NUL, which a text reads as a blank) in every block: saving the sheet read from them
// writes the sheet's fields and clears the two blocks the save always clears; every other byte,
// the case's name included, comes back as it was.
TEST(Svsatz, SavingKeepsEveryByteTheSheetDoesNotOwn) {
    std::mt19937 zufall(39);
    Satzpuffer puffer(624);
    for (auto& b : puffer.bytes())
        b = static_cast<std::uint8_t>(1 + zufall() % 255);
    Sozialversicherungssatz satz = satzlesen<Sozialversicherungssatz>(puffer);
    const Sozialversicherungssatz gelesen = satz;

    Svblatt blatt = svreinholen(satz);
    blatt.hauptentgelt = Waehrung::vonganz(777);
    blatt.monate = {Waehrung::vonganz(6), Waehrung::vonganz(12)};
    Svvorschlag ergebnis;
    ergebnis.zelle(2, 37) = 126;
    ergebnis.zelle(3, 40) = 4;
    // Saves into the record that was read, not into a new one: that is how the bytes the sheet
    // does not know survive.
    SVSpeichern(blatt, ergebnis, satz);
    const Satzpuffer neu = satzbilden(satz);

    const auto unverändert = [&](std::size_t von, std::size_t länge) {
        for (std::size_t k = von; k < von + länge; ++k)
            EXPECT_EQ(neu.bytes()[k], puffer.bytes()[k]) << "Byte " << k;
    };
    unverändert(270, 102); // reserved blocks at 270, 278, 294, 308 and 340
    unverändert(572, 52);  // the case's name and the last reserved integer
    EXPECT_EQ(satz.svfallname, gelesen.svfallname);
    EXPECT_EQ(satz.reserve160, 0);
    EXPECT_EQ(satz.reserve176, (std::array<std::int16_t, 4>{}));
    EXPECT_EQ(satz.hauptentgelt, 7'770'000);
    EXPECT_EQ(satz.svergebnis[2 + 4 * 0], 126); // column 2 of line 37
    EXPECT_EQ(satz.svergebnis[3 + 4 * 3], 4);   // column 3 of line 40
    // The wide names repeat the employers byte for byte, then blanks.
    for (std::size_t i = 0; i < 4; ++i) {
        // Each wide name has 50 bytes: the 35 from the front of the record and 15 blanks.
        for (std::size_t k = 0; k < 50; ++k)
            EXPECT_EQ(neu.bytes()[372 + 50 * i + k], k < 35 ? puffer.bytes()[35 * i + k] : ' ')
                << i << "/" << k;
    }
}

TEST(Svsatz, SheetRoundTripsThroughTheRecord) {
    Svblatt blatt;
    blatt.arbeitgeber = {"Stadt", "Ernte GbR", "1&1 GmbH", "Ärztekammer"};
    blatt.hauptart = 7;
    blatt.hauptkv = 2;
    blatt.schülerart = 3;
    blatt.mehrals20stunden = -1;
    blatt.vollerrvbeitrag = -1;
    // With 1234,5678 all four decimals are in use, so any rounding on the way would show.
    blatt.hauptentgelt = Waehrung::vonroh(12'345'678);
    blatt.kurzfristart = 2;
    blatt.kurzmerkmale = {-1, 0, -1};
    blatt.minikv = 3;
    blatt.rvverzicht = -1;
    blatt.privathaushalt = {0, -1};
    blatt.monatslohn = {Waehrung::vonroh(4'000'001), Waehrung::vonganz(80)};
    blatt.monate = {Waehrung::vonganz(7), Waehrung::vonganz(3)};
    blatt.urlaubsgeld = {Waehrung::vonganz(10), Waehrung::vonganz(20)};
    blatt.weihnachtsgeld = {Waehrung::vonganz(30), Waehrung::vonganz(40)};
    blatt.übertragsspalte = 2;

    Sozialversicherungssatz satz;
    SVSpeichern(blatt, {}, satz);
    Svblatt zurück = svreinholen(satzlesen<Sozialversicherungssatz>(satzbilden(satz)));
    // The record pads names with blanks to 35 bytes, which the names set above lack. For a name of
    // blanks only, `find_last_not_of` gives `npos`, and adding 1 wraps to 0, so the whole name
    // goes.
    for (auto& name : zurück.arbeitgeber)
        name.erase(name.find_last_not_of(' ') + 1);
    EXPECT_EQ(zurück, blatt);
}

// Months are stored whole (halves to even) and lie within 0..12; an option out of its range reads
// as the first one, any tick that is not 0 as ticked.
TEST(Svsatz, MonthsAndDamagedValues) {
    struct Fall {
        Waehrung monate;
        std::int16_t gespeichert;
    };
    // Raw 65'000 is 6,5 and goes to 6, 75'000 is 7,5 and goes to 8; rounding halves up would give
    // 7 for the first. 13 and -1 are moved to the nearest limit.
    for (const Fall& f : {Fall{Waehrung::vonroh(65'000), 6}, Fall{Waehrung::vonroh(75'000), 8},
                          Fall{Waehrung::vonganz(13), 12}, Fall{Waehrung::vonganz(-1), 0}}) {
        Svblatt blatt;
        blatt.monate[0] = f.monate;
        Sozialversicherungssatz satz;
        SVSpeichern(blatt, {}, satz);
        EXPECT_EQ(satz.monate[0], f.gespeichert) << f.monate;
    }
    // These values are put straight into the record, since `SVSpeichern` would limit the months
    // itself. So the reading side is tested on its own.
    Sozialversicherungssatz kaputt;
    kaputt.hauptart = 13;
    kaputt.hauptkv = -1;
    kaputt.schülerart = 4;
    kaputt.kurzfristart = 3;
    kaputt.minikv = 99;
    kaputt.vollerrvbeitrag = 1;
    kaputt.monate = {13, -4};
    const Svblatt blatt = svreinholen(kaputt);
    EXPECT_EQ(blatt.hauptart, 0);
    EXPECT_EQ(blatt.hauptkv, 0);
    EXPECT_EQ(blatt.schülerart, 0);
    EXPECT_EQ(blatt.kurzfristart, 0);
    EXPECT_EQ(blatt.minikv, 0);
    EXPECT_EQ(blatt.vollerrvbeitrag, -1);
    EXPECT_EQ(blatt.monate[0], Waehrung::vonganz(12));
    EXPECT_EQ(blatt.monate[1], Waehrung{});
}

/*
 * Checks a file of fixed-length records numbered from 1, comparing what the file object reports
 * with the raw bytes on disk. The tests work on one path in the fixture's folder: some prepare the
 * content directly, others let the file object create it, and many then read it back by a second
 * route, such as the whole file's content, its size or another open object. Together they fix the
 * edges: gaps and reads past the end give zeros, a cut last record is readable but not counted,
 * and refused calls leave the file as it was. Two exception types separate file errors from wrong
 * buffers, lengths and ranges.
 */
#include "basis/satzdatei.h"

#include "satzmuster.h"
#include "testordner.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using namespace verdanto;
using verdanto::test::Testordner;

namespace {

// The cut-record test spells out eight bytes, so it holds only while this is 8; the worked numbers
// below use that value.
constexpr std::size_t laenge = test::satzlänge;
using test::satzmit;

class SatzdateiTest : public testing::Test {
protected:
    Testordner ordner;
    // Must stay declared after the folder, since members are initialised in declaration order and
    // the path is built from it. Nothing is created here: each test decides whether the file
    // exists before it is opened.
    std::filesystem::path pfad = ordner / "saetze.dat";
};

TEST_F(SatzdateiTest, SatzFuenfInLeereDateiGibtFuenfSaetzeMitNullenDavor) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    EXPECT_EQ(datei.satzanzahl(), 0u);
    // Record n starts at byte (n - 1) * laenge, so record 5 covers bytes 32 to 39 and the empty
    // file grows to 40 bytes.
    datei.schreiben(5, satzmit(0x55));

    EXPECT_EQ(datei.satzanzahl(), 5u);
    EXPECT_EQ(std::filesystem::file_size(pfad), 5 * laenge);
    for (std::uint64_t n = 1; n <= 4; ++n)
        EXPECT_EQ(datei.lesen(n), Satzpuffer(laenge)) << n;
    EXPECT_EQ(datei.lesen(5), satzmit(0x55));
    // Reading past the end also gives zeros, so only the raw content shows that the gap really
    // lies in the file.
    EXPECT_EQ(Testordner::inhalt(pfad), std::string(4 * laenge, '\0') + std::string(laenge, '\x55'));
}

TEST_F(SatzdateiTest, LesenHinterDemEndeGibtNullen) {
    ordner.datei("saetze.dat", std::string(3 * laenge, 'x'));
    const Satzdatei datei(pfad, laenge, Dateimodus::nurlesen);
    EXPECT_EQ(datei.satzanzahl(), 3u);
    EXPECT_EQ(datei.lesen(3), satzmit('x'));
    // Even record 2^40 starts near byte 2^43, which a 64-bit file offset can hold, so it reads as
    // zeros instead of throwing.
    for (std::uint64_t n : {4ull, 9ull, 1ull << 40})
        EXPECT_EQ(datei.lesen(n), Satzpuffer(laenge)) << n;
    EXPECT_EQ(std::filesystem::file_size(pfad), 3 * laenge); // reading never grows the file
}

TEST_F(SatzdateiTest, AngebrochenerSatzAmEndeWirdNichtGezaehltUndLiestSichOhneFehler) {
    ordner.datei("saetze.dat", std::string(2 * laenge, 'a') + "bcd");
    Satzdatei datei(pfad, laenge, Dateimodus::lesenschreiben);
    EXPECT_EQ(datei.dateilaenge(), 2 * laenge + 3);
    EXPECT_EQ(datei.satzanzahl(), 2u);

    const auto angebrochen = datei.lesen(3);
    // The explicit length is needed because the literal contains NULs; without it the string would
    // end after "bcd".
    EXPECT_EQ(std::string(angebrochen.bytes().begin(), angebrochen.bytes().end()),
              std::string("bcd\0\0\0\0\0", 8));

    // Appending fills the broken record up to a whole one.
    EXPECT_EQ(datei.anhaengen(satzmit('z')), 3u);
    EXPECT_EQ(datei.satzanzahl(), 3u);
    // The new record starts at byte 16, where the broken one began, not at the old end at byte 19;
    // "bcd" is overwritten and the file ends at 24.
    EXPECT_EQ(Testordner::inhalt(pfad), std::string(2 * laenge, 'a') + std::string(laenge, 'z'));
}

// One field of many records: its bytes as the file holds them, inside an operation as the operation
// holds the record, zeros past the end of the file; a range outside the record is the caller's fault.
TEST_F(SatzdateiTest, TeillesenGibtDieBytesEinesFeldes) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    Satzpuffer satz(laenge);
    // Each byte is its offset plus one, so a read from a wrong offset shows up in the values.
    for (std::size_t i = 0; i < laenge; ++i)
        satz.bytes()[i] = static_cast<std::uint8_t>(i + 1);
    datei.schreiben(2, satz);
    std::array<std::uint8_t, 3> feld{};
    // The array's size sets how much is read: three bytes from offset 4 of record 2, which are
    // file bytes 12 to 14.
    datei.teillesen(2, 4, feld);
    EXPECT_EQ(feld, (std::array<std::uint8_t, 3>{5, 6, 7}));
    // The array still holds 5, 6, 7 here, so the zeros prove that a read past the end overwrites
    // the target.
    datei.teillesen(9, 4, feld);
    EXPECT_EQ(feld, (std::array<std::uint8_t, 3>{}));

    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(2), satz);
    satz.bytes()[4] = 99;
    datei.schreiben(2, satz);
    datei.teillesen(2, 4, feld);
    EXPECT_EQ(feld, (std::array<std::uint8_t, 3>{99, 6, 7}));
    datei.vorgangbeenden();
    // With the operation over, the same bytes must now come from the file, so the write inside it
    // was not lost at its end.
    datei.teillesen(2, 4, feld);
    EXPECT_EQ(feld, (std::array<std::uint8_t, 3>{99, 6, 7}));

    // Offset 6 plus three bytes ends at 9, one past the record. The range in the next call is
    // valid, so there only the record number 0 can be the cause.
    EXPECT_THROW(datei.teillesen(2, laenge - 2, feld), std::invalid_argument);
    EXPECT_THROW(datei.teillesen(0, 0, feld), Dateifehler);
}

TEST_F(SatzdateiTest, UeberschreibenLaesstDieNachbarnStehen) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    for (std::uint8_t n = 1; n <= 3; ++n)
        datei.schreiben(n, satzmit(n));
    datei.schreiben(2, satzmit(0xEE));
    EXPECT_EQ(datei.lesen(1), satzmit(1));
    EXPECT_EQ(datei.lesen(2), satzmit(0xEE));
    EXPECT_EQ(datei.lesen(3), satzmit(3));
    EXPECT_EQ(datei.satzanzahl(), 3u);
}

TEST_F(SatzdateiTest, ZweiOeffnungenSehenDieSaetzeDerAnderen) {
    Satzdatei schreiber(pfad, laenge, Dateimodus::anlegen);
    // Opened while the file is still empty, so the count of 2 below must be asked anew and not
    // remembered from opening.
    const Satzdatei leser(pfad, laenge, Dateimodus::nurlesen);
    schreiber.schreiben(2, satzmit(7));
    EXPECT_EQ(leser.satzanzahl(), 2u);
    EXPECT_EQ(leser.lesen(2), satzmit(7));
}

TEST_F(SatzdateiTest, FehlendeDateiEntstehtNurWennGewuenscht) {
    for (auto modus : {Dateimodus::nurlesen, Dateimodus::lesenschreiben}) {
        try {
            Satzdatei datei(pfad, laenge, modus);
            ADD_FAILURE() << "fehlende Datei geöffnet";
        } catch (const Dateifehler& f) {
            EXPECT_EQ(std::string(f.what()),
                      "Die Datei " + pfadzitat(pfad) +
                          " kann nicht geöffnet werden: Datei oder Ordner nicht vorhanden.");
            EXPECT_EQ(f.pfad(), pfad);
            EXPECT_EQ(f.ursache(), std::errc::no_such_file_or_directory);
        }
        // A failed open must leave nothing behind, or the second mode would find a file and open
        // it.
        EXPECT_FALSE(std::filesystem::exists(pfad));
    }
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    EXPECT_TRUE(std::filesystem::is_regular_file(pfad));
    EXPECT_EQ(datei.satzanzahl(), 0u);
}

TEST_F(SatzdateiTest, AnlegenLaesstEineVorhandeneDateiUnveraendert) {
    ordner.datei("saetze.dat", std::string(laenge, 'q'));
    const Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    EXPECT_EQ(datei.lesen(1), satzmit('q'));
}

TEST_F(SatzdateiTest, NurLesenVerweigertDasSchreiben) {
    ordner.datei("saetze.dat", std::string(laenge, 'q'));
    Satzdatei datei(pfad, laenge, Dateimodus::nurlesen);
    EXPECT_FALSE(datei.schreibbar());
    EXPECT_THROW(datei.schreiben(1, satzmit(0)), Dateifehler);
    EXPECT_THROW(datei.anhaengen(satzmit(0)), Dateifehler);
    EXPECT_EQ(Testordner::inhalt(pfad), std::string(laenge, 'q'));
}

TEST_F(SatzdateiTest, SchreibgeschuetzterOrdnerGibtDeutscheMeldung) {
    // A user such as root is not bound by permission bits, and the open below would then succeed.
    if (!test::rechtewirksam()) GTEST_SKIP() << "Rechte wirken für diesen Benutzer nicht";
    const auto gesperrt = ordner / "gesperrt";
    std::filesystem::create_directory(gesperrt);
    // Read and execute stay set so that the folder can still be entered; only creating a file in
    // it is denied.
    std::filesystem::permissions(gesperrt,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    try {
        Satzdatei datei(gesperrt / "neu.dat", laenge, Dateimodus::anlegen);
        ADD_FAILURE() << "im schreibgeschützten Ordner angelegt";
    } catch (const Dateifehler& f) {
        EXPECT_NE(std::string(f.what()).find("kann nicht geöffnet werden: keine Zugriffsberechtigung."),
                  std::string::npos)
            << f.what();
    }
}

TEST_F(SatzdateiTest, UnoeffnbareNamenGebenDateifehler) {
    const auto einedatei = ordner.datei("datei.txt", "x");
    const std::filesystem::path faelle[] = {
        einedatei / "darunter.dat", // a file as folder
        ordner.pfad(),              // a folder as file
        ordner / "fehlt" / "x.dat", // missing folder
        "",                         // no name at all
    };
    for (const auto& p : faelle) {
        EXPECT_THROW(Satzdatei(p, laenge, Dateimodus::anlegen), Dateifehler) << p;
        EXPECT_THROW(Satzdatei(p, laenge, Dateimodus::nurlesen), Dateifehler) << p;
    }
    try {
        Satzdatei datei(ordner.pfad(), laenge, Dateimodus::nurlesen);
    } catch (const Dateifehler& f) {
        EXPECT_NE(std::string(f.what()).find("der Name bezeichnet einen Ordner"), std::string::npos)
            << f.what();
    }
}

TEST_F(SatzdateiTest, UngueltigeSatznummernWerfenOhneDieDateiZuAendern) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    datei.schreiben(1, satzmit(1));
    // With 8-byte records the third number is 2^61, whose end, 2^64, wraps to 0 in 64 bits. The
    // last is 2^60 + 1 with a 64-bit off_t, whose start, 2^63, is one more than the largest
    // offset.
    const std::uint64_t faelle[] = {
        0, std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::uint64_t>::max() / laenge + 1,
        static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) / laenge + 2};
    for (auto n : faelle) {
        EXPECT_THROW(datei.schreiben(n, satzmit(2)), Dateifehler) << n;
        EXPECT_THROW(datei.lesen(n), Dateifehler) << n;
    }
    EXPECT_EQ(datei.satzanzahl(), 1u);
    try {
        datei.lesen(0);
    } catch (const Dateifehler& f) {
        EXPECT_NE(std::string(f.what()).find("Sätze zählen ab 1"), std::string::npos) << f.what();
    }
}

TEST_F(SatzdateiTest, PufferFalscherLaengeIstEinFehlerDesAufrufers) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    Satzpuffer kurz(laenge - 1);
    EXPECT_THROW(datei.lesen(1, kurz.bytes()), std::invalid_argument);
    EXPECT_THROW(datei.schreiben(1, kurz), std::invalid_argument);
    // The record count is the file length divided by the record length, so a length of zero is
    // refused at opening.
    EXPECT_THROW(Satzdatei(pfad, 0, Dateimodus::anlegen), std::invalid_argument);
    EXPECT_EQ(datei.dateilaenge(), 0u);
}

TEST_F(SatzdateiTest, GeschlosseneOderVerschobeneDateiWirft) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    Satzdatei neu = std::move(datei);
    neu.schreiben(1, satzmit(3));
    EXPECT_THROW(datei.lesen(1), Dateifehler); // NOLINT(bugprone-use-after-move): a moved-from file is closed
    neu.schliessen();
    EXPECT_THROW(neu.satzanzahl(), Dateifehler);
    EXPECT_THROW(neu.schreiben(1, satzmit(4)), Dateifehler);

    Satzdatei wieder(pfad, laenge, Dateimodus::nurlesen);
    EXPECT_EQ(wieder.lesen(1), satzmit(3));
    // Assigning to an object that is already open switches it to the other file: the count becomes
    // 2, while the first file holds one record.
    wieder =
        Satzdatei(ordner.datei("andere.dat", std::string(2 * laenge, 'k')), laenge, Dateimodus::nurlesen);
    EXPECT_EQ(wieder.satzanzahl(), 2u);
}

} // namespace

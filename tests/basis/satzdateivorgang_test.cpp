// A record file within an operation: each record read once, the length asked once, a record written
// only when its bytes change; what other objects wrote is seen from the next operation on.

#include "basis/satzabbild.h"
#include "basis/satzdatei.h"

#include "satzmuster.h"
#include "testordner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

using namespace verdanto;
using verdanto::test::Testordner;

namespace {

constexpr std::size_t laenge = test::satzlänge;
using test::satzmit;

class Satzdateivorgang : public testing::Test {
protected:
    Testordner ordner;
    std::filesystem::path pfad = ordner / "saetze.dat";

    // Another object on the same file (as another process or a file server client would be).
    void fremdschreiben(std::uint64_t nummer, std::uint8_t fuellung) {
        Satzdatei andere(pfad, laenge, Dateimodus::lesenschreiben);
        andere.schreiben(nummer, satzmit(fuellung));
    }
};

TEST_F(Satzdateivorgang, FremdeSchreibzugriffeZaehlenAbDemNaechstenVorgang) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    datei.schreiben(1, satzmit(1));
    datei.schreiben(2, satzmit(2));

    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(1), satzmit(1));
    EXPECT_EQ(datei.satzanzahl(), 2u);
    fremdschreiben(1, 9);
    fremdschreiben(3, 3);
    EXPECT_EQ(datei.lesen(1), satzmit(1)) << "within the operation the record read first counts";
    EXPECT_EQ(datei.satzanzahl(), 2u) << "and the length asked first";
    datei.vorgangbeenden();

    EXPECT_EQ(datei.lesen(1), satzmit(9));
    EXPECT_EQ(datei.satzanzahl(), 3u);
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(1), satzmit(9));
    EXPECT_EQ(datei.lesen(3), satzmit(3));
    datei.vorgangbeenden();
}

// For an owner that learns of every change by other means: the records stay from one operation to the
// next until it says to forget them; what this object itself writes never leaves them stale.
TEST_F(Satzdateivorgang, BehalteneSaetzeUeberdauernDenVorgangBisZumVergessen) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    datei.schreiben(1, satzmit(1));
    datei.schreiben(2, satzmit(2));
    datei.zwischenvorgaengenbehalten(true);

    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(1), satzmit(1));
    EXPECT_EQ(datei.satzanzahl(), 2u);
    const std::uint64_t erster = datei.stand();
    datei.vorgangbeenden();

    fremdschreiben(1, 9);
    fremdschreiben(3, 3);
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(1), satzmit(1)) << "kept: the owner has not said to forget";
    EXPECT_EQ(datei.satzanzahl(), 2u);
    EXPECT_NE(datei.stand(), erster) << "each operation has a stand of its own";
    datei.vorgangbeenden();
    EXPECT_EQ(datei.lesen(1), satzmit(9)) << "outside an operation the file answers";

    datei.vergessen();
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(1), satzmit(9));
    EXPECT_EQ(datei.lesen(2), satzmit(2));
    EXPECT_EQ(datei.satzanzahl(), 3u);
    datei.vorgangbeenden();

    // Its own writes: outside an operation they forget what was kept, within one they are kept.
    datei.schreiben(2, satzmit(5));
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(2), satzmit(5));
    datei.schreiben(1, satzmit(7));
    datei.vorgangbeenden();
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(1), satzmit(7));
    EXPECT_EQ(datei.lesen(2), satzmit(5));
    datei.vorgangbeenden();
    EXPECT_EQ(datei.lesen(1), satzmit(7)) << "written through to the file";

    // No longer kept: forgotten at once, and at every operation's end again.
    fremdschreiben(1, 8);
    datei.zwischenvorgaengenbehalten(false);
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(1), satzmit(8));
    datei.vorgangbeenden();
    fremdschreiben(1, 6);
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(1), satzmit(6));
    datei.vorgangbeenden();
}

TEST_F(Satzdateivorgang, GanzerSatzZeigtEineNichtLeereDatei) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    datei.schreiben(1, satzmit(1));
    datei.schreiben(2, satzmit(2));
    EXPECT_FALSE(datei.satzganz(1, true)) << "outside an operation nothing is known";

    datei.vorgangbeginnen();
    EXPECT_FALSE(datei.satzganz(2, false)) << "not read yet";
    EXPECT_TRUE(datei.satzganz(2, true));
    EXPECT_TRUE(datei.satzganz(2, false));
    fremdschreiben(2, 9);
    EXPECT_EQ(datei.lesen(2), satzmit(2)) << "the record read whole is the one of the operation";
    EXPECT_FALSE(datei.satzganz(3, true)) << "beyond the end";
    fremdschreiben(3, 3);
    EXPECT_EQ(datei.lesen(3), satzmit(3)) << "a record not lying whole is not kept";
    EXPECT_TRUE(datei.satzganz(3, false));
    datei.vorgangbeenden();

    // A cut record is not whole.
    std::filesystem::resize_file(pfad, 3 * laenge + 2);
    datei.vorgangbeginnen();
    EXPECT_FALSE(datei.satzganz(4, true));
    EXPECT_TRUE(datei.satzganz(1, true));
    datei.vorgangbeenden();
}

TEST_F(Satzdateivorgang, StandWechseltMitJederAenderungDesGehaltenen) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    Satzdatei andere(pfad, laenge, Dateimodus::lesenschreiben);
    datei.schreiben(1, satzmit(1));
    EXPECT_EQ(datei.stand(), 0u) << "outside an operation";

    datei.vorgangbeginnen();
    andere.vorgangbeginnen();
    const std::uint64_t anfang = datei.stand();
    EXPECT_NE(anfang, 0u);
    EXPECT_NE(andere.stand(), anfang) << "no two objects share a stand";
    datei.lesen(1);
    datei.lesen(2);
    EXPECT_EQ(datei.stand(), anfang) << "reading keeps what was kept";
    datei.schreiben(1, satzmit(1));
    EXPECT_EQ(datei.stand(), anfang) << "the same bytes are not written";
    datei.schreiben(1, satzmit(5));
    const std::uint64_t geschrieben = datei.stand();
    EXPECT_NE(geschrieben, anfang);
    for (std::uint64_t n = 3; n <= 70; ++n)
        datei.lesen(n);
    EXPECT_NE(datei.stand(), geschrieben) << "records forgotten for room";
    const std::uint64_t voll = datei.stand();
    datei.vorgangbeenden();
    andere.vorgangbeenden();
    EXPECT_EQ(datei.stand(), 0u);
    datei.vorgangbeginnen();
    EXPECT_NE(datei.stand(), voll) << "a new operation reads afresh";
    EXPECT_NE(datei.stand(), anfang);
    datei.vorgangbeenden();
}

TEST_F(Satzdateivorgang, OhneVorgangGehtJederZugriffZurDatei) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    datei.schreiben(1, satzmit(1));
    EXPECT_FALSE(datei.imvorgang());
    EXPECT_EQ(datei.lesen(1), satzmit(1));
    fremdschreiben(1, 7);
    EXPECT_EQ(datei.lesen(1), satzmit(7));
    // A write of the bytes just read still goes to the file.
    fremdschreiben(1, 8);
    datei.schreiben(1, satzmit(7));
    EXPECT_EQ(Testordner::inhalt(pfad), std::string(laenge, '\7'));
}

TEST_F(Satzdateivorgang, UnveraenderterSatzWirdNichtGeschrieben) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    datei.schreiben(1, satzmit(1));
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(1), satzmit(1));
    // The file changes behind the operation's back; writing what the operation read writes nothing,
    // writing something else writes it.
    fremdschreiben(1, 5);
    datei.schreiben(1, satzmit(1));
    EXPECT_EQ(Testordner::inhalt(pfad), std::string(laenge, '\5'));
    datei.schreiben(1, satzmit(6));
    EXPECT_EQ(Testordner::inhalt(pfad), std::string(laenge, '\6'));
    EXPECT_EQ(datei.lesen(1), satzmit(6));
    datei.vorgangbeenden();
}

TEST_F(Satzdateivorgang, SatzHinterDemEndeWirdAuchMitNullenGeschrieben) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    datei.schreiben(1, satzmit(1));
    ordner.datei("saetze.dat", std::string(laenge, '\1') + "abc"); // a cut second record
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.satzanzahl(), 1u);
    EXPECT_EQ(datei.lesen(3), satzmit(0));
    Satzpuffer zweiter = datei.lesen(2);
    EXPECT_EQ(zweiter.lesebyte(2), 'c');
    EXPECT_EQ(zweiter.lesebyte(3), 0);
    // Records that did not lie whole in the file are written even with the bytes they read as.
    datei.schreiben(3, satzmit(0));
    EXPECT_EQ(datei.satzanzahl(), 3u);
    datei.schreiben(2, zweiter);
    datei.vorgangbeenden();
    EXPECT_EQ(Testordner::inhalt(pfad),
              std::string(laenge, '\1') + "abc" + std::string(laenge - 3, '\0') + std::string(laenge, '\0'));
    EXPECT_EQ(datei.satzanzahl(), 3u);
}

TEST_F(Satzdateivorgang, LaengeFolgtDenEigenenSchreibzugriffen) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.satzanzahl(), 0u);
    datei.schreiben(4, satzmit(4));
    EXPECT_EQ(datei.satzanzahl(), 4u);
    EXPECT_EQ(datei.anhaengen(satzmit(5)), 5u);
    datei.schreiben(2, satzmit(2));
    EXPECT_EQ(datei.satzanzahl(), 5u);
    datei.vorgangbeenden();
    EXPECT_EQ(datei.satzanzahl(), 5u);
    EXPECT_EQ(datei.lesen(2), satzmit(2));
}

TEST_F(Satzdateivorgang, VorgaengeSchachtelnSichUndSchliessenBeendetSie) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    datei.schreiben(1, satzmit(1));
    datei.vorgangbeginnen();
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(1), satzmit(1));
    datei.vorgangbeenden();
    EXPECT_TRUE(datei.imvorgang());
    fremdschreiben(1, 2);
    EXPECT_EQ(datei.lesen(1), satzmit(1)) << "the outer operation still lasts";
    datei.vorgangbeenden();
    EXPECT_FALSE(datei.imvorgang());
    datei.vorgangbeenden(); // one end too many changes nothing
    EXPECT_EQ(datei.lesen(1), satzmit(2));

    // A file moved keeps its operation; a file closed ends it.
    datei.vorgangbeginnen();
    EXPECT_EQ(datei.lesen(1), satzmit(2));
    Satzdatei verschoben = std::move(datei);
    EXPECT_TRUE(verschoben.imvorgang());
    fremdschreiben(1, 3);
    EXPECT_EQ(verschoben.lesen(1), satzmit(2));
    verschoben.schliessen();
    EXPECT_FALSE(verschoben.imvorgang());
    Satzdatei wieder(pfad, laenge, Dateimodus::nurlesen);
    EXPECT_EQ(wieder.lesen(1), satzmit(3));
}

TEST_F(Satzdateivorgang, VieleSaetzeInEinemVorgang) {
    Satzdatei datei(pfad, laenge, Dateimodus::anlegen);
    for (std::uint64_t n = 1; n <= 200; ++n)
        datei.schreiben(n, satzmit(static_cast<std::uint8_t>(n)));
    datei.vorgangbeginnen();
    for (int runde = 0; runde < 2; ++runde)
        for (std::uint64_t n = 1; n <= 200; ++n)
            ASSERT_EQ(datei.lesen(n), satzmit(static_cast<std::uint8_t>(n))) << n;
    for (std::uint64_t n = 1; n <= 200; ++n)
        datei.schreiben(n, satzmit(static_cast<std::uint8_t>(n + 1)));
    datei.vorgangbeenden();
    for (std::uint64_t n = 1; n <= 200; ++n)
        ASSERT_EQ(datei.lesen(n), satzmit(static_cast<std::uint8_t>(n + 1))) << n;
}

// A small layout with texts for the record image.
struct Probesatz {
    static constexpr std::size_t satzlaenge = 12;
    std::string name = std::string(6, ' ');
    std::int32_t betrag = 0;
    std::int16_t jahr = 0;
    friend bool operator==(const Probesatz&, const Probesatz&) = default;
    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.text("name", 0, 6, s.name);
        z.feld("betrag", 6, s.betrag);
        z.feld("jahr", 10, s.jahr);
    }
};

TEST_F(Satzdateivorgang, SatzabbildLiestUndSchreibtWieDieEinzelnenZugriffe) {
    Satzdatei datei(pfad, Probesatz::satzlaenge, Dateimodus::anlegen);
    // NULs in the text read as blanks; a byte of the upper half is converted.
    ordner.datei("saetze.dat", std::string("ab\0\xE4 x", 6) + std::string("\x05\0\0\0\xE3\x07", 6));
    Satzabbild<Probesatz> abbild;
    for (int mal = 0; mal < 2; ++mal) {
        const Probesatz& s = abbild.holen(datei, 1);
        EXPECT_EQ(s, satzlesen<Probesatz>(datei.lesen(1)));
        EXPECT_EQ(s.name, "ab \xC3\xA4 x");
        EXPECT_EQ(s.betrag, 5);
        EXPECT_EQ(s.jahr, 2019);
    }
    // Other bytes on file are decoded afresh.
    Probesatz anders;
    anders.name = "neu";
    anders.betrag = -1;
    datei.schreiben(1, satzbilden(anders));
    EXPECT_EQ(abbild.holen(datei, 1), satzlesen<Probesatz>(datei.lesen(1)));
    EXPECT_EQ(abbild.holen(datei, 1).name, "neu   ");

    // Storing encodes as satzbilden does, also when the same record comes again, and a changed
    // record is encoded afresh; a text longer than its field is cut.
    Probesatz s = abbild.holen(datei, 1);
    for (const char* name : {"neu", "neu", "länger als sechs", "länger als sechs", "neu"}) {
        s.name = name;
        abbild.ablegen(datei, 2, s);
        EXPECT_EQ(datei.lesen(2), satzbilden(s)) << name;
    }
    Probesatz einzeln;
    einzeln.jahr = 7;
    abbild.schreiben(datei, 3, einzeln);
    EXPECT_EQ(datei.lesen(3), satzbilden(einzeln));
    Probesatz gelesen;
    gelesen.name = "xxxxxxxxxxxxxxxxxxxxxxxxxxx";
    abbild.holen(datei, 3, gelesen);
    EXPECT_EQ(gelesen, satzlesen<Probesatz>(datei.lesen(3)));
}

// Within an operation a record read once is decoded from the bytes the file object holds: whole, cut
// short at the end of the file or beyond it, each comes out as reading it afresh gives, and what
// another object wrote before the operation is seen.
TEST_F(Satzdateivorgang, SatzabbildLiestImVorgangAusDenGehaltenenBytes) {
    Satzdatei datei(pfad, Probesatz::satzlaenge, Dateimodus::anlegen);
    Probesatz eins;
    eins.name = "eins";
    eins.betrag = 11;
    datei.schreiben(1, satzbilden(eins));
    // Record 2 cut after its text and the first byte of the amount.
    std::vector<std::uint8_t> zwei = {'z', 'w', 'e', 'i', 0, ' ', 0x22};
    {
        std::ofstream f(pfad, std::ios::binary | std::ios::app);
        f.write(reinterpret_cast<const char*>(zwei.data()), static_cast<std::streamsize>(zwei.size()));
    }
    Satzdatei andere(pfad, Probesatz::satzlaenge, Dateimodus::lesenschreiben);
    Satzabbild<Probesatz> abbild;
    for (int mal = 0; mal < 2; ++mal) {
        datei.vorgangbeginnen();
        EXPECT_TRUE(datei.gehaltenebytes(0).empty());
        for (const std::uint64_t nummer : {1, 2, 3, 1}) {
            datei.satzganz(nummer, true);
            Probesatz gelesen;
            gelesen.name = "xxxxxx";
            gelesen.jahr = 99;
            abbild.holen(datei, nummer, gelesen);
            EXPECT_EQ(gelesen, satzlesen<Probesatz>(andere.lesen(nummer))) << nummer;
        }
        datei.vorgangbeenden();
        eins.betrag = 12;
        andere.schreiben(1, satzbilden(eins));
    }
    Probesatz gelesen;
    abbild.holen(datei, 1, gelesen);
    EXPECT_EQ(gelesen.betrag, 12);

    // A record found cut leaves its place in the object's memory free (number 0) with the bytes it
    // got; number 0 is no record, so they are never handed out.
    datei.vorgangbeginnen();
    EXPECT_TRUE(datei.satzganz(1, true));
    datei.vorgangbeenden();
    datei.vorgangbeginnen();
    EXPECT_FALSE(datei.satzganz(2, true));
    EXPECT_TRUE(datei.gehaltenebytes(0).empty());
    EXPECT_TRUE(datei.gehaltenebytes(2).empty());
    EXPECT_FALSE(datei.satzganz(0, false)) << "the free place once held record 1 whole";
    EXPECT_THROW(datei.satzganz(0, true), Dateifehler);
    datei.vorgangbeenden();
}

// Within an operation the record read last is handed back while the file object keeps its bytes;
// its own writes, another record number, a new operation or another object read afresh.
TEST_F(Satzdateivorgang, SatzabbildImVorgang) {
    Satzdatei datei(pfad, Probesatz::satzlaenge, Dateimodus::anlegen);
    Probesatz eins, zwei;
    eins.name = "eins";
    zwei.name = "zwei";
    datei.schreiben(1, satzbilden(eins));
    datei.schreiben(2, satzbilden(zwei));
    Satzabbild<Probesatz> abbild;

    datei.vorgangbeginnen();
    EXPECT_EQ(abbild.holen(datei, 1).name, "eins  ");
    {
        Satzdatei andere(pfad, Probesatz::satzlaenge, Dateimodus::lesenschreiben);
        andere.schreiben(1, satzbilden(zwei));
        EXPECT_EQ(abbild.holen(andere, 1).name, "zwei  ") << "another object reads its own bytes";
    }
    EXPECT_EQ(abbild.holen(datei, 1).name, "eins  ") << "the operation's record";
    EXPECT_EQ(abbild.holen(datei, 2).name, "zwei  ");
    Probesatz drei;
    drei.name = "drei";
    datei.schreiben(2, satzbilden(drei));
    EXPECT_EQ(abbild.holen(datei, 2).name, "drei  ") << "written through the object";
    datei.vorgangbeenden();
    EXPECT_EQ(abbild.holen(datei, 1).name, "zwei  ") << "outside the operation the file counts";
}

// A working record stored within an operation is held: the next load may leave it as it is, once, and
// only while the file holds what was stored and the record decodes from its bytes as it is. Any other
// case loads, so the working record comes out as the file's record decoded.
TEST_F(Satzdateivorgang, SatzabbildHaeltDenGespeichertenSatzNurBisZumNaechstenLaden) {
    struct Fall {
        const char* was;
        std::function<void(Satzdatei&, Satzabbild<Probesatz>&, Probesatz&)> dazwischen;
        bool gehalten;
    };
    const std::vector<Fall> fälle = {
        {"nichts dazwischen", [](Satzdatei&, Satzabbild<Probesatz>&, Probesatz&) {}, true},
        {"ein zweites Laden",
         [](Satzdatei& d, Satzabbild<Probesatz>& a, Probesatz& s) { EXPECT_TRUE(a.halten(d, 1, s)); }, false},
        {"ein anderer Satz der Datei geschrieben",
         [](Satzdatei& d, Satzabbild<Probesatz>&, Probesatz&) { d.schreiben(2, satzbilden(Probesatz{})); },
         false},
        {"derselbe Satz anders geschrieben",
         [](Satzdatei& d, Satzabbild<Probesatz>&, Probesatz&) {
             Probesatz anders;
             anders.betrag = 99;
             d.schreiben(1, satzbilden(anders));
         },
         false},
        {"ein neuer Vorgang",
         [](Satzdatei& d, Satzabbild<Probesatz>&, Probesatz&) {
             d.vorgangbeenden();
             d.vorgangbeginnen();
         },
         false},
        {"ein Text kürzer als sein Feld",
         [](Satzdatei& d, Satzabbild<Probesatz>& a, Probesatz& s) {
             s.name = "kurz";
             a.ablegen(d, 1, s);
         },
         false},
        {"ein anderer Satz abgelegt",
         [](Satzdatei& d, Satzabbild<Probesatz>& a, Probesatz&) {
             Probesatz anders;
             anders.jahr = 2020;
             a.ablegen(d, 3, anders);
         },
         false},
    };
    for (const Fall& fall : fälle) {
        std::filesystem::remove(pfad);
        Satzdatei datei(pfad, Probesatz::satzlaenge, Dateimodus::anlegen);
        Satzabbild<Probesatz> abbild;
        datei.vorgangbeginnen();
        Probesatz satz;
        satz.name = "eins  ";
        satz.betrag = 5;
        abbild.ablegen(datei, 1, satz);
        fall.dazwischen(datei, abbild, satz);
        const bool gehalten = abbild.halten(datei, 1, satz);
        EXPECT_EQ(gehalten, fall.gehalten) << fall.was;
        if (!gehalten) satz = abbild.holen(datei, 1);
        EXPECT_EQ(satz, satzlesen<Probesatz>(datei.lesen(1))) << fall.was;
        datei.vorgangbeenden();
    }

    // Another record, another number and a store outside an operation are never held.
    Satzdatei datei(pfad, Probesatz::satzlaenge, Dateimodus::anlegen);
    Satzabbild<Probesatz> abbild;
    Probesatz satz, kopie;
    abbild.ablegen(datei, 1, satz);
    EXPECT_FALSE(abbild.halten(datei, 1, satz)) << "outside an operation";
    datei.vorgangbeginnen();
    abbild.ablegen(datei, 1, satz);
    EXPECT_FALSE(abbild.halten(datei, 1, kopie)) << "another working record";
    abbild.ablegen(datei, 1, satz);
    EXPECT_FALSE(abbild.halten(datei, 2, satz)) << "another number";
    datei.vorgangbeenden();
}

// A record compared with bytes says "equal" exactly when encoding it gives those bytes; where it cannot
// tell without converting a text it says "different" (the caller then encodes).
TEST(Satzabgleich, GleichNurWennDieKodierungDieBytesErgibt) {
    Probesatz satz;
    satz.name = "ab";
    satz.betrag = -2;
    satz.jahr = 2019;
    const Satzpuffer bytes = satzbilden(satz);
    struct Fall {
        const char* was;
        std::function<void(Probesatz&, Satzpuffer&)> ändern;
        bool gleich;
    };
    const std::vector<Fall> fälle = {
        {"unverändert", [](Probesatz&, Satzpuffer&) {}, true},
        {"Text mit seinen Leerzeichen", [](Probesatz& s, Satzpuffer&) { s.name = "ab    "; }, true},
        {"Text länger als das Feld",
         [](Probesatz& s, Satzpuffer& b) {
             s.name = "abcdefgh";
             b.schreibetext(0, 6, "abcdef");
         },
         true},
        {"anderer Text", [](Probesatz& s, Satzpuffer&) { s.name = "ac"; }, false},
        {"Leerzeichen statt NUL auf der Datei", [](Probesatz&, Satzpuffer& b) { b.bytes()[5] = 0; }, false},
        {"Text außerhalb von ASCII",
         [](Probesatz& s, Satzpuffer& b) {
             s.name = "\xC3\xA4";
             b.schreibetext(0, 6, s.name);
         },
         false},
        {"anderer Betrag", [](Probesatz& s, Satzpuffer&) { s.betrag = -3; }, false},
        {"anderes Jahr, hohes Byte", [](Probesatz& s, Satzpuffer&) { s.jahr = 2019 + 256; }, false},
    };
    for (const Fall& f : fälle) {
        Probesatz s = satz;
        Satzpuffer b = bytes;
        f.ändern(s, b);
        EXPECT_EQ(satzgleich(b.bytes(), s), f.gleich) << f.was;
        // "Equal" only where the encoding is equal; a converted text may say "different" wrongly.
        if (satzgleich(b.bytes(), s)) EXPECT_EQ(satzbilden(s), b) << f.was;
    }
    // Fewer bytes than the layout names, or more than it covers (a fresh buffer holds zeros there).
    EXPECT_FALSE(satzgleich(std::span<const std::uint8_t>(bytes.bytes()).first(10), satz));
    std::vector<std::uint8_t> länger(bytes.bytes().begin(), bytes.bytes().end());
    länger.push_back(0);
    EXPECT_FALSE(satzgleich(std::span<const std::uint8_t>(länger), satz));
}

// Text fields are compared and read a word of eight bytes at a time, the last bytes of a field as one
// word overlapping the one before: a difference, a byte above ASCII or a NUL at any place of a field
// whose length is not a multiple of eight is found.
template <std::size_t L> struct Langtext {
    static constexpr std::size_t satzlaenge = L;
    std::string text;
    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.text("text", 0, L, s.text);
    }
};

template <std::size_t L> void jedestelleprüfen() {
    Langtext<L> satz;
    for (std::size_t i = 0; i < L; ++i)
        satz.text += static_cast<char>('a' + i % 26);
    const Satzpuffer bytes = satzbilden(satz);
    ASSERT_TRUE(satzgleich(bytes.bytes(), satz));
    for (std::size_t stelle = 0; stelle < L; ++stelle) {
        SCOPED_TRACE(testing::Message() << "Länge " << L << ", Stelle " << stelle);
        Langtext<L> anders = satz;
        anders.text[stelle] = '#';
        EXPECT_FALSE(satzgleich(bytes.bytes(), anders));

        // Read into a record that holds a text of the field's length, as a record read before does.
        Satzpuffer hoch = bytes;
        hoch.bytes()[stelle] = 0xE4;
        Langtext<L> roh = satz;
        roh.text[stelle] = '\xE4';
        EXPECT_FALSE(satzgleich(hoch.bytes(), roh)) << "a byte above ASCII needs converting";
        Langtext<L> gelesen = satz;
        satzlesen(hoch, gelesen);
        EXPECT_EQ(gelesen.text.substr(stelle, 2), "\xC3\xA4") << "read as ä";

        Satzpuffer nul = bytes;
        nul.bytes()[stelle] = 0;
        EXPECT_FALSE(satzgleich(nul.bytes(), satz));
        gelesen = satz;
        satzlesen(nul, gelesen);
        EXPECT_EQ(gelesen.text[stelle], ' ') << "NUL reads as a blank";
    }
}

TEST(Satzabgleich, JedeStelleEinesLangenTextfeldsZählt) {
    jedestelleprüfen<8>();
    jedestelleprüfen<11>();
    jedestelleprüfen<35>();
}

// Storing a record the file already holds within an operation writes nothing, even when another
// object changed the file meanwhile; outside an operation and for changed records it writes.
TEST_F(Satzdateivorgang, SatzabbildSchreibtNurGeaenderteSaetze) {
    Satzdatei datei(pfad, Probesatz::satzlaenge, Dateimodus::anlegen);
    Probesatz satz;
    satz.name = "eins";
    datei.schreiben(1, satzbilden(satz));
    Satzabbild<Probesatz> abbild;

    datei.vorgangbeginnen();
    Probesatz gelesen;
    abbild.holen(datei, 1, gelesen);
    const std::uint64_t stand = datei.stand();
    abbild.schreiben(datei, 1, gelesen);
    EXPECT_EQ(datei.stand(), stand) << "nothing written";
    {
        Satzdatei andere(pfad, Probesatz::satzlaenge, Dateimodus::lesenschreiben);
        Probesatz fremd;
        fremd.name = "fremd";
        andere.schreiben(1, satzbilden(fremd));
    }
    abbild.schreiben(datei, 1, gelesen);
    EXPECT_EQ(datei.stand(), stand) << "the operation's bytes count";
    gelesen.betrag = 7;
    abbild.schreiben(datei, 1, gelesen);
    EXPECT_NE(datei.stand(), stand);
    datei.vorgangbeenden();
    EXPECT_EQ(datei.lesen(1), satzbilden(gelesen));

    // Outside an operation every store reaches the file.
    {
        Satzdatei andere(pfad, Probesatz::satzlaenge, Dateimodus::lesenschreiben);
        andere.schreiben(1, satzbilden(satz));
    }
    abbild.schreiben(datei, 1, gelesen);
    EXPECT_EQ(datei.lesen(1), satzbilden(gelesen));

    // A file open for reading takes a store of the bytes it holds, which writes nothing (showing a
    // month on a disk that takes no writes stores nothing), and refuses every other one: a changed
    // record, a record it does not hold, any store outside an operation.
    Satzdatei lesend(pfad, Probesatz::satzlaenge, Dateimodus::nurlesen);
    lesend.vorgangbeginnen();
    abbild.holen(lesend, 1, gelesen);
    const std::uint64_t lesestand = lesend.stand();
    EXPECT_NO_THROW(abbild.schreiben(lesend, 1, gelesen));
    EXPECT_NO_THROW(lesend.schreiben(1, satzbilden(gelesen)));
    EXPECT_EQ(lesend.stand(), lesestand);
    Probesatz anders = gelesen;
    anders.betrag = 8;
    EXPECT_THROW(abbild.schreiben(lesend, 1, anders), Dateifehler);
    EXPECT_THROW(lesend.schreiben(1, satzbilden(anders)), Dateifehler);
    EXPECT_THROW(abbild.schreiben(lesend, 2, gelesen), Dateifehler);
    EXPECT_EQ(lesend.lesen(1), satzbilden(gelesen)) << "the refused store changed nothing it holds";
    lesend.vorgangbeenden();
    EXPECT_THROW(abbild.schreiben(lesend, 1, gelesen), Dateifehler);
    EXPECT_EQ(datei.lesen(1), satzbilden(gelesen));
}

// A record stored again unchanged within an operation is handed over once; what the same object, another
// record number or another operation changed in between is stored again, and so is a write by another
// object seen from the next operation on.
TEST_F(Satzdateivorgang, SatzabbildLegtUnveraendertenSatzEinmalAb) {
    const auto fremdablegen = [this](std::uint64_t nummer, const Probesatz& satz) {
        Satzdatei andere(pfad, Probesatz::satzlaenge, Dateimodus::lesenschreiben);
        andere.schreiben(nummer, satzbilden(satz));
    };
    Satzdatei datei(pfad, Probesatz::satzlaenge, Dateimodus::anlegen);
    Probesatz satz;
    satz.name = "stamm";
    satz.betrag = 12;
    Probesatz fremd;
    fremd.name = "fremd";
    Satzabbild<Probesatz> abbild;

    datei.vorgangbeginnen();
    abbild.ablegen(datei, 1, satz);
    const std::uint64_t stand = datei.stand();
    abbild.ablegen(datei, 1, satz);
    EXPECT_EQ(datei.stand(), stand);
    datei.schreiben(1, satzbilden(fremd));
    abbild.ablegen(datei, 1, satz);
    EXPECT_EQ(datei.lesen(1), satzbilden(satz)) << "after a write through the same object";
    abbild.ablegen(datei, 2, satz);
    EXPECT_EQ(datei.lesen(2), satzbilden(satz)) << "another record number";
    datei.vorgangbeenden();

    for (const std::uint64_t nummer : {1, 2})
        fremdablegen(nummer, fremd);
    datei.vorgangbeginnen();
    abbild.ablegen(datei, 2, satz);
    datei.vorgangbeenden();
    datei.vorgangbeginnen();
    abbild.ablegen(datei, 1, satz);
    abbild.ablegen(datei, 1, satz);
    datei.vorgangbeenden();
    EXPECT_EQ(datei.lesen(1), satzbilden(satz)) << "written by another object before the operation";
    EXPECT_EQ(datei.lesen(2), satzbilden(satz));

    // Outside an operation every store reaches the file.
    abbild.ablegen(datei, 1, satz);
    fremdablegen(1, fremd);
    abbild.ablegen(datei, 1, satz);
    EXPECT_EQ(datei.lesen(1), satzbilden(satz));

    // A file open for reading refuses every store.
    Satzdatei lesend(pfad, Probesatz::satzlaenge, Dateimodus::nurlesen);
    lesend.vorgangbeginnen();
    EXPECT_THROW(abbild.ablegen(lesend, 1, satz), Dateifehler);
    EXPECT_THROW(abbild.ablegen(lesend, 1, satz), Dateifehler);
    lesend.vorgangbeenden();
}

} // namespace

/*
 * Checks how a colour table is painted onto named screen elements and how a user edits and stores
 * that table. The painting tests give each entry a recognisable value, paint into an empty picture
 * and look up the colour recorded under an element's name, with the month's selections deciding
 * the special cases. The editor tests work on year parameters whose table the editor changes in
 * place. The last test saves into a real file in a test folder and compares it byte by byte with
 * its earlier state.
 */
#include "../basis/testordner.h"

#include "basis/satzdatei.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jahresvorgaben.h"
#include "casefiles/monatsrechnung.h"
#include "casefiles/vorgabensatz.h"
#include "lines/farbeditor.h"
#include "lines/fensterfarben.h"

#include <gtest/gtest.h>

#include <deque>

namespace verdanto {
namespace {

// Entries 0 to 16 hold 1000 plus their index, so a wrong colour in a failed check tells which
// entry was used: 1008 came from entry 8. Entry 17 holds the frame style, not a colour, and starts
// at the valid style 0.
Farbtabelle nummeriert() {
    Farbtabelle f{};
    for (std::size_t i = 0; i < 17; ++i)
        f[i] = static_cast<std::int32_t>(1000 + i);
    f[17] = 0;
    return f;
}

struct Segmentfall {
    int segment;
    std::vector<std::string> elemente;
};

TEST(Segmentfaerben, JedesSegmentMaltSeineElemente) {
    const Segmentfall fälle[] = {
        {0, {"Abereich0", "z0", "com2", "par0", "extra0", "extra4", "extra6"}},
        {1, {"Abereich1", "z1", "z6", "com3", "extra5", "BBGLBG", "Soldat"}},
        {2,
         {"Abereich2", "z7", "lst9", "bru11", "lei11", "extra8", "Label4", "Label11", "inProzent",
          "SSCommand2"}},
        {3, {"Abereich3", "z10", "z16", "tei12", "lei14", "extra17", "Miniträger"}},
        {4, {"Abereich4", "z17", "soz19", "lei19", "extra18"}},
        {5, {"Abereich5", "z20", "z22", "z49", "extra24", "Label1"}},
        {6, {"Abereich6", "z23", "z32", "z46", "z47", "extra30", "SSPanel3"}},
        {7, {"Abereich7", "z35", "com33", "par33", "extra51", "z50", "z51", "sspanel10"}},
        {8, {"Abereich8", "z26", "com41", "z52", "z53", "extra42", "SSPanel11", "CheckNr63", "KVPflicht"}},
        {9, {"Abereich9", "z34", "z44", "extra41"}},
        {10, {"Abereich10", "z45", "extra50", "SSPanel12"}},
        {11, {"kopier0", "kopier5", "Abereich11"}},
        {12, {"Mon0", "Mon12", "year1", "Abereich12"}},
        {13, {"SSPanel2"}},
        {14, {"SSPanel1"}},
        {15, {"Kcombo"}},
    };
    const Farbtabelle f = nummeriert();
    Monatsrechnung m;
    for (const auto& fall : fälle) {
        // A new picture for each segment, so an element painted by an earlier segment cannot
        // satisfy the check for this one.
        Zeilenbild bild;
        segmentfärben(bild, fall.segment, f, m, {9, 77});
        for (const auto& name : fall.elemente) {
            // Must stop the test when the name is absent, because at() in the next check would
            // throw.
            ASSERT_TRUE(bild.hintergrund.count(name)) << "Segment " << fall.segment << " " << name;
            EXPECT_EQ(bild.hintergrund.at(name), f[static_cast<std::size_t>(fall.segment)])
                << "Segment " << fall.segment << " " << name;
        }
    }
}

TEST(Segmentfaerben, SegmentNichtVermischt) {
    Monatsrechnung m;
    Zeilenbild bild;
    segmentfärben(bild, 8, nummeriert(), m, {});
    EXPECT_EQ(bild.hintergrund.count("z37"), 0u); // line 37 keeps its option button's colour
    EXPECT_EQ(bild.hintergrund.count("z33"), 0u);
}

TEST(Segmentfaerben, AltersteilzeitknopfRotBeiOption2Und3) {
    for (int option : {0, 1, 2, 3, 4}) {
        Monatsrechnung m;
        m.zeilenauswahl[22] = static_cast<std::int16_t>(option);
        Zeilenbild bild;
        segmentfärben(bild, 2, nummeriert(), m, {});
        // 1002 is entry 2, the ordinary colour of segment 2; only options 2 and 3 replace it with
        // red.
        EXPECT_EQ(bild.hintergrund.at("SSCommand2"), option == 2 || option == 3 ? knallrot : 1002) << option;
    }
}

TEST(Segmentfaerben, ArbeitsjahrInDerFarbeDerEbene) {
    Monatsrechnung m;
    Zeilenbild bild;
    segmentfärben(bild, 12, nummeriert(), m, {3, 0x00FFFF});
    EXPECT_EQ(bild.hintergrund.at("year3"), 0x00FFFF);
    for (const char* n : {"year0", "year1", "year2", "year4", "Mon5"})
        EXPECT_EQ(bild.hintergrund.at(n), 1012) << n;
}

TEST(Segmentfaerben, EingabelookJeOption) {
    const Farbtabelle f = nummeriert();
    Monatsrechnung m;
    m.zeilenauswahl[4] = 3;
    m.zeilenauswahl[17] = 6; // relation below 8: input only above 6
    m.zeilenauswahl[41] = 401;
    m.zeilenauswahl[34] = 7;
    Zeilenbild bild;
    fensterfarbenanwenden(bild, f, m, {});
    EXPECT_EQ(bild.hintergrund.at("dem17"), weiß);
    EXPECT_EQ(bild.feldstil[17], Feldregel::ergebnis);
    EXPECT_EQ(bild.feldstil[41], Feldregel::eingabe);
    EXPECT_EQ(bild.hintergrund.at("dem41"), f[16]);
    EXPECT_EQ(bild.feldstil[34], Feldregel::eingabe);
    EXPECT_EQ(bild.feldstil[19], Feldregel::eingabe);
    EXPECT_EQ(bild.feldstil[42], Feldregel::eingabe);
}

TEST(Rahmenstil, StileUndBeschriftungen) {
    EXPECT_EQ(rahmenstil(0)->umriss, false);
    EXPECT_EQ(rahmenstil(0)->erhaben, false);
    EXPECT_EQ(rahmenstil(1)->erhaben, true);
    EXPECT_EQ(rahmenstil(2)->umriss, true);
    EXPECT_EQ(rahmenstil(3)->erhaben, true);
    // Only 0 to 3 are styles; a number outside gives an empty optional here and an empty string
    // from rahmenstiltext.
    EXPECT_FALSE(rahmenstil(4));
    EXPECT_FALSE(rahmenstil(-1));
    EXPECT_EQ(rahmenstiltext(0), "flach o.Rand");
    EXPECT_EQ(rahmenstiltext(3), "3D m.Rand");
    EXPECT_EQ(rahmenstiltext(7), "");
}

TEST(Farbvorschlag, Schema2BehaeltEintraege13Und15) {
    Farbtabelle f = nummeriert();
    farbvorschlagladen(f, 2);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(f[static_cast<std::size_t>(i)], 0xC0FFFF) << i; // #FFFFC0 with red in the low byte
    EXPECT_EQ(f[13], 1013);
    EXPECT_EQ(f[15], 1015);
    EXPECT_EQ(f[14], 0xE0E0E0);
    EXPECT_EQ(f[17], 0);
}

TEST(Farbeditor, LeistenUndRahmenstil) {
    Jahresparameter p;
    p.farbtabelle = nummeriert();
    Farbeditor editor(p);
    editor.leisteklicken(5);
    EXPECT_EQ(editor.farbsegment(), 5);
    // Starting from style 0, the four clicks step through 1, 2, 3 and back to 0, and each returns
    // the text of the style just reached.
    const char* texte[] = {"3D ", "flach + Rahmen", "3D + Rahmen", "flach"};
    for (const char* text : texte)
        EXPECT_EQ(editor.leisteklicken(17), text);
    EXPECT_EQ(p.farbtabelle[17], 0);
    // Strip 17 only switches the frame style, so the segment chosen for colouring stays 5.
    EXPECT_EQ(editor.farbsegment(), 5);
    // The editor keeps the colours in the current defaults record equal to the working table.
    EXPECT_EQ(p.aktvorgabensatz.farben, p.farbtabelle);
    // A style outside 0 to 3 is neither advanced nor reset: the click returns no text and leaves
    // the 9 in place.
    p.farbtabelle[17] = 9;
    EXPECT_EQ(editor.leisteklicken(17), std::nullopt);
    EXPECT_EQ(p.farbtabelle[17], 9);
}

TEST(Farbeditor, AbbrechenBehaeltDieFarbe) {
    Jahresparameter p;
    p.farbtabelle = nummeriert();
    Farbeditor editor(p);
    editor.leisteklicken(5);
    SkriptFarbwahl wahl;
    // The scripted answers are used in order: the empty one stands for a cancelled choice, the
    // second for a chosen colour.
    wahl.antworten = {std::nullopt, 0x123456};
    EXPECT_FALSE(editor.farbeändern(wahl));
    EXPECT_EQ(p.farbtabelle[5], 1005);
    EXPECT_TRUE(editor.farbeändern(wahl));
    EXPECT_EQ(p.farbtabelle[5], 0x123456);
}

TEST(Farbeditor, SpeichernFuerEinAnderesJahrAendertNurDenFarbblock) {
    test::Testordner ordner;
    Satzdatei vorgaben(ordner / "vorgaben.vee", Vorgabensatz::satzlaenge, Dateimodus::anlegen);
    // Five year records of distinct bytes.
    for (std::uint64_t satz = 1; satz <= 5; ++satz) {
        Satzpuffer puffer = vorgaben.lesen(satz);
        // The record number shifts the pattern, so the same position differs between records: byte
        // 10 is 72 in record 2 and 73 in record 3. A save into the wrong record therefore shows
        // up.
        for (std::size_t i = 0; i < Vorgabensatz::satzlaenge; ++i)
            puffer.schreibebyte(i, static_cast<std::uint8_t>((i * 7 + satz) % 251));
        vorgaben.schreiben(satz, puffer);
    }
    std::vector<Satzpuffer> vorher;
    for (std::uint64_t satz = 1; satz <= 5; ++satz)
        vorher.push_back(vorgaben.lesen(satz));

    Jahresparameter p;
    p.farbtabelle = nummeriert();
    Farbeditor editor(p);
    // The first argument counts years from 0 while records count from 1, so index 1 lands in
    // record 2.
    editor.speichern(1, 2019, vorgaben); // 2017 while working in 2019

    for (std::uint64_t satz = 1; satz <= 5; ++satz) {
        const Satzpuffer nachher = vorgaben.lesen(satz);
        for (std::size_t i = 0; i < Vorgabensatz::satzlaenge; ++i) {
            // The colour block is 18 entries of 4 bytes, 72 in all, at bytes 5468 to 5539 of the
            // record. Everything outside it must survive the save, in this record and in the
            // others.
            const bool farbfeld = satz == 2 && i >= 5468 && i < 5468 + 72;
            if (farbfeld) continue;
            ASSERT_EQ(nachher.lesebyte(i), vorher[satz - 1].lesebyte(i)) << "Satz " << satz << " Byte " << i;
        }
    }
    // Reading through the record type also proves that the block lies where Vorgabensatz expects
    // its colours.
    const Vorgabensatz gespeichert = satzholen<Vorgabensatz>(vorgaben, 2);
    EXPECT_EQ(gespeichert.farben, p.farbtabelle);
}

} // namespace
} // namespace verdanto

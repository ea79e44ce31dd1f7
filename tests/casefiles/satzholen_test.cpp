// A record fetched with satzholen within an operation is the one a reading outside any operation
// gives (whole, cut by the file's end, or past it), into a record that held something else before;
// what another file object writes counts from the next operation on, and record 0 and a negative
// number are refused.

#include "basis/dateifehler.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/monatssatz.h"

#include "../basis/testordner.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace verdanto;

namespace {

Monatssatz satzmit(std::int32_t betrag) {
    Monatssatz s;
    s.werte[4] = betrag;
    s.rechenwerte[7] = -betrag;
    s.auswahlelement(27) = static_cast<std::int16_t>(betrag % 121);
    return s;
}

TEST(Satzholen, ImVorgangWieOhneVorgang) {
    test::Testordner ordner;
    const auto pfad = ordner / "monat.dat";
    Satzdatei datei(pfad, Monatssatz::satzlaenge, Dateimodus::anlegen);
    satzablegen(datei, 1, satzmit(111));
    satzablegen(datei, 3, satzmit(333));
    // Record 4 cut after a third of its bytes; record 5 lies past the end.
    {
        const Satzpuffer vier = satzbilden(satzmit(444));
        std::ofstream f(pfad, std::ios::binary | std::ios::app);
        f.write(reinterpret_cast<const char*>(vier.bytes().data()), Monatssatz::satzlaenge / 3);
    }
    std::vector<Monatssatz> ohnevorgang;
    for (int n = 1; n <= 5; ++n)
        ohnevorgang.push_back(satzholen<Monatssatz>(datei, n));
    EXPECT_EQ(ohnevorgang[0].werte[4], 111);
    const Monatssatz nullen = satzlesen<Monatssatz>(Satzpuffer(Monatssatz::satzlaenge));
    EXPECT_EQ(ohnevorgang[1], nullen) << "a gap reads as zeros";
    EXPECT_EQ(ohnevorgang[2].werte[4], 333);
    EXPECT_EQ(ohnevorgang[3].werte[4], 444) << "before the cut";
    EXPECT_EQ(ohnevorgang[3].rechenwerte[7], 0) << "the computed value lies in the cut part";
    EXPECT_EQ(ohnevorgang[4], nullen) << "past the end reads as zeros";

    Satzdatei andere(pfad, Monatssatz::satzlaenge, Dateimodus::lesenschreiben);
    datei.vorgangbeginnen();
    Monatssatz ziel = satzmit(999);
    // Each number twice and in turn, so that a record is found held both as the last one hit and
    // further down the list.
    for (const int n : {1, 2, 3, 4, 5, 3, 1, 5, 4, 2}) {
        satzholen(datei, n, ziel);
        EXPECT_EQ(ziel, ohnevorgang[static_cast<std::size_t>(n - 1)]) << n;
        ziel = satzmit(999);
    }
    satzablegen(andere, 1, satzmit(112));
    EXPECT_EQ(satzholen<Monatssatz>(datei, 1).werte[4], 111) << "the operation's record";
    EXPECT_THROW(satzholen<Monatssatz>(datei, 0), Dateifehler);
    EXPECT_THROW(satzholen<Monatssatz>(datei, -1), Dateifehler) << "no record, not one past the end";
    EXPECT_EQ(satzholen<Monatssatz>(datei, 2), ohnevorgang[1]);
    EXPECT_EQ(satzholen<Monatssatz>(datei, 1).werte[4], 111)
        << "a refused number leaves the others held: not read again, so the other write stays unseen";
    datei.vorgangbeenden();

    datei.vorgangbeginnen();
    EXPECT_EQ(satzholen<Monatssatz>(datei, 1).werte[4], 112) << "the next operation sees the other write";
    datei.vorgangbeenden();
    EXPECT_THROW(satzholen<Monatssatz>(datei, 0), Dateifehler);
    EXPECT_THROW(satzholen<Monatssatz>(datei, -1), Dateifehler);
}

} // namespace

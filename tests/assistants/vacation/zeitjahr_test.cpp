// The year table of the working-time recording from the month records of a working-time file
// (zeitjahr_L20193.ttt next to this test: January, March and June worked), and a year beyond
// 32,767 minutes.

#include "assistants/vacation/arbeitszeitdatei.h"
#include "assistants/vacation/zeitjahr.h"
#include "basis/testordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

using namespace verdanto;

namespace {

// The month records of the fixture, read through the working-time file of case 3 in 2019.
std::array<Zeitmonat, 12> monatssätzelesen(const test::Testordner& ordner) {
    Arbeitsstand stand;
    stand.datenpfad = ordner.pfad();
    stand.userverzeichnis = "User001";
    stand.arbeitsjahr = 2019;
    std::filesystem::create_directories(stand.userpfad());
    std::filesystem::copy_file(std::string(VERDANTO_TESTDATEN) + "/zeitjahr_L20193.ttt",
                               stand.userpfad() / "L20193.ttt");
    const Arbeitszeitdatei datei(stand, 3);
    return zeitmonate(datei.monate());
}

} // namespace

TEST(Zeitjahr, AusDerZeitdatei) {
    const test::Testordner ordner;
    const Zeitjahr j = zeitjahrbilden(monatssätzelesen(ordner));
    struct Spalte {
        std::size_t spalte;
        const char *tage, *stunden, *lohn;
    };
    const Spalte spalten[] = {
        {0, "10", "45:30", "123,45"}, // 123 euros and 45 cents; 2,730 minutes
        {1, "0", "0:00", "0,00"},     // a month never written reads as zeros
        {2, "3", "24:35", "1.234,50"},    {5, "5", "50:00", "200,00"},
        {12, "18", "120.05", "1.557,95"}, // the year: hours with a point
    };
    for (const Spalte& s : spalten) {
        EXPECT_EQ(j.zellen[0][s.spalte], s.tage) << s.spalte;
        EXPECT_EQ(j.zellen[1][s.spalte], s.stunden) << s.spalte;
        EXPECT_EQ(j.zellen[2][s.spalte], s.lohn) << s.spalte;
    }
    // The sum column is the sum of the months.
    EXPECT_EQ(j.monatstage[12], std::accumulate(j.monatstage.begin(), j.monatstage.end() - 1, 0));
    EXPECT_EQ(j.monatsminuten[12],
              std::accumulate(j.monatsminuten.begin(), j.monatsminuten.end() - 1, std::int64_t{0}));
    EXPECT_EQ(j.monatsverdienst[12],
              std::accumulate(j.monatsverdienst.begin(), j.monatsverdienst.end() - 1, Waehrung{}));
    EXPECT_EQ(j.monatsverdienst[0], Waehrung::voncent(12345));
}

TEST(Zeitjahr, JahrUeber32767Minuten) {
    std::array<Zeitmonat, 12> monate{};
    for (Zeitmonat& m : monate)
        m = {20, 3000, 32000, 99};
    const Zeitjahr j = zeitjahrbilden(monate);
    EXPECT_EQ(j.monatsminuten[12], 36000);
    EXPECT_EQ(j.zellen[1][12], "600.00");
    EXPECT_EQ(j.zellen[1][0], "50:00");
    EXPECT_EQ(j.zellen[0][12], "240");
    // Twelve months of 32,000.99 euros: 384,011.88 euros, far beyond a 16-bit field.
    EXPECT_EQ(j.zellen[2][12], "384.011,88");
}

TEST(Zeitjahr, Stundentexte) {
    const std::pair<std::int64_t, const char*> fälle[] = {
        {7325, "122:05"}, {60, "1:00"}, {59, "0:59"}, {0, "0:00"}, {2730, "45:30"}};
    for (const auto& [minuten, text] : fälle)
        EXPECT_EQ(stundentext(minuten), text) << minuten;
    EXPECT_EQ(stundentext(7205, '.'), "120.05");
    EXPECT_EQ(lohntext(Waehrung::voncent(123450)), "1.234,50");
}

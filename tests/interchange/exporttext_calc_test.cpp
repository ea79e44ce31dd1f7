// The export text as LibreOffice Calc reads it: the header, German sum formulas over the file's own line
// numbers, and data texts that must stay text.
#include "interchange/exporttext.h"
#include "interchange/tabellenkalkulation.h"
#include "basis/cp1252.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace std::chrono;

namespace verdanto {
namespace {

TEST(ExporttextInCalc, FormelnRechnenUndDatentexteBleibenText) {
    const auto ordner = std::filesystem::path(testing::TempDir()) / "exporttext_calc";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    std::string text = exportkopf(2019, 2026y / December / 10d, hours(9) + minutes(5));
    text += ";1.234,56;-10,00;=summe(B4:C4);\r";                                  // line 4
    text += exportdatentext("Müller; Hans") + ";" + exportdatentext("=1+1") + ";=b4;\r"; // line 5
    const auto datei = ordner / "probe.txt";
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << utf8nachcp1252(exportschreibvorgang(text + "\r"));
    }
    const test::Calcergebnis e = test::calcöffnen({datei}, ordner);
    if (!e.fehlt.empty()) GTEST_SKIP() << e.fehlt;
    const test::Calcblatt& b = e.blätter.at("probe.txt");
    EXPECT_EQ(b.zelle(1, 'A'), "Import aus VERDANTO2019");
    EXPECT_EQ(b.zelle(2, 'A'), "am 10.12.2026 um 09:05:00 Uhr:");
    EXPECT_DOUBLE_EQ(test::calczahl(b.zelle(4, 'D')), 1224.56);
    EXPECT_EQ(b.zelle(5, 'A'), "Müller, Hans");
    EXPECT_NE(b.zelle(5, 'B'), "2");
    EXPECT_NE(b.zelle(5, 'B').find("=1+1"), std::string::npos);
    EXPECT_DOUBLE_EQ(test::calczahl(b.zelle(5, 'C')), 1234.56);
}

} // namespace
} // namespace verdanto

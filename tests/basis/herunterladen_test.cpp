#include "basis/herunterladen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace verdanto;
namespace fs = std::filesystem;

namespace {

// A fresh folder of its own for each test, so that parallel runs never share files.
fs::path prüfordneranlegen() {
    std::string muster = (fs::temp_directory_path() / "verdanto-basis-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("kein Prüfordner: " + muster);
    return muster;
}

class SkriptHerunterladenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = prüfordneranlegen();
        fs::create_directories(ordner / "ziel");
        schreiben(ordner / "quelle.zip", "neuer Inhalt");
        schreiben(ziel(), "alter Inhalt");
    }
    void TearDown() override { fs::remove_all(ordner); }

    static void schreiben(const fs::path& datei, const std::string& text) { std::ofstream(datei) << text; }
    static std::string lesen(const fs::path& datei) {
        std::ostringstream inhalt;
        inhalt << std::ifstream(datei).rdbuf();
        return inhalt.str();
    }
    fs::path ziel() const { return ordner / "ziel" / "Tarife2019.zip"; }
    std::size_t dateienimziel() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner / "ziel"), {}));
    }

    fs::path ordner;
    SkriptHerunterladen laden;
};

TEST_F(SkriptHerunterladenTest, LiefertDieGescripteteDateiUndZeichnetAuf) {
    laden.liefern("http://server/2019/Tarife2019.zip", ordner / "quelle.zip");

    Ladeergebnis ergebnis = laden.laden("http://server/2019/Tarife2019.zip", ziel());

    EXPECT_TRUE(ergebnis.ok());
    EXPECT_TRUE(ergebnis.text.empty());
    EXPECT_EQ(lesen(ziel()), "neuer Inhalt");
    EXPECT_EQ(dateienimziel(), 1u);
    EXPECT_EQ(laden.aufrufe, std::vector<std::string>{"http://server/2019/Tarife2019.zip"});
}

struct Fehlschlag {
    const char* name;
    Ladefehler gescriptet; // keiner: address not scripted, or the source file is missing
    bool quellefehlt;
    Ladefehler erwartet;
    std::string texterwartet;
};

class SkriptHerunterladenFehler : public SkriptHerunterladenTest,
                                  public ::testing::WithParamInterface<Fehlschlag> {};

TEST_P(SkriptHerunterladenFehler, MeldetDenFehlerUndLaesstDasZielUnberuehrt) {
    const Fehlschlag& fall = GetParam();
    if (fall.quellefehlt) {
        laden.liefern("http://server/a", ordner / "fehlt.zip");
    } else if (fall.gescriptet != Ladefehler::keiner) {
        laden.scheitern("http://server/a", fall.gescriptet, 404);
    }

    Ladeergebnis ergebnis = laden.laden("http://server/a", ziel());

    EXPECT_EQ(ergebnis.fehler, fall.erwartet);
    EXPECT_EQ(ergebnis.text, fall.texterwartet);
    EXPECT_EQ(lesen(ziel()), "alter Inhalt");
    EXPECT_EQ(dateienimziel(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SkriptHerunterladenFehler,
    ::testing::Values(Fehlschlag{"OhneSkript", Ladefehler::keiner, false, Ladefehler::verbindung,
                                 "Keine Verbindung zum Server."},
                      Fehlschlag{"Status404", Ladefehler::status, false, Ladefehler::status,
                                 "Der Server meldet den Status 404 (nicht gefunden)."},
                      Fehlschlag{"QuelleFehlt", Ladefehler::keiner, true, Ladefehler::status,
                                 "Der Server meldet den Status 404 (nicht gefunden)."},
                      Fehlschlag{"Zeit", Ladefehler::zeitüberschreitung, false,
                                 Ladefehler::zeitüberschreitung, "Der Server antwortet nicht rechtzeitig."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkriptHerunterladenTest, NurHttpUndHttps) {
    for (const char* adresse : {"file:///etc/passwd", "ftp://server/a", "", "server/a"}) {
        laden.liefern(adresse, ordner / "quelle.zip");
        EXPECT_EQ(laden.laden(adresse, ziel()).fehler, Ladefehler::adresse) << adresse;
    }
    laden.liefern("HTTPS://server/a", ordner / "quelle.zip");
    EXPECT_TRUE(laden.laden("HTTPS://server/a", ziel()).ok());
}

TEST_F(SkriptHerunterladenTest, ZielImFehlendenOrdnerScheitertOhneReste) {
    laden.liefern("http://server/a", ordner / "quelle.zip");

    Ladeergebnis ergebnis = laden.laden("http://server/a", ordner / "fehlt" / "x.zip");

    EXPECT_EQ(ergebnis.fehler, Ladefehler::schreiben);
    EXPECT_FALSE(fs::exists(ordner / "fehlt"));
}

TEST(Ladefehlertext, JederFehlerHatEinenDeutschenText) {
    for (Ladefehler fehler :
         {Ladefehler::adresse, Ladefehler::verbindung, Ladefehler::status, Ladefehler::zeitüberschreitung,
          Ladefehler::zugroß, Ladefehler::schreiben, Ladefehler::intern}) {
        EXPECT_FALSE(ladefehlertext(fehler).empty());
    }
    EXPECT_EQ(ladefehlertext(Ladefehler::keiner), "");
    EXPECT_EQ(ladefehlertext(Ladefehler::status, 418), "Der Server meldet den Status 418.");
    EXPECT_EQ(ladefehlertext(Ladefehler::status, 503),
              "Der Server meldet den Status 503 (Dienst nicht verfügbar).");
}

} // namespace

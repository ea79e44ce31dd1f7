#include "basis/entpacken.h"

#include "basis/meldungen.h"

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

const std::string passwortfrage = "Please Enter The Password!";

TEST(Passwortabfrage, FragtMitDemTextUndGibtDieAntwort) {
    SkriptMeldungen meldungen;
    meldungen.eingaben = {std::string("geheim"), std::string("nochmal")};
    Passwortabfrage abfrage(meldungen);
    Passwortfrage frage = abfrage.frage();

    EXPECT_EQ(frage("20191.ttt"), std::optional<std::string>("geheim"));
    EXPECT_EQ(frage("20192.ttt"), std::optional<std::string>("nochmal"));

    ASSERT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_TRUE(meldungen.aufrufe[0].eingabe);
    EXPECT_EQ(meldungen.aufrufe[0].text, passwortfrage);
    EXPECT_EQ(meldungen.aufrufe[0].titel, ""); // the application's title
    EXPECT_FALSE(abfrage.passwortabgelehnt());
}

class PasswortLeer : public ::testing::TestWithParam<std::optional<std::string>> {};

TEST_P(PasswortLeer, WirdFuerDenRestDesLaufsGemerkt) {
    SkriptMeldungen meldungen;
    meldungen.eingaben = {GetParam(), std::string("zu spät")};
    Passwortabfrage abfrage(meldungen);

    EXPECT_EQ(abfrage.passwortabfragen("a"), std::nullopt);
    EXPECT_TRUE(abfrage.passwortabgelehnt());
    EXPECT_EQ(abfrage.passwortabfragen("b"), std::nullopt);
    EXPECT_EQ(abfrage.frage()("c"), std::nullopt);

    EXPECT_EQ(meldungen.aufrufe.size(), 1u); // asked once only
}

INSTANTIATE_TEST_SUITE_P(LeerOderAbgebrochen, PasswortLeer,
                         ::testing::Values(std::optional<std::string>(""), std::nullopt));

class SkriptEntpackenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = prüfordneranlegen();
        fs::create_directories(ordner / "Tarife");
        std::ofstream(archiv()) << "PK";
    }
    void TearDown() override { fs::remove_all(ordner); }

    fs::path archiv() const { return ordner / "Tarife" / "Tarife2019.zip"; }
    static std::string lesen(const fs::path& datei) {
        std::ostringstream inhalt;
        inhalt << std::ifstream(datei).rdbuf();
        return inhalt.str();
    }

    fs::path ordner;
    SkriptMeldungen meldungen;
    Passwortabfrage abfrage{meldungen};
    SkriptEntpacken entpacken;
};

TEST_F(SkriptEntpackenTest, SchreibtDenGescriptetenInhaltOhneMeldung) {
    entpacken.inhalt = {{"201912.ttt", "Dezember"}, {"unter/x.ttt", "x"}};

    Entpackergebnis ergebnis = archiventpacken(entpacken, meldungen, abfrage, archiv(), ordner / "Tarife");

    EXPECT_TRUE(ergebnis.ok());
    EXPECT_EQ(ergebnis.dateien, (std::vector<std::string>{"201912.ttt", "unter/x.ttt"}));
    EXPECT_EQ(lesen(ordner / "Tarife" / "201912.ttt"), "Dezember");
    EXPECT_EQ(lesen(ordner / "Tarife" / "unter" / "x.ttt"), "x");
    EXPECT_TRUE(meldungen.aufrufe.empty());
    ASSERT_EQ(entpacken.aufrufe.size(), 1u);
    EXPECT_EQ(entpacken.aufrufe[0].zielordner, ordner / "Tarife");
}

TEST_F(SkriptEntpackenTest, FehlendesArchivWirdDeutschGemeldet) {
    entpacken.inhalt = {{"201912.ttt", "Dezember"}};

    Entpackergebnis ergebnis =
        archiventpacken(entpacken, meldungen, abfrage, ordner / "Tarife" / "fehlt.zip", ordner / "Tarife");

    EXPECT_EQ(ergebnis.fehler, Entpackfehler::archivfehlt);
    EXPECT_FALSE(fs::exists(ordner / "Tarife" / "201912.ttt"));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text,
              "Das Archiv \u201efehlt.zip\u201c ist nicht vorhanden oder kann nicht "
              "geöffnet werden. Es wurde nichts entpackt.");
    EXPECT_EQ(meldungen.aufrufe[0].knoepfe, Knoepfe::ok);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "");
}

TEST_F(SkriptEntpackenTest, GescripteterFehlerOhneTextBekommtDenStandardtext) {
    entpacken.ergebnisse = {Entpackergebnis{Entpackfehler::kennwortfehlt, {}, "a.ttt", {}}};
    entpacken.inhalt = {{"a.ttt", "a"}};

    Entpackergebnis ergebnis = archiventpacken(entpacken, meldungen, abfrage, archiv(), ordner / "Tarife");

    EXPECT_EQ(ergebnis.fehler, Entpackfehler::kennwortfehlt);
    EXPECT_FALSE(fs::exists(ordner / "Tarife" / "a.ttt"));
    EXPECT_EQ(meldungen.letztertext(),
              "Das Archiv \u201eTarife2019.zip\u201c ist verschlüsselt; ohne Kennwort "
              "kann es nicht entpackt werden. Es wurde nichts entpackt.");
    // The next call has no scripted result left and succeeds.
    EXPECT_TRUE(archiventpacken(entpacken, meldungen, abfrage, archiv(), ordner / "Tarife").ok());
    EXPECT_TRUE(fs::exists(ordner / "Tarife" / "a.ttt"));
}

TEST(Entpackfehlertext, NenntArchivEintragUndGrundOhneSteuerzeichen) {
    EXPECT_EQ(entpackfehlertext(Entpackfehler::eintragunzulässig, "/x/Tarife2019.zip", "../\n\x1b/x",
                                "Bitte melden."),
              "Das Archiv \u201eTarife2019.zip\u201c enthält den unzulässigen Eintrag \u201e../?"
              "?/x\u201c, der "
              "außerhalb des Zielordners landen würde. Bitte melden. Es wurde nichts entpackt.");
    EXPECT_EQ(entpackfehlertext(Entpackfehler::keiner, "a.zip"), "");
    for (auto fehler : {Entpackfehler::archivfehlt, Entpackfehler::archivdefekt, Entpackfehler::eintragart,
                        Entpackfehler::zugroß, Entpackfehler::kennwortfalsch,
                        Entpackfehler::verschlüsselungunbekannt, Entpackfehler::schreiben}) {
        std::string text = entpackfehlertext(fehler, "a.zip");
        EXPECT_NE(text.find("\u201ea.zip\u201c"), std::string::npos) << text;
    }
}

} // namespace

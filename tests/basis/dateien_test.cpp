#include "basis/dateien.h"
#include "basis/dateifehler.h"

#include "testordner.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace verdanto;
using verdanto::test::Testordner;
namespace fs = std::filesystem;

namespace {

// The path of a test folder as the program would have stored it: with backslashes.
std::string gespeichert(const fs::path& p, std::string_view rest) {
    std::string text = p.string() + "\\" + std::string(rest);
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

std::vector<std::string> namenim(const fs::path& ordner) {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

TEST(Pfadlesen, GespeichertePfade) {
    struct Fall {
        std::string gespeichert;
        std::string gelesen;
    };
    const Fall faelle[] = {
        {"C:\\Daten\\Tarife\\", "/Daten/Tarife/"},
        {"Texte\\Links.txt", "Texte/Links.txt"},
        {"d:\\x.txt", "/x.txt"},
        {"C:", "/"},
        {"C:Daten", "Daten"},
        {"\\\\server\\share\\x", "//server/share/x"},
        {"/schon/so", "/schon/so"},
        {"Daten\\   ", "Daten/"}, // the blanks of a padded field
        {"1:\\x", "1:/x"},        // no drive letter
        {"Ä:\\x", "Ä:/x"},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(pfadlesen(f.gespeichert).string(), f.gelesen) << f.gespeichert;
}

TEST(Musterpasst, JokerUndGrossKleinschreibung) {
    struct Fall {
        std::string muster, name;
        bool passt;
    };
    const Fall faelle[] = {
        {"*.*", "abc", true},
        {"*.*", "a.b", true},
        {"*", "", true},
        {"?", "", false},
        {"*.ttt", "20191.TTT", true},
        {"2019?.ttt", "20191.ttt", true},
        {"2019?.ttt", "201912.ttt", false},
        {"2019*.ttt", "201912.ttt", true},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbY", false},
        {"*.txt", "a.txt.bak", false},
        {"abc.*", "abc", true},
        {"abc.*", "abcd", false},
        {"*x", "xxxxx", true},
        {"ÄRGER.TXT", "ärger.txt", true},
        {"ŠŒŽŸ", "šœžÿ", true},
        {"ß", "SS", false},
        {"?.txt", "ä.txt", true}, // one character, two bytes
        {"×", "÷", false},
        {"", "", true},
        {"", "a", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(musterpasst(f.muster, f.name), f.passt) << f.muster << " / " << f.name;

    // Many stars against a long name that almost matches: answered at once, not after ages.
    EXPECT_FALSE(musterpasst("a*a*a*a*a*a*a*a*a*a*b", std::string(5000, 'a')));
}

class DateienTest : public testing::Test {
protected:
    void SetUp() override {
        ordner.datei("Tarife/20191.ttt", "januar");
        ordner.datei("Tarife/201912.ttt", "dezember");
        ordner.datei("Backup3/verdanto19.dim", "x");
        ordner.datei("Texte/.versteckt.txt", "x");
        fs::create_directories(ordner / "Texte" / "Ordner.txt");
        fs::create_directories(ordner / "Leer");
    }
    Testordner ordner;
};

TEST_F(DateienTest, DateivorhandenFindetDateienUndMuster) {
    const fs::path& o = ordner.pfad();
    struct Fall {
        fs::path pfad;
        bool vorhanden;
    };
    const Fall faelle[] = {
        {o / "Tarife/20191.ttt", true},
        {o / "tarife/20191.TTT", true}, // case of folder and name differs
        {gespeichert(o, "Tarife\\20191.ttt"), true},
        {o / "Tarife/*.ttt", true},
        {o / "TARIFE/2019?.TTT", true},
        {o / "Tarife/*.*", true},
        {o / "Tarife/2018*.ttt", false},
        {o / "Tarife/20192.ttt", false},
        {o / "Backup3/verdanto19.dim", true},
        {o / "Texte/Ordner.txt", false}, // a folder is no file
        {o / "Texte/*.txt", false},      // only the hidden file and the folder match
        {o / "Texte/.versteckt.txt", false},
        {o / "Fehlt/20191.ttt", false},
        {o / "Tarife/20191.ttt/x", false}, // below a file
        {o / "Tarife/", false},            // no name
        {"", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(dateivorhanden(f.pfad), f.vorhanden) << f.pfad;
}

TEST_F(DateienTest, VerzeichnisvorhandenNimmtOrdnerUndDateien) {
    const fs::path& o = ordner.pfad();
    EXPECT_TRUE(verzeichnisvorhanden(o / "Tarife"));
    EXPECT_TRUE(verzeichnisvorhanden(o / "TARIFE"));
    EXPECT_TRUE(verzeichnisvorhanden(gespeichert(o, "Tarife\\")));
    EXPECT_TRUE(verzeichnisvorhanden(o / "Tarife/20191.ttt"));
    EXPECT_TRUE(verzeichnisvorhanden(o / "Leer"));
    EXPECT_FALSE(verzeichnisvorhanden(o / "Fehlt"));
    EXPECT_FALSE(verzeichnisvorhanden(o / "Fehlt/Tarife"));
    EXPECT_FALSE(verzeichnisvorhanden(o / "Tarife/20191.ttt/Tarife"));
    EXPECT_FALSE(verzeichnisvorhanden(""));
}

TEST_F(DateienTest, PfadfindenLiefertDieSchreibweiseAufDerPlatte) {
    EXPECT_EQ(pfadfinden(ordner / "TARIFE/20191.TTT"), ordner / "Tarife/20191.ttt");
    EXPECT_EQ(pfadfinden(ordner / "Tarife/20191.ttt"), ordner / "Tarife/20191.ttt");
    EXPECT_EQ(pfadfinden(gespeichert(ordner.pfad(), "backup3\\VERDANTO19.DIM")),
              ordner / "Backup3/verdanto19.dim");
    EXPECT_EQ(pfadfinden(ordner / "Tarife/20193.ttt"), std::nullopt);
    EXPECT_EQ(pfadfinden(""), std::nullopt);

    // Two names equal but for case: the first in byte order, every time.
    ordner.datei("Zwei/datei.txt", "klein");
    ordner.datei("Zwei/DATEI.txt", "gross");
    EXPECT_EQ(pfadfinden(ordner / "Zwei/Datei.txt"), ordner / "Zwei/DATEI.txt");
}

TEST_F(DateienTest, DateienauflistenOrdnetOhneRuecksichtAufGrossschreibung) {
    ordner.datei("Liste/b.txt");
    ordner.datei("Liste/A.txt");
    ordner.datei("Liste/c.TXT");
    ordner.datei("Liste/d.dat");
    ordner.datei("Liste/.h.txt");
    fs::create_directories(ordner / "Liste/e.txt");

    using Namen = std::vector<std::string>;
    EXPECT_EQ(dateienauflisten(ordner / "Liste", "*.txt"), (Namen{"A.txt", "b.txt", "c.TXT"}));
    EXPECT_EQ(dateienauflisten(gespeichert(ordner.pfad(), "liste\\"), "*.*"),
              (Namen{"A.txt", "b.txt", "c.TXT", "d.dat"}));
    EXPECT_EQ(dateienauflisten(ordner / "Liste", "?.DAT"), (Namen{"d.dat"}));
}

TEST_F(DateienTest, DateienauflistenOhneTrefferGibtEinenLeerenNamen) {
    using Namen = std::vector<std::string>;
    EXPECT_EQ(dateienauflisten(ordner / "Leer", "*.*"), Namen{""});
    EXPECT_EQ(dateienauflisten(ordner / "Tarife", "*.dim"), Namen{""});
    EXPECT_EQ(dateienauflisten(ordner / "Fehlt", "*.*"), Namen{""});
    EXPECT_EQ(dateienauflisten(ordner / "Tarife/20191.ttt", "*.*"), Namen{""});
}

TEST_F(DateienTest, VerzeichniskopierenKopiertJedeDateiDesOrdners) {
    ordner.datei("Quelle/eins.txt", "1");
    ordner.datei("Quelle/Zwei.dat", "2");
    ordner.datei("Quelle/.versteckt", "v");
    ordner.datei("Quelle/Unter/drei.txt", "3");
    ordner.datei("Ziel/EINS.TXT", "alt");
    ordner.datei("Ziel/bleibt.txt", "b");

    const auto ergebnis = verzeichniskopieren(ordner / "Quelle", gespeichert(ordner.pfad(), "ziel"));
    EXPECT_EQ(ergebnis.kopiert, 2u);
    EXPECT_TRUE(ergebnis.fehlgeschlagen.empty());
    // The file of the other case was replaced, not joined by a second one.
    EXPECT_EQ(namenim(ordner / "Ziel"), (std::vector<std::string>{"EINS.TXT", "Zwei.dat", "bleibt.txt"}));
    EXPECT_EQ(Testordner::inhalt(ordner / "Ziel/EINS.TXT"), "1");
    EXPECT_EQ(Testordner::inhalt(ordner / "Ziel/Zwei.dat"), "2");
    EXPECT_EQ(Testordner::inhalt(ordner / "Ziel/bleibt.txt"), "b");
}

TEST_F(DateienTest, VerzeichniskopierenEineDateiLeerUndGleich) {
    ordner.datei("Eine/nur.txt", "n");
    fs::create_directories(ordner / "Ziel");
    EXPECT_EQ(verzeichniskopieren(ordner / "Eine", ordner / "Ziel").kopiert, 1u);
    EXPECT_EQ(Testordner::inhalt(ordner / "Ziel/nur.txt"), "n");

    EXPECT_EQ(verzeichniskopieren(ordner / "Leer", ordner / "Ziel").kopiert, 0u);
    EXPECT_EQ(verzeichniskopieren(ordner / "Fehlt", ordner / "Ziel").kopiert, 0u);
    EXPECT_EQ(namenim(ordner / "Ziel"), std::vector<std::string>{"nur.txt"});

    EXPECT_EQ(verzeichniskopieren(ordner / "Eine", ordner / "Eine").kopiert, 0u);
    EXPECT_EQ(Testordner::inhalt(ordner / "Eine/nur.txt"), "n");
}

TEST_F(DateienTest, VerzeichniskopierenAufSichSelbstInAndererSchreibweiseLaesstAllesStehen) {
    ordner.datei("Selbst/daten.txt", "wertvoll");
    for (const fs::path& anders : {ordner / "Selbst/", ordner / "SELBST", ordner / "Leer/../Selbst",
                                   fs::path(gespeichert(ordner.pfad(), "selbst"))}) {
        const auto ergebnis = verzeichniskopieren(ordner / "Selbst", anders);
        EXPECT_EQ(ergebnis.kopiert, 0u) << anders;
        EXPECT_EQ(Testordner::inhalt(ordner / "Selbst/daten.txt"), "wertvoll") << anders;
        EXPECT_EQ(namenim(ordner / "Selbst"), std::vector<std::string>{"daten.txt"}) << anders;
    }
}

TEST_F(DateienTest, VerzeichniskopierenUebergehtWasNichtGeht) {
    ordner.datei("Quelle/a.txt", "a");
    ordner.datei("Quelle/b.txt", "b");
    const auto ergebnis = verzeichniskopieren(ordner / "Quelle", ordner / "Fehlt");
    EXPECT_EQ(ergebnis.kopiert, 0u);
    EXPECT_EQ(ergebnis.fehlgeschlagen, (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_FALSE(fs::exists(ordner / "Fehlt"));

    // A folder in the target where a file should go blocks that one file only.
    fs::create_directories(ordner / "Ziel/a.txt");
    const auto teilweise = verzeichniskopieren(ordner / "Quelle", ordner / "Ziel");
    EXPECT_EQ(teilweise.kopiert, 1u);
    EXPECT_EQ(teilweise.fehlgeschlagen, std::vector<std::string>{"a.txt"});
    EXPECT_EQ(Testordner::inhalt(ordner / "Ziel/b.txt"), "b");
}

TEST_F(DateienTest, VerzeichniskopierenInGesperrtenOrdnerLaesstAlteDateien) {
    if (!test::rechtewirksam()) GTEST_SKIP() << "Rechte wirken für diesen Benutzer nicht";
    ordner.datei("Quelle/a.txt", "neu");
    ordner.datei("Gesperrt/a.txt", "alt");
    fs::permissions(ordner / "Gesperrt", fs::perms::owner_read | fs::perms::owner_exec);
    const auto ergebnis = verzeichniskopieren(ordner / "Quelle", ordner / "Gesperrt");
    EXPECT_EQ(ergebnis.fehlgeschlagen, std::vector<std::string>{"a.txt"});
    EXPECT_EQ(Testordner::inhalt(ordner / "Gesperrt/a.txt"), "alt");
}

TEST_F(DateienTest, DatenpfadanlegenLegtFehlendeOrdnerAn) {
    EXPECT_TRUE(datenpfadanlegen(gespeichert(ordner.pfad(), "Daten\\Benutzer\\Backup3\\")));
    EXPECT_TRUE(fs::is_directory(ordner / "Daten/Benutzer/Backup3"));
    EXPECT_TRUE(datenpfadanlegen(ordner / "Daten/Benutzer/Backup3")); // already there

    // Existing folders in another case are used, not doubled.
    EXPECT_TRUE(datenpfadanlegen(ordner / "TARIFE/neu"));
    EXPECT_TRUE(fs::is_directory(ordner / "Tarife/neu"));
    EXPECT_FALSE(fs::exists(ordner / "TARIFE"));

    EXPECT_FALSE(datenpfadanlegen(ordner / "Tarife/20191.ttt/darunter"));
    EXPECT_EQ(Testordner::inhalt(ordner / "Tarife/20191.ttt"), "januar");
    EXPECT_FALSE(datenpfadanlegen(""));
}

TEST_F(DateienTest, DatenpfadanlegenImGesperrtenOrdnerMeldetFalsch) {
    if (!test::rechtewirksam()) GTEST_SKIP() << "Rechte wirken für diesen Benutzer nicht";
    fs::permissions(ordner / "Leer", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(datenpfadanlegen(ordner / "Leer/neu"));
}

TEST_F(DateienTest, DateiersetzenSchreibtNeuOderErsetztGanz) {
    const auto neu = ordner / "Texte/neu.txt";
    dateiersetzen(neu, "erste Fassung");
    EXPECT_EQ(Testordner::inhalt(neu), "erste Fassung");
    dateiersetzen(neu, std::string("zweite\0Fassung", 14));
    EXPECT_EQ(Testordner::inhalt(neu), std::string("zweite\0Fassung", 14));
    dateiersetzen(gespeichert(ordner.pfad(), "texte\\NEU.TXT"), ""); // other case: the same file
    EXPECT_EQ(Testordner::inhalt(neu), "");
    // Nothing left over besides the files that were there.
    EXPECT_EQ(namenim(ordner / "Texte"),
              (std::vector<std::string>{".versteckt.txt", "Ordner.txt", "neu.txt"}));
}

TEST_F(DateienTest, DateiersetzenMitLangemNamen) {
    const std::string name(250, 'n');
    dateiersetzen(ordner / name, "lang");
    EXPECT_EQ(Testordner::inhalt(ordner / name), "lang");
    EXPECT_THROW(dateiersetzen(ordner / std::string(300, 'n'), "zu lang"), Dateifehler);
}

TEST_F(DateienTest, DateiersetzenBehaeltDieRechteDerAltenDatei) {
    const auto datei = ordner.datei("rechte.txt", "alt");
    fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    dateiersetzen(datei, "neu");
    EXPECT_EQ(fs::status(datei).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(DateienTest, DateiersetzenFolgtEinemVerweis) {
    const auto ziel = ordner.datei("Echt/daten.txt", "alt");
    fs::create_symlink(ziel, ordner / "verweis.txt");
    dateiersetzen(ordner / "verweis.txt", "neu");
    EXPECT_TRUE(fs::is_symlink(ordner / "verweis.txt"));
    EXPECT_EQ(Testordner::inhalt(ziel), "neu");
}

TEST_F(DateienTest, DateiersetzenMeldetFehlerUndLaesstDasAlteStehen) {
    const fs::path faelle[] = {ordner / "Fehlt/x.txt", ordner / "Texte/Ordner.txt",
                               ordner / "Tarife/20191.ttt/x", ordner / "Tarife/", ""};
    for (const auto& p : faelle) {
        try {
            dateiersetzen(p, "x");
            ADD_FAILURE() << "geschrieben: " << p;
        } catch (const Dateifehler& f) {
            EXPECT_FALSE(std::string(f.what()).empty());
        }
    }
    try {
        dateiersetzen(ordner / "Fehlt/x.txt", "x");
    } catch (const Dateifehler& f) {
        EXPECT_EQ(std::string(f.what()),
                  "Die Datei " + pfadzitat(ordner / "Fehlt/x.txt") +
                      " kann nicht gespeichert werden: Datei oder Ordner nicht vorhanden.");
    }
    EXPECT_TRUE(fs::is_directory(ordner / "Texte/Ordner.txt"));
    EXPECT_EQ(Testordner::inhalt(ordner / "Tarife/20191.ttt"), "januar");
}

TEST_F(DateienTest, DateiersetzenImGesperrtenOrdner) {
    if (!test::rechtewirksam()) GTEST_SKIP() << "Rechte wirken für diesen Benutzer nicht";
    fs::permissions(ordner / "Tarife", fs::perms::owner_read | fs::perms::owner_exec);
    try {
        dateiersetzen(ordner / "Tarife/20191.ttt", "kaputt");
        ADD_FAILURE() << "im gesperrten Ordner geschrieben";
    } catch (const Dateifehler& f) {
        EXPECT_NE(std::string(f.what()).find("keine Zugriffsberechtigung"), std::string::npos) << f.what();
    }
    EXPECT_EQ(Testordner::inhalt(ordner / "Tarife/20191.ttt"), "januar");
}

TEST_F(DateienTest, DateiersetzenLaesstSchreibgeschuetzteDateiStehen) {
    if (!test::rechtewirksam()) GTEST_SKIP() << "Rechte wirken für diesen Benutzer nicht";
    const auto datei = ordner.datei("geschuetzt.txt", "alt");
    fs::permissions(datei, fs::perms::owner_read);
    EXPECT_THROW(dateiersetzen(datei, "neu"), Dateifehler);
    EXPECT_EQ(Testordner::inhalt(datei), "alt");
}

} // namespace

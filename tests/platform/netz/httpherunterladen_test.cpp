#include "platform/netz/httpherunterladen.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>

#include "../qtumgebung.h"
#include "pruefordner.h"
#include "pruefserver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string lesen(const fs::path& datei) {
    std::ostringstream inhalt;
    inhalt << std::ifstream(datei, std::ios::binary).rdbuf();
    return inhalt.str();
}

// Runs first in this file, before any test has created the application object; ctest runs every test
// in a process of its own, so there it always runs.
TEST(HttpOhneAnwendung, MeldetEsStattZuHaengen) {
    if (QCoreApplication::instance() != nullptr) GTEST_SKIP() << "an application object exists already";
    fs::path ordner = prüfordneranlegen();
    fs::path ziel = ordner / "a.zip";

    Ladeergebnis ergebnis = HttpHerunterladen().laden("http://127.0.0.1:9/a", ziel);

    EXPECT_EQ(ergebnis.fehler, Ladefehler::intern);
    EXPECT_FALSE(ergebnis.text.empty());
    EXPECT_TRUE(fs::is_empty(ordner));
    fs::remove_all(ordner);
}

class HttpHerunterladenTest : public ::testing::Test {
protected:
    // The process's one application object, the same whichever test of the program runs first.
    static void SetUpTestSuite() { test::qtanwendung(); }

    void SetUp() override {
        ordner = prüfordneranlegen();
        fs::create_directories(ordner);
        std::ofstream(ziel()) << "alter Stand";
        ASSERT_TRUE(server.bereit());
        grenzen.stillstand = 10s;
        grenzen.gesamtdauer = 20s;
        grenzen.größehöchstens = 1000;
    }
    void TearDown() override { fs::remove_all(ordner); }

    fs::path ziel() const { return ordner / "Tarife2019.zip"; }
    std::vector<std::string> dateien() const {
        std::vector<std::string> namen;
        for (const auto& eintrag : fs::directory_iterator(ordner))
            namen.push_back(eintrag.path().filename());
        return namen;
    }
    Ladeergebnis laden(const std::string& pfad) {
        return HttpHerunterladen(grenzen).laden(server.adresse(pfad), ziel());
    }

    fs::path ordner;
    Pruefserver server;
    Ladegrenzen grenzen;
};

TEST_F(HttpHerunterladenTest, Status200LandetImZiel) {
    server.antworten["/2019/Tarife2019.zip"] = {antwort(200, "PK neuer Stand")};

    Ladeergebnis ergebnis = laden("/2019/Tarife2019.zip");

    ASSERT_TRUE(ergebnis.ok()) << ergebnis.text;
    EXPECT_EQ(ergebnis.status, 200);
    EXPECT_EQ(lesen(ziel()), "PK neuer Stand");
    EXPECT_EQ(dateien(), std::vector<std::string>{"Tarife2019.zip"});
    EXPECT_EQ(server.anfragen, std::vector<QByteArray>{"/2019/Tarife2019.zip"});
}

TEST_F(HttpHerunterladenTest, RumpfOhneLaengeBisZumVerbindungsende) {
    server.antworten["/a"] = {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(999, 'x'), false,
                              true};

    Ladeergebnis ergebnis = laden("/a");

    ASSERT_TRUE(ergebnis.ok()) << ergebnis.text;
    EXPECT_EQ(lesen(ziel()), std::string(999, 'x'));
}

TEST_F(HttpHerunterladenTest, UmleitungAufDenselbenServerWirdGefolgt) {
    server.antworten["/alt"] = {umleitung("/neu")};
    server.antworten["/neu"] = {antwort(200, "umgezogen")};

    Ladeergebnis ergebnis = laden("/alt");

    ASSERT_TRUE(ergebnis.ok()) << ergebnis.text;
    EXPECT_EQ(lesen(ziel()), "umgezogen");
    EXPECT_EQ(server.anfragen, (std::vector<QByteArray>{"/alt", "/neu"}));
}

struct Serverfehler {
    const char* fall;
    Pruefserver::Antwort antwort;
    Ladefehler erwartet;
    int status;
};

class HttpFehler : public HttpHerunterladenTest, public ::testing::WithParamInterface<Serverfehler> {};

TEST_P(HttpFehler, WirdGemeldetUndDasZielBleibt) {
    const Serverfehler& fall = GetParam();
    server.antworten["/a"] = fall.antwort;
    server.antworten["/schleife"] = {umleitung("/schleife")};
    server.antworten["/hin"] = {umleitung("/her")};
    server.antworten["/her"] = {umleitung("/hin")};
    for (int stufe = 1; stufe <= 10; ++stufe) {
        server.antworten["/k" + QByteArray::number(stufe)] = {
            umleitung("/k" + QByteArray::number(stufe + 1))};
    }
    server.antworten["/k11"] = {antwort(200, "zu spät")};
    // Short only where the stall is the point, so that a busy machine cannot turn another case into one.
    grenzen.stillstand = fall.erwartet == Ladefehler::zeitüberschreitung ? 300ms : 10s;

    Ladeergebnis ergebnis = laden("/a");

    EXPECT_EQ(ergebnis.fehler, fall.erwartet) << ergebnis.text;
    EXPECT_EQ(ergebnis.status, fall.status);
    EXPECT_FALSE(ergebnis.text.empty());
    EXPECT_EQ(lesen(ziel()), "alter Stand");
    EXPECT_EQ(dateien(), std::vector<std::string>{"Tarife2019.zip"});
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HttpFehler,
    ::testing::Values(
        Serverfehler{"Status404", {antwort(404, "nicht da")}, Ladefehler::status, 404},
        Serverfehler{"Status500", {antwort(500, "kaputt")}, Ladefehler::status, 500},
        Serverfehler{"Status304OhneUmleitung", {antwort(304, {})}, Ladefehler::status, 304},
        Serverfehler{"KeineAntwort", {{}, true}, Ladefehler::zeitüberschreitung, 0},
        Serverfehler{"RumpfBleibtAus",
                     {antwort(200, "x").replace("Length: 1", "Length: 100")},
                     Ladefehler::zeitüberschreitung,
                     0},
        Serverfehler{"ZuGrossLautKopf", {antwort(200, QByteArray(5000, 'x'))}, Ladefehler::zugroß, 0},
        Serverfehler{"ZuGrossOhneLaenge",
                     {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(5000, 'x'), false, true},
                     Ladefehler::zugroß,
                     0},
        Serverfehler{"UmleitungMitRiesigemRumpf",
                     {antwort(302, QByteArray(5000, 'x'), "Location: /neu\r\n")},
                     Ladefehler::zugroß,
                     0},
        Serverfehler{"VerbindungBrichtAb",
                     {"HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\nnur ein Teil", false, true},
                     Ladefehler::verbindung,
                     0},
        Serverfehler{"KeinHttp", {"Dies ist kein HTTP.\r\n\r\n", false, true}, Ladefehler::verbindung, 0},
        Serverfehler{"UmleitungAufDatei", {umleitung("file:///etc/passwd")}, Ladefehler::adresse, 0},
        Serverfehler{"UmleitungAufFtp", {umleitung("ftp://127.0.0.1/x")}, Ladefehler::adresse, 0},
        Serverfehler{"UmleitungAufSichSelbst", {umleitung("/schleife")}, Ladefehler::adresse, 0},
        Serverfehler{"UmleitungImKreis", {umleitung("/hin")}, Ladefehler::adresse, 0},
        Serverfehler{"UmleitungZuLang", {umleitung("/k1")}, Ladefehler::adresse, 0}),
    [](const auto& info) { return std::string(info.param.fall); });

TEST_F(HttpHerunterladenTest, StatustextIstDeutsch) {
    server.antworten["/a"] = {antwort(404, "nicht da")};

    EXPECT_EQ(laden("/a").text, "Der Server meldet den Status 404 (nicht gefunden).");
}

TEST_F(HttpHerunterladenTest, GeschlossenerPortLehntAb) {
    QTcpServer frei;
    ASSERT_TRUE(frei.listen(QHostAddress::LocalHost, 0));
    std::string adresse = "http://127.0.0.1:" + std::to_string(frei.serverPort()) + "/a";
    frei.close();

    Ladeergebnis ergebnis = HttpHerunterladen(grenzen).laden(adresse, ziel());

    EXPECT_EQ(ergebnis.fehler, Ladefehler::verbindung);
    EXPECT_EQ(ergebnis.text, "Der Server \u201e127.0.0.1\u201c nimmt keine Verbindung an.");
    EXPECT_EQ(lesen(ziel()), "alter Stand");
    EXPECT_EQ(dateien(), std::vector<std::string>{"Tarife2019.zip"});
}

TEST_F(HttpHerunterladenTest, GesamtdauerBegrenzt) {
    server.antworten["/a"] = {{}, true};
    grenzen.gesamtdauer = 200ms;

    Ladeergebnis ergebnis = laden("/a");

    EXPECT_EQ(ergebnis.fehler, Ladefehler::zeitüberschreitung);
    EXPECT_NE(ergebnis.text.find("dauert länger"), std::string::npos) << ergebnis.text;
    EXPECT_EQ(lesen(ziel()), "alter Stand");
}

class HttpAdressen : public HttpHerunterladenTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(HttpAdressen, AnderesAlsHttpWirdNichtAngefragt) {
    Ladeergebnis ergebnis = HttpHerunterladen(grenzen).laden(GetParam(), ziel());

    EXPECT_EQ(ergebnis.fehler, Ladefehler::adresse);
    EXPECT_NE(ergebnis.text.find("keine gültige http- oder https-Adresse"), std::string::npos)
        << ergebnis.text;
    EXPECT_EQ(lesen(ziel()), "alter Stand");
    EXPECT_EQ(dateien(), std::vector<std::string>{"Tarife2019.zip"});
}

INSTANTIATE_TEST_SUITE_P(Tabelle, HttpAdressen,
                         ::testing::Values("", "ftp://127.0.0.1/a", "file:///etc/passwd",
                                           "javascript:alert(1)", "127.0.0.1/a", "http://", "http:///a",
                                           "http://127.0.0.1:99999/a", "http://127.0.0.1/a b\n"));

TEST_F(HttpHerunterladenTest, ZielordnerFehlt) {
    server.antworten["/a"] = {antwort(200, "neu")};

    Ladeergebnis ergebnis =
        HttpHerunterladen(grenzen).laden(server.adresse("/a"), ordner / "fehlt" / "a.zip");

    EXPECT_EQ(ergebnis.fehler, Ladefehler::schreiben);
    EXPECT_FALSE(fs::exists(ordner / "fehlt"));
    EXPECT_TRUE(server.anfragen.empty());
}

TEST_F(HttpHerunterladenTest, ZielIstEinOrdner) {
    server.antworten["/a"] = {antwort(200, "neu")};
    fs::create_directory(ordner / "ordner");

    Ladeergebnis ergebnis = HttpHerunterladen(grenzen).laden(server.adresse("/a"), ordner / "ordner");

    EXPECT_EQ(ergebnis.fehler, Ladefehler::schreiben);
    EXPECT_TRUE(fs::is_directory(ordner / "ordner"));
}

} // namespace

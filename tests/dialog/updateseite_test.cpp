#include "../calc/rechenfall.h"

#include "../platform/fotos.h"
#include "basis/bereichssperre.h"
#include "casefiles/dateipfade.h"
#include "casefiles/einstellungen.h"
#include "casefiles/tarifdateienoeffnen.h"
#include "dialog/linkrouter.h"
#include "dialog/tablettanzeige_fenster.h"
#include "dialog/tarifarchiv.h"
#include "dialog/updateseite.h"
#include "platform/netz/httpherunterladen.h"
#include "platform/netz/pruefserver.h"
#include "platform/netz/testarchiv.h"
#include "platform/netz/zipentpacken.h"
#include "platform/qtumgebung.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/tafel.h"
#include "testhauptfenster.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <map>
#include <set>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The modification time of a file set to noon of a date "TT.MM.JJJJ" (local time).
void datumsetzen(const fs::path& datei, const std::string& datum) {
    std::tm zeit{};
    zeit.tm_mday = std::stoi(datum.substr(0, 2));
    zeit.tm_mon = std::stoi(datum.substr(3, 2)) - 1;
    zeit.tm_year = std::stoi(datum.substr(6, 4)) - 1900;
    zeit.tm_hour = 12;
    zeit.tm_isdst = -1;
    fs::last_write_time(
        datei, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&zeit))));
}

std::string feld(const std::string& text) {
    return (text + std::string(10, ' ')).substr(0, 10);
}

// An update list: date and size of the program, 2018, 2019 and 2020.
QByteArray liste(const std::array<std::string, 4>& daten,
                 const std::array<std::string, 4>& größen = {"   850    ", "12", "13", "14"}) {
    std::string text;
    for (std::size_t k = 0; k < 4; ++k)
        text += feld(daten[k]) + feld(größen[k]);
    return QByteArray::fromStdString(text);
}

std::string lesen(const fs::path& datei) {
    return Testordner::inhalt(datei);
}

// The update page and its checks on a user area of its own, against a loopback server that stands
// for the publisher's.
// The table rows set the fixture up through its public members.
class Updatetest : public QtTest {
public:
    Rechenfall f;
    Testordner ablage; // temporary folders of the downloads
    Pruefserver server;
    Ladegrenzen grenzen = kurzegrenzen();
    HttpHerunterladen laden{grenzen};
    ZipEntpacken entpacken;
    Passwortabfrage abfrage{f.meldungen};
    SkriptWebseiten web;
    Linkrouter router;
    std::vector<Linkanfrage> links;
    int beendet = 0;
    int tarifneuöffnungen = 0;
    Updateseitenumgebung u{f.zustand.stand,
                           f.meldungen,
                           laden,
                           entpacken,
                           abfrage,
                           f.ordner / "verdanto",
                           ablage.pfad(),
                           [this] { einstellungenspeichern(f.zustand.stand, f.zustand.dateien); },
                           [this](const Linkanfrage& l) {
                               links.push_back(l);
                               Linkumfeld umfeld;
                               const Einstellungssatz& e = f.zustand.stand.akteinstellungssatz;
                               umfeld.internetgesperrt = e.internetgesperrt == 1;
                               umfeld.herausgeberadresse = e.herausgeberadresse;
                               umfeld.programmpfad = f.ordner.pfad();
                               return router.öffnen(l, umfeld, web, f.meldungen);
                           },
                           [this] {
                               ++tarifneuöffnungen;
                               tarifdateienöffnen(f.zustand.stand, f.zustand.dateien);
                           },
                           [this] { ++beendet; },
                           {},
                           {}};
    Seitenregister seiten;
    Tastenmodus tasten;
    std::unique_ptr<Tablettanzeige> anzeige;

    static Ladegrenzen kurzegrenzen() {
        Ladegrenzen g = herausgebergrenzen();
        g.stillstand = 5s;
        g.gesamtdauer = 20s;
        return g;
    }

    Updatetest() {
        f.ordner.datei("verdanto", "ELF");
        datumsetzen(f.ordner / "verdanto", "01.06.2019");
        for (int jahr : updatejahre) {
            const fs::path dezember = tarife() / tarifdateiname(jahr, 12);
            if (fs::exists(dezember)) datumsetzen(dezember, "01.12.2019");
        }
        adressesetzen(server.adresse(""));
        updateseiteeintragen(seiten, u);
        anzeige = std::make_unique<Tablettanzeige>(seiten, f.zustand.stand, tasten, test::testhauptfenster);
        f.meldungen.aufrufe.clear();
    }
    ~Updatetest() override {
        anzeige.reset();
        ereignisseabarbeiten();
    }

    void adressesetzen(const std::string& adresse) {
        f.zustand.stand.akteinstellungssatz.herausgeberadresse = adresse;
    }
    fs::path tarife() const { return f.zustand.stand.datenpfad / "Tarife"; }
    void listeliefern(const QByteArray& inhalt) {
        server.antworten["/2019/Update.txt"] = {antwort(200, inhalt)};
    }

    // Every file below the data folder and the download folder with its content.
    std::map<std::string, std::string> bestand() const {
        std::map<std::string, std::string> dateien;
        for (const fs::path& wurzel : {tarife(), ablage.pfad()}) {
            for (const auto& e : fs::recursive_directory_iterator(wurzel))
                dateien[e.path().string()] = e.is_regular_file() ? lesen(e.path()) : "<ordner>";
        }
        return dateien;
    }
    // No update list and no download is left anywhere.
    void nichtsübrig() {
        EXPECT_TRUE(fs::is_empty(ablage.pfad()));
        for (const auto& e : fs::recursive_directory_iterator(f.ordner.pfad())) {
            const std::string name = e.path().filename().string();
            EXPECT_NE(name, "Update.txt") << e.path();
            // The empty lock file stays where a program once changed a folder (bereichssperre.h).
            EXPECT_TRUE(!name.starts_with(".") || name == sperrdateipfad({}).filename()) << e.path();
            EXPECT_FALSE(name.ends_with(".zip")) << e.path();
        }
    }

    Tablett& t() { return *anzeige->fenster(); }
    bool offen() {
        return anzeige->fenster() && !anzeige->fenster()->istentladen() && anzeige->fenster()->isVisible();
    }
    template <class W = QWidget> W& element(const std::string& name) {
        auto* w = t().findChild<W*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << name;
        return *w;
    }
    std::string zeile(int i) { return element<QLabel>("zeile" + std::to_string(i)).text().toStdString(); }
    std::string kasten(int i) { return element<ui::Tafel>("Kasten" + std::to_string(i)).beschriftung(); }
    void klicken(const std::string& name) {
        QWidget& w = element(name);
        mausklick(w, w.rect().center());
    }
    std::int16_t updateschalter() {
        const std::string s = Testordner::inhalt(f.zustand.dateien.einstellungen().pfad())
                                  .substr(0, Einstellungssatz::satzlaenge);
        return static_cast<std::int16_t>(static_cast<unsigned char>(s[466]) |
                                         (static_cast<unsigned char>(s[467]) << 8));
    }
    void seiteöffnen() {
        listeliefern(liste({"01.06.2019", "01.01.2018", "01.12.2019", "01.01.2020"}));
        ASSERT_TRUE(updateabfragen(u, Updateanlass::menü, false));
        anzeige->seitezeigen(updateseitencode);
        ASSERT_TRUE(offen());
    }
};

struct Prüffall {
    const char* fall;
    std::array<std::string, 4> daten;
    bool ohne2019 = false; // the local December file of 2019 is missing
    bool seiteoffen = false;
    bool startseite;     // the check at the start shows the page
    const char* meldung; // of the page
};

class Updatepruefung : public Updatetest, public ::testing::WithParamInterface<Prüffall> {};

TEST_P(Updatepruefung, EntscheidetUeberDieSeite) {
    const Prüffall& fall = GetParam();
    if (fall.ohne2019) fs::remove(tarife() / "201912.ttt");
    listeliefern(liste(fall.daten));

    bool geladen = false;
    EXPECT_EQ(updateabfragen(u, Updateanlass::start, fall.seiteoffen, &geladen), fall.startseite);
    EXPECT_TRUE(geladen);
    EXPECT_EQ(std::string(updatemeldung(u.anzeige)), fall.meldung);
    // The user who asked always gets the page.
    EXPECT_TRUE(updateabfragen(u, Updateanlass::menü, false));
    EXPECT_TRUE(f.meldungen.aufrufe.empty()) << f.meldungen.letztertext();
    nichtsübrig();
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Updatepruefung,
                         ::testing::Values(Prüffall{"AllesGleich",
                                                    {"01.06.2019", "01.01.2018", "01.12.2019", "01.01.2020"},
                                                    false,
                                                    false,
                                                    false,
                                                    updateaktuell},
                                           Prüffall{"Tarif2020Neuer",
                                                    {"01.06.2019", "01.01.2018", "01.12.2019", "05.01.2020"},
                                                    false,
                                                    false,
                                                    true,
                                                    updatebereit},
                                           Prüffall{"EinTagSpaeter",
                                                    {"02.06.2019", "01.01.2018", "01.12.2019", "01.01.2020"},
                                                    false,
                                                    false,
                                                    true,
                                                    updatebereit},
                                           Prüffall{"DerselbeTagMitAndererSchreibung",
                                                    {"01/06/2019", "01.01.2018", "01.12.2019", "01.01.2020"},
                                                    false,
                                                    false,
                                                    false,
                                                    updatebereit},
                                           Prüffall{"Ohne2019Mitte Januar",
                                                    {"01.06.2019", "01.01.2018", "15.01.2019", "01.01.2020"},
                                                    true,
                                                    false,
                                                    true,
                                                    updatebereit},
                                           Prüffall{"LokalNeuerSeiteOffen",
                                                    {"01.06.2019", "01.01.2018", "30.11.2019", "01.01.2020"},
                                                    false,
                                                    true,
                                                    true,
                                                    updatebereit},
                                           Prüffall{"LokalNeuerSeiteZu",
                                                    {"01.06.2019", "01.01.2018", "30.11.2019", "01.01.2020"},
                                                    false,
                                                    false,
                                                    false,
                                                    updatebereit}),
                         [](const auto& info) {
                             std::string name = info.param.fall;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(Updatetest, GroessenWieStr) {
    listeliefern(liste({"01.06.2019", "01.01.2018", "01.12.2019", "01.01.2020"},
                       {"   850    ", "          ", "abc", "12.5kB"}));

    ASSERT_TRUE(updateabfragen(u, Updateanlass::menü, false));

    EXPECT_EQ(u.anzeige.servergröße, (std::array<std::string, 4>{" 850", " 0", " 0", " 12.5"}));
    EXPECT_EQ(u.anzeige.lokaldatum,
              (std::array<std::string, 4>{"01.06.2019", "01.01.2018", "01.12.2019", "01.01.2020"}));
}

struct Listenfehler {
    const char* fall;
    std::function<void(Updatetest&)> einrichten;
    const char* teiltext; // part of the message
};

class UpdateFehler : public Updatetest, public ::testing::WithParamInterface<Listenfehler> {};

TEST_P(UpdateFehler, MeldungOhneSeite) {
    const Listenfehler& fall = GetParam();
    fall.einrichten(*this);

    for (Updateanlass anlass : {Updateanlass::menü, Updateanlass::start, Updateanlass::start}) {
        bool geladen = true;
        EXPECT_FALSE(updateabfragen(u, anlass, false, &geladen));
        EXPECT_FALSE(geladen);
    }

    // The menu's check and the first at the start say so; the retries of the start are silent.
    ASSERT_EQ(f.meldungen.aufrufe.size(), 2u);
    for (const auto& aufruf : f.meldungen.aufrufe) {
        EXPECT_EQ(aufruf.titel, updatetitel);
        EXPECT_NE(aufruf.text.find(fall.teiltext), std::string::npos) << aufruf.text;
    }
    nichtsübrig();
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, UpdateFehler,
    ::testing::Values(
        Listenfehler{"Status404", [](Updatetest&) {},
                     "Kein Internetzugang.\rDer Server meldet den Status 404"},
        Listenfehler{"PortZu",
                     [](Updatetest& t) {
                         QTcpServer frei;
                         ASSERT_TRUE(frei.listen(QHostAddress::LocalHost, 0));
                         t.adressesetzen("http://127.0.0.1:" + std::to_string(frei.serverPort()));
                     },
                     "Kein Internetzugang.\rDer Server \u201e127.0.0.1\u201c nimmt keine Verbindung an."},
        Listenfehler{
            "KeineAdresse", [](Updatetest& t) { t.adressesetzen("   "); },
            "Für die Updateprüfung ist keine Adresse des Herausgebers eingetragen (Start / Daten über "
            "den Arbeitgeber)."},
        Listenfehler{"HtmlMitStatus200",
                     [](Updatetest& t) {
                         t.listeliefern("<!DOCTYPE html><html><head><title>Startseite</title></head><body>"
                                        "Willkommen beim Herausgeber</body></html>");
                     },
                     "unbrauchbar.\r\u201e<!DOCTYPE \u201c ist kein gültiges Datum."},
        Listenfehler{
            "Nur79Bytes",
            [](Updatetest& t) {
                t.listeliefern(liste({"01.06.2019", "01.01.2018", "01.12.2019", "01.01.2020"}).left(79));
            },
            "Sie ist 79 Zeichen lang statt 80."},
        Listenfehler{"DatumGibtEsNicht",
                     [](Updatetest& t) {
                         t.listeliefern(liste({"01.06.2019", "01.01.2018", "31.02.2019", "01.01.2020"}));
                     },
                     "\u201e31.02.2019\u201c ist kein gültiges Datum."},
        Listenfehler{"UmleitungAufAnderenServer",
                     [](Updatetest& t) {
                         t.server.antworten["/2019/Update.txt"] = {umleitung(
                             "http://localhost:" + QByteArray::number(t.server.port()) + "/2019/Update.txt")};
                     },
                     "leitet auf einen anderen Server (\u201elocalhost\u201c) weiter."}),
    [](const auto& info) { return std::string(info.param.fall); });

// ---- the download of a year's tariff files

struct Archivfall {
    const char* fall;
    std::function<void(Updatetest&, const fs::path& archiv)> einrichten;
    const char* teiltext;
};

std::string tarifbytes(char zeichen, int zeilen = 3) {
    return std::string(static_cast<std::size_t>(108 * zeilen), zeichen);
}

void archivliefern(Updatetest& t, const fs::path& archiv, int jahr = 2019) {
    t.server.antworten["/2019/Tarife" + QByteArray::number(jahr) + ".zip"] = {
        antwort(200, QByteArray::fromStdString(lesen(archiv)))};
}

class TarifarchivFehler : public Updatetest, public ::testing::WithParamInterface<Archivfall> {};

TEST_P(TarifarchivFehler, MeldungUndAllesBleibt) {
    const Archivfall& fall = GetParam();
    const fs::path archiv = f.ordner / "bau.zip";
    fall.einrichten(*this, archiv);
    fs::remove(archiv);
    const auto vorher = bestand();

    const std::string meldung = tarifarchivladen(updateorte(u), 2019, laden, entpacken, abfrage.frage());

    EXPECT_TRUE(meldung.starts_with("Die Tarifdateien 2019 konnten nicht geladen werden.\r")) << meldung;
    EXPECT_NE(meldung.find(fall.teiltext), std::string::npos) << meldung;
    EXPECT_TRUE(meldung.ends_with("\rDie vorhandenen Tarifdateien sind unverändert.")) << meldung;
    EXPECT_EQ(bestand(), vorher);
    nichtsübrig();
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, TarifarchivFehler,
    ::testing::Values(
        Archivfall{"Status404", [](Updatetest&, const fs::path&) {}, "Status 404"},
        Archivfall{"PortZu",
                   [](Updatetest& t, const fs::path&) {
                       QTcpServer frei;
                       ASSERT_TRUE(frei.listen(QHostAddress::LocalHost, 0));
                       t.adressesetzen("http://127.0.0.1:" + std::to_string(frei.serverPort()));
                   },
                   "nimmt keine Verbindung an"},
        Archivfall{"KeineAdresse", [](Updatetest& t, const fs::path&) { t.adressesetzen(""); },
                   "keine Adresse des Herausgebers"},
        Archivfall{"ServerSchweigt",
                   [](Updatetest& t, const fs::path&) {
                       t.grenzen.stillstand = 300ms;
                       t.laden = HttpHerunterladen(t.grenzen);
                       t.server.antworten["/2019/Tarife2019.zip"] = {{}, true};
                   },
                   "antwortet nicht"},
        Archivfall{"ZipAbgeschnitten",
                   [](Updatetest& t, const fs::path& archiv) {
                       archivbauen(archiv, {{"20191.ttt", tarifbytes('n')}, {"20192.ttt", tarifbytes('n')}});
                       const std::string ganz = lesen(archiv);
                       t.server.antworten["/2019/Tarife2019.zip"] = {
                           antwort(200, QByteArray::fromStdString(ganz.substr(0, ganz.size() / 2)))};
                   },
                   "beschädigt oder keine ZIP-Datei"},
        Archivfall{"EintragNachOben",
                   [](Updatetest& t, const fs::path& archiv) {
                       archivbauen(archiv, {{"20191.ttt", tarifbytes('n')}, {"../x", "x"}});
                       archivliefern(t, archiv);
                   },
                   "unzulässigen Eintrag \u201e../x\u201c"},
        Archivfall{"AbsoluterEintrag",
                   [](Updatetest& t, const fs::path& archiv) {
                       archivbauen(archiv, {{"/abs", "x"}});
                       archivliefern(t, archiv);
                   },
                   "unzulässigen Eintrag \u201e/abs\u201c"},
        Archivfall{"SymbolischeVerknuepfung",
                   [](Updatetest& t, const fs::path& archiv) {
                       Testeintrag link{"20191.ttt", "/etc/passwd"};
                       link.modus = 0120777;
                       archivbauen(archiv, {link});
                       archivliefern(t, archiv);
                   },
                   "keine gewöhnliche Datei"},
        Archivfall{
            "Tarifdatei107Bytes",
            [](Updatetest& t, const fs::path& archiv) {
                archivbauen(archiv, {{"20191.ttt", tarifbytes('n')}, {"20192.ttt", std::string(107, 'n')}});
                archivliefern(t, archiv);
            },
            "\u201e20192.ttt\u201c ist 107 Bytes lang"},
        Archivfall{"FremderName",
                   [](Updatetest& t, const fs::path& archiv) {
                       archivbauen(archiv, {{"20191.ttt", tarifbytes('n')}, {"verdanto19.sr", "x"}});
                       archivliefern(t, archiv);
                   },
                   "\u201everdanto19.sr\u201c gehört nicht zu den Tarifdateien 2019"},
        Archivfall{"AnderesJahr",
                   [](Updatetest& t, const fs::path& archiv) {
                       archivbauen(archiv, {{"20201.ttt", tarifbytes('n')}});
                       archivliefern(t, archiv);
                   },
                   "\u201e20201.ttt\u201c gehört nicht zu den Tarifdateien 2019"},
        Archivfall{"VerschluesseltOhneKennwort",
                   [](Updatetest& t, const fs::path& archiv) {
                       Testeintrag geheim{"20191.ttt", tarifbytes('g')};
                       geheim.verschlüsselung = ZIP_EM_AES_256;
                       geheim.kennwort = "richtig";
                       archivbauen(archiv, {geheim});
                       archivliefern(t, archiv);
                       t.f.meldungen.eingaben.push_back(std::string());
                   },
                   "ohne Kennwort kann es nicht entpackt werden"}),
    [](const auto& info) { return std::string(info.param.fall); });

TEST_F(Updatetest, VerschluesseltesArchivMitKennwortWirdInstalliert) {
    const fs::path archiv = f.ordner / "bau.zip";
    Testeintrag geheim{"20191.ttt", tarifbytes('g')};
    geheim.verschlüsselung = ZIP_EM_AES_256;
    geheim.kennwort = "richtig";
    ASSERT_NO_FATAL_FAILURE(archivbauen(archiv, {geheim}));
    archivliefern(*this, archiv);
    fs::remove(archiv);
    f.meldungen.eingaben.push_back(std::string("richtig"));

    EXPECT_EQ(tarifarchivladen(updateorte(u), 2019, laden, entpacken, abfrage.frage()), "");

    EXPECT_EQ(lesen(tarife() / "20191.ttt"), tarifbytes('g'));
    nichtsübrig();
}

// ---- the page with real widgets

// An archive of the months given, each entry dated `datum` and filled with `zeichen`.
void tarifarchivliefern(Updatetest& t, const std::vector<int>& monate, char zeichen,
                        const std::string& datum) {
    std::tm zeit{};
    zeit.tm_mday = std::stoi(datum.substr(0, 2));
    zeit.tm_mon = std::stoi(datum.substr(3, 2)) - 1;
    zeit.tm_year = std::stoi(datum.substr(6, 4)) - 1900;
    zeit.tm_hour = 12;
    zeit.tm_isdst = -1;
    std::vector<Testeintrag> einträge;
    for (int monat : monate) {
        Testeintrag e{tarifdateiname(2019, monat), tarifbytes(zeichen, monat)};
        e.zeit = std::mktime(&zeit);
        einträge.push_back(e);
    }
    einträge.push_back({"Kommentar.txt", "Tarifstand Dezember"});
    const fs::path archiv = t.f.ordner / "bau.zip";
    ASSERT_NO_FATAL_FAILURE(archivbauen(archiv, einträge));
    archivliefern(t, archiv);
    fs::remove(archiv);
}

TEST_F(Updatetest, SeiteZeigtDenStandUndDerSchalterGehtInsSatzfeld) {
    ASSERT_NO_FATAL_FAILURE(seiteöffnen());

    EXPECT_EQ(zeile(1), updateaktuell);
    EXPECT_EQ(zeile(2), "Die Suche nach einem neuen Update bei jedem Programmstart ist");
    EXPECT_EQ(zeile(3), "Hauptmodul");
    EXPECT_EQ(zeile(6), "Tarifdatei 2020");
    EXPECT_EQ(zeile(9), "Größe in kB");
    EXPECT_EQ(kasten(1), "01.06.2019");
    EXPECT_EQ(kasten(2), "01.01.2018"); // no December file of 2018
    EXPECT_EQ(kasten(7), "01.12.2019");
    EXPECT_EQ(kasten(9), " 850");
    EXPECT_EQ(kasten(12), " 14");
    EXPECT_EQ(element<ui::Befehlsknopf>("SSCommand3").text().toStdString(), "Updaten");
    EXPECT_EQ(element<ui::Befehlsknopf>("SSCommand8").text().toStdString(), "Was ist neu?");
    test::fotosichern(t(), "seite1237");

    auto& schalter = element<ui::Kontrollkasten>("Check0");
    EXPECT_FALSE(schalter.wert());
    klicken("Check0");
    EXPECT_TRUE(schalter.wert());
    EXPECT_EQ(updateschalter(), 1);
    EXPECT_EQ(f.zustand.stand.akteinstellungssatz.updateautomatisch, 1);
    klicken("Check0");
    EXPECT_EQ(updateschalter(), 0);
    EXPECT_EQ(f.zustand.stand.akteinstellungssatz.updateautomatisch, 0);
    EXPECT_TRUE(f.meldungen.aufrufe.empty());
}

TEST_F(Updatetest, ZwoelfMonateWerdenErsetztUndDieSeiteZeigtDenNeuenStand) {
    ASSERT_NO_FATAL_FAILURE(seiteöffnen());
    ASSERT_NO_FATAL_FAILURE(
        tarifarchivliefern(*this, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 'z', "15.12.2019"));
    listeliefern(liste({"01.06.2019", "01.01.2018", "15.12.2019", "01.01.2020"}));

    klicken("SSCommand3");

    EXPECT_TRUE(f.meldungen.aufrufe.empty()) << f.meldungen.letztertext();
    for (int monat = 1; monat <= 12; ++monat)
        EXPECT_EQ(lesen(tarife() / tarifdateiname(2019, monat)), tarifbytes('z', monat)) << monat;
    EXPECT_EQ(lesen(tarife() / "Kommentar.txt"), "Tarifstand Dezember");
    EXPECT_EQ(tarifneuöffnungen, 1);
    ASSERT_TRUE(offen());
    EXPECT_EQ(kasten(3), "15.12.2019");
    EXPECT_EQ(kasten(7), "15.12.2019");
    EXPECT_EQ(zeile(1), updateaktuell);
    EXPECT_EQ(zeile(13), "Die Tarifdateien 2019 wurden geladen.");
    // The reopened December file reads the new rows.
    ASSERT_TRUE(f.zustand.dateien.tarifdateien[11].has_value());
    EXPECT_EQ(f.zustand.dateien.tarifdateien[11]->satzanzahl(), 12u);
    nichtsübrig();
}

TEST_F(Updatetest, FuenfMonateErsetzenNurDieseUndLegenNichtsAn) {
    ASSERT_NO_FATAL_FAILURE(seiteöffnen());
    const auto vorher = bestand();
    ASSERT_NO_FATAL_FAILURE(tarifarchivliefern(*this, {1, 2, 3, 4, 5}, 'f', "15.12.2019"));

    klicken("SSCommand3");

    EXPECT_TRUE(f.meldungen.aufrufe.empty()) << f.meldungen.letztertext();
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(tarife()))
        if (e.path().filename() != sperrdateipfad({}).filename()) namen.insert(e.path().filename().string());
    std::set<std::string> erwartet{"Kommentar.txt"};
    for (int monat = 1; monat <= 12; ++monat) {
        const fs::path datei = tarife() / tarifdateiname(2019, monat);
        erwartet.insert(datei.filename().string());
        if (monat <= 5)
            EXPECT_EQ(lesen(datei), tarifbytes('f', monat)) << monat;
        else
            EXPECT_EQ(lesen(datei), vorher.at(datei.string())) << monat;
    }
    EXPECT_EQ(namen, erwartet);
    nichtsübrig();
}

TEST_F(Updatetest, MisslungenerDownloadMeldetUndDieSeiteBleibt) {
    ASSERT_NO_FATAL_FAILURE(seiteöffnen());
    const auto vorher = bestand();

    klicken("SSCommand4");

    ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(f.meldungen.aufrufe[0].titel, updatetitel);
    EXPECT_TRUE(
        f.meldungen.aufrufe[0].text.starts_with("Die Tarifdateien 2020 konnten nicht geladen werden."));
    EXPECT_EQ(bestand(), vorher);
    EXPECT_EQ(tarifneuöffnungen, 0);
    EXPECT_TRUE(offen());
}

TEST_F(Updatetest, ProgrammUpdatenEndetNurWennDerBrowserDieSeiteBekam) {
    ASSERT_NO_FATAL_FAILURE(seiteöffnen());
    f.zustand.stand.akteinstellungssatz.internetgesperrt = 1;

    klicken("SSCommand1");

    EXPECT_EQ(f.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(beendet, 0);
    EXPECT_TRUE(offen());
    EXPECT_TRUE(web.geöffnet.empty());

    f.zustand.stand.akteinstellungssatz.internetgesperrt = 0;
    klicken("SSCommand1");

    ASSERT_EQ(web.geöffnet.size(), 1u);
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(offen());
}

TEST_F(Updatetest, WasIstNeuUndHilfeGehenZumRouter) {
    ASSERT_NO_FATAL_FAILURE(seiteöffnen());
    const std::pair<const char*, Linkanfrage> fälle[] = {
        {"SSCommand6", updateneuprogrammlink}, {"SSCommand7", updateneutariflink},
        {"SSCommand8", updateneutariflink},    {"SSCommand9", updateneutariflink},
        {"Kasten21", updatehilfelink},
    };
    for (const auto& [knopf, anfrage] : fälle) {
        links.clear();
        klicken(knopf);
        ASSERT_EQ(links.size(), 1u) << knopf;
        EXPECT_EQ(links[0], anfrage) << knopf;
    }
    EXPECT_EQ(updateneuprogrammlink, (Linkanfrage{"110", "", 753}));
    EXPECT_EQ(updateneutariflink, (Linkanfrage{"110", "2019/Tarifdateien2019", 0}));
    EXPECT_EQ(updatehilfelink, (Linkanfrage{"111", "5", 0}));
    EXPECT_EQ(beendet, 0);
    klicken("SSCommand5");
    EXPECT_FALSE(offen());
}

} // namespace

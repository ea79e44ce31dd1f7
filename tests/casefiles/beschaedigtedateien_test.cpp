// One damaged file of a user area (missing, emptied, cut below one record, garbage) never costs the
// data of another file: the start repairs only what is missing, names the damaged file and leaves
// every intact file byte for byte as it was.

#include "fallhilfen.h"

#include "../basis/haltendeskind.h"

#include "basis/bereichssperre.h"
#include "basis/dateifehler.h"

#include "casefiles/benutzerdatei.h"
#include "casefiles/einstellungssatz.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/monatssatz.h"
#include "casefiles/sonderzahlungssatz.h"
#include "casefiles/stammsatz.h"
#include "casefiles/vorgabensatz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <random>

#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

using Bestand = std::map<std::string, std::string>;

Bestand bestand(const fs::path& ordner) {
    Bestand b;
    for (auto& [pfad, bytes] : ordnerinhalt(ordner))
        b[pfad] = bytes;
    return b;
}

std::string müll(std::size_t länge, unsigned saat) {
    std::mt19937 zufall(saat);
    std::string bytes(länge, '\0');
    for (auto& b : bytes)
        b = static_cast<char>(zufall() % 256);
    return bytes;
}

// A user area the way a pay office leaves it: two cases, each month of case 1 with its own tax
// value, a named case, edited templates and special-payment tables.
struct Benutzerbereich : Startumgebung {
    Benutzerbereich() {
        EXPECT_TRUE(starten()) << meldungen.letztertext();
        fallwechseln(zustand, dienste, 2);
        zustand.dateien.allesschließen();
        for (char ebene : {'I', 'P', 'R'}) {
            for (int m = 1; m <= 12; ++m) {
                Monatssatz s = satzausdatei<Monatssatz>(monatsdatei(m, ebene), 1);
                s.werte[monatswert::lohnsteuerwert] = 1000 * m + ebene;
                satzindatei(monatsdatei(m, ebene), 1, s);
            }
            Stammsatz st = satzausdatei<Stammsatz>(monatsdatei(13, ebene), 1);
            st.fallname = "Erika Beispiel";
            satzindatei(monatsdatei(13, ebene), 1, st);
        }
        Stammsatz vorlage = satzausdatei<Stammsatz>(user() / "verdanto19.vbb", 1);
        vorlage.versorgungsbeginn = 2011;
        satzindatei(user() / "verdanto19.vbb", 1, vorlage);
        Sonderzahlungssatz sz = satzausdatei<Sonderzahlungssatz>(user() / "sonderzahlung.vee", 20);
        sz.szlaufendprozent[3] = 4711;
        satzindatei(user() / "sonderzahlung.vee", 20, sz);
        Jahressonderzahlungssatz j = satzausdatei<Jahressonderzahlungssatz>(user() / "Jasoza.vee", 50);
        j.westprozente[7] = 4712;
        satzindatei(user() / "Jasoza.vee", 50, j);
        meldungen.aufrufe.clear();
    }
    fs::path monatsdatei(int m, char ebene = 'I') const {
        return user() / ("G2019" + std::string(1, ebene) + "." + std::to_string(m));
    }
    // Starts again and opens case 1, as the user would after the start.
    bool nachschadenstarten() {
        meldungen.aufrufe.clear();
        const bool gestartet = neustarten();
        if (gestartet) {
            zustand.stand.fallnummer = 1;
            zustand.stand.aktmonat = 1;
            fallmonatholen(zustand, dienste);
        }
        zustand.dateien.allesschließen();
        return gestartet;
    }
    // The messages that name `name`.
    int meldungenzu(const std::string& name) const {
        int n = 0;
        for (const auto& a : meldungen.aufrufe)
            n += (a.text.find("„" + name + "“") != std::string::npos ||
                  a.text.find("/" + name + "“") != std::string::npos)
                     ? 1
                     : 0;
        return n;
    }
    // Every file that was there before, but those named, still holds its bytes.
    void unverändertaußer(const Bestand& vorher, const std::vector<std::string>& ausgenommen,
                          const std::string& fall) const {
        for (const auto& [pfad, bytes] : vorher) {
            if (std::find(ausgenommen.begin(), ausgenommen.end(), pfad) != ausgenommen.end()) continue;
            EXPECT_TRUE(Testordner::inhalt(ordner / pfad) == bytes) << fall << ": " << pfad << " geändert";
        }
    }
};

struct Schaden {
    const char* name;
    std::function<std::string(std::size_t)> inhalt;
    bool meldungnötig; // garbage of the right length is not always recognisable
};

} // namespace

TEST(BeschädigteDateien, JedeDateiDesBenutzerbereichsEinzelnBeschädigt) {
    const std::vector<Schaden> schäden = {
        {"geleert", [](std::size_t) { return std::string{}; }, true},
        {"auf 10 Bytes gekürzt", [](std::size_t) { return müll(10, 10); }, true},
        {"mit Müll gefüllt", [](std::size_t n) { return müll(n, static_cast<unsigned>(n)); }, false},
    };
    Benutzerbereich vorlage;
    const Bestand original = bestand(vorlage.ordner.pfad());
    std::vector<std::string> dateien;
    for (const auto& [pfad, bytes] : original) {
        if (pfad.rfind("User001/", 0) == 0) dateien.push_back(pfad);
    }
    ASSERT_EQ(dateien.size(), 47u);

    for (const std::string& datei : dateien) {
        for (const Schaden& schaden : schäden) {
            const std::string fall = datei + " " + schaden.name;
            Benutzerbereich u;
            const Bestand vorher = bestand(u.ordner.pfad());
            u.ordner.datei(datei, schaden.inhalt(vorher.at(datei).size()));

            ASSERT_TRUE(u.nachschadenstarten()) << fall << ": " << u.meldungen.letztertext();
            u.unverändertaußer(vorher, {datei}, fall);
            const std::string name = fs::path(datei).filename().string();
            if (schaden.meldungnötig) {
                EXPECT_GE(u.meldungenzu(name), 1) << fall;
            }
            for (const auto& a : u.meldungen.aufrufe)
                EXPECT_NE(a.text.find(name), std::string::npos) << fall << ": " << a.text;
            EXPECT_EQ(u.zustand.stand.fallnummer, 1) << fall;
        }
    }
}

// A longer operation (a case-year of a recalculation) reads the case's records of every month at its
// first load of the case: a case file damaged after the start comes out of that load as out of a load
// of its own, file for file, message for message and value for value.
TEST(BeschädigteDateien, ImLängerenVorgangWieAllein) {
    struct Ergebnis {
        Bestand bestand;
        std::vector<std::string> meldungen;
        std::array<std::int32_t, 66> werte{};
        std::string fallname;
    };
    const std::vector<Schaden> schäden = {
        {"geleert", [](std::size_t) { return std::string{}; }, true},
        {"auf 10 Bytes gekürzt", [](std::size_t) { return müll(10, 10); }, true},
        {"im zweiten Satz abgeschnitten", [](std::size_t n) { return müll(n / 2 + 7, 7); }, false},
    };
    for (const char* datei :
         {"User001/G2019I.1", "User001/G2019I.3", "User001/G2019I.7", "User001/G2019I.13"}) {
        for (const Schaden& schaden : schäden) {
            const std::string fall = std::string(datei) + " " + schaden.name;
            std::array<Ergebnis, 2> ergebnis;
            for (int imvorgang = 0; imvorgang <= 1; ++imvorgang) {
                Benutzerbereich u;
                ASSERT_TRUE(u.neustarten()) << fall;
                u.meldungen.aufrufe.clear();
                u.ordner.datei(datei, schaden.inhalt(Testordner::inhalt(u.ordner / datei).size()));
                u.zustand.stand.fallnummer = 1;
                u.zustand.stand.aktmonat = 3;
                if (imvorgang == 1) {
                    const Jahresvorgang vorgang(u.zustand.dateien);
                    fallmonatholen(u.zustand, u.dienste);
                } else {
                    fallmonatholen(u.zustand, u.dienste);
                }
                Ergebnis& e = ergebnis[static_cast<std::size_t>(imvorgang)];
                for (const auto& a : u.meldungen.aufrufe) {
                    std::string text = a.text;
                    const std::string ordner = u.ordner.pfad().string();
                    for (auto stelle = text.find(ordner); stelle != std::string::npos;
                         stelle = text.find(ordner))
                        text.replace(stelle, ordner.size(), "<Ordner>");
                    e.meldungen.push_back(text);
                }
                std::copy(u.zustand.rechnung.aktmonatssatz.werte.begin(),
                          u.zustand.rechnung.aktmonatssatz.werte.end(), e.werte.begin());
                e.fallname = u.zustand.rechnung.aktstammsatz.fallname.str();
                u.zustand.dateien.allesschließen();
                e.bestand = bestand(u.ordner.pfad() / "User001");
            }
            EXPECT_EQ(ergebnis[1].meldungen, ergebnis[0].meldungen) << fall;
            EXPECT_EQ(ergebnis[1].werte, ergebnis[0].werte) << fall;
            EXPECT_EQ(ergebnis[1].fallname, ergebnis[0].fallname) << fall;
            EXPECT_TRUE(ergebnis[1].bestand == ergebnis[0].bestand) << fall;
            // The load of March checks January, March and the master file: what it can see is
            // repaired and reported; July waits for its month.
            if (std::string(datei) != "User001/G2019I.7" && schaden.meldungnötig)
                EXPECT_FALSE(ergebnis[1].meldungen.empty()) << fall;
            if (std::string(datei) == "User001/G2019I.7") EXPECT_TRUE(ergebnis[1].meldungen.empty()) << fall;
        }
    }
}

// Garbage appended to one case file makes up no case: the master files say how many there are, the
// long file is kept in a copy beside it and cut back, and no other file grows.
TEST(BeschädigteDateien, AngehängterMüllErfindetKeinePersonalfälle) {
    struct Fall {
        const char* datei;
        std::size_t bytes;
        bool frage; // a damaged master file: adding the cases is asked, Enter keeps the count
    };
    const Fall fälle[] = {
        {"G2019I.5", 700, false},
        {"G2019I.5", Monatssatz::satzlaenge, false},
        {"G2019I.5", 10 * Monatssatz::satzlaenge, false},
        {"G2019I.5", 3000000, false},
        {"G2019P.12", Monatssatz::satzlaenge, false},
        {"G2019R.1", 3000000, false},
        {"G2019I.13", 700, false},
        {"G2019P.13", 900, false},
        {"G2019I.13", 3000000, true},
    };
    for (const Fall& f : fälle) {
        const std::string fall = std::string(f.datei) + " + " + std::to_string(f.bytes) + " Bytes";
        Benutzerbereich u;
        u.meldungen.entertaste = true;
        const std::string datei = std::string("User001/") + f.datei;
        const Bestand vorher = bestand(u.ordner.pfad());
        const std::string beschädigt = vorher.at(datei) + müll(f.bytes, static_cast<unsigned>(f.bytes));
        u.ordner.datei(datei, beschädigt);

        ASSERT_TRUE(u.nachschadenstarten()) << fall << ": " << u.meldungen.letztertext();
        EXPECT_EQ(u.zustand.stand.fallanzahl, 2) << fall;
        // Every file, the damaged one too, holds its bytes of before: nothing grew.
        u.unverändertaußer(vorher, {}, fall);
        const Bestand nachher = bestand(u.ordner.pfad());
        ASSERT_TRUE(nachher.count(datei + ".vor-Korrektur")) << fall;
        EXPECT_TRUE(nachher.at(datei + ".vor-Korrektur") == beschädigt) << fall;
        EXPECT_EQ(nachher.size(), vorher.size() + 1) << fall;
        EXPECT_GE(u.meldungenzu(f.datei), 1) << fall;
        const bool gefragt = std::any_of(u.meldungen.aufrufe.begin(), u.meldungen.aufrufe.end(),
                                         [](const auto& a) { return a.knoepfe == Knoepfe::janein; });
        EXPECT_EQ(gefragt, f.frage) << fall;
        for (const auto& a : u.meldungen.aufrufe) {
            if (a.knoepfe == Knoepfe::janein) EXPECT_EQ(a.vorgabe, Vorgabe::bewahren) << fall;
        }
        EXPECT_EQ(u.zustand.stand.fallnamen.at(0), "Erika Beispiel") << fall;
    }
}

// A month file of several GB (a sparse file, as a damaged disk or a copying tool leaves it): the start
// ends with little memory, the file's whole records of the cases stay, and the surplus is neither
// read nor copied: the file itself keeps its bytes under its correction name.
TEST(BeschädigteDateien, RiesigeDateiKostetKeinenSpeicher) {
    Benutzerbereich u;
    u.meldungen.entertaste = true;
    const std::string name = "User001/G2019I.5";
    const fs::path datei = u.ordner / name;
    const std::string vorher = Testordner::inhalt(datei);
    constexpr std::uint64_t riesig = 6ull << 30;
    ASSERT_EQ(::truncate(datei.c_str(), static_cast<off_t>(riesig)), 0);
    // The memory the process holds now (its resident pages); the child starts with them.
    std::uint64_t seiten = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> seiten >> resident;
    const std::uint64_t grundbedarf = resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    // The start runs in a child, whose peak memory the kernel reports.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        bool gestartet = false;
        try {
            gestartet = u.nachschadenstarten();
        } catch (...) {
        }
        ::_exit(gestartet ? 0 : 1);
    }
    int status = 0;
    struct rusage nutzung {};
    ::wait4(kind, &status, 0, &nutzung);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const auto spitze = static_cast<std::uint64_t>(nutzung.ru_maxrss) * 1024;
    EXPECT_LT(spitze, grundbedarf + (256ull << 20)) << spitze << " Bytes bei " << grundbedarf << " vorher";
    // The two cases' records as they were, in a file of their length.
    EXPECT_EQ(Testordner::inhalt(datei), vorher.substr(0, 2 * Monatssatz::satzlaenge));
    // The whole file under its correction name, without a block of its own for the surplus.
    struct stat kopie {};
    ASSERT_EQ(::stat((datei.string() + ".vor-Korrektur").c_str(), &kopie), 0);
    EXPECT_EQ(static_cast<std::uint64_t>(kopie.st_size), riesig);
    std::uint64_t belegt = 0;
    for (const auto& e : fs::recursive_directory_iterator(u.ordner.pfad())) {
        struct stat angaben {};
        if (::lstat(e.path().c_str(), &angaben) == 0)
            belegt += static_cast<std::uint64_t>(angaben.st_blocks) * 512;
    }
    EXPECT_LT(belegt, 64ull << 20);
}

// A damaged master file beside a few more month records: those cases come back without a question.
TEST(BeschädigteDateien, BeschädigteStammdateiErgänztEineHandvollFälleOhneFrage) {
    Benutzerbereich u;
    const Bestand vorher = bestand(u.ordner.pfad());
    // Case 2's master record cut in half, in every layer; the months hold both cases.
    for (char ebene : {'I', 'P', 'R'}) {
        const std::string datei = "User001/G2019" + std::string(1, ebene) + ".13";
        u.ordner.datei(datei, vorher.at(datei).substr(0, Stammsatz::satzlaenge + 900));
    }
    ASSERT_TRUE(u.nachschadenstarten()) << u.meldungen.letztertext();
    EXPECT_EQ(u.zustand.stand.fallanzahl, 2);
    for (const auto& a : u.meldungen.aufrufe)
        EXPECT_NE(a.knoepfe, Knoepfe::janein) << a.text;
    EXPECT_EQ(satzzahl(u.monatsdatei(13), Stammsatz::satzlaenge), 2u);
}

TEST(BeschädigteDateien, LeereMonatsdateiLegtNichtFall1InAllenEbenenNeuAn) {
    for (const char* datei : {"G2019I.1", "G2019I.7", "G2019P.1", "G2019R.12"}) {
        Benutzerbereich u;
        const Bestand vorher = bestand(u.ordner.pfad());
        u.ordner.datei(std::string("User001/") + datei, "");
        ASSERT_TRUE(u.nachschadenstarten());
        u.unverändertaußer(vorher, {std::string("User001/") + datei}, datei);
        ASSERT_EQ(u.meldungen.aufrufe.size(), 1u) << datei;
        EXPECT_EQ(u.meldungenzu(datei), 1) << u.meldungen.letztertext();
        // Both cases are back in the emptied file, as the template makes them.
        EXPECT_EQ(satzzahl(u.user() / datei, Monatssatz::satzlaenge), 2u) << datei;
        const auto neu = satzausdatei<Monatssatz>(u.user() / datei, 1);
        EXPECT_EQ(neu.werte[monatswert::lohnsteuerwert], 0) << datei;
        EXPECT_EQ(u.zustand.stand.fallnamen.at(0), "Erika Beispiel");
    }
}

TEST(BeschädigteDateien, EbeneOhneDateienWirdNurFürSichErgänzt) {
    Benutzerbereich u;
    {
        auto s = satzausdatei<Einstellungssatz>(u.user() / "verdanto19.dim", 1);
        s.arbeitsebene = 1;
        satzindatei(u.user() / "verdanto19.dim", 1, s);
    }
    for (int m = 1; m <= 13; ++m)
        fs::remove(u.monatsdatei(m, 'P'));
    const Bestand vorher = bestand(u.ordner.pfad());
    ASSERT_TRUE(u.nachschadenstarten());
    u.unverändertaußer(vorher, {}, "Ebene P fehlt");
    ASSERT_EQ(u.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(u.meldungenzu("G2019P.1"), 1);
    EXPECT_EQ(u.meldungenzu("G2019P.13"), 1);
    EXPECT_EQ(u.zustand.stand.arbeitsebene, 1);
    EXPECT_EQ(satzzahl(u.monatsdatei(13, 'P'), Stammsatz::satzlaenge), 2u);
    EXPECT_EQ(std::string(trimmen(satzausdatei<Stammsatz>(u.monatsdatei(13, 'P'), 1).fallname)),
              "Neuer Personalfall");
}

TEST(BeschädigteDateien, ErsterStartEinesJahresBleibtStill) {
    // No case in any layer is a new year, not damage.
    Startumgebung u;
    ASSERT_TRUE(u.starten());
    EXPECT_TRUE(u.meldungen.aufrufe.empty()) << u.meldungen.letztertext();
    EXPECT_EQ(u.rechner.berechnet, 3);
}

TEST(BeschädigteDateien, LeereMonatsvorlageÜberschreibtDieStammvorlageNicht) {
    for (const std::string& inhalt : {std::string{}, müll(10, 3)}) {
        Benutzerbereich u;
        const Bestand vorher = bestand(u.ordner.pfad());
        u.ordner.datei("User001/verdanto19.vaa", inhalt);
        ASSERT_TRUE(u.nachschadenstarten());
        u.unverändertaußer(vorher, {"User001/verdanto19.vaa"}, "vaa");
        EXPECT_EQ(satzausdatei<Stammsatz>(u.user() / "verdanto19.vbb", 1).versorgungsbeginn, 2011);
        EXPECT_EQ(u.meldungenzu("verdanto19.vaa"), 1);
        EXPECT_EQ(satzausdatei<Monatssatz>(u.user() / "verdanto19.vaa", 1).auswahlelement(37), 92);
    }
}

TEST(BeschädigteDateien, LeereStammvorlageBekommtAlleinDieVorgabe) {
    Benutzerbereich u;
    const Bestand vorher = bestand(u.ordner.pfad());
    u.ordner.datei("User001/verdanto19.vbb", "");
    ASSERT_TRUE(u.nachschadenstarten());
    u.unverändertaußer(vorher, {"User001/verdanto19.vbb"}, "vbb");
    EXPECT_EQ(satzzahl(u.user() / "verdanto19.vbb", Stammsatz::satzlaenge), 1u);
    EXPECT_EQ(u.meldungenzu("verdanto19.vbb"), 1);
}

TEST(BeschädigteDateien, LeereJahresparameterLassenDieSonderzahlungstabellenInRuhe) {
    Benutzerbereich u;
    const Bestand vorher = bestand(u.ordner.pfad());
    u.ordner.datei("User001/verdanto19.vee", "");
    ASSERT_TRUE(u.nachschadenstarten());
    u.unverändertaußer(vorher, {"User001/verdanto19.vee"}, "vee");
    EXPECT_EQ(satzausdatei<Sonderzahlungssatz>(u.user() / "sonderzahlung.vee", 20).szlaufendprozent[3], 4711);
    EXPECT_EQ(satzausdatei<Jahressonderzahlungssatz>(u.user() / "Jasoza.vee", 50).westprozente[7], 4712);
    // The years get their defaults again: the same bytes the first start wrote.
    EXPECT_TRUE(Testordner::inhalt(u.user() / "verdanto19.vee") == vorher.at("User001/verdanto19.vee"));
    EXPECT_EQ(u.meldungenzu("verdanto19.vee"), 1);
}

TEST(BeschädigteDateien, LeereSonderzahlungstabelleBekommtIhreVorgaben) {
    for (const char* name : {"sonderzahlung.vee", "Jasoza.vee", "atv.vee", "kipausch.vee"}) {
        Benutzerbereich u;
        const Bestand vorher = bestand(u.ordner.pfad());
        u.ordner.datei(std::string("User001/") + name, müll(10, 5));
        ASSERT_TRUE(u.nachschadenstarten());
        u.unverändertaußer(vorher, {std::string("User001/") + name}, name);
        EXPECT_EQ(u.meldungenzu(name), 1) << name;
        EXPECT_GT(fs::file_size(u.user() / name), 10u) << name;
    }
}

TEST(BeschädigteDateien, GekürzteStammdateiSetztDieMonateNichtZurück) {
    Benutzerbereich u;
    const Bestand vorher = bestand(u.ordner.pfad());
    u.ordner.datei("User001/G2019I.13", müll(10, 13));
    ASSERT_TRUE(u.nachschadenstarten());
    u.unverändertaußer(vorher, {"User001/G2019I.13"}, "Stammdatei");
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(satzausdatei<Monatssatz>(u.monatsdatei(m), 1).werte[monatswert::lohnsteuerwert],
                  1000 * m + 'I');
    EXPECT_EQ(u.meldungenzu("G2019I.13"), 1);
    EXPECT_EQ(u.zustand.stand.fallnamen.at(0), "Neuer Personalfall");
    EXPECT_EQ(u.zustand.stand.fallanzahl, 2);
}

TEST(BeschädigteDateien, LeererStammsatzMittenInDerDateiWirdAusDerVorlageErsetzt) {
    Benutzerbereich u;
    {
        Satzdatei stamm(u.monatsdatei(13), Stammsatz::satzlaenge, Dateimodus::lesenschreiben);
        stamm.schreiben(1, Satzpuffer(Stammsatz::satzlaenge));
    }
    const Bestand vorher = bestand(u.ordner.pfad());
    ASSERT_TRUE(u.nachschadenstarten());
    u.unverändertaußer(vorher, {"User001/G2019I.13"}, "Stammsatz");
    EXPECT_EQ(u.meldungenzu("G2019I.13"), 1);
    const auto s = satzausdatei<Stammsatz>(u.monatsdatei(13), 1);
    EXPECT_EQ(std::string(trimmen(s.fallname)), "Neuer Personalfall");
    EXPECT_EQ(s.versorgungsbeginn, 2011); // from the edited template
}

TEST(BeschädigteDateien, RiesigesFensterWirdAufDenBildschirmBegrenzt) {
    struct Fall {
        std::int32_t breite;
        std::int16_t höhe, oben, links;
        int erwartetbreite, erwartethöhe, erwartetoben, erwartetlinks;
    };
    for (const Fall& f : std::vector<Fall>{{4500000, 9000, 100, 200, 28800, 9000, 100, 200},
                                           {-4500000, 32767, -5, 32000, 5000, 16200, 0, 0},
                                           {2147483647, -32768, 16000, 28000, 28800, 5000, 0, 0},
                                           {11145, 9330, 0, 0, 11145, 9330, 0, 0}}) {
        Startumgebung u;
        ASSERT_TRUE(u.starten());
        u.zustand.dateien.allesschließen();
        auto s = satzausdatei<Einstellungssatz>(u.user() / "verdanto19.dim", 1);
        s.fensterbreite = f.breite;
        s.fensterhöhe = f.höhe;
        s.fensteroben = f.oben;
        s.fensterlinks = f.links;
        s.form2breite = f.breite;
        s.form3breite = f.breite;
        satzindatei(u.user() / "verdanto19.dim", 1, s);
        ASSERT_TRUE(u.neustarten());
        EXPECT_EQ(u.fenster.platziert.breite, f.erwartetbreite) << f.breite;
        EXPECT_EQ(u.fenster.platziert.höhe, f.erwartethöhe) << f.höhe;
        EXPECT_EQ(u.fenster.platziert.oben, f.erwartetoben) << f.oben;
        EXPECT_EQ(u.fenster.platziert.links, f.erwartetlinks) << f.links;
        EXPECT_LE(u.zustand.stand.form2breite, 28800);
        EXPECT_LE(std::stoi(u.zustand.stand.form3breite), 28800);
    }
}

TEST(BeschädigteDateien, BildschirmMaßAusDemFensterIstSelbstBegrenzt) {
    Startumgebung u;
    ASSERT_TRUE(u.starten());
    u.zustand.dateien.allesschließen();
    auto s = satzausdatei<Einstellungssatz>(u.user() / "verdanto19.dim", 1);
    s.fensterbreite = 4500000;
    satzindatei(u.user() / "verdanto19.dim", 1, s);
    Arbeitsstand st;
    Monatsrechnung r;
    Jahresdateien dateien;
    st.programmpfad = st.datenpfad = u.ordner.pfad();
    st.userverzeichnis = "User001";
    dateien.einstellungsdatei.emplace(u.user() / "verdanto19.dim", Einstellungssatz::satzlaenge,
                                      Dateimodus::lesenschreiben);
    // A screen size that is itself absurd does not let a window through.
    einstellungenladen(st, r, dateien, {99999999, 99999999});
    EXPECT_EQ(st.fensterbreite, 7680 * 15);
}

// A case file another program has stepped aside for a moment (a swap renames its new files in) is
// no damage: while that program holds the user area, the load waits for it, then says that another
// program works there and writes nothing; the file is never filled from the templates. Once the
// other program has put the file back and ended, the case loads as it was, without a message.
TEST(BeschädigteDateien, DateiEinesLaufendenVorgangsWirdNichtErgänzt) {
    Benutzerbereich u;
    ASSERT_TRUE(u.nachschadenstarten());
    const Bestand vorher = bestand(u.ordner.pfad());
    const fs::path datei = u.monatsdatei(7);
    const fs::path beiseite = u.user() / ".G2019I.7.alt~";
    fs::rename(datei, beiseite);
    test::Haltendeskind anderes([&](const std::function<void()>& halt) {
        const Bereichssperre sperre(u.user(), std::chrono::milliseconds(0));
        if (!sperre.gehalten()) ::_exit(4);
        halt();
        fs::rename(beiseite, datei);
    });
    ASSERT_TRUE(anderes.angehalten());

    u.meldungen.aufrufe.clear();
    u.zustand.stand.fallnummer = 1;
    u.zustand.stand.aktmonat = 7;
    std::string fehler;
    try {
        jahresdateienöffnen(u.zustand.stand, u.zustand.dateien);
        fallmonatholen(u.zustand, u.dienste);
    } catch (const Dateifehler& f) {
        fehler = f.what();
    }
    u.zustand.dateien.allesschließen();
    EXPECT_NE(fehler.find("arbeitet gerade ein anderes Programm"), std::string::npos) << fehler;
    EXPECT_EQ(u.meldungenzu("G2019I.7"), 0) << u.meldungen.letztertext();
    std::error_code f;
    EXPECT_FALSE(fs::exists(datei, f) && fs::file_size(datei, f) > 0) << "aus der Grundstellung ergänzt";

    EXPECT_EQ(anderes.fortsetzen(), 0);
    u.meldungen.aufrufe.clear();
    jahresdateienöffnen(u.zustand.stand, u.zustand.dateien);
    fallmonatholen(u.zustand, u.dienste);
    u.zustand.dateien.allesschließen();
    EXPECT_EQ(u.meldungen.aufrufe.size(), 0u) << u.meldungen.letztertext();
    EXPECT_EQ(bestand(u.ordner.pfad()), vorher);
    EXPECT_EQ(u.zustand.rechnung.aktmonatssatz.werte[monatswert::lohnsteuerwert], 7000 + 'I');
}

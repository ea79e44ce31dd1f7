// Edge cases of the start, the settings record, case switching, new cases and the scramblers, as
// tables.

#include "fallhilfen.h"

#include "casefiles/benutzerdatei.h"
#include "casefiles/einstellungen.h"
#include "casefiles/einstellungssatz.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"
#include "casefiles/textverwuerfeln.h"

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

TEST(Randfälle, Usernummern) {
    struct Fall {
        int usernummer;
        int erwartet;
        std::string ordner;
    };
    for (const Fall& f : std::vector<Fall>{{0, 1, "User001"},
                                           {-5, 1, "User001"},
                                           {101, 1, "User001"},
                                           {32767, 1, "User001"},
                                           {1, 1, "User001"},
                                           {9, 9, "User009"},
                                           {10, 10, "User010"},
                                           {99, 99, "User099"},
                                           {100, 100, "User100"}}) {
        Startumgebung u;
        u.zustand.stand.usernummer = f.usernummer;
        ASSERT_TRUE(u.starten(Startart::nurbenutzerordner)) << f.usernummer;
        EXPECT_EQ(u.zustand.stand.usernummer, f.erwartet) << f.usernummer;
        EXPECT_EQ(u.zustand.stand.userverzeichnis, f.ordner) << f.usernummer;
        EXPECT_TRUE(fs::is_directory(u.ordner / f.ordner)) << f.usernummer;
        // Only the one user folder is made.
        int ordner = 0;
        for (const auto& e : fs::directory_iterator(u.ordner.pfad()))
            ordner += e.path().filename().string().starts_with("User") ? 1 : 0;
        EXPECT_EQ(ordner, 1) << f.usernummer;
    }
}

TEST(Randfälle, EinstellungssatzBeimStart) {
    struct Fall {
        std::int16_t monat;
        std::int32_t breite;
        std::int16_t höhe;
        int startmonat;
        int platziertebreite, platziertehöhe;
    };
    for (const Fall& f : std::vector<Fall>{{13, 11160, 9330, 1, 11160, 9330}, // annual view: January
                                           {12, 11160, 9330, 12, 11160, 9330},
                                           {1, 4999, 9330, 1, 5000, 9330}, // only the width is raised
                                           {1, 11160, 4999, 1, 11160, 5000},
                                           {1, 5000, 5000, 1, 5000, 5000}, // exactly 5000 stays
                                           {1, 0, 0, 1, 5000, 5000},
                                           {1, -40000, -30000, 1, 5000, 5000}}) {
        Startumgebung u;
        ASSERT_TRUE(u.starten());
        u.zustand.dateien.allesschließen();
        const fs::path pfad = u.user() / "verdanto19.dim";
        auto s = satzausdatei<Einstellungssatz>(pfad, 1);
        s.monat = f.monat;
        s.fensterbreite = f.breite;
        s.fensterhöhe = f.höhe;
        satzindatei(pfad, 1, s);
        ASSERT_TRUE(u.neustarten());
        EXPECT_EQ(u.zustand.stand.aktmonat, f.startmonat) << f.monat;
        EXPECT_EQ(u.zustand.rechnung.zeilenauswahl[20], f.startmonat - 1) << f.monat;
        EXPECT_EQ(u.fenster.markiertermonat, f.startmonat - 1) << f.monat;
        EXPECT_EQ(u.fenster.platziert.breite, f.platziertebreite) << f.breite << "x" << f.höhe;
        EXPECT_EQ(u.fenster.platziert.höhe, f.platziertehöhe) << f.breite << "x" << f.höhe;
    }
}

TEST(Randfälle, JahresansichtGespeichertStartetImJanuar) {
    // The whole way: the program stores the annual view itself, the next start shows January.
    Startumgebung u;
    ASSERT_TRUE(u.starten());
    u.zustand.stand.aktmonat = 13;
    einstellungenspeichern(u.zustand.stand, u.zustand.dateien);
    u.zustand.dateien.allesschließen();
    EXPECT_EQ(satzausdatei<Einstellungssatz>(u.user() / "verdanto19.dim", 1).monat, 13);
    ASSERT_TRUE(u.neustarten());
    EXPECT_EQ(u.zustand.stand.aktmonat, 1);
}

TEST(Randfälle, Fallwechsel) {
    struct Fall {
        int wahl;
        int fallanzahl;
        int fallnummer;
    };
    for (const Fall& f : std::vector<Fall>{{1, 3, 1},
                                           {3, 3, 3},
                                           {4, 4, 4},
                                           {9, 4, 4}, // beyond the count: only the next case appears
                                           {32767, 4, 4},
                                           {0, 3, 1},
                                           {-2, 3, 1}}) {
        Startumgebung u;
        ASSERT_TRUE(u.starten());
        fallwechseln(u.zustand, u.dienste, 2);
        fallwechseln(u.zustand, u.dienste, 3);
        u.zustand.stand.aktmonat = 5;
        fallwechseln(u.zustand, u.dienste, f.wahl);
        EXPECT_EQ(u.zustand.stand.fallanzahl, f.fallanzahl) << f.wahl;
        EXPECT_EQ(u.zustand.stand.fallnummer, f.fallnummer) << f.wahl;
        EXPECT_EQ(u.zustand.stand.aktmonat, 5) << f.wahl;
        EXPECT_TRUE(u.meldungen.aufrufe.empty()) << f.wahl << ": " << u.meldungen.letztertext();
        for (const char ebene : {'I', 'P', 'R'}) {
            const fs::path stamm = u.user() / ("G2019" + std::string(1, ebene) + ".13");
            EXPECT_EQ(satzzahl(stamm, Stammsatz::satzlaenge), static_cast<std::uint64_t>(f.fallanzahl))
                << f.wahl << ebene;
            for (int m = 1; m <= 12; ++m) {
                EXPECT_EQ(satzzahl(u.user() / ("G2019" + std::string(1, ebene) + "." + std::to_string(m)),
                                   Monatssatz::satzlaenge),
                          static_cast<std::uint64_t>(f.fallanzahl))
                    << f.wahl << ebene << m;
            }
        }
        const auto einstellungen = satzausdatei<Einstellungssatz>(u.user() / "verdanto19.dim", 1);
        EXPECT_EQ(einstellungen.fallnummer, f.fallnummer) << f.wahl;
        EXPECT_EQ(einstellungen.fälleprojahr[4], f.fallanzahl) << f.wahl;
    }
}

TEST(Randfälle, NeuerFallTrägtDieVorlagen) {
    // A user's own templates: every month of the new case is the month template with a blank
    // date; its master record is the master template with the insurance number blanked, its own
    // number and its name.
    Startumgebung u;
    ASSERT_TRUE(u.starten());
    u.zustand.dateien.allesschließen();
    Monatssatz monat = satzausdatei<Monatssatz>(u.user() / "verdanto19.vaa", 1);
    monat.werte[monatswert::umlagesatz] = 650;
    monat.werte[33] = 4711;
    monat.dienstalterdatum = "01.02.2003";
    monat.eigentexte[0] = "Oberamtsrat";
    satzindatei(u.user() / "verdanto19.vaa", 1, monat);
    Stammsatz stamm = satzausdatei<Stammsatz>(u.user() / "verdanto19.vbb", 1);
    stamm.versnrteil1 = "123456";
    stamm.versnrteil2 = "654321";
    stamm.fallname = "Vorlage";
    stamm.fallnummertext = "77";
    stamm.dienstanschrift = "Rathaus";
    satzindatei(u.user() / "verdanto19.vbb", 1, stamm);
    ASSERT_TRUE(u.neustarten());

    fallwechseln(u.zustand, u.dienste, 2);
    Monatssatz erwartetmonat = monat;
    erwartetmonat.dienstalterdatum = "";
    Stammsatz erwartetstamm = stamm;
    erwartetstamm.versnrteil1 = "";
    erwartetstamm.versnrteil2 = "";
    erwartetstamm.fallnummertext = "2";
    erwartetstamm.fallname = "Personalfall 2";
    for (const char ebene : {'I', 'P', 'R'}) {
        const std::string basis = "G2019" + std::string(1, ebene) + ".";
        EXPECT_TRUE(satzbilden(satzausdatei<Stammsatz>(u.user() / (basis + "13"), 2)) ==
                    satzbilden(erwartetstamm))
            << ebene;
        for (int m = 1; m <= 12; ++m) {
            EXPECT_TRUE(satzbilden(satzausdatei<Monatssatz>(u.user() / (basis + std::to_string(m)), 2)) ==
                        satzbilden(erwartetmonat))
                << ebene << m;
        }
    }
    EXPECT_EQ(u.zustand.rechnung.eingabewerte[monatswert::umlagesatz], 650);
    EXPECT_EQ(u.zustand.stand.fallnamen.at(1), "Personalfall 2");
    // Case 1 keeps what it had.
    EXPECT_EQ(std::string(trimmen(satzausdatei<Stammsatz>(u.user() / "G2019I.13", 1).fallname)),
              "Personalfall 1");
}

TEST(Randfälle, BenutzerordnerBeimErstenStart) {
    {
        // An empty User001 folder left from before is used as it is.
        Startumgebung u;
        fs::create_directories(u.user());
        ASSERT_TRUE(u.starten()) << u.meldungen.letztertext();
        EXPECT_TRUE(u.meldungen.aufrufe.empty());
        EXPECT_TRUE(fs::exists(u.user() / "G2019I.13"));
        EXPECT_EQ(u.zustand.stand.fallnamen.at(0), "Personalfall 1");
    }
    {
        // A file named like the user folder: a clear message, nothing is started and the file stays.
        Startumgebung u;
        u.ordner.datei("User001", "keine Daten");
        EXPECT_FALSE(u.starten());
        ASSERT_EQ(u.meldungen.aufrufe.size(), 1u);
        EXPECT_NE(u.meldungen.letztertext().find("kann nicht gestartet werden"), std::string::npos);
        EXPECT_NE(u.meldungen.letztertext().find("User001"), std::string::npos);
        EXPECT_EQ(Testordner::inhalt(u.user()), "keine Daten");
    }
}

TEST(Randfälle, VerwürfelnIstSeineEigeneUmkehrungFürJedesByte) {
    for (int länge = 1; länge <= 4; ++länge) {
        for (int b = 0; b < 256; ++b) {
            std::string text(static_cast<std::size_t>(länge), 'm');
            text.back() = static_cast<char>(b);
            std::int32_t schlüssel = 3;
            const auto einmal = textverwürfeln(text, schlüssel);
            if (!einmal) continue; // no scrambled form: refused, nothing to undo
            std::int32_t wieder = 3;
            EXPECT_EQ(textverwürfeln(*einmal, wieder), text) << länge << " " << b;
        }
    }
}

TEST(Randfälle, PasswörterHinUndZurück) {
    std::vector<std::string> passwörter = {vorgabepasswort, "a", "Äpfel 2019!", std::string(35, 'z'), "Í"};
    for (char c = ' '; c <= '~'; ++c)
        passwörter.push_back(std::string("x") + c + "y");
    for (const std::string& passwort : passwörter) {
        SkriptMeldungen m;
        const auto feld = passwortverschlüsseln(passwort, m);
        ASSERT_TRUE(feld) << passwort;
        EXPECT_EQ(passwortentschlüsseln(*feld), passwort) << passwort;
        EXPECT_TRUE(m.aufrufe.empty());
    }
}

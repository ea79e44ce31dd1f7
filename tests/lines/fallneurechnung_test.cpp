#include "../calc/rechenfall.h"
#include "../casefiles/fallbestand.h"

#include "../platform/fotos.h"
#include "../platform/qtumgebung.h"
#include "casefiles/dateipfade.h"
#include "casefiles/einstellungssatz.h"
#include "casefiles/jahresfortschreibung.h"
#include "lines/fallneurechnung.h"
#include "lines/fortschrittsdialog_fenster.h"

#include <QPushButton>

#include <fstream>

#include <gtest/gtest.h>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

class Fortschrittsaufzeichnung : public Neuberechnungsfortschritt {
public:
    std::vector<std::pair<int, int>> schritte;
    std::string text;
    int abbrechennach = -1;
    void fortschritt(int erledigt, int gesamt, const std::string& t) override {
        schritte.emplace_back(erledigt, gesamt);
        text = t;
    }
    bool abgebrochen() override {
        return abbrechennach >= 0 && static_cast<int>(schritte.size()) >= abbrechennach;
    }
};

// A tariff employee whose group and supplements differ by case, with one-off payments in December.
Rechenfall::Eingaben angestellter(int fall) {
    return [fall](Monatsrechnung& m, int monatsindex) {
        const auto wahl = [&](int zeile, int option) {
            m.zeilenauswahl.at(zeile) = static_cast<std::int16_t>(option);
        };
        wahl(2, 5);
        wahl(4, 10);
        wahl(5, 4 + fall);
        wahl(7, 2);
        wahl(31, 5);
        m.eingabewerte[16] = 1000 * fall;
        if (monatsindex == 11) {
            eingabe(m, 19, 5000 * fall);
        }
        m.lstspalte.fill(-1);
        m.sozspalte.fill(-1);
        m.zvkspalte.fill(-1);
    };
}

// Four cases of 2019, each calculated month by month on its own.
struct Vierfälle : Rechenfall {
    Vierfälle() {
        zustand.stand.bisdezember = false;
        for (int fall = 1; fall <= 4; ++fall) {
            if (fall > 1) fallwechseln(zustand, dienste, fall);
            zustand.stand.fallnummer = fall;
            jahrrechnen(angestellter(fall));
        }
        meldungen.aufrufe.clear();
    }
    fs::path user() const { return ordner / "User001"; }
    Ordnerstand fallmonate(int jahr = 2019) const {
        Ordnerstand stand;
        for (const auto& [name, inhalt] : ordnerinhalt(user()))
            if (name.rfind("G" + std::to_string(jahr), 0) == 0) stand.emplace_back(name, inhalt);
        return stand;
    }
    // Clears the computed values of every stored month of every case in the INFO layer.
    void ergebnisselöschen() {
        for (int monat = 1; monat <= 12; ++monat) {
            for (int fall = 1; fall <= 4; ++fall) {
                Monatssatz s = satzholen<Monatssatz>(zustand.dateien.monat(monat), fall);
                s.rechenwerte.fill(0);
                satzablegen(zustand.dateien.monat(monat), fall, s);
            }
        }
    }
};

} // namespace

TEST(Allefälleneuberechnen, GleichesErgebnisWieEinzeln) {
    Vierfälle f;
    const Ordnerstand einzeln = f.fallmonate();
    f.ergebnisselöschen();
    ASSERT_NE(unterschiede(f.fallmonate(), einzeln), std::vector<std::string>{});
    f.zustand.stand.fallnummer = 3;
    f.meldungen.antworten = {1};
    Fortschrittsaufzeichnung fortschritt;
    EXPECT_EQ(allefälleneuberechnen(f.zustand, f.dienste, f.rechner, fortschritt), 4);
    EXPECT_EQ(unterschiede(f.fallmonate(), einzeln), std::vector<std::string>{});
    EXPECT_EQ(fortschritt.schritte, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_EQ(f.meldungen.aufrufe.at(0).titel, "Möchten Sie neu durchrechnen lassen?");
    EXPECT_NE(f.meldungen.aufrufe[0].text.find("\r- User001\r- das Jahr 2019\r- die Arbeitsebene INFO.\r"),
              std::string::npos);
    // The case shown before is shown again, in January.
    EXPECT_EQ(f.zustand.stand.fallnummer, 3);
    EXPECT_EQ(f.zustand.stand.aktmonat, 1);
}

// The recalculation renews a case's East fund by the one preset of area and relation: a civil
// servant (also of another employer) pays into none, a TV-L employee the VBL East pool of the states; a
// church agreement and a small job keep the fund its user chose.
TEST(Fallmonatneuberechnen, OstkasseNachGebietUndDienstverhaeltnis) {
    struct Fall {
        int relation, kasse;
    };
    for (const Fall f : {Fall{0, 1}, Fall{7, 1}, Fall{11, 37}, Fall{8, 29}, Fall{9, 29}, Fall{26, 29}}) {
        Rechenfall r;
        r.monatrechnen(0, [&](Monatsrechnung& m, int) {
            wahl(m, 2, 13);
            wahl(m, 4, f.relation);
            wahl(m, 25, 29);
            m.ostgebiet = 1;
        });
        r.zustand.rechnung.ostgebiet = 1;
        fallmonatneuberechnen(r.zustand, r.rechner);
        EXPECT_EQ(r.zustand.rechnung.zeilenauswahl[25], f.kasse) << f.relation;
        if (f.kasse == 1) EXPECT_EQ(r.zustand.rechnung.zeilenauswahl[41], 0) << f.relation;
    }
}

// Each case-year is one operation on the files: tariff rows rewritten by another file object after
// the first case (as another user's program would) count from the second case on.
TEST(Allefälleneuberechnen, FremdGeschriebenesZähltAbDemNächstenFall) {
    // Two cases alike, so the second reads the tariff rows the first read.
    struct Zweifälle : Vierfälle {
        Zweifälle() {
            for (int fall = 1; fall <= 2; ++fall) {
                fallwechseln(zustand, dienste, fall);
                zustand.stand.fallnummer = fall;
                jahrrechnen(angestellter(1));
            }
            zustand.stand.fallanzahl = 2;
            meldungen.aufrufe.clear();
        }
    } f;
    const Ordnerstand einzeln = f.fallmonate();
    class Tarifänderung : public Fortschrittsaufzeichnung {
    public:
        fs::path tarife;
        void fortschritt(int erledigt, int gesamt, const std::string& t) override {
            Fortschrittsaufzeichnung::fortschritt(erledigt, gesamt, t);
            if (erledigt != 1) return;
            for (int monat = 1; monat <= 12; ++monat) {
                Satzdatei datei(tarife / tarifdateiname(2019, monat), 108, Dateimodus::lesenschreiben);
                for (std::uint64_t zeile = 1; zeile <= datei.satzanzahl(); ++zeile) {
                    Satzpuffer satz = datei.lesen(zeile);
                    for (std::size_t spalte = 0; spalte < 27; ++spalte)
                        satz.schreibeint32(4 * spalte, satz.leseint32(4 * spalte) + 10000);
                    datei.schreiben(zeile, satz);
                }
            }
        }
    } fortschritt;
    fortschritt.tarife = f.ordner / "Tarife";
    EXPECT_EQ(allefälleneuberechnen(f.zustand, f.dienste, f.rechner, fortschritt, false), 2);
    EXPECT_FALSE(f.rechner.stand().rechenfehler);
    const auto fallbytes = [&](const Ordnerstand& stand, int monat, int fall) {
        for (const auto& [name, inhalt] : stand)
            if (name == falldateiname(2019, 0, monat))
                return inhalt.substr(static_cast<std::size_t>(fall - 1) * Monatssatz::satzlaenge,
                                     Monatssatz::satzlaenge);
        return std::string();
    };
    const Ordnerstand neu = f.fallmonate();
    for (int monat = 1; monat <= 12; ++monat) {
        EXPECT_EQ(fallbytes(neu, monat, 1), fallbytes(einzeln, monat, 1)) << monat;
        EXPECT_EQ(fallbytes(einzeln, monat, 2), fallbytes(einzeln, monat, 1)) << monat;
        EXPECT_NE(fallbytes(neu, monat, 2), fallbytes(einzeln, monat, 2)) << monat;
    }
}

TEST(Allefälleneuberechnen, AbbrechenSperreUndAbbruchZwischenFällen) {
    Vierfälle f;
    f.ergebnisselöschen();
    const Ordnerstand gelöscht = f.fallmonate();
    Fortschrittsaufzeichnung fortschritt;
    f.meldungen.antworten = {2};
    EXPECT_EQ(allefälleneuberechnen(f.zustand, f.dienste, f.rechner, fortschritt), 0);
    EXPECT_EQ(unterschiede(f.fallmonate(), gelöscht), std::vector<std::string>{});

    // REAL locked: asked first, then refused.
    f.zustand.stand.akteinstellungssatz.realgesperrt = 1;
    f.zustand.stand.arbeitsebene = ebenereal;
    jahresdateienöffnen(f.zustand.stand, f.zustand.dateien);
    f.meldungen.aufrufe.clear();
    f.meldungen.antworten = {1};
    EXPECT_EQ(allefälleneuberechnen(f.zustand, f.dienste, f.rechner, fortschritt), 0);
    ASSERT_EQ(f.meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(f.meldungen.aufrufe[1].titel, "REAL gesperrt");
    EXPECT_EQ(unterschiede(f.fallmonate(), gelöscht), std::vector<std::string>{});

    // Cancel after two cases: those two are done, the others untouched.
    f.zustand.stand.arbeitsebene = ebeneinfo;
    jahresdateienöffnen(f.zustand.stand, f.zustand.dateien);
    fortschritt.abbrechennach = 2;
    EXPECT_EQ(allefälleneuberechnen(f.zustand, f.dienste, f.rechner, fortschritt, false), 2);
    const Monatssatz fall3 = satzholen<Monatssatz>(f.zustand.dateien.monat(5), 3);
    EXPECT_EQ(fall3.rechenwerte, decltype(fall3.rechenwerte){});
    const Monatssatz fall2 = satzholen<Monatssatz>(f.zustand.dateien.monat(5), 2);
    EXPECT_NE(fall2.rechenwerte, decltype(fall2.rechenwerte){});
}

TEST(Jahrfortschreibung, AlleFälleInDenJanuar) {
    Vierfälle f;
    tarifjahrschreiben(f.ordner.pfad(), 2020);
    const Monatssatz dezember = satzholen<Monatssatz>(f.zustand.dateien.monat(12), 2);
    ASSERT_EQ(dezember.werte[19], 10000);
    ASSERT_EQ(dezember.auswahlelement(31), 5);
    Fortschrittsaufzeichnung fortschritt;
    ASSERT_TRUE(jahrfortschreiben(f.zustand, f.dienste, f.rechner, 2019, true, fortschritt));
    EXPECT_EQ(f.zustand.stand.arbeitsjahr, 2020);
    EXPECT_EQ(f.zustand.stand.fallnummer, 1);
    EXPECT_EQ(f.meldungen.aufrufe.back().titel, "Möchten Sie neu durchrechnen lassen?");
    for (const char ebene : {'I', 'P', 'R'}) {
        const fs::path januar = f.user() / ("G2020" + std::string(1, ebene) + ".1");
        ASSERT_EQ(satzzahl(januar, Monatssatz::satzlaenge), 4u) << ebene;
        // PLAN and REAL hold the cases as created; INFO holds the calculated ones.
        for (int fall = 1; fall <= (ebene == 'I' ? 4 : 0); ++fall) {
            const Monatssatz s = satzausdatei<Monatssatz>(januar, fall);
            EXPECT_EQ(s.werte[19], 0);
            EXPECT_EQ(s.zusatzleistungen[19 - 7], 0);
            EXPECT_EQ(s.auswahlelement(31), 6);
            EXPECT_EQ(s.auswahlelement(5), 4 + fall);
            EXPECT_EQ(s.werte[16], 1000 * fall);
            EXPECT_NE(s.rechenwerte, decltype(s.rechenwerte){}); // calculated in the new year
        }
        EXPECT_EQ(satzzahl(f.user() / ("G2020" + std::string(1, ebene) + ".13"), Stammsatz::satzlaenge), 4u);
    }
    // A second carry asks before overwriting; No leaves everything as it is.
    const Ordnerstand vorher = ordnerinhalt(f.user());
    f.meldungen.aufrufe.clear();
    f.meldungen.antworten = {7};
    EXPECT_FALSE(jahrfortschreiben(f.zustand, f.dienste, f.rechner, 2019, true, fortschritt));
    ASSERT_EQ(f.meldungen.aufrufe.size(), 1u);
    EXPECT_NE(f.meldungen.aufrufe[0].text.find("Für Januar 2020 sind bereits Personaldaten vorhanden."),
              std::string::npos);
    EXPECT_EQ(unterschiede(ordnerinhalt(f.user()), vorher), std::vector<std::string>{});
}

// The carried case's new year follows the state of its January (December's): the December marks
// of the old year, set by a change in the middle of it, do not stay.
TEST(Jahrfortschreibung, MonatsmarkenFolgenDemLandImJanuar) {
    Vierfälle f;
    tarifjahrschreiben(f.ordner.pfad(), 2020);
    f.zustand.stand.fallnummer = 1;
    Monatssatz dezember = satzholen<Monatssatz>(f.zustand.dateien.monat(12), 1);
    dezember.auswahlelement(4) = 0;
    dezember.auswahlelement(2) = 3;
    satzablegen(f.zustand.dateien.monat(12), 1, dezember);
    Stammsatz stamm = satzholen<Stammsatz>(f.zustand.dateien.stamm(), 1);
    for (std::size_t m = 0; m < 12; ++m)
        stamm.monatsmerker[m] = m < 9 ? "n" : "j";
    satzablegen(f.zustand.dateien.stamm(), 1, stamm);
    Fortschrittsaufzeichnung fortschritt;
    ASSERT_TRUE(jahrfortschreiben(f.zustand, f.dienste, f.rechner, 2019, false, fortschritt));
    const Stammsatz neu = satzausdatei<Stammsatz>(f.user() / "G2020I.13", 1);
    for (std::size_t m = 0; m < 12; ++m)
        EXPECT_EQ(neu.monatsmerker[m], "j") << m;
}

TEST(Jahrfortschreibung, EinFallUndSchreibfehler) {
    Vierfälle f;
    tarifjahrschreiben(f.ordner.pfad(), 2020);
    const Ordnerstand vorher = ordnerinhalt(f.user());
    Fortschrittsaufzeichnung fortschritt;
    int zähler = 0;
    const Umbaustörung störung = [&](Umbauschritt s, const fs::path&) -> std::error_code {
        return s == Umbauschritt::umbenennen && ++zähler == 3
                   ? std::make_error_code(std::errc::read_only_file_system)
                   : std::error_code{};
    };
    f.zustand.stand.fallnummer = 3;
    EXPECT_FALSE(jahrfortschreiben(f.zustand, f.dienste, f.rechner, 2019, false, fortschritt, störung));
    EXPECT_EQ(unterschiede(ordnerinhalt(f.user()), vorher), std::vector<std::string>{});
    EXPECT_NE(f.meldungen.letztertext().find("es wurde nichts geändert"), std::string::npos);
    EXPECT_EQ(f.zustand.stand.arbeitsjahr, 2019);

    // Only case 3 is carried; the master records of 2020 hold it in its place, and the numbers
    // before it are new cases, not copies of it.
    f.zustand.stand.fallnummer = 3;
    ASSERT_TRUE(jahrfortschreiben(f.zustand, f.dienste, f.rechner, 2019, false, fortschritt));
    const fs::path januar = f.user() / "G2020I.1";
    EXPECT_EQ(satzausdatei<Monatssatz>(januar, 3).auswahlelement(5), 7);
    EXPECT_NE(satzausdatei<Monatssatz>(januar, 2).auswahlelement(5), 7);
    EXPECT_EQ(satzausdatei<Monatssatz>(januar, 2).auswahlelement(5),
              satzausdatei<Monatssatz>(januar, 1).auswahlelement(5));
    EXPECT_EQ(fortschritt.schritte.at(0), (std::pair<int, int>{1, 1}));
}

namespace {

std::string satzbytes(const Satzpuffer& satz) {
    return {reinterpret_cast<const char*>(satz.bytes().data()), satz.bytes().size()};
}

// 2020 with six cases of its own in every layer, each record naming its case, layer and file.
void zieljahrmitsechsfällen(const fs::path& user) {
    for (int ebene = ebeneinfo; ebene <= ebenereal; ++ebene) {
        for (int nummer = 1; nummer <= 13; ++nummer) {
            std::string inhalt;
            for (int fall = 1; fall <= 6; ++fall) {
                if (nummer == 13) {
                    Stammsatz s;
                    s.fallname = "Fall 2020-" + std::to_string(fall) + " Ebene " + std::to_string(ebene);
                    inhalt += satzbytes(satzbilden(s));
                } else {
                    Monatssatz s;
                    s.werte[16] = 700000 + 1000 * fall + 10 * nummer + ebene;
                    s.auswahlelement(20) = static_cast<std::int16_t>(nummer - 1);
                    inhalt += satzbytes(satzbilden(s));
                }
            }
            std::ofstream(user / falldateiname(2020, ebene, nummer), std::ios::binary) << inhalt;
        }
    }
}

std::string satzvon(const std::string& inhalt, std::size_t länge, int fall) {
    const auto von = static_cast<std::size_t>(fall - 1) * länge;
    return von + länge <= inhalt.size() ? inhalt.substr(von, länge) : std::string();
}

// A write failure in the middle of the recalculation (a full disk after the first case).
class Schreibfehlernacherstemfall : public Fortschrittsaufzeichnung {
public:
    void fortschritt(int erledigt, int gesamt, const std::string& t) override {
        Fortschrittsaufzeichnung::fortschritt(erledigt, gesamt, t);
        if (erledigt == 1)
            throw Dateifehler("Die Datei „G2020I.5“ kann nicht geschrieben werden: kein Platz mehr auf dem "
                              "Datenträger.",
                              "G2020I.5", std::make_error_code(std::errc::no_space_on_device));
    }
};

} // namespace

// Carrying all four cases of 2019 into a 2020 that holds six: cases 1 to 4 take December's state,
// cases 5 and 6 keep their master records and months; the question names the year and the count.
TEST(Jahrfortschreibung, AlleFälleBehaltenDieWeiterenFälleDesZieljahres) {
    Vierfälle f;
    tarifjahrschreiben(f.ordner.pfad(), 2020);
    zieljahrmitsechsfällen(f.user());
    const Ordnerstand vorher = ordnerinhalt(f.user());
    Fortschrittsaufzeichnung fortschritt;
    f.meldungen.antworten = {antwortja, antwortabbrechen};
    ASSERT_TRUE(jahrfortschreiben(f.zustand, f.dienste, f.rechner, 2019, true, fortschritt))
        << f.meldungen.letztertext();
    ASSERT_GE(f.meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(f.meldungen.aufrufe[0].titel, "Fortschreibung nach 2020");
    EXPECT_EQ(f.meldungen.aufrufe[0].text, fortschreibungsfrage(2019, 1, 4));
    EXPECT_NE(f.meldungen.aufrufe[0].text.find("Die Daten von 4 Personalfällen (Nr. 1 bis 4)"),
              std::string::npos);
    EXPECT_NE(f.meldungen.aufrufe[0].text.find("Januar 2020"), std::string::npos);
    EXPECT_EQ(f.zustand.stand.fallanzahl, 6);

    const auto inhalt = [](const Ordnerstand& stand, const std::string& name) {
        for (const auto& [n, i] : stand)
            if (n == name) return i;
        return std::string();
    };
    const Ordnerstand nachher = ordnerinhalt(f.user());
    for (int ebene = ebeneinfo; ebene <= ebenereal; ++ebene) {
        for (int nummer = 1; nummer <= 13; ++nummer) {
            const std::string name = falldateiname(2020, ebene, nummer);
            const std::size_t länge = nummer == 13 ? Stammsatz::satzlaenge : Monatssatz::satzlaenge;
            for (int fall = 5; fall <= 6; ++fall)
                EXPECT_EQ(satzvon(inhalt(nachher, name), länge, fall),
                          satzvon(inhalt(vorher, name), länge, fall))
                    << name << " Fall " << fall;
            if (nummer != 13) continue;
            // The carried cases' master records come from 2019 (the recalculation adds its sums).
            for (int fall = 1; fall <= 4; ++fall)
                EXPECT_EQ(
                    satzausdatei<Stammsatz>(f.user() / name, fall).fallname.str(),
                    satzausdatei<Stammsatz>(f.user() / falldateiname(2019, ebene, 13), fall).fallname.str())
                    << name << " Fall " << fall;
        }
    }
    EXPECT_EQ(satzausdatei<Monatssatz>(f.user() / "G2020I.1", 2).auswahlelement(5), 6)
        << "case 2 carried from December 2019";
    EXPECT_EQ(satzausdatei<Stammsatz>(f.user() / "G2020I.13", 5).fallname.str().rfind("Fall 2020-5", 0), 0u);
}

TEST(Jahrfortschreibung, FortschreibungsfrageNenntJahrUndZahl) {
    EXPECT_EQ(
        fortschreibungsfrage(2019, 3, 1),
        "Für Januar 2020 sind bereits Personaldaten vorhanden.\rDie Daten des Personalfalls 3 werden mit dem "
        "Stand vom Dezember 2019 überschrieben; alle weiteren Personalfälle des Jahres 2020 bleiben "
        "unverändert.\rSollen sie überschrieben werden?");
    EXPECT_NE(fortschreibungsfrage(2016, 1, 12)
                  .find("Die Daten von 12 Personalfällen (Nr. 1 bis 12) werden mit dem "
                        "Stand vom Dezember 2016"),
              std::string::npos);
}

// The carry and the recalculation of the carried cases are one step: a write failure in the middle
// of the recalculation, or at any step of putting the files in place, leaves 2020 (and the text
// catalogues) byte for byte as before, with a German message, and the program on 2019.
TEST(Jahrfortschreibung, SchreibfehlerLassenDasZieljahrUnverändert) {
    Vierfälle f;
    tarifjahrschreiben(f.ordner.pfad(), 2020);
    zieljahrmitsechsfällen(f.user());
    const Ordnerstand vorher = ordnerinhalt(f.ordner.pfad());
    const auto unverändert = [&](const std::string& wie) {
        EXPECT_EQ(unterschiede(ordnerinhalt(f.ordner.pfad()), vorher), std::vector<std::string>{}) << wie;
        EXPECT_EQ(f.zustand.stand.arbeitsjahr, 2019) << wie;
        EXPECT_EQ(f.zustand.stand.fallanzahl, 4) << wie;
        EXPECT_EQ(f.zustand.stand.userpfad(), f.user()) << wie;
        EXPECT_NE(f.meldungen.letztertext().find("Das Jahr 2020 bleibt unverändert."), std::string::npos)
            << wie << ": " << f.meldungen.letztertext();
        EXPECT_EQ(f.meldungen.aufrufe.back().symbol, Symbol::kritisch) << wie;
    };
    {
        Schreibfehlernacherstemfall fortschritt;
        f.meldungen.antworten = {antwortja};
        EXPECT_FALSE(jahrfortschreiben(f.zustand, f.dienste, f.rechner, 2019, true, fortschritt));
        EXPECT_NE(f.meldungen.letztertext().find("kein Platz mehr auf dem Datenträger"), std::string::npos);
        unverändert("Neuberechnung");
    }
    // A failure while the working copy is made, and at the first, an early and a late rename of
    // putting the files in place; the last run has no failure left and carries.
    struct Störfall {
        Umbauschritt schritt;
        int nummer;
    };
    bool fortgeschrieben = false;
    for (const Störfall fall :
         {Störfall{Umbauschritt::schreiben, 3}, Störfall{Umbauschritt::umbenennen, 1},
          Störfall{Umbauschritt::umbenennen, 12}, Störfall{Umbauschritt::umbenennen, 45},
          Störfall{Umbauschritt::umbenennen, 100000}}) {
        int zähler = 0;
        const Umbaustörung störung = [&](Umbauschritt s, const fs::path&) -> std::error_code {
            return s == fall.schritt && ++zähler == fall.nummer
                       ? std::make_error_code(std::errc::no_space_on_device)
                       : std::error_code{};
        };
        Fortschrittsaufzeichnung fortschritt;
        f.meldungen.antworten = {antwortja, antwortabbrechen};
        fortgeschrieben =
            jahrfortschreiben(f.zustand, f.dienste, f.rechner, 2019, true, fortschritt, störung);
        if (fortgeschrieben) break;
        unverändert("Schritt " + std::to_string(fall.nummer));
    }
    EXPECT_TRUE(fortgeschrieben);
    EXPECT_EQ(f.zustand.stand.arbeitsjahr, 2020);
    EXPECT_FALSE(fs::exists(f.user() / ".Arbeitskopie~"));
}

TEST(Fortschrittsdialog, ZeigtDieZahlUndBrichtAb) {
    qtanwendung();
    Vierfälle f;
    {
        Fortschrittsdialog dialog("Alle Personalfälle neu berechnen");
        EXPECT_EQ(allefälleneuberechnen(f.zustand, f.dienste, f.rechner, dialog, false), 4);
        ASSERT_NE(dialog.dialog(), nullptr);
        EXPECT_EQ(dialog.dialog()->value(), 4);
        EXPECT_EQ(dialog.dialog()->maximum(), 4);
        EXPECT_EQ(dialog.dialog()->labelText().toStdString(), "Personalfall 4 von 4 neu berechnet");
        test::fotosichern(*dialog.dialog(), "fortschritt");
    }
    // "Abbrechen" before the first case: nothing is recalculated.
    f.ergebnisselöschen();
    const Ordnerstand gelöscht = f.fallmonate();
    Fortschrittsdialog dialog("Alle Personalfälle neu berechnen");
    auto* knopf = dialog.dialog()->findChild<QPushButton*>();
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text().toStdString(), "Abbrechen");
    mausklick(*knopf, knopf->rect().center());
    EXPECT_EQ(allefälleneuberechnen(f.zustand, f.dienste, f.rechner, dialog, false), 0);
    EXPECT_EQ(unterschiede(f.fallmonate(), gelöscht), std::vector<std::string>{});
}

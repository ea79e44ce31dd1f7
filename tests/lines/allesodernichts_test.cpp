// The operations that write several records of the case files, ended at a chosen record write (see
// allesodernichts.h): the month store, the carry, the recalculation of all cases, a new case, and
// the writers of the program lines that write more than one record besides the calculation (the
// "Lei" column, the block models of part-time retirement, leaving model 6, the pay-scale key after a
// choice, renaming a case, the date of line 6, an input of several steps).

#include "../basis/haltendeskind.h"
#include "../basis/journalbau.h"
#include "allesodernichts.h"
#include "eingabefall.h"

#include "calc/eingabeberechnen.h"
#include "calc/fortschreibung.h"
#include "casefiles/dateipfade.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/voreinstellung.h"
#include "lines/auswahlkastensteuerung.h"
#include "lines/bildschirmaktualisieren.h"
#include "lines/datumsfeld.h"
#include "lines/fallneurechnung.h"
#include "lines/spaltenanzeige.h"
#include "lines/zeileneingabe.h"

#include <gtest/gtest.h>

#include <memory>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

class Stillfortschritt : public Neuberechnungsfortschritt {};
class Stilleanzeige : public Fortschrittsanzeige {};

class Stillekastenanzeige : public Auswahlkastenanzeige {
public:
    void kastenzeigen(const Auswahlkasten&) override {}
    void kastenverbergen() override {}
    void umbenennungzeigen(const Umbenennungskasten&) override {}
    void umbenennungverbergen() override {}
};

// The option boxes of the main window on the case pair, as a click on a line's button and then on a
// row of its box reaches them.
struct Kastendienste {
    Zweifälle& f;
    Bildschirm bildschirm{f.meldungen};
    Programmzeilenhandler handler{f.meldungen};
    Ansichtaufzeichnung ansicht;
    Stillekastenanzeige anzeige;
    Auswahlkastensteuerung steuerung{
        Auswahlkastendienste{f.zustand, bildschirm, f.rechner, handler, f.meldungen, ansicht, {}}, anzeige};
    explicit Kastendienste(Zweifälle& fälle) : f(fälle) {
        bildschirm.rechnerverbinden(f.rechner);
        bildschirm.bildschirmaktualisieren(f.zustand);
    }
    void wählen(int zeile, int reihe) {
        steuerung.kastenöffnen(zeile);
        ASSERT_TRUE(steuerung.kasten().has_value()) << zeile;
        steuerung.reihewählen(reihe);
    }
};

// May of case 1 on a relation whose block model 6 tops up (the relation of the other rows frees).
void aufstockungsfall(Zweifälle& f) {
    f.zustand.stand.bisdezember = true;
    f.monatladen(5, 1);
    f.zustand.rechnung.zeilenauswahl[4] = 11;
}

// The block model 6 chosen in May and carried to December, as a clean choice stores it.
void modell6gewählt(Zweifälle& f) {
    aufstockungsfall(f);
    Zeilendienste d(f);
    ASSERT_EQ(d.wählen(22, 6), Eingabeende::berechnet);
    f.meldungen.aufrufe.clear();
}

const std::vector<Vorgang> vorgänge = {
    {"Monat", "Die Berechnung von Personalfall 2 (März 2019)", false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = false;
         f.betragtippen(3, 432100);
     },
     [](Zweifälle& f) { f.rechner.monatneuberechnen(f.zustand); }},
    {"BisDezember", "Die Berechnung von Personalfall 2 (Januar 2019)", false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = true;
         f.betragtippen(1, 432100);
     },
     [](Zweifälle& f) { f.rechner.monatneuberechnen(f.zustand); }},
    {"Restjahr", "Die Berechnung bis Dezember von Personalfall 2 (Mai 2019)", false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = true;
         f.betragtippen(5, 432100);
     },
     [](Zweifälle& f) {
         Monatslauf lauf = f.rechner.lauf(f.zustand);
         Stilleanzeige anzeige;
         restjahrberechnen(lauf, anzeige);
     }},
    {"AlleFaelle", "Die Neuberechnung von Personalfall ", true,
     [](Zweifälle& f) {
         // Every stored result cleared, so that the recalculation writes every month of every case.
         for (int monat = 1; monat <= 12; ++monat) {
             for (int fall = 1; fall <= 2; ++fall) {
                 Monatssatz s = satzholen<Monatssatz>(f.zustand.dateien.monat(monat), fall);
                 s.rechenwerte.fill(0);
                 satzablegen(f.zustand.dateien.monat(monat), fall, s);
             }
         }
     },
     [](Zweifälle& f) {
         Stillfortschritt fortschritt;
         allefälleneuberechnen(f.zustand, f.dienste, f.rechner, fortschritt, false);
     }},
    {"NeuerFall", "Das Anlegen von Personalfall 3 (2019)", false,
     [](Zweifälle& f) { f.zustand.stand.fallanzahl = 3; },
     [](Zweifälle& f) { fallanlegen(f.zustand, f.dienste); }},
    {"Leistungsentgelt", "Die Kennzeichnung als Leistungsentgelt von Personalfall 2 (März 2019)", false,
     [](Zweifälle& f) { f.monatladen(3); },
     [](Zweifälle& f) {
         Zeilendienste d(f);
         spalteklicken(d.lauf, Spalte::lei, 11, d.handler, f.dienste);
     }},
    {"Blockmodell5", "Die Berechnung von Personalfall 2 (Mai 2019)", false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = true;
         f.monatladen(5);
     },
     [](Zweifälle& f) { Zeilendienste(f).wählen(22, 5); }},
    {"Blockmodell6", "Die Berechnung von Personalfall 1 (Mai 2019)", false, aufstockungsfall,
     [](Zweifälle& f) { Zeilendienste(f).wählen(22, 6); }},
    {"Modell6Verlassen", "Die Berechnung von Personalfall 1 (Mai 2019)", false, modell6gewählt,
     [](Zweifälle& f) { Kastendienste(f).wählen(22, 0); }},
    {"Entgeltgruppe", "Die Berechnung von Personalfall 1 (Mai 2019)", false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = true;
         // A pay-scale key in every month that the new group makes invalid.
         for (int monat = 1; monat <= 12; ++monat) {
             Monatssatz s = satzholen<Monatssatz>(f.zustand.dateien.monat(monat), 1);
             s.egoliste = "A";
             s.egoschlüssel = "1234567890123";
             satzablegen(f.zustand.dateien.monat(monat), 1, s);
         }
         f.monatladen(5, 1);
     },
     [](Zweifälle& f) { Kastendienste(f).wählen(5, 3); }},
    {"Umbenennung", "Die Umbenennung von Personalfall 1 (2019)", false,
     [](Zweifälle& f) { f.monatladen(3, 1); },
     [](Zweifälle& f) {
         Kastendienste k(f);
         k.steuerung.zeilerechtsklicken(0);
         ASSERT_TRUE(k.steuerung.umbenennung().has_value());
         k.steuerung.umbenennungbestätigen("Umbenannt");
     }},
    {"Datum", "Die Berechnung von Personalfall 2 (März 2019)", false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = true;
         f.monatladen(3);
     },
     [](Zweifälle& f) {
         Zeilendienste d(f);
         datumsfeldbestätigen(d.lauf, "15.04.2012", d.handler, f.dienste, d.ansicht);
     }},
    {"ZweiSchritte", "Die Berechnung von Personalfall 2 (März 2019)", false,
     [](Zweifälle& f) {
         f.zustand.stand.bisdezember = true;
         f.monatladen(3);
     },
     [](Zweifälle& f) {
         Zeilendienste d(f);
         eingabeschritteberechnen(d.lauf, f.meldungen, [&] {
             return d.wählen(7, 3) != Eingabeende::abgewiesen && d.wählen(31, 2) != Eingabeende::abgewiesen;
         });
     }},
    {"Voreinstellung", "Die Übernahme als Voreinstellung von Personalfall 2 (März 2019)", false,
     [](Zweifälle& f) { f.monatladen(3); }, [](Zweifälle& f) { voreinstellungübernehmen(f.zustand); }},
    {"Sonderzahlungsvorgaben", "Das Eintragen der Vorgabewerte der Sonderzahlungen 2019", false,
     [](Zweifälle& f) {
         // Every state's rules of 2019 changed by the user.
         Satzdatei& d = f.zustand.dateien.sonderzahlung();
         for (std::uint64_t n = 1; n <= d.satzanzahl(); ++n) {
             Satzpuffer satz = d.lesen(n);
             satz.bytes()[0] ^= 0x55;
             d.schreiben(n, satz);
         }
     },
     [](Zweifälle& f) { sonderzahlungvorgabeneintragen(f.zustand.dateien, 2019); }},
    {"Kassenvorgaben", "Das Anlegen der Vorgabewerte der Zusatzversorgungskassen", false,
     [](Zweifälle& f) { fs::resize_file(dateisuchen(f.user(), dateiname::kassen), 0); },
     [](Zweifälle& f) { kassendateiöffnen(f.zustand.stand, f.zustand.dateien, f.zustand.parameter); }, true},
    {"Kirchensteuervorgaben", "Das Anlegen der Vorgabewerte der Kirchensteuer", false,
     [](Zweifälle& f) { fs::resize_file(dateisuchen(f.user(), dateiname::kirchensteuer), 0); },
     [](Zweifälle& f) { kirchensteuerladen(f.zustand.stand, f.zustand.dateien, f.zustand.parameter); }, true},
    {"Jahresvorgaben", "Das Anlegen der Vorgabewerte der Sonderzahlungen", false,
     [](Zweifälle& f) { fs::resize_file(dateisuchen(f.user(), dateiname::sonderzahlung), 0); },
     [](Zweifälle& f) { jahresparameterladen(f.zustand.stand, f.zustand.dateien, f.zustand.parameter); },
     true},
    {"Fallbestand", "Die Ergänzung der Personalfälle des Jahres 2019", false,
     [](Zweifälle& f) {
         // Case 2 cut off in two files of other layers.
         for (const char* name : {"G2019P.7", "G2019R.3"})
             fs::resize_file(f.user() / name, Monatssatz::satzlaenge);
     },
     [](Zweifälle& f) { fallnamenladen(f.zustand, f.dienste); }},
};

ALLESODERNICHTSTABELLE(Vorgänge, vorgänge);

} // namespace

// The recalculation of all cases stopped by a failed write names the cases done and the one undone.
TEST(Allesodernichts, NeuberechnungNenntDieErledigtenFälle) {
    Ordnerstand neu;
    const auto stellen = schreibstellen(vorgänge[3], neu);
    std::size_t ersterzweiter = 0;
    // The first write of case 2: record 2 of a month file.
    for (std::size_t i = 0; i < stellen.size() && ersterzweiter == 0; ++i)
        if (stellen[i].anfang == Monatssatz::satzlaenge) ersterzweiter = i + 1;
    ASSERT_GT(ersterzweiter, 0u);
    Zweifälle f;
    vorgänge[3].vorbereiten(f);
    std::size_t zähler = 0;
    f.zustand.dateien.journal->störungsetzen([&](const fs::path&, std::uint64_t) {
        return ++zähler == ersterzweiter ? std::make_error_code(std::errc::no_space_on_device)
                                         : std::error_code{};
    });
    std::string text;
    try {
        vorgänge[3].ausführen(f);
    } catch (const Dateifehler& fehler) {
        text = fehler.what();
    }
    EXPECT_NE(text.find("Die Neuberechnung von Personalfall 2 (2019) wurde rückgängig gemacht"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("Personalfall 1 ist neu berechnet; Personalfall 2 und die folgenden sind unverändert."),
        std::string::npos)
        << text;
}

// A full disk in the recalculation of block model 6 puts every month back with the calculation, so
// the same choice again, on the month as stored, gives what a clean choice gives: May's flags of
// columns W and T included, which the rewritten later months would otherwise hand to May.
TEST(Allesodernichts, Blockmodell6NachSchreibfehlerWieOhne) {
    Zweifälle sauber;
    modell6gewählt(sauber);
    const Ordnerstand soll = sauber.bereich();

    Zweifälle f;
    aufstockungsfall(f);
    std::size_t zähler = 0;
    f.zustand.dateien.journal->störungsetzen([&](const fs::path&, std::uint64_t) {
        return ++zähler == 12 ? std::make_error_code(std::errc::no_space_on_device) : std::error_code{};
    });
    {
        Zeilendienste d(f);
        EXPECT_THROW(d.wählen(22, 6), Dateifehler);
    }
    f.zustand.dateien.journal->störungsetzen({});
    modell6gewählt(f);
    EXPECT_EQ(satzunterschiede(soll, f.bereich()), std::vector<std::string>{});
}

// Leaving model 6 for a model the line refuses: every month keeps model 6 and its flags.
TEST(Allesodernichts, AbgewiesenesVerlassenVonModell6LässtDieMonate) {
    Zweifälle f;
    modell6gewählt(f);
    const Ordnerstand vorher = f.bereich();
    Kastendienste(f).wählen(22, 4);
    EXPECT_EQ(satzunterschiede(vorher, f.bereich()), std::vector<std::string>{});
    ASSERT_FALSE(f.meldungen.aufrufe.empty());
    EXPECT_EQ(f.meldungen.aufrufe.back().titel, "Sorry");
    EXPECT_EQ(f.zustand.rechnung.zeilenauswahl[22], 6);
}

namespace {

// Ends the process as a kill would once `fall` cases are recalculated, between two case-years.
class Abbruchnachfall : public Neuberechnungsfortschritt {
public:
    explicit Abbruchnachfall(int fall) : fall_(fall) {}
    void fortschritt(int erledigt, int, const std::string&) override {
        if (erledigt == fall_) ::_exit(0);
    }

private:
    int fall_;
};

} // namespace

// The recalculation of all cases cut between two case-years: the first case is recalculated, the
// second is as it was, and the next opening of the files says that the recalculation was cut and is
// to run again.
TEST(Allesodernichts, NeuberechnungZwischenZweiFällenAbgebrochen) {
    Ordnerstand neu;
    schreibstellen(vorgänge[3], neu);
    Zweifälle f;
    vorgänge[3].vorbereiten(f);
    const Ordnerstand alt = f.falldateien();
    // The child ends itself after the first case; running through would end it with 1.
    ASSERT_EQ(imkindausführen([&] {
                  Abbruchnachfall fortschritt(1);
                  allefälleneuberechnen(f.zustand, f.dienste, f.rechner, fortschritt, false);
                  return 1;
              }),
              0);
    f.zustand.dateien.zurückgenommen.clear();
    jahröffnen(f.zustand);
    EXPECT_EQ(fallweiseunterschiede(alt, neu, f.falldateien()), std::vector<std::string>{});
    EXPECT_NE(satzunterschiede(alt, f.falldateien()), std::vector<std::string>{});
    EXPECT_EQ(f.zustand.dateien.zurückgenommen, std::vector<std::string>{neuberechnungunterbrochen});
    // Said once.
    f.zustand.dateien.zurückgenommen.clear();
    jahröffnen(f.zustand);
    EXPECT_EQ(f.zustand.dateien.zurückgenommen, std::vector<std::string>{});
}

// Two programs on one user area: the first is held in the middle of an operation on the records (a
// month store, the carry, the recalculation of all cases, a new case). The second's start leaves its
// journal and every file alone, says so and ends on "Abbrechen"; once the first has ended, every
// case file is the operation's result, record by record, and the next start has nothing to say.
TEST_P(Allesodernichts, ZweiterStartLässtDenLaufendenVorgangInRuhe) {
    const Vorgang& v = GetParam();
    Ordnerstand neu;
    const auto stellen = schreibstellen(v, neu);
    ASSERT_GE(stellen.size(), 2u);
    Zweifälle f;
    v.vorbereiten(f);
    Haltendeskind erster([&](const std::function<void()>& halt) {
        std::size_t zähler = 0;
        f.zustand.dateien.journal->störungsetzen([&](const fs::path&, std::uint64_t) {
            if (++zähler == (stellen.size() + 1) / 2) halt();
            return std::error_code{};
        });
        v.ausführen(f);
    });
    ASSERT_TRUE(erster.angehalten());
    const Ordnerstand mittendrin = ordnerinhalt(f.ordner.pfad());
    ASSERT_TRUE(fs::exists(vorgangsjournalpfad(f.user())));

    {
        Neustart zweiter;
        zweiter.meldungen.antworten = {antwortabbrechen};
        EXPECT_FALSE(zweiter.starten(f.ordner.pfad()));
        const auto texte = zweiter.texte("Anderes Programm");
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_NE(
            texte[0].find("Im Benutzerbereich „" + f.user().string() +
                          "“ arbeitet gerade ein anderes Programm (ein zweites Verdanto auf diesem oder "
                          "einem anderen Rechner): „" +
                          std::string(v.meldung)),
            std::string::npos)
            << texte[0];
        EXPECT_EQ(zweiter.meldungen.aufrufe.back().knoepfe, Knoepfe::wiederholenabbrechen);
    }
    EXPECT_EQ(unterschiede(ordnerinhalt(f.ordner.pfad()), mittendrin), std::vector<std::string>{});

    EXPECT_EQ(erster.fortsetzen(), 0);
    EXPECT_EQ(satzunterschiede(neu, f.bereich()), std::vector<std::string>{});
    Neustart dritter;
    ASSERT_TRUE(dritter.starten(f.ordner.pfad()));
    EXPECT_EQ(dritter.texte("Unterbrochener Vorgang"), std::vector<std::string>{});
    EXPECT_EQ(satzunterschiede(neu, f.bereich()), std::vector<std::string>{});
}

namespace {

struct Unanwendbaresjournal {
    const char* was;
    Journaleintrag eintrag; // after a sound one that puts back record 2 of the March file
    const char* grund;
    std::function<void(const fs::path& user, const fs::path& aussen)> vorbereiten;
};

} // namespace

// A journal the program cannot apply (an entry for a link, a folder, a name leaving the folder, a
// place beyond a file's end) does not block the user area: the start sets it aside and says so,
// names the files whose state is uncertain, and the next month store succeeds.
TEST(Allesodernichts, UnanwendbaresJournalHindertKeineSpeicherung) {
    const std::vector<Unanwendbaresjournal> fälle = {
        {"Verweis",
         {false, "Verweis.dat", 0, "alt"},
         "„Verweis.dat“ ist ein Verweis auf einen anderen Ort",
         [](const fs::path& user, const fs::path& aussen) {
             fs::create_symlink(aussen, user / "Verweis.dat");
         }},
        {"Ordner",
         {false, "Backup1", 0, "alt"},
         "„Backup1“ ist ein Ordner",
         [](const fs::path& user, const fs::path&) { fs::create_directories(user / "Backup1"); }},
        {"Hinauf", {false, "../aussen.dat", 0, "alt"}, "es nennt „../aussen.dat“", {}},
        {"Absolut", {true, "/aussen.dat", 0, {}}, "es nennt „/aussen.dat“", {}},
        {"JenseitsDesEndes",
         {false, "G2019I.5", 1u << 30, "alt"},
         "es nennt eine Stelle jenseits des Endes der Datei „G2019I.5“",
         {}},
    };
    for (const Unanwendbaresjournal& fall : fälle) {
        SCOPED_TRACE(fall.was);
        Zweifälle f;
        const fs::path aussen = f.ordner.datei("aussen.dat", "bleibt");
        if (fall.vorbereiten) fall.vorbereiten(f.user(), aussen);
        const Ordnerstand alt = f.falldateien();
        Journalbau bau("Die Berechnung von Personalfall 2 (März 2019)");
        const std::size_t länge = Monatssatz::satzlaenge;
        bau.eintrag({true, "G2019I.3", 2 * länge, {}})
            .eintrag({false, "G2019I.3", länge, std::string(länge, 'z')})
            .eintrag(fall.eintrag);
        f.ordner.datei("User001/.vorgangsjournal", bau.text());

        Neustart start;
        ASSERT_TRUE(start.starten(f.ordner.pfad()));
        start.zustand.dateien.allesschließen();
        const auto texte = start.texte("Unterbrochener Vorgang");
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_NE(
            texte[0].find("(„Die Berechnung von Personalfall 2 (März 2019)“) kann nicht ausgeführt werden: " +
                          std::string(fall.grund)),
            std::string::npos)
            << texte[0];
        EXPECT_NE(texte[0].find("teils den neuen Stand haben: „G2019I.3“"), std::string::npos) << texte[0];
        EXPECT_NE(texte[0].find("Abgelehntes-Vorgangsprotokoll.txt"), std::string::npos) << texte[0];
        EXPECT_EQ(satzunterschiede(alt, f.falldateien()), std::vector<std::string>{});
        EXPECT_EQ(Testordner::inhalt(aussen), "bleibt");
        EXPECT_EQ(Testordner::inhalt(f.user() / "Abgelehntes-Vorgangsprotokoll.txt"), bau.text());

        // The next month store.
        f.zustand.stand.bisdezember = false;
        f.betragtippen(3, 432100);
        EXPECT_NO_THROW(f.rechner.monatneuberechnen(f.zustand));
        EXPECT_NE(satzunterschiede(alt, f.falldateien()), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(vorgangsjournalpfad(f.user())));
    }
}

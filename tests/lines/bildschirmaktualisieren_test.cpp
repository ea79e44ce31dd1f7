#include "../calc/rechenfall.h"
#include "../casefiles/falldateienstand.h"
#include "../casefiles/fallhilfen.h"

#include "calc/monatsrechner.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"
#include "lines/bildschirmaktualisieren.h"

#include <gtest/gtest.h>

#include <map>

namespace verdanto {
namespace {

using test::Fensteraufzeichnung;
using test::Rechneraufzeichnung;

// A started user area whose display is the real refresh; the calculation records its calls.
struct Refreshumgebung {
    test::Testordner ordner;
    Programmzustand z;
    SkriptMeldungen meldungen;
    Rechneraufzeichnung rechner;
    Bildschirm bildschirm{meldungen};
    Fensteraufzeichnung fenster;
    Falldienste dienste{meldungen, rechner, bildschirm};
    int anzeigen = 0;

    Refreshumgebung() {
        std::filesystem::create_directories(ordner / "Texte");
        std::filesystem::create_directories(ordner / "Tarife");
        bildschirm.rechnerverbinden(rechner);
        bildschirm.beianzeige = [this] { ++anzeigen; };
        if (!programmstarten(z, dienste, fenster, ordner.pfad()))
            throw std::runtime_error(meldungen.letztertext());
    }
    std::filesystem::path monatsdatei(int monat) const {
        return ordner / "User001" / falldateiname(z.stand.arbeitsjahr, z.stand.arbeitsebene, monat);
    }
    void monatändern(int monat, const std::function<void(Monatssatz&)>& änderung) {
        Monatssatz satz = test::satzausdatei<Monatssatz>(monatsdatei(monat), 1);
        änderung(satz);
        test::satzindatei(monatsdatei(monat), 1, satz);
    }
};

// A month changed without carrying the change to December, then every month looked at: the refresh
// calculates each month to show it, but changes no byte of the user area's files (the settings
// record, which keeps the month shown, aside), nor writes the bytes the case files hold again.
TEST(Bildschirmaktualisieren, AnsehenNachRechnungOhneFortschreibungSchreibtNichts) {
    test::Rechenfall fall;
    Bildschirm bildschirm{fall.meldungen};
    bildschirm.rechnerverbinden(fall.rechner);
    fall.jahrrechnen([](Monatsrechnung&, int) {});
    fall.zustand.stand.bisdezember = false;
    fall.monatrechnen(0, [](Monatsrechnung& m, int) { test::eingabe(m, 7, 432100); });
    ASSERT_EQ(fall.gespeichert(0).werte[7], 432100);

    const auto dateistand = [&] {
        std::map<std::string, std::string> stand;
        for (const auto& e : std::filesystem::directory_iterator(fall.ordner / "User001")) {
            if (!e.is_regular_file() || e.path().filename() == "verdanto19.dim") continue;
            stand[e.path().filename().string()] = test::Testordner::inhalt(e.path());
        }
        return stand;
    };
    const Arbeitsstand& st = fall.zustand.stand;
    test::falldateienzurückdatieren(fall.ordner / "User001", st.arbeitsjahr, st.arbeitsebene);
    const auto vorher = dateistand();
    const auto fallvorher = test::falldateienstand(fall.ordner / "User001", st.arbeitsjahr, st.arbeitsebene);
    for (int monat = 0; monat <= 12; ++monat) {
        fall.zustand.rechnung.zeilenauswahl[20] = static_cast<std::int16_t>(monat);
        fall.zustand.rechnung.monatsanzeige = monat;
        bildschirm.bildschirmaktualisieren(fall.zustand);
    }
    const auto nachher = dateistand();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (const auto& [name, stand] : vorher)
        EXPECT_TRUE(nachher.at(name) == stand) << name << " beim Ansehen geschrieben";
    // Not even the bytes they hold are written into the case files again.
    EXPECT_EQ(test::geändert(fallvorher, test::falldateienstand(fall.ordner / "User001", st.arbeitsjahr,
                                                                st.arbeitsebene)),
              std::vector<std::string>{});
}

TEST(Bildschirmaktualisieren, JahresoptionZeigtDieSummenUndEndetImDezember) {
    Refreshumgebung u;
    for (int monat = 1; monat <= 12; ++monat)
        u.monatändern(monat, [monat](Monatssatz& s) { s.werte[24] = monat * 100; });
    u.z.rechnung.zeilenauswahl[20] = 12;
    u.anzeigen = 0;
    u.rechner.berechnet = 0;
    u.bildschirm.bildschirmaktualisieren(u.z);
    EXPECT_EQ(u.anzeigen, 2); // the year sums, then December
    EXPECT_EQ(u.z.rechnung.zeilenauswahl[20], 11);
    EXPECT_EQ(u.z.stand.aktmonat, 12);
    EXPECT_EQ(u.z.rechnung.zeilenwerte[24], 1200);
    EXPECT_EQ(u.rechner.berechnet, 1);
    EXPECT_NE(u.z.rechnung.monatsanzeige, 12); // December is a month again and may be stored
}

TEST(Bildschirmaktualisieren, JahresansichtSummiertDieMonate) {
    Refreshumgebung u;
    for (int monat = 1; monat <= 12; ++monat)
        u.monatändern(monat, [monat](Monatssatz& s) { s.werte[24] = monat * 100; });
    u.bildschirm.jahresansicht(u.z);
    EXPECT_EQ(u.z.rechnung.zeilenwerte[24], 7800);
    EXPECT_EQ(u.z.rechnung.monatsanzeige, 12);
}

TEST(Bildschirmaktualisieren, ReparaturenDesStammsatzesUndDesStufendatums) {
    Refreshumgebung u;
    const auto stamm =
        u.ordner / "User001" / falldateiname(u.z.stand.arbeitsjahr, u.z.stand.arbeitsebene, 13);
    Stammsatz s = test::satzausdatei<Stammsatz>(stamm, 1);
    s.versorgungsmonat = 13;
    s.versorgungsbeginn = 2011;
    s.versorgungsbezugswert = 123456;
    test::satzindatei(stamm, 1, s);
    u.monatändern(1, [](Monatssatz& m) { m.dienstalterdatum = "01.02.   "; });
    u.z.rechnung.zeilenauswahl[20] = 0;
    u.bildschirm.bildschirmaktualisieren(u.z);
    EXPECT_EQ(u.z.rechnung.aktstammsatz.versorgungsmonat, 12);
    EXPECT_EQ(u.z.rechnung.aktstammsatz.versorgungsbeginn, 2005);
    EXPECT_EQ(u.z.rechnung.aktstammsatz.versorgungsbezugswert, 0);
    EXPECT_EQ(u.z.rechnung.aktmonatssatz.dienstalterdatum, std::string(10, ' '));
}

TEST(Bildschirmaktualisieren, TeiltSteuertabelleUndKvSatzVorDenBeschriftungen) {
    Refreshumgebung u;
    u.monatändern(1, [](Monatssatz& m) {
        m.auswahl[33 - 1] = 9;
        m.auswahl[37 - 1] = 57;
        m.auswahl[52 - 1] = 0;
    });
    u.z.rechnung.zeilenauswahl[20] = 0;
    u.bildschirm.bildschirmaktualisieren(u.z);
    EXPECT_EQ(u.z.rechnung.zeilenauswahl[50], 1);
    EXPECT_EQ(u.z.rechnung.zeilenauswahl[51], 1);
    EXPECT_EQ(u.z.rechnung.zeilenauswahl[52], 1);
    EXPECT_EQ(u.z.rechnung.zeilenauswahl[53], 28);
    EXPECT_EQ(u.bildschirm.bild().beschriftung[51], u.bildschirm.zeilen().zeilen[51].beschriftung);
}

TEST(Bildschirmaktualisieren, FallnameAlsBeschriftungDerZeile0) {
    Refreshumgebung u;
    u.z.rechnung.zeilenauswahl[20] = 0;
    u.bildschirm.bildschirmaktualisieren(u.z);
    ASSERT_TRUE(u.bildschirm.bild().beschriftung[0]);
    EXPECT_EQ(*u.bildschirm.bild().beschriftung[0], "Personalfall 1");
}

TEST(Folgemonateneuberechnen, VomMaerzBisDezemberUndZurueck) {
    Refreshumgebung u;
    u.z.rechnung.zeilenauswahl[20] = 2;
    u.rechner.berechnet = 0;
    u.bildschirm.folgemonateneuberechnen(u.z);
    EXPECT_EQ(u.rechner.berechnet, 11); // March .. December, then March again
    EXPECT_EQ(u.z.rechnung.zeilenauswahl[20], 2);
    EXPECT_EQ(u.z.stand.aktmonat, 3);
}

TEST(Folgemonateneuberechnen, ImDezemberZweimal) {
    Refreshumgebung u;
    u.z.rechnung.zeilenauswahl[20] = 11;
    u.rechner.berechnet = 0;
    u.bildschirm.folgemonateneuberechnen(u.z);
    EXPECT_EQ(u.rechner.berechnet, 2);
    EXPECT_EQ(u.z.stand.aktmonat, 12);
}

TEST(Bildschirmaktualisieren, RegelziffernAusDenZahlungsmerkmalen) {
    test::Testordner ordner;
    std::filesystem::create_directories(ordner / "Texte");
    std::filesystem::create_directories(ordner / "Tarife");
    SkriptMeldungen meldungen;
    Bildschirm bildschirm{meldungen};
    Monatsrechnungsdienst rechner(meldungen, bildschirm);
    bildschirm.rechnerverbinden(rechner);
    Fensteraufzeichnung fenster;
    Programmzustand z;
    Falldienste dienste{meldungen, rechner, bildschirm};
    ASSERT_TRUE(programmstarten(z, dienste, fenster, ordner.pfad()));
    const auto datei = ordner / "User001" / falldateiname(z.stand.arbeitsjahr, z.stand.arbeitsebene, 1);
    Monatssatz satz = test::satzausdatei<Monatssatz>(datei, 1);
    satz.zahlungsmerkmale[0] = "12a4  ";
    test::satzindatei(datei, 1, satz);
    z.rechnung.zeilenauswahl[20] = 0;
    bildschirm.bildschirmaktualisieren(z);
    const auto& ziffern = rechner.stand().schlüssel.regelziffern[0];
    EXPECT_EQ((std::array<int, 6>{ziffern[1], ziffern[2], ziffern[3], ziffern[4], ziffern[5], ziffern[6]}),
              (std::array<int, 6>{1, 2, 0, 4, 0, 0}));
}

} // namespace
} // namespace verdanto

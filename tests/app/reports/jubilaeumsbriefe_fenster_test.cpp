// The jubilee letters through the print preview: refused without a service start, opened in the
// preview otherwise, saved as PDF and read back with pdftotext.

#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "app/reports/jubilaeumsbriefe_fenster.h"
#include "assistants/jubilee/jubilaeumsblatt.h"
#include "platform/druck/vorschauansicht.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <filesystem>

namespace verdanto {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

class Jubilaeumsbrieftest : public test::Programmtest {
protected:
    void SetUp() override { starten(true); }

    // Born 15.05.1960, service pay from 01.09.1985, a prior period 01.09.1980 to 31.08.1985.
    void ausfüllen(Jubiläumsblatt& b) {
        for (const auto& [i, text] : std::vector<std::pair<int, std::string>>{
                 {0, "15.05.1960"}, {1, "01.09.1985"}, {2, "01.09.1980"}, {3, "31.08.1985"}}) {
            Jdaergebnis e = b.datumauswerten(i, text);
            while (e.fokus && e.fokus->auswerten) {
                const int weiter = e.fokus->index;
                e = b.datumauswerten(weiter, b.datum(weiter));
            }
        }
        b.bemerkungsetzen(1, "Stadtverwaltung Musterstadt");
    }

    FesteUhr uhr{2019y / December / 31d};
};

TEST_F(Jubilaeumsbrieftest, OhneDienstbeginnMeldungUndKeineVorschau) {
    Jubiläumsblatt b(uhr);
    b.laden(Jubiläumssatz{}, "", "");
    for (Jubiläumsbrief brief : {Jubiläumsbrief::beschäftigungszeit, Jubiläumsbrief::bescheid}) {
        meldungen.aufrufe.clear();
        EXPECT_EQ(jubiläumsbriefzeigen(*programm, b, brief), nullptr);
        ASSERT_EQ(meldungen.aufrufe.size(), 1u);
        EXPECT_EQ(meldungen.aufrufe[0].text, "Bitte vorher Daten eingeben");
        EXPECT_EQ(meldungen.aufrufe[0].titel, "Dateneingabe fehlt");
        EXPECT_EQ(programm->vorschau().vorschau(), nullptr);
    }
}

TEST_F(Jubilaeumsbrieftest, BeideBriefeInDerVorschauUndAlsPdf) {
    programm->zustand.stand.akteinstellungssatz.dienstherr = "Stadt Musterstadt";
    programm->zustand.stand.akteinstellungssatz.abrechnungsstelle = "Personalamt";
    programm->zustand.stand.akteinstellungssatz.vorgabedatum = "14.12.2026";
    Stammsatz& s = programm->zustand.rechnung.aktstammsatz;
    s.anredecode = std::string("c");
    s.anschriftzeile1 = std::string("Hauptstr. 1");
    s.anschriftzeile2 = std::string("12345 Musterstadt");
    s.dienstanschrift = std::string("Bauamt, Zimmer 3");
    Jubiläumsblatt b(uhr);
    b.laden(Jubiläumssatz{}, "", "");
    ausfüllen(b);
    const Jubiläumssatz vorher = b.satzbilden();

    struct Fall {
        Jubiläumsbrief brief;
        const char* datei;
        std::vector<std::string> teile;
    };
    const std::vector<Fall> fälle{
        {Jubiläumsbrief::beschäftigungszeit,
         "beschaeftigungszeit.pdf",
         {"Ihre Beschäftigungszeit zum Stichtag am 31.12.2019", "Frau",
          "Dienstanschrift:", "39 Jahre, 4 Monate und 0 Tage und setzt sich wie folgt zusammen:",
          "1. Anrechenbare Zeiten bei früheren Dienstherren", "vom 01.09.1985 bis 31.12.2019",
          "3. Beschäftigungszeiten insgesamt", "4. Nicht zu berücksichtigende Zeiten", "Keine",
          "5. Maßgebliche Beschäftigungszeit", "Sachlich und rechnerisch richtig:", "Festgestellt:"}},
        {Jubiläumsbrief::bescheid,
         "jubilaeumsbescheid.pdf",
         {"Festsetzung des Beginns Ihres Jubiläumsdienstalters", "01.09.1980.",
          "Berechnung:", "1. Dienstbezüge bei uns ab (Regelbeginn des JDA)", "Stadtverwaltung Musterstadt",
          "Regelaltersgrenze: Vollendung von 66 Jahren und 4 Monaten", "erreicht mit Ablauf des 14.09.2026",
          "Voraussichtlicher Beginn des Ruhestands 01.10.2026", "25-jähriges Dienstjubiläum",
          "Sachlich und rechnerisch richtig:", "Festgestellt:"}},
    };
    for (const Fall& fall : fälle) {
        Druckvorschau* v = jubiläumsbriefzeigen(*programm, b, fall.brief);
        ASSERT_NE(v, nullptr) << meldungen.letztertext();
        test::ereignisseabarbeiten();
        const fs::path pdf = ordner / fall.datei;
        fs::remove(pdf);
        ASSERT_TRUE(v->ansicht().pdfspeichern(pdf.string())) << meldungen.letztertext();
        test::pdfseitenbilder(pdf, 1, 2);
        // pdftotext -layout keeps runs of blanks as they fall: compare with single blanks.
        std::string text = test::pdftext(pdf.string());
        std::string einfach;
        for (char c : text)
            if (!(c == ' ' && !einfach.empty() && einfach.back() == ' ')) einfach += c;
        for (const std::string& teil : fall.teile)
            EXPECT_NE(einfach.find(teil), std::string::npos) << teil << "\n" << text;
        v->close();
        test::ereignisseabarbeiten();
    }
    EXPECT_EQ(b.satzbilden(), vorher);
}

} // namespace
} // namespace verdanto

// The three printouts of the employer cost window written as PDF, in the cost-centre view of the
// small user area: their text as pdftotext lays it out, the faces embedded (Courier New and Arial
// through their metric-compatible Liberation faces), and page 1 rendered (druckausgabe/) for looking
// at.

#include "kostenbestand.h"

#include "../../platform/druck/druckpruefung.h"
#include "platform/druck/pdfflaeche.h"
#include "reports/costs/kostenlistendruck.h"
#include "reports/costs/kostenmonatsdruck.h"
#include "reports/costs/leistungsentgeltdruck.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace verdanto;
using namespace verdanto::test;
using namespace verdanto::druckpruefung;

namespace {

TEST_F(Kostenbestand, DreiAusdruckeAlsPdf) {
    anwendungsicherstellen();
    Kostenaufstellung a = geladen();
    Kostenfortschritt still;
    a.kostenstellengruppieren(still);
    const Kostendruckkopf kopf{zeichenfeld("Stadt Musterhausen", 39),
                               zeichenfeld("Personalamt", 40),
                               std::string(20, ' '),
                               "14.12.2026",
                               "09:17",
                               2019,
                               ebeneplan};
    const Kostendruckdaten daten = kostendruckdatenbilden(a, kopf, false);
    struct Fall {
        const char* name;
        void (*bericht)(Zeichenflaeche&, const Kostendruckdaten&);
        std::vector<std::string> texte;
    };
    const Fall fälle[] = {
        {"kostenmonatsdruck",
         &monatsblattdrucken,
         {"M O N A T S G E H Ä L T E R", "(Monate einzeln)", "P E R S O N A L F Ä L L E", "JANUAR", "Summe",
          "SUMME", "48.000,00"}},
        {"kostengehaelterdruck",
         &gehälterlistedrucken,
         {"A U F S U M M I E R U N G", "J A H R E S G E H Ä L T E R", "Verwaltungsfal", "Summe",
          "GESAMTSUMME", "48.000,00"}},
        {"kostenleistungsentgeltdruck",
         &leistungsentgeltlistedrucken,
         {"L E I S T U N G S E N T G E L T E   2 0 1 9", "Gemischt", "Verwaltungsfall", "Summe",
          "GESAMTSUMME", "60,00"}},
    };
    for (const Fall& fall : fälle) {
        SkriptMeldungen meldungen;
        const std::string pfad = ausgabepfad(std::string(fall.name) + ".pdf");
        {
            PdfFlaeche pdf(pfad, meldungen);
            fall.bericht(pdf, daten);
            EXPECT_TRUE(pdf.geschrieben()) << fall.name << meldungen.letztertext();
        }
        const std::string text = pdftext(pfad);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << fall.name;
        for (const std::string& teil : fall.texte)
            EXPECT_NE(text.find(teil), std::string::npos) << fall.name << ": " << teil << "\n" << text;
        const std::vector<std::string> schriften = pdfschriften(pfad);
        for (const char* schrift : {"LiberationMono-Bold", "LiberationSans"}) {
            if (fall.bericht == &monatsblattdrucken && std::string(schrift) == "LiberationSans") continue;
            EXPECT_NE(std::find(schriften.begin(), schriften.end(), schrift), schriften.end())
                << fall.name << ": " << schrift;
        }
        const QImage bild = pdfbild(pfad, 1, 60);
        ASSERT_FALSE(bild.isNull()) << fall.name;
        EXPECT_GT(bild.width(), bild.height()) << fall.name << ": landscape";
    }
}

} // namespace

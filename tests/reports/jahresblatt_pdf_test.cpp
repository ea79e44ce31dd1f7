// The printed annual sheets as PDF: the full sheet of monthly salaries with the minimum-base mark and
// closing text on A4, and on lower paper over two pages with the head repeated.

#include "../platform/druck/druckpruefung.h"
#include "platform/druck/pdfflaeche.h"
#include "reports/annual/jahresblaetter.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace verdanto;
using namespace verdanto::druckpruefung;

namespace {

// Every row of the table holds row + 1 euros a month; January's pension base 150,00 in a month of
// pension code 3.
Jahresblatt vollesblatt() {
    Jahrestabelle t(43);
    for (int z = 0; z <= 42; ++z)
        for (int m = 1; m <= 12; ++m)
            t.wert(m, z) = Waehrung::vonganz(z + 1);
    t.wert(1, 19) = Waehrung::vonganz(150);
    t.rentenkennzeichen[1] = true;
    t.texte.gruppentexte.fill("E 9a");
    t.texte.steuerklassentexte.fill("I/0");
    jahresspaltebilden(t, 0, 42, Monatsmodus::einzeln);
    Übersichtsfalltexte x;
    x.fallname = "Beispiel, Berta";
    for (std::size_t k = 0; k < x.optionstexte.size(); ++k)
        x.optionstexte[k] = "Zeile " + std::to_string(k);
    x.dienstverhältnis = 10;
    x.auswahl[4] = 10;
    x.zusatzbeitragsatz = 0.9;
    Jahresblattangaben a;
    a.arbeitsjahr = 2019;
    a.dienstherr = "Stadt Musterhausen";
    a.abrechnungsstelle = "Personalamt";
    a.erstelltam = "erstellt am 15.01.2020";
    a.abrechnungszusatz = "Rückfragen an das Personalamt$Zimmer 12";
    return ansicht(t, x, a);
}

std::string schreiben(const std::string& name, const Jahresblatt& blatt, Seitenformat format) {
    SkriptMeldungen meldungen;
    const std::string pfad = ausgabepfad(name + ".pdf");
    PdfFlaeche pdf(pfad, meldungen, format);
    jahresblattdrucken(pdf, blatt);
    pdf.dokumentbeenden();
    EXPECT_TRUE(pdf.geschrieben()) << name;
    return pfad;
}

} // namespace

TEST(JahresblattPdf, VollesBlattAufA4UndNiedrigerBogen) {
    anwendungsicherstellen();
    const Jahresblatt blatt = vollesblatt();
    const std::string a4 = schreiben("jahresblatt_a4", blatt, {});
    const std::string text = pdftext(a4);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << text;
    EXPECT_FALSE(pdfbild(a4, 1, 80).isNull());
    // pdftotext closes up the letter-spaced captions.
    EXPECT_TRUE(inreihenfolge(text, {"Stadt Musterhausen", "BEISPIEL, BERTA - Monatsgehälter", "JAN.", "2019",
                                     "Entg.Gruppe", "E 9a", "Zeile 7", "BRUTTOGEHALT", "150,00 *)",
                                     "Zeile 44", "AUSZAHLUNG", "*) Der Beschäftigte ergänzt",
                                     "Rückfragen an das Personalamt", "Zimmer 12"}))
        << text;

    // Paper as wide as A4 but lower (180 mm across when landscape): the rows go on to a second page.
    Seitenformat niedrig;
    niedrig.breite = 180.0 / 25.4 * twipsjezoll;
    const std::string klein = schreiben("jahresblatt_niedrig", blatt, niedrig);
    const std::string seiten = pdftext(klein);
    ASSERT_EQ(std::count(seiten.begin(), seiten.end(), '\f'), 2) << seiten;
    for (int s = 1; s <= 2; ++s) {
        EXPECT_FALSE(pdfbild(klein, s, 80).isNull());
        EXPECT_NE(pdftext(klein, s).find("BEISPIEL, BERTA - Monatsgehälter"), std::string::npos) << s;
        EXPECT_NE(pdftext(klein, s).find("DEZ."), std::string::npos) << s;
    }
    EXPECT_NE(pdftext(klein, 2).find("AUSZAHLUNG"), std::string::npos);
}

// The printouts of the employer cost window, driven as a user does: "Monate", "Gehälter" (with the
// page-break question in the cost-centre view) and "Leistungsentgelt drucken" open the print
// preview in landscape; from there each goes into a PDF.

#include "../programmtest.h"

#include "../pdfhilfen.h"

#include "app/befehle_fenster.h"
#include "basis/textfeld.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/fallzuruecksetzen.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/fotos.h"
#include "platform/ui/optionsknopf.h"
#include "reports/costs/kostenfenster_fenster.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QAbstractButton>

#include <filesystem>

namespace verdanto {
namespace {

using test::ereignisseabarbeiten;

class Kostendrucktest : public test::Programmtest {
protected:
    void SetUp() override {
        test::Programmtest::SetUp();
        starten(true);
        Programmzustand& z = programm->zustand;
        for (int n = 0; n < 2; ++n)
            fallhinzufügen();
        Arbeitsstand& st = z.stand;
        st.fallnamen[1] = "Erika Mustermann-Lüdenscheid";
        st.fallnamen[2] = "Hans Beamter";
        st.kostenstellenliste[5] = zeichenfeld("Bauhof", 35);
        st.akteinstellungssatz.dienstherr = zeichenfeld("Stadt Musterhausen", 39);
        st.akteinstellungssatz.abrechnungsstelle = zeichenfeld("Personalamt", 40);
        // Case 2: an employee with 2.500,00 a month in cost centre 5; case 3: a civil servant with
        // 3.000,00 and 25,00 performance pay a month, without cost centre.
        for (int m = 1; m <= 12; ++m) {
            Monatssatz s = satzholen<Monatssatz>(z.dateien.monat(m), 2);
            s.auswahlelement(4) = 10;
            s.auswahlelement(27) = 5;
            s.werte[22] = 250000;
            satzablegen(z.dateien.monat(m), 2, s);
            Monatssatz b = satzholen<Monatssatz>(z.dateien.monat(m), 3);
            b.auswahlelement(4) = 3;
            b.auswahlelement(27) = 0;
            b.werte[22] = 300000;
            b.zusatzleistungsmerker[11 - 7] = 1;
            b.zusatzleistungen[11 - 7] = 2500;
            satzablegen(z.dateien.monat(m), 3, b);
        }
        ereignisseabarbeiten();
        meldungen.aufrufe.clear();
    }

    void fallhinzufügen() {
        Programmzustand& z = programm->zustand;
        Arbeitsstand& st = z.stand;
        const int gemerkt = st.fallnummer;
        st.fallanzahl += 1;
        st.fallnamen.resize(static_cast<std::size_t>(st.fallanzahl));
        st.fallreihenfolge.resize(static_cast<std::size_t>(st.fallanzahl));
        st.fallnamen.back() = standardfallname(st.fallanzahl);
        st.fallnummer = st.fallanzahl;
        fallanlegen(z, programm->falldienste);
        st.fallnummer = gemerkt;
        fallmonatholen(z, programm->falldienste);
    }

    Kostenfenster& öffnen() {
        klicken("extra27");
        ereignisseabarbeiten();
        for (QWidget* w : fenster().findChildren<QWidget*>())
            if (auto* f = dynamic_cast<Kostenfenster*>(w); f && !f->istentladen()) return *f;
        throw std::runtime_error("kein Kostenfenster");
    }
    static ui::Optionsknopf& option(Kostenfenster& f, const char* name) {
        auto* o = f.findChild<ui::Optionsknopf*>(name);
        if (!o) throw std::runtime_error(name);
        return *o;
    }
    void drücken(Kostenfenster& f, const char* name) {
        auto* k = f.findChild<QAbstractButton*>(name);
        if (!k) throw std::runtime_error(name);
        k->click();
        ereignisseabarbeiten();
    }
    Druckvorschau* vorschau() { return programm->vorschau().vorschau(); }
    const Bildschirmflaeche& blatt() { return vorschau()->ansicht().blatt(); }
    int köpfe(std::string_view titel) {
        int n = 0;
        for (const Textlauf& t : blatt().texte())
            if (t.text.starts_with(titel)) ++n;
        return n;
    }
    // The PDF's text; page 1 as a picture for looking at it.
    std::string pdf(const std::string& name) {
        const std::filesystem::path pfad = std::filesystem::path(programm->zustand.stand.userpfad()) / name;
        EXPECT_TRUE(vorschau()->ansicht().pdfspeichern(pfad.string())) << meldungen.letztertext();
        if (const char* ordner = std::getenv("VERDANTO_FOTOORDNER")) {
            const std::filesystem::path bild = std::filesystem::path(ordner) / name;
            std::filesystem::copy_file(pfad, bild, std::filesystem::copy_options::overwrite_existing);
            test::pdfseitenbilder(bild, 1, 1);
        }
        return test::pdftext(pfad.string());
    }
};

TEST_F(Kostendrucktest, MonateOeffnetDieVorschauQuerUndLaesstBeideOptionenFrei) {
    Kostenfenster& f = öffnen();
    drücken(f, "Druckenopt0");
    ASSERT_NE(vorschau(), nullptr) << meldungen.letztertext();
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(vorschau()->titel(), "Monatsgehälter");
    ASSERT_EQ(blatt().seiten().size(), 1u);
    EXPECT_EQ(blatt().seiten()[0].ausrichtung, Ausrichtung::querformat);
    EXPECT_FALSE(option(f, "Druckenopt0").wert());
    EXPECT_FALSE(option(f, "Druckenopt1").wert());
    test::fotosichern(*vorschau(), "kostenmonatsdruck_vorschau");
    const std::string text = pdf("kostenmonatsdruck.pdf");
    for (const char* teil : {"M O N A T S G E H Ä L T E R", "(Monate einzeln)", "Stadt Musterhausen",
                             "JANUAR", "2.500,00", "Summe", "SUMME", "36.000,00"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
}

TEST_F(Kostendrucktest, GehaelterInFallreihenfolgeFragtNicht) {
    Kostenfenster& f = öffnen();
    drücken(f, "Druckenopt1");
    ASSERT_NE(vorschau(), nullptr) << meldungen.letztertext();
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_FALSE(f.seitenwechsel());
    EXPECT_FALSE(option(f, "Druckenopt1").wert());
    EXPECT_EQ(blatt().seiten()[0].ausrichtung, Ausrichtung::querformat);
    const std::string text = pdf("kostengehaelterdruck.pdf");
    for (const char* teil : {"A U F S U M M I E R U N G", "für alle Kostenstellen", "Erika Musterma",
                             "GESAMTSUMME", "30.000,00", "36.000,00"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
}

TEST_F(Kostendrucktest, GehaelterNachKostenstellenMitJaSeitenwechsel) {
    Kostenfenster& f = öffnen();
    drücken(f, "sortierenopt1");
    meldungen.antworten = {antwortja};
    drücken(f, "Druckenopt1");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Seitenwechsel?");
    EXPECT_EQ(meldungen.aufrufe[0].knoepfe, Knoepfe::janeinabbrechen);
    ASSERT_NE(vorschau(), nullptr);
    EXPECT_TRUE(f.seitenwechsel());
    // Two cost centres: the cases without one, and "Bauhof"; a page and a head each.
    ASSERT_EQ(blatt().seiten().size(), 2u);
    EXPECT_EQ(köpfe("A U F S U M M I E R U N G"), 2);
    EXPECT_TRUE(blatt().textfindenmit("für Personalfälle ohne Kostenstelle"));
    const auto bauhof = blatt().textfindenmit("für Bauhof");
    ASSERT_TRUE(bauhof);
    EXPECT_EQ(bauhof->seite, 2);
    for (const Seite& s : blatt().seiten())
        EXPECT_EQ(s.ausrichtung, Ausrichtung::querformat);
    test::fotosichern(*vorschau(), "kostengehaelterdruck_vorschau");
    const std::string text = pdf("kostengehaelterdruck_seiten.pdf");
    for (const char* teil :
         {"A U F S U M M I E R U N G", "Hans Beamter", "Summe", "GESAMTSUMME", "für Bauhof"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;

    // The performance-pay listing keeps the page breaks of the last salary listing.
    drücken(f, "LEDruck");
    ASSERT_NE(vorschau(), nullptr);
    EXPECT_EQ(vorschau()->titel(), "Leistungsentgelte");
    EXPECT_EQ(blatt().seiten().size(), 2u);
    EXPECT_EQ(köpfe("L E I S T U N G S E N T G E L T E   2 0 1 9"), 2);
    int fragen = 0;
    for (const auto& aufruf : meldungen.aufrufe)
        if (aufruf.titel == "Seitenwechsel?") ++fragen;
    EXPECT_EQ(fragen, 1) << "the performance-pay listing asks nothing; " << meldungen.letztertext();
}

TEST_F(Kostendrucktest, AbbrechenOeffnetNichtsUndLaesstGehaelterGewaehlt) {
    Kostenfenster& f = öffnen();
    drücken(f, "sortierenopt1");
    meldungen.antworten = {antwortabbrechen};
    drücken(f, "Druckenopt1");
    EXPECT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(vorschau(), nullptr);
    EXPECT_TRUE(option(f, "Druckenopt1").wert());
    EXPECT_FALSE(f.seitenwechsel());

    // No: one page, no breaks; then the performance-pay listing has none either.
    meldungen.antworten = {antwortnein};
    drücken(f, "Druckenopt1");
    ASSERT_NE(vorschau(), nullptr);
    EXPECT_FALSE(f.seitenwechsel());
    EXPECT_EQ(blatt().seiten().size(), 1u);
    EXPECT_FALSE(option(f, "Druckenopt1").wert());
}

TEST_F(Kostendrucktest, LeistungsentgeltAlsPdf) {
    Kostenfenster& f = öffnen();
    drücken(f, "sortierenopt1");
    drücken(f, "LEDruck");
    ASSERT_NE(vorschau(), nullptr) << meldungen.letztertext();
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    ASSERT_EQ(blatt().seiten().size(), 1u);
    EXPECT_EQ(blatt().seiten()[0].ausrichtung, Ausrichtung::querformat);
    test::fotosichern(*vorschau(), "kostenleistungsentgeltdruck_vorschau");
    const std::string text = pdf("kostenleistungsentgeltdruck.pdf");
    for (const char* teil : {"L E I S T U N G S E N T G E L T E", "Hans Beamter",
                             "Erika Mustermann-Lüdenscheid", "36.000,00", "300,00", "Summe", "GESAMTSUMME"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
}

} // namespace
} // namespace verdanto

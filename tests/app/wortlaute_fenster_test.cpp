// What the lines, lists and windows call things, on a laptop screen of 1024 x 768: the Hessian special
// payment by the law's name, an insurer's whole name, a civil servant's freedom from the unemployment
// insurance for its own reason, no fund row for a civil servant without a fund, no empty row below a
// step list, and a year sheet's PDF named by its year.

#include "../platform/fotos.h"
#include "laptoptest.h"

#include "basis/textfeld.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/gitter.h"
#include "platform/ui/textfeld.h"
#include "reports/annual/jahresuebersicht_fenster.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QFontMetrics>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace verdanto {
namespace {

class Wortlautetest : public test::Laptoptest {
protected:
    // The caption of a line's option button, checked to be shown whole.
    std::string ganzebeschriftung(const std::string& name) {
        auto& knopf = element<ui::Befehlsknopf>(name);
        EXPECT_TRUE(knopf.isVisible()) << name;
        EXPECT_EQ(knopf.text().toStdString(), knopf.beschriftung()) << name << " is shortened";
        EXPECT_LE(knopf.fontMetrics().horizontalAdvance(knopf.text()), knopf.beschriftungsbreite())
            << name << ": " << knopf.beschriftung();
        return knopf.beschriftung();
    }
    // The options in every month of the case, each month calculated.
    void jahrsetzen(const std::map<int, int>& optionen) {
        for (int monat = 0; monat < 12; ++monat) {
            drücken("Mon" + std::to_string(monat));
            fallsetzen(optionen);
        }
    }
    Jahresübersichtfenster* übersicht() {
        Jahresübersichtfenster* gefunden = nullptr;
        for (QWidget* w : fenster().findChildren<QWidget*>())
            if (auto* f = dynamic_cast<Jahresübersichtfenster*>(w); f && !f->istentladen()) gefunden = f;
        return gefunden;
    }
};

// Hessen pays its Sonderzahlung with every month (Grundbetrag 5 %, Sonderbetrag 2,13 EUR a child,
// §§ 2, 5, 6 HSZG) and in July the jährlicher Festbetrag of 166,17 EUR to A 2 to A 8 (§ 7 HSZG): line 17
// names the monthly payment so, and line 18 of a Hessian A 8 in July holds the law's amount.
TEST_F(Wortlautetest, HessischeSonderzahlung) {
    if (!auflaptop()) return;
    drücken("Mon6");
    fallsetzen({{2, 7}, {4, 0}, {5, 8}, {7, 0}, {8, 0}, {17, 2}, {18, 0}});
    EXPECT_EQ(ganzebeschriftung("z17"), "Monatl. Sonderzahlung (2 Kinder)");
    EXPECT_EQ(m().zeilenwerte[18], 16617);
    EXPECT_EQ(element<ui::Textfeld>("t18").inhalt(), "166,17");
    test::fotosichern(fenster(), "hessen_sonderzahlung_juli_1024");
}

// Line 33 (the insurer) shows the insurer's whole name.
TEST_F(Wortlautetest, KrankenkasseGanz) {
    if (!auflaptop()) return;
    fallsetzen({{2, 6}, {4, 12}, {5, 7}, {46, 6}});
    EXPECT_EQ(ganzebeschriftung("z46"), "AOK Rheinland/Hamburg - Hamburg");
    test::fotosichern(fenster(), "krankenkasse_ganz_1024");
}

// A civil servant is free of the unemployment insurance as a civil servant (§ 27 Abs. 1 Nr. 1 SGB III),
// not as a small job: line 40 and the employer-cost view say so, and the employer-cost view shows no
// row of pay liable to a supplementary pension fund he does not have. An employee's line 40 keeps
// the small job's wording for the same option.
TEST_F(Wortlautetest, BeamterOhneArbeitslosenversicherungUndOhneZusatzversorgung) {
    if (!auflaptop()) return;
    jahrsetzen({{2, 3}, {4, 0}, {5, 9}, {7, 4}, {8, 0}, {25, 0}, {38, 4}, {39, 1}, {40, 2}, {46, 35}});
    EXPECT_EQ(ganzebeschriftung("z40"), "Keine AV (Beamte versicherungsfrei)");
    test::fotosichern(fenster(), "beamter_zeile40_1024");

    drücken("extra48");
    Jahresübersichtfenster* ag = übersicht();
    ASSERT_NE(ag, nullptr) << meldungen.letztertext();
    ASSERT_EQ(ag->zustand().ansicht, 41);
    auto& g = *ag->findChild<ui::Gitter*>("MSFlexGrid1");
    std::vector<std::string> beschriftungen;
    for (int r = 0; r < g.zeilen(); ++r)
        beschriftungen.emplace_back(trimmen(g.text(r, 0)));
    EXPECT_EQ(beschriftungen.at(28), "Keine AV (Beamte versicherungsfrei)");
    for (const std::string& b : beschriftungen) {
        EXPECT_EQ(b.find("geringfügig"), std::string::npos) << b;
        EXPECT_EQ(b.find("ATV-pflichtig"), std::string::npos) << b;
    }
    EXPECT_EQ(beschriftungen.at(21), "RV-pflichtiges Entgelt");
    EXPECT_EQ(beschriftungen.at(23), "Krankenkasse");
    test::fotosichern(*ag, "agaufwand_beamter_1024");
    ag->close();
    test::ereignisseabarbeiten();

    // An employee with the same option of line 40 is a small job.
    drücken("Mon0");
    fallsetzen({{2, 10}, {4, 26}, {40, 2}});
    EXPECT_EQ(ganzebeschriftung("z40"), "Keine AV (geringfügig beschäftigt)");
}

// TVöD VKA E 8: the step list ends with "Basisentgelt lt. Eingabe", no empty row below it.
TEST_F(Wortlautetest, StufenlisteOhneLeereZeile) {
    if (!auflaptop()) return;
    fallsetzen({{2, 10}, {4, 12}, {5, 7}, {7, 2}});
    drücken("z7");
    auto& g = element<ui::Gitter>("zgrid");
    ASSERT_TRUE(g.isVisible());
    std::vector<std::string> reihen;
    for (int r = 0; r < g.zeilen(); ++r)
        reihen.emplace_back(trimmen(g.text(r, 1)));
    ASSERT_FALSE(reihen.empty());
    EXPECT_EQ(reihen.back(), "Basisentgelt lt. Eingabe");
    for (const std::string& r : reihen)
        EXPECT_FALSE(r.empty());
    test::fotosichern(fenster(), "stufenliste_tvoed_vka_e8_1024");
}

// The year sheets of the annual overview are offered as PDFs named by the year, whatever month the
// main window shows.
TEST_F(Wortlautetest, JahresblattHeisstNachDemJahr) {
    if (!auflaptop()) return;
    drücken("Mon0");
    const std::string fall(trimmen(z().stand.fallnamen.at(0)));
    for (const auto& [icon, titel] :
         {std::pair{"extra48", "Arbeitgeberaufwand"}, std::pair{"extra46", "Monatsgehälter"}}) {
        drücken(icon);
        Jahresübersichtfenster* f = übersicht();
        ASSERT_NE(f, nullptr) << icon << ": " << meldungen.letztertext();
        klicken(*f->findChild<QWidget*>("SSCommand3"));
        test::ereignisseabarbeiten();
        Druckvorschau* vorschau = programm->vorschau().vorschau();
        ASSERT_NE(vorschau, nullptr) << meldungen.letztertext();
        EXPECT_EQ(std::filesystem::path(vorschau->ansicht().pdfvorschlag()).filename().string(),
                  std::string(titel) + " - " + fall + " - Jahr 2019.pdf");
        vorschau->schliessen();
        test::ereignisseabarbeiten();
        if (Jahresübersichtfenster* offen = übersicht()) offen->close();
        test::ereignisseabarbeiten();
    }
}

} // namespace
} // namespace verdanto

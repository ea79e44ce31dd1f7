// "Folgej." on a laptop screen of 1024 x 768: one case carried into a next year that holds fewer
// cases keeps its number, and the numbers between become new cases of that year. No window calls the
// records the carry made damaged files.

#include "../platform/fotos.h"
#include "laptoptest.h"

#include "basis/satzdatei.h"
#include "basis/textfeld.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/fallzuruecksetzen.h"
#include "casefiles/jahresfortschreibung.h"
#include "casefiles/stammsatz.h"

#include <QToolBar>
#include <QToolButton>

#include <string>
#include <vector>

namespace verdanto {
namespace {

class Folgejahrtest : public test::Laptoptest {
protected:
    // Cases up to `anzahl` in the working year, made as the program makes a new case.
    void fälleanlegen(int anzahl) {
        Arbeitsstand& st = z().stand;
        while (st.fallanzahl < anzahl) {
            st.fallanzahl += 1;
            st.fallnamen.resize(static_cast<std::size_t>(st.fallanzahl));
            st.fallreihenfolge.resize(static_cast<std::size_t>(st.fallanzahl));
            st.fallnamen.back() = standardfallname(st.fallanzahl);
            st.fallnummer = st.fallanzahl;
            st.aktmonat = 1;
            fallanlegen(z(), programm->falldienste);
        }
        fallnamenladen(z(), programm->falldienste);
    }
    // The name of case `fall` in the master file of `jahr` and layer INFO.
    std::string fallname(int jahr, int fall) {
        const Satzdatei stamm(dateisuchen(z().stand.userpfad(), falldateiname(jahr, ebeneinfo, 13)),
                              Stammsatz::satzlaenge, Dateimodus::nurlesen);
        return std::string(trimmen(satzholen<Stammsatz>(stamm, fall).fallname));
    }
    // The toolbar button as the user reaches it: behind the toolbar's extension button when the
    // window is too narrow for it.
    void werkzeugklicken(const std::string& name) {
        QWidget& knopf = element(name);
        if (!knopf.isVisible()) {
            auto* leiste = fenster().findChild<QToolBar*>("Werkzeugleiste");
            ASSERT_NE(leiste, nullptr);
            auto* erweiterung = leiste->findChild<QToolButton*>("qt_toolbar_ext_button");
            ASSERT_NE(erweiterung, nullptr);
            ASSERT_TRUE(erweiterung->isVisible());
            drücken(*erweiterung);
        }
        ASSERT_TRUE(knopf.isVisible());
        drücken(knopf);
    }
};

// Case 10 of 2019 into a 2020 of three cases: the carry asks, carries and offers the recalculation,
// and not one window speaks of a damaged file; 2020 holds cases 1 to 10, case 10 the carried one under
// its name, 4 to 9 new cases named as every new case is, 1 to 3 as they were.
TEST_F(Folgejahrtest, EinFallInEinJahrMitWenigerFaellen) {
    if (!auflaptop()) return;
    drücken("year4");
    ASSERT_EQ(z().stand.arbeitsjahr, 2020);
    fälleanlegen(3);
    std::vector<std::string> vorher;
    for (int fall = 1; fall <= 3; ++fall)
        vorher.push_back(fallname(2020, fall));
    ASSERT_EQ(fallanzahlimjahr(z().stand.userpfad(), 2020), 3);

    drücken("year3");
    ASSERT_EQ(z().stand.arbeitsjahr, 2019);
    fälleanlegen(10);
    // Case 10 gets a name of its own, as the clerk gave it.
    for (int ebene = ebeneinfo; ebene <= ebenereal; ++ebene) {
        Satzdatei stamm(dateisuchen(z().stand.userpfad(), falldateiname(2019, ebene, 13)),
                        Stammsatz::satzlaenge, Dateimodus::lesenschreiben);
        Stammsatz s = satzholen<Stammsatz>(stamm, 10);
        s.fallname = "Zehnter Fall";
        satzablegen(stamm, 10, s);
    }
    fallnamenladen(z(), programm->falldienste);
    fenster().steuerung().fallnummergeändert("10");
    drücken("Mon11");
    ASSERT_EQ(z().stand.fallnummer, 10);

    meldungen.aufrufe.clear();
    // The question of the carry, the question of the recalculation of all cases.
    meldungen.antworten = {antwortja, antwortok};
    werkzeugklicken("men0");
    test::fotosichern(fenster(), "folgejahr_fall10_1024");

    std::vector<std::string> titel;
    for (const auto& a : meldungen.aufrufe) {
        titel.push_back(a.titel);
        EXPECT_EQ(a.titel.find("Beschädigt"), std::string::npos) << a.titel << ": " << a.text;
        EXPECT_EQ(a.text.find("ist leer"), std::string::npos) << a.text;
    }
    ASSERT_EQ(titel,
              (std::vector<std::string>{"Von 2019 nach 2020", "Möchten Sie neu durchrechnen lassen?"}));
    EXPECT_EQ(z().stand.arbeitsjahr, 2020);
    EXPECT_EQ(z().stand.fallanzahl, 10);
    EXPECT_EQ(fallanzahlimjahr(z().stand.userpfad(), 2020), 10);
    for (int fall = 1; fall <= 3; ++fall)
        EXPECT_EQ(fallname(2020, fall), vorher[static_cast<std::size_t>(fall - 1)]) << fall;
    for (int fall = 4; fall <= 9; ++fall) {
        EXPECT_EQ(fallname(2020, fall), standardfallname(fall)) << fall;
        EXPECT_EQ(trimmen(z().stand.fallnamen.at(static_cast<std::size_t>(fall - 1))),
                  standardfallname(fall));
    }
    EXPECT_EQ(fallname(2020, 10), "Zehnter Fall");

    // Every case of 2020 shows in every layer without a word of damage.
    meldungen.aufrufe.clear();
    for (const char* ebene : {"modi0", "modi1", "modi2"}) {
        drücken(ebene);
        for (int fall = 1; fall <= 10; ++fall) {
            fenster().steuerung().fallnummergeändert(std::to_string(fall));
            test::ereignisseabarbeiten();
        }
    }
    for (const auto& a : meldungen.aufrufe)
        ADD_FAILURE() << a.titel << ": " << a.text;
}

} // namespace
} // namespace verdanto

// Commands of the main window that had no target or skipped their questions: the year carry of the
// menu and of the toolbar, the help and law buttons of the lines with their keyboard commands, the
// promotion and special-rule buttons, the two-second timer under a part-time-retirement page, the
// multipliers page and the printout of the step calculator.

#include "../casefiles/fallhilfen.h"
#include "../platform/druck/druckpruefung.h"
#include "briefvorschau.h"
#include "programmtest.h"

#include "app/befehle_fenster.h"
#include "app/geduld.h"
#include "app/jahresuebertrag.h"
#include "basis/dateien.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "casefiles/dateipfade.h"
#include "casefiles/jahresfortschreibung.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/stammsatz.h"
#include "dialog/tablett_fenster.h"
#include "dialog/vorschrift.h"
#include "lines/fallneurechnung.h"
#include "lines/zeileneingabe.h"
#include "lines/zeilenhinweise.h"
#include "platform/druck/pdfflaeche.h"

#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/zahlenfeld.h"
#include "tariffs/tabellenmultiplikatoren.h"
#include <algorithm>

#include <QLineEdit>
#include <QAction>

#include <fstream>
#include <map>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Befehlszieletest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        element<QWidget>("z0").setFocus(); // keys are commands, not text
    }
    Programmzustand& z() { return programm->zustand; }
    fs::path user() { return z().stand.userpfad(); }
    void tippen(const std::string& folge) {
        for (char c : folge)
            test::tastesenden(fenster(), QChar(c).toUpper().unicode(), QString(QChar(c)));
    }
    // The bytes of every file of a year in the user folder, by name.
    std::map<std::string, std::size_t> jahresdateien(int jahr) {
        std::map<std::string, std::size_t> summen;
        for (const auto& e : fs::directory_iterator(user())) {
            const std::string name = e.path().filename().string();
            if (name.find(std::to_string(jahr)) == std::string::npos) continue;
            std::ifstream ein(e.path(), std::ios::binary);
            summen[name] = std::hash<std::string>{}({std::istreambuf_iterator<char>(ein), {}});
        }
        return summen;
    }
    void option(int zeile, int wahl) {
        Monatslauf lauf = programm->rechner.lauf(z());
        Zeileneingabe e{lauf, programm->zeilenhandler, programm->falldienste, fenster()};
        zeileneingabeverarbeiten(e, zeile, wahl);
    }
    bool gezeigt(const std::string& text) {
        for (const auto& a : meldungen.aufrufe)
            if (a.text == text) return true;
        return false;
    }
    Tablett* dialog() { return programm->tablett.anzeige().fenster(); }
};

// Menu Y65: the question of the catalogue titled with the two years; No writes nothing of 2020.
// Yes shows the notice and carries; a second carry first warns with the date of the 2020 files.
TEST_F(Befehlszieletest, JahresuebertragDesMenuesFragtZuerst) {
    ASSERT_EQ(z().stand.arbeitsjahr, 2019);
    const auto vorher = jahresdateien(2020);
    meldungen.antworten = {antwortnein};
    menü("Y65");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Von 2019 nach 2020");
    EXPECT_EQ(meldungen.aufrufe[0].knoepfe, Knoepfe::janein);
    EXPECT_EQ(meldungen.aufrufe[0].text.rfind("Sollen die Personalfälle des Jahres 2019", 0), 0u)
        << meldungen.aufrufe[0].text;
    EXPECT_EQ(jahresdateien(2020), vorher);
    EXPECT_EQ(z().stand.arbeitsjahr, 2019);

    // Yes: without 2020 files no warning; the notice, then the carry; the program works in 2020.
    meldungen.aufrufe.clear();
    meldungen.antworten = {antwortja, antwortok, antwortabbrechen};
    menü("Y65");
    ASSERT_GE(meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(meldungen.aufrufe[1].titel, geduldtitel);
    EXPECT_EQ(meldungen.aufrufe[1].text, geduldtext(2019));
    EXPECT_EQ(z().stand.arbeitsjahr, 2020);
    ASSERT_FALSE(jahresdateien(2020).empty());

    // Again from 2019: Yes, then No to the warning that names when the 2020 files were written.
    const std::string zeitpunkt = dateizeitpunkt(dateisuchen(user(), falldateiname(2020, ebeneinfo, 1)));
    ASSERT_FALSE(zeitpunkt.empty());
    fenster().steuerung().jahrklicken(3);
    ASSERT_EQ(z().stand.arbeitsjahr, 2019);
    const auto erstesmal = jahresdateien(2020);
    meldungen.aufrufe.clear();
    meldungen.antworten = {antwortja, antwortnein};
    menü("Y65");
    ASSERT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(meldungen.aufrufe[1].titel, "Warnung");
    EXPECT_EQ(meldungen.aufrufe[1].knoepfe, Knoepfe::janein);
    // The warning names how many of the 2020 cases are overwritten and that the others stay.
    const int fälle = fallanzahlimjahr(user(), 2019);
    ASSERT_GT(fälle, 0);
    EXPECT_EQ(meldungen.aufrufe[1].text, überschreibumfang(2019, 1, fälle) + "\r" + übertragwarnung(2020, zeitpunkt));
    EXPECT_NE(meldungen.aufrufe[1].text.find("alle weiteren Personalfälle des Jahres 2020 bleiben unverändert"),
              std::string::npos);
    EXPECT_EQ(jahresdateien(2020), erstesmal);
    EXPECT_EQ(z().stand.arbeitsjahr, 2019);
}

// Menu Y62 in 2019 first switches to 2016, whose catalogue names its own years.
TEST_F(Befehlszieletest, JahresuebertragWechseltInDasQuelljahr) {
    meldungen.antworten = {antwortnein};
    menü("Y62");
    EXPECT_EQ(z().stand.arbeitsjahr, 2016);
    ASSERT_FALSE(meldungen.aufrufe.empty());
    const auto& frage = meldungen.aufrufe.back();
    EXPECT_EQ(frage.titel, "Von 2016 nach 2017");
    EXPECT_NE(frage.text.find("Jahres 2016"), std::string::npos) << frage.text;
    EXPECT_NE(frage.text.find("Jahr 2017"), std::string::npos) << frage.text;
}

// Toolbar f21: the case shown goes into the next year after its question; No writes nothing.
TEST_F(Befehlszieletest, EinzelfallInsFolgejahr) {
    fenster().steuerung().monatklicken(11);
    option(27, 5); // a cost centre in December
    const auto vorher = jahresdateien(2020);
    meldungen.aufrufe.clear();
    meldungen.antworten = {antwortnein};
    klicken("men0");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    const std::string name(trimmen(z().stand.fallnamen.at(0)));
    EXPECT_EQ(meldungen.aufrufe[0].text, "Der Personalfall " + name + " wird auf das Folgejahr übertragen.");
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Von 2019 nach 2020");
    EXPECT_EQ(jahresdateien(2020), vorher);
    EXPECT_EQ(z().stand.arbeitsjahr, 2019);

    const Monatssatz dezember =
        test::satzausdatei<Monatssatz>(dateisuchen(user(), falldateiname(2019, 0, 12)), 1);
    const Stammsatz stamm2019 =
        test::satzausdatei<Stammsatz>(dateisuchen(user(), falldateiname(2019, 0, 13)), 1);
    ASSERT_EQ(dezember.auswahlelement(27), 5);
    meldungen.aufrufe.clear();
    meldungen.antworten = {antwortja, antwortja, antwortabbrechen};
    klicken("men0");
    for (const auto& a : meldungen.aufrufe)
        EXPECT_EQ(a.text.find("noch nicht verfügbar"), std::string::npos) << a.text;
    EXPECT_EQ(z().stand.arbeitsjahr, 2020);
    const Monatssatz januar =
        test::satzausdatei<Monatssatz>(dateisuchen(user(), falldateiname(2020, 0, 1)), 1);
    const Stammsatz stamm2020 =
        test::satzausdatei<Stammsatz>(dateisuchen(user(), falldateiname(2020, 0, 13)), 1);
    EXPECT_EQ(januar.auswahlelement(27), 5);
    EXPECT_EQ(januar.auswahlelement(4), dezember.auswahlelement(4));
    EXPECT_EQ(stamm2020.fallname, stamm2019.fallname);
}

// The help and law buttons of the lines and their keyboard commands hand the line's page to the
// browser; line 0's law button exports instead; the web lock opens nothing.
TEST_F(Befehlszieletest, HilfeUndVorschriftDerZeilen) {
    z().stand.akteinstellungssatz.herausgeberadresse = "https://verlag.example";
    const std::string soli = "https://verlag.example/S/Solidaritaetszuschlag.htm";
    const std::string handbuch = "https://verlag.example/manual/35.htm";
    const struct {
        const char* knopf;
        const char* tasten;
        std::string adresse;
    } fälle[] = {{"par35", nullptr, soli},
                 {nullptr, "V35", soli},
                 {"com0", nullptr, handbuch},
                 {nullptr, "H01", handbuch}};
    for (const auto& f : fälle) {
        const std::string wer = f.knopf ? f.knopf : f.tasten;
        meldungen.aufrufe.clear();
        geöffneteseiten.clear();
        if (f.knopf)
            klicken(f.knopf);
        else
            tippen(f.tasten);
        EXPECT_EQ(geöffneteseiten, std::vector<std::string>{f.adresse}) << wer;
        EXPECT_TRUE(meldungen.aufrufe.empty()) << wer;
    }

    // Line 0: the export of the month shown, in the annual view a notice.
    for (const char* tasten : {"", "V01"}) {
        meldungen.aufrufe.clear();
        if (*tasten)
            tippen(tasten);
        else
            klicken("par0");
        EXPECT_TRUE(meldungen.aufrufe.empty()) << tasten << meldungen.letztertext();
        ASSERT_TRUE(programm->exportdialog) << tasten;
        EXPECT_TRUE(programm->exportdialog->findChild<QLineEdit*>("Text1")->text().startsWith("G_")) << tasten;
        programm->exportdialog->close();
        test::ereignisseabarbeiten();
    }
    klicken("Mon12");
    meldungen.aufrufe.clear();
    klicken("par0");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, jahresexporttitel);
    EXPECT_EQ(meldungen.aufrufe[0].text, jahresexporttext);
    klicken("Mon0");

    // Web calls switched off: the lock's message and no page, for the button and its key alike.
    z().stand.akteinstellungssatz.internetgesperrt = 1;
    geöffneteseiten.clear();
    for (const char* tasten : {"", "H01"}) {
        meldungen.aufrufe.clear();
        if (*tasten)
            tippen(tasten);
        else
            klicken("par35");
        ASSERT_EQ(meldungen.aufrufe.size(), 1u) << tasten;
        EXPECT_EQ(meldungen.aufrufe[0].titel, "Alle Hilfetexte und Vorschriften nur noch im Internet");
    }
    EXPECT_TRUE(geöffneteseiten.empty());
}

// Line icon 7 opens the pay table of the case's service and month; a relation without tables hears
// so before the router's "no page".
TEST_F(Befehlszieletest, TariftabelleDesFalles) {
    z().stand.akteinstellungssatz.herausgeberadresse = "https://verlag.example";
    const int jahresindex = z().stand.jahresindex;
    z().rechnung.zeilenauswahl[4] = 10;
    z().rechnung.zeilenauswahl[20] = 2;
    klicken("extra7");
    ASSERT_EQ(geöffneteseiten.size(), 1u) << meldungen.letztertext();
    EXPECT_EQ(geöffneteseiten[0], "https://verlag.example/TVoed/!SSL!/WebHelp/index.htm??#20153Bund.htm");
    EXPECT_EQ(z().stand.jahresindex, jahresindex);

    z().rechnung.zeilenauswahl[4] = 26;
    meldungen.aufrufe.clear();
    klicken("extra7");
    ASSERT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(meldungen.aufrufe[0].text, tariffehlttext);
    EXPECT_EQ(meldungen.aufrufe[1].text, linkmeldung(Linkablehnung::keineseite).text);
    EXPECT_EQ(geöffneteseiten.size(), 1u);
}

TEST_F(Befehlszieletest, HoehergruppierungUndSonderregelNennenIhrFenster) {
    // The fresh case is no tariff employee: the promotion assistant names the agreements it knows.
    klicken("Höher");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text,
              "Der Höhergruppierungsassistent rechnet für den TVöD-Bund, den TVöD-VKA und den TV-L.");
    // The rule button opens the rules window of its line.
    klicken("SR43");
    test::ereignisseabarbeiten();
    EXPECT_EQ(meldungen.aufrufe.size(), 1u);
    const auto regelfenster = fenster().findChildren<QWidget*>("Sonderregelungen");
    EXPECT_TRUE(
        std::any_of(regelfenster.begin(), regelfenster.end(), [](QWidget* w) { return w->isVisible(); }));
}

// While a part-time-retirement page (199) is open the timer keeps still; the blink resumes after.
TEST_F(Befehlszieletest, ZeitgeberRuhtUnterSeite199) {
    z().rechnung.zeilenauswahl[22] = 2;
    z().rechnung.zeilenauswahl[4] = 8;
    auto* atz = fenster().elemente().finden("SSCommand2");
    ASSERT_TRUE(atz);
    programm->tablett.seitezeigen(199);
    ASSERT_EQ(programm->tablett.anzeige().seitencode(), 199);
    int updateprüfungen = 0;
    fenster().beiupdateprüfung = [&updateprüfungen] {
        ++updateprüfungen;
        return true;
    };
    fenster().updateprüfungvormerken();
    const Farbwert vorher = atz->schriftfarbe();
    fenster().zeitgebertakt();
    EXPECT_EQ(atz->schriftfarbe(), vorher);
    EXPECT_EQ(updateprüfungen, 0);
    programm->tablett.anzeige().schliessen();
    // Closing the sheet calculates the month again from its record; the phase lived only in memory.
    z().rechnung.zeilenauswahl[22] = 2;
    z().rechnung.zeilenauswahl[4] = 8;
    fenster().zeitgebertakt();
    EXPECT_NE(atz->schriftfarbe(), vorher);
    EXPECT_EQ(updateprüfungen, 1);
}

// Page 47: a changed multiplier is stored and used by the next calculation; 250 and -5 go back to 100.
TEST_F(Befehlszieletest, TabellenmultiplikatorenSeite) {
    fenster().resize(1400, 900);
    fenster().show();
    test::ereignisseabarbeiten();
    klicken("inProzent");
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->seitencode(), 47);
    auto* feld0 = dialog()->findChild<ui::Zahlenfeld*>("tdbnumber0");
    auto* feld1 = dialog()->findChild<ui::Zahlenfeld*>("tdbnumber1");
    auto* liste1 = dialog()->findChild<ui::Auswahlliste*>("combo1");
    ASSERT_TRUE(feld0 && feld1 && liste1);
    EXPECT_EQ(feld0->wert(), 100);
    EXPECT_EQ(liste1->anzahl(), 12);
    EXPECT_EQ(liste1->eintrag(6), "Multiplikator anwenden ab 7/2019");
    test::ereignisseabarbeiten();
    dialog()->grab().save(QString::fromStdString(druckpruefung::ausgabepfad("seite47.png")));

    for (const char* falsch : {"250", "-5"}) {
        meldungen.aufrufe.clear();
        feld1->setFocus();
        feld1->clear();
        test::zeichentippen(*feld1, falsch);
        ASSERT_FALSE(meldungen.aufrufe.empty()) << falsch;
        EXPECT_EQ(meldungen.aufrufe.back().text, multiplikatorzurückgesetzt);
        EXPECT_EQ(meldungen.aufrufe.back().titel, multiplikatorzurückgesetzttitel);
        EXPECT_EQ(feld1->wert(), 100) << falsch;
    }

    // The civil servants' factor 99,5 % from July.
    feld0->wertsetzen(99.5);
    liste1->listenindexsetzen(6);
    meldungen.aufrufe.clear();
    meldungen.antworten = {antwortabbrechen}; // the recalculation of all cases asks first
    klicken(*dialog()->findChild<QWidget*>("SSCommand1"));
    EXPECT_EQ(z().parameter.beamtenfaktor, Waehrung::vondouble(0.995));
    EXPECT_EQ(z().parameter.beamtenfaktormonat, Waehrung::vonganz(6));
    EXPECT_EQ(z().parameter.tariffaktor, Waehrung::vonganz(1));
    Jahresparameter gelesen;
    jahresparameterladen(z().stand, z().dateien, gelesen);
    EXPECT_EQ(gelesen.beamtenfaktor, Waehrung::vondouble(0.995));
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe.back().knoepfe, Knoepfe::okabbrechen); // all cases are offered

    // The next calculation uses it: a civil servant's base pay in July is 99,5 % of June's table value.
    // A federal civil servant, A 9 step 3, from June (the federal table is the same in June and July).
    fenster().steuerung().monatklicken(5);
    for (const auto& [zeile, wahl] : {std::pair{2, 3}, {4, 0}, {5, 9}, {7, 2}})
        option(zeile, wahl);
    const std::int32_t juni = z().rechnung.zeilenwerte[7];
    fenster().steuerung().monatklicken(6);
    const std::int32_t juli = z().rechnung.zeilenwerte[7];
    ASSERT_GT(juni, 0);
    EXPECT_LT(juli, juni);
    EXPECT_NEAR(juli, juni * 0.995, 1.0);
}

// "Drucken" on the step calculator opens the page's titles and grid in the preview, in landscape.
TEST_F(Befehlszieletest, StufenrechnerDrucken) {
    z().rechnung.stufendatum = "01.03.2015";
    klicken("Stufenbewegung");
    ASSERT_TRUE(dialog());
    ASSERT_EQ(dialog()->seitencode(), 273);
    const std::string titel = dialog()->zeile(1).beschriftung();
    const std::string fall = dialog()->zeile(0).beschriftung();
    const ui::Gitter& g = dialog()->gitter1();
    klicken(*dialog()->findChild<QWidget*>("SSCommand3"));
    ASSERT_EQ(test::offenevorschau(*programm).titel(), "Stufenrechner");
    const Aufzeichnungsflaeche& papier = test::vorschaublatt(*programm);
    EXPECT_TRUE(papier.textfinden(titel));
    EXPECT_TRUE(papier.textfinden(fall));
    EXPECT_EQ(papier.seiten().at(0).ausrichtung, Ausrichtung::querformat);
    // The month columns as the page's grid shows them, at 1000 c + 3000.
    for (int r = 1; r < g.zeilen(); ++r)
        for (int c = 1; c <= 11; ++c) {
            const std::string zelle = g.text(r, c);
            if (zelle.empty()) continue;
            bool gefunden = false;
            for (const Textlauf& t : papier.texte())
                gefunden = gefunden || (t.text == zelle && t.x == 1000.0 * c + 3000);
            EXPECT_TRUE(gefunden) << r << "/" << c << " " << zelle;
        }
    // No web address of a maker at the foot.
    EXPECT_FALSE(papier.textfindenmit("www."));
    EXPECT_FALSE(papier.textfindenmit("http"));
    // The same document as the printer gets it, read back from a PDF.
    const std::string text = test::vorschaupdf(*programm, "stufenrechner.pdf");
    EXPECT_NE(text.find("So entsteht im Jahr"), std::string::npos) << text;
    EXPECT_NE(text.find("Monate bis zum lfd. Monat"), std::string::npos) << text;
}

} // namespace
} // namespace verdanto

// The supplements window in the real program: opened by the line icons 15/16 and the menu keys
// Y25/Y26 on a user area with the shipped texts and tables; its four modes, the defaults it edits
// and stores, the hours and their Enter and click handling, the rate panel with its own pay group,
// and the transfer into the case.

#include "../../platform/fotos.h"
#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "app/assistants/zuschlagsanbindung_fenster.h"
#include "assistants/supplements/zuschlaege_fenster.h"
#include "assistants/supplements/zuschlagsdatei.h"
#include "assistants/supplements/zuschlagssaetze.h"
#include "basis/satzdatei.h"
#include "basis/zahlformat.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "casefiles/dateipfade.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/vorgabensatz.h"
#include "platform/dienste/qtmeldungen.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/optionsknopf.h"
#include "platform/ui/rahmen.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "platform/ui/zahlenfeld.h"
#include "reports/payprintout/gehaltsberechnung.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "tariffs/textkatalog.h"

#include <QMessageBox>

#include <map>
#include <memory>

namespace verdanto {
namespace {

constexpr Farbwert gelb = rgbfarbe(255, 255, 0);

class Zuschlaegetest : public test::Programmtest {
protected:
    void SetUp() override {
        starten(true);
        fenster().resize(1400, 900);
        fenster().show();
        test::ereignisseabarbeiten();
    }
    Programmzustand& z() { return programm->zustand; }
    Monatsrechnung& m() { return z().rechnung; }

    // March of the first case: area 0, the relation, pay group 5, step option 2, 39 hours a week.
    void fall(int verhältnis) {
        klicken("Mon2");
        test::ereignisseabarbeiten();
        for (const auto& [zeile, option] : std::map<int, int>{{2, 0}, {4, verhältnis}, {5, 5}, {7, 2}})
            m().zeilenauswahl[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(option);
        m().eingabewerte[0] = m().zeilenwerte[0] = 3900000;
        programm->rechner.monatberechnen(z());
        programm->bildschirm.bildschirmaktualisieren(z());
        test::ereignisseabarbeiten();
    }
    Zuschlagsfenster& öffnen(const char* wie) {
        if (std::string(wie).rfind("extra", 0) == 0)
            klicken(wie);
        else
            menü(wie);
        test::ereignisseabarbeiten();
        Zuschlagsfenster* f = zuschlagsfenster(*programm);
        if (!f) throw std::runtime_error("kein Zuschlagsfenster: " + meldungen.letztertext());
        return *f;
    }
    // Found by name and kind; the kit's kinds are told apart by their C++ type.
    template <class T = QWidget> T& teil(Zuschlagsfenster& f, const std::string& name) {
        for (QWidget* w : f.findChildren<QWidget*>(QString::fromStdString(name)))
            if (T* e = dynamic_cast<T*>(w)) return *e;
        throw std::runtime_error("kein Element " + name);
    }
    std::string text(Zuschlagsfenster& f, const std::string& name) {
        for (QWidget* w : f.findChildren<QWidget*>(QString::fromStdString(name))) {
            if (auto* b = dynamic_cast<ui::Bezeichnung*>(w)) return b->beschriftung();
            if (auto* t = dynamic_cast<ui::Tafel*>(w)) return t->beschriftung();
            if (auto* k = dynamic_cast<ui::Befehlsknopf*>(w)) return k->text().toStdString();
        }
        return "<fehlt>";
    }
    void drücken(Zuschlagsfenster& f, const std::string& name) {
        klicken(teil(f, name));
        test::ereignisseabarbeiten();
    }
    void tippen(Zuschlagsfenster& f, const std::string& name, const char* eingabe) {
        auto& feld = teil<ui::Zahlenfeld>(f, name);
        feld.setFocus();
        feld.allesauswählen();
        test::zeichentippen(feld, QString::fromUtf8(eingabe));
        test::ereignisseabarbeiten();
    }
    void enter(Zuschlagsfenster& f, const std::string& name) {
        test::tastesenden(teil(f, name), Qt::Key_Return);
        test::ereignisseabarbeiten();
    }
    std::string vorgabedatei() {
        return test::Testordner::inhalt(dateisuchen(z().stand.userpfad(), dateiname::jahresparameter));
    }
    Vorgabensatz gespeichertevorgaben() {
        const Satzdatei d(dateisuchen(z().stand.userpfad(), dateiname::jahresparameter),
                          Vorgabensatz::satzlaenge, Dateimodus::nurlesen);
        return satzlesen<Vorgabensatz>(d.lesen(static_cast<std::uint64_t>(z().stand.arbeitsjahr - 2016 + 1)));
    }
    Monatssatz gespeicherterMonat() {
        return satzholen<Monatssatz>(z().dateien.monat(z().stand.aktmonat), z().stand.fallnummer);
    }
};

TEST_F(Zuschlaegetest, ModesColoursAndCaptions) {
    fall(10);
    {
        Zuschlagsfenster& a = öffnen("extra15");
        EXPECT_EQ(text(a, "Textfeld22"), "A");
        EXPECT_EQ(text(a, "Textfeld23"), "A");
        EXPECT_EQ(a.hintergrundfarbe(), rgbfarbe(221, 238, 221));
        EXPECT_TRUE(teil<ui::Zahlenfeld>(a, "Prozent1").gesperrt());
        EXPECT_TRUE(teil<ui::Befehlsknopf>(a, "Vorgabewe").sichtbar());
        EXPECT_EQ(text(a, "SSCommand1"), "Übertrag ");
        EXPECT_TRUE(teil<ui::Befehlsknopf>(a, "SSCommand4").sichtbar());
        EXPECT_FALSE(teil<ui::Befehlsknopf>(a, "SSCommand6").sichtbar())
            << "Vorgabewerte is for the defaults";
        EXPECT_EQ(a.beschriftung().rfind("Berechnung von Zuschlägen für ", 0), 0u);
        test::fotosichern(a, "zuschlaege_175");
        a.entladen();
        test::ereignisseabarbeiten();
    }
    {
        Zuschlagsfenster& b = öffnen("extra16");
        EXPECT_EQ(text(b, "Textfeld22"), "B");
        EXPECT_EQ(b.hintergrundfarbe(), rgbfarbe(255, 238, 128));
        EXPECT_EQ(teil<ui::Zahlenfeld>(b, "Stunden3").hintergrundfarbe(), gelb);
        b.entladen();
        test::ereignisseabarbeiten();
    }
    {
        Zuschlagsfenster& va = öffnen("Y25");
        EXPECT_EQ(va.beschriftung(),
                  "  Sie können die Werte in den gelben Feldern allgemeingültig als Werte des "
                  "Assistenten A ändern und speichern.");
        EXPECT_FALSE(teil<ui::Bezeichnung>(va, "Textfeld0").sichtbar());
        EXPECT_EQ(text(va, "SSCommand1"), "Speichern");
        EXPECT_EQ(teil<ui::Befehlsknopf>(va, "SSCommand4").oben(), 10000);
        EXPECT_FALSE(teil<ui::Befehlsknopf>(va, "SSCommand4").sichtbar())
            << "the print button is out of view";
        EXPECT_TRUE(teil<ui::Befehlsknopf>(va, "SSCommand6").sichtbar());
        EXPECT_FALSE(teil<ui::Zahlenfeld>(va, "Prozent5").gesperrt());
        EXPECT_EQ(teil<ui::Zahlenfeld>(va, "Prozent5").hintergrundfarbe(), gelb);
        EXPECT_TRUE(teil<ui::Zahlenfeld>(va, "Prozent0").gesperrt());
        test::fotosichern(va, "zuschlaege_173");
        va.entladen();
        test::ereignisseabarbeiten();
    }
    Zuschlagsfenster& vb = öffnen("Y26");
    EXPECT_TRUE(teil<ui::Bezeichnung>(vb, "Textfeld0").sichtbar());
    EXPECT_EQ(text(vb, "Textfeld22"), "B");
}

// A new user area: both assistants start from the factory table; rows 19 and 20 stay 0.
TEST_F(Zuschlaegetest, NewUserAreaHasTheFactoryDefaults) {
    const Jahresparameter& p = z().parameter;
    for (std::size_t i = 38; i < 42; ++i) {
        EXPECT_EQ(p.zuschlagsvorgaben[i], 0) << i;
        EXPECT_EQ(p.zuschlagsvorgabemarken[i], 0) << i;
    }
    for (const char* menükey : {"Y25", "Y26"}) {
        Zuschlagsfenster& f = öffnen(menükey);
        EXPECT_DOUBLE_EQ(teil<ui::Zahlenfeld>(f, "Prozent6").wert(), 135.0) << menükey;
        EXPECT_DOUBLE_EQ(teil<ui::Zahlenfeld>(f, "Prozent12").wert(), 1.28) << menükey;
        EXPECT_EQ(text(f, "Pfeil1"), "<--") << menükey;
        EXPECT_EQ(text(f, "Pfeil5"), "-->") << menükey;
        f.entladen();
        test::ereignisseabarbeiten();
    }
}

TEST_F(Zuschlaegetest, BandLabelsByRelation) {
    fall(10);
    {
        Zuschlagsfenster& f = öffnen("extra15");
        EXPECT_EQ(text(f, "Textfeld24"), "Entgeltgr. 1 bis 9");
        EXPECT_EQ(text(f, "Textfeld3"), "");
        EXPECT_EQ(text(f, "Textfeld5"), "Entgeltgr. 10 bis 15 Ü");
        EXPECT_EQ(text(f, "Textfeld17"), "von 13 bis 21 Uhr");
        EXPECT_EQ(text(f, "Textfeld1"), "a) Überstunden");
        f.entladen();
        test::ereignisseabarbeiten();
    }
    fall(22);
    {
        Zuschlagsfenster& f = öffnen("extra15");
        EXPECT_EQ(text(f, "Textfeld24"), "Entgeltgr. 1 bis 15");
        EXPECT_EQ(text(f, "Textfeld5"), "");
        EXPECT_EQ(text(f, "Textfeld17"), "von 13 bis 21 Uhr");
        f.entladen();
        test::ereignisseabarbeiten();
    }
    fall(5);
    Zuschlagsfenster& f = öffnen("extra15");
    EXPECT_EQ(text(f, "Textfeld24"), "Arbeiter");
    const auto katalog = [&](int n) { return texteintrag(z().dateien.jahrestextdatei, n); };
    EXPECT_FALSE(katalog(5204).empty());
    EXPECT_EQ(text(f, "Textfeld3"), katalog(5204));
    EXPECT_EQ(text(f, "Textfeld4"), katalog(5205));
    EXPECT_EQ(text(f, "Textfeld17"), katalog(5218));
}

// 12,5 % for row 5 of A is stored; B's half of the record stays as it was; a rate beyond the
// stored hundredths is refused and nothing is written.
TEST_F(Zuschlaegetest, EditingAndStoringTheDefaults) {
    const Vorgabensatz vorher = gespeichertevorgaben();
    {
        Zuschlagsfenster& f = öffnen("Y25");
        tippen(f, "Prozent5", "400");
        const std::string datei = vorgabedatei();
        drücken(f, "SSCommand1");
        EXPECT_EQ(meldungen.letztertext(), "Der Wert in Zeile " + std::string(trimmen(text(f, "Textfeld6"))) +
                                               " ist zu groß: höchstens 327,67.");
        EXPECT_FALSE(f.istentladen());
        EXPECT_EQ(vorgabedatei(), datei);
        EXPECT_EQ(z().parameter.zuschlagsvorgaben[10], 2500);

        tippen(f, "Prozent5", "12,5");
        drücken(f, "SSCommand1");
        ASSERT_EQ(zuschlagsfenster(*programm), nullptr) << "stored and closed";
    }
    const Vorgabensatz nachher = gespeichertevorgaben();
    EXPECT_EQ(nachher.zuschlagsvorgaben[0 + 2 * 5], 1250);
    for (std::size_t i = 1; i < 42; i += 2) {
        EXPECT_EQ(nachher.zuschlagsvorgaben[i], vorher.zuschlagsvorgaben[i]) << i;
        EXPECT_EQ(nachher.zuschlagsvorgabemarken[i], vorher.zuschlagsvorgabemarken[i]) << i;
    }
}

TEST_F(Zuschlaegetest, ArrowsFlipOnlyWhileEditingDefaults) {
    fall(10);
    {
        Zuschlagsfenster& f = öffnen("extra15");
        drücken(f, "Pfeil5");
        EXPECT_EQ(text(f, "Pfeil5"), "-->");
        EXPECT_EQ(z().parameter.zuschlagsvorgabemarken[10], 0);
        f.entladen();
        test::ereignisseabarbeiten();
    }
    Zuschlagsfenster& f = öffnen("Y26");
    drücken(f, "Pfeil5");
    EXPECT_EQ(text(f, "Pfeil5"), "<--");
    EXPECT_EQ(z().parameter.zuschlagsvorgabemarken[1 + 2 * 5], -1);
    EXPECT_EQ(z().parameter.zuschlagsvorgabemarken[0 + 2 * 5], 0) << "A keeps its mark";
}

TEST_F(Zuschlaegetest, MonthChooser) {
    fall(10);
    Zuschlagsfenster& f = öffnen("extra15");
    auto& c = teil<ui::Auswahlliste>(f, "Combo1");
    ASSERT_EQ(c.anzahl(), 14);
    EXPECT_EQ(c.eintrag(0), "Im NOVEMBER 2018 erarbeitete Zuschläge");
    EXPECT_EQ(c.eintrag(1), "Im DEZEMBER 2018 erarbeitete Zuschläge");
    EXPECT_EQ(c.eintrag(2), "Im JANUAR 2019 erarbeitete Zuschläge");
    EXPECT_EQ(c.eintrag(13), "Im DEZEMBER 2019 erarbeitete Zuschläge");
    EXPECT_EQ(c.listenindex(), 2) << "a sheet never stored takes the month index of March";
}

TEST_F(Zuschlaegetest, EnterAndClickInTheHourFields) {
    fall(10);
    Zuschlagsfenster& f = öffnen("extra15");
    ASSERT_TRUE(f.übernahmemerker()) << "the opening confirms the rate as Enter would";
    tippen(f, "Stunden3", "4");
    int läufe = f.rechenläufe();
    enter(f, "Stunden3");
    EXPECT_GT(f.rechenläufe(), läufe);
    EXPECT_FALSE(f.übernahmemerker());
    läufe = f.rechenläufe();
    drücken(f, "Stunden3");
    EXPECT_EQ(f.rechenläufe(), läufe) << "a click after Enter in another field computes nothing";
    enter(f, "Stunden19");
    EXPECT_TRUE(f.übernahmemerker());
    läufe = f.rechenläufe();
    drücken(f, "Stunden3");
    drücken(f, "Stunden7");
    EXPECT_EQ(f.rechenläufe(), läufe + 2);
}

TEST_F(Zuschlaegetest, RatePanel) {
    fall(11);
    const Monatssatz monatvorher = gespeicherterMonat();
    const auto gruppevorher = m().zeilenauswahl[5];
    Zuschlagsfenster& f = öffnen("extra15");
    drücken(f, "Berechnungaufrufen");
    ASSERT_TRUE(teil<ui::Tafel>(f, "Satzberechnung").sichtbar());
    test::fotosichern(f, "zuschlaege_satzberechnung");

    tippen(f, "Satz1", "100");
    auto& stufe4 = teil<ui::Befehlsknopf>(f, "MStufe4");
    ASSERT_TRUE(stufe4.sichtbar()) << "the TV-L table of January 2019 has a fifth step";
    drücken(f, "MStufe4");
    EXPECT_EQ(stufe4.hintergrundfarbe(), gelb);
    for (int s : {0, 1, 2, 3, 5})
        EXPECT_NE(teil<ui::Befehlsknopf>(f, "MStufe" + std::to_string(s)).hintergrundfarbe(), gelb) << s;
    const double gehalt = teil<ui::Zahlenfeld>(f, "Monatsgehalt1").wert();
    const auto tabellenbetrag = [&] {
        std::string t = text(f, "MStufe4");
        std::string z;
        for (char ch : t)
            if (ch == ',')
                z += '.';
            else if (ch != '.')
                z += ch;
        return std::stod(z);
    }();
    EXPECT_NEAR(gehalt, tabellenbetrag + 100, 0.001);

    // Another pay group in the panel: the case keeps its own.
    teil<ui::Auswahlliste>(f, "Gruppenbezeichnung").listenindexsetzen(7);
    test::ereignisseabarbeiten();
    EXPECT_EQ(m().zeilenauswahl[5], gruppevorher);

    drücken(f, "MStufe4");
    drücken(f, "Mopt1");
    const double tabellenwert = teil<ui::Zahlenfeld>(f, "MTabellenwert").wert();
    tippen(f, "Arbeitsstunden", "38,5");
    drücken(f, "SSCommand7");
    EXPECT_FALSE(teil<ui::Tafel>(f, "Satzberechnung").sichtbar());
    EXPECT_DOUBLE_EQ(teil<ui::Zahlenfeld>(f, "Prozent0").wert(), tabellenwert);
    EXPECT_DOUBLE_EQ(teil<ui::Zahlenfeld>(f, "Prozent10").wert(), tabellenwert);
    EXPECT_EQ(m().monatsrechenwerte[32], static_cast<std::int32_t>(std::lround(tabellenwert * 100)));
    EXPECT_EQ(m().monatsrechenwerte[31],
              static_cast<std::int32_t>(std::lround(teil<ui::Zahlenfeld>(f, "Stunden19").wert() * 100)));

    // Reopened in the same window: the choice comes back.
    drücken(f, "Berechnungaufrufen");
    EXPECT_EQ(teil<ui::Auswahlliste>(f, "Gruppenbezeichnung").listenindex(), 7);
    EXPECT_EQ(teil<ui::Befehlsknopf>(f, "MStufe4").hintergrundfarbe(), gelb);
    EXPECT_TRUE(teil<ui::Optionsknopf>(f, "Mopt1").wert());
    EXPECT_DOUBLE_EQ(teil<ui::Zahlenfeld>(f, "Satz1").wert(), 100.0);
    EXPECT_DOUBLE_EQ(teil<ui::Zahlenfeld>(f, "Arbeitsstunden").wert(), 38.5);
    EXPECT_DOUBLE_EQ(teil<ui::Zahlenfeld>(f, "Wochen").wert(), 4.348);

    // Another month while the panel is open fills it from that month's table: November 2018 is
    // before the raise of January 2019.
    const std::string januar = text(f, "MStufe4");
    teil<ui::Auswahlliste>(f, "Combo1").listenindexsetzen(0);
    test::ereignisseabarbeiten();
    Monatsrechnung panelmonat = m(); // the panel's own pay group
    panelmonat.zeilenauswahl[5] = 7;
    const Tarifzeilenwerte dezember =
        zuschlagstarifzeile(z().stand.datenpfad, zuschlagsmonat(2019, 0), panelmonat,
                            programm->rechner.stand().tarif.tarifzeilennummer);
    EXPECT_EQ(text(f, "MStufe4"), zahlformatieren(Waehrung::voncent(dezember[4]), "##,##0.00"));
    EXPECT_NE(text(f, "MStufe4"), januar);
    drücken(f, "SSCommand9");

    // The case month is untouched by the panel.
    EXPECT_EQ(m().zeilenauswahl[5], gruppevorher);
    EXPECT_EQ(gespeicherterMonat(), monatvorher);

    // A new opening puts nothing back.
    f.entladen();
    test::ereignisseabarbeiten();
    Zuschlagsfenster& g = öffnen("extra15");
    drücken(g, "Berechnungaufrufen");
    EXPECT_DOUBLE_EQ(teil<ui::Zahlenfeld>(g, "Satz1").wert(), 0.0);
    EXPECT_EQ(teil<ui::Auswahlliste>(g, "Gruppenbezeichnung").listenindex(), gruppevorher);
}

TEST_F(Zuschlaegetest, TransferClosesTheWindow) {
    fall(10);
    m().zeilenauswahl[15] = 0;
    m().zeilenauswahl[16] = 0;
    Zuschlagsfenster& f = öffnen("extra15");
    tippen(f, "Stunden19", "30");
    enter(f, "Stunden19");
    tippen(f, "Stunden1", "10");
    tippen(f, "Stunden13", "12,34");
    EXPECT_EQ(text(f, "Zeile1619"), "90,00  ");
    EXPECT_EQ(text(f, "Zeile1519"), "12,34  ");
    drücken(f, "SSCommand1");
    EXPECT_TRUE(zuschlagsfenster(*programm) == nullptr);
    EXPECT_EQ(m().eingabewerte[15], 9000);
    EXPECT_EQ(m().eingabewerte[16], 6170);
    EXPECT_EQ(m().eingabewerte[14], 1234);
    EXPECT_EQ(m().änderung.änderungscode, 903);
    const Zuschlagssatz satz = zuschlagssatzlesen(z().stand.userpfad(), 0, 2019, z().stand.fallnummer);
    EXPECT_EQ(satz.kennung, 22202);
    EXPECT_EQ(satz.stundenwert(2, 13), 12340);
}

TEST_F(Zuschlaegetest, CivilServantHintsOpenTheFederalLaw) {
    fall(3);
    Zuschlagsfenster& f = öffnen("extra15");
    drücken(f, "SSCommand2");
    drücken(f, "Berechnungaufrufen");
    EXPECT_EQ(text(f, "Überstundenlink"), "§ 4 Mehrarbeitsvergütungsverordnung");
    drücken(f, "Überstundenlink");
    drücken(f, "Zeitzuschlaglink");
    EXPECT_EQ(geöffneteseiten,
              (std::vector<std::string>{"https://www.gesetze-im-internet.de/marbv/__4.html",
                                        "https://www.gesetze-im-internet.de/marbv/__4.html",
                                        "https://www.gesetze-im-internet.de/ezulv_1976/__4.html"}));
}

// The pocket calculator beside the hours: "Std." of row 1 opens it at the button, the keys are
// clicked, the transfer writes the hours field as typed input would and the sums follow; closing
// without transfer, or a click into an hours field, gives the field its hours back.
TEST_F(Zuschlaegetest, TaschenrechnerDerStunden) {
    fall(10);
    Zuschlagsfenster& f = öffnen("extra15");
    tippen(f, "Stunden19", "20");
    enter(f, "Stunden19");
    auto& rechner = teil<ui::Tafel>(f, "Calculator");
    auto& stunden1 = teil<ui::Zahlenfeld>(f, "Stunden1");
    EXPECT_FALSE(rechner.sichtbar());
    const auto summen = [&] {
        return text(f, "Zeile1619") + "|" + text(f, "Zeile1719") + "|" + text(f, "Zeile1519");
    };
    const std::string vorher = summen();

    auto& knopf1 = teil<ui::Befehlsknopf>(f, "Knopf1");
    drücken(f, "Knopf1");
    ASSERT_TRUE(rechner.sichtbar());
    const QPoint ecke = rechner.mapTo(&f, QPoint(0, 0)) - knopf1.mapTo(&f, QPoint(0, 0));
    EXPECT_LE(std::abs(ecke.x()) + std::abs(ecke.y()), 2) << "opened at the button";
    EXPECT_EQ(text(f, "Readout"), "0,");
    for (const char* taste : {"Number5", "Operator1", "Number3", "Operator4"})
        drücken(f, taste);
    EXPECT_EQ(text(f, "Readout"), "8");
    drücken(f, "Calcübertrag");
    EXPECT_FALSE(rechner.sichtbar());
    EXPECT_DOUBLE_EQ(stunden1.wert(), 8);
    EXPECT_NE(summen(), vorher) << "the sheet was computed with the new hours";
    const std::string mitacht = summen();

    // Opening on 8 hours: the display shows them, the field waits at 0; "Ende" gives them back.
    drücken(f, "Knopf1");
    EXPECT_EQ(text(f, "Readout"), "8,00");
    EXPECT_DOUBLE_EQ(stunden1.wert(), 0);
    for (const char* taste : {"Number7", "Operator0", "Number0", "Operator4"})
        drücken(f, taste);
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe.back().text, "Division durch Null ist nicht möglich");
    EXPECT_EQ(meldungen.aufrufe.back().titel, "Rechner");
    EXPECT_EQ(text(f, "Readout"), "7");
    for (const char* taste : {"Number2", "Operator2", "Number1", "Number0", "Percent"})
        drücken(f, taste);
    test::fotosichern(f, "zuschlagsrechner");
    drücken(f, "AusEin");
    EXPECT_EQ(meldungen.aufrufe.back().titel, "Verlauf");
    EXPECT_EQ(meldungen.aufrufe.back().text, "5 + 3 = 8\n7 / 0\n10 / 100 = 0,1");
    drücken(f, "Calcend");
    EXPECT_FALSE(rechner.sichtbar());
    EXPECT_DOUBLE_EQ(stunden1.wert(), 8);
    EXPECT_EQ(summen(), mitacht);

    // A click into another hours field puts the calculator away as well.
    drücken(f, "Knopf1");
    EXPECT_DOUBLE_EQ(stunden1.wert(), 0);
    drücken(f, "Stunden7");
    EXPECT_FALSE(rechner.sichtbar());
    EXPECT_DOUBLE_EQ(stunden1.wert(), 8);
    EXPECT_EQ(summen(), mitacht);
}

// "Drucken" shows the annex of what the window shows in the print preview; the sheet stays open
// and unchanged.
TEST_F(Zuschlaegetest, AnlageInDerVorschau) {
    fall(10);
    Einstellungssatz& e = z().stand.akteinstellungssatz;
    e.dienstherr = "Stadt Musterstadt";
    e.abrechnungsstelle = "Personalamt";
    e.vorgabedatum = "01.03.2019";
    Zuschlagsfenster& f = öffnen("extra15");
    tippen(f, "Stunden0", "12,5");
    enter(f, "Stunden0");
    const std::string summe = text(f, "Zeile1619");
    const int läufe = f.rechenläufe();
    drücken(f, "SSCommand4");
    Druckvorschau* v = programm->vorschau().vorschau();
    ASSERT_NE(v, nullptr) << meldungen.letztertext();
    EXPECT_EQ(zuschlagsfenster(*programm), &f);
    EXPECT_EQ(f.rechenläufe(), läufe) << "printing computes nothing";
    EXPECT_EQ(text(f, "Zeile1619"), summe);
    const std::filesystem::path pdf = std::filesystem::path(z().stand.userpfad()) / "zuschlagsanlage.pdf";
    ASSERT_TRUE(v->ansicht().pdfspeichern(pdf.string())) << meldungen.letztertext();
    const std::string seite = test::pdftext(pdf.string());
    for (const std::string& teil :
         {std::string("Stadt Musterstadt"), std::string("01.03.2019"),
          std::string("Anlage zu: ENTGELT FÜR MÄRZ 2019 für"), std::string("hier: Im JANUAR 2019"),
          std::string("a) Überstunden"), std::string("12,5 "), std::string(trimmen(summe)),
          std::string("Gesamtsumme")})
        EXPECT_NE(seite.find(teil), std::string::npos) << teil << "\n" << seite;
}

// Hours that lift the payout beyond the program's range: the transfer is refused with the message of
// the line inputs, the window stays open, and the month shows, prints and stores what it held.
TEST_F(Zuschlaegetest, UebertragJenseitsDesWertebereichsHinterlaesstKeineSpur) {
    fall(11);
    m().zeilenauswahl[15] = 0;
    m().zeilenauswahl[16] = 0;
    m().zeilenauswahl[25] = 5; // a supplementary-pension fund: its levy base is on the printout
    programm->rechner.monatberechnen(z());
    programm->bildschirm.bildschirmaktualisieren(z());
    test::ereignisseabarbeiten();
    const auto druck = [this] {
        const auto stand = std::make_shared<const Gehaltsdruckstand>(gehaltsdruckstandaufnehmen(
            z(), programm->rechner.stand(), programm->bildschirm, std::chrono::year{2019} / 3 / 1));
        Aufzeichnungsflaeche f;
        gehaltsberechnungsbericht(bruttonettoundaufwand, stand)(f);
        return f;
    };
    const Aufzeichnungsflaeche vorher = druck();
    const auto zvkvorher = vorher.textfindenmit("ZV-pfl.Entgelt");
    ASSERT_TRUE(zvkvorher);
    const Monatssatz gespeichert = gespeicherterMonat();
    const std::string satzdatei =
        test::Testordner::inhalt(z().stand.userpfad() / zuschlagsdateiname(0, z().stand.arbeitsjahr));
    const std::string auszahlung = element<ui::Textfeld>("t45").inhalt();

    Zuschlagsfenster& f = öffnen("extra15");
    tippen(f, "Stunden19", "30");
    enter(f, "Stunden19");
    tippen(f, "Stunden1", "400000");
    meldungen.aufrufe.clear();
    drücken(f, "SSCommand1");

    ASSERT_EQ(meldungen.aufrufe.size(), 1u) << meldungen.letztertext();
    const auto& meldung = meldungen.aufrufe[0];
    EXPECT_EQ(meldung.titel, "Eingabefehler");
    EXPECT_EQ(meldung.text,
              "Der Wertebereich des Programms wurde überschritten. Alle Werte ab Zeile 45 können "
              "deshalb nicht berechnet werden.");
    {
        std::unique_ptr<QMessageBox> box(meldungsfensterbauen(meldung.text, meldung.knoepfe, meldung.symbol,
                                                              meldung.titel, "Verdanto", &fenster()));
        box->show();
        test::ereignisseabarbeiten();
        test::fotosichern(*box, "wertebereich_zuschlaege_meldung");
    }
    // The window keeps the sheet for a correction.
    EXPECT_TRUE(zuschlagsfenster(*programm) == &f);
    test::fotosichern(fenster(), "wertebereich_zuschlaege_hauptfenster");

    EXPECT_EQ(m().eingabewerte[15], 0);
    EXPECT_EQ(element<ui::Textfeld>("t45").inhalt(), auszahlung);
    const Aufzeichnungsflaeche nachher = druck();
    EXPECT_EQ(nachher.textfindenmit("ZV-pfl.Entgelt")->text, zvkvorher->text);
    std::vector<std::string> textevorher, textenachher;
    for (const Textlauf& t : vorher.texte())
        textevorher.push_back(t.text);
    for (const Textlauf& t : nachher.texte())
        textenachher.push_back(t.text);
    EXPECT_EQ(textenachher, textevorher);
    EXPECT_TRUE(gespeicherterMonat() == gespeichert);
    EXPECT_EQ(test::Testordner::inhalt(z().stand.userpfad() / zuschlagsdateiname(0, z().stand.arbeitsjahr)),
              satzdatei);
}

} // namespace
} // namespace verdanto

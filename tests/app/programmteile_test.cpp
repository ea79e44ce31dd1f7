// The menu commands reach the parts built for them: the text editor window, the case-maintenance
// pages and procedures, and the option box.

#include "programmtest.h"

#include "../platform/fotos.h"
#include "app/befehle_fenster.h"
#include "dialog/benutzerseite.h"
#include "dialog/fallpflegeseiten.h"
#include "dialog/sonderzahlungsseite.h"
#include "dialog/tablett_fenster.h"
#include "dialog/tarifuebersicht.h"
#include "dialog/zusatzversorgungsseite.h"
#include "insurance/kassensaetze_fenster.h"
#include "insurance/umlagekassen_fenster.h"
#include "lines/auswahlkasten_ansicht.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/optionsknopf.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "tariffs/tarifeditor_fenster.h"
#include "tariffs/tarifkommentar.h"
#include "tariffs/texteditor_fenster.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

namespace verdanto {
namespace {

class Programmteiletest : public test::Programmtest {
protected:
    void SetUp() override { starten(true); }
    int seite() const { return programm->tablett.anzeige().seitencode(); }
    // The windows have no meta-object of their own: found by their C++ type.
    std::vector<Texteditorfenster*> texteditoren() {
        std::vector<Texteditorfenster*> gefunden;
        for (QWidget* w : fenster().findChildren<QWidget*>())
            if (auto* t = dynamic_cast<Texteditorfenster*>(w)) gefunden.push_back(t);
        return gefunden;
    }
};

TEST_F(Programmteiletest, TexteditorAusDemMenueUndZurueck) {
    menü("Y08");
    ASSERT_EQ(texteditoren().size(), 1u);
    auto* editor = texteditoren().front();
    EXPECT_EQ(editor->beschriftung(),
              "Editieren der Texte des Jahres " + std::to_string(programm->zustand.stand.arbeitsjahr));
    menü("Y08"); // a second call shows the same window
    EXPECT_EQ(texteditoren().size(), 1u);
    editor->entladen();
    test::ereignisseabarbeiten();
    EXPECT_TRUE(texteditoren().empty());
}

TEST_F(Programmteiletest, FallpflegeseitenUndAblaeufe) {
    menü("Y09");
    EXPECT_EQ(seite(), sicherungsseitencode);
    programm->tablett.anzeige().schliessen();
    meldungen.antworten = {antwortok};
    menü("Y74"); // without three backups: the offer to switch them on, OK opens the backup page
    EXPECT_EQ(seite(), sicherungsseitencode);
    programm->tablett.anzeige().schliessen();
    for (const auto& aufruf : meldungen.aufrufe)
        EXPECT_EQ(aufruf.text.find("noch nicht verfügbar"), std::string::npos) << aufruf.text;

    // Recalculating all cases asks first; No changes nothing.
    meldungen.aufrufe.clear();
    meldungen.antworten = {antwortabbrechen};
    menü("Y60");
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe[0].knoepfe, Knoepfe::okabbrechen);
    EXPECT_NE(meldungen.aufrufe[0].text.find(std::to_string(programm->zustand.stand.arbeitsjahr)),
              std::string::npos);
}

TEST_F(Programmteiletest, EinzelfallFortschreibungUndBenutzerseite) {
    menü("Y75");
    EXPECT_EQ(seite(), falllöschseitencode);
    programm->tablett.anzeige().schliessen();
    menü("Y59");
    EXPECT_EQ(seite(), fortschreibungsseitencode);
    programm->tablett.anzeige().schliessen();

    // The users page switches the program into the area whose password was typed.
    programm->tablett.seitezeigen(benutzerseitencode);
    Tablett* t = programm->tablett.anzeige().fenster();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->seitencode(), benutzerauswahlcode);
    auto* liste = t->findChild<ui::Auswahlliste*>("combo0");
    ASSERT_NE(liste, nullptr);
    liste->listenindexsetzen(1);
    auto* feld = t->findChild<ui::Textfeld*>("Eingabe1");
    ASSERT_NE(feld, nullptr);
    feld->inhaltsetzen("vx-starla");
    test::tastesenden(*feld, Qt::Key_Return, "\r");
    test::ereignisseabarbeiten();
    EXPECT_EQ(programm->zustand.stand.userverzeichnis, "User002");
    EXPECT_EQ(programm->zustand.stand.userauswahl, 2);
}

TEST_F(Programmteiletest, TarifuebersichtOeffnetDenEditorAufDemMonat) {
    const int jahr = programm->zustand.stand.arbeitsjahr;
    kommentarzeileschreiben(ordner.pfad(), jahr, 2, 1, "Erhöhung um 3,09 %");
    menü("Y20");
    ASSERT_EQ(seite(), tarifübersichtseitencode);
    Tablett* t = programm->tablett.anzeige().fenster();
    ASSERT_NE(t, nullptr);
    test::fotosichern(*t, "seite49");
    auto* märz = t->findChild<ui::Optionsknopf*>("Opt2");
    ASSERT_NE(märz, nullptr);
    EXPECT_EQ(märz->beschriftung(), std::to_string(jahr) + " MÄRZ");
    EXPECT_EQ(t->zeile(9).beschriftung(), "Erhöhung um 3,09 %");
    märz->klickmelden();
    test::ereignisseabarbeiten();
    Tarifeditorfenster* editor = nullptr;
    for (QWidget* w : fenster().findChildren<QWidget*>())
        if (auto* e = dynamic_cast<Tarifeditorfenster*>(w)) editor = e;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->beschriftung(),
              "Tarife ab MÄRZ " + std::to_string(jahr) + ":  ; Erhöhung um 3,09 %; ; ");
    EXPECT_EQ(editor->editor().umgebung().monatsindex, 2);
    test::fotosichern(*editor, "tarifeditor_programm");
    editor->entladen();
    test::ereignisseabarbeiten();
}

TEST_F(Programmteiletest, AuswahlboxDerZeile22AusDemMenue) {
    // Menu button 9 (Y97).
    fenster().befehle().ausführen(Befehl::ablaufstarten("auswahlkasten", "Auswahlbox der Zeile 22", 22));
    auto* kasten = fenster().auswahlkasten();
    ASSERT_NE(kasten, nullptr);
    ASSERT_TRUE(kasten->steuerung().offen());
    EXPECT_EQ(kasten->steuerung().aktzeile(), 22);
}

// Menu Y22 from the year view: the main window shows January and the page shows the state of the
// case; the annual special payment of a civil servant (page 118) opens it in place and leaves the
// month alone. "Vorschrift" names the law it cannot open yet; the page stays open when the main
// window is clicked.
TEST_F(Programmteiletest, SonderzahlungsvorgabenAusDerJahresansicht) {
    klicken("Mon12");
    ASSERT_EQ(programm->zustand.rechnung.monatsanzeige, 12);
    programm->zustand.rechnung.zeilenauswahl[2] = 5;
    menü("Y22");
    ASSERT_EQ(seite(), sonderzahlungsseitencode);
    EXPECT_EQ(programm->zustand.rechnung.monatsanzeige, 0);
    EXPECT_EQ(programm->zustand.rechnung.zeilenauswahl[20], 0);
    EXPECT_EQ(element<ui::Tafel>("Mon0").aussenkante(), ui::Kante::vertieft);
    Tablett* t = programm->tablett.anzeige().fenster();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->combo(1).listenindex(), programm->zustand.rechnung.zeilenauswahl[2]);
    EXPECT_EQ(t->combo(1).anzahl(), 18);
    test::fotosichern(*t, "seite500_programm");
    t->befehl(1).klicken();
    ASSERT_FALSE(meldungen.aufrufe.empty());
    // No address of state 5's law is confirmed: the router says so instead of opening a guess.
    EXPECT_EQ(meldungen.aufrufe.back().text, linkmeldung(Linkablehnung::keineseite).text);
    EXPECT_TRUE(geöffneteseiten.empty());
    fenster().activateWindow();
    t->beideaktivierung();
    EXPECT_EQ(seite(), sonderzahlungsseitencode);
    programm->tablett.anzeige().schliessen();

    klicken("Mon12");
    programm->zustand.rechnung.zeilenauswahl[4] = 0;
    programm->tablett.seitezeigen(118);
    EXPECT_EQ(seite(), sonderzahlungsseitencode);
    EXPECT_EQ(programm->zustand.rechnung.monatsanzeige, 12);
    programm->tablett.anzeige().schliessen();
}

// Menu Y44: the settings of the supplementary pension funds with the shipped texts; "Schließen"
// stores and offers the recalculation of every case.
TEST_F(Programmteiletest, ZusatzversorgungskassenAusDemMenue) {
    fenster().resize(1400, 900);
    fenster().show();
    test::ereignisseabarbeiten();
    programm->zustand.rechnung.zeilenauswahl[25] = 5;
    menü("Y44");
    ASSERT_EQ(seite(), zusatzversorgungsseitencode);
    Tablett* t = programm->tablett.anzeige().fenster();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->combo(0).listenindex(), 1);
    EXPECT_EQ(t->combo(0).eintrag(1), programm->bildschirm.zeilen().listen[25][5]);
    EXPECT_EQ(t->combo(1).eintrag(2), "AG versteuert Umlage bis 127,82 €");
    EXPECT_EQ(t->combo(1).listenindex(), 1);
    test::ereignisseabarbeiten();
    test::fotosichern(*t, "seite65_programm");
    for (const auto& aufruf : meldungen.aufrufe)
        EXPECT_EQ(aufruf.text.find("noch nicht verfügbar"), std::string::npos) << aufruf.text;
    meldungen.antworten = {antwortabbrechen};
    klicken(*t->findChild<QWidget*>("SSCommand1"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(seite(), 0);
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe.back().knoepfe, Knoepfe::okabbrechen); // all cases are offered
}

// The employer page, the links and the hotline from the menu and the toolbar, their links through the
// program's link router into the window's browser hook.
TEST_F(Programmteiletest, ArbeitgeberLinksUndHotline) {
    std::vector<std::string> adressen;
    fenster().browser = [&adressen](const std::string& a) {
        adressen.push_back(a);
        return true;
    };
    const std::string z = element<QLabel>("Label4").text().toStdString();
    const std::string w = element<QLabel>("Label5").text().toStdString();
    menü("Y05");
    ASSERT_EQ(seite(), 62);
    Tablett& t = *programm->tablett.anzeige().fenster();
    auto* dienstherr = t.findChild<ui::Textfeld*>("Text4");
    ASSERT_NE(dienstherr, nullptr);
    test::tastesenden(*dienstherr, Qt::Key_End);
    test::zeichentippen(*dienstherr, "X");
    EXPECT_EQ(programm->zustand.stand.akteinstellungssatz.dienstherr, "Stadtverwaltung MusterstadtX");
    // The flag headings of the main window stay what they are.
    EXPECT_EQ(element<QLabel>("Label4").text().toStdString(), z);
    EXPECT_EQ(element<QLabel>("Label5").text().toStdString(), w);

    klicken(*t.findChild<QWidget*>("Check1"));
    klicken(*t.findChild<QWidget*>("SSCommand2"));
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Alle Hilfetexte und Vorschriften nur noch im Internet");
    klicken(*t.findChild<QWidget*>("Check1"));
    klicken(*t.findChild<QWidget*>("SSCommand1"));
    test::ereignisseabarbeiten();
    EXPECT_EQ(seite(), 0);

    fenster().befehle().werkzeugklicken(17);
    ASSERT_EQ(seite(), 82);
    EXPECT_EQ(fenster().befehle().offenesfenster(), 25);
    klicken(*programm->tablett.anzeige().fenster()->findChild<QWidget*>("Kasten4"));
    EXPECT_EQ(adressen, std::vector<std::string>{"https://www.gesetze-im-internet.de/estg/"});
    programm->tablett.anzeige().schliessen();

    menü("Y94");
    EXPECT_EQ(seite(), 72);
    programm->tablett.anzeige().schliessen();
    for (const auto& aufruf : meldungen.aufrufe)
        EXPECT_EQ(aufruf.text.find("noch nicht verfügbar"), std::string::npos) << aufruf.text;
}

// The insurer rates: menu Y42 and line 53's button open them on the case's fund; a year switch after a
// change closes the window and asks whether to recalculate the year that changed; the levy window
// comes from icon 32.
template <class F> F* offen(QWidget& fenster) {
    F* gefunden = nullptr;
    for (QWidget* w : fenster.findChildren<QWidget*>())
        if (auto* f = dynamic_cast<F*>(w); f && !f->istentladen()) gefunden = f;
    return gefunden;
}

// The U1 rate of month index `monat` typed into the rates window and taken with Enter.
void u1satztippen(Kassensätzefenster& kv, int monat, const char* text) {
    auto* feld = kv.findChild<ui::Textfeld*>(QString("u1zahl%1").arg(monat));
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    feld->inhaltsetzen(text);
    test::tastesenden(*feld, Qt::Key_Return, "\r");
}

TEST_F(Programmteiletest, KassensaetzeUndUmlagekassen) {
    Programmzustand& z = programm->zustand;
    z.rechnung.zeilenauswahl[46] = 5;
    menü("Y42");
    auto* kv = offen<Kassensätzefenster>(fenster());
    ASSERT_NE(kv, nullptr);
    EXPECT_EQ(kv->modell().kasse(), 5);
    EXPECT_EQ(kv->modell().insolvenztext(), "0,060");
    for (const auto& a : meldungen.aufrufe)
        EXPECT_EQ(a.text.find("nicht verfügbar"), std::string::npos) << a.text;
    test::fotosichern(*kv, "h30a_kv_programm");
    kv->entladen();
    test::ereignisseabarbeiten();

    // Line 53's option button on a fund-5 case.
    klicken("z53");
    test::ereignisseabarbeiten();
    kv = offen<Kassensätzefenster>(fenster());
    ASSERT_NE(kv, nullptr);
    EXPECT_EQ(kv->modell().kasse(), 5);

    // A changed rate, then a year switch: the window closes first and asks about the old year.
    const int jahr = z.stand.arbeitsjahr;
    u1satztippen(*kv, 0, "3");
    EXPECT_EQ(z.parameter.kassensatz(1, 0, 5), Waehrung::vonganz(300));
    meldungen.aufrufe.clear();
    meldungen.antworten = {antwortabbrechen};
    fenster().steuerung().jahrklicken(jahr == 2019 ? 2 : 3);
    test::ereignisseabarbeiten();
    EXPECT_EQ(offen<Kassensätzefenster>(fenster()), nullptr);
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Möchten Sie neu durchrechnen lassen?");
    EXPECT_NE(meldungen.aufrufe[0].text.find("das Jahr " + std::to_string(jahr)), std::string::npos);
    EXPECT_NE(z.stand.arbeitsjahr, jahr);

    // Icon 32: the levy window of the case, in the new year.
    klicken("extra32");
    test::ereignisseabarbeiten();
    auto* umlagen = offen<Umlagekassenfenster>(fenster());
    ASSERT_NE(umlagen, nullptr);
    EXPECT_EQ(umlagen->beschriftung(),
              "Umlagen nach dem Aufwendungsausgleichsgesetz im Jahr " + std::to_string(z.stand.arbeitsjahr));
    // A switch of the case closes it.
    fenster().steuerung().fallnummergeändert("1");
    test::ereignisseabarbeiten();
    EXPECT_EQ(offen<Umlagekassenfenster>(fenster()), nullptr);
}

// The rates window open, June's rate changed, the year button of 2020 clicked: the recalculation of
// 2019 is offered and runs, and then 2020 is the year shown, with its cases.
TEST_F(Programmteiletest, NachDerNeuberechnungÖffnetDasGeklickteJahr) {
    Programmzustand& z = programm->zustand;
    ASSERT_EQ(z.stand.arbeitsjahr, 2019);
    z.rechnung.zeilenauswahl[46] = 5;
    menü("Y42");
    auto* kv = offen<Kassensätzefenster>(fenster());
    ASSERT_NE(kv, nullptr);
    u1satztippen(*kv, 5, "3");
    ASSERT_EQ(z.parameter.kassensatz(1, 5, 5), Waehrung::vonganz(300));
    meldungen.aufrufe.clear();
    meldungen.antworten = {antwortok};
    klicken("year4");
    test::ereignisseabarbeiten();
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Möchten Sie neu durchrechnen lassen?");
    EXPECT_NE(meldungen.aufrufe[0].text.find("das Jahr 2019"), std::string::npos) << meldungen.aufrufe[0].text;
    EXPECT_EQ(z.stand.arbeitsjahr, 2020);
    EXPECT_EQ(z.stand.jahresindex, 4);
    EXPECT_EQ(z.dateien.monat(1).pfad().filename().string().substr(0, 5), "G2020");
    EXPECT_EQ(offen<Kassensätzefenster>(fenster()), nullptr);
}

} // namespace
} // namespace verdanto

/*
 * Opens the real main window on a temporary user folder, works it with clicks, key strokes and
 * hover events, and checks what follows in three places: the controls, the state z and the record
 * files on disk. The fixture builds the parts the window needs and starten() creates the window
 * and runs the program start. Tests often put values straight into a month's record and then click
 * a button, so that the window has to load them. The calculation is a recorder whose counters tell
 * how often a click asked for it. Tests that restart the program close and drop the window first,
 * then clear z, so that the second start depends on the files. The last two tests run a separate
 * program and look at its exit status and its picture.
 */
#include "../casefiles/fallhilfen.h"
#include "../platform/qtumgebung.h"

#include "app/hauptfenster_fenster.h"
#include "app/hinweistexte.h"
#include "casefiles/dateipfade.h"
#include "casefiles/einstellungssatz.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/vorgabensatz.h"
#include "lines/farbauswahl_fenster.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/farben.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/massstab.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"

#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <deque>
#include <fstream>

namespace verdanto {
namespace {

namespace fs = std::filesystem;
using test::Rechneraufzeichnung;

// Compared with what hintergrund() returns, so both constants are in the byte order of
// ui::farbeaus, not in that of a QColor.
constexpr Farbwert infogelb = 0x00FFFF;
constexpr Farbwert plangrün = 0x00FF00;

// The real main window on a started user area in a temporary folder; the calculation records its
// calls, so the values shown are the stored ones.
class Hauptfenstertest : public test::QtTest {
protected:
    // The order of these members counts: bildschirm is built from meldungen, and fenster from z,
    // bildschirm, rechner and meldungen. Members are destroyed in reverse, so the folder outlives
    // whatever still has files open in it.
    test::Testordner ordner;
    SkriptMeldungen meldungen;
    Programmzustand z;
    Rechneraufzeichnung rechner;
    Bildschirm bildschirm{meldungen};
    std::unique_ptr<Hauptfenster> fenster;

    // Makes the folders and connects the recorder but opens no window, so that each test chooses
    // when to start and whether a failed start is fatal.
    void SetUp() override {
        fs::create_directories(ordner / "Texte");
        fs::create_directories(ordner / "Tarife");
        bildschirm.rechnerverbinden(rechner);
    }
    // The window goes first, while the base class has not yet torn down its part and the objects
    // the window was built with still exist.
    void TearDown() override {
        fenster.reset();
        test::QtTest::TearDown();
    }

    // May be called again for a restart. The assignment would build the new window before it
    // destroys the old one, so the restarting tests reset fenster themselves beforehand.
    bool starten() {
        fenster = std::make_unique<Hauptfenster>(z, bildschirm, rechner, meldungen);
        Falldienste d{meldungen, rechner, bildschirm};
        return programmstarten(z, d, *fenster, ordner.pfad());
    }
    // ASSERT_TRUE needs a function that returns void, so the bool of starten() becomes a fatal
    // failure here, with the last message shown to the user as its reason.
    void startenodernichts() { ASSERT_TRUE(starten()) << meldungen.letztertext(); }

    // Numbers 1 to 12 are the months and 13 is the master file. The path follows the current
    // working year, so the same call names another file after a year button was clicked.
    fs::path falldatei(int ebene, int nummer) const {
        return ordner / "User001" / falldateiname(z.stand.arbeitsjahr, ebene, nummer);
    }
    // Reads the current case's record, lets the caller change it and writes it back, so fields the
    // test does not touch keep their values. The window is not told: a test has to make it load
    // the month, by a click for example, before the value can show.
    void monatschreiben(int ebene, int monat, const std::function<void(Monatssatz&)>& änderung) {
        Monatssatz satz = test::satzausdatei<Monatssatz>(falldatei(ebene, monat), z.stand.fallnummer);
        änderung(satz);
        test::satzindatei(falldatei(ebene, monat), z.stand.fallnummer, satz);
    }
    // The record as raw bytes, so that a comparison also covers the fields no test names. The
    // length must fit the kind of file: 13 holds master records, the other numbers month records.
    std::string satzbytes(int ebene, int nummer, int fall) const {
        const std::size_t länge = nummer == 13 ? Stammsatz::satzlaenge : Monatssatz::satzlaenge;
        const Satzpuffer p = Satzdatei(falldatei(ebene, nummer), länge, Dateimodus::nurlesen).lesen(fall);
        const auto bytes = p.lesebytes(0, länge);
        return std::string(bytes.begin(), bytes.end());
    }

    // Throws when there is no control of that name or when it has another type, so a renamed
    // control fails the test with its name instead of crashing on a null pointer. Names are read
    // as UTF-8 because some hold umlauts, such as "nichtkürzen".
    template <class T> T& element(const char* name) {
        T* e = fenster->findChild<T*>(QString::fromUtf8(name));
        if (!e) throw std::runtime_error(std::string("kein Element ") + name);
        return *e;
    }
    void klicken(const char* name) {
        QWidget& w = element<QWidget>(name);
        test::mausklick(w, w.rect().center());
    }
    // Takes the colour from the palette under the role the control itself paints its background
    // with. No pixel is read, so nothing needs to have been painted.
    Farbwert hintergrund(const char* name) {
        QWidget& w = element<QWidget>(name);
        return ui::farbeaus(w.palette().color(w.backgroundRole()));
    }
    std::string feld(const char* name) { return element<ui::Textfeld>(name).inhalt(); }
    // Sends the enter event straight to the control without moving a pointer, so the window's
    // place on the screen does not matter. No leave event follows; a test that needs one sends it
    // itself.
    void überfahren(const char* name) {
        QEvent betreten(QEvent::Enter);
        QApplication::sendEvent(&element<QWidget>(name), &betreten);
    }
};

TEST_F(Hauptfenstertest, OeffnetAufFall1ImJanuarDesArbeitsjahres) {
    startenodernichts();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(z.stand.fallnummer, 1);
    EXPECT_EQ(z.stand.aktmonat, 1);
    EXPECT_EQ(feld("tdbnumber1"), "1");
    EXPECT_EQ(element<ui::Befehlsknopf>("z0").beschriftung(), "Personalfall 1");
    // The buttons count from zero, the months from one: Mon0 is January and belongs to aktmonat 1.
    // The chosen button is sunken, the others are raised.
    EXPECT_EQ(element<ui::Tafel>("Mon0").aussenkante(), ui::Kante::vertieft);
    EXPECT_EQ(element<ui::Tafel>("Mon1").aussenkante(), ui::Kante::erhaben);
    EXPECT_EQ(hintergrund("Mon0"), infogelb);
    EXPECT_EQ(hintergrund("modi0"), infogelb);
    EXPECT_EQ(hintergrund(("year" + std::to_string(z.stand.jahresindex)).c_str()), infogelb);
    // The colours of buttons not chosen and of the line areas come from the loaded parameters, so
    // they are compared with that table and not with constants.
    EXPECT_EQ(hintergrund("Mon1"), z.parameter.farbtabelle[12]);
    EXPECT_EQ(hintergrund("z20"), z.parameter.farbtabelle[5]);
    EXPECT_EQ(hintergrund("Abereich8"), z.parameter.farbtabelle[8]);
    EXPECT_EQ(fenster->hinweis(), hinweisanfang);
    for (const char* name :
         {"z7", "t25", "Mon3", "com12", "par40", "extra32", "dem24", "lst7", "lei19", "kopier5", "year4",
          "modi2", "Tip", "CheckNr63", "Soldat", "nichtkürzen", "SSCommand2", "Label11"})
        EXPECT_NE(fenster->findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
}

TEST_F(Hauptfenstertest, MonatsknoepfeZeigenDenGespeichertenMonat) {
    startenodernichts();
    // A different value in each month shows which record was loaded. Values are stored in
    // hundredths: March holds 3 * 1111 = 3333 and shows as "33,33", December 13332 as "133,32".
    for (int monat = 1; monat <= 12; ++monat)
        monatschreiben(0, monat, [monat](Monatssatz& s) { s.werte[24] = monat * 1111; });
    klicken("Mon2");
    EXPECT_EQ(z.stand.aktmonat, 3);
    EXPECT_EQ(feld("t24"), "33,33");
    EXPECT_EQ(hintergrund("Mon2"), infogelb);
    EXPECT_EQ(hintergrund("Mon0"), z.parameter.farbtabelle[12]);
    klicken("Mon11");
    EXPECT_EQ(feld("t24"), "133,32");
    klicken("Mon0");
    EXPECT_EQ(feld("t24"), "11,11");
}

TEST_F(Hauptfenstertest, JahresansichtZeigtSummenUndVerweigertDenJahreswechsel) {
    startenodernichts();
    for (int monat = 1; monat <= 12; ++monat)
        monatschreiben(0, monat, [monat](Monatssatz& s) {
            s.werte[24] = monat * 1111;
            s.auswahl[23 - 1] = 0;
        });
    // Mon12, the button after December, is the year view. The months add up to (1 + 2 + ... + 12)
    // * 1111 = 78 * 1111 = 86658, shown as "866,58".
    klicken("Mon12");
    EXPECT_EQ(feld("t24"), "866,58");
    EXPECT_EQ(z.rechnung.monatsanzeige, 12);
    EXPECT_EQ(z.rechnung.zeilenauswahl[20], 11);
    EXPECT_EQ(element<ui::Befehlsknopf>("z23").beschriftung(), "Jährl. Steuerfreibetrag");
    EXPECT_TRUE(element<ui::Textfeld>("tdbnumber1").gesperrt());
    // Kept from before the click, since a refused change has to leave the year as it was as well
    // as show the message.
    const int jahr = z.stand.arbeitsjahr;
    klicken("year0");
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.letztertext(),
              "Ein Jahreswechsel ist nur möglich, wenn ein Monatsgehalt eingestellt ist.");
    EXPECT_EQ(z.stand.arbeitsjahr, jahr);
    klicken("Mon4");
    EXPECT_FALSE(element<ui::Textfeld>("tdbnumber1").gesperrt());
    EXPECT_EQ(element<ui::Befehlsknopf>("z23").beschriftung(), "Monatl. Steuerfreibetrag");
}

TEST_F(Hauptfenstertest, JahresknopfWechseltDasArbeitsjahr) {
    startenodernichts();
    // The year buttons count up from 2016, so year1 is 2017. The caption of extra32 depends on the
    // year and must change with it.
    klicken("year1");
    EXPECT_EQ(z.stand.arbeitsjahr, 2017);
    EXPECT_EQ(element<ui::Befehlsknopf>("extra32").beschriftung(), "U1-U3");
    EXPECT_EQ(hintergrund("year1"), infogelb);
    EXPECT_EQ(hintergrund("year3"), z.parameter.farbtabelle[12]);
    klicken("year0");
    EXPECT_EQ(z.stand.arbeitsjahr, 2016);
    EXPECT_EQ(element<ui::Befehlsknopf>("extra32").beschriftung(), "U1,U2");
}

TEST_F(Hauptfenstertest, EbenenknoepfeWechselnEbeneUndFarbe) {
    startenodernichts();
    // Written to layer 1 while layer 0 is on show. The amount can appear only if the layer button
    // loads the month from the other layer's file.
    monatschreiben(1, 1, [](Monatssatz& s) { s.werte[24] = 777; });
    klicken("modi1");
    EXPECT_EQ(z.stand.arbeitsebene, 1);
    EXPECT_EQ(hintergrund("modi1"), plangrün);
    EXPECT_NE(hintergrund("modi0"), infogelb);
    // The chosen month button takes the colour of the layer, so a change of layer has to recolour
    // the month buttons too.
    EXPECT_EQ(hintergrund("Mon0"), plangrün);
    EXPECT_EQ(feld("t24"), "7,77");
    klicken("modi2");
    EXPECT_EQ(z.stand.arbeitsebene, 2);
    EXPECT_EQ(hintergrund("modi2"), *ebenenfarbe(2));
}

TEST_F(Hauptfenstertest, KopierknopfKopiertDenFallBytegleich) {
    startenodernichts();
    // Amounts from 501 to 512, so that a copy which mixed up two months would not match byte for
    // byte.
    for (int monat = 1; monat <= 12; ++monat)
        monatschreiben(0, monat, [monat](Monatssatz& s) { s.werte[24] = 500 + monat; });
    const std::string planvorher = satzbytes(1, 3, 1);
    meldungen.antworten = {antwortnein};
    klicken("kopier0");
    EXPECT_EQ(satzbytes(1, 3, 1), planvorher); // "no" copies nothing
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].knoepfe, Knoepfe::janein);

    // A record of the third layer as a control: copying between the first two must not touch it.
    const std::string realvorher = satzbytes(2, 5, 1);
    meldungen.antworten = {antwortja};
    klicken("kopier0"); // INFO -> PLAN
    for (int monat = 1; monat <= 12; ++monat)
        EXPECT_EQ(satzbytes(1, monat, 1), satzbytes(0, monat, 1)) << "Monat " << monat;
    EXPECT_EQ(satzbytes(2, 5, 1), realvorher);
    // The master record is compared by fields, not by bytes, because the copy is not identical
    // there: what stands in entry 0 of vorentgelt in layer 0 stands in entry 1 in layer 1.
    const Stammsatz info = test::satzausdatei<Stammsatz>(falldatei(0, 13), 1);
    const Stammsatz plan = test::satzausdatei<Stammsatz>(falldatei(1, 13), 1);
    EXPECT_EQ(plan.fallname, info.fallname);
    EXPECT_EQ(plan.vorentgelt[1], info.vorentgelt[0]);
    EXPECT_EQ(z.stand.arbeitsebene, 0);
}

TEST_F(Hauptfenstertest, KopieInDieArbeitsebeneWirdAngezeigtUndNichtUeberschrieben) {
    startenodernichts();
    klicken("modi1"); // work in PLAN
    // The window already holds January of PLAN in memory with the old amount, and this changes
    // only the file of INFO. If the copy wrote just the file of PLAN, the next store of the month
    // would put the old amount back over it.
    monatschreiben(0, 1, [](Monatssatz& s) { s.werte[24] = 4242; });
    meldungen.antworten = {antwortja};
    klicken("kopier0"); // INFO -> PLAN, the working layer
    EXPECT_EQ(feld("t24"), "42,42");
    EXPECT_EQ(z.rechnung.zeilenwerte[24], 4242);
    fallmonatspeichern(z); // the next store of the month
    EXPECT_EQ(test::satzausdatei<Monatssatz>(falldatei(1, 1), 1).werte[24], 4242);
}

TEST_F(Hauptfenstertest, Fallnummernfeld) {
    startenodernichts();
    Falldienste d{meldungen, rechner, bildschirm};
    // Switching to the number after the last case creates that case; the loop ends only because
    // fallanzahl grows with each call.
    while (z.stand.fallanzahl < 40)
        fallwechseln(z, d, z.stand.fallanzahl + 1);
    ASSERT_EQ(z.stand.fallanzahl, 40);
    auto& box = element<ui::Textfeld>("tdbnumber1");
    box.setFocus();
    box.clear();
    // Typed key by key into the empty field. 250 is more than the 40 cases there are, so the field
    // and the state both end at 40.
    test::zeichentippen(box, "250");
    EXPECT_EQ(box.inhalt(), "40");
    EXPECT_EQ(z.stand.fallnummer, 40);
    EXPECT_EQ(element<ui::Befehlsknopf>("z0").beschriftung(), "Personalfall 40");

    // One backspace empties the whole field, "40" becoming "" and not "4", and an empty field
    // means case 1.
    test::tastesenden(box, Qt::Key_Backspace, "\b");
    EXPECT_EQ(box.inhalt(), "");
    EXPECT_EQ(z.stand.fallnummer, 1);

    // Mon8 is September, month 9. The double click calculates months 9 to 12, four of them, and
    // then month 9 once more so that it is the one on show: five calls.
    klicken("Mon8");
    rechner.berechnet = 0;
    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and leaves the event with the caller, so one event on the stack
    // can serve for both double clicks.
    QApplication::sendEvent(&box, &doppel);
    EXPECT_EQ(rechner.berechnet, 5); // September .. December and September again
    klicken("Mon12");
    rechner.berechnet = 0;
    QApplication::sendEvent(&box, &doppel);
    EXPECT_EQ(rechner.berechnet, 0);
}

TEST_F(Hauptfenstertest, HinweiseBeimUeberfahren) {
    startenodernichts();
    z.rechnung.zeilenauswahl[4] = 12;
    überfahren("z7");
    // The hint texts count lines and months from one, the names of the controls from zero: z7
    // gives a08, Mon2 gives m03 and com7 gives h08.
    EXPECT_EQ(fenster->hinweis(), " a08. Legt die Entgeltstufe fest, unabhängig von der Vorgabe in Zeile 6.");
    EXPECT_TRUE(element<QWidget>("z7").font().bold());
    QEvent verlassen(QEvent::Leave);
    QApplication::sendEvent(&element<QWidget>("z7"), &verlassen);
    EXPECT_FALSE(element<QWidget>("z7").font().bold());
    überfahren("Mon2");
    EXPECT_EQ(fenster->hinweis(),
              " m03 Ruft die Berechnung für den Monat Mär " + std::to_string(z.stand.arbeitsjahr) + " auf.");
    überfahren("kopier4");
    EXPECT_EQ(fenster->hinweis(), *kopierhinweis(4));
    überfahren("Abereich2");
    EXPECT_EQ(fenster->hinweis(), "  Hauptbestandteile des Entgelts");
    überfahren("com7");
    EXPECT_EQ(fenster->hinweis(), " h08. Öffnet die Hilfe zur Funktion der Zeile 08.");
    überfahren("inProzent");
    EXPECT_EQ(fenster->hinweis(), prozenthinweis(z.parameter.tariffaktor));
    // The choice is changed in the state alone, with nothing redrawn, so the cursor over z3 has to
    // be worked out from the current choice at each enter event: an arrow for 3, a hand for 26.
    z.rechnung.zeilenauswahl[4] = 3;
    überfahren("z3");
    EXPECT_EQ(element<QWidget>("z3").cursor().shape(), Qt::ArrowCursor);
    z.rechnung.zeilenauswahl[4] = 26;
    überfahren("z3");
    EXPECT_EQ(element<QWidget>("z3").cursor().shape(), Qt::PointingHandCursor);
    überfahren("Label4");
    EXPECT_EQ(fenster->hinweis(), "  Spaltenüberschrift ohne Funktion. Z steht für ATV-pflichtig.");
}

TEST_F(Hauptfenstertest, KleineSchalterVerweigernRealsperreUndJahresansicht) {
    startenodernichts();
    klicken("modi2");
    // Set in memory only. With the lock on, a click on either switch must neither calculate nor
    // change the state; the refusal appears as red text in the hint line.
    z.stand.akteinstellungssatz.realgesperrt = 1;
    rechner.berechnet = 0;
    klicken("nichtkürzen");
    klicken("Soldat");
    EXPECT_EQ(rechner.berechnet, 0);
    EXPECT_EQ(fenster->hinweis(), realsperrtext());
    EXPECT_EQ(element<ui::Tafel>("Tip").schriftfarbe(), hellrot);
    EXPECT_EQ(z.rechnung.soldatenstufen, 0);

    klicken("modi0");
    klicken("Mon12");
    // Cleared so that the count below covers this click alone. In the year view the refusal is a
    // message box, unlike the hint line of the lock.
    meldungen.aufrufe.clear();
    rechner.berechnet = 0;
    klicken("nichtkürzen");
    EXPECT_EQ(rechner.berechnet, 0);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Jahresgehalt ändern");

    klicken("Mon0");
    rechner.berechnet = 0;
    rechner.fortgeschrieben = 0;
    rechner.änderungscodes.clear();
    // With this set, each click calculates the month and carries it forward. Two clicks also bring
    // the switch back to 0, so the part below starts from the same position.
    z.stand.bisdezember = true;
    klicken("nichtkürzen");
    klicken("nichtkürzen");
    EXPECT_EQ(rechner.berechnet, 2);
    EXPECT_EQ(rechner.fortgeschrieben, 2) << "the later months are calculated with the switch";
    EXPECT_EQ(rechner.änderungscodes, (std::vector<int>{0, 0})) << "no earlier input is repeated";
    EXPECT_EQ(fenster->steuerung().ohnekürzung, 0);
    // The counter of carry-forwards is not reset here: it must stay at 2 while two more clicks are
    // made.
    z.stand.bisdezember = false;
    klicken("nichtkürzen");
    klicken("nichtkürzen");
    EXPECT_EQ(rechner.fortgeschrieben, 2) << "without the carry-forward only the month";
    rechner.änderungscodes.clear();
    QWidget& nr63 = element<QWidget>("CheckNr63");
    // Clicked near the left edge and not in the centre as klicken() does. The pending events run
    // before the recorded codes are read.
    test::mausklick(nr63, QPoint(5, nr63.height() / 2));
    test::ereignisseabarbeiten();
    ASSERT_FALSE(rechner.änderungscodes.empty());
    EXPECT_EQ(rechner.änderungscodes.back(), 906);
}

// Answers the colour choice from a queue instead of a dialog; std::nullopt stands for a cancelled
// one. Each call takes one answer and front() needs one to be there, so a test must queue as many
// as the choices it sets off.
class Skriptfarbwahl : public Farbwahl {
public:
    std::deque<std::optional<Farbwert>> antworten;

protected:
    std::optional<Farbwert> zeigefarbwahl(std::optional<Farbwert>) override {
        auto a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

TEST_F(Hauptfenstertest, FarbfensterFaerbtUndSpeichertNurDenFarbblock) {
    startenodernichts();
    Skriptfarbwahl wahl;
    Farbauswahlfenster farben(z.parameter, wahl, z.dateien, z.stand);
    // The number of the segment is ignored and the whole table applied to the main window, which
    // is how a change in the colour window reaches the lines checked below.
    farben.beisegmentfärben = [this](int) { fenster->fensterfarbenanwenden(z.parameter.farbtabelle); };
    farben.show();
    EXPECT_EQ(ui::farbeaus(farben.findChild<QWidget*>("coli0")->palette().color(QPalette::Window)), 0x00FF00);
    QWidget* leiste5 = farben.findChild<QWidget*>("coli5");
    test::mausklick(*leiste5, leiste5->rect().center());
    EXPECT_EQ(farben.editor().farbsegment(), 5);
    QWidget* ändern = farben.findChild<QWidget*>("SSCommand1");
    const Farbwert vorher = hintergrund("z20");
    // The first click is cancelled and must leave the colour alone, the second sets it. The three
    // bytes of 0x336699 differ, so a swapped byte order would be noticed.
    wahl.antworten = {std::nullopt, 0x336699};
    test::mausklick(*ändern, ändern->rect().center());
    EXPECT_EQ(hintergrund("z20"), vorher); // cancelled
    test::mausklick(*ändern, ändern->rect().center());
    EXPECT_EQ(hintergrund("z20"), 0x336699);
    EXPECT_EQ(hintergrund("z21"), 0x336699);
    EXPECT_EQ(hintergrund("Abereich5"), 0x336699);

    const fs::path vee = ordner / "User001" / dateiname::jahresparameter;
    auto dateibytes = [&] {
        std::ifstream ein(vee, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), {});
    };
    const std::string vorherbytes = dateibytes();
    QWidget* speichern2017 = farben.findChild<QWidget*>("Selbst1");
    test::mausklick(*speichern2017, speichern2017->rect().center());
    const std::string nachherbytes = dateibytes();
    // The sizes must agree first, because the loop below indexes both strings by the length of the
    // old one.
    ASSERT_EQ(nachherbytes.size(), vorherbytes.size());
    // Records count from 1, so record 2 begins one record length into the file, and its colour
    // block 5468 bytes further on. The 72 bytes from there may change; a difference in any other
    // byte of the file fails the test.
    const std::size_t anfang = Vorgabensatz::satzlaenge + 5468; // record 2 = 2017
    for (std::size_t i = 0; i < vorherbytes.size(); ++i) {
        if (i >= anfang && i < anfang + 72) continue;
        ASSERT_EQ(nachherbytes[i], vorherbytes[i]) << "Byte " << i;
    }
    EXPECT_EQ(test::satzausdatei<Vorgabensatz>(vee, 2).farben[5], 0x336699);
}

TEST_F(Hauptfenstertest, StufenbewegungOhneDatumNurDieMeldung) {
    startenodernichts();
    // Ten blanks are a date field left empty.
    z.rechnung.stufendatum = std::string(10, ' ');
    meldungen.aufrufe.clear();
    klicken("Stufenbewegung");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, "Ohne Datum in Zeile 6 ohne Funktion");
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Einstellungsdatum nicht vorhanden.");
}

TEST_F(Hauptfenstertest, FarbfensterUeberDemHauptfensterUndEscSchliesst) {
    startenodernichts();
    fenster->farbenöffnen();
    // A QPointer turns null when its object is deleted. The last check therefore proves that
    // Escape destroys the window and does not merely hide it, where a plain pointer would dangle.
    QPointer<QWidget> farben;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "Form14") farben = w;
    ASSERT_TRUE(farben);
    EXPECT_EQ(farben->y(), fenster->y());
    // Six tenths of the main window's width, but never less than the window's own minimum: with a
    // main window of 1000 pixels it is 600, or 700 if the minimum is 700.
    EXPECT_EQ(farben->width(), std::max(fenster->width() * 6 / 10, farben->minimumSizeHint().width()));
    EXPECT_EQ(farben->x() + farben->width() / 2, fenster->x() + fenster->width() / 2);
    test::tastesenden(*farben, Qt::Key_Escape);
    test::ereignisseabarbeiten();
    EXPECT_TRUE(farben.isNull());
}

TEST_F(Hauptfenstertest, AbsurdeGeometrieLandetAufDemBildschirm) {
    ASSERT_TRUE(starten());
    // Closing stores the settings, so the record is spoilt only after that; otherwise the close
    // would write over it.
    fenster->close();
    fenster.reset();
    const fs::path einstellungen = ordner / "User001" / dateiname::einstellungen;
    Einstellungssatz s = test::satzausdatei<Einstellungssatz>(einstellungen, 1);
    s.fensterlinks = -32000;
    s.fensteroben = 32000;
    s.fensterhöhe = 32767;
    s.fensterbreite = 2000000000;
    // More than the number of cases there are. The start has to bring it back into the range from
    // 1 to fallanzahl.
    s.fallnummer = 999;
    test::satzindatei(einstellungen, 1, s);
    z = Programmzustand{};
    ASSERT_TRUE(starten()) << meldungen.letztertext();
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schirm.contains(fenster->frameGeometry()))
        << fenster->geometry().x() << "," << fenster->geometry().y() << " " << fenster->width() << "x"
        << fenster->height() << " Schirm " << schirm.width() << "x" << schirm.height() << " Minimum "
        << fenster->minimumSizeHint().width() << "x" << fenster->minimumSizeHint().height();
    EXPECT_GE(z.stand.fallnummer, 1);
    EXPECT_LE(z.stand.fallnummer, z.stand.fallanzahl);
}

// Inside the window and, for the program lines, inside the part of the scroll area that shows.
bool ganzsichtbar(QWidget& fenster, QWidget& w) {
    if (!w.isVisible()) return false;
    const QRect imfenster(w.mapTo(&fenster, QPoint(0, 0)), w.size());
    if (!fenster.rect().contains(imfenster)) return false;
    // Qt calls a control visible even when it is scrolled out of view, so a control inside the
    // scroll area must also lie whole within the viewport. For any other control the window's own
    // rectangle is enough.
    auto* fläche = fenster.findChild<QScrollArea*>("Zeilenfläche");
    if (!fläche || !fläche->isAncestorOf(&w)) return true;
    return fläche->viewport()->rect().contains(QRect(w.mapTo(fläche->viewport(), QPoint(0, 0)), w.size()));
}

TEST_F(Hauptfenstertest, ErsterStartZeigtJedesElementAufDemBildschirm) {
    startenodernichts(); // a new user area: the stored size is the default one
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schirm.contains(fenster->frameGeometry()));
    auto* fläche = fenster->findChild<QScrollArea*>("Zeilenfläche");
    ASSERT_NE(fläche, nullptr);
    // A maximum of 0 means that there is nothing to scroll in that direction.
    EXPECT_EQ(fläche->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(fläche->horizontalScrollBar()->maximum(), 0);
    for (const char* name :
         {"SSPanel3", "extra48", "extra49", "extra50", "z23", "z47", "t47", "Tip", "men24"})
        EXPECT_TRUE(ganzsichtbar(*fenster, element<QWidget>(name))) << name;
}

// A 1366 x 768 screen less a title bar of 25 pixels: every control shows without scrolling, the
// share chart giving up part of its height (the bars follow it).
TEST_F(Hauptfenstertest, AufEinemFlachenBildschirmBleibtJedesElementOhneRollenSichtbar) {
    startenodernichts();
    fenster->resize(fenster->width(), 768 - 25);
    // The new layout is made when the resize events are handled; without this the old sizes would
    // be measured.
    QApplication::processEvents();
    auto* fläche = fenster->findChild<QScrollArea*>("Zeilenfläche");
    ASSERT_NE(fläche, nullptr);
    EXPECT_EQ(fläche->verticalScrollBar()->maximum(), 0);
    for (const char* name : {"SSPanel3", "extra48", "extra51", "z47", "t47", "Tip"})
        EXPECT_TRUE(ganzsichtbar(*fenster, element<QWidget>(name))) << name;
    auto& diagramm = element<QWidget>("SSPanel3");
    EXPECT_GE(diagramm.height(), 90);
    EXPECT_LE(diagramm.height(), 150);
    const auto& netto = element<QWidget>("SSPanel12");
    EXPECT_LE(netto.geometry().bottom(), diagramm.height()) << "the bars follow the chart's height";
    fenster->resize(fenster->width(), 1000);
    QApplication::processEvents();
    EXPECT_EQ(diagramm.height(), 150) << "with room the chart has its full height";
}

TEST_F(Hauptfenstertest, NachMaximiertemBeendenKommtDasFensterGanzAufDenBildschirm) {
    startenodernichts();
    // Taken before the window is maximised, as this is the size that has to be stored and found
    // again at the next start.
    const QRect normal = fenster->frameGeometry();
    fenster->showMaximized();
    test::ereignisseabarbeiten();
    fenster->close(); // stores the settings with the geometry
    fenster.reset();
    const Einstellungssatz s =
        test::satzausdatei<Einstellungssatz>(ordner / "User001" / dateiname::einstellungen, 1);
    // The settings hold the size in a unit of their own, which the scale turns into pixels.
    // Rounding on the way there and back is why two pixels of difference are allowed.
    const ui::Massstab m = ui::Massstab::bildschirm(nullptr);
    // The place the window returns to, frame included, not the whole screen.
    EXPECT_NEAR(m.pixel(s.fensterbreite), normal.width(), 2);
    EXPECT_NEAR(m.pixel(s.fensterhöhe), normal.height(), 2);
    z = Programmzustand{};
    startenodernichts();
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_FALSE(fenster->isMaximized());
    EXPECT_TRUE(schirm.contains(fenster->frameGeometry()));
    EXPECT_TRUE(ganzsichtbar(*fenster, element<QWidget>("Tip")));
    EXPECT_EQ(fenster->frameGeometry().size(), normal.size());
}

TEST_F(Hauptfenstertest, MonatssatzAusMuellOeffnetOhneAbsturz) {
    ASSERT_TRUE(starten());
    fenster->close();
    fenster.reset();
    {
        // Opened for reading and writing, since opening for writing alone would empty the file.
        // The write begins at byte 0 and is one record long, so it replaces the record of case 1
        // and leaves the rest.
        std::fstream datei(falldatei(0, 1), std::ios::binary | std::ios::in | std::ios::out);
        std::string müll(Monatssatz::satzlaenge, '\0');
        // Garbage that is the same in every run: 17, 148, 23 and so on. As 131 is odd, all 256
        // byte values occur before the pattern repeats.
        for (std::size_t i = 0; i < müll.size(); ++i)
            müll[i] = static_cast<char>((i * 131 + 17) % 256);
        datei.write(müll.data(), static_cast<std::streamsize>(müll.size()));
    }
    z = Programmzustand{};
    meldungen.aufrufe.clear();
    ASSERT_TRUE(starten()) << meldungen.letztertext();
    EXPECT_TRUE(fenster->isVisible());
    ASSERT_FALSE(meldungen.aufrufe.empty()); // the damaged month is named
    EXPECT_NE(meldungen.aufrufe[0].text.find("Personalfall"), std::string::npos) << meldungen.aufrufe[0].text;
    // Leaves the damaged month and comes back to it, which must work as well as opening on it.
    klicken("Mon1");
    klicken("Mon0");
}

TEST(Fensterfoto, SpeichertEinBildDesHauptfensters) {
    test::Testordner ordner;
    fs::create_directories(ordner / "Texte");
    fs::create_directories(ordner / "Tarife");
    const fs::path bild = ordner / "fenster.png";
    // The quotes keep paths with blanks together as one argument.
    const std::string aufruf = std::string(VERDANTO_FENSTERFOTO) + " '" + ordner.pfad().string() + "' '" +
                               bild.string() + "' 1 3 2>/dev/null";
    ASSERT_EQ(std::system(aufruf.c_str()), 0);
    test::qtanwendung();
    // An image that is missing or cannot be read has width 0, so the size checks also cover that
    // case.
    const QImage bildinhalt(QString::fromStdString(bild.string()));
    EXPECT_GT(bildinhalt.width(), 600);
    EXPECT_GT(bildinhalt.height(), 400);
}

TEST(Fensterfoto, OhneArgumenteEineMeldung) {
    const std::string aufruf = std::string(VERDANTO_FENSTERFOTO) + " 2>/dev/null";
    // Judged by the exit status alone; the error output is discarded.
    EXPECT_NE(std::system(aufruf.c_str()), 0);
}

} // namespace
} // namespace verdanto

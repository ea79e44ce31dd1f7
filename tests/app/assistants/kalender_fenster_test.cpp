// The case calendar in the whole program: toolbar f10 opens and closes it for the current case;
// marks and the note reach the record only through "Schließen" (or "Ja" to the question of the
// close box and the toolbar button), Esc leaves the file as it was, a case switch in the main window
// does not move the record, the holidays of the case's area are shown, and "Drucken" hands the
// window's picture to the preview.

#include "../pdfhilfen.h"
#include "../programmtest.h"

#include "../../platform/druck/druckpruefung.h"
#include "app/assistants/kalenderanbindung_fenster.h"
#include "app/befehle_fenster.h"
#include "app/werkzeugbefehle.h"
#include "assistants/vacation/kalender_fenster.h"
#include "assistants/vacation/kalenderdatei.h"
#include "basis/datum.h"
#include "basis/textfeld.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/farben.h"
#include "platform/ui/monatskalender.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace verdanto {
namespace {

namespace fs = std::filesystem;

// Drives the running program through its own widgets and compares what the calendar window shows
// with what the calendar file holds. Tests open the window with öffnen, act on it with simulated
// clicks and keys, and read the result back from disk through satz or dateiinhalt. Message boxes
// are recorded in meldungen.aufrufe and answered from meldungen.antworten, so an answer has to be
// queued before the step that asks. Helpers that look something up throw when it is not there,
// which ends the test with a text instead of a null access.
class Kalendertest : public test::Programmtest {
protected:
    void SetUp() override { starten(); }
    Programmzustand& z() { return programm->zustand; }
    // Built anew on each call from the live state, because the file name depends on the working
    // year.
    fs::path datei() { return z().stand.userpfad() / kalenderdateiname(z().stand.arbeitsjahr); }
    std::string dateiinhalt() { return test::Testordner::inhalt(datei()); }
    // Takes the state as it is at the moment of the call; only the case number is free, so a test
    // can reach the record of a case that is not the current one.
    Kalenderort ort(int fall) {
        Kalenderort o;
        o.stand = z().stand;
        o.fall = fall;
        return o;
    }
    // Reads from disk, never from the window, so marks that are not yet saved do not show up here.
    Kalendersatz satz(int fall) { return kalendersatzlesen(ort(fall)); }

    // Two records on file: case 1 with a day of the year and one of the year before, case 2 with a
    // day and a note.
    void zweisätze() {
        Kalendersatz eins{};
        // Ten blanks, the width of a date such as "24.12.2018", stand for an empty slot.
        eins.tage.fill("          ");
        // The day of the year before sits in the first slot on purpose: a later test checks that
        // this slot is used again.
        eins.tage[0] = "24.12.2018";
        eins.tage[1] = "02.01.2019";
        // No test changes this value by a click; it is there to show that saving carries over what
        // the user did not touch.
        eins.markierungen[3] = 9;
        eins.notiz = "Urlaubsgesuch";
        kalendersatzschreiben(ort(1), eins);
        Kalendersatz zwei{};
        zwei.tage.fill("          ");
        zwei.tage[0] = "01.07.2019";
        zwei.notiz = "Fall zwei";
        kalendersatzschreiben(ort(2), zwei);
    }

    // One button both opens and closes, so the effect depends on whether a calendar is already
    // open. The events are worked off before returning, so callers can check the result at once.
    void fzehn() {
        klicken("men21");
        test::ereignisseabarbeiten();
    }
    // Needs the calendar to be closed beforehand: with one open, the click would close it and the
    // lookup would then throw. The window is made active so that focus and keys go to it. The
    // reference is good only until the window closes; tests that look at it later keep a QPointer.
    Kalenfenster& öffnen() {
        fzehn();
        Kalenfenster* f = kalenderfenster(*programm);
        if (!f) throw std::runtime_error("kein Kalender: " + meldungen.letztertext());
        QApplication::setActiveWindow(f);
        return *f;
    }
    // A wrong name and a wrong type both end in the exception. The name is read as UTF-8 because
    // some contain umlauts, such as "Zähler".
    template <class T = QWidget> T& teil(Kalenfenster& f, const char* name) {
        T* e = f.findChild<T*>(QString::fromUtf8(name));
        if (!e) throw std::runtime_error(std::string("kein Element ") + name);
        return *e;
    }
    // The cell of a day of the month shown, in the calendar's own table.
    QModelIndex zelle(Kalenfenster& f, int monat, int tag) {
        auto& k = f.kalender();
        // The table holds one month at a time, so the page is turned first; the calendar stays on
        // that month afterwards.
        k.setCurrentPage(z().stand.arbeitsjahr, monat);
        // This is the object name Qt gives the table inside its own calendar widget; there is no
        // public access to it.
        auto* ansicht = k.findChild<QTableView*>("qt_calendar_calendarview");
        if (!ansicht) throw std::runtime_error("keine Tagesansicht");
        const QAbstractItemModel* m = ansicht->model();
        // Row 0 holds the weekday names, so the search starts at row 1.
        for (int r = 1; r < m->rowCount(); ++r)
            for (int s = 0; s < m->columnCount(); ++s) {
                // A number can appear twice in the grid, so the row decides. The first two weeks
                // hold at most 14 days of the month: a 29 in row 1 therefore belongs to the month
                // before and is skipped, while a 6 in row 6 belongs to the next one.
                const QModelIndex i = m->index(r, s);
                if (m->data(i).toInt() != tag) continue;
                // The first rows may show the end of the month before, the last the next month.
                if ((r <= 2 && tag > 20) || (r >= 5 && tag < 15)) continue;
                return i;
            }
        throw std::runtime_error("kein Tag " + std::to_string(tag));
    }
    // A click on a day as the user does it.
    void tagklicken(Kalenfenster& f, int monat, int tag) {
        // Finding the cell also turns the page, so the rectangle taken below is that of the month
        // wanted. It is in viewport coordinates, which is why the click goes to the viewport and
        // not to the table. Clicking a marked day takes the mark away again.
        const QModelIndex i = zelle(f, monat, tag);
        auto* ansicht = f.kalender().findChild<QTableView*>("qt_calendar_calendarview");
        test::mausklick(*ansicht->viewport(), ansicht->visualRect(i).center());
        test::ereignisseabarbeiten();
    }
    void notiztippen(Kalenfenster& f, const QString& text) {
        // The old text is selected and deleted by key, and the new one is typed character by
        // character, so the window sees the same edits as from a user.
        auto& n = teil<QPlainTextEdit>(f, "Text1");
        n.setFocus(Qt::MouseFocusReason);
        n.selectAll();
        test::tastesenden(n, Qt::Key_Delete);
        test::zeichentippen(n, text);
    }
    // Treat the window as gone after this call, since closing may delete it.
    void schließen(Kalenfenster& f) {
        klicken(teil(f, "SSCommand2"));
        test::ereignisseabarbeiten();
    }
    void esc(Kalenfenster& f, QWidget& ziel) {
        // The window may be deleted or only unloaded by Esc; the QPointer lets both count as
        // closed without touching a dead object. This local z hides the method z().
        QPointer<Kalenfenster> z(&f);
        test::tastesenden(ziel, Qt::Key_Escape);
        test::ereignisseabarbeiten();
        EXPECT_TRUE(!z || z->istentladen());
    }
    // Does nothing unless the environment variable names a folder, so pictures never decide a
    // test.
    void foto(QWidget& w, const std::string& name) {
        if (const char* ordner = std::getenv("VERDANTO_FOTOORDNER"))
            w.grab().save(QString::fromStdString((fs::path(ordner) / (name + ".png")).string()));
    }
};

TEST_F(Kalendertest, FZehnOeffnetUndSchliesstEinenNeuenKalender) {
    Kalenfenster& f = öffnen();
    QPointer<Kalenfenster> zeiger(&f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    // rfind with position 0 tests only the beginning; what follows "für" is not compared.
    EXPECT_EQ(f.beschriftung().rfind("Kalender 2019 für ", 0), 0u) << f.beschriftung();
    EXPECT_EQ(teil<QPlainTextEdit>(f, "Text1").toPlainText().toStdString(), kalendervorgabenotiz);
    // The counter shows what is left of 200 characters, so 80 means that the default note is 120
    // long.
    EXPECT_EQ(teil<ui::Bezeichnung>(f, "Zähler").beschriftung(), "80");
    EXPECT_EQ(f.kalender().selectedDate(), QDate(2019, 1, 1));
    EXPECT_TRUE(f.blatt().markiertetage().empty());
    EXPECT_EQ(f.palette().color(QPalette::Window), ui::qtfarbe(z().parameter.farbtabelle[0]));
    foto(f, "kalender_neu");
    // Unchanged: f10 closes without asking and stores nothing.
    fzehn();
    EXPECT_TRUE(!zeiger || zeiger->istentladen());
    EXPECT_EQ(kalenderfenster(*programm), nullptr);
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    // With nothing stored, reading the record still works and gives a blank note.
    EXPECT_TRUE(trimmen(satz(1).notiz).empty());
}

// A new case stores its record, the default note included; a day of the year before is gone.
TEST_F(Kalendertest, SchliessenSpeichertUndDerAlteTagIstWeg) {
    zweisätze();
    // Taken before the window opens, so it can serve as the reference for the bytes of case 2.
    const std::string vorher = dateiinhalt();
    Kalenfenster& f = öffnen();
    EXPECT_EQ(f.kalender().markiert(2019, 1, 2), true);
    EXPECT_EQ(teil<QPlainTextEdit>(f, "Text1").toPlainText(), QStringLiteral("Urlaubsgesuch"));
    // The order of the three clicks matters for the slots checked below: 15 March is expected in
    // tage[0], where the 2018 day stood, and 20 March in tage[1], which unmarking 2 January has
    // freed.
    tagklicken(f, 3, 15);
    tagklicken(f, 1, 2); // unmarks slot 2
    tagklicken(f, 3, 20); // fills slot 1, the slot of the old day
    EXPECT_TRUE(f.kalender().markiert(2019, 3, 15));
    EXPECT_FALSE(f.kalender().markiert(2019, 1, 2));
    schließen(f);
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    const Kalendersatz s = satz(1);
    EXPECT_EQ(s.tage[0], "15.03.2019");
    EXPECT_EQ(s.tage[1], "20.03.2019");
    EXPECT_EQ(s.markierungen[3], 9);
    const std::string nachher = dateiinhalt();
    // The size has to stay equal because the records lie one after the other at fixed places: the
    // first 1100 bytes belong to case 1, and everything after them must be untouched.
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_EQ(nachher.substr(1100), vorher.substr(1100)) << "the record of case 2 stays";
}

TEST_F(Kalendertest, EscVerwirftUndBeendetDenTastenmodus) {
    zweisätze();
    const std::string vorher = dateiinhalt();
    // Starts a key command in the main window before the calendar opens, so there is a half-typed
    // entry for Esc to end.
    test::tastesenden(fenster(), 'A', "A");
    EXPECT_EQ(element<ui::Bezeichnung>("Tastenstand").beschriftung(), "A");
    Kalenfenster& f = öffnen();
    tagklicken(f, 5, 6);
    notiztippen(f, "neu");
    // Esc from the note field reaches the window.
    esc(f, teil(f, "Text1"));
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(dateiinhalt(), vorher);
    // The single Esc has to do both: close the calendar and take the main window's key mode back
    // to level 0 with an empty display.
    EXPECT_EQ(element<ui::Bezeichnung>("Tastenstand").beschriftung(), "");
    EXPECT_EQ(fenster().befehle().tastenmodus().stufe(), 0);
    // Reopened, it shows the stored state.
    Kalenfenster& g = öffnen();
    EXPECT_FALSE(g.kalender().markiert(2019, 5, 6));
    EXPECT_TRUE(g.kalender().markiert(2019, 1, 2));
    // This time Esc starts from the calendar instead of the note, as either may hold the focus.
    esc(g, g.kalender());
    EXPECT_EQ(dateiinhalt(), vorher);
}

TEST_F(Kalendertest, FZehnUndSchliesskastenFragenNachAenderungen) {
    zweisätze();
    const std::string vorher = dateiinhalt();
    {
        Kalenfenster& f = öffnen();
        tagklicken(f, 4, 10);
        // The question is answered while the click is being handled, so "Nein" must already be
        // waiting.
        meldungen.antworten.push_back(antwortnein);
        fzehn();
        ASSERT_EQ(meldungen.aufrufe.size(), 1u);
        EXPECT_EQ(meldungen.aufrufe[0].text, "Sollen die Änderungen gespeichert werden?");
        EXPECT_EQ(meldungen.aufrufe[0].titel, "Kalender");
        EXPECT_EQ(kalenderfenster(*programm), nullptr);
        EXPECT_EQ(dateiinhalt(), vorher);
    }
    {
        // Cleared so that the count of one below refers to this round alone.
        meldungen.aufrufe.clear();
        Kalenfenster& f = öffnen();
        tagklicken(f, 4, 11);
        meldungen.antworten.push_back(antwortja);
        fzehn();
        ASSERT_EQ(meldungen.aufrufe.size(), 1u);
        EXPECT_EQ(satz(1).tage[0], "11.04.2019");
    }
    {
        meldungen.aufrufe.clear();
        Kalenfenster& f = öffnen();
        notiztippen(f, "Termin");
        meldungen.antworten.push_back(antwortja);
        // Takes the way of the close box instead of the toolbar button; the same question is
        // expected.
        f.close();
        test::ereignisseabarbeiten();
        ASSERT_EQ(meldungen.aufrufe.size(), 1u);
        // Trimmed because a short note may come back from the record with blanks behind it.
        EXPECT_EQ(getrimmt(satz(1).notiz), "Termin");
    }
    {
        meldungen.aufrufe.clear();
        // The rounds before have saved, so the reference has to be read again; the one from the
        // start no longer fits.
        const std::string stand = dateiinhalt();
        Kalenfenster& f = öffnen();
        tagklicken(f, 4, 12);
        meldungen.antworten.push_back(antwortnein);
        f.close();
        test::ereignisseabarbeiten();
        ASSERT_EQ(meldungen.aufrufe.size(), 1u);
        EXPECT_EQ(dateiinhalt(), stand);
    }
}

// The window holds no file: with the focus gone to the main window, "Schließen" still stores.
TEST_F(Kalendertest, FokusWegUndSchliessenSpeichert) {
    Kalenfenster& f = öffnen();
    tagklicken(f, 6, 3);
    // The field accepts more than the record can hold: 200 - 250 gives the counter -50 and turns
    // the text red. Saving keeps the first 200 characters, so the reopened window counts 0.
    notiztippen(f, QString(250, QChar('x')));
    EXPECT_EQ(teil<ui::Bezeichnung>(f, "Zähler").beschriftung(), "-50");
    EXPECT_EQ(teil<QPlainTextEdit>(f, "Text1").palette().color(QPalette::Text), ui::qtfarbe(hellrot));
    // Activity and focus both move to the main window before the button is clicked, so saving
    // cannot depend on the calendar still having them.
    QApplication::setActiveWindow(&fenster());
    fenster().setFocus();
    test::ereignisseabarbeiten();
    schließen(f);
    const Kalendersatz s = satz(1);
    EXPECT_EQ(s.tage[0], "03.06.2019");
    EXPECT_EQ(s.notiz, std::string(200, 'x'));
    Kalenfenster& g = öffnen();
    EXPECT_EQ(teil<ui::Bezeichnung>(g, "Zähler").beschriftung(), "0");
    esc(g, g);
}

TEST_F(Kalendertest, FallwechselAendertNurDenSatzDesErstenFalls) {
    fenster().tablettseitezeigen(61);
    QWidget* neu = offeneseite().findChild<QWidget*>("SSCommand4"); // ten new cases
    ASSERT_NE(neu, nullptr);
    klicken(*neu);
    programm->tablett.anzeige().schliessen();
    test::ereignisseabarbeiten();
    // Case 2 must exist before the test can switch to it.
    ASSERT_GE(z().stand.fallanzahl, 3);
    // Sets case 1 explicitly, since the window takes its case from the state at the moment it
    // opens.
    fenster().steuerung().fallnummergeändert("1");
    test::ereignisseabarbeiten();
    zweisätze();
    const std::string vorher = dateiinhalt();

    Kalenfenster& f = öffnen();
    QPointer<Kalenfenster> zeiger(&f);
    tagklicken(f, 8, 1);
    // The switch happens while a mark is still unsaved; the window must stay open and keep the
    // case it was opened for.
    fenster().steuerung().fallnummergeändert("2");
    test::ereignisseabarbeiten();
    ASSERT_TRUE(zeiger && !zeiger->istentladen());
    EXPECT_EQ(z().stand.fallnummer, 2);
    schließen(*zeiger);
    const std::string nachher = dateiinhalt();
    ASSERT_EQ(nachher.size(), vorher.size());
    // The first 1100 bytes must differ and the rest must not: the mark of 1 August went to case 1
    // although case 2 is current by now.
    EXPECT_NE(nachher.substr(0, 1100), vorher.substr(0, 1100));
    EXPECT_EQ(nachher.substr(1100), vorher.substr(1100)) << "the record of case 2 stays";
    EXPECT_EQ(satz(1).tage[0], "01.08.2019");
}

TEST_F(Kalendertest, JahresansichtNimmtDenselbenSatz) {
    zweisätze();
    for (char c : std::string("M13")) test::tastesenden(fenster(), QChar(c).unicode(), QString(QChar(c)));
    test::ereignisseabarbeiten();
    // The display counts from 0, so typing 13 gives 12. This makes sure the year view is really on
    // before the calendar opens.
    ASSERT_EQ(z().rechnung.monatsanzeige, 12);
    Kalenfenster& f = öffnen();
    EXPECT_EQ(f.umgebung().ort.fall, 1);
    EXPECT_TRUE(f.kalender().markiert(2019, 1, 2));
    EXPECT_EQ(teil<QPlainTextEdit>(f, "Text1").toPlainText(), QStringLiteral("Urlaubsgesuch"));
    esc(f, f);
}

// 75 days marked: a further click says so and changes neither the calendar nor the record.
TEST_F(Kalendertest, SechsundsiebzigsterTagWirdAbgelehnt) {
    Kalendersatz voll{};
    // Fills 75 consecutive days from 1 January, the last one (i = 74) being 16 March. 1 July is
    // therefore unmarked, and the click on it asks for a new mark instead of removing one.
    for (int i = 0; i < 75; ++i)
        voll.tage[static_cast<std::size_t>(i)] = datumtext(tageaddieren(std::chrono::year{2019} / 1 / 1, i));
    voll.notiz = "voll";
    kalendersatzschreiben(ort(1), voll);
    const std::string vorher = dateiinhalt();
    Kalenfenster& f = öffnen();
    tagklicken(f, 7, 1);
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, "Es können höchstens 75 Tage markiert werden.");
    EXPECT_EQ(meldungen.aufrufe[0].titel, "Kalender");
    EXPECT_FALSE(f.kalender().markiert(2019, 7, 1));
    schließen(f);
    // Closing with the button must leave the file the same byte for byte, so a full record has to
    // survive loading and saving unchanged.
    EXPECT_EQ(dateiinhalt(), vorher);
}

TEST_F(Kalendertest, FeiertageDesGebietsDesFalls) {
    // Set before opening, so that the new window picks up the area; the second half sets another
    // one and opens a fresh window for it.
    z().rechnung.zeilenauswahl[2] = 1; // Bavaria
    Kalenfenster& f = öffnen();
    EXPECT_EQ(f.umgebung().gebiet, 1);
    const QModelIndex i = zelle(f, 8, 15);
    // The name of the holiday and its colour are read from the table's data, without looking at
    // painted pixels.
    EXPECT_EQ(i.data(Qt::ToolTipRole).toString(), QStringLiteral("Mariä Himmelfahrt (regional)"));
    EXPECT_EQ(i.data(Qt::ForegroundRole).value<QColor>(), ui::qtfarbe(hellrot));
    EXPECT_EQ(zelle(f, 1, 6).data(Qt::ToolTipRole).toString(), QStringLiteral("Heilige Drei Könige"));
    // The day before serves as a counter-check: an ordinary day has no name.
    EXPECT_EQ(zelle(f, 8, 14).data(Qt::ToolTipRole).toString(), QString());
    // A holiday that is marked keeps its red number and its name.
    tagklicken(f, 8, 15);
    EXPECT_TRUE(f.kalender().markiert(2019, 8, 15));
    EXPECT_EQ(zelle(f, 8, 15).data(Qt::ToolTipRole).toString(), QStringLiteral("Mariä Himmelfahrt (regional)"));
    f.kalender().setCurrentPage(2019, 8);
    foto(f, "kalender_bayern_august");
    esc(f, f);

    z().rechnung.zeilenauswahl[2] = 3; // federal area West
    Kalenfenster& g = öffnen();
    EXPECT_EQ(zelle(g, 1, 6).data(Qt::ToolTipRole).toString(), QString());
    // New Year must still be named here, which shows that the empty texts for 6 January and 15
    // August come from the area and not from a calendar without holidays.
    EXPECT_EQ(zelle(g, 1, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Neujahr"));
    EXPECT_EQ(zelle(g, 8, 15).data(Qt::ToolTipRole).toString(), QString());
    esc(g, g);
}

// "Drucken": one landscape page with the window's picture, white and without the buttons; the
// window looks as before afterwards.
TEST_F(Kalendertest, DruckenZeigtDasFensterbildImQuerformat) {
    zweisätze();
    Kalenfenster& f = öffnen();
    // A known size gives the picture a definite width to be compared with.
    f.resize(640, 480);
    test::ereignisseabarbeiten();
    klicken(teil(f, "SSCommand1"));
    test::ereignisseabarbeiten();
    Druckvorschau* vorschau = programm->vorschau().vorschau();
    ASSERT_NE(vorschau, nullptr) << meldungen.letztertext();
    EXPECT_EQ(vorschau->titel(), "Kalender");
    const auto seiten = vorschau->ansicht().blatt().alleseiten();
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(seiten[0]->ausrichtung, Ausrichtung::querformat);
    ASSERT_EQ(seiten[0]->bilder().size(), 1u);
    const Bild& bild = *seiten[0]->bilder()[0].bild;
    EXPECT_EQ(bild.breite, f.width());
    // The pixels lie row by row, so this index is the third pixel from the right in the third row
    // from the bottom. In a picture of 640 by 480 that is 640 * 477 + 637 = 305917. The mask drops
    // the top byte, leaving only the colour.
    EXPECT_EQ(bild.punkte.at(static_cast<std::size_t>(bild.breite * (bild.höhe - 3) + bild.breite - 3)) & 0xFFFFFF,
              0xFFFFFFu) << "white where the buttons stood";
    // Hiding the buttons and the white background are meant for the picture only, so both must be
    // undone once the preview is up.
    EXPECT_TRUE(teil(f, "SSCommand1").isVisible());
    EXPECT_TRUE(teil(f, "SSCommand2").isVisible());
    EXPECT_EQ(f.palette().color(QPalette::Window), ui::qtfarbe(z().parameter.farbtabelle[0]));

    const fs::path pdf = ordner / "kalender.pdf";
    ASSERT_TRUE(vorschau->ansicht().pdfspeichern(pdf.string())) << meldungen.letztertext();
    // Renders the saved page again, so the landscape format is checked in the PDF itself and not
    // only in the preview's page data.
    const QImage seite = druckpruefung::pdfbild(pdf.string(), 1, 60);
    ASSERT_FALSE(seite.isNull());
    EXPECT_GT(seite.width(), seite.height());
    if (const char* fotos = std::getenv("VERDANTO_FOTOORDNER")) {
        seite.save(QString::fromStdString((fs::path(fotos) / "kalender_druck_seite.png").string()));
        vorschau->grab().save(QString::fromStdString((fs::path(fotos) / "kalender_vorschau.png").string()));
    }
    esc(f, f);
}

} // namespace
} // namespace verdanto

// The working-time window with real widgets on a user area of its own: opening on the main window's
// month, typing times digit by digit and rates as a user does, the refusals, clearing a month, the
// window's place and a file that cannot be opened; the date column, the year table, the full-month
// boxes and the partial-vacation panel; the sheets in the print preview, the transfer to the memo
// field and the links.

#include "assistants/vacation/arbeitszeit_fenster.h"
#include "basis/meldungen.h"
#include "basis/testordner.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "dialog/linkrouter.h"
#include "platform/druck/druckpruefung.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/auswahlliste.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/gitter.h"
#include "platform/ui/kontrollkasten.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "reports/vacation/arbeitszeitvorschau_fenster.h"

#include "../../casefiles/falldateienstand.h"
#include "platform/fotos.h"
#include "platform/schirmlauf.h"
#include "platform/qtumgebung.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

using namespace verdanto;
using verdanto::test::Testordner;

namespace {

// The button of the open month carries this background. Tests compare the open month's button for
// equality and a neighbour's for inequality, so a window that coloured every button would fail
// too.
constexpr Farbwert gelb = rgbfarbe(255, 255, 0);

// Each test drives a real window against a temporary user folder. Input goes in as clicks and
// keystrokes, and results are read back from two sides: from the widgets by object name, and from
// the case file through a separate reader. Messages, links and memo amounts are collected in
// members instead of reaching the user, so a test can count them. Members are destroyed in reverse
// order, so the starter, which is built on the printer surface, the messages and the main window,
// has to stay declared after them.
class Arbeitszeitfenstertest : public test::QtTest {
protected:
    void SetUp() override {
        stand.datenpfad = ordner.pfad();
        stand.userverzeichnis = "User001";
        stand.arbeitsjahr = 2019;
        // The window stores as soon as a month is opened, so the user's folder has to exist before
        // the first call of öffnen.
        std::filesystem::create_directories(stand.userpfad());
    }
    void TearDown() override {
        // The print preview can outlive the working-time window, as the snapshot test shows, so it
        // is unloaded on its own. The window is deleted before the fixture's members go, because
        // its callbacks capture this fixture.
        if (Druckvorschau* v = starter.vorschau()) v->entladen();
        // The QPointer is null if the window has already been destroyed, for example after its own
        // close button. Deleting through data() also resets the pointer.
        if (fenster) delete fenster.data();
        test::QtTest::TearDown();
    }

    // Builds and loads a window for case 5. The month index counts from zero: 2 opens March, 11
    // opens December, and 12 is the year view. The call only overwrites the pointer, so a window
    // that is still open has to be closed or deleted by the test first.
    Arbeitszeitfenster& öffnen(int monatsanzeige = 2) {
        Arbeitszeitumgebung u;
        u.stand = stand;
        u.fall = 5;
        // The trailing blanks are deliberate test data: the label is expected to show the name
        // without them.
        u.fallname = "Muster, Erika                 ";
        u.monatsanzeige = monatsanzeige;
        // A fixed clock of 14 March 2019, 14:05:30, makes the date and time labels predictable.
        // The 30 seconds show that the label drops them, since 14:05 is expected.
        u.uhr = std::make_shared<FesteUhr>(std::chrono::year{2019} / 3 / 14, std::chrono::seconds{14 * 3600 + 5 * 60 + 30});
        // Sheets take the real route through the preview starter, so the tests can inspect the
        // preview and what it prints. Links and memo amounts are only recorded.
        u.blattzeigen = [this](int berichtscode, Arbeitszeitauszug auszug, const Rechteck& über) {
            arbeitszeitblattzeigen(starter, berichtscode, std::move(auszug), über);
        };
        u.link = [this](const Linkanfrage& l) { links.push_back(l); };
        u.memofeld = [this](Waehrung betrag) { memo.push_back(betrag); };
        fenster = new Arbeitszeitfenster(std::move(u), meldungen);
        fenster->laden();
        // Work that loading leaves in the event queue runs here, so that the test sees the
        // finished window.
        test::ereignisseabarbeiten();
        return *fenster;
    }
    // Finds a child by its object name and type. A missing child throws, which GoogleTest reports
    // as a failure of the running test, instead of a null pointer being dereferenced. With the
    // default type, any widget of that name will do.
    template <class T = QWidget> T& teil(const QString& name) {
        T* e = fenster->findChild<T*>(name);
        if (!e) throw std::runtime_error("kein Element " + name.toStdString());
        return *e;
    }
    ui::Gitter& gitter(const char* grund, int n) { return teil<ui::Gitter>(QString::fromUtf8(grund) + QString::number(n)); }
    std::string zelle(const char* grund, int n, int zeile, int spalte = 0) { return gitter(grund, n).text(zeile, spalte); }
    std::string beschriftung(const QString& name) { return teil<ui::Bezeichnung>(name).beschriftung(); }
    // A click into the middle of the widget, sent as a mouse event and not as a call of its
    // handler. The event queue is emptied afterwards, so the effects can be checked on the next
    // line.
    void drücken(const QString& name) {
        auto& w = teil(name);
        test::mausklick(w, w.rect().center());
        test::ereignisseabarbeiten();
    }
    // A click into the row of a day of Std(n), then the digits one by one into whatever has the focus.
    void tippen(int n, int tag, const QString& tasten) {
        ui::Gitter& g = gitter("Std", n);
        int y = 0;
        // The row is searched from the top, pixel by pixel, because row heights vary: rows after
        // the month's last day have height 0. The loop stops at the first pixel of the wanted day,
        // and the click goes three pixels below that, inside the row.
        while (y < g.height() && g.zeilebeipixel(y) != tag)
            ++y;
        // A fatal assertion in a helper leaves only the helper. The calling test carries on, so
        // later failures may simply follow from this one.
        ASSERT_LT(y, g.height()) << "no row " << tag;
        test::mausklick(g, QPoint(g.width() / 2, y + 3));
        weitertippen(tasten);
    }
    // Digits one by one into whatever has the focus, as a user typing on.
    void weitertippen(const QString& tasten) {
        for (QChar z : tasten) {
            // The focus is asked for again before each digit, because the window moves it itself:
            // after two digits from the hour to the minutes, and after the fourth on to the next
            // time. Holding on to the first widget would send the later digits to the wrong grid.
            QWidget* f = fenster->focusWidget();
            ASSERT_NE(f, nullptr);
            test::zeichentippen(*f, QString(z));
        }
        test::ereignisseabarbeiten();
    }
    // Types into a text field and confirms with Return. The tests check the stored value only
    // after that confirmation.
    void feldtippen(const QString& name, const QString& text) {
        auto& f = teil<ui::Textfeld>(name);
        test::mausklick(f, f.rect().center());
        f.setFocus(Qt::MouseFocusReason);
        test::zeichentippen(f, text);
        test::tastesenden(f, Qt::Key_Return);
        test::ereignisseabarbeiten();
    }
    // The name is made of the letter L, the year 2019 and the case number 5. It holds only for
    // tests that leave the year set in SetUp unchanged.
    std::filesystem::path datei() const { return stand.userpfad() / "L20195.ttt"; }
    std::string dateiinhalt() const { return Testordner::inhalt(datei()); }
    // Reads through a reader of its own, so the result is what the window has stored and not what
    // it holds in memory. Month m has 32 records: day d is number (m - 1) * 32 + d and the month's
    // own record is m * 32. 5 March is thus 64 + 5 = 69 and March itself 96. Number 385 follows
    // December's 384 and holds the case's header.
    Arbeitszeitsatz satz(int nummer) const {
        Arbeitszeitdatei d(stand, 5);
        return d.lesen(nummer);
    }

    Testordner ordner;
    Arbeitsstand stand;
    SkriptMeldungen meldungen;
    QPointer<Arbeitszeitfenster> fenster;
    std::vector<Linkanfrage> links;
    std::vector<Waehrung> memo;
    Aufzeichnungsflaeche drucker;
    QWidget hauptfenster;
    Vorschaustarter starter{drucker, meldungen, &hauptfenster, [] { return Rechteck{0, 0, 15000, 12000}; },
                            [] { return 16200; }};
};

} // namespace

TEST_F(Arbeitszeitfenstertest, ANewCaseOpensOnTheMainWindowsMonth) {
    öffnen(2);
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(fenster->beschriftung(), "Arbeitszeiterfassung für unregelmäßig Beschäftigte mit Berechnung des "
                                       "Urlaubsanspruchs  (  B E T A   - V E R S I O N )");
    // Index 2 from the main window becomes month 3, as the window counts its months from 1.
    EXPECT_EQ(fenster->erfassungsmonat(), 3);
    EXPECT_EQ(teil<ui::Befehlsknopf>("Monat3").hintergrundfarbe(), gelb);
    EXPECT_NE(teil<ui::Befehlsknopf>("Monat2").hintergrundfarbe(), gelb);
    // Sixteen grids are four shifts of four columns: start hour, start minutes, end hour, end
    // minutes. Row 0 is left out, as the days begin at row 1.
    for (int n = 1; n <= 16; ++n)
        for (int d = 1; d <= 31; ++d)
            ASSERT_EQ(zelle("Std", n, d), "") << n << "/" << d;
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(teil<ui::Gitter>("Quersumme").text(d, 2), "") << d;
    // Row 33 carries the month's sums: days worked in column 0 and pay in column 2. An empty month
    // shows a zero amount there, while the single days stay blank.
    EXPECT_EQ(teil<ui::Gitter>("Quersumme").text(33, 2), "0,00");
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(teil<ui::Textfeld>(QString("Satz%1").arg(j)).inhalt(), "0");
    EXPECT_EQ(beschriftung("Label3"), "- - -");
    EXPECT_EQ(beschriftung("Label4"), "- - -");
    EXPECT_EQ(beschriftung("Label5"), "0");
    EXPECT_EQ(teil<ui::Auswahlliste>("Urlaubstage").inhalt(), "24");
    EXPECT_EQ(teil<ui::Textfeld>("Vorgabe").inhalt(), "0,00") << "the proposed average rate of nothing worked";
    EXPECT_EQ(beschriftung("Jahreszahl"), "2019");
    EXPECT_EQ(beschriftung("Beschäftigter"), "Muster, Erika");
    EXPECT_EQ(beschriftung("Datumsangabe"), "14.03.2019");
    EXPECT_EQ(beschriftung("Uhr"), "14:05");
    EXPECT_EQ(teil<ui::Befehlsknopf>("leeren").beschriftung(), "Monats-Tabelle leeren");
    const QRect fläche = QGuiApplication::primaryScreen()->availableGeometry();
    // No place is stored for a new case, so the window starts at the top left corner of the
    // screen's free area.
    EXPECT_EQ(fenster->pos(), fläche.topLeft());
    // The month was computed and stored once: a complete month, nothing else.
    EXPECT_EQ(satz(96), Arbeitszeitsatz{});
    // A record is eight 16-bit values, 16 bytes. Writing only March's record 96 makes the file 96
    // * 16 = 1,536 bytes long; the length shows that no later record, such as the header at 385,
    // was written.
    EXPECT_EQ(std::filesystem::file_size(datei()), 96u * 16u);
}

TEST_F(Arbeitszeitfenstertest, TheYearViewOpensJanuary) {
    öffnen(12);
    // Index 12 stands for the year and is no month, so January is opened instead of a month 13.
    EXPECT_EQ(fenster->erfassungsmonat(), 1);
    EXPECT_EQ(teil<ui::Befehlsknopf>("Monat1").hintergrundfarbe(), gelb);
}

TEST_F(Arbeitszeitfenstertest, DigitsMakeATimeAtTheFourthAndTheMonthFollows) {
    Arbeitszeitsatz sätze;
    // The first values of a month record are the hourly rates of the shifts in cents: 12,00 € for
    // shift 1 and 15,00 € for shift 2. They are written before opening, so that the window loads
    // them.
    sätze.werte[0] = 1200;
    sätze.werte[1] = 1500;
    {
        Arbeitszeitdatei d(stand, 5);
        d.schreiben(96, sätze);
    }
    öffnen(2);
    tippen(1, 5, "083");
    EXPECT_EQ(satz(69), Arbeitszeitsatz{}) << "nothing stored before the fourth digit";
    EXPECT_EQ(zelle("Std", 1, 5), "08");
    EXPECT_EQ(zelle("Std", 2, 5), "3");
    weitertippen("0");
    // Times are stored as minutes since midnight: 08:30 is 8 * 60 + 30 = 510. Hour and minutes sit
    // in two grids but make one value of the day's record.
    EXPECT_EQ(satz(69).werte[0], 510);
    EXPECT_EQ(fenster->focusWidget(), &gitter("Std", 3));
    EXPECT_EQ(gitter("Std", 3).zeile(), 5);
    // The end hour goes on to the minutes by itself, the rest of the day follows without a click.
    weitertippen("1230" "1300" "1700");
    EXPECT_EQ(satz(69).werte, (std::array<std::int16_t, 8>{510, 750, 780, 1020, 0, 0, 0, 0}));
    EXPECT_EQ(zelle("Zeit", 1, 5), "4:00");
    EXPECT_EQ(zelle("Zeit", 2, 5), "4:00");
    EXPECT_EQ(teil<ui::Gitter>("Quersumme").text(5, 1), "8:00");
    // Shift 1 gives 4 hours at 12,00 €, which is 48,00 €, and shift 2 gives 4 hours at 15,00 €,
    // which is 60,00 €. Together they make the day's 108,00 €.
    EXPECT_EQ(teil<ui::Gitter>("Quersumme").text(5, 2), "108,00");
    EXPECT_EQ(teil<ui::Gitter>("Quersumme").text(33, 0), "1");
    // The month's record follows the day at once: the two rates stay in front, then come 1 day
    // worked, 480 minutes, 108 euros and 0 cents from index 4 on.
    EXPECT_EQ(satz(96).werte, (std::array<std::int16_t, 8>{1200, 1500, 0, 0, 1, 480, 108, 0}));
    // Letters do nothing; a click empties the cell and the stored time stays until a new one is done.
    tippen(3, 6, "ab");
    EXPECT_EQ(zelle("Std", 3, 6), "");
    tippen(1, 5, "");
    EXPECT_EQ(zelle("Std", 1, 5), "");
    EXPECT_EQ(satz(69).werte[0], 510);
    // Entf takes a time away.
    tippen(4, 5, "");
    // The click alone has only emptied the cell; it takes the key to remove the stored end time.
    // Shift 1 then has a start without an end and counts for nothing, so the day falls from 8:00
    // to the 4:00 of shift 2.
    test::tastesenden(gitter("Std", 4), Qt::Key_Delete);
    test::ereignisseabarbeiten();
    EXPECT_EQ(satz(69).werte[1], 0);
    EXPECT_EQ(zelle("Zeit", 1, 5), "");
    EXPECT_EQ(teil<ui::Gitter>("Quersumme").text(5, 1), "4:00");
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
}

TEST_F(Arbeitszeitfenstertest, RefusedTimesSayWhyAndLeaveTheFile) {
    öffnen(2);
    tippen(1, 4, "2200");
    // The start time alone is valid and already stored, so the file is read after it. The refused
    // end time must leave these bytes as they are.
    const std::string vorher = dateiinhalt();
    tippen(3, 4, "0600");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].text, "Das Ende liegt vor dem Beginn. Arbeit über Mitternacht bitte auf zwei Tage verteilen.");
    EXPECT_EQ(dateiinhalt(), vorher);
    EXPECT_EQ(zelle("Std", 3, 4), "");
    EXPECT_EQ(zelle("Std", 4, 4), "");
    // Only the refused end is emptied; the start of the same shift stays in the grid.
    EXPECT_EQ(zelle("Std", 1, 4), "22");
    EXPECT_EQ(fenster->focusWidget(), &gitter("Std", 3)) << "the focus goes back to the refused time";
    // In a day's record 0 stands for no time, which is also what the Delete key leaves behind.
    // Midnight as 00:00 could not be told apart from it, hence the request for 00:01.
    tippen(5, 7, "0000");
    ASSERT_EQ(meldungen.aufrufe.size(), 2u);
    EXPECT_EQ(meldungen.aufrufe[1].text, "00:00 kann nicht erfasst werden, bitte 00:01 eintragen.");
    EXPECT_EQ(dateiinhalt(), vorher);
}

TEST_F(Arbeitszeitfenstertest, RatesWithCentsAndTheirLimit) {
    öffnen(2);
    feldtippen("Satz1", "12,50");
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    EXPECT_EQ(satz(96).werte[0], 1250);
    // The field shows the stored number without a trailing zero, while amounts in the totals grid
    // keep two decimals, as the 12,50 for one hour below.
    EXPECT_EQ(teil<ui::Textfeld>("Satz1").inhalt(), "12,5");
    tippen(1, 1, "0800");
    tippen(3, 1, "0900");
    EXPECT_EQ(teil<ui::Gitter>("Quersumme").text(1, 2), "12,50");
    const std::string vorher = dateiinhalt();
    // Rates are kept in cents in a signed 16-bit value, so 32,767 cents or 327,67 € is the most
    // that fits. 400 € would need 40,000 and is turned down before anything is written; the field
    // goes back to its old 0.
    feldtippen("Satz2", "400");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.letztertext(), "Der Stundenlohn kann höchstens 327,67 € betragen.");
    EXPECT_EQ(teil<ui::Textfeld>("Satz2").inhalt(), "0");
    EXPECT_EQ(dateiinhalt(), vorher);
}

TEST_F(Arbeitszeitfenstertest, TheDefaultRateMustBeANumber) {
    öffnen(2);
    // The panel starts hidden, and its field has to be visible to take focus and keystrokes. It is
    // shown directly here, without its button, as only the field matters.
    teil("Teilurlaub").show();
    // A decimal point is accepted just like a comma: 12.5 is stored as 1250 cents in value 4 of
    // the header record.
    feldtippen("Vorgabe", "12.5");
    EXPECT_EQ(satz(385).werte[4], 1250);
    const std::string vorher = dateiinhalt();
    feldtippen("Vorgabe", "abc");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.letztertext(), "„abc“ ist kein Stundenlohn. Bitte einen Betrag wie 12,50 eintragen.");
    // After a refusal the field shows the last stored rate again, not the rejected text.
    EXPECT_EQ(teil<ui::Textfeld>("Vorgabe").inhalt(), "12,5");
    EXPECT_EQ(dateiinhalt(), vorher);
    feldtippen("Vorgabe", "328");
    EXPECT_EQ(meldungen.letztertext(), "Der Stundenlohn kann höchstens 327,67 € betragen.");
    EXPECT_EQ(dateiinhalt(), vorher);
}

TEST_F(Arbeitszeitfenstertest, ClearingAMonthAsksFirst) {
    Arbeitszeitsatz sätze;
    sätze.werte = {1200, 1500, 0, 0, 0, 0, 0, 0};
    {
        Arbeitszeitdatei d(stand, 5);
        d.schreiben(96, sätze);
    }
    öffnen(2);
    tippen(1, 1, "0800");
    tippen(3, 1, "1000");
    // Entries on the first and on the last day make sure that clearing covers both ends of the
    // month.
    tippen(1, 31, "0800");
    tippen(3, 31, "0900");
    const std::string vorher = dateiinhalt();
    // The scripted answer is used up by the next question. Cancel comes first, to prove that file
    // and grid stay untouched, then OK for the real clearing.
    meldungen.antworten = {antwortabbrechen};
    drücken("leeren");
    ASSERT_EQ(meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(meldungen.aufrufe[0].titel, "U n w i d e r r u f l i c h !");
    EXPECT_EQ(meldungen.aufrufe[0].text, "Alle Einträge für den Monat März werden gelöscht.");
    EXPECT_EQ(meldungen.aufrufe[0].knoepfe, Knoepfe::okabbrechen);
    EXPECT_EQ(meldungen.aufrufe[0].vorgabe, Vorgabe::bewahren); // Enter keeps the month
    EXPECT_EQ(dateiinhalt(), vorher);
    EXPECT_EQ(zelle("Std", 1, 1), "8");
    meldungen.antworten = {antwortok};
    drücken("leeren");
    // Numbers 65 to 95 are the 31 days of March. Record 96 is checked on its own, because clearing
    // resets its sums and keeps the hourly rates.
    for (int n = 65; n <= 95; ++n)
        EXPECT_EQ(satz(n), Arbeitszeitsatz{}) << n;
    EXPECT_EQ(satz(96).werte, (std::array<std::int16_t, 8>{1200, 1500, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(zelle("Std", 1, 1), "");
    EXPECT_EQ(teil<ui::Gitter>("Quersumme").text(33, 2), "0,00");
    drücken("Monat5");
    EXPECT_EQ(fenster->erfassungsmonat(), 5);
    EXPECT_EQ(teil<ui::Befehlsknopf>("leeren").beschriftung(), "Tabelle für Mai  löschen");
    EXPECT_EQ(teil<ui::Befehlsknopf>("Monat5").hintergrundfarbe(), gelb);
    EXPECT_NE(teil<ui::Befehlsknopf>("Monat3").hintergrundfarbe(), gelb);
    // This button is no month to record in, so May stays open.
    drücken("Monat13");
    EXPECT_EQ(fenster->erfassungsmonat(), 5);
}

TEST_F(Arbeitszeitfenstertest, AStoredMonthIsShownAgain) {
    {
        Arbeitszeitdatei d(stand, 5);
        Arbeitszeitsatz tag;
        // The five times of shifts 1 and 2 and the odd shift 3 are read on loading, without the
        // refusals that typing would meet. Shift 1 is 4:30 at 12,00 €, 54,00 €, and shift 2 is
        // 4:00 at 15,00 €, 60,00 €, which gives the 114,00 € expected for the day. Shift 3 runs
        // from 1320 to 360 and adds nothing.
        tag.werte = {480, 750, 780, 1020, 1320, 360, 0, 0}; // shift 3 ends before it starts
        d.schreiben(tagessatznummer(6, 10), tag);
        Arbeitszeitsatz m;
        m.werte = {1200, 1500, 1000, 0, 0, 0, 0, 0};
        d.schreiben(monatssatznummer(6), m);
        // More worked days around it, for the picture.
        for (int t : {3, 4, 5, 6, 7, 11, 12, 13, 14, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28}) {
            Arbeitszeitsatz weiterer;
            weiterer.werte = {static_cast<std::int16_t>(420 + 15 * (t % 4)), 720, 750, static_cast<std::int16_t>(930 + 30 * (t % 3)),
                              static_cast<std::int16_t>(t % 5 == 0 ? 1080 : 0), static_cast<std::int16_t>(t % 5 == 0 ? 1260 : 0), 0, 0};
            d.schreiben(tagessatznummer(6, t), weiterer);
        }
        Arbeitszeitsatz kopf;
        // Header layout: first full month, last full month, number of months from first to last,
        // list index of the annual vacation, default rate in cents. February to November are 10
        // months, and index 6 selects 30 days.
        kopf.werte = {2, 11, 10, 6, 1250, 0, 0, 0};
        d.schreiben(385, kopf);
    }
    öffnen(5);
    EXPECT_EQ(zelle("Std", 1, 10), "8");
    EXPECT_EQ(zelle("Std", 2, 10), "00");
    EXPECT_EQ(zelle("Std", 4, 10), "30");
    EXPECT_EQ(zelle("Zeit", 3, 10), "0:00");
    // Grid 11 is the end hour of shift 3, as the third shift begins with grid 9. It shows the
    // start's 22 instead of the stored 6.
    EXPECT_EQ(zelle("Std", 11, 10), "22") << "the end became the start";
    EXPECT_EQ(teil<ui::Gitter>("Quersumme").text(10, 2), "114,00");
    EXPECT_EQ(teil<ui::Textfeld>("Satz3").inhalt(), "10");
    EXPECT_EQ(beschriftung("Label3"), "Feb.");
    EXPECT_EQ(beschriftung("Label4"), "Nov.");
    EXPECT_EQ(beschriftung("Label5"), "10");
    EXPECT_EQ(teil<ui::Auswahlliste>("Urlaubstage").inhalt(), "30");
    EXPECT_EQ(teil<ui::Textfeld>("Vorgabe").inhalt(), "12,5");
    EXPECT_TRUE(teil<ui::Kontrollkasten>("Check2").wert());
    EXPECT_TRUE(teil<ui::Kontrollkasten>("Check11").wert());
    EXPECT_FALSE(teil<ui::Kontrollkasten>("Check5").wert());
    test::fotosichern(*fenster, "arbeitszeit_juni");
}

TEST_F(Arbeitszeitfenstertest, APlaceBeyondTheScreenIsPulledBackAndClosingKeepsThePlace) {
    {
        Arbeitszeitdatei d(stand, 5);
        // A place far outside the screen, as it might remain from a larger desktop. The window has
        // to come back into the visible area when it opens.
        d.lageschreiben(30000, 30000);
    }
    öffnen(2);
    const QRect fläche = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(fläche.contains(fenster->pos())) << fenster->pos().x() << "," << fenster->pos().y();
    fenster->move(fläche.left() + 20, fläche.top() + 40);
    fenster->resize(fenster->width() + 10, fenster->height());
    test::ereignisseabarbeiten();
    EXPECT_EQ(satz(385).werte[7], 30000) << "neither a move nor a resize stores";
    // The scale is taken while the window still exists, as closing may destroy it. The place is
    // stored in twips, so the pixels have to be converted with the window's own scale for the
    // comparison.
    const ui::Massstab m = fenster->eigenermassstab();
    drücken("Schliessen");
    // Value 7 of the header is the left edge and value 6 the top edge.
    EXPECT_EQ(satz(385).werte[7], m.twips(fläche.left() + 20));
    EXPECT_EQ(satz(385).werte[6], m.twips(fläche.top() + 40));
    // Opened again there (or as near as the screen lets the window lie whole), then opened where it
    // was closed and closed there: nothing is written.
    öffnen(2);
    // The first reopening may shift the window so that it fits whole, and closing may then store
    // that place. Only the second round starts from a settled place, so the comparison with an
    // unchanged file begins there.
    drücken("Schliessen");
    öffnen(2);
    const test::Dateistand vorher = test::dateistand(datei());
    drücken("Schliessen");
    EXPECT_EQ(test::dateistand(datei()), vorher);
}

// The window's size is no input: resizing it, by the user or by the screen it is fitted to, writes
// nothing into the case's working-time file.
TEST_F(Arbeitszeitfenstertest, AResizeWritesNoFile) {
    öffnen(2);
    tippen(1, 4, "0800");
    tippen(3, 4, "1230");
    ASSERT_EQ(zelle("Zeit", 1, 4), "4:30");
    // The file's time is moved far into the past, so even a rewrite with identical bytes would
    // give a clearly newer time. Without this, a write within the same tick of the file system's
    // clock could pass unnoticed.
    std::filesystem::last_write_time(
        datei(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
    const test::Dateistand vorher = test::dateistand(datei());
    const QSize größe = fenster->size();
    // Smaller, larger and back to the first size, each with the event queue emptied, so that work
    // delayed by a resize gets its chance to write before the check.
    for (const QSize neu : {größe - QSize(200, 300), größe + QSize(40, 20), größe}) {
        fenster->resize(neu);
        test::ereignisseabarbeiten();
    }
    fenster->setGeometry(QRect(fenster->pos(), größe - QSize(0, 100)));
    test::ereignisseabarbeiten();
    EXPECT_EQ(test::dateistand(datei()), vorher);
}

// On a laptop's screen the window fits the screen and scrolls up and down, never sideways; the lowest
// controls, the buttons below the grids and the default rate of the panel, are reached by scrolling
// and do their work there.
TEST_F(Arbeitszeitfenstertest, OnALaptopScreenItScrollsToItsLowestControls) {
    // The screen size is fixed for a running process. On another screen the test starts itself
    // again on one of laptop size and leaves the checking to that run. The name passed on is a
    // plain string and has to be changed whenever the test is renamed.
    if (!test::schirmhat(test::laptopschirm)) {
        test::aufschirmwiederholen(
            ordner.pfad(), "Arbeitszeitfenstertest.OnALaptopScreenItScrollsToItsLowestControls", test::laptopschirm);
        return;
    }
    öffnen(2);
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schirm.contains(fenster->frameGeometry()));
    auto& bereich = teil<QScrollArea>("Rollbereich");
    EXPECT_GT(bereich.verticalScrollBar()->maximum(), 0) << "the window is taller than the screen";
    EXPECT_EQ(bereich.horizontalScrollBar()->maximum(), 0) << "it never scrolls sideways";
    // Scrolls to the control and checks that it lies wholly inside the viewport. The events are
    // handled before measuring, because its position counts only after the scrolling is done.
    // Clicks on low controls come after this call, as a user would have to scroll first too.
    const auto sichtbar = [&](const QString& name) {
        QWidget& w = teil(name);
        bereich.ensureWidgetVisible(&w);
        test::ereignisseabarbeiten();
        const QRect lage(w.mapTo(bereich.viewport(), QPoint(0, 0)), w.size());
        EXPECT_TRUE(bereich.viewport()->rect().contains(lage)) << name.toStdString();
    };
    tippen(1, 31, "0800");
    tippen(3, 31, "1600");
    for (const char* name : {"leeren", "Übertrag", "Schliessen"})
        sichtbar(QString::fromUtf8(name));
    EXPECT_GT(bereich.verticalScrollBar()->value(), 0) << "scrolled down to them";
    test::fotosichern(*fenster, "arbeitszeit_laptop_unten");

    meldungen.antworten = {antwortok};
    drücken("leeren");
    EXPECT_EQ(satz(tagessatznummer(3, 31)), Arbeitszeitsatz{});
    EXPECT_EQ(zelle("Std", 1, 31), "");

    sichtbar("Urlaub");
    drücken("Urlaub");
    ASSERT_TRUE(teil("Teilurlaub").isVisible());
    sichtbar("Vorgabe");
    feldtippen("Vorgabe", "13,25");
    EXPECT_EQ(satz(385).werte[4], 1325);
    sichtbar("Label15");
    test::fotosichern(*fenster, "arbeitszeit_laptop_teilurlaub");
    drücken("Command3");
    sichtbar("Übertrag");
    drücken("Übertrag");
    EXPECT_EQ(memo.size(), 1u);
    // Closing may destroy the window at once or leave it unloaded until its deletion is carried
    // out. Both count as closed, and the QPointer makes asking possible in either case.
    EXPECT_TRUE(!fenster || fenster->istentladen());
}

TEST_F(Arbeitszeitfenstertest, AFileThatCannotBeOpenedIsReported) {
    // A folder of the same name makes opening the file fail on any platform, without depending on
    // access rights.
    std::filesystem::create_directories(datei()); // a folder where the file should be
    öffnen(2);
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_NE(meldungen.aufrufe[0].text.find("nicht gespeichert"), std::string::npos) << meldungen.aufrufe[0].text;
    const std::size_t vorher = meldungen.aufrufe.size();
    tippen(1, 2, "0800");
    EXPECT_GT(meldungen.aufrufe.size(), vorher) << "every attempt to store says so";
    // The typed time could not be stored, so it must not stay visible as if it had been.
    EXPECT_EQ(zelle("Std", 1, 2), "") << "the grid shows what is stored";
    EXPECT_TRUE(std::filesystem::is_directory(datei()));
}

namespace {

constexpr Farbwert hellgelb = rgbfarbe(255, 255, 192);
constexpr Farbwert sonntagsgelb = rgbfarbe(255, 255, 128);
constexpr Farbwert weiß = rgbfarbe(255, 255, 255);

// Month m's record: days worked, minutes and pay in cents (rates 0).
struct Monatszahlen {
    int monat;
    std::int16_t tage, minuten;
    std::int32_t cent;
};

// Writes whole month records and the header in one go, past the window. The header is written on
// every call, even when none is passed, and is then set to zeros. Rates and day records are not
// part of it.
void monateschreiben(const Arbeitsstand& stand, std::initializer_list<Monatszahlen> monate,
                     std::array<std::int16_t, 8> kopf = {}) {
    Arbeitszeitdatei d(stand, 5);
    for (const Monatszahlen& m : monate) {
        Arbeitszeitsatz s;
        s.werte[monatsfeld::tage] = m.tage;
        s.werte[monatsfeld::minuten] = m.minuten;
        // Pay is split because cents alone would soon exceed 16 bits: 123450 becomes 1,234 euros
        // and 50 cents.
        s.werte[monatsfeld::euro] = static_cast<std::int16_t>(m.cent / 100);
        s.werte[monatsfeld::cent] = static_cast<std::int16_t>(m.cent % 100);
        d.schreiben(monatssatznummer(m.monat), s);
    }
    Arbeitszeitsatz k;
    k.werte = kopf;
    d.schreiben(arbeitszeitkopfsatz, k);
}

// Jan. and Feb. 26 short days, Mar. to May 26 days of 8 hours at 12,35 €: 130 days in the five months.
const std::initializer_list<Monatszahlen> fünfmonate = {
    {1, 26, 100, 1000}, {2, 26, 100, 1000}, {3, 26, 12480, 256880}, {4, 26, 12480, 256880}, {5, 26, 12480, 256880}};

} // namespace

TEST_F(Arbeitszeitfenstertest, TheDateColumnColoursWeekendsAcrossEveryGrid) {
    struct Fall {
        int jahr, monatsanzeige, tage;
        const char *erster, *wochentag1, *wochentag3;
    };
    // The years cover both lengths of February, and June adds a month of 30 days. Two cases begin
    // on a Saturday, which puts Saturday, Sunday and Monday into rows 1 to 3 for the colour check.
    for (const Fall f : {Fall{2016, 1, 29, "1. Feb.", "Montag", "Mittwoch"}, Fall{2019, 1, 28, "1. Feb.", "Freitag", "Sonntag"},
                         Fall{2020, 1, 29, "1. Feb.", "Samstag", "Montag"}, Fall{2019, 5, 30, "1. Juni", "Samstag", "Montag"}}) {
        if (fenster) delete fenster.data();
        stand.arbeitsjahr = f.jahr;
        öffnen(f.monatsanzeige);
        auto& blatt = teil<ui::Gitter>("Blatt");
        EXPECT_EQ(blatt.text(1, 0), f.erster) << f.jahr;
        EXPECT_EQ(blatt.text(1, 1), f.wochentag1) << f.jahr;
        EXPECT_EQ(blatt.text(3, 1), f.wochentag3) << f.jahr;
        EXPECT_EQ(blatt.text(f.tage + 1, 0), "") << f.jahr;
        // Every day grid shows the month's days and hides the rows after them.
        std::vector<ui::Gitter*> alle{&blatt, &teil<ui::Gitter>("Quersumme")};
        for (int n = 1; n <= 16; ++n)
            alle.push_back(&gitter("Std", n));
        for (int j = 1; j <= 4; ++j)
            alle.push_back(&gitter("Zeit", j));
        for (ui::Gitter* g : alle) {
            // A hidden row has height 0 and a visible one 255. Days 28 to 31 are the only ones
            // that depend on the month, and all the grids must agree, or rows standing side by
            // side would belong to different days.
            for (int d = 28; d <= 31; ++d)
                EXPECT_EQ(g->zeilenhöhe(d), d <= f.tage ? 255 : 0) << g->objectName().toStdString() << " " << d;
            // The fixed rows 1 to 3 below are a weekend and a Monday only if the month begins on a
            // Saturday.
            if (std::string(f.wochentag1) != "Samstag") continue;
            for (int s = 0; s < g->spalten(); ++s) {
                EXPECT_EQ(g->zellhintergrund(1, s), hellgelb) << g->objectName().toStdString();
                EXPECT_EQ(g->zellhintergrund(2, s), sonntagsgelb) << g->objectName().toStdString();
                EXPECT_EQ(g->zellhintergrund(3, s), weiß) << g->objectName().toStdString();
            }
        }
    }
    // June 2019 is open; May shows row 31 again, with its own weekends (4 and 5 May).
    drücken("Monat5");
    auto& blatt = teil<ui::Gitter>("Blatt");
    EXPECT_EQ(blatt.text(1, 0), "1. Mai ");
    EXPECT_EQ(blatt.text(31, 0), "31. Mai ");
    EXPECT_EQ(blatt.text(31, 1), "Freitag");
    for (ui::Gitter* g : {&blatt, &gitter("Std", 16), &gitter("Zeit", 4), &teil<ui::Gitter>("Quersumme")}) {
        EXPECT_EQ(g->zeilenhöhe(31), 255) << g->objectName().toStdString();
        EXPECT_EQ(g->zellhintergrund(1, 0), weiß) << g->objectName().toStdString();
        EXPECT_EQ(g->zellhintergrund(4, 0), hellgelb) << g->objectName().toStdString();
        EXPECT_EQ(g->zellhintergrund(5, 0), sonntagsgelb) << g->objectName().toStdString();
    }
}

TEST_F(Arbeitszeitfenstertest, TheYearTableShowsTheMonthRecords) {
    monateschreiben(stand, {{1, 10, 2730, 12345}, {3, 3, 1475, 123450}, {6, 5, 3000, 20000}});
    öffnen(11);
    auto& t = teil<ui::Gitter>("Jahrestabelle");
    // Rows are days, time and pay; columns 0 to 11 are the months and column 12 the year. 2,730 +
    // 1,475 + 3,000 minutes are 7,205, that is 120 hours and 5 minutes. The year's time is written
    // with a point, the months' times with a colon.
    const std::array<std::array<const char*, 4>, 3> erwartet{{{"10", "3", "5", "18"},
                                                             {"45:30", "24:35", "50:00", "120.05"},
                                                             {"123,45", "1.234,50", "200,00", "1.557,95"}}};
    for (int z = 0; z < 3; ++z) {
        const auto& e = erwartet[static_cast<std::size_t>(z)];
        EXPECT_EQ(t.text(z, 0), e[0]);
        EXPECT_EQ(t.text(z, 2), e[1]);
        EXPECT_EQ(t.text(z, 5), e[2]);
        EXPECT_EQ(t.text(z, 12), e[3]) << "the year";
    }
    EXPECT_EQ(t.text(1, 1), "0:00");
    // A year beyond 32,767 minutes: twelve months of 50 hours.
    monateschreiben(stand, {{1, 20, 3000, 100},  {2, 20, 3000, 100},  {3, 20, 3000, 100}, {4, 20, 3000, 100},
                            {5, 20, 3000, 100},  {6, 20, 3000, 100},  {7, 20, 3000, 100}, {8, 20, 3000, 100},
                            {9, 20, 3000, 100},  {10, 20, 3000, 100}, {11, 20, 3000, 100}});
    tippen(1, 1, "0800");
    tippen(3, 1, "1650"); // December: 8:50, and a month of 3,000 minutes more below
    EXPECT_EQ(t.text(1, 11), "8:50");
    // 33,000 minutes and the 530 of December are 33,530, or 558 hours and 50 minutes.
    EXPECT_EQ(t.text(1, 12), "558.50");
    // The start is 00:01 because 00:00 is refused. Up to 23:31 that makes 1,410 minutes, and the
    // year reaches 34,940 minutes or 582:20, with 220 + 2 days.
    tippen(1, 2, "0001");
    tippen(3, 2, "2331"); // 23:30 more: 32:20 in December
    EXPECT_EQ(t.text(1, 12), "582.20");
    EXPECT_EQ(t.text(0, 12), "222");
}

TEST_F(Arbeitszeitfenstertest, TheFullMonthBoxesAndThePanel) {
    // The 77 in value 5 is a marker: the checks below require it to survive whatever the boxes and
    // the list write into the header.
    monateschreiben(stand, fünfmonate, {0, 0, 0, 6, 0, 77, 0, 0});
    öffnen(11);
    const Arbeitszeitsatz anfang = satz(arbeitszeitkopfsatz);
    const auto kasten = [this](int i) -> ui::Kontrollkasten& { return teil<ui::Kontrollkasten>(QString("Check%1").arg(i)); };
    // Box 7 stays unticked throughout, so its colours serve as the reference for a box that has
    // lost its mark.
    const ui::Steuerelement::Farbstand normal = kasten(7).farbstand();
    drücken("Urlaub");
    EXPECT_TRUE(teil("Teilurlaub").isVisible());
    EXPECT_EQ(beschriftung("Label1"), "312");
    EXPECT_EQ(teil<ui::Auswahlliste>("Urlaubstage").inhalt(), "30");
    // Nothing ticked.
    for (const auto& [label, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Label3", "- - -"}, {"Label4", "- - -"}, {"Label5", "0"}, {"Label6", "0"}, {"Label7", "0,000 %"},
             {"Label9", "0,000 Url.Tage"}, {"Label11", "0"}, {"Label10", "0,00 €"}, {"Label15", "0,00 €"}})
        EXPECT_EQ(beschriftung(label), text) << label;

    // June alone is first and last: red.
    drücken("Check6");
    EXPECT_EQ(beschriftung("Label3"), "Juni");
    EXPECT_EQ(beschriftung("Label4"), "Juni");
    EXPECT_EQ(beschriftung("Label5"), "1");
    // With a single box ticked, the mark for the last month wins over the green of the first.
    EXPECT_EQ(kasten(6).hintergrundfarbe(), hellrot);
    drücken("Check6");

    drücken("Check1");
    drücken("Check5");
    EXPECT_EQ(kasten(1).hintergrundfarbe(), rgbfarbe(0, 255, 0));
    EXPECT_EQ(kasten(5).hintergrundfarbe(), hellrot);
    // 130 days of 312 working days, of 30 days' annual vacation; the pay of March to May.
    for (const auto& [label, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Label3", "Jan."},           {"Label4", "Mai "},           {"Label5", "5"},
             {"Label6", "130"},            {"Label7", "41,667 %"},       {"Label8", "12,500 Url.Tage"},
             {"Label9", "13,000 Url.Tage"}, {"Label11", "78"},           {"Label12", "624:00 Std."},
             {"Label10", "7.706,40 €"},    {"Label13", "8:00 Std."},     {"Label14", "12,35 €"},
             {"Label16", "13,000 Url.Tage"}, {"Label17", "8:00 Std."},   {"Label18", "12,35 €"},
             {"Label15", "1.284,40 €"}})
        EXPECT_EQ(beschriftung(label), text) << label;
    EXPECT_EQ(teil<ui::Textfeld>("Vorgabe").inhalt(), "12,35");
    EXPECT_FALSE(teil("vollerUrlaub").isVisible());
    Arbeitszeitsatz kopf = satz(arbeitszeitkopfsatz);
    // First month 1, last month 5, five months. The remaining values are compared with those read
    // after opening, so ticking boxes may change nothing but the first three.
    EXPECT_EQ(kopf.werte, (std::array<std::int16_t, 8>{1, 5, 5, anfang.werte[3], anfang.werte[4], 77, anfang.werte[6],
                                                       anfang.werte[7]}));

    // November becomes the last month: May loses its mark.
    drücken("Check11");
    EXPECT_EQ(kasten(11).hintergrundfarbe(), hellrot);
    EXPECT_EQ(kasten(5).farbstand(), normal);
    EXPECT_EQ(kasten(1).hintergrundfarbe(), rgbfarbe(0, 255, 0));
    // The count runs from the first to the last ticked month, whether or not the boxes between are
    // ticked: January to November are 11.
    EXPECT_EQ(beschriftung("Label5"), "11");
    EXPECT_TRUE(teil("vollerUrlaub").isVisible());
    // January unticked: May, still ticked, is the first month now.
    drücken("Check1");
    EXPECT_EQ(kasten(1).farbstand(), normal);
    EXPECT_EQ(kasten(5).hintergrundfarbe(), rgbfarbe(0, 255, 0));
    EXPECT_EQ(satz(arbeitszeitkopfsatz).werte[0], 5);
    // May to November are 7 months.
    EXPECT_EQ(satz(arbeitszeitkopfsatz).werte[2], 7);
    test::fotosichern(*fenster, "arbeitszeit_teilurlaub");

    // The annual vacation is stored as its list index.
    teil<ui::Auswahlliste>("Urlaubstage").listenindexsetzen(0);
    test::ereignisseabarbeiten();
    EXPECT_EQ(satz(arbeitszeitkopfsatz).werte[3], 0);
    EXPECT_EQ(satz(arbeitszeitkopfsatz).werte[5], 77);
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
}

TEST_F(Arbeitszeitfenstertest, OnlyTheFirstAndTheLastBoxAreTickedAgain) {
    öffnen(11);
    for (const char* k : {"Check2", "Check5", "Check11"})
        drücken(k);
    // Only first month, last month and the count 11 - 2 + 1 = 10 are stored. There is no place for
    // the tick in May, so it cannot come back when the window is opened again.
    EXPECT_EQ(satz(arbeitszeitkopfsatz).werte, (std::array<std::int16_t, 8>{2, 11, 10, 0, 0, 0, 0, 0}));
    // The panel has not been opened here, so isVisible would be false in any case. isVisibleTo
    // asks whether the label would show if the panel did.
    EXPECT_TRUE(teil<ui::Bezeichnung>("vollerUrlaub").isVisibleTo(&teil("Teilurlaub")));
    delete fenster.data();
    öffnen(11);
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(teil<ui::Kontrollkasten>(QString("Check%1").arg(i)).wert(), i == 2 || i == 11) << i;
    EXPECT_EQ(teil<ui::Kontrollkasten>("Check2").hintergrundfarbe(), rgbfarbe(0, 255, 0));
    EXPECT_EQ(teil<ui::Kontrollkasten>("Check11").hintergrundfarbe(), hellrot);
    EXPECT_EQ(beschriftung("Label5"), "10");
    // Unticking both: no full month at all.
    drücken("Check2");
    drücken("Check11");
    EXPECT_EQ(satz(arbeitszeitkopfsatz).werte, (std::array<std::int16_t, 8>{}));
    EXPECT_EQ(beschriftung("Label3"), "- - -");
    EXPECT_EQ(beschriftung("Label5"), "0");
}

TEST_F(Arbeitszeitfenstertest, TheRateFollowsTheAverageUntilConfirmed) {
    // The default rate in value 4 is 0, which means that none has been confirmed; the field then
    // proposes the calculated average.
    monateschreiben(stand, fünfmonate, {1, 5, 5, 6, 0, 0, 0, 0});
    öffnen(11);
    EXPECT_EQ(teil<ui::Textfeld>("Vorgabe").inhalt(), "12,35");
    // January alone: 10,00 € for 100 minutes are 6,00 € an hour.
    drücken("Check5");
    EXPECT_EQ(teil<ui::Textfeld>("Vorgabe").inhalt(), "6,00");
    EXPECT_EQ(beschriftung("Label18"), "6,00 €");
    EXPECT_EQ(satz(arbeitszeitkopfsatz).werte[4], 0) << "a proposal is not stored";
    drücken("Urlaub");
    feldtippen("Vorgabe", "15");
    EXPECT_EQ(satz(arbeitszeitkopfsatz).werte[4], 1500);
    EXPECT_EQ(beschriftung("Label18"), "15,00 €");
    // With May back, the calculated average is 12,35 € again, but the confirmed 15,00 € stays in
    // the field and in the vacation pay.
    drücken("Check5");
    EXPECT_EQ(teil<ui::Textfeld>("Vorgabe").inhalt(), "15");
    EXPECT_EQ(beschriftung("Label14"), "12,35 €");
    EXPECT_EQ(beschriftung("Label15"), "1.560,00 €") << "8 hours x 13 days x 15,00 €";
}

TEST_F(Arbeitszeitfenstertest, ThePanelOpensFreshAndCloses) {
    monateschreiben(stand, {}, {12, 12, 1, 0, 0, 0, 0, 0});
    öffnen(11);
    drücken("Urlaub");
    EXPECT_TRUE(teil("Teilurlaub").isVisible());
    // December is the only full month and has no day worked yet. The same label has to show 1
    // after a day is typed and the panel opened again, so its figures are computed at each opening
    // and not just once.
    EXPECT_EQ(beschriftung("Label6"), "0");
    drücken("Urlaub");
    EXPECT_FALSE(teil("Teilurlaub").isVisible());
    tippen(1, 3, "0800");
    tippen(3, 3, "1600");
    drücken("Urlaub");
    EXPECT_EQ(beschriftung("Label6"), "1");
    EXPECT_EQ(beschriftung("Label13"), "8:00 Std.");
    drücken("Command3");
    EXPECT_FALSE(teil("Teilurlaub").isVisible());
    drücken("Urlaub");
    drücken("Monat3"); // choosing a month hides it too
    EXPECT_FALSE(teil("Teilurlaub").isVisible());
}

TEST_F(Arbeitszeitfenstertest, TheSheetsOpenOverTheWindowFromASnapshot) {
    {
        Arbeitszeitdatei d(stand, 5);
        Arbeitszeitsatz m;
        m.werte[0] = 1200;
        d.schreiben(monatssatznummer(3), m);
    }
    öffnen(2);
    tippen(1, 1, "0800");
    tippen(3, 1, "1630");
    drücken("Urlaub");
    drücken("Command2");
    EXPECT_FALSE(teil("Teilurlaub").isVisible());
    // A QPointer, because the second click below replaces this preview, and the test must be able
    // to ask whether the old one is gone.
    QPointer<Druckvorschau> jahr = starter.vorschau();
    ASSERT_TRUE(jahr);
    EXPECT_EQ(jahr->titel(), "Jahres-Tabelle");
    EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::hochformat);
    EXPECT_NEAR(jahr->frameGeometry().x(), fenster->frameGeometry().x(), 2);
    // As wide as the window, as far as the screen's free area takes the preview with its frame.
    const int frei = jahr->screen()->availableGeometry().width();
    const int rahmen = jahr->frameGeometry().width() - jahr->width();
    EXPECT_NEAR(jahr->width(), std::min(fenster->frameGeometry().width(), frei - rahmen), 2);
    drücken("Command2");
    // Another pass through the event queue, so that a deferred deletion of the old preview can
    // take effect before it is checked.
    test::ereignisseabarbeiten();
    EXPECT_TRUE(!jahr || jahr->istentladen()) << "a second click rebuilds the preview";
    ASSERT_NE(starter.vorschau(), nullptr);

    drücken("Command1");
    Druckvorschau* monat = starter.vorschau();
    ASSERT_NE(monat, nullptr);
    EXPECT_EQ(monat->titel(), "Monats-Tabelle");
    // The times change after the click, then the window closes: the sheet keeps what it took.
    tippen(1, 2, "1300");
    tippen(3, 2, "1700");
    EXPECT_EQ(zelle("Zeit", 1, 2), "4:00");
    delete fenster.data();
    test::ereignisseabarbeiten();
    // Printing happens after the window has been deleted, so it also shows that the sheet needs
    // nothing from the window any more.
    ASSERT_TRUE(monat->ansicht().drucken());
    EXPECT_TRUE(drucker.textfinden("08:00 -16:30 = 8:30"));
    EXPECT_FALSE(drucker.textfindenmit("13:00"));
    EXPECT_TRUE(drucker.textfinden("Std.Satz: 12"));
    // The PDF draws the same snapshot.
    const std::string pdf = druckpruefung::ausgabepfad("arbeitszeitfenster_monat.pdf");
    ASSERT_TRUE(monat->ansicht().pdfspeichern(pdf));
    const std::string text = druckpruefung::pdftext(pdf);
    EXPECT_NE(text.find("08:00 -16:30 = 8:30"), std::string::npos) << text;
    EXPECT_EQ(text.find("13:00"), std::string::npos);
    druckpruefung::pdfbild(pdf, 1, 60).save(QString::fromStdString(druckpruefung::ausgabepfad("arbeitszeitfenster_monat.png")));
}

TEST_F(Arbeitszeitfenstertest, TheMonthsPayGoesToTheMemoFieldAndTheWindowCloses) {
    {
        Arbeitszeitdatei d(stand, 5);
        Arbeitszeitsatz m;
        m.werte[0] = 2469; // 24,69 € an hour
        d.schreiben(monatssatznummer(3), m);
        Arbeitszeitsatz tag;
        // From 480 to 1080 is 10 hours a day. Five days at 24,69 € an hour give 50 * 24,69 € =
        // 1.234,50 €. The month record contains only the rate, so the amount must be worked out
        // when the window opens.
        tag.werte = {480, 1080, 0, 0, 0, 0, 0, 0};
        for (int t = 1; t <= 5; ++t)
            d.schreiben(tagessatznummer(3, t), tag);
    }
    öffnen(2);
    EXPECT_EQ(teil<ui::Gitter>("Quersumme").text(33, 2), "1.234,50");
    drücken("Übertrag");
    // Comparing the whole list checks the amount and also that it was handed over exactly once.
    EXPECT_EQ(memo, (std::vector<Waehrung>{Waehrung::voncent(123450)}));
    EXPECT_TRUE(!fenster || fenster->istentladen());
}

TEST_F(Arbeitszeitfenstertest, TheLinksGoThroughTheRouter) {
    öffnen(2);
    drücken("Hilfe");
    drücken("Urlaub");
    drücken("Urlaubsgesetz");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], Linkanfrage::keineseite());
    EXPECT_EQ(links[1], urlaubsgesetzlink());
    // The window only hands over a request; the router decides what becomes of it. It is called
    // here directly, so the test covers both halves without opening a browser.
    Linkrouter router;
    Linkumfeld umfeld;
    EXPECT_EQ(router.auflösen(links[1], umfeld).adresse, "https://www.gesetze-im-internet.de/burlg/index.html");
    EXPECT_EQ(router.auflösen(links[0], umfeld).ablehnung, Linkablehnung::keineseite);
    // The same request is now refused because the environment blocks the internet. The setting is
    // passed in with each call, so the router gives a different answer without being rebuilt.
    umfeld.internetgesperrt = true;
    EXPECT_EQ(router.auflösen(links[1], umfeld).ablehnung, Linkablehnung::gesperrt);
    // Closing still works as before.
    fenster->uhrzeigen();
    EXPECT_EQ(beschriftung("Uhr"), "14:05");
    drücken("Schliessen");
    EXPECT_TRUE(!fenster || fenster->istentladen());
}

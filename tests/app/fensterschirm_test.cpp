// Every window and dialog page of the program on a laptop screen of 1024 x 768: each command of the
// menu keys and buttons, the toolbar buttons, the line icons by relation and state, the help, law and
// special-rule buttons of the lines, "Höher", every page of the dialog, and the windows that other
// windows open (prior service and experience periods below the step run time, the insurer rates of
// line 53, the children of the family supplement, the colour editor, the start-up window) is opened
// as a user opens it, and the window's frame lies on the screen whole. A window taller than the
// screen is made to fit it and scrolls. The offscreen platform's screen is set to that size in a run
// of this test program of its own, which the test starts itself when its screen is another.

#include "programmtest.h"

#include "../interchange/hissatz.h"
#include "../platform/fotos.h"
#include "../platform/schirmlauf.h"

#include "app/befehle_fenster.h"
#include "app/iconbefehle.h"
#include "app/menuebefehle.h"
#include "app/startfenster_fenster.h"
#include "app/werkzeugbefehle.h"
#include "app/zeilenbefehle.h"
#include "assistants/parttimeretirement/atzblattseite.h"
#include "dialog/tablett_fenster.h"
#include "dialog/tarifuebersicht.h"
#include "insurance/sozialversicherung_fenster.h"
#include "interchange/importseite.h"
#include "lines/zeilenbereich_ansicht.h"
#include "platform/dienste/qtmeldungen.h"
#include "platform/druck/vorschauansicht.h"
#include "platform/ui/fenster.h"
#include "platform/ui/listenfeld.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/zahlenfeld.h"
#include "reports/preview/druckvorschau_fenster.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <map>
#include <set>

namespace verdanto {
namespace {

bool laptopschirm() {
    return test::schirmhat(test::laptopschirm);
}

// The named test again, in a run of this program whose offscreen screen is a laptop's.
void aufdemlaptopwiederholen(const test::Testordner& ordner, const char* name) {
    test::aufschirmwiederholen(ordner.pfad(), name, test::laptopschirm);
}

std::string rechtecktext(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class Laptoptest : public test::Programmtest {
protected:
    struct Quelle {
        Befehl befehl;
        std::string wo;
        int dienstverhältnis = 0;
        int land = 3;
        bool seitedirekt = false; // a page of the dialog, shown by its own code
    };

    void sammeln(const Befehl& b, const std::string& wo, int dienstverhältnis = 0, int land = 3,
                 bool seitedirekt = false) {
        if (b.art != Befehlsart::fenster && b.art != Befehlsart::bericht && b.art != Befehlsart::seite)
            return;
        if (!gesammelt.insert(befehlsbeschreibung(b)).second) return;
        quellen.push_back({b, wo, dienstverhältnis, land, seitedirekt});
    }

    void fallsetzen(int dienstverhältnis, int land) {
        Programmzustand& z = programm->zustand;
        if (z.rechnung.zeilenauswahl[4] == dienstverhältnis && z.rechnung.zeilenauswahl[2] == land) return;
        z.rechnung.zeilenauswahl[4] = dienstverhältnis;
        z.rechnung.zeilenauswahl[2] = land;
        programm->rechner.monatberechnen(z);
        programm->bildschirm.bildschirmaktualisieren(z);
        test::ereignisseabarbeiten();
    }

    static std::string fensterart(const QWidget& w) {
        if (dynamic_cast<const Tablett*>(&w)) return "Tablett";
        return w.objectName().isEmpty() ? std::string(w.metaObject()->className())
                                        : w.objectName().toStdString();
    }
    static std::string fenstername(const QWidget& w) {
        return fensterart(w) + " „" + w.windowTitle().toStdString() + "“";
    }
    // The picture's file name: the kind of window and the ASCII letters of its title.
    static std::string fotoname(const QWidget& w) {
        std::string name = "laptop_" + fensterart(w) + "_";
        for (char c : w.windowTitle().toStdString())
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += c;
        return name.substr(0, 60);
    }

    // Every window shown besides the main window: its frame on the screen.
    void offeneprüfen(const std::string& wo) {
        const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == &fenster() || w->windowType() == Qt::ToolTip ||
                w->windowType() == Qt::Popup)
                continue;
            const QRect r = w->frameGeometry();
            const std::string name = fenstername(*w);
            if (gesehen.emplace(name, rechtecktext(r)).second) {
                fenstertypen.insert(fensterart(*w));
                test::fotosichern(*w, fotoname(*w));
            }
            if (schirm.contains(r)) continue;
            befunde.push_back(wo + ": " + name + " bei " + rechtecktext(r));
        }
    }
    void alleschließen() {
        for (int runde = 0; runde < 3; ++runde) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || w == &fenster()) continue;
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else if (auto* f = dynamic_cast<ui::Fenster*>(w); f && !f->entladen())
                    f->hide();
                else
                    w->hide();
            }
            programm->tablett.anzeige().schliessen();
            test::ereignisseabarbeiten();
        }
    }

    // Runs `öffnen`; a window that waits for the user (a modal loop) is looked at and closed from
    // inside that loop.
    void öffnenundprüfen(const std::function<void()>& öffnen, const std::string& wo) {
        QTimer wache;
        wache.setInterval(50);
        QObject::connect(&wache, &QTimer::timeout, [&] {
            if (!QApplication::activeModalWidget()) return;
            offeneprüfen(wo);
            alleschließen();
        });
        wache.start();
        meldungen.aufrufe.clear();
        const std::size_t vorher = gesehen.size();
        öffnen();
        test::ereignisseabarbeiten();
        wache.stop();
        offeneprüfen(wo);
        if (gesehen.size() == vorher) ohnefenster += wo + ": " + meldungen.letztertext() + "\n";
    }

    QWidget* offen(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QString::fromUtf8(name)) return w;
        return nullptr;
    }

    std::set<std::string> gesammelt;
    std::vector<Quelle> quellen;
    std::vector<std::string> befunde;
    std::map<std::string, std::string> gesehen; // window → where it lay first
    std::set<std::string> fenstertypen;         // object names of the windows seen
    std::string ohnefenster;                    // commands that showed no window not seen before
};

TEST_F(Laptoptest, JedesFensterLiegtGanzAufDemSchirm) {
    if (!laptopschirm()) {
        aufdemlaptopwiederholen(ordner, "Laptoptest.JedesFensterLiegtGanzAufDemSchirm");
        return;
    }
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    {
        Startfenster start;
        start.show();
        test::ereignisseabarbeiten();
        EXPECT_TRUE(schirm.contains(start.frameGeometry())) << rechtecktext(start.frameGeometry());
    }
    ASSERT_NO_FATAL_FAILURE(starten(true));
    fenster().show();
    test::ereignisseabarbeiten();
    EXPECT_TRUE(schirm.contains(fenster().frameGeometry())) << rechtecktext(fenster().frameGeometry());
    test::fotosichern(fenster(), "laptop_hauptfenster");

    // Every source of a command of the main window.
    for (const std::string& k : menüschlüssel())
        sammeln(menübefehl(k, {}), "Menü " + k);
    for (int knopf = 1; knopf <= menüknöpfe; ++knopf)
        sammeln(menüknopfbefehl(knopf, {}), "Menüknopf " + std::to_string(knopf));
    for (int i = 0; i < werkzeugknöpfe; ++i)
        sammeln(werkzeugbefehl(i, {}), "men" + std::to_string(i));
    for (int r = 0; r <= 37; ++r)
        for (int land : {3, 7, 10})
            for (int wahl22 : {0, 2, 6}) {
                Iconlage l;
                l.dienstverhältnis = r;
                l.land = land;
                l.wahl22 = wahl22;
                l.zeilenwert1 = l.zeilenwert3 = 4000000;
                for (int i = 0; i < lineicons; ++i)
                    sammeln(iconbefehl(i, l),
                            "extra" + std::to_string(i) + " Verhältnis " + std::to_string(r), r, land);
            }
    for (int zeile = 0; zeile <= 55; ++zeile) {
        sammeln(zeilenhilfebefehl(zeile, zeilennummer(zeile)), "com" + std::to_string(zeile));
        sammeln(vorschriftbefehl(zeile, zeilennummer(zeile)), "par" + std::to_string(zeile));
        sammeln(sonderregelbefehl(zeile, zeilennummer(zeile)), "SR" + std::to_string(zeile));
    }
    sammeln(höhergruppierungbefehl(), "Höher");
    for (int code : programm->tablett.seiten().codes())
        sammeln(Befehl::seiteöffnen(code), "Seite " + std::to_string(code), 0, 3, true);
    ASSERT_FALSE(quellen.empty());

    for (const Quelle& q : quellen) {
        fallsetzen(q.dienstverhältnis, q.land);
        const std::string wo = q.wo + " (" + befehlsbeschreibung(q.befehl) + ")";
        öffnenundprüfen(
            [&] {
                if (q.seitedirekt)
                    fenster().tablettseitezeigen(q.befehl.seitencode);
                else
                    fenster().befehle().ausführen(q.befehl);
            },
            wo);
        alleschließen();
    }

    // Windows that open from other windows: the prior service below the step run time, and the
    // experience periods from there, all three open at once.
    fallsetzen(0, 3);
    öffnenundprüfen([&] { fenster().befehle().ausführen(Befehl::fensteröffnen("Stufenlaufzeit", "Stufen")); },
                    "Stufenlaufzeit");
    if (QWidget* stufen = offen("Stufenlaufzeit")) {
        if (auto* k = stufen->findChild<QWidget*>("Ermitteln"))
            öffnenundprüfen([&] { klicken(*k); }, "Ermitteln");
        if (QWidget* vdz = offen("VDZ"))
            if (auto* k = vdz->findChild<QWidget*>("Erfahrungszeiten"))
                öffnenundprüfen([&] { klicken(*k); }, "Erfahrungszeiten");
    }
    alleschließen();
    öffnenundprüfen([&] { klicken("z53"); }, "z53");
    alleschließen();
    öffnenundprüfen([&] { fenster().zählkinderöffnen(); }, "Zählkinder");
    alleschließen();
    öffnenundprüfen([&] { fenster().farbenöffnen(); }, "Farben");
    alleschließen();
    öffnenundprüfen([&] { fenster().beitragsnachweisöffnen(0); }, "Beitragsnachweis");
    alleschließen();
    // The service age of a civil servant under pay order B, the promotion of a federal employee.
    fallsetzen(2, 3);
    öffnenundprüfen(
        [&] { fenster().befehle().ausführen(Befehl::fensteröffnen("BDAform.Dienstalter", "BDA")); },
        "Dienstalter");
    alleschließen();
    fallsetzen(10, 3);
    öffnenundprüfen([&] { fenster().befehle().ausführen(höhergruppierungbefehl()); }, "Höher");
    alleschließen();

    // Windows that only other windows and pages open: the tariff editor on a month of the tariff
    // overview, the progression window and the export of the part-time-retirement sheet, the export
    // of the cost window, the corrections of an import run, and the progress box of a recalculation
    // of all cases, looked at the moment it shows, since it goes with its work.
    fallsetzen(0, 3);
    menü("Y20");
    if (seitencode() == tarifübersichtseitencode)
        if (auto* märz = offeneseite().findChild<QWidget*>("Opt2"))
            öffnenundprüfen([&] { test::mausklick(*märz, QPoint(6, märz->height() / 2)); },
                            "Tarifübersicht, Monat März");
    alleschließen();
    fallsetzen(10, 3);
    fenster().tablettseitezeigen(atzblattseitencode);
    test::ereignisseabarbeiten();
    if (seitencode() == atzblattseitencode)
        for (const char* knopf : {"SSCommand6", "SSCommand7"})
            if (auto* k = offeneseite().findChild<QWidget*>(knopf))
                öffnenundprüfen([&] { klicken(*k); }, std::string("Altersteilzeitblatt ") + knopf);
    alleschließen();
    öffnenundprüfen([&] { klicken("extra27"); }, "extra27");
    if (QWidget* kosten = offen("Form2"))
        if (auto* k = kosten->findChild<QWidget*>("Exportieren"))
            öffnenundprüfen([&] { klicken(*k); }, "Kostenfenster Exportieren");
    alleschließen();
    ordner.datei("korrektur.dat", test::hissatz(0, "A", {{4, "17"}}) + test::hissatz(0, "B"));
    menü("Y72");
    if (seitencode() == importseitencode) {
        Tablett& seite = offeneseite();
        if (auto* anfang = seite.findChild<ui::Zahlenfeld*>("tdbnumber1"))
            anfang->wertsetzen(programm->zustand.stand.fallanzahl + 1);
        klicken(*seite.findChild<QWidget*>("SSCommand3"));
        seite.findChild<ui::Listenfeld*>("Drive1")->listenindexsetzen(1);
        auto* dateien = seite.findChild<ui::Listenfeld*>("File1");
        for (int i = 0; i < dateien->anzahl(); ++i)
            if (dateien->eintrag(i) == "korrektur.dat") dateien->listenindexsetzen(i);
        öffnenundprüfen([&] { klicken(*seite.findChild<QWidget*>("SSCommand4")); }, "Import");
    }
    alleschließen();
    // Looked at once the box has placed itself in its show event, at the first events its work lets
    // through.
    struct Beimzeigen : QObject {
        std::function<void()> prüfen;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                QMetaObject::invokeMethod(this, prüfen, Qt::QueuedConnection);
            return false;
        }
    } beimzeigen;
    beimzeigen.prüfen = [&] { offeneprüfen("Y60"); };
    qApp->installEventFilter(&beimzeigen);
    öffnenundprüfen([&] { menü("Y60"); }, "Y60");
    qApp->removeEventFilter(&beimzeigen);
    alleschließen();
    // The boxes of the platform: the folder of the user data, the printer set-up, the PDF file of the
    // print preview, and a question and an input of the program's own message service.
    öffnenundprüfen([&] { menü("Y02"); }, "Y02");
    alleschließen();
    öffnenundprüfen([&] { menü("Y07"); }, "Y07");
    alleschließen();
    fenster().befehle().ausführen(werkzeugbefehl(14, {}));
    test::ereignisseabarbeiten();
    if (QWidget* blatt = offen("Urlaubsber")) klicken(*blatt->findChild<QWidget*>("SSCommand1"));
    test::ereignisseabarbeiten();
    if (auto* vorschau = dynamic_cast<Druckvorschau*>(offen("Druckvorschau")))
        öffnenundprüfen([&] { klicken(*vorschau->ansicht().pdfknopf()); }, "Als PDF speichern");
    alleschließen();
    QtMeldungen echte("Verdanto", &fenster());
    const std::string langertext =
        "Die Tariftabellen des Jahres sind geschützt. Wer den Schutz aufhebt, kann jeden Betrag der "
        "Tabellen ändern; die geänderten Beträge gelten für alle Fälle des Jahres und werden bei der "
        "nächsten Berechnung jedes Monats verwendet.\n\nSoll der Schutz aufgehoben werden?";
    öffnenundprüfen([&] { echte.meldung(langertext, Knoepfe::janeinabbrechen, Symbol::frage, "Schutz"); },
                    "Meldung");
    öffnenundprüfen([&] { echte.eingabe("Neuer Name des Falls:", "Fall umbenennen", "Muster"); }, "Eingabe");
    alleschließen();

    std::string alle;
    for (const auto& [name, lage] : gesehen)
        alle += name + " " + lage + "\n";
    EXPECT_TRUE(befunde.empty()) << [&] {
        std::string s = "Schirm " + rechtecktext(schirm) + "\n";
        for (const auto& b : befunde)
            s += b + "\n";
        return s;
    }();
    // The windows of the program, each seen at least once.
    for (const char* name :
         {"Tablett",       "Stufenlaufzeit", "VDZ",         "EDZeit",       "BDAform",     "Höhergruppierung",
          "JDA",           "Urlaubsber",     "Kalen",       "Arbeitszeit",  "Zuschläge",   "Sonderregelungen",
          "zkind",         "zahlenrechnen",  "Struktur",    "SV",           "KV",          "Umlagekassen",
          "Form2",         "Form3",          "Form14",      "Seriendruck",  "Textedit",    "Druckvorschau",
          "Tarife",        "Progress",       "export",      "Importfehler", "Fortschritt", "QFileDialog",
          "druckerdialog", "pdfdialog",      "QMessageBox", "QInputDialog"})
        EXPECT_TRUE(fenstertypen.count(name)) << name << "\n" << alle;
    std::cerr << alle << "\nOhne neues Fenster:\n" << ohnefenster;
}

// The vacation sheet is taller than the laptop's screen: it fits the screen and scrolls, and the
// payment in lieu and the buttons "Drucken" and "Schliessen" are reached by scrolling; "Drucken" prints.
TEST_F(Laptoptest, UrlaubsblattRolltZuAbgeltungUndKnoepfen) {
    if (!laptopschirm()) {
        aufdemlaptopwiederholen(ordner, "Laptoptest.UrlaubsblattRolltZuAbgeltungUndKnoepfen");
        return;
    }
    ASSERT_NO_FATAL_FAILURE(starten(true));
    fenster().show();
    test::ereignisseabarbeiten();
    fenster().befehle().ausführen(werkzeugbefehl(14, {}));
    test::ereignisseabarbeiten();
    QWidget* blatt = offen("Urlaubsber");
    ASSERT_NE(blatt, nullptr) << meldungen.letztertext();
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schirm.contains(blatt->frameGeometry())) << rechtecktext(blatt->frameGeometry());
    auto* bereich = blatt->findChild<QScrollArea*>(QStringLiteral("Rollbereich"));
    ASSERT_NE(bereich, nullptr);
    EXPECT_GT(bereich->verticalScrollBar()->maximum(), 0) << "the sheet is taller than the screen";
    EXPECT_EQ(bereich->horizontalScrollBar()->maximum(), 0) << "it never scrolls sideways";
    for (const char* name : {"Label36", "SSCommand1", "SSCommand4"}) {
        auto* teil = blatt->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(teil, nullptr) << name;
        bereich->ensureWidgetVisible(teil);
        test::ereignisseabarbeiten();
        const QRect sichtbar(teil->mapTo(bereich->viewport(), QPoint(0, 0)), teil->size());
        EXPECT_TRUE(bereich->viewport()->rect().contains(sichtbar)) << name << " " << rechtecktext(sichtbar);
    }
    test::fotosichern(*blatt, "laptop_urlaubsblatt_unten");
    klicken(*blatt->findChild<QWidget*>(QStringLiteral("SSCommand1")));
    test::ereignisseabarbeiten();
    EXPECT_NE(offen("Druckvorschau"), nullptr) << meldungen.letztertext();
}

// A control of a window that scrolls, brought into view as a user moves the scroll bars (the area's
// own ensureWidgetVisible only shows a focused field's cursor): it then lies whole in the visible part.
void hinrollen(QScrollArea& bereich, QWidget& teil) {
    test::ereignisseabarbeiten(); // the content laid out anew first
    constexpr int rand = 8;
    const QRect lage(teil.mapTo(bereich.widget(), QPoint(0, 0)), teil.size());
    const QSize sicht = bereich.viewport()->size();
    const auto rollen = [](QScrollBar* balken, int anfang, int ende, int weite) {
        if (ende + rand > balken->value() + weite) balken->setValue(ende + rand - weite);
        if (anfang - rand < balken->value()) balken->setValue(anfang - rand);
    };
    rollen(bereich.horizontalScrollBar(), lage.left(), lage.right() + 1, sicht.width());
    rollen(bereich.verticalScrollBar(), lage.top(), lage.bottom() + 1, sicht.height());
    test::ereignisseabarbeiten();
    const QRect sichtbar(teil.mapTo(bereich.viewport(), QPoint(0, 0)), teil.size());
    EXPECT_TRUE(bereich.viewport()->rect().contains(sichtbar))
        << teil.objectName().toStdString() << " " << rechtecktext(sichtbar) << " in "
        << rechtecktext(bereich.viewport()->rect());
}

// The promotion assistant is wider than the laptop's screen: it fits it and scrolls sideways only (its
// height has room for that scroll bar), and its rightmost controls are reached by scrolling and work:
// the promotion's end bar moves, and "Schließen" closes it. The social-insurance window fits the
// screen without scrolling: an amount of the later mini-jobs is taken, and "Schließen" closes it.
TEST_F(Laptoptest, BreiteFensterRollenSeitwaertsZuIhrenRechtenTeilen) {
    if (!laptopschirm()) {
        aufdemlaptopwiederholen(ordner, "Laptoptest.BreiteFensterRollenSeitwaertsZuIhrenRechtenTeilen");
        return;
    }
    ASSERT_NO_FATAL_FAILURE(starten(true));
    fenster().show();
    test::ereignisseabarbeiten();
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    const auto rollbereich = [&](QWidget& f, bool seitwärts) {
        auto* bereich = f.findChild<QScrollArea*>(QStringLiteral("Rollbereich"));
        EXPECT_TRUE(schirm.contains(f.frameGeometry())) << rechtecktext(f.frameGeometry());
        if (!bereich) return bereich;
        if (seitwärts)
            EXPECT_GT(bereich->horizontalScrollBar()->maximum(), 0) << "wider than the screen";
        else
            EXPECT_EQ(bereich->horizontalScrollBar()->maximum(), 0) << "as wide as the screen";
        EXPECT_EQ(bereich->verticalScrollBar()->maximum(), 0) << "no scrolling up and down";
        return bereich;
    };
    const auto tippen = [&](QScrollArea& bereich, const char* name, const char* text) {
        auto* feld = bereich.findChild<ui::Zahlenfeld*>(QString::fromLatin1(name));
        ASSERT_NE(feld, nullptr) << name;
        hinrollen(bereich, *feld);
        klicken(*feld);
        feld->selectAll();
        test::zeichentippen(*feld, QString::fromLatin1(text));
        test::tastesenden(*feld, Qt::Key_Return, QStringLiteral("\r"));
        test::ereignisseabarbeiten();
    };

    fallsetzen(10, 3);
    fenster().befehle().ausführen(höhergruppierungbefehl());
    test::ereignisseabarbeiten();
    // offen() takes Latin-1 names.
    const auto höheroffen = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QStringLiteral("Höhergruppierung")) return w;
        return static_cast<QWidget*>(nullptr);
    };
    QWidget* höher = höheroffen();
    ASSERT_NE(höher, nullptr) << meldungen.letztertext();
    QScrollArea* bereich = rollbereich(*höher, true);
    ASSERT_NE(bereich, nullptr);
    auto* ende = höher->findChild<ui::Rollbalken*>(QStringLiteral("HScroll1"));
    ASSERT_NE(ende, nullptr);
    const int vorher = ende->wert();
    hinrollen(*bereich, *ende);
    // A click on the bar's left arrow moves the end one month back.
    test::mausklick(*ende, QPoint(4, ende->height() / 2));
    test::ereignisseabarbeiten();
    EXPECT_EQ(ende->wert(), vorher - 1);
    for (const char* name : {"NummerA(7)", "Hilfe"})
        if (auto* teil = höher->findChild<QWidget*>(QString::fromLatin1(name))) hinrollen(*bereich, *teil);
    test::fotosichern(*höher, "laptop_hoehergruppierung_rechts");
    auto* zu = höher->findChild<QWidget*>(QStringLiteral("Schließen"));
    ASSERT_NE(zu, nullptr);
    hinrollen(*bereich, *zu);
    klicken(*zu);
    test::ereignisseabarbeiten();
    EXPECT_EQ(höheroffen(), nullptr);

    fallsetzen(0, 3);
    klicken("extra37");
    test::ereignisseabarbeiten();
    auto* sv = dynamic_cast<Sozialversicherungsfenster*>(offen("SV"));
    ASSERT_NE(sv, nullptr) << meldungen.letztertext();
    bereich = rollbereich(*sv, false);
    ASSERT_NE(bereich, nullptr);
    for (const auto& [feld, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"loh1", "300"}, {"Mon1", "12"}, {"Url1", "0"}, {"Wei1", "0"}, {"loh2", "200"}})
        tippen(*bereich, feld, text);
    EXPECT_EQ(bereich->findChild<ui::Zahlenfeld*>(QStringLiteral("loh2"))->wert(), 200);
    test::fotosichern(*sv, "laptop_sv_rechts");
    auto* schliessen = sv->findChild<QWidget*>(QStringLiteral("Schliessen"));
    ASSERT_NE(schliessen, nullptr);
    hinrollen(*bereich, *schliessen);
    klicken(*schliessen);
    test::ereignisseabarbeiten();
    EXPECT_EQ(offen("SV"), nullptr);
}

} // namespace
} // namespace verdanto

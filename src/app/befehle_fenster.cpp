/*
 * Turns clicks, hovers and keys of the main window into Befehl values and carries out the commands
 * this window handles itself. The constructor builds menu bar, toolbar, icons, pocket calculator
 * and net-to-gross panel, fills the register and then listens to the application's events. Apart
 * from the switch button 20, a menu entry, toolbar button or line icon gathers the present state
 * into a small situation record, lets a deciding function pick the command and passes it to
 * ausführen(). Calculator and search work on the shared month in z_; transferring an amount or
 * starting a search needs eingabeverbinden() to have been called before.
 */
#include "app/befehle_fenster.h"

#include "app/bruttosuche.h"
#include "app/grundstellung.h"
#include "app/hauptfenster_fenster.h"
#include "app/iconbefehle.h"
#include "app/menuebefehle.h"
#include "app/reports/rechnerdruck_fenster.h"
#include "app/werkzeugbefehle.h"
#include "basis/befehlsgrenze.h"
#include "basis/dateien.h"
#include "basis/textfeld.h"
#include "calc/eingabeberechnen.h"
#include "calc/monatsrechner.h"
#include "calc/monatszyklus.h"
#include "casefiles/einstellungen.h"
#include "casefiles/fallverwaltung.h"
#include "lines/betragseingabe.h"
#include "lines/zeileneingabe.h"
#include "platform/dienste/qtwebseiten.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/farben.h"
#include "platform/ui/massstab.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"
#include "platform/ui/zahlenfeld.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace verdanto {

namespace {

// Colour values carry blue in the high byte and red in the low one, so this is red plus green;
// read as RGB it would be cyan.
constexpr std::int32_t gelb = 0x00FFFF;
// Month values below 12 mean a single month; 12 stands for the year as a whole and bars amount
// transfers to the lines.
constexpr int jahresansicht = 12;

// Creates a control, hands its ownership to the Qt parent and enters it under the same name in the
// element directory. The rest of the code finds controls by that name, so renaming one here also
// means changing its finden() calls.
template <class T> T& anlegen(QWidget* eltern, const std::string& name, Elementverzeichnis& v) {
    auto* e = new T(eltern);
    e->setObjectName(QString::fromStdString(name));
    v.eintragen(name, *e);
    return *e;
}

// Builds the numbered control names: nummer("men", 20) gives "men20".
std::string nummer(const char* reihe, int i) {
    return reihe + std::to_string(i);
}

// Key codes of the keyboard mode from a Qt key; 0 for keys the mode does not read.
int tastencodeaus(const QKeyEvent& k) {
    const int key = k.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key; // 65..90
    // Digits of the top row keep their codes 48 to 57, while the keypad moves to a range of its
    // own, 96 to 105. The 5 is 53 in the top row and 53 - 48 + 96 = 101 on the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (k.modifiers() & Qt::KeypadModifier) ? key - 48 + 96 : key;
    if (key == Qt::Key_Escape) return tasteesc;
    if (key == Qt::Key_Control) return tastestrg;
    return 0;
}

// Tells whether keys pressed on this widget are typing rather than commands. Read-only text fields
// do not count, so the keyboard mode works there; a spin box counts without a look at its
// read-only state. Null gives false.
bool isttexteingabe(const QWidget* w) {
    if (!w) return false;
    if (const auto* zeile = qobject_cast<const QLineEdit*>(w)) return !zeile->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(w) != nullptr;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order of this list.
// eigenewebseiten_ has to be declared before ausführer_, which binds the object that pointer
// holds.
Befehlszentrale::Befehlszentrale(Hauptfenster& fenster, Programmzustand& zustand, Bildschirm& bildschirm,
                                 Meldungen& meldungen, Elementverzeichnis& elemente)
    : fenster_(fenster), z_(zustand), bildschirm_(bildschirm), meldungen_(meldungen), elemente_(elemente),
      eigenewebseiten_(std::make_unique<QtWebseiten>(meldungen)),
      ausführer_(befehlsregister_, meldungen, *eigenewebseiten_, *this) {
    menübauen();
    werkzeugleistebauen();
    iconsverbinden();
    rechnerbauen();
    bruttosuchebauen();
    eintragen();
    // Installed on the application, so events of other windows and objects arrive too and
    // eventFilter() has to sort them out. It comes last because the filter uses the panels built
    // above.
    qApp->installEventFilter(this);
}

Befehlszentrale::~Befehlszentrale() {
    // qApp is null once the application object has gone, in which case there is nothing left to
    // detach from.
    if (qApp) qApp->removeEventFilter(this);
}

// Keeps the addresses only, so both objects must live as long as they are in use here. The places
// that calculate test the pointers for null, which lets the window be built and operated before
// this call.
void Befehlszentrale::eingabeverbinden(Monatsrechnungsdienst& rechner, Programmzeilenhandler& handler) {
    rechnung_ = &rechner;
    handler_ = &handler;
}

void Befehlszentrale::webseitenverwenden(Webseiten& webseiten) {
    ausführer_.webseitenverwenden(webseiten);
}

Webseiten& Befehlszentrale::webseiten() const {
    return ausführer_.webseiten();
}

// The command is remembered before it runs, so letzter_ names it even if carrying it out ends
// early. A command that starts another one through here leaves the inner one in letzter_.
void Befehlszentrale::ausführen(const Befehl& befehl) {
    letzter_ = befehl;
    ausführer_.ausführen(befehl);
}

// The executor calls this back through Befehlsumgebung, as which the constructor passed *this.
void Befehlszentrale::tablettseitezeigen(int seitencode) {
    fenster_.tablettseitezeigen(seitencode);
}

void Befehlszentrale::hinweiszeigen(const std::string& text) {
    fenster_.hinweissetzen(text, textschwarz);
}

// ---- menu bar

void Befehlszentrale::menübauen() {
    QMenuBar* leiste = fenster_.menuBar();
    leiste->setObjectName("Coolbar1");
    const auto& gruppen = menügruppen();
    for (std::size_t g = 0; g < gruppen.size(); ++g) {
        QMenu* menü = leiste->addMenu(QString::fromStdString(gruppen[g].knopftext));
        // Group names count from 1, so gruppen[0] becomes "Gruppe1". The keyboard mode opens a
        // menu by exactly this name.
        menü->setObjectName(QString::fromStdString(nummer("Gruppe", static_cast<int>(g) + 1)));
        // The hover handler of the bar reads this number back to find the hint of the heading.
        menü->menuAction()->setProperty("knopf", static_cast<int>(g) + 1);
        for (const Menüeintrag& e : gruppen[g].einträge) {
            QAction* a = menü->addAction(QString::fromStdString(e.beschriftung));
            a->setObjectName(QString::fromStdString(e.schlüssel));
            // The handlers below outlive this loop, so each holds its own copy of the key.
            const std::string k = e.schlüssel;
            QObject::connect(a, &QAction::triggered, this,
                             [this, k] { befehlsgrenze(meldungen_, [&] { menüauswertung(k); }); });
            // The working year is read when the mouse arrives, not when the menu is built, so the
            // hint follows a change of year.
            QObject::connect(a, &QAction::hovered, this, [this, k] {
                if (const auto text = menühinweis(k, z_.stand.arbeitsjahr)) hinweiszeigen(*text);
            });
        }
    }
    // These two headings have no menu below them; a click on the bar runs their command directly.
    for (int knopf : {8, 9}) {
        QAction* a = leiste->addAction(QString::fromStdString(menüknopftext(knopf)));
        a->setObjectName(QString::fromStdString(nummer("Coolbarknopf", knopf)));
        a->setProperty("knopf", knopf);
        QObject::connect(a, &QAction::triggered, this,
                         [this, knopf] { befehlsgrenze(meldungen_, [&] { menüknopfklicken(knopf); }); });
    }
    QObject::connect(leiste, &QMenuBar::hovered, this, [this](QAction* a) {
        // An action without the property gives 0 here, since an invalid QVariant converts to 0.
        const int knopf = a->property("knopf").toInt();
        if (const auto text = menüknopfhinweis(knopf)) hinweiszeigen(*text);
    });
}

// Serves the mouse and the keyboard mode alike. The situation is read afresh for each call and
// filled by position, so the order of the values must match the fields of Menülage.
void Befehlszentrale::menüauswertung(const std::string& schlüssel) {
    const Menülage lage{z_.stand.arbeitsjahr, z_.stand.tarifdateifehlt, z_.stand.usernummer,
                        z_.stand.schutzaktiv, z_.stand.aktmonat};
    ausführen(menübefehl(schlüssel, lage));
}

void Befehlszentrale::menüknopfklicken(int knopf) {
    const Menülage lage{z_.stand.arbeitsjahr, z_.stand.tarifdateifehlt, z_.stand.usernummer,
                        z_.stand.schutzaktiv, z_.stand.aktmonat};
    ausführen(menüknopfbefehl(knopf, lage));
}

// ---- toolbar

void Befehlszentrale::werkzeugleistebauen() {
    QToolBar* leiste = fenster_.addToolBar("Werkzeugleiste");
    leiste->setObjectName("Werkzeugleiste");
    leiste->setMovable(false);
    leiste->layout()->setSpacing(1);
    leiste->layout()->setContentsMargins(1, 0, 1, 0);
    // The switch and the calculator with its memo field first: on a narrow window the rest goes
    // behind the toolbar's extension button.
    constexpr std::array<int, werkzeugknöpfe> reihenfolge = {
        20, 24, -1, 11, 12, 16, 22, 13, 15, 17, 14, 7, 18, 21, 23, 5, 6, 2, 3, 4, 8, 9, 0, 1, 10, 19};
    for (int i : reihenfolge) {
        // -1 marks the place of the memo field. The other entries are the button numbers 0 to 24,
        // once each; button 25 is made after the loop.
        if (i < 0) {
            memo_ = &anlegen<ui::Zahlenfeld>(leiste, "mencalc", elemente_);
            memo_->nachkommastellensetzen(2);
            memo_->grenzensetzen(-1e12, 1e12);
            memo_->setFixedSize(80, 20);
            memo_->ausrichtungsetzen(ui::Ausrichtung::rechts);
            memo_->beimausüber = [this] {
                hinweiszeigen(" f22 Memofeld: Hier können Sie einen Betrag eintragen, den Sie nicht "
                              "vergessen möchten.");
            };
            leiste->addWidget(memo_);
            leiste->addSeparator();
            continue;
        }
        auto& knopf = anlegen<ui::Befehlsknopf>(leiste, nummer("men", i), elemente_);
        knopf.beschriftungsetzen(werkzeugbeschriftung(i));
        // A button that takes no focus leaves it in the field the user was working in.
        knopf.setFocusPolicy(Qt::NoFocus);
        knopf.setFixedHeight(20);
        knopf.schriftgrößesetzen(7);
        // The width is measured from the text, so caption and font size have to be set before this
        // line.
        knopf.setFixedWidth(QFontMetrics(knopf.font()).horizontalAdvance(knopf.text()) + 12);
        knopf.beiklick = [this, i] { befehlsgrenze(meldungen_, [&] { werkzeugklicken(i); }); };
        knopf.beimausüber = [this, i] {
            if (const auto tipp = werkzeugtipp(i)) hinweiszeigen(*tipp);
        };
        // A toolbar shows and hides its widgets through the action that addWidget() returns. That
        // is why the actions are kept in knopfplätze_ under the button number and the widgets are
        // not hidden directly.
        QAction* platz = leiste->addWidget(&knopf);
        knopfplätze_[static_cast<std::size_t>(i)] = platz;
        // Button 1 (normal size) and 10 (maximised) take turns; 19 has nothing to show.
        if (i == 1 || i == 19) platz->setVisible(false);
    }
    // Button 25 only draws into an open preview from the keyboard (F00); it is not shown.
    auto& knopf25 = anlegen<ui::Befehlsknopf>(leiste, "men25", elemente_);
    knopf25.beiklick = [this] { befehlsgrenze(meldungen_, [&] { werkzeugklicken(25); }); };
    knopfplätze_[25] = leiste->addWidget(&knopf25);
    knopfplätze_[25]->setVisible(false);
    auto* men20 = dynamic_cast<ui::Befehlsknopf*>(elemente_.finden("men20"));
    // The switch starts with the state kept in the settings, not with the plain caption the loop
    // gave it.
    const Fortschreibschalter schalter = fortschreibschalter(z_.stand.bisdezember);
    men20->beschriftungsetzen(schalter.beschriftung);
    men20->schriftfarbesetzen(schalter.schriftfarbe);
    men20->schriftgrößesetzen(10);
    // Measured once from a fixed caption in the larger font, so the button keeps its width when a
    // click changes its text.
    men20->setFixedWidth(QFontMetrics(men20->font()).horizontalAdvance("lfd.Monat") + 12);
}

void Befehlszentrale::werkzeugklicken(int index) {
    // Button 20 is a switch and no command: its next state is derived from the caption it shows
    // now, and the result goes into bisdezember. It returns before anything is stored or executed,
    // so letzter_ stays as it was.
    if (index == 20) {
        auto* knopf = dynamic_cast<ui::Befehlsknopf*>(elemente_.finden("men20"));
        const Fortschreibschalter s = fortschreibschalterklicken(knopf->beschriftung());
        knopf->schriftgrößesetzen(10);
        knopf->beschriftungsetzen(s.beschriftung);
        knopf->schriftfarbesetzen(s.schriftfarbe);
        z_.stand.bisdezember = s.bisdezember;
        return;
    }
    fenster_.kcomboverbergen();
    Werkzeuglage l;
    l.arbeitsjahr = z_.stand.arbeitsjahr;
    l.monatsindex = z_.rechnung.zeilenauswahl[20];
    l.monatsanzeige = z_.rechnung.monatsanzeige;
    l.rückrechnung = bruttosucheoffen();
    // The callback may be unset, which counts as no open preview.
    l.vorschauoffen = vorschauoffen_ && vorschauoffen_();
    const std::string_view geburt = z_.rechnung.aktstammsatz.geburtsdatum;
    // Looks at the last four characters, where the year stands: "01.02.1980" gives "1980", and
    // four blanks there count as an empty year. A shorter text is taken whole, because size() - 4
    // would wrap around and substr() would throw.
    l.geburtsjahrleer = trimmen(geburt.size() >= 4 ? geburt.substr(geburt.size() - 4) : geburt).empty();
    // The situation was read before this call, so the command is chosen by the values at the
    // moment of the click, while it runs after the storing.
    fenster_.wache().zuerstspeichern(l.rückrechnung);
    ausführen(werkzeugbefehl(index, l));
}

// ---- line icons and transfer markers

void Befehlszentrale::iconsverbinden() {
    // Icons 48 to 51 belong to no program line: a row of their own below the net half.
    if (auto* netto = elemente_.finden("SSPanel1"); netto && !elemente_.finden("extra48")) {
        // The row needs a vertical box layout in the net half; with another layout these four
        // icons are not created and the loop below skips their numbers.
        if (auto* spalte = qobject_cast<QVBoxLayout*>(netto->widget().layout())) {
            auto* reihe = new QHBoxLayout;
            reihe->setSpacing(2);
            const std::array<std::pair<int, const char*>, 4> icons = {
                {{48, "AG-Aufwand"}, {49, "Kontrolle"}, {50, "Überweisung"}, {51, "KiSt pausch."}}};
            for (const auto& [i, text] : icons) {
                auto& knopf = anlegen<ui::Befehlsknopf>(&netto->widget(), nummer("extra", i), elemente_);
                knopf.beschriftungsetzen(text);
                knopf.setFocusPolicy(Qt::NoFocus);
                knopf.setFixedHeight(18);
                reihe->addWidget(&knopf);
            }
            reihe->addStretch(1);
            // Goes in before the last item of the column: with 5 items the index is 4. An empty
            // column would give -1, hence the lower bound of 0.
            spalte->insertLayout(std::max(0, spalte->count() - 1), reihe);
        }
    }
    for (int i = 0; i < lineicons; ++i) {
        ui::Steuerelement* icon = elemente_.finden(nummer("extra", i));
        // Not every number has a control, so gaps are normal here.
        if (!icon) continue;
        icon->beiklick = [this, i] { befehlsgrenze(meldungen_, [&] { iconklicken(i); }); };
        icon->beimausüber = [this, i, icon] {
            if (const auto tipp = icontipp(i, z_.rechnung.zeilenauswahl[4])) hinweiszeigen("  " + *tipp);
            if (i == 46 || i == 48 || i == 49 || i == 50) icon->fettsetzen(true);
        };
        // Must name the same icons as the hover handler above, otherwise one of them would stay
        // bold after the mouse has left.
        icon->beimausweg = [i, icon] {
            if (i == 46 || i == 48 || i == 49 || i == 50) icon->fettsetzen(false);
        };
    }
    for (int f = 0; f < Zeilenbild::felder; ++f)
        if (ui::Steuerelement* dem = elemente_.finden(nummer("dem", f))) {
            dem->beiklick = [this, f] { befehlsgrenze(meldungen_, [&] { markierungklicken(f); }); };
            dem->beimausüber = [this, f] {
                // While input is not free, the marker leaves the hint bar as it is.
                if (!fenster_.wache().eingabefrei()) return;
                const bool eingabe =
                    bildschirm_.bild().feldstil[static_cast<std::size_t>(f)] == Feldregel::eingabe;
                if (const auto text = markierungshinweis(f, f == 4 ? "25" : zeilennummer(f), eingabe))
                    fenster_.hinweissetzen(*text, textschwarz);
            };
        }
}

// Collects what iconbefehl() needs to decide and runs its answer. It is reached by a click on the
// icon and by the keyboard mode, so a new condition belongs into Iconlage and not into the click
// handler.
void Befehlszentrale::iconklicken(int index) {
    fenster_.kcomboverbergen();
    const Monatsrechnung& m = z_.rechnung;
    Iconlage l;
    l.dienstverhältnis = m.zeilenauswahl[4];
    l.land = m.zeilenauswahl[2];
    l.gruppe = m.zeilenauswahl[5];
    l.wahl11 = m.zeilenauswahl[11];
    l.wahl22 = m.zeilenauswahl[22];
    l.wahl25 = m.zeilenauswahl[25];
    l.monatsindex = m.zeilenauswahl[20];
    l.monatsanzeige = m.monatsanzeige;
    l.aktmonat = z_.stand.aktmonat;
    l.zeilenwert1 = m.zeilenwerte[1];
    l.zeilenwert3 = m.zeilenwerte[3];
    if (rechnung_) {
        const Zvkfallwerte& kasse = rechnung_->stand().zvkkasse;
        // Holds only if both the capital rate and the employee share equal a default Waehrung.
        // Without a connected calculation the field keeps its default.
        l.zvkumlagefrei = kasse.kapitalsatz == Waehrung() && rechnung_->stand().zvkaganteil == Waehrung();
    }
    l.realgesperrt = fenster_.wache().gesperrt();
    // Looked up in the data folder at each click, so a program put there while the window is open
    // counts from the next click on.
    l.zelvarovorhanden = std::filesystem::exists(z_.stand.datenpfad / "Zelvaro.exe");
    l.arbeitsjahr = z_.stand.arbeitsjahr;
    ausführen(iconbefehl(index, l));
}

// ---- the register: what this window carries out itself

void Befehlszentrale::eintragen() {
    // The names entered here must match the targets the deciding functions put into a Befehl. A
    // second entry under the same name would replace the first.
    befehlsregister_.eintragen("Form14", [this](const Befehl&) { fenster_.farbenöffnen(); });
    befehlsregister_.eintragen(programmendeziel, [this](const Befehl&) { programmbeenden(); });
    befehlsregister_.eintragen(updateprüfungziel, [this](const Befehl&) {
        // The check changes the year through these three callbacks and does not touch the window
        // itself. The year control counts from the first program year, so programmjahr1 becomes
        // index 0 and the year after it index 1.
        Jahresumschaltung jahr{[this] { return z_.stand.arbeitsjahr; },
                               [this](int j) { fenster_.steuerung().jahrklicken(j - programmjahr1); },
                               [this] { return z_.stand.tarifdateifehlt; }};
        updateprüfungstarten(jahr, befehlsregister_, meldungen_);
    });
    befehlsregister_.eintragen(rechnerziel, [this](const Befehl&) { rechnerumschalten(); });
    befehlsregister_.eintragen(fensternormalziel, [this](const Befehl&) {
        // Leaving the maximised state comes first, so that the size set next applies to the normal
        // window.
        fenster_.showNormal();
        const ui::Massstab m = ui::Massstab::bildschirm(&fenster_);
        fenster_.resize(m.pixel(11145), m.pixel(9450));
        fenster_.fenstereinpassen(); // every program line in sight, on the screen
        knopfplätze_[1]->setVisible(false);
        knopfplätze_[10]->setVisible(true);
    });
    befehlsregister_.eintragen(fenstermaximiertziel, [this](const Befehl&) {
        fenster_.showMaximized();
        knopfplätze_[1]->setVisible(true);
        knopfplätze_[10]->setVisible(false);
    });
    befehlsregister_.eintragen(realsperreziel, [this](const Befehl&) { fenster_.steuerung().realtiptext(); });
    befehlsregister_.eintragen(bruttosucheziel, [this](const Befehl&) { bruttosucheöffnen(); });
    befehlsregister_.eintragen("verlaufdrucken", [this](const Befehl&) {
        // The printer object is created at the first print and kept for later ones.
        if (!drucker_) drucker_ = std::make_unique<Rechnerdrucker>(meldungen_);
        drucker_->drucken(rechner_.verlauf());
    });
    befehlsregister_.eintragen(grundstellungziel, [this](const Befehl&) {
        // Stops without touching the screen if the calculation is not connected or the reset
        // reports false; otherwise the open selection box is put away and the lines are drawn from
        // the new state.
        if (!rechnung_ || !handler_ || !verdanto::grundstellungsetzen(z_, *rechnung_, *handler_, meldungen_))
            return;
        fenster_.kcomboverbergen();
        bildschirm_.bildschirmaktualisieren(z_);
    });
}

void Befehlszentrale::programmbeenden() {
    if (z_.stand.akteinstellungssatz.backupbeimbeenden == 1) {
        // The backup holds the settings of this run: they are stored first, and every file is closed.
        einstellungenspeichern(z_.stand, z_.dateien, fenster_.geometrie());
        z_.dateien.allesschließen();
        ausführen(Befehl::ablaufstarten("backupanlegen", "Sicherung beim Beenden"));
    }
    // Runs with or without a backup and whatever the backup command did, unless an exception ended
    // this method before.
    fenster_.close(); // stores the settings with the geometry
}

// ---- keyboard mode

bool Befehlszentrale::eventFilter(QObject* ziel, QEvent* ereignis) {
    // The window starts with the focus on the case line, where keys are commands, not text.
    if (ereignis->type() == QEvent::Show && ziel == &fenster_ && !gezeigt_) {
        // Once only: if the window is hidden and shown again later, the focus stays where the user
        // left it.
        gezeigt_ = true;
        if (ui::Steuerelement* z0 = elemente_.finden("z0")) z0->fokussetzen();
        return false;
    }
    // The net-to-gross panel covers the gross half wherever the layout puts it.
    if ((ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::Move) && suchtafel_ &&
        suchtafel_->isVisible()) {
        // Panel and gross half have the same parent, so the geometry can be copied without
        // converting coordinates.
        if (auto* brutto = elemente_.finden("SSPanel2"); brutto && ziel == &brutto->widget())
            suchtafel_->setGeometry(brutto->widget().geometry());
        return false;
    }
    if (ereignis->type() != QEvent::KeyPress) return false;
    // Qt delivers a key to the native window object first and to the widget afterwards. The cast
    // drops the first delivery, so a key is not evaluated twice.
    auto* w = qobject_cast<QWidget*>(ziel);
    // Dialogs and other windows of their own keep their keys.
    if (!w || w->window() != &fenster_) return false;
    const int code = tastencodeaus(*static_cast<QKeyEvent*>(ereignis));
    // Keys the mode does not read and Ctrl go on to the widget and leave the state of the mode
    // alone.
    if (code == 0 || code == tastestrg) return false;
    // The field with the focus decides too: a key a read-only field passes on is still not a command.
    const bool texteingabe = isttexteingabe(w) || isttexteingabe(fenster_.focusWidget());
    // Stands if the work inside ends before it assigns a result: a key outside text input then
    // still counts as taken, and one inside a text field goes on to the field.
    bool genommen = !texteingabe;
    befehlsgrenze(meldungen_, [&] { genommen = tastedrücken(code, texteingabe); });
    return genommen;
}

// Feeds one key to the keyboard mode and runs the action it answers with. The return value tells
// the event filter whether to swallow the key.
bool Befehlszentrale::tastedrücken(int code, bool texteingabe) {
    Tastenlage l;
    l.texteingabe = texteingabe;
    l.maximiert = fenster_.isMaximized();
    // The number of rows is passed on only while a selection box is open, so digits can choose a
    // row of it; otherwise the default of Tastenlage stays.
    if (auto* kasten = fenster_.auswahlkasten(); kasten && kasten->steuerung().offen())
        l.optionzeilen = static_cast<int>(kasten->steuerung().kasten()->reihen.size());
    // The range is tested before feldstil is indexed, so the mode may ask about a field number
    // that does not exist.
    l.betragsfeldoffen = [this](int feld) {
        return feld >= 0 && feld < Zeilenbild::felder &&
               bildschirm_.bild().feldstil[static_cast<std::size_t>(feld)] == Feldregel::eingabe;
    };
    const Tastenaktion a = tasten_.taste(code, l);
    // Shown before the action runs, because an action can open a message box and the display
    // should already have the new state by then.
    tastenstandzeigen();
    tastenaktionausführen(a);
    // In a text field the key still has to arrive as typing; only Esc is kept from it. Outside
    // text input the key is used up even if it led to no action.
    return !texteingabe || code == tasteesc;
}

void Befehlszentrale::tastenmoduszurücksetzen() {
    tasten_.zurücksetzen();
    tastenstandzeigen();
}

void Befehlszentrale::tastenstandzeigen() {
    // Casting a null pointer gives null again, so a window without this label just shows no state.
    if (auto* stand = dynamic_cast<ui::Bezeichnung*>(elemente_.finden("Tastenstand")))
        stand->beschriftungsetzen(tasten_.stand());
}

void Befehlszentrale::tastenaktionausführen(const Tastenaktion& a) {
    if (a.kcomboverbergen) fenster_.kcomboverbergen();
    // An action may name no element, or one that does not exist. Both give null, and the cases
    // below then leave out the focus or the click.
    ui::Steuerelement* e = a.element.empty() ? nullptr : elemente_.finden(a.element);
    switch (a.art) {
    case Tastenaktionsart::keine:
        return;
    case Tastenaktionsart::escape:
        // Called straight from the register and not through ausführen(): if nobody registered it,
        // Esc stays silent instead of reporting a missing function, and letzter_ is not
        // overwritten.
        if (const auto* schliessen = befehlsregister_.finden("tablettschliessen")) (*schliessen)(Befehl{});
        fenster_.kcomboverbergen();
        if (bruttosucheoffen()) bruttosucheschliessen();
        // Esc closes the pocket calculator as its close button does.
        if (rechnersichtbar()) rechnerschliessen();
        // Comes after the closing steps, so that hiding a panel cannot move the focus away again.
        if (e) e->fokussetzen();
        return;
    case Tastenaktionsart::klicken:
        // Reports a click as the mouse would, so the same handler runs for both.
        if (e) e->klickmelden();
        return;
    case Tastenaktionsart::fokus:
        if (e) e->fokussetzen();
        return;
    case Tastenaktionsart::fokusklicken:
        if (e) {
            e->fokussetzen();
            e->klickmelden();
        }
        return;
    case Tastenaktionsart::menü:
        menüauswertung(a.menüschlüssel);
        return;
    case Tastenaktionsart::menügruppe:
        // The groups were named from 1 when the menu bar was built; an unknown number finds no
        // menu and does nothing.
        if (auto* menü =
                fenster_.menuBar()->findChild<QMenu*>(QString::fromStdString(nummer("Gruppe", a.zahl))))
            fenster_.menuBar()->setActiveAction(menü->menuAction());
        return;
    case Tastenaktionsart::option:
        ausführen(Befehl::ablaufstarten("auswahlzeilewählen", "Auswahlbox", a.zahl));
        return;
    case Tastenaktionsart::icon:
        iconklicken(a.zahl);
        return;
    case Tastenaktionsart::werkzeugbefehl:
        werkzeugklicken(a.zahl);
        return;
    case Tastenaktionsart::umbenennen:
        ausführen(Befehl::ablaufstarten("umbenennen", "Umbenennen der Auswahltexte", a.zahl));
        return;
    }
}

// ---- pocket calculator

void Befehlszentrale::rechnerbauen() {
    // The panel is a child of the central widget but in no layout, so it floats above the lines;
    // rechneranzeigen() places it.
    QWidget* mitte = fenster_.centralWidget();
    rechnertafel_ = &anlegen<ui::Tafel>(mitte, "Calculator", elemente_);
    rechnertafel_->aussenkantesetzen(ui::Kante::erhaben);
    rechnertafel_->hintergrundfarbesetzen(0xC0C0C0);
    auto* gitter = new QGridLayout(rechnertafel_);
    gitter->setContentsMargins(4, 4, 4, 4);
    gitter->setSpacing(2);
    anzeige_ = &anlegen<ui::Bezeichnung>(rechnertafel_, "Readout", elemente_);
    anzeige_->ausrichtungsetzen(ui::Ausrichtung::rechts);
    anzeige_->hintergrundfarbesetzen(0xFFFFFF);
    anzeige_->setFrameShape(QFrame::Panel);
    anzeige_->setFrameShadow(QFrame::Sunken);
    anzeige_->setMinimumHeight(24);
    anzeige_->schriftgrößesetzen(11);
    anzeige_->beschriftungsetzen(rechner_.anzeige());
    anzeige_->beimausüber = [this] { anzeige_->setCursor(Qt::CrossCursor); };
    gitter->addWidget(anzeige_, 0, 0, 1, 4);
    // Makes one key. Its effect is passed in and runs inside rechnertaste(), which refreshes
    // display and history afterwards, so a new key needs no refresh of its own.
    const auto taste = [&](const std::string& name, const std::string& text, int reihe, int spalte,
                           std::function<void()> wirkung) {
        auto& k = anlegen<ui::Befehlsknopf>(rechnertafel_, name, elemente_);
        k.beschriftungsetzen(text);
        k.setFocusPolicy(Qt::NoFocus);
        k.setFixedHeight(24);
        // The effect is captured by value, because the parameter is gone by the time the key is
        // clicked.
        k.beiklick = [this, wirkung] { befehlsgrenze(meldungen_, [&] { rechnertaste(wirkung); }); };
        gitter->addWidget(&k, reihe, spalte);
        return &k;
    };
    // Row and column for the digits 0 to 9 in this order: 0 sits at row 4, column 0, and 9 at row
    // 1, column 2. Row 0 is the display.
    const std::array<std::pair<int, int>, 10> plätze = {
        {{4, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}}};
    for (int k = 0; k <= 9; ++k)
        taste(nummer("Number", k), std::to_string(k), plätze[static_cast<std::size_t>(k)].first,
              plätze[static_cast<std::size_t>(k)].second, [this, k] { rechner_.ziffer(k); });
    const std::array<std::pair<int, int>, 6> operatorplätze = {
        {{1, 3}, {4, 3}, {2, 3}, {3, 3}, {5, 2}, {4, 2}}};
    // The order pairs with the places above and makes the control names: index 4 is "=", so its
    // button is "Operator4", which is looked up again below.
    const std::array<const char*, 6> operatoren = {"/", "+", "X", "-", "=", "+/-"};
    for (int o = 0; o < 6; ++o) {
        const std::string c = operatoren[static_cast<std::size_t>(o)];
        taste(nummer("Operator", o), c, operatorplätze[static_cast<std::size_t>(o)].first,
              operatorplätze[static_cast<std::size_t>(o)].second, [this, c] { rechner_.operatortaste(c); });
    }
    taste("Decimal", ",", 4, 1, [this] { rechner_.komma(); });
    taste("Percent", "%", 5, 0, [this] { rechner_.prozent(); });
    taste("Cancel", "C", 5, 1, [this] { rechner_.löschen(); });
    auto& gleich = *dynamic_cast<ui::Befehlsknopf*>(elemente_.finden("Operator4"));
    // Adding the button a second time moves it to a place two columns wide, over columns 2 and 3
    // of row 5.
    gitter->addWidget(&gleich, 5, 2, 1, 2);
    übertragknopf_ = &anlegen<ui::Befehlsknopf>(rechnertafel_, "Calcübertrag", elemente_);
    übertragknopf_->beschriftungsetzen("ins Memofeld");
    übertragknopf_->setFocusPolicy(Qt::NoFocus);
    übertragknopf_->beiklick = [this] { befehlsgrenze(meldungen_, [&] { rechnerübertragen(); }); };
    gitter->addWidget(übertragknopf_, 6, 0, 1, 4);
    auto& ende = anlegen<ui::Befehlsknopf>(rechnertafel_, "Calcend", elemente_);
    ende.beschriftungsetzen("Schließen");
    ende.setFocusPolicy(Qt::NoFocus);
    ende.beiklick = [this] { befehlsgrenze(meldungen_, [&] { rechnerschliessen(); }); };
    gitter->addWidget(&ende, 7, 0, 1, 2);
    auto& drucken = anlegen<ui::Befehlsknopf>(rechnertafel_, "AusEin", elemente_);
    drucken.beschriftungsetzen("Verlauf drucken");
    drucken.setFocusPolicy(Qt::NoFocus);
    drucken.beiklick = [this] {
        befehlsgrenze(meldungen_, [&] {
            // The question shows the whole history as its text, so the user sees what would be
            // printed; any answer but yes does nothing.
            if (meldungen_.meldung(rechner_.verlauf(), Knoepfe::janein, Symbol::frage,
                                   "Verlauf ausdrucken ?") == antwortja)
                ausführen(Befehl::ablaufstarten("verlaufdrucken", "Druck des Rechnerverlaufs"));
        });
    };
    gitter->addWidget(&drucken, 7, 2, 1, 2);
    verlauf_ = new QPlainTextEdit(rechnertafel_);
    verlauf_->setObjectName("Eingabe");
    verlauf_->setReadOnly(true);
    verlauf_->setFixedHeight(70);
    gitter->addWidget(verlauf_, 8, 0, 1, 4);
    // Taken when all keys are in the grid. The width is the larger of the layout's wish and 210,
    // the height is the layout's own.
    rechnertafel_->setFixedSize(rechnertafel_->sizeHint().expandedTo(QSize(210, 0)));
    rechnertafel_->hide();
}

bool Befehlszentrale::rechnersichtbar() const {
    return rechnertafel_ && rechnertafel_->isVisible();
}

void Befehlszentrale::rechneranzeigen() {
    anzeige_->beschriftungsetzen(rechner_.anzeige());
    QWidget* mitte = fenster_.centralWidget();
    // Top right with a margin of 6: in an area 800 wide a panel of 210 starts at 584. In a
    // narrower area it starts at 0 instead of outside on the left. Computed at each showing, since
    // the window may have changed its size.
    rechnertafel_->move(std::max(0, mitte->width() - rechnertafel_->width() - 6), 28);
    rechnertafel_->show();
    rechnertafel_->raise();
}

void Befehlszentrale::rechnerumschalten() {
    // Hiding this way keeps the figure and the history, whereas rechnerschliessen() resets them.
    if (rechnersichtbar()) {
        rechnertafel_->hide();
        return;
    }
    // -1 is the memo field as target. The caption of the transfer button has to change together
    // with rechnerziel_, since it tells the user where the figure will go.
    rechnerziel_ = -1;
    übertragknopf_->beschriftungsetzen("ins Memofeld");
    rechneranzeigen();
}

// Common end of all calculator keys: first the effect, then display and history, and a message
// last, so that the box appears over figures that are already current.
void Befehlszentrale::rechnertaste(const std::function<void()>& taste) {
    taste();
    anzeige_->beschriftungsetzen(rechner_.anzeige());
    QString verlauf = QString::fromStdString(rechner_.verlauf());
    verlauf.replace('\r', '\n');
    // The history separates its entries with carriage returns, turned into line feeds above. A
    // leading one is cut off: "\r12\r+5" is shown as "12" and "+5" without an empty first line.
    verlauf_->setPlainText(verlauf.startsWith('\n') ? verlauf.mid(1) : verlauf);
    if (rechner_.meldung)
        meldungen_.meldung(*rechner_.meldung, Knoepfe::ok, Symbol::ausruf, Taschenrechner::meldungstitel);
}

// Takes the yellow off an armed marker.
void Befehlszentrale::rechnerschliessen() {
    rechner_.zurücksetzen();
    anzeige_->beschriftungsetzen(rechner_.anzeige());
    rechnertafel_->hide();
    // Redrawing the calculated fields restores the marker's normal colour; with the memo field as
    // target no marker was coloured.
    if (rechnerziel_ >= 0) bildschirm_.berechnetanzeigen(z_);
}

void Befehlszentrale::markierungklicken(int i) {
    // The euro marker of line 25 leads to the pension levy rates while the line is not on the
    // supplementary pension.
    if (i == 25 && z_.rechnung.zeilenauswahl[25] < 5) {
        ausführen(Befehl::seiteöffnen(9));
        return;
    }
    // These markers take no amount from the calculator. 25 gets this far only if the choice of its
    // line is 5 or higher, as the lower ones have already opened the page.
    for (int aus : {4, 5, 6, 25, 27, 28, 30, 31, 32, 46})
        if (i == aus) return;
    if (i > 47) return;
    // A second click on the armed marker puts the calculator away. With the panel hidden the same
    // marker goes on and arms it again, even though rechnerziel_ may still hold its number.
    if (rechnersichtbar() && rechnerziel_ == i) {
        rechnertafel_->hide();
        bildschirm_.berechnetanzeigen(z_);
        return;
    }
    if (!fenster_.wache().eingabefrei()) return;
    fenster_.kcomboverbergen();
    const bool jahr =
        z_.rechnung.zeilenauswahl[20] >= jahresansicht || z_.rechnung.monatsanzeige == jahresansicht;
    if (jahr && i != 20) return;
    // A calculated field accepts no amount, so an open calculator is hidden and not aimed at it.
    if (bildschirm_.bild().feldstil[static_cast<std::size_t>(i)] != Feldregel::eingabe) {
        rechnertafel_->hide();
        return;
    }
    // Has to come before the new marker is coloured, because this redraw resets marker colours.
    if (rechnerziel_ >= 0 && rechnerziel_ != i) bildschirm_.berechnetanzeigen(z_); // the old marker's colour
    rechnerziel_ = i;
    const std::string zeile = i <= 1 ? "22" : i <= 3 ? "23" : zeilennummer(i);
    übertragknopf_->beschriftungsetzen("Übertrag in Zeile " + zeile);
    if (ui::Steuerelement* dem = elemente_.finden(nummer("dem", i))) dem->hintergrundfarbesetzen(gelb);
    // A remembered amount moves into the display and leaves the memo field, so it is not used
    // twice. An empty memo, 0, leaves the calculator's figure as it is.
    if (memo_->wert() != 0) {
        rechner_.anzeigesetzen(memo_->wert());
        memo_->wertsetzen(0);
    }
    rechneranzeigen();
}

void Befehlszentrale::memosetzen(double wert) {
    memo_->wertsetzen(wert);
}

void Befehlszentrale::rechnerübertragen() {
    // A display that holds no number counts as 0.
    const double v = rechner_.anzeigewert().value_or(0);
    // Without a line as target the figure goes to the memo field, and no calculation is needed.
    if (rechnerziel_ < 0) {
        memo_->wertsetzen(v);
        rechnerschliessen();
        return;
    }
    const int i = rechnerziel_;
    // Converts the figure into the whole number the line stores, depending on the field; the
    // result is empty if the amount does not fit.
    const std::optional<std::int32_t> wert = rechnerübertrag(v, i);
    if (!wert) {
        // The line keeps its amount and the calculator its figure.
        meldungen_.meldung(übertragzugroß, Knoepfe::ok, Symbol::ausruf, Taschenrechner::meldungstitel);
        return;
    }
    rechner_.zurücksetzen();
    anzeige_->beschriftungsetzen(rechner_.anzeige());
    rechnertafel_->hide();
    // The target is dropped before the month is calculated; i keeps the field for the rest of this
    // method.
    rechnerziel_ = -1;
    if (!rechnung_ || !handler_) return;
    Monatslauf lauf = rechnung_->lauf(z_);
    Falldienste dienste{meldungen_, *rechnung_, bildschirm_};
    // Refused by the calculation, the line keeps its amount.
    eingabeberechnen(lauf, meldungen_, [&] {
        // Entered value and line value are set to the same amount before betragübernehmen() works
        // on them. The change belongs inside this callback, so that eingabeberechnen() covers it.
        z_.rechnung.eingabewerte[static_cast<std::size_t>(i)] = *wert;
        z_.rechnung.zeilenwerte[static_cast<std::size_t>(i)] = *wert;
        betragübernehmen(lauf, i, *handler_, dienste, fenster_);
    });
    // Runs after a refusal too, so the screen shows the amounts that now hold.
    fenster_.zeilenanzeigen();
}

// ---- net-to-gross search

void Befehlszentrale::bruttosuchebauen() {
    auto* brutto = elemente_.finden("SSPanel2");
    // A sibling of the gross half, so that its geometry can be taken over unchanged when the panel
    // is laid on top of it.
    QWidget* eltern = brutto ? brutto->widget().parentWidget() : fenster_.centralWidget();
    suchtafel_ = &anlegen<ui::Tafel>(eltern, "SSPanel5", elemente_);
    suchtafel_->aussenkantesetzen(ui::Kante::erhaben);
    auto* spalte = new QVBoxLayout(suchtafel_);
    spalte->setContentsMargins(8, 8, 8, 8);
    spalte->setSpacing(6);
    auto& titel = anlegen<ui::Bezeichnung>(suchtafel_, "Label12", elemente_);
    titel.beschriftungsetzen(bruttosuchtitel);
    titel.fettsetzen(true);
    titel.schriftgrößesetzen(11);
    spalte->addWidget(&titel);
    for (const char* text : {bruttosuchtext1, bruttosuchtext2, bruttosuchtext3}) {
        auto* l = new ui::Bezeichnung(suchtafel_);
        l->beschriftungsetzen(text);
        l->zeilenumbruchsetzen(true);
        spalte->addWidget(l);
    }
    auto* regler = new QGridLayout;
    const std::array<const char*, 3> namen = {"grob", "mittel", "fein"};
    for (int r = 0; r < 3; ++r) {
        auto* l = new ui::Bezeichnung(suchtafel_);
        l->beschriftungsetzen(namen[static_cast<std::size_t>(r)]);
        regler->addWidget(l, r, 0);
        auto& balken = anlegen<ui::Rollbalken>(suchtafel_, nummer("HScroll", r + 1), elemente_);
        balken.minimumsetzen(0);
        balken.maximumsetzen(reglerhöchstwert);
        balken.kleinerschrittsetzen(1);
        balken.großerschrittsetzen(1);
        // Change and scroll both recalculate, so the figures already follow while a slider is
        // being dragged.
        balken.beiänderung = [this] { befehlsgrenze(meldungen_, [&] { rückwärtsrechnen(); }); };
        balken.beirollen = [this] { befehlsgrenze(meldungen_, [&] { rückwärtsrechnen(); }); };
        regler->addWidget(&balken, r, 1);
        regler_[static_cast<std::size_t>(r)] = &balken;
    }
    spalte->addLayout(regler);
    auto* kopf = new ui::Bezeichnung(suchtafel_);
    kopf->beschriftungsetzen("Arbeitgeberaufwand");
    kopf->fettsetzen(true);
    spalte->addWidget(kopf);
    auto* felder = new QGridLayout;
    felder->setVerticalSpacing(1);
    for (int f = 0; f < 10; ++f) {
        ui::Bezeichnung* beschriftung = nullptr;
        // Only this caption is kept in a member, because its text depends on the master data and
        // is set anew at each opening.
        if (f == 7) {
            umlagetext_ = &anlegen<ui::Bezeichnung>(suchtafel_, "Label13", elemente_);
            beschriftung = umlagetext_;
        } else {
            beschriftung = new ui::Bezeichnung(suchtafel_);
        }
        beschriftung->beschriftungsetzen(bruttosuchbeschriftungen()[static_cast<std::size_t>(f)]);
        felder->addWidget(beschriftung, f, 0);
        auto& feld = anlegen<ui::Textfeld>(suchtafel_, nummer("TNetto", f), elemente_);
        // The ten fields only show results; bruttofelderzeigen() fills them.
        feld.gesperrtsetzen(true);
        feld.ausrichtungsetzen(ui::Ausrichtung::rechts);
        feld.setFixedWidth(110);
        felder->addWidget(&feld, f, 1);
        tnetto_[static_cast<std::size_t>(f)] = &feld;
    }
    felder->setColumnStretch(2, 1);
    spalte->addLayout(felder);
    auto* knöpfe = new QHBoxLayout;
    const std::array<std::pair<const char*, const char*>, 3> befehle = {
        {{"SSCommand3", "Übernehmen"}, {"SSCommand1", "Schließen"}, {"SSCommand4", "Hilfe"}}};
    for (const auto& [name, text] : befehle) {
        auto& k = anlegen<ui::Befehlsknopf>(suchtafel_, name, elemente_);
        k.beschriftungsetzen(text);
        knöpfe->addWidget(&k);
    }
    elemente_.finden("SSCommand3")->beiklick = [this] {
        befehlsgrenze(meldungen_, [&] { bruttoübernehmen(); });
    };
    elemente_.finden("SSCommand1")->beiklick = [this] {
        befehlsgrenze(meldungen_, [&] { bruttosucheschliessen(); });
    };
    elemente_.finden("SSCommand4")->beiklick = [this] {
        befehlsgrenze(meldungen_, [&] {
            ausführen(Befehl::linköffnen("110", "N/Netto-Brutto-Rechner", "Netto-Brutto-Rechner"));
        });
    };
    spalte->addLayout(knöpfe);
    spalte->addStretch(1);
    suchtafel_->hide();
}

bool Befehlszentrale::bruttosucheoffen() const {
    // The switch in the calculation state decides, not the visibility of the panel. Before
    // eingabeverbinden() the search counts as closed.
    return rechnung_ && rechnung_->stand().schalter.rückrechnung;
}

// While the search runs, the commands that would store or print the trial month are out of reach.
void Befehlszentrale::suchsperrensetzen(bool suche) {
    // -1 only fills the array and is skipped when the icons are collected.
    static constexpr std::array<int, 15> icons = {20, 21, 22, 26, 27, 30, 45, 46, 47, 48, 49, 50, 43, 32, -1};
    static constexpr std::array<int, 8> knöpfe = {0, 1, 2, 3, 5, 6, 8, 9};
    std::vector<QWidget*> ziele;
    for (int i : icons)
        if (i >= 0)
            if (ui::Steuerelement* e = elemente_.finden(nummer("extra", i))) ziele.push_back(&e->widget());
    if (suche) {
        // Visibility is remembered at the first call only. rückwärtsrechnen() calls this again
        // after each redraw, and the state at that moment is no longer the one from before the
        // search.
        if (vorsuche_.empty()) {
            // Asks for visibility relative to the parent, so an icon does not count as hidden
            // merely because something around it is.
            for (QWidget* w : ziele)
                vorsuche_.emplace_back(w, w->isVisibleTo(w->parentWidget()));
        }
        for (QWidget* w : ziele)
            w->hide();
        for (int k : knöpfe) {
            QAction* platz = knopfplätze_[static_cast<std::size_t>(k)];
            // The earlier state travels on the action itself, guarded by suchfensterlagen_ in the
            // same way: a repeated call would otherwise store "hidden" for all of these buttons.
            if (!suchfensterlagen_) platz->setProperty("vorsuche", platz->isVisible());
            platz->setVisible(false);
        }
        suchfensterlagen_ = true;
        return;
    }
    for (auto& [w, sichtbar] : vorsuche_)
        if (w) w->setVisible(sichtbar);
    vorsuche_.clear();
    // Without a stored state the property would read as false and the buttons would disappear, so
    // releasing locks that were never set must not touch them.
    if (suchfensterlagen_) {
        for (int k : knöpfe) {
            QAction* platz = knopfplätze_[static_cast<std::size_t>(k)];
            platz->setVisible(platz->property("vorsuche").toBool());
        }
    }
    suchfensterlagen_ = false;
}

void Befehlszentrale::bruttosucheöffnen() {
    // The toolbar can ask for the search before a calculation is connected; the user then gets the
    // same message as for a missing function.
    if (!rechnung_) {
        meldungen_.meldung(befehlnichtverfügbar(bruttosuchtitel), Knoepfe::ok, Symbol::information,
                           nichtverfügbartitel);
        return;
    }
    if (!fenster_.wache().zuerstspeichern(false)) return; // the year view has no month to search
    Monatslauf lauf = rechnung_->lauf(z_);
    // Starts the search state before the locks and the panel, because the later steps rely on
    // bruttosucheoffen().
    bruttosuchestarten(lauf);
    suchsperrensetzen(true);
    umlagetext_->beschriftungsetzen(umlagebeschriftung(z_.rechnung.aktstammsatz));
    // The geometry is fetched at each opening, since the event filter follows the gross half only
    // while the panel is visible.
    if (auto* brutto = elemente_.finden("SSPanel2")) suchtafel_->setGeometry(brutto->widget().geometry());
    suchtafel_->hintergrundfarbesetzen(ui::farbeaus(fenster_.palette().color(QPalette::Window)));
    suchtafel_->show();
    suchtafel_->raise();
}

void Befehlszentrale::rückwärtsrechnen() {
    // Slider events outside a search must not change the month.
    if (!bruttosucheoffen()) return;
    Monatslauf lauf = rechnung_->lauf(z_);
    // Coarse, middle and fine slider together form one gross amount, and the month is calculated
    // forward from it.
    bruttosucherechnen(lauf, bruttoausreglern(regler_[0]->wert(), regler_[1]->wert(), regler_[2]->wert()));
    bildschirm_.berechnetanzeigen(z_);
    suchsperrensetzen(true); // the refresh shows the icons of the month again
    if (auto* b = elemente_.finden("SSPanel2")) suchtafel_->setGeometry(b->widget().geometry());
    suchtafel_->show();
    suchtafel_->raise();
    bruttofelderzeigen();
}

// Writes the texts in the order of the captions; field i shows texte[i], so both lists have to be
// changed together.
void Befehlszentrale::bruttofelderzeigen() {
    const Bruttosuchfelder f = bruttosuchfelder(z_.rechnung);
    for (std::size_t i = 0; i < tnetto_.size(); ++i) {
        ui::Stumm still(*tnetto_[i]);
        tnetto_[i]->inhaltsetzen(f.texte[i]);
    }
}

void Befehlszentrale::bruttosucheschliessen() {
    if (!bruttosucheoffen()) return;
    // The search state ends first, so bruttosucheoffen() is already false while icons are released
    // and the screen is redrawn.
    bruttosuchebeenden(rechnung_->stand());
    suchsperrensetzen(false);
    suchtafel_->hide();
    // The case as it was stored when the search opened.
    bildschirm_.bildschirmaktualisieren(z_);
}

void Befehlszentrale::bruttoübernehmen() {
    if (!bruttosucheoffen()) return;
    if (!bruttoübernahmeerlaubt(z_.rechnung.zeilenauswahl[4])) {
        meldungen_.meldung(bruttoübernahmetext, Knoepfe::ok, Symbol::keins, bruttoübernahmetitel);
        return;
    }
    // The full-time gross the sliders form; the part-time and partial-month factors apply to it again.
    const std::int32_t brutto = bruttoausreglern(regler_[0]->wert(), regler_[1]->wert(), regler_[2]->wert());
    suchsperrensetzen(false);
    suchtafel_->hide();
    Monatslauf lauf = rechnung_->lauf(z_);
    // Without a line handler nothing can be taken over, so only the search is ended.
    if (!handler_) {
        bruttosuchebeenden(lauf.stand);
        return;
    }
    Falldienste dienste{meldungen_, *rechnung_, bildschirm_};
    // The qualification is needed: inside this method the plain name would find the member
    // function of the same name and not the free function.
    verdanto::bruttoübernehmen(lauf, brutto, *handler_, dienste, fenster_);
    fenster_.zeilenanzeigen();
}

} // namespace verdanto

#pragma once
// The main window: layer and period strips, the case number box, the program lines in their two
// halves, the small switches and the hint bar. It copies the models into its widgets and routes
// the events to Hauptfenstersteuerung.

#include "app/befehlswache.h"
#include "app/hauptfenstersteuerung.h"
#include "app/zeitgeberjobs.h"
#include "lines/auswahlkasten_ansicht.h"
#include "lines/farbauswahl_fenster.h"
#include "lines/zeilenbereich_ansicht.h"
#include "lines/zeileneingabe.h"
#include "platform/dienste/qtfarbwahl.h"
#include "platform/dienste/qtwebseiten.h"
#include "platform/ui/zeichensperre.h"
#include "platform/ui/zeitgeber.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QScrollArea;

namespace verdanto {

namespace ui {
class Textfeld;
class Tafel;
class Bezeichnung;
} // namespace ui

class Monatsrechnungsdienst;
class Programmzeilenhandler;
class Entgeltordnungsleiste;
class Ergebnisbereich;
class Tablettanbindung;
class Befehlszentrale;

class Hauptfenster : public QMainWindow, public Hauptfensteransicht, public Zeilenansicht {
public:
    Hauptfenster(Programmzustand& zustand, Bildschirm& bildschirm, Monatsrechner& rechner,
                 Meldungen& meldungen, QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    // Start-up
    Bildschirmmaße bildschirm() override;
    // The room of a window of the program laid over the whole screen: the free area of this window's
    // screen less the frame this window has there (the same as another window's), in twips.
    Bildschirmmaße fensterraum() const;
    void hauptfensterladen(Programmzustand& zustand) override;
    void fensterfarbenanwenden(const std::array<std::int32_t, 18>& farbtabelle) override;
    void ebenenleistesetzen(int arbeitsebene, std::int32_t ebenenfarbe) override;
    void jahresleistesetzen(int jahresindex, std::int32_t ebenenfarbe) override;
    void monatjahrmarkieren(int monatsindex, int jahresindex, std::int32_t ebenenfarbe) override;
    bool normalzustand() override;
    void fensterplatzieren(const Fenstergeometrie& geometrie) override;
    void titelsetzen(const std::string& titel) override;
    void werkzeugknopfwählen(bool) override {}
    void updateprüfungvormerken() override { zeitgeberstand_.updatefällig = true; }
    void zeile49ausblenden() override;
    void zeigen() override;

    // Switches
    void kcomboverbergen() override;
    void fallboxeingabesetzen(bool an) override;
    void fallboxtextsetzen(const std::string& text) override;
    void beschriftungsetzen(const std::string& name, const std::string& text) override;
    void hinweissetzen(const std::string& text, std::int32_t farbe) override;
    std::optional<Fenstergeometrie> geometrie() override;
    bool tastenmodus() override;

    // Line input: the amount fields and the date field of line 1 confirm through the month
    // calculation and the change handlers; until this is called they take no input.
    void zeileneingabeverbinden(Monatsrechnungsdienst& rechner, Programmzeilenhandler& handler);

    // What the line input needs of the window. The redraw locks of several holders nest: the window
    // draws again when the last one lets go; a release without a lock does nothing.
    void neuzeichnensperren() override;
    void neuzeichnenfreigeben() override;
    bool neuzeichnengesperrt() const { return zeichensperre_.gesperrt(); }
    void zeilenanzeigen() override;
    void linköffnen(const std::string& linkcode, const std::string& pfadwort) override;
    void tablettseitezeigen(int seitencode) override;
    void zählkinderfensterzeigen() override;
    void beitragsnachweiszeigen(int kasse) override;
    void rückwärtsrechnen() override;
    void tastenmodusbeenden() override;
    void kvpflichtprüfen() override {
        if (beikvpflicht) beikvpflicht();
    }
    void fensterentladen(const std::string& name) override;
    // Opens the window of the counted children (line 8, option 16); unset: "not available".
    std::function<void()> zählkinderöffnen;
    // Opens the contribution statement of an insurer for the month shown (line 55 through the line
    // input, as its option box does); unset: "not available".
    std::function<void(int kasse)> beitragsnachweisöffnen;
    // How each window that a line input closes is closed, by its name.
    std::map<std::string, std::function<void()>> entladewege;
    // An assistant (service age, step run time) hands a date to line 6: the date field takes it as
    // if typed and confirmed with Enter.
    void datumübernehmen(const std::string& text);
    // The start of step 1 the promotion assistant hands over with its transfer: a date entered as
    // next step increase (line 1 option 2) then counts as effective.
    std::string stufeeinsbeginn;

    // Menu bar, toolbar, line icons, keyboard mode, pocket calculator and net-to-gross search.
    Befehlszentrale& befehle() { return *befehle_; }
    Meldungen& meldungen() { return meldungen_; }

    // Grows the window until the program lines show whole, then fits it onto the screen.
    void fenstereinpassen() {
        allessichtbarmachen();
        aufbildschirmbringen();
    }

    // The colour window, opened without waiting; it closes when the user turns to another window.
    void farbenöffnen();
    // "Userdaten speichern unter": a data folder of its own for the current user area, chosen with
    // `ordnerwahl`; the program then starts again on it.
    void speicherortfestlegen(Ordnerwahl& ordnerwahl);

    // The dialog pages open through `tablett` (nullptr: they give the "not available" message).
    void tablettverbinden(Tablettanbindung* tablett) { tablett_ = tablett; }
    // The two-second jobs run again (after the dialog closed), unless the program is ending.
    void zeitgeberfortsetzen();
    bool zeitgeberaktiv() const { return timer2_.aktiv(); }
    // Marks the program end and unloads every window of the program, each through its own unload.
    void alleformenentladen();

    Hauptfenstersteuerung& steuerung() { return steuerung_; }
    // The option box and the rename box (there once the line input is joined).
    Auswahlkastenfenster* auswahlkasten() { return auswahlkasten_.get(); }
    const Elementverzeichnis& elemente() const { return elemente_; }
    Befehlswache& wache() { return wache_; }
    // The hint bar's text.
    std::string hinweis() const;
    // One tick of the two-second timer (the timer calls it; tests may too).
    void zeitgebertakt();
    // The update check the timer runs when one is due; true when it succeeded.
    std::function<bool()> beiupdateprüfung;
    // Hands a web address to the desktop's browser (tests record it instead).
    std::function<bool(const std::string&)> browser;
    // After the window showed a month or the year view (windows bound to the month follow it).
    std::function<void()> nachanzeige;
    // The annual earnings test of the case shown colours the button KVPflicht.
    std::function<void()> beikvpflicht;
    // Takes the picture of the client area for the screen printout; empty: the widgets' own
    // rendering (tests make it fail here).
    std::function<QImage(QWidget& fläche)> bildschirmabbild;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;
    bool event(QEvent* ereignis) override;
    void rahmenprüfen();

private:
    void streifenbauen(QWidget& mitte, class QVBoxLayout& spalte);
    void druckkopfbauen(QWidget& mitte, QVBoxLayout& spalte);
    void schalterbauen(QVBoxLayout& links, QVBoxLayout& rechts);
    void mausüber(const std::string& name);
    void zeilenknopfklicken(const std::string& name);
    void mausweg(const std::string& name);
    void anzeigen();
    void fettsetzen(const std::string& name, bool fett);
    void aufbildschirmbringen();
    void rahmenanwenden();
    void allessichtbarmachen();
    void zeiger3setzen();
    void eingabefelderverbinden();
    void betragbestätigen(int feld, bool verlassen = false);
    void datumbestätigen();
    void nichtverfügbar();
    void ergebnisverbinden(); // result panel, flag columns, category table
    void sonderregelnverbinden();
    void sonderregelklicken(int zeile, ui::Steuerelement& knopf);

    Programmzustand& z_;
    Bildschirm& bildschirm_;
    Meldungen& meldungen_;
    Hauptfenstersteuerung steuerung_;
    Befehlswache wache_; // the REAL lock and the store before a command, for every source
    Elementverzeichnis elemente_;
    std::unique_ptr<Zeilenbereich> zeilen_;
    std::unique_ptr<Ergebnisbereich> ergebnis_;
    ui::Textfeld* fallbox_ = nullptr;
    ui::Tafel* tip_ = nullptr;
    ui::Bezeichnung* tastenstand_ = nullptr;
    ui::Zeitgeber timer2_;
    ui::Zeitgeber timer99_;
    Zeitgeberstand zeitgeberstand_;
    std::string hilfstext_;
    bool geladen_ = false;
    QtFarbwahl farbwahl_;
    QPointer<Farbauswahlfenster> farbfenster_;
    Monatsrechnungsdienst* rechner_ = nullptr;
    Programmzeilenhandler* handler_ = nullptr;
    ui::Textfeld* datumsfeld_ = nullptr;
    bool eingabeläuft_ = false;
    Entgeltordnungsleiste* ego_ = nullptr; // the pay-scale key strip
    std::unique_ptr<Auswahlkastenfenster> auswahlkasten_;
    Tablettanbindung* tablett_ = nullptr;
    bool schliesst_ = false;
    int neuzeichnenhalter_ = 0;
    ui::Zeichensperre zeichensperre_;
    QScrollArea* rollfläche_ = nullptr; // the two halves of the program lines
    std::optional<QRect> rahmenwunsch_; // the stored place, frame included, in pixels
    QSize rahmenzusatz_;                // the frame the window was last placed with
    int aktzeile_ = 0;                  // the line whose special rule was opened last
    QtWebseiten webseiten_;
    std::unique_ptr<Befehlszentrale> befehle_; // last: it goes first
};

// A window that stays on its own case across a switch closes, through its own unload, before the
// cases are renumbered (Hauptfenstersteuerung::beiumordnungschließen).
template <class Fensterart>
void beiumordnungschließen(Hauptfenster& hauptfenster, std::shared_ptr<QPointer<Fensterart>> offen) {
    hauptfenster.steuerung().beiumordnungschließen(
        [offen] { return !*offen || (*offen)->istentladen() || (*offen)->entladen(); });
}

} // namespace verdanto

#pragma once
// The commands of the main window on its widgets: the menu bar, the toolbar with the memo field, the
// clicks and tips of the line icons, the keyboard command mode, the pocket calculator panel and the
// net-to-gross panel. Every click becomes a Befehl of the models, carried out by one executor.

#include "app/befehle.h"
#include "lines/taschenrechner.h"
#include "app/tastenbefehle.h"
#include "casefiles/programmzustand.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMainWindow;
class QMenuBar;
class QPlainTextEdit;
class QWidget;

namespace verdanto {

namespace ui {
class Befehlsknopf;
class Bezeichnung;
class Rollbalken;
class Tafel;
class Textfeld;
class Zahlenfeld;
} // namespace ui

class Bildschirm;
class Elementverzeichnis;
class Hauptfenster;
class Monatsrechnungsdienst;
class Programmzeilenhandler;
class Rechnerdrucker;

class Befehlszentrale : public QObject, private Befehlsumgebung {
public:
    Befehlszentrale(Hauptfenster& fenster, Programmzustand& zustand, Bildschirm& bildschirm,
                    Meldungen& meldungen, Elementverzeichnis& elemente);
    ~Befehlszentrale() override;

    // The month calculation and the change handlers, for the transfers into a line and the search.
    void eingabeverbinden(Monatsrechnungsdienst& rechner, Programmzeilenhandler& handler);
    // Tests hand in a recording browser.
    void webseitenverwenden(Webseiten& webseiten);
    Webseiten& webseiten() const;

    // Parts built later enter their windows, reports and procedures here under the names the command
    // models use ("Zuschläge", "KV", "backupanlegen", linkrouterziel ...); besides those: "auswahlkasten"
    // (the option box of line `wert`), "auswahlzeilewählen" (row `wert` of the open box), "umbenennen"
    // (the rename box of line `wert`) and "tablettschliessen" (Esc closes the dialog).
    Befehlsregister& befehlsregister() { return befehlsregister_; }
    void ausführen(const Befehl& befehl);

    // The dispatchers as the controls call them.
    void menüauswertung(const std::string& schlüssel);
    void menüknopfklicken(int knopf);
    void werkzeugklicken(int index);
    void iconklicken(int index);
    void markierungklicken(int feld);
    // One key press of the main window (key codes as the mode reads them); true when it was taken.
    bool tastedrücken(int tastencode, bool texteingabe);
    const Tastenbefehlsmodus& tastenmodus() const { return tasten_; }
    void tastenmoduszurücksetzen();
    // An amount handed in from an assistant (the working-time window's month pay) into the memo field.
    void memosetzen(double wert);

    // Whether the print preview is shown (button 25 draws into it); the program sets the question.
    void vorschauoffenfragen(std::function<bool()> frage) { vorschauoffen_ = std::move(frage); }

    // The net-to-gross search.
    bool bruttosucheoffen() const;
    void bruttosucheöffnen();
    void rückwärtsrechnen();
    void bruttosucheschliessen();
    void bruttoübernehmen();

    const Taschenrechner& rechner() const { return rechner_; }
    bool rechnersichtbar() const;
    int offenesfenster() const { return offenesfenster_; }
    // The last action the keyboard mode produced (tests compare it with a click's).
    const Befehl& letzterbefehl() const { return letzter_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void tablettseitezeigen(int seitencode) override;
    void hinweiszeigen(const std::string& text) override;
    void offenesfenstersetzen(int code) override { offenesfenster_ = code; }

    void menübauen();
    void werkzeugleistebauen();
    void iconsverbinden();
    void rechnerbauen();
    void bruttosuchebauen();
    void eintragen();

    void rechneranzeigen();
    void rechnerumschalten();
    void rechnerschliessen();
    void rechnertaste(const std::function<void()>& taste);
    void rechnerübertragen();
    void tastenaktionausführen(const Tastenaktion& aktion);
    void tastenstandzeigen();
    void bruttofelderzeigen();
    void suchsperrensetzen(bool suche);
    void programmbeenden();

    Hauptfenster& fenster_;
    Programmzustand& z_;
    Bildschirm& bildschirm_;
    Meldungen& meldungen_;
    Elementverzeichnis& elemente_;
    std::unique_ptr<Webseiten> eigenewebseiten_;
    std::unique_ptr<Rechnerdrucker> drucker_;
    Befehlsregister befehlsregister_;
    Befehlsausführer ausführer_;
    Tastenbefehlsmodus tasten_;
    Taschenrechner rechner_;
    Monatsrechnungsdienst* rechnung_ = nullptr;
    Programmzeilenhandler* handler_ = nullptr;
    int offenesfenster_ = 0;
    std::function<bool()> vorschauoffen_;
    Befehl letzter_;
    // Target of the calculator: -1 the memo field, otherwise the line of the armed marker.
    int rechnerziel_ = -1;
    bool suchfensterlagen_ = false;
    bool gezeigt_ = false;
    std::vector<std::pair<QPointer<QWidget>, bool>> vorsuche_; // visibility before the search

    std::array<QAction*, 26> knopfplätze_{}; // the toolbar's places of men(i)
    ui::Tafel* rechnertafel_ = nullptr;
    ui::Bezeichnung* anzeige_ = nullptr;
    ui::Befehlsknopf* übertragknopf_ = nullptr;
    QPlainTextEdit* verlauf_ = nullptr;
    ui::Zahlenfeld* memo_ = nullptr;
    ui::Tafel* suchtafel_ = nullptr;
    std::array<ui::Rollbalken*, 3> regler_{};
    std::array<ui::Textfeld*, 10> tnetto_{};
    ui::Bezeichnung* umlagetext_ = nullptr;
};

} // namespace verdanto

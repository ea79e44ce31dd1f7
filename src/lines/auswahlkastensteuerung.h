#pragma once
// What a click on a program line's option button, on a row of its option box, beside the box, on a
// web button of the box and in the rename box does. Qt-free: the view draws what it is told through
// Auswahlkastenanzeige and routes the user's clicks and keys here.
//
// Opening a box or the rename box never changes the case; a choice changes it through the line
// input (zeileneingabeverarbeiten), a confirmed new name through the files it belongs to.

#include "calc/monatsrechner.h"
#include "lines/auswahlkasten.h"
#include "lines/bildschirmaktualisieren.h"
#include "lines/umbenennung.h"
#include "lines/zeileneingabe.h"
#include "lines/zeilenhandler.h"

#include <functional>
#include <optional>

namespace verdanto {

class Webseiten;

class Auswahlkastenanzeige {
public:
    virtual ~Auswahlkastenanzeige() = default;
    virtual void kastenzeigen(const Auswahlkasten& kasten) = 0;
    virtual void kastenverbergen() = 0;
    virtual void umbenennungzeigen(const Umbenennungskasten& kasten) = 0;
    virtual void umbenennungverbergen() = 0;
};

struct Auswahlkastendienste {
    Programmzustand& zustand;
    Bildschirm& bildschirm;
    Monatsrechnungsdienst& rechner;
    Programmzeilenhandler& handler;
    Meldungen& meldungen;
    Zeilenansicht& zeilenansicht;      // also opens the web buttons' pages through the link router
    std::function<void()> realtiptext; // the REAL-lock hint of the main window
};

class Auswahlkastensteuerung {
public:
    Auswahlkastensteuerung(Auswahlkastendienste dienste, Auswahlkastenanzeige& anzeige)
        : d_(std::move(dienste)), anzeige_(anzeige) {}

    // Left click on option button z(zeile).
    void zeileklicken(int zeile);
    // Opens the box of `zeile` without the checks of a click (the menu's boxes of lines 22 and 55);
    // `kassenfälle` are the cases per fund of the line-55 box.
    void kastenöffnen(int zeile, const std::array<int, 34>& kassenfälle = {});
    // A click on row r of the open box: the option is applied.
    void reihewählen(int reihe);
    // A click beside the rows (on the box or a hint): it closes.
    void schließen();
    void webknopfklicken(int knopf);

    // Right click on option button z(zeile) or on row r of the open box: the rename box opens.
    void zeilerechtsklicken(int zeile);
    void reiherechtsklicken(int reihe);
    // The caption of the current line was clicked (or the keyboard command N): the rename box of
    // `aktzeile` opens with the text it showed last.
    void linkerklick();
    // Enter in the rename box; false while the text cannot be stored (the box stays open).
    bool umbenennungbestätigen(const std::string& text);
    // The rename box lost the focus: it closes without storing.
    void umbenennungabbrechen();

    bool offen() const { return kasten_.has_value(); }
    // Line 53's button with an insurer that has rates opens the insurer-rates window on it.
    std::function<void()> kassensätzeöffnen;
    // A row of the line-55 box opens the contribution statement of its insurer (34: the mini-job
    // centre's).
    std::function<void(int kasse)> kassennachweisöffnen;
    const std::optional<Auswahlkasten>& kasten() const { return kasten_; }
    const std::optional<Umbenennungskasten>& umbenennung() const { return umbenennung_; }
    int aktzeile() const { return aktzeile_; }

private:
    Kastenfall kastenfall(int zeile, const std::array<int, 34>& kassenfälle);
    bool klickverweigert(int zeile);
    Eingabeende anwenden(int zeile, int option);
    void neuerfallanhängen();
    void schlüsselleeren();
    void atzmarkenzurücksetzen();
    void umbenennungöffnen(int zeile, int eintrag);
    void fallnamespeichern(int fall, const std::string& name);
    void kostenstellespeichern(int kostenstelle, std::string name);
    void eigentextspeichern(int zeile, const std::string& text);
    void nichtverfügbar();
    Falldienste falldienste() { return Falldienste{d_.meldungen, d_.rechner, d_.bildschirm}; }

    Auswahlkastendienste d_;
    Auswahlkastenanzeige& anzeige_;
    std::optional<Auswahlkasten> kasten_;
    std::optional<Umbenennungskasten> umbenennung_;
    int aktzeile_ = 0;
};

// The health insurers whose rate is set in the insurer-rate window instead of line 53's box.
bool kvfensterstattkasten(int krankenkasse);

} // namespace verdanto

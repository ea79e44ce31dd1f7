#pragma once
// The option box and the rename box of the main window as widgets (Kcombo with zgrid, the hints
// Anleitungstext and Anleitungstext1, the web buttons zgridwww0..3; Eingabefeld with Text1, Label2
// and Label3), laid over the halves of the calculation sheet. It draws any box model and routes the
// clicks of the line buttons, the box and the rename box to Auswahlkastensteuerung.

#include "lines/auswahlkastensteuerung.h"
#include "lines/zeilenbereich_ansicht.h"

#include <memory>

class QWidget;

namespace verdanto {

namespace ui {
class Tafel;
class Gitter;
class Bezeichnung;
class Befehlsknopf;
class Textfeld;
} // namespace ui

class Auswahlkastenfenster : public Auswahlkastenanzeige {
public:
    // `elemente` holds the window's controls (SSPanel1, SSPanel2, Abereich<k>, z<i>); the boxes are
    // laid over the panel that holds both halves and register their own controls there.
    Auswahlkastenfenster(QWidget& fenster, Elementverzeichnis& elemente, Programmzustand& zustand,
                         Bildschirm& bildschirm, Monatsrechnungsdienst& rechner,
                         Programmzeilenhandler& handler, Meldungen& meldungen, Zeilenansicht& zeilenansicht,
                         std::function<void()> realtiptext);
    ~Auswahlkastenfenster() override;

    Auswahlkastensteuerung& steuerung() { return *steuerung_; }
    // Row r of the open box chosen (a click or the keyboard): the option is applied, and the keys go
    // where the clerk types next, the line's amount field where it takes one.
    void reihewählen(int reihe);

    void kastenzeigen(const Auswahlkasten& kasten) override;
    void kastenverbergen() override;
    void umbenennungzeigen(const Umbenennungskasten& kasten) override;
    void umbenennungverbergen() override;

private:
    QWidget* widgetvon(const std::string& name) const;
    int obenimkasten(const Gitterlage& lage, int kastenoben) const;
    void zählerzeigen();
    void zeilenfarbezurücksetzen();
    void fokusnachwahl(int zeile);

    QWidget& fenster_;
    Elementverzeichnis& elemente_;
    Meldungen& meldungen_;
    QWidget* körper_ = nullptr;
    std::unique_ptr<Auswahlkastensteuerung> steuerung_;
    ui::Tafel* kcombo_ = nullptr;
    ui::Gitter* zgrid_ = nullptr;
    ui::Bezeichnung* anleitung_ = nullptr;
    ui::Bezeichnung* anleitung1_ = nullptr;
    std::array<ui::Befehlsknopf*, 4> webknöpfe_{};
    ui::Tafel* eingabefeld_ = nullptr;
    ui::Textfeld* text1_ = nullptr;
    ui::Bezeichnung* label2_ = nullptr;
    ui::Bezeichnung* label3_ = nullptr;
    bool bestätigungläuft_ = false;
    std::optional<Auswahlkasten> kasten_; // the box shown, for the row colours under the pointer
    int überzeile_ = -1;
    std::optional<std::pair<std::string, std::int32_t>> gefärbt_; // the line button and its own colour
    QRect letzterkasten_;
};

} // namespace verdanto

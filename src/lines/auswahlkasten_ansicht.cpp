#include "lines/auswahlkasten_ansicht.h"

#include "basis/befehlsgrenze.h"

#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/gitter.h"
#include "platform/ui/massstab.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace verdanto {

namespace {

constexpr std::int32_t rot = 0x0000FF;

// The part of a widget that its ancestors up to the window leave in sight (a scrolled area shows
// only a part of its content), in the widget's own coordinates.
QRect sichtbarerteil(const QWidget& w) {
    QRect r = w.rect();
    for (const QWidget* a = w.parentWidget(); a; a = a->parentWidget()) {
        r = r.intersected(QRect(w.mapFrom(a, QPoint(0, 0)), a->size()));
        if (a->isWindow()) break;
    }
    return r;
}

template <class T> T& anlegen(QWidget* eltern, const std::string& name, Elementverzeichnis& v) {
    auto* e = new T(eltern);
    e->setObjectName(QString::fromStdString(name));
    v.eintragen(name, *e);
    return *e;
}

// Hints keep their lines apart with a carriage return; the label breaks at line feeds.
std::string zeilenumbrüche(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

// "z17" -> 17; -1 for other names.
int zeilenindex(const std::string& name) {
    if (name.size() < 2 || name[0] != 'z') return -1;
    for (std::size_t i = 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return -1;
    return std::atoi(name.c_str() + 1);
}

} // namespace

Auswahlkastenfenster::Auswahlkastenfenster(QWidget& fenster, Elementverzeichnis& elemente,
                                           Programmzustand& zustand, Bildschirm& bildschirm,
                                           Monatsrechnungsdienst& rechner, Programmzeilenhandler& handler,
                                           Meldungen& meldungen, Zeilenansicht& zeilenansicht,
                                           std::function<void()> realtiptext)
    : fenster_(fenster), elemente_(elemente), meldungen_(meldungen) {
    steuerung_ = std::make_unique<Auswahlkastensteuerung>(
        Auswahlkastendienste{zustand, bildschirm, rechner, handler, meldungen, zeilenansicht,
                             std::move(realtiptext)},
        *this);
    QWidget* links = widgetvon("SSPanel2");
    körper_ = links ? links->parentWidget() : &fenster;

    kcombo_ = &anlegen<ui::Tafel>(körper_, "Kcombo", elemente_);
    kcombo_->ausrichtungsetzen(ui::Ausrichtung::mitte, ui::Senkrecht::unten);
    kcombo_->aussenkantesetzen(ui::Kante::erhaben);
    kcombo_->hide();
    kcombo_->beiklick = [this] { steuerung_->schließen(); };
    zgrid_ = &anlegen<ui::Gitter>(kcombo_, "zgrid", elemente_);
    zgrid_->festzeilensetzen(0);
    zgrid_->festspaltensetzen(0);
    zgrid_->balkensetzen(ui::Gitterbalken::senkrecht);
    zgrid_->beizellklick = [this](int zeile, int) { befehlsgrenze(meldungen_, [&] { reihewählen(zeile); }); };
    // The row under the pointer takes the input colour, so the user sees which option a click takes.
    zgrid_->beimausbewegung = [this](const ui::Maus& maus) {
        const int reihe = zgrid_->zeilebei(maus.y);
        if (reihe == überzeile_ || !kasten_) return;
        const auto& reihen = kasten_->reihen;
        if (überzeile_ >= 0 && überzeile_ < static_cast<int>(reihen.size()))
            zgrid_->zellhintergrundsetzen(überzeile_, 1, reihen[static_cast<std::size_t>(überzeile_)].farbe);
        überzeile_ = reihe;
        if (reihe >= 0 && reihe < static_cast<int>(reihen.size()))
            zgrid_->zellhintergrundsetzen(reihe, 1, kasten_->farbe);
    };
    zgrid_->beimausdruck = [this](const ui::Maus& maus) {
        if (maus.knopf != 2) return;
        const int reihe = zgrid_->zeilebei(maus.y);
        // After the grid has taken the focus for this press, or the new text box would lose it.
        if (reihe >= 0)
            QTimer::singleShot(0, zgrid_, [this, reihe] {
                befehlsgrenze(meldungen_, [&] { steuerung_->reiherechtsklicken(reihe); });
            });
    };
    for (auto* label : {&anleitung_, &anleitung1_}) {
        *label = &anlegen<ui::Bezeichnung>(
            kcombo_, label == &anleitung_ ? "Anleitungstext" : "Anleitungstext1", elemente_);
        (*label)->zeilenumbruchsetzen(true);
        (*label)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        (*label)->beiklick = [this] { steuerung_->schließen(); };
    }
    for (int k = 0; k < 4; ++k) {
        auto& knopf = anlegen<ui::Befehlsknopf>(kcombo_, element("zgridwww", k), elemente_);
        knopf.hide();
        knopf.einpassensetzen(true); // a long fund name in a smaller font, never cut at its edges
        knopf.beiklick = [this, k] { steuerung_->webknopfklicken(k); };
        webknöpfe_[static_cast<std::size_t>(k)] = &knopf;
    }

    eingabefeld_ = &anlegen<ui::Tafel>(körper_, "Eingabefeld", elemente_);
    eingabefeld_->beschriftungsetzen("Bitte Text eingeben");
    eingabefeld_->ausrichtungsetzen(ui::Ausrichtung::links, ui::Senkrecht::oben);
    eingabefeld_->aussenkantesetzen(ui::Kante::erhaben);
    eingabefeld_->hide();
    text1_ = &anlegen<ui::Textfeld>(eingabefeld_, "Text1", elemente_);
    label2_ = &anlegen<ui::Bezeichnung>(eingabefeld_, "Label2", elemente_);
    label3_ = &anlegen<ui::Bezeichnung>(eingabefeld_, "Label3", elemente_);
    label3_->zeilenumbruchsetzen(true);
    label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QObject::connect(text1_, &QLineEdit::textEdited, text1_, [this] { zählerzeigen(); });
    QObject::connect(text1_, &QLineEdit::returnPressed, text1_, [this] {
        bestätigungläuft_ = true; // a message box of the check takes the focus: that is no cancel
        bool gespeichert = false;
        befehlsgrenze(meldungen_, [&] { gespeichert = steuerung_->umbenennungbestätigen(text1_->inhalt()); });
        bestätigungläuft_ = false;
        if (!gespeichert && eingabefeld_->isVisible()) text1_->setFocus();
    });
    text1_->beifokusverlust = [this](ui::Fokusgrund) {
        if (!bestätigungläuft_) steuerung_->umbenennungabbrechen();
    };

    // The option buttons of the lines: a left click opens the box, a right click the rename box.
    for (const auto& [name, element] : elemente_.alle()) {
        // A help or law button and an amount field taking the focus close the box first.
        if (name.rfind("com", 0) == 0 || name.rfind("par", 0) == 0) {
            element->beiklick = [this, vorher = element->beiklick] {
                steuerung_->schließen();
                ui::aufrufen(vorher);
            };
        } else if (name.size() > 1 && name[0] == 't' && zeilenindex("z" + name.substr(1)) >= 0) {
            element->beifokus = [this, vorher = element->beifokus](ui::Fokusgrund grund) {
                steuerung_->schließen();
                ui::aufrufen(vorher, grund);
            };
        }
        const int zeile = zeilenindex(name);
        if (zeile < 0 || !dynamic_cast<ui::Befehlsknopf*>(element)) continue;
        element->beiklick = [this, zeile] {
            befehlsgrenze(meldungen_, [&] { steuerung_->zeileklicken(zeile); });
        };
        element->beimausdruck = [this, zeile](const ui::Maus& maus) {
            if (maus.knopf == 2) steuerung_->zeilerechtsklicken(zeile);
        };
    }
}

Auswahlkastenfenster::~Auswahlkastenfenster() {
    // The text box may lose its focus while the window goes.
    if (text1_) text1_->beifokusverlust = nullptr;
}

QWidget* Auswahlkastenfenster::widgetvon(const std::string& name) const {
    ui::Steuerelement* e = elemente_.finden(name);
    return e ? &e->widget() : nullptr;
}

int Auswahlkastenfenster::obenimkasten(const Gitterlage& lage, int kastenoben) const {
    const ui::Massstab m = ui::Massstab::bildschirm(&fenster_);
    int y = 0;
    if (lage.art == Gitterlage::Art::zeile) {
        if (QWidget* z = widgetvon(element("z", lage.zeile)); z && z->isVisible())
            y = z->mapTo(körper_, QPoint(0, 0)).y() - kastenoben;
        else if (QWidget* a = widgetvon(element("Abereich", lage.abschnitt)))
            y = a->mapTo(körper_, QPoint(0, 0)).y() - kastenoben;
    } else if (lage.art == Gitterlage::Art::abschnitt) {
        if (QWidget* a = widgetvon(element("Abereich", lage.abschnitt)))
            y = a->mapTo(körper_, QPoint(0, 0)).y() - kastenoben;
    }
    return std::max(0, y + m.pixel(lage.twips));
}

void Auswahlkastenfenster::kastenzeigen(const Auswahlkasten& k) {
    const ui::Massstab m = ui::Massstab::bildschirm(&fenster_);
    QWidget* links = widgetvon("SSPanel2");
    QWidget* rechts = widgetvon("SSPanel1");
    if (!links || !rechts) return;
    QRect rahmen = k.seite == Kastenseite::rechts ? rechts->geometry() : links->geometry();
    if (k.seite == Kastenseite::bleibt && letzterkasten_.isValid()) rahmen = letzterkasten_;
    letzterkasten_ = rahmen;
    // Where the window scrolls the halves, the box covers the part in sight, so that its hints and
    // link buttons at the bottom lie on the screen.
    const QRect sicht = sichtbarerteil(*kcombo_->parentWidget());
    if (sicht.height() >= 200) rahmen = rahmen.intersected(sicht);
    kcombo_->setGeometry(rahmen);
    kcombo_->hintergrundfarbesetzen(k.farbe);
    kcombo_->beschriftungsetzen(k.titel);

    // Rows: a share of the window's height, as the box has always measured them.
    const int fensterhöhe = m.twips(fenster_.height());
    const int zeilenhöhe =
        std::max(kastenzeilenhöhe(fensterhöhe, k.zeilenteiler) - k.zeilenabzug, m.twips(12));
    const int reihen = static_cast<int>(k.reihen.size());
    zgrid_->neuzeichnensetzen(false);
    zgrid_->spaltensetzen(k.spalten);
    zgrid_->zeilensetzen(std::max(reihen, 1));
    zgrid_->leeren();
    const int breite = static_cast<int>(0.7 * links->width());
    const int breitetwips = m.twips(breite);
    const int nummernbreite = static_cast<int>(std::lround(0.14 * breitetwips));
    zgrid_->spaltenbreitesetzen(0, nummernbreite);
    zgrid_->spaltenbreitesetzen(1, static_cast<int>(std::lround(0.86 * breitetwips)) -
                                       (k.spalten == 3 ? nummernbreite : 0) - m.twips(20));
    if (k.spalten == 3) zgrid_->spaltenbreitesetzen(2, nummernbreite);
    zgrid_->festhintergrundsetzen(k.farbe);
    zgrid_->leerfarbesetzen(k.farbe);
    int sichtbar = 0;
    for (int r = 0; r < reihen; ++r) {
        const Kastenreihe& reihe = k.reihen[static_cast<std::size_t>(r)];
        zgrid_->zeilenhöhesetzen(r, reihe.verborgen ? 0 : zeilenhöhe);
        if (!reihe.verborgen) ++sichtbar;
        zgrid_->textsetzen(r, 0, reihe.nummer);
        zgrid_->zellausrichtungsetzen(r, 0, ui::Ausrichtung::mitte);
        zgrid_->zellhintergrundsetzen(r, 0, k.farbe);
        zgrid_->textsetzen(r, 1, reihe.text);
        zgrid_->zellausrichtungsetzen(r, 1, ui::Ausrichtung::links);
        zgrid_->zellhintergrundsetzen(r, 1, reihe.farbe);
        if (k.spalten == 3) {
            zgrid_->textsetzen(r, 2, reihe.zusatz);
            zgrid_->zellausrichtungsetzen(r, 2, ui::Ausrichtung::mitte);
        }
    }
    if (reihen == 0) zgrid_->zeilenhöhesetzen(0, 0);

    // Hints: measured first, so that the grid leaves them their room.
    const int textbreite = std::max(breite - 4, 80);
    const auto vorbereiten = [&](ui::Bezeichnung& l, const Kastenhinweis& h) {
        l.beschriftungsetzen(zeilenumbrüche(h.text));
        l.schriftfarbesetzen(h.farbe);
        l.hintergrundfarbesetzen(k.farbe);
        l.setVisible(!h.text.empty());
        return h.text.empty() ? 0 : l.heightForWidth(textbreite);
    };
    const int h0 = vorbereiten(*anleitung_, k.anleitung);
    const int h1 = vorbereiten(*anleitung1_, k.anleitung1);

    // Grid: at the level the line asks for, as high as its rows, above the hints that go below it
    // (at least five rows' room); where that leaves too few rows it moves to the top of the box.
    const int pz = m.pixel(zeilenhöhe);
    const int kastenhöhe = rahmen.height();
    // A link button without caption has nothing to offer and is not shown.
    const auto knöpfe = std::count_if(k.knöpfe.begin(), k.knöpfe.end(),
                                      [](const Webknopf& w) { return !w.beschriftung.empty(); });
    const int knopfraum = k.knöpfeoben ? 0 : static_cast<int>(knöpfe) * 24;
    const int textende = kastenhöhe - 18 - knopfraum;
    int oben = obenimkasten(k.lage, rahmen.y());
    if (k.knöpfeoben) oben = std::max(oben, 28);
    const int gewünscht = sichtbar * (pz + 1) + 4;
    const auto darüber = [&](int o) { return h0 > 0 && h1 > 0 && o >= std::min(h0 + 8, 80); };
    const auto hinweisraum = [&](int o) {
        const int unter = darüber(o) ? h1 : h0 + h1 + (h0 > 0 && h1 > 0 ? 6 : 0);
        return std::max(unter, 5 * pz) + 8;
    };
    int höhe = std::min(gewünscht, textende - oben - hinweisraum(oben));
    if (höhe < std::min(gewünscht, 8 * pz)) {
        oben = k.knöpfeoben ? 28 : 4;
        höhe = std::min(gewünscht, textende - oben - hinweisraum(oben));
    }
    höhe = std::max(höhe, std::min(gewünscht, 8 * pz));
    const int gitterlinks =
        k.seite == Kastenseite::rechts ? m.pixel(120) : rahmen.width() - breite - m.pixel(240);
    zgrid_->setGeometry(std::max(gitterlinks, 2), oben, breite, höhe);
    // The marked row in sight; the list starts at its top while that shows the marked row too.
    const int passend = std::max(höhe / (pz + 1), 1);
    zgrid_->oberstezeilesetzen(k.markiert >= passend ? k.markiert - passend / 2 : 0);
    if (k.markiert >= 0) zgrid_->zeilesetzen(k.markiert);
    kasten_ = k;
    überzeile_ = -1;
    zgrid_->neuzeichnensetzen(true);

    // The first hint above the grid where both have no room below it, the rest below.
    const int textlinks = zgrid_->x() + 4;
    const auto setzen = [&](ui::Bezeichnung& l, int höhe, int y, int bis) {
        const int h = std::max(std::min(höhe, bis - y), 0);
        l.setGeometry(textlinks, y, textbreite, h);
        return y + h;
    };
    const int unten = oben + höhe + 4;
    if (darüber(oben)) {
        setzen(*anleitung_, h0, std::max(oben - 4 - h0, 4), oben - 4);
        setzen(*anleitung1_, h1, unten, textende);
    } else {
        const int y = setzen(*anleitung_, h0, unten, textende);
        setzen(*anleitung1_, h1, h0 > 0 ? y + 6 : unten, textende);
    }

    for (std::size_t i = 0, gezeigt = 0; i < webknöpfe_.size(); ++i) {
        ui::Befehlsknopf& knopf = *webknöpfe_[i];
        const bool da = i < k.knöpfe.size() && !k.knöpfe[i].beschriftung.empty();
        knopf.setVisible(da);
        if (!da) continue;
        knopf.beschriftungsetzen(k.knöpfe[i].beschriftung);
        const int y = k.knöpfeoben ? 2 : textende + static_cast<int>(gezeigt++) * 24;
        knopf.setGeometry(k.knöpfeoben ? 2 : textlinks, y, k.knöpfeoben ? breite + 12 : textbreite, 22);
    }
    // The clicked line's button takes the input colour of its half while its box is open.
    zeilenfarbezurücksetzen();
    if (k.zeile <= 51 && k.zeile != 49) {
        if (ui::Steuerelement* z = elemente_.finden(element("z", k.zeile))) {
            gefärbt_ = {element("z", k.zeile), z->hintergrundfarbe()};
            z->hintergrundfarbesetzen(k.farbe);
        }
    }
    kcombo_->show();
    kcombo_->raise();
}

void Auswahlkastenfenster::zeilenfarbezurücksetzen() {
    if (!gefärbt_) return;
    if (ui::Steuerelement* z = elemente_.finden(gefärbt_->first)) z->hintergrundfarbesetzen(gefärbt_->second);
    gefärbt_.reset();
}

void Auswahlkastenfenster::kastenverbergen() {
    // The focus leaves the box for the first line button, not for the next control in the tab
    // order: that is the case number, where the next digits typed would switch the case.
    if (kcombo_->isAncestorOf(QApplication::focusWidget()))
        if (ui::Steuerelement* z0 = elemente_.finden("z0")) z0->fokussetzen();
    kcombo_->hide();
    zeilenfarbezurücksetzen();
}

void Auswahlkastenfenster::reihewählen(int reihe) {
    const auto& kasten = steuerung_->kasten();
    if (!kasten) return;
    const int zeile = kasten->zeile;
    steuerung_->reihewählen(reihe);
    if (!steuerung_->offen()) fokusnachwahl(zeile);
}

// The first amount field in the row of the line's button that takes input, its number selected so
// that what is typed replaces it; else the first line button, where digits are no command.
void Auswahlkastenfenster::fokusnachwahl(int zeile) {
    ui::Textfeld* ziel = nullptr;
    QWidget* knopf = widgetvon(element("z", zeile));
    if (knopf && knopf->isVisible()) {
        const int mitte = knopf->mapTo(&fenster_, knopf->rect().center()).y();
        int links = 0;
        for (const auto& [name, e] : elemente_.alle()) {
            auto* t = dynamic_cast<ui::Textfeld*>(e);
            if (!t || name.size() < 2 || name[0] != 't' || zeilenindex("z" + name.substr(1)) < 0) continue;
            if (t->parentWidget() != knopf->parentWidget() || !t->isVisible() || !t->isEnabled() ||
                t->stil() != ui::Feldstil::eingabe || t->gesperrt())
                continue;
            const QRect r(t->mapTo(&fenster_, QPoint(0, 0)), t->size());
            if (mitte < r.top() || mitte > r.bottom() || (ziel && r.left() >= links)) continue;
            ziel = t;
            links = r.left();
        }
    }
    if (ziel) {
        ziel->setFocus(Qt::OtherFocusReason);
        ziel->allesauswählen();
    } else if (ui::Steuerelement* z0 = elemente_.finden("z0")) {
        z0->fokussetzen();
    }
}

void Auswahlkastenfenster::umbenennungzeigen(const Umbenennungskasten& k) {
    QWidget* links = widgetvon("SSPanel2");
    QWidget* rechts = widgetvon("SSPanel1");
    if (!links || !rechts) return;
    const int breite = std::max(links->width() * 3 / 4, 260);
    int x = links->x() + 4;
    if (k.zeile > 22) x = std::max(rechts->x() - breite, 0);
    int y = links->y() + 20;
    if (QWidget* z = widgetvon(element("z", k.zeile)))
        y = z->mapTo(körper_, QPoint(0, 0)).y() + z->height() + 2;
    const int höhe = 112;
    y = std::clamp(y, 0, std::max(körper_->height() - höhe, 0));
    eingabefeld_->setGeometry(x, y, breite, höhe);
    eingabefeld_->hintergrundfarbesetzen(k.farbe);
    eingabefeld_->beschriftungsetzen(k.titel);
    text1_->setGeometry(4, 20, breite - 8, 22);
    {
        ui::Stumm still(*text1_);
        text1_->inhaltsetzen(k.text);
    }
    label2_->setGeometry(6, 44, breite - 12, 16);
    label2_->hintergrundfarbesetzen(k.farbe);
    label3_->setGeometry(6, 62, breite - 12, höhe - 64);
    label3_->hintergrundfarbesetzen(k.farbe);
    label3_->beschriftungsetzen(zeilenumbrüche(k.hinweis));
    zählerzeigen();
    eingabefeld_->show();
    eingabefeld_->raise();
    text1_->setFocus();
    text1_->allesauswählen();
}

void Auswahlkastenfenster::zählerzeigen() {
    const Buchstabenzähler z = buchstabenzählen(text1_->inhalt());
    label2_->beschriftungsetzen(z.text);
    label2_->schriftfarbesetzen(z.rot ? rot : 0);
}

void Auswahlkastenfenster::umbenennungverbergen() {
    eingabefeld_->hide();
}

} // namespace verdanto

#include "app/reports/bildschirmdruck_fenster.h"

#include "app/befehle_fenster.h"
#include "app/hauptfenster_fenster.h"
#include "app/programm_fenster.h"
#include "basis/texteinpassen.h"
#include "lines/bildschirmaktualisieren.h"
#include "lines/zeilenbild.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/massstab.h"
#include "platform/ui/tafel.h"
#include "reports/letters/bildschirmdruck.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

namespace verdanto {

namespace {

constexpr Farbwert weisswert = 0xFFFFFF;
constexpr Farbwert schwarzwert = 0;

constexpr Vorschaustart druckstart = bildvorschaustart("bildschirmdrucken", "Bildschirmdruck");

void layoutsausführen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

ui::Steuerelement* steuerelement(Hauptfenster& f, const std::string& name) {
    return f.elemente().finden(name);
}

QWidget* widget(Hauptfenster& f, const std::string& name) {
    if (auto* e = steuerelement(f, name)) return &e->widget();
    return f.findChild<QWidget*>(QString::fromStdString(name));
}

void beschriftungsetzen(Hauptfenster& f, const std::string& name, const std::string& text) {
    if (auto* l = dynamic_cast<ui::Bezeichnung*>(steuerelement(f, name)))
        l->beschriftungsetzen(text);
    else if (auto* t = dynamic_cast<ui::Tafel*>(steuerelement(f, name)))
        t->beschriftungsetzen(text);
}

void hintergrundsetzen(Hauptfenster& f, const std::vector<std::string>& namen, Farbwert farbe) {
    for (const auto& n : namen)
        if (auto* e = steuerelement(f, n)) e->hintergrundfarbesetzen(farbe);
}

void fensterweiss(Hauptfenster& f) {
    QPalette p = f.palette();
    p.setColor(QPalette::Window, Qt::white);
    f.setPalette(p);
}

// Colours, bevels and backgrounds of the black-and-white printout, before the print view.
void schwarzweisssetzen(Hauptfenster& f, Programmzustand& z) {
    z.parameter.farbtabelle = schwarzweissfarbtabelle();
    f.fensterfarbenanwenden(z.parameter.farbtabelle);
    fensterweiss(f);
    for (const auto& n : schwarzweissflach())
        if (auto* t = dynamic_cast<ui::Tafel*>(steuerelement(f, n))) t->aussenkantesetzen(ui::Kante::keine);
    for (const auto& n : schwarzweissschwarz())
        if (auto* e = steuerelement(f, n)) e->schriftfarbesetzen(schwarzwert);
    hintergrundsetzen(f, schwarzweissweiss(), weisswert);
}

// The two line panels cut below the gross-pay section; the window follows in its normal state.
void paneelekürzen(Hauptfenster& f) {
    auto* fläche = f.findChild<QScrollArea*>("Zeilenfläche");
    QWidget* brutto = widget(f, "SSPanel2");
    QWidget* abschnitt = widget(f, "Abereich5");
    if (!fläche || !brutto || !abschnitt) return;
    layoutsausführen();
    const ui::Massstab m = ui::Massstab::bildschirm(&f);
    const int unten = abschnitt->mapTo(brutto, QPoint(0, abschnitt->height())).y();
    const bool normal =
        !(f.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    const Druckmasse masse = druckmassebilden(m.twips(unten), normal);
    fläche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fläche->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fläche->verticalScrollBar()->setValue(0);
    fläche->horizontalScrollBar()->setValue(0);
    // A maximised window cannot grow: there the panels are only ever cut, never lengthened.
    const int höhe = m.pixel(masse.paneelhöhe);
    fläche->setFixedHeight(masse.fensterhöheanpassen ? höhe : std::min(höhe, fläche->height()));
    if (masse.fensterhöheanpassen) {
        layoutsausführen();
        f.resize(f.width(), f.minimumSizeHint().height());
    }
}

// A text of the print header whole in its label: a line in a smaller face or shortened at a word
// boundary; the wrapped closing text in a smaller face until its lines fit the label's height.
void kopfeinpassen(ui::Bezeichnung& l) {
    constexpr double kleinste = 5;
    QFont schrift = l.font();
    const double größe = schrift.pointSizeF();
    if (l.wordWrap()) {
        for (double g = größe; g >= kleinste && l.heightForWidth(l.contentsRect().width()) > l.height();
             g -= 0.25) {
            schrift.setPointSizeF(g);
            l.setFont(schrift);
        }
        return;
    }
    const Textmessung messen = [&schrift](std::string_view text, double punkte) {
        QFont f = schrift;
        f.setPointSizeF(punkte);
        return QFontMetricsF(f).horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    };
    const Einpassung e =
        texteinpassen(l.beschriftung(), l.contentsRect().width() - 2, größe, 0.7 * größe, messen);
    schrift.setPointSizeF(e.größe);
    l.setFont(schrift);
    l.beschriftungsetzen(e.text);
}

void druckansichtsetzen(Hauptfenster& f, const Programmzustand& z, const Uhr& uhr) {
    fensterweiss(f);
    for (const auto& n : druckansichtverborgen())
        if (QWidget* w = widget(f, n)) w->hide();
    // The toolbar that holds the buttons goes with them.
    if (auto* leiste = f.findChild<QToolBar*>("Werkzeugleiste")) leiste->hide();
    hintergrundsetzen(f, druckansichtweiss(), weisswert);
    for (const auto& n : druckansichtleer())
        beschriftungsetzen(f, n, "");
    const Einstellungssatz& e = z.stand.akteinstellungssatz;
    const Druckkopfangaben angaben{
        e.dienstherr,        e.abrechnungsstelle,      e.vorgabedatum,
        e.abrechnungszusatz, z.rechnung.monatsanzeige, z.rechnung.zeilenauswahl[20],
        z.stand.arbeitsjahr};
    for (const Kopfbeschriftung& k : druckkopfbilden(angaben, uhr)) {
        beschriftungsetzen(f, k.name, k.text);
        if (k.schriftgröße)
            if (auto* e2 = steuerelement(f, k.name)) e2->schriftgrößesetzen(*k.schriftgröße);
        if (auto* l = dynamic_cast<ui::Bezeichnung*>(steuerelement(f, k.name))) kopfeinpassen(*l);
    }
    if (QWidget* kopf = widget(f, druckkopfname)) kopf->show();
    paneelekürzen(f);
    layoutsausführen();
}

} // namespace

Bild bildaus(const QImage& abbild) {
    const QImage argb = abbild.convertToFormat(QImage::Format_ARGB32);
    Bild bild{argb.width(), argb.height(), {}};
    bild.punkte.resize(static_cast<std::size_t>(bild.breite) * static_cast<std::size_t>(bild.höhe));
    for (int y = 0; y < bild.höhe; ++y) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
        std::copy(zeile, zeile + bild.breite,
                  bild.punkte.begin() + static_cast<std::ptrdiff_t>(y) * bild.breite);
    }
    return bild;
}

// ---- the guard

struct Fensterwache::Elementstand {
    QPointer<QWidget> widget;
    bool verborgen = false;
    bool gesperrt = false;
    QPalette palette;
    bool eigenepalette = false;
    bool füllen = false;
    QFont schrift;
    bool eigeneschrift = false;
    QSize mindest, höchst;
    std::optional<ui::Steuerelement::Farbstand> farben;
    std::optional<std::string> beschriftung;
    std::optional<ui::Kante> kante;
    std::optional<bool> umriss;
    std::optional<std::pair<Qt::ScrollBarPolicy, Qt::ScrollBarPolicy>> rollbalken;
    std::optional<std::pair<int, int>> rollstand;
};

struct Fensterwache::Modellstand {
    std::array<std::int32_t, 18> farbtabelle{};
    Zeilenbild bild;
    QRect geometrie;
    Qt::WindowStates zustand;
};

Fensterwache::Fensterwache(Hauptfenster& fenster, Programmzustand& zustand, Bildschirm& bildschirm)
    : fenster_(fenster), zustand_(zustand), bildschirm_(bildschirm) {
    modell_ = std::make_unique<Modellstand>(Modellstand{zustand.parameter.farbtabelle, bildschirm.bild(),
                                                        fenster.geometry(), fenster.windowState()});
    const auto aufnehmen = [this](QWidget& w) {
        auto s = std::make_unique<Elementstand>();
        s->widget = &w;
        s->verborgen = w.isHidden();
        s->gesperrt = w.testAttribute(Qt::WA_ForceDisabled);
        s->palette = w.palette();
        s->eigenepalette = w.testAttribute(Qt::WA_SetPalette);
        s->füllen = w.autoFillBackground();
        s->schrift = w.font();
        s->eigeneschrift = w.testAttribute(Qt::WA_SetFont);
        s->mindest = w.minimumSize();
        s->höchst = w.maximumSize();
        if (auto* e = dynamic_cast<ui::Steuerelement*>(&w)) s->farben = e->farbstand();
        if (auto* l = dynamic_cast<ui::Bezeichnung*>(&w)) s->beschriftung = l->beschriftung();
        if (auto* t = dynamic_cast<ui::Tafel*>(&w)) {
            s->beschriftung = t->beschriftung();
            s->kante = t->aussenkante();
            s->umriss = t->umriss();
        }
        if (auto* r = qobject_cast<QScrollArea*>(&w)) {
            s->rollbalken = {r->horizontalScrollBarPolicy(), r->verticalScrollBarPolicy()};
            s->rollstand = {r->horizontalScrollBar()->value(), r->verticalScrollBar()->value()};
        }
        stände_.push_back(std::move(s));
    };
    aufnehmen(fenster);
    // Parents come before their children, so a palette put back reaches the children first.
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) aufnehmen(*w);
    }
}

Fensterwache::~Fensterwache() {
    zurücksetzen();
}

void Fensterwache::zurücksetzen() {
    zustand_.parameter.farbtabelle = modell_->farbtabelle;
    bildschirm_.bild() = modell_->bild;
    for (const auto& s : stände_) {
        QWidget* w = s->widget.data();
        if (!w) continue;
        if (s->farben) {
            auto* e = dynamic_cast<ui::Steuerelement*>(w);
            if (e && !(e->farbstand() == *s->farben)) e->farbstandsetzen(*s->farben);
        } else if (w->palette() != s->palette || w->testAttribute(Qt::WA_SetPalette) != s->eigenepalette) {
            w->setPalette(s->eigenepalette ? s->palette : QPalette());
        }
        if (!s->farben && w->autoFillBackground() != s->füllen) w->setAutoFillBackground(s->füllen);
        if (w->font() != s->schrift || w->testAttribute(Qt::WA_SetFont) != s->eigeneschrift)
            w->setFont(s->eigeneschrift ? s->schrift : QFont());
        if (s->beschriftung) {
            if (auto* l = dynamic_cast<ui::Bezeichnung*>(w); l && l->beschriftung() != *s->beschriftung)
                l->beschriftungsetzen(*s->beschriftung);
            if (auto* t = dynamic_cast<ui::Tafel*>(w); t && t->beschriftung() != *s->beschriftung)
                t->beschriftungsetzen(*s->beschriftung);
        }
        if (auto* t = dynamic_cast<ui::Tafel*>(w)) {
            if (s->kante && t->aussenkante() != *s->kante) t->aussenkantesetzen(*s->kante);
            if (s->umriss && t->umriss() != *s->umriss) t->umrisssetzen(*s->umriss);
        }
        if (w->minimumSize() != s->mindest) w->setMinimumSize(s->mindest);
        if (w->maximumSize() != s->höchst) w->setMaximumSize(s->höchst);
        if (auto* r = qobject_cast<QScrollArea*>(w); r && s->rollbalken) {
            r->setHorizontalScrollBarPolicy(s->rollbalken->first);
            r->setVerticalScrollBarPolicy(s->rollbalken->second);
        }
        if (w->testAttribute(Qt::WA_ForceDisabled) != s->gesperrt) w->setEnabled(!s->gesperrt);
        if (w->isHidden() != s->verborgen) w->setHidden(s->verborgen);
    }
    if (fenster_.windowState() != modell_->zustand) fenster_.setWindowState(modell_->zustand);
    if (!(modell_->zustand & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) &&
        fenster_.geometry() != modell_->geometrie)
        fenster_.setGeometry(modell_->geometrie);
    layoutsausführen();
    // The scroll position once the layout has its old size again.
    for (const auto& s : stände_) {
        auto* r = qobject_cast<QScrollArea*>(s->widget.data());
        if (!r || !s->rollstand) continue;
        r->horizontalScrollBar()->setValue(s->rollstand->first);
        r->verticalScrollBar()->setValue(s->rollstand->second);
    }
}

// ---- the printout

std::optional<Bild> bildschirmabbilden(Hauptfenster& fenster, Programmzustand& zustand,
                                       Bildschirm& bildschirm, bool schwarzweiss, const Uhr& uhr) {
    QImage abbild;
    {
        const Fensterwache wache(fenster, zustand, bildschirm);
        if (schwarzweiss) schwarzweisssetzen(fenster, zustand);
        druckansichtsetzen(fenster, zustand, uhr);
        QWidget* fläche = fenster.centralWidget();
        try {
            if (fläche)
                abbild =
                    fenster.bildschirmabbild ? fenster.bildschirmabbild(*fläche) : fläche->grab().toImage();
        } catch (...) {
            abbild = QImage(); // reported below, once the window is back
        }
    }
    if (abbild.isNull() || abbild.width() <= 0 || abbild.height() <= 0) return std::nullopt;
    return bildaus(abbild);
}

void bildschirmdruckeintragen(Programm& p) {
    Befehlsregister& r = p.fenster.befehle().befehlsregister();
    for (const bool schwarzweiss : {false, true}) {
        r.eintragen(
            schwarzweiss ? "schwarzweißdrucken" : "bildschirmdrucken", [&p, schwarzweiss](const Befehl&) {
                auto bild = bildschirmabbilden(p.fenster, p.zustand, p.bildschirm, schwarzweiss, Systemuhr());
                if (!bild) {
                    p.meldungen.meldung("Das Bild des Programmfensters konnte nicht aufgenommen werden; "
                                        "der Bildschirmdruck wurde nicht erstellt.",
                                        Knoepfe::ok, Symbol::ausruf, "Bildschirmdruck");
                    return;
                }
                auto geteilt = std::make_shared<const Bild>(std::move(*bild));
                p.vorschau().starten(
                    druckstart,
                    Berichtsauftrag{"Bildschirmdruck", bildschirmdruckbericht(std::move(geteilt)), {}, {}});
            });
    }
}

} // namespace verdanto

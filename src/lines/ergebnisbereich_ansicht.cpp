#include "lines/ergebnisbereich_ansicht.h"

#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/gitter.h"
#include "platform/ui/tafel.h"
#include "platform/ui/textfeld.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace verdanto {

namespace {

constexpr Farbwert gelb = 0x00FFFF;
constexpr int höhe = 17;

// The share chart is 150 pixels high where the window has the room; on a short screen it gives up
// to 60 of them, so that the controls below it stay visible without scrolling. Its bars follow
// its height. It asks for no more than its least height and takes the room its foot is given: while
// a wrapped notice shows, the scrolled area sizes the lines by what each control asks for.
class Diagrammtafel : public ui::Tafel {
public:
    using ui::Tafel::Tafel;
    std::function<void()> beigröße;

    QSize sizeHint() const override { return {120, 90}; }
    QSize minimumSizeHint() const override { return {120, 90}; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override {
        ui::Tafel::resizeEvent(ereignis);
        ui::aufrufen(beigröße);
    }
};

ui::Textfeld& zusatzfeld(QWidget* eltern, const std::string& name, Elementverzeichnis& v, int breite) {
    auto& t = elementanlegen<ui::Textfeld>(eltern, name, v);
    t.setFixedSize(breite, höhe);
    t.ausrichtungsetzen(ui::Ausrichtung::rechts);
    t.stilsetzen(ui::Feldstil::ergebnis);
    t.hide();
    return t;
}

ui::Bezeichnung& marke(QWidget* eltern, const std::string& name, Elementverzeichnis& v,
                       const std::string& text, int breite) {
    auto& b = elementanlegen<ui::Bezeichnung>(eltern, name, v);
    b.beschriftungsetzen(text);
    b.setFixedSize(breite, höhe);
    b.ausrichtungsetzen(ui::Ausrichtung::mitte);
    return b;
}

} // namespace

Ergebnisbereich::Ergebnisbereich(Elementverzeichnis& v) : v_(v) {
    // Second fields and key labels beside the option buttons of their lines.
    const auto feld = [&](int zeile, const std::string& name, int breite) {
        QHBoxLayout* reihe = zusatzreihe(zeile);
        if (reihe) reihe->addWidget(&zusatzfeld(reihe->parentWidget(), name, v, breite));
    };
    const auto bezeichnung = [&](int zeile, const std::string& name, const std::string& text, int breite) {
        QHBoxLayout* reihe = zusatzreihe(zeile);
        if (reihe) reihe->addWidget(&marke(reihe->parentWidget(), name, v, text, breite));
    };
    // The special-rule buttons SR(k) belong to their line rows; the panel only names them.
    for (int k : {24, 47, 42, 43, 44})
        if (auto* sr = v.finden(element("SR", k))) sr->tipptextsetzen("Regelschlüssel der Zeile");
    feld(25, "t50", 40);
    // The unit label of line 25 carries the restructuring rate of the fund.
    if (auto* dem25 = v.finden("dem25")) dem25->widget().setFixedWidth(30);
    bezeichnung(25, "dem50", "U", 12);
    feld(26, "t61", 40);
    bezeichnung(33, "Abfindungslabel", "Abfindung", 56);
    feld(33, "t54", 48);
    feld(33, "t57", 40);
    feld(35, "t55", 48);
    feld(36, "t56", 48);
    bezeichnung(37, "Eigenbeitrag", "Eigenbeitrag", 66);
    feld(37, "t58", 56);
    feld(38, "t59", 56);
    for (const char* name : {"Abfindungslabel", "Eigenbeitrag"})
        if (auto* e = v.finden(name)) e->sichtbarsetzen(false);

    // The second amount of line 11 before its option button.
    if (QHBoxLayout* reihe = zusatzreihe(11)) {
        auto& t60 = zusatzfeld(reihe->parentWidget(), "t60", v, 60);
        reihe->insertWidget(0, &t60);
    }

    // The pay-scale key buttons EGO and TVD belong to the key strip of the main window; the panel
    // only decides their captions and whether they show.

    // Share chart and reminder at the foot of the right half.
    auto* rechts = v.finden("SSPanel1");
    auto* spalte = rechts ? qobject_cast<QVBoxLayout*>(rechts->widget().layout()) : nullptr;
    if (spalte) {
        // The foot is at most as high as the chart at its full height; it grows with the room below
        // the lines up to that, and the rest of the room stays below it.
        auto* fußtafel = new QWidget(&rechts->widget());
        fußtafel->setMaximumHeight(150);
        auto* fuß = new QHBoxLayout(fußtafel);
        fuß->setContentsMargins(0, 0, 0, 0);
        fuß->setSpacing(spalte->spacing());
        auto& diagramm = elementanlegen<Diagrammtafel>(fußtafel, "SSPanel3", v);
        diagramm.setFixedWidth(120);
        diagramm.setMinimumHeight(90);
        diagramm.setMaximumHeight(150);
        diagramm.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        diagramm.beigröße = [this] { anteilesetzen(anteile_); };
        diagramm_ = &diagramm;
        diagramm_->aussenkantesetzen(ui::Kante::vertieft);
        const std::pair<const char*, Farbwert> anteile[] = {{"sspanel10", rgbfarbe(0xE0, 0x80, 0x80)},
                                                            {"SSPanel11", rgbfarbe(0xF0, 0xD0, 0x70)},
                                                            {"SSPanel12", rgbfarbe(0x90, 0xD0, 0x90)}};
        // The window's share panels become the bars of the chart; they keep the colours of the
        // sections they stand for.
        for (const auto& [name, farbe] : anteile) {
            auto* a = dynamic_cast<ui::Tafel*>(v.finden(name));
            if (!a) {
                a = &elementanlegen<ui::Tafel>(diagramm_, name, v);
                a->hintergrundfarbesetzen(farbe);
            }
            a->setParent(diagramm_);
            a->setMinimumSize(0, 0);
            a->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            a->aussenkantesetzen(ui::Kante::erhaben);
            a->zeilenumbruchsetzen(false);
            a->show();
        }
        fuß->addWidget(diagramm_);
        if (auto* erinnerung = v.finden("BW_SONDERZAHLUNG_03_2018")) {
            erinnerung->widget().setParent(fußtafel);
            erinnerung->fettsetzen(true);
            erinnerung->schriftfarbesetzen(hellrot);
            fuß->addWidget(&erinnerung->widget(), 0, Qt::AlignTop);
            erinnerung->widget().hide();
        }
        // The notice of missing table amounts beside the chart, wrapped into all the free width; in
        // the plain face, so that on a laptop's screen every word of it fits beside the chart.
        auto& lücke = elementanlegen<ui::Bezeichnung>(fußtafel, "Tabellenhinweis", v);
        lücke.zeilenumbruchsetzen(true);
        lücke.schriftfarbesetzen(hellrot);
        lücke.setMinimumWidth(0);
        lücke.setMaximumSize(QWIDGETSIZE_MAX, 150);
        lücke.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        lücke.hide();
        fuß->addWidget(&lücke, 1, Qt::AlignTop);
        // The notice that part-time retirement is calculated without its top-up.
        auto& aufstockung = elementanlegen<ui::Bezeichnung>(fußtafel, "ATZAufstockung", v);
        aufstockung.fettsetzen(true);
        aufstockung.schriftfarbesetzen(hellrot);
        aufstockung.zeilenumbruchsetzen(true);
        aufstockung.ausrichtungsetzen(ui::Ausrichtung::links);
        aufstockung.setMinimumWidth(120);
        fuß->addWidget(&aufstockung, 2, Qt::AlignTop);
        aufstockung.hide();
        // Takes the width only while no notice is shown.
        fuß->addStretch(0);
        spalte->insertWidget(std::max(spalte->count() - 1, 0), fußtafel, 1);

        // The category table takes the place of the right half when it opens.
        auto* körper = qobject_cast<QHBoxLayout*>(rechts->widget().parentWidget()->layout());
        tabellentafel_ = &elementanlegen<ui::Tafel>(rechts->widget().parentWidget(), "SSPanel6", v);
        tabellentafel_->aussenkantesetzen(ui::Kante::keine);
        auto* innen = new QVBoxLayout(tabellentafel_);
        innen->setContentsMargins(3, 3, 3, 3);
        auto& titel = marke(tabellentafel_, "Label21", v, atztitel, 200);
        titel.setFixedSize(QWIDGETSIZE_MAX, 18);
        titel.setMinimumWidth(0);
        titel.fettsetzen(true);
        auto& hinweis = marke(tabellentafel_, "Label22", v, atzhinweis, 200);
        hinweis.setMinimumWidth(0);
        hinweis.setMaximumWidth(QWIDGETSIZE_MAX);
        hinweis.setFixedHeight(32);
        hinweis.zeilenumbruchsetzen(true);
        innen->addWidget(&titel);
        innen->addWidget(&hinweis);
        gitter_ = &elementanlegen<ui::Gitter>(tabellentafel_, "MSFlexGrid1", v);
        innen->addWidget(gitter_, 1);
        if (körper) körper->insertWidget(körper->indexOf(&rechts->widget()) + 1, tabellentafel_, 9);
        tabellentafel_->hide();
        for (ui::Steuerelement* e :
             {static_cast<ui::Steuerelement*>(tabellentafel_), static_cast<ui::Steuerelement*>(&titel),
              static_cast<ui::Steuerelement*>(&hinweis)})
            e->beiklick = [this] { tabelleschließen(); };
        gitter_->beizellklick = [this](int zeile, int spalte) {
            if (beitabellenklick) beitabellenklick(zeile, spalte);
        };
    }

    // Clicks and pointer of the flag buttons and of the header of column B.
    for (Spalte s : allespalten)
        for (int k = 7; k <= 19; ++k)
            if (ui::Steuerelement* knopf = v.finden(element(spaltenname(s), k))) {
                knopf->beiklick = [this, s, k] {
                    if (beispaltenklick) beispaltenklick(s, k);
                };
                knopf->beimausüber = [this, s, k, knopf] {
                    knopf->fettsetzen(true);
                    if (beispaltenmausüber) beispaltenmausüber(s, k);
                };
                knopf->beimausweg = [knopf] { knopf->fettsetzen(false); };
            }
    if (ui::Steuerelement* kopf = v.finden("SSCommand2")) {
        kopf->beiklick = [this] {
            if (beibkopfklick) beibkopfklick();
        };
        kopf->beimausüber = [this] {
            if (beibkopfmausüber) beibkopfmausüber();
            if (tabelleoffen())
                for (int r = 9; r <= 14; ++r)
                    for (int s = 0; s <= 4; ++s)
                        gitter_->zellhintergrundsetzen(r, s, weiß);
        };
    }
}

// The row of line k's option button, for its extra controls.
QHBoxLayout* Ergebnisbereich::zusatzreihe(int zeile) {
    if (auto it = reihen_.find(zeile); it != reihen_.end()) return it->second;
    ui::Steuerelement* com = v_.finden(element("com", zeile));
    if (!com) return nullptr;
    QWidget& knopf = com->widget();
    auto* gitter = qobject_cast<QGridLayout*>(knopf.parentWidget()->layout());
    if (!gitter) return nullptr;
    int r = 0, s = 0, rs = 0, ss = 0;
    gitter->getItemPosition(gitter->indexOf(&knopf), &r, &s, &rs, &ss);
    // The row of option buttons takes them: they share its width instead of widening the half.
    QLayoutItem* wahlfeld = gitter->itemAtPosition(r, 1);
    auto* reihe = wahlfeld ? qobject_cast<QHBoxLayout*>(wahlfeld->layout()) : nullptr;
    if (reihe) reihen_[zeile] = reihe;
    return reihe;
}

void Ergebnisbereich::anteilesetzen(const Anteile& a) {
    anteile_ = a;
    if (!diagramm_) return;
    // (height − 300 twips) × share each, stacked from 150 twips down; a small share keeps the
    // height of its caption.
    const int rand = 10;
    const int verfügbar = diagramm_->height() - 2 * rand;
    int oben = rand;
    const char* namen[] = {"sspanel10", "SSPanel11", "SSPanel12"};
    int schrift = 0;
    for (const char* name : namen)
        if (auto* tafel = dynamic_cast<ui::Tafel*>(v_.finden(name)))
            schrift = std::max(schrift, tafel->fontMetrics().height() + 2);
    const std::array<int, 3> höhen = balkenhöhen(a, verfügbar, schrift);
    for (std::size_t i = 0; i < höhen.size(); ++i) {
        auto* tafel = dynamic_cast<ui::Tafel*>(v_.finden(namen[i]));
        if (!tafel) continue;
        const int h = höhen[i];
        tafel->setGeometry(6, oben, diagramm_->width() - 12, h);
        tafel->setVisible(h > 0);
        oben += h;
    }
}

void Ergebnisbereich::anwenden(const Ergebnisbild& e, const Spaltenbild& b, std::int32_t farbe2) {
    for (const auto& [name, text] : e.texte) {
        ui::Steuerelement* el = v_.finden(name);
        if (auto* t = dynamic_cast<ui::Textfeld*>(el)) {
            ui::Stumm still(*t);
            t->inhaltsetzen(text);
        } else if (auto* k = dynamic_cast<ui::Befehlsknopf*>(el)) {
            k->beschriftungsetzen(text);
        } else if (auto* p = dynamic_cast<ui::Tafel*>(el)) {
            p->beschriftungsetzen(text);
        } else if (auto* l = dynamic_cast<ui::Bezeichnung*>(el)) {
            l->beschriftungsetzen(text);
        }
    }
    for (const auto& [name, an] : e.sichtbar) {
        if (name == "extra41") continue; // line 41's own icon; the window has no second one to move
        if (ui::Steuerelement* el = v_.finden(name)) el->sichtbarsetzen(an);
    }
    for (const auto& [name, farbe] : e.schriftfarbe)
        if (ui::Steuerelement* el = v_.finden(name)) el->schriftfarbesetzen(farbe);
    anteilesetzen(e.anteile);
    if (ui::Steuerelement* erinnerung = v_.finden("BW_SONDERZAHLUNG_03_2018")) {
        if (auto* l = dynamic_cast<ui::Bezeichnung*>(erinnerung)) l->beschriftungsetzen(e.erinnerung.text);
        if (auto* bereich = v_.finden("Abereich4"))
            erinnerung->hintergrundfarbesetzen(bereich->hintergrundfarbe());
        erinnerung->sichtbarsetzen(e.erinnerung.sichtbar()); // the timer makes it blink
        if (beierinnerung) beierinnerung(e.erinnerung.intervall);
    }

    for (Spalte s : allespalten)
        for (int k = 7; k <= 19; ++k) {
            auto* knopf = dynamic_cast<ui::Befehlsknopf*>(v_.finden(element(spaltenname(s), k)));
            if (!knopf) continue;
            const Spaltenknopf& sk = b.knopf(s, k);
            if (sk.beschriftung) knopf->beschriftungsetzen(*sk.beschriftung);
            if (sk.sichtbar) knopf->sichtbarsetzen(*sk.sichtbar);
            if (s != Spalte::bru) continue;
            // The category view: wide bold letters, red where the category can be chosen.
            const bool wählbar = kategoriewählbar(k);
            knopf->tipptextsetzen(sk.tipp);
            knopf->setFixedWidth(b.kategorien ? 14 : 16);
            QFont f = knopf->font();
            f.setBold(b.kategorien);
            knopf->setFont(f);
            knopf->schriftfarbesetzen(b.kategorien && wählbar ? hellrot : 0);
            knopf->setCursor(b.kategorien && !wählbar ? Qt::CrossCursor : Qt::ArrowCursor);
        }
    if (auto* kopf = dynamic_cast<ui::Befehlsknopf*>(v_.finden("SSCommand2"))) {
        kopf->beschriftungsetzen(b.kopf);
        kopf->hintergrundfarbesetzen(b.kategorien ? hellrot : farbe2);
        kopf->schriftfarbesetzen(b.kategorien ? weiß : 0);
        kopf->setCursor(b.kategorien ? Qt::PointingHandCursor : Qt::CrossCursor);
    }
}

void Ergebnisbereich::tabellefüllen() {
    const Kategorientabelle& t = kategorientabelle();
    ui::Gitter& g = *gitter_;
    g.neuzeichnensetzen(false);
    g.leeren();
    g.zeilensetzen(Kategorientabelle::zeilen);
    g.spaltensetzen(Kategorientabelle::spalten);
    g.festzeilensetzen(9);
    g.festspaltensetzen(0);
    g.schriftartsetzen("Arial Narrow");
    g.linienfarbesetzen(0xC0C0C0);
    g.zeilenumbruchsetzen(true);
    g.tipptextsetzen("Anklicken schließt die Tabelle");
    const Farbwert grund = v_.finden("SSPanel2") ? v_.finden("SSPanel2")->hintergrundfarbe() : 0xC0C0C0;
    g.leerfarbesetzen(grund);
    g.festhintergrundsetzen(grund);
    tabellentafel_->hintergrundfarbesetzen(grund);
    // The panel has the size of the right half it covers; the grid is not laid out yet.
    const QSize platz = tabellentafel_->minimumSize();
    const int breite = g.massstab().twips(std::max(platz.width() - 30, 200));
    const double einheit = g.massstab().twips(std::max(platz.height() - 70, 300)) / 37.0 + 3.0;
    for (int r = 0; r < Kategorientabelle::zeilen; ++r) {
        g.zeilenhöhesetzen(r,
                           static_cast<int>(einheit * t.höheneinheiten[static_cast<std::size_t>(r)] + 0.5));
        for (int s = 0; s < Kategorientabelle::spalten; ++s) {
            std::string text = t.text[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)];
            std::replace(text.begin(), text.end(), '\r', '\n');
            g.textsetzen(r, s, text);
            const bool kopf = r <= 2;
            g.zellausrichtungsetzen(r, s, kopf || s > 0 ? ui::Ausrichtung::mitte : ui::Ausrichtung::links);
        }
    }
    g.spaltenbreitesetzen(0, breite / 2);
    for (int s = 1; s <= 4; ++s)
        g.spaltenbreitesetzen(s, breite / 8);
    g.verbindensetzen(true);
    g.zeileverbindensetzen(0, true);
    g.zeileverbindensetzen(1, true);
    g.spalteverbindensetzen(0, true);
    for (int s = 0; s <= 4; ++s) {
        for (int r : {9, 10, 11, 12, 13, 15, 16, 17, 18, 19})
            g.zellhintergrundsetzen(r, s, weiß);
        g.zellhintergrundsetzen(15, s, grund);
    }
    g.neuzeichnensetzen(true);
}

void Ergebnisbereich::tabelleöffnen(std::optional<int> kategorie) {
    if (!tabellentafel_) return;
    auto* rechts = v_.finden("SSPanel1");
    if (!tabelleoffen()) {
        if (rechts) tabellentafel_->setMinimumSize(rechts->widget().size());
        tabellentafel_->show();
        if (rechts) rechts->sichtbarsetzen(false);
        tabellefüllen();
    }
    for (int r : {9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22})
        gitter_->zellhintergrundsetzen(r, 0, weiß);
    if (kategorie) kategoriemarkieren(*kategorie);
}

void Ergebnisbereich::kategoriemarkieren(int kategorie) {
    if (!gitter_ || kategorie < 0 || kategorie > 12) return;
    for (int r : {9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22})
        gitter_->zellhintergrundsetzen(r, 0, weiß);
    gitter_->zellhintergrundsetzen(kategoriezeile(kategorie), 0, gelb);
}

void Ergebnisbereich::tabelleschließen() {
    if (!tabellentafel_) return;
    tabellentafel_->hide();
    tabellentafel_->setMinimumSize(0, 0);
    if (auto* rechts = v_.finden("SSPanel1")) rechts->sichtbarsetzen(true);
    if (auto* links = v_.finden("SSPanel2")) links->sichtbarsetzen(true);
}

bool Ergebnisbereich::tabelleoffen() const {
    return tabellentafel_ && !tabellentafel_->isHidden();
}

} // namespace verdanto

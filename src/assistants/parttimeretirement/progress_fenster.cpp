#include "assistants/parttimeretirement/progress_fenster.h"

#include "platform/ui/befehlsknopf.h"
#include "platform/ui/benannt.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/gitter.h"

#include <QKeyEvent>

namespace verdanto {

namespace {

constexpr int knopfbreite = 2205;
constexpr int knopfhöhe = 375;
// Without a dialog to take it from, the pension view is this high (all 30 rows in view).
constexpr int rentenvorgabehöhe = 9000;

template <class T> T& element(QWidget* w, const char* name) {
    return *w->findChild<T*>(QString::fromLatin1(name));
}

ui::Ausrichtung ausrichtung(const Gitterzelle& z) {
    if (z.mitte) return ui::Ausrichtung::mitte;
    return z.rechts ? ui::Ausrichtung::rechts : ui::Ausrichtung::links;
}

} // namespace

Progressfenster::Progressfenster(Progresswege wege, QWidget* eltern)
    : ui::Fenster(eltern), wege_(std::move(wege)) {
    setObjectName("Progress");
    for (int i = 0; i <= 3; ++i) {
        auto& z = ui::benannt<ui::Bezeichnung>(this, QStringLiteral("Zeilen%1").arg(i));
        z.schriftartsetzen("Arial");
        z.durchsichtigsetzen(true);
    }
    gitter_ = &ui::benannt<ui::Gitter>(this, "MSFlexGrid1");
    gitter_->balkensetzen(ui::Gitterbalken::senkrecht);
    gitter_->setFocusPolicy(Qt::NoFocus); // a table to read
    auto& fußnote = ui::benannt<ui::Bezeichnung>(this, "Label3");
    fußnote.schriftartsetzen("Arial");
    fußnote.beschriftungsetzen(überstundenfußnote);
    fußnote.durchsichtigsetzen(true);
    auto& drucken = ui::benannt<ui::Befehlsknopf>(this, "SSCommand2");
    drucken.beschriftungsetzen("D r u c k e n");
    drucken.beiklick = [this] {
        if (wege_.drucken) wege_.drucken(modell_);
    };
    auto& schließen = ui::benannt<ui::Befehlsknopf>(this, "SSCommand1");
    schließen.beschriftungsetzen("S c h l i e ß e n");
    schließen.beiklick = [this] { entladen(); };
}

void Progressfenster::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape && wege_.tastenmoduszurücksetzen) wege_.tastenmoduszurücksetzen();
    ui::Fenster::keyPressEvent(ereignis);
}

void Progressfenster::anzeigen(const Progressmodell& modell, const std::optional<Rechteck>& tablettlage) {
    modell_ = modell;
    beschriftungsetzen(modell_.titel);
    gitter_->hide();
    for (int i = 0; i <= 3; ++i) {
        auto& z = element<ui::Bezeichnung>(this, ("Zeilen" + std::to_string(i)).c_str());
        z.beschriftungsetzen(modell_.erklärung[static_cast<std::size_t>(i)]);
        z.sichtbarsetzen(modell_.erklärungsichtbar);
    }
    element<ui::Bezeichnung>(this, "Label3").sichtbarsetzen(modell_.fußnotesichtbar);
    if (modell_.ansicht == Progressansicht::progression)
        progressionlayout();
    else
        rentenlayout(tablettlage);
    gitterfüllen();
    gitter_->show();
    zeigen();
}

void Progressfenster::progressionlayout() {
    const QRect jetzt = geometry();
    setGeometry(
        eigenermassstab().rechteck(eigenermassstab().twips(jetzt.x()), 0, progressbreite, progresshöhe));
    for (int i = 0; i <= 3; ++i)
        element<ui::Bezeichnung>(this, ("Zeilen" + std::to_string(i)).c_str())
            .lagesetzen(75, 60 + 240 * i, 9700, 285);
    gitter_->lagesetzen(90, 1170, progressgitterbreite, 3885);
    element<ui::Bezeichnung>(this, "Label3").lagesetzen(270, 5100, 8535, 285);
    element<ui::Befehlsknopf>(this, "SSCommand2").lagesetzen(5430, 5790, knopfbreite, knopfhöhe);
    element<ui::Befehlsknopf>(this, "SSCommand1").lagesetzen(7740, 5790, knopfbreite, knopfhöhe);
}

void Progressfenster::rentenlayout(const std::optional<Rechteck>& tablettlage) {
    const int breite = progressbreite + 2000;
    const int höhe = tablettlage ? tablettlage->höhe : rentenvorgabehöhe;
    const int oben = tablettlage ? tablettlage->oben : 0;
    setGeometry(eigenermassstab().rechteck(0, oben, breite, höhe));
    gitter_->lagesetzen(190, 100, breite - 400, höhe - 1380);
    element<ui::Bezeichnung>(this, "Label3").lagesetzen(270, höhe - 1180, 8535, 285);
    element<ui::Befehlsknopf>(this, "SSCommand1")
        .lagesetzen(breite - knopfbreite - 200, höhe - 1000, knopfbreite, knopfhöhe);
    element<ui::Befehlsknopf>(this, "SSCommand2")
        .lagesetzen(breite - 2 * knopfbreite - 400, höhe - 1000, knopfbreite, knopfhöhe);
}

void Progressfenster::gitterfüllen() {
    ui::Gitter& g = *gitter_;
    g.leeren();
    g.schriftartsetzen("Arial");
    g.schriftgrößesetzen(10);
    g.zeilensetzen(modell_.zeilen());
    g.spaltensetzen(modell_.spalten());
    g.festzeilensetzen(modell_.festzeilen);
    g.festspaltensetzen(modell_.festspalten);
    g.festhintergrundsetzen(modell_.festfarbe);
    for (int c = 0; c < modell_.spalten(); ++c)
        g.spaltenbreitesetzen(c, modell_.spaltenbreite(c, g.breite()));
    for (int r = 0; r < modell_.zeilen(); ++r) {
        g.zeilenhöhesetzen(r, modell_.zeilenhöhen[static_cast<std::size_t>(r)]);
        for (int c = 0; c < modell_.spalten(); ++c) {
            const Gitterzelle& z = modell_.zelle(r, c);
            g.textsetzen(r, c, z.text);
            g.zellhintergrundsetzen(r, c, z.hintergrund);
            g.zellschriftfarbesetzen(r, c, z.schrift);
            g.zellfettsetzen(r, c, z.fett);
            g.zellschriftgrößesetzen(r, c, z.größe);
            g.zellausrichtungsetzen(r, c, ausrichtung(z));
        }
    }
}

Progressanzeige::Progressanzeige(QWidget* eltern, Progresswege wege, Lohnsteuerrechner lohnsteuer)
    : eltern_(eltern), wege_(std::move(wege)), lohnsteuer_(std::move(lohnsteuer)) {
    if (!lohnsteuer_) lohnsteuer_ = [](const Lohnsteuereingabe& e) { return lohnsteuerberechnen(e); };
}

Progressfenster& Progressanzeige::zeigen(const Progressionsquelle& quelle, Progressansicht ansicht,
                                         Farbwert festfarbe, const std::optional<Rechteck>& tablettlage) {
    if (!offen_ || offen_->istentladen()) {
        offen_ = new Progressfenster(wege_, eltern_.data());
        offen_->setAttribute(Qt::WA_DeleteOnClose);
    }
    const Progressionsergebnis ergebnis = progressionsteuerberechnen(quelle, lohnsteuer_);
    offen_->anzeigen(progressmodellbauen(quelle, ergebnis, ansicht, festfarbe), tablettlage);
    offen_->raise();
    return *offen_;
}

void Progressanzeige::schließen() {
    if (offen_ && !offen_->istentladen()) offen_->entladen();
}

} // namespace verdanto

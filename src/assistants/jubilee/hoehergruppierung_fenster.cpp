#include "assistants/jubilee/hoehergruppierung_fenster.h"

#include "basis/meldungen.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/rahmen.h"
#include "platform/ui/rollbalken.h"
#include "platform/ui/rollinhalt.h"
#include "platform/ui/tafel.h"
#include "platform/ui/tasten.h"
#include "platform/ui/textfeld.h"

#include <QFontMetrics>

namespace verdanto {

namespace {

constexpr Farbwert gelb = rgbfarbe(255, 255, 0);
constexpr Farbwert grau = rgbfarbe(224, 224, 224);
constexpr Farbwert hell = rgbfarbe(238, 238, 238);
constexpr Farbwert rot = rgbfarbe(192, 0, 0);

constexpr int fensterbreite = 16500;
constexpr int fensterhöhe = 10700;
constexpr int zeilenlinks = 120;
constexpr int zeilenbreite = 16005;
constexpr int achsenende = zeilenlinks + zeilenbreite; // right edge of both rows
constexpr int fahnenbreite = 2800;
constexpr int garantiebreite = 10200;
constexpr int tafelrand = 12;           // space between a step panel's edge and its texts
constexpr double tafelschrift = 8;      // point size of the step panels' texts
constexpr double kleinsteschrift = 6.5; // a text that does not fit is set smaller down to this size
constexpr int zeilenhöhe = 1360;
constexpr int obenalt = 2250, obenneu = 3900;
constexpr int achseoben = 1750, achseunten = 5500;
constexpr std::array<int, 7> stufenlinks{0, 15, 600, 1800, 3600, 6000, 9000};
constexpr std::array<int, 7> stufenbreite{0, 600, 1200, 1800, 2400, 3000, 6840};

template <class T>
T& anlegen(QWidget* eltern, const std::string& name, int links, int oben, int breite, int höhe) {
    auto* e = new T(eltern);
    e->setObjectName(QString::fromStdString(name));
    e->lagesetzen(links, oben, breite, höhe);
    e->schriftartsetzen("Arial");
    return *e;
}

ui::Bezeichnung& etikett(QWidget* eltern, const std::string& name, const std::string& text, int links, int oben,
                         int breite, int höhe = 240) {
    auto& b = anlegen<ui::Bezeichnung>(eltern, name, links, oben, breite, höhe);
    b.beschriftungsetzen(text);
    b.durchsichtigsetzen(true);
    return b;
}

std::string name(const char* stamm, int i) { return std::string(stamm) + "(" + std::to_string(i) + ")"; }

// A step panel's text in its label: set smaller when it is wider than the label, and shortened
// with "…" only when even the smallest size does not hold it (the full text is then the tip).
void einpassen(ui::Bezeichnung& b, const std::string& text) {
    b.beschriftungsetzen(text);
    b.tipptextsetzen("");
    for (double punkte = tafelschrift; punkte >= kleinsteschrift; punkte -= 0.5) {
        b.schriftgrößesetzen(punkte);
        if (b.fontMetrics().horizontalAdvance(b.text()) <= b.width()) return;
    }
    b.setText(b.fontMetrics().elidedText(b.text(), Qt::ElideRight, b.width()));
    b.tipptextsetzen(text);
}

// The caption of the step panel label `stamm`(k).
std::string tafeltext(const Höhergruppierungsanzeige& a, std::string_view stamm, int k) {
    if (stamm == "NummerA") return a.nummera[k];
    if (stamm == "NummerB") return k == 6 ? "Ab 180. Mon." : a.nummera[k];
    if (stamm == "TitelA") return a.titela[k];
    if (stamm == "TitelB") return a.titelb[k];
    if (stamm == "EntgeltA") return a.entgelta[k];
    if (stamm == "EntgeltB") return a.entgeltb[k];
    if (stamm == "LaufzeitA") return a.laufzeita[k];
    if (stamm == "LaufzeitB") return a.laufzeitb[k];
    if (stamm == "SummeB") return a.summeb[k];
    return a.zulagenb[k];
}

} // namespace

Höhergruppierungsfenster::Höhergruppierungsfenster(Höhergruppierung modell, Meldungen& meldungen, Wege wege,
                                                   QWidget* eltern)
    : ui::Fenster(eltern), modell_(std::move(modell)), meldungen_(meldungen), wege_(std::move(wege)) {
    setObjectName("Höhergruppierung");
    beschriftungsetzen("So finden Sie den besten Zeitpunkt für eine Höhergruppierung :");
    aufbauen();
    setGeometry(eigenermassstab().rechteck(300, 300, fensterbreite, fensterhöhe));
    // The time axis is wider than a laptop's screen: there the window scrolls along it.
    ui::rollbarmachen(*this);
    beientladen = [this] {
        if (wege_.beigeschlossen) wege_.beigeschlossen();
        return false;
    };
    anzeigen();
    ereignissperre_ = false;
}

Höhergruppierungsfenster::~Höhergruppierungsfenster() = default;

QImage Höhergruppierungsfenster::bild() { return ui::ganzesbild(*this); }

void Höhergruppierungsfenster::aufbauen() {
    hintergrundfarbesetzen(hell);
    const auto& a = modell_.anzeige();
    auto& hinweis = etikett(this, "Label15",
                            "Verwenden Sei die beiden Laufleisten, um den Zeitpunkt herauszufinden, an dem eine "
                            "Höhergruppierung den größten Vorteil im eingestellten Zeitraum erbringt:",
                            120, 80, 9000, 480);
    hinweis.zeilenumbruchsetzen(true);
    hinweis.fettsetzen(true);
    etikett(this, "TVöD", a.tvöd, 9300, 80, 1800).fettsetzen(true);
    etikett(this, "AktuellerMonat", a.aktuellermonat, 11200, 80, 5000);
    etikett(this, "AusgangGruppe", a.ausgangsgruppe, 120, 620, 2200).fettsetzen(true);
    etikett(this, "AusgangStufe", a.ausgangsstufe, 2400, 620, 1800);
    etikett(this, "Stufenbeginnalt", a.stufenbeginnalt, 4300, 620, 2600);
    etikett(this, "Ergebnisgruppe", a.ergebnisgruppe, 7200, 620, 2200).fettsetzen(true);
    etikett(this, "ErgebnisStufe", a.ergebnisstufe, 9500, 620, 1800);
    etikett(this, "NächsterAufstieg", a.nächsteraufstieg, 11400, 620, 2800);

    auto& zeit = anlegen<ui::Rollbalken>(this, "ScrollVergangenheit", 120, 1000, 16005, 250);
    zeit.minimumsetzen(1);
    zeit.maximumsetzen(höhergruppierungsmonate);
    zeit.großerschrittsetzen(12);
    zeit.wertsetzen(modell_.werte().höhergruppierungsmonat);
    zeit.beiänderung = [this, &zeit] {
        if (ereignissperre_) return;
        modell_.scrollvergangenheit(zeit.wert());
        anzeigen();
    };
    auto& fahne = etikett(this, "Fahne", a.fahne, 0, 1350, fahnenbreite);
    fahne.durchsichtigsetzen(false);
    fahne.hintergrundfarbesetzen(gelb);
    etikett(this, "ingruppealt", a.ingruppealt, 3000, obenalt - 250, 4500).fettsetzen(true);
    etikett(this, "ingruppeneu", a.ingruppeneu, 3000, obenneu - 250, 4500).fettsetzen(true);
    zeilebauen(true);
    zeilebauen(false);

    auto& zeiger = anlegen<ui::Tafel>(this, "Zeiger", 0, achseoben, 45, achseunten - achseoben);
    zeiger.hintergrundfarbesetzen(rot);
    auto& begrenzer = anlegen<ui::Tafel>(this, "Begrenzer", 0, achseoben, 45, achseunten - achseoben);
    begrenzer.hintergrundfarbesetzen(rgbfarbe(0, 0, 160));
    etikett(this, "Endefahne", a.endefahne, 0, 1350, 2900).fettsetzen(true);

    auto& garantie = anlegen<ui::Tafel>(this, "Garantiefeld", 0, achseunten - 250, garantiebreite, 250);
    garantie.hintergrundfarbesetzen(hell);
    etikett(&garantie, "Label(0)", "  *) Rest des Garantiebetrags in Höhe von ", 0, 0, 3600);
    etikett(&garantie, "Garantie", a.garantie, 3600, 0, 1100);
    etikett(&garantie, "Label(1)", "nach Abzug der Differenz zwischen neuer und alter Stufe.", 4750, 0, 5400);
    // In a month whose guarantee amount is not held, the note says so in place of the amount.
    etikett(&garantie, "Garantiehinweis", a.garantiehinweis, 0, 0, garantiebreite);

    ergebnisbauen();
    knöpfebauen();
}

void Höhergruppierungsfenster::zeilebauen(bool alt) {
    const auto& a = modell_.anzeige();
    // Both rows span the time axis; the panels of the next group move within theirs (künftigelegen).
    auto& zeile = anlegen<ui::Tafel>(this, alt ? "bisher" : "künftig", zeilenlinks, alt ? obenalt : obenneu,
                                     zeilenbreite, zeilenhöhe);
    zeile.aussenkantesetzen(ui::Kante::vertieft);
    for (int k = 1; k <= 6; ++k) {
        auto& stufe = anlegen<ui::Tafel>(&zeile, name(alt ? "StufeA" : "StufeB", k), stufenlinks[k], 15,
                                         stufenbreite[k], zeilenhöhe - 30);
        stufe.aussenkantesetzen(ui::Kante::erhaben);
        stufe.hintergrundfarbesetzen(grau);
        const int b = stufenbreite[k] - 2 * tafelrand;
        const char* nummer = alt ? "NummerA" : "NummerB";
        std::string nummertext = a.nummera[k];
        if (!alt && k == 6) nummertext = "Ab 180. Mon.";
        etikett(&stufe, name(nummer, k), nummertext, tafelrand, 10, b, 220);
        etikett(&stufe, name(alt ? "TitelA" : "TitelB", k), alt ? a.titela[k] : a.titelb[k], tafelrand, 230,
                b, 220)
            .fettsetzen(true);
        etikett(&stufe, name(alt ? "EntgeltA" : "EntgeltB", k), alt ? a.entgelta[k] : a.entgeltb[k],
                tafelrand, 450, b, 220);
        etikett(&stufe, name(alt ? "LaufzeitA" : "LaufzeitB", k), alt ? a.laufzeita[k] : a.laufzeitb[k],
                tafelrand, 670, b, 220);
        if (!alt) {
            etikett(&stufe, name("SummeB", k), a.summeb[k], tafelrand, 890, b, 200).fettsetzen(true);
            etikett(&stufe, name("ZulagenB", k), a.zulagenb[k], tafelrand, 1090, b, 200);
        }
    }
    if (alt) etikett(&zeile, "NummerA(7)", a.nummera[7], 15000, 10, 900, 220);
}

void Höhergruppierungsfenster::ergebnisbauen() {
    const auto& a = modell_.anzeige();
    auto& rahmen = anlegen<ui::Rahmen>(this, "Frame1", 120, 5650, 16005, 2650);
    rahmen.beschriftungsetzen("Vergleich der Entgelte in der Folgezeit mit und ohne Höhergruppierung");
    auto& ende = anlegen<ui::Rollbalken>(&rahmen, "HScroll1", 150, 300, 6000, 250);
    ende.minimumsetzen(180);
    ende.maximumsetzen(höhergruppierungsmonate);
    ende.großerschrittsetzen(12);
    ende.wertsetzen(modell_.werte().endemonat);
    ende.beiänderung = [this, &ende] {
        if (ereignissperre_) return;
        modell_.hscroll1(ende.wert());
        anzeigen();
    };
    etikett(&rahmen, "Label7", "ab", 6300, 300, 300);
    etikett(&rahmen, "Monateab", a.monateab, 6650, 300, 1200).fettsetzen(true);
    etikett(&rahmen, "Label8", "bis", 7900, 300, 400);
    etikett(&rahmen, "Monatebis", a.monatebis, 8350, 300, 600).fettsetzen(true);
    etikett(&rahmen, "Endedatum", a.endedatum, 9000, 300, 1400).fettsetzen(true);
    const std::array<const char*, 7> köpfe{"Label5", "Label4", "Label6", "Label9", "Label10", "Label11", "Label12"};
    const std::array<const char*, 7> titel{"Stufe 1", "Stufe 2", "Stufe 3", "Stufe 4", "Stufe 5", "Stufe 6", "Summe"};
    constexpr int spalte = 1950, links0 = 2300;
    etikett(&rahmen, "ohne", "ohne Höhergruppierung", 150, 1000, 2100);
    etikett(&rahmen, "mit", "mit Höhergruppierung", 150, 1300, 2100);
    for (int k = 1; k <= 7; ++k) {
        const int links = links0 + (k - 1) * spalte;
        auto& kopf = etikett(&rahmen, köpfe[k - 1], titel[k - 1], links, 700, spalte - 50);
        kopf.ausrichtungsetzen(ui::Ausrichtung::rechts);
        kopf.fettsetzen(true);
        etikett(&rahmen, name("GesamtA", k), a.gesamta[k], links, 1000, spalte - 50)
            .ausrichtungsetzen(ui::Ausrichtung::rechts);
        etikett(&rahmen, name("GesamtB", k), a.gesamtb[k], links, 1300, spalte - 50)
            .ausrichtungsetzen(ui::Ausrichtung::rechts);
    }
    auto& resultat = etikett(&rahmen, "Resultat", a.resultat, links0 + 6 * spalte, 1650, spalte - 50);
    resultat.ausrichtungsetzen(ui::Ausrichtung::rechts);
    resultat.fettsetzen(true);
    etikett(&rahmen, "Label13", "also mehr", links0 + 5 * spalte, 1650, spalte - 100).ausrichtungsetzen(ui::Ausrichtung::rechts);
    etikett(&rahmen, "Label14",
            "Zu berücksichtigen sind eine Vergütungsgruppenzulage und eine Besitzstandszulage in Höhe von zusammen",
            150, 2100, 9000);
    auto& za = anlegen<ui::Textfeld>(&rahmen, "ZulageA", 9300, 2050, 1100, 300);
    auto& zb = anlegen<ui::Textfeld>(&rahmen, "ZulageB", 10600, 2050, 1100, 300);
    za.tipptextsetzen("Zulage bisher (Enter übernimmt)");
    zb.tipptextsetzen("Zulage künftig (Enter übernimmt)");
    za.beitasteunten = [this](int& taste, int) {
        if (taste == ui::taste::eingabe) zulage(true);
    };
    zb.beitasteunten = [this](int& taste, int) {
        if (taste == ui::taste::eingabe) zulage(false);
    };

    int oben = 8400;
    etikett(this, "Label21", "In der obigen Berechnung ist die Jahressonderzahlung nicht enthalten. ", 120, oben, 5750);
    etikett(this, "Label22", "Im laufenden Jahr würde die Jahressonderzahlung betragen", 120, oben + 260, 5750);
    etikett(this, "Label23", "ohne  Höhergruppierung", 5900, oben, 2000);
    etikett(this, "Weihgeldalt", a.weihgeldalt, 7900, oben, 1100).ausrichtungsetzen(ui::Ausrichtung::rechts);
    etikett(this, "Label24", "mit    Höhergruppierung", 5900, oben + 260, 2000);
    etikett(this, "Weihgeldneu", a.weihgeldneu, 7900, oben + 260, 1100).ausrichtungsetzen(ui::Ausrichtung::rechts);
    etikett(this, "Label25", "(bei Verbleib in der gleichen Stufe)", 9100, oben + 260, 3000);
    etikett(this, "Vorsilbe", a.vorsilbe, 5900, oben + 520, 2000).fettsetzen(true);
    etikett(this, "WeihSaldo", a.weihsaldo, 7900, oben + 520, 1100).ausrichtungsetzen(ui::Ausrichtung::rechts);
    auto& träger = anlegen<ui::Tafel>(this, "Faktorträger", 9100, oben + 520, 5000, 260);
    träger.hintergrundfarbesetzen(hell);
    etikett(&träger, "Label18", "= ", 0, 0, 200);
    etikett(&träger, "Faktor", a.faktor, 200, 0, 700).fettsetzen(true);
    etikett(&träger, "Label26", "mal Differenz zwischen alter und neuer Stufe", 950, 0, 4000);
    oben += 850;
    etikett(this, "Label16",
            "Der Prozentsatz der Jahressonderzahlung richtet sich nach der Eingruppierung im September und beträgt  ",
            120, oben, 9000);
    etikett(this, "Weihalt", a.weihalt, 9150, oben, 600);
    etikett(this, "Label19", "v.H.", 9750, oben, 500);
    etikett(this, "Weihneu", a.weihneu, 10300, oben, 600);
    etikett(this, "Label20", "v.H.", 10900, oben, 500);
    etikett(this, "Label17", "des Durchschnitts der Grundentgelte von Juli, August und September.", 120, oben + 260,
            8000);
}

void Höhergruppierungsfenster::knöpfebauen() {
    const auto knopf = [this](const char* n, const std::string& text, int links, std::function<void()> klick) {
        auto& k = anlegen<ui::Befehlsknopf>(this, n, links - 150, 10050, 1500, 420);
        k.beschriftungsetzen(text);
        k.beiklick = std::move(klick);
    };
    knopf("Übertragen", "Übertragen", 10200, [this] {
        if (wege_.übertragen && wege_.übertragen(modell_)) entladen();
    });
    knopf("Drucken", "Drucken", 11800, [this] {
        if (wege_.drucken) wege_.drucken(bild());
    });
    knopf("Hilfe", "Hilfe", 13400, [this] {
        if (wege_.link) wege_.link("111", "20282");
    });
    knopf("Schließen", "Schließen", 15000, [this] { entladen(); });
}

void Höhergruppierungsfenster::künftigelegen() {
    // The next group's panels are laid so that the new step begins at the promotion month.
    const int versatz = modell_.anzeige().künftiglinks - zeilenlinks;
    for (int k = 1; k <= 6; ++k) {
        auto* stufe = findChild<ui::Tafel*>(QString::fromStdString(name("StufeB", k)));
        if (!stufe) continue;
        const int links = versatz + stufenlinks[k];
        const int rechts = std::min(links + stufenbreite[k], zeilenbreite - 15);
        // A lower step that would begin before the row is left out; the last ends with the axis.
        const bool zeigen = links >= 15 && rechts > links;
        stufe->sichtbarsetzen(zeigen);
        if (!zeigen) continue;
        stufe->lagesetzen(links, 15, rechts - links, zeilenhöhe - 30);
        for (auto* b : stufe->findChildren<ui::Bezeichnung*>(Qt::FindDirectChildrenOnly))
            b->breitesetzen(rechts - links - 2 * tafelrand);
    }
}

void Höhergruppierungsfenster::zulage(bool alt) {
    auto* feld = findChild<ui::Textfeld*>(alt ? "ZulageA" : "ZulageB");
    const auto fehler = alt ? modell_.zulagea(feld->inhalt()) : modell_.zulageb(feld->inhalt());
    if (fehler) {
        meldungen_.meldung(*fehler, Knoepfe::ok, Symbol::ausruf);
        return;
    }
    anzeigen();
}

void Höhergruppierungsfenster::anzeigen() {
    const auto& a = modell_.anzeige();
    const auto text = [this](const std::string& n, const std::string& t) {
        if (auto* b = findChild<ui::Bezeichnung*>(QString::fromStdString(n))) b->beschriftungsetzen(t);
    };
    for (const auto& [n, t] : std::initializer_list<std::pair<const char*, const std::string*>>{
             {"TVöD", &a.tvöd}, {"Weihalt", &a.weihalt}, {"Weihneu", &a.weihneu}, {"Fahne", &a.fahne},
             {"Endefahne", &a.endefahne}, {"Monateab", &a.monateab}, {"Monatebis", &a.monatebis},
             {"Endedatum", &a.endedatum}, {"AusgangStufe", &a.ausgangsstufe}, {"ErgebnisStufe", &a.ergebnisstufe},
             {"NächsterAufstieg", &a.nächsteraufstieg}, {"Resultat", &a.resultat}, {"Weihgeldalt", &a.weihgeldalt},
             {"Weihgeldneu", &a.weihgeldneu}, {"WeihSaldo", &a.weihsaldo}, {"Vorsilbe", &a.vorsilbe},
             {"Faktor", &a.faktor}, {"Garantie", &a.garantie}, {"NummerA(7)", &a.nummera[7]}})
        text(n, *t);
    for (int k = 1; k <= 7; ++k) {
        text(name("GesamtA", k), a.gesamta[k]);
        text(name("GesamtB", k), a.gesamtb[k]);
    }
    for (int k = 1; k <= 6; ++k) {
        if (auto* s = findChild<ui::Tafel*>(QString::fromStdString(name("StufeA", k))))
            s->hintergrundfarbesetzen(k == a.markiertalt ? gelb : grau);
        if (auto* s = findChild<ui::Tafel*>(QString::fromStdString(name("StufeB", k))))
            s->hintergrundfarbesetzen(k == a.markiertneu ? gelb : grau);
    }
    const auto links = [this](const char* n, int twips) {
        if (auto* w = findChild<QWidget*>(n)) dynamic_cast<ui::Steuerelement*>(w)->linkssetzen(twips);
    };
    links("Zeiger", a.zeigerlinks);
    // The flag and the guarantee note hang right of the pointer, or left of it where the window ends.
    links("Fahne", a.zeigerlinks + fahnenbreite <= achsenende ? a.zeigerlinks : a.zeigerlinks + 45 - fahnenbreite);
    links("Garantiefeld", std::min(a.zeigerlinks, achsenende - garantiebreite));
    links("Begrenzer", a.begrenzerlinks);
    links("Endefahne", std::max(0, a.begrenzerlinks - 2900));
    // Where the two flags would meet, the end's flag moves one line down.
    if (auto* e = findChild<ui::Bezeichnung*>("Endefahne"))
        if (auto* f = findChild<ui::Bezeichnung*>("Fahne"))
            e->obensetzen(e->links() < f->links() + f->breite() && f->links() < e->links() + e->breite() ? 1590 : 1350);
    künftigelegen();
    for (int k = 1; k <= 6; ++k)
        for (const char* stamm : {"NummerA", "TitelA", "EntgeltA", "LaufzeitA", "NummerB", "TitelB", "EntgeltB",
                                  "LaufzeitB", "SummeB", "ZulagenB"})
            if (auto* b = findChild<ui::Bezeichnung*>(QString::fromStdString(name(stamm, k))))
                einpassen(*b, tafeltext(a, stamm, k));
    if (auto* t = findChild<ui::Tafel*>("Faktorträger")) t->sichtbarsetzen(a.faktorträgersichtbar);
    text("Garantiehinweis", a.garantiehinweis);
    const bool hinweis = !a.garantiehinweis.empty();
    for (const char* n : {"Label(0)", "Garantie", "Label(1)"})
        if (auto* b = findChild<ui::Bezeichnung*>(n)) b->sichtbarsetzen(!hinweis);
    if (auto* b = findChild<ui::Bezeichnung*>("Garantiehinweis")) b->sichtbarsetzen(hinweis);
    if (auto* z = findChild<QWidget*>("Zeiger")) z->raise();
    if (auto* z = findChild<QWidget*>("Begrenzer")) z->raise();
}

} // namespace verdanto

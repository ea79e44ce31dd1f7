#include "insurance/umlagekassen_fenster.h"

#include "insurance/fensterbau_ansicht.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/bezeichnung.h"
#include "platform/ui/gitter.h"
#include "platform/ui/tafel.h"
#include "platform/ui/rollinhalt.h"

#include <QTimer>

namespace verdanto {

namespace {

constexpr int gitteroben = 1500;
constexpr int kopfhöhe = 500;
constexpr int monatshöhe = 280;
constexpr int summenhöhe = 320;
constexpr int gitterhöhe = kopfhöhe + 12 * monatshöhe + summenhöhe + 60;
constexpr int spaltenbreite = 1350;
constexpr int knopflinks = 14700;
constexpr int knopfbreite = 2400;

using insurance::anlegen;
using insurance::etikett;

ui::Befehlsknopf& knopf(QWidget* eltern, const char* name, const std::string& text, int links, int oben,
                        int breite, int höhe, const char* tipp = nullptr) {
    auto& k = anlegen<ui::Befehlsknopf>(eltern, name, links, oben, breite, höhe);
    k.beschriftungsetzen(text);
    if (tipp) k.tipptextsetzen(tipp);
    return k;
}

void gitterformen(ui::Gitter& g, int spalten, Farbwert hintergrund) {
    g.zeilensetzen(Umlagetabelle::zeilen);
    g.spaltensetzen(spalten);
    g.festzeilensetzen(1);
    g.festspaltensetzen(0);
    g.leerfarbesetzen(hintergrund);
    g.balkensetzen(ui::Gitterbalken::keine);
    g.setFocusPolicy(Qt::NoFocus); // a table to read, not to edit
    g.zeilenhöhesetzen(0, kopfhöhe);
    for (int r = 1; r <= 12; ++r)
        g.zeilenhöhesetzen(r, monatshöhe);
    g.zeilenhöhesetzen(13, summenhöhe);
    for (int s = 0; s < spalten; ++s)
        g.spaltenbreitesetzen(s, spaltenbreite);
}

} // namespace

Umlagekassenfenster::Umlagekassenfenster(Umlagedruck druck, Zeichenflaeche& drucker, Farbwert hintergrund,
                                         const Rechteck& platz, Wege wege, QWidget* eltern)
    : ui::Fenster(eltern), druck_(std::move(druck)), drucker_(drucker), wege_(std::move(wege)) {
    setObjectName("Umlagekassen");
    beschriftungsetzen(druck_.übersicht.titel);
    aufbauen(hintergrund);
    const Rechteck r{platz.links, platz.oben, std::max(platz.breite, 17400), std::max(platz.höhe, 8400)};
    setGeometry(eigenermassstab().rechteck(r.links, r.oben, r.breite, r.höhe));
    // Wider than a laptop's screen: there it scrolls.
    ui::rollbarmachen(*this);
    beientladen = [this] {
        if (wege_.beigeschlossen) wege_.beigeschlossen();
        return false;
    };
}

Umlagekassenfenster::~Umlagekassenfenster() = default;

void Umlagekassenfenster::aufbauen(Farbwert hintergrund) {
    const Umlageübersicht& u = druck_.übersicht;
    hintergrundfarbesetzen(hintergrund);
    auto& kasse = anlegen<ui::Tafel>(this, "ZuständigeKasse", 300, 200, 12700, 380);
    kasse.beschriftungsetzen(u.zuständigekasse);
    kasse.ausrichtungsetzen(ui::Ausrichtung::links);
    kasse.hintergrundfarbesetzen(hintergrund);
    kasse.fettsetzen(true);
    etikett(this, "Kassenamez", "", 300, 600, 100, 100).sichtbarsetzen(false);

    monatsspaltebauen(hintergrund);
    const char* überschriften[3] = {umlageüberschriftu1, umlageüberschriftu2, umlageüberschriftinsolvenz};
    const char* namen[3] = {"Label1", "Label3", "Label4"};
    for (int k = 0; k < 3; ++k) {
        const int links = 1600 + k * (3 * spaltenbreite + 300);
        auto& titel = etikett(this, namen[k], überschriften[k], links, 750, 3 * spaltenbreite - 500, 300);
        titel.fettsetzen(true);
        auto& marke = anlegen<ui::Tafel>(this, "Marke" + std::to_string(k), links + 3 * spaltenbreite - 450,
                                         720, 400, 340);
        marke.beschriftungsetzen(u.marken[static_cast<std::size_t>(k)]);
        marke.ausrichtungsetzen(ui::Ausrichtung::mitte);
        marke.innenkantesetzen(ui::Kante::vertieft);
        marke.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
        marke.fettsetzen(true);
        tabellebauen(k, links, hintergrund);
    }
    auto& fußnote = etikett(this, "Label2", umlagefußnote, 300, gitteroben + gitterhöhe + 100, 13000, 280);
    fußnote.sichtbarsetzen(u.fußnotesichtbar);

    const int unten = gitteroben + gitterhöhe + 480;
    knopf(this, "SSCommand1",
          "Die Umlagepflicht für Umlagen ist in den Stammdaten einzustellen (Icon \"Büroklammer\" in "
          "Programmzeile 1)",
          300, unten, 13600, 450)
        .beiklick = [this] { weiter(wege_.stammdaten); };
    knopf(this, "SSCommand2", u.kassenknopf, 300, unten + 520, 13600, 450).beiklick = [this] {
        weiter(wege_.kassensätze);
    };
    for (const char* name : {"SSCommand1", "SSCommand2"})
        if (auto* k = findChild<ui::Befehlsknopf*>(name))
            k->setStyleSheet("text-align: center; padding: 2px;");

    int oben = gitteroben;
    const auto rechts = [&](const char* name, const char* text, const char* tipp,
                            std::function<void()> klick) {
        knopf(this, name, text, knopflinks, oben, knopfbreite, 420, tipp).beiklick = std::move(klick);
        oben += 520;
    };
    rechts("Vorgabe", "Vorgabewerte", "Ersetzt alle Eingaben durch die Vorgabewerte der Programmversion.",
           [this] { weiter(wege_.kassensätze); });
    rechts("Vorschrift", "U1, U2 (AAG)", "Zeigt im Hilfefenster die Rechtsvorschrift.",
           [this] { wege_.link(umlagevorschriftlink()); });
    rechts("SSCommand3", "Insolvenzgeld", "Zeigt im Hilfefenster die Rechtsvorschrift.",
           [this] { wege_.link(insolvenzvorschriftlink()); });
    rechts("Hilfe", "Hilfe", "Erläutert im Hilfefenster die Funktionsweise dieses Fensters.",
           [this] { wege_.link(umlagehilfelink()); });
    rechts("Drucken", "Drucken", nullptr, [this] { umlagedrucken(drucker_, druck_); });
    rechts("Schließen", "Schließen", "Schließt das Fenster   o h n e    Änderungen zu speichern.",
           [this] { entladen(); });
}

void Umlagekassenfenster::monatsspaltebauen(Farbwert hintergrund) {
    const Umlageübersicht& u = druck_.übersicht;
    auto& g = anlegen<ui::Gitter>(this, "Flex3", 300, gitteroben, 1100, gitterhöhe);
    gitterformen(g, 1, hintergrund);
    g.spaltenbreitesetzen(0, 1050);
    for (int r = 0; r < Umlagetabelle::zeilen; ++r) {
        g.textsetzen(r, 0, u.monatsspalte[static_cast<std::size_t>(r)]);
        g.zellausrichtungsetzen(r, 0, ui::Ausrichtung::mitte);
        if (const auto farbe = umlagezellfarbe(u, r, true)) g.zellhintergrundsetzen(r, 0, *farbe);
    }
}

void Umlagekassenfenster::tabellebauen(int k, int links, Farbwert hintergrund) {
    const Umlagetabelle& t = druck_.übersicht.tabellen[static_cast<std::size_t>(k)];
    auto& g = anlegen<ui::Gitter>(this, "Flex" + std::to_string(k), links, gitteroben, 3 * spaltenbreite + 60,
                                  gitterhöhe);
    gitterformen(g, 3, hintergrund);
    for (int r = 0; r < Umlagetabelle::zeilen; ++r)
        for (int s = 0; s < 3; ++s) {
            g.textsetzen(r, s, t.zellen[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)]);
            g.zellausrichtungsetzen(r, s, r == 0 ? ui::Ausrichtung::mitte : ui::Ausrichtung::rechts);
            if (const auto farbe = umlagezellfarbe(druck_.übersicht, r, false); farbe && r > 0)
                g.zellhintergrundsetzen(r, s, *farbe);
        }
    g.sichtbarsetzen(t.pflichtig);
}

void Umlagekassenfenster::weiter(const std::function<void()>& ziel) {
    entladen();
    // After the window is gone: the next window or page opens over the main window.
    if (ziel) QTimer::singleShot(0, parentWidget() ? parentWidget() : nullptr, ziel);
}

} // namespace verdanto

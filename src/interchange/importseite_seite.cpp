#include "dialog/ordnerlisten.h"
#include "dialog/ordnerlisten_ansicht.h"
#include "dialog/seitenregister.h"
#include "dialog/tablett_fenster.h"
#include "interchange/fallseiten_ansicht.h"
#include "interchange/hisimportschreiben.h"
#include "interchange/importfehler_fenster.h"
#include "interchange/importfeldaufbau.h"
#include "interchange/importseite.h"
#include "interchange/pkoexportseite.h"

#include <QApplication>

namespace verdanto {

namespace fs = std::filesystem;

using fallseiten::beschriften;
using fallseiten::knopfsetzen;

namespace {

constexpr const char* seitentitel = "Import von Personalfällen";

// The progress label: the cases imported so far, shown at once.
class Fortschrittszeile : public Importfortschritt {
public:
    explicit Fortschrittszeile(ui::Bezeichnung& zeile) : zeile_(zeile) {}
    void fortschritt(int, const std::string& text) override { fallseiten::fortschrittzeigen(zeile_, text); }

private:
    ui::Bezeichnung& zeile_;
};

// The page's grid in twips, from the dialog's size: row height R, column width C, full width F.
struct Raster {
    int r, c, f;
    explicit Raster(const Tablett& t) : r(t.höhe() / 20), c((t.breite() - 400) / 3), f(t.breite() - 200) {}
    int spalte2() const { return c + 200; }
    int spalte3() const { return 2 * c + 300; }
};

} // namespace

Importseite::Importseite(Importseitenumgebung& u) : u_(u) {}
Importseite::~Importseite() = default;

void Importseite::aufbauen(Tablett& t) {
    const Arbeitsstand& st = u_.zustand.stand;
    const Raster g(t);
    knopfsetzen(t.befehl(1), "Hilfe", 0, 100, g.f / 2, g.r);
    knopfsetzen(t.befehl(2), "Schließen", 0, g.f / 2 + 100, g.f / 2, g.r);
    beschriften(t.zeile(0), seitentitel, g.r * 3 / 2, 100, g.f, g.r, 16);
    t.zeile(0).fettsetzen(true);
    t.zeile(0).ausrichtungsetzen(ui::Ausrichtung::mitte);
    knopfsetzen(t.befehl(3), "Importdatei suchen", 3 * g.r, 100, g.c, g.r, 10);
    beschriften(t.zeile(2), "Datensatzaufbau", 5 * g.r, 100, g.c, g.r);
    beschriften(t.zeile(3), "Importieren nach", 6 * g.r, 100, g.c, g.r);
    beschriften(t.zeile(4), "Einfügen ab Datensatz", 7 * g.r, 100, g.c, g.r);

    // The file name box reads like a display field: it holds the file last clicked and cannot be
    // typed into; a click into it passes the focus on to "Importdatei suchen".
    ui::Textfeld& datei = t.text(15);
    datei.inhaltsetzen("");
    datei.schriftgrößesetzen(12);
    datei.hintergrundfarbesetzen(t.hintergrundfarbe());
    datei.gesperrtsetzen(true);
    datei.lagesetzen(g.spalte2(), 3 * g.r, 2 * g.c, 2 * g.r);
    datei.sichtbarsetzen(true);
    datei.beifokus = [&t](ui::Fokusgrund) { t.befehl(3).fokussetzen(); };

    ui::Auswahlliste& aufbau = t.combo(0);
    {
        ui::Stumm stumm(aufbau);
        aufbau.leeren();
        for (const char* eintrag : importaufbaueinträge)
            aufbau.hinzufügen(eintrag);
    }
    aufbau.lagesetzen(g.spalte2(), 5 * g.r, g.c, g.r);
    aufbau.sichtbarsetzen(true);

    fallseiten::ebenenzeilesetzen(t.zeile(9), pkoquelltext(st), 6 * g.r, g.spalte2(), g.c, g.r * 9 / 10);

    ui::Zahlenfeld& start = t.tdbnumber(1);
    startgrenzensetzen(t);
    start.wertsetzen(1);
    start.schriftgrößesetzen(12);
    start.lagesetzen(g.spalte2(), 7 * g.r, g.c, g.r * 8 / 10);
    start.sichtbarsetzen(true);

    knopfsetzen(t.befehl(4), "Importieren", 8 * g.r, g.spalte2(), g.c, g.r);
    t.befehl(4).aktivsetzen(false);

    beschriften(t.zeile(10), "Einstellung im Hauptbildschirm", 6 * g.r, g.spalte3(), g.c, g.r);
    beschriften(t.zeile(8), "Import.dat (Aufbau siehe unten)", 5 * g.r, g.spalte3(), g.c, g.r);
    beschriften(t.zeile(6), "", 7 * g.r, g.spalte3(), g.c, g.r);
    t.zeile(6).sichtbarsetzen(false);
    beschriften(t.zeile(7), "Fertig", 8 * g.r, g.spalte3(), g.c, g.r);
    t.zeile(7).sichtbarsetzen(false);

    listen_ = std::make_unique<Ordnerlisten>(t, u_.dienste.meldungen);
    listen_->ortliste().lagesetzen(100, 8 * g.r, g.c, 11 * g.r);
    listen_->ordnerliste().lagesetzen(g.spalte2(), 8 * g.r, g.c, 11 * g.r);
    listen_->dateiliste().lagesetzen(g.spalte3(), 8 * g.r, g.c, 11 * g.r);
    listen_->orteanzeigen(startorte(u_.heim, st.datenpfad));
    listen_->ordnerzeigen(u_.heim.empty() ? st.datenpfad : u_.heim);
    listen_->beidateiwahl = [this, &t](const fs::path& gewählt) { dateiübernehmen(t, gewählt); };
    listen_->sichtbarsetzen(false);

    aufbau.listenindexsetzen(0); // the choice shows the grid of the first layout
}

void Importseite::liste(Tablett& t, int index) {
    if (index == 0) importaufbauanzeigen(t);
}

void Importseite::importaufbauanzeigen(Tablett& t) {
    const Importlayout* layout = importlayoutwahl(t.combo(0).listenindex());
    if (!layout) return;
    const Raster r(t);
    const Importaufbau aufbau = importaufbaubilden(*layout);
    ui::Gitter& g = t.gitter1();
    fallseiten::aufbaugitterfüllen(g, aufbau.zellen, Importaufbau::festezeilen, 100, 9 * r.r, r.f, 10 * r.r,
                                   u_.knopffarbe ? u_.knopffarbe() : t.hintergrundfarbe());
    if (!listen_ || !listen_->ordnerliste().sichtbar()) g.sichtbarsetzen(true);
}

// "Importdatei suchen": the lists in place of the grid, or the grid again.
void Importseite::dateiwahlumschalten(Tablett& t) {
    const bool zeigen = !listen_->ordnerliste().sichtbar();
    if (zeigen) listen_->ordnerzeigen(listen_->ordner()); // files may have come meanwhile
    listen_->sichtbarsetzen(zeigen);
    t.gitter1().sichtbarsetzen(!zeigen);
}

void Importseite::dateiübernehmen(Tablett& t, const fs::path& datei) {
    t.text(15).inhaltsetzen(datei.string());
    listen_->sichtbarsetzen(false);
    t.gitter1().sichtbarsetzen(true);
    t.befehl(4).aktivsetzen(true);
}

// The first case runs from 1 to one beyond the last case.
void Importseite::startgrenzensetzen(Tablett& t) {
    t.tdbnumber(1).grenzensetzen(1, std::max(1, u_.zustand.stand.fallanzahl + 1));
}

void Importseite::fälleimportieren(Tablett& t) {
    const Importlayout* layout = importlayoutwahl(t.combo(0).listenindex());
    if (!layout) return;
    ui::Bezeichnung& fortschritt = t.zeile(6);
    ui::Bezeichnung& fertig = t.zeile(7);
    fortschritt.beschriftungsetzen("");
    fortschritt.sichtbarsetzen(true);
    fertig.sichtbarsetzen(false);
    Fortschrittszeile anzeige(fortschritt);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Importbericht bericht =
        verdanto::fälleimportieren(u_.zustand, u_.dienste, u_.rechner, *layout, t.text(15).inhalt(),
                                   static_cast<int>(t.tdbnumber(1).wert()), anzeige);
    QApplication::restoreOverrideCursor();
    if (t.istentladen()) return;
    startgrenzensetzen(t);
    if (!bericht.importiert) return;
    fertig.sichtbarsetzen(true);
    if (!bericht.korrekturen.empty()) {
        // The list of corrections stays when the dialog closes: it belongs to the main window.
        auto* fenster = new Importfehler(bericht.korrekturen, u_.fehlerwege, t.parentWidget());
        // Shown without taking the focus: the page closes when another window is activated, and so
        // stays open with its progress and "Fertig" until the user turns to the list.
        fenster->setAttribute(Qt::WA_ShowWithoutActivating);
        fenster->show();
        fenster->raise();
    }
}

void Importseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 1:
        if (u_.hilfe) u_.hilfe("111", "68");
        break;
    case 2:
        t.entladen();
        break;
    case 3:
        dateiwahlumschalten(t);
        break;
    case 4:
        fälleimportieren(t);
        break;
    default:
        break;
    }
}

void importseiteeintragen(Seitenregister& r, Importseitenumgebung& u) {
    r.eintragen(importseitencode, [&u] { return std::make_unique<Importseite>(u); });
}

} // namespace verdanto

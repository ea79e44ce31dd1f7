/*
 * Lays out and runs the dialog page of the case export. aufbauen must come first: it places the
 * controls, presets folder and start number and creates listen_, which the folder and layout
 * buttons use. knopf then leads each button to its action. An export takes folder and start number
 * from the controls at that moment and the rest through u_, and ends with either an error message
 * or the path of the finished file. The folder lists and the layout grid overlap on the page, so
 * ordnerlistenzeigen shows them in turn.
 */
#include "basis/dateien.h"
#include "calc/fortschreibung.h"
#include "dialog/ordnerlisten.h"
#include "dialog/ordnerlisten_ansicht.h"
#include "dialog/seitenregister.h"
#include "dialog/tablett_fenster.h"
#include "interchange/fallseiten_ansicht.h"
#include "interchange/pkoexport.h"
#include "interchange/pkoexportseite.h"

#include <QApplication>

#include <cmath>

namespace verdanto {

namespace fs = std::filesystem;

using fallseiten::beschriften;
using fallseiten::knopfsetzen;

namespace {

constexpr int höchstestartnummer = 32767; // case numbers are 16-bit
constexpr const char* seitentitel = "EXPORT von Personalfällen";

// The progress label: the cases written so far, shown at once.
class Fortschrittszeile : public Fortschrittsanzeige {
public:
    explicit Fortschrittszeile(ui::Bezeichnung& zeile) : zeile_(zeile) {}
    // The qualifier is needed: inside the class the plain name would find this member itself and
    // not the helper.
    void fortschrittzeigen(const std::string& text) override { fallseiten::fortschrittzeigen(zeile_, text); }

private:
    ui::Bezeichnung& zeile_;
};

// Row unit h, column unit t and full width W of the page, from the dialog's size.
struct Raster {
    int h, t, w;
    // Three columns, the gaps between them and both margins, each 100 wide, fill the width: for
    // 10000, t is 3200, the columns start at 100, 3400 and 6700, and the last ends at 9900, which
    // is also 100 + w.
    explicit Raster(const Tablett& tablett)
        : h(tablett.höhe() / 20), t(static_cast<int>(std::lround((tablett.breite() - 400) / 3.0))),
          w(tablett.breite() - 200) {}
};

} // namespace

Pkoexportseite::Pkoexportseite(Pkoexportumgebung& u) : u_(u) {}
// Defined here because the header only declares Ordnerlisten, and deleting listen_ needs the
// complete type.
Pkoexportseite::~Pkoexportseite() = default;

void Pkoexportseite::aufbauen(Tablett& t) {
    const Arbeitsstand& st = u_.zustand.stand;
    const Raster r(t);
    // knopfsetzen and beschriften take the top before the left, lagesetzen the left before the
    // top.
    knopfsetzen(t.befehl(1), "Hilfe", 0, 100, r.w / 2, r.h, 12, true);
    knopfsetzen(t.befehl(2), "Schließen", 0, r.w / 2 + 100, r.w / 2, r.h, 12, true);
    // The title fills the row between the two rows of buttons (it would run under the lower one).
    beschriften(t.zeile(0), seitentitel, r.h, 100, r.w, r.h, 16);
    t.zeile(0).fettsetzen(true);
    t.zeile(0).ausrichtungsetzen(ui::Ausrichtung::mitte);
    knopfsetzen(t.befehl(5), "Datensatz anzeigen", 2 * r.h, 100, r.t, r.h);
    knopfsetzen(t.befehl(3), "Speicherort bestimmen", 2 * r.h, r.t + 100, r.t, r.h);
    knopfsetzen(t.befehl(4), "Exportieren", 2 * r.h, 2 * r.t + 100, r.t, r.h);
    beschriften(t.zeile(2), "Datensatzaufbau", 5 * r.h, 100, r.t, r.h);
    beschriften(t.zeile(3), "Exportieren aus", 6 * r.h, 100, r.t, r.h);
    beschriften(t.zeile(4), "Ab Datensatz", 7 * r.h, 100, r.t, r.h);

    ui::Textfeld& ordner = t.text(15);
    ordner.inhaltsetzen(pkovorgabeordner(st));
    ordner.schriftgrößesetzen(12);
    ordner.hintergrundfarbesetzen(t.hintergrundfarbe());
    ordner.lagesetzen(r.t + 200, 3 * r.h, 2 * r.t, 2 * r.h);
    ordner.sichtbarsetzen(true);

    ui::Auswahlliste& aufbau = t.combo(0);
    {
        ui::Stumm stumm(aufbau);
        aufbau.leeren();
        aufbau.hinzufügen("HIS ab  2007 (mit TVöD / TV-L)");
        aufbau.hinzufügen("HIS bis 2006 (ohne TVöD ( TV-L)");
    }
    aufbau.lagesetzen(r.t + 200, 5 * r.h, r.t, r.h);
    aufbau.sichtbarsetzen(true);

    fallseiten::ebenenzeilesetzen(t.zeile(9), pkoquelltext(st), 6 * r.h, r.t + 200, r.t, r.h * 9 / 10);

    ui::Zahlenfeld& start = t.tdbnumber(1);
    start.grenzensetzen(1, höchstestartnummer);
    start.wertsetzen(1);
    start.schriftgrößesetzen(12);
    start.lagesetzen(r.t + 200, 7 * r.h, r.t, r.h * 8 / 10);
    start.sichtbarsetzen(true);

    beschriften(t.zeile(10), "Einstellung im Hauptbildschirm", 6 * r.h, 2 * r.t + 300, r.t, r.h);
    beschriften(t.zeile(6), "", 7 * r.h, 2 * r.t + 300, r.t, r.h);
    t.zeile(6).sichtbarsetzen(false);
    // "Fertig" with the file written: the label ends at the right edge and reaches as far left as
    // the path needs.
    beschriften(t.zeile(7), "Fertig", 8 * r.h, 100, r.w, r.h);
    t.zeile(7).ausrichtungsetzen(ui::Ausrichtung::rechts);
    t.zeile(7).sichtbarsetzen(false);
    beschriften(t.zeile(8), "PKO_Datum_Zeit.txt (s.u.)", 5 * r.h, 2 * r.t + 300, r.t, r.h);

    listen_ = std::make_unique<Ordnerlisten>(t, u_.meldungen);
    listen_->ortliste().lagesetzen(100, 8 * r.h, r.t, 11 * r.h);
    listen_->ordnerliste().lagesetzen(r.t + 200, 8 * r.h, r.t, 11 * r.h);
    listen_->orteanzeigen(startorte(u_.heim, st.datenpfad));
    listen_->ordnerzeigen(st.userpfad());
    // Only the text box receives the chosen folder, and the export reads it from there. t is held
    // by reference, so it must outlive this callback.
    listen_->beiordnerwahl = [&t](const fs::path& gewählt) {
        t.text(15).inhaltsetzen((gewählt / "").string());
    };
    listen_->sichtbarsetzen(false);

    {
        // The first entry is set within the Stumm scope; the direct call below then fills the
        // grid, after the lists that overlap it were hidden.
        ui::Stumm stumm(aufbau);
        aufbau.listenindexsetzen(0);
    }
    exportaufbauanzeigen(t); // what choosing the first entry shows
}

void Pkoexportseite::liste(Tablett& t, int index) {
    // Both layouts name the one file the export writes.
    if (index == 0) exportaufbauanzeigen(t);
}

void Pkoexportseite::exportaufbauanzeigen(Tablett& t) {
    const Raster r(t);
    const auto zeilen = pkoaufbauzeilen();
    ui::Gitter& g = t.gitter1();
    // knopffarbe may be empty, and calling an empty std::function throws, hence the test and the
    // dialog's background as substitute.
    fallseiten::aufbaugitterfüllen(g, zeilen, 3, 100, 9 * r.h, r.w, 10 * r.h,
                                   u_.knopffarbe ? u_.knopffarbe() : t.hintergrundfarbe());
    g.zeilenhöhesetzen(0, 350);
    g.zeilenhöhesetzen(1, 300);
    for (int zeile = 0; zeile < static_cast<int>(zeilen.size()); ++zeile) {
        for (int spalte = 0; spalte < 3; ++spalte) {
            g.zellfettsetzen(zeile, spalte, false);
            // Column 0 keeps the size it has; 12 goes only to the third column of the three head
            // rows, so cell (2, 2) gets 12 and (3, 2) gets 10.
            if (spalte > 0) g.zellschriftgrößesetzen(zeile, spalte, spalte == 2 && zeile < 3 ? 12 : 10);
        }
    }
    g.sichtbarsetzen(true);
}

void Pkoexportseite::ordnerlistenzeigen(Tablett& t, bool zeigen) {
    listen_->sichtbarsetzen(zeigen);
    if (zeigen)
        t.gitter1().sichtbarsetzen(false);
    else
        exportaufbauanzeigen(t);
}

void Pkoexportseite::fälleexportieren(Tablett& t) {
    Programmzustand& z = u_.zustand;
    ui::Bezeichnung& fortschritt = t.zeile(6);
    ui::Bezeichnung& fertig = t.zeile(7);
    // The labels are reset before the run, so a failed export does not leave the path of an
    // earlier one on show.
    fortschritt.beschriftungsetzen("");
    fortschritt.sichtbarsetzen(true);
    fertig.sichtbarsetzen(false);
    Fortschrittszeile anzeige(fortschritt);
    const int start = static_cast<int>(t.tdbnumber(1).wert());
    // Qt stacks override cursors, so this call needs its restore below; that comes before the
    // message, which thus appears with the normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The qualifier reaches the free function, as the member of the same name hides it here.
    const Pkoexportergebnis e =
        verdanto::fälleexportieren(z.dateien, z.parameter, z.stand.arbeitsjahr, z.stand.fallanzahl,
                                   pfadlesen(t.text(15).inhalt()), start, u_.uhr, anzeige);
    QApplication::restoreOverrideCursor();
    if (!e.fehler.empty()) {
        u_.meldungen.meldung(e.fehler, Knoepfe::ok, Symbol::kritisch, seitentitel);
        return;
    }
    fertig.beschriftungsetzen("Fertig: " + e.datei.string());
    fertig.tipptextsetzen(e.datei.string());
    fertig.sichtbarsetzen(true);
}

void Pkoexportseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 1:
        if (u_.hilfe) u_.hilfe("111", "68");
        break;
    case 2:
        t.entladen();
        break;
    case 3:
        ordnerlistenzeigen(t, !listen_->ordnerliste().sichtbar());
        break;
    case 4:
        fälleexportieren(t);
        break;
    case 5:
        ordnerlistenzeigen(t, false);
        break;
    default:
        break;
    }
}

void pkoexportseiteeintragen(Seitenregister& r, Pkoexportumgebung& u) {
    // Each call makes a new page that keeps a reference to u, so u must outlive the register entry
    // and the pages made from it.
    r.eintragen(pkoexportseitencode, [&u] { return std::make_unique<Pkoexportseite>(u); });
}

} // namespace verdanto

/*
 * Builds a dialog page that shows a year's church-tax values per state in a grid and stores them
 * on closing. The page keeps no copy of the values: they go from the year parameters into the grid
 * as text, are edited there and are read back from the cells. Closing checks the grid first, so
 * one bad cell keeps the page open and nothing is written. Restoring the defaults refills the grid
 * afterwards. The selected option decides the colours in the row of the case's state and is stored
 * with the values.
 */
#include "insurance/kirchensteuer_seite.h"

#include "basis/textfeld.h"
#include "dialog/gitterraster_ansicht.h"
#include "dialog/tablett_fenster.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <variant>

namespace verdanto {

namespace {

constexpr int gitterzeilen = kirchensteuererstezeile + kirchensteuerländer;

// gitterformen copies kirchensteuererstezeile rows and kirchensteuerspalten + 1 columns out of
// this array, so its two sizes must not fall below those numbers.
constexpr const char* kopftexte[5][6] = {
    {"Bundesland", "Kirchensteuer-", "Kappung", "Steuersatz bei pauschaler", "Steuersatz bei pauschaler",
     "Mindest-"},
    {"", "satz", "in % des zu", "Lohnsteuer bei Erhebung", "Lohnsteuer bei Erhebung", "betrag"},
    {"", "", "versteuernden", "von   a l l e n", "nur von den", "monatlich"},
    {"", "", "Einkommens", "Bediensteten", "Konfessionsang.", ""},
    {"", "%", "% ", "%", "%", "Euro"},
};

int linkerrand(const Tablett& t) {
    return static_cast<int>(std::lround(t.breite() / 2.0 - 2200));
}

// The grid is 11000 twips wide where the dialog has room (column 0 2400, the others 1700). In a
// narrower dialog, as in the main window's normal size, it keeps to the dialog, the state names keep
// their room and the value columns share the rest, so that nothing needs a scroll bar.
void gitterformen(ui::Gitter& g, int dialogbreite) {
    g.zeilensetzen(gitterzeilen);
    g.spaltensetzen(1 + kirchensteuerspalten);
    g.festzeilensetzen(kirchensteuererstezeile);
    g.festspaltensetzen(1);
    for (int z = 0; z < gitterzeilen; ++z)
        g.zeilenhöhesetzen(z, 300);
    const int breite = std::clamp(dialogbreite - 200, 6000, 11000);
    // Measured in the grid's own font, since a larger font could need more than 2400 twips; the 12
    // added pixels leave space beside the name.
    const int namen = std::max(
        2400,
        g.massstab().twips(g.fontMetrics().horizontalAdvance(QStringLiteral("Mecklenburg-Vorpommern")) + 12));
    // A dialog of 9000 gives a breite of 8800. With a name column of 2400, five value columns then
    // get (8800 - 2400 - 120) / 5 = 1256 twips.
    const int werte = std::min(1700, (breite - namen - 120) / kirchensteuerspalten);
    g.spaltenbreitesetzen(0, namen);
    for (int s = 1; s <= kirchensteuerspalten; ++s) {
        g.spaltenbreitesetzen(s, werte);
        g.spaltenausrichtungsetzen(s, ui::Ausrichtung::mitte);
    }
    g.verbindensetzen(true);
    for (int z = 0; z <= 2; ++z)
        g.zeileverbindensetzen(z, true);
    for (int z = 0; z < kirchensteuererstezeile; ++z)
        for (int s = 0; s <= kirchensteuerspalten; ++s)
            g.textsetzen(z, s, kopftexte[z][s]);
    g.lagesetzen(100, 600, std::min(breite, namen + kirchensteuerspalten * werte + 30), 6700);
}

// oben comes before links here, while lagesetzen takes links first; swapped arguments would
// compile and misplace the button.
void knopfsetzen(ui::Befehlsknopf& k, const std::string& text, int oben, int links, int breite) {
    k.beschriftungsetzen(text);
    k.lagesetzen(links, oben, breite, 400);
    k.schriftgrößesetzen(12);
    k.sichtbarsetzen(true);
}

// The options reach up to the buttons at most; when a caption does not fit in 12 points, both get
// the size at which it fits rather than being cut.
void optionenlegen(ui::Optionsknopf& a, ui::Optionsknopf& b, int rechterrand) {
    const int breite = std::max(5500, rechterrand - 200);
    // The size carries over from the first option to the second, so it can only shrink: if a fits
    // at 11 and b at 10, both end at 10. At 8 the loop gives up, whether or not the caption fits.
    double punkte = 12;
    for (ui::Optionsknopf* o : {&a, &b}) {
        o->lagesetzen(200, o == &a ? 7450 : 7800, breite, 400);
        for (; punkte > 8; punkte -= 1) {
            o->schriftgrößesetzen(punkte);
            if (o->massstab().twips(o->sizeHint().width()) <= breite) break;
        }
    }
    a.schriftgrößesetzen(punkte);
    b.schriftgrößesetzen(punkte);
    a.sichtbarsetzen(true);
    b.sichtbarsetzen(true);
}

} // namespace

void Kirchensteuerseite::aufbauen(Tablett& t) {
    const Programmzustand& z = u_.zustand;
    const int x0 = linkerrand(t);

    ui::Bezeichnung& titel = t.zeile(0);
    titel.lagesetzen(x0, 100, std::max(6000, t.breite() - x0 - 100), 400);
    titel.schriftgrößesetzen(14);
    titel.fettsetzen(true);
    titel.beschriftungsetzen("Vorgabewerte für die Kirchensteuer " + std::to_string(z.stand.arbeitsjahr));
    titel.sichtbarsetzen(true);

    ui::Gitter& g = t.gitter1();
    gitterformen(g, t.breite());
    for (int land = 0; land < kirchensteuerländer; ++land)
        g.textsetzen(land + kirchensteuererstezeile, 0,
                     u_.landname ? std::string(rechtstrimmen(u_.landname(land))) : std::string());
    gitterfüllen(t);
    g.zeilesetzen(kirchensteuererstezeile);
    g.spaltesetzen(1);
    g.sichtbarsetzen(true);

    // The captions must be set before optionenlegen, which measures them through sizeHint.
    t.opt(0).beschriftungsetzen("Pauschsteuer nur von Konfessionsangehörigen");
    t.opt(1).beschriftungsetzen("Pauschsteuer von allen Bediensteten");
    optionenlegen(t.opt(0), t.opt(1), x0 + 2400);
    wahlzeigen(t);

    knopfsetzen(t.befehl(1), "Hilfe", 7500, x0 + 2500, 1500);
    knopfsetzen(t.befehl(2), "Vorgaben", 7500, x0 + 4200, 1700);
    knopfsetzen(t.befehl(3), "Schließen", 7500, x0 + 6100, 1500);
    knopfsetzen(t.befehl(4), "Informationen zur Kirchensteuer", 8000, x0 + 2500, 5100);
    t.befehl(3).fokussetzen();
}

void Kirchensteuerseite::gitterfüllen(Tablett& t) {
    ui::Gitter& g = t.gitter1();
    // The texts come from the table in memory, so whatever was typed and not yet stored is
    // overwritten.
    const Kirchensteuerzellen zellen = kirchensteuerzellen(u_.zustand.parameter);
    for (int land = 0; land < kirchensteuerländer; ++land)
        for (int s = 1; s <= kirchensteuerspalten; ++s)
            g.textsetzen(land + kirchensteuererstezeile, s,
                         zellen[static_cast<std::size_t>(land)][static_cast<std::size_t>(s - 1)]);
}

// The options show the choice of the record; the case's row follows it without a click event.
void Kirchensteuerseite::wahlzeigen(Tablett& t) {
    // -1 stands for church members only; any other value selects the second option. Because the
    // options are set silently, option() does not run, and hervorheben has to be called here.
    const bool nurkonfession = u_.zustand.parameter.aktkirchensteuervorgabe.pauschsteuerwahl == -1;
    {
        ui::Stumm still0(t.opt(0));
        ui::Stumm still1(t.opt(1));
        t.opt(nurkonfession ? 0 : 1).wertsetzen(true);
    }
    hervorheben(t);
}

void Kirchensteuerseite::hervorheben(Tablett& t) {
    const std::optional<int> zeile = kirchensteuerfallzeile(u_.zustand.rechnung.zeilenauswahl[2]);
    if (!zeile) return;
    const bool nurkonfession = t.opt(0).wert();
    ui::Gitter& g = t.gitter1();
    // Repaints the value cells of the row together, so the column that was white under the other
    // option turns green again.
    for (int s = 1; s <= kirchensteuerspalten; ++s)
        g.zellhintergrundsetzen(*zeile, s, kirchensteuerzellfarbe(s, nurkonfession));
}

void Kirchensteuerseite::knopf(Tablett& t, int nummer) {
    switch (nummer) {
    case 1:
        if (u_.hilfe) u_.hilfe("111", "20290");
        break;
    case 2:
        vorgaben(t);
        break;
    case 3:
        schliessen(t);
        break;
    case 4:
        if (u_.hilfe) u_.hilfe("500", kirchensteuerinformationsseite);
        break;
    default:
        break;
    }
}

void Kirchensteuerseite::option(Tablett& t, int index) {
    if (index == 0 || index == 1) hervorheben(t);
}

void Kirchensteuerseite::gitterklick(Tablett& t, int zeile, int spalte) {
    if (!t.isVisible()) return;
    Gitterraster raster(t.gitter1());
    eingabe_.klick(raster, zeile, spalte);
}

void Kirchensteuerseite::gitterzeichen(Tablett& t, int& zeichen) {
    Gitterraster raster(t.gitter1());
    eingabe_.zeichen(raster, zeichen);
}

// The defaults change only the year the page shows, so they are written at once.
void Kirchensteuerseite::vorgaben(Tablett& t) {
    Programmzustand& z = u_.zustand;
    // The call updates the file and the parameters, so refilling the grid afterwards shows the
    // stored state and drops unsaved typing. For a year outside the programme's range it writes
    // nothing, and the grid falls back to the values in memory.
    kirchensteuervorgabenspeichern(z.parameter, z.dateien.kirchensteuer(), z.stand.arbeitsjahr);
    gitterfüllen(t);
    wahlzeigen(t);
}

void Kirchensteuerseite::schliessen(Tablett& t) {
    Programmzustand& z = u_.zustand;
    ui::Gitter& g = t.gitter1();
    // Column 4 is read along with the others, but the check skips it, as it repeats column 1.
    Kirchensteuerzellen zellen;
    for (int land = 0; land < kirchensteuerländer; ++land)
        for (int s = 1; s <= kirchensteuerspalten; ++s)
            zellen[static_cast<std::size_t>(land)][static_cast<std::size_t>(s - 1)] =
                g.text(land + kirchensteuererstezeile, s);
    const auto geprüft = kirchensteuerzellenprüfen(zellen, u_.landname);
    if (const auto* fehler = std::get_if<Kirchensteuerfehler>(&geprüft)) {
        u_.meldungen.meldung(fehler->meldung, Knoepfe::ok, Symbol::ausruf, kirchensteuermeldungstitel);
        // The cell stays where the user can mend it.
        g.zeilesetzen(fehler->land + kirchensteuererstezeile);
        // land counts from 0 and needs the heading rows added; spalte is already a grid column.
        g.spaltesetzen(fehler->spalte);
        g.fokussetzen();
        return;
    }
    kirchensteuerspeichern(z.parameter, z.dateien.kirchensteuer(), z.stand.arbeitsjahr,
                           std::get<Kirchensteuerwerte>(geprüft), t.opt(0).wert());
    t.entladen();
}

// The lambda keeps a reference to u, and the page it creates keeps one too, so u must outlive the
// register and its pages; a temporary would dangle.
void kirchensteuerseiteeintragen(Seitenregister& r, const Kirchensteuerumgebung& u) {
    r.eintragen(kirchensteuerseitencode, [&u] { return std::make_unique<Kirchensteuerseite>(u); });
}

} // namespace verdanto

#include "reports/annual/aguebersichtdruck.h"

#include "basis/textfeld.h"
#include "basis/zahlrunden.h"
#include "reports/annual/spaltendruck.h"

#include <array>

namespace verdanto {

namespace {

constexpr int kopfspalte = 8;
constexpr int namensmitte = 52;
constexpr int tabellenspalte = 10;      // the month labels and the rules
constexpr std::size_t regellänge = 153; // columns 10 to 162
constexpr int kostenstellenspalte = 149;
constexpr int kostenstellen = 10; // grid column of the cost centres

enum class Stück { feld, strich };

// One item of a table line: a grid column's field ending in `spalte`, or a bar in `spalte`.
struct Posten {
    Stück art;
    int spalte;
    int gitterspalte = 0;
    bool fett = false;
};

constexpr Posten feld(int gitterspalte, int ende, bool fett = false) {
    return {Stück::feld, ende, gitterspalte, fett};
}
constexpr Posten strich(int spalte) {
    return {Stück::strich, spalte, 0, true};
}

// Block 1 frames the gross pay and the payout, block 2 the personnel cost and the total cost.
constexpr std::array<Posten, 15> block1posten = {{
    strich(18),
    feld(1, 33),
    feld(2, 47),
    feld(3, 59),
    strich(61),
    feld(4, 73, true),
    strich(75),
    feld(5, 89),
    feld(6, 102),
    feld(7, 116),
    feld(8, 128),
    strich(130),
    feld(9, 145, true),
    strich(147),
    feld(10, 162),
}};
constexpr std::array<Posten, 14> block2posten = {{
    strich(18),
    feld(1, 33),
    feld(2, 47),
    feld(3, 59),
    feld(4, 73),
    strich(75),
    feld(5, 89, true),
    strich(91),
    feld(6, 102),
    feld(7, 116),
    feld(8, 128),
    strich(130),
    feld(9, 145, true),
    strich(147),
}};

struct Block {
    int erste;
    int letzte;
    std::array<int, 2> regelvor; // a rule before these rows; the second row itself is left out
};
constexpr Block block1{0, 18, {5, 17}};
constexpr Block block2{21, 39, {26, 38}};

std::string zelle(const Jahresraster& r, int zeile, int spalte) {
    return r.hatzelle(zeile, spalte) ? r.text(zeile, spalte) : std::string();
}

void regeldrucken(Zeichenflaeche& f) {
    f.fontbold(false);
    f.spaltesetzen(tabellenspalte);
    f.zeiledrucken(std::string(regellänge, '_'));
}

void postendrucken(Zeichenflaeche& f, const Jahresraster& r, int zeile, const Posten& p) {
    f.fontbold(p.fett);
    if (p.art == Stück::strich)
        abspaltedrucken(f, p.spalte, "|");
    else
        bisspaltedrucken(f, p.spalte, trimmen(zelle(r, zeile, p.gitterspalte)));
}

template <std::size_t N>
void tabellenzeiledrucken(Zeichenflaeche& f, const Jahresraster& r, int zeile,
                          const std::array<Posten, N>& posten) {
    f.fontbold(true);
    abspaltedrucken(f, tabellenspalte, zelle(r, zeile, 0));
    for (const Posten& p : posten)
        postendrucken(f, r, zeile, p);
}

template <std::size_t N>
void blockdrucken(Zeichenflaeche& f, const Jahresraster& r, const Block& b,
                  const std::array<Posten, N>& posten, bool mitkostenstellen) {
    for (int zeile = b.erste; zeile <= b.letzte; ++zeile) {
        if (zeile == b.regelvor[0] || zeile == b.regelvor[1]) regeldrucken(f);
        if (zeile == b.regelvor[1]) continue;
        tabellenzeiledrucken(f, r, zeile, posten);
        if (mitkostenstellen) {
            // The cost-centre names stand as the list holds them, from the left of their field.
            f.fontbold(false);
            abspaltedrucken(f, kostenstellenspalte, zelle(r, zeile, kostenstellen));
        }
        f.zeilenende();
    }
    regeldrucken(f);
}

void titeldrucken(Zeichenflaeche& f, const std::string& titel) {
    f.spaltesetzen(kopfspalte);
    f.zeiledrucken(titel);
}

// The case name centred on column 52: it starts half its length before, a half going to the even
// column.
int namensanfang(std::string_view name) {
    return static_cast<int>(rundenhalbgerade(namensmitte - static_cast<double>(zeichenzahl(name)) / 2));
}

void kopfdrucken(Zeichenflaeche& f, const Agübersichtdruck& d) {
    f.fontname("Arial");
    f.fontsize(8);
    f.fontbold(true);
    titeldrucken(f, getrimmt(d.dienstherr));
    f.fontbold(false);
    titeldrucken(f, getrimmt(d.abrechnungsstelle));
    f.fontsize(14);
    f.fontbold(true);
    const std::string name(trimmen(d.fallname));
    f.spaltesetzen(namensanfang(name));
    f.zeiledrucken(name);
    f.zeilenende();
}

void tabellenschrift(Zeichenflaeche& f) {
    f.fontbold(false);
    f.fontname("Courier New");
    f.fontsize(8);
}

} // namespace

std::string blocktitelzusatz(bool monateeinzeln) {
    return monateeinzeln ? " (Monate einzeln) in EURO" : " (Monate akkumuliert) in EURO";
}

void AG_Übersicht2(Zeichenflaeche& f, const Agübersichtdruck& d) {
    f.ausrichtung(Ausrichtung::querformat);
    f.scalemode(Masseinheit::twip);
    f.forecolor(schwarz);
    f.fontitalic(false);
    f.fontunderline(false);
    kopfdrucken(f, d);
    const std::string jahr = std::to_string(d.arbeitsjahr);
    const std::string zusatz = blocktitelzusatz(d.monateeinzeln);

    f.fontsize(12);
    titeldrucken(f, "1. Monatsgehälter des Jahres " + jahr + zusatz);
    tabellenschrift(f);
    regeldrucken(f);
    f.zeilenende();
    blockdrucken(f, d.raster, block1, block1posten, false);
    f.zeilenende();
    f.zeilenende();

    f.fontname("Arial");
    f.fontsize(12);
    f.fontbold(true);
    titeldrucken(f, "2. Arbeitgeberaufwand " + jahr + zusatz);
    tabellenschrift(f);
    regeldrucken(f);
    f.zeilenende();
    blockdrucken(f, d.raster, block2, block2posten, true);
    f.dokumentbeenden();
}

} // namespace verdanto

#include "reports/costs/kostenlistendruck.h"

#include "basis/textfeld.h"

namespace verdanto {

namespace {

constexpr int regel = 170;
constexpr double namensanfang = 400;    // twips: the case name
constexpr std::size_t namenslänge = 14; // characters of the case name that fit before the amounts

// Cost columns 3 to 10 by their field's first column; columns 11 + 12 follow at 156.
constexpr std::array<int, 8> feldanfänge = {33, 49, 62, 78, 94, 110, 126, 142};
constexpr int letztesfeld = 156;

// Column 2 from `erstesfeld` on, columns 3 to 10, and columns 11 + 12 as one plain number; the line
// ends.
void beträgedrucken(Zeichenflaeche& f, const Kostenrasterzeile& z, int erstesfeld) {
    f.fontname("Courier New");
    kostenfelddrucken(f, erstesfeld, z.texte[kostenspalte::beamtenbezüge]);
    for (std::size_t i = 0; i < feldanfänge.size(); ++i)
        kostenfelddrucken(f, feldanfänge[i], z.texte[kostenspalte::angestelltenvergütung + i]);
    kostenfelddrucken(f, letztesfeld, sachundgemeinkosten(z.werte));
    f.zeilenende();
}

void falldrucken(Zeichenflaeche& f, const Kostenrasterzeile& z) {
    f.fontname("Arial");
    f.fontbold(false);
    f.textdrucken(std::to_string(z.fallnummer));
    f.currentx(namensanfang);
    f.textdrucken(zeichenkuerzen(rechtstrimmen(z.texte[1]), namenslänge));
    beträgedrucken(f, z, 18);
}

void summedrucken(Zeichenflaeche& f, const Kostenrasterzeile& z) {
    f.fontbold(false);
    kostenregeldrucken(f, regel);
    f.fontname("Arial");
    f.fontbold(true);
    f.textdrucken("Summe");
    beträgedrucken(f, z, 17);
}

} // namespace

void kostenstellendrucken(Zeichenflaeche& f, const Kostendruckdaten& d) {
    kostenzeilendrucken(f, d, Kostenlistenart::gehälter,
                        {[&f](const Kostenrasterzeile& z) { falldrucken(f, z); },
                         [&f](const Kostenrasterzeile& z) { summedrucken(f, z); },
                         [&f](const Kostenrasterzeile& z, bool seitenwechsel) {
                             f.fontname("Arial");
                             f.fontbold(seitenwechsel);
                             f.zeiledrucken(rechtstrimmen(z.texte[1]));
                             f.fontname("Courier New");
                         }});
}

void gesamtsummedrucken(Zeichenflaeche& f, const Kostendruckdaten& d) {
    kostengesamtsummedrucken(f, regel, [&] { beträgedrucken(f, d.gesamtsumme, 18); });
}

void gehälterlistedrucken(Zeichenflaeche& f, const Kostendruckdaten& d) {
    f.ausrichtung(Ausrichtung::querformat);
    f.forecolor(schwarz);
    f.fontitalic(false);
    f.fontunderline(false);
    kostenstellentitel(f, d, Kostenlistenart::gehälter, d.seitenwechsel ? ersteüberschrift(d) : nullptr);
    kostenstellendrucken(f, d);
    if (einekostenstelle(d))
        f.dokumentbeenden();
    else
        gesamtsummedrucken(f, d);
}

} // namespace verdanto

#include "reports/costs/leistungsentgeltdruck.h"

#include "basis/textfeld.h"

namespace verdanto {

namespace {

namespace sp = kostenspalte;
constexpr int regel = 105;
constexpr double namensanfang = 400; // twips

void beamtenpaardrucken(Zeichenflaeche& f, const Kostenrasterzeile& z) {
    kostenfelddrucken(f, 42, z.texte[sp::beamtenbezüge]);
    kostenfelddrucken(f, 57, z.texte[sp::leistungsentgeltbeamte]);
}

void tarifpaardrucken(Zeichenflaeche& f, const Kostenrasterzeile& z) {
    kostenfelddrucken(f, 77, z.texte[sp::angestelltenvergütung]);
    kostenfelddrucken(f, 92, z.texte[sp::leistungsentgelttarif]);
}

// A case prints each pair it has pay in; its performance pay is split by the months of either
// kind, so the case rows add up to the sums of their cost centre.
void falldrucken(Zeichenflaeche& f, const Kostenrasterzeile& z) {
    f.fontname("Arial");
    f.fontbold(false);
    f.textdrucken(std::to_string(z.fallnummer));
    f.currentx(namensanfang);
    f.textdrucken(rechtstrimmen(z.texte[1]));
    f.fontname("Courier New");
    if (z.werte[sp::beamtenbezüge] != 0) beamtenpaardrucken(f, z);
    if (z.werte[sp::angestelltenvergütung] != 0) tarifpaardrucken(f, z);
    f.zeilenende();
}

void summenzeiledrucken(Zeichenflaeche& f, const Kostenrasterzeile& z) {
    f.fontname("Courier New");
    beamtenpaardrucken(f, z);
    tarifpaardrucken(f, z);
    f.zeilenende();
}

void summedrucken(Zeichenflaeche& f, const Kostenrasterzeile& z) {
    f.fontbold(false);
    kostenregeldrucken(f, regel);
    f.fontname("Arial");
    f.fontbold(true);
    f.textdrucken("Summe");
    summenzeiledrucken(f, z);
}

} // namespace

// A heading of its own page stays in bold Arial for the rows; otherwise a blank line comes before it.
void lekostenstellendrucken(Zeichenflaeche& f, const Kostendruckdaten& d) {
    kostenzeilendrucken(f, d, Kostenlistenart::leistungsentgelt,
                        {[&f](const Kostenrasterzeile& z) { falldrucken(f, z); },
                         [&f](const Kostenrasterzeile& z) { summedrucken(f, z); },
                         [&f](const Kostenrasterzeile& z, bool seitenwechsel) {
                             f.fontname("Arial");
                             f.fontbold(seitenwechsel);
                             if (!seitenwechsel) f.zeilenende();
                             f.zeiledrucken(rechtstrimmen(z.texte[1]));
                             if (!seitenwechsel) f.fontname("Courier New");
                         }});
}

void legesamtsummedrucken(Zeichenflaeche& f, const Kostendruckdaten& d) {
    kostengesamtsummedrucken(f, regel, [&] { summenzeiledrucken(f, d.gesamtsumme); });
}

// The head needs a landscape page: the date stands at column 90 in 12 point.
void leistungsentgeltlistedrucken(Zeichenflaeche& f, const Kostendruckdaten& d) {
    f.ausrichtung(Ausrichtung::querformat);
    f.forecolor(schwarz);
    f.fontitalic(false);
    f.fontunderline(false);
    kostenstellentitel(f, d, Kostenlistenart::leistungsentgelt,
                       d.seitenwechsel ? ersteüberschrift(d) : nullptr);
    lekostenstellendrucken(f, d);
    if (einekostenstelle(d))
        f.dokumentbeenden();
    else
        legesamtsummedrucken(f, d);
}

} // namespace verdanto

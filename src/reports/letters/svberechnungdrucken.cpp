#include "reports/letters/svberechnungdrucken.h"

#include "basis/textfeld.h"
#include "reports/payprintout/druckhilfen.h"

namespace verdanto {

namespace {

constexpr double datumx = 7700; // also the liability text and the right signature
constexpr double betragx = 5500;

void bezügedrucken(Zeichenflaeche& f, const Berechnungsblatt& b) {
    f.fontname("Times New Roman");
    zeileamrand(f, 6300, "EURO");
    for (const Blattbezug& z : b.bezüge) {
        if (z.betrag <= Waehrung()) continue;
        blatttextdrucken(f, z.text);
        f.fontname("Courier New");
        f.currentx(betragx);
        f.textdrucken(rechtsfeld(waehrungstext(z.betrag), 11));
        f.fontname("Times New Roman");
        zeileamrand(f, datumx, z.pflichtig ? "soz.vers.pflichtig" : "nicht soz.vers.pflichtig");
    }
}

// Rows 12 and 13 are headings on the page: their boxes never go on paper.
void zeilendrucken(Zeichenflaeche& f, const Berechnungsblatt& b, int von, int bis, std::size_t breite) {
    for (int r = von; r <= bis; ++r) {
        const Berechnungszeile z = b.zeile(r);
        blatttextdrucken(f, z.text);
        if (r == 12 || r == 13 || !z.wert)
            f.zeilenende();
        else
            blattfelddrucken(f, betragx, *z.wert, breite);
    }
}

} // namespace

Svberechnungsblatt svberechnungaufnehmen(const Briefkopf& kopf, const Monatsrechnung& m,
                                         const Zeilenbeschriftung& beschriftung, const std::string& fall,
                                         const Erläuterungsseite& seite) {
    return {berechnungsblattaufnehmen(kopf, m, m.sozspalte, beschriftung, fall, seite), beschriftung(46)};
}

void svberechnungdrucken(Zeichenflaeche& f, const Svberechnungsblatt& s) {
    const Berechnungsblatt& b = s.blatt;
    briefbeginnen(f, Ausrichtung::hochformat, "Times New Roman", 12);
    blattkopfdrucken(f, b, 3, datumx, svberechnungsbetreff);
    leerzeilen(f, 1);
    blattregeldrucken(f);
    bezügedrucken(f, b);
    blattregeldrucken(f);
    leerzeilen(f, 1);
    f.fontsize(12);
    zeilendrucken(f, b, 1, 19, 14);
    leerzeilen(f, 1);
    // The branch rows keep their values one column further left.
    zeilendrucken(f, b, 20, 24, 13);
    leerzeilen(f, 2);
    blatttextdrucken(f, "Die Beiträge werden an die " + getrimmt(s.kasse) + " abgeführt.");
    f.zeilenende();
    blattregeldrucken(f);
    leerzeilen(f, 1);
    unterschriftendrucken(f, "Sachlich und rechnerisch richtig:", datumx, 23);
}

} // namespace verdanto

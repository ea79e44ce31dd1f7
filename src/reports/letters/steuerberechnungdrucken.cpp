#include "reports/letters/steuerberechnungdrucken.h"

#include "basis/textfeld.h"
#include "basis/zahllesen.h"
#include "reports/payprintout/druckhilfen.h"

namespace verdanto {

namespace {

constexpr double datumx = 7300; // also the tax word and the right signature
constexpr std::size_t feld = 14;
constexpr int einmalzahlungskopf = 22;

std::string steuerwort(bool pflichtig) {
    return pflichtig ? "steuerpflichtig" : "steuerfrei";
}

void bezugszeile(Zeichenflaeche& f, std::string_view text, double x, Waehrung betrag, bool pflichtig) {
    blatttextdrucken(f, text);
    f.fontname("Courier New");
    f.currentx(x);
    f.textdrucken(rechtsfeld(waehrungstext(betrag), feld));
    f.fontname("Times New Roman");
    zeileamrand(f, datumx, steuerwort(pflichtig));
}

void bezügedrucken(Zeichenflaeche& f, const Steuerberechnungsblatt& s) {
    f.fontname("Times New Roman");
    zeileamrand(f, 6000, "EURO");
    if (s.rückrechnung) {
        bezugszeile(f, "V E R G Ü T U N G", 5500, Waehrung::vonganz(s.brutto), s.blatt.bezüge[0].pflichtig);
        return;
    }
    for (const Blattbezug& z : s.blatt.bezüge)
        if (z.betrag > Waehrung()) bezugszeile(f, z.text, 4950, z.betrag, z.pflichtig);
}

// The value as the page shows it, read as a German amount; a box without a number counts as 0.
bool überNull(const std::optional<std::string>& wert) {
    if (!wert) return false;
    const auto betrag = betraglesen(*wert);
    return betrag && *betrag > Waehrung();
}

void zeiledrucken(Zeichenflaeche& f, const Berechnungszeile& z, int r) {
    blatttextdrucken(f, z.text);
    if (z.wert)
        blattfelddrucken(f, steuerwertx(r), *z.wert, feld);
    else
        f.zeilenende();
}

// Row 1 carries the headings of the three tax columns when the employer's flat-rate tax (row 7) is
// above 0.
void ersteszeiledrucken(Zeichenflaeche& f, const Berechnungsblatt& b) {
    const Berechnungszeile z = b.zeile(1);
    blatttextdrucken(f, z.text);
    f.fontname("Courier New");
    f.currentx(steuerwertx(1));
    f.textdrucken(rechtsfeld(z.wert.value_or(""), feld));
    if (!überNull(b.zeile(7).wert)) {
        f.zeilenende();
        return;
    }
    f.fontname("Times New Roman");
    f.currentx(datumx);
    f.textdrucken("Lohnst.");
    f.currentx(8700);
    f.textdrucken("Soli.Z.");
    zeileamrand(f, 9900, "Kirchenst.");
}

void zeilendrucken(Zeichenflaeche& f, const Steuerberechnungsblatt& s) {
    const Berechnungsblatt& b = s.blatt;
    f.fontsize(12);
    ersteszeiledrucken(f, b);
    for (int r = 2; r <= 21; ++r)
        zeiledrucken(f, b.zeile(r), r);
    leerzeilen(f, 1);
    if (!s.einmalzahlung) return;
    f.fontname("Times New Roman");
    f.fontbold(true);
    leerzeilen(f, 1);
    zeileamrand(f, blattrand, b.zeile(einmalzahlungskopf).text);
    f.fontbold(false);
    for (int r = 23; r <= 33; ++r)
        zeiledrucken(f, b.zeile(r), r);
}

// The stored deductions are negative: the sums print them positive.
void summendrucken(Zeichenflaeche& f, const std::array<std::int64_t, 3>& steuern) {
    f.fontbold(true);
    f.currentx(blattrand);
    f.textdrucken("Summen");
    constexpr std::array<double, 3> x{6800, 8200, 9400};
    for (std::size_t k = 0; k < 3; ++k) {
        f.currentx(x[k]);
        f.textdrucken(rechtsfeld(centtext(-steuern[k]), 10));
    }
    f.zeilenende();
    f.fontbold(false);
}

} // namespace

Steuerberechnungsblatt steuerberechnungaufnehmen(const Briefkopf& kopf, const Monatsrechnung& m,
                                                 const Monatsstand& stand,
                                                 const Zeilenbeschriftung& beschriftung,
                                                 const std::string& fall, const Erläuterungsseite& seite) {
    Steuerberechnungsblatt s;
    s.blatt = berechnungsblattaufnehmen(kopf, m, m.lstspalte, beschriftung, fall, seite);
    s.rückrechnung = stand.schalter.rückrechnung;
    s.brutto = m.zeilenwerte[22];
    // The month's wage-tax run holds a one-off payment negative in value 3.
    s.einmalzahlung = stand.steuerrechenwerte[3] < 0;
    s.steuern = {m.zeilenwerte[33], m.zeilenwerte[35], m.zeilenwerte[36]};
    return s;
}

double steuerwertx(int r) {
    if (r == 13 || r == 16 || r == 19 || r == 31) return 6800;
    if (r == 14 || r == 17 || r == 20 || r == 32) return 8200;
    if (r == 15 || r == 18 || r == 21 || r == 33) return 9400;
    return 5500;
}

void steuerberechnungdrucken(Zeichenflaeche& f, const Steuerberechnungsblatt& s) {
    briefbeginnen(f, Ausrichtung::hochformat, "Times New Roman", 12);
    blattkopfdrucken(f, s.blatt, 1, datumx, steuerberechnungsbetreff);
    blattregeldrucken(f);
    bezügedrucken(f, s);
    blattregeldrucken(f);
    leerzeilen(f, 1);
    zeilendrucken(f, s);
    blattregeldrucken(f);
    leerzeilen(f, 1);
    summendrucken(f, s.steuern);
    blattregeldrucken(f);
    leerzeilen(f, 1);
    unterschriftendrucken(f, "Sachlich und rechnerisch richtig: ", datumx, 26);
}

} // namespace verdanto

#include "reports/letters/berechnungsblatt.h"

#include "basis/textfeld.h"

namespace verdanto {

Berechnungszeile Berechnungsblatt::zeile(int r) const {
    if (r < 0 || static_cast<std::size_t>(r) >= zeilen.size()) return {};
    return zeilen[static_cast<std::size_t>(r)];
}

std::vector<Berechnungszeile> blattzeilen(const Erläuterungsseite& seite) {
    std::vector<Berechnungszeile> z;
    z.reserve(seite.zeilen.size());
    for (const Erläuterungszeile& e : seite.zeilen)
        z.push_back({e.text, e.betrag});
    return z;
}

Berechnungsblatt
berechnungsblattaufnehmen(const Briefkopf& kopf, const Monatsrechnung& m,
                          const std::array<std::int16_t, Monatsrechnung::betragszeilen>& spalte,
                          const Zeilenbeschriftung& beschriftung, const std::string& fall,
                          const Erläuterungsseite& seite) {
    Berechnungsblatt b;
    b.kopf = kopf;
    b.monat = beschriftung(20);
    b.fall = fall;
    for (std::size_t i = 0; i < b.bezüge.size(); ++i)
        b.bezüge[i] = {beschriftung(static_cast<int>(i) + 7), m.basisbeträge[i], spalte[i] == -1};
    b.zeilen = blattzeilen(seite);
    return b;
}

void blattkopfdrucken(Zeichenflaeche& f, const Berechnungsblatt& b, int leeroben, double datumx,
                      std::string_view hier) {
    leerzeilen(f, leeroben);
    f.currentx(blattrand);
    f.textdrucken(b.kopf.dienstherr);
    zeileamrand(f, datumx, briefdatum(b.kopf));
    zeileamrand(f, blattrand, b.kopf.abrechnungsstelle);
    leerzeilen(f, 2);
    f.fontbold(true);
    zeileamrand(f, blattrand, trimmen(b.monat));
    zeileamrand(f, blattrand, "für " + b.fall);
    zeileamrand(f, blattrand, hier);
    f.fontbold(false);
}

void blattregeldrucken(Zeichenflaeche& f) {
    f.fontname("Courier New");
    f.fontsize(12);
    zeileamrand(f, blattrand, std::string(blattregelbreite, '_'));
}

void blatttextdrucken(Zeichenflaeche& f, std::string_view text) {
    f.fontname("Times New Roman");
    f.currentx(blattrand);
    if (!text.empty()) f.textdrucken(text);
}

void blattfelddrucken(Zeichenflaeche& f, double x, std::string_view text, std::size_t breite) {
    f.fontname("Courier New");
    zeileamrand(f, x, rechtsfeld(text, breite));
}

void unterschriftendrucken(Zeichenflaeche& f, std::string_view links, double rechtsx,
                           std::size_t rechtestriche) {
    f.fontname("Times New Roman");
    f.fontsize(14);
    f.currentx(blattrand);
    f.textdrucken(links);
    zeileamrand(f, rechtsx, "Festgestellt:");
    leerzeilen(f, 2);
    f.currentx(blattrand);
    f.textdrucken(std::string(27, '_'));
    zeileamrand(f, rechtsx, std::string(rechtestriche, '_'));
}

} // namespace verdanto

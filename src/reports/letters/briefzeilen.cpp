#include "reports/letters/briefzeilen.h"

#include "basis/datum.h"
#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "basis/zahllesen.h"

namespace verdanto {

void briefbeginnen(Zeichenflaeche& f, Ausrichtung ausrichtung, std::string_view schrift, double größe) {
    f.scalemode(Masseinheit::twip);
    f.ausrichtung(ausrichtung);
    f.fontname(schrift);
    f.fontsize(größe);
    f.fontbold(false);
    f.fontitalic(false);
    f.fontunderline(false);
}

void leerzeilen(Zeichenflaeche& f, int anzahl) {
    for (int i = 0; i < anzahl; ++i)
        f.zeilenende();
}

void zeileamrand(Zeichenflaeche& f, double x, std::string_view text) {
    f.currentx(x);
    f.zeiledrucken(text);
}

std::string anredewort(std::string_view code) {
    if (code == "b") return "Herrn";
    if (code == "c") return "Frau";
    if (code == "d") return "Fräulein";
    return {};
}

std::string briefdatum(const Briefkopf& k) {
    return istleer(k.vorgabedatum) ? langesdatum(k.heute) : k.vorgabedatum;
}

void listendatumdrucken(Zeichenflaeche& f, const Briefkopf& k, double x) {
    const std::string_view vorgabe = trimmen(k.vorgabedatum);
    if (vorgabe.empty()) {
        f.currentx(x);
        f.zeiledrucken(langesdatum(k.heute));
        return;
    }
    f.spaltesetzen(120 - static_cast<int>(zeichenzahl(vorgabe)));
    f.zeiledrucken(k.vorgabedatum);
}

std::string rechtsfeld(std::string_view text, std::size_t breite) {
    const std::size_t zeichen = zeichenzahl(text);
    std::string feld(zeichen < breite ? breite - zeichen : 0, ' ');
    feld += text;
    return feld;
}

std::string zellformatieren(std::string_view text, std::string_view maske) {
    const auto betrag = betraglesen(text);
    return betrag ? zahlformatieren(*betrag, maske) : std::string(text);
}

} // namespace verdanto

#include "basis/fensterplatz.h"

#include <algorithm>
#include <cstdint>

namespace verdanto {

namespace {

std::int64_t überdeckung(const Rechteck& a, const Rechteck& b) {
    const std::int64_t breite = std::min(a.rechts(), b.rechts()) - std::max(a.links, b.links);
    const std::int64_t höhe = std::min(a.unten(), b.unten()) - std::max(a.oben, b.oben);
    return breite > 0 && höhe > 0 ? breite * höhe : 0;
}

// The part of `länge` from `anfang` that reaches beyond `ende`, as far as it lies beyond `belegt`.
int leerüberstand(int anfang, int länge, int ende, int belegt) {
    const int nötig = belegt > 0 ? std::min(belegt, länge) : länge;
    return std::clamp(anfang + länge - ende, 0, länge - nötig);
}

} // namespace

Rechteck fensterplatzieren(const Rechteck& gespeichert, const std::vector<Rechteck>& schirme,
                           bool verkleinern, Fensterinhalt inhalt) {
    if (schirme.empty()) return gespeichert;
    const Rechteck* ziel = &schirme.front();
    std::int64_t beste = 0;
    for (const Rechteck& s : schirme) {
        const std::int64_t f = überdeckung(gespeichert, s);
        if (f > beste) {
            beste = f;
            ziel = &s;
        }
    }
    // A window on no screen goes to the corner of the primary one when it is made to fit; one that
    // keeps its size is brought onto the primary one from where it was, as near as it goes.
    Rechteck r = gespeichert;
    if (beste == 0 && verkleinern) {
        r.links = ziel->links;
        r.oben = ziel->oben;
    }
    if (verkleinern) {
        r.breite = std::clamp(r.breite, 1, std::max(ziel->breite, 1));
        r.höhe = std::clamp(r.höhe, 1, std::max(ziel->höhe, 1));
    } else {
        r.breite -= leerüberstand(std::max(r.links, ziel->links), r.breite, ziel->rechts(), inhalt.breite);
        r.höhe -= leerüberstand(std::max(r.oben, ziel->oben), r.höhe, ziel->unten(), inhalt.höhe);
    }
    r.links = std::clamp(r.links, ziel->links, std::max(ziel->links, ziel->rechts() - r.breite));
    r.oben = std::clamp(r.oben, ziel->oben, std::max(ziel->oben, ziel->unten() - r.höhe));
    return r;
}

} // namespace verdanto

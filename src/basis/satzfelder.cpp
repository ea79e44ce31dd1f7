#include "basis/satzfelder.h"

#include <algorithm>

namespace verdanto {

std::vector<std::string> satzfehler(const std::vector<Feldangabe>& felder, std::size_t satzlaenge) {
    std::vector<std::string> fehler;
    for (const auto& f : felder) {
        if (f.laenge == 0) fehler.push_back(f.name + ": Feld ohne Länge");
        if (f.offset > satzlaenge || f.laenge > satzlaenge - f.offset)
            fehler.push_back(f.name + ": reicht über das Satzende " + std::to_string(satzlaenge) + " hinaus");
    }
    std::vector<Feldangabe> sortiert = felder;
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const Feldangabe& a, const Feldangabe& b) { return a.offset < b.offset; });
    // Compare each field with the one reaching furthest among those before it.
    const Feldangabe* weitestes = nullptr;
    for (const auto& f : sortiert) {
        if (weitestes && weitestes->offset + weitestes->laenge > f.offset)
            fehler.push_back(weitestes->name + " überlappt " + f.name);
        if (!weitestes || f.offset + f.laenge > weitestes->offset + weitestes->laenge) weitestes = &f;
    }
    return fehler;
}

} // namespace verdanto

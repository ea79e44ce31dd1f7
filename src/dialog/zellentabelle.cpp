#include "dialog/zellentabelle.h"

#include <algorithm>

namespace verdanto {

Zellentabelle::Zellentabelle(int zeilen, int spalten)
    : zeilen_(std::max(zeilen, 0)), spalten_(std::max(spalten, 0)),
      zellen_(static_cast<std::size_t>(zeilen_) * static_cast<std::size_t>(spalten_)),
      sichtbar_(static_cast<std::size_t>(zeilen_), true) {}

bool Zellentabelle::innen(int zeile, int spalte) const {
    return zeile >= 0 && zeile < zeilen_ && spalte >= 0 && spalte < spalten_;
}

void Zellentabelle::zellesetzen(int zeile, int spalte) {
    if (!innen(zeile, spalte)) return;
    zeile_ = zeile;
    spalte_ = spalte;
}

std::string Zellentabelle::text(int zeile, int spalte) const {
    return innen(zeile, spalte) ? zellen_[static_cast<std::size_t>(zeile * spalten_ + spalte)].text
                                : std::string{};
}

void Zellentabelle::textsetzen(int zeile, int spalte, const std::string& text) {
    if (innen(zeile, spalte)) zellen_[static_cast<std::size_t>(zeile * spalten_ + spalte)].text = text;
}

bool Zellentabelle::fett(int zeile, int spalte) const {
    return innen(zeile, spalte) && zellen_[static_cast<std::size_t>(zeile * spalten_ + spalte)].fett;
}

void Zellentabelle::fettsetzen(int zeile, int spalte, bool fett) {
    if (innen(zeile, spalte)) zellen_[static_cast<std::size_t>(zeile * spalten_ + spalte)].fett = fett;
}

bool Zellentabelle::zeilesichtbar(int zeile) const {
    return zeile >= 0 && zeile < zeilen_ && sichtbar_[static_cast<std::size_t>(zeile)];
}

void Zellentabelle::zeilesichtbarsetzen(int zeile, bool sichtbar) {
    if (zeile >= 0 && zeile < zeilen_) sichtbar_[static_cast<std::size_t>(zeile)] = sichtbar;
}

} // namespace verdanto

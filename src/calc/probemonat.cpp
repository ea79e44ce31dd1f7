#include "calc/probemonat.h"

#include "calc/monatszyklus.h"

#include <utility>

namespace verdanto {

namespace {

// The calculation values of `stand` without the records its cache of stored months holds: no other
// operation can use them, and every trial would copy them again.
Monatsstand ohnegespeichertemonate(const Monatsstand& stand) {
    Monatsstand ohne = stand;
    ohne.gespeichertemonate.sätze = {};
    ohne.gespeichertemonate.puffer = Satzpuffer{};
    return ohne;
}

} // namespace

Probemonat::Probemonat(Programmzustand& zustand, const Monatsstand& vorlage, Rechendienste& dienste,
                       Meldungen& meldungen, Fallanzeige& anzeige)
    : zustand_(zustand), vorgang_(zustand.dateien), vorlage_(ohnegespeichertemonate(vorlage)),
      gesichert_(zustand.rechnung), atzdienste_(dienste), rechner_(meldungen, anzeige, atzdienste_) {
    neubeginnen();
}

Probemonat::~Probemonat() {
    zustand_.rechnung = gesichert_;
}

void Probemonat::wertsetzen(int k, std::int32_t wert) {
    frisch_ = false;
    zustand_.rechnung.eingabewerte.at(static_cast<std::size_t>(k)) = wert;
    zustand_.rechnung.zeilenwerte.at(static_cast<std::size_t>(k)) = wert;
}

void Probemonat::neubeginnen() {
    if (frisch_) return;
    zustand_.rechnung = gesichert_;
    Monatsstand& s = rechner_.stand();
    // The stored months the trials before this one read (and their sums) are those of this trial
    // too: the files do not change while the guard lasts.
    Gespeichertemonate gelesen = std::move(s.gespeichertemonate);
    s = vorlage_;
    s.gespeichertemonate = std::move(gelesen);
    // Whatever ran when the template was taken (a search, a recalculation of the year), a trial is
    // an ordinary month that is not stored.
    s.schalter.rückrechnung = false;
    s.schalter.restjahrläuft = false;
    s.schalter.probelauf = true;
    frisch_ = true;
}

void Probemonat::berechnen() {
    frisch_ = false;
    Monatslauf l = rechner_.lauf(zustand_);
    monatberechnen(l);
}

} // namespace verdanto

#include "calc/zvksatzgedaechtnis.h"

#include "calc/monatsstand.h"
#include "calc/zusatzversorgungsaufruf.h"

#include <algorithm>

namespace verdanto {

namespace {

// The rows of the funds 5..40 lie inside the tables: one per fund, the capital rates by fund code.
template <class Tabelle>
constexpr bool jekasse = std::tuple_size_v<Tabelle> == zvkkeinekasse - zvkerstekasse + 1;
static_assert(jekasse<decltype(Kassentabellen::grenzenwahl)> &&
              jekasse<decltype(Kassentabellen::eigengrenzen)> &&
              jekasse<decltype(Kassentabellen::steuermodelle)> &&
              jekasse<decltype(Kassentabellen::svevregeln)> &&
              jekasse<decltype(Kassentabellen::umlagesätze)> &&
              jekasse<decltype(Kassentabellen::ananteile)> &&
              jekasse<decltype(Kassentabellen::sanierungsgelder)> &&
              jekasse<decltype(Kassentabellen::kapitalananteile)> &&
              std::tuple_size_v<decltype(Kassentabellen::kapitalsätze)> == zvkkeinekasse + 1);

Zvksatzeingaben eingabenbilden(const Monatsrechnung& m, int kasse, const Kassentabellen& t, int arbeitsjahr) {
    const auto k = static_cast<std::size_t>(kasse - zvkerstekasse);
    return Zvksatzeingaben{
        .eigengrenze = t.eigengrenzen[k],
        .arbeitsjahr = arbeitsjahr,
        .kasse = static_cast<std::int16_t>(kasse),
        .verhältnis = m.zeilenauswahl[4],
        .gruppe = m.zeilenauswahl[5],
        .monat = m.zeilenauswahl[20],
        .zeile41 = m.zeilenauswahl[41],
        .ostgebiet = m.ostgebiet,
        .grenzenwahl = t.grenzenwahl[k],
        .steuermodell = t.steuermodelle[k],
        .svevregel = t.svevregeln[k],
        .umlagesatz = t.umlagesätze[k],
        .ananteil = t.ananteile[k],
        .sanierungsgeld = t.sanierungsgelder[k],
        .kapitalsatz = t.kapitalsätze[static_cast<std::size_t>(kasse)],
        .kapitalananteil = t.kapitalananteile[k],
    };
}

} // namespace

void zusatzversorgungssätzeholen(Monatslauf& lauf) {
    const int kasse = lauf.wahl(25);
    // Without a fund the step sets empty rates and writes nothing into the month: nothing to keep.
    if (kasse < zvkerstekasse || kasse > zvkkeinekasse) {
        zusatzversorgungssätzesetzen(lauf);
        return;
    }
    Monatsrechnung& m = lauf.rechnung();
    Monatsstand& stand = lauf.stand;
    const Zvksatzeingaben eingaben = eingabenbilden(m, kasse, lauf.parameter().kassen, lauf.arbeitsjahr());
    auto& eintrag = stand.zvksätze.einträge[static_cast<std::size_t>(std::clamp<int>(eingaben.monat, 0, 11))];
    if (eintrag && eintrag->eingaben == eingaben) {
        const Zvksatzwerte& w = eintrag->werte;
        stand.zvkkasse = w.kasse;
        stand.zvkaganteil = w.kasse.aganteil;
        stand.zvkkapitalan = w.kasse.kapitalan;
        m.zeilenwerte[25] = w.zeilenwert25;
        m.eingabewerte[25] = w.eingabewert25;
        if (eingaben.zeile41 == 0) m.zeilenwerte[41] = 0;
        m.zeilenauswahl[41] = w.zeile41;
        return;
    }
    zusatzversorgungssätzesetzen(lauf);
    eintrag = Zvksatzgedächtnis::Eintrag{
        .eingaben = eingaben,
        .werte = {.kasse = stand.zvkkasse,
                  .zeilenwert25 = m.zeilenwerte[25],
                  .eingabewert25 = m.eingabewerte[25],
                  .zeile41 = m.zeilenauswahl[41]},
    };
}

} // namespace verdanto

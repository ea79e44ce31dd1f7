#include "app/assistants/besitzstandanbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/pages/dialogbriefe.h"
#include "app/programm_fenster.h"
#include "assistants/structural/besitzstandanpassungseite.h"
#include "assistants/structural/besitzstanduebertrag.h"
#include "basis/befehlsgrenze.h"
#include "basis/datum.h"
#include "basis/textfeld.h"
#include "reports/structural/besitzstanddruck.h"

#include <memory>

namespace verdanto {

namespace {

constexpr const char* druckstarter = "besitzstanddrucken";

std::string beschriftung(const Programm& p, int zeile) {
    const auto& b = p.bildschirm.bild().beschriftung;
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= b.size()) return {};
    return b[static_cast<std::size_t>(zeile)].value_or(std::string());
}

} // namespace

void besitzstandverbinden(Programm& p) {
    // The printout as the page showed it when its button was pressed; the preview keeps that copy.
    auto druck = std::make_shared<std::shared_ptr<const Besitzstanddruck>>();
    auto u = std::make_shared<const Besitzstandumgebung>(Besitzstandumgebung{
        p.zustand, p.meldungen, [&p](int zeile) { return beschriftung(p, zeile); },
        [&p](const Besitzstandübertrag& ü) {
            if (p.fenster.steuerung().eingabeverweigert()) return;
            befehlsgrenze(p.meldungen, [&] { besitzstandübertragen(p.zustand, p.rechner, ü); });
            p.bildschirm.berechnetanzeigen(p.zustand);
        },
        [&p, druck](const Besitzstandanpassung& a) {
            *druck = std::make_shared<const Besitzstanddruck>(
                besitzstanddruckbilden(a, briefkopf(p.zustand.stand.akteinstellungssatz, Systemuhr().heute()),
                                       std::string(trimmen(beschriftung(p, 2)))));
            p.fenster.befehle().ausführen(Befehl::berichtzeigen(druckstarter, besitzstandtitel, 0));
        },
        [&p](const std::string& code, const std::string& pfad) { p.fenster.linköffnen(code, pfad); }});
    besitzstandseiteeintragen(p.tablett.seiten(), u);

    p.berichte.eintragen(druckstarter, [druck]() -> std::optional<Berichtsauftrag> {
        if (!*druck) return std::nullopt;
        auto d = *druck;
        return Berichtsauftrag{
            besitzstandtitel, [d](Zeichenflaeche& f) { besitzstanddrucken(f, *d); }, {}, {}};
    });
}

} // namespace verdanto

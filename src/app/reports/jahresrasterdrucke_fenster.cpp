#include "app/reports/jahresrasterdrucke_fenster.h"

#include "app/reports/jahresuebersichtfall.h"

#include "app/programm_fenster.h"
#include "reports/annual/aguebersichtdruck.h"
#include "reports/annual/jahresuebersicht_fenster.h"
#include "reports/annual/kontrolledruck.h"

#include <string>

namespace verdanto {

namespace {

constexpr const char* keineübersicht =
    "Die Jahresübersicht ist nicht geöffnet. Bitte öffnen Sie die Ansicht, die gedruckt werden soll.";

// The overview window open over the main window; nullptr (and the user told) when there is none.
const Jahresübersichtfenster* offeneübersicht(Programm& p) {
    // The window class has no meta object of its own, so it is told apart by its C++ type.
    for (const QWidget* w : p.fenster.findChildren<QWidget*>())
        if (const auto* f = dynamic_cast<const Jahresübersichtfenster*>(w); f && !f->istentladen()) return f;
    p.meldungen.meldung(keineübersicht, Knoepfe::ok, Symbol::information, "Drucken");
    return nullptr;
}

// The overview is of its case's year, whatever month the main window shows.
Dokumentbezug übersichtsbezug(const Programm& p, const Jahresübersichtfenster& f) {
    return {fallnameausliste(p.zustand.stand, f.zustand().übersichtsfall),
            dokumentzeitraum(12, p.zustand.stand.arbeitsjahr)};
}

std::optional<Berichtsauftrag> kontrollestarten(Programm& p) {
    const Jahresübersichtfenster* f = offeneübersicht(p);
    if (!f) return std::nullopt;
    Jahresraster raster = f->raster();
    std::string titel = raster.titel;
    Berichtsauftrag auftrag{std::move(titel),
                            [raster = std::move(raster)](Zeichenflaeche& z) { kontrolledrucken2(z, raster); },
                            {},
                            {}};
    auftrag.bezug = übersichtsbezug(p, *f);
    return auftrag;
}

std::optional<Berichtsauftrag> agübersichtstarten(Programm& p) {
    const Jahresübersichtfenster* f = offeneübersicht(p);
    if (!f) return std::nullopt;
    const Arbeitsstand& st = p.zustand.stand;
    Agübersichtdruck druck;
    druck.raster = f->raster();
    druck.dienstherr = st.akteinstellungssatz.dienstherr;
    druck.abrechnungsstelle = st.akteinstellungssatz.abrechnungsstelle;
    druck.fallname = fallnameausliste(st, f->zustand().übersichtsfall);
    druck.arbeitsjahr = st.arbeitsjahr;
    druck.monateeinzeln = f->zustand().monateeinzeln;
    std::string titel = druck.raster.titel;
    Berichtsauftrag auftrag{
        std::move(titel), [druck = std::move(druck)](Zeichenflaeche& z) { AG_Übersicht2(z, druck); }, {}, {}};
    auftrag.bezug = übersichtsbezug(p, *f);
    return auftrag;
}

} // namespace

void jahresrasterdruckeeintragen(Programm& p) {
    p.berichte.eintragen("kontrolledrucken2", [&p] { return kontrollestarten(p); });
    p.berichte.eintragen("AG_Übersicht2", [&p] { return agübersichtstarten(p); });
}

} // namespace verdanto

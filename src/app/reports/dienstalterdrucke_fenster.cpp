#include "app/reports/dienstalterdrucke_fenster.h"

#include "app/programm_fenster.h"
#include "basis/textfeld.h"
#include "calc/monatseingaben.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "reports/servicetime/dienstalterberechnung.h"
#include "reports/servicetime/dienstalterbogen.h"

namespace verdanto {

namespace {

constexpr const char* berechnungstarter = "bdaberechnung";
constexpr const char* bogenstarter = "bdaberechnungdrucken";

const std::string& beschriftung(const Programm& p, int zeile) {
    return p.bildschirm.zeilen().zeilen.at(static_cast<std::size_t>(zeile)).beschriftung;
}

// No case: nothing at all; no start: the message.
bool ablehnen(Programm& p, const std::optional<Bdadruckmeldung>& meldung) {
    if (p.zustand.stand.fallnummer < 1) return true;
    if (!meldung) return false;
    p.meldungen.meldung(meldung->text, Knoepfe::ok, Symbol::information, meldung->titel);
    return true;
}

} // namespace

Druckvorschau* bdaberechnungzeigen(Programm& p, const Dienstaltersblatt& blatt) {
    if (ablehnen(p, bdaberechnungverweigern(blatt))) return nullptr;
    Dienstalterberechnung b{getrimmt(beschriftung(p, 0)), blatt,
                            p.zustand.stand.akteinstellungssatz.druckerart == 0};
    Berichtsauftrag auftrag;
    auftrag.titel = "Berechnung des Besoldungsdienstalters";
    auftrag.bericht = [b = std::move(b)](Zeichenflaeche& f) { bescheidseite2drucken(f, b); };
    return p.vorschau().starten(berechnungstarter, std::move(auftrag));
}

Druckvorschau* bdabogenzeigen(Programm& p, const Dienstaltersblatt& blatt) {
    if (ablehnen(p, bdabogenverweigern(blatt))) return nullptr;
    Monatslauf lauf = p.rechner.lauf(p.zustand);
    const Tarifjahr tarife = lauf.tarifjahr();
    const Tarifangaben angaben = tarifangabenbilden(lauf);
    const Monatsrechnung& m = p.zustand.rechnung;
    const Systemuhr uhr;
    const auto& liste = p.bildschirm.zeilen().listen[5];
    const int gruppe = m.zeilenauswahl[5];
    const Dienstalterbogenfall fall{p.zustand.stand.akteinstellungssatz,
                                    {m, p.rechner.stand().tarif, tarife, angaben},
                                    beschriftung(p, 0),
                                    beschriftung(p, 4),
                                    beschriftung(p, 5),
                                    liste.enthält(gruppe) ? getrimmt(liste[gruppe]) : std::string(),
                                    blatt,
                                    uhr};
    Berichtsauftrag auftrag;
    auftrag.titel = "Berechnung des Besoldungsdienstalters (BDA)";
    auftrag.bericht = [b = bdabogenbilden(fall)](Zeichenflaeche& f) { bdaberechnungdrucken(f, b); };
    return p.vorschau().starten(bogenstarter, std::move(auftrag));
}

} // namespace verdanto

#include "assistants/parttimeretirement/atzbeamtenquelle.h"

#include "assistants/parttimeretirement/zustandsicherung.h"
#include "calc/auszahlungpruefen.h"
#include "casefiles/fallverwaltung.h"

#include <cmath>
#include <memory>

namespace verdanto {

namespace {

constexpr int jahresansicht = 12;
constexpr int anteilsänderung = 203; // amount of field 3, the share of line 22

// The trial values in the working arrays of the copy the computation runs on.
void probesetzen(Monatsrechnung& m, const Atzbeamtenprobe& p) {
    m.atzprozentwahl = p.prozentwahl;
    m.atzprozent = p.prozent;
    m.zeilenwerte[3] = p.anteilwert;
    m.atzanteil = p.anteil;
    m.atzsoliregulär = p.soliregulär;
    m.atzohnekirchensteuer = p.ohnekirchensteuer;
    m.aktstammsatz.atzbetrag = p.bezügevorgabe;
}

} // namespace

const std::vector<int>& atzbeamtenbeschriftungszeilen() {
    static const std::vector<int> zeilen = {0,  2,  4,  5,  6,  7,  8,  9,  11, 12,
                                            13, 14, 15, 17, 18, 20, 23, 36, 50, 51};
    return zeilen;
}

Atzbeamtenquelle atzbeamtenquelleaufnehmen(Programmzustand& z, const Monatsstand& stand,
                                           Rechendienste& dienste, const Atzbeamtenprobe& probe,
                                           const std::function<std::string(int)>& beschriftung,
                                           Farbwert festfarbe) {
    Atzbeamtenquelle q;
    q.probe = probe;
    q.stichtag = z.rechnung.aktstammsatz.atzschalter1;
    q.zeilenauswahl = z.rechnung.zeilenauswahl;
    q.arbeitsjahr = z.stand.arbeitsjahr;
    q.festfarbe = festfarbe;
    if (beschriftung)
        for (int k : atzbeamtenbeschriftungszeilen())
            q.beschriftungen[k] = beschriftung(k);

    auto kopie = std::make_unique<Monatsstand>(stand);
    {
        Zustandsicherung sicherung(z);
        probesetzen(z.rechnung, probe);
        Monatslauf lauf{z, *kopie, dienste};
        dienste.atznettoberechnen(lauf);
    }
    q.tabelle = kopie->arbeitstabelle;
    return q;
}

namespace {

void atzbeamtenschreiben(Programmzustand& z, Monatsrechner& rechner, const Atzbeamtenprobe& probe) {
    Monatsrechnung& m = z.rechnung;
    const Monatsrechnung vorher = m;
    try {
        m.aktstammsatz.atzbetrag = probe.bezügevorgabe;
        m.zeilenwerte[3] = probe.anteilwert;
        m.atzanteil = static_cast<std::int32_t>(std::nearbyint(m.zeilenwerte[3] / 100000.0));
        m.eingabewerte[3] = m.zeilenwerte[3];
        m.atzprozentwahl = probe.prozentwahl;
        m.atzprozent = m.atzprozentwahl;
        m.atzsoliregulär = probe.soliregulär;
        m.atzohnekirchensteuer = probe.ohnekirchensteuer;
        fallmonatspeichern(z);
    } catch (...) {
        m = vorher;
        throw;
    }
    m.änderung = Änderung{};
    m.änderung.änderungscode = anteilsänderung;
    m.änderung.änderungsbetrag = m.eingabewerte[3];
    rechner.monatberechnen(z);
    // A month the calculation did not store (payout beyond the range) carries nothing forward.
    if (!auszahlungaußerhalb(m)) rechner.änderungfortschreiben(z);
}

} // namespace

bool atzbeamtenübertragen(Programmzustand& z, Monatsrechner& rechner, const Atzbeamtenprobe& probe) {
    Monatsrechnung& m = z.rechnung;
    if (m.monatsanzeige == jahresansicht) return false;
    return rechner.eingabeberechnen(z, [&] { atzbeamtenschreiben(z, rechner, probe); });
}

} // namespace verdanto

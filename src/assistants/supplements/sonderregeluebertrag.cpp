#include "assistants/supplements/sonderregeluebertrag.h"

#include "assistants/supplements/sonderregel.h"
#include "calc/eingabevorstand.h"
#include "calc/schluesselzeilen.h"
#include "casefiles/jahresdateien.h"

namespace verdanto {

void sonderregelübernehmen(Programmzustand& z, Monatsrechnungsdienst& rechner, int zeile,
                           const std::string& regel) {
    Monatsrechnung& m = z.rechnung;
    const std::size_t i = static_cast<std::size_t>(schlüsselslot(zeile).value_or(40) - 40);
    auto& regelziffern = rechner.stand().schlüssel.regelziffern.at(i);
    Monatslauf lauf = rechner.lauf(z);
    const Eingabevorstand vorher = eingabevorstand(lauf);
    try {
        const Jahresvorgang vorgang(z.dateien, fallvorgangsname("Die Übernahme der Sonderregel", z.stand));
        m.zeilenschlüssel.at(i) = regel;
        m.aktmonatssatz.zahlungsmerkmale.at(i) = regel;
        const Sonderregelziffern ziffern = sonderregelziffernlesen(regel);
        for (std::size_t k = 0; k < ziffern.size(); ++k)
            regelziffern[k + 1] = static_cast<std::int8_t>(ziffern[k]);
        const int monat = m.zeilenauswahl[20] + 1;
        z.dateien.monatsabbild.schreiben(z.dateien.monat(monat),
                                         static_cast<std::uint64_t>(z.stand.fallnummer), m.aktmonatssatz);
        m.änderung.änderungscode = 0;
        m.änderung.schlüsselzeile = zeile;
        m.änderung.neuerschlüssel = regel;
        rechner.änderungfortschreiben(z);
    } catch (...) {
        // The operation put every record back: so is the month shown, and the carry that failed
        // midway leaves no later month set for the next input.
        eingabezurücksetzen(lauf, vorher);
        throw;
    }
}

} // namespace verdanto

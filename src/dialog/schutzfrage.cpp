#include "dialog/schutzfrage.h"

namespace verdanto {

Schutzfolge schutzaufhebenfragen(const Arbeitsstand& stand, Meldungen& meldungen) {
    if (!stand.schutzaktiv) return Schutzfolge::nichts;
    const int antwort = meldungen.meldung(schutzfragetext, Knoepfe::janein, Symbol::frage, schutzfragetitel);
    return antwort == 7 ? Schutzfolge::schliessen : Schutzfolge::benutzerseite;
}

} // namespace verdanto

#include "calc/zusatzversorgungsaufruf.h"

#include "calc/abzugsrechnung.h"
#include "deductions/zusatzversorgung.h"
#include "tariffs/zvkgrenzen.h"

namespace verdanto {

void zusatzversorgungssätzesetzen(Monatslauf& lauf) {
    Monatsstand& stand = lauf.stand;
    const int code = lauf.wahl(25);
    if (code >= zvkerstekasse && code <= zvkkeinekasse) {
        const Zvksatzergebnis s =
            zvksätzeermitteln(lauf.rechnung(), code, lauf.parameter().kassen, lauf.arbeitsjahr());
        stand.zvkkasse = s.gültig ? s.werte : Zvkfallwerte{};
    } else {
        stand.zvkkasse = Zvkfallwerte{};
    }
    // The shares the wage tax and the contributions read belong to this month's fund, also when no
    // levy is computed; those of an earlier calculation (another case or month) never count.
    stand.zvkaganteil = stand.zvkkasse.aganteil;
    stand.zvkkapitalan = stand.zvkkasse.kapitalan;
}

void zusatzversorgungaufrufen(Monatslauf& lauf, const Vormonatsangaben& vormonate) {
    Monatsstand& s = lauf.stand;
    // Built in place, member by member; the limits of the year are read where the file set keeps them.
    const Zvkeingaben e{
        .arbeitsjahr = lauf.arbeitsjahr(),
        .kasse = s.zvkkasse,
        .schlüssel = s.schlüssel.umlage,
        .zvkgrenzen = &zvkgrenzenderdateien(lauf.zustand.dateien.tarifdateien, lauf.arbeitsjahr()),
        .tarifwert16 = tarifspalte(s.tarif.tarifwerte, 16),
        .ohnekürzung = s.schalter.ohnekürzung,
        .rückrechnung = s.schalter.rückrechnung,
        .atzrechenschritt = s.schalter.atzrechenschritt,
        .vormonatsverbrauch = vormonate.zvkverbrauch,
        // Determined for this month by kirchensteuersatzholen, before the levy.
        .kirchensteuersatz = s.merkmale.kirchensteuersatz,
    };
    // The run writes its values straight into the month's array, which the start of the calculation
    // cleared (no step before this one writes it), and its report where the month keeps it: the run
    // sets every member of the report, so none of an earlier run is left.
    Zvklaufbericht& r = s.zvkbericht;
    try {
        zusatzversorgungberechnen(lauf.rechnung(), s.zeilenbeträge, e, lauf.parameter(), r, s.zvkrechenwerte);
    } catch (...) {
        // A run that stopped half-way leaves no values of its own behind.
        s.zvkrechenwerte = {};
        s.zvkbericht = {};
        throw;
    }
    s.zvkkasse = r.kasse;
    s.zvkaganteil = r.kasse.aganteil;
    s.zvkkapitalan = r.kasse.kapitalan;
}

void zvanbeitragaufrufen(Monatslauf& lauf) {
    zvanbeitragberechnen(lauf.rechnung(), lauf.stand.zeilenbeträge, lauf.stand.zvkkasse, lauf.arbeitsjahr());
}

} // namespace verdanto

// The employee's contribution of line 41. Its code says how it is formed: 0 none, 1..400 (and
// codes above 403) the employee's rate in hundredths of a percent of the levy base, 401 and 402
// the amount as entered, 403 the Hamburg contribution.

#include "deductions/sozialversicherungrunden.h"
#include "deductions/zusatzversorgung.h"

namespace verdanto {

void zvanbeitragberechnen(Monatsrechnung& m, Zeilenbeträge& zeilenbeträge, const Zvkfallwerte& kasse,
                          int arbeitsjahr) {
    std::int16_t& code = m.zeilenauswahl[41];
    Waehrung& beitrag = zeilenbeträge.at(41);
    const Waehrung basis = zeilenbeträge.at(30);
    if (code < 0) return;
    if (code == 0) {
        beitrag = Waehrung();
        m.eingabewerte[41] = 0;
        m.zeilenwerte[41] = 0;
    } else if (code <= 400 || code > zvkhamburgbeitrag) {
        if (basis == Waehrung()) {
            beitrag = Waehrung();
            m.eingabewerte[41] = 0;
        } else {
            beitrag = -(basis * code / 10000); // four decimals kept
        }
        // A fund without any employee part has no employee contribution.
        if (kasse.kapitalan == Waehrung() && kasse.ananteil == Waehrung()) {
            code = 0;
            beitrag = Waehrung();
            m.eingabewerte[41] = 0;
        }
    } else if (code < zvkhamburgbeitrag) {
        beitrag = Waehrung::vonganz(m.eingabewerte[41]);
    } else {
        // Outside Hamburg the rate is 0: there is no such contribution to levy.
        const int satz = rgbeitragsatzermitteln(m.zeilenauswahl[2], arbeitsjahr, m.zeilenauswahl[20], true);
        beitrag = -centregel(basis * satz / 10000);
    }
}

} // namespace verdanto

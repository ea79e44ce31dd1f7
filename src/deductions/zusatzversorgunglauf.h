#pragma once
// Internal: the state of one run of zusatzversorgungberechnen, shared by its steps.

#include "basis/auswahl.h"
#include "deductions/steuernlauf.h"
#include "deductions/zusatzversorgung.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace verdanto {

struct Zvklauf {
    Monatsrechnung& m;
    Zeilenbeträge& zb;
    const Zvkeingaben& e;
    const Jahresparameter& p;
    Zvklaufbericht& r;
    Zvkrechenwerte& werte;
    std::optional<Zvksatzergebnis>* kassenwechsel; // where the East rule's change of fund goes, if anywhere

    int wahl(int zeile) const { return m.zeilenauswahl.at(static_cast<std::size_t>(zeile)); }
    std::int32_t& zw(int i) { return m.zeilenwerte.at(static_cast<std::size_t>(i)); }
    std::int32_t& ew(int i) { return m.eingabewerte.at(static_cast<std::size_t>(i)); }
    std::int32_t& mw(int i) { return m.monatsrechenwerte.at(static_cast<std::size_t>(i)); }
    // Element i of zvkrechenwerte; results are stored within the 32-bit range.
    std::int64_t z(int i) const { return werte.at(static_cast<std::size_t>(i)); }
    void setze(int i, std::int64_t wert) { werte.at(static_cast<std::size_t>(i)) = auf32(wert); }
    int monat() const { return wahl(20); }
    int kassenwahl() const { return wahl(25); }
    // A second employment: line 29 above line 22, or the wage-tax option 48.
    bool nebenbeschäftigung() { return zw(29) > zw(22) || wahl(33) == 48; }
    // The day basis of the partial month; a missing basis counts as the default of 30 days.
    std::int64_t basistage() { return zw(2) > 0 ? zw(2) : 3000000; }
    // Days with pay; a negative count is none.
    std::int64_t bezahltetage() { return std::max(zw(3), 0); }
    double teilmonatsfaktor() {
        return static_cast<double>(bezahltetage()) / static_cast<double>(basistage());
    }
};

// A rate in percent applied to whole cents, to the nearest cent (ties to even). Inline, so that the
// divisor is a constant.
inline std::int64_t prozentvon(Waehrung prozent, std::int64_t cent) {
    return teilengerade(static_cast<__int128>(prozent.roh()) * cent, 100 * Waehrung::einheit);
}

// zvknächste for values from 2^52 on, NaN and infinities.
std::int64_t zvknächstebreit(double wert);

// A double to the nearest whole number, ties to even; NaN gives 0 and huge values stop at 2^62.
// Inline: values below 2^52 (every month's) round in integers without a call.
inline std::int64_t zvknächste(double wert) {
    if (std::int64_t ganz = 0; ganzgerade(wert, ganz)) return ganz;
    return zvknächstebreit(wert);
}

// The employer's capital rate in percent: the fund's capital rate less the employee's part. Both
// rates are single-precision values, so the difference and the products with it are formed in that
// precision and a half cent falls as it does for those rates (4.6 - 2.3 is a little below 2.3).
inline float kapitalagsatz(const Zvkfallwerte& k) {
    return k.kapitalsatz.alsfloat() - k.kapitalan.alsfloat();
}

// Taxation of the levy (tax-free, flat-taxed and individually taxed parts, social-insurance pay).
void umlageversteuern(Zvklauf& l);
// The flat taxes on the levy, the total employer cost and the capital contributions.
void zvkabschlussberechnen(Zvklauf& l);

} // namespace verdanto

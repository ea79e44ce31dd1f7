#pragma once
// Internal: the state of one contribution run, shared by the steps of sozialversicherungberechnen.

#include "deductions/sozialversicherung.h"
#include "deductions/sozialversicherungrunden.h"

namespace verdanto {

enum class Gleitzweig { kranken, pflege, rente, arbeitslos };

struct Svlauf {
    Monatsrechnung& m;
    Zeilenbeträge& zb;
    const Sveingaben& e;
    const Svjahreswerte& j;
    const Svkassensätze& k;
    Svlaufbericht& r;
    Svrechenwerte& werte;
    // The fund's additional rate as an exact decimal: line 26 and the health branch both apply it.
    Waehrung zusatzsatz = satzausfloat(e.zusatzbeitragsatz);

    int wahl(int zeile) const { return m.zeilenauswahl.at(zeile); }
    std::int32_t& sv(int i) { return werte.at(i); }
    std::int32_t& mw(int i) { return m.monatsrechenwerte.at(i); }
    std::int32_t& zw(int i) { return m.zeilenwerte.at(i); }
    std::int32_t& ew(int i) { return m.eingabewerte.at(i); }
    int monatsindex() const { return wahl(20); }
    int jahr() const { return j.arbeitsjahr; }
    int schritt() const { return e.atzrechenschritt; }
    bool übergang() const { return übergangsbereichgilt(jahr(), monatsindex()); }
    // A small job with the employer's flat health contribution (options 126 and 127) is free of
    // health and care insurance for the employee: no additional rate, no childless surcharge,
    // whatever line 26 says.
    bool kleinstjobpauschal() const { return wahl(37) == 126 || wahl(37) == 127; }
    bool zeile26kv() const { return !kvzusatzfrei(m) && (wahl(26) == 1 || wahl(26) == 3); }
    bool zeile26pv() const { return !pvzuschlagfrei(m) && (wahl(26) == 2 || wahl(26) == 3); }
    // From 2019 the additional health rate is borne half each.
    bool zusatzhälftig() const { return jahr() >= 2019; }
};

inline Waehrung cent(std::int64_t c) {
    return Waehrung::vonganz(c);
}

// Reduced base of a branch by the regime of the month; also sets the levy bases of the sliding zone.
Gleitzonenwerte gleitzoneanwenden(Svlauf& l, Gleitzweig zweig, Waehrung satz, std::int64_t ae);
// The care branch's reduced base without writing any line (for line 26 before the care branch).
Gleitzonenwerte pflegegleitzonevorausberechnen(Svlauf& l);

// The health additional contribution of line 26 options 1 and 3, in whole cents (both >= 0): the
// employee's part and the employer's. From 2019 the employee's rate is half the fund's and the
// employer pays the same; before, the employee pays it alone. In the health zone it is split like the
// general contribution.
struct Kvzusatzanteile {
    std::int64_t an = 0, ag = 0;
};
Kvzusatzanteile kvzusatzberechnen(const Svlauf& l);

void zusatzbeiträgeberechnen(Svlauf& l);
void krankenversicherungberechnen(Svlauf& l);
void pflegeversicherungberechnen(Svlauf& l);
void rentenversicherungberechnen(Svlauf& l);
void arbeitslosenversicherungberechnen(Svlauf& l);
void umlagenberechnen(Svlauf& l);
void arbeitgeberträgtalleberechnen(Svlauf& l);
void hamburgbeitragberechnen(Svlauf& l);

} // namespace verdanto

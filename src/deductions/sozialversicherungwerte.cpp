#include "deductions/sozialversicherung.h"

namespace verdanto {

Svjahreswerte svjahreswertelesen(const Jahresparameter& p, int arbeitsjahr) {
    Svjahreswerte w;
    w.arbeitsjahr = arbeitsjahr;
    w.bbgkv = p.bbgkv;
    w.bbgrv = p.bbgrv;
    w.pvsatz = p.pvsatz;
    w.rvsatz = p.rvsatz;
    w.avsatz = p.avsatz;
    w.pvkinderlosensatz = p.pvkinderlosensatz;
    w.durchschnittszusatzbeitrag = p.zusatzbeitragsatz;
    w.insolvenzumlage = p.insolvenzumlage;
    return w;
}

Svkassensätze svkassensätzelesen(const Jahresparameter& p, int monatsindex, int kasse) {
    Svkassensätze s;
    if (monatsindex < 0 || monatsindex > 11 || kasse < 0 || kasse >= Jahresparameter::kassenanzahl) return s;
    const auto satz = [&](int ebene, int k) {
        return p.kassensätze.at(Jahresparameter::kassensatzindex(ebene, monatsindex, k));
    };
    // Private funds have no levy rates of their own: those of the fund 32 apply.
    const int umlagekasse = (kasse == 33 || kasse == 35) ? 32 : kasse;
    s.allgemein = satz(0, kasse);
    s.u1 = satz(1, umlagekasse);
    s.u2 = satz(2, umlagekasse);
    s.bekannt = true;
    return s;
}

} // namespace verdanto

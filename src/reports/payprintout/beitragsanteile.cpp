#include "reports/payprintout/beitragsanteile.h"

#include "deductions/sozialversicherungrunden.h"

#include <algorithm>

namespace verdanto {

namespace {

// base (cents) x rate (percent) in euros to four decimals.
Waehrung anteil(std::int64_t basiscent, Waehrung satzprozent) {
    const __int128 produkt = static_cast<__int128>(basiscent) * satzprozent.roh();
    __int128 roh = produkt / 10000;
    const __int128 rest = produkt % 10000;
    // Half to even, as a Currency value takes a longer result.
    if (rest * 2 > 10000 || (rest * 2 == 10000 && (roh & 1) != 0)) ++roh;
    if (rest * 2 < -10000 || (rest * 2 == -10000 && (roh & 1) != 0)) --roh;
    return Waehrung::vonroh(static_cast<std::int64_t>(roh));
}

// A booked line value (cents, deduction negative) as a share in euros.
Waehrung gebucht(std::int32_t zeilenwert) {
    return Waehrung::voncent(-static_cast<std::int64_t>(zeilenwert));
}

// Half the health rate that the rate code of line 37 stands for, in percent.
Waehrung kvhälfte(int code) {
    return Waehrung::vonroh((std::int64_t{code / 2} + 100) * 500);
}

struct Rohanteile {
    std::array<Waehrung, beitragszweige> laufend{}, einmalig{};
};

void grundanteile(const Beitragseingaben& e, Beitragsanteile& a, Rohanteile& r) {
    switch (e.kvart) {
    case 0:
    case 10:
        r.laufend[kv] = anteil(e.sv7, kvhälfte(e.kvsatzcode));
        r.einmalig[kv] = anteil(e.sv13, kvhälfte(e.kvsatzcode));
        break;
    case 2:
    case 7:
    case 9:
        r.laufend[kv] = gebucht(e.z37);
        break;
    default:
        break;
    }
    const Waehrung minijob = e.rvsatz * 2 - Waehrung::vonganz(15);
    switch (e.rvwahl) {
    case 0:
        r.laufend[rv] = anteil(e.sv8 - e.rvabzug, e.rvsatz);
        r.einmalig[rv] = anteil(e.sv16, e.rvsatz);
        break;
    case 3:
        // Employer 15 %, employee the rest of the full rate, and the full rate on what is missing
        // to the minimum base.
        r.laufend[rv] = anteil(e.sv6, minijob);
        if (e.sv6 < 17500) r.laufend[rv] = r.laufend[rv] + anteil(2 * (17500 - e.sv6), e.rvsatz);
        r.einmalig[rv] = anteil(e.sv16, minijob);
        break;
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        r.laufend[rv] = gebucht(e.z39);
        break;
    default:
        break;
    }
    a.rvbasis = (e.rvwahl == 2 || e.rvwahl == 3) && e.sv6 < 17500 ? 17500 : e.sv8;
    switch (e.avwahl) {
    case 0:
        r.laufend[av] = anteil(e.sv8, e.avsatz);
        r.einmalig[av] = anteil(e.sv16, e.avsatz);
        break;
    case 1:
    case 3:
    case 4: // an entered transition-zone contribution counts like the other entered ones
        r.laufend[av] = gebucht(e.z40);
        break;
    default:
        break;
    }
    switch (e.pvwahl) {
    case 0:
    case 2:
        r.laufend[pv] = anteil(e.sv7, e.pvsatz);
        r.einmalig[pv] = anteil(e.sv13, e.pvsatz);
        break;
    case 6:
    case 7:
    case 8:
        r.laufend[pv] = gebucht(e.z38);
        break;
    default:
        break;
    }
}

void zusatzanteile(const Beitragseingaben& e, Beitragsanteile& a, Rohanteile& r) {
    const std::int64_t basis = std::min(e.sv6, e.kvart == 2 || e.kvart == 9 ? e.sv14 : e.sv7);
    const Waehrung z = satzausfloat(e.zusatzbeitragsatz);
    const Waehrung kinderlos = Waehrung::vonroh(2500); // the statement's fixed 0.25 %
    const bool kvteil = e.zusatzwahl == 1 || e.zusatzwahl == 3;
    const bool pvteil = e.zusatzwahl == 2 || e.zusatzwahl == 3;
    if (kvteil) {
        r.laufend[kvzusatz] = anteil(basis, z);
        r.einmalig[kvzusatz] = anteil(e.sv13, z);
    }
    if (pvteil) {
        r.laufend[pvzusatz] = anteil(basis, kinderlos);
        r.einmalig[pvzusatz] = anteil(e.sv13, kinderlos);
    }
    switch (e.zusatzwahl) {
    case 4:
        r.laufend[kvzusatz] = gebucht(e.z26);
        a.einmalkvso = true;
        break;
    case 5:
        r.laufend[pvzusatz] = gebucht(e.z26);
        a.einmalpvso = true;
        break;
    case 6: {
        // The entered amount split in proportion of the two rates; the parts add up to it.
        const Waehrung betrag = gebucht(e.z26);
        const double gewicht = static_cast<double>(z.alsdouble()) / (z.alsdouble() + 0.25);
        r.laufend[kvzusatz] = Waehrung::voncent((betrag * gewicht).cent());
        r.laufend[pvzusatz] = betrag - r.laufend[kvzusatz];
        a.einmalkvso = a.einmalpvso = true;
        break;
    }
    case 7:
        r.einmalig[kvzusatz] = anteil(e.sv13, z);
        break;
    default:
        break;
    }
}

// The booked deduction of each branch in euros (a subsidy books no deduction).
std::array<Waehrung, beitragszweige> buchungen(const Beitragseingaben& e) {
    const auto abzug = [](std::int32_t wert) { return gebucht(std::min(wert, 0)); };
    return {abzug(e.z37), abzug(e.z39), abzug(e.z40), abzug(e.z38), abzug(e.zusatzkv), abzug(e.zusatzpv)};
}

bool eingegebenerzusatz(int wahl) {
    return wahl == 4 || wahl == 5 || wahl == 6;
}

} // namespace

Centrundung laufendrunden(Waehrung x, bool zusatzbeitrag) {
    const std::int64_t c = x.roh() / 100; // whole cents, towards zero
    const float f = static_cast<float>(static_cast<double>(x.roh() % 100) / 100.0);
    const bool auf = f > 0.49f;
    Centrundung r;
    r.betrag = Waehrung::voncent(auf ? c + 1 : c);
    r.rest = (zusatzbeitrag ? 2 * f > 0.49f : auf) ? f - 0.5f : f;
    return r;
}

Waehrung einmalrunden(Waehrung x, float rest) {
    const std::int64_t c = x.roh() / 100;
    const float f = static_cast<float>(static_cast<double>(x.roh() % 100) / 100.0);
    return Waehrung::voncent(rest + f > 0.5f ? c + 1 : c);
}

bool beiträgegebucht(const Beitragseingaben& e) {
    const auto gebuchte = buchungen(e);
    return std::any_of(gebuchte.begin(), gebuchte.end(), [](const Waehrung& w) { return w != Waehrung(); });
}

Beitragsanteile beitragsanteileberechnen(const Beitragseingaben& e) {
    Beitragsanteile a;
    // A relation without statutory insurance may still carry contributions the month booked (pay
    // lines made liable by hand): then they are shown, so the payout is the one stored.
    const auto gebuchte = buchungen(e);
    a.berechnet = e.verhältnis > 8 || beiträgegebucht(e);
    if (!a.berechnet) return a;
    Rohanteile r;
    grundanteile(e, a, r);
    zusatzanteile(e, a, r);
    for (int z = 0; z < beitragszweige; ++z) {
        const auto i = static_cast<std::size_t>(z);
        const Centrundung l = laufendrunden(r.laufend[i], z >= kvzusatz);
        a.laufend[i] = l.betrag;
        a.einmalig[i] = einmalrunden(r.einmalig[i], l.rest);
    }
    if (e.mehrfach == 1) {
        // The employer bears every contribution.
        a.laufend.fill(Waehrung());
        a.einmalig.fill(Waehrung());
        return a;
    }
    // Held to the booking: the one-off share takes what the current share leaves of it.
    for (int z = 0; z < beitragszweige; ++z) {
        if (z >= kvzusatz && eingegebenerzusatz(e.zusatzwahl)) continue;
        const auto i = static_cast<std::size_t>(z);
        if (!e.sonstigesentgelt) {
            a.laufend[i] = gebuchte[i];
            a.einmalig[i] = Waehrung();
        } else if (a.laufend[i] + a.einmalig[i] != gebuchte[i]) {
            a.einmalig[i] = gebuchte[i] - a.laufend[i];
        }
    }
    return a;
}

} // namespace verdanto

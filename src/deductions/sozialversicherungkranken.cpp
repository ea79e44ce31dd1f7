#include "deductions/sozialversicherunglauf.h"

namespace verdanto {

namespace {

// Rate of a rate option in tenths of a percent: 16.1 % upward for 0..19, 11.0 % upward from 20.
int optionssatzzehntel(int option) {
    return option < 20 ? 161 + option / 2 : 100 + option / 2;
}

// German text of a percent with two decimals ("0,45").
std::string prozenttext(Waehrung satz) {
    const std::int64_t hundertstel = (satz * 100).runden(0).roh() / Waehrung::einheit;
    std::string text = std::to_string(hundertstel / 100) + ",";
    const std::int64_t rest = hundertstel % 100;
    if (rest < 10) text += "0";
    return text + std::to_string(rest);
}

// Half of a rate option's rate in percent (7.3 for 14.6 %).
Waehrung optionshalbsatz(int option) {
    return Waehrung::vonroh(static_cast<std::int64_t>(optionssatzzehntel(option)) * 500);
}

void privatzuschussberechnen(Svlauf& l, std::int64_t basis, int option) {
    if (l.jahr() < 2019) return;
    if (l.jahr() <= 2020) {
        // The employer's half of the average additional rate is added to the subsidy; one amount.
        const Waehrung zusatzhälfte = satzausfloat(l.j.durchschnittszusatzbeitrag) / 2;
        l.ew(37) = anteilcent32(basis, optionshalbsatz(option) + zusatzhälfte);
        l.r.kvartbeschriftung = "AG-Zusch.Priv.KV+" + prozenttext(zusatzhälfte) + "%";
    }
    l.zb[37] = cent(l.ew(37));
    l.mw(0) = l.ew(37);
    l.zw(37) = l.ew(37);
}

void satzoptionberechnen(Svlauf& l, int option) {
    const int art = l.wahl(52);
    if (art != 1 && art != 3 && art != 8 && art != 11) {
        l.zw(58) = 0;
        l.zw(59) = 0;
    }
    if (l.schritt() == 5 || l.schritt() == 8) {
        l.sv(14) = std::min(centgerade(l.r.atz.gerundet), l.r.bbgkvmonat);
    }
    const std::int64_t basis = l.sv(14);
    // The general contribution's share, the same amount on each side; the additional contribution is
    // computed and rounded by itself (line 26).
    const std::int64_t anteil = anteilcent(basis, optionshalbsatz(option));
    l.zb[37] = cent(anteil);
    if (option % 2 == 0) {
        l.mw(0) = static_cast<std::int32_t>(anteil);
        if (l.zeile26kv()) l.mw(0) += static_cast<std::int32_t>(kvzusatzberechnen(l).ag);
        l.zb[37] = -l.zb[37];
    } else {
        if (l.wahl(46) == 33) {
            if (l.zw(49) == 0) l.zw(49) = centgerade(l.zb[37]);
            if (l.zb[37] > cent(l.zw(49)) / 2) l.zb[37] = cent(l.zw(49)) / 2;
        }
        l.mw(0) = centgerade(l.zb[37]);
    }
    if (art == 12) l.zb[37] = -l.zb[37];
    if (l.schritt() == 8) l.r.atz.kv = l.zb[37];
    if (l.schritt() == 9 && l.e.gesichertekvwahl == 125) l.zb[37] = -cent(l.ew(37)).absolut();
    if (art == 1) privatzuschussberechnen(l, basis, option);
    if (art == 1 && l.jahr() >= 2017 && l.ew(58) > 0 && cent(l.ew(58)) / 2 <= cent(l.ew(37))) {
        l.zb[37] = centregel(cent(l.ew(58)) / 2);
        l.mw(0) = centgerade(l.zb[37]);
        l.ew(37) = l.mw(0);
        l.zw(37) = l.mw(0);
    }
}

// Flat wage tax of a small job: 2 % borne by the employer (53) or the employee (54).
void pauschalsteuerberechnen(Svlauf& l, int option) {
    const Waehrung basis = cent(l.sv(14));
    if (l.wahl(33) == 53) {
        l.mw(4) = centgerade(basis / 50);
    } else if (l.wahl(33) == 54) {
        l.zb[33] = -(basis / 50);
        l.ew(33) = centgerade(l.zb[33]);
        if (option == 127) l.mw(4) = 0;
    }
}

void gleitzoneberechnen(Svlauf& l) {
    const Waehrung satz = l.k.allgemein / 100;
    const Gleitzonenwerte g = gleitzoneanwenden(l, Gleitzweig::kranken, satz, l.sv(14));
    l.r.kvgleitzone = g;
    l.r.kvgleitzoneberechnet = true;
    l.zb[37] = -g.ananteil;
    l.mw(0) = centgerade(g.aganteil);
    l.sv(14) = centgerade(g.basis);
    zusatzbeiträgeberechnen(l);
    if (l.zeile26kv()) l.mw(0) += static_cast<std::int32_t>(kvzusatzberechnen(l).ag);
}

} // namespace

void krankenversicherungberechnen(Svlauf& l) {
    const int option = l.wahl(37);
    if (option >= 0 && option < 122) {
        satzoptionberechnen(l, option);
        return;
    }
    switch (option) {
    case 122:
        l.zb[37] = Waehrung();
        l.mw(0) = anteilcent32(l.sv(14), Waehrung::vonganz(10));
        l.ew(37) = 0;
        break;
    case 123:
        l.zb[37] = Waehrung();
        l.mw(0) = 0;
        l.ew(37) = 0;
        break;
    case 124:
        l.zb[37] = cent(l.ew(37));
        l.mw(0) = -l.ew(37);
        break;
    case 125:
        l.zb[37] = cent(l.ew(37));
        l.mw(0) = l.ew(37);
        break;
    case 126:
        l.zb[37] = Waehrung();
        l.mw(0) = anteilcent32(l.sv(14), Waehrung::vonganz(13));
        pauschalsteuerberechnen(l, option);
        break;
    case 127:
        l.zb[37] = Waehrung();
        l.mw(0) = 0;
        pauschalsteuerberechnen(l, option);
        break;
    case 128:
        gleitzoneberechnen(l);
        break;
    case 129:
        l.zb[37] = cent(l.ew(37));
        break;
    default:
        break; // unknown options leave the line and the employer share as they were
    }
}

} // namespace verdanto

#include "lines/bildschirmtabellen.h"

#include "casefiles/monatsrechnung.h"
#include "casefiles/stammsatz.h"
#include "deductions/zusatzversorgung.h"

#include <array>

namespace verdanto {

std::optional<std::pair<int, int>> steuerklasseaufteilen(int t) {
    if (t >= 0 && t <= 8) return std::pair{0, t};
    if (t >= 9 && t <= 20) return std::pair{1, t - 8};
    if (t >= 21 && t <= 33) return std::pair{2, t - 21};
    if (t >= 34 && t <= 46) return std::pair{3, t - 34};
    constexpr std::array<int, 8> klassen = {4, 5, 6, 7, 11, 10, 8, 9}; // t = 47..54
    if (t >= 47 && t <= 54) return std::pair{klassen[static_cast<std::size_t>(t - 47)], 0};
    return std::nullopt;
}

void steuerklasseaufteilen(Monatsrechnung& m) {
    if (const auto teile = steuerklasseaufteilen(m.zeilenauswahl[33])) {
        m.zeilenauswahl[50] = static_cast<std::int16_t>(teile->first);
        m.zeilenauswahl[51] = static_cast<std::int16_t>(teile->second);
    }
}

std::optional<Kvaufteilung> kvsatzaufteilen(int r, int k) {
    if (r < 0) return std::nullopt;
    if (r < 122) {
        if (k != 0 && k != 1) return std::nullopt;
        return Kvaufteilung{r % 2 == 1 ? 1 : 0, r / 2};
    }
    constexpr std::array<int, 8> arten = {4, 3, 7, 8, 5, 6, 2, 9}; // r = 122..129
    if (r <= 129) return Kvaufteilung{arten[static_cast<std::size_t>(r - 122)], std::nullopt};
    return std::nullopt;
}

void kvsatzaufteilen(Monatsrechnung& m) {
    if (const auto teile = kvsatzaufteilen(m.zeilenauswahl[37], m.zeilenauswahl[52])) {
        m.zeilenauswahl[52] = static_cast<std::int16_t>(teile->art);
        if (teile->satz) m.zeilenauswahl[53] = static_cast<std::int16_t>(*teile->satz);
    }
}

Zvkvorgabe zvkvorgabe(int e, int land, int gruppe, bool ost) {
    Zvkvorgabe v;
    // Civil servants, those of other employers (7) included, are provided for by their employer and
    // pay into no fund.
    if ((e >= 0 && e <= 5) || e == 7) {
        v.beamte = true;
        return v;
    }
    if (e == 6 || e == 10 || e == 11) {
        v.kasse = ost ? 6 : 5;
        if (e == 11 && land == 6) v.kasse = 35;
        v.zspalte10 = land == 6;
    } else if (zvkvonhand(e)) {
        // The church agreements have the fund of their diocese or church, which the user chooses, and a
        // small job or one without salary none unless the user chooses one: no fund of an earlier
        // relation or area stays preset.
        v.kasse = 40;
    } else if (e >= 12 && e <= 25) {
        constexpr std::array<int, 17> kassen = {7, 8, 5, 6, 9, 5, 5, 13, 14, 16, 18, 18, 24, 25, 26, 27, 28};
        v.kasse = land >= 0 && land <= 16 ? kassen[static_cast<std::size_t>(land)] : 5;
    }
    if (e == 15 && ((gruppe >= 0 && gruppe <= 3) || (gruppe >= 8 && gruppe <= 11))) v.kasse = ost ? 6 : 5;
    return v;
}

bool zvkvonhand(int e) {
    return e == 8 || e == 9 || e == 26 || e == 27;
}

bool zvkvomgebiet(int e) {
    return e == 6 || (e >= 10 && e <= 25);
}

void zvkvorgabensetzen(Monatsrechnung& m, const Kassentabellen& kassen, int jahr) {
    m.zvkspalte[10 - 7] = 0;
    const Zvkvorgabe v =
        zvkvorgabe(m.zeilenauswahl[4], m.zeilenauswahl[2], m.zeilenauswahl[5], m.ostgebiet != 0);
    if (v.beamte) {
        m.eingabewerte[25] = m.zeilenwerte[25] = 3500;
        m.zeilenauswahl[25] = 1;
        m.zeilenauswahl[41] = 0;
        return;
    }
    if (v.zspalte10) m.zvkspalte[10 - 7] = -1;
    if (v.kasse) zvksätzeermitteln(m, *v.kasse, kassen, jahr);
}

bool zvkeingabesatzsetzen(Monatsrechnung& m) {
    constexpr int ohneumlage = 27;
    if (m.zeilenauswahl[25] > 4 || m.zeilenauswahl[4] != ohneumlage) return false;
    m.eingabewerte[25] = 0;
    m.zeilenwerte[25] = 0;
    return true;
}

bool stammsatzreparieren(Stammsatz& s) {
    if (s.versorgungsmonat >= 0 && s.versorgungsmonat <= 12) return false;
    s.versorgungsmonat = 12;
    s.versorgungsbeginn = 2005;
    s.versorgungsbezugswert = 0;
    s.versorgungssonderzahlungswert = 0;
    return true;
}

} // namespace verdanto

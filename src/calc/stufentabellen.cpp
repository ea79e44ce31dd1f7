// The step tables of the employees' relations (10 to 17) and the shared table helpers.

#include "calc/stufentabellen.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace verdanto {

namespace {

// Characters 9 to 13 of the pay-scale key name the tariff area whose durations differ.
bool schlüsselneunnulldrei(const Stufenfall& fall) {
    const std::string& s = fall.egoschlüssel;
    return s.size() >= 13 && std::string_view(s).substr(8, 5) == "09-03";
}

bool kennungl(const Stufenfall& fall) {
    return !fall.egokennung.empty() && fall.egokennung.front() == 'L';
}

// The pay-scale key of list "L" with "09-03" from 2018 on, relation 11.
bool sonderdauernl(const Stufenfall& fall) {
    return kennungl(fall) && fall.dienstverhältnis == 11 && fall.arbeitsjahr >= 2018 &&
           schlüsselneunnulldrei(fall);
}

// Group 14 of relations 10 to 16, and group 19 of relations 13 and 17: option 1 below 48 months.
int gruppe14stufe(int e) {
    return stufenachmonaten(e, {{48, 2}, {96, 3}, {144, 4}, {192, 5}}, 1);
}

// Groups 17 to 19, alike in the tables of relations 13 and 17.
int gruppe17bis19stufe(int gruppe, int e, int stufe) {
    if (gruppe == 17) return stufe >= 2 ? stufe : stufenachmonaten(e, {{36, 1}});
    if (gruppe == 18) return 1;
    return gruppe14stufe(e);
}

int gruppe15stufe(const Stufenfall& fall, int e, int stufe) {
    if (fall.dienstverhältnis == 11) {
        if (stufe >= 5) return stufe;
        return stufenachmonaten(e, {{12, 1}, {24, 2}, {36, 3}, {48, 4}});
    }
    return stufe >= 6 ? stufe : standardstufe(e);
}

int entgelterstpass(const Stufenfall& fall, int e, int stufe) {
    const int g = fall.gruppe;
    const int r = fall.dienstverhältnis;
    if (zwischen(g, 0, 13) || zwischen(g, 20, 22)) {
        if (stufe >= 6) return stufe;
        const int neu = standardstufe(e);
        // Before 2018 the lower groups of relation 10 end at the fifth step.
        if (neu == 5 && r == 10 && g < 7 && fall.arbeitsjahr < 2018) return 4;
        return neu;
    }
    if (g == 14) return gruppe14stufe(e);
    if (g == 15) return gruppe15stufe(fall, e, stufe);
    if (zwischen(g, 16, 18)) {
        if (r == 11 && g == 17 && fall.arbeitsjahr >= 2018) {
            if (stufe >= 7) return stufe;
            return stufenachmonaten(e, {{48, 1}, {84, 2}, {120, 4}, {180, 5}, {194, 6}});
        }
        if (r == 11) return stufe >= 3 ? stufe : stufenachmonaten(e, {{48, 1}, {84, 2}});
        return stufe >= 6 ? stufe : standardstufe(e);
    }
    return stufe;
}

// Relation 11 with durations under the pay-scale key: the step reached by their running sums.
void egodauernanwenden(const Stufenfall& fall, Stufenergebnis& r, int e) {
    for (auto& teil : r.egoteile)
        if (teil > 300) teil = -1;
    if (fall.dienstverhältnis != 11) return;
    if (fall.arbeitsjahr >= 2018 && schlüsselneunnulldrei(fall)) r.egoteile[3] = 60;
    if (r.egoteile[2] <= 0) return;
    std::array<int, 5> summe{};
    int lauf = 0;
    for (std::size_t i = 0; i < summe.size(); ++i)
        summe[i] = lauf += r.egoteile[i];
    if (e >= summe[4])
        r.stufe = kennungl(fall) && schlüsselneunnulldrei(fall) ? 4 : 5;
    else if (e >= summe[3])
        r.stufe = 4;
    else if (e >= summe[2])
        r.stufe = 3;
    else if (e >= summe[1])
        r.stufe = 2;
    else if (e >= summe[0])
        r.stufe = 1;
    else
        r.stufe = 0;
}

int entgeltzweitpass(const Stufenfall& fall, int e, int stufe) {
    const int g = fall.gruppe;
    const int r = fall.dienstverhältnis;
    if (zwischen(g, 0, 13) || zwischen(g, 20, 22)) {
        if (stufe >= 6) return stufe;
        if (sonderdauernl(fall)) {
            if (zwischen(e, 72, 119)) return 2;
            if (e >= 180) return 4;
        }
        return standardstufe(e);
    }
    if (g == 14) return gruppe14stufe(e);
    if (g == 15) return gruppe15stufe(fall, e, stufe);
    if (g == 16 || g == 18) {
        if (r == 11) return stufe >= 3 ? stufe : stufenachmonaten(e, {{48, 1}, {84, 2}});
        return stufe >= 6 ? stufe : standardstufe(e);
    }
    return stufe;
}

} // namespace

int stufenachmonaten(int e, std::initializer_list<Stufenschwelle> tabelle, int unten) {
    int stufe = unten;
    for (const Stufenschwelle& s : tabelle)
        if (e >= s.monate) stufe = s.stufe;
    return stufe;
}

int standardstufe(int e) {
    return stufenachmonaten(e, {{12, 1}, {36, 2}, {72, 3}, {120, 4}, {180, 5}});
}

int monatenachkorrektur(int e, std::int32_t korrektur) {
    const std::int64_t rest = static_cast<std::int64_t>(e) - korrektur;
    return static_cast<int>(std::clamp<std::int64_t>(rest, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

void entgeltstufesetzen(const Stufenfall& fall, Stufenergebnis& r, int e) {
    r.stufe = entgelterstpass(fall, e, r.stufe);
    egodauernanwenden(fall, r, e);
    if (r.stufe <= 1) return;
    e = monatenachkorrektur(e, fall.korrektur);
    r.erfahrungsmonate = e;
    r.stufe = entgeltzweitpass(fall, e, r.stufe);
}

int stufentabelle13setzen(int gruppe, int e, int stufe) {
    if (zwischen(gruppe, 0, 14) && stufe >= 6) return stufe;
    switch (gruppe) {
    case 0:
        return stufenachmonaten(e, {{12, 1}, {36, 2}, {60, 3}, {96, 4}, {156, 5}});
    case 2:
        return stufenachmonaten(e, {{12, 1}, {36, 2}, {60, 3}, {120, 4}});
    case 3:
        return stufenachmonaten(e, {{12, 1}, {36, 2}, {60, 3}, {96, 4}});
    case 4:
        return stufenachmonaten(e, {{12, 1}, {36, 2}, {84, 3}, {108, 4}});
    case 15:
        return stufe >= 5 ? stufe : stufenachmonaten(e, {{12, 1}, {24, 2}, {42, 3}, {60, 4}});
    case 16:
        return stufe >= 5 ? stufe : stufenachmonaten(e, {{36, 1}, {72, 2}, {96, 3}, {120, 4}});
    case 17:
    case 18:
    case 19:
        return gruppe17bis19stufe(gruppe, e, stufe);
    default:
        break;
    }
    if (gruppe == 1 || zwischen(gruppe, 8, 14)) return standardstufe(e);
    if (zwischen(gruppe, 5, 7)) return stufenachmonaten(e, {{12, 1}, {36, 2}, {96, 3}, {157, 4}});
    return stufe;
}

int stufentabelle14setzen(int gruppe, int e, int stufe) {
    if (stufe >= 6) return stufe;
    if (gruppe == 10) return stufenachmonaten(e, {{12, 1}, {48, 2}, {96, 3}, {192, 4}, {312, 5}});
    if (gruppe == 21) return stufenachmonaten(e, {{12, 1}, {48, 2}, {96, 3}, {168, 4}, {276, 5}});
    return stufenachmonaten(e, {{12, 1}, {48, 2}, {96, 3}, {144, 4}, {204, 5}});
}

int stufentabelle15setzen(int gruppe, int e, int stufe) {
    if (e < 0) return stufe;
    switch (gruppe) {
    case 0:
        return stufenachmonaten(e, {{12, 1}, {24, 2}, {36, 3}, {48, 4}});
    case 1:
        return stufenachmonaten(e, {{36, 1}, {72, 2}, {120, 3}});
    case 2:
    case 3:
    case 6:
    case 9:
    case 10:
    case 11:
        return stufenachmonaten(e, {{36, 1}, {72, 2}});
    case 4:
        return stufenachmonaten(e, {{12, 1}, {24, 2}, {36, 3}, {48, 4}, {60, 5}});
    case 5:
        return stufenachmonaten(e, {{36, 1}, {72, 2}, {108, 3}, {120, 4}, {144, 5}});
    case 7:
        return stufenachmonaten(e, {{36, 1}});
    case 8:
        return stufenachmonaten(e, {{12, 1}, {24, 2}, {42, 3}, {60, 4}});
    case 12:
    case 13:
    case 14:
    case 15:
        return stufe >= 6 ? stufe : standardstufe(e);
    case 16:
        return stufenachmonaten(e, {{12, 1}, {36, 2}, {60, 3}, {108, 4}});
    case 17:
        return stufenachmonaten(e, {{48, 1}, {96, 2}, {144, 3}});
    default:
        return stufe;
    }
}

int stufentabelle17setzen(int gruppe, int e, int stufe) {
    if (zwischen(gruppe, 0, 14) && stufe >= 6) return stufe;
    switch (gruppe) {
    case 0:
        return stufenachmonaten(e, {{24, 3}, {60, 4}, {120, 5}}, 2);
    case 1:
        return stufenachmonaten(e, {{48, 4}, {108, 5}}, 3);
    case 2:
        return stufenachmonaten(e, {{24, 3}, {84, 4}}, 2);
    case 3:
        return stufenachmonaten(e, {{24, 3}, {60, 4}}, 2);
    case 4:
        return stufenachmonaten(e, {{48, 3}, {72, 4}}, 2);
    case 15:
        return stufe >= 4 ? stufe : stufenachmonaten(e, {{12, 1}, {24, 2}, {42, 3}, {60, 4}});
    case 16:
        if (stufe >= 4) return stufe;
        if (zwischen(e, 36, 71)) return stufe;
        return stufenachmonaten(e, {{72, 1}, {120, 2}});
    case 17:
    case 18:
    case 19:
        return gruppe17bis19stufe(gruppe, e, stufe);
    default:
        break;
    }
    if (zwischen(gruppe, 5, 7)) return stufenachmonaten(e, {{60, 3}, {120, 4}}, 2);
    if (zwischen(gruppe, 8, 14)) return standardstufe(e);
    return stufe;
}

} // namespace verdanto

#include "basis/druckerwahl.h"

#include <algorithm>

namespace verdanto {

std::optional<std::string> SkriptDruckerwahl::druckerwaehlen(const std::string& vorgabe) {
    vorgaben.push_back(vorgabe);
    if (!antworten.empty()) {
        auto antwort = antworten.front();
        antworten.pop_front();
        return antwort;
    }
    if (std::find(liste.begin(), liste.end(), vorgabe) != liste.end()) return vorgabe;
    if (!standard.empty()) return standard;
    return std::nullopt;
}

} // namespace verdanto

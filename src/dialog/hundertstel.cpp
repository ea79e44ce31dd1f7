#include "dialog/hundertstel.h"

#include <limits>

namespace verdanto {

namespace {

bool ziffer(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::int64_t> hundertstellesen(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return std::nullopt;
    constexpr std::int64_t grenze = std::numeric_limits<std::int64_t>::max() / 10;
    std::int64_t wert = 0;
    bool ziffern = false;
    for (; i < text.size() && ziffer(text[i]); ++i) {
        if (wert > grenze) return std::nullopt;
        wert = wert * 10 + (text[i] - '0');
        ziffern = true;
    }
    std::string_view rest;
    if (i < text.size() && text[i] == '.') {
        std::size_t ende = i + 1;
        while (ende < text.size() && ziffer(text[ende]))
            ++ende;
        rest = text.substr(i + 1, ende - i - 1);
    }
    if (!ziffern && rest.empty()) return std::nullopt;
    for (std::size_t stelle = 0; stelle < 2; ++stelle) {
        if (wert > grenze) return std::nullopt;
        wert = wert * 10 + (stelle < rest.size() ? rest[stelle] - '0' : 0);
    }
    if (rest.size() <= 2) return wert;
    // Half to even on the digits beyond the second decimal.
    const std::string_view übrig = rest.substr(2);
    const bool mehralshalb =
        übrig[0] > '5' || (übrig[0] == '5' && übrig.find_first_not_of('0', 1) != std::string_view::npos);
    const bool halb = übrig[0] == '5' && !mehralshalb;
    if (mehralshalb || (halb && wert % 2 != 0)) ++wert;
    return wert;
}

} // namespace verdanto

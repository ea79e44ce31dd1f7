#include "casefiles/textverwuerfeln.h"

#include "basis/cp1252.h"

#include <cstdint>

namespace verdanto {

std::optional<std::string> textverwürfeln(std::string_view bytes, std::int32_t& schlüssel) {
    if (schlüssel > 9) schlüssel = schlüssel % 10;
    // The one key whose sign cannot flip; no character survives it anyway.
    if (schlüssel == INT32_MIN && !bytes.empty()) return std::nullopt;
    std::string ergebnis;
    ergebnis.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        schlüssel = -schlüssel;
        const int c = 255 - static_cast<unsigned char>(bytes[i]);
        const int position = static_cast<int>((i + 1) % 7);
        const std::int64_t n = std::int64_t{c} + schlüssel - position;
        if (n < 0 || n > 255) return std::nullopt;
        ergebnis.push_back(static_cast<char>(n));
    }
    return ergebnis;
}

std::optional<std::string> textverwürfelnutf8(std::string_view utf8, std::int32_t& schlüssel) {
    std::string bytes;
    for (char32_t zeichen : utf8zerlegen(utf8)) {
        const auto byte = cp1252byte(zeichen);
        if (!byte) return std::nullopt;
        bytes.push_back(static_cast<char>(*byte));
    }
    auto ergebnis = textverwürfeln(bytes, schlüssel);
    if (!ergebnis) return std::nullopt;
    return cp1252nachutf8(*ergebnis);
}

} // namespace verdanto

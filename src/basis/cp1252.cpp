#include "basis/cp1252.h"

#include <array>

namespace verdanto {

namespace {

// 0x80 to 0x9F are the only bytes that differ from Latin-1. A zero entry is one of the five free
// bytes, which keep their own number as a C1 control character.
constexpr std::array<char16_t, 32> obereplatzhalter = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void utf8anhaengen(std::string& ziel, char32_t z) {
    if ((z >= 0xD800 && z <= 0xDFFF) || z > 0x10FFFF) z = 0xFFFD;
    if (z < 0x80) {
        ziel.push_back(static_cast<char>(z));
    } else if (z < 0x800) {
        ziel.push_back(static_cast<char>(0xC0 | (z >> 6)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else if (z < 0x10000) {
        ziel.push_back(static_cast<char>(0xE0 | (z >> 12)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else {
        ziel.push_back(static_cast<char>(0xF0 | (z >> 18)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 12) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
}

struct Gelesen {
    char32_t zeichen; // meaningful only when gueltig
    std::size_t laenge;
    bool gueltig;
};

// Reads one character at position i. A malformed sequence reports the length of the longest prefix that
// could still have begun a well-formed sequence (at least 1), so the caller skips exactly that.
Gelesen utf8lesen(std::string_view text, std::size_t i) {
    auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t erstes = b(i);
    if (erstes < 0x80) return {erstes, 1, true};

    std::size_t folgebytes = 0;
    char32_t wert = 0;
    std::uint8_t zweitesmin = 0x80, zweitesmax = 0xBF;
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        folgebytes = 1;
        wert = erstes & 0x1F;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        folgebytes = 2;
        wert = erstes & 0x0F;
        if (erstes == 0xE0) zweitesmin = 0xA0; // overlong
        if (erstes == 0xED) zweitesmax = 0x9F; // surrogates
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        folgebytes = 3;
        wert = erstes & 0x07;
        if (erstes == 0xF0) zweitesmin = 0x90; // overlong
        if (erstes == 0xF4) zweitesmax = 0x8F; // above U+10FFFF
    } else {
        return {0, 1, false};
    }

    std::size_t k = 1;
    for (; k <= folgebytes; ++k) {
        if (i + k >= text.size()) return {0, k, false};
        const std::uint8_t f = b(i + k);
        const std::uint8_t min = k == 1 ? zweitesmin : 0x80;
        const std::uint8_t max = k == 1 ? zweitesmax : 0xBF;
        if (f < min || f > max) return {0, k, false};
        wert = (wert << 6) | (f & 0x3F);
    }
    return {wert, k, true};
}

} // namespace

char32_t cp1252zeichen(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t z = obereplatzhalter[byte - 0x80];
        return z != 0 ? z : byte;
    }
    return byte;
}

std::optional<std::uint8_t> cp1252byte(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<std::uint8_t>(zeichen);
    for (std::size_t k = 0; k < obereplatzhalter.size(); ++k) {
        const char32_t eigenes = obereplatzhalter[k] != 0 ? obereplatzhalter[k] : char32_t(0x80 + k);
        if (eigenes == zeichen) return static_cast<std::uint8_t>(0x80 + k);
    }
    return std::nullopt;
}

std::string cp1252nachutf8(std::string_view bytes) {
    // Most fields are plain ASCII, which both encodings write alike.
    if (nurascii(bytes)) return std::string(bytes);
    std::string ziel;
    ziel.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes)
        utf8anhaengen(ziel, cp1252zeichen(static_cast<std::uint8_t>(c)));
    return ziel;
}

std::string utf8nachcp1252(std::string_view utf8) {
    if (nurascii(utf8)) return std::string(utf8);
    std::string ziel;
    ziel.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Gelesen g = utf8lesen(utf8, i);
        i += g.laenge;
        if (!g.gueltig) {
            ziel.push_back('?');
            continue;
        }
        const auto byte = cp1252byte(g.zeichen);
        ziel.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return ziel;
}

std::u32string utf8zerlegen(std::string_view utf8) {
    std::u32string ziel;
    ziel.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Gelesen g = utf8lesen(utf8, i);
        i += g.laenge;
        ziel.push_back(g.gueltig ? g.zeichen : char32_t(0xFFFD));
    }
    return ziel;
}

std::size_t utf8zeichenbytes(std::string_view utf8, std::size_t anzahl) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < anzahl && i < utf8.size(); ++k)
        i += utf8lesen(utf8, i).laenge;
    return i;
}

std::string utf8bilden(std::u32string_view zeichen) {
    std::string ziel;
    ziel.reserve(zeichen.size());
    for (char32_t z : zeichen)
        utf8anhaengen(ziel, z);
    return ziel;
}

std::string cp1252großschreiben(std::string bytes) {
    for (char& c : bytes) {
        auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
            b = static_cast<unsigned char>(b - 0x20);
        else if (b == 0x9A || b == 0x9C || b == 0x9E)
            b = static_cast<unsigned char>(b - 0x10);
        else if (b == 0xFF)
            b = 0x9F;
        c = static_cast<char>(b);
    }
    return bytes;
}

} // namespace verdanto

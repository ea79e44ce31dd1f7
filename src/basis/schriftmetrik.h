#pragma once
// Metrics of one TrueType face, read straight from the font file. Every backend (screen, PDF,
// printer, the recording surface of the tests) lays out text with these numbers, so that a text
// is exactly as wide on paper as in the preview.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verdanto {

struct Schriftmetrik {
    int einheitenjeem = 0; // design units per em
    int aufstieg = 0;      // from the top of the text line to the baseline
    int zeilenhoehe = 0;   // distance of two text lines: ascent + descent + line gap
    // Advance width of every mapped character, sorted by code point.
    std::vector<std::pair<char32_t, std::uint16_t>> vorschuebe;
    std::uint16_t fehlvorschub = 0; // advance of the "missing character" glyph

    // Advance of one character in design units; unmapped characters take the missing glyph's.
    int vorschub(char32_t zeichen) const;
    // Sum of the advances of a UTF-8 text in design units.
    long long textvorschub(std::string_view utf8) const;
};

// Parses a TrueType/OpenType (glyf or CFF) file image. Needs the tables head, hhea, maxp, hmtx and a
// Unicode cmap of format 4. Damaged or truncated data gives nullopt, never a read outside the data.
std::optional<Schriftmetrik> schriftmetriklesen(const std::vector<unsigned char>& daten);

// Reads and parses a font file; nullopt when it cannot be read or parsed.
std::optional<Schriftmetrik> schriftmetrikladen(const std::string& pfad);

// Decodes UTF-8; every malformed byte becomes U+FFFD, so nothing is silently dropped.
std::u32string utf8dekodieren(std::string_view utf8);

} // namespace verdanto

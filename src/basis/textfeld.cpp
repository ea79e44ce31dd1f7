#include "basis/textfeld.h"

#include "basis/cp1252.h"

#include <algorithm>
#include <cstring>

namespace verdanto {

std::string textfeldbilden(std::string_view utf8, std::size_t laenge) {
    std::string bytes = utf8nachcp1252(utf8);
    bytes.resize(laenge, ' ');
    return bytes;
}

void textfeldschreiben(std::span<std::uint8_t> feld, std::string_view utf8) {
    // Most texts are ASCII, whose bytes are the same in both encodings.
    if (nurascii(utf8)) {
        const std::size_t n = std::min(utf8.size(), feld.size());
        std::copy_n(utf8.begin(), n, feld.begin());
        std::fill(feld.begin() + static_cast<std::ptrdiff_t>(n), feld.end(), std::uint8_t{' '});
        return;
    }
    const std::string bytes = textfeldbilden(utf8, feld.size());
    std::copy(bytes.begin(), bytes.end(), feld.begin());
}

std::string textfeldlesen(std::span<const std::uint8_t> feld) {
    std::string text;
    textfeldlesen(feld, text);
    return text;
}

void textfeldlesen(std::span<const std::uint8_t> feld, std::string& ziel) {
    // Most fields are ASCII without NULs: copied whole.
    if (!textfelddetail::nuloderhoch(feld.data(), feld.size())) {
        ziel.assign(reinterpret_cast<const char*>(feld.data()), feld.size());
        return;
    }
    // Copied, NULs made blanks and checked for ASCII in one pass; only other text is converted.
    ziel.resize(feld.size());
    char* z = ziel.data();
    std::uint8_t oder = 0;
    for (std::size_t i = 0; i < feld.size(); ++i) {
        const std::uint8_t b = feld[i];
        oder |= b;
        z[i] = b == 0 ? ' ' : static_cast<char>(b);
    }
    if (oder >= 0x80) ziel = cp1252nachutf8(ziel);
}

std::string_view linkstrimmen(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    return anfang == std::string_view::npos ? std::string_view{} : text.substr(anfang);
}

std::string_view rechtstrimmen(std::string_view text) {
    const auto ende = text.find_last_not_of(' ');
    return ende == std::string_view::npos ? std::string_view{} : text.substr(0, ende + 1);
}

std::string_view trimmen(std::string_view text) {
    return rechtstrimmen(linkstrimmen(text));
}

std::string getrimmt(std::string_view text) {
    return std::string(trimmen(text));
}

bool istleer(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::size_t zeichenzahl(std::string_view utf8) {
    return utf8zerlegen(utf8).size();
}

std::string zeichenkuerzen(std::string_view utf8, std::size_t anzahl) {
    const std::u32string zeichen = utf8zerlegen(utf8);
    if (zeichen.size() <= anzahl) return utf8bilden(zeichen);
    return utf8bilden(std::u32string_view(zeichen).substr(0, anzahl));
}

std::string zeichenfeld(std::string_view utf8, std::size_t anzahl) {
    std::string feld = zeichenkuerzen(utf8, anzahl);
    feld.append(anzahl - zeichenzahl(feld), ' ');
    return feld;
}

} // namespace verdanto

#include "basis/textfeld.h"

#include "basis/cp1252.h"

#include <algorithm>

namespace verdanto {

std::string textfeldbilden(std::string_view utf8, std::size_t laenge) {
    std::string bytes = utf8nachcp1252(utf8);
    bytes.resize(laenge, ' ');
    return bytes;
}

void textfeldschreiben(std::span<std::uint8_t> feld, std::string_view utf8) {
    const std::string bytes = textfeldbilden(utf8, feld.size());
    std::copy(bytes.begin(), bytes.end(), feld.begin());
}

std::string textfeldlesen(std::span<const std::uint8_t> feld) {
    std::string bytes(feld.begin(), feld.end());
    std::replace(bytes.begin(), bytes.end(), '\0', ' ');
    return cp1252nachutf8(bytes);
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

} // namespace verdanto

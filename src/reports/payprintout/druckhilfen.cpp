#include "reports/payprintout/druckhilfen.h"

#include "basis/textfeld.h"
#include "basis/waehrung.h"
#include "basis/zahlformat.h"

namespace verdanto {

std::string centtext(std::int64_t cent) {
    return zahlformatieren(Waehrung::voncent(cent), "#,##0.00");
}

std::string waehrungstext(Waehrung cent) {
    return zahlformatieren(cent.alsdouble() / 100.0, "#,##0.00");
}

void rechtsdrucken(Zeichenflaeche& f, std::string_view text, double x) {
    f.currentx(x - f.textwidth(trimmen(text)));
    f.textdrucken(text);
}

void rechtszeile(Zeichenflaeche& f, std::string_view text, double x) {
    rechtsdrucken(f, text, x);
    f.zeilenende();
}

void trennlinie(Zeichenflaeche& f, double bis) {
    f.currenty(f.currenty() + 0.03);
    f.line(0.5, f.currenty(), bis, f.currenty(), schwarz, Linienform::strecke);
    f.currenty(f.currenty() + 0.03);
}

void markendrucken(Zeichenflaeche& f, const std::array<std::string, 3>& marken) {
    for (std::size_t n = 0; n < marken.size(); ++n) {
        f.currentx(6.7 + static_cast<double>(n) * 0.17);
        if (n + 1 < marken.size())
            f.textdrucken(marken[n]);
        else
            f.zeiledrucken(marken[n]);
    }
}

std::string links(std::string_view text, std::size_t anzahl) {
    return zeichenkuerzen(text, anzahl);
}

std::string grossbuchstaben(std::string_view text) {
    std::string gross;
    gross.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // ä ö ü are C3 A4, C3 B6, C3 BC; their capitals lie 0x20 lower.
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto n = static_cast<unsigned char>(text[i + 1]);
            gross += text[i];
            gross += static_cast<char>(n >= 0xA0 && n <= 0xBE && n != 0xB7 ? n - 0x20 : n);
            ++i;
            continue;
        }
        gross += c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : text[i];
    }
    return gross;
}

} // namespace verdanto

#include "platform/netz/eintragname.h"

#include <algorithm>

namespace verdanto {

namespace {

bool steuerzeichen(char zeichen) {
    auto code = static_cast<unsigned char>(zeichen);
    return code < 0x20 || code == 0x7f;
}

// Windows drops trailing dots and blanks, so "..." or ".. " would name the parent folder there.
bool nurpunkteundleer(const std::string& segment) {
    return std::all_of(segment.begin(), segment.end(), [](char z) { return z == '.' || z == ' '; });
}

} // namespace

Eintragsname eintragnamenprüfen(const std::string& name) {
    Eintragsname ergebnis;
    if (name.empty() || std::any_of(name.begin(), name.end(), steuerzeichen)) return ergebnis;
    if (name.find(':') != std::string::npos) return ergebnis;
    std::string pfad = name;
    std::replace(pfad.begin(), pfad.end(), '\\', '/');
    if (pfad.front() == '/') return ergebnis;
    ergebnis.ordner = pfad.back() == '/';

    std::string segment;
    std::size_t anfang = 0;
    while (anfang <= pfad.size()) {
        std::size_t ende = std::min(pfad.find('/', anfang), pfad.size());
        segment = pfad.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (segment.empty() || segment == ".") continue;
        if (nurpunkteundleer(segment)) return Eintragsname{};
        if (!ergebnis.pfad.empty()) ergebnis.pfad += '/';
        ergebnis.pfad += segment;
    }
    // "./" names the target folder itself: harmless for a folder, meaningless for a file.
    ergebnis.zulässig = !ergebnis.pfad.empty() || ergebnis.ordner;
    return ergebnis;
}

Eintragsart eintragsartbestimmen(std::uint8_t system, std::uint32_t attribute, bool namemitschrägstrich) {
    constexpr std::uint8_t unix = 3;
    constexpr std::uint8_t osx = 19;
    Eintragsart nachname = namemitschrägstrich ? Eintragsart::ordner : Eintragsart::datei;
    if (system != unix && system != osx) return nachname;
    std::uint32_t art = (attribute >> 16) & 0170000u;
    switch (art) {
    case 0: // no type recorded
        return nachname;
    case 0100000u:
        return nachname;
    case 0040000u:
        return Eintragsart::ordner;
    default: // link, character or block device, pipe, socket
        return Eintragsart::andere;
    }
}

} // namespace verdanto

#include "basis/dienste.h"

#include <algorithm>
#include <cctype>

namespace verdanto {

namespace {

std::string ohneränder(const std::string& text) {
    auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    auto ende = text.find_last_not_of(' ');
    return text.substr(anfang, ende - anfang + 1);
}

bool hatsteuerzeichen(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char z) {
        auto c = static_cast<unsigned char>(z);
        return c < 0x20 || c == 0x7F;
    });
}

// Length of "http://" or "https://" at the start (any case), or 0.
std::size_t schemalänge(const std::string& adresse) {
    std::string anfang = adresse.substr(0, 8);
    std::transform(anfang.begin(), anfang.end(), anfang.begin(),
                   [](char z) { return static_cast<char>(std::tolower(static_cast<unsigned char>(z))); });
    if (anfang.rfind("http://", 0) == 0) return 7;
    if (anfang.rfind("https://", 0) == 0) return 8;
    return 0;
}

bool hatrechner(const std::string& adresse, std::size_t ab) {
    auto ende = adresse.find_first_of("/?#", ab);
    std::string zugang = adresse.substr(ab, ende == std::string::npos ? std::string::npos : ende - ab);
    if (zugang.find_first_of("\\ ") != std::string::npos) return false;
    auto at = zugang.rfind('@');
    std::string rechner = at == std::string::npos ? zugang : zugang.substr(at + 1);
    rechner = rechner.substr(0, rechner.find(':'));
    return !rechner.empty();
}

} // namespace

bool webadresseerlaubt(const std::string& adresse) {
    std::string a = ohneränder(adresse);
    if (a.empty() || hatsteuerzeichen(a)) return false;
    std::size_t länge = schemalänge(a);
    return länge > 0 && hatrechner(a, länge);
}

bool Webseiten::öffnen(const std::string& adresse) {
    if (!webadresseerlaubt(adresse)) {
        meldeablehnung(adresse);
        return false;
    }
    return zeigeseite(ohneränder(adresse));
}

bool SkriptWebseiten::zeigeseite(const std::string& adresse) {
    geöffnet.push_back(adresse);
    return browserantwort;
}

void SkriptWebseiten::meldeablehnung(const std::string& adresse) {
    abgelehnt.push_back(adresse);
}

std::optional<std::string> SkriptOrdnerwahl::zeigeordnerwahl(const std::string& titel,
                                                             const std::string& startordner) {
    aufrufe.push_back({titel, startordner});
    if (antworten.empty()) return std::nullopt;
    auto antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

std::optional<Farbwert> SkriptFarbwahl::zeigefarbwahl(std::optional<Farbwert> vorgabe) {
    vorgaben.push_back(vorgabe);
    if (antworten.empty()) return std::nullopt;
    auto antwort = antworten.front();
    antworten.pop_front();
    return antwort;
}

bool SkriptProgrammstart::starteprogramm(const std::string& programm,
                                         const std::vector<std::string>& argumente) {
    if (vorhanden.count(programm) == 0) return false;
    aufrufe.push_back({programm, argumente});
    return true;
}

} // namespace verdanto

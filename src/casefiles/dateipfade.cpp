#include "casefiles/dateipfade.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace verdanto {

namespace {

bool gleichohnegross(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

char ebenenbuchstabe(int ebene) {
    switch (ebene) {
    case 1:
        return 'P';
    case 2:
        return 'R';
    default:
        return 'I';
    }
}

std::string falldateiname(int jahr, int ebene, int nummer) {
    return "G" + std::to_string(jahr) + ebenenbuchstabe(ebene) + "." + std::to_string(nummer);
}

std::string textdateiname(int jahr) {
    std::string zwei = std::to_string(((jahr % 100) + 100) % 100);
    if (zwei.size() < 2) zwei.insert(0, "0");
    return "MyText" + zwei + ".txt";
}

std::string tarifdateiname(int jahr, int monat) { return std::to_string(jahr) + std::to_string(monat) + ".ttt"; }

std::filesystem::path dateisuchen(const std::filesystem::path& ordner, std::string_view name) {
    std::error_code fehler;
    const std::filesystem::path genau = ordner / std::string(name);
    if (std::filesystem::exists(genau, fehler)) return genau;
    for (auto it = std::filesystem::directory_iterator(ordner, fehler);
         !fehler && it != std::filesystem::directory_iterator(); it.increment(fehler)) {
        const std::string eintrag = it->path().filename().string();
        if (gleichohnegross(eintrag, name)) return it->path();
    }
    return genau;
}

bool dateivorhandenin(const std::filesystem::path& ordner, std::string_view name) {
    std::error_code fehler;
    return std::filesystem::is_regular_file(dateisuchen(ordner, name), fehler);
}

} // namespace verdanto

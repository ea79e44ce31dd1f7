#include "casefiles/uebernahme.h"

#include "basis/dateifehler.h"
#include "casefiles/dateipfade.h"
#include "casefiles/falldateiregister.h"
#include "casefiles/textsatz.h"

#include <array>
#include <utility>

namespace verdanto {

namespace fs = std::filesystem;

namespace {

// The last seven characters of a folder path (the user folder's name), without a trailing separator.
std::string letztersieben(std::string ordner) {
    while (ordner.size() > 1 && (ordner.back() == '/' || ordner.back() == '\\'))
        ordner.pop_back();
    return ordner.size() <= 7 ? ordner : ordner.substr(ordner.size() - 7);
}

} // namespace

std::string übernahmehinweis(const std::string& ordner, const std::string& userverzeichnis) {
    if (ordner.find(std::to_string(übernahmejahr)) == std::string::npos)
        return "Wählen Sie das Programmverzeichnis der Version " + std::to_string(übernahmejahr) + " aus.";
    if (letztersieben(ordner).rfind("User", 0) != 0)
        return "Wählen Sie das Verzeichnes " + userverzeichnis + " aus.";
    return übernahmebereit;
}

std::string verzeichnisübernehmen(const fs::path& datenpfad, const fs::path& quelle,
                                  const Umbaustörung& störung) {
    std::error_code fehler;
    if (!fs::is_directory(quelle, fehler))
        return "Das Verzeichnis " + pfadzitat(quelle) + " ist nicht vorhanden; es wurde nichts übernommen.";
    const fs::path ziel = datenpfad / letztersieben(quelle.string());
    if (fs::weakly_canonical(ziel, fehler) == fs::weakly_canonical(quelle, fehler))
        return "Quell- und Zielverzeichnis sind dasselbe; es wurde nichts übernommen.";
    Dateiumbau umbau("Datenübernahme, 1. Schritt", ziel, störung);
    for (int jahr = 2016; jahr <= 2019; ++jahr) {
        for (const fs::path& datei : vorhandenefalldateien(quelle, jahr)) {
            const auto inhalt = dateiinhaltlesen(datei);
            if (!inhalt)
                return "Die Datei " + pfadzitat(datei) +
                       " kann nicht gelesen werden; es wurde nichts übernommen.";
            umbau.schreiben(dateisuchen(ziel, datei.filename().string()), *inhalt);
        }
    }
    fs::create_directories(ziel, fehler);
    if (fehler)
        return "Das Verzeichnis " + pfadzitat(ziel) + " kann nicht angelegt werden: " + fehlerursache(fehler);
    return umbau.durchführen();
}

std::string kostenstellenübernehmen(const fs::path& datenpfad, const fs::path& quelle,
                                    const Umbaustörung& störung) {
    std::string ordner = quelle.string();
    while (ordner.size() > 1 && ordner.back() == '/')
        ordner.pop_back();
    if (letztersieben(ordner).rfind("User", 0) != 0)
        return "Bitte wählen Sie zuerst ein User-Verzeichnis aus";
    const fs::path altertexte = fs::path(ordner).parent_path() / dateiname::texteordner;
    const fs::path neuetexte = dateisuchen(datenpfad, dateiname::texteordner);
    // Holds the texts' lock from their reading to their writing.
    Dateiumbau umbau("Datenübernahme, 2. Schritt", neuetexte, störung);
    std::array<std::string, 3> alt;
    for (int i = 0; i < 3; ++i) {
        const fs::path pfad = dateisuchen(altertexte, "MyText" + std::to_string(15 + i) + ".txt");
        auto inhalt = dateiinhaltlesen(pfad);
        if (!inhalt)
            return "Die Textdatei " + pfadzitat(pfad) +
                   " der alten Version fehlt; es wurde nichts übernommen.";
        alt[static_cast<std::size_t>(i)] = std::move(*inhalt);
    }
    std::array<std::pair<fs::path, std::string>, 5> neu;
    for (int i = 0; i < 5; ++i) {
        const fs::path pfad = dateisuchen(neuetexte, "MyText" + std::to_string(15 + i) + ".txt");
        auto inhalt = dateiinhaltlesen(pfad);
        if (!inhalt) return "Die Textdatei " + pfadzitat(pfad) + " fehlt; es wurde nichts übernommen.";
        neu[static_cast<std::size_t>(i)] = {pfad, std::move(*inhalt)};
    }
    constexpr std::size_t länge = Textsatz::satzlaenge;
    constexpr std::array<std::pair<int, int>, 4> bereiche = {
        {{4111, 4119}, {4801, 4920}, {4921, 4955}, {3713, 3742}}};
    for (const auto& [von, bis] : bereiche) {
        for (int r = von; r <= bis; ++r) {
            const auto stelle = static_cast<std::size_t>(r - 1) * länge;
            for (int i = 0; i < 5; ++i) {
                const std::string& q = alt[static_cast<std::size_t>(std::min(i, 2))];
                std::string satz =
                    stelle + länge <= q.size() ? q.substr(stelle, länge) : std::string(länge, ' ');
                std::string& z = neu[static_cast<std::size_t>(i)].second;
                if (z.size() < stelle + länge) z.resize(stelle + länge, ' ');
                z.replace(stelle, länge, satz);
            }
        }
    }
    for (auto& [pfad, inhalt] : neu)
        umbau.schreiben(pfad, std::move(inhalt));
    return umbau.durchführen();
}

} // namespace verdanto

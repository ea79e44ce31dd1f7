#include "basis/herunterladen.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace verdanto {

namespace {

std::string statusname(int status) {
    switch (status) {
    case 400:
        return "ungültige Anfrage";
    case 401:
        return "Anmeldung erforderlich";
    case 403:
        return "Zugriff verweigert";
    case 404:
        return "nicht gefunden";
    case 408:
        return "Zeitüberschreitung";
    case 410:
        return "nicht mehr vorhanden";
    case 429:
        return "zu viele Anfragen";
    case 500:
        return "interner Serverfehler";
    case 502:
        return "Fehler am Gateway";
    case 503:
        return "Dienst nicht verfügbar";
    case 504:
        return "Zeitüberschreitung am Gateway";
    default:
        return {};
    }
}

std::string statustext(int status) {
    if (status <= 0) return "Der Server hat die Anfrage abgelehnt.";
    std::string text = "Der Server meldet den Status " + std::to_string(status);
    if (auto name = statusname(status); !name.empty()) text += " (" + name + ")";
    return text + ".";
}

bool httpadresse(const std::string& adresse) {
    std::string anfang = adresse.substr(0, 8);
    std::transform(anfang.begin(), anfang.end(), anfang.begin(),
                   [](unsigned char z) { return std::tolower(z); });
    return anfang.starts_with("http://") || anfang.starts_with("https://");
}

Ladeergebnis fehlschlag(Ladefehler fehler, int status = 0) {
    return {fehler, ladefehlertext(fehler, status), status};
}

// Copies through a temporary file next to the target so that a failed copy never leaves a
// half-written target behind.
Ladeergebnis dateiübertragen(const std::filesystem::path& quelle, const std::filesystem::path& ziel) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(quelle, fehler)) return fehlschlag(Ladefehler::status, 404);
    std::string muster = ziel.string() + ".ladenXXXXXX";
    int datei = ::mkstemp(muster.data());
    if (datei < 0) return fehlschlag(Ladefehler::schreiben);
    ::close(datei);
    std::filesystem::path zwischen = muster;
    std::filesystem::copy_file(quelle, zwischen, std::filesystem::copy_options::overwrite_existing, fehler);
    if (!fehler) std::filesystem::rename(zwischen, ziel, fehler);
    if (fehler) {
        std::error_code egal;
        std::filesystem::remove(zwischen, egal);
        return fehlschlag(Ladefehler::schreiben);
    }
    return {};
}

} // namespace

std::string ladefehlertext(Ladefehler fehler, int status) {
    switch (fehler) {
    case Ladefehler::keiner:
        return {};
    case Ladefehler::adresse:
        return "Die Adresse ist keine gültige http- oder https-Adresse.";
    case Ladefehler::verbindung:
        return "Keine Verbindung zum Server.";
    case Ladefehler::status:
        return statustext(status);
    case Ladefehler::zeitüberschreitung:
        return "Der Server antwortet nicht rechtzeitig.";
    case Ladefehler::zugroß:
        return "Die Datei ist größer als erlaubt.";
    case Ladefehler::schreiben:
        return "Die heruntergeladene Datei kann nicht gespeichert werden.";
    case Ladefehler::intern:
        return "Das Herunterladen ist hier nicht möglich.";
    }
    return "Das Herunterladen ist fehlgeschlagen.";
}

Ladeergebnis SkriptHerunterladen::laden(const std::string& adresse, const std::filesystem::path& ziel) {
    aufrufe.push_back(adresse);
    if (!httpadresse(adresse)) return fehlschlag(Ladefehler::adresse);
    auto gefunden = antworten.find(adresse);
    if (gefunden == antworten.end()) return fehlschlag(Ladefehler::verbindung);
    const Antwort& antwort = gefunden->second;
    if (antwort.fehler != Ladefehler::keiner) return fehlschlag(antwort.fehler, antwort.status);
    return dateiübertragen(antwort.quelle, ziel);
}

} // namespace verdanto

#include "casefiles/arbeitskopie.h"

#include "basis/dateifehler.h"
#include "casefiles/dateipfade.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace verdanto {

namespace fs = std::filesystem;

namespace {

constexpr const char* kopiename = ".Arbeitskopie~";

// The year of a case file "G<yyyy><I|P|R>.<n>"; nullopt for every other file.
std::optional<int> falldateijahr(const std::string& name) {
    if (name.size() < 8 || std::toupper(static_cast<unsigned char>(name[0])) != 'G' || name[6] != '.')
        return std::nullopt;
    for (std::size_t i = 1; i <= 4; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
    const char ebene = static_cast<char>(std::toupper(static_cast<unsigned char>(name[5])));
    if (ebene != 'I' && ebene != 'P' && ebene != 'R') return std::nullopt;
    return std::stoi(name.substr(1, 4));
}

std::string kopierfehler(const fs::path& datei, const std::error_code& f) {
    return "Die Datei " + pfadzitat(datei) + " kann nicht bereitgelegt werden: " + fehlerursache(f) +
           "\rDer Vorgang wurde abgebrochen; es wurde nichts geändert.";
}

} // namespace

Arbeitskopie::Arbeitskopie(Programmzustand& z, const std::vector<int>& jahre, Umbaustörung störung)
    : z_(z), störung_(std::move(störung)), userordner_(z.stand.userpfad()),
      kopieordner_(userordner_ / kopiename), stand_(z.stand), rechnung_(z.rechnung), parameter_(z.parameter) {
    z_.dateien.allesschließen();
    std::error_code f;
    fs::remove_all(kopieordner_, f);
    fs::create_directory(kopieordner_, f);
    if (f) {
        fehler_ = kopierfehler(kopieordner_, f);
        jahresdateienöffnen(z_.stand, z_.dateien);
        return;
    }
    for (const auto& eintrag : fs::directory_iterator(userordner_, f)) {
        const std::string name = eintrag.path().filename().string();
        std::error_code g;
        if (name.empty() || name[0] == '.' || !eintrag.is_regular_file(g)) continue;
        const auto jahr = falldateijahr(name);
        if (jahr && !jahre.empty() && std::find(jahre.begin(), jahre.end(), *jahr) == jahre.end()) continue;
        if (störung_) g = störung_(Umbauschritt::schreiben, eintrag.path());
        if (!g) fs::copy_file(eintrag.path(), kopieordner_ / name, g);
        if (g) {
            f = g;
            fehler_ = kopierfehler(eintrag.path(), g);
            break;
        }
    }
    if (f && fehler_.empty()) fehler_ = kopierfehler(userordner_, f);
    if (!fehler_.empty()) {
        aufräumen();
        jahresdateienöffnen(z_.stand, z_.dateien);
        return;
    }
    z_.stand.userumleitung = kopieordner_;
    offen_ = true;
}

Arbeitskopie::~Arbeitskopie() {
    if (offen_) verwerfen();
}

fs::path Arbeitskopie::ordnermitnehmen(const fs::path& ordner, const std::vector<std::string>& namen) {
    const fs::path ziel = kopieordner_ / (".mit" + std::to_string(mitgenommen_.size()));
    std::error_code f;
    fs::create_directory(ziel, f);
    if (f) throw Dateifehler(kopierfehler(ziel, f), ziel, f);
    for (const std::string& name : namen) {
        const fs::path quelle = dateisuchen(ordner, name);
        if (!fs::is_regular_file(quelle, f)) continue;
        const fs::path kopie = ziel / quelle.filename();
        if (störung_) f = störung_(Umbauschritt::schreiben, quelle);
        if (!f) fs::copy_file(quelle, kopie, f);
        if (f) throw Dateifehler(kopierfehler(quelle, f), quelle, f);
        mitgenommen_.push_back({kopie, quelle});
    }
    return ziel;
}

std::string Arbeitskopie::übernehmen() {
    if (!offen_) return fehler_;
    z_.dateien.allesschließen();
    Dateiumbau umbau(störung_);
    auto vormerken = [&](const fs::path& kopie, const fs::path& ziel) {
        auto neu = dateiinhaltlesen(kopie);
        if (!neu) throw Dateifehler("Die Datei " + pfadzitat(kopie) + " kann nicht gelesen werden.", kopie);
        if (dateiinhaltlesen(ziel) != neu) umbau.schreiben(ziel, std::move(*neu));
    };
    std::string text;
    try {
        std::error_code f;
        for (const auto& eintrag : fs::directory_iterator(kopieordner_, f)) {
            std::error_code g;
            const std::string name = eintrag.path().filename().string();
            if (name.empty() || name[0] == '.' || !eintrag.is_regular_file(g)) continue;
            // A file the operation created may match an existing one only in case.
            vormerken(eintrag.path(), dateisuchen(userordner_, name));
        }
        if (f)
            throw Dateifehler("Der Ordner " + pfadzitat(kopieordner_) + " kann nicht gelesen werden.",
                              kopieordner_, f);
        for (const Mitgenommen& m : mitgenommen_)
            vormerken(m.kopie, m.ziel);
        text = umbau.durchführen();
    } catch (const Dateifehler& f) {
        text = f.what();
    }
    if (!text.empty()) {
        verwerfen();
        return text;
    }
    offen_ = false;
    z_.stand.userumleitung.clear();
    aufräumen();
    return {};
}

void Arbeitskopie::verwerfen() {
    z_.dateien.allesschließen();
    offen_ = false;
    aufräumen();
    z_.stand = stand_;
    z_.rechnung = rechnung_;
    z_.parameter = parameter_;
    z_.stand.userumleitung.clear();
    // The files of the user area are as they were; reopening them may still fail (a lost disk).
    try {
        jahresdateienöffnen(z_.stand, z_.dateien);
    } catch (const Dateifehler&) {
    }
}

void Arbeitskopie::aufräumen() noexcept {
    std::error_code f;
    fs::remove_all(kopieordner_, f);
}

} // namespace verdanto

#include "casefiles/arbeitskopie.h"

#include "basis/dateifehler.h"
#include "casefiles/dateipfade.h"
#include "casefiles/umbaujournal.h"
#include "casefiles/umbaujournal.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

namespace verdanto {

namespace fs = std::filesystem;

namespace {

constexpr const char* kopiename = ".Arbeitskopie~";
// Inside the copy: the operation's name, for the start that finds the copy left behind.
constexpr const char* vorgangsname = ".vorgang";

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

// Copies a file with the system's own cause on failure: the library's copy calls a disk that fills
// up midway an input/output error.
std::error_code dateikopieren(const fs::path& quelle, const fs::path& ziel) {
    const auto inhalt = dateiinhaltlesen(quelle);
    if (!inhalt) return std::make_error_code(std::errc::io_error);
    return inhaltschreiben(ziel, *inhalt, false);
}

} // namespace

Arbeitskopie::Arbeitskopie(Programmzustand& z, const std::vector<int>& jahre, std::string vorgang,
                           Umbaustörung störung)
    : z_(z), vorgang_(std::move(vorgang)), störung_(std::move(störung)), userordner_(z.stand.userpfad()),
      sperre_(userordner_, Bereichssperre::wartezeit), kopieordner_(userordner_ / kopiename), stand_(z.stand),
      rechnung_(z.rechnung), parameter_(z.parameter) {
    if (sperre_.belegt()) {
        fehler_ = sperrgrund(sperre_) + "\rDer Vorgang wurde abgebrochen; es wurde nichts geändert.";
        sperre_.freigeben();
        return;
    }
    z_.dateien.allesschließen();
    std::error_code f;
    fs::remove_all(kopieordner_, f);
    fs::create_directory(kopieordner_, f);
    if (!f) f = inhaltschreiben(kopieordner_ / vorgangsname, vorgang_, false);
    if (f) {
        fehler_ = "Im Benutzerbereich " + pfadzitat(userordner_) + " kann keine Arbeitskopie für „" + vorgang_ +
                  "“ angelegt werden: " + fehlerursache(f) +
                  "\rDer Vorgang wurde abgebrochen; es wurde nichts geändert.";
        aufräumen();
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
        if (!g) g = dateikopieren(eintrag.path(), kopieordner_ / name);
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
    const fs::path ziel = kopieordner_ / (".mit" + std::to_string(mitordner_.size()));
    mitordner_.emplace_back(ziel, ordner);
    std::error_code f;
    fs::create_directory(ziel, f);
    if (f) throw Dateifehler(kopierfehler(ordner, f), ordner, f);
    for (const std::string& name : namen) {
        const fs::path quelle = dateisuchen(ordner, name);
        if (!fs::is_regular_file(quelle, f)) continue;
        const fs::path kopie = ziel / quelle.filename();
        if (störung_) f = störung_(Umbauschritt::schreiben, quelle);
        if (!f) f = dateikopieren(quelle, kopie);
        if (f) throw Dateifehler(kopierfehler(quelle, f), quelle, f);
        mitgenommen_.push_back({kopie, quelle});
    }
    return ziel;
}

std::string Arbeitskopie::übernehmen() {
    if (!offen_) return fehler_;
    z_.dateien.allesschließen();
    Dateiumbau umbau(vorgang_, sperre_, störung_);
    auto vormerken = [&](const fs::path& kopie, const fs::path& ziel) {
        auto neu = dateiinhaltlesen(kopie);
        if (!neu)
            throw Dateifehler("Der neue Stand der Datei " + pfadzitat(ziel) + " kann nicht gelesen werden.", kopie);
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
            throw Dateifehler("Die Arbeitskopie des Benutzerbereichs " + pfadzitat(userordner_) +
                                  " kann nicht gelesen werden: " + fehlerursache(f),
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
    sperre_.freigeben();
}

std::string Arbeitskopie::klartext(std::string text) const {
    // The folders taken along first: they lie inside the copy.
    for (const auto& [kopie, ordner] : mitordner_)
        text = pfadumschreiben(std::move(text), kopie, ordner);
    return pfadumschreiben(std::move(text), kopieordner_, userordner_);
}

std::optional<std::string> arbeitskopievorgang(const fs::path& userordner) {
    const fs::path kopie = userordner / kopiename;
    std::error_code f;
    const auto art = fs::symlink_status(kopie, f);
    if (!fs::exists(art)) return std::nullopt;
    std::string vorgang;
    if (fs::is_directory(art))
        if (std::ifstream ein(kopie / vorgangsname, std::ios::binary); ein)
            vorgang.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    return vorgang.substr(0, 80);
}

std::vector<std::string> arbeitskopieaufräumen(const fs::path& userordner) {
    const fs::path kopie = userordner / kopiename;
    const auto vorgang = arbeitskopievorgang(userordner);
    if (!vorgang) return {};
    std::error_code f;
    if (fs::is_symlink(fs::symlink_status(kopie, f))) return {verweisrestentfernen(kopie)};
    const std::string name = vorgang->empty() ? "" : " („" + *vorgang + "“)";
    fs::remove_all(kopie, f);
    if (f)
        return {"Die Arbeitskopie eines unterbrochenen Vorgangs" + name + " im Benutzerbereich " +
                pfadzitat(userordner) + " ließ sich nicht entfernen: " + fehlerursache(f) + "."};
    return {"Ein unterbrochener Vorgang" + name + " hatte eine Arbeitskopie der Personaldaten im "
            "Benutzerbereich " + pfadzitat(userordner) + " hinterlassen; sie wurde entfernt."};
}

} // namespace verdanto

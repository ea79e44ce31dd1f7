#include "casefiles/sicherungen.h"

#include "basis/dateien.h"
#include "basis/dateifehler.h"
#include "casefiles/dateipfade.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace verdanto {

namespace fs = std::filesystem;

namespace {

fs::path marker(const fs::path& ordner) {
    return ordner / dateiname::einstellungen;
}

std::uintmax_t markerlänge(const fs::path& ordner) {
    std::error_code fehler;
    const auto länge = fs::file_size(dateisuchen(ordner, dateiname::einstellungen), fehler);
    return fehler ? 0 : länge;
}

std::string ordnerfehler(const fs::path& ordner, const std::error_code& fehler) {
    return "Der Sicherungsordner " + pfadzitat(ordner) +
           " kann nicht angelegt werden: " + fehlerursache(fehler);
}

} // namespace

fs::path sicherungsordner(const Arbeitsstand& st, int k) {
    return st.userpfad() / ("Backup" + std::to_string(k));
}

int backupmaske(const Arbeitsstand& st) {
    int maske = 0;
    for (int k = 1; k <= 3; ++k) {
        if (markerlänge(sicherungsordner(st, k)) > 0) maske |= 1 << (k - 1);
    }
    return maske;
}

std::string sicherungsordneranlegen(const Arbeitsstand& st) {
    for (int k = 1; k <= 3; ++k) {
        const fs::path ordner = sicherungsordner(st, k);
        std::error_code fehler;
        if (fs::is_directory(ordner, fehler)) continue;
        fs::create_directories(ordner, fehler);
        if (fehler) return ordnerfehler(ordner, fehler);
        std::FILE* datei = std::fopen(marker(ordner).c_str(), "wb");
        if (datei == nullptr) return ordnerfehler(ordner, {errno, std::generic_category()});
        std::fclose(datei);
    }
    return {};
}

std::string sicherungsdatum(const Arbeitsstand& st, int k) {
    return dateizeitpunkt(dateisuchen(sicherungsordner(st, k), dateiname::einstellungen));
}

std::string backupanlegen(const Arbeitsstand& st, Einpacken& einpacken) {
    const fs::path user = st.userpfad();
    std::error_code fehler;
    // Every file of the user folder (not the backup folders) goes into the archive.
    std::vector<std::pair<std::string, fs::path>> dateien;
    for (const auto& eintrag : fs::directory_iterator(user, fehler)) {
        const std::string name = eintrag.path().filename().string();
        if (!eintrag.is_regular_file(fehler) || name.empty() || name[0] == '.') continue;
        dateien.emplace_back(name, eintrag.path());
    }
    if (fehler)
        return "Der Ordner " + pfadzitat(user) + " kann nicht gelesen werden: " + fehlerursache(fehler);

    // The new youngest backup is made complete in a staging folder first.
    const fs::path neu = user / ".Backup.neu";
    fs::remove_all(neu, fehler);
    fs::create_directories(neu, fehler);
    if (fehler) return ordnerfehler(neu, fehler);
    auto aufgeben = [&](const std::string& text) {
        std::error_code f;
        fs::remove_all(neu, f);
        return text;
    };
    if (std::string text = einpacken.einpacken(neu / sicherungsarchiv, dateien); !text.empty())
        return aufgeben(text);
    const fs::path einstellungen = dateisuchen(user, dateiname::einstellungen);
    if (fs::exists(einstellungen, fehler))
        fs::copy_file(einstellungen, marker(neu), fehler);
    else
        std::fclose(std::fopen(marker(neu).c_str(), "wb"));
    if (fehler) return aufgeben("Die Einstellungen können nicht gesichert werden: " + fehlerursache(fehler));

    // Then the folders move on by one; a failure moves back what had moved.
    const fs::path alt = user / ".Backup3.alt";
    fs::remove_all(alt, fehler);
    struct Umbenennung {
        fs::path von, nach;
    };
    std::vector<Umbenennung> getan;
    const std::vector<Umbenennung> schritte = {{sicherungsordner(st, 3), alt},
                                               {sicherungsordner(st, 2), sicherungsordner(st, 3)},
                                               {sicherungsordner(st, 1), sicherungsordner(st, 2)},
                                               {neu, sicherungsordner(st, 1)}};
    for (const Umbenennung& u : schritte) {
        std::error_code f;
        if (!fs::exists(u.von, f)) continue;
        fs::rename(u.von, u.nach, f);
        if (f) {
            for (auto it = getan.rbegin(); it != getan.rend(); ++it) {
                std::error_code z;
                fs::rename(it->nach, it->von, z);
            }
            return aufgeben("Der Sicherungsordner " + pfadzitat(u.von) + " kann nicht umbenannt werden: " +
                            fehlerursache(f) + "\rDie bisherigen Sicherungen bleiben unverändert.");
        }
        getan.push_back(u);
    }
    fs::remove_all(alt, fehler);
    // A first backup also lays out the other two folders with empty markers.
    return sicherungsordneranlegen(st);
}

bool sitzungsichern(const Arbeitsstand& st, Einpacken& einpacken, Meldungen& meldungen) {
    if (st.akteinstellungssatz.backupbeimbeenden != 1) return false;
    const std::string fehler = backupanlegen(st, einpacken);
    if (fehler.empty()) return true;
    meldungen.meldung("Die Sitzung konnte nicht gesichert werden.\r" + fehler, Knoepfe::ok, Symbol::ausruf,
                      "Datensicherung");
    return false;
}

bool sicherungwiederherstellen(const Arbeitsstand& st, int k, Entpacken& entpacken, Meldungen& meldungen) {
    const fs::path ordner = sicherungsordner(st, k);
    const fs::path archiv = dateisuchen(ordner, sicherungsarchiv);
    if (markerlänge(ordner) == 0 || !fs::exists(archiv)) {
        meldungen.meldung("Die Sicherung " + std::to_string(k) + " enthält keine Daten.", Knoepfe::ok,
                          Symbol::information, "Wiederherstellen");
        return false;
    }
    const int antwort = meldungen.meldung("Soll der Stand der Sicherung vom " + sicherungsdatum(st, k) +
                                              " wiederhergestellt werden?\rAlle Änderungen an den "
                                              "Personaldaten seit diesem Zeitpunkt gehen verloren.",
                                          Knoepfe::janein, Symbol::frage, "Wiederherstellen");
    if (antwort != 6) return false;
    const Entpackergebnis ergebnis = entpacken.entpacken(archiv, st.userpfad(), {});
    if (!ergebnis.ok()) {
        meldungen.meldung("Die Sicherung vom " + sicherungsdatum(st, k) +
                              " wurde nicht wiederhergestellt.\r" + ergebnis.text,
                          Knoepfe::ok, Symbol::kritisch, "Wiederherstellen");
        return false;
    }
    return true;
}

bool sortierenerlaubt(const Arbeitsstand& st) {
    return markerlänge(sicherungsordner(st, 3)) > 0;
}

} // namespace verdanto

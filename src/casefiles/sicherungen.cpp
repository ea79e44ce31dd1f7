#include "casefiles/sicherungen.h"

#include "basis/bereichssperre.h"
#include "basis/dateien.h"
#include "basis/dateifehler.h"
#include "basis/vorgangsjournal.h"
#include "casefiles/dateipfade.h"
#include "casefiles/umbaujournal.h"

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

void leermarkeranlegen(const fs::path& ordner, std::error_code& fehler) {
    std::FILE* datei = std::fopen(marker(ordner).c_str(), "wb");
    if (datei == nullptr) {
        fehler = {errno, std::generic_category()};
        return;
    }
    std::fclose(datei);
}

// A backup moving on by one: the new folder gets the same files (linked, so that their times and
// bytes stay; copied with their times where links are not possible), or only an empty marker when
// there was no backup before it.
std::error_code nachrücken(const fs::path& vorher, const fs::path& ordner) {
    std::error_code fehler;
    fs::create_directories(ordner, fehler);
    if (fehler) return fehler;
    std::error_code egal;
    if (!fs::is_directory(vorher, egal)) {
        leermarkeranlegen(ordner, fehler);
        return fehler;
    }
    std::vector<fs::path> dateien;
    for (auto it = fs::directory_iterator(vorher, fehler); !fehler && it != fs::directory_iterator();
         it.increment(fehler))
        if (it->is_regular_file(egal)) dateien.push_back(it->path());
    if (fehler) return fehler;
    for (const fs::path& datei : dateien) {
        const fs::path ziel = ordner / datei.filename();
        fs::create_hard_link(datei, ziel, fehler);
        if (!fehler) continue;
        fehler.clear();
        fs::copy_file(datei, ziel, fehler);
        if (!fehler) fs::last_write_time(ziel, fs::last_write_time(datei, fehler), fehler);
        if (fehler) return fehler;
    }
    return {};
}

// Whether a path of the archive names a hidden file or folder (the program's own working names).
bool verborgen(const std::string& relativ) {
    for (const auto& teil : fs::path(relativ))
        if (!teil.empty() && teil.string()[0] == '.') return true;
    return false;
}

// The archive is unpacked into the staging folder first; then its files replace those of the user
// folder all together, so that an interruption leaves either the old or the restored state. Empty
// on success, else the German message (nothing changed).
std::string sicherungeinsetzen(const fs::path& user, const fs::path& archiv, Entpacken& entpacken,
                               const Umbaustörung& störung, std::string& beiseite) {
    // From the staging to the last rename: the staging folder and a journal found are no other
    // program's.
    const Bereichssperre sperre(user, Bereichssperre::wartezeit);
    if (sperre.belegt()) return sperrgrund(sperre);
    const fs::path bereit = bereitstellungsordner(user);
    std::error_code fehler;
    fs::remove_all(bereit, fehler);
    const Entpackergebnis ergebnis = entpacken.entpacken(archiv, bereit, {});
    std::string text;
    if (!ergebnis.ok()) {
        text = ergebnis.text.empty() ? entpackfehlertext(ergebnis.fehler, archiv, ergebnis.eintrag)
                                     : ergebnis.text;
    } else {
        Dateiumbau umbau("Wiederherstellen", sperre, störung);
        for (const std::string& datei : ergebnis.dateien) {
            if (verborgen(datei)) {
                text =
                    "Die Sicherung enthält die Datei „" + datei + "“, die nicht zu den Personaldaten gehört.";
                break;
            }
            const fs::path relativ(datei);
            const fs::path ziel = relativ.has_parent_path() ? user / relativ : dateisuchen(user, datei);
            fs::create_directories(ziel.parent_path(), fehler);
            umbau.übernehmen(ziel, bereit / relativ);
        }
        // The restore replaces the whole area: a journal that cannot be read no longer blocks it.
        if (text.empty()) beiseite = unlesbaresumbaujournalbeiseitelegen(user);
        if (text.empty()) text = umbau.durchführen();
        // The records a journal of a cut operation would put back are no longer there: the restore
        // replaced them.
        if (text.empty()) {
            fs::remove(vorgangsjournalpfad(user), fehler);
            ordnersynchronisieren(user);
        }
    }
    fs::remove_all(bereit, fehler);
    return text;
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

std::string backupanlegen(const Arbeitsstand& st, Einpacken& einpacken, const Umbaustörung& störung) {
    const fs::path user = st.userpfad();
    // From the first file read to the last rename: no other program changes the area meanwhile, and
    // none takes the staging folder for a leftover.
    const Bereichssperre sperre(user, Bereichssperre::wartezeit);
    if (sperre.belegt()) return sperrgrund(sperre);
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

    // The three folders as they are to be are made complete in the staging folder first.
    const fs::path bereit = bereitstellungsordner(user);
    fs::remove_all(bereit, fehler);
    fs::create_directories(bereit / "Backup1", fehler);
    if (fehler) return ordnerfehler(bereit, fehler);
    // The staging folder is the program's own: a message names the backup folder it stands for.
    auto aufgeben = [&](std::string text) {
        std::error_code f;
        fs::remove_all(bereit, f);
        return pfadumschreiben(std::move(text), bereit, user);
    };
    if (std::string text = einpacken.einpacken(bereit / "Backup1" / sicherungsarchiv, dateien); !text.empty())
        return aufgeben(text);
    const fs::path einstellungen = dateisuchen(user, dateiname::einstellungen);
    if (fs::exists(einstellungen, fehler))
        fs::copy_file(einstellungen, marker(bereit / "Backup1"), fehler);
    else
        leermarkeranlegen(bereit / "Backup1", fehler);
    if (fehler) return aufgeben("Die Einstellungen können nicht gesichert werden: " + fehlerursache(fehler));
    for (int k = 2; k <= 3; ++k) {
        const fs::path ordner = bereit / ("Backup" + std::to_string(k));
        if (const auto f = nachrücken(sicherungsordner(st, k - 1), ordner))
            return aufgeben(ordnerfehler(ordner, f));
    }

    // Then all three take their places at once; the oldest backup goes.
    Dateiumbau umbau("Datensicherung", sperre, störung);
    for (int k = 1; k <= 3; ++k)
        umbau.übernehmen(sicherungsordner(st, k), bereit / ("Backup" + std::to_string(k)));
    if (std::string text = umbau.durchführen(); !text.empty())
        return aufgeben(text + "\rDie bisherigen Sicherungen bleiben unverändert.");
    fs::remove_all(bereit, fehler);
    return {};
}

bool sitzungsichern(const Arbeitsstand& st, Einpacken& einpacken, Meldungen& meldungen) {
    if (st.akteinstellungssatz.backupbeimbeenden != 1) return false;
    const std::string fehler = backupanlegen(st, einpacken);
    if (fehler.empty()) return true;
    meldungen.meldung("Die Sitzung konnte nicht gesichert werden.\r" + fehler, Knoepfe::ok, Symbol::ausruf,
                      "Datensicherung");
    return false;
}

bool sicherungwiederherstellen(const Arbeitsstand& st, int k, Entpacken& entpacken, Meldungen& meldungen,
                               const Umbaustörung& störung) {
    const fs::path ordner = sicherungsordner(st, k);
    const fs::path archiv = dateisuchen(ordner, sicherungsarchiv);
    if (markerlänge(ordner) == 0 || !fs::exists(archiv)) {
        meldungen.meldung("Die Sicherung " + std::to_string(k) + " enthält keine Daten.", Knoepfe::ok,
                          Symbol::information, "Wiederherstellen");
        return false;
    }
    const int antwort =
        meldungen.meldung("Soll der Stand der Sicherung vom " + sicherungsdatum(st, k) +
                              " wiederhergestellt werden?\rAlle Änderungen an den "
                              "Personaldaten seit diesem Zeitpunkt gehen verloren.",
                          Knoepfe::janein, Symbol::frage, "Wiederherstellen", Vorgabe::bewahren);
    if (antwort != 6) return false;
    std::string beiseite;
    const std::string text = sicherungeinsetzen(st.userpfad(), archiv, entpacken, störung, beiseite);
    if (!text.empty()) {
        meldungen.meldung("Die Sicherung vom " + sicherungsdatum(st, k) +
                              " wurde nicht wiederhergestellt.\r" + text + beiseite,
                          Knoepfe::ok, Symbol::kritisch, "Wiederherstellen");
        return false;
    }
    if (!beiseite.empty())
        meldungen.meldung("Das unlesbare Protokoll eines unterbrochenen Vorgangs wurde beiseitegelegt; die "
                          "Sicherung vom " +
                              sicherungsdatum(st, k) + " ist wiederhergestellt." + beiseite,
                          Knoepfe::ok, Symbol::information, "Wiederherstellen");
    return true;
}

bool sortierenerlaubt(const Arbeitsstand& st) {
    return markerlänge(sicherungsordner(st, 3)) > 0;
}

} // namespace verdanto

#pragma once
// A started user area with several cases whose records differ in every file of the case-file
// registry, so that a test sees byte by byte where each case's records went.

#include "fallhilfen.h"

#include "casefiles/falldateiregister.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/stammsatz.h"

#include <gtest/gtest.h>

#include <map>

#include <sys/wait.h>
#include <unistd.h>

namespace verdanto::test {

// The bytes of record `fall` in the file `datei`: tagged with the file and the case, never zero.
inline std::string musterrecord(const Falldatei& datei, int fall, int jahr) {
    std::string satz(datei.satzlänge, '\0');
    for (std::size_t i = 0; i < satz.size(); ++i)
        satz[i] = static_cast<char>(1 + (fall * 31 + datei.nummer * 7 + datei.ebene * 3 + jahr + i) % 250);
    return satz;
}

struct Fallbestand : Startumgebung {
    int jahr = 2019;
    std::vector<std::string> namen;

    // Writes `namen.size()` cases into every file of the registry of `jahr` and one working-time
    // sheet per case, then opens the year again.
    explicit Fallbestand(std::vector<std::string> n, int j = 2019) : jahr(j), namen(std::move(n)) {
        EXPECT_TRUE(starten());
        zustand.dateien.allesschließen();
        fallbestandschreiben(jahr);
        zustand.stand.arbeitsjahr = jahr;
        jahresdateienöffnen(zustand.stand, zustand.dateien);
        fallnamenladen(zustand, dienste);
    }

    void fallbestandschreiben(int j) {
        for (const Falldatei& d : falldateiendesjahres(j)) {
            std::string inhalt;
            for (int fall = 1; fall <= static_cast<int>(namen.size()); ++fall) {
                if (d.nummer == 13) {
                    Stammsatz s;
                    s.fallname = namen[static_cast<std::size_t>(fall - 1)];
                    s.vorentgelt = {fall * 100 + d.ebene, fall, j};
                    const auto bytes = satzbilden(s);
                    inhalt.append(reinterpret_cast<const char*>(bytes.bytes().data()), bytes.bytes().size());
                } else {
                    inhalt += musterrecord(d, fall, j);
                }
            }
            ordner.datei("User001/" + d.name, inhalt);
        }
        for (int fall = 1; fall <= static_cast<int>(namen.size()); ++fall)
            ordner.datei("User001/" + arbeitszeitdateiname(j, fall), "Arbeitszeit " + std::to_string(fall));
    }

    // Record `fall` of a registry file as it is on disk now.
    std::string satz(const Falldatei& d, int fall) const {
        const std::string inhalt = Testordner::inhalt(user() / d.name);
        const auto von = static_cast<std::size_t>(fall - 1) * d.satzlänge;
        if (von >= inhalt.size()) return {};
        return inhalt.substr(von, d.satzlänge);
    }
};

// A text catalogue of `anzahl` records: record n holds the letter and n, blank-padded to 35 bytes.
inline std::string textkatalog(char zeichen, int anzahl) {
    std::string inhalt;
    for (int n = 1; n <= anzahl; ++n) {
        std::string satz = std::string(1, zeichen) + std::to_string(n);
        satz.resize(35, ' ');
        inhalt += satz;
    }
    return inhalt;
}

// Every file of a folder tree with its bytes.
using Ordnerstand = std::vector<std::pair<std::string, std::string>>;

// The names of the files that differ between two states (missing on one side, or other bytes), so
// that a failure names files instead of printing their bytes.
inline std::vector<std::string> unterschiede(const Ordnerstand& a, const Ordnerstand& b) {
    std::map<std::string, const std::string*> links;
    for (const auto& [name, inhalt] : a)
        links[name] = &inhalt;
    std::vector<std::string> anders;
    for (const auto& [name, inhalt] : b) {
        const auto it = links.find(name);
        if (it == links.end() || *it->second != inhalt) anders.push_back(name);
        if (it != links.end()) links.erase(it);
    }
    for (const auto& [name, _] : links)
        anders.push_back(name);
    return anders;
}

// Every file of a user area with its bytes, as a case operation must leave it wholly old or wholly
// new: without the rollback journal itself and without empty files (an empty file holds no record,
// as a missing one; an operation that creates a side file and is undone leaves it empty).
inline Ordnerstand bereichsinhalt(const std::filesystem::path& user) {
    Ordnerstand stand;
    for (auto& [name, inhalt] : ordnerinhalt(user))
        if (!inhalt.empty() && name != ".vorgangsjournal") stand.emplace_back(name, std::move(inhalt));
    return stand;
}

// Runs `aufgabe` in a child process under an ordinary user id, where permissions apply even when
// the tests run as root (an ordinary user runs it as itself); the child's exit code (0..255) is returned,
// nullopt when it could not drop its rights.
template <class Aufgabe> std::optional<int> alsgewöhnlicherbenutzer(Aufgabe aufgabe) {
    const pid_t kind = ::fork();
    if (kind < 0) return std::nullopt;
    if (kind == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
        ::_exit(aufgabe());
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 77) return std::nullopt;
    return WEXITSTATUS(status);
}

// Opens a folder tree to everybody (for a child that runs under another user id).
inline void füralleöffnen(const std::filesystem::path& ordner) {
    namespace fs = std::filesystem;
    fs::permissions(ordner, fs::perms::all, fs::perm_options::add);
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        fs::permissions(e.path(),
                        e.is_directory()
                            ? fs::perms::all
                            : fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all,
                        fs::perm_options::replace);
}

} // namespace verdanto::test

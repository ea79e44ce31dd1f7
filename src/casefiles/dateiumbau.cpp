#include "casefiles/dateiumbau.h"

#include "basis/dateifehler.h"
#include "casefiles/umbaujournal.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <set>
#include <unistd.h>

namespace verdanto {

namespace fs = std::filesystem;

namespace {

// A name exists, also as a dangling link.
bool da(const fs::path& pfad) {
    std::error_code fehler;
    return fs::exists(fs::symlink_status(pfad, fehler));
}

fs::path absolut(const fs::path& pfad) {
    std::error_code fehler;
    const fs::path a = fs::absolute(pfad, fehler);
    return (fehler ? pfad : a).lexically_normal();
}

std::error_code systemfehler() {
    return {errno, std::generic_category()};
}

// A file we may not write is not replaced, even where the folder would allow it.
std::error_code schreibbarprüfen(const fs::path& pfad) {
    std::error_code fehler;
    if (fs::exists(fs::symlink_status(pfad, fehler)) && ::access(pfad.c_str(), W_OK) != 0)
        return systemfehler();
    const fs::path ordner = pfad.parent_path().empty() ? fs::path(".") : pfad.parent_path();
    if (!fs::is_directory(ordner, fehler)) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (::access(ordner.c_str(), W_OK) != 0) return systemfehler();
    return {};
}

constexpr const char* abgebrochen = "\rDer Vorgang wurde abgebrochen; es wurde nichts geändert.";

std::string dateigrund(const fs::path& pfad, const std::error_code& fehler) {
    return "Die Datei " + pfadzitat(pfad) + " kann nicht geändert werden: " + fehlerursache(fehler);
}

std::string abbruchtext(const fs::path& pfad, const std::error_code& fehler) {
    return dateigrund(pfad, fehler) + abgebrochen;
}

// The journal is a file of the program's own: a failure to write it names the folder.
std::string journalgrund(const fs::path& journalordner, const std::error_code& fehler) {
    return "Im Ordner " + pfadzitat(journalordner) + " kann nicht geschrieben werden: " + fehlerursache(fehler);
}

// Leftovers of an interrupted operation are never overwritten: they may hold the only copy of a file.
std::string unterbrochentext(const fs::path& rest) {
    return "Im Ordner " + pfadzitat(rest.parent_path()) + " liegt noch " + pfadzitat(rest.filename()) +
           " von einem unterbrochenen Vorgang, der beim Programmstart nicht abgeschlossen werden konnte."
           "\rDer Vorgang wurde abgebrochen; es wurde nichts geändert.";
}

// Whether a lexically normal path is the folder `ordner` or lies below it.
bool darunter(const fs::path& pfad, const fs::path& ordner) {
    const fs::path r = pfad.lexically_relative(ordner);
    return !r.empty() && *r.begin() != "..";
}

} // namespace

Dateiumbau::Dateiumbau(std::string vorgang, fs::path journalordner, Umbaustörung störung)
    : störung_(std::move(störung)), vorgang_(std::move(vorgang)), journalordner_(std::move(journalordner)),
      sperre_(absolut(journalordner_), Bereichssperre::wartezeit) {}

Dateiumbau::Dateiumbau(std::string vorgang, const Bereichssperre& sperre, Umbaustörung störung)
    : störung_(std::move(störung)), vorgang_(std::move(vorgang)), journalordner_(sperre.ordner()),
      geliehen_(&sperre) {}

std::string Dateiumbau::sperrennehmen(const fs::path& journalordner, const std::vector<Umbauziel>& ziele,
                                      std::vector<Bereichssperre>& weitere) {
    std::vector<fs::path> gehalten;
    if (geliehen_ && geliehen_->gehalten()) gehalten.push_back(absolut(geliehen_->ordner()));
    if (!geliehen_ && !sperre_.gehalten() && !sperre_.belegt())
        sperre_ = Bereichssperre(journalordner, Bereichssperre::wartezeit); // a folder made since
    if (sperre_.belegt()) return sperrgrund(sperre_);
    if (sperre_.gehalten()) gehalten.push_back(absolut(sperre_.ordner()));
    // A folder that cannot hold a lock file (one the program may not write) has no operation of
    // another program to protect; the checks before the change name what cannot be written.
    std::vector<fs::path> ordner;
    if (gehalten.empty()) ordner.push_back(journalordner);
    for (const Umbauziel& z : ziele)
        for (const fs::path& p : {z.pfad, z.quelle})
            if (!p.empty() && !darunter(p.parent_path(), journalordner)) ordner.push_back(p.parent_path());
    // Always in the same order, so that two programs never wait for each other's second folder.
    std::sort(ordner.begin(), ordner.end());
    ordner.erase(std::unique(ordner.begin(), ordner.end()), ordner.end());
    for (const fs::path& o : ordner) {
        if (std::any_of(gehalten.begin(), gehalten.end(), [&](const fs::path& g) { return darunter(o, g); }))
            continue;
        Bereichssperre s(o, Bereichssperre::wartezeit);
        if (s.belegt()) return sperrgrund(s);
        if (s.gehalten()) gehalten.push_back(o);
        weitere.push_back(std::move(s));
    }
    return {};
}

std::string Dateiumbau::synchronisieren(const std::vector<Umbauziel>& ziele) const {
    std::set<fs::path> ordner;
    for (const Umbauziel& z : ziele)
        ordner.insert(z.pfad.parent_path());
    std::string grund;
    for (const fs::path& o : ordner) {
        std::error_code f = syncstörung_ ? syncstörung_(o) : std::error_code{};
        if (!f) f = ordnersynchronisieren(o);
        if (f && grund.empty())
            grund = "Der Ordner " + pfadzitat(o) + " kann nicht auf den Datenträger geschrieben werden: " +
                    fehlerursache(f);
    }
    return grund;
}

std::optional<std::string> dateiinhaltlesen(const fs::path& pfad) {
    std::error_code fehler;
    if (!fs::is_regular_file(pfad, fehler)) return std::nullopt;
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    if (ein.bad()) return std::nullopt;
    return inhalt;
}

Dateiumbau::Eintrag& Dateiumbau::eintrag(const fs::path& pfad) {
    auto alt =
        std::find_if(einträge_.begin(), einträge_.end(), [&](const Eintrag& e) { return e.pfad == pfad; });
    if (alt != einträge_.end()) return *alt;
    return einträge_.emplace_back(Eintrag{pfad, std::nullopt, {}});
}

void Dateiumbau::schreiben(const fs::path& pfad, std::string inhalt) {
    Eintrag& e = eintrag(pfad);
    e.inhalt = std::move(inhalt);
    e.quelle.clear();
}

void Dateiumbau::entfernen(const fs::path& pfad) {
    Eintrag& e = eintrag(pfad);
    e.inhalt.reset();
    e.quelle.clear();
}

void Dateiumbau::übernehmen(const fs::path& pfad, const fs::path& bereitgestellt) {
    Eintrag& e = eintrag(pfad);
    e.inhalt.reset();
    e.quelle = bereitgestellt;
}

std::error_code Dateiumbau::gestört(Umbauschritt schritt, const fs::path& pfad) const {
    return störung_ ? störung_(schritt, pfad) : std::error_code{};
}

std::string Dateiumbau::durchführen() {
    std::string text = umbauen();
    // The change is done or turned back: what the caller does next is an operation of its own.
    sperre_.freigeben();
    return text;
}

// The stages and why an interruption at any point ends whole are written down in umbaujournal.h.
std::string Dateiumbau::umbauen() {
    std::error_code fehler;
    // Removing what does not exist changes nothing and is left out.
    std::vector<Umbauziel> ziele;
    std::vector<const std::string*> inhalte;
    for (const Eintrag& e : einträge_) {
        const fs::path pfad = absolut(e.pfad);
        const Umbauart art = e.inhalt           ? Umbauart::schreiben
                             : e.quelle.empty() ? Umbauart::entfernen
                                                : Umbauart::übernehmen;
        const bool vorhanden = da(pfad);
        if (art == Umbauart::entfernen && !vorhanden) continue;
        ziele.push_back({pfad, art, vorhanden, art == Umbauart::übernehmen ? absolut(e.quelle) : fs::path()});
        inhalte.push_back(e.inhalt ? &*e.inhalt : nullptr);
    }
    if (ziele.empty()) {
        einträge_.clear();
        return {};
    }
    // 1. Every file must be replaceable, and no leftover of an earlier run in the way, before
    // anything is touched.
    for (const Umbauziel& z : ziele) {
        if (const auto f = schreibbarprüfen(z.pfad)) return abbruchtext(z.pfad, f);
    }
    const fs::path journalordner =
        journalordner_.empty() ? ziele.front().pfad.parent_path() : absolut(journalordner_);
    // Held to the end of the change: with the locks, a journal or leftover found now is a dead
    // program's, never a live one's.
    std::vector<Bereichssperre> sperren;
    if (const std::string grund = sperrennehmen(journalordner, ziele, sperren); !grund.empty())
        return grund + abgebrochen;
    const fs::path journalpfad = umbaujournalpfad(journalordner);
    if (da(journalpfad)) return unterbrochentext(journalpfad);
    for (const Umbauziel& z : ziele) {
        for (const fs::path& rest : {umbauneuname(z.pfad), umbaualtname(z.pfad)})
            if (da(rest)) return unterbrochentext(rest);
    }
    Umbaujournal journal{vorgang_, Umbaustand::vorbereiten, ziele};
    const auto journalschreiben = [&](Umbaustand stand) {
        journal.stand = stand;
        std::error_code f = gestört(Umbauschritt::schreiben, journalpfad);
        if (!f) f = umbaujournalschreiben(journalordner, journal);
        return f;
    };
    const auto journalentfernen = [&] {
        std::error_code f;
        fs::remove(journalpfad, f);
        ordnersynchronisieren(journalordner);
    };
    if (const auto f = journalschreiben(Umbaustand::vorbereiten)) return journalgrund(journalordner, f) + abgebrochen;

    // Back to the old state while every target is untouched: the journal first says so, then the
    // new contents go. Should even that fail, the next start does it. `grund` says what failed.
    const auto aufgeben = [&](const std::string& grund) {
        if (journal.stand == Umbaustand::umbenennen && umbaujournalschreiben(journalordner, [&] {
                Umbaujournal zurück = journal;
                zurück.stand = Umbaustand::vorbereiten;
                return zurück;
            }()))
            return grund + abgebrochen + " Zwischendateien bleiben bis zum nächsten Programmstart liegen.";
        if (umbauzurücknehmen(journal).empty()) journalentfernen();
        return grund + abgebrochen;
    };

    // 2. The new contents beside their files.
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        const Umbauziel& z = ziele[i];
        const fs::path neu = umbauneuname(z.pfad);
        std::error_code f;
        if (z.art == Umbauart::schreiben) {
            f = gestört(Umbauschritt::schreiben, z.pfad);
            if (!f) f = inhaltschreiben(neu, *inhalte[i]);
            // The new file keeps the permissions of the one it replaces.
            if (!f && z.vorhanden) fs::permissions(neu, fs::status(z.pfad, fehler).permissions(), f);
        } else if (z.art == Umbauart::übernehmen) {
            f = gestört(Umbauschritt::umbenennen, neu);
            if (!f) fs::rename(z.quelle, neu, f);
        }
        if (f) return aufgeben(dateigrund(z.pfad, f));
    }
    // The renames may begin only once every new content is on the disk.
    if (const std::string grund = synchronisieren(ziele); !grund.empty()) return aufgeben(grund);
    if (const auto f = journalschreiben(Umbaustand::umbenennen)) return aufgeben(journalgrund(journalordner, f));

    // 3. The old files step aside, the new ones take their places. On a failure every target is
    // turned back to where it was: the new file back to its hidden name, the old one from its own.
    struct Getan {
        std::size_t ziel = 0;
        bool altbeiseite = false;
        bool neueingesetzt = false;
    };
    std::vector<Getan> getan;
    const auto fehlschlag = [&](const std::string& grund) {
        std::vector<std::string> übrig;
        for (auto it = getan.rbegin(); it != getan.rend(); ++it) {
            const fs::path& ziel = ziele[it->ziel].pfad;
            std::error_code z;
            if (it->neueingesetzt) fs::rename(ziel, umbauneuname(ziel), z);
            if (!z && it->altbeiseite) fs::rename(umbaualtname(ziel), ziel, z);
            if (z) übrig.push_back(pfadzitat(ziel));
        }
        synchronisieren(ziele);
        if (übrig.empty()) return aufgeben(grund);
        std::string text = grund + "\rDer alte Stand ließ sich nicht vollständig wiederherstellen:";
        for (const auto& u : übrig)
            text += "\r" + u;
        return text + "\rDer Vorgang wird beim nächsten Programmstart zu Ende geführt.";
    };
    for (std::size_t i = 0; i < ziele.size(); ++i) {
        const Umbauziel& z = ziele[i];
        std::error_code f;
        getan.push_back({i});
        if (z.vorhanden) {
            f = gestört(Umbauschritt::umbenennen, z.pfad);
            if (!f) fs::rename(z.pfad, umbaualtname(z.pfad), f);
            if (f) return fehlschlag(dateigrund(z.pfad, f));
            getan.back().altbeiseite = true;
        }
        if (z.art != Umbauart::entfernen) {
            f = gestört(Umbauschritt::umbenennen, umbauneuname(z.pfad));
            if (!f) fs::rename(umbauneuname(z.pfad), z.pfad, f);
            if (f) return fehlschlag(dateigrund(z.pfad, f));
            getan.back().neueingesetzt = true;
        }
    }
    // New names that may not be on the disk are no finished operation: it is turned back, as when a
    // rename fails, and the user hears why.
    if (const std::string grund = synchronisieren(ziele); !grund.empty()) return fehlschlag(grund);

    // 4. The old files are no longer needed. A removed file whose old content is still beside it
    // keeps the journal, so that no later start takes that content for a lost file.
    bool journalnötig = false;
    for (const Umbauziel& z : ziele) {
        if (!z.vorhanden) continue;
        const fs::path alt = umbaualtname(z.pfad);
        std::error_code f = gestört(Umbauschritt::entfernen, alt);
        if (!f) fs::remove_all(alt, f);
        if (f && z.art == Umbauart::entfernen) journalnötig = true;
    }
    synchronisieren(ziele);
    if (!journalnötig && !gestört(Umbauschritt::entfernen, journalpfad)) journalentfernen();
    einträge_.clear();
    return {};
}

} // namespace verdanto

#include "casefiles/umbaujournal.h"

#include "basis/dateifehler.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace verdanto {

namespace fs = std::filesystem;

namespace {

constexpr const char* kopfzeile = "Verdanto-Dateiumbau 1";
constexpr const char* journalname = ".umbaujournal";
constexpr const char* journalzwischenname = ".umbaujournal.tmp";
constexpr const char* bereitname = ".umbau-bereit~";
// A refused journal is kept under this visible name, so that it no longer blocks the folder.
constexpr const char* beiseitename = "Abgelehntes-Umbauprotokoll";

std::error_code systemfehler() {
    return {errno, std::generic_category()};
}

// A name exists, also as a dangling link.
bool da(const fs::path& pfad) {
    std::error_code fehler;
    return fs::exists(fs::symlink_status(pfad, fehler));
}

// A name that is a symbolic link, also a dangling one.
bool verweis(const fs::path& pfad) {
    std::error_code fehler;
    return fs::is_symlink(fs::symlink_status(pfad, fehler));
}

std::error_code wegräumen(const fs::path& pfad) {
    std::error_code fehler;
    if (da(pfad)) fs::remove_all(pfad, fehler);
    return fehler;
}

std::error_code umbenennen(const fs::path& von, const fs::path& nach) {
    std::error_code fehler;
    fs::rename(von, nach, fehler);
    return fehler;
}

std::string art(Umbauart a) {
    switch (a) {
    case Umbauart::schreiben:
        return "schreiben";
    case Umbauart::übernehmen:
        return "übernehmen";
    case Umbauart::entfernen:
        return "entfernen";
    }
    return {};
}

std::optional<Umbauart> artlesen(const std::string& text) {
    for (Umbauart a : {Umbauart::schreiben, Umbauart::übernehmen, Umbauart::entfernen})
        if (art(a) == text) return a;
    return std::nullopt;
}

// Paths are kept relative to the journal folder, so a moved program folder still finds them.
std::string relativ(const fs::path& ordner, const fs::path& pfad) {
    if (pfad.empty()) return {};
    const fs::path r = pfad.lexically_relative(ordner);
    return (r.empty() ? pfad : r).generic_string();
}

fs::path absolut(const fs::path& ordner, const std::string& text) {
    if (text.empty()) return {};
    const fs::path p(text);
    return (p.is_absolute() ? p : ordner / p).lexically_normal();
}

bool zeichenerlaubt(const std::string& text) {
    return text.find_first_of("\t\r\n") == std::string::npos;
}

std::vector<std::string> felder(const std::string& zeile) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (;;) {
        const auto tab = zeile.find('\t', anfang);
        teile.push_back(zeile.substr(anfang, tab - anfang));
        if (tab == std::string::npos) return teile;
        anfang = tab + 1;
    }
}

std::string journaltext(const fs::path& ordner, const Umbaujournal& j) {
    std::string text = std::string(kopfzeile) + "\n";
    text += "vorgang\t" + j.vorgang + "\n";
    text +=
        std::string("stand\t") + (j.stand == Umbaustand::vorbereiten ? "vorbereiten" : "umbenennen") + "\n";
    for (const Umbauziel& z : j.ziele) {
        text += "ziel\t" + art(z.art) + "\t" + (z.vorhanden ? "vorhanden" : "neu") + "\t" +
                relativ(ordner, z.pfad) + "\t" + relativ(ordner, umbauneuname(z.pfad)) + "\t" +
                relativ(ordner, umbaualtname(z.pfad)) + "\t" + relativ(ordner, z.quelle) + "\n";
    }
    text += "ende\t" + std::to_string(j.ziele.size()) + "\n";
    return text;
}

std::optional<Umbaujournal> journalauswerten(const fs::path& ordner, const std::string& text) {
    std::istringstream ein(text);
    std::string zeile;
    if (!std::getline(ein, zeile) || zeile != kopfzeile) return std::nullopt;
    Umbaujournal j;
    if (!std::getline(ein, zeile)) return std::nullopt;
    auto teile = felder(zeile);
    if (teile.size() != 2 || teile[0] != "vorgang") return std::nullopt;
    j.vorgang = teile[1];
    if (!std::getline(ein, zeile)) return std::nullopt;
    teile = felder(zeile);
    if (teile.size() != 2 || teile[0] != "stand") return std::nullopt;
    if (teile[1] == "vorbereiten")
        j.stand = Umbaustand::vorbereiten;
    else if (teile[1] == "umbenennen")
        j.stand = Umbaustand::umbenennen;
    else
        return std::nullopt;
    while (std::getline(ein, zeile)) {
        teile = felder(zeile);
        if (teile.size() == 2 && teile[0] == "ende") {
            // Only a whole journal counts: the count agrees and nothing follows.
            if (teile[1] != std::to_string(j.ziele.size()) || ein.peek() != std::char_traits<char>::eof())
                return std::nullopt;
            return j;
        }
        if (teile.size() != 7 || teile[0] != "ziel") return std::nullopt;
        Umbauziel z;
        const auto a = artlesen(teile[1]);
        if (!a || (teile[2] != "vorhanden" && teile[2] != "neu")) return std::nullopt;
        z.art = *a;
        z.vorhanden = teile[2] == "vorhanden";
        z.pfad = absolut(ordner, teile[3]);
        const std::string name = z.pfad.filename().string();
        if (name.empty() || name == "." || name == "..") return std::nullopt;
        // The hidden names must be the ones this program gives, so that a damaged journal can never
        // move other files.
        if (absolut(ordner, teile[4]) != umbauneuname(z.pfad) ||
            absolut(ordner, teile[5]) != umbaualtname(z.pfad))
            return std::nullopt;
        z.quelle = absolut(ordner, teile[6]);
        if ((z.art == Umbauart::übernehmen) == z.quelle.empty()) return std::nullopt;
        if (!z.quelle.empty()) {
            bool bereitgestellt = false;
            for (const auto& teil : z.quelle)
                bereitgestellt = bereitgestellt || teil == bereitname;
            if (!bereitgestellt) return std::nullopt;
        }
        j.ziele.push_back(std::move(z));
    }
    return std::nullopt;
}

std::string zitat(const fs::path& pfad) {
    return "„" + pfad.filename().string() + "“";
}

// A path with the part that exists resolved (links followed, ".." taken away); empty when that fails.
fs::path aufgelöst(const fs::path& pfad) {
    std::error_code fehler;
    fs::path p = fs::weakly_canonical(pfad, fehler).lexically_normal();
    if (fehler) return {};
    if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p;
}

// Whether a resolved path is the resolved folder `ordner` or lies below it.
bool liegtin(const fs::path& pfad, const fs::path& ordner) {
    if (pfad.empty() || ordner.empty()) return false;
    const fs::path r = pfad.lexically_relative(ordner);
    return !r.empty() && *r.begin() != "..";
}

// Whether the file `pfad` lies in one of the resolved folders: its own folder, with every link on the
// way followed, must be one of them or below one.
bool liegtineinem(const fs::path& pfad, const std::vector<fs::path>& wurzeln) {
    const fs::path ort = aufgelöst(pfad.parent_path());
    return std::any_of(wurzeln.begin(), wurzeln.end(), [&](const fs::path& w) { return liegtin(ort, w); });
}

// The first link at `pfad` or inside it when it is a folder: new contents and prepared sources are
// the program's own files, never links.
std::optional<fs::path> verweisdarin(const fs::path& pfad) {
    if (verweis(pfad)) return pfad;
    std::error_code fehler;
    if (!fs::is_directory(fs::symlink_status(pfad, fehler))) return std::nullopt;
    for (auto it = fs::recursive_directory_iterator(pfad, fehler);
         !fehler && it != fs::recursive_directory_iterator(); it.increment(fehler)) {
        if (it->is_symlink(fehler)) return it->path();
    }
    return std::nullopt;
}

// A refused journal steps aside under a visible name in its folder: it no longer blocks the
// operations there, and what it says is kept. The sentence for the user's message.
std::string journalbeiseitelegen(const fs::path& ordner) {
    for (int nummer = 1; nummer <= 99; ++nummer) {
        const fs::path ziel =
            ordner / (std::string(beiseitename) + (nummer == 1 ? "" : "-" + std::to_string(nummer)) + ".txt");
        if (da(ziel)) continue;
        if (umbenennen(umbaujournalpfad(ordner), ziel)) break;
        ordnersynchronisieren(ordner);
        return " Das Protokoll liegt nun als " + zitat(ziel) + " im selben Ordner.";
    }
    return " Solange das Protokoll dort liegt, ändert das Programm in diesem Ordner keine Dateien "
           "mehrerer Personalfälle auf einmal.";
}

// Every folder a journal's files lie in, for syncing their names.
std::set<fs::path> ordnerdes(const Umbaujournal& j) {
    std::set<fs::path> ordner;
    for (const Umbauziel& z : j.ziele)
        ordner.insert(z.pfad.parent_path());
    return ordner;
}

void allesynchronisieren(const Umbaujournal& j) {
    for (const fs::path& o : ordnerdes(j))
        ordnersynchronisieren(o);
}

// A leftover `.<name>.neu~` or `.<name>.alt~`: the name of the file it belongs to.
std::optional<std::string> restziel(const std::string& name, const std::string& endung) {
    if (name.size() < 2 + endung.size() || name[0] != '.') return std::nullopt;
    if (name.compare(name.size() - endung.size(), endung.size(), endung) != 0) return std::nullopt;
    return name.substr(1, name.size() - 1 - endung.size());
}

// The hidden copy of a whole-file write that did not reach its rename: `.<name>.neu-` and eight
// hexadecimal digits (dateiersetzen).
bool schreibrest(const std::string& name) {
    constexpr std::string_view endung = ".neu-";
    constexpr std::size_t ziffern = 8;
    if (name.size() < 2 + endung.size() + ziffern || name[0] != '.') return false;
    const std::size_t kennung = name.size() - ziffern;
    if (name.compare(kennung - endung.size(), endung.size(), endung) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kennung), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Whether a name in a folder is one of the leftovers the start clears.
bool restname(const std::string& name) {
    return name == bereitname || name == journalzwischenname || name.rfind(".entpacken-", 0) == 0 ||
           name == ".Backup.neu" || name == ".Backup3.alt" || restziel(name, ".neu~") ||
           restziel(name, ".alt~") || schreibrest(name);
}

void verweisentfernen(const fs::path& pfad, std::vector<std::string>& zeilen) {
    zeilen.push_back(verweisrestentfernen(pfad));
}

// The links inside a leftover folder, before its files are given back or it takes a place.
void innereverweiseentfernen(const fs::path& ordner, std::vector<std::string>& zeilen) {
    std::error_code fehler;
    if (!fs::is_directory(fs::symlink_status(ordner, fehler))) return;
    std::vector<fs::path> verweise;
    // Links to folders are not followed by the walk.
    for (auto it = fs::recursive_directory_iterator(ordner, fehler);
         !fehler && it != fs::recursive_directory_iterator(); it.increment(fehler)) {
        if (it->is_symlink(fehler)) verweise.push_back(it->path());
    }
    for (const fs::path& v : verweise)
        verweisentfernen(v, zeilen);
}

// A leftover staging folder of an unpacking: its old files first, then its new ones, give back
// only files that are missing beside it.
void entpackresteauflösen(const fs::path& ordner, const fs::path& rest, std::vector<std::string>& zeilen) {
    bool behalten = false;
    for (const char* teil : {"alt", "neu"}) {
        const fs::path wurzel = rest / teil;
        std::error_code fehler;
        std::vector<fs::path> dateien;
        if (!fs::is_directory(fs::symlink_status(wurzel, fehler))) continue;
        for (auto it = fs::recursive_directory_iterator(wurzel, fehler);
             !fehler && it != fs::recursive_directory_iterator(); it.increment(fehler)) {
            if (fs::is_regular_file(it->symlink_status(fehler))) dateien.push_back(it->path());
        }
        for (const fs::path& datei : dateien) {
            const fs::path ziel = ordner / datei.lexically_relative(wurzel);
            if (da(ziel)) continue;
            // A folder on the way that links out of the folder is not followed: the copy stays.
            if (!liegtineinem(ziel, {aufgelöst(ordner)})) {
                behalten = true;
                zeilen.push_back("Die Zwischenkopie " + zitat(datei) + " in " + pfadzitat(rest) +
                                 " gehört an einen Ort außerhalb des Ordners und bleibt liegen.");
                continue;
            }
            fs::create_directories(ziel.parent_path(), fehler);
            if (!umbenennen(datei, ziel))
                zeilen.push_back("Die fehlende Datei " + zitat(ziel) +
                                 " wurde aus ihrer Zwischenkopie wiederhergestellt.");
        }
    }
    if (!behalten && wegräumen(rest))
        zeilen.push_back("Der Zwischenordner " + pfadzitat(rest) + " ließ sich nicht entfernen.");
}

// The leftovers of a folder that no journal names.
void resteauflösen(const fs::path& ordner, std::vector<std::string>& zeilen) {
    std::error_code fehler;
    std::vector<fs::path> namen;
    // Stepped with an error code: a start must not end on a folder that cannot be listed.
    for (auto it = fs::directory_iterator(ordner, fehler); !fehler && it != fs::directory_iterator();
         it.increment(fehler))
        namen.push_back(it->path());
    // Links first, so that none of them is taken for the partner of another leftover or followed
    // out of a leftover folder.
    for (const fs::path& rest : namen) {
        if (!restname(rest.filename().string())) continue;
        if (verweis(rest))
            verweisentfernen(rest, zeilen);
        else
            innereverweiseentfernen(rest, zeilen);
    }
    for (const fs::path& rest : namen) {
        if (!da(rest)) continue; // handled with its partner
        const std::string name = rest.filename().string();
        if (schreibrest(name)) {
            if (fs::is_regular_file(fs::symlink_status(rest, fehler))) fs::remove(rest, fehler);
            continue;
        }
        if (name == bereitname || name == journalzwischenname) {
            wegräumen(rest);
            continue;
        }
        if (name.rfind(".entpacken-", 0) == 0) {
            entpackresteauflösen(ordner, rest, zeilen);
            continue;
        }
        // The folders an earlier version rotated its backups through.
        const fs::path altsicherung = name == ".Backup.neu" ? ordner / "Backup1" : ordner / "Backup3";
        const bool sicherungsrest = name == ".Backup.neu" || name == ".Backup3.alt";
        auto ziel = restziel(name, ".neu~");
        if (!ziel) ziel = restziel(name, ".alt~");
        if (!ziel && !sicherungsrest) continue;
        const fs::path datei = sicherungsrest ? altsicherung : ordner / *ziel;
        if (da(datei)) {
            if (wegräumen(rest))
                zeilen.push_back("Die Zwischendatei " + zitat(rest) + " ließ sich nicht entfernen.");
            continue;
        }
        // The file is missing: its old content is preferred, then its new one.
        const fs::path alt = umbaualtname(datei);
        const fs::path quelle = sicherungsrest ? rest : da(alt) ? alt : umbauneuname(datei);
        if (umbenennen(quelle, datei)) {
            zeilen.push_back("Die Datei " + zitat(datei) + " fehlt; ihre Zwischenkopie " + zitat(quelle) +
                             " ließ sich nicht zurückbenennen.");
            continue;
        }
        zeilen.push_back("Die fehlende Datei " + zitat(datei) +
                         " wurde aus ihrer Zwischenkopie wiederhergestellt.");
        wegräumen(umbauneuname(datei));
    }
    ordnersynchronisieren(ordner);
}

} // namespace

void schreibresteentfernen(const fs::path& ordner) {
    std::error_code fehler;
    std::vector<fs::path> reste;
    for (auto it = fs::directory_iterator(ordner, fehler); !fehler && it != fs::directory_iterator();
         it.increment(fehler))
        if (schreibrest(it->path().filename().string())) reste.push_back(it->path());
    // A link among them goes as a link: regular files and links alike are removed as names.
    for (const fs::path& rest : reste) {
        const auto art = fs::symlink_status(rest, fehler);
        if (fs::is_regular_file(art) || fs::is_symlink(art)) fs::remove(rest, fehler);
    }
    if (!reste.empty()) ordnersynchronisieren(ordner);
}

std::string unlesbaresumbaujournalbeiseitelegen(const fs::path& ordner) {
    if (!da(umbaujournalpfad(ordner)) || verweis(umbaujournalpfad(ordner)) || umbaujournallesen(ordner))
        return {};
    return journalbeiseitelegen(ordner);
}

std::string verweisrestentfernen(const fs::path& pfad) {
    std::error_code fehler;
    fs::remove(pfad, fehler);
    if (fehler)
        return "Der Verweis " + pfadzitat(pfad) +
               " auf einen anderen Ort ließ sich nicht entfernen: " + fehlerursache(fehler) + ".";
    return "Die Zwischendatei " + pfadzitat(pfad) +
           " war ein Verweis auf einen anderen Ort; der Verweis wurde entfernt, sein Ziel bleibt "
           "unverändert.";
}

std::error_code inhaltschreiben(const fs::path& pfad, const std::string& inhalt, bool dauerhaft) {
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return systemfehler();
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const auto fehler = n < 0 ? systemfehler() : std::make_error_code(std::errc::io_error);
            ::close(fd);
            return fehler;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (dauerhaft && ::fsync(fd) != 0) {
        const auto fehler = systemfehler();
        ::close(fd);
        return fehler;
    }
    if (::close(fd) != 0) return systemfehler();
    return {};
}

fs::path umbauneuname(const fs::path& pfad) {
    return pfad.parent_path() / ("." + pfad.filename().string() + ".neu~");
}

fs::path umbaualtname(const fs::path& pfad) {
    return pfad.parent_path() / ("." + pfad.filename().string() + ".alt~");
}

fs::path umbaujournalpfad(const fs::path& ordner) {
    return ordner / journalname;
}

fs::path bereitstellungsordner(const fs::path& ordner) {
    return ordner / bereitname;
}

std::error_code ordnersynchronisieren(const fs::path& ordner) {
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return systemfehler();
    std::error_code fehler;
    if (::fsync(fd) != 0) fehler = systemfehler();
    ::close(fd);
    return fehler;
}

std::error_code umbaujournalschreiben(const fs::path& ordner, const Umbaujournal& journal) {
    if (!zeichenerlaubt(journal.vorgang)) return std::make_error_code(std::errc::invalid_argument);
    for (const Umbauziel& z : journal.ziele) {
        if (!zeichenerlaubt(z.pfad.string()) || !zeichenerlaubt(z.quelle.string()))
            return std::make_error_code(std::errc::invalid_argument);
    }
    const fs::path zwischen = ordner / journalzwischenname;
    std::error_code fehler = inhaltschreiben(zwischen, journaltext(ordner, journal));
    if (!fehler) fehler = umbenennen(zwischen, umbaujournalpfad(ordner));
    if (!fehler) fehler = ordnersynchronisieren(ordner);
    if (fehler) {
        std::error_code egal;
        fs::remove(zwischen, egal);
    }
    return fehler;
}

std::optional<Umbaujournal> umbaujournallesen(const fs::path& ordner) {
    std::ifstream ein(umbaujournalpfad(ordner), std::ios::binary);
    if (!ein) return std::nullopt;
    const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    if (ein.bad()) return std::nullopt;
    return journalauswerten(ordner, text);
}

std::optional<fs::path> umbaufremderpfad(const fs::path& ordner, const Umbaujournal& j,
                                         const std::vector<fs::path>& bereiche) {
    std::vector<fs::path> wurzeln{aufgelöst(ordner)};
    for (const fs::path& b : bereiche)
        wurzeln.push_back(aufgelöst(b));
    for (const Umbauziel& z : j.ziele) {
        // The hidden names lie beside the target, so its folder decides for them too.
        if (!liegtineinem(z.pfad, wurzeln)) return z.pfad;
        if (!z.quelle.empty() && !liegtineinem(z.quelle, wurzeln)) return z.quelle;
        if (const auto v = verweisdarin(umbauneuname(z.pfad))) return v;
        if (!z.quelle.empty())
            if (const auto v = verweisdarin(z.quelle)) return v;
    }
    return std::nullopt;
}

bool umbauunberührt(const Umbaujournal& j) {
    for (const Umbauziel& z : j.ziele) {
        if (da(umbaualtname(z.pfad)) || da(z.pfad) != z.vorhanden) return false;
        if (z.art != Umbauart::entfernen && !da(umbauneuname(z.pfad))) return false;
    }
    return true;
}

std::vector<std::string> umbauzurücknehmen(const Umbaujournal& j) {
    std::vector<std::string> übrig;
    for (const Umbauziel& z : j.ziele) {
        if (wegräumen(umbauneuname(z.pfad))) übrig.push_back(umbauneuname(z.pfad).string());
        if (!z.quelle.empty() && wegräumen(z.quelle)) übrig.push_back(z.quelle.string());
    }
    allesynchronisieren(j);
    return übrig;
}

std::vector<std::string> umbauvollenden(const Umbaujournal& j) {
    std::vector<std::string> zeilen;
    for (const Umbauziel& z : j.ziele) {
        const fs::path neu = umbauneuname(z.pfad);
        const fs::path alt = umbaualtname(z.pfad);
        if (z.art == Umbauart::entfernen) {
            if (da(z.pfad) && !da(alt) && umbenennen(z.pfad, alt))
                zeilen.push_back("Die Datei " + zitat(z.pfad) + " ließ sich nicht entfernen.");
        } else if (da(neu)) {
            // The old target steps aside first: a folder cannot be renamed over another one.
            std::error_code fehler;
            if (da(z.pfad) && !da(alt)) fehler = umbenennen(z.pfad, alt);
            if (!fehler) fehler = umbenennen(neu, z.pfad);
            if (fehler) {
                zeilen.push_back("Die Datei " + zitat(z.pfad) + " ließ sich nicht ersetzen (" +
                                 fehlerursache(fehler) + "); ihr neuer Stand liegt in " + zitat(neu) + ".");
                continue;
            }
        } else if (!da(z.pfad)) {
            // Neither the new content nor the target: the old content is all there is.
            if (da(alt) && !umbenennen(alt, z.pfad))
                zeilen.push_back("Der neue Stand der Datei " + zitat(z.pfad) +
                                 " fehlt; sie hat wieder ihren alten Stand.");
            else
                zeilen.push_back("Die Datei " + zitat(z.pfad) + " fehlt.");
            continue;
        }
        if (wegräumen(alt))
            zeilen.push_back("Die Zwischendatei " + zitat(alt) + " ließ sich nicht entfernen.");
    }
    allesynchronisieren(j);
    return zeilen;
}

bool umbaurestevorhanden(const fs::path& ordner) {
    std::error_code fehler;
    for (auto it = fs::directory_iterator(ordner, fehler); !fehler && it != fs::directory_iterator();
         it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (name == journalname || restname(name)) return true;
    }
    return false;
}

std::vector<std::string> umbauwiederaufnehmen(const fs::path& ordner, const std::vector<fs::path>& bereiche) {
    std::vector<std::string> zeilen;
    std::error_code fehler;
    if (!fs::is_directory(ordner, fehler)) return zeilen;
    const fs::path journalpfad = umbaujournalpfad(ordner);
    // The program writes its journal as a file; a link there is not read.
    if (verweis(journalpfad)) verweisentfernen(journalpfad, zeilen);
    if (da(journalpfad)) {
        const auto journal = umbaujournallesen(ordner);
        if (!journal) {
            zeilen.push_back("Im Ordner " + pfadzitat(ordner) + " liegt das Protokoll " + zitat(journalpfad) +
                             " eines unterbrochenen Vorgangs, das nicht gelesen werden kann. Die Dateien "
                             "bleiben unverändert, wie der Vorgang sie hinterlassen hat; prüfen Sie die "
                             "Personaldaten oder stellen Sie eine Sicherung wieder her (das Wiederherstellen "
                             "legt das Protokoll beiseite). Solange das Protokoll dort liegt, ändert das "
                             "Programm in diesem Ordner keine Dateien mehrerer Personalfälle auf einmal.");
            return zeilen;
        }
        // A journal brought from elsewhere or damaged must not reach beyond the program's own folders.
        if (const auto fremd = umbaufremderpfad(ordner, *journal, bereiche)) {
            zeilen.push_back("Im Ordner " + pfadzitat(ordner) + " liegt das Protokoll " + zitat(journalpfad) +
                             " eines unterbrochenen Vorgangs („" + journal->vorgang + "“), das " +
                             pfadzitat(*fremd) +
                             " nennt, einen Ort außerhalb der Ordner, in denen der Vorgang Dateien ändern "
                             "darf. Es wird nicht ausgeführt; keine Datei wurde geändert. Prüfen Sie die "
                             "Personaldaten oder stellen Sie eine Sicherung wieder her." +
                             journalbeiseitelegen(ordner));
            return zeilen;
        }
        Umbaujournal j = *journal;
        bool zurück = j.stand == Umbaustand::vorbereiten;
        if (!zurück && umbauunberührt(j)) {
            // The way back is taken only once the journal says so: removing the first `.neu~`
            // would otherwise look like a begun renaming at the next start.
            Umbaujournal zurückgesetzt = j;
            zurückgesetzt.stand = Umbaustand::vorbereiten;
            zurück = !umbaujournalschreiben(ordner, zurückgesetzt);
        }
        std::vector<std::string> probleme;
        if (zurück) {
            for (const std::string& p : umbauzurücknehmen(j))
                probleme.push_back("Die Zwischendatei " + pfadzitat(p) + " ließ sich nicht entfernen.");
        } else {
            probleme = umbauvollenden(j);
        }
        const std::string vorgang = "Ein unterbrochener Vorgang („" + j.vorgang + "“) wurde beim Start ";
        const std::string ergebnis = zurück ? "rückgängig gemacht" : "zu Ende geführt";
        if (probleme.empty()) {
            fs::remove(journalpfad, fehler);
            ordnersynchronisieren(ordner);
            zeilen.push_back(vorgang + ergebnis + ".");
        } else {
            // What could not be done stays named in the journal for the next start.
            zeilen.push_back(vorgang + "nicht vollständig " + ergebnis + ":");
        }
        zeilen.insert(zeilen.end(), probleme.begin(), probleme.end());
        if (da(journalpfad)) return zeilen;
    }
    resteauflösen(ordner, zeilen);
    return zeilen;
}

} // namespace verdanto

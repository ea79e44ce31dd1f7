#include "basis/vorgangsjournal.h"

#include "basis/dateifehler.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace verdanto {

namespace fs = std::filesystem;

namespace {

constexpr const char* journalname = ".vorgangsjournal";
constexpr std::uint32_t kopfkennung = 0x314a4456;    // "VDJ1"
constexpr std::uint32_t eintragkennung = 0x454a4456; // "VDJE"
constexpr std::uint8_t artbytes = 1;
constexpr std::uint8_t artlaenge = 2;
// No record of the program comes near; a larger length can only be damage.
constexpr std::uint32_t größterbereich = 1u << 20;
constexpr std::size_t größtername = 4096;
constexpr off_t größtesjournal = 64 << 20;

std::error_code systemfehler() {
    return {errno, std::generic_category()};
}

// FNV-1a: enough to tell an entry cut or torn while it was written from a whole one.
std::uint64_t prüfsumme(const std::uint8_t* daten, std::size_t anzahl) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < anzahl; ++i) {
        h ^= daten[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

template <class Zahl> void anfügen(std::vector<std::uint8_t>& ziel, Zahl wert) {
    for (std::size_t i = 0; i < sizeof(Zahl); ++i)
        ziel.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(wert) >> (8 * i)));
}

void textanfügen(std::vector<std::uint8_t>& ziel, const std::string& text) {
    ziel.insert(ziel.end(), text.begin(), text.end());
}

void prüfsummeanfügen(std::vector<std::uint8_t>& ziel) {
    anfügen(ziel, prüfsumme(ziel.data(), ziel.size()));
}

bool allesschreiben(int fd, std::uint64_t anfang, const std::uint8_t* daten, std::size_t anzahl) {
    std::size_t geschrieben = 0;
    while (geschrieben < anzahl) {
        const ssize_t n =
            ::pwrite(fd, daten + geschrieben, anzahl - geschrieben, static_cast<off_t>(anfang + geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

// The bytes that lie within the file; fewer at its end.
std::optional<std::size_t> alleslesen(int fd, std::uint64_t anfang, std::uint8_t* ziel, std::size_t anzahl) {
    std::size_t gelesen = 0;
    while (gelesen < anzahl) {
        const ssize_t n = ::pread(fd, ziel + gelesen, anzahl - gelesen, static_cast<off_t>(anfang + gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    return gelesen;
}

bool ordnersyncen(const fs::path& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool gut = ::fsync(fd) == 0;
    ::close(fd);
    return gut;
}

struct Eintrag {
    std::uint8_t art = 0;
    std::string name;
    std::uint64_t wert = 0; // bytes: their start; length: the old length
    std::vector<std::uint8_t> bytes;
};

struct Gelesen {
    std::string vorgang;
    std::vector<Eintrag> einträge;
};

// Reads a journal up to its last whole entry; nullopt when not even its head is whole (then no
// record was written yet).
class Journalleser {
public:
    explicit Journalleser(int fd) : fd_(fd) {}

    std::optional<Gelesen> lesen() {
        Gelesen g;
        std::uint32_t kennung = 0, namenslänge = 0;
        if (!zahl(kennung) || kennung != kopfkennung || !zahl(namenslänge) || namenslänge > größtername ||
            !text(namenslänge, g.vorgang) || !summestimmt())
            return std::nullopt;
        for (;;) {
            puffer_.clear();
            Eintrag e;
            std::uint16_t namenslänge2 = 0;
            std::uint32_t anzahl = 0;
            if (!zahl(kennung) || kennung != eintragkennung || !zahl(e.art) ||
                (e.art != artbytes && e.art != artlaenge) || !zahl(namenslänge2) ||
                !text(namenslänge2, e.name) || !zahl(e.wert) || !zahl(anzahl) || anzahl > größterbereich)
                break;
            const std::size_t vorher = puffer_.size();
            puffer_.resize(vorher + anzahl);
            const auto n = alleslesen(fd_, stelle_, puffer_.data() + vorher, anzahl);
            if (!n || *n != anzahl) break;
            stelle_ += anzahl;
            e.bytes.assign(puffer_.begin() + static_cast<std::ptrdiff_t>(vorher), puffer_.end());
            if (!summestimmt()) break;
            g.einträge.push_back(std::move(e));
        }
        return g;
    }

private:
    template <class Zahl> bool zahl(Zahl& wert) {
        std::uint8_t b[sizeof(Zahl)];
        const auto n = alleslesen(fd_, stelle_, b, sizeof b);
        if (!n || *n != sizeof b) return false;
        stelle_ += sizeof b;
        puffer_.insert(puffer_.end(), b, b + sizeof b);
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < sizeof b; ++i)
            w |= static_cast<std::uint64_t>(b[i]) << (8 * i);
        wert = static_cast<Zahl>(w);
        return true;
    }
    bool text(std::size_t anzahl, std::string& ziel) {
        std::string t(anzahl, '\0');
        const auto n = alleslesen(fd_, stelle_, reinterpret_cast<std::uint8_t*>(t.data()), anzahl);
        if (!n || *n != anzahl) return false;
        stelle_ += anzahl;
        puffer_.insert(puffer_.end(), t.begin(), t.end());
        ziel = std::move(t);
        return true;
    }
    bool summestimmt() {
        const std::uint64_t erwartet = prüfsumme(puffer_.data(), puffer_.size());
        std::uint64_t summe = 0;
        return zahl(summe) && summe == erwartet;
    }

    int fd_;
    std::uint64_t stelle_ = 0;
    std::vector<std::uint8_t> puffer_;
};

// Only files of the folder itself, never a link, are put back.
bool namezulässig(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Puts every entry back, the last first, and syncs every file touched. True when all of it reached
// the disk.
bool einträgezurückschreiben(const fs::path& ordner, const std::vector<Eintrag>& einträge) {
    struct Offen {
        std::string name;
        int fd = -1;
    };
    std::vector<Offen> offen;
    bool gut = true;
    auto öffnen = [&](const std::string& name) {
        for (const Offen& o : offen)
            if (o.name == name) return o.fd;
        int fd = -1;
        if (namezulässig(name)) {
            do {
                fd = ::open((ordner / name).c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
            } while (fd < 0 && errno == EINTR);
            struct stat angaben {};
            if (fd >= 0 && (::fstat(fd, &angaben) != 0 || !S_ISREG(angaben.st_mode))) {
                ::close(fd);
                fd = -1;
            }
        }
        // A file that is gone has nothing left to put back.
        if (fd < 0 && errno != ENOENT) gut = false;
        offen.push_back({name, fd});
        return fd;
    };
    for (auto e = einträge.rbegin(); e != einträge.rend(); ++e) {
        const int fd = öffnen(e->name);
        if (fd < 0) continue;
        if (e->art == artbytes) {
            if (!allesschreiben(fd, e->wert, e->bytes.data(), e->bytes.size())) gut = false;
        } else {
            int r;
            do {
                r = ::ftruncate(fd, static_cast<off_t>(e->wert));
            } while (r != 0 && errno == EINTR);
            if (r != 0) gut = false;
        }
    }
    for (const Offen& o : offen) {
        if (o.fd < 0) continue;
        if (::fsync(o.fd) != 0) gut = false;
        ::close(o.fd);
    }
    return gut;
}

std::string zurückgenommentext(const std::string& vorgang) {
    return (vorgang.empty() ? std::string("Eine Änderung der Personaldaten") : vorgang) +
           " wurde unterbrochen und rückgängig gemacht; bitte wiederholen Sie die Eingabe.";
}

// Takes the lock of `ordner` (flock on the folder); with `warten`, waits a little for an operation of
// another program to end. -1 when another program keeps it.
int sperrenehmen(const fs::path& ordner, bool warten, std::error_code& fehler) {
    // The folder itself is locked: no lock file is left in it.
    int fd;
    do {
        fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        fehler = systemfehler();
        return -1;
    }
    for (int versuch = 0; versuch < (warten ? 200 : 1); ++versuch) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    fehler = std::make_error_code(std::errc::device_or_resource_busy);
    ::close(fd);
    return -1;
}

// With the lock held: puts back the leftover journal of `ordner`. Its lines; `fertig` false when
// the journal had to stay.
std::vector<std::string> zurücknehmenmitsperre(const fs::path& ordner, bool& fertig) {
    fertig = true;
    const fs::path pfad = ordner / journalname;
    int fd;
    do {
        fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        // A link or something unreadable: never followed, never undone blindly.
        fertig = false;
        return {"Das Protokoll " + pfadzitat(pfad) +
                " eines unterbrochenen Vorgangs kann nicht gelesen werden: " + fehlerursache(systemfehler()) +
                ". Es bleibt liegen; die Daten des Benutzerbereichs sind möglicherweise unvollständig."};
    }
    // No operation journals anywhere near this much; a larger file is not the program's journal and
    // is not read into memory.
    struct stat angaben {};
    if (::fstat(fd, &angaben) != 0 || !S_ISREG(angaben.st_mode) || angaben.st_size > größtesjournal) {
        ::close(fd);
        // It steps aside under a visible name, so that the area's operations work again.
        fs::path beiseite;
        for (int nummer = 1; nummer <= 99 && beiseite.empty(); ++nummer) {
            const fs::path ziel =
                ordner / ("Abgelehntes-Vorgangsprotokoll" +
                          (nummer == 1 ? std::string() : "-" + std::to_string(nummer)) + ".txt");
            std::error_code f;
            if (!fs::exists(fs::symlink_status(ziel, f)) && ::rename(pfad.c_str(), ziel.c_str()) == 0)
                beiseite = ziel;
        }
        fertig = !beiseite.empty();
        if (fertig) ordnersyncen(ordner);
        return {"Das Protokoll " + pfadzitat(pfad) +
                " eines unterbrochenen Vorgangs ist beschädigt und wird nicht ausgeführt; keine Datei wurde "
                "geändert. Prüfen Sie die Personaldaten oder stellen Sie eine Sicherung wieder her." +
                (fertig ? " Das Protokoll liegt nun als " + pfadzitat(beiseite) + " im selben Ordner." : "")};
    }
    const auto gelesen = Journalleser(fd).lesen();
    ::close(fd);
    std::vector<std::string> zeilen;
    if (gelesen && !gelesen->einträge.empty()) {
        if (!einträgezurückschreiben(ordner, gelesen->einträge)) {
            fertig = false;
            return {(gelesen->vorgang.empty() ? std::string("Eine Änderung der Personaldaten")
                                              : gelesen->vorgang) +
                    " wurde unterbrochen und konnte nicht rückgängig gemacht werden; das Protokoll " +
                    pfadzitat(pfad) + " bleibt für den nächsten Start liegen."};
        }
        zeilen.push_back(zurückgenommentext(gelesen->vorgang));
    }
    // Without a whole entry no record was written yet.
    if (::unlink(pfad.c_str()) != 0 && errno != ENOENT) {
        fertig = false;
        return zeilen;
    }
    ordnersyncen(ordner);
    return zeilen;
}

} // namespace

fs::path vorgangsjournalpfad(const fs::path& ordner) {
    return ordner / journalname;
}

std::vector<std::string> journalzurücknehmen(const fs::path& ordner) {
    std::error_code fehler;
    if (!fs::exists(fs::symlink_status(ordner / journalname, fehler))) return {};
    // A live program's journal is its own business.
    const int sperre = sperrenehmen(ordner, false, fehler);
    if (sperre < 0) return {};
    bool fertig = true;
    auto zeilen = zurücknehmenmitsperre(ordner, fertig);
    ::flock(sperre, LOCK_UN);
    ::close(sperre);
    return zeilen;
}

Vorgangsjournal::~Vorgangsjournal() {
    if (journalfd_ >= 0) abbrechen();
    aufräumen();
}

void Vorgangsjournal::ordnersetzen(const fs::path& ordner) {
    // Within an operation only while it has journaled nothing.
    if (journalfd_ >= 0) return;
    ordner_ = ordner.lexically_normal();
    if (!ordner_.has_filename() && ordner_.has_relative_path()) ordner_ = ordner_.parent_path();
}

void Vorgangsjournal::beginnen(const std::string& name) {
    if (tiefe_++ > 0) return;
    name_ = name;
    abgebrochen_ = false;
}

void Vorgangsjournal::beenden() {
    if (tiefe_ == 0 || --tiefe_ > 0) return;
    if (journalfd_ < 0) {
        aufräumen();
        return;
    }
    // The records first, then the journal that could take them back.
    std::error_code ursache;
    std::string datei;
    for (const Datei& d : dateien_) {
        if (d.fd >= 0 && ::fdatasync(d.fd) != 0 && !ursache) {
            ursache = systemfehler();
            datei = d.name;
        }
    }
    if (!ursache) {
        if (::unlink(vorgangsjournalpfad(ordner_).c_str()) != 0 || !ordnersyncen(ordner_))
            ursache = systemfehler();
        else {
            ::close(journalfd_);
            journalfd_ = -1;
            aufräumen();
            return;
        }
    }
    const std::string name = name_;
    const bool zurück = zurückschreiben();
    aufräumen();
    throw Dateifehler(
        "Die Datei " + pfadzitat(ordner_ / datei) +
            " kann nicht dauerhaft gespeichert werden: " + fehlerursache(ursache) + ".\r" + name +
            (zurück ? " wurde rückgängig gemacht." : " wird beim nächsten Start rückgängig gemacht."),
        ordner_ / datei, ursache);
}

void Vorgangsjournal::abbrechen() noexcept {
    if (tiefe_ > 0 && --tiefe_ > 0) return;
    tiefe_ = 0;
    if (journalfd_ >= 0) zurückschreiben();
    aufräumen();
}

bool Vorgangsjournal::zurückschreiben() noexcept {
    if (journalfd_ < 0) return true;
    bool gut = false;
    try {
        const auto gelesen = Journalleser(journalfd_).lesen();
        gut = !gelesen || einträgezurückschreiben(ordner_, gelesen->einträge);
    } catch (const std::bad_alloc&) {
        gut = false;
    }
    // What could not be put back stays journaled for the next start.
    if (gut && ::unlink(vorgangsjournalpfad(ordner_).c_str()) == 0) ordnersyncen(ordner_);
    ::close(journalfd_);
    journalfd_ = -1;
    return gut;
}

void Vorgangsjournal::aufräumen() noexcept {
    for (Datei& d : dateien_)
        if (d.fd >= 0) ::close(d.fd);
    dateien_.clear();
    journallaenge_ = 0;
    if (journalfd_ >= 0) {
        ::close(journalfd_);
        journalfd_ = -1;
    }
    if (sperrfd_ >= 0) {
        ::flock(sperrfd_, LOCK_UN);
        ::close(sperrfd_);
        sperrfd_ = -1;
    }
}

void Vorgangsjournal::journalanlegen() {
    const fs::path pfad = vorgangsjournalpfad(ordner_);
    std::error_code fehler;
    sperrfd_ = sperrenehmen(ordner_, true, fehler);
    if (sperrfd_ < 0)
        throw Dateifehler("Der Benutzerbereich " + pfadzitat(ordner_) +
                              " wird gerade von einem anderen Programm geändert: " + fehlerursache(fehler) +
                              ".",
                          ordner_, fehler);
    // A journal left by a program that was killed is put back before this one begins.
    bool fertig = true;
    zurücknehmenmitsperre(ordner_, fertig);
    if (!fertig)
        throw Dateifehler("Das Protokoll " + pfadzitat(pfad) +
                              " eines unterbrochenen Vorgangs kann nicht abgeschlossen werden.",
                          pfad, std::make_error_code(std::errc::io_error));
    do {
        journalfd_ = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (journalfd_ < 0 && errno == EINTR);
    if (journalfd_ < 0) {
        const auto ursache = systemfehler();
        throw Dateifehler("Die Datei " + pfadzitat(pfad) +
                              " kann nicht angelegt werden: " + fehlerursache(ursache) + ".",
                          pfad, ursache);
    }
    std::vector<std::uint8_t> kopf;
    anfügen(kopf, kopfkennung);
    anfügen(kopf, static_cast<std::uint32_t>(std::min(name_.size(), größtername)));
    kopf.insert(kopf.end(), name_.begin(),
                name_.begin() + static_cast<std::ptrdiff_t>(std::min(name_.size(), größtername)));
    prüfsummeanfügen(kopf);
    journallaenge_ = 0;
    eintragschreiben(kopf);
    // The journal's name must be on disk before any record changes.
    if (!ordnersyncen(ordner_)) {
        const auto ursache = systemfehler();
        throw Dateifehler("Der Ordner " + pfadzitat(ordner_) +
                              " kann nicht gespeichert werden: " + fehlerursache(ursache) + ".",
                          ordner_, ursache);
    }
}

void Vorgangsjournal::eintragschreiben(const std::vector<std::uint8_t>& eintrag) {
    if (!allesschreiben(journalfd_, journallaenge_, eintrag.data(), eintrag.size())) {
        const auto ursache = systemfehler();
        const fs::path pfad = vorgangsjournalpfad(ordner_);
        throw Dateifehler("Die Datei " + pfadzitat(pfad) +
                              " kann nicht beschrieben werden: " + fehlerursache(ursache) + ".",
                          pfad, ursache);
    }
    journallaenge_ += eintrag.size();
}

namespace {

[[noreturn]] void lesefehler(const fs::path& datei) {
    const auto ursache = systemfehler();
    throw Dateifehler("Die Datei " + pfadzitat(datei) +
                          " kann nicht gelesen werden: " + fehlerursache(ursache) + ".",
                      datei, ursache);
}

} // namespace

void Vorgangsjournal::gruppesetzen(std::vector<Gruppendatei> gruppe) {
    gruppe_ = std::move(gruppe);
}

Vorgangsjournal::Datei& Vorgangsjournal::dateivormerken(const std::string& name, int fd,
                                                        const fs::path& datei,
                                                        std::vector<std::uint8_t>& einträge) {
    auto d = std::find_if(dateien_.begin(), dateien_.end(), [&](const Datei& x) { return x.name == name; });
    if (d != dateien_.end()) return *d;
    struct stat angaben {};
    if (::fstat(fd, &angaben) != 0) lesefehler(datei);
    Datei neu;
    neu.name = name;
    neu.laenge = static_cast<std::uint64_t>(angaben.st_size);
    dateien_.push_back(std::move(neu));
    const std::size_t anfang = einträge.size();
    anfügen(einträge, eintragkennung);
    anfügen(einträge, artlaenge);
    anfügen(einträge, static_cast<std::uint16_t>(name.size()));
    textanfügen(einträge, name);
    anfügen(einträge, dateien_.back().laenge);
    anfügen(einträge, std::uint32_t{0});
    anfügen(einträge, prüfsumme(einträge.data() + anfang, einträge.size() - anfang));
    return dateien_.back();
}

void Vorgangsjournal::bereichvormerken(Datei& d, int fd, const fs::path& datei, std::uint64_t anfang,
                                       std::size_t laenge, std::vector<std::uint8_t>& einträge) {
    if (std::find(d.bereiche.begin(), d.bereiche.end(), anfang) != d.bereiche.end()) return;
    // Only what lay within the file: the length puts back the rest.
    std::vector<std::uint8_t> alt(anfang < d.laenge ? std::min<std::uint64_t>(laenge, d.laenge - anfang) : 0);
    const auto gelesen = alleslesen(fd, anfang, alt.data(), alt.size());
    if (!gelesen) lesefehler(datei);
    alt.resize(*gelesen);
    const std::size_t beginn = einträge.size();
    anfügen(einträge, eintragkennung);
    anfügen(einträge, artbytes);
    anfügen(einträge, static_cast<std::uint16_t>(d.name.size()));
    textanfügen(einträge, d.name);
    anfügen(einträge, anfang);
    anfügen(einträge, static_cast<std::uint32_t>(alt.size()));
    einträge.insert(einträge.end(), alt.begin(), alt.end());
    anfügen(einträge, prüfsumme(einträge.data() + beginn, einträge.size() - beginn));
    d.bereiche.push_back(anfang);
}

void Vorgangsjournal::vormerken(int fd, const fs::path& datei, std::uint64_t anfang, std::size_t laenge) {
    if (tiefe_ == 0 || ordner_.empty()) return;
    // A file of another folder is not this journal's (its folder has journals of its own).
    if (datei.parent_path().lexically_normal() != ordner_) return;
    if (abgebrochen_)
        throw Dateifehler(name_ + " wurde bereits rückgängig gemacht; es wird nichts mehr geschrieben.",
                          datei, std::make_error_code(std::errc::operation_canceled));
    const std::string name = datei.filename().string();
    {
        auto d =
            std::find_if(dateien_.begin(), dateien_.end(), [&](const Datei& x) { return x.name == name; });
        if (d != dateien_.end() && d->fd >= 0 &&
            std::find(d->bereiche.begin(), d->bereiche.end(), anfang) != d->bereiche.end())
            return;
    }
    if (journalfd_ < 0) journalanlegen();
    std::vector<std::uint8_t> einträge;
    // A record of a case file brings the case's records of every file of the group along: a case
    // operation changes most of them, and one sync of the journal then serves them all.
    const auto glied = std::find_if(gruppe_.begin(), gruppe_.end(), [&](const Gruppendatei& g) {
        return g.name == name && g.satzlaenge == laenge && anfang % laenge == 0;
    });
    if (glied != gruppe_.end()) {
        const std::uint64_t satz = anfang / laenge;
        for (const Gruppendatei& g : gruppe_) {
            if (g.name == name) continue;
            const fs::path pfad = ordner_ / g.name;
            int gfd;
            do {
                gfd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
            } while (gfd < 0 && errno == EINTR);
            if (gfd < 0) continue; // a file that is not there has nothing to keep
            try {
                Datei& d = dateivormerken(g.name, gfd, pfad, einträge);
                bereichvormerken(d, gfd, pfad, satz * g.satzlaenge, g.satzlaenge, einträge);
            } catch (...) {
                ::close(gfd);
                throw;
            }
            ::close(gfd);
        }
    }
    Datei& d = dateivormerken(name, fd, datei, einträge);
    bereichvormerken(d, fd, datei, anfang, laenge, einträge);
    // The file written is synced at the end of the operation.
    if (d.fd < 0) {
        d.fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (d.fd < 0) {
            const auto ursache = systemfehler();
            throw Dateifehler("Die Datei " + pfadzitat(datei) +
                                  " kann nicht geöffnet werden: " + fehlerursache(ursache) + ".",
                              datei, ursache);
        }
    }
    if (einträge.empty()) return;
    eintragschreiben(einträge);
    if (::fdatasync(journalfd_) != 0) {
        const auto ursache = systemfehler();
        const fs::path pfad = vorgangsjournalpfad(ordner_);
        throw Dateifehler("Die Datei " + pfadzitat(pfad) +
                              " kann nicht gespeichert werden: " + fehlerursache(ursache) + ".",
                          pfad, ursache);
    }
}

void Vorgangsjournal::fehlschlag(const std::exception& fehler, const fs::path& datei,
                                 std::error_code ursache) {
    const std::string text = fehler.what();
    const std::string name = name_.empty() ? std::string("Die Änderung der Personaldaten") : name_;
    const bool zurück = journalfd_ < 0 || zurückschreiben();
    for (Datei& d : dateien_)
        if (d.fd >= 0) ::close(d.fd);
    dateien_.clear();
    if (sperrfd_ >= 0) {
        ::flock(sperrfd_, LOCK_UN);
        ::close(sperrfd_);
        sperrfd_ = -1;
    }
    abgebrochen_ = true;
    throw Dateifehler(text + "\r" + name +
                          (zurück ? " wurde rückgängig gemacht; es wurde nichts geändert."
                                  : " wird beim nächsten Start rückgängig gemacht."),
                      datei, ursache);
}

Journalvorgang::Journalvorgang(Vorgangsjournal* journal, const std::string& name)
    : journal_(journal), ausnahmen_(std::uncaught_exceptions()) {
    if (journal_) journal_->beginnen(name);
}

Journalvorgang::~Journalvorgang() noexcept(false) {
    if (!journal_) return;
    if (std::uncaught_exceptions() > ausnahmen_)
        journal_->abbrechen();
    else
        journal_->beenden();
}

} // namespace verdanto

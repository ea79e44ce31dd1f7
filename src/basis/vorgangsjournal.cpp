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
// The note of a frame that journaled (see rahmenbeginnen) and the longest sentence it may hold.
constexpr const char* rahmenname = ".vorgangsrahmen";
constexpr std::size_t größterrahmentext = 1000;
constexpr const char* rahmenersatz = "Ein Vorgang über viele Personalfälle (etwa die Neuberechnung aller "
                                     "Personalfälle) wurde unterbrochen; bitte führen Sie ihn erneut aus.";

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

// Only files of the folder itself are put back.
bool namezulässig(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string namenszitat(const std::string& name) {
    return "„" + name + "“";
}

// The files a journal names, opened for putting back, once every entry was found applicable.
struct Prüfung {
    struct Offen {
        std::string name;
        int fd = -1; // -1: the file is gone and has nothing left to put back
    };
    std::vector<Offen> offen;
    std::string abgelehnt; // why the journal cannot be the program's own (then nothing is written)
    std::string fehler;    // a file that cannot be opened now (the journal stays for the next start)

    Prüfung() = default;
    Prüfung(const Prüfung&) = delete;
    Prüfung& operator=(const Prüfung&) = delete;
    ~Prüfung() {
        for (const Offen& o : offen)
            if (o.fd >= 0) ::close(o.fd);
    }
    int fd(const std::string& name) const {
        for (const Offen& o : offen)
            if (o.name == name) return o.fd;
        return -1;
    }
};

// Opens every file the entries name and checks that each entry is one the writer could have made:
// a file of the folder itself, an ordinary file and no link, and every place within the file as it
// is (the writer keeps only bytes that lay within a file, and files only grow). Nothing is written.
void einträgeprüfen(const fs::path& ordner, const std::vector<Eintrag>& einträge, Prüfung& p) {
    for (const Eintrag& e : einträge) {
        if (std::any_of(p.offen.begin(), p.offen.end(),
                        [&](const Prüfung::Offen& o) { return o.name == e.name; }))
            continue;
        // Decided by the name alone, whatever errno holds.
        if (!namezulässig(e.name)) {
            p.abgelehnt = "es nennt " + namenszitat(e.name) + ", keine Datei dieses Ordners";
            return;
        }
        const fs::path pfad = ordner / e.name;
        int fd;
        do {
            fd = ::open(pfad.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            const int grund = errno;
            if (grund == ENOENT) {
                p.offen.push_back({e.name, -1});
                continue;
            }
            if (grund == ELOOP) {
                p.abgelehnt = namenszitat(e.name) + " ist ein Verweis auf einen anderen Ort";
            } else if (grund == EISDIR) {
                p.abgelehnt = namenszitat(e.name) + " ist ein Ordner";
            } else {
                p.fehler = "Die Datei " + pfadzitat(pfad) +
                           " kann nicht geöffnet werden: " + fehlerursache({grund, std::generic_category()}) +
                           ".";
            }
            return;
        }
        p.offen.push_back({e.name, fd});
        struct stat angaben {};
        if (::fstat(fd, &angaben) != 0) {
            p.fehler = "Die Datei " + pfadzitat(pfad) +
                       " kann nicht gelesen werden: " + fehlerursache(systemfehler()) + ".";
            return;
        }
        if (!S_ISREG(angaben.st_mode)) {
            p.abgelehnt = namenszitat(e.name) + " ist keine gewöhnliche Datei";
            return;
        }
    }
    for (const Eintrag& e : einträge) {
        const int fd = p.fd(e.name);
        if (fd < 0) continue;
        struct stat angaben {};
        if (::fstat(fd, &angaben) != 0) {
            p.fehler = "Die Datei " + pfadzitat(ordner / e.name) +
                       " kann nicht gelesen werden: " + fehlerursache(systemfehler()) + ".";
            return;
        }
        const auto länge = static_cast<std::uint64_t>(angaben.st_size);
        // A record written past the end keeps no old bytes: it leaves an empty entry there.
        const bool drin = e.art == artbytes
                              ? e.bytes.empty() || (e.wert <= länge && e.bytes.size() <= länge - e.wert)
                              : e.wert <= länge;
        if (!drin) {
            p.abgelehnt = "es nennt eine Stelle jenseits des Endes der Datei " + namenszitat(e.name);
            return;
        }
    }
}

// Puts every entry back, the last first, into the files the check opened, and syncs them. Empty when
// all of it reached the disk; else the German sentence naming the file and the cause.
std::string einträgezurückschreiben(const fs::path& ordner, const std::vector<Eintrag>& einträge,
                                    const Prüfung& p) {
    std::string fehler;
    const auto scheitern = [&](const std::string& name) {
        if (fehler.empty())
            fehler = "Die Datei " + pfadzitat(ordner / name) +
                     " kann nicht zurückgeschrieben werden: " + fehlerursache(systemfehler()) + ".";
    };
    for (auto e = einträge.rbegin(); e != einträge.rend(); ++e) {
        const int fd = p.fd(e->name);
        if (fd < 0) continue;
        if (e->art == artbytes) {
            if (!e->bytes.empty() && !allesschreiben(fd, e->wert, e->bytes.data(), e->bytes.size()))
                scheitern(e->name);
        } else {
            int r;
            do {
                r = ::ftruncate(fd, static_cast<off_t>(e->wert));
            } while (r != 0 && errno == EINTR);
            if (r != 0) scheitern(e->name);
        }
    }
    for (const Prüfung::Offen& o : p.offen)
        if (o.fd >= 0 && ::fsync(o.fd) != 0) scheitern(o.name);
    return fehler;
}

std::string vorgangsname(const std::string& vorgang) {
    return vorgang.empty() ? std::string("Eine Änderung der Personaldaten") : vorgang;
}

// A frame's note names what the user has to run again; without one, the input is repeated.
std::string zurückgenommentext(const std::string& vorgang, bool imrahmen) {
    return vorgangsname(vorgang) + " wurde unterbrochen und rückgängig gemacht" +
           (imrahmen ? "." : "; bitte wiederholen Sie die Eingabe.");
}

// The files a refused journal names: they may be partly old and partly new.
std::string ungewissedateien(const std::vector<Eintrag>& einträge) {
    std::vector<std::string> namen;
    for (const Eintrag& e : einträge)
        if (namezulässig(e.name) && std::find(namen.begin(), namen.end(), e.name) == namen.end())
            namen.push_back(e.name);
    std::string liste;
    for (const std::string& n : namen)
        liste += (liste.empty() ? "" : ", ") + namenszitat(n);
    return liste;
}

// A journal that cannot be the program's own steps aside under a visible name, so that the area's
// operations work again and what it says is kept. The sentence saying where it lies, or that it
// could not be moved.
std::string journalbeiseitelegen(const fs::path& ordner) {
    const fs::path pfad = vorgangsjournalpfad(ordner);
    for (int nummer = 1; nummer <= 99; ++nummer) {
        const fs::path ziel =
            ordner / ("Abgelehntes-Vorgangsprotokoll" +
                      (nummer == 1 ? std::string() : "-" + std::to_string(nummer)) + ".txt");
        std::error_code f;
        if (fs::exists(fs::symlink_status(ziel, f))) continue;
        if (::rename(pfad.c_str(), ziel.c_str()) != 0) break;
        ordnersyncen(ordner);
        return " Das Protokoll liegt nun als " + pfadzitat(ziel) + " im selben Ordner.";
    }
    return " Das Protokoll ließ sich nicht beiseitelegen; solange es dort liegt, ändert das Programm in "
           "diesem Ordner keine Personaldaten.";
}

// What the recovery of a folder did, for the caller that must know whether files changed under it.
struct Rücknahme {
    std::vector<std::string> zeilen;
    bool zurückgeschrieben = false; // records of the folder were put back
    bool offen = false;             // a journal stays: nothing may be written in the folder
};

std::optional<std::string> rahmenlesen(const fs::path& ordner) {
    const int fd = ::open((ordner / rahmenname).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        return std::string();
    }
    std::string text(größterrahmentext, '\0');
    struct stat angaben {};
    const bool gewöhnlich = ::fstat(fd, &angaben) == 0 && S_ISREG(angaben.st_mode);
    const auto n = gewöhnlich ? alleslesen(fd, 0, reinterpret_cast<std::uint8_t*>(text.data()), text.size())
                              : std::nullopt;
    ::close(fd);
    if (!n) return std::string();
    text.resize(*n);
    // Only a sentence the program wrote is shown as it stands.
    if (text.empty() ||
        std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return std::string();
    return text;
}

// A name exists, also as a dangling link.
bool da(const fs::path& pfad) {
    std::error_code fehler;
    return fs::exists(fs::symlink_status(pfad, fehler));
}

// The note of a cut frame is shown and goes, once no journal is left; the folder is synced.
void rahmenauflösen(const fs::path& ordner, const std::optional<std::string>& rahmen, Rücknahme& r) {
    if (rahmen) {
        r.zeilen.push_back(rahmen->empty() ? rahmenersatz : *rahmen);
        ::unlink((ordner / rahmenname).c_str());
    }
    ordnersyncen(ordner);
}

// With the lock held: puts back the leftover journal of `ordner`, then the note of a cut frame goes.
Rücknahme zurücknehmenmitsperre(const fs::path& ordner) {
    Rücknahme r;
    const std::optional<std::string> rahmen = rahmenlesen(ordner);
    const fs::path pfad = vorgangsjournalpfad(ordner);
    int fd;
    do {
        fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ELOOP) {
        // The program writes its journal as a file: a link there is never followed, and goes as a
        // link.
        const bool entfernt = ::unlink(pfad.c_str()) == 0;
        r.zeilen.push_back(
            "Das Protokoll " + pfadzitat(pfad) +
            " eines unterbrochenen Vorgangs ist ein Verweis auf einen anderen Ort und wird nicht "
            "ausgeführt; keine Datei wurde geändert." +
            (entfernt ? " Der Verweis wurde entfernt, sein Ziel bleibt unverändert." : ""));
        r.offen = da(pfad);
        if (!r.offen) rahmenauflösen(ordner, rahmen, r);
        return r;
    }
    if (fd < 0 && errno != ENOENT) {
        r.offen = true;
        r.zeilen.push_back(
            "Das Protokoll " + pfadzitat(pfad) +
            " eines unterbrochenen Vorgangs kann nicht gelesen werden: " + fehlerursache(systemfehler()) +
            ". Es bleibt liegen; die Daten des Benutzerbereichs sind möglicherweise unvollständig.");
        return r;
    }
    if (fd >= 0) {
        // No operation journals anywhere near this much; a larger file is not the program's journal
        // and is not read into memory.
        struct stat angaben {};
        if (::fstat(fd, &angaben) != 0 || !S_ISREG(angaben.st_mode) || angaben.st_size > größtesjournal) {
            ::close(fd);
            const std::string beiseite = journalbeiseitelegen(ordner);
            r.offen = da(pfad);
            r.zeilen.push_back(
                "Das Protokoll " + pfadzitat(pfad) +
                " eines unterbrochenen Vorgangs ist beschädigt und wird nicht ausgeführt; keine "
                "Datei wurde geändert. Prüfen Sie die Personaldaten oder stellen Sie eine Sicherung "
                "wieder her." +
                beiseite);
            if (!r.offen) rahmenauflösen(ordner, rahmen, r);
            return r;
        }
        const auto gelesen = Journalleser(fd).lesen();
        ::close(fd);
        if (gelesen && !gelesen->einträge.empty()) {
            Prüfung prüfung;
            einträgeprüfen(ordner, gelesen->einträge, prüfung);
            if (!prüfung.abgelehnt.empty()) {
                const std::string beiseite = journalbeiseitelegen(ordner);
                r.zeilen.push_back(
                    "Das Protokoll " + pfadzitat(pfad) + " eines unterbrochenen Vorgangs („" +
                    vorgangsname(gelesen->vorgang) + "“) kann nicht ausgeführt werden: " + prüfung.abgelehnt +
                    ". Keine Datei wurde geändert; diese Dateien können teils den alten, teils den neuen "
                    "Stand haben: " +
                    ungewissedateien(gelesen->einträge) +
                    ". Prüfen Sie die Personalfälle darin oder stellen Sie eine Sicherung wieder her." +
                    beiseite);
                if (da(pfad)) {
                    r.offen = true;
                    return r;
                }
                rahmenauflösen(ordner, rahmen, r);
                return r;
            }
            std::string fehler = prüfung.fehler;
            if (fehler.empty()) {
                fehler = einträgezurückschreiben(ordner, gelesen->einträge, prüfung);
                r.zurückgeschrieben = true;
            }
            if (!fehler.empty()) {
                r.offen = true;
                r.zeilen.push_back(
                    vorgangsname(gelesen->vorgang) +
                    " wurde unterbrochen und konnte nicht rückgängig gemacht werden: " + fehler +
                    " Das Protokoll " + pfadzitat(pfad) + " bleibt für den nächsten Start liegen.");
                return r;
            }
            r.zeilen.push_back(zurückgenommentext(gelesen->vorgang, rahmen.has_value()));
        }
        // Without a whole entry no record was written yet.
        if (::unlink(pfad.c_str()) != 0 && errno != ENOENT) {
            r.offen = true;
            return r;
        }
    }
    rahmenauflösen(ordner, rahmen, r);
    return r;
}

} // namespace

fs::path vorgangsjournalpfad(const fs::path& ordner) {
    return ordner / journalname;
}

bool journalvorhanden(const fs::path& ordner) {
    std::error_code fehler;
    return fs::exists(fs::symlink_status(ordner / journalname, fehler)) ||
           fs::exists(fs::symlink_status(ordner / rahmenname, fehler));
}

std::optional<std::string> journalvorgang(const fs::path& ordner) {
    const int fd =
        ::open(vorgangsjournalpfad(ordner).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat angaben {};
    std::optional<Gelesen> gelesen;
    if (::fstat(fd, &angaben) == 0 && S_ISREG(angaben.st_mode) && angaben.st_size <= größtesjournal)
        gelesen = Journalleser(fd).lesen();
    ::close(fd);
    if (!gelesen) return std::nullopt;
    return gelesen->vorgang;
}

std::vector<std::string> journalzurücknehmen(const fs::path& ordner) {
    if (!journalvorhanden(ordner)) return {};
    // A live program's journal is its own business.
    const Bereichssperre sperre(ordner, std::chrono::milliseconds(0));
    if (!sperre.gehalten()) return {};
    return zurücknehmenmitsperre(ordner).zeilen;
}

std::vector<std::string> journalzurücknehmen(const fs::path& ordner, const Bereichssperre&) {
    if (!journalvorhanden(ordner)) return {};
    return zurücknehmenmitsperre(ordner).zeilen;
}

Vorgangsjournal::~Vorgangsjournal() {
    if (journalfd_ >= 0) abbrechen();
    aufräumen();
    sperre_.freigeben();
}

void Vorgangsjournal::ordnersetzen(const fs::path& ordner) {
    // Within an operation only while it has journaled nothing and holds no lock.
    if (journalfd_ >= 0 || sperre_.gehalten()) return;
    ordner_ = ordner.lexically_normal();
    if (!ordner_.has_filename() && ordner_.has_relative_path()) ordner_ = ordner_.parent_path();
}

void Vorgangsjournal::beginnen(const std::string& name) {
    if (tiefe_++ > 0) return;
    name_ = name;
    abgebrochen_ = false;
}

std::error_code Vorgangsjournal::ordnersynchronisieren() const {
    if (syncstörung_)
        if (const auto f = syncstörung_(ordner_)) return f;
    return ordnersyncen(ordner_) ? std::error_code{} : systemfehler();
}

void Vorgangsjournal::beenden() {
    if (tiefe_ == 0 || --tiefe_ > 0) return;
    if (journalfd_ < 0) {
        aufräumen();
        return;
    }
    // The records first, then the journal that could take them back.
    std::error_code ursache;
    std::string grund;
    fs::path wo;
    for (const Datei& d : dateien_) {
        if (d.fd >= 0 && ::fdatasync(d.fd) != 0 && !ursache) {
            ursache = systemfehler();
            wo = ordner_ / d.name;
            grund = "Die Datei " + pfadzitat(wo) + " kann nicht dauerhaft gespeichert werden: ";
        }
    }
    if (!ursache) {
        const fs::path pfad = vorgangsjournalpfad(ordner_);
        if (::unlink(pfad.c_str()) != 0) {
            ursache = systemfehler();
            wo = pfad;
            grund = "Das Protokoll " + pfadzitat(pfad) + " kann nicht entfernt werden: ";
        } else if (const auto f = ordnersynchronisieren()) {
            // The folder's names, not a file: a power cut could bring the journal back.
            ursache = f;
            wo = ordner_;
            grund =
                "Der Ordner " + pfadzitat(ordner_) + " kann nicht auf den Datenträger geschrieben werden: ";
        } else {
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
        grund + fehlerursache(ursache) + ".\r" + name +
            (zurück ? " wurde rückgängig gemacht." : " wird beim nächsten Start rückgängig gemacht."),
        wo, ursache);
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
        if (!gelesen) {
            gut = true;
        } else {
            Prüfung prüfung;
            einträgeprüfen(ordner_, gelesen->einträge, prüfung);
            gut = prüfung.abgelehnt.empty() && prüfung.fehler.empty() &&
                  einträgezurückschreiben(ordner_, gelesen->einträge, prüfung).empty();
        }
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
    // A frame that journaled keeps the lock until it ends, so that no start takes its note for a
    // leftover between its operations.
    if (!(rahmentiefe_ > 0 && rahmenvermerkt_)) sperre_.freigeben();
}

void Vorgangsjournal::sperren() {
    if (tiefe_ == 0 || ordner_.empty()) return;
    sperreholen();
}

void Vorgangsjournal::sperreholen() {
    if (sperre_.gehalten()) return;
    sperre_ = Bereichssperre(ordner_, Bereichssperre::wartezeit);
    if (!sperre_.gehalten()) throw Dateifehler(sperrgrund(sperre_), ordner_, sperre_.fehler());
    // Whoever has the lock is the only live operation: a journal found now is a dead program's.
    if (!journalvorhanden(ordner_)) return;
    Rücknahme r = zurücknehmenmitsperre(ordner_);
    std::string text;
    for (const std::string& zeile : r.zeilen)
        text += (text.empty() ? "" : "\r") + zeile;
    const fs::path pfad = vorgangsjournalpfad(ordner_);
    if (r.offen)
        throw Dateifehler(text + "\rDas Protokoll " + pfadzitat(pfad) +
                              " eines unterbrochenen Vorgangs kann nicht abgeschlossen werden.",
                          pfad, std::make_error_code(std::errc::io_error));
    // Records this operation has read may be among those put back: it does not go on with them.
    if (r.zurückgeschrieben)
        throw Dateifehler(
            "Ein Programm, das in diesem Benutzerbereich arbeitete, wurde mitten in einem Vorgang "
            "beendet.\r" +
                text,
            pfad, std::make_error_code(std::errc::interrupted));
    hinweise_.insert(hinweise_.end(), r.zeilen.begin(), r.zeilen.end());
}

void Vorgangsjournal::rahmenbeginnen(const std::string& unterbrochen) {
    if (rahmentiefe_++ > 0) return;
    rahmentext_ = unterbrochen.substr(0, größterrahmentext);
    rahmenvermerkt_ = false;
}

void Vorgangsjournal::rahmenbeenden() noexcept {
    if (rahmentiefe_ == 0 || --rahmentiefe_ > 0) return;
    // A journal that could not be put back keeps the note: the next start names the frame too.
    if (rahmenvermerkt_ && journalfd_ < 0 && !da(vorgangsjournalpfad(ordner_))) {
        ::unlink((ordner_ / rahmenname).c_str());
        ordnersyncen(ordner_);
    }
    rahmenvermerkt_ = false;
    if (tiefe_ == 0) sperre_.freigeben();
}

void Vorgangsjournal::rahmenvermerken() {
    const fs::path pfad = ordner_ / rahmenname;
    // Control characters would make the note unreadable to the start.
    std::string text = rahmentext_;
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    int fd;
    do {
        fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    const bool gut = fd >= 0 &&
                     allesschreiben(fd, 0, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) &&
                     ::fdatasync(fd) == 0;
    const auto ursache = systemfehler();
    if (fd >= 0) ::close(fd);
    if (!gut)
        throw Dateifehler("Die Datei " + pfadzitat(pfad) +
                              " kann nicht angelegt werden: " + fehlerursache(ursache) + ".",
                          pfad, ursache);
    rahmenvermerkt_ = true;
}

void Vorgangsjournal::journalanlegen() {
    const fs::path pfad = vorgangsjournalpfad(ordner_);
    sperreholen();
    // The note first: its name reaches the disk with the journal's.
    if (rahmentiefe_ > 0 && !rahmenvermerkt_) rahmenvermerken();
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
    if (const auto ursache = ordnersynchronisieren())
        throw Dateifehler(
            "Der Ordner " + pfadzitat(ordner_) +
                " kann nicht auf den Datenträger geschrieben werden: " + fehlerursache(ursache) + ".",
            ordner_, ursache);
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

// The writer changes a file of the folder only as the file its name gives, never through a link: the
// undo, which opens the name without following a link, puts back what was written. A name that no
// longer gives the file open here (replaced since it was opened) would take the writes nowhere.
void dateiprüfen(int fd, const fs::path& datei) {
    struct stat offen {
    }, genannt{};
    if (::fstat(fd, &offen) != 0) lesefehler(datei);
    if (::lstat(datei.c_str(), &genannt) != 0 && errno != ENOENT) lesefehler(datei);
    if (S_ISLNK(genannt.st_mode))
        throw Dateifehler(
            "Die Datei " + pfadzitat(datei) +
                " ist ein Verweis auf einen anderen Ort. Verdanto ändert Personaldaten nicht über einen "
                "Verweis, da ein unterbrochener Vorgang sie sonst nicht sicher zurücknehmen kann; "
                "ersetzen Sie den Verweis durch die Datei, auf die er zeigt.",
            datei, std::make_error_code(std::errc::too_many_symbolic_link_levels));
    if (genannt.st_dev != offen.st_dev || genannt.st_ino != offen.st_ino)
        throw Dateifehler(
            "Die Datei " + pfadzitat(datei) +
                " wurde ersetzt, seit Verdanto sie geöffnet hat (etwa von einem zweiten Verdanto, das "
                "Personalfälle getauscht, sortiert oder wiederhergestellt hat); in die alte Datei wird "
                "nichts geschrieben. Bitte wechseln Sie das Jahr oder starten Sie Verdanto neu.",
            datei, std::error_code(ESTALE, std::generic_category()));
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
        // The first write of the operation to this file.
        if (d == dateien_.end() || d->fd < 0) dateiprüfen(fd, datei);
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
    if (!(rahmentiefe_ > 0 && rahmenvermerkt_)) sperre_.freigeben();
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

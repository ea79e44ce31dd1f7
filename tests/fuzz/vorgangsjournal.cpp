// The record journal's reader and its undo (journalzurücknehmen) on a user area beside a folder that
// belongs to nobody (reachable by "..", an absolute path or a link). The first byte picks the mode.
// With its top bit clear, the journal is the writer's own: the next bytes describe writes of an
// operation on four record files (which file, which record, which byte fills it), the low bits of the
// first byte make "c.dat" a link leading out of the area and leave "d.dat" away until written; the
// operation runs with the program's writer, and its journal as it stood before one of the writes
// (chosen by a byte) is cut at a length between the one before and its own (a kill while it was
// written) and may then have bytes flipped by the pairs that follow (damage). With the top bit set,
// the rest of the input is the journal itself.
// Oracle: no exception escapes; nothing outside the area is written, renamed or removed, links
// included; the journal never stays (the area's operations work on); a journal that is set aside
// leaves every other file as it was; one that was refused says so in a line that names the
// set-aside file; an undamaged journal of the writer gives back every file's bytes as they were
// before the operation.

#include "fuzzziel.h"
#include "ordnerbaum.h"

#include "../basis/testordner.h"

#include "basis/dateifehler.h"
#include "basis/satzdatei.h"
#include "basis/vorgangsjournal.h"

#include <array>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace verdanto;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t länge = 8;
const std::array<const char*, 4> dateinamen = {"a.dat", "b.dat", "c.dat", "d.dat"};
const char* beiseitename = "Abgelehntes-Vorgangsprotokoll.txt";

void legen(const fs::path& pfad, const std::string& inhalt) {
    fs::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

// The files of the area as the journal's writer left them at one write.
struct Aufnahme {
    std::string journal;
    std::map<std::string, std::string> dateien;
};

std::map<std::string, std::string> ohne(std::map<std::string, std::string> baum, const std::string& name) {
    baum.erase(name);
    return baum;
}

// The folder tree without the empty lock file an operation leaves.
std::map<std::string, std::string> baum(const fs::path& w) {
    return ohne(fuzz::ordnerbaum(w), "daten/User001/.sperre");
}

// Runs the described writes on the area and keeps the journal and the files before each write.
std::vector<Aufnahme> schreiben(const fs::path& user, fuzz::Leser& leser) {
    std::vector<Aufnahme> aufnahmen;
    Vorgangsjournal journal;
    journal.ordnersetzen(user);
    journal.störungsetzen([&](const fs::path&, std::uint64_t) {
        Aufnahme a{test::Testordner::inhalt(vorgangsjournalpfad(user)), {}};
        for (const char* name : dateinamen) {
            const fs::path pfad = user / name;
            if (fs::is_regular_file(fs::symlink_status(pfad)))
                a.dateien[name] = test::Testordner::inhalt(pfad);
        }
        aufnahmen.push_back(std::move(a));
        return std::error_code{};
    });
    const int anzahl = leser.byte() % 12 + 1;
    try {
        std::vector<Satzdatei> offen;
        for (const char* name : dateinamen) {
            offen.emplace_back(user / name, länge, Dateimodus::lesenschreiben);
            offen.back().journalsetzen(&journal);
        }
        const Journalvorgang vorgang(&journal, "Die Änderung");
        for (int i = 0; i < anzahl; ++i) {
            const std::size_t datei = leser.byte() % dateinamen.size();
            const std::uint64_t satz = leser.byte() % 6 + 1;
            const std::vector<std::uint8_t> bytes(länge, leser.byte());
            offen[datei].schreiben(satz, bytes);
        }
    } catch (const Dateifehler&) {
        // A write through the link is refused, and the operation undone.
    }
    return aufnahmen;
}

} // namespace

FUZZZIEL(fuzz_vorgangsjournal) {
    fuzz::Leser leser(eingabe);
    const std::uint8_t art = leser.byte();
    test::Testordner wurzel;
    const fs::path w = wurzel.pfad();
    const fs::path user = w / "daten/User001";
    legen(w / "aussen/x.dat", std::string(3 * länge, 'x'));
    legen(w / "daten/User001/ordner/y.dat", "y");
    for (const char* name : {"a.dat", "b.dat", "c.dat", "d.dat"})
        legen(user / name, std::string(3 * länge, name[0]));
    fs::create_directory_symlink("../../aussen", user / "raus");
    const bool verweis = (art & 1) != 0, neu = (art & 2) != 0;
    if (verweis) {
        fs::remove(user / "c.dat");
        fs::create_symlink("../../aussen/x.dat", user / "c.dat");
    }
    if (neu) legen(user / "d.dat", "");

    std::string journal;
    bool unbeschädigt = false;
    const auto ursprung = baum(w);
    if (art & 0x80) {
        journal.assign(reinterpret_cast<const char*>(leser.rest().data()), leser.rest().size());
    } else {
        const auto aufnahmen = schreiben(user, leser);
        if (aufnahmen.empty()) return;
        const std::size_t k = leser.byte() % aufnahmen.size();
        const std::size_t von = k == 0 ? 0 : aufnahmen[k - 1].journal.size();
        const std::size_t bis = std::max(von, aufnahmen[k].journal.size());
        journal = aufnahmen[k].journal.substr(0, von + (bis - von) * leser.byte() / 255);
        for (const auto& [name, bytes] : aufnahmen[k].dateien)
            legen(user / name, bytes);
        unbeschädigt = true;
        while (leser.rest().size() >= 3 && !journal.empty()) {
            const std::size_t stelle = leser.zahl(65535) % journal.size();
            const char maske = static_cast<char>(leser.byte());
            unbeschädigt = unbeschädigt && maske == 0;
            journal[stelle] = static_cast<char>(journal[stelle] ^ maske);
        }
    }
    legen(vorgangsjournalpfad(user), journal);

    const auto vorher = baum(w);
    const auto zeilen = journalzurücknehmen(user);
    const auto nachher = baum(w);

    const auto draußen = [](const std::map<std::string, std::string>& baum) {
        std::map<std::string, std::string> rest;
        for (const auto& [name, inhalt] : baum)
            if (name.rfind("daten/User001/", 0) != 0 || name.rfind("daten/User001/raus", 0) == 0)
                rest[name] = inhalt;
        return rest;
    };
    FUZZPRÜFEN(draußen(nachher) == draußen(vorher));
    FUZZPRÜFEN(nachher.count("daten/User001/.vorgangsjournal") == 0);
    const std::string beiseite = std::string("daten/User001/") + beiseitename;
    if (nachher.count(beiseite) == 1) {
        FUZZPRÜFEN(nachher.at(beiseite) == journal);
        FUZZPRÜFEN(ohne(nachher, beiseite) == ohne(vorher, "daten/User001/.vorgangsjournal"));
        bool genannt = false;
        for (const std::string& z : zeilen)
            genannt = genannt || z.find(beiseitename) != std::string::npos;
        FUZZPRÜFEN(genannt);
    }
    if (unbeschädigt) FUZZPRÜFEN(nachher == ursprung);
}

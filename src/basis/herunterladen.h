#pragma once
// Fetching a file from a web address. The program loads the update list and the tariff archive
// through this interface; the Qt network layer implements it, tests use the scripted double below.
// Contract for every implementation: the target file is replaced only when the whole body arrived
// with a success status; on any failure it is left exactly as it was.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace verdanto {

enum class Ladefehler {
    keiner,
    adresse,            // not an http or https address, or a refused redirect
    verbindung,         // no connection, name unknown, connection broken off
    status,             // the server answered with a status other than 2xx
    zeitüberschreitung, // no data for too long, or the whole download took too long
    zugroß,             // larger than the size cap
    schreiben,          // the target file cannot be written
    intern,             // the network layer is not usable in this process
};

struct Ladeergebnis {
    Ladefehler fehler = Ladefehler::keiner;
    std::string text; // German text for the user; empty on success
    int status = 0;   // HTTP status when the server answered, else 0

    bool ok() const { return fehler == Ladefehler::keiner; }
};

class Herunterladen {
public:
    virtual ~Herunterladen() = default;
    // HTTP GET of `adresse` into the file `ziel`, synchronously.
    virtual Ladeergebnis laden(const std::string& adresse, const std::filesystem::path& ziel) = 0;
};

// German text for a failure kind, used where no more specific text is known; `status` is the
// HTTP status for Ladefehler::status.
std::string ladefehlertext(Ladefehler fehler, int status = 0);

// Scripted downloads for tests: an address delivers a local file or fails as scripted; every call
// is recorded. An address without a script fails like a missing network connection; one that is
// not http or https is refused as the real service refuses it.
class SkriptHerunterladen : public Herunterladen {
public:
    struct Antwort {
        std::filesystem::path quelle; // copied into the target on success
        Ladefehler fehler = Ladefehler::keiner;
        int status = 0; // reported with Ladefehler::status
    };

    std::map<std::string, Antwort> antworten;
    std::vector<std::string> aufrufe;

    // Scripts `adresse` to deliver the file `quelle`.
    void liefern(const std::string& adresse, const std::filesystem::path& quelle) {
        antworten[adresse] = Antwort{quelle, Ladefehler::keiner, 0};
    }
    // Scripts `adresse` to fail with `fehler`.
    void scheitern(const std::string& adresse, Ladefehler fehler, int status = 0) {
        antworten[adresse] = Antwort{{}, fehler, status};
    }

    Ladeergebnis laden(const std::string& adresse, const std::filesystem::path& ziel) override;
};

} // namespace verdanto

#include "platform/netz/dateienersetzen.h"

namespace verdanto {

namespace fs = std::filesystem;

namespace {

class Ersetzung {
public:
    Ersetzung(const fs::path& neu, const fs::path& alt, const fs::path& ziel)
        : neu_(neu), alt_(alt), ziel_(ziel) {}

    // Looks for obstacles before anything is moved.
    bool prüfen(const std::string& pfad, bool istordner) {
        fs::path teil = ziel_;
        fs::path relativ = pfad;
        for (auto stück = relativ.begin(); stück != relativ.end(); ++stück) {
            teil /= *stück;
            bool letztes = std::next(stück) == relativ.end();
            std::error_code fehler;
            auto status = fs::symlink_status(teil, fehler);
            if (fehler || status.type() == fs::file_type::not_found) return true;
            if (status.type() == fs::file_type::directory) {
                if (letztes && !istordner) return scheitern(pfad, std::errc::is_a_directory);
                continue;
            }
            if (!letztes || istordner) {
                return scheitern(pfad, status.type() == fs::file_type::symlink
                                           ? std::errc::too_many_symbolic_link_levels
                                           : std::errc::not_a_directory);
            }
        }
        return true;
    }

    bool ordneranlegen(const std::string& pfad) {
        fs::path teil = ziel_;
        for (const auto& stück : fs::path(pfad)) {
            teil /= stück;
            std::error_code fehler;
            if (fs::create_directory(teil, fehler)) {
                angelegt_.push_back(teil);
            } else if (fehler) {
                return scheitern(pfad, fehler);
            }
        }
        return true;
    }

    bool dateiersetzen(const std::string& pfad) {
        fs::path relativ = pfad;
        if (relativ.has_parent_path() && !ordneranlegen(relativ.parent_path().string())) return false;
        fs::path zieldatei = ziel_ / relativ;
        Schritt schritt{relativ, false, false};
        std::error_code fehler;
        auto status = fs::symlink_status(zieldatei, fehler);
        if (!fehler && status.type() != fs::file_type::not_found) {
            fs::create_directories((alt_ / relativ).parent_path(), fehler);
            if (!fehler) fs::rename(zieldatei, alt_ / relativ, fehler);
            if (fehler) return scheitern(pfad, fehler);
            schritt.gesichert = true;
        }
        schritte_.push_back(schritt);
        fs::rename(neu_ / relativ, zieldatei, fehler);
        if (fehler) return scheitern(pfad, fehler);
        schritte_.back().eingesetzt = true;
        return true;
    }

    // Puts the old files back and removes the folders this run created, newest first.
    void zurücknehmen() {
        for (auto schritt = schritte_.rbegin(); schritt != schritte_.rend(); ++schritt) {
            std::error_code fehler;
            if (schritt->eingesetzt) fs::remove(ziel_ / schritt->pfad, fehler);
            if (schritt->gesichert) fs::rename(alt_ / schritt->pfad, ziel_ / schritt->pfad, fehler);
            if (fehler) ergebnis_.wiederhergestellt = false;
        }
        for (auto ordner = angelegt_.rbegin(); ordner != angelegt_.rend(); ++ordner) {
            std::error_code egal;
            fs::remove(*ordner, egal);
        }
    }

    const Ersetzungsergebnis& ergebnis() const { return ergebnis_; }

private:
    struct Schritt {
        fs::path pfad;
        bool gesichert;
        bool eingesetzt;
    };

    bool scheitern(const std::string& pfad, std::error_code fehler) {
        ergebnis_.fehler = fehler;
        ergebnis_.pfad = pfad;
        return false;
    }
    bool scheitern(const std::string& pfad, std::errc fehler) {
        return scheitern(pfad, std::make_error_code(fehler));
    }

    fs::path neu_, alt_, ziel_;
    std::vector<Schritt> schritte_;
    std::vector<fs::path> angelegt_;
    Ersetzungsergebnis ergebnis_;
};

} // namespace

Ersetzungsergebnis dateienersetzen(const fs::path& neu, const fs::path& alt, const fs::path& ziel,
                                   const std::vector<std::string>& ordner,
                                   const std::vector<std::string>& dateien) {
    Ersetzung ersetzung(neu, alt, ziel);
    for (const auto& pfad : ordner) {
        if (!ersetzung.prüfen(pfad, true)) return ersetzung.ergebnis();
    }
    for (const auto& pfad : dateien) {
        if (!ersetzung.prüfen(pfad, false)) return ersetzung.ergebnis();
    }
    bool gelungen = true;
    for (const auto& pfad : ordner) {
        if (gelungen) gelungen = ersetzung.ordneranlegen(pfad);
    }
    for (const auto& pfad : dateien) {
        if (gelungen) gelungen = ersetzung.dateiersetzen(pfad);
    }
    if (!gelungen) ersetzung.zurücknehmen();
    return ersetzung.ergebnis();
}

} // namespace verdanto

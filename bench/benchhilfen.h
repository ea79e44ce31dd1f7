#pragma once
// What the benchmarks share: a fresh temporary folder, a main window that shows nothing, and the twelve
// tariff month files of a year whose amounts tell row and column (row * 100 + column).

#include "casefiles/hauptfensterstart.h"
#include "tariffs/tarifzeile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace verdanto::bench {

// A new empty folder below the system's temporary folder; the caller removes it.
inline std::filesystem::path leererordner() {
    std::string muster = (std::filesystem::temp_directory_path() / "verdanto-bench-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("kein Ordner");
    return muster;
}

// A main window for start-ups without a screen: it accepts everything and shows nothing.
class Stillesfenster : public Hauptfensterstart {
public:
    Bildschirmmaße bildschirm() override { return {}; }
    void hauptfensterladen(Programmzustand&) override {}
    void fensterfarbenanwenden(const std::array<std::int32_t, 18>&) override {}
    void ebenenleistesetzen(int, std::int32_t) override {}
    void jahresleistesetzen(int, std::int32_t) override {}
    void monatjahrmarkieren(int, int, std::int32_t) override {}
    bool normalzustand() override { return true; }
    void fensterplatzieren(const Fenstergeometrie&) override {}
    void titelsetzen(const std::string&) override {}
    void werkzeugknopfwählen(bool) override {}
    void updateprüfungvormerken() override {}
    void zeile49ausblenden() override {}
    void zeigen() override {}
};

// Writes <ordner>/<jahr><monat>.ttt for the twelve months, every row present, each amount row * 100 +
// column; returns the paths, month m at [m - 1].
inline std::array<std::filesystem::path, 12> tarifjahrschreiben(const std::filesystem::path& ordner, int jahr) {
    std::string inhalt;
    for (std::int64_t zeile = 1; zeile <= tarifzeilenanzahl; ++zeile)
        for (int spalte = 0; spalte < tarifspalten; ++spalte) {
            const auto wert = static_cast<std::uint32_t>(zeile * 100 + spalte);
            for (int b = 0; b < 4; ++b)
                inhalt.push_back(static_cast<char>((wert >> (8 * b)) & 0xFF));
        }
    std::array<std::filesystem::path, 12> pfade;
    for (int monat = 1; monat <= 12; ++monat) {
        auto& pfad = pfade[static_cast<std::size_t>(monat - 1)];
        pfad = ordner / (std::to_string(jahr) + std::to_string(monat) + ".ttt");
        std::ofstream(pfad, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    }
    return pfade;
}

} // namespace verdanto::bench

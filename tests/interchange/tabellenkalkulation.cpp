#include "interchange/tabellenkalkulation.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace verdanto::test {

namespace {

namespace fs = std::filesystem;

// Where the office is: beside PATH, the folder of the Debian package.
fs::path soffice() {
    if (const char* pfad = std::getenv("PATH")) {
        std::stringstream s(pfad);
        std::string teil;
        while (std::getline(s, teil, ':')) {
            const fs::path p = fs::path(teil) / "soffice";
            if (fs::exists(p)) return p;
        }
    }
    return {};
}

// The German texts of the spreadsheet (the language pack): without them "summe" is unknown.
bool deutschvorhanden() {
    for (const char* ordner : {"/usr/lib/libreoffice/program/resource/de", "/opt/libreoffice/program/resource/de"})
        if (fs::exists(ordner)) return true;
    return false;
}

std::string shellwort(const std::string& s) {
    std::string e = "'";
    for (char c : s) {
        if (c == '\'') e += "'\\''";
        else e += c;
    }
    return e + "'";
}

// One CSV line of the converter's output (separator ";", text delimiter '"'), cells unquoted.
std::vector<std::string> csvzeile(std::istream& ein, bool& weiter) {
    std::vector<std::string> zellen;
    std::string zelle;
    bool inanführung = false;
    char c;
    weiter = false;
    while (ein.get(c)) {
        weiter = true;
        if (inanführung) {
            if (c == '"') {
                if (ein.peek() == '"') {
                    ein.get(c);
                    zelle += '"';
                } else {
                    inanführung = false;
                }
            } else {
                zelle += c;
            }
        } else if (c == '"') {
            inanführung = true;
        } else if (c == ';') {
            zellen.push_back(zelle);
            zelle.clear();
        } else if (c == '\n') {
            break;
        } else if (c != '\r') {
            zelle += c;
        }
    }
    zellen.push_back(zelle);
    return zellen;
}

} // namespace

std::string Calcblatt::zelle(int zeile, int spalte) const {
    if (zeile < 1 || static_cast<std::size_t>(zeile) > zeilen.size() || spalte < 0) return {};
    const auto& z = zeilen[static_cast<std::size_t>(zeile - 1)];
    return static_cast<std::size_t>(spalte) < z.size() ? z[static_cast<std::size_t>(spalte)] : std::string();
}

std::string Calcblatt::zelle(int zeile, char spalte) const {
    const char gross = spalte >= 'a' && spalte <= 'z' ? static_cast<char>(spalte - 'a' + 'A') : spalte;
    return zelle(zeile, gross - 'A');
}

Calcergebnis calcöffnen(const std::vector<fs::path>& dateien, const fs::path& arbeitsordner) {
    Calcergebnis e;
    const fs::path office = soffice();
    if (office.empty() || !deutschvorhanden()) {
        e.fehlt = "LibreOffice Calc mit deutschen Sprachdateien fehlt: die Pakete libreoffice-calc-nogui und "
                  "libreoffice-l10n-de sind nicht installiert oder nicht installierbar.";
        return e;
    }
    fs::create_directories(arbeitsordner);
    const fs::path profil = fs::absolute(arbeitsordner / "profil");
    const fs::path aus = fs::absolute(arbeitsordner / "aus");
    fs::create_directories(aus);
    std::string befehl = "LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 " + shellwort(office.string()) +
                         " -env:UserInstallation=file://" + profil.string() +
                         " --headless --norestore"
                         " --infilter=" +
                         shellwort("Text - txt - csv (StarCalc):59,34,1,1,,1031,false,true,false,false,true,-1,true") +
                         " --convert-to " +
                         shellwort("csv:Text - txt - csv (StarCalc):59,34,76,1,,1031,false,true,false,false,false") +
                         " --outdir " + shellwort(aus.string());
    for (const fs::path& d : dateien)
        befehl += " " + shellwort(fs::absolute(d).string());
    befehl += " > " + shellwort((arbeitsordner / "soffice.log").string()) + " 2>&1";
    const int rc = std::system(befehl.c_str());
    if (rc != 0) {
        e.fehlt = "soffice endete mit " + std::to_string(rc) + " (siehe " + (arbeitsordner / "soffice.log").string() + ")";
        return e;
    }
    for (const fs::path& d : dateien) {
        std::ifstream ein(aus / d.filename().replace_extension(".csv"), std::ios::binary);
        Calcblatt blatt;
        bool weiter = true;
        while (ein && weiter) {
            auto z = csvzeile(ein, weiter);
            if (weiter) blatt.zeilen.push_back(std::move(z));
        }
        e.blätter[d.filename().string()] = std::move(blatt);
    }
    return e;
}

double calczahl(const std::string& zelle) {
    std::string s;
    for (char c : zelle) {
        if (c == '.') continue;
        s += c == ',' ? '.' : c;
    }
    if (s.empty()) return std::nan("");
    char* ende = nullptr;
    const double w = std::strtod(s.c_str(), &ende);
    return ende && *ende == '\0' ? w : std::nan("");
}

} // namespace verdanto::test

#pragma once
// Page 149 of the dialog, "EXPORT von Personalfällen": the folder and the first case of the case
// export, the source (working year, user area and layer of the main window), the layout of the file
// in a grid, the folder and place lists, and the export with its progress.

#include "basis/dienste.h"
#include "casefiles/programmzustand.h"
#include "dialog/tablettseite.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace verdanto {

class Meldungen;
class Ordnerlisten;
class Seitenregister;
class Uhr;

inline constexpr int pkoexportseitencode = 149;

struct Pkoexportumgebung {
    Programmzustand& zustand;
    Meldungen& meldungen;
    // The date and time of day that name the file.
    const Uhr& uhr;
    // Opens a help page by link code and path word.
    std::function<void(const std::string& code, const std::string& pfad)> hilfe;
    // The face colour of the main window's button SSCommand1: the fixed cells of the layout grid.
    std::function<Farbwert()> knopffarbe;
    // The home folder, the first place of the place list (left out when empty).
    std::filesystem::path heim;
};

// The source label: year, user area and layer ("2019 User001  PLAN").
std::string pkoquelltext(const Arbeitsstand& stand);

// The folder box's first text: the user area's folder with a closing "/".
std::string pkovorgabeordner(const Arbeitsstand& stand);

class Pkoexportseite : public Tablettseite {
public:
    explicit Pkoexportseite(Pkoexportumgebung& u);
    ~Pkoexportseite() override;

    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void liste(Tablett& t, int index) override;

private:
    void exportaufbauanzeigen(Tablett& t);
    void ordnerlistenzeigen(Tablett& t, bool zeigen);
    void fälleexportieren(Tablett& t);

    Pkoexportumgebung& u_;
    std::unique_ptr<Ordnerlisten> listen_;
};

void pkoexportseiteeintragen(Seitenregister& register_, Pkoexportumgebung& u);

} // namespace verdanto

#pragma once
// Page 148 of the dialog, "Import von Personalfällen": the import file chosen in the page's place,
// folder and file lists, the record layout ("HIS ab 2007" or "HIS bis 2006") with its field grid,
// the target (working year, user area and layer of the main window), the first case number, and the
// import with its progress. The corrections of a run open in a window of their own.

#include "basis/dienste.h"
#include "calc/monatsrechner.h"
#include "casefiles/falldienste.h"
#include "casefiles/programmzustand.h"
#include "dialog/tablettseite.h"
#include "interchange/importfehlerdruck.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace verdanto {

class Ordnerlisten;
struct Importlayout;
class Seitenregister;

inline constexpr int importseitencode = 148;

// The entries of the layout list, in this order.
inline constexpr std::array<const char*, 2> importaufbaueinträge = {"HIS ab 2007 (mit TVöD und TV-L)",
                                                                    "HIS bis 2006(ohne TVöD und TV-L)"};

struct Importseitenumgebung {
    Programmzustand& zustand;
    Falldienste& dienste;
    Monatsrechnungsdienst& rechner;
    // Opens a help page by link code and path word.
    std::function<void(const std::string& code, const std::string& pfad)> hilfe;
    // The face colour of the main window's button SSCommand1: the fixed cells of the layout grid.
    std::function<Farbwert()> knopffarbe;
    // The home folder, the first place of the place list (left out when empty).
    std::filesystem::path heim;
    // What the window of the corrections asks of the program.
    Importfehlerwege fehlerwege;
};

// The layout of an entry of the list: 0 the newer, any later entry the older; nullptr for none.
const Importlayout* importlayoutwahl(int eintrag);

class Importseite : public Tablettseite {
public:
    explicit Importseite(Importseitenumgebung& u);
    ~Importseite() override;

    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void liste(Tablett& t, int index) override;

private:
    void importaufbauanzeigen(Tablett& t);
    void dateiwahlumschalten(Tablett& t);
    void dateiübernehmen(Tablett& t, const std::filesystem::path& datei);
    void fälleimportieren(Tablett& t);
    void startgrenzensetzen(Tablett& t);

    Importseitenumgebung& u_;
    std::unique_ptr<Ordnerlisten> listen_;
};

void importseiteeintragen(Seitenregister& register_, Importseitenumgebung& u);

} // namespace verdanto

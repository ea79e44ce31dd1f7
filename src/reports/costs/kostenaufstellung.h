#pragma once
// The employer cost summary of all cases of one user area, working year and layer: one reading pass
// books every case month into a table of its own, and every view of the cost window (the month
// panel with single months or running totals, the case list, one cost centre, the cases grouped by
// cost centre) is computed from that table in memory. The summary is bound to the user area, year
// and layer it was read from; it never touches the records the main window works on.

#include "casefiles/arbeitsstand.h"
#include "casefiles/jahresdateien.h"
#include "reports/costs/kostenraster.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace verdanto {

// Sees a long pass count down: `bearbeite` names what is counted ("Personalfall", "Kostenstelle"),
// `verbleibend` how many are still to go; `beendet` when the pass is over.
class Kostenfortschritt {
public:
    virtual ~Kostenfortschritt() = default;
    virtual void fortschritt(const std::string& /*bearbeite*/, int /*verbleibend*/) {}
    virtual void beendet() {}
};

enum class Kostenansicht {
    reihenfolge,      // all cases in case order
    kostenstellen,    // all cases grouped by cost centre
    einekostenstelle, // the cases of one cost centre, or those without
};

// The user area, year and layer a summary belongs to.
struct Kostenbindung {
    std::filesystem::path userpfad;
    int arbeitsjahr = 0;
    int arbeitsebene = 0;
    friend bool operator==(const Kostenbindung&, const Kostenbindung&) = default;
};
Kostenbindung kostenbindung(const Arbeitsstand& stand);

inline constexpr int kostenstellenanzahl = 121; // positions 0 (none) to 120

class Kostenaufstellung {
public:
    // Takes the case count and the case and cost-centre names of `stand`.
    explicit Kostenaufstellung(const Arbeitsstand& stand);

    // The reading pass: months 1 to 12 of cases 1 to `fallanzahl` from the open files, one operation.
    // Then the case list in case order is built.
    void fälleladen(Jahresdateien& dateien, Kostenfortschritt& fortschritt);

    // The window's switches; each builds its picture.
    void akkumulierenwählen(bool akkumuliert);                    // only the month rows change
    void leerzeilenwählen(bool anzeigen);                         // case order again, single months
    void reihenfolgewählen();                                     // case order; keeps the month form
    void kostenstellengruppieren(Kostenfortschritt& fortschritt); // grouped; blank lines suppressed
    void kostenstellewählen(int position);                        // one cost centre (0: none); single months

    const Kostenraster& raster() const { return raster_; }
    Kostenansicht ansicht() const { return ansicht_; }
    bool akkumuliert() const { return akkumuliert_; }
    bool leerzeilenanzeigen() const { return leerzeilenanzeigen_; }
    int kostenstellenwahl() const { return kostenstellenwahl_; }
    // The caption of the window for the picture on show.
    std::string fenstertitel() const;
    // The entries of the cost-centre list: entry k is cost centre k (its name without the blanks
    // around it, empty when it has none); entry 0 stands for all cost centres, or in the view of one
    // cost centre for the cases without one.
    std::vector<std::string> kostenstelleneinträge() const;
    // The case a click in row `zeile` opens: 0 for every row that is not a case row.
    int fallnummeranzeile(int zeile) const;

    int fallanzahl() const { return fallanzahl_; }
    const Kostenbindung& bindung() const { return bindung_; }
    // The booked columns of case `fall` (1..) in month `monat` (1..12), and its cost centre.
    const Kostenspalten& fallmonat(int fall, int monat) const { return monat_(fall, monat).spalten; }
    int kostenstelle(int fall, int monat) const { return monat_(fall, monat).kostenstelle; }
    // Totals of the listed cases as the picture shows them.
    const Kostenspalten& monatswerte(int monat) const {
        return monatswerte_[static_cast<std::size_t>(monat)];
    }
    const Kostenspalten& spaltensummen() const { return spaltensummen_; }

private:
    struct Buchung {
        Kostenspalten spalten{};
        std::int16_t kostenstelle = 0;
    };
    // One case's year within one cost centre.
    struct Gruppenfall {
        int fall = 0;
        Kostenspalten jahr{};
        bool hatmonat = false;
    };

    const Buchung& monat_(int fall, int monat) const {
        return buchungen_[static_cast<std::size_t>((fall - 1) * 12 + monat - 1)];
    }
    Kostenspalten fallsumme(int fall) const;
    void allefällesummieren();
    void einzelmonatemerken();
    void oberenteilanzeigen();
    void monatszeilenschreiben();
    void fälledarstellen();
    bool gruppenmitglied(const Gruppenfall& g) const;
    void kostenstelledarstellen(int position, std::span<const Gruppenfall> fälle, int& zeilenzähler);

    Kostenbindung bindung_;
    int fallanzahl_ = 1;
    std::vector<std::string> fallnamen_;
    std::array<std::string, 122> kostenstellenliste_{};

    std::vector<Buchung> buchungen_;
    std::array<Kostenspalten, 14> monatswerte_{};
    std::array<Kostenspalten, 14> einzelmonate_{}; // single-month copy for the running totals
    Kostenspalten spaltensummen_{};
    Kostenraster raster_;

    Kostenansicht ansicht_ = Kostenansicht::reihenfolge;
    bool akkumuliert_ = false;
    bool leerzeilenanzeigen_ = false;
    int kostenstellenwahl_ = 0;
};

} // namespace verdanto

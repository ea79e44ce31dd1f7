#pragma once
// The insurer-rates window as data: the funds of line 46, the twelve months of the five rates of the
// chosen fund as the boxes show them, the key filter of the boxes, storing a typed rate from its month
// to December (table and year record at once), the defaults of the year and the change flag that
// makes closing offer the recalculation of all cases. The window works on the year it was opened for.

#include "basis/linkanfrage.h"
#include "basis/meldungen.h"
#include "casefiles/jahresparameter.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace verdanto {

// The five columns of the window, by the plane of the rate table they show.
enum class Satzspalte : int { allgemein = 0, u1 = 1, u2 = 2, ermäßigt = 3, zusatz = 4 };
inline constexpr int satzspalten = 5;

// What a typed character does in a rate box.
enum class Tastenwirkung { durchlassen, speichern, verwerfen };

struct Kassensatzumgebung {
    Jahresparameter& parameter;
    Meldungen& meldungen;
    int arbeitsjahr = 0;
    std::vector<std::string> kassennamen;        // options of line 46 (35 funds and entry 35)
    std::function<void()> speichern;             // writes the year parameters of `arbeitsjahr`
    std::function<void()> allefälleneuberechnen; // asks first, then recalculates the year
};

class Kassensatzfenster {
public:
    static constexpr int kassen = 35; // funds 0..34 have rates

    // `fallkasse`: the case's fund (line 46); a fund without rates opens on fund 32.
    Kassensatzfenster(Kassensatzumgebung umgebung, int fallkasse);

    // "AOK ...  (Text 4921)": the trimmed name and its text record, for funds 0..34.
    std::vector<std::string> kasseneinträge() const;
    int kasse() const { return kasse_; }
    // Shows the twelve months of `kasse` in every column (out of range: nothing changes).
    void kassewählen(int kasse);

    const std::string& zelle(Satzspalte spalte, int monat) const;
    // "0,060": the insolvency levy of the year, fixed by ordinance, not typed.
    std::string insolvenztext() const;
    int arbeitsjahr() const { return u_.arbeitsjahr; }

    // The key filter: `zeichen` may be replaced (a comma becomes a point).
    static Tastenwirkung taste(int& zeichen);
    // Enter in the box of `monat`: stores the typed rate from that month to December, or refuses it
    // with a message and stores nothing. The box texts show the result either way. True when stored.
    bool eingeben(Satzspalte spalte, int monat, const std::string& text);
    // "Vorgaben": the default rates of the year, stored.
    void vorgaben();
    bool geändert() const { return geändert_; }
    // Every way of closing: after a change the recalculation of all cases is offered (once).
    void schließen();

    Linkanfrage internetlink() const;
    static Linkanfrage infolink();
    static Linkanfrage hilfelink();

private:
    void anzeigen();
    bool ablegen(int ebene, int monat, std::int64_t wert);

    Kassensatzumgebung u_;
    int kasse_ = 0;
    bool geändert_ = false;
    std::array<std::array<std::string, 12>, satzspalten> zellen_{};
};

} // namespace verdanto

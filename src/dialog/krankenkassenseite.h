#pragma once
// Page 77 of the dialog: the names of the health insurers on the list positions 19 to 35, which the
// office may adapt to its own insurers (in the text editor of the tariff tables, not here: the page
// only shows them).

#include "dialog/infoseitenumgebung.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"

#include <string>
#include <vector>

namespace verdanto {

inline constexpr int krankenkassenseitencode = 77;
inline constexpr int erstekassenposition = 19;
inline constexpr int letztekassenposition = 35;

struct Kassenposition {
    int position = 0; // 19..35
    std::string name; // entry position - 1 of the insurers' list, at most 30 characters
};

// Positions 19 to 35 of the list; a missing entry reads as an empty name.
std::vector<Kassenposition> kassenpositionen(const std::vector<std::string>& kassenliste);

class Krankenkassenseite : public Tablettseite {
public:
    explicit Krankenkassenseite(const Infoseitenumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;

private:
    const Infoseitenumgebung& u_;
};

void krankenkassenseiteeintragen(Seitenregister& register_, const Infoseitenumgebung& u);

} // namespace verdanto

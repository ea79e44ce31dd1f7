#pragma once
// The hotline page (code 72): how to reach the publisher's support. The contact data belong to the
// publisher, so the page shows its texts without them; its two buttons go through the link router.

#include "basis/linkanfrage.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"

#include <array>
#include <functional>
#include <string>

namespace verdanto {

inline constexpr int hotlineseitencode = 72;

// Lines 0 to 17 of the page.
const std::array<std::string, 18>& hotlinetexte();

struct Hotlineknopf {
    int knopf; // command button
    std::string beschriftung;
    int oben;
    Linkanfrage link; // none for "Schließen"
};
const std::array<Hotlineknopf, 3>& hotlineknöpfe();

struct Hotlineseitenumgebung {
    std::function<void(const Linkanfrage&)> link;
};

class Hotlineseite : public Tablettseite {
public:
    explicit Hotlineseite(Hotlineseitenumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;

private:
    Hotlineseitenumgebung& u_;
};

void hotlineseiteeintragen(Seitenregister& register_, Hotlineseitenumgebung& u);

} // namespace verdanto

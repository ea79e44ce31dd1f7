#pragma once
// The links page (codes 82 and 99): fourteen laws on the left, fourteen information sites on the
// right, each a box whose click hands its link request to the link router; and the link of the
// tariff text chosen in the relation list of the annual special payment page.

#include "basis/linkanfrage.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"

#include <array>
#include <functional>
#include <string>

namespace verdanto {

inline constexpr int linkseitencode = 82;
inline constexpr int linkseitencode2 = 99;
inline constexpr int linkkästen = 28;

struct Linkkasten {
    std::string beschriftung; // with its leading blanks, as the box shows it
    Linkanfrage link;
};
// Boxes 1 to 28 at [0] to [27].
const std::array<Linkkasten, linkkästen>& linkkastentabelle();

// The tariff text of entry `index` of the relation list on the annual special payment page.
Linkanfrage linkauswahlaufrufen(int index);

struct Linkseitenumgebung {
    // Hands a link request to the link router.
    std::function<void(const Linkanfrage&)> link;
};

class Linkseite : public Tablettseite {
public:
    explicit Linkseite(Linkseitenumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void tafel(Tablett& t, int index) override;
    void knopf(Tablett& t, int nummer) override;

private:
    Linkseitenumgebung& u_;
};

void linkseiteeintragen(Seitenregister& register_, Linkseitenumgebung& u);

} // namespace verdanto

#include "dialog/krankenkassenseite.h"

#include "basis/textfeld.h"

namespace verdanto {

std::vector<Kassenposition> kassenpositionen(const std::vector<std::string>& liste) {
    std::vector<Kassenposition> positionen;
    for (int p = erstekassenposition; p <= letztekassenposition; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        std::string name = i < liste.size() ? liste[i] : std::string();
        positionen.push_back({p, zeichenkuerzen(name, 30)});
    }
    return positionen;
}

} // namespace verdanto

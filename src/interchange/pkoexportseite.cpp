/*
 * Turns the working state into two texts of the export page: the source label and the preset
 * folder.
 */
#include "interchange/pkoexportseite.h"

#include <array>

namespace verdanto {

std::string pkoquelltext(const Arbeitsstand& stand) {
    static constexpr std::array<const char*, 3> ebenen = {" INFO", " PLAN", " REAL"};
    // Only layers 0 to 2 may index the array; others get no layer name.
    const bool bekannt = stand.arbeitsebene >= 0 && stand.arbeitsebene < static_cast<int>(ebenen.size());
    return std::to_string(stand.arbeitsjahr) + " " + stand.userverzeichnis + " " +
           (bekannt ? ebenen[static_cast<std::size_t>(stand.arbeitsebene)] : "");
}

std::string pkovorgabeordner(const Arbeitsstand& stand) {
    return (stand.userpfad() / "").string();
}

} // namespace verdanto

#include "app/schalterregeln.h"

namespace verdanto {

namespace {
constexpr int bund = 3;
} // namespace

std::string schlüsselpräfix(int zeile, const std::string& nummer) {
    if (zeile == 24) return " i25";
    if (zeile == 47) return " i26";
    return " i" + nummer;
}

std::string schlüsselhinweis(const std::string& präfix) {
    return präfix + " Schlüsselfeld: 1. Stelle = Zahlungsart, 2. Stelle = Steuer, 3. Stelle = SV, 4. Stelle "
                    "= ZVK, 4. Stelle = Pauschsteuer, 5. Stelle = AG-Aufwand.";
}

Sonderregelwahl sonderregelwahl(const Arbeitsstand& stand, const Monatsrechnung& m) {
    if (realgesperrt(stand)) return Sonderregelwahl::realsperre;
    if (m.monatsanzeige == 12) return Sonderregelwahl::keine;
    return Sonderregelwahl::öffnen;
}

Linkanfrage beamtengesetzlink(int land) {
    if (land == bund) return {"015", "Inhalt"};
    return {"560", "Landesbeamtengesetze"};
}

} // namespace verdanto

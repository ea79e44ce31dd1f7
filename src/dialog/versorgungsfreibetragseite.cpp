#include "dialog/versorgungsfreibetragseite.h"

#include <cmath>
#include <limits>

namespace verdanto {

std::vector<std::string> versorgungsbeginnliste(int arbeitsjahr) {
    std::vector<std::string> liste{"Beginn der Versorgung im Jahr 2005 oder vorher"};
    for (int jahr = versorgungsbeginnerstesjahr + 1; jahr <= arbeitsjahr; ++jahr)
        liste.push_back("Beginn der Versorgung im Jahr " + std::to_string(jahr));
    return liste;
}

int versorgungsbeginnposition(int beginn, int arbeitsjahr) {
    if (beginn > arbeitsjahr) return -1;
    return beginn <= versorgungsbeginnerstesjahr ? 0 : beginn - versorgungsbeginnerstesjahr;
}

std::string versorgungsmonatstext(int jahr) {
    return "Im Jahr " + std::to_string(jahr) + " betrug der erste volle Monatsbetrag der Versorgung:";
}

std::string versorgungssonderzahlungstext(int jahr, int arbeitsjahr) {
    // Joined as they stand: two blanks before "ein".
    return "Im Jahr " + std::to_string(jahr) + (jahr == arbeitsjahr ? " besteht " : " bestand ") +
           " ein Rechtsanspruch auf eine Sonderzahlung zur Versorgung von:";
}

std::optional<std::int32_t> versorgungscent(double euro) {
    if (!std::isfinite(euro)) return std::nullopt;
    const double cent = std::nearbyint(euro * 100.0);
    if (cent < 0 || cent > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(cent);
}

std::string versorgungsbetragungültig() {
    return "Der Betrag muss zwischen 0,00 € und 21.474.836,47 € liegen. Er wird nicht übernommen.";
}

int Versorgungsangaben::beginn() const {
    return z_.rechnung.aktstammsatz.versorgungsbeginn;
}

double Versorgungsangaben::betrag(int index) const {
    const Stammsatz& s = z_.rechnung.aktstammsatz;
    return (index == 0 ? s.versorgungsbezugswert : s.versorgungssonderzahlungswert) / 100.0;
}

template <class Feld> void Versorgungsangaben::ablegen(Feld& feld, Feld wert) {
    const Feld vorher = feld;
    feld = wert;
    try {
        z_.dateien.stammabbild.ablegen(z_.dateien.stamm(), static_cast<std::uint64_t>(z_.stand.fallnummer),
                                       z_.rechnung.aktstammsatz);
    } catch (...) {
        feld = vorher;
        throw;
    }
}

void Versorgungsangaben::beginnsetzen(int jahr) {
    ablegen(z_.rechnung.aktstammsatz.versorgungsbeginn, static_cast<std::int16_t>(jahr));
}

bool Versorgungsangaben::betragsetzen(int index, double euro) {
    const auto cent = versorgungscent(euro);
    if (!cent) {
        meldungen_.meldung(versorgungsbetragungültig(), Knoepfe::ok, Symbol::ausruf, versorgungsbetragtitel);
        return false;
    }
    Stammsatz& s = z_.rechnung.aktstammsatz;
    ablegen(index == 0 ? s.versorgungsbezugswert : s.versorgungssonderzahlungswert, *cent);
    return true;
}

} // namespace verdanto

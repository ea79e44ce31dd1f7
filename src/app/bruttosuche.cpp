#include "app/bruttosuche.h"

#include "basis/zahltext.h"
#include "calc/monatszyklus.h"
#include "lines/betragseingabe.h"
#include "lines/zeileneingabe.h"

#include <algorithm>

namespace verdanto {

std::int32_t bruttoausreglern(int grob, int mittel, int fein) {
    const auto klemmen = [](int p) { return static_cast<std::int64_t>(std::clamp(p, 0, reglerhöchstwert)); };
    return static_cast<std::int32_t>(klemmen(grob) * 10000 + klemmen(mittel) * 100 + klemmen(fein));
}

const std::array<std::string, 10>& bruttosuchbeschriftungen() {
    static const std::array<std::string, 10> b = {"BRUTTOGEHALT",
                                                  "+ AG-Anteil Krankenversicherung",
                                                  "+ AG-Anteil Pflegeversicherung",
                                                  "+ AG-Anteil Rentenversicherung",
                                                  "+ AG-Anteil Arbeitslosenvers.",
                                                  "+ ZVK-Umlage+Beitrag+San.-geld",
                                                  "+ Vom AG übernommene Steuern",
                                                  "+ Umlagen U1 und U2",
                                                  "+ ATZ-Aufstockungsbetrag",
                                                  "= Summe Arbeitgeberaufwand"};
    return b;
}

std::string umlagebeschriftung(const Stammsatz& s) {
    const bool u1 = s.u1pflicht != 0;
    const bool u2 = s.u2pflicht != 0;
    if (u1 && u2) return "+ Umlagen U1 und U2";
    if (u1) return "+ Umlage U1";
    if (u2) return "+ Umlage U2";
    return "  keine Umlagen U1 und U2";
}

Bruttosuchfelder bruttosuchfelder(const Monatsrechnung& m) {
    const auto zw = [&m](int k) {
        return static_cast<std::int64_t>(m.zeilenwerte[static_cast<std::size_t>(k)]);
    };
    const auto mrw = [&m](int k) {
        return static_cast<std::int64_t>(m.monatsrechenwerte[static_cast<std::size_t>(k)]);
    };
    Bruttosuchfelder f;
    f.cent[0] = zw(22);
    f.cent[1] = mrw(0);
    f.cent[2] = mrw(1);
    f.cent[3] = mrw(2);
    f.cent[4] = mrw(3);
    f.cent[5] = zw(31) + zw(5) + mrw(25);
    f.cent[6] = mrw(23) + zw(32) + zw(6);
    f.cent[7] = mrw(30) + mrw(29);
    const int atz = m.zeilenauswahl[22];
    f.cent[8] = atz == 2 || atz == 3 ? static_cast<std::int64_t>(m.eingabewerte[34]) : 0;
    for (int i = 0; i <= 8; ++i)
        f.cent[9] += f.cent[static_cast<std::size_t>(i)];
    for (std::size_t i = 0; i < f.cent.size(); ++i)
        f.texte[i] = allgemeintext(Waehrung::vonganz(f.cent[i]) / 100);
    return f;
}

bool bruttoübernahmeerlaubt(int dienstverhältnis) {
    return dienstverhältnis >= 6;
}

void bruttosuchevorbereiten(Monatsrechnung& m) {
    for (int k = 7; k <= 19; ++k)
        m.zeilenwerte[static_cast<std::size_t>(k)] = 0;
    m.teilzeitbeträge.fill(Waehrung());
    m.basisbeträge.fill(Waehrung());
}

void bruttosuchschritt(Monatsrechnung& m, std::int32_t brutto) {
    m.zeilenwerte[20] = brutto;
    m.zeilenwerte[7] = brutto;
}

void bruttosuchestarten(Monatslauf& lauf) {
    bruttosuchevorbereiten(lauf.rechnung());
    for (int k = 7; k <= 19; ++k)
        lauf.stand.zeilenbeträge[static_cast<std::size_t>(k)] = Waehrung();
    lauf.stand.schalter.rückrechnung = true;
}

void bruttosucherechnen(Monatslauf& lauf, std::int32_t brutto) {
    bruttosuchschritt(lauf.rechnung(), brutto);
    monatberechnen(lauf);
    lauf.dienste.ergebnisanzeigen(lauf);
}

bool bruttosuchebeenden(Monatsstand& stand) {
    const bool offen = stand.schalter.rückrechnung;
    stand.schalter.rückrechnung = false;
    return offen;
}

void bruttoübernehmen(Monatslauf& lauf, std::int32_t brutto, Programmzeilenhandler& handler,
                      Falldienste& falldienste, Zeilenansicht& ansicht) {
    bruttosuchebeenden(lauf.stand);
    Monatsrechnung& m = lauf.rechnung();
    if (m.zeilenauswahl[4] != gehaltnachvereinbarung) {
        // The search computed its gross with the case's working time; a new relation brings its own
        // regular hours, so the hours and days of the search are given back to the month.
        std::array<std::int32_t, 4> eingaben{}, werte{};
        std::copy_n(m.eingabewerte.begin(), 4, eingaben.begin());
        std::copy_n(m.zeilenwerte.begin(), 4, werte.begin());
        Zeileneingabe eingabe{lauf, handler, falldienste, ansicht};
        zeileneingabeverarbeiten(eingabe, 4, gehaltnachvereinbarung);
        std::copy(eingaben.begin(), eingaben.end(), m.eingabewerte.begin());
        std::copy(werte.begin(), werte.end(), m.zeilenwerte.begin());
    }
    m.eingabewerte[7] = brutto;
    betragübernehmen(lauf, 7, handler, falldienste, ansicht);
}

} // namespace verdanto

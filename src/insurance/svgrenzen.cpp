/*
 * Picks the pay limits for a working year and month and words the German captions from the same
 * Svgrenzen, so that the limit shown agrees with the limit tested.
 */
#include "insurance/svgrenzen.h"

namespace verdanto {

namespace {

Waehrung euro(std::int64_t ganz, std::int64_t cent = 0) {
    return Waehrung::vonganz(ganz) + Waehrung::voncent(cent);
}

} // namespace

Svgrenzen svgrenzen(int jahr, int monat) {
    Svgrenzen g;
    // The month plays no part before 2013, and rvaufstockung keeps its default of true.
    if (jahr < 2013) {
        g.geringfügig = euro(400);
        g.übergeringfügig = euro(400, 1);
        g.mehrfach = euro(400, 10);
        g.zonenende = euro(800);
        g.überzonenende = euro(800, 1);
        g.euro = 400;
        return g;
    }
    g.geringfügig = euro(450);
    g.übergeringfügig = euro(450, 1);
    g.mehrfach = euro(450, 10);
    // The month counts in 2019 alone: June still ends the zone at 850 €, July at 1,300 €.
    if (jahr > 2019 || (jahr == 2019 && monat >= 7)) {
        g.zonenende = euro(1300);
        g.überzonenende = euro(1300, 1);
        g.rvaufstockung = false;
    } else {
        g.zonenende = euro(850);
        g.überzonenende = euro(850, 1);
    }
    g.euro = 450;
    return g;
}

std::string svgrenzenhinweis(const Svgrenzen& g) {
    // The fixed ",01" matches übergeringfügig, one cent above the limit: 450 gives "450,01".
    return "Die Sozialversichrungspflicht für Beschäftigungen unter " + std::to_string(g.euro) +
           ",01 Euro ist in den Spalten rechts daneben zu prüfen.";
}

std::string svkurzgrenzentext(const Svgrenzen& g) {
    return "über " + std::to_string(g.euro) + " Euro monatlich";
}

std::string svminigrenzentext(const Svgrenzen& g) {
    return "Die einzelnen entgeltgeringfügigen Beschäftigungen überschreiten zusammen die Grenze von " +
           std::to_string(g.euro) + " €.";
}

} // namespace verdanto

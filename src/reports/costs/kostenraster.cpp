#include "reports/costs/kostenraster.h"

#include "basis/textfeld.h"
#include "basis/zahlformat.h"

#include <array>

namespace verdanto {

namespace {

constexpr const char* panelform = "###,###,##0.00";
constexpr const char* fallform = "###,##0.00";

constexpr std::array<const char*, 12> monatsnamen = {"JANUAR",    "FEBRUAR", "MÄRZ",     "APRIL",
                                                     "MAI",       "JUNI",    "JULI",     "AUGUST",
                                                     "SEPTEMBER", "OKTOBER", "NOVEMBER", "DEZEMBER"};

struct Spaltentitel {
    const char* oben;
    const char* unten;
};
constexpr std::array<Spaltentitel, 12> spaltentitel = {{{"Beamten-", "bezüge"},
                                                        {"Angest.-", "verg."},
                                                        {"Arbeiter-", "löhne"},
                                                        {"Versorg.", "Beamte"},
                                                        {"Soz.Vers.", "Angestellte"},
                                                        {"Soz.Vers.", "Arbeiter"},
                                                        {"ATV", "Uml.+Zusch."},
                                                        {"Steuern", "des AG."},
                                                        {"Summe", "Personalkosten"},
                                                        {"Sachbezüge", "ATZ-Aufst."},
                                                        {"Sonstiges", "(u.a.Umlagen)"},
                                                        {"Leistungs-", "entgelt"}}};

} // namespace

Kostenrasterzeile kostenleerzeile() {
    Kostenrasterzeile z;
    z.ausrichtung.fill(Rasterausrichtung::rechts);
    z.ausrichtung[0] = z.ausrichtung[1] = Rasterausrichtung::links;
    return z;
}

namespace {

Kostenrasterzeile& zeile(Kostenraster& raster, int nummer) {
    while (raster.size() <= static_cast<std::size_t>(nummer))
        raster.push_back(kostenleerzeile());
    return raster[static_cast<std::size_t>(nummer)];
}

void beträgeschreiben(Kostenrasterzeile& z, const Kostenspalten& werte, const char* form) {
    z.werte = werte;
    for (std::size_t c = 2; c < werte.size(); ++c)
        z.texte[c] = zahlformatieren(werte[c] / 100, form);
}

} // namespace

std::string kostenname(const std::string& name) {
    const std::size_t zeichen = zeichenzahl(name);
    return zeichen < 35 ? name + std::string(35 - zeichen, ' ') : name;
}

void kostentitelschreiben(Kostenraster& raster) {
    for (const int erste : {0, kostenrasterzeile::zweitertitel}) {
        // The lower row first: making it may grow the rows, which would move a row already taken.
        Kostenrasterzeile& unten = zeile(raster, erste + 1);
        Kostenrasterzeile& oben = zeile(raster, erste);
        oben.art = unten.art = Kostenzeilenart::titel;
        oben.texte[0] = "Nr.";
        oben.texte[1] = "Name";
        for (std::size_t c = 2; c <= 13; ++c) {
            oben.texte[c] = spaltentitel[c - 2].oben;
            unten.texte[c] = spaltentitel[c - 2].unten;
        }
    }
}

void kostenmonatschreiben(Kostenraster& raster, int monat, const Kostenspalten& werte) {
    Kostenrasterzeile& z = zeile(raster, kostenrasterzeile::ersterMonat - 1 + monat);
    z.art = Kostenzeilenart::monat;
    z.monat = monat;
    z.texte[1] = monatsnamen[static_cast<std::size_t>(monat - 1)];
    beträgeschreiben(z, werte, panelform);
}

void kostengesamtsummeschreiben(Kostenraster& raster, int arbeitsjahr, const Kostenspalten& summen) {
    Kostenrasterzeile& z = zeile(raster, kostenrasterzeile::gesamtsumme);
    z.art = Kostenzeilenart::gesamtsumme;
    z.texte[1] = "GESAMTSUMME " + std::to_string(arbeitsjahr);
    beträgeschreiben(z, summen, panelform);
    Kostenrasterzeile& davon = zeile(raster, kostenrasterzeile::davon);
    davon.art = Kostenzeilenart::davon;
    davon.texte[1] = "davon";
}

Kostenrasterzeile kostenfallzeile(int fallnummer, const std::string& fallname, const Kostenspalten& jahr) {
    Kostenrasterzeile z = kostenleerzeile();
    z.art = Kostenzeilenart::fall;
    z.fallnummer = fallnummer;
    z.texte[0] = std::to_string(fallnummer);
    z.texte[1] = kostenname(fallname);
    beträgeschreiben(z, jahr, fallform);
    return z;
}

Kostenrasterzeile kostenüberschrift(bool punkt, const std::string& kostenstellenname) {
    Kostenrasterzeile z = kostenleerzeile();
    z.art = Kostenzeilenart::überschrift;
    if (punkt) z.texte[0] = ".";
    z.texte[1] = kostenname(kostenstellenname);
    return z;
}

Kostenrasterzeile kostensummenzeile(const Kostenspalten& summen) {
    Kostenrasterzeile z = kostenleerzeile();
    z.art = Kostenzeilenart::summe;
    z.texte[1] = "Summe";
    beträgeschreiben(z, summen, panelform);
    return z;
}

} // namespace verdanto

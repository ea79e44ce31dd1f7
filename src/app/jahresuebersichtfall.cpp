#include "app/jahresuebersichtfall.h"

#include "casefiles/fallverwaltung.h"
#include "deductions/zusatzversorgung.h"
#include "lines/zeilenbeschriftungen.h"
#include "reports/annual/jahreslader.h"

#include <algorithm>

namespace verdanto {

namespace {

constexpr int jahresindex = 12;

int anzeigemonat(int monatsindex) {
    return monatsindex >= 0 && monatsindex < jahresindex ? monatsindex + 1 : 12;
}

} // namespace

Übersichtsfalltexte übersichtsfalltextebilden(Programmzustand& z, const Programmzeilen& hauptzeilen, int fall,
                                              int monatsindex) {
    Übersichtsfalltexte t;
    const int monat = anzeigemonat(monatsindex);
    const Monatssatz satz = satzholen<Monatssatz>(z.dateien.monat(monat), fall);
    const Stammsatz stamm = satzholen<Stammsatz>(z.dateien.stamm(), fall);
    t.fallname = stamm.fallname.str();

    Monatsrechnung r;
    monatssatzübernehmen(satz, monat, r);
    r.aktmonatssatz = satz;
    r.aktstammsatz = stamm;
    Programmzeilen zeilen = hauptzeilen;
    fallzeilenbilden(zeilen, r, z);
    // The option text of a line is its list's entry at the case's option.
    for (std::size_t k = 0; k < t.optionstexte.size(); ++k) {
        t.auswahl[k] = r.zeilenauswahl[k];
        t.optionstexte[k] = zeilen.listen[static_cast<int>(k)][t.auswahl[k]];
    }
    t.zeile11wert = satz.werte[60];
    t.atvanteilliste = zeilen.listen[41].einträge();
    t.dienstverhältnis = r.zeilenauswahl[4];

    // The rates of the case's own fund; the fund calculation presets line 41, so on a copy of its own.
    Monatsrechnung kasse = r;
    const Zvksatzergebnis zvk =
        zvksätzeermitteln(kasse, kasse.zeilenauswahl[25], z.parameter.kassen, z.stand.arbeitsjahr);
    if (zvk.gültig) {
        t.kapitalsatz = zvk.werte.kapitalsatz.alsdouble();
        t.kapitalan = zvk.werte.kapitalan.alsdouble();
    }
    return t;
}

Jahresraster monatsgehälterbilden(Programmzustand& z, const Programmzeilen& hauptzeilen,
                                  const Jahresübersichtzustand& ü, int gitterhöhe, int bildschirmbreite) {
    const int monatsindex = z.rechnung.zeilenauswahl[20];
    Jahresladeauftrag auftrag;
    auftrag.fall = ü.übersichtsfall;
    auftrag.arbeitsjahr = z.stand.arbeitsjahr;
    auftrag.insolvenzumlage = z.parameter.insolvenzumlage;
    auftrag.modus = ü.monateeinzeln ? Monatsmodus::einzeln : Monatsmodus::akkumuliert;
    auftrag.monatsindex = monatsindex;
    const std::vector<std::string>& kassen = hauptzeilen.listen[46].einträge();
    auftrag.krankenkassenliste = kassen;
    auftrag.kostenstellenliste = z.stand.kostenstellenliste;
    const Jahrestabelle tabelle = monatsgehälterladen(z.dateien, auftrag);

    Monatsgehälterauftrag a;
    a.arbeitsjahr = z.stand.arbeitsjahr;
    a.mittelteila = ü.mittelteila;
    a.monateeinzeln = ü.monateeinzeln;
    a.gitterhöhe = gitterhöhe;
    a.bildschirmbreite = bildschirmbreite;
    a.farbe0 = z.parameter.farbtabelle[0];
    a.farbe15 = z.parameter.farbtabelle[15];
    Jahresraster raster = monatsgehälteranzeigen(
        tabelle, übersichtsfalltextebilden(z, hauptzeilen, ü.übersichtsfall, monatsindex), a);
    raster.tipptext = rastertipptext(ansichtmonatsgehälter);
    return raster;
}

} // namespace verdanto

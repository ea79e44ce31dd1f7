#include "app/reports/jahresuebersichtfall.h"

#include "basis/drucktexte.h"
#include "calc/monatseingaben.h"
#include "calc/monatsstand.h"
#include "casefiles/fallverwaltung.h"
#include "deductions/zusatzversorgung.h"
#include "lines/zeilenbeschriftungen.h"
#include "reports/annual/jahresblaetter.h"
#include "reports/annual/jahreslader.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace verdanto {

namespace {

constexpr int jahresindex = 12;

int anzeigemonat(int monatsindex) {
    return monatsindex >= 0 && monatsindex < jahresindex ? monatsindex + 1 : 12;
}

// The employee's additional KV rate of the case's month and insurer, as the calculation sets it, on
// a calculation context of its own.
double zusatzbeitragsatzdesfalls(const Programmzustand& z, const Monatsrechnung& r) {
    auto kopie = std::make_unique<Programmzustand>();
    kopie->stand = z.stand;
    kopie->parameter = z.parameter;
    kopie->rechnung = r;
    auto stand = std::make_unique<Monatsstand>();
    Rechendienste keine;
    Monatslauf lauf{*kopie, *stand, keine};
    zusatzbeitragsatzsetzen(lauf);
    return stand->zusatzbeitragsatz;
}

// The lines of one stored month, with the month's own lists, on a copy of the main window's lines.
Programmzeilen monatszeilen(const Programmzustand& z, const Programmzeilen& hauptzeilen,
                            const Monatssatz& satz, int monat, Monatsrechnung& r) {
    monatssatzübernehmen(satz, monat, r);
    r.aktmonatssatz = satz;
    Programmzeilen zeilen = hauptzeilen;
    fallzeilenbilden(zeilen, r, z);
    return zeilen;
}

// Each line's entry of the month's own lists at the month's own option.
Monatsbeschriftungen beschriftungendesmonats(const Programmzeilen& zeilen, const Monatsrechnung& r) {
    Monatsbeschriftungen texte;
    for (std::size_t k = 0; k < texte.size(); ++k)
        texte[k] = zeilen.listen[static_cast<int>(k)][r.zeilenauswahl[k]];
    return texte;
}

// What the captions of the stored months of the case name, for the change marks: of each month whose
// options differ from the month before, and of that month before; the others stay empty.
std::vector<Monatsbeschriftungen> jahresbeschriftungen(Programmzustand& z, const Programmzeilen& hauptzeilen,
                                                       int fall) {
    std::vector<Monatssatz> monate;
    for (int m = 1; m <= 12; ++m)
        monate.push_back(satzholen<Monatssatz>(z.dateien.monat(m), fall));
    // Line 20 holds the month itself and is never shown with a mark.
    const auto anderewahl = [](const Monatssatz& a, const Monatssatz& b) {
        for (int line = 1; line <= static_cast<int>(std::tuple_size_v<Monatsbeschriftungen>) - 1; ++line)
            if (line != 20 && a.auswahlelement(line) != b.auswahlelement(line)) return true;
        return false;
    };
    std::vector<bool> gebraucht(12, false);
    for (std::size_t m = 1; m < 12; ++m)
        if (anderewahl(monate[m], monate[m - 1])) gebraucht[m] = gebraucht[m - 1] = true;
    std::vector<Monatsbeschriftungen> jahr(12);
    const Stammsatz stamm = satzholen<Stammsatz>(z.dateien.stamm(), fall);
    for (std::size_t m = 0; m < 12; ++m) {
        if (!gebraucht[m]) continue;
        auto r = std::make_unique<Monatsrechnung>();
        r->aktstammsatz = stamm;
        const Programmzeilen zeilen = monatszeilen(z, hauptzeilen, monate[m], static_cast<int>(m) + 1, *r);
        jahr[m] = beschriftungendesmonats(zeilen, *r);
    }
    return jahr;
}

Jahresladeauftrag ladeauftrag(const Programmzustand& z, const Programmzeilen& hauptzeilen,
                              const Jahresübersichtzustand& ü) {
    Jahresladeauftrag auftrag;
    auftrag.fall = ü.übersichtsfall;
    auftrag.arbeitsjahr = z.stand.arbeitsjahr;
    auftrag.modus = ü.monateeinzeln ? Monatsmodus::einzeln : Monatsmodus::akkumuliert;
    auftrag.monatsindex = z.rechnung.zeilenauswahl[20];
    auftrag.krankenkassenliste = hauptzeilen.listen[46].einträge();
    auftrag.kostenstellenliste = z.stand.kostenstellenliste;
    return auftrag;
}

} // namespace

std::string fallnameausliste(const Arbeitsstand& stand, int fall) {
    if (fall < 1 || static_cast<std::size_t>(fall) > stand.fallnamen.size()) return {};
    return stand.fallnamen[static_cast<std::size_t>(fall - 1)];
}

Übersichtsfalltexte übersichtsfalltextebilden(Programmzustand& z, const Programmzeilen& hauptzeilen, int fall,
                                              int monatsindex) {
    Übersichtsfalltexte t;
    const int monat = anzeigemonat(monatsindex);
    const Monatssatz satz = satzholen<Monatssatz>(z.dateien.monat(monat), fall);
    const Stammsatz stamm = satzholen<Stammsatz>(z.dateien.stamm(), fall);
    t.fallname = fallnameausliste(z.stand, fall);

    Monatsrechnung r;
    r.aktstammsatz = stamm;
    // The option text of a line is its list's entry at the case's option.
    const Programmzeilen zeilen = monatszeilen(z, hauptzeilen, satz, monat, r);
    t.optionstexte = beschriftungendesmonats(zeilen, r);
    for (std::size_t k = 0; k < t.optionstexte.size(); ++k)
        t.auswahl[k] = r.zeilenauswahl[k];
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
        t.umlagesatz = zvk.werte.umlagesatz;
        t.umlagean = zvk.werte.ananteil;
        t.sanierungsgeld = zvk.werte.sanierungsgeld;
    }
    t.zusatzbeitragsatz = zusatzbeitragsatzdesfalls(z, r);
    t.versorgungsumlagesatz = satz.werte[25];
    t.u1pflicht = stamm.u1pflicht != 0;
    t.u2pflicht = stamm.u2pflicht != 0;
    t.insolvenzgeldpflicht = stamm.insolvenzgeldpflicht != 0;
    return t;
}

Jahresraster monatsgehälterbilden(Programmzustand& z, const Programmzeilen& hauptzeilen,
                                  const Jahresübersichtzustand& ü, int gitterhöhe, int bildschirmbreite) {
    Jahresladeauftrag auftrag = ladeauftrag(z, hauptzeilen, ü);
    const std::vector<Monatsbeschriftungen> beschriftungen =
        jahresbeschriftungen(z, hauptzeilen, ü.übersichtsfall);
    auftrag.beschriftungen = beschriftungen;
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
        tabelle, übersichtsfalltextebilden(z, hauptzeilen, ü.übersichtsfall, auftrag.monatsindex), a);
    raster.tipptext = rastertipptext(ansichtmonatsgehälter);
    return raster;
}

Jahresraster arbeitgeberaufwandbilden(Programmzustand& z, const Programmzeilen& hauptzeilen,
                                      const Jahresübersichtzustand& ü, int gitterhöhe, int bildschirmbreite) {
    Jahresladeauftrag auftrag = ladeauftrag(z, hauptzeilen, ü);
    const std::vector<Monatsbeschriftungen> beschriftungen =
        jahresbeschriftungen(z, hauptzeilen, ü.übersichtsfall);
    auftrag.beschriftungen = beschriftungen;
    const Jahrestabelle tabelle = arbeitgeberaufwandladen(z.dateien, auftrag);

    Arbeitgeberaufwandauftrag a;
    a.arbeitsjahr = z.stand.arbeitsjahr;
    a.mittelteila = ü.mittelteila;
    a.monateeinzeln = ü.monateeinzeln;
    a.gitterhöhe = gitterhöhe;
    a.bildschirmbreite = bildschirmbreite;
    a.insolvenzumlage = z.parameter.insolvenzumlage;
    a.farbe0 = z.parameter.farbtabelle[0];
    a.farbe15 = z.parameter.farbtabelle[15];
    Jahresraster raster = arbeitgeberaufwandanzeigen(
        tabelle, übersichtsfalltextebilden(z, hauptzeilen, ü.übersichtsfall, auftrag.monatsindex), a);
    raster.tipptext = rastertipptext(ansichtarbeitgeberaufwand);
    return raster;
}

Jahresraster gehaltundaufwandbilden(Programmzustand& z, const Programmzeilen& hauptzeilen,
                                    const Jahresübersichtzustand& ü, int gitterhöhe, int bildschirmbreite) {
    const Jahresladeauftrag auftrag = ladeauftrag(z, hauptzeilen, ü);
    const Jahrestabelle tabelle = gehaltundaufwandladen(z.dateien, auftrag);
    const Übersichtsfalltexte texte =
        übersichtsfalltextebilden(z, hauptzeilen, ü.übersichtsfall, auftrag.monatsindex);

    Gehaltundaufwandauftrag a;
    a.arbeitsjahr = z.stand.arbeitsjahr;
    a.monateeinzeln = ü.monateeinzeln;
    a.gitterhöhe = gitterhöhe;
    a.bildschirmbreite = bildschirmbreite;
    a.fallname = texte.fallname;
    a.versorgungsoption = texte.auswahl[25];
    a.u1pflicht = texte.u1pflicht;
    a.u2pflicht = texte.u2pflicht;
    a.insolvenzgeldpflicht = texte.insolvenzgeldpflicht;
    a.kostenstellenliste = z.stand.kostenstellenliste;
    a.farbe15 = z.parameter.farbtabelle[15];
    Jahresraster raster = gehaltundaufwandanzeigen(tabelle, a);
    raster.tipptext = rastertipptext(ansichtgehaltundaufwand);
    return raster;
}

Jahresraster einstellungskontrollebilden(Programmzustand& z, const Programmzeilen& hauptzeilen,
                                         const Jahresübersichtzustand& ü, int gitterhöhe,
                                         int bildschirmbreite) {
    Jahresübersichtzustand einzeln = ü;
    einzeln.monateeinzeln = true; // the settings have no year column to accumulate
    const Jahresladeauftrag auftrag = ladeauftrag(z, hauptzeilen, einzeln);
    const Jahrestabelle tabelle = einstellungsjahrladen(z.dateien, auftrag);

    Einstellungskontrollauftrag a;
    a.arbeitsjahr = z.stand.arbeitsjahr;
    a.gitterhöhe = gitterhöhe;
    a.bildschirmbreite = bildschirmbreite;
    a.fallname = fallnameausliste(z.stand, ü.übersichtsfall);
    a.farbe0 = z.parameter.farbtabelle[0];
    Jahresraster raster = einstellungskontrolleanzeigen(tabelle, a);
    raster.tipptext = rastertipptext(ansichteinstellungen);
    return raster;
}

Jahresblatt jahresblattbilden(Programmzustand& z, const Programmzeilen& hauptzeilen, int ansichtscode,
                              int fall, bool monateeinzeln, const Uhr& uhr) {
    Jahresübersichtzustand ü;
    ü.ansicht = ansichtscode;
    ü.übersichtsfall = fall;
    ü.monateeinzeln = monateeinzeln;
    Jahresladeauftrag auftrag = ladeauftrag(z, hauptzeilen, ü);
    const std::vector<Monatsbeschriftungen> beschriftungen = jahresbeschriftungen(z, hauptzeilen, fall);
    auftrag.beschriftungen = beschriftungen;
    const Übersichtsfalltexte texte = übersichtsfalltextebilden(z, hauptzeilen, fall, auftrag.monatsindex);
    const Einstellungssatz& e = z.stand.akteinstellungssatz;
    Jahresblattangaben a;
    a.arbeitsjahr = z.stand.arbeitsjahr;
    a.monateeinzeln = monateeinzeln;
    a.dienstherr = e.dienstherr;
    a.abrechnungsstelle = e.abrechnungsstelle;
    a.erstelltam = erstelltam(e.vorgabedatum, uhr);
    a.abrechnungszusatz = e.abrechnungszusatz;
    a.insolvenzumlage = z.parameter.insolvenzumlage;
    if (ansichtscode == ansichtarbeitgeberaufwand)
        return agsicht(arbeitgeberaufwandladen(z.dateien, auftrag), texte, a);
    return ansicht(monatsgehälterladen(z.dateien, auftrag), texte, a);
}

Jahresraster jahresansichtbilden(Programmzustand& z, const Programmzeilen& hauptzeilen,
                                 const Jahresübersichtzustand& ü, int gitterhöhe, int bildschirmbreite) {
    switch (ü.ansicht) {
    case ansichtgehaltundaufwand:
        return gehaltundaufwandbilden(z, hauptzeilen, ü, gitterhöhe, bildschirmbreite);
    case ansichtarbeitgeberaufwand:
        return arbeitgeberaufwandbilden(z, hauptzeilen, ü, gitterhöhe, bildschirmbreite);
    case ansichteinstellungen:
        return einstellungskontrollebilden(z, hauptzeilen, ü, gitterhöhe, bildschirmbreite);
    default:
        return monatsgehälterbilden(z, hauptzeilen, ü, gitterhöhe, bildschirmbreite);
    }
}

} // namespace verdanto

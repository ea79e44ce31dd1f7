#include "reports/annual/arbeitgeberaufwand.h"

#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "basis/zahltext.h"

#include <cmath>

namespace verdanto {

namespace {

constexpr int zeilenanzahl = 48;
constexpr int spaltenanzahl = 14;
constexpr int kvlandohnepflegeanteil = 13; // the state whose employer pays the care share alone

int gerundet(double wert) {
    return static_cast<int>(std::lround(wert));
}

void layoutsetzen(Jahresraster& r, const Arbeitgeberaufwandauftrag& a) {
    r.festfarbe = a.farbe0;
    r.hintergrund = rasterweiß;
    for (int z = 1; z < zeilenanzahl; ++z)
        r.zelle(z, 0).ausrichtung = Rasterausrichtung::links;
    const int basis = gerundet(a.gitterhöhe / 44.0);
    for (int& h : r.zeilenhöhen)
        h = basis;
    r.zeilenhöhen[0] = basis + 100;
    for (int z : {15, 38, 46})
        r.zeilenhöhen[static_cast<std::size_t>(z)] = basis + 80;
    for (int z : {14, 37, 39, 45, 47})
        r.zeilenhöhen[static_cast<std::size_t>(z)] = 50;
    const int bb = a.bildschirmbreite;
    r.spaltenbreiten[0] = gerundet(bb * 0.185);
    for (int c = 1; c < spaltenanzahl; ++c)
        r.spaltenbreiten[static_cast<std::size_t>(c)] = gerundet(bb * 0.06);
    for (int c = 1; c < spaltenanzahl; ++c) {
        for (int z : {15, 38, 46})
            r.zelle(z, c).hintergrund = rastergelb;
        for (int z : {14, 16, 37, 39, 45, 47})
            r.zelle(z, c).hintergrund = a.farbe15;
        for (int z = 17; z <= 24; ++z)
            r.zelle(z, c).hintergrund = rasterhellgelb;
    }
}

// Whether any month stored an employer's health share (table row 20).
bool agkrankenversicherunggezahlt(const Jahrestabelle& t) {
    for (int m = 1; m <= 12; ++m)
        if (t.wert(m, 20) != Waehrung()) return true;
    return false;
}

// A civil servant (relations 0 to 5 and 7) whose line 25 names a pension provision of his own
// (options 0 to 4, no supplementary pension fund) has no pay liable to such a fund: the employer
// cost names none, whatever the month stored as the fund's base.
bool ohnezusatzversorgung(const Übersichtsfalltexte& texte) {
    const int dv = wahl(texte, 4);
    const int versorgung = wahl(texte, 25);
    return ((dv >= 0 && dv <= 5) || dv == 7) && versorgung >= 0 && versorgung <= 4;
}

} // namespace

std::string agkrankenversicherungtext(const Jahrestabelle& t, const Übersichtsfalltexte& texte, int jahr) {
    if (jahr < 2019) return optionsbeschriftung(t, texte, 52);
    // From 2019 the employer pays half of the additional rate.
    if (wahl(texte, 52) == 1) return zeilenvermerk(t, 52) + "AG-Zusch.Priv.KV+0,45%";
    // A year in which the employer paid no health share (free of the insurance) has no half of an
    // additional rate to name.
    if (!agkrankenversicherunggezahlt(t)) return optionsbeschriftung(t, texte, 52);
    return zeilenvermerk(t, 52) + getrimmt(texte.optionstexte[52]) +
           " + KV-Zusatzbeitrag/2 des AG (= " + zahlformatieren(texte.zusatzbeitragsatz, "#0.00") + "%)";
}

std::string agpflegeversicherungtext(const Jahrestabelle& t, const Übersichtsfalltexte& texte) {
    if (wahl(texte, 2) == kvlandohnepflegeanteil) return zeilenvermerk(t, 38) + "Pflegevers. AG-Anteil ";
    return optionsbeschriftung(t, texte, 38);
}

std::string versorgungstext(const Jahrestabelle& t, const Übersichtsfalltexte& texte) {
    const int w = wahl(texte, 25);
    if (w < 0) return {};
    const std::string u = allgemeintext(texte.versorgungsumlagesatz / 100.0);
    const std::string v = zeilenvermerk(t, 25);
    switch (w) {
    case 0:
        return v + "Versorgungsumlage " + u + " %";
    case 1:
        return v + "Versorgungsrücklage " + u + " %";
    case 2:
        return v + "Versorgungsaufwand  " + u + " %";
    case 3:
        return v + "Versorgungsaufwand lt Eingabe";
    case 4:
        return v + (wahl(texte, 4) < 8 ? "Vers.Aufw.=Juli(Endst.+FZ+StZ)*" + u + "%"
                                       : std::string("Anderweitig mit Versorgungszusage"));
    default:
        return v + "ATV-AG-Umlageanteil (" + allgemeintext(texte.umlagesatz - texte.umlagean) + " %)";
    }
}

Jahresraster arbeitgeberaufwandanzeigen(const Jahrestabelle& t, const Übersichtsfalltexte& texte,
                                        const Arbeitgeberaufwandauftrag& a) {
    Jahresraster r(zeilenanzahl, spaltenanzahl);
    layoutsetzen(r, a);
    r.titel = getrimmt(texte.fallname) + "    -   A R B E I T G E B E R A U F W A N D   " +
              std::to_string(a.arbeitsjahr) +
              (a.monateeinzeln ? " (Monate einzeln) in EURO" : " (akkumuliert) in EURO");
    monatsköpfe(r, a.arbeitsjahr);
    bezügebeschriften(r, t, texte);
    r.zelle(15, 0).text = "P E R S O N A L K O S T E N";
    betragszeile(r, t, 15, 13);
    r.zelle(16, 0).text = "davon Leistungsentgelt";
    betragszeile(r, t, 16, 39);
    mittelteilanzeigen(r, t, a.mittelteila, texte);
    if (a.mittelteila && ohnezusatzversorgung(texte))
        for (int c = 0; c < spaltenanzahl; ++c)
            r.zelle(atvpflichtigzeile, c).text.clear();
    for (int z = 17; z <= 24; ++z)
        r.zelle(z, 0).ausrichtung = Rasterausrichtung::links;
    if (a.mittelteila && wahl(texte, 4) == 26) r.zelle(24, 0).text = "KV-Beitragssatz, AG allein";

    struct Zeile {
        int rasterzeile;
        std::string beschriftung;
        int tabellenzeile; // -1: "Sonstiges", always 0
    };
    const Zeile zeilen[] = {
        {25, agkrankenversicherungtext(t, texte, a.arbeitsjahr), 20},
        {26, agpflegeversicherungtext(t, texte), 21},
        {27, optionsbeschriftung(t, texte, 39), 22},
        {28, optionsbeschriftung(t, texte, 40), 23},
        {29, versorgungstext(t, texte), 24},
        {30, zeile41beschriftung(t, texte), 33},
        {31, "Lohnst.+Sol.Z. für ATV-AG-Anteil", 25},
        {32, "Kirchensteuer für ATV-AG-Anteil", 26},
        {33, "AG-Sanierungszuschuß ATV " + allgemeintext(texte.sanierungsgeld) + " %", 31},
        {34, "ATZ-Aufstockung", 27},
        {35, "Sonstiges", -1},
        {36, "Vom AG übernommene Steuern", 32},
        {38, "N E B E N K O S T E N", 36},
        {40, "Sonst. Zahlungen Zeile 25-26", 28},
        {41, "Sonst. Zahlungen Zeile 44-46", 29},
        {42, "U1 für Entgeltfortzahlung", 34},
        {43, "U2 für Mutterschutz", 35},
        {44, "U3 für Insolvenzgeld " + zahlformatieren(a.insolvenzumlage / 1000.0, "0.000") + " %", 40},
        {46, "G E S A M T K O S T E N", 37},
    };
    for (const Zeile& z : zeilen) {
        r.zelle(z.rasterzeile, 0).text = z.beschriftung;
        if (z.tabellenzeile >= 0) {
            betragszeile(r, t, z.rasterzeile, z.tabellenzeile);
        } else {
            for (int c = 1; c < spaltenanzahl; ++c)
                r.zelle(z.rasterzeile, c).text = jahresbetrag(Waehrung());
        }
    }
    return r;
}

} // namespace verdanto

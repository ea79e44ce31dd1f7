// Lines 12 to 14, the allowances, and the computed allowance amount of a line.

#include "basis/auswahl.h"
#include "tariffs/tariflauf.h"
#include "tariffs/tarifzeilenwahl.h"
#include "tariffs/zulagenbetrag.h"

namespace verdanto {

namespace {

// Options of the standard coding that are columns of the allowance row.
bool standardspalte(int o) {
    return zwischen(o, 1, 16) || zwischen(o, 18, 29) || zwischen(o, 31, 89);
}

bool standardsonderoption(int o) {
    return o == 17 || o == 30 || o >= 90;
}

// The allowance line takes column `spalte` of the row taken over, times the table share. Without a
// column (an option below 0) the line keeps its entered amount.
void spaltesetzen(Tariflauf& l, int zeile, int spalte) {
    if (!tarifspaltegültig(spalte)) {
        l.setzeZW(zeile, l.EW(zeile));
        return;
    }
    l.setzeZW(zeile, l.malanteil(l.TW(spalte)));
    l.setzeEW(zeile, l.ZW(zeile));
    if (tarifzeileleer(l.stand.tarifwerte)) l.lückevermerken(zeile, l.Z(zeile));
}

void anteilverteilen(Tariflauf& l) {
    for (int k = 12; k <= 14; ++k) {
        l.setzeEW(k, l.malanteil(l.EW(k)));
        l.setzeZW(k, l.EW(k));
    }
}

// Half the difference between the step amount of position 9 of table A and the base pay the line
// held before this lookup, then times the table share. A step outside the row gives no allowance.
void halbdifferenz(Tariflauf& l, int zeile) {
    l.zeileübernehmen(l.bereichszeile(9));
    const std::int64_t betrag =
        tarifspaltegültig(l.s) ? anteilrunden(static_cast<std::int64_t>(l.TW(l.s)) - l.ZW(7), 1, 2) : 0;
    l.setzeEW(zeile, betrag);
    l.setzeZW(zeile, l.EW(zeile));
    l.setzeZW(zeile, l.malanteil(l.ZW(zeile)));
    l.setzeEW(zeile, l.ZW(zeile));
}

void siebenundzwanzigerpass(Tariflauf& l, int zeile, int o, std::int64_t zulagenzeile) {
    if (zwischen(o, 1, 38) || zwischen(o, 40, 86) || zwischen(o, 88, 134)) {
        l.zeileübernehmen(zulagenzeile);
        spaltesetzen(l, zeile, o % 27);
    } else if (o == 153) {
        halbdifferenz(l, zeile);
    } else if (o == 39 || o == 87 || zwischen(o, 135, 152) || o == 154) {
        l.zeilelesen(zulagenzeile);
        zulagenbetragholen(l, zeile);
        anteilverteilen(l);
    }
}

void standardpass(Tariflauf& l, int zeile, int o, std::int64_t zulagenzeile) {
    if (standardspalte(o) && o != 63) {
        l.zeileübernehmen(zulagenzeile);
        spaltesetzen(l, zeile, o % 18);
    } else if (o == 63) {
        halbdifferenz(l, zeile);
    } else if (standardsonderoption(o)) {
        const int b = l.bereich;
        if (b == 0 && l.jahr < 2011) {
            l.zeilelesen(zulagenzeile);
            zulagenbetragholen(l, zeile);
            anteilverteilen(l);
        } else if (b == 0 || b == 3 || b == 17) {
            l.zeileübernehmen(zulagenzeile);
            spaltesetzen(l, zeile, o % 18);
        } else {
            l.zeilelesen(zulagenzeile);
            zulagenbetragholen(l, zeile);
            anteilverteilen(l);
            if (l.r == 10 && l.jahr >= 2014) {
                l.zeileübernehmen(zulagenzeile);
                spaltesetzen(l, zeile, o % 18);
            }
        }
        if (l.jahr >= 2012 && (l.r == 11 || l.r == 17 || l.r == 19)) {
            l.zeileübernehmen(zulagenzeile);
            spaltesetzen(l, zeile, o % 18);
        }
    }
}

// The area rules and the vested-amount rules depend on the lookup, not on the line: decided once.
enum class Bereichsregel { keine, spaltelesen, tarifbeschäftigte };
enum class Besitzstandsregel { keine, besitzstand, eingabe };

Bereichsregel bereichsregel(const Tariflauf& l) {
    if (l.bereich == 7 && l.jahr == 2014 && l.m >= 2 && l.r < 6) return Bereichsregel::spaltelesen;
    if ((l.bereich == 3 || l.bereich == 17) && l.r >= 6) return Bereichsregel::tarifbeschäftigte;
    return Bereichsregel::keine;
}

Besitzstandsregel besitzstandsregel(const Tariflauf& l) {
    const int r = l.r;
    if (zwischen(r, 11, 19) || (r == 10 && l.jahr < 2014)) return Besitzstandsregel::besitzstand;
    if (zwischen(r, 0, 9) || zwischen(r, 20, 27)) return Besitzstandsregel::eingabe;
    return Besitzstandsregel::keine;
}

void bereichspass(Tariflauf& l, Bereichsregel regel, int zeile, int o, std::int64_t zulagenzeile) {
    if (regel == Bereichsregel::spaltelesen) {
        l.zeileübernehmen(zulagenzeile);
        spaltesetzen(l, zeile, o % 18);
    } else if (regel == Bereichsregel::tarifbeschäftigte) {
        if (standardspalte(o)) {
            l.zeileübernehmen(zulagenzeile);
            spaltesetzen(l, zeile, o % 18);
        } else if (standardsonderoption(o)) {
            zulagenbetragholen(l, zeile);
            anteilverteilen(l);
        }
    }
}

void besitzstände(Tariflauf& l, Besitzstandsregel regel, int zeile, int o) {
    if (regel == Besitzstandsregel::besitzstand) {
        if (o == 16 || o == 17) l.setzeZW(zeile, l.besitzstand(zeile));
    } else if (regel == Besitzstandsregel::eingabe) {
        l.setzeZW(zeile, l.EW(zeile));
    }
}

} // namespace

void zulagenbetragholen(Tariflauf& l, int zeile) {
    const int r = l.r;
    const auto zurücksetzen = [&] {
        l.setzeZ(zeile, 0);
        l.setzeEW(zeile, 0);
    };
    if (zwischen(r, 0, 9)) {
        Zulagenlage lage;
        lage.bereich = l.bereich;
        lage.dienstverhältnis = r;
        lage.dienstbezeichnung = l.Z(6);
        lage.stufe = l.s;
        lage.stellenzulagenoption = l.Z(9);
        lage.stellenzulageeingabe = l.EW(9);
        lage.tarifzeilennummer = l.stand.tarifzeilennummer;
        lage.monat = l.stand.tarifmonat();
        if (const auto betrag = zulagenbetragberechnen(l.Z(zeile), lage, l.tarife)) l.setzeEW(zeile, *betrag);
    } else if (r == 10) {
        if (l.jahr < 2014) zurücksetzen();
    } else if (r == 11 || r == 17 || r == 19) {
        if (l.jahr < 2012) zurücksetzen();
    } else if (zwischen(r, 12, 16) || r == 18 || zwischen(r, 20, 27)) {
        zurücksetzen();
    }
}

void zulagenzeilennachschlagen(Tariflauf& l) {
    const bool siebenundzwanzig = l.bereich == 10 && l.jahr >= 2017 && l.r <= 5;
    const int optionen = siebenundzwanzig ? 27 : 18;
    const int höchste = siebenundzwanzig ? 161 : 107;
    const int anfang = zulagentabellenanfang(l.r);
    const Bereichsregel bereich = bereichsregel(l);
    const Besitzstandsregel besitzstand = besitzstandsregel(l);
    // Where neither rule applies (most lookups) the lines need the table pass alone.
    const bool sonderregeln = bereich != Bereichsregel::keine || besitzstand != Besitzstandsregel::keine;
    std::int64_t versatz = 0;
    for (int zeile = 12; zeile <= 14; ++zeile) {
        const int o = l.Z(zeile);
        if (zwischen(o, 0, höchste)) versatz = o / optionen;
        // An option outside the coding keeps the previous line's sub-table and adds the start again.
        versatz += anfang;
        const std::int64_t zulagenzeile = l.bereichszeile(0) + versatz;
        // Option 0 and the negative options take nothing from the allowance table in either coding.
        if (versatz > 0 && o > 0) {
            if (siebenundzwanzig)
                siebenundzwanzigerpass(l, zeile, o, zulagenzeile);
            else
                standardpass(l, zeile, o, zulagenzeile);
        }
        if (sonderregeln) {
            bereichspass(l, bereich, zeile, o, zulagenzeile);
            besitzstände(l, besitzstand, zeile, o);
        }
    }
}

} // namespace verdanto

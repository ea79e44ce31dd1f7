#include "dialog/jahresarbeitsentgelt.h"

#include "basis/zahlrunden.h"
#include "calc/schluesselzeilen.h"
#include "calc/sonderzahlungen.h"
#include "casefiles/jahresvorgaben.h"
#include "deductions/steuernrunden.h"
#include "deductions/zusatzversorgung.h"

#include <algorithm>
#include <cmath>

namespace verdanto {

namespace {

// The reduced levy part (tax-free and flat-taxed) counts at most with this amount, cents.
constexpr std::int64_t höchstbetragreduziert = 10000;
// Tax class 6 on line 33: no tax-free and no flat-taxed part.
constexpr int steuerklasse6 = 48;

int wahl(const Monatsrechnung& m, int zeile) {
    return m.zeilenauswahl.at(static_cast<std::size_t>(zeile));
}
std::int32_t zw(const Monatsrechnung& m, int zeile) {
    return m.zeilenwerte.at(static_cast<std::size_t>(zeile));
}
std::size_t lohnzeile(int zeile) {
    return static_cast<std::size_t>(zeile - 7);
}
Waehrung euro(std::int64_t cent) {
    return Waehrung::voncent(cent);
}

// Character 1..6 of the key of a keyed line; blank when the key is shorter.
char schlüsselzeichen(const Monatsrechnung& m, int zeile, int position) {
    const std::string s = zeilenschlüsselvon(m, zeile);
    return static_cast<std::size_t>(position) <= s.size() ? s[static_cast<std::size_t>(position - 1)] : ' ';
}

// The keyed lines: row, line, character 3 that makes them count (2 raises, 1 lowers the pay liable
// to social insurance) and character 4 that makes them count for the levy (3 raises, 1 lowers it).
struct Schlüsselreihe {
    int reihe, zeile;
    char sv, umlage;
};
constexpr std::array<Schlüsselreihe, 5> schlüsselreihen{
    {{14, 24, '2', '3'}, {15, 47, '2', '3'}, {16, 42, '1', '1'}, {17, 43, '1', '1'}, {18, 44, '1', '1'}}};

void lohnzeilensetzen(const Monatsrechnung& m, Jaetabelle& t) {
    auto& z = t.zeilen;
    z[12].betrag = Waehrung();
    for (int i = 1; i <= 10; ++i) {
        const int zeile = i + 6;
        z[static_cast<std::size_t>(i)].betrag = m.basisbeträge[lohnzeile(zeile)] / 100;
        if (m.weispalte[lohnzeile(zeile)] != 0) z[12].betrag += z[static_cast<std::size_t>(i)].betrag;
    }
    z[11].betrag = m.basisbeträge[lohnzeile(17)] / 100;
    z[13].betrag = m.basisbeträge[lohnzeile(19)] / 100;
    for (const Schlüsselreihe& s : schlüsselreihen) {
        const bool zählt = schlüsselzeichen(m, s.zeile, 3) == s.sv;
        z[static_cast<std::size_t>(s.reihe)].betrag = zählt ? euro(zw(m, s.zeile)) : Waehrung();
    }
}

void multiplikatorensetzen(const Monatsrechnung& m, const Jaegrundlagen& g, Jaetabelle& t) {
    const Waehrung zwölf = Waehrung::vonganz(12);
    for (int i : {1, 3, 4, 5, 6, 7, 8, 14, 15})
        t.zeilen[static_cast<std::size_t>(i)].multiplikator = zwölf;
    t.zeilen[9].multiplikator = wahl(m, 15) == 1 ? zwölf : Waehrung();
    for (int zeile = 42; zeile <= 44; ++zeile) {
        // The one-off withholdings count once.
        const int w = wahl(m, zeile);
        t.zeilen[static_cast<std::size_t>(zeile - 26)].multiplikator =
            w == 4 || w == 6 ? Waehrung::vonganz(1) : zwölf;
    }
    t.zeilen[12].multiplikator = g.sonderzahlungsprozent / 100;
}

void jahresbeträgesetzen(Jaetabelle& t) {
    for (int i = 1; i <= 18; ++i) {
        Jaezeile& z = t.zeilen[static_cast<std::size_t>(i)];
        z.jahresbetrag = z.betrag * z.multiplikator;
    }
    // The special payment in whole cents, cut.
    Jaezeile& basis = t.zeilen[12];
    basis.jahresbetrag = (basis.jahresbetrag * 100).abschneiden() / 100;
}

// Half to even to a whole number of an exact quotient.
std::int64_t gerade(__int128 zähler, __int128 nenner) {
    return teilengerade(zähler, nenner);
}

void grenzeermitteln(const Monatsrechnung& m, const Jaegrundlagen& g, const Jaeeingaben& e, Jaetabelle& t) {
    auto& z = t.zeilen;
    z[20].jahresbetrag = e.zusatzbetrag;
    Waehrung summe;
    for (int i = 1; i <= 20; ++i)
        summe += z[static_cast<std::size_t>(i)].jahresbetrag;
    z[21].jahresbetrag = summe;

    t.zeile29 = !e.anderearbeitgeber && wahl(m, 29) == 0 && zw(m, 29) > 0;
    z[22].multiplikator = e.anderearbeitgeber ? Waehrung::vonganz(10) : Waehrung();
    if (e.anderearbeitgeber) {
        z[22].jahresbetrag = *e.anderearbeitgeber;
    } else {
        z[22].jahresbetrag = t.zeile29 ? euro(std::int64_t{zw(m, 29)} * 12) : Waehrung();
    }
    z[23].jahresbetrag = z[21].jahresbetrag + z[22].jahresbetrag;
    z[24].jahresbetrag =
        Waehrung::vonganz(jahresarbeitsentgeltgrenze(g.arbeitsjahr, e.bereitsversicherungsfrei));
    z[25].jahresbetrag = z[23].jahresbetrag - z[24].jahresbetrag;
}

} // namespace

Jaeeingaben& Jaeseitenstand::für(const Jaefall& fall) {
    if (fall_ != fall) {
        eingaben_ = {};
        fall_ = fall;
    }
    return eingaben_;
}

Waehrung jaeumlageentgelt(const Monatsrechnung& m, const Jaetabelle& t) {
    Waehrung entgelt;
    for (int i = 1; i <= 13; ++i)
        if (m.zvkspalte[lohnzeile(i + 6)] != 0) entgelt += t.zeile(i).jahresbetrag;
    for (const Schlüsselreihe& s : schlüsselreihen)
        if (schlüsselzeichen(m, s.zeile, 4) == s.umlage) entgelt += t.zeile(s.reihe).jahresbetrag;
    return entgelt / 12;
}

Jaeumlage jaeumlageanteil(const Monatsrechnung& m, Waehrung monatsentgelt, int arbeitsjahr,
                          const Jaezvkwerte& zvk) {
    Jaeumlage r;
    // Euros times a rate in percent give cents.
    r.u = gerade(static_cast<__int128>(monatsentgelt.roh()) * zvk.aganteil.roh(),
                 __int128{Waehrung::einheit} * Waehrung::einheit);
    // The tax-free share of the West ceiling less the conversions of pay (held negative).
    std::int64_t umwandlung = 0;
    for (int zeile = 42; zeile <= 44; ++zeile)
        if (istumwandlung(wahl(m, zeile))) umwandlung += zw(m, zeile);
    umwandlung -= zw(m, 5);
    r.f = std::max<std::int64_t>(
        static_cast<std::int64_t>(rundenhalbgerade(zvksteuerfreimonat(zvk.bbgrvwest, arbeitsjahr) +
                                                   static_cast<double>(umwandlung))),
        0);
    r.p = r.f + zvk.pauschalgrenze < r.u ? zvk.pauschalgrenze : std::max<std::int64_t>(r.u - r.f, 0);
    if (wahl(m, 33) == steuerklasse6) r.f = r.p = 0;
    r.b = std::min(r.f + r.p, höchstbetragreduziert);
    r.v = std::max<std::int64_t>(r.u - r.b, 0);
    r.w = r.u - r.v;
    r.q = zvk.aganteil > Waehrung()
              ? gerade(static_cast<__int128>(r.w) * 100 * Waehrung::einheit, zvk.aganteil.roh())
              : 0;
    if (const auto f = exaktfaktor(zvk.hinzurechnungsquote)) r.a = gerade(f->zähler * r.q, f->nenner);
    r.s = std::max<std::int64_t>(r.v + r.a - zvk.hinzurechnungsfreibetrag, 0);
    return r;
}

Jaetabelle jaeberechnen(const Monatsrechnung& m, const Jaegrundlagen& g, const Jaeeingaben& eingaben) {
    Jaetabelle t;
    lohnzeilensetzen(m, t);
    multiplikatorensetzen(m, g, t);
    jahresbeträgesetzen(t);
    Jaezeile& umlage = t.zeilen[19];
    umlage.betrag = jaeumlageentgelt(m, t);
    umlage.multiplikator = g.zvk.aganteil;
    umlage.jahresbetrag = euro(jaeumlageanteil(m, umlage.betrag, g.arbeitsjahr, g.zvk).s * 12);
    grenzeermitteln(m, g, eingaben, t);
    return t;
}

Jaegrundlagen jaegrundlagenlesen(const Programmzustand& z, const Monatsstand& stand) {
    const Monatsrechnung& m = z.rechnung;
    Jaegrundlagen g;
    g.arbeitsjahr = z.stand.arbeitsjahr;
    const auto& datei = z.dateien.jasozadatei;
    g.sonderzahlungsprozent =
        jasozaprozentlesen(datei ? &*datei : nullptr, g.arbeitsjahr,
                           Jasozamerkmale{wahl(m, 2), wahl(m, 4), wahl(m, 5), wahl(m, 7), m.ostgebiet});
    g.zvk.aganteil = stand.zvkaganteil;
    g.zvk.bbgrvwest = z.parameter.bbgrv[0];
    g.zvk.pauschalgrenze = stand.zvkbericht.pauschalgrenze;
    g.zvk.hinzurechnungsquote = stand.zvkbericht.svevsatz;
    g.zvk.hinzurechnungsfreibetrag = stand.zvkbericht.svevfreibetrag;
    return g;
}

Jaefall jaefall(const Arbeitsstand& stand) {
    return {stand.arbeitsjahr, stand.arbeitsebene, stand.fallnummer};
}

int jaetabellenzeile(int gitterzeile) {
    switch (gitterzeile) {
    case 2:
        return 3;
    case 3:
        return 2;
    case 4:
        return 5;
    case 5:
        return 4;
    default:
        return gitterzeile;
    }
}

int jaeprogrammzeile(int tabellenzeile) {
    if (tabellenzeile >= 1 && tabellenzeile <= 11) return tabellenzeile + 6;
    switch (tabellenzeile) {
    case 13:
        return 19;
    case 14:
        return 24;
    case 15:
        return 47;
    case 16:
    case 17:
    case 18:
        return tabellenzeile + 26;
    default:
        return 0;
    }
}

std::string jaeurteil(const Jaetabelle& t) {
    return t.überschritten() ? "Überschreitung" : "Unterschreitung";
}

std::string jaeergebnistext(const Jaetabelle& t, std::int32_t zeile37) {
    if (zeile37 >= 1)
        return t.differenz() < Waehrung() ? "Unterschreitung! Was ist nun zu tun?"
                                          : "Keine Unterschreitung! Es ist nichts zu tun.";
    return t.überschritten() ? "Überschreitung! Was ist nun zu tun?"
                             : "Noch keine Überschreitung! Es ist nichts zu tun.";
}

} // namespace verdanto

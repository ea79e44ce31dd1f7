// Step determination: guards, months of experience, the rule of each relation and the cap at the
// last entry of the step list.

#include "calc/stufe.h"

#include "basis/textfeld.h"
#include "calc/stufenanzahl.h"
#include "calc/stufentabellen.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

namespace verdanto {

namespace {

// A run of digits only, else nullopt.
std::optional<int> ziffern(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int wert = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

struct Monatundjahr {
    int monat;
    int jahr;
};

// Month and year of a step date "TT.MM.JJJJ"; the day is not looked at. An empty field, an unfilled
// input mask or a text without month and year is unusable.
std::optional<Monatundjahr> stufendatumlesen(const std::string& stufendatum) {
    const std::string t = textfeldbilden(stufendatum, 10);
    const std::string_view v(t);
    if (istleer(v) || v.starts_with("__") || v[2] != '.' || v.substr(2, 4) == ".  .") return std::nullopt;
    const auto monat = ziffern(v.substr(3, 2));
    const auto jahr = ziffern(v.substr(6, 4));
    if (!monat || !jahr || !zwischen(*monat, 1, 12)) return std::nullopt;
    return Monatundjahr{*monat, *jahr};
}

// Calendar months from the month of the step date to month index `monatsindex` of `arbeitsjahr`,
// within the 16-bit range the month record keeps: no working year, however far off, overflows the
// tables' arithmetic.
int monatebis(Monatundjahr datum, int monatsindex, int arbeitsjahr) {
    const std::int64_t monate = 12 * (std::int64_t{arbeitsjahr} - datum.jahr) + monatsindex + 1 - datum.monat;
    return static_cast<int>(std::clamp<std::int64_t>(monate, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

// Months by which the remembered step date moves: to the date at which the remembered step would
// have ended in the two-year rhythm of relation 4. The last step (11) has no next one.
std::optional<int> merkstufenmonate(int merkstufe) {
    if (zwischen(merkstufe, 0, 10)) return 24 * (merkstufe + 1);
    if (merkstufe == 11) return 0;
    return std::nullopt;
}

// Relation 4 in state 14 from April: the step run starts anew from the step and date remembered in
// March (new step = old step + 5); without a usable remembered step the new table applies.
void merkstufeanwenden(const Stufenfall& fall, Stufenergebnis& r, int e) {
    if (fall.monatsindex <= 2) return;
    const Stufenmerker& m = fall.merker;
    const auto monate = merkstufenmonate(m.merkstufe);
    const auto datum = istleer(m.merkstufendatum) ? std::nullopt : datumlesen(m.merkstufendatum);
    if (monate && datum) {
        r.datumsart = 1;
        r.stufendatum = datumtext(monateaddieren(*datum, *monate));
        if (r.stufe == 15) {
            r.stufendatum = std::string(leeresdatum);
            return;
        }
        r.dienstalterdatum = r.stufendatum;
        r.stufe = m.merkstufe + 5;
        return;
    }
    r.stufe = stufenachmonaten(e, {{24, 1}, {60, 2}, {96, 3}, {132, 4}, {180, 5}, {228, 6}, {276, 7}});
}

void stufe18setzen(const Stufenfall& fall, Stufenergebnis& r, int e) {
    if (fall.amtsbezeichnung == 0 && r.stufe < 4) r.stufe = stufenachmonaten(e, {{48, 1}, {96, 2}, {144, 3}});
    if (fall.amtsbezeichnung == 1) r.stufe = stufenachmonaten(e, {{120, 1}, {180, 2}});
}

void stufe19setzen(const Stufenfall& fall, Stufenergebnis& r, int e) {
    if (fall.amtsbezeichnung == 0 && fall.gruppe >= 5) {
        r.stufe = 3;
        // The final step needs twelve years; a younger date is no step date of this group.
        if (e < 144) {
            r.stufendatum = std::string(leeresdatum);
            r.dienstalterdatum = std::string(leeresdatum);
        }
        return;
    }
    if (fall.amtsbezeichnung == 0 && r.stufe < 4) r.stufe = stufenachmonaten(e, {{48, 1}, {96, 2}, {144, 3}});
    if (fall.amtsbezeichnung == 1 && r.stufe < 3) r.stufe = stufenachmonaten(e, {{120, 1}, {180, 2}});
}

// Line 3 of relations 22 and 23 credits (options 1..15) or deducts (16..22) whole years.
int anrechnungsjahreanwenden(int zeile3, int e) {
    if (zwischen(zeile3, 1, 15)) e += 12 * zeile3;
    if (zwischen(zeile3, 16, 22)) e -= 12 * (zeile3 - 15);
    return std::max(e, 0);
}

// Relations 13, 15 and 17 determine twice: the step without the step-run correction goes to line 55.
template <class Tabelle>
void zweimalbestimmen(const Stufenfall& fall, Stufenergebnis& r, int e, Tabelle tabelle, bool nurabstufe2) {
    r.stufe = tabelle(fall.gruppe, e, r.stufe);
    r.stufevorkorrektur = r.stufe;
    if (nurabstufe2 && r.stufe <= 1) return;
    r.erfahrungsmonate = monatenachkorrektur(e, fall.korrektur);
    r.stufe = tabelle(fall.gruppe, r.erfahrungsmonate, r.stufe);
}

void stufenachverhältnis(const Stufenfall& fall, Stufenergebnis& r, int e) {
    switch (fall.dienstverhältnis) {
    case 0:
        r.stufe = beamtenstufesetzen(fall, r.datumsart, e, r.stufe);
        break;
    case 2:
        r.stufe = e / 24;
        break;
    case 3:
        r.stufe = 0;
        if (fall.gruppe > 0 && fall.land == 1) r.stufe = stufenachmonaten(e, {{60, 1}, {144, 2}});
        if (fall.gruppe > 0 && fall.land == 3) r.stufe = stufenachmonaten(e, {{84, 1}, {169, 2}});
        break;
    case 4:
        r.stufe = e / 24;
        if (fall.land == 14) merkstufeanwenden(fall, r, e);
        break;
    case 6:
        r.stufe = stufenachmonaten(e, {{49, 1}, {97, 2}, {145, 3}, {193, 4}, {218, 5}, {242, 6}});
        break;
    case 7:
        r.stufe = stufenachmonaten(e, {{60, 1}, {120, 2}, {240, 3}});
        break;
    case 10:
    case 11:
    case 12:
    case 16:
        entgeltstufesetzen(fall, r, e);
        break;
    case 13:
        zweimalbestimmen(fall, r, e, stufentabelle13setzen, true);
        break;
    case 14:
        r.stufe = stufentabelle14setzen(fall.gruppe, e, r.stufe);
        r.stufevorkorrektur = r.stufe;
        break;
    case 15:
        zweimalbestimmen(fall, r, e, stufentabelle15setzen, false);
        break;
    case 17:
        zweimalbestimmen(fall, r, e, stufentabelle17setzen, true);
        // Whoever had reached the third step keeps it whatever the correction.
        if (r.stufevorkorrektur > 1) r.stufe = std::max(r.stufe, 2);
        break;
    case 18:
        stufe18setzen(fall, r, e);
        break;
    case 19:
        stufe19setzen(fall, r, e);
        break;
    case 20:
        r.stufe = e / 12;
        break;
    case 21:
        if (fall.gruppe == 9) r.stufe = stufenachmonaten(e, {{13, 1}});
        break;
    case 22:
    case 23:
        e = anrechnungsjahreanwenden(fall.zeile3, e);
        r.erfahrungsmonate = e;
        r.stufe = stufenachmonaten(e, {{24, 1}, {48, 2}, {84, 3}, {132, 4}, {180, 5}});
        break;
    default:
        break;
    }
}

// Relations whose step is fixed or entered stop before the date is read. Returns true to stop.
bool verhältnisprüfen(const Stufenfall& fall, Stufenergebnis& r) {
    switch (fall.dienstverhältnis) {
    case 0:
        // Above the eighth entry the list holds entered amounts, which a date must not replace.
        return (fall.land == 2 || fall.land == 3 || fall.land == 6 || fall.land == 16 || fall.land == 17) &&
               r.stufe > 7;
    case 1:
        r.stufenanzahl = 1;
        if (r.stufe > 1) r.stufe = 0;
        return true;
    case 3:
        // Performance steps of the pay order W: three entries, whether or not a date follows.
        if ((fall.land == 1 || fall.land == 3) && fall.gruppe > 0) r.stufenanzahl = 3;
        return false;
    case 4:
        if (fall.gruppe > 1) {
            r.stufe = 0;
            r.stufenanzahl = 1;
            return true;
        }
        return fall.land == 3 || fall.land == 17;
    case 5:
        r.stufenanzahl = 1;
        return true;
    case 24:
    case 25:
    case 26:
        return true;
    default:
        return false;
    }
}

// The step list of the determined case decides the last step; the kind of date is the one after
// the determination (the March rule may have changed it).
void stufebegrenzen(const Stufenfall& fall, Stufenergebnis& r) {
    r.stufenanzahl =
        std::max(stufenanzahlermitteln(fall.dienstverhältnis, fall.land, fall.gruppe, fall.amtsbezeichnung,
                                       r.datumsart, fall.arbeitsjahr, fall.monatsindex),
                 1);
    r.stufe = std::clamp(r.stufe, 0, r.stufenanzahl - 1);
}

std::int16_t sechzehnbit(int wert) {
    return static_cast<std::int16_t>(std::clamp(wert, int{std::numeric_limits<std::int16_t>::min()},
                                                int{std::numeric_limits<std::int16_t>::max()}));
}

} // namespace

std::optional<int> erfahrungsmonatezählen(const std::string& stufendatum, int monatsindex, int arbeitsjahr) {
    const auto datum = stufendatumlesen(stufendatum);
    if (!datum) return std::nullopt;
    return monatebis(*datum, monatsindex, arbeitsjahr);
}

Stufenergebnis stufebestimmen(const Stufenfall& fall, Stufenergebnis r) {
    if (r.datumsart != 0 && r.datumsart != 1) return r;
    if (fall.dienstverhältnis == 4 && r.datumsart == 1) return r;
    if (verhältnisprüfen(fall, r)) return r;
    if (!zwischen(fall.monatsindex, 0, 11)) return r;

    const auto datum = stufendatumlesen(r.stufendatum);
    if (!datum || datum->jahr > 2020 || datum->jahr < 1920) return r;
    if (r.datumsart == 0 && datum->jahr > fall.arbeitsjahr) {
        // A step run that starts after the working year is a typing error: the date goes.
        r.stufendatum = std::string(leeresdatum);
        return r;
    }

    int e = monatebis(*datum, fall.monatsindex, fall.arbeitsjahr);
    if (e < 0 && fall.dienstverhältnis == 14) return r;
    e = std::max(e, 0);
    r.erfahrungsmonate = e;

    stufenachverhältnis(fall, r, e);
    stufebegrenzen(fall, r);
    return r;
}

void stufeermitteln(Monatslauf& lauf) {
    Monatsrechnung& mr = lauf.rechnung();
    Stufenfall fall;
    fall.land = lauf.wahl(2);
    fall.zeile3 = lauf.wahl(3);
    fall.dienstverhältnis = lauf.wahl(4);
    fall.gruppe = lauf.wahl(5);
    fall.amtsbezeichnung = lauf.wahl(6);
    fall.monatsindex = lauf.wahl(20);
    fall.arbeitsjahr = lauf.arbeitsjahr();
    fall.korrektur = lauf.zw(53);
    fall.soldatenstufen = mr.soldatenstufen != 0;
    fall.egokennung = mr.aktmonatssatz.egoliste;
    fall.egoschlüssel = mr.aktmonatssatz.egoschlüssel;
    fall.merker = Stufenmerker{mr.aktstammsatz.märzstufe, mr.aktstammsatz.märzstufendatum.str()};

    Stufenergebnis stand;
    stand.datumsart = lauf.wahl(1);
    stand.stufe = lauf.wahl(7);
    stand.stufevorkorrektur = lauf.wahl(55);
    stand.erfahrungsmonate = lauf.stand.erfahrungsmonate;
    stand.stufendatum = mr.stufendatum;
    stand.dienstalterdatum = mr.aktmonatssatz.dienstalterdatum;
    stand.egoteile = mr.aktmonatssatz.egoteile;
    stand.stufenanzahl = lauf.stand.stufenanzahl;

    const Stufenergebnis neu = stufebestimmen(fall, stand);
    lauf.wahl(1) = sechzehnbit(neu.datumsart);
    lauf.wahl(7) = sechzehnbit(neu.stufe);
    lauf.wahl(55) = sechzehnbit(neu.stufevorkorrektur);
    lauf.stand.erfahrungsmonate = sechzehnbit(neu.erfahrungsmonate);
    lauf.stand.stufenanzahl = sechzehnbit(neu.stufenanzahl);
    mr.stufendatum = neu.stufendatum;
    mr.aktmonatssatz.dienstalterdatum = neu.dienstalterdatum;
    mr.aktmonatssatz.egoteile = neu.egoteile;
}

} // namespace verdanto

// The engine inputs that come from the case month and stay the same for every run of the month.

#include "basis/auswahl.h"
#include "deductions/steuernlauf.h"

namespace verdanto {

namespace {

// Old-age relief from line 31: option k > 0 is the working year + 1 - k, not before 2005.
void versorgungsjahrsetzen(const Steuerlauf& l, Lohnsteuereingabe& e) {
    const int k = l.wahl(31);
    e.AJAHR = 2005;
    e.ALTER1 = 0;
    if (k > 0) {
        e.ALTER1 = 1;
        e.AJAHR = std::max(l.e.arbeitsjahr + 1 - k, 2005);
    }
}

// The fund's additional rate of the month, stored in hundredths of a percent, as a percentage.
Dezimal zusatzbeitragsatz(const Steuerlauf& l) {
    const int monat = l.monat();
    const int kasse = l.wahl(46);
    if (monat < 0 || monat > 11 || kasse < 0 || kasse >= Jahresparameter::kassenanzahl) return Dezimal();
    const Waehrung satz = l.p.kassensatz(4, monat, kasse);
    if (satz < Waehrung()) return Dezimal();
    return Dezimal(satz.roh(), 6); // four decimals of hundredths: six of a percent
}

} // namespace

// Every member is set: the one below, so that adding a member shows here.
static_assert(sizeof(Lohnsteuereingabe) == 304, "falleingabesetzen must set every member of the record");

void falleingabesetzen(const Steuerlauf& l, Lohnsteuereingabe& e) {
    // The record may hold an earlier month's inputs (the month calculation keeps it): every member
    // is set, those the month's run has no value for to their defaults. The pay and the allowance or
    // addition of the pay period the run sets right after.
    e.RE4 = 0;
    e.LZZFREIB = 0;
    e.LZZHINZU = 0;
    e.JRE4 = 0;
    e.SONSTB = 0;
    e.ENTSCH = 0;
    e.JFREIB = 0;
    e.JHINZU = 0;
    e.JVBEZ = 0;
    e.STERBE = 0;
    e.VBS = 0;
    e.VKAPA = 0;
    e.VMT = 0;
    e.steuerjahr = l.e.arbeitsjahr;
    e.LZZ = 2;
    e.STKL = l.s.steuerklasse;
    e.ZKF = l.s.kinderfreibeträge;
    e.R = l.wahl(36) == 2 && !l.probeschritt() ? 0 : 1;
    versorgungsjahrsetzen(l, e);

    const std::int32_t faktor = steuerfaktorlesen(l.m);
    if (faktor >= 1 && faktor <= 999) {
        e.af = 1;
        e.f = Dezimal(faktor, 3);
    } else {
        e.af = 0;
        e.f = Dezimal::ganz(1);
    }

    const bool ost = l.m.ostgebiet != 0;
    e.KRV = istein(l.wahl(39), {1, 6, 13}) ? 2 : (ost ? 1 : 0);

    std::int64_t pkpv = 0;
    const int kv = l.wahl(52);
    if (istein(kv, {1, 3, 8, 11})) pkpv = l.zw(58);
    if (kv == 12) pkpv = l.zw(37);
    const int pv = l.wahl(38);
    if (istein(pv, {1, 3, 4, 5})) pkpv += l.zw(59);
    if (pv == 12) pkpv += l.zw(38);
    e.PKPV = geld(pkpv);
    e.PKV = istein(kv, {1, 8, 11}) ? 2 : (istein(kv, {3, 6}) ? 1 : 0);
    e.PVS = pv == 2 || pv == 3 ? 1 : 0;
    const int z26 = l.wahl(26);
    e.PVZ = z26 == 2 || z26 == 3 || z26 >= 5 ? 1 : 0;

    // Assignments from the case month.
    e.KVZ = zusatzbeitragsatz(l);
    e.VBEZ = l.wahl(23) == 2 || l.wahl(32) == 2 ? geld(l.zw(23)) : 0;
    e.JRE4ENT = l.wahl(19) == 5 ? geld(l.zw(19)) : 0;
    e.SONSTENT = e.JRE4ENT;
    e.ZMVB = 12;
    e.VJAHR = l.e.VJAHR;
    e.VBEZM = geld(l.e.VBEZM);
    e.VBEZS = geld(l.e.VBEZS);
}

Falleingaben falleingabenermitteln(Monatsrechnung& m, const Steuereingaben& eingaben,
                                   const Jahresparameter& parameter) {
    Steuermerkmale merkmale;
    steuerklassesetzen(m, merkmale, Steuerlaufart::probe);
    kinderfreibeträgesetzen(m, merkmale, Steuerlaufart::probe);
    // A run of its own that computes nothing: only the case's inputs are read from it.
    Zeilenbeträge zeilenbeträge{};
    Steuerlaufbericht bericht;
    Steuerrechenwerte werte{};
    Lohnsteuereingabe monat;
    Lohnsteuereingabe jahr;
    const Steuerlauf l{m,       zeilenbeträge, merkmale, eingaben, parameter,   Steuerlaufart::probe,
                       bericht, werte,         monat,    jahr,     std::nullopt};
    Falleingaben f;
    falleingabesetzen(l, f.eingabe);
    f.kirchensteuerquote = merkmale.kirchensteuerquote;
    return f;
}

} // namespace verdanto

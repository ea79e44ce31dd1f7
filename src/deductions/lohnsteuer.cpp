// Entry of the wage-tax engine: checks the input record, runs the flowchart once on a fresh state
// and hands back its outputs.

#include "deductions/lohnsteuer.h"

#include "basis/auswahl.h"
#include "deductions/lohnsteuer_zustand.h"

namespace verdanto {

namespace {

bool geldgültig(std::int64_t cent) {
    return cent >= 0 && cent <= lohnsteuerhöchstbetrag;
}

// Within von..bis and at most six decimal places.
bool dezimalgültig(const Dezimal& wert, const Dezimal& von, const Dezimal& bis) {
    return wert >= von && wert <= bis && abrunden(wert, 6) == wert;
}

Dezimal cent(std::int64_t betrag) {
    return Dezimal::ganz(betrag);
}

void eingabenübernehmen(Lohnsteuerzustand& z, const Lohnsteuereingabe& e) {
    z.af = e.af;
    z.AJAHR = e.AJAHR;
    z.ALTER1 = e.ALTER1;
    z.KRV = e.KRV;
    z.LZZ = e.LZZ;
    z.PKV = e.PKV;
    z.PVS = e.PVS;
    z.PVZ = e.PVZ;
    z.R = e.R;
    z.STKL = e.STKL;
    z.VJAHR = e.VJAHR;
    z.ZMVB = e.ZMVB;
    z.ENTSCH = cent(e.ENTSCH);
    z.f = e.f;
    z.JFREIB = cent(e.JFREIB);
    z.JHINZU = cent(e.JHINZU);
    z.JRE4 = cent(e.JRE4);
    z.JVBEZ = cent(e.JVBEZ);
    z.KVZ = e.KVZ;
    z.LZZFREIB = cent(e.LZZFREIB);
    z.LZZHINZU = cent(e.LZZHINZU);
    z.PKPV = cent(e.PKPV);
    z.RE4 = cent(e.RE4);
    z.SONSTB = cent(e.SONSTB);
    z.STERBE = cent(e.STERBE);
    z.VBEZ = cent(e.VBEZ);
    z.VBEZM = cent(e.VBEZM);
    z.VBEZS = cent(e.VBEZS);
    z.VBS = cent(e.VBS);
    z.VKAPA = cent(e.VKAPA);
    z.VMT = cent(e.VMT);
    z.ZKF = e.ZKF;
    z.JRE4ENT = cent(e.JRE4ENT);
    z.SONSTENT = cent(e.SONSTENT);
}

void ergebnisübernehmen(const Lohnsteuerzustand& z, Lohnsteuerergebnis& r) {
    // Every output of the flowchart is a whole number of cents.
    r.LSTLZZ = z.LSTLZZ.ganzzahl();
    r.SOLZLZZ = z.SOLZLZZ.ganzzahl();
    r.BK = z.BK.ganzzahl();
    r.STS = z.STS.ganzzahl();
    r.SOLZS = z.SOLZS.ganzzahl();
    r.BKS = z.BKS.ganzzahl();
    r.STV = z.STV.ganzzahl();
    r.SOLZV = z.SOLZV.ganzzahl();
    r.BKV = z.BKV.ganzzahl();
    r.VKVLZZ = z.VKVLZZ.ganzzahl();
    r.VKVSONST = z.VKVSONST.ganzzahl();
    r.VFRB = z.VFRB.ganzzahl();
    r.VFRBS1 = z.VFRBS1.ganzzahl();
    r.VFRBS2 = z.VFRBS2.ganzzahl();
    r.WVFRB = z.WVFRB.ganzzahl();
    r.WVFRBO = z.WVFRBO.ganzzahl();
    r.WVFRBM = z.WVFRBM.ganzzahl();
}

} // namespace

Lohnsteuerprüfung lohnsteuereingabeprüfen(const Lohnsteuereingabe& e) {
    if (!jahresparameterfinden(e.steuerjahr)) return {Lohnsteuerstatus::steuerjahrunbekannt, "steuerjahr"};
    const auto ungültig = [](std::string_view feld) {
        return Lohnsteuerprüfung{Lohnsteuerstatus::eingabeungültig, feld};
    };
    if (!zwischen(e.LZZ, 1, 4)) return ungültig("LZZ");
    if (!zwischen(e.STKL, 1, 6)) return ungültig("STKL");
    if (!zwischen(e.KRV, 0, 2)) return ungültig("KRV");
    if (!zwischen(e.PKV, 0, 2)) return ungültig("PKV");
    if (!zwischen(e.af, 0, 1)) return ungültig("af");
    if (!zwischen(e.ALTER1, 0, 1)) return ungültig("ALTER1");
    if (!zwischen(e.PVS, 0, 1)) return ungültig("PVS");
    if (!zwischen(e.PVZ, 0, 1)) return ungültig("PVZ");
    if (!zwischen(e.ZMVB, 0, 12)) return ungültig("ZMVB");

    const struct {
        std::string_view name;
        std::int64_t wert;
    } geldfelder[] = {
        {"RE4", e.RE4},         {"VBEZ", e.VBEZ},         {"LZZFREIB", e.LZZFREIB}, {"LZZHINZU", e.LZZHINZU},
        {"PKPV", e.PKPV},       {"VBEZM", e.VBEZM},       {"VBEZS", e.VBEZS},       {"JRE4", e.JRE4},
        {"JVBEZ", e.JVBEZ},     {"JFREIB", e.JFREIB},     {"JHINZU", e.JHINZU},     {"SONSTB", e.SONSTB},
        {"STERBE", e.STERBE},   {"VBS", e.VBS},           {"VMT", e.VMT},           {"ENTSCH", e.ENTSCH},
        {"JRE4ENT", e.JRE4ENT}, {"SONSTENT", e.SONSTENT},
    };
    for (const auto& feld : geldfelder)
        if (!geldgültig(feld.wert)) return ungültig(feld.name);
    // The flowchart itself takes a negative VKAPA as 0.
    if (e.VKAPA < -lohnsteuerhöchstbetrag || e.VKAPA > lohnsteuerhöchstbetrag) return ungültig("VKAPA");

    if (!dezimalgültig(e.ZKF, Dezimal(), Dezimal::ganz(100))) return ungültig("ZKF");
    if (!dezimalgültig(e.KVZ, Dezimal(), Dezimal::ganz(100))) return ungültig("KVZ");
    if (e.af == 1 && (!dezimalgültig(e.f, Dezimal(), Dezimal::ganz(1)) || e.f.istnull()))
        return ungültig("f");
    return {};
}

void lohnsteuerablauf(Lohnsteuerzustand& z) {
    MPARA(z);
    MRE4JL(z);
    z.VBEZBSO = Dezimal();
    z.KENNVMT = 0;
    MRE4(z);
    MRE4ABZ(z);
    MBERECH(z);
    MSONST(z);
    MVMT(z);
}

Lohnsteuerergebnis lohnsteuerberechnen(const Lohnsteuereingabe& eingabe) {
    Lohnsteuerergebnis ergebnis;
    const Lohnsteuerprüfung prüfung = lohnsteuereingabeprüfen(eingabe);
    if (prüfung.status != Lohnsteuerstatus::berechnet) {
        ergebnis.status = prüfung.status;
        ergebnis.fehlerfeld = prüfung.feld;
        return ergebnis;
    }
    Lohnsteuerzustand z;
    z.parameter = jahresparameterfinden(eingabe.steuerjahr);
    eingabenübernehmen(z, eingabe);
    lohnsteuerablauf(z);
    ergebnisübernehmen(z, ergebnis);
    return ergebnis;
}

std::string lohnsteuerfehlertext(const Lohnsteuerergebnis& ergebnis) {
    switch (ergebnis.status) {
    case Lohnsteuerstatus::berechnet:
        return {};
    case Lohnsteuerstatus::steuerjahrunbekannt:
        return "Für dieses Steuerjahr ist keine Lohnsteuerberechnung vorhanden (nur 2016 bis 2020). "
               "Die Lohnsteuer wurde nicht berechnet.";
    case Lohnsteuerstatus::eingabeungültig:
        return "Die Eingabe " + std::string(ergebnis.fehlerfeld) +
               " liegt außerhalb des zulässigen Bereichs. Die Lohnsteuer wurde nicht berechnet.";
    }
    return {};
}

} // namespace verdanto

/*
 * Decides which program options an employment is given and which controls and notices go with it.
 * The constructor puts the sheet into the result `e` and fixes the limits `g`; the rules then read
 * e.blatt and the case facts `f` and set flags in e.anzeige. HBNormal() and GB1keineHB() sort by
 * pay into mini-job, transition zone or normal employment, while minijob(), gleit1(), gleit2() and
 * normal() settle whichever column they are handed.
 */
#include "insurance/svregeln.h"

#include "calc/kvsatzwahl.h"

namespace verdanto {

Svlauf::Svlauf(const Svblatt& blatt, const Svfall& fall)
    : f(fall), g(svgrenzen(fall.arbeitsjahr,
                           fall.monatsindex >= 0 && fall.monatsindex < 12 ? fall.monatsindex + 1 : 12)) {
    e.blatt = blatt;
}

std::optional<int> Svlauf::kasseneintrag(bool zuschuss) const {
    // z46 is checked before it indexes kvsätze; callers fall back to f.z37 when no entry comes
    // back.
    if (f.z46 < 0 || f.z46 >= Jahresparameter::kassenanzahl) return std::nullopt;
    return kvsatzeintrag(f.kvsätze[static_cast<std::size_t>(f.z46)], zuschuss);
}

void Svlauf::HBbefreit() {
    constexpr int c = svspalte::haupt;
    K(c, 123);
    P(c, 4);
    R(c, 1);
    A(c, 2);
    e.anzeige.sventgelt = false;
    e.anzeige.kvtafel = false;
    if (hauptart() != 2) hauptentgeltleeren();
}

void Svlauf::HBmini() {
    T(svspalte::haupt, 53);
    minijob(svspalte::haupt);
}

void Svlauf::Gleitzone() {
    constexpr int c = svspalte::haupt;
    switch (e.blatt.hauptkv) {
    case 0:
    case 1:
        K(c, n() == 2 ? 129 : 128);
        P(c, n() == 2 ? 8 : 7);
        break;
    case 2:
        kvbeitragholen(c);
        break;
    case 3:
        K(c, 123);
        P(c, 4);
        break;
    default:
        break;
    }
    const bool aufgestockt = e.blatt.vollerrvbeitrag != 0;
    if (n() == 2) {
        R(c, zonenrv(aufgestockt, 9, 10));
        A(c, 4);
    } else {
        R(c, zonenrv(aufgestockt, 7, 8));
        A(c, 3);
    }
}

void Svlauf::HBNormal() {
    constexpr int c = svspalte::haupt;
    // The tests run from the top limit down. From July 2019 a W() of 1,300.01 is normal, 1,300 and
    // 450.01 fall into the zone, and 450 goes on to the test of the sum.
    if (W() > g.zonenende) {
        T(c, eigenesteuer());
        kvbeitragholen(c);
        R(c, 0);
        A(c, 0);
    } else if (W() >= g.übergeringfügig) {
        e.anzeige.hr = g.rvaufstockung;
        Gleitzone();
    } else if (W() >= Waehrung::vonganz(1) && W() <= g.geringfügig) {
        // Low pay alone does not make a mini-job: with the limit at 450, a W() of 300 and a sum of
        // 500 go to Gleitzone(), a sum of 450 to HBmini().
        if (H() + M1() + M2() < g.übergeringfügig) {
            HBmini();
        } else {
            e.anzeige.hr = g.rvaufstockung;
            Gleitzone();
        }
    } else if (W() == Waehrung{}) {
        e.anzeige.vielleicht[0] = true;
    }
}

void Svlauf::kvbeitragholen(int spalte) {
    // 0 is the starting choice; kv 3 ends on 4, and kv 2 with z46 in 1..33 on 1. hauptkv decides
    // whichever column is handed in.
    P(spalte, 0);
    const int kv = e.blatt.hauptkv;
    if (kv == 3) {
        K(spalte, 123);
        P(spalte, 4);
        return;
    }
    if (kv < 0 || kv > 2) return;
    if (f.z46 == 0) {
        K(spalte, f.z37);
    } else if (f.z46 >= 1 && f.z46 <= 33) {
        // A rate the list of line 37 lacks keeps the case's own option.
        K(spalte, kasseneintrag(kv == 2).value_or(f.z37));
        if (kv == 2) P(spalte, 1);
    } else if (f.z46 == 34) {
        K(spalte, 126);
    }
}

void Svlauf::kurzfristig() {
    constexpr int c = svspalte::kurz;
    e.anzeige.vielleicht[1] = false;
    K(c, 123);
    P(c, 4);
    R(c, 1);
    A(c, 2);
}

// Chooses no options: it shows a notice and blocks the column's transfer. The tick kurzmerkmale[1]
// decides whether the notice sends the user to the main-job column or to the one on the right.
void Svlauf::pflichtig() {
    e.anzeige.vielleichttext[1] = e.blatt.kurzmerkmale[1] != 0
                                      ? "Es liegt keine zeitgeringfügige Beschäftigung vor.     Bitte "
                                        "bewerten Sie die Beschäftigung in "
                                        "der Spalte HAUPTBESCHÄFTIGUNG."
                                      : "Es liegt keine zeitgeringfügige Beschäftigung vor.     Bitte prüfen "
                                        "Sie in der Spalte rechts, ob "
                                        "eine entgeltgeringfügige Beschäftigung vorliegt.";
    e.anzeige.vielleicht[1] = true;
    e.anzeige.übertrag[1] = false;
}

void Svlauf::GB1keineHB() {
    if (W() < g.übergeringfügig) {
        e.anzeige.gbcheck1text = svtext::minijobverzicht;
        GB1Mini();
    } else if (W() <= g.zonenende) {
        // Without the waiver of the reduced pension contribution the tick has nothing to say here.
        if (g.rvaufstockung)
            e.anzeige.gbcheck1text = svtext::zonenaufstockung;
        else
            e.anzeige.gbcheck1 = false;
        if (n() == 2)
            GB1Gleit2();
        else
            GB1Gleit1();
    } else {
        e.anzeige.gbcheck1 = false;
        GB1Normal();
    }
}

void Svlauf::GB1Normal() {
    e.anzeige.gbcheck1 = false;
    // normal() does not read privathaushalt, so the tick is switched off; GB2Mini() switches its
    // own on because minijob() does read it.
    e.anzeige.priv[0] = false;
    normal(svspalte::mini1);
}

void Svlauf::GB2Mini() {
    e.anzeige.priv[1] = true;
    minijob(svspalte::mini2);
}

void Svlauf::GB2Normal() {
    e.anzeige.priv[1] = false;
    normal(svspalte::mini2);
}

void Svlauf::minijob(int spalte) {
    // Column 3 uses the tick at [1]; a main job coming from HBmini() shares [0] with the first
    // mini-job.
    const bool privat = e.blatt.privathaushalt[spalte == svspalte::mini2 ? 1 : 0] != 0;
    if (e.blatt.minikv == 3)
        K(spalte, 123);
    else
        K(spalte, privat ? 127 : 126);
    if (e.blatt.rvverzicht == -1)
        R(spalte, privat ? 12 : 3);
    else
        R(spalte, privat ? 11 : 2);
    P(spalte, 4);
    A(spalte, 2);
}

void Svlauf::gleit1(int spalte) {
    T(spalte, eigenesteuer());
    switch (e.blatt.minikv) {
    case 0:
    case 1:
        K(spalte, 128);
        P(spalte, 7);
        break;
    case 2:
        // The employer-subsidy entry of the fund's rate; a rate the list lacks keeps the case's option.
        K(spalte, kasseneintrag(true).value_or(f.z37));
        P(spalte, 1);
        break;
    case 3:
        K(spalte, 123);
        P(spalte, 4);
        break;
    default:
        break;
    }
    R(spalte, zonenrv(e.blatt.rvverzicht != 0, 7, 8));
    A(spalte, 3);
    rentnerregel(spalte);
}

void Svlauf::gleit2(int spalte) {
    if (e.blatt.minikv == 3) {
        K(spalte, 123);
        P(spalte, 4);
    } else {
        K(spalte, 129);
        P(spalte, 8);
    }
    R(spalte, zonenrv(e.blatt.rvverzicht != 0, 9, 10));
    A(spalte, 4);
    rentnerregel(spalte);
}

void Svlauf::normal(int spalte) {
    T(spalte, eigenesteuer());
    if (e.blatt.minikv >= 3) {
        K(spalte, 123);
        P(spalte, 4);
    } else {
        kvbeitragholen(spalte);
    }
    R(spalte, 0);
    A(spalte, 0);
    rentnerregel(spalte);
}

// Has to run after the column's other choices, since it overrides some of them. After gleit1(),
// hauptart 7 ends on 6, 4 and 5; hauptart 8 takes 6 and 4 but keeps gleit1()'s 3; hauptart 10
// changes only that 3, to 2.
void Svlauf::rentnerregel(int spalte) {
    if (hauptart() == 7 || hauptart() == 8) {
        R(spalte, 6);
        P(spalte, 4);
    }
    if (hauptart() == 7) A(spalte, 5);
    if (hauptart() == 10) A(spalte, 2);
}

} // namespace verdanto

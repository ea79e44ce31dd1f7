/*
 * Decides the line options of the four employment columns, with the figures and control states the
 * window shows. svzentrum calls entscheiden, which passes one Svlauf through a fixed chain of
 * steps that read and write its result. The order matters: the monthly averages M1 and M2 come
 * first, then a main pay that is too low is cleared, then the pay W and the kind n are derived,
 * from which the column rules choose. The tax line comes last because it reads pension options
 * those rules wrote. If a run changed the sheet, the decision is made again on the changed sheet.
 */
#include "insurance/svzentrum.h"

#include "casefiles/monatsrechnung.h"
#include "insurance/svregeln.h"

#include <algorithm>

namespace verdanto {

namespace {

// Later mini-jobs need a first one; the annual figures of both mini-job columns.
void minijobsrechnen(Svlauf& l) {
    Svblatt& b = l.e.blatt;
    // The first mini-job counts only with both pay and months. Without it the later column is
    // cleared in the sheet itself, so M2 cannot enter the sums below.
    if (b.monatslohn[0] != Waehrung{} && b.monate[0] != Waehrung{}) {
        l.e.anzeige.deckel2 = false;
    } else {
        b.monatslohn[1] = Waehrung{};
        b.monate[1] = Waehrung{};
        l.e.anzeige.deckel2 = true;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        // Skipping a column without positive pay or months also keeps the division below from
        // dividing by zero.
        if (b.monatslohn[i] <= Waehrung{} || b.monate[i] <= Waehrung{}) continue;
        l.e.jahreslohn[i] = b.monatslohn[i] * b.monate[i];
        l.e.jahresgehalt[i] = l.e.jahreslohn[i] + b.weihnachtsgeld[i] + b.urlaubsgeld[i];
        // The bonuses are spread over the months worked, so they can lift the average over a
        // limit: 430 for 12 months plus 300 Christmas pay is 5460 a year, or 455 a month.
        l.e.monatsdurchschnitt[i] = l.e.jahresgehalt[i] / b.monate[i].alsdouble();
    }
}

// The hint of the main-job column; an employee's or pensioner's pay below the limit is cleared.
void hauptspaltenhinweis(Svlauf& l) {
    const int art = l.hauptart();
    // Types 1 to 6, 11 and 12 get no hint here. Where it applies, the pay is cleared after the
    // test, and each later step then reads H as 0.
    const bool hinweis = (art == 0 || (art >= 7 && art <= 10)) && l.H() < l.g.übergeringfügig;
    l.e.anzeige.vielleichttext[0] = hinweis ? svgrenzenhinweis(l.g) : std::string();
    l.e.anzeige.vielleicht[0] = hinweis;
    if (hinweis) l.hauptentgeltleeren();
}

// For this pupil case the main pay stays in the sheet, but W, n and the first mini-job are decided
// as if there were none.
bool schülerlaufend(const Svlauf& l) {
    return l.H() < l.g.übergeringfügig && l.hauptart() == 2 && l.e.blatt.schülerart == 1;
}

// The pay W tested against the transition zone: each rule that applies replaces the ones before.
Waehrung gleitzonenentgeltbestimmen(const Svlauf& l) {
    const Waehrung null{};
    const Waehrung H = l.H(), M1 = l.M1(), M2 = l.M2();
    Waehrung W = H;
    // Taking 450 as the limit, H 1000, M1 300 and M2 200 give W 1200, the first mini-job staying
    // out. With M1 500 the next rule replaces this by 1700. Without main pay, 300 and 200 give
    // 500.
    if (M1 < l.g.übergeringfügig && H > null) W = H + M2;
    if (M1 > l.g.geringfügig && H > null) W = H + M1 + M2;
    if (H + M1 + M2 < l.g.übergeringfügig) W = H + M1 + M2;
    if (H == null && M1 + M2 > l.g.geringfügig) W = M1 + M2;
    if (H == null && M1 + M2 < l.g.übergeringfügig) W = null;
    // Has to stay last, as it overrides the sums with H and the zero set just above.
    if (schülerlaufend(l)) W = M1 + M2;
    return W;
}

int gleitzonenartbestimmen(const Svlauf& l) {
    const Waehrung null{};
    const Waehrung M1 = l.M1(), M2 = l.M2();
    // Two jobs count as several only if both pay something and together exceed the limit: 300 and
    // 200 give 2 at a limit of 450, 500 and 0 give 1.
    const auto ohnehaupt = [&] { return M1 + M2 <= l.g.geringfügig || M1 <= null || M2 <= null ? 1 : 2; };
    int n = 0;
    if (l.H() > null)
        n = M1 >= l.g.übergeringfügig || M1 + M2 >= l.g.mehrfach ? 2 : 1;
    else
        n = ohnehaupt();
    // Repeats the exception made for W, so that pay and kind describe the same set of jobs.
    if (schülerlaufend(l)) n = ohnehaupt();
    return n;
}

// Presets of the main-job column from the case's own options and its fund.
void hauptspaltevorgeben(Svlauf& l) {
    // The column rules run afterwards and overwrite what they decide; what they leave alone keeps
    // these values. Type 6, for instance, writes no tax option and so keeps the one set here.
    constexpr int c = svspalte::haupt;
    l.T(c, l.eigenesteuer());
    if (l.f.z37 < 122) {
        if (l.f.z46 >= 0 && l.f.z46 <= 33) {
            // The fund's rate, unless the case holds it already (as contribution or as subsidy);
            // a rate the list lacks keeps the case's option.
            const auto eintrag = l.kasseneintrag(false);
            // The list entry and the one after it are the two forms of one rate. With entry 40, a
            // case at 40 or 41 keeps its option and one at 57 gets 40. The entry is tested first
            // because it may be empty.
            l.K(c, eintrag && l.f.z37 != *eintrag && l.f.z37 != *eintrag + 1 ? *eintrag : l.f.z37);
        } else if (l.f.z46 == 34) {
            l.K(c, 126);
        }
    }
    l.P(c, 0);
    l.A(c, 0);
    l.e.anzeige.sventgelt = true;
}

void rentnerhauptspalte(Svlauf& l) {
    constexpr int c = svspalte::haupt;
    const bool zone = l.W() < l.g.überzonenende;
    l.e.anzeige.hbcheck = false;
    l.e.anzeige.gbcheck1 = false;
    l.T(c, l.eigenesteuer());
    if (zone)
        l.K(c, l.n() == 2 ? 129 : 128);
    else
        l.kvbeitragholen(c);
    l.P(c, 4);
    l.R(c, 6);
    if (l.hauptart() == 7)
        l.A(c, 5);
    else
        l.A(c, zone ? (l.n() == 2 ? 4 : 3) : 2);
    // Runs after the other options so that HBNormal has the last word. Main pay below the limit
    // was already cleared by hauptspaltenhinweis, so it is M1 and M2 that decide here.
    if (l.H() + l.M1() + l.M2() < l.g.übergeringfügig) l.HBNormal();
}

void schülerhauptspalte(Svlauf& l) {
    l.e.anzeige.kvtafel = false;
    l.e.anzeige.schülertafel = true;
    switch (l.e.blatt.schülerart) {
    case 0:
    case 2:
        l.HBbefreit();
        break;
    case 1:
        l.e.anzeige.sventgelt = true;
        if (l.H() >= l.g.übergeringfügig) {
            // The first mini-job is left out of this sum. At a limit of 450, H 300 with M1 400 and
            // no M2 is still exempt, while H 300 with M2 200 is not.
            l.HBNormal();
        } else if (l.H() + l.M2() < l.g.übergeringfügig) {
            l.HBbefreit();
            // Set again after the call, so the pay field stays visible whatever HBbefreit did to
            // the flag.
            l.e.anzeige.sventgelt = true;
        } else {
            l.HBNormal();
        }
        break;
    case 3:
        if (l.H() < l.g.übergeringfügig)
            l.HBmini();
        else
            l.HBNormal();
        break;
    default:
        break;
    }
    // Comes after the switch, so it replaces whatever the rules above wrote into this row.
    l.A(svspalte::haupt, 2);
}

void studentenhauptspalte(Svlauf& l) {
    constexpr int c = svspalte::haupt;
    // The sheet holds -1 for yes and 0 for no.
    const bool mehrals20 = l.e.blatt.mehrals20stunden == -1;
    l.e.anzeige.hbcheck = true;
    if (l.e.blatt.mehrals20stunden == 0) l.e.anzeige.kvtafel = false;
    // Starting values: above the zone, kvbeitragholen replaces both with the fund's options if the
    // student works more than 20 hours.
    l.K(c, 123);
    l.P(c, 4);
    if (l.W() > l.g.zonenende) {
        l.R(c, 0);
        if (mehrals20) {
            l.e.anzeige.kvtafel = true;
            l.kvbeitragholen(c);
            l.A(c, 0);
        }
    } else {
        l.e.anzeige.hr = l.g.rvaufstockung;
        // Option 8 needs both the ticked choice and a period in which topping up exists; otherwise
        // it is 7.
        l.R(c, l.zonenrv(l.e.blatt.vollerrvbeitrag != 0, 7, 8));
        if (mehrals20) {
            l.e.anzeige.kvtafel = false;
            l.Gleitzone();
        }
    }
}

void hauptspalteentscheiden(Svlauf& l) {
    constexpr int c = svspalte::haupt;
    switch (l.hauptart()) {
    case 0:
    case 9:
        l.HBNormal();
        break;
    case 1:
        l.HBbefreit();
        break;
    case 2:
        schülerhauptspalte(l);
        break;
    case 3:
    case 5:
        l.T(c, l.eigenesteuer());
        l.kvbeitragholen(c);
        l.R(c, 0);
        l.A(c, 0);
        break;
    case 4:
        studentenhauptspalte(l);
        break;
    case 6:
        l.e.anzeige.kvtafel = false;
        l.e.anzeige.hbcheck = false;
        l.K(c, 123);
        l.P(c, 4);
        l.R(c, 1);
        l.A(c, 2);
        break;
    case 7:
    case 8:
        rentnerhauptspalte(l);
        break;
    case 10:
        l.e.anzeige.hbcheck = false;
        l.e.anzeige.gbcheck1 = false;
        if (l.W() <= l.g.zonenende) {
            l.e.anzeige.hr = l.g.rvaufstockung;
            l.Gleitzone();
        } else {
            l.T(c, l.eigenesteuer());
            l.kvbeitragholen(c);
            l.R(c, 0);
        }
        // Written after both branches, so it also replaces an option the zone rule may have set.
        l.A(c, 2);
        if (l.H() + l.M1() + l.M2() < l.g.übergeringfügig) l.HBNormal();
        break;
    case 11:
    case 12:
        // This clearing makes the sheet differ from the input, so svzentrum decides once more with
        // H 0; W and n of the present run still rest on the old pay.
        l.hauptentgeltleeren();
        l.e.anzeige.sventgelt = false;
        l.e.anzeige.hbcheck = false;
        l.e.anzeige.kvtafel = false;
        l.e.anzeige.vielleicht[0] = true;
        break;
    default:
        break;
    }
}

void kurzspalteentscheiden(Svlauf& l) {
    Svanzeige& a = l.e.anzeige;
    const auto& merkmale = l.e.blatt.kurzmerkmale;
    a.übertrag[1] = true;
    switch (l.e.blatt.kurzfristart) {
    case 0:
    case 1:
        a.kbcheck0 = a.kbcheckb0 = true;
        // The first mark settles the matter alone, and the third counts only when the second is
        // set: 0,1,1 is liable, while 0,1,0 and 0,0,1 are short-term.
        if (merkmale[0] != 0) {
            a.kbcheck2 = a.kbcheckb2 = false;
            l.pflichtig();
        } else if (merkmale[1] != 0) {
            a.kbcheck2 = a.kbcheckb2 = true;
            if (merkmale[2] != 0)
                l.pflichtig();
            else
                l.kurzfristig();
        } else {
            a.kbcheck2 = a.kbcheckb2 = false;
            l.kurzfristig();
        }
        break;
    case 2:
        a.kbcheck0 = a.kbcheckb0 = a.kbcheck2 = a.kbcheckb2 = false;
        l.pflichtig();
        break;
    default:
        break;
    }
}

void erstenminijobentscheiden(Svlauf& l) {
    Svanzeige& a = l.e.anzeige;
    const int art = l.hauptart();
    if (art >= 0 && art <= 6) {
        a.gbcheck1text = svtext::minijobverzicht;
        a.gbcheck1 = true;
    } else if (art >= 7 && art <= 10) {
        a.gbcheck1 = false;
    }
    a.gbgrenze = {false, false};
    // Must follow the main-job column, whose rules may have cleared the pay read here.
    if (l.H() <= Waehrung{} || schülerlaufend(l)) {
        l.GB1keineHB();
    } else if (l.M1() <= l.g.geringfügig) {
        a.gbcheck1text = svtext::minijobverzicht;
        l.GB1Mini();
    } else {
        a.gbgrenze[0] = true;
        if (l.W() < l.g.überzonenende) {
            if (l.g.rvaufstockung)
                a.gbcheck1text = svtext::zonenaufstockung;
            else
                a.gbcheck1 = false;
            if (l.n() == 2)
                l.GB1Gleit2();
            else
                l.GB1Gleit1();
        } else {
            l.GB1Normal();
            a.gbcheck1 = false;
        }
    }
}

void spätereminijobsentscheiden(Svlauf& l) {
    if (l.M2() <= Waehrung{}) return;
    const Waehrung S = l.M1() + l.M2();
    const auto übergrenze = [&] {
        if (l.W() > l.g.zonenende)
            l.GB2Normal();
        else if (l.n() == 2)
            l.GB2Gleit2();
        else
            l.GB2Gleit1();
    };
    if (l.H() > Waehrung{}) {
        if (S < l.g.übergeringfügig)
            l.GB2Mini();
        else
            übergrenze();
        // With a main pay this option replaces whatever the chosen rule wrote.
        l.A(svspalte::mini2, 2);
    } else if (S < l.g.übergeringfügig) {
        l.GB2Mini();
    } else {
        // The limit marker of this column is set only without a main pay; erstenminijobentscheiden
        // has reset it before.
        l.e.anzeige.gbgrenze[1] = true;
        übergrenze();
    }
}

// The flat-rate tax goes with the mini-job pension options, the class VI with the others.
int minijobsteuer(int rv, int bisher) {
    switch (rv) {
    case 2:
    case 3:
    case 11:
    case 12:
        return 53;
    case 0:
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return 48;
    default:
        return bisher;
    }
}

void steuerzeileentscheiden(Svlauf& l) {
    const Waehrung null{};
    const int z33 = l.f.z33;
    // Options from 48 up are replaced by 47: a case at 12 keeps 12, one at 53 gets 47.
    const int eigene = z33 < 48 ? z33 : 47;
    if (l.H() <= null) {
        if (l.M1() + l.M2() != null) {
            l.T(svspalte::kurz, 48);
        } else {
            l.T(svspalte::kurz, eigene);
            if (z33 >= 48) l.e.anzeige.lstkurz = true;
        }
        if (l.M2() == null) {
            // One mini-job and no main pay: below the limit it takes the flat-rate option 53 and
            // text 1, otherwise the case's own class and text 2.
            const bool mini = l.W() < l.g.übergeringfügig;
            l.T(svspalte::mini1, mini ? 53 : eigene);
            l.e.lstinfoart = mini ? 1 : 2;
            l.e.anzeige.lstinfo = true;
        } else if (l.W() < l.g.übergeringfügig) {
            l.T(svspalte::mini1, 53);
            l.T(svspalte::mini2, 53);
        } else if (z33 < 48) {
            l.T(svspalte::mini1, z33);
            l.T(svspalte::mini2, z33);
        } else {
            l.T(svspalte::mini1, 47);
            l.T(svspalte::mini2, z33);
            l.e.lstinfoart = 2;
            l.e.anzeige.lstinfo = true;
        }
        return;
    }
    l.T(svspalte::kurz, 48);
    const auto spalte = [&](int c, Waehrung betrag) {
        // Reads row 39, so the mini-job rules must have run. Below the limit, pension option 3
        // gives 53 and option 7 gives 48; from the limit up it is 48 whatever the pension option.
        l.T(c, betrag < l.g.übergeringfügig ? minijobsteuer(l.zelle(c, 39), l.zelle(c, 36)) : 48);
    };
    spalte(svspalte::mini1, l.M1());
    // The later column is tested with the sum of both averages, so two jobs each under the limit
    // can exceed it together.
    spalte(svspalte::mini2, l.M1() + l.M2());
}

Sventscheidung entscheiden(const Svblatt& blatt, const Svfall& fall) {
    Svlauf l(blatt, fall);
    l.e.anzeige.kbcheck1text = svkurzgrenzentext(l.g);
    l.e.anzeige.gbgrenze2text = svminigrenzentext(l.g);
    minijobsrechnen(l);
    // Must come before W is derived, because it may clear the main pay W is built from.
    hauptspaltenhinweis(l);
    l.e.gleitzonenentgelt = gleitzonenentgeltbestimmen(l);
    l.e.anzeige.vielleicht[2] = l.M1() == Waehrung{};
    l.e.anzeige.vielleicht[3] = l.M2() == Waehrung{};
    l.e.gleitzonenart = gleitzonenartbestimmen(l);
    hauptspaltevorgeben(l);
    hauptspalteentscheiden(l);
    kurzspalteentscheiden(l);
    erstenminijobentscheiden(l);
    spätereminijobsentscheiden(l);
    steuerzeileentscheiden(l);
    // The result is a member of a local object, which a plain return would copy, hence the
    // explicit move.
    return std::move(l.e);
}

} // namespace

Svfall svfallbilden(const Monatsrechnung& r, const Jahresparameter& p, int arbeitsjahr) {
    Svfall f;
    f.arbeitsjahr = arbeitsjahr;
    f.monatsindex = std::clamp<int>(r.zeilenauswahl[20], 0, 12);
    f.z33 = r.zeilenauswahl[33];
    f.z37 = r.zeilenauswahl[37];
    f.z46 = r.zeilenauswahl[46];
    // The annual view, index 12, has no rates of its own and reads those of index 11; the stored
    // month index stays 12.
    const int monat = std::min(f.monatsindex, 11);
    for (int k = 0; k < Jahresparameter::kassenanzahl; ++k)
        f.kvsätze[static_cast<std::size_t>(k)] = p.kassensatz(0, monat, k);
    return f;
}

Sventscheidung svzentrum(const Svblatt& blatt, const Svfall& fall) {
    // A rule that clears the main pay (an exempt main job, none at all) changes what the columns
    // decided before it read; deciding the cleared sheet once more gives what the window shows from
    // then on, so the columns never show a decision for a pay that is no longer there.
    Sventscheidung e = entscheiden(blatt, fall);
    // The second run starts from a fresh Svlauf, so no option or control state of the first one
    // survives. With type 11 and a pay of 1000, the first run derives W from 1000, the second from
    // 0.
    if (!(e.blatt == blatt)) e = entscheiden(e.blatt, fall);
    return e;
}

} // namespace verdanto

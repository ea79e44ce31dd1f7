#include "lines/zeilenhandler.h"

#include "basis/textfeld.h"
#include "lines/zeilensetzen.h"

#include "basis/auswahl.h"
#include "basis/meldungen.h"
#include "basis/zahlfehler.h"
#include "basis/zahlrunden.h"
#include "calc/kleinesetzer.h"
#include "calc/kvsatzwahl.h"
#include "calc/stufe.h"
#include "calc/stufentabellen.h"
#include "calc/zeilentexte.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/ostgebiet.h"
#include "deductions/steuermerkmale.h"
#include "deductions/zusatzversorgung.h"
#include "lines/atvanteil.h"
#include "lines/atzbruspalte.h"
#include "lines/atzkategorienspalte.h"
#include "lines/besoldungsgruppen.h"
#include "lines/bildschirmtabellen.h"

#include <algorithm>
#include <string>

namespace verdanto {

namespace {

constexpr std::int16_t gesetzt = -1;
constexpr std::int32_t hundertprozent = 10000000; // 100 hours, days or percent x 100000

// Insurers with rates of their own (33 the private insurer and 35 "none" have none).
bool kassemitsätzen(int kasse) {
    return zwischen(kasse, 0, 32) || kasse == 34;
}

// Civil servants (relations 0..5) and those of other employers (7) are not in the statutory health
// insurance: they have no collecting insurer, and an insurer never sets their health rate.
bool ohnegesetzlichekv(int dienstverhältnis) {
    return zwischen(dienstverhältnis, 0, 5) || dienstverhältnis == 7;
}

// The employees' relations whose insurer is the area's own (the state's AOK) unless they chose
// another.
bool mitlandeskasse(int dienstverhältnis) {
    return dienstverhältnis == 6 || zwischen(dienstverhältnis, 8, 25) || dienstverhältnis == 27;
}

// The fund of the case's area, relation and group, as the recalculation of all cases sets it too.
void zvkvorgabensetzen(Monatslauf& l) {
    zvkvorgabensetzen(l.rechnung(), l.parameter().kassen, l.arbeitsjahr());
}

bool atzphase(int option22) {
    return option22 == 2 || option22 == 3;
}
bool aufstockungsphase(int option34) {
    return option34 == 8 || option34 == 9;
}

// The civil servants' net of the month set up so far; the calculation that follows the input runs it
// again on the month's own figures, and an amount beyond the money range stops that one.
void atznettovorab(Monatslauf& l) {
    try {
        l.dienste.atznettoberechnen(l);
    } catch (const Rechenfehler&) {
    }
}

// Child allowances on the tax card show that the employee has a child, and a parent owes no surcharge
// of the childless on the care insurance (§ 55 Abs. 3 Satz 1 und 2 SGB XI): line 26 keeps the
// health insurer's additional contribution only. No allowance shows nothing either way (parents of
// children who no longer count stay parents), so line 26 stays then; so does an amount the user
// typed for both parts together.
void kinderlosenzuschlagprüfen(Monatslauf& l) {
    const auto teile = steuerklasseaufteilen(l.wahl(33));
    if (!teile || teile->second <= 0) return;
    switch (l.wahl(26)) {
    case 2: // surcharge of the childless
    case 5: // the same as typed
        setze(l, 26, 0);
        break;
    case 3: // additional contribution and surcharge
        setze(l, 26, 1);
        break;
    default:
        break;
    }
}

// Line 37 from the insurer's rate of the month shown; a rate the list lacks leaves line 37 as it is.
bool kvsatzsetzen(Monatslauf& l, int kasse, bool ermäßigt) {
    const auto eintrag = kvsatzeintrag(l.parameter(), l.monatsindex(), kasse, ermäßigt, false);
    if (!eintrag) return false;
    setze(l, 37, *eintrag);
    return true;
}

// Line 37 holds a rate of an insurer (entries 0..121), not one of the fixed kinds from 122 on.
bool kvsatzart(int option37) {
    return zwischen(option37, 0, 121);
}

// The rate of line 37 on a change of area: the rate of the case's insurer, or of the area's own
// where the case names none with rates. The kind stays: a contribution or a subsidy (the odd entry),
// the reduced rate of a release phase, the subsidy to a voluntary statutory insurance (12); the
// private insurer's is a subsidy.
void kvsatzgebietsetzen(Monatslauf& l) {
    const int kasse = l.wahl(46);
    const int art = l.wahl(52);
    const bool zuschuss = l.wahl(37) % 2 == 1 || kasse == 33;
    const bool ermäßigt = art == 10 || art == 11;
    const auto eintrag = kvsatzeintrag(l.parameter(), l.monatsindex(),
                                       kassemitsätzen(kasse) ? kasse : l.land(), ermäßigt, zuschuss);
    if (!eintrag) return;
    setze(l, 37, *eintrag);
    if (art == 0 || art == 1) setze(l, 52, zuschuss ? 1 : 0);
    if (ermäßigt) setze(l, 52, zuschuss ? 11 : 10);
    setze(l, 53, kvhälfte(*eintrag));
}

// Line 38 on a change of area: Saxony's care insurance has shares of its own (2 and 3 for 0 and 1);
// the other kinds do not depend on the area.
void pflegeversicherunggebietsetzen(Monatslauf& l) {
    const int pv = l.wahl(38);
    const bool sachsen = l.land() == 13;
    if (pv == 0 || pv == 2) setze(l, 38, sachsen ? 2 : 0);
    if (pv == 1 || pv == 3) setze(l, 38, sachsen ? 3 : 1);
}

// Hours x 100 of the regular week by relation (and group for relation 15): the table of the
// weekly-hours defaults, or none for relations without one.
std::optional<int> wochenstundentabelle(int r, int g) {
    if (zwischen(r, 0, 5)) return 0;
    if (zwischen(r, 6, 8) || zwischen(r, 18, 21) || zwischen(r, 24, 27)) return 11;
    switch (r) {
    case 10:
        return 1;
    case 11:
        return 2;
    case 12:
        return 3;
    case 13:
        return 4;
    case 14:
        return 6;
    case 15:
        return (zwischen(g, 0, 3) || zwischen(g, 8, 11)) ? 7 : 8;
    case 16:
    case 17:
        return 5;
    case 22:
    case 23:
        return 9;
    default:
        return std::nullopt;
    }
}

// Line 33 moves with the family allowance of line 8: single block 0..8, class II 9..20, married
// class III-like blocks 21..33 and 34..46.
void steuertabellemitkindern(Monatslauf& l, int kinder, bool nurzählkinder) {
    const int t = l.wahl(33);
    if (nurzählkinder) {
        setze(l, 33, 8 + 2 * kinder);
        return;
    }
    if (zwischen(t, 0, 8) || zwischen(t, 21, 33))
        setze(l, 33, 21 + 2 * kinder);
    else if (zwischen(t, 9, 20))
        setze(l, 33, 8 + 2 * kinder);
    else if (zwischen(t, 34, 46))
        setze(l, 33, 34 + 2 * kinder);
}

} // namespace

void Handlerdienste::stufeermitteln(Monatslauf& lauf) {
    verdanto::stufeermitteln(lauf);
}

void Handlerdienste::kirchensteuersatzholen(Monatslauf& lauf) {
    verdanto::kirchensteuersatzholen(lauf.rechnung(), lauf.parameter(), lauf.stand.schalter.atzrechenschritt,
                                     lauf.stand.merkmale);
}

void Handlerdienste::atzbruspaltesetzen(Monatslauf& lauf) {
    verdanto::atzbruspaltesetzen(lauf.rechnung(), lauf.arbeitsjahr());
}

void Handlerdienste::atzbeamtenspaltesetzen(Monatslauf& lauf, bool phaseneintritt) {
    verdanto::atzbeamtenspaltesetzen(lauf, phaseneintritt);
}

void Handlerdienste::zvksätzeermitteln(Monatslauf& lauf, int kasse) {
    verdanto::zvksätzeermitteln(lauf.rechnung(), kasse, lauf.parameter().kassen, lauf.arbeitsjahr(), 25);
}

int kvhälfte(int kvsatz) {
    return kvsatz % 2 == 0 ? kvsatz / 2 : kvsatz / 2 + 1;
}

Programmzeilenhandler::Programmzeilenhandler(Meldungen& meldungen)
    : meldungen_(meldungen), dienste_(eigenedienste_) {}

Programmzeilenhandler::Programmzeilenhandler(Meldungen& meldungen, Handlerdienste& dienste)
    : meldungen_(meldungen), dienste_(dienste) {}

void Programmzeilenhandler::melden(const std::string& text, const std::string& titel) {
    if (meldungenan_) meldungen_.meldung(text, Knoepfe::ok, Symbol::keins, titel);
}

void Programmzeilenhandler::datumsartübernehmen(Monatslauf& l) {
    if (l.wahl(4) == 4 && l.wahl(5) < 2) dienste_.stufeermitteln(l);
}

// A civil servant is free of the statutory health, care, pension and unemployment insurance: no
// pay line is liable to the contributions, no extra of line 26 is owed and there is no collecting
// insurer (35 "keine"), so no insurer of an earlier relation or area sets a statutory rate. A
// voluntary insurance is chosen on the lines afterwards.
void Programmzeilenhandler::beamtenversicherungvorbelegen(Monatslauf& l) {
    Monatsrechnung& m = l.rechnung();
    for (int k = 7; k <= 19; ++k)
        spalte(m.sozspalte, k) = 0;
    setze(l, 46, 35);
    setze(l, 37, 123);
    setze(l, 52, 3);
    setze(l, 53, 0);
    setze(l, 38, 4);
    setze(l, 39, 1);
    setze(l, 40, 2);
    setze(l, 26, 0);
}

void Programmzeilenhandler::bundeslandübernehmen(Monatslauf& l, int altesgebiet) {
    Monatsrechnung& m = l.rechnung();
    const int s = l.land();
    int r = l.dienstverhältnis();
    // The flag follows the area for every relation, as the month load sets it.
    m.ostgebiet = ostgebietvon(s);
    // The area the case already has: what the clerk chose stays, in the month and the carry alike.
    if (s == altesgebiet) return;
    // The federal areas have no employees of an agreement: the case becomes a civil servant of the
    // federal order A.
    const bool neuerbeamter = (s == 3 || s == 17) && zwischen(r, 10, 27);
    if (neuerbeamter) {
        setze(l, 4, 0);
        setze(l, 6, 1);
        setze(l, 7, 0);
        setze(l, 8, 0);
        setze(l, 9, 0);
        r = 0;
        beamtenversicherungvorbelegen(l);
    }
    if (r == 0) besoldungsgruppeumziehen(l, altesgebiet, neuerbeamter);
    // A civil servant whose line 37 still holds an insurer's rate has it from an earlier relation: he
    // takes the civil servants' insurance lines. A voluntary insurance chosen for him stays.
    if (ohnegesetzlichekv(r) && kassemitsätzen(l.wahl(46)) && kvsatzart(l.wahl(37)))
        beamtenversicherungvorbelegen(l);
    dienste_.kirchensteuersatzholen(l);
    // The relations that the choice of the relation gives the area's own insurer take it here too
    // (those of the AOK, the church agreements and the small jobs of an insured kind included), so
    // that the insurer does not depend on which of the two was chosen last; an insurer of their own
    // (17 and above) stays.
    if ((mitlandeskasse(r) || r == 26) && l.wahl(46) < 17) setze(l, 46, s);
    // Only a rate of an insurer moves with the area; a fixed kind of line 52 (a small job's flat
    // rates, the transition zone, the exempt, an amount typed) is the case's own.
    if (!ohnegesetzlichekv(r) && kvsatzart(l.wahl(37))) kvsatzgebietsetzen(l);
    zeile36vorbelegen(m);
    if (r > 7 && s == 6) {
        spalte(m.zvkspalte, 15) = gesetzt;
    } else if (r > 7 && altesgebiet == 6 && l.wahl(15) != 2) {
        // Hamburg's overtime pay counts for its pension scheme; elsewhere it does not (a maternity
        // amount, option 2, keeps the flag it sets itself).
        spalte(m.zvkspalte, 15) = 0;
    }
    // The fund of an area goes with it; the fund of a church agreement or a small job is the clerk's
    // choice, and a civil servant's provision does not depend on the area.
    if (neuerbeamter || zvkvomgebiet(r)) zvkvorgabensetzen(l);
    if (r > 7) pflegeversicherunggebietsetzen(l);
    regelarbeitszeitsetzen(l);
    if (r == 20) setze(l, 10, m.ostgebiet == 1 ? 2 : 3);
}

void Programmzeilenhandler::besoldungsgruppeumziehen(Monatslauf& l, int altesgebiet, bool neuerbeamter) {
    const int s = l.land();
    const Fallmonat zeit{l.arbeitsjahr(), l.monatsindex()};
    const int erste = erstebesoldungsgruppe(s, zeit);
    // The date kinds 0 and 1 are the areas' presets; 2 and 3 are chosen.
    if (neuerbeamter || l.wahl(1) == (altesgebiet == 1 ? 1 : 0)) setze(l, 1, s == 1 ? 1 : 0);
    if (neuerbeamter) {
        setze(l, 5, erste);
        return;
    }
    // A group chosen by hand stays where the new area's list names it, perhaps under another option;
    // the old area's preset becomes the new one's.
    const int gruppe = l.wahl(5);
    if (gruppe != erstebesoldungsgruppe(altesgebiet, zeit)) {
        const auto& katalog = l.zustand.dateien.jahrestextdatei;
        const auto gleiche = gleichebesoldungsgruppe(besoldungsgruppena(altesgebiet, zeit, katalog), gruppe,
                                                     besoldungsgruppena(s, zeit, katalog), erste);
        if (gleiche) {
            setze(l, 5, *gleiche);
            return;
        }
    }
    if (gruppe == erste) return;
    // Another group: it starts from its first title, with the allowances of its own, as when chosen.
    setze(l, 5, erste);
    setze(l, 6, 1);
    gruppeübernehmen(l);
}

void Programmzeilenhandler::stufenverkürzungübernehmen(Monatslauf& l) {
    const int r = l.dienstverhältnis();
    if (zwischen(r, 10, 24)) {
        if (istleer(l.rechnung().stufendatum)) {
            setze(l, 3, 0);
            melden("Eine Stufenkürzung oder -verlängerung benötigt ein Bezugsdatum in Programmzeile 6",
                   "Einstellungsdatum fehlt");
        }
        dienste_.stufeermitteln(l);
    } else if (zwischen(r, 0, 9) && l.wahl(3) == 1) {
        if (l.wahl(8) == 0) setze(l, 8, 1);
        const int t = l.wahl(33);
        if (zwischen(t, 0, 8))
            setze(l, 33, t + 34);
        else if (zwischen(t, 9, 20))
            setze(l, 33, t + 26);
    }
}

void Programmzeilenhandler::dienstverhältnisübernehmen(Monatslauf& l) {
    Monatsrechnung& m = l.rechnung();
    const int r = l.dienstverhältnis();
    const int s = l.land();
    const int y = l.arbeitsjahr();
    // Without the January tariff file the relation cannot be set up; the input side asks for the
    // tariff tables and puts the previous relation back.
    if (l.zustand.stand.tarifdateifehlt && !zwischen(r, 25, 27)) return;

    m.ostgebiet = ostgebietvon(s);
    if (l.wahl(21) == 3 && r > 3) {
        setze(l, 21, 0);
        setze(l, 22, 0);
    }
    l.zw(52) = l.zw(53) = 0;

    if (r == 26) {
        l.zw(4) = l.zw(5) = l.ew(4) = l.ew(5) = 0;
        for (int k : {5, 7, 8, 9, 10})
            setze(l, k, 0);
        m.stufendatum = std::string(10, ' ');
        setze(l, 11, 11);
        setze(l, 15, 0);
        setze(l, 17, 1);
        setze(l, 18, 7);
        setze(l, 29, 0);
        setze(l, 38, 4);
        setze(l, 39, 2);
        setze(l, 40, 2);
        l.zw(25) = l.ew(25) = 0;
        for (int k = 7; k <= 19; ++k)
            l.zw(k) = 0;
        l.ew(11) = y >= 2013 ? 45000 : 40000; // earnings limit of a small job
        if (l.wahl(33) != 53 && l.wahl(33) != 54) setze(l, 33, 53);
        setze(l, 35, 3);
        setze(l, 36, 8);
        setze(l, 37, 126);
        setze(l, 53, 0); // a flat rate has no employee's half
        setze(l, 46, 34);
        minijobvorgabensetzen(l);
    } else {
        for (int k = 7; k <= 19; ++k)
            setze(l, k, 0);
        dienste_.kirchensteuersatzholen(l);
    }

    if (zwischen(r, 25, 27)) {
        m.aktmonatssatz.dienstalterdatum = std::string(10, ' ');
        m.stufendatum = std::string(10, ' ');
    }
    if (r == 4) m.aktmonatssatz.dienstalterdatum = std::string(10, ' ');
    setze(l, 1, (r == 4 || (r == 0 && s == 1)) ? 1 : 0);

    if (mitlandeskasse(r)) {
        setze(l, 29, 0);
        setze(l, 46, s);
        // The reduced rate of a release phase (line 52 options 10 and 11) stays, whichever insurer
        // the case had before: it follows from the phase (no sick pay), not from the insurer, and the
        // relation change leaves line 22 as it is. Any other kind becomes the general contribution.
        const bool ermäßigt = l.wahl(52) == 10 || l.wahl(52) == 11;
        if (!ermäßigt) setze(l, 52, 0);
        kvsatzsetzen(l, s, ermäßigt);
        setze(l, 53, kvhälfte(l.wahl(37)));
        setze(l, 38, s == 13 ? 2 : 0);
        setze(l, 19, r == 15 ? 0 : 1);
        setze(l, 39, 0);
        setze(l, 40, 0);
        setze(l, 41, 1);
        setze(l, 26, 3);
        kinderlosenzuschlagprüfen(l);
        for (int k = 7; k <= 19; ++k)
            spalte(m.sozspalte, k) = k == 16 ? 0 : gesetzt;
    } else if (r == 7) {
        beamtenversicherungvorbelegen(l);
        setze(l, 29, 1);
        setze(l, 41, 0);
        setze(l, 46, 35);
        l.zw(25) = l.ew(25) = 3500;
    } else if (zwischen(r, 0, 5)) {
        beamtenversicherungvorbelegen(l);
    }

    // A civil servant of order A starts in the first group his area has.
    setze(l, 5, r == 0 ? erstebesoldungsgruppe(s, Fallmonat{y, l.monatsindex()}) : 0);
    const bool egoschlüssel = m.aktmonatssatz.egoteile[0] > 0;
    setze(l, 6, (y > 2011 && (r == 11 || r == 17) && egoschlüssel) ? 0 : 1);
    if (r == 18 || r == 19 || r == 25) setze(l, 6, 0);
    setze(l, 7, r == 4 ? 3 : 0);
    if (r == 3) setze(l, 11, 13);
    if (r == 26) setze(l, 11, 11);

    if (r == 25) {
        setze(l, 1, 0);
        for (int k = 7; k <= 15; ++k)
            setze(l, k, 0);
        setze(l, 17, 1);
        setze(l, 18, 7);
        for (int k = 4; k <= 19; ++k)
            l.zw(k) = l.ew(k) = 0;
    }
    if (r == 20) setze(l, 10, m.ostgebiet == 1 ? 2 : 3);

    vwlnachdatumsetzen(l);
    // Every relation takes the fund of its area and agreement after its group was reset: a civil
    // servant none, with no employee's share; relation 15 the fund of its first group.
    zvkvorgabensetzen(l);
    if (r == 36) setze(l, 8, 0);
    regelarbeitszeitsetzen(l);
    l.ew(1) = l.ew(0);

    // Levies of the employer: insolvency money, sickness (U1) and maternity (U2) expenses.
    Stammsatz& stamm = m.aktstammsatz;
    if (zwischen(r, 0, 5) || zwischen(r, 10, 21))
        stamm.insolvenzgeldpflicht = 0;
    else if (zwischen(r, 6, 9) || zwischen(r, 22, 27))
        stamm.insolvenzgeldpflicht = y >= 2009 ? gesetzt : 0;
    if (zwischen(r, 0, 7)) {
        stamm.u1pflicht = stamm.u2pflicht = 0;
    } else if (zwischen(r, 10, 23)) {
        stamm.u1pflicht = 0;
        stamm.u2pflicht = gesetzt;
    } else if (r == 8 || r == 9 || zwischen(r, 24, 27)) {
        stamm.u1pflicht = stamm.u2pflicht = gesetzt;
    }
    // What the refresh once set when it showed the month belongs to the change itself, so that every
    // month the change reaches holds it and showing a month changes nothing.
    dienstverhältnisfolgensetzen(m);
    if (zwischen(r, 10, 23)) {
        spalte(m.zvkspalte, 17) = gesetzt;
        if (r == 18 || r == 19) setze(l, 1, 1);
    } else if (r == 8 || r == 9 || zwischen(r, 24, 27)) {
        spalte(m.zvkspalte, 17) = 0;
    }
    if (r == 4) setze(l, 1, 1);
    if (r == 27) {
        setze(l, 10, 0);
        for (int k = 7; k <= 19; ++k) {
            l.zw(k) = l.ew(k) = 0;
            m.teilzeitbeträge.at(static_cast<std::size_t>(k - 7)) = Waehrung{};
            m.basisbeträge.at(static_cast<std::size_t>(k - 7)) = Waehrung{};
        }
        l.zw(42) = l.zw(43) = l.zw(44) = 0;
    }
    if (r == 11 && s == 7 && y >= 2010) {
        spalte(m.weispalte, 8) = 0;
        spalte(m.weispalte, 11) = 0;
    }
}

void Programmzeilenhandler::gruppeübernehmen(Monatslauf& l) {
    Monatsrechnung& m = l.rechnung();
    const int r = l.dienstverhältnis();
    const int g = l.wahl(5);
    const int s = l.land();
    setze(l, 1, ((r == 4 && g > 1) || (r == 0 && s == 1)) ? 1 : 0);
    if (r == 26) {
        if (g > 0) {
            setze(l, 33, 0);
            setze(l, 37, 123);
            setze(l, 52, 3);
            setze(l, 38, 4);
            setze(l, 39, 1);
            setze(l, 40, 2);
        } else {
            minijobregelmäßigsetzen(l);
        }
    }
    if (g == 16 && r == 17) setze(l, 29, 2);
    if (r == 15) {
        regelarbeitszeitsetzen(l);
        zvkvorgabensetzen(l); // the physicians' fund follows the group
    }
    if (r == 0 && zwischen(g, 1, 6)) {
        static constexpr int titel[] = {0, 8, 4, 7, 4, 4, 3};
        if (l.wahl(6) == titel[g]) {
            setze(l, 12, 32);
        } else {
            setze(l, 12, 0);
            l.ew(12) = 0;
        }
    }
    if (r == 19 && g > 4 && s == 6) {
        setze(l, 6, 0);
        setze(l, 7, 3);
        m.stufendatum = std::string(10, ' ');
        m.aktmonatssatz.dienstalterdatum = std::string(10, ' ');
    }
    // In the East the municipal and comparable agreements take the fund again from 2008; a case
    // without fund (options 39 and 40) keeps that.
    if (l.arbeitsjahr() >= 2008 && m.ostgebiet == 1 && zwischen(r, 12, 16) && l.wahl(25) < 39)
        zvkvorgabensetzen(l);
}

void Programmzeilenhandler::dienstbezeichnungübernehmen(Monatslauf& l) {
    Monatsrechnung& m = l.rechnung();
    const int r = l.dienstverhältnis();
    const int g = l.wahl(5);
    const int t = l.wahl(6);
    if (r == 19 && g > 4 && l.land() == 6) {
        setze(l, 6, 0);
        setze(l, 7, 4);
    }
    if (r != 0) return;
    auto zulage = [&](int wert) {
        setze(l, 12, wert);
        if (wert == 0) l.ew(12) = 0;
    };
    switch (g) {
    case 0:
        zulage(t == 8 ? 32 : 0);
        break;
    case 1:
        zulage(t == 4 ? 32 : t == 8 ? 88 : 0);
        break;
    case 2:
        zulage(t == 7 ? 32 : t == 11 ? 89 : 0);
        break;
    case 3:
        zulage(t == 4 ? 32 : t == 18 ? 31 : 0);
        break;
    case 4:
        zulage(l.arbeitsjahr() >= 2008 && t == 3 ? 62 : 0);
        break;
    case 5:
        zulage(t == 4 ? 32 : 0);
        break;
    case 6:
        zulage(t == 3 ? 32 : 0);
        break;
    case 7:
        zulage(t == 3 ? 32 : (t == 17 || t == 18) ? 51 : 0);
        break;
    case 8:
        zulage((t == 11 || t == 12 || t == 14 || t == 15) ? 52 : 0);
        break;
    case 9:
        zulage((t == 15 || t == 17) ? 33 : 0);
        break;
    case 14:
        setze(l, 9, t == 2 ? 3 : 0);
        break;
    case 15:
        if (t == 4) {
            setze(l, 9, 3);
            zulage(0);
        } else if (t == 5 || t == 7 || t == 8 || t == 10) {
            setze(l, 9, 3);
            zulage(35);
        } else {
            setze(l, 9, 0);
            zulage(0);
        }
        break;
    default:
        break; // groups 10..13 and above: nothing
    }
    (void)m;
}

void Programmzeilenhandler::stufeübernehmen(Monatslauf& l) {
    Monatsrechnung& m = l.rechnung();
    const int r = l.dienstverhältnis();
    const int s = l.land();
    const int y = l.arbeitsjahr();
    const int monat = l.monatsindex();
    m.aktstammsatz.stufenbeginn = m.stufendatum;
    if (r == 0 || r == 4) {
        if ((s == 3 || s == 17) && ((y == 2009 && monat > 5) || y >= 2010))
            m.aktmonatssatz.dienstalterdatum = m.stufendatum;
        if (s == 14 && y == 2011 && monat > 3 && l.wahl(7) > 7) {
            setze(l, 1, 1);
            stufeausmonatensetzen(l);
        }
    }
    if (r == 26) minijobvorgabensetzen(l);
}

// Sachsen-Anhalt's transition steps: the step from the months of experience since the step date;
// without a usable date the step stays.
void stufeausmonatensetzen(Monatslauf& l) {
    const Monatsrechnung& m = l.rechnung();
    if (const auto e = erfahrungsmonatezählen(m.stufendatum, l.monatsindex(), l.arbeitsjahr()))
        setze(l, 7, stufeausmonatensetzen(*e, l.wahl(7)));
}

namespace {

// An option the month record may hold for the line; anything else keeps the line as it was.
void vorgabesetzen(Monatslauf& l, int zeile, int option) {
    const auto höchst = auswahlhöchstwert(zeile);
    if (option >= 0 && (!höchst || option <= *höchst)) setze(l, zeile, option);
}

// A whole number of a buffer value, nullopt outside the 32-bit range.
std::optional<std::int32_t> ganzzahl(Waehrung w) {
    try {
        return w.clng();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

// The options stand in the change record of the working arrays, which the carry-forward keeps.
void Programmzeilenhandler::svformwerteübernehmen(Monatslauf& l) {
    const auto& v = l.rechnung().änderung.zeilenvorgaben;
    constexpr std::array<int, 7> zeilen{33, 35, 36, 37, 38, 39, 40};
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        vorgabesetzen(l, zeilen[i], v[i + 1]);
}

void Programmzeilenhandler::svbeträgeübernehmen(Monatslauf& l) {
    auto& p = l.stand.rechenpuffer;
    auto& mrw = l.rechnung().monatsrechenwerte;
    for (std::size_t k = 0; k <= 3; ++k)
        if (const auto c = ganzzahl(p[k])) mrw[k] = *c;
    for (int zeile = 37; zeile <= 40; ++zeile) {
        const auto i = static_cast<std::size_t>(zeile - 33);
        if (const auto c = ganzzahl(p[i])) l.ew(zeile) = l.zw(zeile) = *c;
        if (const auto o = ganzzahl(p[i + 4])) vorgabesetzen(l, zeile, *o);
    }
}

void Programmzeilenhandler::familienzuschlagübernehmen(Monatslauf& l) {
    const int r = l.dienstverhältnis();
    const int f = l.wahl(8);
    if (r < 5) {
        if (zwischen(f, 2, 7))
            setze(l, 17, f - 1);
        else if (zwischen(f, 8, 13))
            setze(l, 17, f - 7);
        else if (f == 0 || f == 1 || f == 14)
            setze(l, 17, 0);
    }
    if (zwischen(r, 0, 5)) {
        auto anheben = [&](int n) {
            if (l.wahl(17) < 7) setze(l, 17, n);
            setze(l, 18, n);
        };
        const int t = l.wahl(33);
        if (f == 0) {
            setze(l, 3, 0);
            setze(l, 17, 0);
            setze(l, 18, 0);
            if (zwischen(t, 0, 8))
                setze(l, 33, 0);
            else if (zwischen(t, 9, 33))
                setze(l, 33, 21);
            else if (zwischen(t, 34, 46))
                setze(l, 33, 34);
            if (r < 5) setze(l, 50, 0);
            setze(l, 34, 0);
        } else if (f == 1) {
            if (l.wahl(18) < 7) setze(l, 18, 0);
            if (zwischen(t, 0, 8))
                setze(l, 33, 21);
            else if (zwischen(t, 9, 20))
                setze(l, 33, 0);
            else if (zwischen(t, 21, 33))
                setze(l, 33, 21);
            else if (zwischen(t, 34, 46))
                setze(l, 33, 34);
            setze(l, 51, 0);
            setze(l, 34, 0);
        } else if (zwischen(f, 2, 7)) {
            anheben(f - 1);
            steuertabellemitkindern(l, f - 1, false);
            setze(l, 34, f - 1);
        } else if (zwischen(f, 8, 13)) {
            anheben(f - 7);
            steuertabellemitkindern(l, f - 7, true);
            setze(l, 3, 0);
            setze(l, 34, f - 7);
        } else if (f == 14) {
            if (l.wahl(17) < 7) setze(l, 17, 0);
            if (l.wahl(18) < 7) setze(l, 18, 0);
            setze(l, 3, 0);
            setze(l, 33, 0);
            setze(l, 34, 0);
        } else if (f == 15) {
            if (l.wahl(17) < 7) setze(l, 17, 0);
        } else if (f == 16) {
            setze(l, 34, 11);
        }
    }
    if (r == 26) minijobkvsetzen(l);
    const int kinder = l.wahl(34);
    if (zwischen(kinder, 0, 6) && l.wahl(51) < 2 * kinder) setze(l, 51, 2 * kinder);
}

void Programmzeilenhandler::rvpvvorgabensetzen(Monatslauf& l) {
    if (l.dienstverhältnis() != 26) return;
    const int art = l.wahl(7);
    const int post = l.wahl(9);
    if (art == 0 || art == 1 || art == 4) {
        if (post == 0)
            setze(l, 39, 2);
        else if (post == 1)
            setze(l, 39, 3);
    } else if (art == 2) {
        setze(l, 38, 4);
        setze(l, 39, post == 0 ? 2 : 3);
    } else if (art == 3) {
        if (post == 0 || post == 1)
            setze(l, 39, 2);
        else if (post == 2)
            setze(l, 39, 3);
    }
}

void Programmzeilenhandler::zuwendungangleichen(Monatslauf& l) {
    setze(l, 18, l.wahl(17));
}

void Programmzeilenhandler::urlaubsgeldangleichen(Monatslauf& l) {
    setze(l, 17, l.wahl(18));
}

void Programmzeilenhandler::vwlnachdatumsetzen(Monatslauf& l) {
    const std::string& datum = l.rechnung().stufendatum;
    if (l.dienstverhältnis() != 21 || l.wahl(5) >= 9) return;
    if (datum.size() < 10 || datum[2] != '.') return;
    const int jahr = std::atoi(datum.substr(6, 4).c_str());
    if (jahr < 2005)
        setze(l, 10, 2);
    else if (jahr == 2005)
        setze(l, 10, l.monatsindex() >= 9 ? 3 : 2);
    else
        setze(l, 10, 3);
}

std::optional<std::int32_t> Programmzeilenhandler::regelarbeitszeit(Monatslauf& l) {
    if (l.wahl(21) != 0) return hundertprozent;
    const auto tabelle = wochenstundentabelle(l.dienstverhältnis(), l.wahl(5));
    const int s = l.land();
    if (!tabelle || !zwischen(s, 0, 18)) return std::nullopt;
    const auto& stunden = l.parameter().aktvorgabensatz.wochenstunden;
    return stunden.at(Vorgabensatz::wochenstundenindex(s, *tabelle)) * 1000;
}

std::string Programmzeilenhandler::regelarbeitszeitquelle(Monatslauf& l) {
    if (l.wahl(21) != 0) return {};
    const auto tabelle = wochenstundentabelle(l.dienstverhältnis(), l.wahl(5));
    if (!tabelle || !zwischen(*tabelle, 0, wochenstundengruppen - 1)) return {};
    return wochenstundengruppennamen().at(static_cast<std::size_t>(*tabelle));
}

void Programmzeilenhandler::regelarbeitszeitsetzen(Monatslauf& l) {
    // The part-time share survives new regular hours: the own hours follow the regular ones. This
    // holds for every caller, not only for a change of area: new regular hours come from a table of
    // the area, agreement or group, never from the employee's contract, which states the share; the
    // carry-forward repeats the change in later months with the same result.
    const std::int32_t altregel = l.ew(0);
    const std::int32_t alteigen = l.ew(1);
    const auto regel = regelarbeitszeit(l);
    if (!regel) return;
    l.ew(0) = *regel;
    if (altregel > 0 && l.ew(0) != altregel)
        l.ew(1) = clng(static_cast<double>(l.ew(0)) * (static_cast<double>(alteigen) / altregel));
}

void Programmzeilenhandler::minijobvorgabensetzen(Monatslauf& l) {
    const int art = l.wahl(7);
    const int s = l.land();
    if (!zwischen(art, 0, 4)) return;
    setze(l, 8, 0);
    setze(l, 9, 0);
    setze(l, 10, 0);
    switch (art) {
    case 2:
        setze(l, 46, s);
        setze(l, 33, 0);
        setze(l, 35, 0);
        setze(l, 36, 0);
        zeile36vorbelegen(l.rechnung());
        setze(l, 50, 0);
        setze(l, 51, 0);
        setze(l, 37, 129);
        setze(l, 52, 9);
        setze(l, 38, 8);
        setze(l, 39, 9);
        setze(l, 40, 4);
        setze(l, 26, 1);
        break;
    case 3:
        setze(l, 46, s);
        setze(l, 26, 0);
        setze(l, 33, 54);
        setze(l, 50, 9);
        setze(l, 51, 0);
        setze(l, 35, 3);
        setze(l, 36, 8);
        setze(l, 37, 123);
        setze(l, 52, 3);
        setze(l, 38, 4);
        setze(l, 39, 1);
        setze(l, 40, 2);
        break;
    case 4:
        setze(l, 46, s);
        setze(l, 33, 54);
        setze(l, 50, 9);
        setze(l, 51, 0);
        setze(l, 35, 3);
        setze(l, 36, 8);
        kvsatzsetzen(l, s, false);
        setze(l, 53, kvhälfte(l.wahl(37)));
        setze(l, 52, 0);
        setze(l, 38, 0);
        setze(l, 39, 0);
        setze(l, 40, 0);
        setze(l, 26, 1);
        break;
    default: // kinds 0 and 1
        setze(l, 46, 34);
        setze(l, 26, 0);
        setze(l, 33, 0);
        setze(l, 36, 0);
        zeile36vorbelegen(l.rechnung());
        setze(l, 35, 0);
        setze(l, 50, 0);
        setze(l, 51, 0);
        setze(l, 37, 126);
        setze(l, 52, 5);
        setze(l, 38, 4);
        setze(l, 39, l.arbeitsjahr() >= 2013 ? 3 : 2);
        setze(l, 40, 2);
        break;
    }
}

void Programmzeilenhandler::minijobregelmäßigsetzen(Monatslauf& l) {
    const int art = l.wahl(7);
    if (art != 0 && art != 1) {
        // The kinds beside other employments have presets of their own.
        minijobvorgabensetzen(l);
        return;
    }
    if (l.wahl(33) != 53 && l.wahl(33) != 54) setze(l, 33, 0);
    // The employer's flat health contribution of 13 % (§ 249b Satz 1 SGB V since 1 July 2006; the
    // 10 % of option 122 ended in March 2003), none for an employee without statutory insurance.
    minijobkvsetzen(l);
    setze(l, 38, 4);
    setze(l, 39, l.arbeitsjahr() >= 2013 ? 3 : 2); // liable to pension insurance from 2013
    setze(l, 40, 2);
}

void Programmzeilenhandler::minijobkvsetzen(Monatslauf& l) {
    const int art = l.wahl(7);
    if (art != 0 && art != 1) return;
    const bool ohnefamilie = l.wahl(8) == 0;
    setze(l, 37, ohnefamilie ? 126 : 127);
    setze(l, 52, ohnefamilie ? 5 : 6);
    setze(l, 26, 0); // no health or care insurance of the employee in a small job
}

void Programmzeilenhandler::teilzeitübernehmen(Monatslauf& l) {
    const float faktor = l.stand.teilzeitfaktor;
    auto eigenestunden = [&] { l.zw(1) = l.ew(1) = clng(static_cast<double>(l.zw(0)) * faktor); };
    auto zeile23zurücksetzen = [&] {
        if (l.wahl(23) == 1) {
            setze(l, 23, 0);
            l.zw(23) = l.ew(23) = 0;
        }
        l.ew(49) = 0;
    };
    setze(l, 24, 0);
    switch (l.wahl(21)) {
    case 0:
        regelarbeitszeitsetzen(l);
        l.zw(0) = l.ew(0);
        eigenestunden();
        setze(l, 22, 0);
        monatstagesetzen(l.rechnung(), l.arbeitsjahr());
        zeile23zurücksetzen();
        break;
    case 1:
        l.zw(0) = std::min(l.zw(0), std::int32_t{20000000});
        eigenestunden();
        zeile23zurücksetzen();
        break;
    case 2:
        // Percent of normal keeps the part-time share: 50 % part-time stays 50 %.
        l.ew(0) = l.zw(0) = hundertprozent;
        eigenestunden();
        setze(l, 22, 0);
        monatstagesetzen(l.rechnung(), l.arbeitsjahr());
        setze(l, 23, 0);
        l.zw(23) = l.ew(23) = l.ew(49) = 0;
        break;
    default:
        break;
    }
}

void Programmzeilenhandler::altersteilzeitübernehmen(Monatslauf& l) {
    Monatsrechnung& m = l.rechnung();
    const int v = l.wahl(22);
    const int r = l.dienstverhältnis();
    const int kasse = l.wahl(46);
    if (v == 0 || v == 1) {
        if (v == 1) l.zw(2) = l.ew(2) = l.zw(3) = l.ew(3) = hundertprozent;
        dienste_.atzbruspaltesetzen(l);
        if (l.wahl(52) == 10) setze(l, 52, 0);
        if (l.wahl(52) == 11) setze(l, 52, 1);
    } else if (v == 2 || v == 3 || v == 5) {
        // Line 34 holds a top-up phase exactly while the month is in one. Column B and line 34 are
        // set for every relation and before the insurance lines: they read neither those lines nor
        // the share, and line 34 must name the phase whatever the relation (a trainee's too), so that
        // the top-up and the month calculation see the phase chosen here.
        dienste_.atzbeamtenspaltesetzen(l, !aufstockungsphase(l.wahl(34)));
        m.atzanteil = 50;
        if (v == 2) {
            if (kassemitsätzen(kasse)) kvsatzsetzen(l, kasse, false);
            const int art = l.wahl(52);
            if (art == 0 || art == 10) {
                setze(l, 53, l.wahl(37) / 2);
                setze(l, 52, 0);
                setze(l, 38, 0);
            } else if (art == 1 || art == 11) {
                setze(l, 53, l.wahl(37) / 2 + 1);
                setze(l, 52, 1);
                setze(l, 38, 1);
            }
        } else if (v == 3 && r > 5) {
            setze(l, 52, 10);
            setze(l, 38, 0);
            if (kassemitsätzen(kasse) && kvsatzsetzen(l, kasse, true)) setze(l, 53, (l.wahl(37) + 1) / 2);
        }
        if (r < 8) atznettovorab(l);
    } else if (v == 6) {
        setze(l, 52, 10);
        setze(l, 38, 0);
        if (kassemitsätzen(kasse) && kvsatzsetzen(l, kasse, true)) setze(l, 53, (l.wahl(37) + 1) / 2);
    }
}

void Programmzeilenhandler::zusatzversorgungübernehmen(Monatslauf& l) {
    Monatsrechnung& m = l.rechnung();
    const int z = l.wahl(25);
    if (z == 0) {
        if (!atvanteilprüfen(l)) melden(atvanteilunrealistischtext, atvanteilunrealistischtitel);
    } else if (zwischen(z, 1, 3)) {
        l.ew(25) = l.zw(25) = 0;
        setze(l, 41, 0);
        l.ew(41) = l.zw(41) = 0;
    } else if (z == 4) {
        for (int k = 7; k <= 19; ++k)
            spalte(m.sozspalte, k) = spalte(m.zvkspalte, k) = 0;
        l.zw(31) = 0;
        setze(l, 29, 1);
        setze(l, 46, 35);
        setze(l, 41, 0);
    } else if (zwischen(z, 5, 39)) {
        setze(l, 29, 0);
        m.nr63markiert = 0;
        dienste_.zvksätzeermitteln(l, z);
    }
}

void Programmzeilenhandler::bekenntnisübernehmen(Monatslauf& l) {
    if (l.wahl(28) == 6)
        setze(l, 36, 3);
    else
        dienste_.kirchensteuersatzholen(l);
}

void Programmzeilenhandler::steuerklasseübernehmen(Monatslauf& l) {
    if (l.wahl(50) == 1 && l.wahl(51) == 0) setze(l, 51, 2);
    const int t = l.wahl(33);
    if (t == 49 || t == 50) {
        setze(l, 35, 2);
        setze(l, 36, 4);
    } else if (t < 49) {
        setze(l, 35, 0);
        if (l.wahl(36) < 2) dienste_.kirchensteuersatzholen(l);
    }
    kinderlosenzuschlagprüfen(l);
}

void Programmzeilenhandler::kindergeldübernehmen(Monatslauf& l) {
    const int option = l.wahl(34);
    const int r = l.dienstverhältnis();
    if (option != 8 && option != 9) {
        dienste_.atzbruspaltesetzen(l);
        return;
    }
    l.rechnung().atzanteil = 50;
    if (r == 5) return;
    const bool phaseneintritt = !atzphase(l.wahl(22));
    setze(l, 22, option == 8 ? 2 : 3);
    if (zwischen(r, 0, 4) || r == 6 || r == 7) l.dienste.atzfaktorsetzen(l);
    // Column B and the factors for every relation in a phase, the civil servants too: the routine
    // itself keeps their column and takes the factors of line 22 that the net below reads.
    dienste_.atzbeamtenspaltesetzen(l, phaseneintritt);
    if (zwischen(r, 0, 4) || r == 6 || r == 7) atznettovorab(l);
}

void Programmzeilenhandler::krankenversicherungübernehmen(Monatslauf& l) {
    const int k = l.wahl(37);
    const int s = l.land();
    if (k == 0) {
        setze(l, 38, 0);
        setze(l, 39, 0);
        setze(l, 40, 0);
    } else if (zwischen(k, 1, 121)) {
        if (k % 2 == 1) setze(l, 26, 0);
        switch (l.wahl(52)) {
        case 0:
            setze(l, 38, s == 13 ? 2 : 0);
            break;
        case 1:
            setze(l, 38, s == 13 ? 3 : 1);
            break;
        case 2:
            setze(l, 38, 7);
            break;
        case 3:
            setze(l, 38, 4);
            break;
        case 7:
            setze(l, 38, 6);
            break;
        case 8:
            setze(l, 38, 5);
            break;
        case 9:
            setze(l, 38, 8);
            break;
        case 12:
            setze(l, 38, 9);
            break;
        default:
            break;
        }
    } else {
        switch (k) {
        case 123:
            setze(l, 38, 4);
            break;
        case 124:
            setze(l, 38, 6);
            break;
        case 125:
            setze(l, 26, 0);
            setze(l, 38, 5);
            break;
        case 126:
        case 127:
            setze(l, 26, 0); // the small job's flat health contribution is the employer's alone
            break;
        case 128:
            setze(l, 38, 7);
            setze(l, 39, 7);
            setze(l, 40, 3);
            break;
        case 129:
            setze(l, 38, 8);
            setze(l, 39, 9);
            setze(l, 40, 4);
            break;
        default:
            break; // 122
        }
    }
}

void Programmzeilenhandler::krankenkasseübernehmen(Monatslauf& l) {
    // A civil servant's health insurance is chosen on lines 37 and 52 themselves; an insurer named
    // for him gives no statutory rate (the wage tax would count contributions he does not pay).
    if (ohnegesetzlichekv(l.dienstverhältnis())) return;
    const int kasse = l.wahl(46);
    const bool freistellung = l.wahl(22) == 3;
    if (kassemitsätzen(kasse)) kvsatzsetzen(l, kasse, freistellung);
    const int satz = l.wahl(37);
    if (!zwischen(satz, 0, 121)) return; // a fixed kind keeps its contribution kind
    if (kasse == 33) {
        // The private insurer: employer subsidy.
        setze(l, 52, 1);
        setze(l, 38, 1);
        if (satz % 2 == 0) setze(l, 37, satz + 1);
        setze(l, 53, kvhälfte(l.wahl(37)));
        return;
    }
    if (satz % 2 == 0) {
        setze(l, 52, freistellung ? 10 : 0);
        setze(l, 53, satz / 2);
    } else {
        setze(l, 52, freistellung ? 11 : 1);
        setze(l, 53, satz / 2 + 1);
    }
}

} // namespace verdanto

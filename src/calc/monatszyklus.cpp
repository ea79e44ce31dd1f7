#include "calc/monatszyklus.h"

#include "basis/zahlfehler.h"
#include "calc/abzugsrechnung.h"
#include "calc/auszahlungpruefen.h"
#include "calc/festbetraege.h"
#include "calc/kleinesetzer.h"
#include "calc/monatseingaben.h"
#include "calc/monatsergebnisse.h"
#include "calc/schluesselzeilen.h"
#include "calc/sonderzahlungen.h"
#include "calc/zeilenbetraege.h"
#include "calc/zusatzversorgungsaufruf.h"
#include "calc/zvksatzgedaechtnis.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/monatskennung.h"
#include "deductions/steuermerkmale.h"

namespace verdanto {

namespace {

// What an earlier calculation computed is not an input of this one. While the net-to-gross search
// runs, the pay-line amounts 7 to 19 of the month it started from stay (the search skips the pay
// lines and drives the month through line 7 alone).
void ergebnisseleeren(Monatslauf& lauf) {
    Monatsstand& s = lauf.stand;
    // Assigned empty rather than filled: the compiler clears the arrays as blocks of bytes, a fill
    // stores element by element.
    if (!s.schalter.rückrechnung) {
        s.zeilenbeträge = {};
    } else {
        for (std::size_t k = 0; k < s.zeilenbeträge.size(); ++k)
            if (k < 7 || k > 19) s.zeilenbeträge[k] = Waehrung();
    }
    s.steuerrechenwerte = {};
    s.svrechenwerte = {};
    s.zvkrechenwerte = {};
    s.zvkbericht = {};
}

// Steps of the inputs, the tariff pass, the special payments and the pay-line amounts.
void bezügeberechnen(Monatslauf& lauf) {
    // The month is calculated with the rates of its fund, as it is shown.
    zusatzversorgungssätzeholen(lauf);
    verhältnis27bezügeleeren(lauf);
    zusatzbeitragsatzsetzen(lauf);
    eingabenübernehmenmonat(lauf);
    faktorenberechnen(lauf);
    if (lauf.stand.schalter.rückrechnung) {
        bruttosucheübernehmen(lauf);
        return;
    }
    tarifzeilensetzen(lauf);
    eingabezeilensetzen(lauf);
    zulagenzeilensetzen(lauf);
    vwlsetzen(lauf);
    sonderzahlungszeilenleeren(lauf);
    sonderzahlungenverteilen(lauf);
    teilzeitbeträgeberechnen(lauf);
    basisbeträgeberechnen(lauf);
}

void versorgungberechnen(Monatslauf& lauf, const Vormonatsangaben& vormonate) {
    const int option = lauf.wahl(25);
    if (option < 5) {
        versorgungsergebnisseleeren(lauf);
        versorgungswerteleeren(lauf);
        versorgungszeilenleeren(lauf);
    } else if (option <= 38) {
        zusatzversorgungaufrufen(lauf, vormonate);
    } else {
        // 39 and "Keine Zusatzversicherung" (40): no levy, and none of an earlier calculation of
        // the case (another fund, relation or area) is kept in the month.
        zusatzversorgungleeren(lauf);
    }
}

bool hataufstockungstabelle(int r) {
    return r == 10 || r == 12 || r == 13 || r == 14 || r == 16 || r == 18;
}

void altersteilzeitberechnen(Monatslauf& lauf) {
    const int option = lauf.wahl(22);
    const int r = lauf.dienstverhältnis();
    if (option == 2 || option == 3) {
        if (r < 5 || r == 6 || r == 7) {
            lauf.dienste.atznettoberechnen(lauf);
            lauf.dienste.atzfaktorsetzen(lauf);
        } else if (r >= 8) {
            lauf.dienste.tvatzaufstockungberechnen(lauf);
            atzergebnisseübernehmen(lauf);
        }
    } else if (option == 5 || option == 6) {
        atzrentenanteilübernehmen(lauf);
    }
}

void ergebnisseberechnen(Monatslauf& lauf) {
    Monatsstand& s = lauf.stand;
    Monatsrechnung& m = lauf.rechnung();

    freiezeilenvorzeichen(lauf);
    schlüsselsummenbilden(lauf);
    for (int k = 4; k <= 6; ++k)
        m.monatsrechenwerte.at(static_cast<std::size_t>(k)) = 0;

    kirchensteuersatzholen(m, lauf.parameter(), s.schalter.atzrechenschritt, s.merkmale);
    // The stored earlier months of the year, for the annual tax models of the levy and the wage tax.
    const Vormonatsangaben vormonate = vormonatelesen(lauf);
    versorgungberechnen(lauf, vormonate);
    // December's adjustment asks first whether the law allows it for this year.
    if (lauf.monatsindex() == 11 && lauf.wahl(30) == 0)
        s.jahresausgleich.ausschluss = jahresausgleichprüfen(lauf);

    s.schalter.atzrechenschritt = 0;
    geleertemonatssteuernberechnen(lauf, vormonate);
    pauschalsteueroptionenanwenden(lauf);

    if (lauf.wahl(22) >= 5 && hataufstockungstabelle(lauf.dienstverhältnis())) atzaufstockungberechnen(lauf);
    geleertemonatssozialversicherungberechnen(lauf);
    zvanbeitragaufrufen(lauf);

    ergebnisseübernehmen(lauf);
    kindergeldsummensetzen(lauf);
    kindergeldzeilesetzen(lauf);
    altersteilzeitberechnen(lauf);
    auszahlungberechnen(lauf);
    verhältnis27monatleeren(lauf);
    if (!s.schalter.restjahrläuft && !s.schalter.probelauf) lauf.dienste.erläuterungaktualisieren(lauf);
    arbeitgeberpauschalsteuernberechnen(lauf);
}

} // namespace

void monatberechnen(Monatslauf& lauf) {
    lauf.stand.rechenfehler = false;
    lauf.stand.tariflücken.clear();
    lauf.stand.atzmindestnettofehlt = false;
    lauf.stand.jahresausgleich = {};
    // The annual view (12) is built from the annual sums, not calculated.
    const int monat = lauf.monatsindex();
    if (monat < 0 || monat > 11) return;
    const Jahresvorgang vorgang(lauf.zustand.dateien, fallvorgangsname("Die Berechnung", lauf.zustand.stand));
    const Monatsvorrat vorrat(lauf.stand.gespeichertemonate);
    // A case stored before its month marks were kept gets them now.
    monatskennungergänzen(lauf.rechnung());
    try {
        ergebnisseleeren(lauf);
        bezügeberechnen(lauf);
        ergebnisseberechnen(lauf);
    } catch (const Rechenfehler&) {
        // An amount outside the data model: the month is not stored (the store is the last step).
        lauf.stand.rechenfehler = true;
        return;
    }
    // A payout beyond the program's range is never stored: the month on file stays as it was. Nor is
    // a trial: it shows what the month would be, the case stays as it is.
    const Rechenschalter& schalter = lauf.stand.schalter;
    if (!schalter.rückrechnung && !schalter.probelauf && !auszahlungaußerhalb(lauf.rechnung())) {
        fallmonatspeichern(lauf.zustand);
        // A calculation this one runs inside must not take the month stored here for the old one.
        lauf.stand.gespeichertemonate.vergessen();
    }
}

} // namespace verdanto

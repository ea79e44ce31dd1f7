#pragma once
// One run of the tariff lookup: the inputs it reads, the arrays it writes and the rows it reads,
// shared by the steps of the lookup. Short names follow the rules of the lookup: Z(i) the option of
// line i, ZW(i) and EW(i) the computed and entered amount of line i, TW(c) column c of the row taken
// over last, r the relation, g the pay group, s the step, m the month index.

#include "basis/zahlrunden.h"
#include "casefiles/monatsrechnung.h"
#include "tariffs/tarifangaben.h"
#include "tariffs/tarifdateien.h"
#include "tariffs/tarifrunden.h"
#include "tariffs/tarifstand.h"

#include <cstdint>

namespace verdanto {

struct Tariflauf {
    Tariflauf(Monatsrechnung& rechnung, Tarifstand& stand, const Tarifjahr& tarife,
              const Tarifangaben& angaben);

    Monatsrechnung& mr;
    Tarifstand& stand;
    const Tarifjahr& tarife;
    const Tarifangaben& angaben;

    int bereich; // tariff area, line 2
    int r;       // employment relation, line 4
    int g;       // pay group, line 5
    int s;       // step, line 7
    int m;       // month index 0..11
    int jahr;
    // Line 7 holds a step column of a pay row (not an entered amount, not left as it was).
    bool grundgehaltausspalte = false;
    int grundgehaltspalte = -1; // the column it holds

    // Option of line i; 0 for an index outside the array. Inline: the lookup reads lines by the dozen
    // every month.
    int Z(int i) const { return imfeld(mr.zeilenauswahl, i) ? mr.zeilenauswahl[platz(i)] : 0; }
    std::int32_t ZW(int i) const { return imfeld(mr.zeilenwerte, i) ? mr.zeilenwerte[platz(i)] : 0; }
    std::int32_t EW(int i) const { return imfeld(mr.eingabewerte, i) ? mr.eingabewerte[platz(i)] : 0; }
    void setzeZW(int i, std::int64_t betrag) {
        if (imfeld(mr.zeilenwerte, i)) mr.zeilenwerte[platz(i)] = auf32(betrag);
    }
    void setzeEW(int i, std::int64_t betrag) {
        if (imfeld(mr.eingabewerte, i)) mr.eingabewerte[platz(i)] = auf32(betrag);
    }
    void setzeZ(int i, int option) {
        if (imfeld(mr.zeilenauswahl, i)) mr.zeilenauswahl[platz(i)] = static_cast<std::int16_t>(option);
    }
    std::int32_t TW(int spalte) const { return tarifspalte(stand.tarifwerte, spalte); }

    // The month needs an amount that its row does not hold.
    void lückevermerken(int zeile, int stufe, bool gibtesnicht = false) {
        stand.lücken.push_back({zeile, stufe, gibtesnicht});
    }

    // Reads row `nummer` of the month in use into the buffer.
    void zeilelesen(std::int64_t nummer);
    // Reads it and takes it over (title correction included).
    void zeileübernehmen(std::int64_t nummer);
    std::int64_t bereichszeile(int zeileimbereich) const {
        return static_cast<std::int64_t>(bereich) * tarifzeilenjebereich + zeileimbereich;
    }

    // The case's vested amount for line L (8..14); 100001 cents and above count as 0.
    std::int32_t besitzstand(int zeile) const;
    // An amount times the table share, rounded to the cent.
    std::int64_t malanteil(std::int64_t betrag) const {
        return tabellenanteilrunden(betrag, mr.tabellenanteil);
    }

private:
    template <class Feld> static bool imfeld(const Feld& feld, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < feld.size();
    }
    static std::size_t platz(int i) { return static_cast<std::size_t>(i); }
};

// The steps of the lookup, in the order tarifnachschlagen runs them.
void zulagenzeilennachschlagen(Tariflauf& lauf);    // lines 12 to 14
void stufenbetragnachschlagen(Tariflauf& lauf);     // line 7 by relation
void eingabegruppenübernehmen(Tariflauf& lauf);     // line 7 of the "as entered" pay groups
void familienzuschlagnachschlagen(Tariflauf& lauf); // line 8
void stellenzulagenachschlagen(Tariflauf& lauf);    // line 9
void leistungszulagenachschlagen(Tariflauf& lauf);  // line 11
void jahresfaktorenanwenden(Tariflauf& lauf);
void tabellenanteilanwenden(Tariflauf& lauf);

// Named helpers of those steps.
void stufenbetragholen(Tariflauf& lauf);
void stellenzulagesetzen(Tariflauf& lauf);
void zulagenbetragholen(Tariflauf& lauf, int zeile);
void leistungszulageausstufe2(Tariflauf& lauf);
void leistungszulageauswzeilen(Tariflauf& lauf);

// The doctors' step (relation 15) from which the amount is entered, by pay group, year and month
// index: the entered-amount entry of their step list. 0 above group 18, negative below group 0.
int ärztestufe(int gruppe, int jahr, int monatsindex);

} // namespace verdanto

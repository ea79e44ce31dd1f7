#pragma once
// One run of the liability decision and its rule procedures: each writes fixed options into the cells
// of one column and shows or hides a few controls. Used by svzentrum alone.

#include "insurance/svgrenzen.h"
#include "insurance/svzentrum.h"

namespace verdanto {

namespace svtext {
inline constexpr const char* minijobverzicht = "Verzicht auf die Beitrags- Befreiung in der RV";
inline constexpr const char* zonenaufstockung = "AN zahlt auch in der Gleitzone die vollen RV-Beiträge";
} // namespace svtext

class Svlauf {
public:
    Svlauf(const Svblatt& blatt, const Svfall& fall);

    Sventscheidung e;
    const Svfall& f;
    const Svgrenzen g;

    Waehrung H() const { return e.blatt.hauptentgelt; }
    Waehrung M1() const { return e.monatsdurchschnitt[0]; }
    Waehrung M2() const { return e.monatsdurchschnitt[1]; }
    Waehrung W() const { return e.gleitzonenentgelt; }
    int n() const { return e.gleitzonenart; }
    int hauptart() const { return e.blatt.hauptart; }

    // Cells: T (row 36, line 33), K (37), P (38), R (39), A (40) of a column.
    void setzen(int spalte, int zeile, int option) {
        e.svergebnis.zelle(spalte, zeile) = static_cast<std::int16_t>(option);
    }
    void T(int spalte, int o) { setzen(spalte, 36, o); }
    void K(int spalte, int o) { setzen(spalte, 37, o); }
    void P(int spalte, int o) { setzen(spalte, 38, o); }
    void R(int spalte, int o) { setzen(spalte, 39, o); }
    void A(int spalte, int o) { setzen(spalte, 40, o); }
    int zelle(int spalte, int zeile) const { return e.svergebnis.zelle(spalte, zeile); }

    // The case's own tax option where it is a regular class with allowances (0..46), else 0.
    int eigenesteuer() const { return f.z33 <= 46 ? f.z33 : 0; }
    // The main pay cleared (and shown as 0).
    void hauptentgeltleeren() { e.blatt.hauptentgelt = Waehrung{}; }

    // The entry of line 37's list for the general rate of the case's fund, as contribution or as
    // employer subsidy; nullopt when the list has no entry for the rate.
    std::optional<int> kasseneintrag(bool zuschuss) const;

    // Main-job column.
    void HBbefreit();
    void HBmini();
    void Gleitzone();
    void HBNormal();
    // KV and PV of column `spalte` from the case's health fund.
    void kvbeitragholen(int spalte);
    // Short-term column.
    void kurzfristig();
    void pflichtig();
    // First mini-job column (and the later ones through the shared forms).
    void GB1keineHB();
    void GB1Mini() { minijob(svspalte::mini1); }
    void GB1Gleit1() { gleit1(svspalte::mini1); }
    void GB1Gleit2() { gleit2(svspalte::mini1); }
    void GB1Normal();
    void GB2Mini();
    void GB2Gleit1() { gleit1(svspalte::mini2); }
    void GB2Gleit2() { gleit2(svspalte::mini2); }
    void GB2Normal();

    // The pension option in the transition zone: the topped-up one only while the employee may
    // still waive the reduced contribution.
    int zonenrv(bool aufgestockt, int normal, int aufstockung) const {
        return aufgestockt && g.rvaufstockung ? aufstockung : normal;
    }

private:
    // KV and RV of a mini-job column by the mini-job table; P 4, A 2.
    void minijob(int spalte);
    void gleit1(int spalte);
    void gleit2(int spalte);
    void normal(int spalte);
    void rentnerregel(int spalte);
};

} // namespace verdanto

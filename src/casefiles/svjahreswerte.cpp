#include "casefiles/jahresvorgaben.h"

#include "casefiles/programmjahre.h"

namespace verdanto {

namespace {

struct Svwerte {
    Waehrung pvsatz, rvsatz, avsatz;  // employee halves, percent
    float bbgkvpv;                    // health and care ceiling, West = East, cents
    float bbgrvwest, bbgrvost;        // pension and unemployment ceiling, cents
    float geringverdiener;            // cents
    float zusatzbeitrag, pvkinderlos; // percent
};

Waehrung prozent(const char* text) {
    return *Waehrung::vontext(text);
}

Svwerte svwerte(int jahr) {
    switch (jahr) {
    case programmjahr1:
        return {prozent("1.175"), prozent("9.35"), prozent("1.5"), 423750, 620000,
                540000,           45000,           1.1f,           0.25f};
    case programmjahr2:
        return {prozent("1.275"), prozent("9.35"), prozent("1.5"), 435000, 635000,
                570000,           45000,           1.1f,           0.25f};
    case programmjahr3:
        return {prozent("1.275"), prozent("9.3"), prozent("1.5"), 442500, 650000, 580000, 45000, 1.0f, 0.25f};
    case programmjahr4:
        return {
            prozent("1.525"), prozent("9.3"), prozent("1.25"), 453750, 670000, 615000, 45000, 0.9f, 0.25f};
    default:
        // 2020 with its own official figures: unemployment 2.4 %, care 3.05 %, pension 18.6 %,
        // average additional contribution 1.1 %, ceilings 4,687.50 / 6,900 / 6,450 euros.
        return {prozent("1.525"), prozent("9.3"), prozent("1.2"), 468750, 690000, 645000, 45000, 1.1f, 0.25f};
    }
}

} // namespace

void svjahreswertevorgeben(Jahresparameter& p, int jahr) {
    if (!istprogrammjahr(jahr)) return;
    const Svwerte w = svwerte(jahr);
    p.pvsatz = w.pvsatz;
    p.rvsatz = w.rvsatz;
    p.avsatz = w.avsatz;
    p.bbgkv = {w.bbgkvpv, w.bbgkvpv};
    p.bbgpv = {w.bbgkvpv, w.bbgkvpv};
    p.bbgrv = {w.bbgrvwest, w.bbgrvost};
    p.bbgalv = {w.bbgrvwest, w.bbgrvost};
    p.geringverdienergrenze = {w.geringverdiener, w.geringverdiener};
    p.zusatzbeitragsatz = w.zusatzbeitrag;
    p.pvkinderlosensatz = w.pvkinderlos;
}

int jahresarbeitsentgeltgrenze(int jahr, bool bereitsversicherungsfrei) {
    switch (jahr) {
    case programmjahr1:
        return bereitsversicherungsfrei ? 50850 : 56250;
    case programmjahr2:
        return bereitsversicherungsfrei ? 52200 : 57600;
    case programmjahr3:
        return bereitsversicherungsfrei ? 53100 : 59400;
    case programmjahr4:
        return bereitsversicherungsfrei ? 54450 : 60750;
    case programmjahr5:
        return bereitsversicherungsfrei ? 56250 : 62550;
    default:
        return 0;
    }
}

} // namespace verdanto

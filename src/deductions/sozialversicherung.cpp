#include "deductions/sozialversicherung.h"

#include "basis/auswahl.h"
#include "basis/zahlfehler.h"
#include "deductions/sozialversicherunglauf.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

namespace verdanto {

namespace {

std::int32_t auf32(std::int64_t wert) {
    if (wert > INT32_MAX || wert < INT32_MIN) throw Ueberlauf();
    return static_cast<std::int32_t>(wert);
}

// Pay liable to social insurance of the current month (elements 1..6, 27..29).
void entgeltberechnen(Svlauf& l) {
    const Svschlüsselsummen& s = l.e.schlüssel;
    l.sv(1) = centgerade(l.zb[22]);
    // A line of 0 (most of them) changes no sum: whole cents less 0 round to themselves.
    for (int zeile = 7; zeile <= 19; ++zeile) {
        const Waehrung betrag = l.zb.at(zeile);
        if (betrag != Waehrung() && l.m.sozspalte.at(zeile - 7) == 0)
            l.sv(2) = centgerade(cent(l.sv(2)) - betrag);
    }
    if (static_cast<std::int64_t>(l.sv(1)) + l.sv(2) < 0)
        l.sv(2) = auf32(-static_cast<std::int64_t>(l.sv(1)));
    l.sv(28) = s.pluseinbehaltlaufend;
    l.sv(29) = auf32(static_cast<std::int64_t>(s.minuseinbehaltlaufend) + s.minussachbezuglaufend);
    l.sv(27) = 0;
    for (int zeile = 17; zeile <= 19; ++zeile) {
        const Waehrung betrag = l.zb.at(zeile);
        if (betrag == Waehrung()) continue;
        if (l.m.sozspalte.at(zeile - 7) != 0) l.sv(3) = centgerade(cent(l.sv(3)) - betrag);
        if (l.m.zvkspalte.at(zeile - 7) != 0) l.sv(27) = centgerade(cent(l.sv(27)) + betrag);
    }
    l.sv(3) = auf32(static_cast<std::int64_t>(l.sv(3)) + s.plussachbezugeinmalig + s.minussachbezugeinmalig +
                    s.pluseinbehalteinmalig);
    l.sv(27) = auf32(static_cast<std::int64_t>(l.sv(27)) + s.umlageplussachbezugeinmalig +
                     s.umlageminussachbezugeinmalig + s.umlagepluseinbehalteinmalig +
                     s.umlageminuseinbehalteinmalig);
    l.sv(3) = std::min(l.sv(3), 0);
    l.sv(27) = std::max(l.sv(27), 0);

    // The part of the supplementary-pension levy that falls on the one-off pay.
    if (l.e.zvkentgelt > 0) {
        l.sv(27) = centgerade(-(static_cast<double>(l.e.zvkumlage) / l.e.zvkentgelt) * l.sv(27));
        if (l.sv(3) == 0) l.sv(27) = 0;
        l.sv(27) = std::max(l.sv(27), -l.e.zvksvanteil);
    } else {
        l.sv(27) = 0;
    }
    if (l.e.rückrechnung) {
        l.sv(3) = 0;
        l.sv(27) = 0;
    }
    l.sv(4) = l.e.zvksvanteil;

    // Employee's supplementary-pension contribution paid from the tax-free allowance.
    const int zeile41 = l.wahl(41);
    const bool freibetrag = l.schritt() != 8 && l.m.nr63markiert == -1;
    if (zeile41 == 402) {
        if (freibetrag) l.sv(29) = auf32(static_cast<std::int64_t>(l.sv(29)) + l.zw(41));
    } else if (zeile41 != 401 && zeile41 != 403) {
        if (l.e.zvkkapitalan > Waehrung() && freibetrag)
            l.sv(29) = auf32(static_cast<std::int64_t>(l.sv(29)) + l.zw(41));
    }
    hamburgbeitragberechnen(l);

    l.sv(5) = s.plussachbezuglaufend;
    std::int64_t summe = 0;
    for (int i : {1, 2, 3, 4, 5, 27, 28, 29})
        summe += l.sv(i);
    l.sv(6) = auf32(std::max<std::int64_t>(summe, 0));
}

// Contribution ceilings of the month with the partial-month rule.
void grenzenberechnen(Svlauf& l) {
    const int e = l.m.ostgebiet == 1 ? 1 : 0;
    const bool gekürzt = l.wahl(22) < 1 && l.e.ohnekürzung != 1000;
    const float faktor = gekürzt ? l.e.teilmonatsfaktor : 1.0f;
    const int kvgebiet = l.wahl(2) == 3 ? 0 : e;
    l.r.bbgkvmonat = centgerade(static_cast<double>(faktor * l.j.bbgkv.at(kvgebiet)));
    l.r.bbgrvmonat = centgerade(static_cast<double>(faktor * l.j.bbgrv.at(e)));
}

// Part-time retirement steps 5 and 8: one-off pay counts as current pay, the base rounded to 5 euros.
void atzbasisberechnen(Svlauf& l) {
    if (l.schritt() != 5 && l.schritt() != 8) return;
    l.sv(6) = auf32(static_cast<std::int64_t>(l.sv(6)) - l.sv(3) - l.sv(27));
    l.sv(3) = 0;
    l.sv(27) = 0;
    const std::int64_t betrag = l.sv(6);
    const std::int64_t rest = betrag % 1000;
    std::int64_t gerundet = betrag - rest;
    if (rest >= 750)
        gerundet += 1000;
    else if (rest >= 250)
        gerundet += 500;
    l.r.atz.entgelt = cent(betrag);
    if (l.schritt() == 5) {
        const std::int32_t grenze = centgerade(static_cast<double>(l.j.bbgrv.at(l.m.ostgebiet == 1 ? 1 : 0)));
        gerundet = std::min<std::int64_t>(gerundet, grenze);
        l.r.bbgrvmonat = auf32(gerundet);
    }
    l.r.atz.gerundet = cent(gerundet);
    l.r.atz.zwanzigprozent = cent(gerundet) * Waehrung::vonroh(Waehrung::einheit / 5); // 0.2
}

// Remaining ceilings of earlier months and the one-off pay liable within them.
void einmalzahlungberechnen(Svlauf& l) {
    l.sv(7) = std::min(l.sv(6), l.r.bbgkvmonat);
    l.sv(8) = std::min(l.sv(6), l.r.bbgrvmonat);
    l.sv(12) = 0;
    l.sv(15) = 0;
    const int ebene = l.e.arbeitsebene;
    const int monat = l.monatsindex();
    if (!istein(l.schritt(), {4, 5, 7, 8}) && !l.e.rückrechnung && l.wahl(4) > 8) {
        Stammsatz& s = l.m.aktstammsatz;
        const std::int64_t vorkv = monat == 0 ? s.ungenutztebbgkv.at(ebene) : restbbgkv(s, ebene, monat - 1);
        const std::int64_t vorrv = monat == 0 ? s.ungenutztebbgrv.at(ebene) : restbbgrv(s, ebene, monat - 1);
        l.sv(12) = auf32(static_cast<std::int64_t>(l.r.bbgkvmonat) - l.sv(7) + vorkv);
        l.sv(15) = auf32(static_cast<std::int64_t>(l.r.bbgrvmonat) - l.sv(8) + vorrv);
    }
    if (l.sv(3) < 0) {
        const std::int64_t einmalig =
            static_cast<std::int64_t>(l.e.schlüssel.minuseinbehalteinmalig) - l.sv(3) - l.sv(27);
        l.sv(13) = auf32(std::max<std::int64_t>(std::min<std::int64_t>(einmalig, l.sv(12)), 0));
        l.sv(16) = auf32(std::max<std::int64_t>(std::min<std::int64_t>(einmalig, l.sv(15)), 0));
    }
    if (!(istein(l.wahl(22), {2, 3}) && istein(l.schritt(), {5, 8}))) {
        l.sv(14) = auf32(static_cast<std::int64_t>(l.sv(13)) + l.sv(7));
        l.zb[29] = cent(l.sv(14));
    }
    if (monat < 12) {
        l.r.restbbgkv = auf32(static_cast<std::int64_t>(l.sv(12)) - l.sv(13));
        l.r.restbbgrv = auf32(static_cast<std::int64_t>(l.sv(15)) - l.sv(16));
        l.r.restgrenzenberechnet = true;
    }
}

// Pension and unemployment bases after the care branch.
void rentenbasisberechnen(Svlauf& l) {
    l.sv(22) = l.sv(14);
    l.sv(17) = auf32(static_cast<std::int64_t>(l.sv(16)) + l.sv(8));
    l.mw(28) = l.sv(8);
    l.mw(34) = l.sv(17);
    l.zb[29] = cent(l.sv(17));
    if (l.wahl(22) == 5 && l.e.flexabzug > Waehrung()) {
        l.zb[29] -= l.e.flexabzug;
        l.sv(17) = centgerade(cent(l.sv(17)) - l.e.flexabzug);
    }
}

void zusatzbeiträgeerstmalsberechnen(Svlauf& l) {
    if (l.wahl(38) == 7 || l.wahl(38) == 8) {
        l.r.gleitzone = pflegegleitzonevorausberechnen(l);
        l.r.gleitzoneberechnet = true;
    }
    zusatzbeiträgeberechnen(l);
    if (l.schritt() == 5 || l.schritt() == 6) l.zw(26) = 0;
    if (l.schritt() == 5 || l.schritt() == 6 || l.schritt() == 8) {
        l.zb[26] = Waehrung();
        l.mw(26) = 0;
        l.mw(27) = 0;
    }
}

bool eingabengültig(const Monatsrechnung& m, const Sveingaben& e) {
    const int monat = m.zeilenauswahl[20];
    return monat >= 0 && monat <= 12 && e.arbeitsebene >= 0 && e.arbeitsebene <= 2;
}

void rechnen(Svlauf& l) {
    entgeltberechnen(l);
    grenzenberechnen(l);
    atzbasisberechnen(l);
    einmalzahlungberechnen(l);
    zusatzbeiträgeerstmalsberechnen(l);
    krankenversicherungberechnen(l);
    l.sv(20) = l.sv(14);
    pflegeversicherungberechnen(l);
    rentenbasisberechnen(l);
    rentenversicherungberechnen(l);
    l.sv(24) = l.sv(17);
    l.sv(31) = auf32(static_cast<std::int64_t>(l.sv(16)) + l.sv(8));
    l.zw(61) = l.sv(31);
    arbeitslosenversicherungberechnen(l);
    umlagenberechnen(l);
    l.sv(26) = l.sv(17);
    if (l.wahl(29) == 1) arbeitgeberträgtalleberechnen(l);
}

// What a run writes of the month (see the header), kept to be put back when the run fails half-way:
// a few dozen elements instead of the whole arrays.
struct Svsicherung {
    static constexpr std::array<std::size_t, 10> zeilenwerte{26, 27, 37, 38, 39, 40, 49, 58, 59, 61};
    static constexpr std::array<std::size_t, 4> eingabewerte{33, 37, 38, 39};
    static constexpr std::array<std::size_t, 12> monatsrechenwerte{0, 1, 2, 3, 4, 26, 27, 28, 29, 30, 34, 41};
    static constexpr std::array<std::size_t, 8> beträge{26, 29, 33, 37, 38, 39, 40, 41};

    std::array<std::int32_t, zeilenwerte.size()> zw;
    std::array<std::int32_t, eingabewerte.size()> ew;
    std::array<std::int32_t, monatsrechenwerte.size()> mw;
    std::array<Waehrung, beträge.size()> zb;

    Svsicherung(const Monatsrechnung& m, const Zeilenbeträge& b) {
        for (std::size_t i = 0; i < zeilenwerte.size(); ++i)
            zw[i] = m.zeilenwerte[zeilenwerte[i]];
        for (std::size_t i = 0; i < eingabewerte.size(); ++i)
            ew[i] = m.eingabewerte[eingabewerte[i]];
        for (std::size_t i = 0; i < monatsrechenwerte.size(); ++i)
            mw[i] = m.monatsrechenwerte[monatsrechenwerte[i]];
        for (std::size_t i = 0; i < beträge.size(); ++i)
            zb[i] = b[beträge[i]];
    }
    void zurücklegen(Monatsrechnung& m, Zeilenbeträge& b) const {
        for (std::size_t i = 0; i < zeilenwerte.size(); ++i)
            m.zeilenwerte[zeilenwerte[i]] = zw[i];
        for (std::size_t i = 0; i < eingabewerte.size(); ++i)
            m.eingabewerte[eingabewerte[i]] = ew[i];
        for (std::size_t i = 0; i < monatsrechenwerte.size(); ++i)
            m.monatsrechenwerte[monatsrechenwerte[i]] = mw[i];
        for (std::size_t i = 0; i < beträge.size(); ++i)
            b[beträge[i]] = zb[i];
    }
};

} // namespace

void sozialversicherungberechnen(Monatsrechnung& monat, Zeilenbeträge& zeilenbeträge,
                                 const Sveingaben& eingaben, const Svjahreswerte& jahr,
                                 const Svkassensätze& kasse, Svlaufart lauf, Svlaufbericht& bericht,
                                 Svrechenwerte& werte) {
    if (!eingabengültig(monat, eingaben)) {
        bericht.fehler = true;
        return;
    }
    // A run that fails half-way leaves the month as it was. The run writes the month's line values,
    // inputs and computed values (Svlauf::zw, ew, mw) and the line amounts listed in the header,
    // nothing else of it; only these are kept to be put back (a copy of the whole month with its
    // records would cost more than the run).
    const Svsicherung sicherung(monat, zeilenbeträge);
    Svlauf l{monat, zeilenbeträge, eingaben, jahr, kasse, bericht, werte};
    try {
        rechnen(l);
    } catch (const std::exception&) { // Rechenfehler, or an option that indexes outside a table
        sicherung.zurücklegen(monat, zeilenbeträge);
        // Nothing of the half-done run is reported.
        bericht = Svlaufbericht{};
        bericht.fehler = true;
        werte = {};
        return;
    }
    if (lauf == Svlaufart::gespeichert && bericht.restgrenzenberechnet) {
        const int m = monat.zeilenauswahl[20];
        restbbgkv(monat.aktstammsatz, eingaben.arbeitsebene, m) = bericht.restbbgkv;
        restbbgrv(monat.aktstammsatz, eingaben.arbeitsebene, m) = bericht.restbbgrv;
    }
}

Svergebnis sozialversicherungberechnen(Monatsrechnung& monat, Zeilenbeträge& zeilenbeträge,
                                       const Sveingaben& eingaben, const Svjahreswerte& jahr,
                                       const Svkassensätze& kasse, Svlaufart lauf) {
    Svergebnis ergebnis;
    sozialversicherungberechnen(monat, zeilenbeträge, eingaben, jahr, kasse, lauf, ergebnis,
                                ergebnis.svrechenwerte);
    return ergebnis;
}

} // namespace verdanto

// The levy of the month. Elements of zvkrechenwerte (cents):
//  0 tax-free amount left for the levy, 1 gross pay, 2 minus the pay lines without Z flag, 3 plus
//  levy-liable payments in kind and 4 cash payments of the keyed lines, 5 their sum (at least 0),
//  6 levy ceiling of the month, 7 levy base (after the part-time-retirement increase), 8 employer's
//  ordinary levy, 9 tax-free plus flat-taxed part (at most 10000), 10 tax-free room used up by
//  conversions and capital contributions, 11 additional levy, 12 total levy, 13 levy above the
//  tax-free amount, 14 flat-taxed part, 15 part taxed with the pay, 16 part liable to social
//  insurance in full, 17 equal to 15 when the 75 % rule is not met, 18 total addition to
//  social-insurance pay, 19 part with reduced social-insurance treatment, 20 the pay that
//  corresponds to 19 at the employer share, 21 total levy again, 22 flat wage tax, 23 church tax on
//  it, 24 solidarity surcharge on it, 25 total employer cost, 26 the 2.5 % part of 20, 27 the
//  allowance, 28 levy-liable pay (the smaller of 5 and 6), 29 levy-free part of the annual special
//  payment (not set here), 30 employee's capital contribution (negative), 31 levy-free amounts of
//  the keyed lines, 32 employer capital contribution added to social-insurance pay in a second
//  employment.

#include "deductions/zusatzversorgung.h"

#include "basis/zahlrunden.h"
#include "deductions/sozialversicherungrunden.h"
#include "deductions/steuermerkmale.h"
#include "deductions/zusatzversorgunglauf.h"

#include <cmath>
#include <utility>

namespace verdanto {

namespace {

constexpr std::int64_t rohjecent = Waehrung::einheit;

// A value times the partial-month factor, to the nearest whole number. Inline: three steps of every
// month ask, nearly always for a full month.
inline std::int64_t malteilmonat(Zvklauf& l, std::int64_t wert) {
    const std::int64_t tage = l.bezahltetage();
    const std::int64_t basis = l.basistage();
    if (tage == basis) return wert; // a full month: the factor is 1
    return teilengerade(static_cast<__int128>(tage) * wert, basis);
}

// A fund code the East rule puts in place of the chosen one for relation 11, or 0.
int ostkasse(int gruppe) {
    if ((gruppe >= 0 && gruppe <= 5) || (gruppe >= 15 && gruppe <= 21) || gruppe == 23) return 37;
    if ((gruppe >= 6 && gruppe <= 14) || gruppe == 22) return 29;
    return 0;
}

// Relation 11 in the East belongs to one of the two East funds by pay group. The rates of the
// new fund are derived at once, so the levy of this month is that of the fund the line shows.
void ostkassewählen(Zvklauf& l) {
    if (l.wahl(4) != 11 || l.m.ostgebiet != 1 || l.kassenwahl() >= 39) return;
    const int kasse = ostkasse(l.wahl(5));
    if (kasse == 0 || kasse == l.kassenwahl()) return;
    Zvksatzergebnis wechsel = zvksätzeermitteln(l.m, kasse, l.p.kassen, l.e.arbeitsjahr, l.e.aktzeile);
    l.r.kasse = wechsel.werte;
    if (l.kassenwechsel) *l.kassenwechsel = std::move(wechsel);
    l.zb.at(25) = Waehrung::vonganz(l.zw(25));
}

void anteileberechnen(Zvklauf& l) {
    Zvkfallwerte& k = l.r.kasse;
    if (l.kassenwahl() >= 4) k.aganteil = k.umlagesatz - k.ananteil;
    float svevsatz = 0.025f;
    if (l.kassenwahl() == 0 && l.zb.at(25) < Waehrung::vonganz(250))
        svevsatz = static_cast<float>(l.zb.at(25).alsdouble() / 10000);
    const double agquote = k.aganteil.alsdouble() / 100;
    if (agquote < svevsatz) svevsatz = static_cast<float>(agquote);
    l.r.svevsatz = svevsatz;
}

// Limit of the flat-taxed part and the allowance of the social-insurance addition, for a partial
// month in proportion to the days paid.
void grenzenberechnen(Zvklauf& l) {
    const bool vollermonat = l.wahl(22) > 1 || l.e.ohnekürzung == 1000;
    const Zvkfallwerte& k = l.r.kasse;
    std::int64_t grenze = 0;
    switch (k.grenzenwahl) {
    case 0:
        grenze = 8948;
        break;
    case 1:
        grenze = 9203;
        break;
    case 2:
        grenze = 12782;
        break;
    case 3:
        grenze = 14600;
        break;
    default:
        break;
    }
    std::int64_t pauschal = 0;
    std::int64_t freibetrag = 1330;
    if (vollermonat) {
        pauschal = k.grenzenwahl == 5 ? ganzcent(k.eigengrenze) : grenze;
    } else {
        pauschal = k.grenzenwahl == 5
                       ? teilengerade(static_cast<__int128>(l.bezahltetage()) * k.eigengrenze.roh(),
                                      static_cast<__int128>(l.basistage()) * rohjecent)
                       : malteilmonat(l, grenze);
        freibetrag = malteilmonat(l, 1330);
    }
    if (l.nebenbeschäftigung()) freibetrag = 0;
    l.r.pauschalgrenze = auf32(pauschal);
    l.r.svevfreibetrag = auf32(freibetrag);
}

// Gross pay, the levy-free pay lines and keyed amounts, the ceiling and the levy-liable pay.
void pflichtentgeltberechnen(Zvklauf& l) {
    l.setze(1, ganzcent(l.zb.at(22)));
    std::int64_t ohneumlage = 0;
    Waehrung summe;
    for (int zeile = 7; zeile <= 19; ++zeile) {
        const Waehrung betrag = l.zb.at(static_cast<std::size_t>(zeile));
        // A line of 0 (most of them) changes neither sum.
        if (betrag == Waehrung()) continue;
        if (l.m.zvkspalte.at(static_cast<std::size_t>(zeile - 7)) != 0) {
            summe += betrag;
        } else {
            ohneumlage = ganzcent(Waehrung::vonganz(ohneumlage) - betrag);
        }
    }
    l.r.zvkzeilensumme = summe;
    l.setze(2, l.e.rückrechnung ? 0 : ohneumlage);
    const Zvkschlüsselsummen& s = l.e.schlüssel;
    l.setze(3, std::int64_t{s.plussachbezuglaufend} + s.plussachbezugeinmalig);
    l.setze(4, std::int64_t{s.pluseinbehaltlaufend} + s.pluseinbehalteinmalig);
    l.setze(31, std::int64_t{s.minussachbezuglaufend} + s.minussachbezugeinmalig + s.minuseinbehaltlaufend +
                    s.minuseinbehalteinmalig);
    l.setze(5, std::max<std::int64_t>(l.z(1) + l.z(2) + l.z(3) + l.z(4) + l.z(31), 0));

    const std::int32_t grenze = l.p.zusatzumlagegrenzen[l.m.ostgebiet == 1 ? 1 : 0];
    const int teilzeitart = l.wahl(22);
    std::int64_t monatsgrenze = teilzeitart == 2 || teilzeitart == 3 ? grenze : malteilmonat(l, grenze);
    // November's annual special payment raises the ceiling by its amount.
    if (l.monat() == 10) monatsgrenze = ganzcent(Waehrung::vonganz(monatsgrenze) + l.zb.at(18));
    l.setze(6, monatsgrenze);
    l.setze(28, std::min(l.z(5), l.z(6)));
}

// Part-time retirement agreed from 2003 on: the levy base is 1.8 times the pay of the phase.
void atzerhöhungberechnen(Zvklauf& l) {
    std::int64_t basis = l.z(28);
    const bool erhöhen =
        !istein(l.e.atzrechenschritt, {1, 5, 8}) && l.wahl(22) > 1 && l.m.aktstammsatz.atzschalter1 == 0;
    if (erhöhen) {
        const bool hamburg = l.wahl(41) == zvkhamburgbeitrag;
        for (int zeile = 7; zeile <= 19; ++zeile) {
            const auto i = static_cast<std::size_t>(zeile - 7);
            if (l.m.zvkspalte.at(i) == 0 || l.m.bruspalte.at(i) >= 6) continue;
            std::int64_t roh = l.m.basisbeträge.at(i).roh();
            if (zeile == 8 && (l.wahl(3) == 1 || l.wahl(3) == 2)) {
                // The half of the married allowance the spouse's employer pays stays out.
                roh -= std::int64_t{l.e.tarifwert16} * rohjecent / 2;
            } else if (hamburg) {
                continue;
            }
            // basis + 0.8 * amount, exactly
            basis = teilengerade(
                static_cast<__int128>(basis) * 5 * rohjecent + static_cast<__int128>(roh) * 4, 5 * rohjecent);
        }
    }
    l.setze(7, basis);
}

// Threshold and percentage of the additional levy of the relation's tariff area.
void zusatzumlageermitteln(Zvklauf& l) {
    l.r.zusatzumlagesatz = 0;
    l.r.zusatzumlageschwelle = 0;
    const int m = l.monat();
    if (m < 0 || m > 11) return;
    int i8 = m;
    // November without an annual special payment takes December's thresholds.
    if (l.zw(18) == 0 && m == 10) i8 = 11;
    const auto* grenzen = l.e.zvkgrenzen;
    const float t8 = grenzen ? grenzen->at(static_cast<std::size_t>(i8)).alsfloat() : 0.0f;
    const float t9 = grenzen ? grenzen->at(static_cast<std::size_t>(12 + i8)).alsfloat() : 0.0f;
    const bool zu8 = l.m.aktstammsatz.atzschalter2 != 0;
    const bool zu9 = l.m.aktstammsatz.zusatzumlagewahl != 0;
    const int verhältnis = l.wahl(4);
    float schwelle = 0;
    int satz = 0;
    if (istein(verhältnis, {6, 9, 10, 11, 17, 18, 19})) {
        schwelle = t8;
        if (zu8) satz = 8;
        if (zu9) {
            satz = 9;
            schwelle = t9;
        }
    } else if (istein(verhältnis, {12, 13, 14, 16, 22, 23})) {
        schwelle = t9;
        if (zu9) satz = 9;
    } else if (istein(verhältnis, {15, 20, 21}) || verhältnis > 23) {
        schwelle = t8;
        if (zu8) {
            satz = 8;
        } else if (zu9) {
            satz = 9;
            schwelle = t9;
        }
    } else {
        return;
    }
    if (l.wahl(22) != 2 && l.wahl(22) != 3)
        schwelle = static_cast<float>(static_cast<double>(schwelle) * l.teilmonatsfaktor());
    l.r.zusatzumlageschwelle = schwelle;
    l.r.zusatzumlagesatz = satz;
}

// The employer's ordinary levy, restructuring and capital contributions.
void arbeitgeberumlageberechnen(Zvklauf& l) {
    Zvkfallwerte& k = l.r.kasse;
    const int kasse = l.kassenwahl();
    if (kasse >= 1 && kasse <= 4) {
        l.mw(25) = 0;
        k.aganteil = Waehrung();
        l.setze(7, 0);
    }
    l.setze(8, prozentvon(k.aganteil, l.z(7)));
    l.mw(25) = auf32(prozentvon(k.sanierungsgeld, l.z(7)));
    // Rate in percent times cents gives hundredths of a cent; a remainder above 49 goes up. Beyond
    // 2^40 hundredths the cents are outside the field anyway and stop at its limit.
    constexpr std::int64_t höchsthundertstel = std::int64_t{1} << 40;
    const std::int64_t hundertstel =
        std::clamp(zvknächste(static_cast<double>(kapitalagsatz(k)) * static_cast<double>(l.z(7))),
                   -höchsthundertstel, höchsthundertstel);
    l.zw(5) = auf32(ganzcent(centregel(Waehrung::vonroh(hundertstel * 100))));
    if (kasse == 3) {
        l.setze(7, l.ew(25));
        l.setze(8, l.ew(25));
    }
}

void hamburgbeitragsatzsetzen(Zvklauf& l) {
    const bool hamburgbeitrag = l.wahl(41) == zvkhamburgbeitrag;
    l.r.rgbeitragsatz = rgbeitragsatzermitteln(l.wahl(2), l.e.arbeitsjahr, l.monat(), hamburgbeitrag);
    if (hamburgbeitrag)
        l.ew(41) = auf32(teilengerade(-static_cast<__int128>(l.z(7)) * l.r.rgbeitragsatz, 10000));
}

void zusatzumlageberechnen(Zvklauf& l) {
    std::int64_t zusatzumlage = 0;
    std::int64_t überschwelle = 0;
    if (l.zb.at(25) > Waehrung()) {
        const double schwelle = l.r.zusatzumlageschwelle;
        if (schwelle < static_cast<double>(l.z(7))) {
            überschwelle = zvknächste(static_cast<double>(l.z(7)) - schwelle);
            zusatzumlage = teilengerade(static_cast<__int128>(überschwelle) * l.r.zusatzumlagesatz, 100);
        }
    } else {
        // Without a levy rate only a capital contribution keeps a base.
        if (l.r.kasse.kapitalsatz == Waehrung()) l.setze(7, 0);
        l.setze(8, 0);
    }
    l.setze(11, zusatzumlage);
    l.mw(20) = l.werte[11];
    l.mw(21) = auf32(überschwelle);
    l.setze(12, l.z(11) + l.z(8));
    l.zb.at(30) = Waehrung::vonganz(l.z(7));
    l.zb.at(31) = Waehrung::vonganz(l.z(12));
}

} // namespace

std::int64_t zvknächstebreit(double wert) {
    if (std::int64_t ganz = 0; ganzgerade(wert, ganz)) return ganz; // below 2^52, in integers
    if (std::isnan(wert)) return 0;
    constexpr double grenze = 4.0e18;
    return static_cast<std::int64_t>(std::clamp(rundenhalbgerade(wert), -grenze, grenze));
}

int steuerfreiprozent(int arbeitsjahr) {
    if (arbeitsjahr < 2014) return 1;
    if (arbeitsjahr < 2020) return 2;
    if (arbeitsjahr < 2025) return 3;
    return 4;
}

int rgbeitragsatzermitteln(int land, int arbeitsjahr, int monatsindex, bool hamburgbeitrag) {
    // The contribution exists in Hamburg only; elsewhere there is nothing to levy.
    if (land != zvkhamburgland) return 0;
    if (!hamburgbeitrag || arbeitsjahr < 2015) return 125;
    if (arbeitsjahr == 2015) return monatsindex >= 9 ? 145 : 125;
    if (arbeitsjahr == 2016) return 155;
    return 165;
}

Zvkergebnis zusatzversorgungberechnen(Monatsrechnung& m, Zeilenbeträge& zeilenbeträge,
                                      const Zvkeingaben& eingaben, const Jahresparameter& parameter) {
    Zvkergebnis r;
    zusatzversorgungberechnen(m, zeilenbeträge, eingaben, parameter, r, r.zvkrechenwerte, &r.kassenwechsel);
    return r;
}

void zusatzversorgungberechnen(Monatsrechnung& m, Zeilenbeträge& zeilenbeträge, const Zvkeingaben& eingaben,
                               const Jahresparameter& parameter, Zvklaufbericht& r, Zvkrechenwerte& werte,
                               std::optional<Zvksatzergebnis>* kassenwechsel) {
    r.kasse = eingaben.kasse;
    Zvklauf l{m, zeilenbeträge, eingaben, parameter, r, werte, kassenwechsel};
    r.kirchensteuersatz =
        eingaben.kirchensteuersatz ? *eingaben.kirchensteuersatz : kirchensteuersatzermitteln(m, parameter);

    ostkassewählen(l);
    anteileberechnen(l);
    grenzenberechnen(l);
    pflichtentgeltberechnen(l);
    atzerhöhungberechnen(l);
    zusatzumlageermitteln(l);
    arbeitgeberumlageberechnen(l);
    hamburgbeitragsatzsetzen(l);
    zusatzumlageberechnen(l);
    umlageversteuern(l);
    zvkabschlussberechnen(l);
}

} // namespace verdanto

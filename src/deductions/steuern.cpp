// The wage-tax driver of the month. Elements of steuerrechenwerte:
//  1 gross pay, 2 minus tax-free pay, 3 minus taxable one-off pay, 4 allowance (-) or addition (+)
//  of line 23, 5/6 taxable levy and its part taxed flat by the employer, 7 taxable pay of the month,
//  8 running taxable pay, 9 the same for a full month, 10..12 wage tax, surcharge and church tax on
//  it, 14 taxable pay of the earlier months, 15..18 expected annual pay without and with the one-off
//  pay, 19..23 annual wage tax without and with it and the taxes on the one-off pay, 24..26 totals,
//  28 levy share of the one-off pay, 30..35 flat-rate taxes of the keyed lines (employee, employer),
//  36 taxable levy, 37..41 keyed lines and tax-free pension share, 42 earlier months' allowance.

#include "deductions/steuern.h"

#include "basis/auswahl.h"
#include "deductions/steuernlauf.h"

#include <algorithm>

namespace verdanto {

namespace {

bool lflag(const Steuerlauf& l, int zeile) {
    return l.m.lstspalte.at(static_cast<std::size_t>(zeile - 7)) != 0;
}

bool zflag(const Steuerlauf& l, int zeile) {
    return l.m.zvkspalte.at(static_cast<std::size_t>(zeile - 7)) != 0;
}

std::int64_t betrag(const Steuerlauf& l, int zeile) {
    return ganzcent(l.zb.at(static_cast<std::size_t>(zeile)));
}

bool monatmarkiert(const Steuerlauf& l) {
    const std::string_view merker = l.m.aktstammsatz.monatsmerker.at(static_cast<std::size_t>(l.monat()));
    return !merker.empty() && merker.front() == 'j';
}

// Gross pay, tax-free pay and the taxable one-off pay (elements 1, 2, 28 and the one-off sum).
void bruttoberechnen(Steuerlauf& l, std::int64_t& einmal) {
    l.st(1) = l.e.teilmonatsfaktor == 0.0f ? 0 : auf32(betrag(l, 22));
    std::int64_t steuerfrei = 0;
    for (int zeile = 7; zeile <= 16; ++zeile) {
        if (!lflag(l, zeile)) steuerfrei += betrag(l, zeile);
    }
    std::int64_t umlageanteil = 0;
    const int verhältnis = l.wahl(4);
    const int land = l.wahl(2);
    for (int zeile = 17; zeile <= 19; ++zeile) {
        const std::int64_t b = betrag(l, zeile);
        if (verhältnis >= 8) {
            (lflag(l, zeile) ? einmal : steuerfrei) += b;
            if (zflag(l, zeile)) umlageanteil += b;
        } else if (monatmarkiert(l)) {
            (lflag(l, zeile) ? einmal : steuerfrei) += b;
        } else if (lflag(l, zeile)) {
            if (!(zeile == 17 && land == 7)) einmal += b;
        } else if (land == 11) {
            steuerfrei += b;
        }
    }
    l.st(2) = auf32(-steuerfrei);
    l.st(28) = auf32(umlageanteil);
}

// The share of the supplementary-pension levy that falls on the one-off pay (element 28).
void umlageanteilberechnen(Steuerlauf& l, std::int64_t einmal) {
    const auto& z = l.zvk();
    if (l.e.zvkaganteil > Waehrung() && z[5] > 0) {
        std::int64_t anteil = teilengerade(-static_cast<__int128>(z[12]) * l.st(28), z[5]);
        if (einmal == 0) anteil = 0;
        l.st(28) = auf32(std::max<std::int64_t>(anteil, -static_cast<std::int64_t>(z[15])));
    } else {
        l.st(28) = 0;
    }
}

// Allowance or addition of line 23 (and the allowance entered in line 24) for the month's run.
void freibetragsetzen(Steuerlauf& l, Lohnsteuereingabe& e) {
    const std::int64_t a = betrag(l, 23);
    switch (l.wahl(23)) {
    case 0:
        e.LZZFREIB = geld(a);
        l.st(4) = auf32(-a);
        break;
    case 1:
        e.LZZHINZU = geld(a);
        l.st(4) = auf32(a);
        break;
    default:
        l.st(4) = 0;
        break;
    }
    if (l.schritt() == 5) l.st(4) = 0;
    if (l.wahl(24) == 15) e.LZZFREIB = geld(-betrag(l, 24));
}

void umlageundschlüsselberechnen(Steuerlauf& l) {
    const auto& z = l.zvk();
    const Steuerschlüsselsummen& s = l.e.schlüssel;
    const Pauschalbasen& b = l.e.pauschal;
    const bool klasse6 = l.wahl(33) == 48;
    l.st(5) = auf32(klasse6 ? static_cast<std::int64_t>(z[32]) + z[12] : z[13]);
    l.st(6) = auf32(-static_cast<std::int64_t>(z[14]));
    if (l.wahl(41) <= 400) l.st(36) = auf32(klasse6 ? static_cast<std::int64_t>(z[32]) + z[15] : z[15]);
    l.st(37) = auf32(static_cast<std::int64_t>(s.plussachbezuglaufend) + s.plussachbezugeinmalig);
    l.st(38) = auf32(static_cast<std::int64_t>(s.pluseinbehaltlaufend) + s.pluseinbehalteinmalig);
    l.st(39) = auf32(-(static_cast<std::int64_t>(b.ag20) + b.ag15 + b.ag25));
    l.st(40) = auf32(-(static_cast<std::int64_t>(b.an20) + b.an15 + b.an25));
    std::int64_t mindernd = static_cast<std::int64_t>(s.minussachbezuglaufend) + s.minussachbezugeinmalig +
                            s.minuseinbehaltlaufend + s.minuseinbehalteinmalig;

    // Tax-free employee share of the supplementary pension.
    const int v = l.wahl(41);
    const bool markiert = l.m.nr63markiert != 0 && l.schritt() != 8;
    if (v == 402) {
        if (markiert) mindernd += l.zw(41);
    } else if (v == 403) {
        if (l.wahl(2) == 6 && markiert) {
            const std::int64_t satz = l.e.arbeitsjahr <= 2016 ? 155 : 165; // hundredths of a percent
            const std::int64_t zähler = -static_cast<std::int64_t>(z[7]) * satz;
            l.zb[41] = Waehrung::vonroh(zähler); // z[7] x satz / 10000 cents, exact in four decimals
            mindernd += teilengerade(zähler, 10000);
        }
    } else if (v != 401 && v != 404) {
        if (l.e.zvkkapitalan > Waehrung() && markiert) mindernd += l.zw(41);
    }
    l.st(41) = auf32(mindernd);
}

// Taxable pay of a full month (element 9) from the running pay (element 8).
std::int64_t vollmonatberechnen(const Steuerlauf& l, std::int64_t laufend) {
    if (l.wahl(22) != 0 || l.e.ohnekürzung == 1000) return laufend;
    if (l.ganzermonat) return laufend; // x * n / n is x
    const auto& f = l.teilfaktor;
    if (!f) return 0;
    return teilengerade(static_cast<__int128>(laufend) * f->nenner, f->zähler);
}

// Taxes on the running pay (elements 10..12) with the partial month and the church-tax cap.
void laufendesteuernberechnen(Steuerlauf& l, const Lohnsteuerergebnis& e, std::int64_t re4) {
    const std::int64_t quote = l.s.kirchensteuerquote.roh(); // ten-thousandths
    const bool gekürzt = l.wahl(22) == 0 && l.e.ohnekürzung != 1000;
    const auto& f = l.teilfaktor;
    // A full month's factor 1/1 scales nothing: the taxes as they are (the trial steps' church-tax
    // rate of 8 % belongs to the months taxed without the partial-month rule).
    if (gekürzt && !l.ganzermonat) {
        const __int128 z = f ? f->zähler : 0;
        const __int128 n = f ? f->nenner : 1;
        l.st(10) = auf32(teilengerade(z * e.LSTLZZ, n));
        l.st(11) = auf32(teilengerade(z * e.SOLZLZZ, n));
        l.st(12) = auf32(teilenabschneiden(z * e.BK * quote, n * Waehrung::einheit));
    } else {
        l.st(10) = auf32(e.LSTLZZ);
        l.st(11) = auf32(e.SOLZLZZ);
        l.st(12) = auf32(l.probeschritt() && !gekürzt
                             ? teilenabschneiden(static_cast<__int128>(e.BK) * 8, 100)
                             : teilenabschneiden(static_cast<__int128>(e.BK) * quote, Waehrung::einheit));
    }
    if (l.wahl(22) == 0) {
        const int verhältnis = l.wahl(4);
        std::int64_t promille = 0;
        if (istein(verhältnis, {2, 3, 4, 5, 6, 8, 15})) promille = 30;
        if (istein(verhältnis, {9, 13, 14, 16})) promille = 35;
        if (promille > 0) {
            const std::int64_t grenze = teilengerade(static_cast<__int128>(re4) * promille, 1000);
            l.st(12) = auf32(std::min<std::int64_t>(l.st(12), grenze));
        }
    }
}

void multijahressteuernschreiben(Steuerlauf& l, const Lohnsteuerergebnis& e) {
    const std::int64_t quote = l.s.kirchensteuerquote.roh();
    l.m.zeilenwerte[54] = auf32(-teilengerade(e.STV, 100));
    l.m.zeilenwerte[55] = auf32(-teilengerade(e.SOLZV, 100));
    l.m.zeilenwerte[56] = auf32(-teilengerade(static_cast<__int128>(e.BKV) * quote, 100 * Waehrung::einheit));
}

void steuerzeilenschreiben(Steuerlauf& l) {
    l.zb[33] = Waehrung::vonganz(-static_cast<std::int64_t>(l.st(24)));
    l.zb[35] = Waehrung::vonganz(-static_cast<std::int64_t>(l.st(25)));
    l.zb[36] = Waehrung::vonganz(-static_cast<std::int64_t>(l.st(26)));
}

// Entered values that replace computed ones.
void eingabenanwenden(Steuerlauf& l) {
    if (l.monat() == 11 && l.wahl(30) == 0) {
        if (l.e.ausgleichsausschluss) {
            l.r.ausgleichsausschluss = l.e.ausgleichsausschluss;
        } else {
            l.r.jahresausgleich = true;
            lohnsteuerjahresausgleichberechnen(l, l.monatseingabe);
        }
    }
    // After the equalisation, so that an entered church tax is not turned into a refund of all the
    // church tax withheld during the year.
    if (l.wahl(36) == 2) l.zb[36] = Waehrung::vonganz(l.ew(36));
    if (l.wahl(36) == 3) l.zb[36] = Waehrung();
    if (l.wahl(33) == 51) l.zb[33] = Waehrung::vonganz(l.ew(33));
    if (l.wahl(35) == 1) l.zb[35] = Waehrung::vonganz(l.ew(35));
    if (l.probeschritt()) l.zb[36] = Waehrung::vonganz(-static_cast<std::int64_t>(l.st(12)));
}

void regelsteuernberechnen(Steuerlauf& l) {
    // The month's run starts from the case's inputs, set in place in the result.
    Lohnsteuereingabe& monat = l.monatseingabe;
    falleingabesetzen(l, monat);
    schlüsselpauschalsteuernberechnen(l);
    std::int64_t einmal = 0;
    bruttoberechnen(l, einmal);
    umlageanteilberechnen(l, einmal);
    // Lowering one-off amounts of the keyed lines are summed as negative amounts: they reduce the
    // one-off pay by their amount.
    const Steuerschlüsselsummen& s = l.e.schlüssel;
    einmal += static_cast<std::int64_t>(s.plussachbezugeinmalig) + s.pluseinbehalteinmalig +
              s.minussachbezugeinmalig + s.minuseinbehalteinmalig;
    l.r.einmalbezug = einmal;
    l.st(3) = auf32(-einmal);

    freibetragsetzen(l, monat);
    umlageundschlüsselberechnen(l);

    std::int64_t steuerpflichtig = 0;
    for (int i : {1, 2, 36, 37, 38, 39, 40, 41})
        steuerpflichtig += l.st(i);
    l.st(7) = auf32(std::max<std::int64_t>(steuerpflichtig, 0));
    l.st(8) =
        auf32(std::max<std::int64_t>(static_cast<std::int64_t>(l.st(7)) + l.st(3) + l.st(28) + l.st(4), 0));
    l.st(9) = auf32(vollmonatberechnen(l, l.st(8)));

    monat.RE4 = geld(static_cast<std::int64_t>(l.st(9)) - l.st(4));
    if (l.probeschritt()) {
        monat.RE4 = geld(l.e.atzprobeentgelt);
        monat.ZKF = Dezimal();
    }
    laufendesteuernberechnen(l, lohnsteuerermitteln(l, monat), monat.RE4);

    if (!istein(l.schritt(), {4, 5, 7, 8})) jahresvergleichberechnen(l, monat);

    l.st(24) = auf32(static_cast<std::int64_t>(l.st(21)) + l.st(10) + l.st(30));
    l.st(25) = auf32(static_cast<std::int64_t>(l.st(22)) + l.st(11) + l.st(31));
    l.st(26) = auf32(static_cast<std::int64_t>(l.st(23)) + l.st(12) + l.st(32));
    steuerzeilenschreiben(l);
    eingabenanwenden(l);
}

} // namespace

const Lohnsteuerergebnis& lohnsteuerermitteln(Steuerlauf& l, const Lohnsteuereingabe& eingabe) {
    const Lohnsteuerergebnis& e = l.s.lohnsteuergedächtnis.berechnen(eingabe);
    ++l.r.engineläufe;
    if (e.status != Lohnsteuerstatus::berechnet && l.r.status == Lohnsteuerstatus::berechnet) {
        l.r.status = e.status;
        l.r.fehlerfeld = e.fehlerfeld;
    }
    if (eingabe.VMT > 0 || eingabe.VKAPA > 0) multijahressteuernschreiben(l, e);
    return e;
}

std::optional<std::string> vorentgeltprüfen(std::int64_t cent) {
    if (vorentgeltzulässig(cent)) return std::nullopt;
    if (cent < 0)
        return std::string("Das Entgelt aus einem früheren Dienstverhältnis darf nicht negativ sein.");
    if (cent > vorentgelthöchstbetrag)
        return std::string("Das Entgelt aus einem früheren Dienstverhältnis darf höchstens 100.000,00 Euro "
                           "betragen.");
    return std::nullopt;
}

void steuernberechnen(Monatsrechnung& m, Zeilenbeträge& zeilenbeträge, Steuermerkmale& merkmale,
                      const Steuereingaben& eingaben, const Jahresparameter& parameter, Steuerlaufart lauf,
                      const Steuerablage& ablage) {
    Steuerlauf l{m,
                 zeilenbeträge,
                 merkmale,
                 eingaben,
                 parameter,
                 lauf,
                 ablage.bericht,
                 ablage.werte,
                 ablage.monatseingabe,
                 ablage.jahreseingabe,
                 exaktfaktor(eingaben.teilmonatsfaktor)};
    steuerklassesetzen(m, merkmale, lauf);
    kinderfreibeträgesetzen(m, merkmale, lauf);
    m.monatsrechenwerte[42] = 0;
    m.monatsrechenwerte[43] = 0;
    m.monatsrechenwerte[44] = 0;
    m.monatsrechenwerte[45] = 0;
    m.zusatzwerte = {};
    const int monat = l.monat();
    if (monat == 12) {
        l.r.jahresansicht = true;
        return;
    }
    if (monat < 0 || monat > 11) return;
    m.zeilenwerte[54] = 0;
    m.zeilenwerte[55] = 0;
    m.zeilenwerte[56] = 0;
    if (merkmale.steuerklasse == 20 || merkmale.steuerklasse == 25)
        pauschalklasseberechnen(l);
    else
        regelsteuernberechnen(l);
    mindestkirchensteueranwenden(l);
}

Steuerergebnis steuernberechnen(Monatsrechnung& m, Zeilenbeträge& zeilenbeträge, Steuermerkmale& merkmale,
                                const Steuereingaben& eingaben, const Jahresparameter& parameter,
                                Steuerlaufart lauf) {
    Steuerergebnis r;
    steuernberechnen(m, zeilenbeträge, merkmale, eingaben, parameter, lauf,
                     Steuerablage{r.steuerrechenwerte, r, r.monatseingabe, r.jahreseingabe});
    return r;
}

} // namespace verdanto

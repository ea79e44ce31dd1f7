#include "assistants/parttimeretirement/beamtennetto.h"

#include "assistants/parttimeretirement/atzrunden.h"
#include "calc/gespeichertermonat.h"
#include "calc/sonderzahlungen.h"
#include "calc/zeilenzugriff.h"

#include <algorithm>
#include <array>

namespace verdanto {

namespace {

constexpr std::int32_t hundert = 10000000;           // 100 x 100000
constexpr std::int64_t einmalzahlungsgrenze = 15000; // cents: a larger line-18 amount is one-off pay
constexpr int dezember = 11;

// The lines whose stored and current amounts December adds up (line 10 never counts).
constexpr std::array<int, 7> laufendezeilen = {7, 8, 9, 11, 12, 13, 14};

struct Steuern {
    Waehrung lohnsteuer, soli, kirchenbasis; // cents, positive
};

class Beamtennetto {
public:
    Beamtennetto(Monatslauf& lauf, const Lohnsteuerrechner& lohnsteuer)
        : l_(lauf), m_(lauf.rechnung()), t_(lauf.stand.arbeitstabelle), lohnsteuer_(lohnsteuer) {}

    void rechnen() {
        tabelleleeren();
        beiseitelegen();
        vollzeitspaltefüllen();
        vollzeitsteuern();
        if (dezembermonat()) vollzeitdezember();
        vollzeitnetto();
        teilzeitbezüge();
        B(19) = atzrunden(B(18) / 100 * Waehrung::vonganz(m_.atzprozent));
        inEuro();
        teilzeitsteuern();
        if (dezembermonat()) teilzeitdezember();
        aufstockung();
    }

private:
    Waehrung& zelle(std::size_t spalte, int zeile) {
        return t_.at(spalte).at(static_cast<std::size_t>(zeile));
    }
    Waehrung& B(int r) { return zelle(atzvollzeit, r); }
    Waehrung& C(int r) { return zelle(atzanteil, r); }
    Waehrung& D(int r) { return zelle(atzteilzeit, r); }
    Waehrung& J(int r) { return zelle(atzjahr, r); }
    bool dezembermonat() { return l_.monatsindex() == dezember; }
    int kirchensteueroption() { return l_.wahl(36); }
    bool ohnekirchensteuer() const { return m_.atzohnekirchensteuer == -1; }

    void tabelleleeren() {
        for (std::size_t s :
             {std::size_t{0}, std::size_t{2}, std::size_t{3}, std::size_t{4}, std::size_t{5}, std::size_t{6}})
            for (int r = 0; r <= 21; ++r)
                zelle(s, r) = Waehrung{};
    }

    // What the full-time runs leave out, kept in columns 0 and 5 for the sheet: the private health
    // and care contributions, line 23, the month's allowance, addition and child allowances.
    void beiseitelegen() {
        const Lohnsteuereingabe& e = l_.stand.steuermonatseingabe;
        zelle(0, 0) = Waehrung::vonganz(l_.zw(58));
        zelle(0, 1) = Waehrung::vonganz(l_.zw(59));
        zelle(5, 1) = Waehrung::vonganz(l_.zw(23));
        zelle(5, 2) = l_.stand.zeilenbeträge[23];
        zelle(5, 3) = Waehrung::vonganz(e.LZZFREIB);
        zelle(5, 4) = Waehrung::vonganz(e.LZZHINZU);
        zelle(5, 5) = Waehrung::vonroh(
            static_cast<std::int64_t>(e.ZKF.stellensetzen(4, Rundung::abschneiden).einheiten()));
    }

    // B1..B13 from the pay lines 7..19 (lines 10, 15, 16 and 19 left out), their shares in C, and
    // the relevant pay given in the master record in their place.
    void vollzeitspaltefüllen() {
        const Waehrung anteil = Waehrung::vonganz(l_.zw(3)) / 100000;
        for (int r = 1; r <= 13; ++r) {
            const bool weg = r == 4 || r == 9 || r == 10 || r == 13;
            lohnzeilen_[static_cast<std::size_t>(r)] = weg ? Waehrung{} : teilzeitbetrag(m_, r + 6);
            B(r) = lohnzeilen_[static_cast<std::size_t>(r)];
            C(r) = weg ? Waehrung{} : anteil;
            B(14) += B(r);
        }
        const Waehrung vorgabe = Waehrung::vonroh(m_.aktstammsatz.atzbetrag);
        if (vorgabe > Waehrung{}) {
            for (int r = 2; r <= 13; ++r)
                B(r) = Waehrung{};
            B(1) = vorgabe * 100;
            B(14) = B(1);
        }
    }

    // The engine input of the full-time runs: the month's own, without allowances, child allowances
    // and private contributions, as a church member without pension insurance.
    Lohnsteuereingabe vollzeiteingabe() {
        Lohnsteuereingabe e = grundeingabe();
        e.ZKF = Dezimal();
        e.LZZFREIB = 0;
        e.LZZHINZU = 0;
        e.PKPV = 0;
        e.R = 1;
        return e;
    }

    Lohnsteuereingabe grundeingabe() {
        Lohnsteuereingabe e = l_.stand.steuermonatseingabe;
        e.steuerjahr = l_.arbeitsjahr();
        e.LZZ = 2;
        e.KRV = 2;
        e.PKV = 1;
        e.PVS = 0;
        e.PVZ = 1;
        e.ALTER1 = 0;
        return e;
    }

    Steuern steuern(Lohnsteuereingabe& e, Waehrung brutto) {
        e.RE4 = std::max<std::int64_t>(brutto.clng(), 0);
        const Lohnsteuerergebnis r = lohnsteuer_(e);
        return {Waehrung::vonganz(r.LSTLZZ), Waehrung::vonganz(r.SOLZLZZ), Waehrung::vonganz(r.BK)};
    }

    // Full-time church tax at 8 %, cut to whole cents.
    static Waehrung vollzeitkirchensteuer(Waehrung basis) { return -((basis * 8) / 100).abschneiden(); }
    // The surcharge of a full-time wage tax: the engine's, or 5.5 % of the tax.
    Waehrung vollzeitsoli(Waehrung lohnsteuer, Waehrung engine) {
        return m_.atzsoliregulär == -1 ? -engine : -(lohnsteuer * 55 / 1000);
    }

    void vollzeitsteuern() {
        Lohnsteuereingabe e = vollzeiteingabe();
        // The monthly base never holds line 18.
        const Steuern s = steuern(e, Waehrung::vonganz(B(14).clng()) - B(12));
        B(15) = -s.lohnsteuer;
        B(16) = vollzeitsoli(s.lohnsteuer, s.soli);
        B(17) = vollzeitkirchensteuer(s.kirchenbasis);
        vollzeitkirchenmindestbetrag();
    }

    void vollzeitkirchenmindestbetrag() {
        const Waehrung mindest = Waehrung::vonganz(l_.stand.merkmale.landeswerte[0]);
        const int k = kirchensteueroption();
        if (B(15) < Waehrung{} && (k == 0 || k == 1) && B(17) > -mindest) B(17) = -mindest;
        if (ohnekirchensteuer()) B(17) = Waehrung{};
    }

    // December: the wage tax of line 18 by the annual difference of the year's L-flagged pay of
    // lines 7..9, 11..14 and 17 without and with it.
    template <class Betrag, class Monatswert>
    void jahreswertesammeln(Betrag aktuell, Monatswert gespeichert) {
        for (int monat = 1; monat <= 11; ++monat) {
            const Monatssatz& satz = gespeichertermonat(l_, monat);
            for (int k : {7, 8, 9, 11, 12, 13, 14, 17})
                if (satz.lstmarken.at(zeilenplatz(k)) == -1) J(k) += Waehrung::vonganz(gespeichert(satz, k));
        }
        for (int k : laufendezeilen)
            if (m_.lstspalte.at(zeilenplatz(k)) == -1) J(k) += aktuell(k);
        for (int k = 7; k <= 14; ++k)
            J(15) += J(k);
    }

    void vollzeitdezember() {
        jahreswertesammeln(
            [this](int k) { return teilzeitbetrag(m_, k); },
            [](const Monatssatz& s, int k) { return s.werte.at(static_cast<std::size_t>(k)); });
        Lohnsteuereingabe e = vollzeiteingabe();
        e.LZZ = 1;
        const Waehrung ohne = J(15) + J(17);
        const Steuern a = steuern(e, ohne);
        const Steuern b = steuern(e, Waehrung::vonganz(ohne.clng()) + teilzeitbetrag(m_, 18));
        J(15) = -a.lohnsteuer;
        J(16) = vollzeitsoli(a.lohnsteuer, a.soli);
        J(17) = vollzeitkirchensteuer(a.kirchenbasis);
        J(18) = -b.lohnsteuer;
        J(19) = vollzeitsoli(b.lohnsteuer, b.soli);
        J(20) = vollzeitkirchensteuer(b.kirchenbasis);
        B(15) += J(18) - J(15);
        B(16) += J(19) - J(16);
        B(17) += J(20) - J(17);
        vollzeitkirchenmindestbetrag();
    }

    // B18; in Bavaria with the cut-off switch of the master record the average net given there.
    void vollzeitnetto() {
        B(18) = B(14) + B(15) + B(16) + B(17);
        if (l_.land() == 1 && m_.aktstammsatz.atzschalter1 == -1) {
            const Waehrung durchschnitt = Waehrung::vonroh(m_.aktstammsatz.atzbetrag);
            B(18) = durchschnitt < Waehrung::vonganz(1) ? Waehrung{} : durchschnitt * 100;
        }
    }

    // The part-time-retirement pay in cents (rows 1..13 of D), always from the pay lines: the
    // relevant pay of the master record stands in for the full-time figures only.
    void teilzeitbezüge() {
        const auto anteilig = [this](int r) { return lohnzeilen_[static_cast<std::size_t>(r)] * C(r) / 100; };
        D(1) = anteilig(1);
        const int zeile8 = l_.wahl(8);
        if (zeile8 >= 1 && zeile8 <= 13) {
            const int ehegatte = l_.wahl(3);
            if (ehegatte == 1 || ehegatte == 2) {
                D(2) = lohnzeilen_[2] - Waehrung::vonganz(l_.stand.tarif.tarifwerte[15]) / 2;
                C(2) = Waehrung::vonganz(100);
            } else {
                D(2) = anteilig(2); // 0, 3 and options no civil servant has
            }
        } else {
            D(2) = m_.bruspalte[1] != 1 ? lohnzeilen_[2] : anteilig(2);
        }
        basisbetrag(m_, 8) = D(2);

        for (int r = 3; r <= 13; ++r)
            D(r) = anteilig(r);
        D(9) = Waehrung{};
        if (l_.wahl(18) < 7) zeile17basisberechnen(l_);
        if (l_.wahl(17) < 7 && l_.zw(17) > 0)
            basisbetrag(m_, 17) = faktorbetrag(teilzeitbetrag(m_, 17), l_.stand.teilmonatsfaktor);
        D(11) = basisbetrag(m_, 17);
        D(12) = basisbetrag(m_, 18);
        if (l_.wahl(17) == 7) D(11) = Waehrung::vonganz(l_.ew(17)) / 2;
        if (l_.monatsindex() == 1 && l_.land() == 4 && teilzeitmarkiert(m_, 18))
            D(12) = Waehrung::vonganz(l_.ew(18)) / 2;
        if (l_.wahl(18) == 7) D(12) = Waehrung::vonganz(l_.ew(18));
    }

    void inEuro() {
        for (int r = 1; r <= 13; ++r) {
            D(r) = atzrunden(D(r)) / 100;
            D(14) += D(r);
        }
    }

    // Church-tax rate and membership of the part-time runs by line 36.
    void kirchensteuerfestlegen(Lohnsteuereingabe& e) {
        quote_ = l_.stand.merkmale.kirchensteuerquote;
        switch (kirchensteueroption()) {
        case 0:
            quote_ = Waehrung::vonganz(8) / 100;
            break;
        case 1:
            quote_ = Waehrung::vonganz(9) / 100;
            break;
        case 2:
        case 3:
            quote_ = Waehrung{};
            e.R = 0;
            break;
        default:
            break;
        }
    }

    // The part-time run keeps the month's allowance, addition and child allowances as the month's
    // run set them: an addition of line 23 never becomes an allowance.
    Lohnsteuereingabe teilzeiteingabe() {
        Lohnsteuereingabe e = grundeingabe();
        e.R = 1;
        e.PKPV = std::max<std::int64_t>(std::int64_t{l_.zw(58)} + l_.zw(59), 0);
        kirchensteuerfestlegen(e);
        return e;
    }

    Waehrung teilzeitkirchensteuer(Waehrung basis) { return -(basis * quote_).abschneiden(); }

    void teilzeitkirchenmindestbetrag() {
        const Waehrung mindest = Waehrung::vonganz(l_.stand.merkmale.landeswerte[1]) / 100;
        const int k = kirchensteueroption();
        if (D(15) < Waehrung{} && (k == 0 || k == 1) && D(17) > -mindest) D(17) = -mindest;
    }

    // The monthly part-time base: a line-18 amount above 150.00 euros is one-off pay.
    Waehrung teilzeitbrutto() {
        Waehrung brutto = D(14) * 100;
        if (D(12) * 100 > Waehrung::vonganz(einmalzahlungsgrenze)) brutto -= D(12) * 100;
        return brutto;
    }

    void teilzeitsteuern() {
        Lohnsteuereingabe e = teilzeiteingabe();
        const Steuern s = steuern(e, teilzeitbrutto());
        D(15) = -s.lohnsteuer / 100;
        D(16) = -s.soli / 100;
        D(17) = teilzeitkirchensteuer(s.kirchenbasis) / 100;
        if (l_.land() == 16 && kirchensteueroption() == 3) B(17) = Waehrung{};
        if (l_.land() == 5) D(17) = Waehrung{};
        teilzeitkirchenmindestbetrag();
    }

    void teilzeitdezember() {
        for (int r = 1; r <= 20; ++r)
            J(r) = Waehrung{};
        jahreswertesammeln(
            [this](int k) { return basisbetrag(m_, k); },
            [](const Monatssatz& s, int k) { return s.rechenwerte.at(static_cast<std::size_t>(k)); });
        Lohnsteuereingabe e = teilzeiteingabe();
        e.LZZ = 1;
        const Waehrung ohne = J(15) + J(17);
        const Steuern a = steuern(e, ohne);
        const Steuern b = steuern(e, Waehrung::vonganz(ohne.clng()) + D(12) * 100);
        J(15) = -a.lohnsteuer;
        J(16) = -a.soli;
        J(17) = teilzeitkirchensteuer(a.kirchenbasis);
        J(18) = -b.lohnsteuer;
        J(19) = -b.soli;
        J(20) = teilzeitkirchensteuer(b.kirchenbasis);
        D(15) += (J(18) - J(15)) / 100;
        D(16) += (J(19) - J(16)) / 100;
        D(17) += (J(20) - J(17)) / 100;
        teilzeitkirchenmindestbetrag();
    }

    void aufstockung() {
        if (ohnekirchensteuer()) D(17) = Waehrung{};
        D(18) = D(14) + D(15) + D(16) + D(17);
        D(20) = std::max(B(19) / 100 - D(18), Waehrung{});
        D(21) = D(20) <= Waehrung{} ? D(18) : D(18) + D(20);
        // The supplement of 20 % of the part-time gross instead of the guarantee.
        if (l_.wahl(22) == 7) D(20) = D(14) / 5;
        l_.zw(34) = (D(20) * 100).clng();
    }

    Monatslauf& l_;
    Monatsrechnung& m_;
    Arbeitstabelle& t_;
    const Lohnsteuerrechner& lohnsteuer_;
    std::array<Waehrung, 14> lohnzeilen_{}; // the pay lines of B1..B13 before the relevant pay
    Waehrung quote_;
};

} // namespace

void atznettoberechnen(Monatslauf& lauf, const Lohnsteuerrechner& lohnsteuer) {
    Beamtennetto(lauf, lohnsteuer).rechnen();
}

void atzfaktorsetzen(Monatsrechnung& m) {
    m.zeilenwerte[2] = m.eingabewerte[2] = hundert;
    if (m.zeilenauswahl[4] > 5) m.zeilenwerte[3] = m.eingabewerte[3] = hundert / 2;
}

} // namespace verdanto

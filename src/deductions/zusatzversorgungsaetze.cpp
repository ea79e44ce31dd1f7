// Rates of the case's fund: the table values of the year plus the increases of the employee
// contributions (for some funds also of the employer's part) agreed from 2016 on, which depend on
// the fund, the employment relation and sometimes the pay group, in steps by half-year.

#include "deductions/zusatzversorgung.h"
#include "deductions/zusatzversorgunglauf.h"

#include "basis/auswahl.h"
#include "casefiles/programmjahre.h"

#include <algorithm>
#include <cstdint>

namespace verdanto {

namespace {

// Values of one increase by half-year: 2016 first/second half, 2017, 2018, 2019 (2020 as 2019).
using Halbjahre = std::array<int, 8>;

constexpr Halbjahre stufen20_30_40 = {0, 20, 20, 30, 30, 40, 40, 40};
constexpr Halbjahre stufen75_150_225 = {0, 75, 75, 150, 150, 225, 225, 225};
constexpr Halbjahre faktorab2016h2 = {0, 2, 2, 2, 2, 2, 2, 2};

struct Zeitpunkt {
    int jahr;
    int monat; // 0..11

    // Index into Halbjahre; years outside the program years take the nearest one.
    std::size_t halbjahr() const {
        const int j = std::clamp(jahr, static_cast<int>(programmjahr1), static_cast<int>(programmjahr4));
        return static_cast<std::size_t>((j - programmjahr1) * 2 + (monat >= 6 ? 1 : 0));
    }
    int wert(const Halbjahre& h) const { return h[halbjahr()]; }
};

// The relations of the municipal and comparable tariff areas that share most increases.
constexpr Codemenge rgruppe{12, 13, 14, 16, 20, 21, 22, 23};
// The relations of the two other groups of the increases, and the funds that share a rule.
constexpr Codemenge gruppe2verhältnisse{19, 17, 15, 11};
constexpr Codemenge gruppe3verhältnisse{21, 20, 18, 10};
constexpr Codemenge kassen6_30_38{6, 30, 38};
constexpr Codemenge kassen9_14_26{9, 14, 26};
constexpr Codemenge kassen11{6, 29, 30, 37, 38};

struct Erhöhungen {
    int umlage = 0;
    int kapital = 0;
    int faktor = 1;
};

// The increase blocks in their fixed order; a later block overwrites what an earlier one set.
Erhöhungen erhöhungenermitteln(int kasse, int verhältnis, int gruppe, Zeitpunkt t) {
    Erhöhungen e;
    const bool r = rgruppe.enthält(verhältnis);
    if (verhältnis == 6) e.umlage = t.wert({0, 0, 0, 30, 30, 40, 40, 40});
    const bool gruppe2 =
        ((gruppe == 1 || gruppe == 4) && verhältnis == 20) || gruppe2verhältnisse.enthält(verhältnis);
    if (kasse == 35 && gruppe2) e.kapital = t.wert({30, 30, 40, 40, 40, 40, 40, 40});
    if (kasse == 5 && gruppe2) e.umlage = t.wert({20, 30, 30, 40, 40, 40, 40, 40});
    const bool gruppe3 = gruppe3verhältnisse.enthält(verhältnis);
    if (kasse == 5 && gruppe3) e.umlage = t.wert(stufen20_30_40);
    if ((kasse == 6 || kasse == 36) && gruppe3) e.kapital = t.wert(stufen75_150_225);
    if (kasse == 24 && r) e.umlage = t.wert(stufen20_30_40);
    if ((kasse == 5 || kasse == 27) && r) e.umlage = t.wert(stufen20_30_40);
    if (kassen6_30_38.enthält(kasse) && r) e.kapital = t.wert(stufen75_150_225);
    if ((kasse == 24 || kasse == 13) && r) {
        // Fund 24 started in October 2016, fund 13 in July 2016.
        if (kasse == 24 && t.halbjahr() < 2)
            e.umlage = t.monat >= 9 ? 20 : 0;
        else
            e.umlage = t.wert(stufen20_30_40);
        if (kasse == 13) e.faktor = 2;
    }
    if (kasse == 7 && r) {
        e.umlage = t.wert(stufen20_30_40);
        e.faktor = t.wert(faktorab2016h2);
    }
    if (kassen9_14_26.enthält(kasse) && r) {
        e.kapital = t.wert(stufen20_30_40);
        e.faktor = t.wert(faktorab2016h2);
    }
    if (verhältnis == 11 && kassen11.enthält(kasse))
        e.kapital = t.wert({75, 150, 150, 225, 225, 225, 225, 225});
    return e;
}

// Hundredths of a percent as a rate: a whole count of hundredths is exact in the four decimals.
Waehrung prozent(int hundertstel) {
    return Waehrung::vonroh(std::int64_t{hundertstel} * (Waehrung::einheit / 100));
}

// Employee code of line 41 after a change of fund, with the employee's rate e in hundredths of a
// percent.
void zeile41setzen(Monatsrechnung& m, int kasse, int e, int aktzeile, Zvksatzergebnis& r) {
    std::int16_t& code = m.zeilenauswahl[41];
    if (code == 0) {
        if (aktzeile == 25) {
            code = static_cast<std::int16_t>(e);
        } else {
            m.zeilenwerte[41] = 0;
        }
        if (e > 0 && kasse < zvkkeinekasse) code = static_cast<std::int16_t>(e);
    } else if ((code >= 1 && code <= 400) || code > 404) {
        code = static_cast<std::int16_t>(e);
    }
    if (kasse == zvkhamburgkasse) code = zvkhamburgbeitrag;
    if (kasse == 39 || kasse == zvkkeinekasse) {
        code = 0;
        r.zeile41beschriftung = "Kein Beitrag zur ATV-Betriebsrente";
    }
}

} // namespace

Zvksatzergebnis zvksätzeermitteln(Monatsrechnung& m, int kassencode, const Kassentabellen& kassen,
                                  int arbeitsjahr, int aktzeile) {
    Zvksatzergebnis r;
    if (kassencode < zvkerstekasse || kassencode > zvkkeinekasse) return r;
    r.gültig = true;
    const auto k = static_cast<std::size_t>(kassencode - zvkerstekasse);
    const int verhältnis = m.zeilenauswahl[4];
    const int gruppe = m.zeilenauswahl[5];
    const Zeitpunkt t{arbeitsjahr, std::clamp<int>(m.zeilenauswahl[20], 0, 11)};
    Zvkfallwerte& w = r.werte;

    w.grenzenwahl = kassen.grenzenwahl.at(k);
    w.steuermodell = kassen.steuermodelle.at(k);
    w.svevregel = kassen.svevregeln.at(k);
    const Erhöhungen e = erhöhungenermitteln(kassencode, verhältnis, gruppe, t);
    r.umlageerhöhung = e.umlage;
    r.kapitalerhöhung = e.kapital;
    r.erhöhungsfaktor = e.faktor;

    const int umlagesatz = e.faktor * e.umlage + kassen.umlagesätze.at(k);
    const int ananteil = e.umlage + kassen.ananteile.at(k);
    w.umlagesatz = prozent(umlagesatz);
    w.ananteil = prozent(ananteil);
    w.aganteil = w.umlagesatz - w.ananteil;
    w.sanierungsgeld = prozent(kassen.sanierungsgelder.at(k));
    w.eigengrenze = kassen.eigengrenzen.at(k);
    m.zeilenwerte[25] = umlagesatz;
    m.eingabewerte[25] = umlagesatz;

    // Relation 11 in the Hamburg fund pays 1.25 % capital contribution, all of it the employee's.
    // The fund table of the year stays as loaded.
    int kapitalsatz = kassen.kapitalsätze.at(static_cast<std::size_t>(kassencode));
    int kapitalananteil = kassen.kapitalananteile.at(k);
    if (verhältnis == 11 && kassencode == zvkhamburgkasse && arbeitsjahr >= 2015) {
        kapitalsatz = 125;
        kapitalananteil = 125;
    }
    int kapitalan = e.kapital + kapitalananteil;
    int anteilhundertstel = ananteil;
    w.kapitalsatz = prozent(e.kapital * e.faktor + kapitalsatz);
    if (verhältnis == 15 && m.ostgebiet == 1 && gruppe >= 4 && gruppe <= 7) {
        anteilhundertstel = 0;
        kapitalan = 400;
        w.ananteil = Waehrung();
    }
    w.kapitalan = prozent(kapitalan);

    m.zeilenauswahl[25] = static_cast<std::int16_t>(kassencode);
    zeile41setzen(m, kassencode, anteilhundertstel + kapitalan, aktzeile, r);
    return r;
}

} // namespace verdanto

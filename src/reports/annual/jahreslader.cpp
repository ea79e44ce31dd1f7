#include "reports/annual/jahreslader.h"

#include "deductions/umlagen.h"
#include "reports/annual/monatstexte.h"

namespace verdanto {

namespace {

// Elements of Monatssatz::werte (cents unless noted).
namespace w {
constexpr int regelstunden = 0, vertragsstunden = 1, arbeitstage = 2, anspruchstage = 3; // x 100000
constexpr int kapitalbeitrag = 5, atvkirchensteuer = 6;
constexpr int ortszuschlag = 8, stellenzulage = 9, vwl = 10, leistungszulage = 11, zulage1 = 12;
constexpr int einmalzahlung = 18, sonstigebezüge = 19, brutto = 22, steuerfreibetrag = 23;
constexpr int sachbezug1 = 24, umlagesatz = 25, zusatzbeitrag = 26, steuerpflichtentgelt = 27;
constexpr int rvpflichtentgelt = 28, atvpflichtentgelt = 30, atvumlage = 31, atvlohnsteuer = 32;
constexpr int lohnsteuer = 33, kindergeld = 34, soli = 35, kirchensteuer = 36, kv = 37, pv = 38, rv = 39;
constexpr int av = 40, betriebsrente = 41, einbehalt1 = 42, auszahlung = 45, sachbezug2 = 47;
constexpr int leistungsentgelt = 52, kvpflichtentgelt = 65;
} // namespace w

// Elements of Monatssatz::rechenwerte (cents).
namespace r {
constexpr int kvag = 0, pvag = 1, rvag = 2, avag = 3, aglohnsteuer = 4, agsoli = 5, agkirchensteuer = 6;
constexpr int grundgehalt = 7; // base amounts of pay lines 7..19 at 7..19
constexpr int atvsoli = 23, teilmonatrvbasis = 24, sanierungsgeld = 25, kvzuschuss = 26, kvzusatz = 27;
constexpr int umlageu1 = 29, umlageu2 = 30, insolvenzumlage = monatsrechenwert::insolvenzumlage;
} // namespace r

// Program lines whose options the loaders read.
namespace zeile {
constexpr int teilmonat = 22, sachbezug1 = 24, kostenstelle = 27, kindergeld = 34, rente = 39;
constexpr int sachbezug2 = 47;
} // namespace zeile

constexpr int letztesteuerjahrohnekvzuschuss = 2018;

std::int64_t wert(const Monatssatz& s, int k) {
    return s.werte.at(static_cast<std::size_t>(k));
}
std::int64_t rechen(const Monatssatz& s, int k) {
    return s.rechenwerte.at(static_cast<std::size_t>(k));
}
int kennzahl(const Monatssatz& s, int line) {
    return s.auswahlelement(line);
}
Waehrung euro(std::int64_t cent) {
    return Waehrung::voncent(cent);
}

// The rule string of slot 40..44 marks the amount as the employer's cost.
bool arbeitgeberkosten(const Monatssatz& s, int slot) {
    const std::string& merkmal = s.zahlungsmerkmale.at(static_cast<std::size_t>(slot - 40));
    return !merkmal.empty() && merkmal.back() == '1';
}

std::array<Monatssatz, 12> jahrlesen(Jahresdateien& dateien, int fall) {
    std::array<Monatssatz, 12> monate;
    for (int m = 1; m <= 12; ++m)
        satzholen(dateien.monat(m), fall, monate[static_cast<std::size_t>(m - 1)]);
    return monate;
}

// The month's insolvency levy in cents, as the month stored it (0 for a month not liable to it).
std::int64_t umlage(const Monatssatz& s) {
    return rechen(s, r::insolvenzumlage);
}

// The employer's health share as the month stored it: from 2019 it holds his half of the additional
// contribution already.
std::int64_t kvaganteil(const Monatssatz& s) {
    return rechen(s, r::kvag);
}

// Performance pay in euros: the amount of line 52 in the part-time share, and the base amounts of
// the pay lines whose performance flag is set.
Waehrung leistungsentgelt(const Monatssatz& s) {
    const auto merker = [&](int line) {
        return s.zusatzleistungsmerker.at(static_cast<std::size_t>(line - 7)) == 1;
    };
    double cent = 0.0;
    if (merker(7)) {
        const double regel = static_cast<double>(wert(s, w::regelstunden));
        const double vertrag = static_cast<double>(wert(s, w::vertragsstunden));
        // Without regular hours there is no share to apply: the amount counts whole.
        cent += regel == 0.0 ? static_cast<double>(wert(s, w::leistungsentgelt))
                             : static_cast<double>(wert(s, w::leistungsentgelt)) / regel * vertrag;
    }
    for (int line : {11, 12, 13, 14, 19})
        if (merker(line))
            cent += static_cast<double>(s.zusatzleistungen.at(static_cast<std::size_t>(line - 7)));
    return Waehrung::vondouble(cent / 100.0);
}

// The last month in which each line's option changed to one that names something else, then the
// marks. Without the months' captions every change of option counts.
class Änderungsverfolgung {
public:
    Änderungsverfolgung(int bis, std::span<const Monatsbeschriftungen> beschriftungen)
        : bis_(bis), beschriftungen_(beschriftungen.size() == 12 ? beschriftungen
                                                                 : std::span<const Monatsbeschriftungen>()) {
        monat_.fill(1);
    }
    // Beside the employer's capital contribution line 41 names the fund's rate: a change of the
    // employee's share alone does not change it, a change of fund or to an entry of its list does.
    void zeile41alsarbeitgeberanteil() { arbeitgeberanteil41_ = true; }

    void sehen(const Monatssatz& s, int monat) {
        for (int line = 1; line <= bis_; ++line) {
            const auto i = static_cast<std::size_t>(line);
            const std::string wert = schlüssel(s, line);
            if (monat > 1 && wert != zuletzt_[i] && nenntanderes(monat, line)) monat_[i] = monat;
            zuletzt_[i] = wert;
        }
    }
    void vermerken(Jahrestabelle& tabelle, int monatsindex) const {
        for (int line = 1; line <= bis_; ++line)
            tabelle.änderungsvermerke[static_cast<std::size_t>(line)] =
                änderungsvermerk(monat_[static_cast<std::size_t>(line)], monatsindex);
    }

private:
    std::string schlüssel(const Monatssatz& s, int line) const {
        const int code = kennzahl(s, line);
        if (line == 41 && arbeitgeberanteil41_ && !zeile41listeneintrag(code))
            return "Kasse " + std::to_string(kennzahl(s, 25));
        return std::to_string(code);
    }
    // Whether the caption of the line in `monat` differs from the month before. Line 41 names its
    // share by the code itself.
    bool nenntanderes(int monat, int line) const {
        if (beschriftungen_.empty() || line == 41) return true;
        const auto i = static_cast<std::size_t>(line);
        const auto m = static_cast<std::size_t>(monat - 1);
        return beschriftungen_[m][i] != beschriftungen_[m - 1][i];
    }

    int bis_;
    std::span<const Monatsbeschriftungen> beschriftungen_;
    bool arbeitgeberanteil41_ = false;
    std::array<int, 56> monat_{};
    std::array<std::string, 56> zuletzt_{};
};

void textefüllen(Jahrestexte& t, std::size_t i, const Monatssatz& s, const Jahresladeauftrag& auftrag) {
    t.gruppentexte[i] = gruppentext(s);
    t.stufentexte[i] = stufentext(s);
    t.monatszellen[i] = familienstufetext(s);
    t.steuerklassentexte[i] = steuerklassetext(s);
    t.teilzeittexte[i] = teilzeittext(s);
    t.teilmonattexte[i] = teilmonattext(s);
    t.krankenkassentexte[i] = krankenkassetext(s, auftrag.krankenkassenliste);
    t.kvbeitragssätze[i] = kvsatzermitteln(s);
    t.kostenstellentexte[i] = kostenstellentext(s, auftrag.kostenstellenliste);
}

// Rows 0..18, the same in the monthly-salaries and the employer-cost table (euros).
void bezügezeilen(Jahrestabelle& t, int m, const Monatssatz& s) {
    for (int zeile = 0; zeile <= 12; ++zeile)
        t.wert(m, zeile) = euro(rechen(s, r::grundgehalt + zeile));
    t.wert(m, 13) = euro(wert(s, w::brutto));
    t.wert(m, 14) = euro(wert(s, w::steuerfreibetrag));
    t.wert(m, 15) = kennzahl(s, zeile::sachbezug1) < 10 ? euro(wert(s, w::sachbezug1)) : Waehrung();
    t.wert(m, 16) = euro(wert(s, w::atvpflichtentgelt));
    t.wert(m, 17) = euro(wert(s, w::steuerpflichtentgelt));
    t.wert(m, 18) = euro(wert(s, w::kvpflichtentgelt));
}

Waehrung zeilensumme(const Jahrestabelle& t, int spalte, std::initializer_list<int> zeilen) {
    Waehrung summe;
    for (int z : zeilen)
        summe += t.wert(spalte, z);
    return summe;
}

} // namespace

Jahrestabelle gehaltundaufwandladen(Jahresdateien& dateien, const Jahresladeauftrag& auftrag) {
    Jahrestabelle t(20);
    const std::array<Monatssatz, 12> monate = jahrlesen(dateien, auftrag.fall);
    for (int m = 1; m <= 12; ++m) {
        const Monatssatz& s = monate[static_cast<std::size_t>(m - 1)];
        const auto r7 = [&](int von, int bis) {
            std::int64_t summe = 0;
            for (int k = von; k <= bis; ++k)
                summe += rechen(s, k);
            return summe;
        };
        const auto ws = [&](std::initializer_list<int> ks) {
            std::int64_t summe = 0;
            for (int k : ks)
                summe += wert(s, k);
            return summe;
        };
        const bool sach1 = kennzahl(s, zeile::sachbezug1) < 10;
        const bool sach2 = kennzahl(s, zeile::sachbezug2) < 10;
        const auto sachB = [&](int line, int slot, int k) {
            const int code = kennzahl(s, line);
            return code >= 10 && code <= 12 && arbeitgeberkosten(s, slot) ? wert(s, k) : 0;
        };
        std::int64_t kostenA = (sach1 && arbeitgeberkosten(s, 40) ? wert(s, w::sachbezug1) : 0) +
                               (sach2 && arbeitgeberkosten(s, 41) ? wert(s, w::sachbezug2) : 0);
        for (int slot = 42; slot <= 44; ++slot)
            if (arbeitgeberkosten(s, slot)) kostenA += wert(s, w::einbehalt1 + slot - 42);
        const std::int64_t kostenB =
            sachB(zeile::sachbezug1, 40, w::sachbezug1) + sachB(zeile::sachbezug2, 41, w::sachbezug2);

        const std::array<std::int64_t, 20> cent = {
            0,
            r7(r::grundgehalt, r::grundgehalt + 4),
            r7(r::grundgehalt + 5, r::grundgehalt + 8),
            r7(r::grundgehalt + 9, r::grundgehalt + 12),
            wert(s, w::brutto),
            ws({w::lohnsteuer, w::soli, w::kirchensteuer}),
            ws({w::kv, w::pv, w::rv, w::av, w::betriebsrente}) + rechen(s, r::kvzuschuss) +
                rechen(s, r::kvzusatz),
            wert(s, w::kindergeld),
            ws({w::einbehalt1, w::einbehalt1 + 1, w::einbehalt1 + 2}),
            0,
            (sach1 ? wert(s, w::sachbezug1) : 0) + (sach2 ? wert(s, w::sachbezug2) : 0),
            wert(s, w::brutto),
            kvaganteil(s) + rechen(s, r::pvag) + rechen(s, r::rvag) + rechen(s, r::avag),
            wert(s, w::atvumlage) + rechen(s, r::sanierungsgeld) + wert(s, w::kapitalbeitrag),
            rechen(s, r::aglohnsteuer) + rechen(s, r::agsoli) + rechen(s, r::agkirchensteuer) +
                wert(s, w::atvlohnsteuer) + rechen(s, r::atvsoli) + wert(s, w::atvkirchensteuer),
            0,
            kennzahl(s, zeile::kindergeld) >= 8 ? wert(s, w::kindergeld) : 0,
            kostenA,
            rechen(s, r::umlageu1) + rechen(s, r::umlageu2) + umlage(s) + kostenB,
            0};
        for (int z = 1; z <= 19; ++z)
            t.wert(m, z) = Waehrung::vonganz(cent[static_cast<std::size_t>(z)]);
        t.wert(m, 9) = zeilensumme(t, m, {4, 5, 6, 7, 8});
        t.wert(m, 15) = zeilensumme(t, m, {11, 12, 13, 14});
        t.wert(m, 19) = zeilensumme(t, m, {15, 16, 17, 18});
        t.kostenstellen[static_cast<std::size_t>(m)] = kennzahl(s, zeile::kostenstelle);
    }
    jahresspaltebilden(t, 1, 19, auftrag.modus);
    return t;
}

Jahrestabelle monatsgehälterladen(Jahresdateien& dateien, const Jahresladeauftrag& auftrag) {
    Jahrestabelle t(43);
    Änderungsverfolgung änderungen(55, auftrag.beschriftungen);
    const std::array<Monatssatz, 12> monate = jahrlesen(dateien, auftrag.fall);
    for (int m = 1; m <= 12; ++m) {
        const Monatssatz& s = monate[static_cast<std::size_t>(m - 1)];
        textefüllen(t.texte, static_cast<std::size_t>(m - 1), s, auftrag);
        bezügezeilen(t, m, s);
        t.wert(m, 19) = euro(wert(s, w::rvpflichtentgelt));
        t.wert(m, 20) = euro(wert(s, w::lohnsteuer) - s.zusatzwerte[0]);
        t.wert(m, 21) = euro(wert(s, w::soli) - s.zusatzwerte[1]);
        t.wert(m, 22) = euro(wert(s, w::kirchensteuer) - s.zusatzwerte[2]);
        for (int z = 23; z <= 27; ++z)
            t.wert(m, z) = euro(wert(s, w::kv + z - 23));
        t.wert(m, 28) = euro(wert(s, w::kindergeld));
        for (int z = 29; z <= 32; ++z)
            t.wert(m, z) = euro(wert(s, w::einbehalt1 + z - 29));
        t.wert(m, 33) = euro(rechen(s, r::kvzuschuss) + rechen(s, r::kvzusatz));
        t.wert(m, 38) = kennzahl(s, zeile::sachbezug2) < 10 ? euro(wert(s, w::sachbezug2)) : Waehrung();
        t.wert(m, 39) = leistungsentgelt(s);
        for (int z = 40; z <= 42; ++z)
            t.wert(m, z) = euro(s.zusatzwerte[static_cast<std::size_t>(z - 40)]);
        t.rentenkennzeichen[static_cast<std::size_t>(m)] = kennzahl(s, zeile::rente) == 3;
        änderungen.sehen(s, m);
    }
    jahresspaltebilden(t, 0, 42, auftrag.modus);
    änderungen.vermerken(t, auftrag.monatsindex);
    return t;
}

Jahrestabelle arbeitgeberaufwandladen(Jahresdateien& dateien, const Jahresladeauftrag& auftrag) {
    Jahrestabelle t(42);
    Änderungsverfolgung änderungen(52, auftrag.beschriftungen);
    änderungen.zeile41alsarbeitgeberanteil();
    const std::array<Monatssatz, 12> monate = jahrlesen(dateien, auftrag.fall);
    for (int m = 1; m <= 12; ++m) {
        const Monatssatz& s = monate[static_cast<std::size_t>(m - 1)];
        textefüllen(t.texte, static_cast<std::size_t>(m - 1), s, auftrag);
        bezügezeilen(t, m, s);
        const int teilmonat = kennzahl(s, zeile::teilmonat);
        t.wert(m, 19) = euro(teilmonat == 2 || teilmonat == 3 ? rechen(s, r::teilmonatrvbasis)
                                                              : wert(s, w::rvpflichtentgelt));
        t.wert(m, 20) = euro(kvaganteil(s));
        t.wert(m, 21) = euro(rechen(s, r::pvag));
        t.wert(m, 22) = euro(rechen(s, r::rvag));
        t.wert(m, 23) = euro(rechen(s, r::avag));
        t.wert(m, 24) = euro(wert(s, w::atvumlage));
        t.wert(m, 25) = euro(wert(s, w::atvlohnsteuer) + rechen(s, r::atvsoli));
        t.wert(m, 26) = euro(wert(s, w::atvkirchensteuer));
        t.wert(m, 27) = kennzahl(s, zeile::kindergeld) >= 8 ? euro(wert(s, w::kindergeld)) : Waehrung();
        std::int64_t sach = 0;
        if (kennzahl(s, zeile::sachbezug1) < 15 && arbeitgeberkosten(s, 40)) sach += wert(s, w::sachbezug1);
        if (kennzahl(s, zeile::sachbezug2) < 15 && arbeitgeberkosten(s, 41)) sach += wert(s, w::sachbezug2);
        t.wert(m, 28) = euro(sach);
        std::int64_t einbehalte = 0;
        for (int slot = 42; slot <= 44; ++slot)
            if (arbeitgeberkosten(s, slot)) einbehalte += wert(s, w::einbehalt1 + slot - 42);
        t.wert(m, 29) = euro(einbehalte);
        t.wert(m, 30) = euro(wert(s, w::zusatzbeitrag));
        t.wert(m, 31) = euro(rechen(s, r::sanierungsgeld));
        t.wert(m, 32) =
            euro(rechen(s, r::aglohnsteuer) + rechen(s, r::agsoli) + rechen(s, r::agkirchensteuer));
        t.wert(m, 33) = euro(wert(s, w::kapitalbeitrag));
        t.wert(m, 34) = euro(rechen(s, r::umlageu1));
        t.wert(m, 35) = euro(rechen(s, r::umlageu2));
        t.wert(m, 38) = euro(wert(s, w::sachbezug2));
        t.wert(m, 39) = leistungsentgelt(s);
        t.wert(m, 40) = euro(umlage(s));
        if (auftrag.arbeitsjahr > letztesteuerjahrohnekvzuschuss)
            t.wert(m, 41) = Waehrung::vonganz(rechen(s, r::kvzuschuss));
        t.rentenkennzeichen[static_cast<std::size_t>(m)] = kennzahl(s, zeile::rente) == 3;
        änderungen.sehen(s, m);
    }
    // The insurer and KV rate of December stay in the year column's cells, as the middle part shows them.
    t.texte.krankenkassentexte[12] = t.texte.krankenkassentexte[11];
    t.texte.kvbeitragssätze[12] = t.texte.kvbeitragssätze[11];
    jahresspaltebilden(t, 0, 40, auftrag.modus);
    for (int spalte = 1; spalte <= Jahrestabelle::jahresspalte; ++spalte) {
        t.wert(spalte, 36) = zeilensumme(t, spalte, {20, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33});
        t.wert(spalte, 37) = zeilensumme(t, spalte, {13, 28, 29, 34, 35, 36, 40});
    }
    änderungen.vermerken(t, auftrag.monatsindex);
    return t;
}

Jahrestabelle einstellungsjahrladen(Jahresdateien& dateien, const Jahresladeauftrag& auftrag) {
    Jahrestabelle t(49);
    const std::array<Monatssatz, 12> monate = jahrlesen(dateien, auftrag.fall);
    // Row -> program line whose option (+ 1) it holds.
    static constexpr std::array<std::pair<int, int>, 22> codes = {{
        {0, 2},   {1, 3},   {2, 4},   {3, 5},   {4, 7},   {5, 8},   {6, 9},   {7, 10},
        {8, 11},  {9, 12},  {10, 13}, {11, 14}, {12, 15}, {14, 18}, {28, 27}, {29, 29},
        {30, 31}, {31, 33}, {32, 36}, {33, 37}, {34, 41}, {35, 34},
    }};
    // Row -> element of Monatssatz::werte it holds in euros.
    static constexpr std::array<std::pair<int, int>, 15> beträge = {{
        {15, w::sonstigebezüge},
        {24, w::steuerfreibetrag},
        {27, w::sachbezug2},
        {36, w::ortszuschlag},
        {37, w::stellenzulage},
        {38, w::vwl},
        {39, w::leistungszulage},
        {40, w::zulage1},
        {41, w::zulage1 + 1},
        {42, w::zulage1 + 2},
        {43, w::einmalzahlung},
        {44, w::lohnsteuer},
        {45, w::kirchensteuer},
        {46, w::kv},
        {47, w::betriebsrente},
    }};
    const auto verhältnis = [](std::int64_t zähler, std::int64_t nenner) {
        // No hours or days: the month counts whole.
        if (nenner == 0) return Waehrung::vonganz(1);
        return Waehrung::vondouble(static_cast<double>(zähler) / static_cast<double>(nenner));
    };
    for (int m = 1; m <= 12; ++m) {
        const Monatssatz& s = monate[static_cast<std::size_t>(m - 1)];
        for (const auto& [z, line] : codes)
            t.wert(m, z) = Waehrung::vonganz(kennzahl(s, line) + 1);
        for (const auto& [z, k] : beträge)
            t.wert(m, z) = euro(wert(s, k));
        const auto zählen = [&](const std::array<std::int16_t, 13>& marken, auto gesetzt) {
            int anzahl = 0;
            for (std::int16_t marke : marken)
                if (gesetzt(marke)) ++anzahl;
            return Waehrung::vonganz(anzahl);
        };
        const auto minuseins = [](std::int16_t marke) { return marke == -1; };
        t.wert(m, 16) = zählen(s.lstmarken, minuseins);
        t.wert(m, 17) = zählen(s.sozmarken, minuseins);
        t.wert(m, 18) = zählen(s.zvkmarken, minuseins);
        t.wert(m, 19) = zählen(s.weimarken, minuseins);
        t.wert(m, 20) = zählen(s.teimarken, minuseins);
        t.wert(m, 21) = zählen(s.brumarken, [](std::int16_t marke) { return marke > 0; });
        t.wert(m, 22) = verhältnis(wert(s, w::vertragsstunden), wert(s, w::regelstunden));
        t.wert(m, 23) = verhältnis(wert(s, w::anspruchstage), wert(s, w::arbeitstage));
        t.wert(m, 25) = kennzahl(s, zeile::sachbezug1) < 15 ? euro(wert(s, w::sachbezug1)) : Waehrung();
        t.wert(m, 26) = euro(wert(s, w::umlagesatz));
        t.wert(m, 48) = euro(wert(s, w::kindergeld));
    }
    return t;
}

} // namespace verdanto

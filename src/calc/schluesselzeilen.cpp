// Keyed benefit and deduction lines. Each of the lines 24 and 47 (benefits in kind) and 42 to 44
// (withholdings and payments) carries a six-digit key that says how its amount is treated:
//   1 kind of pay: 0 running, 1 one-off (anything else: the line is not summed)
//   2 taxable pay: 0 neutral, 1 lowers, 2 raises
//   3 pay liable to social insurance: 0 neutral, 1 lowers, 2 raises
//   4 supplementary pension: 1 lowers, 3 raises the levy base (2 and 4 concern the contribution
//     base and have no effect here)
//   5 flat-rate wage tax: 1, 2, 3 at 15, 20, 25 % by the employer; 4 at 0 % by the employee;
//     5, 6, 7 at 15, 20, 25 % by the employee
//   6 employer cost (no effect on the calculation)
// Raising totals are summed as positive, lowering totals as negative amounts of the line's absolute
// value, apart from the one-off withholdings that lower the taxable pay (see einbehaltsummieren).

#include "calc/schluesselzeilen.h"

#include "deductions/steuernlauf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace verdanto {
namespace {

constexpr std::size_t schlüssellänge = 6;
constexpr std::string_view ohneschlüssel = "000000";

struct Schlüsselzeile {
    int zeile;
    int slot;
};
constexpr std::array<Schlüsselzeile, 2> sachbezugszeilen{{{24, 40}, {47, 41}}};
constexpr std::array<Schlüsselzeile, 3> einbehaltszeilen{{{42, 42}, {43, 43}, {44, 44}}};
constexpr std::array<int, 5> alleslots{40, 41, 42, 43, 44};

// The entry "- Gesamt-SV-Beitrag (Firmenzahler)" of the withholding lists.
constexpr int eintragfirmenzahler = 9;
// From this entry on the withholding lists hold payments (texts with a plus sign).
constexpr int erstezahlung = 25;

std::string& schlüssel(Monatslauf& lauf, int slot) {
    return lauf.rechnung().zeilenschlüssel.at(static_cast<std::size_t>(slot - 40));
}

std::int8_t& ziffer(Monatslauf& lauf, int slot, int position) {
    return lauf.stand.schlüssel.regelziffern.at(static_cast<std::size_t>(slot - 40))
        .at(static_cast<std::size_t>(position));
}

void addieren(std::int32_t& summe, std::int64_t betrag) {
    summe = auf32(summe + betrag);
}

enum class Bezugsart { laufend, einmalig };

// Kind of pay from position 1; false when the line is not summed.
bool bezugsartlesen(int ziffer1, Bezugsart& art) {
    if (ziffer1 == 0) art = Bezugsart::laufend;
    else if (ziffer1 == 1) art = Bezugsart::einmalig;
    else return false;
    return true;
}

// Position 5: the flat-rate base the amount belongs to.
void pauschalbasisaddieren(Pauschalbasen& b, int ziffer5, std::int64_t v) {
    switch (ziffer5) {
    case 1: addieren(b.ag15, v); break;
    case 2: addieren(b.ag20, v); break;
    case 3: addieren(b.ag25, v); break;
    case 5: addieren(b.an15, v); break;
    case 6: addieren(b.an20, v); break;
    case 7: addieren(b.an25, v); break;
    default: break; // 0 none, 4 at 0 % by the employee
    }
}

// A digit 1 lowers (the lowering total loses v), the digit `erhöhend` raises (the raising total gains v).
void richtungaddieren(int ziffer, int erhöhend, std::int32_t& minus, std::int32_t& plus, std::int64_t v) {
    if (ziffer == 1) addieren(minus, -v);
    if (ziffer == erhöhend) addieren(plus, v);
}

// Flat-rate taxed in the sense of the withholding lines: position 5 neither 0 nor 4.
bool pauschal(int ziffer5) {
    return ziffer5 != 0 && ziffer5 != 4;
}

std::int64_t absolut(std::int32_t betrag) {
    return betrag < 0 ? -static_cast<std::int64_t>(betrag) : betrag;
}

void sachbezugsummieren(Monatslauf& lauf, const Schlüsselzeile& z) {
    const std::int32_t betrag = lauf.zw(z.zeile);
    if (betrag == 0 && schlüssel(lauf, z.slot) == ohneschlüssel) return;
    Bezugsart art{};
    if (!bezugsartlesen(ziffer(lauf, z.slot, 1), art)) return;
    const bool lfd = art == Bezugsart::laufend;
    const std::int64_t v = absolut(betrag);
    Schlüsselstand& s = lauf.stand.schlüssel;

    richtungaddieren(ziffer(lauf, z.slot, 2), 2, lfd ? s.steuer.minussachbezuglaufend : s.steuer.minussachbezugeinmalig,
                     lfd ? s.steuer.plussachbezuglaufend : s.steuer.plussachbezugeinmalig, v);
    richtungaddieren(ziffer(lauf, z.slot, 3), 2, lfd ? s.sv.minussachbezuglaufend : s.sv.minussachbezugeinmalig,
                     lfd ? s.sv.plussachbezuglaufend : s.sv.plussachbezugeinmalig, v);
    richtungaddieren(ziffer(lauf, z.slot, 4), 3, lfd ? s.umlage.minussachbezuglaufend : s.umlage.minussachbezugeinmalig,
                     lfd ? s.umlage.plussachbezuglaufend : s.umlage.plussachbezugeinmalig, v);

    pauschalbasisaddieren(s.pauschalbasen, ziffer(lauf, z.slot, 5), v);
}

// "- Gesamt-SV-Beitrag (Firmenzahler)": the whole contribution of an employee whose employer pays it
// to the insurer, twice the employee's share of the branches where that applies. Lines 37 to 39
// still hold the contributions of the month's previous calculation.
std::int32_t firmenzahlerbeitrag(Monatslauf& lauf) {
    std::int64_t betrag = 0;
    const int kv = lauf.wahl(52);
    if (kv == 1 || kv == 8 || kv == 12) betrag -= 2 * static_cast<std::int64_t>(lauf.zw(37));
    const int pv = lauf.wahl(38);
    if (pv == 1 || pv == 5 || pv == 9) betrag -= 2 * static_cast<std::int64_t>(lauf.zw(38));
    if (lauf.wahl(39) == 5) betrag -= 2 * static_cast<std::int64_t>(lauf.zw(39));
    return auf32(betrag);
}

// Running pay, position 2 = 2 ("raises"): on line 44 the entries 44 and 45 are the wage-tax inputs
// for a capital payment and for pay for several years' work; entry 43 is not added. Otherwise a
// positive amount raises the running taxable pay.
void laufendsteuererhöhend(Monatslauf& lauf, const Schlüsselzeile& z, std::int32_t betrag, std::int64_t v) {
    Schlüsselstand& s = lauf.stand.schlüssel;
    const int eintrag = lauf.wahl(z.zeile);
    if (z.zeile == 44) {
        if (eintrag == 44) {
            s.kapitalauszahlung = betrag;
            return;
        }
        if (eintrag == 45) {
            s.mehrjährigevergütung = betrag;
            return;
        }
        if (eintrag < 0 || eintrag > 42) return;
    }
    if (betrag > 0) addieren(s.steuer.pluseinbehaltlaufend, v);
}

// Positions 3 and 4 of a withholding line: pay liable to social insurance and the levy base.
void einbehaltsvundumlage(Monatslauf& lauf, const Schlüsselzeile& z, Bezugsart art, std::int64_t v) {
    Schlüsselstand& s = lauf.stand.schlüssel;
    const bool lfd = art == Bezugsart::laufend;
    richtungaddieren(ziffer(lauf, z.slot, 3), 2, lfd ? s.sv.minuseinbehaltlaufend : s.sv.minuseinbehalteinmalig,
                     lfd ? s.sv.pluseinbehaltlaufend : s.sv.pluseinbehalteinmalig, v);
    richtungaddieren(ziffer(lauf, z.slot, 4), 3, lfd ? s.umlage.minuseinbehaltlaufend : s.umlage.minuseinbehalteinmalig,
                     lfd ? s.umlage.pluseinbehaltlaufend : s.umlage.pluseinbehalteinmalig, v);
}

void laufendeinbehalt(Monatslauf& lauf, const Schlüsselzeile& z, std::int32_t betrag, std::int64_t v) {
    Schlüsselstand& s = lauf.stand.schlüssel;
    const int z2 = ziffer(lauf, z.slot, 2);
    if (z2 == 2) laufendsteuererhöhend(lauf, z, betrag, v);
    if (z2 == 1 && betrag < 0) addieren(s.steuer.minuseinbehaltlaufend, -v);

    einbehaltsvundumlage(lauf, z, Bezugsart::laufend, v);

    const int z5 = ziffer(lauf, z.slot, 5);
    pauschalbasisaddieren(s.pauschalbasen, z5, v);
    if (pauschal(z5) && betrag >= 0) addieren(s.steuer.pluseinbehaltlaufend, v);
}

// One-off pay. A withholding that lowers the one-off taxable pay is booked +v one-off and -2v
// running: the wage tax subtracts the one-off total from the one-off pay (lowering it by v) while
// the two lowering totals together still come to -v.
void einmaligeinbehalt(Monatslauf& lauf, const Schlüsselzeile& z, std::int32_t betrag, std::int64_t v) {
    Schlüsselstand& s = lauf.stand.schlüssel;
    const int z5 = ziffer(lauf, z.slot, 5);
    const bool flat = pauschal(z5);

    const int z2 = ziffer(lauf, z.slot, 2);
    if (z2 == 2 && !flat) addieren(s.steuer.pluseinbehalteinmalig, v);
    if (z2 == 1 && !flat) {
        if (lauf.wahl(z.zeile) >= erstezahlung) {
            addieren(s.steuer.minuseinbehalteinmalig, -v);
        } else {
            addieren(s.steuer.minuseinbehalteinmalig, v);
            addieren(s.steuer.minuseinbehaltlaufend, -2 * v);
        }
    }

    einbehaltsvundumlage(lauf, z, Bezugsart::einmalig, v);

    pauschalbasisaddieren(s.pauschalbasen, z5, v);
    if (flat && betrag < 0) {
        addieren(s.steuer.minuseinbehalteinmalig, v);
        addieren(s.steuer.minuseinbehaltlaufend, -v);
    }
    if (flat && betrag >= 0) addieren(s.steuer.pluseinbehaltlaufend, v);
}

void einbehaltsummieren(Monatslauf& lauf, const Schlüsselzeile& z) {
    Schlüsselstand& s = lauf.stand.schlüssel;
    s.kapitalauszahlung = 0;
    s.mehrjährigevergütung = 0;
    const std::int32_t betrag = lauf.zw(z.zeile);
    if (betrag == 0 || schlüssel(lauf, z.slot) == ohneschlüssel) {
        // Recomputed for the next calculation; not summed in this one.
        if (lauf.wahl(z.zeile) == eintragfirmenzahler) lauf.zw(z.zeile) = firmenzahlerbeitrag(lauf);
        return;
    }
    Bezugsart art{};
    if (!bezugsartlesen(ziffer(lauf, z.slot, 1), art)) return;
    if (art == Bezugsart::laufend) laufendeinbehalt(lauf, z, betrag, absolut(betrag));
    else einmaligeinbehalt(lauf, z, betrag, absolut(betrag));
}

// The social insurance reads the one-off levy totals with its own totals.
void umlagesummenverteilen(Schlüsselstand& s) {
    const Zvkschlüsselsummen& u = s.umlage;
    s.sv.umlageplussachbezugeinmalig = u.plussachbezugeinmalig;
    s.sv.umlageminussachbezugeinmalig = u.minussachbezugeinmalig;
    s.sv.umlagepluseinbehalteinmalig = u.pluseinbehalteinmalig;
    s.sv.umlageminuseinbehalteinmalig = u.minuseinbehalteinmalig;
}

void summenleeren(Schlüsselstand& s) {
    s.steuer = {};
    s.sv = {};
    s.pauschalbasen = {};
    s.umlage = {};
    s.kapitalauszahlung = 0;
    s.mehrjährigevergütung = 0;
}

std::int32_t positiv(std::int32_t betrag) {
    return auf32(absolut(betrag));
}

std::int32_t negativ(std::int32_t betrag) {
    return auf32(-absolut(betrag));
}

// A "raises" digit becomes "lowers" on a negative amount, a "lowers" digit "raises" on a positive one.
// The key text, read into the digits just before, follows each digit that changes (what
// zeilenschlüsselbilden would write: the other digits are those read from it). An empty line changes
// nothing.
void ziffernfolgenvorzeichen(Monatslauf& lauf, int slot, int bisposition, std::int32_t betrag) {
    if (betrag == 0) return;
    const std::int8_t von = betrag < 0 ? 2 : 1;
    const std::int8_t nach = betrag < 0 ? 1 : 2;
    std::string& text = schlüssel(lauf, slot);
    for (int position = 2; position <= bisposition; ++position) {
        std::int8_t& z = ziffer(lauf, slot, position);
        if (z != von) continue;
        z = nach;
        text[static_cast<std::size_t>(position - 1)] = static_cast<char>('0' + nach);
    }
}

} // namespace

std::string schlüsselbereinigen(const std::string& schlüssel) {
    std::string ergebnis(schlüssellänge, '0');
    for (std::size_t i = 0; i < schlüssellänge && i < schlüssel.size(); ++i) {
        const char c = schlüssel[i];
        if (c >= '0' && c <= '9') ergebnis[i] = c;
    }
    return ergebnis;
}

void regelziffernlesen(Monatslauf& lauf) {
    for (const int slot : alleslots) {
        // Cleaned in place (as schlüsselbereinigen does): every month reads the keys twice.
        std::string& text = schlüssel(lauf, slot);
        if (text.size() != schlüssellänge) text.resize(schlüssellänge, '0');
        auto& ziffern = lauf.stand.schlüssel.regelziffern.at(static_cast<std::size_t>(slot - 40));
        if (text == ohneschlüssel) {
            // The key of most lines: every digit 0, the text clean already.
            std::fill(ziffern.begin() + 1, ziffern.begin() + 1 + schlüssellänge, std::int8_t{0});
            continue;
        }
        // Through a pointer of its own: a digit stored may alias the string object, text[i] would
        // fetch its buffer again for every character.
        char* const zeichen = text.data();
        for (std::size_t i = 0; i < schlüssellänge; ++i) {
            char& c = zeichen[i];
            if (c < '0' || c > '9') c = '0';
            ziffern[i + 1] = static_cast<std::int8_t>(c - '0');
        }
    }
}

void zeilenschlüsselbilden(Monatslauf& lauf) {
    for (const int slot : alleslots) {
        const auto& ziffern = lauf.stand.schlüssel.regelziffern.at(static_cast<std::size_t>(slot - 40));
        // Written in place: every month builds the keys once more.
        std::string& text = schlüssel(lauf, slot);
        if (text.size() != schlüssellänge) text.assign(schlüssellänge, '0');
        for (std::size_t i = 0; i < schlüssellänge; ++i) {
            const int z = ziffern[i + 1];
            text[i] = z >= 0 && z <= 9 ? static_cast<char>('0' + z) : '0';
        }
    }
}

void freiezeilenvorzeichen(Monatslauf& lauf) {
    regelziffernlesen(lauf);

    Zeilenbeträge& zb = lauf.stand.zeilenbeträge;
    for (int k = 20; k <= 26; ++k) zb.at(static_cast<std::size_t>(k)) = Waehrung::vonganz(lauf.zw(k));
    zb.at(24) = zb.at(24) + Waehrung::vonganz(lauf.zw(47));

    for (const Schlüsselzeile& z : sachbezugszeilen) {
        std::int32_t& betrag = lauf.zw(z.zeile);
        betrag = lauf.wahl(z.zeile) < 13 ? positiv(betrag) : negativ(betrag);
        ziffernfolgenvorzeichen(lauf, z.slot, 2, betrag);
    }
    for (const Schlüsselzeile& z : einbehaltszeilen) {
        std::int32_t& betrag = lauf.zw(z.zeile);
        const int wahl = lauf.wahl(z.zeile);
        if (wahl > 24) betrag = positiv(betrag);
        else if (wahl >= 1) betrag = negativ(betrag);
        ziffernfolgenvorzeichen(lauf, z.slot, 4, betrag);
    }
}

std::optional<int> schlüsselslot(int zeile) {
    for (const Schlüsselzeile& z : sachbezugszeilen)
        if (z.zeile == zeile) return z.slot;
    for (const Schlüsselzeile& z : einbehaltszeilen)
        if (z.zeile == zeile) return z.slot;
    return std::nullopt;
}

std::string zeilenschlüsselvon(const Monatsrechnung& m, int zeile) {
    const auto slot = schlüsselslot(zeile);
    return slot ? m.zeilenschlüssel.at(static_cast<std::size_t>(*slot - 40)) : std::string();
}

void abzügesummieren(Monatslauf& lauf) {
    regelziffernlesen(lauf);
    schlüsselsummenbilden(lauf);
}

void schlüsselsummenbilden(Monatslauf& lauf) {
    summenleeren(lauf.stand.schlüssel);
    for (const Schlüsselzeile& z : sachbezugszeilen) sachbezugsummieren(lauf, z);
    for (const Schlüsselzeile& z : einbehaltszeilen) einbehaltsummieren(lauf, z);
    umlagesummenverteilen(lauf.stand.schlüssel);
}

} // namespace verdanto

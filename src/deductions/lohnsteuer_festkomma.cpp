// The fixed-point run of the wage-tax flowchart. Every procedure is visible in this one file, so
// the compiler puts the whole run into one function for each tax year: the state's fields live in
// registers or on the stack of that function, values set and never read cost nothing, no call is
// made, and the year's parameters are constants of the code.

#include "deductions/festkomma.h"
#include "deductions/lohnsteuer_jahreslohn.h"
#include "deductions/lohnsteuer_lauf.h"
#include "deductions/lohnsteuer_laufend.h"
#include "deductions/lohnsteuer_parameter.h"
#include "deductions/lohnsteuer_sonstige.h"
#include "deductions/lohnsteuer_tarif.h"
#include "deductions/lohnsteuer_vorsorge.h"

#include <array>
#include <utility>

namespace verdanto {

namespace {

constexpr int erstesjahr = 2016;
constexpr int letztesjahr = erstesjahr + static_cast<int>(jahrestabelle.size()) - 1;

constexpr bool jahrefortlaufend() {
    for (std::size_t i = 0; i < jahrestabelle.size(); ++i)
        if (jahrestabelle[i].jahr != erstesjahr + static_cast<int>(i)) return false;
    return true;
}
static_assert(jahrefortlaufend(), "the year of a run indexes the table");

// The range of the run. With every money input within festkommagrenze = G cents (VKAPA within -G..G),
// f <= 1, KVZ and ZKF <= 100 with at most six places, the largest magnitudes, in units of the
// variable's places, are:
//   - annual amounts (MRE4JL): cents * 360 widened by two places, 3.6e4 G; results <= 360 G;
//   - pension base VBEZB <= 13 G cents, times TAB1 (three places, <= 0.4): 5.2e5 G;
//   - old-age relief BMG * TAB4: 360 G * 400 = 1.5e5 G;
//   - ZRE4, ZVE (two places) <= 1.5e3 G; X, ST (whole euros) <= 15 G; ST * f: 1.5e7 G; the taxes
//     in cents (LSTSO, LST1..3, STV) times f: 1.5e9 G;
//   - ZRE4VP is capped from above before each product, but from below it is only >= -3 G
//     (ZRE4J >= 0 less ENTSCH, JRE4ENT and SONSTENT): ZRE4VP * (KVSATZAN + PVSATZAN), two and nine
//     places, <= 3 G * 1.093e9 = 3.3e9 G, the largest of all;
//   - the tariff's products of Y are reached only below the zone bounds (X < 60,000).
// 3.3e9 G stays below 2^63 = 9.2e18 for G up to 2.8e9; G = 2^30 - 1 keeps a margin of 2.6.
// The 17-place employer health rate times ZRE4VP (<= 3 G) is taken apart in 64 bits
// (differenzabrunden: |ZRE4VP| < 2^33 for G up to 2.8e9), so no product of the run needs 128 bits.
constexpr std::uint64_t sofortgrenze = festkommagrenze;

// 0 <= wert <= obergrenze in one comparison.
constexpr bool innerhalb(std::int64_t wert, std::int64_t obergrenze) {
    return static_cast<std::uint64_t>(wert) <= static_cast<std::uint64_t>(obergrenze);
}

// For a decimal of k <= 6 places: the span of its units within mindestens..bis * 10^k, and the
// factor to six places. Tables of constants, so that the check of a decimal multiplies nothing.
template <std::int64_t bis, std::int64_t mindestens>
constexpr auto spannen = [] {
    std::array<std::uint64_t, 7> spanne{};
    for (int k = 0; k <= 6; ++k)
        spanne[k] = static_cast<std::uint64_t>(bis * festkomma::zehnhoch(k) - mindestens);
    return spanne;
}();
constexpr auto sechsstellenfaktoren = [] {
    std::array<std::int64_t, 7> faktor{};
    for (int k = 0; k <= 6; ++k)
        faktor[k] = festkomma::zehnhoch(6 - k);
    return faktor;
}();

// A decimal of at most six places within mindestens..bis * 10^stellen units (mindestens 1 excludes
// 0), in units of six places; -1 when it is not. The units less mindestens, taken as unsigned, are
// within the span in one comparison: a value below mindestens wraps above every span.
template <std::int64_t bis, std::int64_t mindestens>
std::int64_t sechsstellig(const Dezimal& wert) {
    using Ohnevorzeichen = unsigned __int128;
    const auto stellen = static_cast<unsigned>(wert.stellen());
    if (stellen > 6) return -1;
    const Dezimal::Einheiten einheiten = wert.einheiten();
    if (static_cast<Ohnevorzeichen>(einheiten) - static_cast<Ohnevorzeichen>(mindestens) >
        spannen<bis, mindestens>[stellen])
        return -1;
    return static_cast<std::int64_t>(einheiten) * sechsstellenfaktoren[stellen];
}

bool ganzzahlenannehmbar(const Lohnsteuereingabe& e) {
    // One branch for the whole record instead of one per field: the money inputs are or-ed
    // together, which stays within a bound of all ones only when each of them does.
    const std::uint64_t beträge =
        static_cast<std::uint64_t>(e.RE4) | static_cast<std::uint64_t>(e.VBEZ) |
        static_cast<std::uint64_t>(e.LZZFREIB) | static_cast<std::uint64_t>(e.LZZHINZU) |
        static_cast<std::uint64_t>(e.PKPV) | static_cast<std::uint64_t>(e.VBEZM) |
        static_cast<std::uint64_t>(e.VBEZS) | static_cast<std::uint64_t>(e.JRE4) |
        static_cast<std::uint64_t>(e.JVBEZ) | static_cast<std::uint64_t>(e.JFREIB) |
        static_cast<std::uint64_t>(e.JHINZU) | static_cast<std::uint64_t>(e.SONSTB) |
        static_cast<std::uint64_t>(e.STERBE) | static_cast<std::uint64_t>(e.VBS) |
        static_cast<std::uint64_t>(e.VMT) | static_cast<std::uint64_t>(e.ENTSCH) |
        static_cast<std::uint64_t>(e.JRE4ENT) | static_cast<std::uint64_t>(e.SONSTENT);
    // VKAPA may be negative: shifted by the bound, it must stay within twice it.
    const bool vkapa = static_cast<std::uint64_t>(e.VKAPA) + sofortgrenze <= 2 * sofortgrenze;
    const unsigned schalter = static_cast<unsigned>(e.af | e.ALTER1 | e.PVS | e.PVZ);
    return (beträge <= sofortgrenze) & vkapa & (schalter <= 1) &
           innerhalb(std::int64_t{e.steuerjahr} - erstesjahr, letztesjahr - erstesjahr) &
           innerhalb(std::int64_t{e.LZZ} - 1, 3) & innerhalb(std::int64_t{e.STKL} - 1, 5) & innerhalb(e.KRV, 2) &
           innerhalb(e.PKV, 2) & innerhalb(e.ZMVB, 12);
}

// The run of one tax year: its parameters are constants of the code. The decimals come in six
// places, in registers.
template <int jahr>
[[gnu::flatten]] Lohnsteuerergebnis jahreslauf(const Lohnsteuereingabe& eingabe, std::int64_t f, std::int64_t KVZ,
                                               std::int64_t ZKF) {
    Festzustand z;
    z.parameter = &jahrestabelle[jahr - erstesjahr];
    lohnsteuerintern::ganzzahlenübernehmen(z, eingabe);
    z.f = Festkomma<6>(f);
    z.KVZ = Festkomma<6>(KVZ);
    z.ZKF = Festkomma<6>(ZKF);
    lohnsteuerablauf(z);
    return lohnsteuerintern::ergebnisbilden(z);
}

template <std::size_t... i>
constexpr auto jahresläufebilden(std::index_sequence<i...>) {
    return std::array{&jahreslauf<erstesjahr + static_cast<int>(i)>...};
}
constexpr auto jahresläufe = jahresläufebilden(std::make_index_sequence<jahrestabelle.size()>());

Lohnsteuerergebnis festkommaberechnen(const Lohnsteuereingabe& eingabe, const Festkommadezimalen& d) {
    return jahresläufe[static_cast<std::size_t>(eingabe.steuerjahr - erstesjahr)](eingabe, d.f, d.KVZ, d.ZKF);
}

// The quick check, inline in the engine's entry: its result stays in registers there.
[[gnu::always_inline]] inline std::optional<Festkommadezimalen> sofortprüfen(const Lohnsteuereingabe& e) {
    if (!ganzzahlenannehmbar(e)) return std::nullopt;
    const Festkommadezimalen d{
        .f = e.af == 0 ? festkomma::zehnerpotenzen[6] : sechsstellig<1, 1>(e.f),
        .KVZ = sechsstellig<100, 0>(e.KVZ),
        .ZKF = sechsstellig<100, 0>(e.ZKF),
    };
    if ((d.f | d.KVZ | d.ZKF) < 0) return std::nullopt;
    return d;
}

} // namespace

std::optional<Festkommadezimalen> festkommasofortprüfen(const Lohnsteuereingabe& e) {
    return sofortprüfen(e);
}

bool festkommasofortannehmbar(const Lohnsteuereingabe& e) {
    return festkommasofortprüfen(e).has_value();
}

Lohnsteuerergebnis festkommaberechnen(const Lohnsteuereingabe& eingabe) {
    const auto sechsstellen = [](const Dezimal& wert) {
        return lohnsteuerintern::alszahl(wert, static_cast<Festkomma<6>*>(nullptr)).einheiten();
    };
    return festkommaberechnen(eingabe, {sechsstellen(eingabe.f), sechsstellen(eingabe.KVZ), sechsstellen(eingabe.ZKF)});
}

// The entry of the engine lies here, beside the quick check and the runs of the years, so that the
// common record reaches its run with a single call. The common record passes the quick check, which
// implies the full one; its result is built where the caller receives it, and a run that leaves the
// fixed-point range has written nothing.
Lohnsteuerergebnis lohnsteuerberechnen(const Lohnsteuereingabe& eingabe) {
    const std::optional<Festkommadezimalen> sofort = sofortprüfen(eingabe);
    if (sofort) {
        try {
            return festkommaberechnen(eingabe, *sofort);
        } catch (const Festkommaüberlauf&) {
        }
    }
    return lohnsteuergeprüftberechnen(eingabe, sofort.has_value());
}

} // namespace verdanto

#include "reports/statements/lohnsteuermonat.h"

#include "basis/dateifehler.h"

namespace verdanto {

namespace {

constexpr int steuerklassezeile = 33, bekenntniszeile = 28, kindergeldzeile = 34;
// Places of the month record's values.
constexpr int steuerpflichtentgelt = 27, lohnsteuerwert = 33, solizuschlagwert = 35, kirchensteuerwert = 36,
              atvlohnsteuer = 32, atvkirchensteuer = 6, kindergeldwert = 34, auszahlungsbetrag = 45;
constexpr int aglohnsteuer = 4, agsolizuschlag = 5, agkirchensteuer = 6, atvsolizuschlag = 23;

constexpr std::array<const char*, 12> monatsnamen{"JANUAR",    "FEBRUAR", "MÄRZ",     "APRIL",
                                                  "MAI",       "JUNI",    "JULI",     "AUGUST",
                                                  "SEPTEMBER", "OKTOBER", "NOVEMBER", "DEZEMBER"};
std::int64_t w(const Monatssatz& m, int k) {
    return m.werte.at(static_cast<std::size_t>(k));
}
std::int64_t r(const Monatssatz& m, int k) {
    return m.rechenwerte.at(static_cast<std::size_t>(k));
}

// The larger half: ceil(betrag / 2), mirrored for a negative amount, so a correction takes off of
// each denomination what the amount it corrects gave it.
std::int64_t oberehälfte(std::int64_t betrag) {
    const std::int64_t halb = betrag / 2;
    return betrag % 2 == 0 ? halb : halb + (betrag > 0 ? 1 : -1);
}

std::string name(const std::array<const char*, 12>& namen, int monatsindex) {
    if (monatsindex < 0 || monatsindex > 11) return {};
    return namen[static_cast<std::size_t>(monatsindex)];
}

} // namespace

Lohnsteuermonat lohnsteuermonatlesen(const Monatssatz& s) {
    Lohnsteuermonat m;
    m.auszahlung = w(s, auszahlungsbetrag);
    m.steuerpflichtig = w(s, steuerpflichtentgelt);
    m.lohnsteuer = r(s, aglohnsteuer) - w(s, lohnsteuerwert);
    m.soli = r(s, agsolizuschlag) - w(s, solizuschlagwert);
    m.kirchensteuer = r(s, agkirchensteuer) - w(s, kirchensteuerwert);
    m.pauschallohnsteuer = w(s, atvlohnsteuer);
    m.pauschalsoli = r(s, atvsolizuschlag);
    m.pauschalkirchensteuer = w(s, atvkirchensteuer);
    m.kindergeld = w(s, kindergeldwert);
    m.steuerklasse = s.auswahlelement(steuerklassezeile);
    m.bekenntnis = s.auswahlelement(bekenntniszeile);
    m.kindergeldart = s.auswahlelement(kindergeldzeile);
    return m;
}

std::array<Monatssatz, 12> fallmonatelesen(const Jahresdateien& dateien, int fallnummer) {
    std::array<Monatssatz, 12> monate{};
    for (std::size_t m = 0; m < monate.size(); ++m) {
        const auto& datei = dateien.monatsdateien[m];
        if (!datei) continue;
        try {
            monate[m] = satzholen<Monatssatz>(*datei, fallnummer);
        } catch (const Dateifehler&) {
            monate[m] = Monatssatz{};
        }
    }
    return monate;
}

std::int64_t gelistetelohnsteuer(const Lohnsteuermonat& m) {
    return m.steuerklasse == 53 || m.steuerklasse == 54 ? 0 : m.lohnsteuer;
}

std::int64_t gelisteteskindergeld(const Lohnsteuermonat& m) {
    return m.kindergeldart > 7 ? 0 : m.kindergeld;
}

Kirchensteueranteile kirchensteuerteilen(std::int64_t betrag, int bekenntnis) {
    if (bekenntnis >= 0 && bekenntnis <= 2) return {betrag, 0};
    if (bekenntnis >= 3 && bekenntnis <= 5) {
        const std::int64_t zweite = oberehälfte(betrag);
        return {betrag - zweite, zweite};
    }
    return {};
}

std::array<std::int64_t, 3> kirchensteuerjekonfession(std::int64_t betrag, int bekenntnis) {
    // The denominations a religion code names, first and second.
    constexpr std::array<std::array<int, 2>, 6> konfessionen{
        {{0, -1}, {1, -1}, {2, -1}, {0, 1}, {0, 2}, {1, 2}}};
    std::array<std::int64_t, 3> anteile{};
    if (bekenntnis < 0 || bekenntnis > 5) return anteile;
    const Kirchensteueranteile a = kirchensteuerteilen(betrag, bekenntnis);
    const auto& k = konfessionen[static_cast<std::size_t>(bekenntnis)];
    anteile[static_cast<std::size_t>(k[0])] += a.erste;
    if (k[1] >= 0) anteile[static_cast<std::size_t>(k[1])] += a.zweite;
    return anteile;
}

std::string monatsnamegross(int monatsindex) {
    return name(monatsnamen, monatsindex);
}

} // namespace verdanto

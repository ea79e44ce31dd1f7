#include "reports/statements/bescheinigungssummen.h"

#include "basis/datum.h"

#include <cstdlib>

namespace verdanto {

namespace {

// Fields of the month record by their place in the value and option arrays.
constexpr int teilmonatzeile = 22, steuerfreibetragzeile = 23, bekenntniszeile = 28, kindergeldzeile = 34,
              pflegezeile = 38, rentenzeile = 39, auszahlungzeile = 45, kvartzeile = 52, verhältniszeile = 4;
constexpr int vollzeitbrutto = 20, steuerfreibetrag = 23, steuerpflichtentgelt = 27, lohnsteuer = 33,
              kindergeld = 34, solizuschlag = 35, kirchensteuer = 36, krankenversicherung = 37,
              pflegeversicherung = 38, rentenversicherung = 39, arbeitslosenversicherung = 40,
              betriebsrente = 41, auszahlung = 45, ermäßigtelohnsteuer = 54, ermäßigtekirchensteuer = 56,
              privatekv = 58, privatepv = 59;
constexpr int kvaganteil = 0, rvaganteil = 2, kvzusatzbeitrag = 26, pvkinderlosenzuschlag = 27,
              ermäßigtersoli = 38, pauschallohnsteuer = 43, pauschalsoli = 44, pauschalkirchensteuer = 45;
constexpr int tageseinheit = 100000;
constexpr std::int64_t privatmindestbetrag = 50000; // civil servants: at least 500,00 € a month

std::int64_t w(const Monatssatz& m, int k) {
    return m.werte.at(static_cast<std::size_t>(k));
}
std::int64_t r(const Monatssatz& m, int k) {
    return m.rechenwerte.at(static_cast<std::size_t>(k));
}
int wahl(const Monatssatz& m, int zeile) {
    return m.auswahlelement(zeile);
}

// Half of a whole number, ties to the even number.
std::int64_t halbgerade(std::int64_t zahl) {
    std::int64_t halb = zahl / 2;
    if (zahl % 2 != 0 && halb % 2 != 0) halb += zahl < 0 ? -1 : 1;
    return halb;
}

// A quotient of whole numbers rounded to the nearest, ties to the even number.
std::int64_t geradegeteilt(std::int64_t zahl, std::int64_t teiler) {
    std::int64_t ganz = zahl / teiler;
    const std::int64_t rest2 = 2 * std::llabs(zahl % teiler);
    if (rest2 > teiler || (rest2 == teiler && ganz % 2 != 0)) ganz += zahl < 0 ? -1 : 1;
    return ganz;
}

// One of the three withholding lines (program lines 42 to 44) of a month.
struct Einbehalt {
    int option;
    std::int64_t betrag;
    std::string_view regel; // six-digit rule string; digit 5 is the flat-rate taxation
};

std::array<Einbehalt, 3> einbehalte(const Monatssatz& m) {
    std::array<Einbehalt, 3> e{};
    for (int k = 0; k < 3; ++k)
        e[static_cast<std::size_t>(k)] = {wahl(m, 42 + k), w(m, 42 + k),
                                          m.zahlungsmerkmale.at(static_cast<std::size_t>(2 + k))};
    return e;
}

int ziffer5(std::string_view regel) {
    if (regel.size() < 5 || regel[4] < '0' || regel[4] > '9') return 0;
    return regel[4] - '0';
}
bool steuerfrei(std::string_view regel) {
    return regel.starts_with("00000");
}
bool pauschalversteuert(const std::array<Einbehalt, 3>& einbehalte) {
    for (const Einbehalt& e : einbehalte)
        if (ziffer5(e.regel) > 2) return true;
    return false;
}

bool einer(int wert, std::initializer_list<int> werte) {
    for (int v : werte)
        if (v == wert) return true;
    return false;
}

struct Jahreslauf {
    Bescheinigungssummen s;
    std::int64_t tage = 0;                  // days x 100000
    std::int64_t geteiltekirchensteuer = 0; // months whose church tax the spouses share
    int ersterversorgungsmonat = 0;
    int letzterversorgungsmonat = 0;

    std::int64_t& operator[](int slot) { return s.werte.at(static_cast<std::size_t>(slot)); }
};

void tagehinzufügen(Jahreslauf& j, const Monatssatz& m, int jahr, int monat) {
    if (w(m, vollzeitbrutto) <= 0) return;
    // A partial month counts with all its calendar days.
    j.tage += wahl(m, teilmonatzeile) == 0 ? w(m, 3) : std::int64_t{monatstage(jahr, monat)} * tageseinheit;
}

void steuernhinzufügen(Jahreslauf& j, const Monatssatz& m, const std::array<Einbehalt, 3>& e) {
    std::int64_t steuer3 = w(m, steuerpflichtentgelt);
    // Without the reduced-rate pay of lines 9 and 10.
    if (e[2].option == 44 || e[2].option == 45) steuer3 -= e[2].betrag;
    if (wahl(m, auszahlungzeile) == 45) steuer3 -= w(m, auszahlung);
    j[3] += steuer3;

    // The month holds one total of flat-rate taxes: it comes off once, however many lines are flat-taxed.
    const bool pauschal = pauschalversteuert(e);
    j[4] += -(w(m, lohnsteuer) - 100 * w(m, ermäßigtelohnsteuer)) -
            (pauschal ? std::llabs(r(m, pauschallohnsteuer)) : 0);
    j[5] +=
        -(w(m, solizuschlag) - 100 * r(m, ermäßigtersoli)) - (pauschal ? std::llabs(r(m, pauschalsoli)) : 0);
    const std::int64_t kirche = -(w(m, kirchensteuer) - 100 * w(m, ermäßigtekirchensteuer)) -
                                (pauschal ? std::llabs(r(m, pauschalkirchensteuer)) : 0);
    const int bekenntnis = wahl(m, bekenntniszeile);
    const bool geteilt = bekenntnis >= 3 && bekenntnis <= 5;
    (geteilt ? j.geteiltekirchensteuer : j[6]) += kirche;

    if (wahl(m, steuerfreibetragzeile) == 2) j[8] += w(m, steuerfreibetrag);
    if (e[2].option == 44) j[9] += e[2].betrag;
    if (e[2].option == 45) j[10] += e[2].betrag;
    j[11] += -100 * w(m, ermäßigtelohnsteuer);
    j[12] += -100 * r(m, ermäßigtersoli);
    // The reduced-rate church tax is split month by month, by the month's own religion.
    const std::int64_t ermäßigtekirche = -100 * w(m, ermäßigtekirchensteuer);
    if (bekenntnis < 3) {
        j[13] += ermäßigtekirche;
    } else if (geteilt) {
        j[13] += halbgerade(ermäßigtekirche);
        j[14] += halbgerade(ermäßigtekirche);
    }
}

void leistungenhinzufügen(Jahreslauf& j, const Monatssatz& m, const std::array<Einbehalt, 3>& e) {
    if (wahl(m, teilmonatzeile) > 1 && wahl(m, kindergeldzeile) > 7) j[15] += w(m, kindergeld);
    for (const Einbehalt& b : e) {
        if (b.option == 32) j[15] += b.betrag;
        if (b.option == 27 && steuerfrei(b.regel)) j[17] += b.betrag;
        if (b.option == 27 && ziffer5(b.regel) > 0) j[18] += b.betrag;
        if (b.option == 28 && steuerfrei(b.regel)) j[20] += b.betrag;
        if (b.option == 29 && steuerfrei(b.regel)) j[21] += b.betrag;
    }
}

// Whether a withholding line of option 9 or 10 covers the contribution (taken absolute).
int deckendeeinbehalte(const std::array<Einbehalt, 3>& e, std::int64_t beitrag) {
    int anzahl = 0;
    for (const Einbehalt& b : e)
        if ((b.option == 9 || b.option == 10) && std::llabs(b.betrag) >= beitrag) ++anzahl;
    return anzahl;
}

void sozialversicherunghinzufügen(Jahreslauf& j, const Monatssatz& m, const std::array<Einbehalt, 3>& e) {
    const int rv = wahl(m, rentenzeile);
    if ((rv >= 0 && rv <= 5) || (rv >= 7 && rv <= 11)) j[22] += r(m, rvaganteil);
    if (rv == 13) j[34] += r(m, rvaganteil);
    j[23] += std::llabs(w(m, rentenversicherung));

    const int kvart = wahl(m, kvartzeile);
    if (kvart == 12) j[24] += r(m, kvaganteil);
    if (einer(kvart, {1, 8, 11})) j[35] += r(m, kvaganteil);
    const int pv = wahl(m, pflegezeile);
    if (einer(pv, {1, 3, 5, 9})) j[38] += w(m, pflegeversicherung);

    const std::int64_t kv = std::llabs(w(m, krankenversicherung));
    const std::int64_t kvzusatz = std::llabs(r(m, kvzusatzbeitrag));
    if (einer(kvart, {0, 2, 7, 9, 10})) j[25] += kv + kvzusatz;
    if (einer(kvart, {1, 8, 11, 12})) j[25] += deckendeeinbehalte(e, kv) * (2 * kv + kvzusatz);
    if (einer(pv, {0, 2, 6, 7, 8})) {
        const std::int64_t pvwert = std::llabs(w(m, pflegeversicherung));
        j[26] += pvwert + std::llabs(r(m, pvkinderlosenzuschlag)) + deckendeeinbehalte(e, pvwert) * pvwert;
    }
    j[27] += std::llabs(w(m, arbeitslosenversicherung));

    const std::int64_t privat = w(m, privatekv) + w(m, privatepv);
    const bool beamter = wahl(m, verhältniszeile) < 9;
    j[28] += beamter && privat > 0 && privat < privatmindestbetrag ? privatmindestbetrag : privat;
}

void übrigeshinzufügen(Jahreslauf& j, const Monatssatz& m, int monat) {
    j[33] += w(m, kindergeld);
    const int art = wahl(m, steuerfreibetragzeile);
    if (art == 0) j[36] += w(m, steuerfreibetrag);
    if (art == 1) j[37] += w(m, steuerfreibetrag);
    j[39] += std::llabs(w(m, betriebsrente));
    if (art == 2 && w(m, steuerfreibetrag) > 0) {
        if (j.ersterversorgungsmonat == 0) j.ersterversorgungsmonat = monat;
        j.letzterversorgungsmonat = monat;
    }
}

std::string zweistellig(int monat) {
    if (monat == 0) return {};
    return (monat < 10 ? "0" : "") + std::to_string(monat);
}

void abschliessen(Jahreslauf& j, const Bescheinigungseingabe& e) {
    // The church tax of the months whose religion names two churches goes half to each spouse.
    const std::int64_t hälfte = halbgerade(j.geteiltekirchensteuer);
    j[6] += hälfte;
    j[7] = hälfte;
    j[29] = j[8] > 0 ? std::int64_t{e.versorgungsbezugswert} * 12 + e.versorgungssonderzahlungswert : 0;
    j[30] = e.versorgungsbeginn;
    const std::int64_t tage = geradegeteilt(j.tage, tageseinheit);
    j[1] = tage;
    j[2] = (monatstage(e.jahr, 2) == 29 ? 366 : 365) - tage;
    j.s.versorgungsmonate =
        zweistellig(j.ersterversorgungsmonat) + " - " + zweistellig(j.letzterversorgungsmonat);
}

} // namespace

Bescheinigungssummen bescheinigungssummenbilden(const Bescheinigungseingabe& eingabe) {
    Jahreslauf j;
    for (int monat = 1; monat <= 12; ++monat) {
        const Monatssatz& m = eingabe.monate[static_cast<std::size_t>(monat - 1)];
        const auto e = einbehalte(m);
        tagehinzufügen(j, m, eingabe.jahr, monat);
        steuernhinzufügen(j, m, e);
        leistungenhinzufügen(j, m, e);
        sozialversicherunghinzufügen(j, m, e);
        übrigeshinzufügen(j, m, monat);
    }
    abschliessen(j, eingabe);
    return j.s;
}

} // namespace verdanto

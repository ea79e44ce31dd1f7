/*
 * Turns a year's church-tax rates into cell texts and back, and writes them to the year's record.
 * Table values become strings for display; on the way back the cells are read and tested against
 * column rules before a set of values exists that can be saved. Both saving functions fetch the
 * record, change it, write it and then copy it into the year parameters. The flat rate has a
 * storage form of its own, which display and saving must treat alike.
 */
#include "insurance/kirchensteuerseite.h"

#include "basis/zahlformat.h"
#include "basis/zahllesen.h"
#include "basis/zahltext.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/jahresvorgaben.h"
#include "casefiles/programmjahre.h"

#include <algorithm>

namespace verdanto {

namespace {

std::size_t index(int i) {
    return static_cast<std::size_t>(i);
}

std::string zehntel(int wert) {
    return allgemeintext(wert / 10.0);
}

// A whole percent goes on file as it is (1 to 10), any other as tenths (11 to 99): the rule of the
// file (below 11 whole percent, from 11 on tenths) reads both back unchanged. "1,0" is 1, not 10.
std::int16_t pauschalspeicherform(int zehntelwert) {
    // 70 goes on file as 7, 75 stays 75 and 100 becomes 10. The column rule must keep out values
    // from 1 to 9: 0,5 % would be stored as 5 and read back as 5 %.
    return static_cast<std::int16_t>(zehntelwert % 10 == 0 ? zehntelwert / 10 : zehntelwert);
}

// A cell as a count of 10^-stellen units: digits with at most one decimal comma and at most `stellen`
// decimals that are not zero; no sign, no thousands points. Empty is 0.
std::optional<int> zellwert(std::string_view text, int stellen) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return 0;
    text = text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
    if (!std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == ','; }))
        return std::nullopt;
    if (const auto komma = text.find(','); komma != std::string_view::npos) {
        // Zeros are stripped from this view just to count the decimals, so 7,0 passes as a whole
        // number; text itself goes on unchanged.
        std::string_view nachkomma = text.substr(komma + 1);
        while (!nachkomma.empty() && nachkomma.back() == '0')
            nachkomma.remove_suffix(1);
        if (static_cast<int>(nachkomma.size()) > stellen) return std::nullopt;
    }
    const std::optional<Waehrung> wert = betraglesen(text);
    if (!wert) return std::nullopt;
    // With one decimal place the unit is a tenth, so 3,5 yields 35; with two, 3,60 yields 360.
    std::int64_t einheit = Waehrung::einheit;
    for (int i = 0; i < stellen; ++i)
        einheit /= 10;
    const std::int64_t zahl = wert->roh() / einheit;
    if (zahl > 100000) return std::nullopt;
    return static_cast<int>(zahl);
}

struct Spaltenregel {
    int stellen;
    bool (*gültig)(int wert);
    const char* spaltenname;
    const char* erlaubt;
};

// Indexed by stored column, 0 to 3, so the order is fixed. The limits count in units of stellen:
// 40 is 4,0 %, 100 is 10,0 % and 999 is 9,99 euros.
const Spaltenregel spaltenregeln[] = {
    {0, [](int w) { return w >= 0 && w <= 10; }, "Kirchensteuersatz", "eine ganze Zahl von 0 bis 10"},
    {1, [](int w) { return w >= 0 && w <= 40; }, "Kappung",
     "0 oder einen Prozentsatz bis 4,0 mit höchstens einer Nachkommastelle"},
    {1, [](int w) { return w == 0 || (w >= 10 && w <= 100); },
     "Steuersatz bei pauschaler Lohnsteuer bei Erhebung von allen Bediensteten",
     "0 oder einen Prozentsatz von 1,0 bis 10,0 mit höchstens einer Nachkommastelle"},
    {2, [](int w) { return w >= 0 && w <= 999; }, "Mindestbetrag monatlich",
     "einen Betrag von 0,00 bis 9,99 Euro"},
};

// Grid column of a stored column: the flat rate for church members (4) lies between.
int gitterspalte(int wertspalte) {
    // 0, 1 and 2 map to 1, 2 and 3, while 3 maps to 5.
    return wertspalte == 3 ? 5 : wertspalte + 1;
}

std::string fehlermeldung(const std::string& land, const Spaltenregel& r, const std::string& text) {
    return "Der Eintrag „" + text + "“ für " + land + " in der Spalte „" + r.spaltenname +
           "“ ist nicht zulässig. Bitte geben Sie " + r.erlaubt + " ein.\n\nEs wurde nichts gespeichert.";
}

void übernehmen(Jahresparameter& p, const Kirchensteuervorgabe& satz) {
    // The page reads its cells from the table and its option from the record, so both copies have
    // to change together.
    p.aktkirchensteuervorgabe = satz;
    for (int land = 0; land < kirchensteuerländer; ++land)
        for (int spalte = 0; spalte <= 3; ++spalte)
            p.kirchensteuertabelle[index(land)][index(spalte)] = satz.wert(land, spalte);
}

} // namespace

Kirchensteuerzellen kirchensteuerzellen(const Jahresparameter& p) {
    Kirchensteuerzellen zellen;
    for (int land = 0; land < kirchensteuerländer; ++land) {
        const auto& werte = p.kirchensteuertabelle[index(land)];
        auto& zeile = zellen[index(land)];
        zeile[0] = std::to_string(werte[0]);
        zeile[1] = zehntel(werte[1]);
        // 7 shows as 7 and 75 as 7,5, the reverse of pauschalspeicherform.
        zeile[2] = werte[2] < 11 ? std::to_string(werte[2]) : zehntel(werte[2]);
        // The flat rate for church members has no stored value of its own; it repeats the ordinary
        // rate.
        zeile[3] = zeile[0];
        zeile[4] = zahlformatieren(Waehrung::voncent(werte[3]), "0.00");
    }
    return zellen;
}

std::optional<int> kirchensteuerfallzeile(int land) {
    if (land < 0 || land >= kirchensteuerländer) return std::nullopt;
    return land + kirchensteuererstezeile;
}

// Of the two flat-rate columns one is white, the one that the choice does not use.
Farbwert kirchensteuerzellfarbe(int spalte, bool nurkonfessionsangehörige) {
    if (spalte == 3 && nurkonfessionsangehörige) return kirchensteuerweiss;
    if (spalte == kirchensteuerkonfessionsspalte && !nurkonfessionsangehörige) return kirchensteuerweiss;
    return kirchensteuerhellgrün;
}

Zellregeln kirchensteuerzellregeln() {
    Zellregel satz;
    satz.spalten = {1};
    satz.vonzeile = kirchensteuererstezeile;
    satz.biszeile = kirchensteuererstezeile + kirchensteuerländer - 1;
    satz.tippen.zifferersetzt = true;
    satz.tippen.rücktaste = false;
    satz.tippen.spiegelspalte = kirchensteuerkonfessionsspalte;
    satz.klickleert = true;

    // Copying takes over the row range and klickleert; the fresh Tippregel drops what satz set for
    // typing, such as the replaced digit and the mirror column.
    Zellregel zahl = satz;
    zahl.spalten = {2, 3, 5};
    zahl.tippen = Tippregel{};
    zahl.tippen.dezimal.komma = true;
    zahl.tippen.dezimal.zeichen = ',';
    zahl.tippen.dezimal.zweites = Zweitesdezimalzeichen::verschlucken;

    Zellregel spiegel = satz;
    spiegel.spalten = {kirchensteuerkonfessionsspalte};
    spiegel.tippen = Tippregel{};
    spiegel.tippen.ziffern = false;
    spiegel.tippen.rücktaste = false;
    return {satz, zahl, spiegel};
}

std::variant<Kirchensteuerwerte, Kirchensteuerfehler>
kirchensteuerzellenprüfen(const Kirchensteuerzellen& zellen,
                          const std::function<std::string(int land)>& landname) {
    // Goes state by state and stops at the first bad cell, so one message names one place. An
    // empty cell counts as 0, which each column rule accepts.
    Kirchensteuerwerte werte;
    for (int land = 0; land < kirchensteuerländer; ++land) {
        for (int wertspalte = 0; wertspalte < 4; ++wertspalte) {
            const Spaltenregel& r = spaltenregeln[wertspalte];
            const int spalte = gitterspalte(wertspalte);
            const std::string& text = zellen[index(land)][index(spalte - 1)];
            const std::optional<int> wert = zellwert(text, r.stellen);
            if (!wert || !r.gültig(*wert)) {
                std::string name = landname ? std::string(rechtstrimmen(landname(land))) : std::string();
                if (name.empty()) name = "Bundesland " + std::to_string(land);
                return Kirchensteuerfehler{land, spalte, fehlermeldung(name, r, text)};
            }
            // The cast loses nothing, as no rule lets a value above 999 through.
            werte.länder[index(land)][index(wertspalte)] = static_cast<std::int16_t>(*wert);
        }
    }
    return werte;
}

void kirchensteuerspeichern(Jahresparameter& p, Satzdatei& datei, int jahr, const Kirchensteuerwerte& werte,
                            bool nurkonfessionsangehörige) {
    const std::int64_t nummer = jahressatznummer(jahr);
    // Starting from the record on file keeps whatever fields are not set here.
    Kirchensteuervorgabe satz = satzholen<Kirchensteuervorgabe>(datei, nummer);
    for (int land = 0; land < kirchensteuerländer; ++land) {
        const auto& w = werte.länder[index(land)];
        satz.wert(land, 0) = w[0];
        satz.wert(land, 1) = w[1];
        satz.wert(land, 2) = pauschalspeicherform(w[2]);
        satz.wert(land, 3) = w[3];
    }
    satz.pauschsteuerwahl = nurkonfessionsangehörige ? -1 : 0;
    // File before memory: if the write throws, the parameters still hold the old values.
    satzablegen(datei, nummer, satz);
    übernehmen(p, satz);
}

void kirchensteuervorgabenspeichern(Jahresparameter& p, Satzdatei& datei, int jahr) {
    if (!istprogrammjahr(jahr)) return;
    const std::int64_t nummer = jahressatznummer(jahr);
    Kirchensteuervorgabe satz = satzholen<Kirchensteuervorgabe>(datei, nummer);
    // Takes the record number, not the year.
    kirchensteuervorgabesetzen(satz, static_cast<int>(nummer));
    satzablegen(datei, nummer, satz);
    übernehmen(p, satz);
}

} // namespace verdanto

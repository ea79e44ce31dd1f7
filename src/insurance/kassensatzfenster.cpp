/*
 * Holds the state behind a monthly table of contribution rates: the chosen fund, the texts of its
 * sixty cells and a flag that something was stored. Choosing a fund copies its rates from the
 * shared year parameters into the texts. Entering a rate turns text into hundredths of a percent,
 * checks the range, changes the parameters and calls the save callback; a failed save puts the old
 * table back. Closing uses up the flag and starts the recalculation callback.
 */
#include "insurance/kassensatzfenster.h"

#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "basis/zahltext.h"
#include "casefiles/jahresvorgaben.h"

#include <exception>

namespace verdanto {

namespace {

constexpr int ersatzkasse = 32; // opens in place of a fund without rates

struct Bereich {
    std::int64_t von, bis; // hundredths of a percent
};

// Both limits are inclusive. The two contribution rates run from 11,00 to 16,90 %, zusatz may also
// be 0, and u1 and u2 end at 10,00 %.
Bereich bereich(Satzspalte s) {
    switch (s) {
    case Satzspalte::allgemein:
    case Satzspalte::ermäßigt:
        return {1100, 1690};
    case Satzspalte::zusatz:
        return {0, 1690};
    default:
        return {0, 1000};
    }
}

std::string prozenttext(std::int64_t hundertstel) {
    return zahlformatieren(Waehrung::vonganz(hundertstel) / 100, "0.00");
}

std::string bereichsmeldung(Satzspalte s) {
    const Bereich b = bereich(s);
    return "Ihre Eingabe lag außerhalb des Bereichs von " + prozenttext(b.von) + " bis " +
           prozenttext(b.bis) + " %. Der bisherige Satz bleibt unverändert.";
}

// The column's text of a rate as it stands in the table.
std::string tabellentext(Waehrung satz) {
    return zahlformatieren(satz / 100, "#0.00");
}

// The text of a rate just stored: the contribution rates without trailing zeros, the levies with two
// decimals.
std::string gespeicherttext(Satzspalte s, std::int64_t wert) {
    const Waehrung prozent = Waehrung::vonganz(wert) / 100;
    switch (s) {
    case Satzspalte::allgemein:
    case Satzspalte::ermäßigt:
        return allgemeintext(prozent.alsdouble());
    case Satzspalte::zusatz:
        return zahlformatieren(prozent, "#0.00");
    default:
        return zahlformatieren(prozent, "0.00");
    }
}

// The typed text (digits and points) in hundredths of a percent, halves to even; nullopt when it is
// no number.
std::optional<std::int64_t> hundertstel(const std::string& text) {
    // 14.6 gives 1460. A negative amount is treated like unreadable text, and so is a number whose
    // scaling throws, so eingeben answers both with the range message.
    const auto zahl = Waehrung::vontext(text);
    if (!zahl || zahl->roh() < 0) return std::nullopt;
    try {
        return (*zahl * 100).clng();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

Kassensatzfenster::Kassensatzfenster(Kassensatzumgebung umgebung, int fallkasse) : u_(std::move(umgebung)) {
    kasse_ = fallkasse >= 0 && fallkasse < kassen ? fallkasse : ersatzkasse;
    anzeigen();
}

std::vector<std::string> Kassensatzfenster::kasseneinträge() const {
    std::vector<std::string> einträge;
    // A fund without a name still gets an entry, so the position in the list stays equal to the
    // fund number; fund 0 carries 4921 and fund 34 carries 4955.
    for (int f = 0; f < kassen; ++f) {
        const auto i = static_cast<std::size_t>(f);
        const std::string name = i < u_.kassennamen.size() ? std::string(trimmen(u_.kassennamen[i])) : "";
        einträge.push_back(name + "  (Text " + std::to_string(4921 + f) + ")");
    }
    return einträge;
}

void Kassensatzfenster::kassewählen(int kasse) {
    if (kasse < 0 || kasse >= kassen) return;
    kasse_ = kasse;
    anzeigen();
}

// Rewrites the cells in the table's two-decimal form, so a rate shown as 14,6 after storing reads
// 14,60 once the fund is chosen again.
void Kassensatzfenster::anzeigen() {
    for (int s = 0; s < satzspalten; ++s)
        for (int monat = 0; monat < 12; ++monat)
            zellen_[static_cast<std::size_t>(s)][static_cast<std::size_t>(monat)] =
                tabellentext(u_.parameter.kassensatz(s, monat, kasse_));
}

// The reference points into zellen_, so its text can change with the next fund or entry. A month
// outside 0 to 11 throws std::out_of_range.
const std::string& Kassensatzfenster::zelle(Satzspalte spalte, int monat) const {
    return zellen_.at(static_cast<std::size_t>(spalte)).at(static_cast<std::size_t>(monat));
}

std::string Kassensatzfenster::insolvenztext() const {
    return zahlformatieren(Waehrung::vonroh(std::int64_t{u_.parameter.insolvenzumlage} * 10), "0.000");
}

// Looks at one character at a time and cannot tell whether the whole text is a number; eingeben
// checks that. Codes outside 0 to 255 pass untouched, and 13 is Enter.
Tastenwirkung Kassensatzfenster::taste(int& zeichen) {
    if ((zeichen >= '0' && zeichen <= '9') || zeichen == '.' || zeichen > 255 || zeichen < 0)
        return Tastenwirkung::durchlassen;
    if (zeichen == ',') {
        zeichen = '.';
        return Tastenwirkung::durchlassen;
    }
    if (zeichen == 13) return Tastenwirkung::speichern;
    return Tastenwirkung::verwerfen;
}

bool Kassensatzfenster::eingeben(Satzspalte spalte, int monat, const std::string& text) {
    if (monat < 0 || monat > 11) return false;
    const int ebene = static_cast<int>(spalte);
    auto& zeile = zellen_.at(static_cast<std::size_t>(ebene));
    const std::string getrimmt(trimmen(text));
    // An empty box (it empties when it gets the focus) stores nothing and shows the rate again.
    if (getrimmt.empty()) {
        zeile[static_cast<std::size_t>(monat)] = tabellentext(u_.parameter.kassensatz(ebene, monat, kasse_));
        return false;
    }
    const auto wert = hundertstel(getrimmt);
    // The range is tested before the value is cut to tenths: 16.95 is 1695 and is refused,
    // although cutting would have made it 1690.
    const Bereich b = bereich(spalte);
    if (!wert || *wert < b.von || *wert > b.bis) {
        u_.meldungen.meldung(bereichsmeldung(spalte), Knoepfe::ok, Symbol::ausruf, "Korrektor");
        zeile[static_cast<std::size_t>(monat)] = tabellentext(u_.parameter.kassensatz(ebene, monat, kasse_));
        return false;
    }
    // Integer division drops the last digit of a contribution rate: 14.67 is 1467 and becomes
    // 1460. Both limits are multiples of ten, so the cut cannot leave the range.
    std::int64_t v = *wert;
    // The contribution rates of line 37's list go in steps of 0,1 %.
    if (spalte == Satzspalte::allgemein || spalte == Satzspalte::ermäßigt) v = v / 10 * 10;
    if (!ablegen(ebene, monat, v)) {
        zeile[static_cast<std::size_t>(monat)] = tabellentext(u_.parameter.kassensatz(ebene, monat, kasse_));
        return false;
    }
    geändert_ = true;
    for (int m = monat; m < 12; ++m)
        zeile[static_cast<std::size_t>(m)] = gespeicherttext(spalte, v);
    return true;
}

// Into the table from `monat` to December and into the year record; when the record cannot be
// written the table keeps its values and the user is told.
bool Kassensatzfenster::ablegen(int ebene, int monat, std::int64_t wert) {
    // The whole rate table is copied first, because the save callback takes no value and runs
    // after the parameters have already been changed.
    const auto vorher = u_.parameter.kassensätze;
    for (int m = monat; m < 12; ++m)
        u_.parameter.kassensatz(ebene, m, kasse_) = Waehrung::vonganz(wert);
    try {
        if (u_.speichern) u_.speichern();
        return true;
    } catch (const std::exception& fehler) {
        u_.parameter.kassensätze = vorher;
        u_.meldungen.meldung(std::string("Die Sätze konnten nicht gespeichert werden:\r") + fehler.what() +
                                 "\rDie bisherigen Sätze bleiben unverändert.",
                             Knoepfe::ok, Symbol::kritisch, "Korrektor");
        return false;
    }
}

void Kassensatzfenster::vorgaben() {
    // Follows the same pattern as ablegen: copy, change, save, and restore on failure. geändert_
    // is set after the save, so a failed attempt leaves the flag as an earlier entry set it.
    const auto vorher = u_.parameter.kassensätze;
    kassensätzevorgeben(u_.parameter, u_.arbeitsjahr);
    try {
        if (u_.speichern) u_.speichern();
    } catch (const std::exception& fehler) {
        u_.parameter.kassensätze = vorher;
        u_.meldungen.meldung(std::string("Die Vorgabewerte konnten nicht gespeichert werden:\r") +
                                 fehler.what() + "\rDie bisherigen Sätze bleiben unverändert.",
                             Knoepfe::ok, Symbol::kritisch, "Vorgaben");
        anzeigen();
        return;
    }
    geändert_ = true;
    anzeigen();
}

void Kassensatzfenster::schließen() {
    if (!geändert_) return;
    // Cleared before the callback runs, so a second close, even one triggered from inside it, does
    // not start the recalculation again.
    geändert_ = false;
    if (u_.allefälleneuberechnen) u_.allefälleneuberechnen();
}

Linkanfrage Kassensatzfenster::internetlink() const {
    int satz = 680;
    switch (kasse_) {
    case 18:
        satz = 713;
        break;
    case 19:
        satz = 720;
        break;
    case 20:
        satz = 722;
        break;
    case 21:
        satz = 723;
        break;
    case 34:
        satz = 728;
        break;
    default:
        break;
    }
    return {"000", "", satz};
}

Linkanfrage Kassensatzfenster::infolink() {
    return {"310", "I/Insolvenzgeldumlage", 0};
}

Linkanfrage Kassensatzfenster::hilfelink() {
    return {"111", "50", 0};
}

} // namespace verdanto

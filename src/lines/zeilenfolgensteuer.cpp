// Follow-ups of the tax, insurance, pension and keyed lines 33..55 of the line input.

#include "lines/zeilenfolgen.h"

#include "basis/auswahl.h"
#include "lines/zeilensetzen.h"

#include "calc/kleinesetzer.h"
#include "calc/kvsatzwahl.h"

#include <string>

namespace verdanto {

namespace {

Folge kindergeldfolge(Zeileneingabe& e, int option) {
    Monatslauf& l = e.lauf;
    const int atz = l.wahl(22);
    if (zwischen(option, 0, 7)) {
        if (atz == 2) setze(l, 34, 8);
        if (atz == 3) setze(l, 34, 9);
        if (atz == 2 || atz == 3)
            eingabemelden(e,
                          "Wenn in Zeile 23 Altersteilzeit eingestellt ist,\r"
                          "tragen Sie Kindergeld bitte manuell in den Zeilen 44 bis 46 ein.\r"
                          "Die Beträge werden durch Anklicken des\r§-Zeichens in Zeile 43 angezeigt.",
                          "ATZ in Zeile 23");
        // Reached with 7 only outside a phase, since the steps above have already turned it into 8
        // or 9 within one.
        if (l.wahl(34) == 7) l.ew(34) = l.zw(34) = 0;
    } else if (option == 8 || option == 9) {
        if (atz == 2) setze(l, 34, 8);
        if (atz == 3) setze(l, 34, 9);
    }
    e.handler.kindergeldübernehmen(l);
    return Folge::weiter;
}

// The key of a payment or withholding line: its digits and the copy the later months take.
Folge schlüsselfolge(Zeileneingabe& e, int zeile) {
    Monatslauf& l = e.lauf;
    Monatsrechnung& m = l.rechnung();
    const Vorgabensatz& vorgaben = l.parameter().aktvorgabensatz;
    const int option = l.wahl(zeile);
    const int slot = zeile == 47 ? 41 : zeile;
    std::string schlüssel;
    if (zeile == 47 && zwischen(option, 0, 15))
        schlüssel = vorgaben.zeilenkennungen.at(static_cast<std::size_t>(option));
    else if (zeile != 47 && zwischen(option, 0, 50))
        schlüssel = vorgaben.einbehaltkennungen.at(static_cast<std::size_t>(option));
    else
        return Folge::abweisen; // an entry beyond the key lists
    // Exactly six characters, padded or cut, because the loop below reads six whatever the list
    // holds.
    schlüssel.resize(6, ' ');
    m.zeilenschlüssel.at(static_cast<std::size_t>(slot - 40)) = schlüssel;
    m.aktmonatssatz.zahlungsmerkmale.at(static_cast<std::size_t>(slot - 40)) = schlüssel;
    auto& ziffern = l.stand.schlüssel.regelziffern.at(static_cast<std::size_t>(slot - 40));
    // The digits are stored from index 1 on; a blank or letter counts as 0, so "12 345" gives 1,
    // 2, 0, 3, 4, 5.
    for (std::size_t j = 1; j <= 6; ++j) {
        const char c = schlüssel[j - 1];
        ziffern[j] = static_cast<std::int8_t>(c >= '0' && c <= '9' ? c - '0' : 0);
    }
    // The change record names the real line, 47 and not its place 41.
    m.änderung.schlüsselzeile = zeile;
    m.änderung.neuerschlüssel = schlüssel;
    return Folge::weiter;
}

Folge kvartfolge(Zeileneingabe& e, int& zeile) {
    Monatslauf& l = e.lauf;
    const int art = l.wahl(52);
    switch (art) {
    case 2:
        setze(l, 37, 128);
        break;
    case 3:
        setze(l, 37, 123);
        break;
    case 4:
        setze(l, 37, 122);
        break;
    case 5:
        setze(l, 37, 126);
        break;
    case 6:
        setze(l, 37, 127);
        break;
    case 7:
        eingabemelden(e,
                      "Bitte geben Sie in Zeile 37 nur den hälftig vom AN und AG\r"
                      "getragenen Beitragsteil ein, weil das Programm einen\r"
                      "gleich hohen Betrag als AG-Aufwand ausweist.",
                      "0,9 % Zusatzbeitrag des AN extra in Zeile 42");
        setze(l, 37, 124);
        break;
    case 8:
        setze(l, 37, 125);
        break;
    case 9:
        setze(l, 37, 129);
        break;
    default:
        break;
    }
    if (art == 0 || art == 1 || art == 12 || art == 10 || art == 11) {
        const int kasse = l.wahl(46);
        const bool ermäßigt = art == 10 || art == 11;
        if (zwischen(kasse, 0, 32) || kasse == 34) {
            // A rate the list does not hold keeps line 37 (the rate table is only read).
            if (const auto eintrag = kvsatzeintrag(l.parameter(), l.monatsindex(), kasse, ermäßigt, false)) {
                setze(l, 37, *eintrag);
                setze(l, 53, kvhälfte(*eintrag));
            }
        }
        if (art == 1 || art == 11) setze(l, 37, 2 * l.wahl(53) + 1);
    }
    if (art == 12) setze(l, 38, 9);
    zeile = 37;
    e.handler.krankenversicherungübernehmen(l);
    return Folge::weiter;
}

} // namespace

void steuertabellesetzen(Monatsrechnung& m, bool vonklasse) {
    auto& wahl = m.zeilenauswahl;
    const int klasse = wahl[50];
    if (!vonklasse && klasse == 1 && wahl[51] == 0) wahl[51] = 1;
    const int kinder = wahl[51];
    int tabelle = wahl[33];
    switch (klasse) {
    case 0:
        tabelle = kinder;
        break;
    case 1:
        // Allowances 0 and 1 share entry 9, the first of this block; 3 gives 11.
        tabelle = kinder >= 1 ? kinder + 8 : 9;
        break;
    case 2:
        tabelle = kinder + 21;
        break;
    case 3:
        tabelle = kinder + 34;
        if (vonklasse) m.zeilenwerte[57] = m.eingabewerte[57] = 1000;
        break;
    // From here on the allowances play no part, and the entries do not follow the order of the
    // classes.
    case 4:
        tabelle = 47;
        break;
    case 5:
        tabelle = 48;
        break;
    case 6:
        tabelle = 49;
        break;
    case 7:
        tabelle = 50;
        break;
    case 8:
        tabelle = 53;
        break;
    case 9:
        tabelle = 54;
        break;
    case 10:
        tabelle = 52;
        break;
    case 11:
        tabelle = 51;
        break;
    default:
        break;
    }
    wahl[33] = static_cast<std::int16_t>(tabelle);
}

void soldatenstufenprüfen(Monatsrechnung& m, int arbeitsjahr) {
    if (m.zeilenauswahl[2] != 3 || arbeitsjahr < 2010) return;
    struct Bereich {
        int gruppe, von, bis;
    };
    static constexpr Bereich bereiche[] = {
        {1, 8, 10},   {2, 10, 11},  {3, 13, 18},  {4, 12, 13},  {5, 15, 19},  {6, 12, 13},
        {7, 12, 20},  {8, 11, 15},  {9, 12, 17},  {11, 13, 14}, {12, 5, 7},   {13, 7, 8},
        {14, 13, 14}, {15, 17, 19}, {16, 11, 16}, {18, 23, 27}, {19, 23, 29}, {20, 25, 30}};
    const int g = m.zeilenauswahl[5];
    const int t = m.zeilenauswahl[6];
    for (const Bereich& b : bereiche)
        if (b.gruppe == g && zwischen(t, b.von, b.bis)) m.soldatenstufen = -1;
}

// The choice must already be stored in the case, as most branches read it back instead of using
// `option`. Where another line carries the result, `zeile` is moved to it: 33 for the tax class,
// 37 for health insurance.
Folge steuerfolge(Zeileneingabe& e, int& zeile, int option) {
    Monatslauf& l = e.lauf;
    switch (zeile) {
    case 34:
        return kindergeldfolge(e, option);
    case 41:
        // Rows 2..4 of the box stand for the options 401..403.
        if (zwischen(option, 2, 4)) setze(l, 41, 399 + option);
        return Folge::weiter;
    case 42:
    case 43:
    case 44:
    case 47:
        return schlüsselfolge(e, zeile);
    case 36:
        kirchensteuereingabeleeren(l.rechnung());
        return Folge::weiter;
    case 46:
        e.handler.krankenkasseübernehmen(l);
        return Folge::weiter;
    case 50:
        steuertabellesetzen(l.rechnung(), true);
        zeile = 33;
        e.handler.steuerklasseübernehmen(l);
        return Folge::weiter;
    case 51:
        steuertabellesetzen(l.rechnung(), false);
        zeile = 33;
        e.handler.steuerklasseübernehmen(l);
        return Folge::weiter;
    case 52:
        return kvartfolge(e, zeile);
    case 53: {
        const int art = l.wahl(52);
        if (art == 0) setze(l, 37, 2 * l.wahl(53));
        if (art == 1) setze(l, 37, 2 * l.wahl(53) + 1);
        zeile = 37;
        e.handler.krankenversicherungübernehmen(l);
        return Folge::weiter;
    }
    case 55:
        e.ansicht.beitragsnachweiszeigen(option);
        return Folge::ohneberechnung;
    default:
        return Folge::weiter; // 33, 35, 37..40, 45, 48, 49, 54: only the look of the amount field
    }
}

} // namespace verdanto

#include "reports/payprintout/brutto.h"

#include "basis/zahlformat.h"
#include "basis/zahltext.h"
#include "reports/payprintout/druckhilfen.h"

#include <array>

namespace verdanto {

namespace {

constexpr double regelende = 7.7; // the rules end at the boxes' right edge on every target
constexpr double erste = 4.3, zweite = 5.4, dritte = 6.5;
constexpr double merker = 6.7, merkerabstand = 0.17;

bool atz(const Gehaltsdruckstand& s) {
    return s.wahl(22) > 1;
}

std::string faktor(const Gehaltsdruckstand& s, int k) {
    return zahlformatieren(s.zw(k) / 100000.0, "##0.00000");
}

// The texts of one heading row in the first, second and third column (empty: nothing printed).
struct Kopfzeile {
    std::string erste, zweite, dritte;
};

std::array<Kopfzeile, 4> kopfzeilen(const Gehaltsdruckstand& s, const std::string& kennung) {
    const bool a = atz(s);
    if (kennung == "VTB")
        return {{{"Vollzeit", "Teilzeit", a ? "50 % ATZ" : "Teilmonat"},
                 {"", "für " + faktor(s, 1), a ? " " : "für " + faktor(s, 3)},
                 {"", "von " + faktor(s, 0), a ? "ATZ" : "von " + faktor(s, 2)},
                 {"", "Wochenstunden", "Tagen"}}};
    if (kennung == "-VT") {
        static constexpr std::array<const char*, 3> modi = {"Wochenstunden", "Teile v. Normal",
                                                            "Proz. v. Normal"};
        const int m = s.wahl(21);
        return {{{"", "Vollzeit", a ? "50 % ATZ" : "Teilzeit"},
                 {"", "", a ? " " : "für " + faktor(s, 1)},
                 {"", "", a ? "ATZ" : "von " + faktor(s, 0)},
                 {"", "", m >= 0 && m <= 2 ? modi[static_cast<std::size_t>(m)] : ""}}};
    }
    if (kennung == "-VB")
        return {{{"", "Vollzeit", a ? "50 % ATZ" : "Teilmonat"},
                 {"", "", a ? " " : "für " + faktor(s, 3)},
                 {"", "", a ? "  " : "von " + faktor(s, 2)},
                 {"", "", a ? "  " : "Tagen"}}};
    return {{{"", "", "Vollzeit"}, {"", "", " "}, {"", "", " "}, {"", "", ""}}};
}

void legende(Zeichenflaeche& f, std::string_view text) {
    f.fontsize(8);
    f.currentx(merker);
    f.zeiledrucken(text);
    f.fontsize(10);
}

void kopfzeilezeichnen(Zeichenflaeche& f, const Kopfzeile& z, bool drittefett) {
    if (!z.erste.empty()) rechtsdrucken(f, z.erste, erste);
    if (!z.zweite.empty()) rechtsdrucken(f, z.zweite, zweite);
    f.fontbold(drittefett);
    if (!z.dritte.empty()) rechtsdrucken(f, z.dritte, dritte);
    f.fontbold(false);
}

void kopfzeichnen(Zeichenflaeche& f, const Gehaltsdruckstand& s, const std::string& kennung) {
    const auto zeilen = kopfzeilen(s, kennung);
    static constexpr std::array<const char*, 3> legenden = {"L = steuerpflichtig", "S = soz.vers.pfl.",
                                                            "Z = ZVK-Umlagepfl."};
    for (std::size_t r = 0; r < 3; ++r) {
        kopfzeilezeichnen(f, zeilen[r], r == 0);
        legende(f, legenden[r]);
        f.currenty(f.currenty() + 0.03);
    }
    if (kennung != "--V") {
        kopfzeilezeichnen(f, zeilen[3], false);
        if (kennung == "VTB") {
            legende(f, "T = Teilzeitfaktor");
            legende(f, "B = Teilmonatsfaktor");
        } else {
            legende(f, kennung == "-VT" ? "T = Teilzeitfaktor" : "B = Teilmonatsfaktor");
        }
    }
    trennlinie(f, regelende);
    if (kennung == "VTB") rechtsdrucken(f, "EURO", erste);
    if (kennung != "--V") rechtsdrucken(f, "EURO", zweite);
    rechtsdrucken(f, "EURO", dritte);
    f.currentx(merker);
    f.fontsize(10);
    if (kennung == "VTB")
        f.zeiledrucken("L  S  Z  T  B");
    else if (kennung == "-VT")
        f.zeiledrucken("L  S  Z  T");
    else if (kennung == "-VB")
        f.zeiledrucken("L  S  Z  B");
    else
        f.zeiledrucken("L  S  Z");
    trennlinie(f, regelende);
}

std::string zeilenbezeichnung(const Gehaltsdruckstand& s, int i, bool jahresform) {
    std::string text = getrimmt(s.zeilentext(i));
    if (i == 11 && zeile11zusatzwert(s.wahl(4), s.wahl(11), jahresform))
        text += " " + allgemeintext(s.zw(60) / 100.0);
    return text;
}

std::string_view knopftext(const Gehaltsdruckstand& s, Spalte spalte, int zeile) {
    return s.spalten.text(spalte, zeile);
}

void merkerdrucken(Zeichenflaeche& f, int nummer, std::string_view text, bool zeileende) {
    f.currentx(merker + nummer * merkerabstand);
    if (zeileende)
        f.zeiledrucken(text);
    else
        f.textdrucken(text);
}

void betragszeile(Zeichenflaeche& f, const Gehaltsdruckstand& s, const std::string& kennung, int i) {
    const auto z = static_cast<std::size_t>(i - 7);
    f.currentx(0.5);
    f.textdrucken(zeilenbezeichnung(s, i, false));
    const std::string voll = centtext(s.zw(i));
    const std::string basis = waehrungstext(s.rechnung.basisbeträge[z]);
    if (kennung == "VTB") {
        rechtsdrucken(f, voll, erste);
        rechtsdrucken(f, waehrungstext(s.rechnung.teilzeitbeträge[z]), zweite);
    } else if (kennung != "--V") {
        rechtsdrucken(f, voll, zweite);
    }
    rechtsdrucken(f, basis, dritte);
    merkerdrucken(f, 0, knopftext(s, Spalte::lst, i), false);
    merkerdrucken(f, 1, knopftext(s, Spalte::soz, i), false);
    merkerdrucken(f, 2, knopftext(s, Spalte::zvk, i), false);
    if (kennung == "VTB") {
        merkerdrucken(f, 3, knopftext(s, Spalte::tei, i), false);
        merkerdrucken(f, 4, knopftext(s, Spalte::bru, i), true);
    } else if (kennung == "-VT") {
        merkerdrucken(f, 3, knopftext(s, Spalte::tei, i), true);
    } else if (kennung == "-VB") {
        merkerdrucken(f, 3, knopftext(s, Spalte::bru, i), true);
    } else {
        merkerdrucken(f, 3, " ", true);
    }
}

std::string summentitel(const Druckkontext& k, const Gehaltsdruckstand& s) {
    // The annual entry of the month list; without one, the caption line 20 shows for the year.
    if (k.jahresgehaltserie)
        return grossbuchstaben(getrimmt(istleer(s.listen[20][12]) ? s.zeilentext(20) : s.listen[20][12]));
    return "BRUTTO-" + grossbuchstaben(getrimmt(s.zeilentext(20)));
}

void sachbezugszeile(Zeichenflaeche& f, const Gehaltsdruckstand& s, int zeile, int slot, std::int64_t wert,
                     bool mitmarken) {
    f.currentx(0.5);
    f.textdrucken(s.zeilentext(zeile));
    if (!mitmarken) {
        rechtszeile(f, zahlformatieren(Waehrung::voncent(wert), "###,##0.00"), erste);
        return;
    }
    rechtsdrucken(f, zahlformatieren(Waehrung::voncent(wert), "###,##0.00"), erste);
    markendrucken(f, s.schlüsselmarken(slot));
}

void rahmenzeichnen(Zeichenflaeche& f, const std::string& kennung, double unten) {
    if (kennung == "VTB") f.line(4.4, 3.5, 4.4, unten, schwarz, Linienform::strecke);
    f.line(5.5, 3.5, 5.5, unten, schwarz, Linienform::strecke);
    f.line(6.6, 3.5, 6.6, unten, schwarz, Linienform::strecke);
    f.line(5.5, 3.5, 6.6, 3.5, schwarz, Linienform::strecke);
}

void monatsform(Zeichenflaeche& f, Druckkontext& k, const Gehaltsdruckstand& s) {
    const std::string& kennung = k.druckwerte.spaltenkennung;
    kopfzeichnen(f, s, kennung);
    for (int i = 7; i <= 19; ++i)
        if (s.zw(i) != 0 && !s.rückrechnung) betragszeile(f, s, kennung, i);
    trennlinie(f, regelende);
    f.currentx(0.5);
    f.fontbold(true);
    f.textdrucken(summentitel(k, s));
    f.fontbold(false);
    if (kennung == "VTB") {
        rechtsdrucken(f, centtext(s.zw(20)), erste);
        rechtsdrucken(f, centtext(s.zw(21)), zweite);
    } else if (kennung != "--V") {
        rechtsdrucken(f, centtext(s.zw(20)), zweite);
    }
    f.fontbold(true);
    rechtszeile(f, centtext(s.zw(22)), dritte);
    f.fontbold(false);
    if (k.berichtscode == 11) {
        if (s.zw(24) != 0) sachbezugszeile(f, s, 24, 40, s.zw(24), true);
        if (s.zw(47) != 0) sachbezugszeile(f, s, 47, 41, s.zw(47), true);
    }
    trennlinie(f, regelende);
    k.hilfszahl = f.currenty();
    rahmenzeichnen(f, kennung, f.currenty());
    f.fontbold(false);
}

void jahresform(Zeichenflaeche& f, Druckkontext& k, const Gehaltsdruckstand& s) {
    k.tabulator(9) += 0.2;
    k.tabulator(10) += 0.2;
    const double ende = k.tabulator(11) + k.tabulator(9); // 6.7
    f.fontbold(true);
    rechtszeile(f, "Jahres-", ende);
    f.currenty(f.currenty() + 0.03);
    rechtszeile(f, "gehalt", ende);
    f.currenty(f.currenty() + 0.03);
    trennlinie(f, regelende);
    f.fontbold(false);
    const auto& teilzeit = k.druckwerte.teilzeitbeträge;
    for (int i = 7; i <= 19; ++i) {
        const std::int64_t betrag = teilzeit[static_cast<std::size_t>(i - 7)];
        if (betrag == 0 || s.rückrechnung) continue;
        f.currentx(0.5);
        f.textdrucken(zeilenbezeichnung(s, i, true));
        rechtszeile(f, centtext(betrag), ende);
    }
    trennlinie(f, regelende);
    f.currentx(0.5);
    f.fontbold(true);
    f.textdrucken(summentitel(k, s));
    rechtszeile(f, centtext(s.zw(22)), ende);
    f.fontbold(false);
    if (k.berichtscode == 11) {
        const auto& d = k.druckwerte.werte;
        if (d[34] != 0) sachbezugszeile(f, s, 24, 40, d[34], false);
        if (d[35] != 0) sachbezugszeile(f, s, 47, 41, d[35], false);
    }
    trennlinie(f, regelende);
    k.hilfszahl = f.currenty();
}

} // namespace

bool zeile11zusatzwert(int dienstverhältnis, int wahl11, bool jahresform) {
    if (dienstverhältnis < 6) return wahl11 >= 13;
    return jahresform ? wahl11 >= 6 : wahl11 >= 6 && wahl11 <= 10;
}

void Brutto(Zeichenflaeche& f, Druckkontext& k, const Gehaltsdruckstand& s) {
    k.tabulator(6) = 3.5;
    k.tabulator(8) = 4.6;
    k.tabulator(9) = 5.7;
    k.tabulator(10) = 6.7;
    k.tabulator(11) = 0.8;
    k.tabulator(12) = 0.17;
    f.scalemode(Masseinheit::zoll);
    f.currenty(3.6);
    f.fontsize(10);
    f.fontbold(false);
    if (s.jahresansicht())
        jahresform(f, k, s);
    else
        monatsform(f, k, s);
    f.fontbold(false);
    f.fontsize(10);
}

} // namespace verdanto

#include "reports/payprintout/abrechnung.h"

#include "basis/feldtext.h"
#include "basis/zahlformat.h"
#include "deductions/einzugsstelle.h"
#include "reports/payprintout/abrechnungswerte.h"
#include "reports/payprintout/abzuege.h"
#include "reports/payprintout/druckhilfen.h"

#include <algorithm>

namespace verdanto {

namespace {

Farbe grau() {
    return rgb(240, 240, 240);
}
constexpr double weiterlinks = 0.3; // amounts outside the total end this far left of their column

std::string eurotext(Waehrung euro) {
    return zahlformatieren(euro, "#,##0.00");
}

bool ohneleerzeichen(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

class Blatt {
public:
    Blatt(Zeichenflaeche& f, const Druckkontext& k, const Gehaltsdruckstand& s)
        : k_(k), f(f), s(s), m(k.tabulator(16)), extra(k.hilfswerte.at(0)) {}

private:
    const Druckkontext& k_;

public:
    Zeichenflaeche& f;
    const Gehaltsdruckstand& s;

    double tab(int i) const { return k_.tabulator(i); }
    double ende(int i) const { return k_.druckrand + tab(i); }
    void lücke() { f.currenty(f.currenty() + 0.05 + extra); }
    void absatz() { f.currenty(f.currenty() + extra); }
    void bei(double x, std::string_view text) {
        f.currentx(x);
        f.textdrucken(text);
    }
    void bezeichnung(std::string_view text) { bei(tab(0), text); }
    void betrag(int spalte, std::string_view text) { rechtsdrucken(f, text, ende(spalte)); }
    void summe(std::string_view text, bool kursiv = false) {
        f.fontitalic(kursiv);
        rechtszeile(f, text, ende(15) - (kursiv ? weiterlinks : 0));
        f.fontitalic(false);
    }
    void fett(bool an, double grösse) {
        f.fontbold(an);
        f.fontsize(grösse);
    }

    double m;
    double extra;
};

void bruttozeiledrucken(Blatt& b, const Bruttozeile& z) {
    if (z.absatz) b.absatz();
    b.bezeichnung(z.bezeichnung);
    if (z.mitvollzeit) {
        b.betrag(8, centtext(z.vollzeit));
        b.bei(b.tab(9), z.teilzeit);
        b.bei(b.tab(10), z.teilmonat);
    }
    if (!z.str.empty()) b.bei(b.tab(11), z.str);
    if (!z.sv.empty()) b.bei(b.tab(12) - (z.svklammer ? 0.04 : 0), z.sv);
    if (!z.zv.empty()) b.bei(b.tab(13), z.zv);
    b.bei(b.tab(14), z.gb ? "J" : "N");
    b.f.fontitalic(z.kursiv);
    rechtszeile(b.f, waehrungstext(z.betrag), b.ende(15) - (z.links ? weiterlinks : 0));
    b.f.fontitalic(false);
}

void bruttoteil(Blatt& b, const Abrechnungswerte& w) {
    Zeichenflaeche& f = b.f;
    const double m = b.m;
    f.scalemode(Masseinheit::zoll);
    f.line(m + 0.1, 3.48, m + 7.4, 3.65, grau(), Linienform::flaeche);
    f.currenty(3.5);
    b.fett(true, 10);
    b.bei(m + 0.2, "L F D .  B R U T T O E N T G E L T");
    b.fett(false, 10);
    b.bei(m + 3.0, "Vollzeit");
    b.bei(m + 3.7, "Teilzeit");
    b.bei(m + 4.5, b.s.wahl(22) < 2 ? "Teilmonat" : "ATZ-Quote");
    b.bei(m + 5.4, " Str  SV  ZV  GB");
    f.currentx(m + 6.6);
    f.zeiledrucken("B E T R A G");
    if (b.s.wahl(22) == 6) {
        b.lücke();
        b.bezeichnung("Entnahmen aus dem Wertguthaben in der Freistellungsphase");
        f.zeilenende();
    }
    b.lücke();
    for (const Bruttozeile& z : w.laufend)
        bruttozeiledrucken(b, z);
    b.lücke();
    b.bezeichnung("L A U F E N D E S   B R U T T O");
    b.summe(waehrungstext(w.bruttolaufend));

    b.lücke();
    double y = f.currenty();
    f.line(m + 0.1, y, m + 7.4, y + 0.2, grau(), Linienform::flaeche);
    f.currenty(y);
    b.fett(true, 10);
    f.currentx(m + 0.1);
    f.zeiledrucken("+ S O N S T I G E S    B R U T T O E N T G E L T");
    b.fett(false, 10);
    f.currenty(f.currenty() + 0.1);
    for (const Bruttozeile& z : w.sonstig)
        bruttozeiledrucken(b, z);
    if (w.bruttosonstig == Waehrung()) {
        b.bezeichnung("- k e i n e s -");
        b.summe(centtext(0));
    }

    b.lücke();
    y = f.currenty();
    f.line(m, y - 0.02, m + 7.4, y + 0.2, grau(), Linienform::flaeche);
    f.line(m, y - 0.02, m + 7.4, y + 0.2, f.forecolor(), Linienform::rahmen);
    b.fett(true, 10);
    f.currentx(m + 0.1);
    f.currenty(y + 0.02);
    f.textdrucken("= G E S A M T E S   B R U T T O E N T G E L T");
    f.fontsize(11);
    b.summe(waehrungstext(w.bruttolaufend + w.bruttosonstig));
    b.fett(false, 10);
    f.currentx(m + 0.02);
    f.currenty(f.currenty() + 0.2 + b.extra);
}

void abschnittskopf(Blatt& b, std::string_view titel, const std::array<const char*, 4>& spalten) {
    Zeichenflaeche& f = b.f;
    f.textdrucken(titel);
    b.bei(b.m + 2.7, spalten[0]);
    b.bei(b.m + 3.7, spalten[1]);
    b.bei(b.m + 4.7, spalten[2]);
    f.currentx(b.m + 5.7);
    f.zeiledrucken(spalten[3]);
    const double y = f.currenty();
    f.line(b.m, y - 0.2, b.m + 6.8, y, schwarz, Linienform::rahmen);
    f.currenty(y);
    f.currentx(b.tab(0));
    b.lücke();
}

void steuerzeilen(Blatt& b, const Abrechnungswerte& w) {
    const Gehaltsdruckstand& s = b.s;
    const auto& st = s.stand.steuerrechenwerte;
    abschnittskopf(b, " - S T E U E R N",
                   {"str.pfl.Entgelt", "Lohnsteuer", "Soli-Zuschlag", "Kirchensteuer"});
    const bool berechnet = s.wahl(50) <= 5;
    b.bezeichnung(berechnet ? "Steuern aus laufendem Entgelt" : getrimmt(s.zeilentext(50)));
    b.betrag(8, waehrungstext(w.steuerpflichtiglaufend));
    b.betrag(9, centtext(berechnet ? -std::int64_t{st[10]} : s.zw(33)));
    b.betrag(10, centtext(berechnet ? -std::int64_t{st[11]} : s.zw(35)));
    b.betrag(11, centtext(berechnet ? -std::int64_t{st[12]} : s.zw(36)));
    b.summe(centtext(-w.steuernlaufend));
    if (w.steuerpflichtigsonstig <= Waehrung()) return;
    b.absatz();
    if (!berechnet) return;
    b.bezeichnung("Steuern aus sonstigem Entgelt");
    b.betrag(8, waehrungstext(w.steuerpflichtigsonstig));
    b.betrag(9, centtext(-std::int64_t{st[21]}));
    b.betrag(10, centtext(-std::int64_t{st[22]}));
    b.betrag(11, centtext(-std::int64_t{st[23]}));
    b.summe(centtext(-w.steuernsonstig));
    b.absatz();
    b.bezeichnung("Summe für lfd. und sonst. Steuern.");
    b.betrag(8, waehrungstext(w.steuerpflichtiglaufend + w.steuerpflichtigsonstig));
    b.betrag(9, centtext(-(std::int64_t{st[10]} + st[21])));
    b.betrag(10, centtext(-(std::int64_t{st[11]} + st[22])));
    b.betrag(11, centtext(-(std::int64_t{st[12]} + st[23])));
    b.summe(centtext(-(w.steuernlaufend + w.steuernsonstig)), true);
}

// December's employer adjustment: the refund it booked against December's own taxes, or, in a year
// the law excludes, the notice with its reason (December then taxed like any month).
void jahresausgleichzeilen(Blatt& b, const Abrechnungswerte& w) {
    if (const auto ausschluss = jahresausgleichausgeschlossen(b.s)) {
        b.absatz();
        b.f.fontbold(true);
        b.bezeichnung(std::string(keinjahresausgleichtext) + ":");
        b.f.fontbold(false);
        b.f.zeilenende();
        b.bezeichnung(ausschlussgrundtext(*ausschluss));
        b.f.zeilenende();
        return;
    }
    if (!jahresausgleichgebucht(b.s) || b.s.wahl(50) > 5) return;
    b.absatz();
    b.bezeichnung("Lohnsteuer-Jahresausgleich des Arbeitgebers");
    for (std::size_t i = 0; i < 3; ++i)
        b.betrag(9 + static_cast<int>(i), centtext(w.ausgleich[i]));
    b.summe(centtext(w.steuernausgleich));
}

void steuerteil(Blatt& b, const Abrechnungswerte& w) {
    steuerzeilen(b, w);
    jahresausgleichzeilen(b, w);
}

void vierspalten(Blatt& b, std::string_view bezeichnung, const std::array<std::int64_t, 4>& cent) {
    b.bezeichnung(bezeichnung);
    for (int i = 0; i < 4; ++i)
        b.betrag(8 + i, centtext(cent[static_cast<std::size_t>(i)]));
    b.f.zeilenende();
}

Waehrung zweigsumme(const std::array<Waehrung, beitragszweige>& a, int von, int bis) {
    Waehrung x;
    for (int i = von; i <= bis; ++i)
        x = x + a[static_cast<std::size_t>(i)];
    return x;
}

// The contribution row and the additional-contribution row of the current or the one-off pay.
void anteilzeilen(Blatt& b, const Beitragsanteile& a, bool einmalig, std::string_view breite) {
    const auto& werte = einmalig ? a.einmalig : a.laufend;
    const bool alle = b.s.wahl(29) == 1;
    b.absatz();
    b.bezeichnung("     daraus SV-Beiträge (AN=AG)");
    if (alle && !einmalig) {
        b.bei(b.ende(8) - b.f.textwidth(breite), "Der AG trägt alle SV-Beiträge");
    } else if (!alle) {
        for (int i = 0; i < 4; ++i)
            b.betrag(8 + i, eurotext(-werte[static_cast<std::size_t>(i)]));
    }
    b.summe(eurotext(-zweigsumme(werte, 0, 3)));
    b.absatz();
    b.bezeichnung("     daraus AN-Zusatzbeiträge");
    if (!alle) {
        b.betrag(8, einmalig && a.einmalkvso ? "(s.o.)" : eurotext(-werte[kvzusatz]));
        b.betrag(9, centtext(0));
        b.betrag(10, centtext(0));
        b.betrag(11, einmalig && a.einmalpvso ? "(s.o.)" : eurotext(-werte[pvzusatz]));
    }
    b.summe(eurotext(-zweigsumme(werte, 4, 5)));
}

void sozialteil(Blatt& b, const Abrechnungswerte& w) {
    Zeichenflaeche& f = b.f;
    const Gehaltsdruckstand& s = b.s;
    const auto& sv = s.stand.svrechenwerte;
    const Beitragsanteile& a = w.anteile;
    // A civil servant who owes no contribution to any branch has no pay liable to social insurance:
    // the statement shows no such section rather than his pay as liable.
    const bool versichert = !ohneeinzugsstelle(s.wahl(4), s.wahl(37), s.wahl(38), s.wahl(39), s.wahl(40));
    if (versichert) {
        f.currentx(b.m + 0.02);
        f.currenty(f.currenty() + 0.1 + b.extra);
        abschnittskopf(b, " - S O Z I A L V E R S . B E I T R Ä G E",
                       {"Krankenvers.", "Rentenvers.", "Arbeitsl.vers.", "Pflegevers."});
        vierspalten(b, "Laufendes SV-pfl. Entgelt", {sv[6], sv[6], sv[6], sv[6]});
        const Beitragseingaben e = beitragseingaben(s, false);
        if (a.berechnet) {
            vierspalten(b, "davon beitragspflichtig", {sv[7], a.rvbasis - e.rvabzug, sv[8], sv[7]});
            anteilzeilen(b, a, false, centtext(sv[7]));
        }
    }
    if (w.bruttosonstig <= Waehrung()) return;
    b.absatz();
    if (versichert) {
        const std::int64_t sonstig = -(std::int64_t{sv[27]} + sv[3]);
        vierspalten(b, "Sonstiges SV-pfl. Entgelt", {sonstig, sonstig, sonstig, sonstig});
        if (a.berechnet) {
            vierspalten(b, "davon beitragspflichtig", {sv[13], sv[16], sv[16], sv[13]});
            anteilzeilen(b, a, true, {});
        }
    }
    const double y = f.currenty();
    f.line(b.m + 6.8, y, b.m + 7.4, y, schwarz, Linienform::strecke);
    f.currenty(y);
    for (const auto& [text, netto] :
         {std::pair{"= L A U F E N D E S   N E T T O E N T G E L T", w.nettolaufend},
          std::pair{"+ S O N S T I G E S    N E T T O E N T G E L T", w.nettosonstig}}) {
        f.currentx(b.m + 0.02);
        b.lücke();
        f.textdrucken(text);
        b.summe(eurotext(netto), true);
    }
}

void nettozeile(Blatt& b, const Abrechnungswerte& w) {
    Zeichenflaeche& f = b.f;
    const double y = f.currenty();
    f.line(b.m + 0.01, y + 0.02, b.m + 7.4, y + 0.25, grau(), Linienform::flaeche);
    f.line(b.m, y + 0.03, b.m + 7.4, y + 0.25, schwarz, Linienform::rahmen);
    f.currentx(b.m + 0.02);
    f.currenty(y + 0.07 + b.extra);
    b.fett(true, 10);
    f.textdrucken(w.bruttosonstig <= Waehrung() ? "= N E T T O E N T G E L T"
                                                : "= G E S A M T E S   N E T T O E N T G E L T");
    f.fontsize(11);
    b.summe(eurotext(w.netto));
    b.fett(false, 10);
}

void textdrucken(Blatt& b, std::string_view text, bool letztezeileoffen) {
    // A line wider than the paper goes on in the next, broken at a blank.
    std::vector<std::string> zeilen;
    for (const std::string& zeile : druckzeilen(text)) {
        const auto teile = papierzeilen(b.f, zeile, b.f.seitenbreite() - b.tab(0));
        zeilen.insert(zeilen.end(), teile.begin(), teile.end());
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        b.f.currentx(b.tab(0));
        if (letztezeileoffen && i + 1 == zeilen.size())
            b.f.textdrucken(zeilen[i]);
        else
            b.f.zeiledrucken(zeilen[i]);
    }
}

void auszahlungsteil(Blatt& b, const Abrechnungswerte& w) {
    Zeichenflaeche& f = b.f;
    f.currentx(b.m + 0.02);
    b.lücke();
    f.zeiledrucken("+ S O N S T I G E  B E Z Ü G E  bzw. -  S O N S T I G E    A B Z Ü G E");
    for (const auto& p : w.posten) {
        f.currentx(b.tab(0));
        b.absatz();
        b.bezeichnung(p.bezeichnung);
        b.summe(centtext(p.betrag));
    }
    if (w.posten.empty()) {
        f.currentx(b.tab(0));
        b.absatz();
        b.bezeichnung("keine");
        b.summe(centtext(0));
    }
    const double y = f.currenty();
    f.line(b.m + 0.01, y + 0.051, b.m + 7.4, y + 0.281, grau(), Linienform::flaeche);
    f.line(b.m + 0.01, y + 0.03, b.m + 7.4, y + 0.281, schwarz, Linienform::rahmen);
    f.currentx(b.m + 0.02);
    f.currenty(y + 0.071 + b.extra);
    b.fett(true, 10);
    f.textdrucken("= A U S Z A H L U N G    ");
    f.fontbold(false);
    f.textdrucken(bankverbindung(b.s.rechnung.aktstammsatz));
    b.fett(true, 11);
    b.summe(eurotext(w.auszahlung));
    b.fett(false, 10);
    f.zeilenende();
    textdrucken(b, b.s.rechnung.aktstammsatz[Druckstammdaten::falltext], false);
    textdrucken(b, b.s.einstellungen[Druckeinstellungen::abrechnungszusatz], true);
}

} // namespace

void abrechnung(Zeichenflaeche& f, const Druckkontext& k, const Gehaltsdruckstand& s) {
    const Abrechnungswerte w = abrechnungswerte(s);
    Blatt b(f, k, s);
    bruttoteil(b, w);
    steuerteil(b, w);
    sozialteil(b, w);
    nettozeile(b, w);
    auszahlungsteil(b, w);
}

} // namespace verdanto

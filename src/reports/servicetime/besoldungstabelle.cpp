#include "reports/servicetime/besoldungstabelle.h"

#include "basis/auswahl.h"
#include "basis/drucktexte.h"
#include "basis/textfeld.h"
#include "basis/waehrung.h"
#include "basis/zahlformat.h"
#include "calc/betragsformat.h"
#include "calc/sonderzahlungen.h"
#include "reports/preview/zeilenmarken.h"

#include <array>

namespace verdanto {

namespace {

constexpr double links = 1800;  // texts of the page
constexpr double einzug = 2100; // family allowance levels
constexpr double mitte = 5000;  // service-age date, step dates
constexpr double rechts = 7500; // print date, amounts, headings
constexpr int kopfspalte = 8;   // employer lines
constexpr int textspalte = 18;  // case text and disclaimer
constexpr int betragsfeld = 10; // characters of an amount before " EURO"
constexpr std::int32_t vermögenswirksam = 665;

const std::string regel(60, '_');

const std::string siebzig = "4. SZ im Dez. in Höhe von 70 % des Dez.-Gehalts + 25,56 Euro je Kind";
const std::string fünfzig = "4. SZ im Dez. in Höhe von 50 % des Dez.-Gehalts + 25,56 Euro je Kind";

std::string trim(std::string_view text) {
    return std::string(trimmen(text));
}

std::vector<std::string> landesregel(int s, int g) {
    const bool untere = zwischen(g, 0, 8);
    switch (s) {
    case 0:
        return {"4. Landesanteil Besoldung (ab 2008 in die Tabellwerte integriert)"};
    case 1:
        return {g < 14 ? "4. Sonderzahlung im Dezember in Höhe von 70 % des Dezembergehalts"
                       : "4. Sonderzahlung im Dezember in Höhe von 65 % des Dezembergehalts"};
    case 2:
    case 3:
        return {"4. Sonderzahlung im Dezember in Höhe von 640 Euro + 25,26 Euro je Kind"};
    case 4:
    case 8:
        return {"4. Sonderzahlung im Dezember in Höhe von 40 - 45 % der Dezemberbezüge"};
    case 5:
        return {"4. Sonderzahlung im Dezember in Höhe von 60 - 70 % der Dezemberbezüge"};
    case 6:
        if (untere)
            return {"4. Sonderzahlungen im Juli in Höhe von 332,24 Euro und",
                    "   im Dezember in Höhe von 66 % der Dezemberbezüge"};
        if (zwischen(g, 9, 14)) return {"4. Sonderzahlung im Dezember in Höhe von 66 % der Dezemberbezüge"};
        if (zwischen(g, 15, 20)) return {"4. Sonderzahlung im Dezember in Höhe von 60 % der Dezemberbezüge"};
        return {};
    case 7:
        if (untere)
            return {"4. Laufende Sonderzahlung 5 % + je Kind 2,13 Euro",
                    "5. Jährlicher Festbetrag im Juli in Höhe von 166,17 Euro"};
        return {"4. Laufende Sonderzahlung 5 % + je Kind 2,13 Euro"};
    case 9:
        if (untere)
            return {"4. Laufende Sonderzahlung 4,17 %",
                    "5. Sonderzahlung im Juli in Höhe 120 Euro + 25,56 Euro je Kind"};
        if (g > 8)
            return {"4. Laufende Sonderzahlung 4,17 %",
                    "5. Sonderzahlung im Juli in Höhe von 25,56 Euro je Kind"};
        return {"4. Laufende Sonderzahlung 4,17 %"};
    case 10:
        if (g <= 6) return {"4. SZ im Dez. in Höhe von 84,29 % des Dez.-Gehalts + 25,56 Euro je Kind"};
        if (g <= 8) return {siebzig};
        return {fünfzig};
    case 11:
        if (untere)
            return {"4. Laufende Sonderzahlung 4,17 % + 2,13 je Kind",
                    "5. Sonderzahlung im Juli in Höhe 200 Euro + 40 Euro je Kind"};
        if (g > 8)
            return {"4. Laufende Sonderzahlung 4,17 % + 2,13 je Kind",
                    "5. Sonderzahlung im Juli in Höhe von 40 Euro je Kind"};
        return {"4. Laufende Sonderzahlung 4,17 % + 2,13 je Kind"};
    case 12:
        if (g <= 6) return {siebzig};
        if (g <= 12) return {"4. SZ im Dez. in Höhe von 66 % des Dez.-Gehalts + 25,56 Euro je Kind"};
        if (g <= 18) return {"4. SZ im Dez. in Höhe von 62 % des Dez.-Gehalts + 25,56 Euro je Kind"};
        if (g <= 22) return {"4. SZ im Dez. in Höhe von 58 % des Dez.-Gehalts + 25,56 Euro je Kind"};
        return {};
    case 13:
        if (g <= 11) return {"4. Sonderzahlung im Dezember in Höhe von 1025 Euro"};
        if (zwischen(g, 13, 17)) return {"4. Sonderzahlung im Dezember in Höhe von 1200 Euro"};
        if (g >= 18) return {"4. Sonderzahlung im Dezember in Höhe von 1500 Euro"};
        return {};
    case 14:
        if (g <= 8) return {"4. SZ im Dezember in Höhe von 950 Euro + 25,56 Euro je Kind"};
        if (g <= 14) return {"4. SZ im Dezember in Höhe von 1250 Euro + 25,56 Euro je Kind"};
        return {"4. SZ im Dezember in Höhe von 1500 Euro + 25,56 Euro je Kind"};
    case 15:
        if (g <= 6) return {siebzig};
        if (g == 8 || g == 9 || g == 11)
            return {"4. SZ im Dez. in Höhe von 67 % des Dez.-Gehalts + 25,56 Euro je Kind"};
        if (g == 10 || zwischen(g, 12, 17))
            return {"4. SZ im Dez. in Höhe von 64 % des Dez.-Gehalts + 25,56 Euro je Kind"};
        if (g >= 18) return {fünfzig};
        return {};
    case 16:
        return {"4. Laufende Sonderzahlung (3,75 %, jedoch FZ 8,4 % und 2,13 Euro je Kind)"};
    default:
        return {};
    }
}

std::int32_t spalte(const Tarifzeilenwerte& werte, int c) {
    return tarifspalte(werte, c);
}

void leerzeilen(Zeichenflaeche& f, int anzahl) {
    for (int i = 0; i < anzahl; ++i)
        f.zeilenende();
}

void regeldrucken(Zeichenflaeche& f) {
    f.currentx(links);
    f.zeiledrucken(regel);
    f.zeilenende();
}

void beilinks(Zeichenflaeche& f, std::string_view text) {
    f.currentx(links);
    f.zeiledrucken(text);
}

void betragszeile(Zeichenflaeche& f, double x, std::string_view text, std::int32_t cent, int leer) {
    f.currentx(x);
    f.textdrucken(text);
    f.currentx(rechts);
    f.zeiledrucken(besoldungsbetrag(cent, leer));
}

// Text blocks of the close: one line per part between "$", at the text column; empty parts and
// an empty text print nothing.
void textblockdrucken(Zeichenflaeche& f, std::string_view text) {
    for (const std::string& teil : zeilenmarkentrennen(text, {.resttrimmen = false, .leerezeilen = false})) {
        f.spaltesetzen(textspalte);
        f.zeiledrucken(teil);
    }
}

void kopfdrucken(Zeichenflaeche& f, const Besoldungstabelle& t) {
    f.ausrichtung(Ausrichtung::hochformat);
    f.scalemode(Masseinheit::twip);
    f.fontname("Arial");
    f.fontbold(true);
    f.fontsize(10);
    f.zeilenende();
    f.spaltesetzen(kopfspalte);
    f.textdrucken(t.dienstherr);
    f.currentx(rechts);
    f.zeiledrucken(t.datum);
    f.spaltesetzen(kopfspalte);
    f.zeiledrucken(t.abrechnungsstelle);
    f.zeilenende();

    f.fontsize(14);
    f.fontbold(true);
    leerzeilen(f, 2);
    beilinks(f, "B e s o l d u n g    in " + t.gruppe);
    f.zeilenende();
    beilinks(f, t.fallname);
    f.fontbold(false);
    f.fontsize(12);
    beilinks(f, t.land);
    beilinks(f, t.gruppe);
    f.currentx(links);
    f.textdrucken("Besoldungsdienstalter");
    f.currentx(mitte);
    f.zeiledrucken(t.dienstalter);
    leerzeilen(f, 2);
    regeldrucken(f);
    f.currentx(links);
    f.textdrucken("Dienstaltersstufen:");
    f.currentx(rechts);
    if (t.ostgebiet == 0) f.zeiledrucken("Grundgehalt (West) in ");
    if (t.ostgebiet == 1) f.zeiledrucken("Grundgehalt (Ost) in ");
    f.currentx(rechts);
    f.zeiledrucken(t.gruppenname);
    regeldrucken(f);
}

void stufendrucken(Zeichenflaeche& f, const Besoldungstabelle& t) {
    for (const Stufenzeile& z : t.stufen) {
        f.currentx(links);
        f.textdrucken("Stufe " + std::to_string(z.stufe));
        f.currentx(mitte);
        f.textdrucken("ab " + z.ab);
        f.currentx(rechts);
        f.zeiledrucken(stufenbetrag(z.grundgehalt));
    }
    regeldrucken(f);
}

void bestandteiledrucken(Zeichenflaeche& f, const Besoldungstabelle& t) {
    const Tarifzeilenwerte& w = t.tarifwerte;
    const std::int32_t verheiratet = spalte(w, 15) + spalte(w, 16);
    beilinks(f, "Weitere Gehaltsbestandteile:");
    beilinks(f, "1. Familienzuschlag bei ");
    betragszeile(f, einzug, "Stufe 1 (verheiratet ohne Kinder)", verheiratet, 8);
    betragszeile(f, einzug, "Stufe 2 (verheiratet mit 1 Kind)", verheiratet + spalte(w, 17), 5);
    for (int kinder = 2; kinder <= 5; ++kinder)
        betragszeile(f, einzug,
                     "Stufe " + std::to_string(kinder + 1) + " (verheiratet mit " + std::to_string(kinder) +
                         " Kindern)",
                     verheiratet + spalte(w, 16 + kinder), 5);
    betragszeile(f, links, "2. Allgemeine Stellenzulage", spalte(w, 25), 5);
    betragszeile(f, links, "3. Auf Antrag: Vermögenswirksame Leistungen", vermögenswirksam, 5);
    for (const std::string& zeile : t.sonderzahlung)
        beilinks(f, zeile);
}

void schlussdrucken(Zeichenflaeche& f, const Besoldungstabelle& t) {
    f.zeilenende();
    regeldrucken(f);
    f.fontsize(8);
    beilinks(f, "Die Grundgehälter aller Stufen entstammen der am " + t.tabellenmonat +
                    " gültigen Besoldungstabelle.");
    beilinks(f, "Sonderzahlungen und Einmalzahlungen entsprechen möglicherweise nicht dem aktuellen Stand.");
    f.fontsize(12);
    leerzeilen(f, 2);
    textblockdrucken(f, t.falltext);
    textblockdrucken(f, t.haftungshinweis);
}

} // namespace

std::vector<std::string> besoldungssonderzahlung(bool bundesregel, int land, int gruppe) {
    if (bundesregel)
        return {gruppe < 9 ? "4. Sonderzahlung im Dezember von 5 % der Monatsgehälter + 100 Euro"
                           : "4. Sonderzahlung im Dezember von 5 % der Monatsgehälter"};
    return landesregel(land, gruppe);
}

std::string besoldungsbetrag(std::int32_t cent, int leer) {
    std::string text = betragformatieren(cent);
    // The sign column stays only for a negative amount, which must not pass for a positive one.
    if (!text.empty() && text.back() == ' ') text.pop_back();
    text.insert(0, static_cast<std::size_t>(std::max(leer, 0)), ' ');
    if (text.size() > betragsfeld) text.erase(0, text.size() - betragsfeld);
    return text + " EURO";
}

std::string stufenbetrag(std::int32_t cent) {
    return zahlformatieren(Waehrung::voncent(cent), "#,##0.00") + " EURO";
}

Besoldungstabelle besoldungstabellebilden(const Besoldungstabellenfall& fall) {
    const Monatsrechnung& m = fall.monat.monat;
    const Einstellungssatz& e = fall.einstellungen;
    const int monatsindex = m.zeilenauswahl[20];
    Besoldungstabelle t;
    t.dienstherr = e.dienstherr;
    t.abrechnungsstelle = e.abrechnungsstelle;
    t.datum = druckdatum(e.vorgabedatum, fall.uhr);
    t.fallname = trim(fall.fallname);
    t.land = trim(fall.land);
    t.gruppe = trim(fall.gruppe);
    t.dienstalter = fall.dienstalter;
    t.ostgebiet = m.ostgebiet;
    t.gruppenname = zeichenfeld(fall.gruppenname, 35);
    t.stufen = stufenfolgebilden(fall.dienstalter, fall.monat);
    t.tarifwerte = stufentarifzeile(fall.monat);
    t.sonderzahlung = besoldungssonderzahlung(sonderzahlungbundesgesetz(m.aktstammsatz, monatsindex),
                                              m.zeilenauswahl[2], m.zeilenauswahl[5]);
    t.tabellenmonat = "01." + std::to_string(stufenmonatsindex(monatsindex) + 1) + "." +
                      std::to_string(fall.arbeitsjahr).substr(0, 4);
    t.falltext = m.aktstammsatz.falltext.str();
    t.haftungshinweis = e.abrechnungszusatz;
    return t;
}

void besoldungstabelledrucken(Zeichenflaeche& f, const Besoldungstabelle& t) {
    kopfdrucken(f, t);
    stufendrucken(f, t);
    bestandteiledrucken(f, t);
    schlussdrucken(f, t);
}

} // namespace verdanto

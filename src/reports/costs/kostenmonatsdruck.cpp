#include "reports/costs/kostenmonatsdruck.h"

#include "basis/cp1252.h"
#include "basis/zahlformat.h"
#include "reports/annual/spaltendruck.h"

namespace verdanto {

namespace {

namespace sp = kostenspalte;
constexpr int regel = 170;

struct Blattspalte {
    int kostenspalte; // 11 stands for 11 and 12 together
    const char* oben;
    const char* unten;
    int kopf;
    int euro;
    int rand; // the last column of head, "EURO" and amounts
};

constexpr std::array<Blattspalte, 10> blattspalten = {{
    {sp::beamtenbezüge, "      Beamten-", "        bezüge", 12, 22, 25},
    {sp::angestelltenvergütung, " Angestellten-", "   vergütungen", 28, 38, 41},
    {sp::arbeiterlöhne, "     Arbeiter-", "         löhne", 44, 54, 57},
    {sp::versorgungbeamte, "    Versorgung", "        Beamte", 60, 70, 73},
    {sp::sozversangestellte, "     Soz.Vers.", "   Angestellte", 76, 86, 89},
    {sp::sozversarbeiter, "     Soz.Vers.", "      Arbeiter", 92, 102, 105},
    {sp::atvkosten, "          ATV-", "        Umlage", 108, 118, 121},
    {sp::arbeitgebersteuern, "   Übernommene", "       Steuern", 124, 134, 137},
    {sp::personalkosten, "         Summe", "Personalkosten", 140, 150, 153},
    {sp::sachbezüge, "  Sachbez. ATZ", " + Gemeinkost.", 154, 164, 167},
}};

std::string blattbetrag(const Kostenspalten& werte, int spalte) {
    const double cent = spalte == sp::sachbezüge ? werte[sp::sachbezüge] + werte[sp::sonstiges]
                                                 : werte[static_cast<std::size_t>(spalte)];
    return zahlformatieren(cent / 100, "###,###,##0.00");
}

void beträgedrucken(Zeichenflaeche& f, const Kostenspalten& werte) {
    for (const Blattspalte& s : blattspalten)
        bisspaltedrucken(f, s.rand, blattbetrag(werte, s.kostenspalte));
    f.zeilenende();
}

std::string subjekt(const Kostendruckdaten& d) {
    if (!einekostenstelle(d)) return "A L L E    P E R S O N A L F Ä L L E";
    if (d.kostenstellenwahl == 0) return "P E R S O N A L F Ä L L E   O H N E   K O S T E N S T E L L E";
    return cp1252nachutf8(cp1252großschreiben(utf8nachcp1252(d.kostenstellentext)));
}

void kopfdrucken(Zeichenflaeche& f, const Kostendruckdaten& d) {
    const Kostendruckkopf& k = d.kopf;
    f.fontname("Courier New");
    f.fontsize(12);
    f.fontbold(true);
    f.zeilenende();
    f.textdrucken(k.dienstherr);
    f.spaltesetzen(90);
    f.zeiledrucken(istleer(k.vorgabedatum) ? k.heute + k.uhrzeit : k.vorgabedatum);
    f.zeiledrucken(k.abrechnungsstelle);
    f.zeilenende();
    f.zeilenende();
    f.fontsize(10);
    f.zeiledrucken("                 M O N A T S G E H Ä L T E R   2 0 " + jahresziffern(k.arbeitsjahr) +
                   (d.akkumuliert ? " (akkumuliert)" : " (Monate einzeln)"));
    f.zeilenende();
    f.textdrucken("                 F Ü R   ");
    f.textdrucken(subjekt(d));
    f.textdrucken("   in Programmteil   ");
    f.zeiledrucken(ebenendruckname(k.arbeitsebene));
    f.zeilenende();
}

void spaltenköpfedrucken(Zeichenflaeche& f) {
    f.fontsize(8);
    kostenregeldrucken(f, regel);
    f.zeilenende();
    f.textdrucken("Monat");
    for (const Blattspalte& s : blattspalten)
        abspaltedrucken(f, s.kopf, s.oben);
    f.zeilenende();
    for (const Blattspalte& s : blattspalten)
        abspaltedrucken(f, s.kopf, s.unten);
    f.zeilenende();
    for (const Blattspalte& s : blattspalten)
        abspaltedrucken(f, s.euro, "EURO");
    f.zeilenende();
    kostenregeldrucken(f, regel);
}

} // namespace

void monatsblattdrucken(Zeichenflaeche& f, const Kostendruckdaten& d) {
    f.ausrichtung(Ausrichtung::querformat);
    f.scalemode(Masseinheit::twip);
    f.forecolor(schwarz);
    f.fontitalic(false);
    f.fontunderline(false);
    kopfdrucken(f, d);
    spaltenköpfedrucken(f);
    f.fontbold(false);
    f.zeilenende();
    for (std::size_t m = 0; m < 12; ++m) {
        f.textdrucken(d.monatsnamen[m]);
        beträgedrucken(f, d.monate[m]);
    }
    f.zeilenende();
    kostenregeldrucken(f, regel);
    f.zeilenende();
    // The sums come from the single months, so they stay the annual totals under running totals.
    f.fontbold(true);
    f.textdrucken("SUMME");
    beträgedrucken(f, d.jahressummen);
    f.fontbold(false);
    kostenregeldrucken(f, regel);
    f.dokumentbeenden();
}

} // namespace verdanto

#include "reports/costs/kostendruck.h"

#include "basis/textfeld.h"
#include "basis/zahltext.h"
#include "reports/annual/spaltendruck.h"

#include <algorithm>
#include <cmath>

namespace verdanto {

namespace {

constexpr double titelanfang = 2000; // twips: the title and the scope of a listing's head
constexpr int datumsspalte = 90;

struct Listenkopf {
    int spalte;
    const char* oben;
    const char* unten;
    int euro;
};

// The salary listing's column heads of cost columns 2 to 10 and of 11 + 12 together.
constexpr std::array<Listenkopf, 10> gehälterköpfe = {{
    {15, "      Beamten-", "        bezüge", 25},
    {31, " Angestellten-", "   vergütungen", 41},
    {47, "     Arbeiter-", "         löhne", 57},
    {63, "   Versorg.", "     Beamte", 70},
    {76, "     Soz.Vers.", "   Angestellte", 86},
    {92, "     Soz.Vers.", "      Arbeiter", 102},
    {108, "          ATV-", "        Umlage", 118},
    {124, "   Übernommene", "       Steuern", 134},
    {140, "         Summe", "Personalkosten", 150},
    {154, "  Sachbez. ATZ", "  +Gemeinkost.", 164},
}};

void gehälterköpfedrucken(Zeichenflaeche& f) {
    f.textdrucken("Bedienstete");
    for (const Listenkopf& k : gehälterköpfe)
        abspaltedrucken(f, k.spalte, k.oben);
    f.zeilenende();
    for (const Listenkopf& k : gehälterköpfe)
        abspaltedrucken(f, k.spalte, k.unten);
    f.zeilenende();
    for (const Listenkopf& k : gehälterköpfe)
        abspaltedrucken(f, k.euro, "EURO");
    f.zeilenende();
}

// Civil servants' pay, the performance share in it, employees' pay and the performance share in it.
void leistungsköpfedrucken(Zeichenflaeche& f) {
    f.textdrucken("Bedienstete");
    abspaltedrucken(f, 40, "      Beamten-");
    abspaltedrucken(f, 55, "         davon");
    abspaltedrucken(f, 75, "        Tarif-");
    abspaltedrucken(f, 90, "         davon");
    f.zeilenende();
    abspaltedrucken(f, 40, "        bezüge");
    abspaltedrucken(f, 55, "    Leistungs-");
    abspaltedrucken(f, 75, "      entgelte");
    abspaltedrucken(f, 90, "    Leistungs-");
    f.zeilenende();
    abspaltedrucken(f, 55, "        bezüge");
    abspaltedrucken(f, 90, "      entgelte");
    f.zeilenende();
    for (const int spalte : {50, 65, 85, 100})
        abspaltedrucken(f, spalte, "EURO");
    f.zeilenende();
}

} // namespace

Kostendruckkopf kostendruckkopfbilden(const Einstellungssatz& e, int arbeitsjahr, int arbeitsebene,
                                      const Uhr& uhr) {
    return {e.dienstherr,     e.abrechnungsstelle, e.vorgabedatum, heutetext(uhr),
            uhrzeittext(uhr), arbeitsjahr,         arbeitsebene};
}

Kostendruckdaten kostendruckdatenbilden(const Kostenaufstellung& a, Kostendruckkopf kopf,
                                        bool seitenwechsel) {
    Kostendruckdaten d;
    d.kopf = std::move(kopf);
    d.ansicht = a.ansicht();
    d.akkumuliert = a.akkumuliert();
    d.kostenstellenwahl = a.kostenstellenwahl();
    const std::vector<std::string> einträge = a.kostenstelleneinträge();
    if (d.kostenstellenwahl >= 0 && static_cast<std::size_t>(d.kostenstellenwahl) < einträge.size())
        d.kostenstellentext = einträge[static_cast<std::size_t>(d.kostenstellenwahl)];
    const Kostenraster& r = a.raster();
    for (int m = 1; m <= 12; ++m) {
        const std::size_t i = static_cast<std::size_t>(m - 1);
        d.monate[i] = a.monatswerte(m);
        const std::size_t zeile = static_cast<std::size_t>(kostenrasterzeile::ersterMonat - 1 + m);
        if (zeile < r.size()) d.monatsnamen[i] = getrimmt(r[zeile].texte[1]);
    }
    d.jahressummen = a.spaltensummen();
    if (static_cast<std::size_t>(kostenrasterzeile::gesamtsumme) < r.size())
        d.gesamtsumme = r[kostenrasterzeile::gesamtsumme];
    const std::size_t listenanfang = kostenrasterzeile::ersterFall - 1;
    if (r.size() > listenanfang)
        d.liste.assign(r.begin() + static_cast<std::ptrdiff_t>(listenanfang), r.end());
    d.seitenwechsel = seitenwechsel;
    return d;
}

bool einekostenstelle(const Kostendruckdaten& d) {
    return d.ansicht == Kostenansicht::einekostenstelle;
}

std::optional<bool> seitenwechselfragen(Meldungen& meldungen, Kostenansicht ansicht) {
    if (ansicht != Kostenansicht::kostenstellen) return false;
    const int antwort = meldungen.meldung("Seitenwechsel nach jeder Kostenstelle?\n\n"
                                          "Während der Berechnung des Drucks läuft die Sanduhr lange!",
                                          Knoepfe::janeinabbrechen, Symbol::keins, seitenwechseltitel);
    if (antwort == antwortja) return true;
    if (antwort == antwortnein) return false;
    return std::nullopt;
}

std::string ebenendruckname(int arbeitsebene) {
    switch (arbeitsebene) {
    case ebeneplan:
        return "P L A N";
    case ebenereal:
        return "R E A L";
    default:
        return "I N F O";
    }
}

std::string jahresziffern(int arbeitsjahr) {
    const std::string jahr = std::to_string(arbeitsjahr);
    if (jahr.size() < 4) return jahr;
    return std::string(1, jahr[2]) + " " + jahr[3];
}

void kostenfelddrucken(Zeichenflaeche& f, int spalte, std::string_view text) {
    std::string t(trimmen(text));
    if (zeichenzahl(t) > 12) t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
    bisspaltedrucken(f, spalte + 11, t);
}

std::string sachundgemeinkosten(const Kostenspalten& werte) {
    const double cent = std::round(werte[kostenspalte::sachbezüge] + werte[kostenspalte::sonstiges]);
    return allgemeintext(cent / 100);
}

void kostenregeldrucken(Zeichenflaeche& f, int länge) {
    f.zeiledrucken(std::string(static_cast<std::size_t>(länge), '_'));
}

void kostengesamtsummedrucken(Zeichenflaeche& f, int regellänge, const std::function<void()>& beträge) {
    f.fontname("Courier New");
    f.fontsize(8);
    f.fontbold(false);
    f.zeilenende();
    kostenregeldrucken(f, regellänge);
    f.zeilenende();
    f.fontbold(true);
    f.textdrucken("GESAMTSUMME");
    beträge();
    f.fontbold(false);
    f.zeilenende();
    kostenregeldrucken(f, regellänge);
    f.dokumentbeenden();
}

std::string kostendruckbereich(const Kostendruckdaten& d, const Kostenrasterzeile* kostenstelle) {
    constexpr const char* ohne = "für Personalfälle ohne Kostenstelle";
    if (kostenstelle)
        return kostenstelle->kostenstelle == 0 ? ohne : "für " + getrimmt(kostenstelle->texte[1]);
    if (!einekostenstelle(d)) return "für alle Kostenstellen";
    return d.kostenstellenwahl != 0 ? "für " + d.kostenstellentext : ohne;
}

const Kostenrasterzeile* ersteüberschrift(const Kostendruckdaten& d) {
    for (const Kostenrasterzeile& z : d.liste)
        if (z.art == Kostenzeilenart::überschrift) return &z;
    return nullptr;
}

void kostenzeilendrucken(Zeichenflaeche& f, const Kostendruckdaten& d, Kostenlistenart art,
                         const Kostenzeilendruck& druck) {
    bool ersteüberschrift = true;
    for (const Kostenrasterzeile& z : d.liste) {
        switch (z.art) {
        case Kostenzeilenart::fall:
            druck.fall(z);
            break;
        case Kostenzeilenart::summe:
            druck.summe(z);
            break;
        case Kostenzeilenart::überschrift:
            if (d.seitenwechsel && !ersteüberschrift) {
                f.neueseite();
                kostenstellentitel(f, d, art, &z);
            }
            druck.überschrift(z, d.seitenwechsel);
            ersteüberschrift = false;
            break;
        default:
            break;
        }
    }
}

void kostenstellentitel(Zeichenflaeche& f, const Kostendruckdaten& d, Kostenlistenart art,
                        const Kostenrasterzeile* kostenstelle) {
    const Kostendruckkopf& k = d.kopf;
    const int regel = art == Kostenlistenart::gehälter ? 170 : 105;
    f.scalemode(Masseinheit::twip);
    f.fontname("Courier New");
    f.fontsize(12);
    f.fontbold(true);
    f.textdrucken(k.dienstherr);
    f.spaltesetzen(datumsspalte);
    f.zeiledrucken(istleer(k.vorgabedatum) ? k.heute + ", " + k.uhrzeit : k.vorgabedatum);
    f.zeiledrucken(k.abrechnungsstelle);
    f.zeilenende();
    f.zeilenende();
    f.fontsize(9.75);
    f.currentx(titelanfang);
    f.zeiledrucken(std::string(art == Kostenlistenart::gehälter
                                   ? "A U F S U M M I E R U N G    D E R   J A H R E S G E H Ä L T E R   2 0 "
                                   : "L E I S T U N G S E N T G E L T E   2 0 ") +
                   jahresziffern(k.arbeitsjahr));
    f.currentx(titelanfang);
    f.textdrucken(kostendruckbereich(d, kostenstelle));
    f.textdrucken("   in Programmteil   ");
    f.zeiledrucken(ebenendruckname(k.arbeitsebene));
    f.zeilenende();
    f.fontsize(8);
    kostenregeldrucken(f, regel);
    f.zeilenende();
    if (art == Kostenlistenart::gehälter)
        gehälterköpfedrucken(f);
    else
        leistungsköpfedrucken(f);
    kostenregeldrucken(f, regel);
    f.fontbold(false);
    f.zeilenende();
}

} // namespace verdanto

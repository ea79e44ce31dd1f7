// The printouts of the employer cost window on the recording surface: the month sheet, the salary
// listing and the performance-pay listing of the small user area of the cost summary (year 2019,
// layer PLAN), drawn from the copy of the window's summary. Amounts are worked out from the months
// the fixture writes.

#include "kostenbestand.h"

#include "basis/textfeld.h"
#include "basis/zeichenflaecheaufzeichnung.h"
#include "reports/costs/kostendruck.h"
#include "reports/costs/kostenlistendruck.h"
#include "reports/costs/kostenmonatsdruck.h"
#include "reports/costs/leistungsentgeltdruck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace verdanto;
using namespace verdanto::test;

namespace {

const std::string dienstherr = zeichenfeld("Stadt Musterhausen", 39);
const std::string abrechnungsstelle = zeichenfeld("Personalamt", 40);

Kostendruckkopf kopf(const std::string& vorgabedatum = std::string(20, ' ')) {
    return {dienstherr, abrechnungsstelle, vorgabedatum, "14.12.2026", "09:17", 2019, ebeneplan};
}

// The column of Courier New 8 pt in which a run ends.
int endspalte(const Aufzeichnungsflaeche& f, const Textlauf& t) {
    const double spalte = f.schriften().spaltenbreite({Schriftfamilie::couriernew, false, false}, 8) * 20;
    return static_cast<int>(std::lround((t.x + t.breite) / spalte));
}

// The runs of one printed line: same page, same top.
std::vector<Textlauf> zeilevon(const Aufzeichnungsflaeche& f, const Textlauf& t) {
    std::vector<Textlauf> zeile;
    for (const Textlauf& l : f.texte())
        if (l.seite == t.seite && std::abs(l.y - t.y) < 1) zeile.push_back(l);
    return zeile;
}

std::string zeilentext(const std::vector<Textlauf>& läufe) {
    std::string text;
    for (const Textlauf& l : läufe)
        text += l.text;
    return text;
}

// Every run that reads `text` (trimmed), with its page and end column.
std::vector<Textlauf> alle(const Aufzeichnungsflaeche& f, std::string_view text) {
    std::vector<Textlauf> treffer;
    for (const Textlauf& l : f.texte())
        if (trimmen(l.text) == text) treffer.push_back(l);
    return treffer;
}

// True when a line begins with `anfang` and names the layer after it.
bool zeile(const Aufzeichnungsflaeche& f, std::string_view anfang) {
    const auto t = f.textfinden(anfang);
    return t && zeilentext(zeilevon(f, *t)) == std::string(anfang) + "   in Programmteil   P L A N";
}

// The "Summe" of the sum rows (Arial; the salary head has one in Courier New).
std::vector<Textlauf> summenzeilen(const Aufzeichnungsflaeche& f) {
    std::vector<Textlauf> treffer;
    for (const Textlauf& l : alle(f, "Summe"))
        if (l.schrift.name == "Arial") treffer.push_back(l);
    return treffer;
}

// The end columns of the amounts printed on the line of `name`, in order.
std::vector<int> endspalten(const Aufzeichnungsflaeche& f, const Textlauf& t) {
    std::vector<int> spalten;
    for (const Textlauf& l : zeilevon(f, t))
        if (l.schrift.name == "Courier New") spalten.push_back(endspalte(f, l));
    return spalten;
}

std::vector<std::string> beträge(const Aufzeichnungsflaeche& f, const Textlauf& t) {
    std::vector<std::string> texte;
    for (const Textlauf& l : zeilevon(f, t))
        if (l.schrift.name == "Courier New") texte.push_back(std::string(trimmen(l.text)));
    return texte;
}

class Kostendruck : public Kostenbestand {
protected:
    Aufzeichnungsflaeche f;

    Kostendruckdaten daten(const Kostenaufstellung& a, bool seitenwechsel = false) {
        return kostendruckdatenbilden(a, kopf(), seitenwechsel);
    }
    Kostenaufstellung gruppiert() {
        Kostenaufstellung a = geladen();
        Kostenfortschritt still;
        a.kostenstellengruppieren(still);
        return a;
    }
    Textlauf finden(std::string_view teil) {
        const auto t = f.textfindenmit(teil);
        if (!t) throw std::runtime_error("nicht gedruckt: " + std::string(teil));
        return *t;
    }
    void allesimdruckbereich() {
        for (const Seite& s : f.seiten())
            for (const Textlauf& t : s.texte())
                EXPECT_LE(t.y + t.hoehe, f.seitenhoehe() + 1e-6) << t.text << " auf Seite " << s.nummer;
    }
};

TEST_F(Kostendruck, MonatsblattEinzelnUndAkkumuliert) {
    Kostenaufstellung a = geladen();
    monatsblattdrucken(f, daten(a));
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::querformat);
    EXPECT_TRUE(f.dokumente().back().beendet);
    for (const Textlauf& t : f.texte())
        EXPECT_EQ(t.schrift.name, "Courier New") << t.text;
    EXPECT_TRUE(f.textfinden("                 M O N A T S G E H Ä L T E R   2 0 1 9 (Monate einzeln)"));
    EXPECT_EQ(zeilentext(zeilevon(f, finden("F Ü R"))),
              "                 F Ü R   A L L E    P E R S O N A L F Ä L L E   in Programmteil   P L A N");
    // The date of a blank preset: today directly followed by the time.
    EXPECT_EQ(zeilentext(zeilevon(f, finden("Stadt Musterhausen"))), dienstherr + "14.12.202609:17");
    EXPECT_NEAR(finden("14.12.2026").x,
                89 * f.schriften().spaltenbreite({Schriftfamilie::couriernew, true, false}, 12) * 20, 1e-6);

    const std::vector<int> ränder = {25, 41, 57, 73, 89, 105, 121, 137, 153, 167};
    EXPECT_EQ(endspalten(f, *f.textfinden("Monat")).size(), 11u);
    const std::vector<int> monatskopf = endspalten(f, *f.textfinden("Monat"));
    EXPECT_EQ(std::vector<int>(monatskopf.begin() + 1, monatskopf.end()), ränder);
    EXPECT_EQ(endspalten(f, finden("Personalkosten")), ränder);
    EXPECT_EQ(endspalten(f, alle(f, "EURO").front()), ränder);
    const Textlauf januar = finden("JANUAR");
    const std::vector<int> jan = endspalten(f, januar);
    EXPECT_EQ(std::vector<int>(jan.begin() + 1, jan.end()), ränder);
    // January: the civil servant alone; July: the mixed case has become one.
    EXPECT_EQ(beträge(f, januar)[1], "3.000,00");
    EXPECT_EQ(beträge(f, januar)[2], "2.950,00");
    EXPECT_EQ(beträge(f, finden("JULI"))[1], "5.000,00");
    const Textlauf summe = finden("SUMME");
    EXPECT_TRUE(summe.schrift.fett);
    EXPECT_EQ(beträge(f, summe)[1], "48.000,00");
    EXPECT_EQ(beträge(f, summe)[2], "23.950,00");
    EXPECT_EQ(beträge(f, summe)[3], "18.000,00");
    EXPECT_EQ(f.texte().back().text, std::string(170, '_'));

    // Running totals: the months grow, the sums stay the year's.
    a.akkumulierenwählen(true);
    Aufzeichnungsflaeche g;
    monatsblattdrucken(g, daten(a));
    EXPECT_TRUE(g.textfinden("                 M O N A T S G E H Ä L T E R   2 0 1 9 (akkumuliert)"));
    EXPECT_EQ(beträge(g, *g.textfindenmit("FEBRUAR"))[1], "6.000,00");
    EXPECT_EQ(beträge(g, *g.textfindenmit("DEZEMBER"))[1], "48.000,00");
    EXPECT_EQ(beträge(g, *g.textfindenmit("SUMME"))[1], "48.000,00");
    EXPECT_EQ(beträge(g, *g.textfindenmit("SUMME"))[2], "23.950,00");
}

TEST_F(Kostendruck, MonatsblattEinerKostenstelle) {
    Kostenaufstellung a = geladen();
    a.kostenstellewählen(0);
    monatsblattdrucken(f, daten(a));
    const std::vector<Textlauf> zeile8 = zeilevon(f, finden("F Ü R"));
    ASSERT_EQ(zeile8.size(), 4u);
    EXPECT_EQ(zeile8[0].text, "                 F Ü R   ");
    EXPECT_EQ(zeile8[1].text, "P E R S O N A L F Ä L L E   O H N E   K O S T E N S T E L L E");
    EXPECT_EQ(zeile8[2].text, "   in Programmteil   ");
    EXPECT_EQ(zeile8[3].text, "P L A N");

    a.kostenstellewählen(2);
    Aufzeichnungsflaeche g;
    monatsblattdrucken(g, daten(a));
    EXPECT_TRUE(g.textfinden("VERWALTUNG NORD"));
    EXPECT_EQ(beträge(g, *g.textfindenmit("SUMME"))[3], "18.000,00");
}

TEST_F(Kostendruck, KopfdatumVorgabeOderUhr) {
    Einstellungssatz e;
    e.dienstherr = dienstherr;
    e.abrechnungsstelle = abrechnungsstelle;
    const FesteUhr uhr(std::chrono::year{2026} / 12 / 14, std::chrono::hours{9} + std::chrono::minutes{5});
    Kostendruckkopf k = kostendruckkopfbilden(e, 2019, ebeneplan, uhr);
    EXPECT_EQ(k.heute, "14.12.2026");
    EXPECT_EQ(k.uhrzeit, "09:05");
    Kostenaufstellung a = geladen();
    gehälterlistedrucken(f, kostendruckdatenbilden(a, k, false));
    EXPECT_EQ(zeilentext(zeilevon(f, finden("Stadt Musterhausen"))), dienstherr + "14.12.2026, 09:05");
    EXPECT_EQ(finden("14.12.2026").schrift.groesse, 12);

    e.vorgabedatum = zeichenfeld("31.01.2020", 20);
    k = kostendruckkopfbilden(e, 2019, ebenereal, uhr);
    for (const auto drucken : {&gehälterlistedrucken, &monatsblattdrucken, &leistungsentgeltlistedrucken}) {
        Aufzeichnungsflaeche g;
        drucken(g, kostendruckdatenbilden(a, k, false));
        const auto datum = g.textfindenmit("31.01.2020");
        ASSERT_TRUE(datum);
        EXPECT_EQ(datum->text, zeichenfeld("31.01.2020", 20)); // as stored, with its blanks
        EXPECT_FALSE(g.textfindenmit("14.12.2026"));
        EXPECT_TRUE(g.textfindenmit("R E A L"));
    }
}

TEST_F(Kostendruck, GehaelterlisteInFallreihenfolge) {
    Kostenaufstellung a = geladen();
    Kostendruckdaten d = daten(a);
    // Sachbezüge and overheads of the first case as the last column adds them.
    Kostenrasterzeile& wechsler = d.liste.at(1);
    ASSERT_EQ(wechsler.fallnummer, 1);
    wechsler.werte[kostenspalte::sachbezüge] = 123456789;
    wechsler.werte[kostenspalte::sonstiges] = -1000;
    gehälterlistedrucken(f, d);
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::querformat);
    EXPECT_TRUE(f.textfinden("A U F S U M M I E R U N G    D E R   J A H R E S G E H Ä L T E R   2 0 1 9"));
    EXPECT_EQ(zeilentext(zeilevon(f, finden("für alle"))),
              "für alle Kostenstellen   in Programmteil   P L A N");
    EXPECT_EQ(finden("für alle").x, 2000);
    EXPECT_EQ(alle(f, std::string(170, '_')).size(), 4u);

    // Heads end in 28, 44 and on as the salary columns.
    EXPECT_EQ(endspalten(f, finden("Bedienstete")),
              (std::vector<int>{11, 28, 44, 60, 73, 89, 105, 121, 137, 153, 167}));
    EXPECT_EQ(endspalten(f, alle(f, "EURO").front()),
              (std::vector<int>{28, 44, 60, 73, 89, 105, 121, 137, 153, 167}));

    const Textlauf fall1 = finden("Wechsler");
    EXPECT_EQ(fall1.schrift.name, "Arial");
    EXPECT_EQ(fall1.x, 400);
    EXPECT_EQ(endspalten(f, fall1), (std::vector<int>{29, 44, 60, 73, 89, 105, 121, 137, 153, 167}));
    EXPECT_EQ(beträge(f, fall1)[1], "12.000,00");
    EXPECT_EQ(beträge(f, fall1)[9], "1234557,89");
    // A long name is cut to 14 characters.
    EXPECT_TRUE(f.textfinden("Verwaltungsfal"));
    EXPECT_FALSE(f.textfindenmit("Verwaltungsfall"));
    // Only rows with content: the five cases, no line for the empty rows before and after them.
    std::map<double, int> zeilen;
    for (const Textlauf& t : f.texte())
        if (t.y > fall1.y - 1) ++zeilen[t.y];
    const Textlauf gesamt = finden("GESAMTSUMME");
    int fallzeilen = 0;
    for (const auto& [y, läufe] : zeilen)
        if (y < gesamt.y - 1 && läufe > 1) ++fallzeilen;
    EXPECT_EQ(fallzeilen, 5);
    for (const Textlauf& null : alle(f, "0"))
        EXPECT_GT(zeilevon(f, null).size(), 1u) << "eine Leerzeile wurde als Zeile mit 0 gedruckt";

    EXPECT_TRUE(gesamt.schrift.fett);
    EXPECT_EQ(endspalten(f, gesamt), (std::vector<int>{11, 29, 44, 60, 73, 89, 105, 121, 137, 153, 167}));
    EXPECT_EQ(beträge(f, gesamt)[1], "48.000,00");
    EXPECT_EQ(f.texte().back().text, std::string(170, '_'));
}

TEST_F(Kostendruck, GehaelterlisteNachKostenstellenMitUndOhneSeitenwechsel) {
    Kostenaufstellung a = gruppiert();
    gehälterlistedrucken(f, daten(a, false));
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_TRUE(f.textfindenmit("für alle Kostenstellen"));
    // Every heading prints as a heading: its name and nothing else.
    for (const char* name : {"Keine Kostenstelle", "Verwaltung", "Verwaltung Nord", "Bauhof", "Schule"}) {
        const auto läufe = alle(f, name);
        ASSERT_EQ(läufe.size(), 1u) << name;
        EXPECT_EQ(zeilevon(f, läufe[0]).size(), 1u) << name;
        EXPECT_EQ(läufe[0].schrift.name, "Arial");
    }
    const auto summen = summenzeilen(f);
    ASSERT_EQ(summen.size(), 5u);
    EXPECT_EQ(endspalten(f, summen[0]).front(), 28);
    EXPECT_EQ(beträge(f, summen[3])[1], "3.000,00"); // Bauhof: January to March of the first case
    EXPECT_TRUE(f.textfindenmit("GESAMTSUMME"));

    // Page breaks: a page per cost centre, each head naming it.
    Aufzeichnungsflaeche g;
    gehälterlistedrucken(g, daten(a, true));
    ASSERT_EQ(g.seiten().size(), 5u);
    const std::vector<std::string> bereiche = {"für Personalfälle ohne Kostenstelle", "für Verwaltung",
                                               "für Verwaltung Nord", "für Bauhof", "für Schule"};
    for (int s = 1; s <= 5; ++s) {
        int köpfe = 0;
        std::string bereich;
        for (const Textlauf& t : g.texte(s)) {
            if (t.text.starts_with("A U F S U M M I E R U N G")) ++köpfe;
            if (t.text.starts_with("für ")) bereich = t.text;
        }
        EXPECT_EQ(köpfe, 1) << "Seite " << s;
        EXPECT_EQ(bereich, bereiche[static_cast<std::size_t>(s - 1)]) << "Seite " << s;
    }
    EXPECT_TRUE(g.textfindenmit("GESAMTSUMME"));
    const auto name = g.textfinden("Schule");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->schrift.fett);
    EXPECT_EQ(name->seite, 5);
}

TEST_F(Kostendruck, EineKostenstelleOhneGesamtsumme) {
    Kostenaufstellung a = geladen();
    a.kostenstellewählen(1);
    gehälterlistedrucken(f, daten(a));
    EXPECT_TRUE(zeile(f, "für Verwaltung"));
    EXPECT_FALSE(f.textfindenmit("GESAMTSUMME"));
    EXPECT_TRUE(f.dokumente().back().beendet);
    // The group's heading carries its whole name and no amounts.
    const auto heading = alle(f, "Verwaltung");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(zeilevon(f, heading[0]).size(), 1u);
    EXPECT_EQ(summenzeilen(f).size(), 1u);

    a.kostenstellewählen(0);
    Aufzeichnungsflaeche g;
    gehälterlistedrucken(g, daten(a));
    EXPECT_TRUE(zeile(g, "für Personalfälle ohne Kostenstelle"));
    EXPECT_TRUE(g.textfinden("Gemischt"));
}

// 600 million euros take fourteen characters; without the thousands points they fit the field.
TEST_F(Kostendruck, GrosseBetraegeWerdenNieAbgeschnitten) {
    Kostendruckdaten d;
    d.kopf = kopf();
    Kostenspalten jahr{};
    jahr[kostenspalte::beamtenbezüge] = 6000000;
    Kostenspalten summe{};
    for (int n = 1; n <= 10001; ++n) {
        d.liste.push_back(kostenfallzeile(n, "Fall " + std::to_string(n), jahr));
        summe[kostenspalte::beamtenbezüge] += jahr[kostenspalte::beamtenbezüge];
    }
    Kostenspalten riesig{};
    riesig[kostenspalte::beamtenbezüge] = 60000000000.0;
    riesig[kostenspalte::angestelltenvergütung] = 12345678901234.0; // runs to the left of its field
    d.liste.push_back(kostenfallzeile(10002, "Riese", riesig));
    d.liste.push_back(kostenleerzeile());
    Kostenraster panel;
    kostengesamtsummeschreiben(panel, 2019, summe);
    d.gesamtsumme = panel[kostenrasterzeile::gesamtsumme];
    ASSERT_EQ(d.gesamtsumme.texte[2], "600.060.000,00");

    gehälterlistedrucken(f, d);
    EXPECT_GT(f.seiten().size(), 100u);
    allesimdruckbereich();
    int köpfe = 0;
    for (const Textlauf& t : f.texte())
        if (t.text.starts_with("A U F S U M M I E R U N G")) {
            ++köpfe;
            EXPECT_EQ(t.seite, 1);
        }
    EXPECT_EQ(köpfe, 1);
    const Textlauf riese = *f.textfinden("Riese");
    EXPECT_EQ(beträge(f, riese)[0], "600000000,00");
    EXPECT_EQ(endspalten(f, riese)[0], 29);
    EXPECT_EQ(beträge(f, riese)[1], "123456789012,34");
    EXPECT_EQ(endspalten(f, riese)[1], 44);
    const Textlauf gesamt = *f.textfinden("GESAMTSUMME");
    EXPECT_EQ(gesamt.seite, static_cast<int>(f.seiten().size()));
    EXPECT_EQ(beträge(f, gesamt)[1], "600060000,00");
    EXPECT_EQ(endspalten(f, gesamt)[1], 29);
}

TEST_F(Kostendruck, LeistungsentgeltlisteOhneSeitenwechsel) {
    Kostenaufstellung a = gruppiert();
    leistungsentgeltlistedrucken(f, daten(a, false));
    ASSERT_EQ(f.seiten().size(), 1u);
    EXPECT_EQ(f.seiten()[0].ausrichtung, Ausrichtung::querformat);
    EXPECT_TRUE(f.textfinden("L E I S T U N G S E N T G E L T E   2 0 1 9"));
    EXPECT_FALSE(f.textfindenmit(std::string(106, '_')));
    EXPECT_TRUE(f.textfinden(std::string(105, '_')));
    // The four-line head: its fields end in 53, 68, 88 and 103.
    EXPECT_EQ(endspalten(f, finden("Bedienstete")), (std::vector<int>{11, 53, 68, 88, 103}));
    EXPECT_EQ(endspalten(f, alle(f, "EURO").front()), (std::vector<int>{53, 68, 88, 103}));
    EXPECT_EQ(endspalten(f, alle(f, "bezüge").back()), (std::vector<int>{68, 103}));

    // The mixed case: six months employee, six civil servant, 10,00 performance pay each month.
    const Textlauf gemischt = finden("Gemischt");
    EXPECT_EQ(gemischt.x, 400);
    EXPECT_EQ(beträge(f, gemischt), (std::vector<std::string>{"12.000,00", "60,00", "12.000,00", "60,00"}));
    EXPECT_EQ(endspalten(f, gemischt), (std::vector<int>{53, 68, 88, 103}));
    EXPECT_TRUE(f.textfinden("Verwaltungsfall")); // whole names
    EXPECT_EQ(beträge(f, finden("Verwaltungsfall")), (std::vector<std::string>{"36.000,00", "0,00"}));
    EXPECT_EQ(endspalten(f, finden("Verwaltungsfall")), (std::vector<int>{53, 68}));
    // The worker has neither civil-servant nor employee pay: no pair.
    EXPECT_TRUE(beträge(f, finden("Nordfall")).empty());

    const auto summen = summenzeilen(f);
    ASSERT_EQ(summen.size(), 5u);
    EXPECT_EQ(beträge(f, summen[0]), (std::vector<std::string>{"12.000,00", "60,00", "12.000,00", "60,00"}));
    EXPECT_EQ(endspalten(f, summen[0]), (std::vector<int>{53, 68, 88, 103}));
    // An empty line (Arial) before every heading, after the sum line (Courier New).
    const Textlauf verwaltung = alle(f, "Verwaltung").front();
    const double courier = zeilevon(f, summen[0]).back().hoehe;
    EXPECT_NEAR(verwaltung.y - summen[0].y, courier + verwaltung.hoehe, 1);
    const Textlauf gesamt = finden("GESAMTSUMME");
    EXPECT_EQ(beträge(f, gesamt),
              (std::vector<std::string>{"GESAMTSUMME", "48.000,00", "60,00", "23.950,00", "60,00"}));
}

TEST_F(Kostendruck, LeistungsentgeltlisteMitSeitenwechselUndEinerKostenstelle) {
    Kostenaufstellung a = gruppiert();
    leistungsentgeltlistedrucken(f, daten(a, true));
    ASSERT_EQ(f.seiten().size(), 5u);
    for (const Seite& s : f.seiten())
        EXPECT_EQ(s.ausrichtung, Ausrichtung::querformat);
    EXPECT_EQ(finden("Schule").seite, 5);
    EXPECT_TRUE(zeile(f, "für Schule"));

    a.kostenstellewählen(7);
    Aufzeichnungsflaeche g;
    leistungsentgeltlistedrucken(g, daten(a, true));
    EXPECT_EQ(g.seiten().size(), 1u);
    EXPECT_TRUE(zeile(g, "für Schule"));
    EXPECT_FALSE(g.textfindenmit("GESAMTSUMME"));
    // The case order has no headings: no breaks, the page is everyone's.
    Aufzeichnungsflaeche h;
    leistungsentgeltlistedrucken(h, daten(geladen(), true));
    EXPECT_EQ(h.seiten().size(), 1u);
    EXPECT_TRUE(h.textfindenmit("für alle Kostenstellen"));
}

TEST(Kostendruckfrage, SeitenwechselNurNachKostenstellen) {
    struct Fall {
        Kostenansicht ansicht;
        std::optional<int> antwort;
        std::optional<bool> ergebnis;
    };
    const Fall fälle[] = {
        {Kostenansicht::reihenfolge, {}, false},
        {Kostenansicht::einekostenstelle, {}, false},
        {Kostenansicht::kostenstellen, antwortja, true},
        {Kostenansicht::kostenstellen, antwortnein, false},
        {Kostenansicht::kostenstellen, antwortabbrechen, std::nullopt},
    };
    for (const Fall& fall : fälle) {
        SkriptMeldungen m;
        if (fall.antwort) m.antworten = {*fall.antwort};
        EXPECT_EQ(seitenwechselfragen(m, fall.ansicht), fall.ergebnis);
        ASSERT_EQ(m.aufrufe.size(), fall.antwort ? 1u : 0u);
        if (!fall.antwort) continue;
        EXPECT_EQ(m.aufrufe[0].titel, "Seitenwechsel?");
        EXPECT_EQ(m.aufrufe[0].knoepfe, Knoepfe::janeinabbrechen);
        EXPECT_EQ(m.aufrufe[0].text, "Seitenwechsel nach jeder Kostenstelle?\n\n"
                                     "Während der Berechnung des Drucks läuft die Sanduhr lange!");
    }
}

} // namespace

// The number, law and pay-table buttons of the program lines: the link request each case gets, the
// edge cases of the tables, and a sweep over every line, relation and state through the router.

#include "../basis/testordner.h"

#include "dialog/linkrouter.h"
#include "dialog/tabellenlink.h"
#include "dialog/vorschrift.h"
#include "dialog/zeilenhilfe.h"
#include "lines/zeilenhinweise.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

using namespace verdanto;

namespace {

// The expected addresses are spelled out here as query tails: a case joins its own search term or
// document code in front of them, or expects the bare tail when the state has only a general page
// to show.
constexpr const char* bw = "&psml=bsbawueprod.psml&max=true";
constexpr const char* bay = "&showdoccase=1&doc.id=jlr-BesGBY2010p";

using Auswahl = std::array<std::int16_t, 56>;

// The state of a program line as a test describes it. The defaults let a case name only what
// matters to it. The cases use designated initializers, which must follow the order of
// declaration, so moving a member breaks the tables below.
struct Lage {
    int land = 2;
    int dv = 0;
    int gruppe = 0;
    std::map<int, int> wahl; // further elements
    int monatsanzeige = 0;
    int jahr = 2019;
    // 13 blanks, the same width as the filled key "1-12-03-04 01" used further down, so the
    // default stands for a key that is present but empty.
    std::string ego = std::string(13, ' ');
    std::string tvd;
    std::string z6;
};

// Turns a Lage into the 56 elements that the functions under test read: 2 is the state, 4 the
// relation, 5 the group, and the rest stay 0 unless wahl names them. The entries of wahl are
// written last and would override those three. Their keys must lie between 0 and 55, since the
// index is not checked.
Auswahl auswahl(const Lage& l) {
    Auswahl a{};
    a[2] = static_cast<std::int16_t>(l.land);
    a[4] = static_cast<std::int16_t>(l.dv);
    a[5] = static_cast<std::int16_t>(l.gruppe);
    for (const auto& [i, w] : l.wahl)
        a[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(w);
    return a;
}

// Asks for the rule behind a line, with the elements built from the Lage. All direct cases go
// through here, so a new input of vorschrift needs a member in Lage and a place in this call.
Vorschriftantwort frage(int zeile, const Lage& l) {
    const Auswahl a = auswahl(l);
    return vorschrift(zeile, {a, l.monatsanzeige, l.jahr, l.ego, l.tvd, l.z6});
}

// An answer that names its page by path. The number stays 0, which marks the request as not coming
// from the link list.
Vorschriftantwort seite(const char* code, std::string pfad) {
    return {Vorschriftziel::seite, {code, std::move(pfad), 0}};
}
// The counterpart of seite: an entry of the link list, named by number with an empty path.
Vorschriftantwort satz(const char* code, int nummer) {
    return {Vorschriftziel::seite, {code, "", nummer}};
}
// A refusal keeps the target seite and differs only in its link, so the cases must compare the
// link as well as the target.
Vorschriftantwort keine() {
    return {Vorschriftziel::seite, Linkanfrage::keineseite()};
}

// Flattens an answer to one line of text, target number first, then code, path and link number,
// for example "[128] [A9] #0" after the target. Failed comparisons become readable this way, and
// the sweep at the end stores the same text to compare repeated answers.
std::string beschreibung(const Vorschriftantwort& a) {
    return std::to_string(static_cast<int>(a.ziel)) + " [" + a.link.linkcode + "] [" + a.link.pfad + "] #" +
           std::to_string(a.link.linknummer);
}

struct Vorschriftfall {
    const char* was;
    int zeile;
    Lage lage;
    Vorschriftantwort erwartet;
};

// Runs a table of cases. EXPECT_EQ does not stop at a mismatch, so one run reports all wrong rows,
// each with its name.
void prüfen(const std::vector<Vorschriftfall>& fälle) {
    for (const auto& f : fälle)
        EXPECT_EQ(beschreibung(frage(f.zeile, f.lage)), beschreibung(f.erwartet)) << f.was;
}

TEST(Vorschrift, ZeileNullExportiertInJedemLand) {
    std::vector<Vorschriftfall> fälle = {
        {"Jahresansicht", 0, {.monatsanzeige = 12}, {Vorschriftziel::jahresexport, {}}},
        {"Monat", 0, {}, {Vorschriftziel::export_, {}}},
    };
    // The states whose procedures would have taken line 0 export like every other.
    for (int land : {0, 1, 3, 14, 16, 17})
        fälle.push_back({"Land", 0, {.land = land, .dv = 12}, {Vorschriftziel::export_, {}}});
    prüfen(fälle);
}

TEST(Vorschrift, RandfaelleDerTabellen) {
    prüfen({
        {"A 9 in Berlin", 5, {.land = 2, .dv = 0, .gruppe = 9}, seite("128", "A9")},
        {"A 9 in Baden-Württemberg, Endung ohne Leerzeichen",
         5,
         {.land = 0, .dv = 0, .gruppe = 9},
         seite("063", std::string("Besoldungsgruppe+A+9") + bw)},
        {"TV-L in Bayern: das Land zuerst",
         8,
         {.land = 1, .dv = 11},
         seite("063", std::string("14") + bay + "Art36")},
        {"Verhältnis 22 Zeile 1", 1, {.dv = 22}, satz("149", 22)},
        {"Verhältnis 8 Zeile 1", 1, {.dv = 8}, keine()},
        {"A in Brandenburg Zeile 4", 4, {.land = 4, .dv = 0}, seite("063", "43768.de")},
        {"A sonst Zeile 4", 4, {.land = 5, .dv = 0}, seite("128", "IndexA")},
        {"Zeile 24 Wahl 3", 24, {.wahl = {{24, 3}}}, seite("099", "#§_2")},
        {"Zeile 47 Wahl 15", 47, {.wahl = {{47, 15}}}, seite("194", "39a")},
        {"Zeile 46 Wahl 33", 46, {.wahl = {{46, 33}}}, seite("280", "sgb_5/__257")},
        {"Zeile 46 Wahl 36", 46, {.wahl = {{46, 36}}}, keine()},
        {"TVöD Bund Zeile 12 Wahl 13",
         12,
         {.dv = 10, .wahl = {{12, 13}}},
         seite("131", "Entgeltordnung-Bund/tveo15")},
        {"TVöD Bund Zeile 14 Wahl 28", 14, {.dv = 10, .wahl = {{14, 28}}}, seite("131", "4-25-00-15")},
        {"TVöD Bund Zeile 13 Wahl 30", 13, {.dv = 10, .wahl = {{13, 30}}}, keine()},
        {"Beamte Zeile 12: Zulagentabelle", 12, {.land = 2, .dv = 0}, seite("119", "Z0813")},
        {"Beamte 6 Zeile 10", 10, {.dv = 6}, seite("360", "VWL-Gesetz")},
        {"Beamte 6 Zeile 1", 1, {.dv = 6}, keine()},
        {"Zeile 2", 2, {.land = 5, .dv = 30}, seite("014", "index.htm")},
        {"Zeile 2 Ausland", 2, {.land = 17}, keine()},
        {"Zeile 3 Verhältnis 35", 3, {.dv = 35}, satz("150", 46)},
        {"Zeile 18 Verhältnis 9", 18, {.dv = 9}, seite("198", "3/C-II")},
        {"Ärzte Gruppe 18 Zeile 15", 15, {.dv = 15, .gruppe = 18}, seite("131", "P8")},
        {"Ärzte Gruppe 5 Zeile 4", 4, {.dv = 15, .gruppe = 5}, keine()},
        {"Ärzte Gruppe 20 Zeile 1", 1, {.dv = 15, .gruppe = 20}, keine()},
        {"Auszubildende Gruppe 1 Zeile 1", 1, {.dv = 20, .gruppe = 1}, seite("189", "TVA-BBiG/TVA-LB8")},
        {"Auszubildende Gruppe 5", 1, {.dv = 20, .gruppe = 5}, keine()},
        {"Praktikanten Gruppe 10 Zeile 20", 20, {.dv = 21, .gruppe = 10}, seite("190", "TV-PL8")},
        {"Pflege Gruppe 17 Zeile 6",
         6,
         {.dv = 14, .gruppe = 17},
         seite("010", "Sozial-und-Erziehungsdienst/TVUE-VKA-3.htm")},
        {"W auf Zeile 6 auch für C", 6, {.dv = 2, .gruppe = 1}, seite("128", "W2")},
        {"Zeile 5 C", 5, {.dv = 2, .gruppe = 1}, seite("360", "Landesbesoldungsordnung")},
        {"Leistungszulage Wahl 5", 11, {.dv = 13, .wahl = {{11, 5}}}, seite("131", "K17")},
        {"Zeile 12 Verhältnis 16 mit Wahl 5", 12, {.dv = 16, .wahl = {{11, 5}}}, seite("131", "K17")},
        {"Fahrer Ost", 1, {.land = 13, .dv = 19}, seite("187", "PKWTabelle-Ost")},
        {"Fahrer Ausland", 1, {.land = 17, .dv = 19}, keine()},
        {"Hessen TV-L Zeile 8", 8, {.land = 7, .dv = 11}, seite("000", linkhost::hessentarif)},
        {"Hessen TV-L Zeile 4", 4, {.land = 7, .dv = 11}, satz("000", 900)},
        {"Hessen TVöD Zeile 8 bleibt", 8, {.land = 7, .dv = 10}, seite("131", "Tue11")},
        {"Teilzeit Beamte", 21, {.dv = 0, .wahl = {{21, 1}}}, seite("116", "6-Teilzeitbeschaeftigung")},
        {"Teilzeit Beamte Wahl 3", 21, {.dv = 0, .wahl = {{21, 3}}}, keine()},
        {"Altersteilzeit Beamte",
         22,
         {.dv = 0, .wahl = {{22, 2}}},
         seite("000", linkhost::altersteilzeitzuschlag)},
        {"Altersteilzeit VKA", 22, {.dv = 12, .wahl = {{22, 3}}}, satz("146", 297)},
        {"Altersteilzeit TV-L", 22, {.dv = 17, .wahl = {{22, 2}}}, seite("191", "ATV-T")},
        {"FlexAZ jedes Verhältnis", 22, {.dv = 35, .wahl = {{22, 4}}}, seite("130", "TV-FlexAZ/Index")},
        {"Zeile 22 Modell 0 Beamte", 22, {.dv = 0}, seite("116", "3-Anspruch-auf-Besoldung")},
        {"Zeile 22 Modell 1 TVöD", 22, {.dv = 10, .wahl = {{22, 1}}}, seite("131", "A22")},
        {"Zeile 25 Beamte",
         25,
         {.dv = 3},
         seite("   ", std::string(linkhost::versorgungskasse) +
                          "/portal/page/portal/aka/beamte/ueberblick-bv_0.pdf")},
        {"Zeile 41 Ärzte Gruppe 9",
         41,
         {.dv = 15, .gruppe = 9},
         seite("136", "25-Betriebliche-Altersversorgung")},
        {"Zeile 44 Wahl 45", 44, {.wahl = {{44, 45}}}, seite("193", "Tarif/34")},
        {"Zeile 42 Wahl 45 ohne Zeile 44", 42, {.wahl = {{42, 45}}}, keine()},
        {"Zeile 43 Wahl 31", 43, {.wahl = {{43, 31}}}, satz("000", 363)},
        {"Zeile 34 Wahl 9 Bund",
         34,
         {.land = 3, .dv = 12, .wahl = {{34, 9}}},
         seite("300", linkhost::altersteilzeitzuschlag)},
        {"Zeile 34 Wahl 9 Angestellte", 34, {.dv = 12, .wahl = {{34, 9}}}, satz("146", 327)},
        {"Zeile 48", 48, {}, keine()},
    });
}

TEST(Vorschrift, Landesverfahren) {
    // Builds the search term for a paragraph as it stands in the address: %C2%A7 is the UTF-8 form
    // of § and + stands for a blank, so p(23) gives "%C2%A7+23".
    const auto p = [](int n) { return "%C2%A7+" + std::to_string(n); };
    prüfen({
        {"BW B 3",
         6,
         {.land = 0, .dv = 1, .gruppe = 2},
         seite("063", std::string("Besoldungsgruppe+B+3") + bw)},
        {"BW C kw",
         5,
         {.land = 0, .dv = 2, .gruppe = 0},
         seite("063", std::string("Besoldungsgruppe+C+1+kw") + bw)},
        {"BW A 4 ohne Seite", 5, {.land = 0, .dv = 0, .gruppe = 4}, keine()},
        {"BW Zeile 2", 2, {.land = 0, .dv = 3}, seite("063", bw)},
        {"BW Zeile 11 A 14", 11, {.land = 0, .dv = 0, .gruppe = 14}, seite("063", p(23) + bw)},
        {"BW Zeile 11 A 21", 11, {.land = 0, .dv = 0, .gruppe = 21}, keine()},
        {"BW Zeile 34 Wahl 8", 34, {.land = 0, .dv = 4, .wahl = {{34, 8}}}, seite("063", p(69) + bw)},
        {"BW Zeile 34 Wahl 7: allgemein", 34, {.land = 0, .dv = 4, .wahl = {{34, 7}}}, seite("194", "72")},
        {"BW Angestellte: allgemein", 5, {.land = 0, .dv = 10}, seite("131", "A12_Bund")},
        {"BW Zeile 12: allgemein", 12, {.land = 0, .dv = 0}, seite("119", "Z0114")},
        {"Bayern A Gruppe 16",
         5,
         {.land = 1, .dv = 0, .gruppe = 16},
         seite("063", std::string("3y") + bay + "Anlage1a-G31")},
        {"Bayern B Gruppe 9",
         5,
         {.land = 1, .dv = 1, .gruppe = 9},
         seite("063", std::string("4b") + bay + "Anlage1b-G43")},
        {"Bayern R Gruppe 8",
         5,
         {.land = 1, .dv = 4, .gruppe = 8},
         seite("063", std::string("4q") + bay + "Anlage1b-G56")},
        {"Bayern A Gruppe 21", 5, {.land = 1, .dv = 0, .gruppe = 21}, seite("063", bay)},
        {"Bayern Zeile 34", 34, {.land = 1, .dv = 12}, seite("063", bay)},
        {"Bayern Zeile 6: allgemein", 6, {.land = 1, .dv = 12}, seite("131", "V12")},
        {"Sachsen-Anhalt Zeile 11 W Gruppe 0",
         11,
         {.land = 14, .dv = 3, .gruppe = 0},
         seite("063", p(28) + "&psml=bssahprod.psml&max=true")},
        {"Sachsen-Anhalt Zeile 18 Angestellte",
         18,
         {.land = 14, .dv = 12},
         seite("063", p(56) + "&psml=bssahprod.psml&max=true")},
        {"Sachsen-Anhalt Zeile 1 Angestellte", 1, {.land = 14, .dv = 12}, keine()},
        {"Thüringen Zeile 1 C", 1, {.land = 16, .dv = 2}, keine()},
        {"Thüringen Zeile 12",
         12,
         {.land = 16, .dv = 12},
         seite("063", std::string("TH+II.+Stellenzulagen") + "&psml=bsthueprod.psml&max=true")},
        {"Bund Zeile 5 R 3", 5, {.land = 3, .dv = 4, .gruppe = 2}, seite("128", "R3")},
        {"Bund Zeile 5 C", 5, {.land = 3, .dv = 2}, keine()},
        {"Bund Zeile 12", 12, {.land = 3, .dv = 0}, keine()},
        {"Bund Zeile 11", 11, {.land = 3, .dv = 12}, seite("500", linkhost::leistungsbesoldung)},
        {"Bund Zeile 15", 15, {.land = 3, .dv = 30}, seite("116", "48-Mehrarbeitsverguetung")},
    });
}

// Codes outside the tables, captions too short, the special-payment law abroad: no page.
TEST(Vorschrift, AusserhalbDerTabellenKeineSeite) {
    // The key in brackets supplies its first three parts and the last is replaced by 15:
    // "(4-01-02-01)" leads to "4-01-02-15". A caption without a key falls back to "4-01-01-15". A
    // key that breaks off, as in "(4-01", is refused and does not fall back. For 2011 the caption
    // has no effect and an entry of the link list is used.
    const std::string z6 = std::string(20, 'x') + "(4-01-02-01) Leiter"; // "(" is character 21
    // Relation 11 takes the first ten characters, "1-12-03-04". Relation 10 keeps only "1-12-03"
    // and adds "-15". There a blank ego gives the default "1-00-00-15" even with a short tvd, but
    // a filled ego with a short tvd is refused.
    const std::string ego = "1-12-03-04 01";
    // Values one step outside a range must be refused and not used as an index: states run from 0
    // to 17, relations from 0 to 38 and lines from 0 to 55. Relation 22 counts its pay groups
    // downwards, the number being 15 minus the group: group 0 is Entgeltgruppe 15, group 14 is
    // Entgeltgruppe 1, and group 15 is already outside.
    prüfen({
        {"Verhältnis 22 Gruppe 14", 5, {.dv = 22, .gruppe = 14}, seite("149", "Entgeltgruppe-1")},
        {"Verhältnis 22 Gruppe 0", 6, {.dv = 22, .gruppe = 0}, seite("149", "Entgeltgruppe-15")},
        {"Verhältnis 22 Gruppe 15", 5, {.dv = 22, .gruppe = 15}, keine()},
        {"Gruppe 27", 35, {.gruppe = 27}, keine()},
        {"Gruppe -1", 5, {.dv = 0, .gruppe = -1}, keine()},
        {"Verhältnis 39", 1, {.dv = 39}, keine()},
        {"Verhältnis -1", 1, {.dv = -1}, keine()},
        {"Land 18", 1, {.land = 18}, keine()},
        {"Land -1", 5, {.land = -1}, keine()},
        {"Zeile 56", 56, {}, keine()},
        {"Zeile -1", -1, {}, keine()},
        {"Sonderzahlung Ausland", 17, {.land = 17, .dv = 0}, keine()},
        {"Sonderzahlung Hamburg", 18, {.land = 5, .dv = 7}, seite("000", linkhost::sonderzahlungsgesetz(5))},
        {"TV-L Zeile 6 ohne Schlüssel", 6, {.dv = 17, .z6 = "kurz"}, seite("183", "4-01-01-15")},
        {"TV-L Zeile 6 mit Schlüssel", 6, {.dv = 17, .z6 = z6}, seite("183", "4-01-02-15")},
        {"TV-L Zeile 6 Schlüssel abgeschnitten",
         6,
         {.dv = 17, .z6 = std::string(20, 'x') + "(4-01"},
         keine()},
        {"TV-L Zeile 6 bis 2011", 6, {.dv = 17, .jahr = 2011, .z6 = z6}, satz("132", 93)},
        {"TVöD Bund Zeile 6 ohne Schlüssel", 6, {.dv = 10, .tvd = "1-12"}, seite("133", "1-00-00-15")},
        {"TVöD Bund Zeile 6", 6, {.dv = 10, .ego = ego, .tvd = ego}, seite("133", "1-12-03-15")},
        {"TVöD Bund Zeile 6 Beschriftung zu kurz", 6, {.dv = 10, .ego = ego, .tvd = "1-12"}, keine()},
        {"TV-L Zeile 6", 6, {.dv = 11, .tvd = ego}, seite("183", "1-12-03-04")},
        {"TV-L Zeile 6 in Hessen", 6, {.land = 7, .dv = 11, .tvd = ego}, seite("000", linkhost::hessentarif)},
    });
}

// Only land, dv, gruppe and wahl of the Lage matter here, because zeilenhilfe receives just the
// elements and neither the year nor the captions.
struct Hilfefall {
    int zeile;
    Lage lage;
    Linkanfrage erwartet;
};

TEST(Zeilenhilfe, SeitenDesHandbuchs) {
    const Linkanfrage keineseite = Linkanfrage::keineseite();
    const Hilfefall fälle[] = {
        {0, {.land = 1, .dv = 30}, {"111", "35"}},
        {5, {.dv = 25}, {"111", "131"}},
        {5, {.dv = 27}, keineseite},
        {22, {.wahl = {{22, 2}}}, {"110", "A/Altersteilzeit/Index"}},
        {22, {.wahl = {{22, 3}}}, {"110", "A/Altersteilzeit/Index"}},
        {22, {.wahl = {{22, 5}}}, keineseite},
        {44, {.wahl = {{44, 45}}}, {"310", "Abfindungsrechner"}},
        {43, {.wahl = {{43, 45}}}, {"111", "20210"}},
        {42, {.wahl = {{42, 6}}}, {"111", "111"}},
        {25, {.land = 6, .dv = 29}, {"111", "136"}},
        {25, {.land = 5, .dv = 3}, {"111", "218764"}},
        {28, {}, {"111", "119000"}},
        {8, {.dv = 8}, keineseite},
        {9, {.dv = 23}, {"111", "20070"}},
        {41, {.wahl = {{25, 35}}}, {"111", "136"}},
        {41, {}, {"110", "Z/Zusatzversicherung"}},
        {48, {}, keineseite},
        {49, {}, {"111", "106"}},
        {55, {}, keineseite},
        {56, {}, keineseite},
        {-1, {}, keineseite},
    };
    for (const auto& f : fälle) {
        const Auswahl a = auswahl(f.lage);
        EXPECT_EQ(zeilenhilfe(f.zeile, a), f.erwartet) << "Zeile " << f.zeile;
    }
}

TEST(Zeilenhilfe, GradeUndSonderzahlungsgesetz) {
    // A does not follow the rule of position plus one that holds for B, where 10 gives B11:
    // position 5 is A5, yet position 17 is A13. Positions outside a list give no grade at all
    // instead of the nearest one.
    EXPECT_EQ(agruppe(5), "A5");
    EXPECT_EQ(agruppe(17), "A13");
    EXPECT_EQ(agruppe(21), std::nullopt);
    EXPECT_EQ(bgruppe(10), "B11");
    EXPECT_EQ(rgruppe(-1), std::nullopt);
    EXPECT_EQ(wgruppe(3), std::nullopt);
    EXPECT_EQ(sonderzahlungsgesetz(17), Linkanfrage::keineseite());
    EXPECT_EQ(sonderzahlungsgesetz(0).linkcode, "000");
    EXPECT_EQ(pflegetabellenlink(16), (Linkanfrage{"031", "P_Anl.htm"}));
}

// A pay-table case. The Tabellenlage is filled in the order state, relation, group, month and
// year, with the month counted from 0, so 1 is February.
struct Tabellenfall {
    const char* was;
    Tabellenlage lage;
    // The request the caller starts with. It comes back unchanged where no table applies, for
    // example for relation 30 or the year 2021, so a row expecting vorgabe checks that nothing was
    // replaced.
    Linkanfrage vorgabe;
    Tabellenantwort erwartet;
};

TEST(Tabellenlink, SeitenNachDienstverhaeltnisGebietUndMonat) {
    const Linkanfrage vorgabe{"132", "", 0};
    // The rows around a change of table check both sides of the month: relation 10 switches from
    // February to March 2019, and state 3 with A from March to April 2016. January 2017 must still
    // get the newer A0315 although its month is 0, so the year has to be compared before the
    // month.
    const Tabellenfall fälle[] = {
        {"TVöD Bund Februar", {3, 10, 5, 1, 2019}, vorgabe, {{"131", "20143Bund"}, false}},
        {"TVöD Bund März", {3, 10, 5, 2, 2019}, vorgabe, {{"131", "20153Bund"}, false}},
        {"B in Land 15", {15, 1, 0, 0, 2019}, {"119", "B"}, {{"119", "B1014"}, false}},
        {"A in Land 2", {2, 0, 3, 0, 2020}, {"119", "A"}, {{"119", "A0813"}, false}},
        {"A in Land 17", {17, 0, 3, 0, 2019}, {"119", "A"}, {{"119", "A"}, false}},
        {"Fahrer in Land 6", {6, 19, 0, 0, 2019}, vorgabe, {{"187", "PKWTabelle-HH"}, false}},
        {"Fahrer in Land 2", {2, 19, 0, 0, 2019}, vorgabe, {vorgabe, false}},
        {"Bund 2016 März", {3, 0, 0, 2, 2016}, {"119", "A"}, {{"119", "A0314"}, false}},
        {"Bund 2016 April", {3, 0, 0, 3, 2016}, {"119", "A"}, {{"119", "A0315"}, false}},
        {"Bund 2017 Januar", {3, 0, 0, 0, 2017}, {"119", "A"}, {{"119", "A0315"}, false}},
        {"TV-L in Hessen", {7, 11, 0, 0, 2019}, vorgabe, {hessenlink(), false}},
        {"Ärzte Gruppe 19", {2, 15, 19, 0, 2019}, vorgabe, {vorgabe, false}},
        {"Praktikanten Gruppe 10", {2, 21, 10, 0, 2019}, vorgabe, {{"190", "TV-P-L8"}, false}},
        {"Verhältnis 24", {2, 24, 0, 0, 2019}, {"111", ""}, {{"111", "20415"}, false}},
        {"Verhältnis 30", {2, 30, 0, 0, 2019}, vorgabe, {vorgabe, false}},
        {"Jahr außerhalb", {3, 10, 0, 5, 2021}, vorgabe, {vorgabe, false}},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(tabellenlink(f.lage, f.vorgabe), f.erwartet) << f.was;
    // These relations have no pay table. The answer is a refusal with the flag set, which
    // separates it from the unchanged request of other relations, where the flag is false.
    for (int r : {25, 26, 27, 32})
        EXPECT_EQ(tabellenlink({3, r, 0, 0, 2019}, vorgabe),
                  (Tabellenantwort{Linkanfrage::keineseite(), true}))
            << r;
    EXPECT_STREQ(tariffehlttext,
                 "Derzeit sind für dieses Dienstverhältnis noch keine Tariftabellen verfügbar.");
}

// Every line, relation and state with groups and options at their bounds and inside: an https address
// or a refusal, never a crash, and the same answer whatever was asked before.
TEST(Zeilenlinks, JedeAntwortFuehrtZuEinerAdresseOderAblehnung) {
    test::Testordner ordner;
    Linkrouter router;
    Linkumfeld umfeld;
    umfeld.herausgeberadresse = "https://h.example";
    umfeld.arbeitsjahr = 2019;
    umfeld.programmpfad = ordner.pfad();
    // One name for each state from 0 to 17, because the sweep sets umfeld.land to all of these.
    umfeld.ländernamen.assign(18, "Land");
    // Checks one request through the router. The captures are references, so the state set in the
    // loop is the one the router sees. ASSERT_EQ leaves only this lambda, and the sweep goes on
    // with the next case.
    const auto prüfe = [&](const Linkanfrage& a, const std::string& wo) {
        ASSERT_EQ(a.linkcode.size(), 3u) << wo;
        if (a.linknummer > 0) return; // the link list decides; the router reads it
        const Linkergebnis e = router.auflösen(a, umfeld);
        if (e.ablehnung == Linkablehnung::keine)
            EXPECT_EQ(e.adresse.rfind("https://", 0), 0u) << wo << " " << e.adresse;
        else
            EXPECT_TRUE(e.adresse.empty()) << wo;
    };
    // Keeps the first answer for each case under its full description, so that the second pass can
    // look it up by the same text.
    std::map<std::string, std::string> erste;
    for (int wahl : {0, 8, 45})
        for (int gruppe : {0, 14, 26})
            for (int land = 0; land <= 17; ++land)
                for (int dv = 0; dv <= 38; ++dv) {
                    Auswahl a{};
                    // The choice goes into all elements first, so each line finds it whichever
                    // element it reads. State, relation and group must be written afterwards, or
                    // the fill would wipe them out.
                    a.fill(static_cast<std::int16_t>(wahl));
                    a[2] = static_cast<std::int16_t>(land);
                    a[4] = static_cast<std::int16_t>(dv);
                    a[5] = static_cast<std::int16_t>(gruppe);
                    // The second pass sets the same 3. With different values the two passes would
                    // ask different questions, and their answers could not be compared.
                    a[20] = 3;
                    // The router takes the state from umfeld and not from the elements, so both
                    // have to change together.
                    umfeld.land = land;
                    for (int zeile = 0; zeile <= 55; ++zeile) {
                        const std::string wo = "Zeile " + std::to_string(zeile) + " Land " +
                                               std::to_string(land) + " Verhältnis " + std::to_string(dv) +
                                               " Gruppe " + std::to_string(gruppe) + " Wahl " +
                                               std::to_string(wahl);
                        const Vorschriftantwort v =
                            vorschrift(zeile, {a, 0, 2019, "1-12-03-04 01", "1-12-03-04 01", "Zeile 6"});
                        if (zeile == 0)
                            EXPECT_EQ(v.ziel, Vorschriftziel::export_) << wo;
                        else
                            prüfe(v.link, "§ " + wo);
                        const Linkanfrage h = zeilenhilfe(zeile, a);
                        prüfe(h, "Hilfe " + wo);
                        // The text joins the rule and the help answer, so a change in either one
                        // breaks the later comparison.
                        const std::string antwort = beschreibung(v) + " " + h.linkcode + h.pfad;
                        const auto [it, neu] = erste.emplace(wo, antwort);
                        if (!neu) EXPECT_EQ(it->second, antwort) << wo;
                    }
                    const Tabellenantwort t = tabellenlink({land, dv, gruppe, 3, 2019}, {"119", "A"});
                    prüfe(t.link, "Tabelle " + std::to_string(dv));
                }
    // Asked again in the reverse order: the same answers.
    for (int land = 17; land >= 0; --land)
        for (int zeile = 55; zeile >= 0; --zeile) {
            // Zeros elsewhere match the first pass with choice 0. Relation 12 and group 14 were
            // also among its values, so each of these 18 × 56 cases already has a stored answer.
            Auswahl a{};
            a[2] = static_cast<std::int16_t>(land);
            a[4] = 12;
            a[5] = 14;
            a[20] = 3;
            // Must match the key of the first pass character for character. Otherwise at() throws
            // std::out_of_range and the test fails without comparing answers.
            const std::string wo = "Zeile " + std::to_string(zeile) + " Land " + std::to_string(land) +
                                   " Verhältnis 12 Gruppe 14 Wahl 0";
            const Vorschriftantwort v =
                vorschrift(zeile, {a, 0, 2019, "1-12-03-04 01", "1-12-03-04 01", "Zeile 6"});
            const Linkanfrage h = zeilenhilfe(zeile, a);
            // A difference here would mean that an answer depends on what was asked before it, for
            // example through a value kept between calls.
            EXPECT_EQ(erste.at(wo), beschreibung(v) + " " + h.linkcode + h.pfad) << wo;
        }
}

} // namespace

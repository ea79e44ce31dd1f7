/*
 * Checks the table of preview starts against a second copy written out by hand, so that a changed
 * orientation, size or setting shows up as a failed expectation. The first test compares the start
 * rows themselves. The next two tie the starts to the table of report codes, first by walking both
 * tables and then with fixed codes. The last one feeds chosen starts through vorschaulage and
 * checks the window rectangle that results from a main window and a screen height. The tests share
 * no state, and all lengths are in twips.
 */
#include "reports/preview/vorschaustarts.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

using namespace verdanto;

namespace {

// The rows below fill these fields by position, so a reordered or inserted field shifts the values
// of the whole table.
struct Zeile {
    const char* starter;
    Ausrichtung ausrichtung;
    // Empty means the window takes the top of the main window; a value replaces it. With the main
    // window at 900, beitragsjahr opens at 900 and lohnsteuerbescheinigung, which has 1 here, at
    // 1.
    std::optional<int> oben;
    int breite;
    Vorschauhöhe höhenart;
    // Counts only with Vorschauhöhe::fest. The other two kinds take their height from the main
    // window or the screen, and their rows carry 0 as a filler.
    int höhe;
    int s1, s2;
};

constexpr auto hoch = Ausrichtung::hochformat;
constexpr auto quer = Ausrichtung::querformat;

// The launch rows as the launchers open their reports.
TEST(Vorschaustarts, JederStarterMitSeinerZeile) {
    const Zeile zeilen[] = {
        {"beitragsjahr", quer, {}, 16500, Vorschauhöhe::fest, 10800, 1400, 300},
        {"Bundesknappschaftvorspann", quer, {}, 15800, Vorschauhöhe::fest, 10800, 500, 400},
        {"jahreslohnsteuer", quer, {}, 16500, Vorschauhöhe::fest, 12000, 800, 400},
        {"kassedruckenvorspann", quer, {}, 16500, Vorschauhöhe::fest, 10800, 100, 300},
        {"lohnsteuerbescheinigung", hoch, 1, 10500, Vorschauhöhe::bildschirm, 0, 300, 400},
        {"LStrNachweis", quer, {}, 16500, Vorschauhöhe::fest, 12000, 800, 400},
        {"ZVKdruckenvorspann", quer, {}, 14000, Vorschauhöhe::fest, 10800, 500, 1200},
        {"ZVKJahrdruckenvorspann", quer, {}, 14000, Vorschauhöhe::fest, 10800, 500, 1200},
        {"gehaltsberechnung", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"gehaltsberechnungvorschau", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"bruttovorschau", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"entgeltbescheinigung", hoch, {}, 11200, Vorschauhöhe::hauptfenster, 0, 400, 300},
        {"abrechnungsblock", hoch, {}, 11200, Vorschauhöhe::hauptfenster, 0, 400, 300},
        {"anlagedrucken", quer, {}, 16500, Vorschauhöhe::fest, 12000, 800, 400},
        {"sonderzahlungendrucken", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        {"besoldungstabelledrucken", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"bdaberechnung", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        {"bdaberechnungdrucken", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"bdabescheid", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"tablettlistedrucken", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"stufenrechnerdrucken", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        {"atzgehaltdrucken", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        {"gehaltsvergleichdrucken", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"FlexTV", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        {"teilzeitrechner", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"kvpflichtbriefdrucken", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"monatsgehälterbriefdrucken", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"progressanlagedrucken", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        {"atzhinweisdrucken", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"jdabeschäftigungszeit", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"jdabescheid", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"druckstufenlaufzeit", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"svberechnungdrucken", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"steuerberechnungdrucken", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"jahresausgleichdrucken", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        {"AG_Übersicht2", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        {"kontrolledrucken2", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        // The annual sheets: landscape over the main window, 16500 twips wide, its height.
        {"ansicht", quer, {}, 16500, Vorschauhöhe::hauptfenster, 0, 300, 100},
        {"agsicht", quer, {}, 16500, Vorschauhöhe::hauptfenster, 0, 300, 100},
        {"urlaubsberdrucken", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        {"zuschlagsanlagedrucken", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        {"besitzstanddrucken", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 600},
        // The working-time sheets: portrait, the page scrolled to 400 and 0.
        {"arbeitszeitdruck", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 0},
        {"zeiterfassung", hoch, {}, 11500, Vorschauhöhe::hauptfenster, 0, 400, 0},
        // The printouts of the employer cost window: landscape.
        {"kostenmonatsdruck", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        {"kostengehälterdruck", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
        {"kostenleistungsentgeltdruck", quer, {}, 16500, Vorschauhöhe::fest, 10800, 500, 300},
    };
    // The loop only proves that the rows listed here exist. The equal size adds the other
    // direction: a start added to the table without a row here fails.
    EXPECT_EQ(vorschaustarts().size(), std::size(zeilen));
    for (const Zeile& z : zeilen) {
        const Vorschaustart* s = vorschaustartfinden(z.starter);
        // Must be an ASSERT because the pointer is dereferenced next. It ends the test at the
        // first missing starter, so the rows after it are not compared in that run.
        ASSERT_NE(s, nullptr) << z.starter;
        EXPECT_EQ(s->ausrichtung, z.ausrichtung) << z.starter;
        // Compares two optionals, so an empty one equals only an empty one: a stored top of 0
        // would not match {}.
        EXPECT_EQ(s->oben, z.oben) << z.starter;
        EXPECT_EQ(s->breite, z.breite) << z.starter;
        EXPECT_EQ(s->höhenart, z.höhenart) << z.starter;
        // For the other kinds the stored height is deliberately left open, since the 0 in the row
        // is no expectation.
        if (z.höhenart == Vorschauhöhe::fest) {
            EXPECT_EQ(s->höhe, z.höhe) << z.starter;
        }
        EXPECT_EQ(s->einstellung1, z.s1) << z.starter;
        EXPECT_EQ(s->einstellung2, z.s2) << z.starter;
    }
    EXPECT_EQ(vorschaustartfinden("gibtsnicht"), nullptr);
}

TEST(Vorschaustarts, JederStarterZeichnetEinBenanntesDokument) {
    // Several codes may share a document, as 13 and 25 do with ZVKlstsoz; the set keeps such a
    // name once.
    std::set<std::string> namen;
    for (const Berichtscode& c : berichtscodes())
        namen.insert(std::string(c.bericht));
    for (const Vorschaustart& s : vorschaustarts()) {
        // Code 0 has no entry in the code table, so without this skip the ASSERT below would stop
        // the test at the first such start.
        if (s.berichtscode == 0) continue; // a page's printout, not a document of the code table
        EXPECT_TRUE(namen.count(std::string(s.bericht))) << s.starter;
        const Berichtscode* c = berichtscodefinden(s.berichtscode);
        ASSERT_NE(c, nullptr) << s.starter;
        // Stricter than the lookup in the set: a start with code 13 and the document FlexTV would
        // pass there, as both exist, but fails here because 13 belongs to ZVKlstsoz.
        EXPECT_EQ(c->bericht, s.bericht) << s.starter;
    }
}

TEST(Vorschaustarts, BerichtscodesNennenIhreDokumente) {
    const std::pair<int, const char*> codes[] = {{11, "bruttonetto"},
                                                 {12, "bruttonettoAG"},
                                                 {13, "ZVKlstsoz"},
                                                 {16, "bruttodrucken"},
                                                 {20, "teilzeit"},
                                                 {22, "bescheinigung"},
                                                 {25, "ZVKlstsoz"},
                                                 {42, "FlexTV"},
                                                 {44, "jahreslohnsteuernachweis"},
                                                 {57, "beitragsjahresnachweis"},
                                                 {61, "zeiterfassung"}};
    for (const auto& [code, bericht] : codes) {
        const Berichtscode* c = berichtscodefinden(code);
        ASSERT_NE(c, nullptr) << code;
        EXPECT_EQ(c->bericht, bericht);
    }
    // Eleven codes are spelled out above; the remaining thirteen are held only by this total, so
    // adding or removing a code means changing it.
    EXPECT_EQ(berichtscodes().size(), 24u);
    // Gaps between and around the used codes must give no entry, not a neighbouring one: 14 and 15
    // lie between 13 and 16, and 62 follows the 61 listed above.
    for (int keiner : {0, 1, 10, 14, 15, 21, 23, 24, 26, 48, 52, 58, 59, 62, 999})
        EXPECT_EQ(berichtscodefinden(keiner), nullptr) << keiner;
}

TEST(Vorschaustarts, LageUeberDemHauptfenster) {
    // The order is left, top, width, height. All four numbers differ, so a mixed-up side shows in
    // the result.
    const Rechteck haupt{1500, 900, 11160, 9330};
    // Differs from the main window's 9330 and the fixed 10800, so the height in a result tells
    // which source was used.
    const int schirm = 16200;
    struct Fall {
        const char* starter;
        Rechteck lage;
    };
    // Covers each of the three height kinds and both sources of the top. The left edge is the main
    // window's 1500 throughout, and the width comes from the start, never from the main window's
    // 11160.
    const Fall fälle[] = {
        {"beitragsjahr", {1500, 900, 16500, 10800}},
        {"gehaltsberechnung", {1500, 900, 11500, 9330}}, // the main window's height
        {"entgeltbescheinigung", {1500, 900, 11200, 9330}},
        {"lohnsteuerbescheinigung", {1500, 1, 10500, 16200}}, // top 1 twip, the screen's height
        {"ZVKdruckenvorspann", {1500, 900, 14000, 10800}},
    };
    // The found start is dereferenced directly, so each starter named above has to be in the
    // table; the first test checks that they are.
    for (const Fall& f : fälle)
        EXPECT_EQ(vorschaulage(*vorschaustartfinden(f.starter), haupt, schirm), f.lage) << f.starter;
}

} // namespace

/*
 * Checks how a recorded change is carried into a later month, and what is derived anew for that
 * month. The tests of änderunganwenden are tables: each case prepares the same loaded month,
 * applies one Änderung, and compares the month, the handler calls and the returned flag with what
 * the case expects. A recording handler stands in for the real line handlers, so the month shows
 * just what änderunganwenden itself writes. The other tests call the deriving functions directly
 * on small month records: insurer rate entry, days, part-time-retirement share, remembered source
 * month and progress text.
 */
#include "calc/fortschreibung.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdanto {
namespace {

// Records which line handlers ran, and what the option of their line was when they ran.
class Handleraufzeichnung : public Zeilenhandler {
public:
    // Entries in the order of the calls, each the handler's name and the option, such as "gruppe
    // 7". The whole vector is compared, so a missing, extra or reordered call fails a case.
    std::vector<std::string> aufrufe;
    void datumsartübernehmen(Monatslauf& l) override { merken("datumsart", l.wahl(1)); }
    // The integer argument is dropped; an entry such as "bundesland 1" shows the new option and
    // nothing of the second parameter.
    void bundeslandübernehmen(Monatslauf& l, int) override { merken("bundesland", l.wahl(2)); }
    void stufenverkürzungübernehmen(Monatslauf& l) override { merken("stufenverkürzung", l.wahl(3)); }
    void dienstverhältnisübernehmen(Monatslauf& l) override { merken("dienstverhältnis", l.wahl(4)); }
    void gruppeübernehmen(Monatslauf& l) override { merken("gruppe", l.wahl(5)); }
    void dienstbezeichnungübernehmen(Monatslauf& l) override { merken("dienstbezeichnung", l.wahl(6)); }
    void stufeübernehmen(Monatslauf& l) override { merken("stufe", l.wahl(7)); }
    void familienzuschlagübernehmen(Monatslauf& l) override { merken("familienzuschlag", l.wahl(8)); }
    void rvpvvorgabensetzen(Monatslauf& l) override { merken("rvpv", l.wahl(9)); }
    void zuwendungangleichen(Monatslauf& l) override { merken("zuwendung", l.wahl(17)); }
    void urlaubsgeldangleichen(Monatslauf& l) override { merken("urlaubsgeld", l.wahl(18)); }
    void teilzeitübernehmen(Monatslauf& l) override { merken("teilzeit", l.wahl(21)); }
    void altersteilzeitübernehmen(Monatslauf& l) override { merken("altersteilzeit", l.wahl(22)); }
    void zusatzversorgungübernehmen(Monatslauf& l) override { merken("zusatzversorgung", l.wahl(25)); }
    void bekenntnisübernehmen(Monatslauf& l) override { merken("bekenntnis", l.wahl(28)); }
    void steuerklasseübernehmen(Monatslauf& l) override { merken("steuerklasse", l.wahl(33)); }
    void kindergeldübernehmen(Monatslauf& l) override { merken("kindergeld", l.wahl(34)); }
    // The cases of code 137 expect 0, 1, 4 and 3 in option 52. If the change record's kind were
    // written before this handler ran, the 9 would remain and each of them would fail.
    void krankenversicherungübernehmen(Monatslauf& l) override {
        merken("krankenversicherung", l.wahl(37));
        l.wahl(52) = 9; // a handler that sets the kind; the change record then restores its own
    }
    void svformwerteübernehmen(Monatslauf& l) override { merken("svformwerte", l.wahl(45)); }
    void krankenkasseübernehmen(Monatslauf& l) override { merken("krankenkasse", l.wahl(46)); }
    void svbeträgeübernehmen(Monatslauf& l) override { merken("svbeträge", l.wahl(48)); }

private:
    // The option arrives by value at the moment of the call. An entry with the new option
    // therefore also proves that the month already held it when the handler ran; calling handlers
    // first would record the old one.
    void merken(const std::string& name, int wahl) { aufrufe.push_back(name + " " + std::to_string(wahl)); }
};

// A later month as it was loaded: distinct values everywhere, so that a stray write shows.
Monatsrechnung geladenermonat() {
    // Options start at 0 and a few are then set on purpose, so a case has to prepare only what
    // differs from this month. Changing a value here shifts the starting point of every case run
    // through fälleprüfen.
    Monatsrechnung m;
    for (std::size_t k = 0; k < m.zeilenauswahl.size(); ++k)
        m.zeilenauswahl[k] = 0;
    // Month indices count from 0, so 6 is July, one month after the index 5 that fälleprüfen gives
    // the changed month.
    m.zeilenauswahl[20] = 6; // July
    m.zeilenauswahl[4] = 10;
    m.zeilenauswahl[15] = 1;
    m.zeilenauswahl[16] = 1;
    for (std::size_t k = 0; k < m.zeilenwerte.size(); ++k) {
        m.zeilenwerte[k] = static_cast<std::int32_t>(1000 + k);
        m.eingabewerte[k] = static_cast<std::int32_t>(2000 + k);
    }
    // Field 51 holds the table share in ten-thousandths, so 10000 goes with the share 1.0 below.
    // It replaces the 1051 from the loop, which would contradict that share.
    m.zeilenwerte[51] = 10000;
    m.tabellenanteil = 1.0f;
    for (std::size_t i = 0; i < 13; ++i) {
        m.lstspalte[i] = -1;
        m.sozspalte[i] = -1;
        m.zvkspalte[i] = 0;
        m.weispalte[i] = 0;
        m.teispalte[i] = -1;
        m.bruspalte[i] = 1;
    }
    for (std::size_t e = 0; e < m.eigentexte.size(); ++e)
        m.eigentexte[e] = "Eintrag " + std::to_string(e);
    m.zeilenschlüssel.fill("000000");
    m.stufendatum = "01.03.2015";
    m.atzprozent = 83;
    m.atzprozentwahl = 83;
    return m;
}

// Compares field by field, so that a failure names both the field and the case. A month field that
// is not listed here goes unchecked; when a change starts to carry another field, it has to be
// added.
void gleich(const Monatsrechnung& ist, const Monatsrechnung& soll, const std::string& fall) {
    EXPECT_EQ(ist.zeilenauswahl, soll.zeilenauswahl) << fall;
    EXPECT_EQ(ist.zeilenwerte, soll.zeilenwerte) << fall;
    EXPECT_EQ(ist.eingabewerte, soll.eingabewerte) << fall;
    EXPECT_EQ(ist.lstspalte, soll.lstspalte) << fall;
    EXPECT_EQ(ist.sozspalte, soll.sozspalte) << fall;
    EXPECT_EQ(ist.zvkspalte, soll.zvkspalte) << fall;
    EXPECT_EQ(ist.weispalte, soll.weispalte) << fall;
    EXPECT_EQ(ist.teispalte, soll.teispalte) << fall;
    EXPECT_EQ(ist.bruspalte, soll.bruspalte) << fall;
    EXPECT_EQ(ist.eigentexte, soll.eigentexte) << fall;
    EXPECT_EQ(ist.zeilenschlüssel, soll.zeilenschlüssel) << fall;
    EXPECT_EQ(ist.stufendatum, soll.stufendatum) << fall;
    EXPECT_EQ(ist.soldatenstufen, soll.soldatenstufen) << fall;
    EXPECT_EQ(ist.nr63markiert, soll.nr63markiert) << fall;
    EXPECT_EQ(ist.altegleitzone, soll.altegleitzone) << fall;
    EXPECT_EQ(ist.atzprozent, soll.atzprozent) << fall;
    EXPECT_EQ(ist.atzprozentwahl, soll.atzprozentwahl) << fall;
    EXPECT_EQ(ist.atzohnekirchensteuer, soll.atzohnekirchensteuer) << fall;
    EXPECT_EQ(ist.atzsoliregulär, soll.atzsoliregulär) << fall;
    EXPECT_EQ(ist.tabellenanteil, soll.tabellenanteil) << fall;
}

// The run is built from the three members above it and works on this zustand: cases replace
// zustand.rechnung after construction and read the result there. Members are initialised in
// declaration order, so lauf has to stay below them.
struct Umgebung {
    Programmzustand zustand;
    Monatsstand stand;
    Rechendienste dienste;
    Monatslauf lauf{zustand, stand, dienste};
    Handleraufzeichnung handler;
};

// One change applied to the loaded month: how the month was before (beyond the common load), what
// must have changed, which handlers must have run and whether the step must be determined again.
struct Fall {
    std::string name;
    Änderung änderung;
    std::function<void(Monatsrechnung&)> vorher;
    // Applied to a copy of the prepared month, so it states just the differences. A case with
    // nichts here demands that the change leaves every compared field alone.
    std::function<void(Monatsrechnung&)> nachher;
    std::vector<std::string> handler;
    // True is expected for two changes, the months of step shortening (code 253) and a new step
    // date (code 901). The default lets the remaining cases demand false without saying so.
    bool stufeneu = false;
};

Änderung option(int zeile, int auswahl) {
    Änderung ä;
    ä.änderungscode = 100 + zeile;
    ä.änderungsauswahl = auswahl;
    return ä;
}

// The code is 200 plus the field, so field 7 becomes code 207. The field is mostly also the index
// in the month's values, but field 2 lands at index 3.
Änderung betrag(int feld, std::int32_t cent) {
    Änderung ä;
    ä.änderungscode = 200 + feld;
    ä.änderungsbetrag = cent;
    return ä;
}

// An empty setzen is skipped, since calling an empty std::function would throw. Cases such as code
// 907 rely on this and leave the rest of the record at its defaults.
Änderung mitcode(int code, std::function<void(Änderung&)> setzen = {}) {
    Änderung ä;
    ä.änderungscode = code;
    if (setzen) setzen(ä);
    return ä;
}

void nichts(Monatsrechnung&) {}

void fälleprüfen(const std::vector<Fall>& fälle) {
    Ausgangsmonat ausgang;
    // The source month's part-time-retirement values differ on purpose from the loaded month, 90
    // against 83 and -1 against 0. If a change took them over without need, the comparison would
    // show it.
    ausgang.monatsindex = 5;
    ausgang.atzprozent = 90;
    ausgang.atzohnekirchensteuer = -1;
    ausgang.atzsoliregulär = -1;
    for (const Fall& f : fälle) {
        // A new environment for each case keeps the month and the recorded calls of one case out
        // of the next.
        Umgebung u;
        u.zustand.rechnung = geladenermonat();
        f.vorher(u.zustand.rechnung);
        // The copy has to be taken after vorher and before the change is applied. Taken later, it
        // would already contain the result and the comparison would prove nothing.
        Monatsrechnung soll = u.zustand.rechnung;
        f.nachher(soll);
        const bool stufeneu = änderunganwenden(u.lauf, f.änderung, ausgang, u.handler);
        gleich(u.zustand.rechnung, soll, f.name);
        EXPECT_EQ(u.handler.aufrufe, f.handler) << f.name;
        EXPECT_EQ(stufeneu, f.stufeneu) << f.name;
    }
}

TEST(Änderunganwenden, Optionen) {
    fälleprüfen({
        {"option of line 5 with its handler",
         option(5, 7),
         nichts,
         [](Monatsrechnung& m) { m.zeilenauswahl[5] = 7; },
         {"gruppe 7"}},
        {"own wording of line 12 travels with its option",
         [] {
             Änderung ä = option(12, 0);
             ä.neuertext = "Meine Zulage";
             return ä;
         }(),
         [](Monatsrechnung& m) { m.zeilenauswahl[12] = 4; },
         [](Monatsrechnung& m) {
             m.zeilenauswahl[12] = 0;
             m.eigentexte[2] = "Meine Zulage";
         },
         {}},
        {"own wording of line 3 goes to the spouse list, of line 6 to the title list",
         [] {
             Änderung ä = option(3, 1);
             ä.neuertext = "Gatte";
             return ä;
         }(),
         nichts,
         [](Monatsrechnung& m) {
             m.zeilenauswahl[3] = 1;
             m.eigentexte[1] = "Gatte";
         },
         {"stufenverkürzung 1"}},
        {"a blank wording leaves the later month's own text",
         [] {
             // Spaces alone count as no wording, so the loaded "Eintrag" text stays. The option is
             // still processed, as the recorded handler call shows.
             Änderung ä = option(6, 0);
             ä.neuertext = "   ";
             return ä;
         }(),
         nichts,
         nichts,
         {"dienstbezeichnung 0"}},
        {"a move to Bavaria sets the church tax of line 36 to 8 %",
         option(2, 1),
         [](Monatsrechnung& m) {
             m.zeilenauswahl[2] = 7;
             m.zeilenauswahl[36] = 1;
         },
         [](Monatsrechnung& m) {
             m.zeilenauswahl[2] = 1;
             m.zeilenauswahl[36] = 0;
         },
         {"bundesland 1"}},
        {"a move from Baden-Württemberg to Hesse sets it to 9 %",
         option(2, 7),
         [](Monatsrechnung& m) {
             m.zeilenauswahl[2] = 0;
             m.zeilenauswahl[36] = 0;
         },
         [](Monatsrechnung& m) {
             m.zeilenauswahl[2] = 7;
             m.zeilenauswahl[36] = 1;
         },
         {"bundesland 7"}},
        {"another church-tax choice survives a move",
         option(2, 1),
         [](Monatsrechnung& m) {
             // Option 3 is neither of the two regular rates. A move replaces one regular rate by
             // the other and must leave a choice like this as it was entered.
             m.zeilenauswahl[2] = 7;
             m.zeilenauswahl[36] = 3;
         },
         [](Monatsrechnung& m) {
             m.zeilenauswahl[2] = 1;
             m.zeilenauswahl[36] = 3;
         },
         {"bundesland 1"}},
        {"line 11 of a mini-job becomes option 8",
         option(11, 3),
         [](Monatsrechnung& m) { m.zeilenauswahl[4] = 26; },
         [](Monatsrechnung& m) { m.zeilenauswahl[11] = 8; },
         {}},
        {"line 15 with option 0 loses its W mark",
         option(15, 0),
         [](Monatsrechnung& m) { m.weispalte[15 - 7] = -1; },
         [](Monatsrechnung& m) {
             m.zeilenauswahl[15] = 0;
             m.weispalte[15 - 7] = 0;
         },
         {}},
        {"line 16 with option 1 gets its W mark",
         option(16, 1),
         [](Monatsrechnung& m) { m.zeilenauswahl[16] = 0; },
         [](Monatsrechnung& m) {
             m.zeilenauswahl[16] = 1;
             m.weispalte[16 - 7] = -1;
         },
         {}},
        {"line 17 of a civil servant aligns line 18",
         option(17, 2),
         [](Monatsrechnung& m) { m.zeilenauswahl[4] = 3; },
         [](Monatsrechnung& m) { m.zeilenauswahl[17] = 2; },
         {"zuwendung 2"}},
        {"line 18 of relation 5 aligns nothing",
         option(18, 2),
         [](Monatsrechnung& m) { m.zeilenauswahl[4] = 5; },
         [](Monatsrechnung& m) { m.zeilenauswahl[18] = 2; },
         {}},
        {"line 19 becomes liable to the supplementary pension",
         option(19, 3),
         nichts,
         [](Monatsrechnung& m) {
             m.zeilenauswahl[19] = 3;
             m.zvkspalte[19 - 7] = -1;
         },
         {}},
        {"line 41 option 0 clears its computed amount",
         option(41, 0),
         [](Monatsrechnung& m) { m.zeilenauswahl[41] = 5; },
         [](Monatsrechnung& m) {
             // Only the computed 1041 is cleared; the typed 2041 stays, and the comparison of the
             // typed values holds the code to that.
             m.zeilenauswahl[41] = 0;
             m.zeilenwerte[41] = 0;
         },
         {}},
        {"line 42 keyed as one-off clears its computed amount",
         option(42, 3),
         [](Monatsrechnung& m) { m.zeilenschlüssel[2] = "100000"; },
         [](Monatsrechnung& m) {
             m.zeilenauswahl[42] = 3;
             m.zeilenwerte[42] = 0;
         },
         {}},
        {"line 43 keyed as running keeps its amount",
         option(43, 3),
         nichts,
         [](Monatsrechnung& m) { m.zeilenauswahl[43] = 3; },
         {}},
        {"handlers of the tax and insurance lines",
         option(46, 12),
         nichts,
         [](Monatsrechnung& m) { m.zeilenauswahl[46] = 12; },
         {"krankenkasse 12"}},
        {"option above the line's range is not carried", option(21, 9), nichts, nichts, {}},
        {"negative option is not carried", option(4, -2), nichts, nichts, {}},
        {"the month index is no option to carry", option(20, 3), nichts, nichts, {}},
        {"code 150 has no line handler",
         option(50, 2),
         nichts,
         [](Monatsrechnung& m) { m.zeilenauswahl[50] = 2; },
         {}},
    });
}

TEST(Änderunganwenden, Krankenversicherungszeile) {
    const auto mitkv = [](int auswahl, int kvart, int pv) {
        Änderung ä = option(37, auswahl);
        ä.änderungkvart = static_cast<std::int16_t>(kvart);
        ä.änderungpvauswahl = static_cast<std::int16_t>(pv);
        return ä;
    };
    fälleprüfen({
        {"rate entry: kind and care insurance from the record, care by parity",
         mitkv(94, 0, 5),
         nichts,
         [](Monatsrechnung& m) {
             m.zeilenauswahl[37] = 94;
             m.zeilenauswahl[52] = 0;
             m.zeilenauswahl[38] = 0;
         },
         {"krankenversicherung 94"}},
        {"odd entry (employer subsidy) in state 13",
         mitkv(93, 1, 0),
         [](Monatsrechnung& m) { m.zeilenauswahl[2] = 13; },
         [](Monatsrechnung& m) {
             // An odd entry in state 13 gives care option 3, although the record says 0.
             m.zeilenauswahl[37] = 93;
             m.zeilenauswahl[52] = 1;
             m.zeilenauswahl[38] = 3;
         },
         {"krankenversicherung 93"}},
        {"a special kind keeps the care option of the record",
         mitkv(94, 4, 6),
         nichts,
         [](Monatsrechnung& m) {
             m.zeilenauswahl[37] = 94;
             m.zeilenauswahl[52] = 4;
             m.zeilenauswahl[38] = 6;
         },
         {"krankenversicherung 94"}},
        {"entry 128 sets lines 38 to 40",
         mitkv(128, 3, 2),
         nichts,
         [](Monatsrechnung& m) {
             m.zeilenauswahl[37] = 128;
             m.zeilenauswahl[38] = 7;
             m.zeilenauswahl[39] = 7;
             m.zeilenauswahl[40] = 3;
             m.zeilenauswahl[52] = 3;
         },
         {"krankenversicherung 128"}},
    });
}

TEST(Änderunganwenden, Beträge) {
    fälleprüfen({
        {"amount of line 7, typed and computed",
         betrag(7, 345678),
         nichts,
         [](Monatsrechnung& m) {
             m.eingabewerte[7] = 345678;
             m.zeilenwerte[7] = 345678;
         },
         {}},
        {"negative amount of line 23",
         betrag(23, -5000),
         nichts,
         [](Monatsrechnung& m) {
             m.eingabewerte[23] = -5000;
             m.zeilenwerte[23] = -5000;
         },
         {}},
        {"days paid with the part-time-retirement settings of the changed month",
         betrag(2, 1500000),
         nichts,
         [](Monatsrechnung& m) {
             // Days carry five decimals, so 1500000 is 15 days. The paid days do not travel alone:
             // the percentage and both switches come from the source month, replacing the loaded
             // 83 by 90.
             m.eingabewerte[3] = 1500000;
             m.zeilenwerte[3] = 1500000;
             m.atzprozent = 90;
             m.atzprozentwahl = 90;
             m.atzohnekirchensteuer = -1;
             m.atzsoliregulär = -1;
         },
         {}},
        {"line 14 from the supplements assistant keeps its own amount",
         [] {
             // The text is recognised despite the blanks around it, and the 777 is then dropped.
             // The next case sends the same amount without the text and expects it in both values.
             Änderung ä = betrag(14, 777);
             ä.zuschlagszeilentext = " Zeitzuschläge SV-pflichtig   ";
             return ä;
         }(),
         nichts,
         nichts,
         {}},
        {"line 14 otherwise",
         betrag(14, 777),
         nichts,
         [](Monatsrechnung& m) {
             m.eingabewerte[14] = 777;
             m.zeilenwerte[14] = 777;
         },
         {}},
        {"overtime by calculation keeps its own amount",
         betrag(15, 999),
         [](Monatsrechnung& m) { m.zeilenauswahl[15] = 0; },
         nichts,
         {}},
        {"overtime as typed takes the input amount",
         betrag(16, 999),
         nichts,
         [](Monatsrechnung& m) { m.eingabewerte[16] = 999; },
         {}},
        {"special payments stay in their month", betrag(18, 50000), nichts, nichts, {}},
        {"a benefit keyed as one-off is not repeated",
         betrag(24, 12000),
         [](Monatsrechnung& m) { m.zeilenschlüssel[0] = "110000"; },
         [](Monatsrechnung& m) { m.eingabewerte[24] = 0; },
         {}},
        {"a running benefit of line 47",
         betrag(47, 12000),
         nichts,
         [](Monatsrechnung& m) { m.eingabewerte[47] = 12000; },
         {}},
        {"line 44 with an option above 43 keeps its own amount",
         betrag(44, 12000),
         [](Monatsrechnung& m) { m.zeilenauswahl[44] = 44; },
         nichts,
         {}},
        {"line 44 keyed as one-off",
         betrag(44, 12000),
         [](Monatsrechnung& m) { m.zeilenschlüssel[4] = "1"; },
         [](Monatsrechnung& m) { m.eingabewerte[44] = 0; },
         {}},
        {"the table share follows field 51",
         betrag(51, 5000),
         nichts,
         [](Monatsrechnung& m) {
             // 5000 ten-thousandths give the share 0.5; field and share must change together.
             m.zeilenwerte[51] = 5000;
             m.tabellenanteil = 0.5f;
         },
         {}},
        {"a table share below 0.1 counts as the whole table, as the load reads it",
         betrag(51, 999),
         [](Monatsrechnung& m) { m.tabellenanteil = 0.5f; },
         [](Monatsrechnung& m) {
             // 999 would be a share of 0.0999, below 0.1, so field and share both go back to the
             // whole table. The case starts from a share of 0.5 to make the reset visible.
             m.zeilenwerte[51] = 10000;
             m.tabellenanteil = 1.0f;
         },
         {}},
        {"months of step shortening ask for a new step",
         betrag(53, 12),
         nichts,
         [](Monatsrechnung& m) { m.zeilenwerte[53] = 12; },
         {},
         true},
        {"field 58 is typed only",
         betrag(58, 4),
         nichts,
         [](Monatsrechnung& m) { m.eingabewerte[58] = 4; },
         {}},
        {"field 60 is computed only",
         betrag(60, 4),
         nichts,
         [](Monatsrechnung& m) { m.zeilenwerte[60] = 4; },
         {}},
        {"the sums of lines 20 to 22 are not carried", betrag(22, 4), nichts, nichts, {}},
        {"field 65 is not carried", betrag(65, 4), nichts, nichts, {}},
    });
}

TEST(Änderunganwenden, MarkenDatumÜbernahmenSchalter) {
    fälleprüfen({
        {"L column of line 9",
         mitcode(309, [](Änderung& ä) { ä.änderungslst = 0; }),
         nichts,
         [](Monatsrechnung& m) { m.lstspalte[2] = 0; },
         {}},
        {"S column of line 19",
         mitcode(419, [](Änderung& ä) { ä.änderungssoz = 0; }),
         nichts,
         [](Monatsrechnung& m) { m.sozspalte[12] = 0; },
         {}},
        {"Z column of line 7",
         mitcode(507, [](Änderung& ä) { ä.änderungszvk = -1; }),
         nichts,
         [](Monatsrechnung& m) { m.zvkspalte[0] = -1; },
         {}},
        {"W column of line 12",
         mitcode(612, [](Änderung& ä) { ä.änderungswei = -1; }),
         nichts,
         [](Monatsrechnung& m) { m.weispalte[5] = -1; },
         {}},
        {"T column of line 8",
         mitcode(708, [](Änderung& ä) { ä.änderungstei = 0; }),
         nichts,
         [](Monatsrechnung& m) { m.teispalte[1] = 0; },
         {}},
        {"B category of line 13",
         mitcode(813, [](Änderung& ä) { ä.änderungsbru = 7; }),
         nichts,
         [](Monatsrechnung& m) { m.bruspalte[6] = 7; },
         {}},
        {"a column code outside lines 7 to 19",
         mitcode(320, [](Änderung& ä) { ä.änderungslst = 0; }),
         nichts,
         nichts,
         {}},
        {"new step date",
         mitcode(901, [](Änderung& ä) { ä.änderungsdatum = "01.08.2012"; }),
         nichts,
         [](Monatsrechnung& m) { m.stufendatum = "01.08.2012"; },
         {},
         true},
        {"supplements assistant: both lines",
         mitcode(903, [](Änderung& ä) { ä.druckwerte = {0, 0, 0, 0, 0, 0, 0, 1, 12345, 1, 678}; }),
         [](Monatsrechnung& m) {
             m.zeilenauswahl[15] = 0;
             m.zeilenauswahl[16] = 0;
         },
         [](Monatsrechnung& m) {
             m.zeilenauswahl[15] = 1;
             m.eingabewerte[15] = 12345;
             m.zeilenwerte[15] = 12345;
             m.zeilenauswahl[16] = 1;
             m.eingabewerte[16] = 678;
             m.zeilenwerte[16] = 678;
         },
         {}},
        {"supplements assistant: line 16 only",
         mitcode(903, [](Änderung& ä) { ä.druckwerte = {0, 0, 0, 0, 0, 0, 0, 0, 12345, 1, 678}; }),
         nichts,
         [](Monatsrechnung& m) {
             m.eingabewerte[16] = 678;
             m.zeilenwerte[16] = 678;
         },
         {}},
        {"part-time factor window",
         mitcode(904, [](Änderung& ä) { ä.druckwerte = {0, 0, 0, 0, 0, 0, 0, 2, 4000000, 2000000, 0}; }),
         nichts,
         [](Monatsrechnung& m) {
             m.zeilenauswahl[21] = 2;
             m.eingabewerte[0] = m.zeilenwerte[0] = 4000000;
             m.eingabewerte[1] = m.zeilenwerte[1] = 2000000;
         },
         {}},
        {"part-time factor window with an option out of range",
         mitcode(904, [](Änderung& ä) { ä.druckwerte = {0, 0, 0, 0, 0, 0, 0, 40, 4000000, 2000000, 0}; }),
         nichts,
         [](Monatsrechnung& m) {
             // Option 40 is refused, but the amounts do not depend on it and are carried all the
             // same.
             m.eingabewerte[0] = m.zeilenwerte[0] = 4000000;
             m.eingabewerte[1] = m.zeilenwerte[1] = 2000000;
         },
         {}},
        {"soldier switch",
         mitcode(905, [](Änderung& ä) { ä.änderungsbetrag = 1; }),
         nichts,
         [](Monatsrechnung& m) { m.soldatenstufen = -1; },
         {}},
        {"Nr. 63 switch",
         mitcode(906, [](Änderung& ä) { ä.änderungsbetrag = -1; }),
         nichts,
         [](Monatsrechnung& m) { m.nr63markiert = -1; },
         {}},
        {"old transition-zone rules off",
         mitcode(907),
         [](Monatsrechnung& m) { m.altegleitzone = -1; },
         [](Monatsrechnung& m) { m.altegleitzone = 0; },
         {}},
        {"no change", mitcode(0), nichts, nichts, {}},
        {"an unknown code", mitcode(902, [](Änderung& ä) { ä.änderungsbetrag = 5; }), nichts, nichts, {}},
    });
}

TEST(Änderunganwenden, Schlüssel) {
    fälleprüfen({
        {"key of line 47 with a change of code 0, repaired to six digits",
         mitcode(0,
                 [](Änderung& ä) {
                     // The key is handled independently of the change code, so even code 0 carries
                     // it. The repair turns the letter into 0 and fills up with zeros on the
                     // right: "01a1" becomes "0101" and then "010100".
                     ä.schlüsselzeile = 47;
                     ä.neuerschlüssel = "01a1";
                 }),
         nichts,
         [](Monatsrechnung& m) { m.zeilenschlüssel[1] = "010100"; },
         {}},
        {"a new one-off key of line 24 keeps its amount out of the later month",
         [] {
             // The key has to be stored before the amount is judged. By the loaded key "000000"
             // the payment would count as running and the 5000 would be carried; by the new key it
             // is a one-off and the typed value becomes 0.
             Änderung ä = betrag(24, 5000);
             ä.schlüsselzeile = 24;
             ä.neuerschlüssel = "100000";
             return ä;
         }(),
         nichts,
         [](Monatsrechnung& m) {
             m.zeilenschlüssel[0] = "100000";
             m.eingabewerte[24] = 0;
         },
         {}},
        {"a key line that has no key",
         mitcode(0,
                 [](Änderung& ä) {
                     ä.schlüsselzeile = 25;
                     ä.neuerschlüssel = "111111";
                 }),
         nichts,
         nichts,
         {}},
    });
}

// Insurer rates: insurer 3 has a general rate of `allgemein` and a reduced one of 14.0 % in month m.
Jahresparameter mitkassensatz(int monat, double allgemein) {
    Jahresparameter p;
    // Built from a double because some cases use half a hundredth, such as 1462.5, which a whole
    // number could not hold.
    p.kassensatz(0, monat, 3) = Waehrung::vondouble(allgemein);
    p.kassensatz(3, monat, 3) = Waehrung::vonganz(1400);
    return p;
}

TEST(Krankenversicherungssatz, AusDemKassensatzDesMonats) {
    struct Fall {
        std::string name;
        double satz; // hundredths of a percent
        int wahl37, wahl52, kasse;
        int erwartet;
    };
    // Up to 16.0 % the expected entries follow 20 plus 2 for each tenth of a percent above 11.0:
    // 1470 gives 20 + 2 * 37 = 94, and 1400 gives 80. Higher rates start again at the front, with
    // 1650 at 8 and 1700 at 18. Kind 1 takes the odd entry one above. Cases without a matching
    // rate mostly start from 80, far from 92 and 94, so that rounding to a neighbour would show.
    const Fall fälle[] = {
        {"the rate of the entry stays", 1460, 92, 0, 3, 92},
        {"the subsidy entry of the same rate stays", 1460, 93, 1, 3, 93},
        {"a higher rate from July", 1470, 92, 0, 3, 94},
        {"an employer subsidy keeps its odd entry", 1470, 93, 1, 3, 95},
        {"the reduced rate for kind 10", 1470, 92, 10, 3, 80},
        {"above 16.0 %", 1650, 92, 0, 3, 8},
        {"above 16.0 % with employer subsidy", 1650, 92, 1, 3, 9},
        {"the highest rate of the list", 1700, 92, 0, 3, 18},
        {"the lowest rate of the list", 1100, 92, 0, 3, 20},
        // A rate the list does not hold leaves the entry as it was, never a neighbouring entry.
        {"no rate", 0, 92, 0, 3, 92},
        {"a rate between two entries", 1462.5, 80, 0, 3, 80},
        {"a rate between two entries, upwards", 1467.5, 80, 0, 3, 80},
        {"a rate between 16.0 and 16.1 %", 1605, 80, 0, 3, 80},
        {"a rate above 17 %", 1750, 80, 0, 3, 80},
        {"a rate below 11 %", 950, 80, 0, 3, 80},
        {"a special entry stays", 1470, 122, 0, 3, 122},
        {"an insurer without rates", 1470, 92, 0, 33, 92},
        {"insurer 34 with no rate keeps its entry", 1470, 92, 0, 34, 92},
    };
    for (const Fall& f : fälle) {
        Jahresparameter p = mitkassensatz(6, f.satz);
        // Insurer 34 gets an empty rate explicitly, so its case does not depend on what new
        // parameters contain.
        p.kassensatz(0, 6, 34) = Waehrung{};
        Monatsrechnung m;
        m.zeilenauswahl[20] = 6;
        m.zeilenauswahl[37] = static_cast<std::int16_t>(f.wahl37);
        m.zeilenauswahl[52] = static_cast<std::int16_t>(f.wahl52);
        m.zeilenauswahl[46] = static_cast<std::int16_t>(f.kasse);
        krankenversicherungssatzableiten(m, p);
        EXPECT_EQ(m.zeilenauswahl[37], f.erwartet) << f.name;
    }
}

// Month 12 and insurer 400 lie above the range, the -1 values below it. The indices have to be
// checked before the rate is looked up; month 0 with insurer 3 would find 14.70 % and turn 40 into
// 94.
TEST(Krankenversicherungssatz, UnbrauchbareIndizesÄndernNichts) {
    Jahresparameter p = mitkassensatz(0, 1470);
    for (const auto& [monat, kasse] : std::vector<std::pair<int, int>>{{12, 3}, {-1, 3}, {0, -1}, {0, 400}}) {
        Monatsrechnung m;
        m.zeilenauswahl[20] = static_cast<std::int16_t>(monat);
        m.zeilenauswahl[46] = static_cast<std::int16_t>(kasse);
        m.zeilenauswahl[37] = 40;
        krankenversicherungssatzableiten(m, p);
        EXPECT_EQ(m.zeilenauswahl[37], 40) << monat << " " << kasse;
    }
}

TEST(Folgemonat, TageAnteilUndSoldat) {
    struct Fall {
        std::string name;
        int monatsindex, arbeitsjahr;
        std::int32_t basis, bezahlt;
        int wahl22;
        std::int32_t sollbasis, sollbezahlt;
    };
    const Fall fälle[] = {
        {"a full month of 31 days followed by February of a leap year", 1, 2020, 3100000, 3100000, 0, 2900000,
         2900000},
        {"February of an ordinary year", 1, 2019, 3100000, 3100000, 0, 2800000, 2800000},
        {"a partial month keeps its days", 5, 2019, 3000000, 1500000, 0, 3000000, 1500000},
        {"no day basis takes the calendar", 3, 2019, 0, 1500000, 0, 3000000, 3000000},
        {"a part-time-retirement phase keeps its days", 3, 2019, 3100000, 3100000, 2, 3100000, 3100000},
    };
    Jahresparameter p;
    for (const Fall& f : fälle) {
        Monatsrechnung m;
        m.zeilenauswahl[20] = static_cast<std::int16_t>(f.monatsindex);
        m.zeilenauswahl[22] = static_cast<std::int16_t>(f.wahl22);
        m.zeilenauswahl[37] = 200; // no rate entry: left alone
        m.zeilenwerte[2] = m.eingabewerte[2] = f.basis;
        m.zeilenwerte[3] = m.eingabewerte[3] = f.bezahlt;
        Ausgangsmonat ausgang;
        // Set for the two February cases and unset for the others, so that both values of the
        // soldier switch are checked without a column of its own.
        ausgang.soldat = f.monatsindex == 1;
        folgemonatableiten(m, p, f.arbeitsjahr, ausgang);
        EXPECT_EQ(m.zeilenwerte[2], f.sollbasis) << f.name;
        EXPECT_EQ(m.eingabewerte[2], f.sollbasis) << f.name;
        EXPECT_EQ(m.zeilenwerte[3], f.sollbezahlt) << f.name;
        EXPECT_EQ(m.eingabewerte[3], f.sollbezahlt) << f.name;
        EXPECT_EQ(m.soldatenstufen, ausgang.soldat ? -1 : 0) << f.name;
        EXPECT_EQ(m.zeilenauswahl[37], 200) << f.name;
    }
}

// Options 2 and 3 take the share from the paid days, and halves go to the even number: 83.5 gives
// 84, 82.5 gives 82 and 81.5 gives 82. Ordinary rounding up would turn the second into 83. With
// option 1 the preset 7 has to survive.
TEST(Folgemonat, AtzanteilAusDenBezahltenTagen) {
    struct Fall {
        int wahl22;
        std::int32_t bezahlt;
        std::int32_t erwartet;
    };
    for (const Fall& f :
         {Fall{2, 8350000, 84}, Fall{3, 8250000, 82}, Fall{3, 8150000, 82}, Fall{1, 8350000, 7}}) {
        Monatsrechnung m;
        m.atzanteil = 7;
        m.zeilenauswahl[22] = static_cast<std::int16_t>(f.wahl22);
        m.eingabewerte[3] = f.bezahlt;
        atzanteilableiten(m);
        EXPECT_EQ(m.atzanteil, f.erwartet) << f.wahl22 << " " << f.bezahlt;
    }
}

// The Solidaritätszuschlag switch is left unset to show that it is taken as 0 and not mixed up
// with its neighbour, which is -1. The soldier switch changes its form on the way, from -1 in the
// month to a bool.
TEST(Ausgangsmonat, WerteDesGeändertenMonats) {
    Monatsrechnung m;
    m.zeilenauswahl[20] = 5;
    m.atzprozent = 75;
    m.atzohnekirchensteuer = -1;
    m.soldatenstufen = -1;
    const Ausgangsmonat a = ausgangsmonatmerken(m);
    EXPECT_EQ(a.monatsindex, 5);
    EXPECT_EQ(a.atzprozent, 75);
    EXPECT_EQ(a.atzohnekirchensteuer, -1);
    EXPECT_EQ(a.atzsoliregulär, 0);
    EXPECT_TRUE(a.soldat);
}

// The month index counts from 0 and is shown one higher: 4 appears as 5 and 11 as 12. Layers 0, 1
// and 2 read Info, Plan and Real. The text is compared exactly, including the two blanks after
// "Real".
TEST(Restjahrfortschritt, FallEbeneUndMonat) {
    EXPECT_EQ(restjahrfortschritt(3, 0, 4), "3 Info 5 fertig");
    EXPECT_EQ(restjahrfortschritt(12, 1, 11), "12 Plan 12 fertig");
    EXPECT_EQ(restjahrfortschritt(1, 2, 0), "1 Real  1 fertig");
}

} // namespace
} // namespace verdanto

// The service-age sheet, checked by cases worked by hand under § 28 of the federal pay act as in
// force until 30 June 2009 (Bundesbesoldungsgesetz, BGBl. I 1996 S. 270 / Neufassung vom 6. August
// 2002, BGBl. I S. 3020; text of the 1996 print at
// http://www.jura.uni-sb.de/BGBl/TEIL1/1996/19960270.1.HTML):
//   Abs. 1: "Das Besoldungsdienstalter beginnt am Ersten des Monats, in dem der Beamte oder Soldat das
//            einundzwanzigste Lebensjahr vollendet hat."
//   Abs. 2: the start is put off by times after the 31st birthday without a claim to pay, "und zwar
//            um ein Viertel der Zeit bis zum vollendeten fünfunddreißigsten Lebensjahr und um die
//            Hälfte der weiteren Zeit"; for an entry office of A 13 or A 14 the 35th birthday takes
//            the place of the 31st; "Die Zeiten werden auf volle Monate abgerundet."
//   § 36 (professors C 3/C 4): the 40th birthday; the administrative rule to § 28: "Jeder Monat ist
//   mit 30 Tagen anzusetzen".
// A year of life is completed at the end of the day before the birthday (§ 187 Abs. 2, § 188 Abs. 2
// BGB); one born on 29 February completes it at the end of 28 February (§ 188 Abs. 3 BGB).

#include "assistants/servicetime/dienstaltersblatt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace verdanto;

namespace {

Dienstaltersblatt blattmit(const std::string& geburtstag, const std::string& ernennung,
                           Eingangsamt amt = Eingangsamt::a1bisa12) {
    Dienstaltersblatt b;
    b.eingangsamt = amt;
    b.datum[0] = geburtstag;
    datumaktualisieren(b, 0);
    b.datum[2] = ernennung;
    datumaktualisieren(b, 2);
    return b;
}

// Enters period row `zeile` (0 to 7) as the user would: from-date, then to-date.
Bdaaktualisierung zeitraumeingeben(Dienstaltersblatt& b, int zeile, const std::string& von,
                                   const std::string& bis) {
    const int k = 2 * zeile + 3;
    b.datum[k] = von;
    Bdaaktualisierung a = datumaktualisieren(b, k);
    if (!a.meldung.empty()) return a;
    b.datum[k + 1] = bis;
    return datumaktualisieren(b, k + 1);
}

TEST(Zeitraumlaenge, DreissigTageRegelNormalisiert) {
    struct Fall {
        const char* von;
        const char* bis;
        Dauer erwartet;
    };
    const std::vector<Fall> fälle = {
        {"28.02.2019", "05.03.2019", {0, 0, 8}}, // the 28th of February counts as three days
        {"29.02.2020", "05.03.2020", {0, 0, 7}},   {"28.02.2019", "31.03.2019", {0, 1, 3}},
        {"28.02.2019", "29.03.2019", {0, 1, 2}}, // the shared routine gives 0/0/32
        {"31.01.2019", "15.02.2019", {0, 0, 15}},  {"31.01.2019", "31.01.2019", {0, 0, 0}},
        {"31.03.2019", "29.03.2020", {0, 11, 29}}, {"01.01.1990", "31.12.1990", {1, 0, 0}},
        {"15.01.2019", "14.02.2019", {0, 1, 0}},   {"01.02.2019", "28.02.2019", {0, 1, 0}},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(zeitraumlänge(f.von, f.bis), f.erwartet) << f.von << " - " << f.bis;
    EXPECT_EQ(datumsdifferenz("28.02.2019", "29.03.2019"), (Dauer{0, 0, 32})) << "shared routine unchanged";
}

TEST(Dauer, ViertelUndHaelfte) {
    // A quarter rounds a half to the even day; a half drops an odd day first.
    struct Fall {
        Dauer rest;
        Dauer viertel;
        Dauer hälfte;
    };
    const std::vector<Fall> fälle = {
        {{0, 0, 2}, {0, 0, 0}, {0, 0, 1}},  {{0, 0, 6}, {0, 0, 2}, {0, 0, 3}},
        {{0, 0, 10}, {0, 0, 2}, {0, 0, 5}}, {{0, 0, 14}, {0, 0, 4}, {0, 0, 7}},
        {{0, 0, 5}, {0, 0, 1}, {0, 0, 2}},  {{1, 0, 5}, {0, 3, 1}, {0, 6, 2}},
        {{2, 0, 0}, {0, 6, 0}, {1, 0, 0}},  {{2, 0, 16}, {0, 6, 4}, {1, 0, 8}},
    };
    for (const Fall& f : fälle) {
        EXPECT_EQ(viertel(f.rest), f.viertel) << tageswert(f.rest);
        EXPECT_EQ(hälfte(f.rest), f.hälfte) << tageswert(f.rest);
    }
    EXPECT_EQ(restzeit({0, 6, 0}, {1, 0, 0}), (Dauer{})) << "periods longer than the share leave nothing";
    EXPECT_EQ(restzeit({4, 0, 0}, {1, 11, 29}), (Dauer{2, 0, 1}));
}

TEST(Dienstaltersblatt, GeburtstagGibtRegelbeginn) {
    // Abs. 1: the first of the month in which the 21st year is completed (the day before the
    // birthday).
    struct Fall {
        const char* geburtstag;
        const char* vollendet;
        const char* regel;
    };
    const std::vector<Fall> fälle = {
        {"01.03.1970", "28.02.1991", "01.02.1991"}, // born on the 1st: completed in the month before
        {"02.03.1970", "01.03.1991", "01.03.1991"}, {"15.03.1960", "14.03.1981", "01.03.1981"},
        {"29.02.1960", "28.02.1981", "01.02.1981"}, // § 188 Abs. 3 BGB: end of 28 February
        {"01.01.1950", "31.12.1970", "01.12.1970"},
    };
    for (const Fall& f : fälle) {
        Dienstaltersblatt b;
        b.datum[0] = f.geburtstag;
        const Bdaaktualisierung a = datumaktualisieren(b, 0);
        EXPECT_EQ(b.datum[24], f.vollendet) << f.geburtstag;
        EXPECT_EQ(b.datum[1], f.regel) << f.geburtstag;
        EXPECT_EQ(a.fokus, 2);
        EXPECT_TRUE(a.speichern);
    }
}

TEST(Dienstaltersblatt, DreiDurchgerechneteBeispiele) {
    // A 1 to A 12, born 15.03.1960, appointed 01.10.1997. Abs. 1: 21st year completed 14.03.1981,
    // start 01.03.1981. Abs. 2 from the 31st birthday 15.03.1991 to 30.09.1997: 6 years 6 months 16
    // days; 4 years fall before the 35th birthday, 2 years 6 months 16 days after it.
    // First frame: 2 years with pay (1992-93) leave 2 years, a quarter is 6 months.
    // Second frame: 6 months with pay leave 2 years 16 days = 736 days, half is 368 days = 1 year 8 days.
    // Together 1 year 6 months 8 days, rounded down to whole months: 01.03.1981 + 18 months.
    Dienstaltersblatt b = blattmit("15.03.1960", "01.10.1997");
    EXPECT_EQ(b.überschreitung, (Dauer{6, 6, 16}));
    EXPECT_EQ(b.rahmen1.werte[0], (Dauer{4, 0, 0}));
    EXPECT_EQ(b.rahmen2.werte[0], (Dauer{2, 6, 16}));
    EXPECT_EQ(b.datum[20], "15.03.1991");
    EXPECT_EQ(b.datum[21], "14.03.1995");
    EXPECT_EQ(b.datum[22], "15.03.1995");
    EXPECT_EQ(b.datum[23], "30.09.1997");
    EXPECT_TRUE(zeitraumeingeben(b, 0, "01.01.1992", "31.12.1993").meldung.empty());
    EXPECT_TRUE(zeitraumeingeben(b, 4, "01.01.1996", "30.06.1996").meldung.empty());
    EXPECT_EQ(b.rahmen1.werte[1], (Dauer{2, 0, 0}));
    EXPECT_EQ(b.rahmen1.werte[6], (Dauer{2, 0, 0}));
    EXPECT_EQ(b.rahmen1.werte[7], (Dauer{0, 6, 0}));
    EXPECT_EQ(b.rahmen2.werte[1], (Dauer{0, 6, 0}));
    EXPECT_EQ(b.rahmen2.werte[6], (Dauer{2, 0, 16}));
    EXPECT_EQ(b.rahmen2.werte[7], (Dauer{1, 0, 8}));
    EXPECT_EQ(b.hinausschiebung, (Dauer{1, 6, 8}));
    EXPECT_EQ(b.datum[19], "01.09.1982");

    // A 13/A 14 (Abs. 2 Satz 2: the 35th birthday), born 10.07.1962, appointed 01.02.2000: from
    // 10.07.1997 to 31.01.2000 is 2 years 6 months 21 days; half after dropping the odd day: 920 / 2 =
    // 460 days = 1 year 3 months 10 days; start 01.07.1983 + 15 months.
    Dienstaltersblatt a13 = blattmit("10.07.1962", "01.02.2000", Eingangsamt::a13a14);
    EXPECT_EQ(a13.überschreitung, (Dauer{2, 6, 21}));
    EXPECT_FALSE(a13.rahmen1.sichtbar);
    EXPECT_TRUE(a13.rahmen2.sichtbar);
    EXPECT_EQ(a13.rahmen2.werte[7], (Dauer{1, 3, 10}));
    EXPECT_EQ(a13.datum[1], "01.07.1983");
    EXPECT_EQ(a13.datum[19], "01.10.1984");

    // Professor C 3/C 4 (§ 36: the 40th birthday), born 05.05.1955, appointed 01.06.1996: from
    // 05.05.1995 to 31.05.1996 is 1 year 26 days = 386 days, half 193 = 6 months 13 days;
    // start 01.05.1976 + 6 months.
    Dienstaltersblatt prof = blattmit("05.05.1955", "01.06.1996", Eingangsamt::professor);
    EXPECT_EQ(prof.überschreitung, (Dauer{1, 0, 26}));
    EXPECT_EQ(prof.rahmen2.werte[7], (Dauer{0, 6, 13}));
    EXPECT_EQ(prof.datum[19], "01.11.1976");
}

TEST(Dienstaltersblatt, UeberschreitungZaehltBisZumVortagDerErnennung) {
    // A 13, born 15.03.1962, appointed 14.05.1997: the time from the 35th birthday 15.03.1997 to the
    // day before the appointment, 13.05.1997, is 1 month 29 days (not 2 months). Half: 28 days kept
    // of 58, 29 days, no whole month: the start stays 01.03.1983.
    Dienstaltersblatt b = blattmit("15.03.1962", "14.05.1997", Eingangsamt::a13a14);
    EXPECT_EQ(b.überschreitung, (Dauer{0, 1, 29}));
    EXPECT_EQ(b.rahmen2.werte[7], (Dauer{0, 0, 29}));
    EXPECT_EQ(b.datum[19], "01.03.1983");
}

TEST(Dienstaltersblatt, RahmenJeEingangsamt) {
    struct Fall {
        const char* was;
        const char* geburtstag;
        const char* ernennung;
        Eingangsamt amt;
        Dauer überschreitung;
        bool rahmen1;
        bool rahmen2;
        Dauer anteil2;
    };
    const std::vector<Fall> fälle = {
        {"A 1-12 am 31. Geburtstag: kein Überschreiten",
         "15.03.1960",
         "15.03.1991",
         Eingangsamt::a1bisa12,
         {},
         false,
         false,
         {}},
        {"A 1-12 einen Tag später",
         "15.03.1960",
         "16.03.1991",
         Eingangsamt::a1bisa12,
         {0, 0, 1},
         true,
         false,
         {}},
        {"A 1-12 genau vier Jahre",
         "15.03.1960",
         "15.03.1995",
         Eingangsamt::a1bisa12,
         {4, 0, 0},
         true,
         true,
         {}},
        {"A 13 vor dem 35. Geburtstag: Rahmen 2 mit Nullen",
         "15.03.1960",
         "01.01.1994",
         Eingangsamt::a13a14,
         {},
         false,
         true,
         {}},
        {"C 1/C 2 nach dem 35.",
         "15.03.1960",
         "15.04.1995",
         Eingangsamt::c1c2,
         {0, 1, 0},
         false,
         true,
         {0, 1, 0}},
        {"Richter: Regel 35",
         "15.03.1960",
         "15.04.1995",
         Eingangsamt::richter,
         {0, 1, 0},
         false,
         true,
         {0, 1, 0}},
        {"C 3/C 4 vor dem 40.: Rahmen 2 verborgen",
         "15.03.1960",
         "01.01.1999",
         Eingangsamt::professor,
         {},
         false,
         false,
         {}},
        {"C 3/C 4 am 40.", "15.03.1960", "15.03.2000", Eingangsamt::professor, {}, false, true, {}},
    };
    for (const Fall& f : fälle) {
        const Dienstaltersblatt b = blattmit(f.geburtstag, f.ernennung, f.amt);
        EXPECT_EQ(b.überschreitung, f.überschreitung) << f.was;
        EXPECT_EQ(b.rahmen1.sichtbar, f.rahmen1) << f.was;
        EXPECT_EQ(b.rahmen2.sichtbar, f.rahmen2) << f.was;
        EXPECT_EQ(b.rahmen2.werte[0], f.anteil2) << f.was;
        if (!f.rahmen1 && !f.rahmen2) {
            EXPECT_EQ(b.datum[19], b.datum[1]) << f.was;
        }
    }
}

TEST(Dienstaltersblatt, KuerzereUeberschreitungLaesstNichtsVomRahmen2) {
    Dienstaltersblatt b = blattmit("15.03.1960", "01.10.1997");
    zeitraumeingeben(b, 4, "01.01.1996", "30.06.1996");
    ASSERT_NE(b.rahmen2.werte[7], Dauer{});
    b.datum[2] = "01.10.1993"; // excess now 2 years 6 months 16 days
    datumaktualisieren(b, 2);
    EXPECT_FALSE(b.rahmen2.sichtbar);
    // The second frame's period is still there but longer than its share of 0: no postponement.
    EXPECT_EQ(b.rahmen2.werte[6], Dauer{});
    EXPECT_EQ(b.rahmen2.werte[7], Dauer{});
    EXPECT_EQ(b.hinausschiebung, b.rahmen1.werte[7]);
}

TEST(Dienstaltersblatt, SchalttagsgeburtstagHatJedesJahrEinenGeburtstag) {
    // Born 29.02.1960: the 31st birthday of the common year 1991 is 01.03.1991 (§ 188 Abs. 3 BGB);
    // appointed 01.03.1992: from 01.03.1991 to 29.02.1992 is 1 year: a quarter is 3 months.
    Dienstaltersblatt b = blattmit("29.02.1960", "01.03.1992");
    EXPECT_EQ(b.datum[24], "28.02.1981");
    EXPECT_EQ(b.datum[1], "01.02.1981");
    EXPECT_EQ(b.datum[20], "01.03.1991");
    EXPECT_EQ(b.überschreitung, (Dauer{1, 0, 0}));
    EXPECT_EQ(b.rahmen1.werte[7], (Dauer{0, 3, 0}));
    EXPECT_EQ(b.datum[19], "01.05.1981");
}

TEST(Dienstaltersblatt, Ergebnisdatum) {
    // Half of the time after the 35th birthday (A 13). Start 01.11.1980 put off by 3 months:
    // 01.02.1981; 01.12.1980 put off by 1 year stays in December; a single-digit month keeps its
    // leading zero.
    struct Fall {
        const char* geburtstag;
        const char* ernennung;
        Eingangsamt amt;
        const char* ergebnis;
    };
    const std::vector<Fall> fälle = {
        {"15.11.1959", "15.05.1995", Eingangsamt::a13a14, "01.02.1981"}, // 6 months -> 3
        {"15.12.1959", "15.12.1996", Eingangsamt::a13a14, "01.12.1981"}, // 2 years -> 12 months
        {"15.05.1982", "15.05.2019", Eingangsamt::a13a14, "01.05.2004"}, // 01.05.2003 + 1 year
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(blattmit(f.geburtstag, f.ernennung, f.amt).datum[19], f.ergebnis) << f.geburtstag;
}

TEST(Dienstaltersblatt, DatumVorDemGeburtstagWirdStillGeleert) {
    Dienstaltersblatt b = blattmit("15.03.1960", "01.10.1997");
    b.datum[3] = "01.01.1959";
    const Bdaaktualisierung a = datumaktualisieren(b, 3);
    EXPECT_TRUE(b.datum[3].empty());
    EXPECT_TRUE(a.meldung.empty());
    EXPECT_FALSE(a.speichern);
}

TEST(Dienstaltersblatt, BisdatumOhneVondatumLeertDieZeile) {
    Dienstaltersblatt b = blattmit("15.03.1960", "01.10.1997");
    b.datum[4] = "31.12.1993";
    datumaktualisieren(b, 4);
    EXPECT_TRUE(b.datum[3].empty());
    EXPECT_TRUE(b.datum[4].empty());
    EXPECT_EQ(b.rahmen1.werte[1], Dauer{});
}

TEST(Dienstaltersblatt, LeererGeburtstagLeertAlles) {
    Dienstaltersblatt b = blattmit("15.03.1960", "01.10.1997");
    b.beschreibung[0] = "Studium";
    zeitraumeingeben(b, 0, "01.01.1992", "31.12.1993");
    b.datum[0].clear();
    const Bdaaktualisierung a = datumaktualisieren(b, 0);
    EXPECT_TRUE(a.speichern);
    for (const std::string& d : b.datum)
        EXPECT_TRUE(d.empty());
    EXPECT_TRUE(b.beschreibung[0].empty());
    EXPECT_EQ(b.rahmen1.werte[1], Dauer{});
}

TEST(Dienstaltersblatt, UnsinnigeEingabenStuerzenNicht) {
    Dienstaltersblatt b;
    b.datum[0] = "31.02.1960";
    b.datum[2] = "xx";
    for (int i = -1; i <= 26; ++i)
        datumaktualisieren(b, i);
    EXPECT_TRUE(b.datum[19].empty());
}

struct Pruefall {
    const char* was;
    int zeile;
    const char* von;
    const char* bis;
    const char* meldung; // empty: accepted
    bool zeilebleibt;    // the row's length of before stays
};

TEST(Dienstaltersblatt, PlausibilitaetErsterRahmen) {
    // Span 15.03.1991 to 14.03.1995; row 1 holds 01.01.1992 to 31.12.1993.
    const std::vector<Pruefall> fälle = {
        {"Beginn am ersten Tag der Spanne", 2, "15.03.1991", "31.12.1991", "", false},
        {"einen Tag davor", 2, "14.03.1991", "31.12.1991",
         "Das Datum 14.03.1991 liegt   v o r   der hier zu prüfenden Zeitspanne vom 15.03.1991 bis "
         "14.03.1995.",
         false},
        {"nach der Spanne", 2, "15.03.1995", "01.04.1995",
         "Das Datum 15.03.1995 liegt   n a c h   der hier zu prüfenden Zeitspanne vom 15.03.1991 bis "
         "14.03.1995.",
         false},
        {"in einer verwendeten Zeitspanne", 2, "01.06.1993", "01.07.1994",
         "Das Datum 01.06.1993 liegt in der bereits verwendeten Zeitspanne vom 01.01.1992 bis 31.12.1993",
         false},
        {"falsche Richtung", 2, "01.06.1994", "01.05.1994",
         "Das Datum 01.05.1994 liegt   v o r   dem Datum 01.06.1994 und damit nicht in der richtigen "
         "Zeitrichtung.",
         false},
        {"gleicher Tag", 2, "01.06.1994", "01.06.1994", "", false},
    };
    for (const Pruefall& f : fälle) {
        Dienstaltersblatt b = blattmit("15.03.1960", "01.10.1997");
        zeitraumeingeben(b, 0, "01.01.1992", "31.12.1993");
        const Bdaaktualisierung a = zeitraumeingeben(b, f.zeile, f.von, f.bis);
        EXPECT_EQ(a.meldung, f.meldung) << f.was;
        if (a.meldung.empty()) continue;
        EXPECT_EQ(a.titel, bdameldungstitel);
        EXPECT_TRUE(a.fokus.has_value()) << f.was;
        EXPECT_TRUE(b.datum[static_cast<std::size_t>(*a.fokus)].empty()) << f.was;
        EXPECT_EQ(b.rahmen1.werte[1], (Dauer{2, 0, 0})) << f.was << ": the other row stays";
    }
}

TEST(Dienstaltersblatt, BereichsmeldungSetztDieZeileZurueck) {
    Dienstaltersblatt b = blattmit("15.03.1960", "01.10.1997");
    zeitraumeingeben(b, 1, "01.01.1994", "30.06.1994");
    ASSERT_EQ(b.rahmen1.werte[2], (Dauer{0, 6, 0}));
    b.datum[5] = "01.01.1990";
    EXPECT_NE(datumaktualisieren(b, 5).meldung, "");
    EXPECT_EQ(b.rahmen1.werte[2], Dauer{}) << "range message resets the row";

    zeitraumeingeben(b, 1, "01.01.1994", "30.06.1994");
    zeitraumeingeben(b, 2, "01.01.1995", "31.01.1995");
    b.datum[7] = "01.03.1994";
    EXPECT_NE(datumaktualisieren(b, 7).meldung, "");
    EXPECT_EQ(b.rahmen1.werte[3], (Dauer{0, 1, 0})) << "overlap message leaves the row";
}

TEST(Dienstaltersblatt, ZweiterRahmenPrueftAuchDatumAmGeburtstag) {
    // The first frame lets a date on the birthday pass the span check; the second does not.
    Dienstaltersblatt b = blattmit("15.03.1960", "01.10.1997");
    b.datum[3] = "15.03.1960";
    EXPECT_EQ(datumaktualisieren(b, 3).meldung, "");
    b.datum[11] = "15.03.1960";
    EXPECT_EQ(datumaktualisieren(b, 11).meldung, "Das Datum 15.03.1960 liegt   v o r   der hier zu prüfenden "
                                                 "Zeitspanne vom 15.03.1995 bis 30.09.1997.");
    EXPECT_TRUE(b.datum[11].empty());
}

TEST(Dienstaltersblatt, TagnummernUeber32767Tage) {
    // Born 01.01.1930, appointed 01.01.2020 as a professor: 31.12.2019 lies 32,871 days after the
    // birthday, beyond a 16-bit day number; the period is inside the span and accepted.
    Dienstaltersblatt b = blattmit("01.01.1930", "01.01.2020", Eingangsamt::professor);
    EXPECT_EQ(bdatagnummer(b, 23), 32871);
    EXPECT_EQ(zeitraumeingeben(b, 4, "01.10.2019", "31.12.2019").meldung, "");
    EXPECT_EQ(b.rahmen2.werte[1], (Dauer{0, 3, 0}));
}

TEST(Beschriftungen, NennenDasMassgebendeAlter) {
    EXPECT_TRUE(
        überschreitungstext(Eingangsamt::a1bisa12)
            .starts_with("Am Tag der Ernennung war die Vollendung des    31.    Lebensj. überschritten um"));
    EXPECT_NE(überschreitungstext(Eingangsamt::professor).find("40."), std::string::npos);
    EXPECT_NE(rahmen2überschrift(Eingangsamt::a1bisa12).find("    35.    "), std::string::npos);
    EXPECT_NE(rahmen2überschrift(Eingangsamt::professor).find("    40.    "), std::string::npos);
}

} // namespace

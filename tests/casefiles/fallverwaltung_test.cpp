#include "fallhilfen.h"

#include "basis/dateifehler.h"
#include "casefiles/einstellungssatz.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/fallzuruecksetzen.h"
#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <vector>

using namespace verdanto;
using namespace verdanto::test;
namespace fs = std::filesystem;

namespace {

// A started program with one case; tests change its records and load again.
struct Fallumgebung : Startumgebung {
    Fallumgebung() { EXPECT_TRUE(starten()); }
    fs::path monatsdatei(int m, char ebene = 'I') const {
        return user() / ("G2019" + std::string(1, ebene) + "." + std::to_string(m));
    }
    fs::path stammdatei(char ebene = 'I') const { return monatsdatei(13, ebene); }
    Monatssatz monat(int m, int fall = 1, char ebene = 'I') const {
        return satzausdatei<Monatssatz>(monatsdatei(m, ebene), fall);
    }
    Stammsatz stamm(int fall = 1, char ebene = 'I') const {
        return satzausdatei<Stammsatz>(stammdatei(ebene), fall);
    }
    void holen(int monat, int fall = 1) {
        zustand.stand.aktmonat = monat;
        zustand.stand.fallnummer = fall;
        meldungen.aufrufe.clear();
        fallmonatholen(zustand, dienste);
    }
};

} // namespace

TEST(Fallzurücksetzen, StandardmonatUndStammsatz) {
    Monatsrechnung r;
    r.aktmonatssatz.rechenwerte[0] = 77;
    r.aktmonatssatz.zusatzleistungsmerker[9 - 7] = 5;
    fallzurücksetzen(r, 7);
    const Monatssatz& m = r.aktmonatssatz;
    EXPECT_EQ(m.auswahlelement(4), 25);
    EXPECT_EQ(m.auswahlelement(37), 92);
    EXPECT_EQ(m.auswahlelement(41), 1);
    EXPECT_EQ(m.auswahlelement(3), 0);
    EXPECT_EQ(m.werte[0], 3850000);
    EXPECT_EQ(m.werte[3], 3100000);
    EXPECT_EQ(m.werte[51], 100);
    EXPECT_EQ(m.rechenwerte[0], 77); // unchanged
    EXPECT_EQ(m.lstmarken[16 - 7], 0);
    EXPECT_EQ(m.lstmarken[15 - 7], -1);
    EXPECT_EQ(m.zvkmarken[10 - 7], 0);
    EXPECT_EQ(m.weimarken[19 - 7], 0);
    EXPECT_EQ(m.weimarken[9 - 7], -1);
    EXPECT_EQ(m.brumarken[7 - 7], 1);
    EXPECT_EQ(m.brumarken[18 - 7], 0);
    EXPECT_EQ(m.zusatzleistungsmerker[9 - 7], 5); // lines 9, 10, 15..18 keep theirs
    EXPECT_EQ(m.egoteile[4], -1);
    EXPECT_EQ(m.eigentexte[5], "Sonstiger Bezug lt. Eingabe");
    EXPECT_EQ(m.eigentexte[12], "Reserve");
    EXPECT_EQ(m.zahlungsmerkmale[2], "000000");
    EXPECT_EQ(r.zeilenwerte[2], 3100000);

    const Stammsatz& s = r.aktstammsatz;
    EXPECT_EQ(s.fallname, "Personalfall 7");
    EXPECT_EQ(s.fallnummertext, "7");
    EXPECT_EQ(s.anredecode, "a");
    EXPECT_EQ(s.neufallmarke, "|");
    EXPECT_EQ(s.frei758, 123);
    EXPECT_EQ(s.u2pflicht, -1);
    EXPECT_EQ(s.versorgungsbeginn, 2005);
    EXPECT_EQ(s.versorgungsmonat, 12);
    EXPECT_EQ(s.zuschlagswochenstunden, 40);
    EXPECT_EQ(s.zuschlagswochen, 4);
    EXPECT_EQ(s.text1605, "Einmalzahlung");
    EXPECT_EQ(s.text1640, "Dienststelle lt. Eingabe");
    EXPECT_EQ(s.frei1835, (std::array<std::int16_t, 5>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(s.frei1845[2], '\t');
    EXPECT_EQ(s.frei1845[3], '1');
    EXPECT_EQ(s.frei1845[27], 12);
    EXPECT_EQ(s.frei1845[32], 120);
    EXPECT_EQ(s.frei1845[74], 120);

    // Written and read back, the reset record gives the reset values.
    const Stammsatz zurück = satzlesen<Stammsatz>(satzbilden(s));
    EXPECT_TRUE(satzbilden(zurück) == satzbilden(s));
    EXPECT_EQ(zurück.fallname.substr(0, 14), "Personalfall 7");
}

TEST(Fallmonat, StandardmonatLädtMitSeinenReparaturen) {
    Fallumgebung u;
    u.holen(1);
    const Monatsrechnung& r = u.zustand.rechnung;
    EXPECT_EQ(r.zeilenwerte[0], 3850000);
    EXPECT_EQ(r.zeilenwerte[2], 3100000);
    EXPECT_EQ(r.zeilenwerte[51], 10000); // 100 loads as 10000
    EXPECT_FLOAT_EQ(r.tabellenanteil, 1.0f);
    EXPECT_EQ(r.atzprozent, 83);
    EXPECT_EQ(r.eigentexte[0], "Dienstbezeichnung ..." + std::string(14, ' '));
    EXPECT_TRUE(u.meldungen.aufrufe.empty());
}

// An option the calculation cannot take resets that option alone: the other inputs of the month
// stay, the record as it was lies beside the month file, and the message names field, value and copy.
TEST(Fallmonat, UnzulässigeAuswahlSetztNurIhrFeldZurück) {
    struct Fall {
        std::vector<std::pair<int, int>> auswahl; // line, option
        int wert55;
        std::string titel;
        std::string felder; // as the message lists them
    };
    for (const Fall& f : std::vector<Fall>{
             {{{1, 6}}, 0, "Achtung (51)", "\r- Auswahl 1: 6 (zulässig sind 0 bis 5)"},
             {{{2, 18}}, 0, "Achtung (52)", "\r- Auswahl 2: 18 (zulässig sind 0 bis 17)"},
             {{{3, 23}, {46, 36}},
              0,
              "Achtung (96)",
              "\r- Auswahl 3: 23 (zulässig sind 0 bis 22)\r- Auswahl 46: 36 (zulässig sind 0 bis 35)"},
             {{}, 13, "Achtung (55)", "\r- Auswahl 52: 13 (zulässig sind 0 bis 12)"},
             {{{18, 74}}, 0, "Achtung (68)", "\r- Auswahl 18: 74 (zulässig sind 0 bis 8)"},
             {{{53, -63}},
              0,
              "Achtung (103)",
              "\r- Auswahl 53: 63 (zulässig sind 0 bis 62)"}}) { // absolute value
        Fallumgebung u;
        Monatssatz m = u.monat(5);
        m.werte[monatswert::lohnsteuerwert] = 12345;
        m.auswahlelement(4) = 10;
        m.werte[1] = 1975000;
        for (auto [zeile, wert] : f.auswahl)
            m.auswahlelement(zeile) = static_cast<std::int16_t>(wert);
        m.werte[55] = f.wert55;
        satzindatei(u.monatsdatei(5), 1, m);
        const std::string gelesen = Testordner::inhalt(u.monatsdatei(5));
        Monatssatz anderer = u.monat(8);
        anderer.werte[33] = 999;
        satzindatei(u.monatsdatei(8), 1, anderer);
        const Stammsatz stammvorher = u.stamm();

        u.holen(5);
        ASSERT_EQ(u.meldungen.aufrufe.size(), 1u) << f.titel;
        const fs::path kopie = u.monatsdatei(5).string() + ".Personalfall1.vor-Korrektur";
        const bool eins = f.felder.find("\r", 1) == std::string::npos;
        EXPECT_EQ(u.meldungen.aufrufe[0].titel, f.titel);
        EXPECT_EQ(u.meldungen.aufrufe[0].text,
                  "Der Monat 5 des Personalfalls 1 in der Datei " + pfadzitat(u.monatsdatei(5)) +
                      (eins ? " enthielt einen unzulässigen Wert:" : " enthielt unzulässige Werte:") +
                      f.felder + "\r" + (eins ? "Diese Auswahl wurde" : "Diese Auswahlen wurden") +
                      " auf 0 zurückgesetzt, um einen Programmabsturz zu vermeiden; alle anderen Eingaben "
                      "des Monats bleiben erhalten.\rDer Satz, wie er gelesen wurde, ist in der Datei " +
                      pfadzitat(kopie) + " gesichert.");
        // The copy holds the record byte for byte as it was read.
        EXPECT_TRUE(Testordner::inhalt(kopie) == gelesen.substr(0, Monatssatz::satzlaenge));
        // On file only the refused options changed; the other inputs of the month stay.
        Monatssatz erwartet = m;
        for (auto [zeile, wert] : f.auswahl)
            erwartet.auswahlelement(zeile) = 0;
        if (f.wert55 != 0) {
            erwartet.werte[55] = 0;
            erwartet.auswahlelement(52) = 0;
        }
        EXPECT_TRUE(satzbilden(u.monat(5)) == satzbilden(erwartet)) << f.titel;
        EXPECT_EQ(u.monat(5).werte[monatswert::lohnsteuerwert], 12345);
        EXPECT_EQ(u.zustand.rechnung.zeilenauswahl[4], 10);
        EXPECT_EQ(u.zustand.rechnung.zeilenwerte[1], 1975000);
        EXPECT_EQ(u.monat(8).werte[33], 999);
        EXPECT_TRUE(satzbilden(u.stamm()) == satzbilden(stammvorher));
        EXPECT_EQ(u.zustand.rechnung.zeilenauswahl[20], 4);

        // Loaded again, the month passes; a second finding later keeps the first copy.
        u.holen(5);
        EXPECT_TRUE(u.meldungen.aufrufe.empty());
        m = u.monat(5);
        m.auswahlelement(18) = 9;
        satzindatei(u.monatsdatei(5), 1, m);
        u.holen(5);
        EXPECT_TRUE(fs::exists(kopie.string() + "-2"));
        EXPECT_TRUE(Testordner::inhalt(kopie) == gelesen.substr(0, Monatssatz::satzlaenge));
    }
}

// The store writes no option that a load would refuse: that field keeps what the record held.
TEST(Fallmonat, SpeichernSchreibtKeineUnzulässigeAuswahl) {
    Fallumgebung u;
    u.holen(3);
    Monatsrechnung& r = u.zustand.rechnung;
    r.zeilenauswahl[18] = 5;
    fallmonatspeichern(u.zustand);
    ASSERT_EQ(u.monat(3).auswahlelement(18), 5);
    const int vorher46 = u.monat(3).auswahlelement(46);
    r.zeilenauswahl[18] = 74;
    r.zeilenauswahl[46] = -36;
    r.zeilenauswahl[52] = 13;
    r.zeilenwerte[33] = 4711;
    fallmonatspeichern(u.zustand);
    const Monatssatz s = u.monat(3);
    EXPECT_EQ(s.auswahlelement(18), 5);
    EXPECT_EQ(s.auswahlelement(46), vorher46);
    EXPECT_EQ(s.werte[55], 0);
    EXPECT_EQ(s.werte[33], 4711); // the other values are stored
    u.holen(3);
    EXPECT_TRUE(u.meldungen.aufrufe.empty());
}

// The bounds of the store's test, both signs: an option whose absolute value lies at its line's bound
// is stored as it is (sign and all), one beyond it is not, down to the smallest 16-bit value on a line
// without a bound of its own.
TEST(Fallmonat, SpeichernPrüftDenBetragJederAuswahlAnIhrerGrenze) {
    struct Fall {
        int zeile;
        std::int16_t wert;
        bool gespeichert;
    };
    const Fall fälle[] = {
        {46, 35, true},      {46, -35, true}, {46, 36, false}, {46, -36, false},  {18, 8, true},
        {18, -8, true},      {18, 9, false},  {18, -9, false}, {25, 32767, true}, {25, -32767, true},
        {25, -32768, false}, {1, -5, true},   {1, -6, false},  {53, 62, true},    {53, -63, false},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << "Zeile " << f.zeile << ", Wert " << f.wert);
        Fallumgebung u;
        u.holen(3);
        const std::int16_t vorher = u.monat(3).auswahlelement(f.zeile);
        u.zustand.rechnung.zeilenauswahl[static_cast<std::size_t>(f.zeile)] = f.wert;
        fallmonatspeichern(u.zustand);
        EXPECT_EQ(u.monat(3).auswahlelement(f.zeile), f.gespeichert ? f.wert : vorher);
    }
}

// Every line value reaches its place in the record, from the first to the last: the taxes with the
// multi-year taxes the record keeps beside them, the option of line 52 in place of value 55.
TEST(Fallmonat, SpeichernLegtJedenZeilenwertAnSeinenPlatz) {
    Fallumgebung u;
    u.holen(3);
    Monatsrechnung& r = u.zustand.rechnung;
    for (std::size_t k = 0; k < r.zeilenwerte.size(); ++k)
        r.zeilenwerte[k] = static_cast<std::int32_t>(1000 + 7 * k);
    r.zeilenwerte[54] = r.zeilenwerte[55] = r.zeilenwerte[56] = 0;
    r.steuerkorrekturenenthalten = {};
    fallmonatspeichern(u.zustand);
    const Monatssatz s = u.monat(3);
    for (std::size_t k = 0; k < s.werte.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "Wert " << k);
        EXPECT_EQ(s.werte[k], k == 55 ? r.zeilenauswahl[52] : r.zeilenwerte[k]);
    }
}

TEST(Fallmonat, StilleReparaturen) {
    Fallumgebung u;
    Monatssatz m = u.monat(3);
    m.auswahlelement(25) = 41;
    m.auswahlelement(15) = 3;
    m.werte[51] = 500;
    m.werte[46] = 20000;
    m.werte[52] = 2000000;
    m.dienstalterdatum = "01/04/2015";
    m.atzprozent = 0;
    m.nr63markiert = 5;
    m.zeilenauswahl55 = 9;
    m.zusatzleistungsmerker[1] = 4;
    satzindatei(u.monatsdatei(3), 1, m);
    u.holen(3);
    const Monatsrechnung& r = u.zustand.rechnung;
    EXPECT_TRUE(u.meldungen.aufrufe.empty());
    EXPECT_EQ(r.zeilenauswahl[25], 3);
    EXPECT_EQ(r.zeilenauswahl[15], 3);
    EXPECT_EQ(r.zeilenwerte[51], 10000);
    EXPECT_FLOAT_EQ(r.tabellenanteil, 1.0f);
    EXPECT_EQ(r.zeilenwerte[46], 10000);
    EXPECT_EQ(r.eingabewerte[46], 10000);
    EXPECT_EQ(r.zeilenwerte[52], 0);
    EXPECT_EQ(r.stufendatum, "01.04.2015");
    EXPECT_EQ(r.atzprozent, 83);
    EXPECT_EQ(r.nr63markiert, -1);
    EXPECT_EQ(r.zeilenauswahl[55], 0);
    EXPECT_EQ(r.leispalte[1], 0);

    m.dienstalterdatum = "__.__.____";
    m.atzprozent = 100;
    satzindatei(u.monatsdatei(3), 1, m);
    u.holen(3);
    EXPECT_EQ(u.zustand.rechnung.stufendatum, std::string(10, ' '));
    EXPECT_EQ(u.zustand.rechnung.atzprozent, 100);
}

TEST(Fallmonat, OstgebietUndAtzanteil) {
    for (auto [land, ost] :
         std::vector<std::pair<int, int>>{{4, 1}, {8, 1}, {13, 1}, {17, 1}, {3, 0}, {0, 0}}) {
        Fallumgebung u;
        Monatssatz m = u.monat(1);
        m.auswahlelement(2) = static_cast<std::int16_t>(land);
        m.auswahlelement(22) = 2;
        m.werte[3] = 1550000;
        satzindatei(u.monatsdatei(1), 1, m);
        u.holen(1);
        EXPECT_EQ(u.zustand.rechnung.ostgebiet, ost) << land;
        EXPECT_EQ(u.zustand.rechnung.atzanteil, 16) << land; // 15.5 rounds half to even
    }
}

TEST(Fallmonat, NamenloserStammsatzWirdStillBenanntUndDieMonateBleiben) {
    for (const std::string& name : {std::string(35, ' '), std::string(35, '\0')}) {
        Fallumgebung u;
        Stammsatz s = u.stamm();
        satzindatei(u.stammdatei(), 1, s);
        // Write the name field's bytes directly.
        {
            Satzdatei datei(u.stammdatei(), Stammsatz::satzlaenge, Dateimodus::lesenschreiben);
            Satzpuffer p = datei.lesen(1);
            p.schreibebytes(1535, std::span(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()));
            datei.schreiben(1, p);
        }
        Monatssatz m = u.monat(2);
        m.werte[33] = 4711;
        satzindatei(u.monatsdatei(2), 1, m);
        u.holen(2);
        EXPECT_TRUE(u.meldungen.aufrufe.empty());
        EXPECT_EQ(std::string(trimmen(u.stamm().fallname)), "Neuer Personalfall");
        EXPECT_EQ(u.zustand.stand.fallnamen.at(0), "Neuer Personalfall");
        EXPECT_EQ(u.monat(2).werte[33], 4711);
        EXPECT_EQ(u.zustand.rechnung.zeilenwerte[33], 4711);
    }
}

TEST(Fallmonat, EingegebeneNamenWerdenNieZurückgesetzt) {
    for (const std::string name : {"A Müller", "X", " Y"}) {
        Fallumgebung u;
        Stammsatz s = u.stamm();
        s.fallname = name;
        satzindatei(u.stammdatei(), 1, s);
        u.holen(1);
        EXPECT_EQ(u.stamm().fallname.substr(0, name.size()), name);
    }
}

TEST(Fallmonat, StammsatzReparaturen) {
    Fallumgebung u;
    Stammsatz s = u.stamm();
    s.versorgungsbeginn = 1999;
    s.besitzstände[11 - 8] = 300000;
    s.atzbetrag = -1;
    satzindatei(u.stammdatei(), 1, s);
    u.holen(1);
    EXPECT_EQ(u.zustand.rechnung.aktstammsatz.versorgungsbeginn, 2005);
    const Stammsatz gespeichert = u.stamm();
    EXPECT_EQ(gespeichert.besitzstände[3], 0);
    EXPECT_EQ(gespeichert.atzbetrag, 0);
}

TEST(Fallmonat, SpeichernInDerJahresansichtSchreibtNichts) {
    Fallumgebung u;
    u.holen(4);
    u.zustand.dateien.allesschließen();
    const auto vorher = ordnerinhalt(u.user());
    jahresdateienöffnen(u.zustand.stand, u.zustand.dateien);
    u.zustand.rechnung.zeilenwerte[33] = 55555;
    u.zustand.rechnung.monatsanzeige = 12;
    fallmonatspeichern(u.zustand);
    u.zustand.rechnung.monatsanzeige = 3;
    u.zustand.rechnung.zeilenauswahl[20] = 12;
    fallmonatspeichern(u.zustand);
    u.zustand.dateien.allesschließen();
    EXPECT_TRUE(ordnerinhalt(u.user()) == vorher);
}

TEST(Fallmonat, LadenUndSpeichernOhneRechnungÄndertKeinByte) {
    Fallumgebung u;
    // A month as the calculation leaves it: tax corrections in lines 54..56, an option on line 52
    // and a value on line 55.
    Monatssatz m = u.monat(6);
    m.auswahlelement(20) = 5;
    m.auswahlelement(52) = 7;
    m.werte[55] = 7;
    m.rechenwerte[38] = 250; // value of line 55
    m.werte[54] = 120;
    m.werte[56] = -30;
    m.werte[33] = 45678 + 100 * 120;
    m.werte[35] = 2345 + 100 * 250;
    m.werte[36] = 3456 - 100 * 30;
    m.werte[51] = 10000;
    m.atzprozent = 83;
    m.dienstalterdatum = "01.06.2018";
    m.teilzeitbeträge[0] = 312345;
    m.zusatzleistungen[0] = 412345;
    m.rechenwerte[7] = 412345;
    m.zeilenauswahl55 = 3;
    satzindatei(u.monatsdatei(6), 1, m);
    const std::string vorher = Testordner::inhalt(u.monatsdatei(6));

    u.holen(6);
    EXPECT_EQ(u.zustand.rechnung.zeilenwerte[55], 250);
    EXPECT_EQ(u.zustand.rechnung.zeilenauswahl[52], 7);
    EXPECT_EQ(u.zustand.rechnung.zeilenwerte[33], 45678 + 12000); // loads with the corrections
    fallmonatspeichern(u.zustand);
    EXPECT_EQ(Testordner::inhalt(u.monatsdatei(6)), vorher);
    fallmonatspeichern(u.zustand); // and again
    EXPECT_EQ(Testordner::inhalt(u.monatsdatei(6)), vorher);
}

// Within one operation over a case-year (as the recalculation runs it) the master record changed by a
// month is stored with that month, and every later month finds it; a month that is not stored (its
// calculation stopped) leaves the master record on file as it was, and the next month loads that.
TEST(Fallmonat, StammsatzImFalljahrMitSeinemMonatGespeichert) {
    Fallumgebung u;
    const Stammsatz vorher = u.stamm();
    {
        const Jahresvorgang vorgang(u.zustand.dateien);
        for (int monat = 1; monat <= 12; ++monat) {
            u.holen(monat);
            Stammsatz& s = u.zustand.rechnung.aktstammsatz;
            if (monat >= 8) EXPECT_EQ(s.monatsbeträge[6], 4711) << monat;
            if (monat >= 10) EXPECT_EQ(s.monatsbeträge[8], vorher.monatsbeträge[8]) << monat;
            if (monat == 7) s.monatsbeträge[6] = 4711;
            if (monat == 9) {
                s.monatsbeträge[8] = 815;
                continue;
            }
            fallmonatspeichern(u.zustand);
            if (monat == 7) EXPECT_EQ(u.stamm().monatsbeträge[6], 4711) << "stored with its month";
        }
    }
    EXPECT_EQ(u.stamm().monatsbeträge[6], 4711);
    EXPECT_EQ(u.stamm().monatsbeträge[8], vorher.monatsbeträge[8]);
}

// A case-year loaded and stored month by month without a change writes no case file.
TEST(Fallmonat, FalljahrOhneÄnderungSchreibtNichts) {
    Fallumgebung u;
    const auto falljahr = [&u] {
        const Jahresvorgang vorgang(u.zustand.dateien);
        for (int monat = 1; monat <= 12; ++monat) {
            u.holen(monat);
            fallmonatspeichern(u.zustand);
        }
    };
    // Once, for the repairs a first load of the template months makes in memory.
    falljahr();
    u.zustand.dateien.allesschließen();
    const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    std::vector<fs::path> dateien = {u.stammdatei()};
    for (int monat = 1; monat <= 12; ++monat)
        dateien.push_back(u.monatsdatei(monat));
    for (const fs::path& datei : dateien)
        fs::last_write_time(datei, alt);
    jahresdateienöffnen(u.zustand.stand, u.zustand.dateien);
    falljahr();
    u.zustand.dateien.allesschließen();
    for (const fs::path& datei : dateien)
        EXPECT_EQ(fs::last_write_time(datei), alt) << datei;
}

// The texts of a month travel between the record and the working state whatever their length:
// shorter or longer than the field, with an umlaut (more bytes than characters), after a month whose
// texts had other lengths.
TEST(Fallmonat, TexteJederLängeZwischenSatzUndArbeitsstand) {
    Fallumgebung u;
    u.holen(4);
    Monatsrechnung& r = u.zustand.rechnung;
    r.eigentexte[0] = "Kurz";
    r.eigentexte[1] = std::string(40, 'x');
    r.eigentexte[2] = "Müller";
    r.zeilenschlüssel[0] = "12";
    r.stufendatum = "";
    fallmonatspeichern(u.zustand);
    const Monatssatz gespeichert = u.monat(4);
    EXPECT_EQ(gespeichert.eigentexte[0], "Kurz" + std::string(31, ' '));
    EXPECT_EQ(gespeichert.eigentexte[1], std::string(35, 'x'));
    EXPECT_EQ(gespeichert.eigentexte[2], "Müller" + std::string(29, ' '));
    EXPECT_EQ(gespeichert.zahlungsmerkmale[0], "12    ");
    EXPECT_EQ(gespeichert.dienstalterdatum, std::string(10, ' '));

    // Month 5 as the template left it, loaded over the texts above, and month 4 again.
    const Monatssatz fünf = u.monat(5);
    u.holen(5);
    for (std::size_t e = 0; e < r.eigentexte.size(); ++e)
        EXPECT_EQ(r.eigentexte[e], fünf.eigentexte[e]) << e;
    for (std::size_t j = 0; j < 5; ++j)
        EXPECT_EQ(r.zeilenschlüssel[j], fünf.zahlungsmerkmale[j]) << j;
    u.holen(4);
    EXPECT_EQ(r.eigentexte[0], gespeichert.eigentexte[0]);
    EXPECT_EQ(r.eigentexte[1], gespeichert.eigentexte[1]);
    EXPECT_EQ(r.eigentexte[2], gespeichert.eigentexte[2]);
    EXPECT_EQ(r.zeilenschlüssel[0], "12    ");
    EXPECT_EQ(r.stufendatum, std::string(10, ' '));
}

// The part-time and base amounts are stored as whole units of 32 bits: rounded half to even and
// held at the limits where the record does not hold them yet, left as they are where it does.
TEST(Fallmonat, BeträgeImSatzGerundetUndBegrenzt) {
    Fallumgebung u;
    constexpr std::int64_t e = Waehrung::einheit;
    constexpr std::int64_t höchst = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t tiefst = std::numeric_limits<std::int32_t>::min();
    struct Fall {
        std::int64_t roh;
        std::int32_t erwartet;
    };
    const std::vector<Fall> fälle = {
        {0, 0},
        {e, 1},
        {-e, -1},
        {e / 2, 0},
        {3 * e / 2, 2},
        {-3 * e / 2, -2},
        {5 * e / 2, 2},
        {3 * e / 2 - 1, 1},
        {3 * e / 2 + 1, 2},
        {höchst * e, static_cast<std::int32_t>(höchst)},
        {höchst * e + e / 2, static_cast<std::int32_t>(höchst)}, // rounds to 2^31, held at the limit
        {tiefst * e, static_cast<std::int32_t>(tiefst)},
        {tiefst * e - e / 2, static_cast<std::int32_t>(tiefst)}, // rounds to -2^31 (even)
        {tiefst * e - e, static_cast<std::int32_t>(tiefst)},
        {std::numeric_limits<std::int64_t>::max(), static_cast<std::int32_t>(höchst)},
        {std::numeric_limits<std::int64_t>::min(), static_cast<std::int32_t>(tiefst)},
    };
    for (const Fall& f : fälle) {
        for (const std::int32_t vorher : {std::int32_t{7}, f.erwartet}) {
            SCOPED_TRACE(testing::Message() << f.roh << " vorher " << vorher);
            u.holen(7);
            Monatsrechnung& r = u.zustand.rechnung;
            r.aktmonatssatz.teilzeitbeträge[3] = vorher;
            r.aktmonatssatz.zusatzleistungen[4] = vorher;
            r.teilzeitbeträge[3] = Waehrung::vonroh(f.roh);
            r.basisbeträge[4] = Waehrung::vonroh(f.roh);
            fallmonatspeichern(u.zustand);
            const Monatssatz m = u.monat(7);
            EXPECT_EQ(m.teilzeitbeträge[3], f.erwartet);
            EXPECT_EQ(m.zusatzleistungen[4], f.erwartet);
            EXPECT_EQ(m.rechenwerte[7 + 4], f.erwartet);
        }
    }
}

TEST(Fallmonat, NachDerRechnungKommenDieKorrekturenEinmalHinzu) {
    Fallumgebung u;
    // A month stored without multi-year taxes, given the taxes of a calculation that found some:
    // the record adds them to the tax lines once. (That a calculation of a month loaded with such
    // taxes leaves them out of its tax lines is the calculation's part.)
    u.holen(2);
    Monatsrechnung& r = u.zustand.rechnung;
    r.zeilenwerte[33] = 1000;
    r.zeilenwerte[35] = 50;
    r.zeilenwerte[36] = 80;
    r.zeilenwerte[54] = 2;
    r.zeilenwerte[55] = 3;
    r.zeilenwerte[56] = 4;
    r.zeilenauswahl[52] = 11;
    fallmonatspeichern(u.zustand);
    const Monatssatz m = u.monat(2);
    EXPECT_EQ(m.werte[33], 1200);
    EXPECT_EQ(m.werte[35], 350);
    EXPECT_EQ(m.werte[36], 480);
    EXPECT_EQ(m.werte[55], 11);
    EXPECT_EQ(m.rechenwerte[38], 3);
    u.holen(2);
    EXPECT_EQ(u.zustand.rechnung.zeilenwerte[33], 1200);
    EXPECT_EQ(u.zustand.rechnung.zeilenwerte[55], 3);
    // A typed tax comes back as it was typed.
    EXPECT_EQ(u.zustand.rechnung.eingabewerte[33], 1000);
    EXPECT_EQ(u.zustand.rechnung.eingabewerte[35], 50);
    EXPECT_EQ(u.zustand.rechnung.eingabewerte[36], 80);
}

TEST(Fallmonat, AbgeschnitteneUndUnsinnigeDateien) {
    {
        // A month file cut in the middle of case 1: the bytes there load, the missing end comes
        // from the template, and the user is told which file was cut.
        Fallumgebung u;
        u.zustand.dateien.allesschließen();
        fs::resize_file(u.monatsdatei(1), 700);
        jahresdateienöffnen(u.zustand.stand, u.zustand.dateien);
        u.holen(1);
        ASSERT_EQ(u.meldungen.aufrufe.size(), 1u);
        EXPECT_NE(u.meldungen.letztertext().find("„G2019I.1“ (kürzer als ein Datensatz)"), std::string::npos)
            << u.meldungen.letztertext();
        EXPECT_EQ(u.zustand.rechnung.zeilenwerte[0], 3850000);
        EXPECT_EQ(u.zustand.rechnung.zeilenauswahl[37], 92);
        fallmonatspeichern(u.zustand);
        EXPECT_EQ(fs::file_size(u.monatsdatei(1)), Monatssatz::satzlaenge);
        EXPECT_EQ(u.monat(1).werte[0], 3850000);
    }
    {
        // Garbage in a month: the damaged options are named once and go back to 0, every option
        // left on file is one the calculation can take, and the garbage is kept beside the file.
        Fallumgebung u;
        std::string müll(Monatssatz::satzlaenge, '\0');
        for (std::size_t i = 0; i < müll.size(); ++i)
            müll[i] = static_cast<char>((i * 91 + 7) % 256);
        u.ordner.datei("User001/G2019I.9", müll);
        u.holen(9);
        EXPECT_EQ(u.meldungen.aufrufe.size(), 1u);
        const Monatssatz gelesen = u.monat(9);
        for (int zeile = 1; zeile <= 53; ++zeile)
            if (const auto höchst = auswahlhöchstwert(zeile))
                EXPECT_LE(std::abs(int{gelesen.auswahlelement(zeile)}), *höchst) << zeile;
        EXPECT_EQ(Testordner::inhalt(u.monatsdatei(9).string() + ".Personalfall1.vor-Korrektur"), müll);
    }
    {
        // A master file cut short: the case is taken as never written and named anew.
        Fallumgebung u;
        u.zustand.dateien.allesschließen();
        fs::resize_file(u.stammdatei(), 1000);
        jahresdateienöffnen(u.zustand.stand, u.zustand.dateien);
        u.holen(1);
        EXPECT_EQ(std::string(trimmen(u.stamm().fallname)), "Neuer Personalfall");
    }
    {
        // Garbage in a master record loads without a crash and keeps its name.
        Fallumgebung u;
        std::string müll(Stammsatz::satzlaenge, '\0');
        for (std::size_t i = 0; i < müll.size(); ++i)
            müll[i] = static_cast<char>(1 + (i * 53) % 255);
        u.ordner.datei("User001/G2019I.13", müll);
        u.holen(1);
        EXPECT_GE(u.zustand.rechnung.aktstammsatz.versorgungsbeginn, 2005);
        EXPECT_FALSE(istleer(u.zustand.rechnung.aktstammsatz.fallname));
    }
}

TEST(Fallliste, NamenAusDemStammsatz) {
    Fallumgebung u;
    for (int n = 2; n <= 5; ++n) {
        Stammsatz s = u.stamm();
        s.fallname = "Fall Nummer " + std::to_string(n);
        satzindatei(u.stammdatei(), n, s);
    }
    fallnamenladen(u.zustand, u.dienste);
    EXPECT_EQ(u.zustand.stand.fallanzahl, 5);
    EXPECT_EQ(u.zustand.stand.fallnamen[0], "Personalfall 1");
    EXPECT_EQ(u.zustand.stand.fallnamen[4], "Fall Nummer 5");
    EXPECT_EQ(u.zustand.stand.fallnamen.size(), 206u);
    EXPECT_EQ(satzausdatei<Einstellungssatz>(u.user() / "verdanto19.dim", 1).fälleprojahr[4], 5);
}

TEST(Fallliste, FallwechselLegtHöchstensEinenFallAn) {
    Fallumgebung u;
    fallwechseln(u.zustand, u.dienste, 2);
    fallwechseln(u.zustand, u.dienste, 3);
    u.zustand.stand.aktmonat = 7;
    fallwechseln(u.zustand, u.dienste, 9);
    EXPECT_EQ(u.zustand.stand.fallanzahl, 4);
    EXPECT_EQ(u.zustand.stand.fallnummer, 4);
    EXPECT_EQ(u.zustand.stand.aktmonat, 7); // the month shown before
    EXPECT_EQ(u.zustand.rechnung.zeilenauswahl[20], 6);
    EXPECT_EQ(u.zustand.stand.fallnamen.at(3), "Personalfall 4");
    for (char ebene : {'I', 'P', 'R'}) {
        EXPECT_EQ(satzzahl(u.stammdatei(ebene), Stammsatz::satzlaenge), 4u) << ebene;
        EXPECT_EQ(std::string(trimmen(u.stamm(4, ebene).fallname)), "Personalfall 4");
        EXPECT_EQ(std::string(trimmen(u.stamm(4, ebene).fallnummertext)), "4");
        EXPECT_EQ(satzzahl(u.monatsdatei(12, ebene), Monatssatz::satzlaenge), 4u);
    }
    const auto einstellungen = satzausdatei<Einstellungssatz>(u.user() / "verdanto19.dim", 1);
    EXPECT_EQ(einstellungen.fallnummer, 4);
    EXPECT_EQ(einstellungen.fälleprojahr[4], 4);
    EXPECT_EQ(u.zustand.stand.arbeitsebene, ebeneinfo);
}

TEST(Fallliste, FallwechselInDerJahresansichtFührtZumJanuar) {
    Fallumgebung u;
    fallwechseln(u.zustand, u.dienste, 2);
    u.zustand.stand.aktmonat = 13;
    fallwechseln(u.zustand, u.dienste, 1);
    EXPECT_EQ(u.zustand.stand.aktmonat, 1);
    EXPECT_EQ(u.zustand.stand.fallnummer, 1);
}

TEST(Fallliste, NeuerFallWirdOhneFremdeÄnderungBerechnet) {
    Fallumgebung u;
    u.zustand.rechnung.änderung.änderungscode = 137; // left over from an input in case 1
    u.rechner.änderungscodes.clear();
    fallwechseln(u.zustand, u.dienste, 2);
    EXPECT_EQ(u.rechner.änderungscodes, (std::vector<int>{0, 0, 0}));
}

TEST(Fallliste, FallanlegenMitFallanzahlNullUndLeererVorlage) {
    Fallumgebung u;
    u.zustand.dateien.allesschließen();
    fs::resize_file(u.user() / "verdanto19.vaa", 0);
    jahresdateienöffnen(u.zustand.stand, u.zustand.dateien);
    u.zustand.stand.fallanzahl = 0;
    fallanlegen(u.zustand, u.dienste);
    EXPECT_EQ(u.zustand.stand.fallanzahl, 1);
    EXPECT_EQ(fs::file_size(u.user() / "verdanto19.vaa"), Monatssatz::satzlaenge);
    EXPECT_EQ(std::string(trimmen(u.stamm(1, 'R').fallname)), "Personalfall 1");
}

// A new case's year follows the state it starts with: a civil servant of the federal service has
// every month marked for the federal special-payment law in all three layers; the default case (an
// employee) has no marks.
TEST(Fallliste, NeuerFallMarkiertSeinJahrNachDemLand) {
    Fallumgebung u;
    Monatssatz vorlage = satzholen<Monatssatz>(u.zustand.dateien.monatsvorlagedatei(), 1);
    ASSERT_GE(vorlage.auswahlelement(4), 8);
    u.zustand.stand.fallanzahl = 2;
    fallanlegen(u.zustand, u.dienste);
    for (const auto& merker : u.stamm(2).monatsmerker)
        EXPECT_NE(merker, "j");

    vorlage.auswahlelement(4) = 0;
    vorlage.auswahlelement(2) = 3;
    satzablegen(u.zustand.dateien.monatsvorlagedatei(), 1, vorlage);
    u.zustand.stand.fallanzahl = 3;
    fallanlegen(u.zustand, u.dienste);
    for (const char ebene : {'I', 'P', 'R'})
        for (const auto& merker : u.stamm(3, ebene).monatsmerker)
            EXPECT_EQ(merker, "j") << ebene;
}

TEST(Fallliste, FallnummernfeldHatDreiStellen) {
    Fallumgebung u;
    u.zustand.stand.fallanzahl = 1234;
    fallanlegen(u.zustand, u.dienste);
    const Stammsatz s = u.stamm(1234);
    EXPECT_EQ(s.fallnummertext, "123");
    EXPECT_EQ(std::string(trimmen(s.fallname)), "Personalfall 1234");
}

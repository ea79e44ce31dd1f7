// The lookup as a whole: what it leaves alone, what it never touches, and bad input.

#include "nachschlagtest.h"

#include <algorithm>
#include <map>
#include <random>

using namespace verdanto;
using namespace verdanto::test;

namespace {

// Every file below a folder with its contents.
std::map<std::filesystem::path, std::string> ordnerinhalt(const std::filesystem::path& ordner) {
    std::map<std::filesystem::path, std::string> inhalt;
    for (const auto& eintrag : std::filesystem::recursive_directory_iterator(ordner))
        if (eintrag.is_regular_file()) inhalt[eintrag.path()] = Testordner::inhalt(eintrag.path());
    return inhalt;
}

class Tarifnachschlagen : public Nachschlagtest {};

TEST_F(Tarifnachschlagen, VerhaeltnisseOhneTabelleAendernNichts) {
    for (const int r : {25, 26, 27}) {
        fall(3, r, 2, 2);
        for (int i = 7; i <= 15; ++i) {
            ZW(i, 1000 + i);
            EW(i, 2000 + i);
        }
        Z(9, 3);
        stand.tarifzeilennummer = 4711;
        stand.stufenbetragmanuell = 1;
        const auto vorher = mr.zeilenwerte;
        const auto eingaben = mr.eingabewerte;
        nachschlagen();
        EXPECT_EQ(mr.zeilenwerte, vorher) << r;
        EXPECT_EQ(mr.eingabewerte, eingaben) << r;
        EXPECT_EQ(stand.tarifzeilennummer, 4711) << r;
        EXPECT_EQ(stand.stufenbetragmanuell, 0) << r;
    }
}

TEST_F(Tarifnachschlagen, MitOffenemZuschlagsfensterNurZeile7UndZulagen) {
    fall(0, 0, 0, 3);
    Z(8, 0);
    Z(9, 0);
    Z(12, 5);
    ZW(8, 888);
    ZW(9, 999);
    mr.tabellenanteil = 0.5f;
    angaben.zuschlägefensteroffen = true;
    nachschlagen();
    EXPECT_EQ(ZW(7), tw(1, 3)); // without the table share
    EXPECT_EQ(ZW(8), 888);
    EXPECT_EQ(ZW(9), 999);
    EXPECT_EQ(ZW(12), 5002); // 10005 x 0.5 = 5002.5
    EXPECT_EQ(stand.tarifwerte, (Jahresdateisatz(ordner.pfad(), 2019).tarife().zeile(1, 1)));
}

TEST_F(Tarifnachschlagen, GrundgehaltOhneTabellenwertWirdVermerkt) {
    // Month files of one row only: every other row of the case reads as a row without amounts.
    tarifjahrschreiben(ordner.pfad(), 2019, zeilenbetrag, {1}, 1);
    struct Fall {
        const char* was;
        int bereich, r, g, s;
        bool vermerkt;
    };
    const Fall fälle[] = {
        {"row 1 holds amounts", 0, 0, 0, 3, false},
        {"civil servant, own row empty", 3, 0, 9, 2, true},
        {"employee, own row empty", 3, 10, 3, 2, true},
        {"relation 7 keeps the entered base pay", 3, 7, 3, 2, false},
        {"relation 20 step 5 takes the entered amount", 3, 20, 3, 5, false},
        {"relation 25 has no table", 3, 25, 3, 2, false},
    };
    for (const Fall& f : fälle) {
        mr = Monatsrechnung{};
        stand = Tarifstand{};
        stand.lücken = {{7, 9}}; // a stale gap must not survive the lookup
        fall(f.bereich, f.r, f.g, f.s);
        EW(7, 0);
        const Jahresdateisatz jahr(ordner.pfad(), 2019);
        tarifnachschlagen(mr, stand, jahr.tarife(), angaben);
        const bool vermerkt = std::count(stand.lücken.begin(), stand.lücken.end(), Tariflücke{7, f.s}) == 1;
        EXPECT_EQ(vermerkt, f.vermerkt) << f.was;
        if (f.vermerkt) {
            EXPECT_EQ(ZW(7), 0) << f.was;
        }
    }
}

// A group that begins at a later step (Bavaria's A 12 at step 4 from 2020, Entgeltgruppe 1 at step 2):
// a step before its first one is a step the group does not have, noted as such; a step after the
// last one of the row is still an amount the tables lack; the row's steps themselves are no gap.
TEST_F(Tarifnachschlagen, StufeVorDemGruppenbeginnGibtEsNicht) {
    tarifjahrschreiben(ordner.pfad(), 2019, [](int monat, std::int64_t zeile, int spalte) {
        return spalte < 3 || (spalte >= 8 && spalte < 15) ? 0 : zeilenbetrag(monat, zeile, spalte);
    });
    struct Fall {
        int r, s;
        std::vector<Tariflücke> lücken;
    };
    const Fall fälle[] = {
        {0, 0, {{7, 0, true}}},  {0, 2, {{7, 2, true}}},  {0, 3, {}},  {0, 7, {}},
        {0, 8, {{7, 8, false}}}, {12, 1, {{7, 1, true}}}, {12, 4, {}},
    };
    for (const Fall& f : fälle) {
        mr = Monatsrechnung{};
        stand = Tarifstand{};
        fall(1, f.r, 14, f.s);
        EW(7, 0);
        angaben.stufenanzahl = 11;
        const Jahresdateisatz jahr(ordner.pfad(), 2019);
        tarifnachschlagen(mr, stand, jahr.tarife(), angaben);
        EXPECT_EQ(stand.lücken, f.lücken) << "relation " << f.r << " Stufe " << f.s;
    }
}

TEST(Tarifzeile, StufeVorGruppenbeginn) {
    Tarifzeilenwerte zeile{};
    EXPECT_FALSE(stufevorgruppenbeginn(zeile, 0)) << "a row without amounts is no table";
    zeile[3] = 100;
    zeile[16] = 5; // a family allowance is no step
    for (int spalte = -1; spalte <= 16; ++spalte)
        EXPECT_EQ(stufevorgruppenbeginn(zeile, spalte), spalte >= 0 && spalte < 3) << spalte;
    zeile[3] = 0;
    EXPECT_FALSE(stufevorgruppenbeginn(zeile, 2)) << "only the family allowance is left";
    zeile[0] = 100;
    EXPECT_FALSE(stufevorgruppenbeginn(zeile, 0));
}

// A row that holds amounts but none in the case's step (a cell its source does not give, like E 2
// step 6 of a table that stops at step 5): the base pay of 0 is noted as well.
TEST_F(Tarifnachschlagen, LeereStufeEinerGefuelltenZeileWirdVermerkt) {
    tarifjahrschreiben(ordner.pfad(), 2019, [](int monat, std::int64_t zeile, int spalte) {
        return spalte == 5 ? 0 : zeilenbetrag(monat, zeile, spalte);
    });
    for (const auto& [s, vermerkt] : {std::pair{5, true}, std::pair{4, false}}) {
        mr = Monatsrechnung{};
        stand = Tarifstand{};
        fall(9, 12, 13, s);
        EW(7, 0);
        const Jahresdateisatz jahr(ordner.pfad(), 2019);
        tarifnachschlagen(mr, stand, jahr.tarife(), angaben);
        EXPECT_EQ(stand.lücken == (std::vector<Tariflücke>{{7, s}}), vermerkt) << "Stufe " << s;
        EXPECT_EQ(ZW(7) == 0, vermerkt) << "Stufe " << s;
    }
}

TEST_F(Tarifnachschlagen, LiestDenMonatDesFalls) {
    tarifjahrschreiben(ordner.pfad(), 2019, monatsbetrag, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 500);
    for (int m = 0; m < 12; ++m) {
        fall(0, 0, 0, 3, 2019, m);
        nachschlagen();
        EXPECT_EQ(ZW(7), monatsbetrag(m + 1, 1, 3)) << m;
        EXPECT_EQ(stand.tarifdateinummer, 41 + m);
    }
}

TEST_F(Tarifnachschlagen, FehlenderSpaetererMonatGibtNullbetraege) {
    tarifmonatschreiben(ordner.pfad(), 2019, 1);
    fall(0, 0, 0, 3, 2019, 4);
    ZW(7, 5555);
    const Jahresdateisatz jahr(ordner.pfad(), 2019);
    tarifnachschlagen(mr, stand, jahr.tarife(), angaben);
    EXPECT_EQ(ZW(7), 0);
    EXPECT_EQ(ZW(8), 0);
    EXPECT_FALSE(std::filesystem::exists(tarifpfad(ordner.pfad(), 2019, 5)));
}

TEST_F(Tarifnachschlagen, OhneTarifdateienNullbetraegeUndKeineDatei) {
    fall(0, 10, 3, 2);
    ZW(7, 5555);
    const Jahresdateisatz jahr(ordner.pfad(), 2019);
    ASSERT_TRUE(jahr.tarife().tarifdateifehlt());
    tarifnachschlagen(mr, stand, jahr.tarife(), angaben);
    EXPECT_EQ(ZW(7), 0);
    EXPECT_FALSE(std::filesystem::exists(ordner / "Tarife"));
}

TEST_F(Tarifnachschlagen, SchreibtUndErzeugtKeineDatei) {
    tarifjahrschreiben(ordner.pfad(), 2019, zeilenbetrag, {1, 3});
    const Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto vorher = ordnerinhalt(ordner.pfad());
    for (int m = 0; m < 12; ++m)
        for (const int r : {0, 8, 10, 14, 15, 22, 30}) {
            fall(3, r, 2, 3, 2019, m);
            Z(8, 1);
            Z(12, 30);
            Z(13, 63);
            Z(14, 95);
            tarifnachschlagen(mr, stand, jahr.tarife(), angaben);
        }
    EXPECT_EQ(ordnerinhalt(ordner.pfad()), vorher);
}

TEST_F(Tarifnachschlagen, UnsinnigeOptionenUndWerteOhneAbsturz) {
    // Tariff files of random bytes, options and amounts over their whole ranges: the lookup must
    // neither crash nor read beside its arrays (the sanitizers watch), and no file changes.
    std::mt19937 zufall(20190101);
    std::string müll(855360 + 50, '\0');
    for (auto& b : müll)
        b = static_cast<char>(zufall());
    ordner.datei("Tarife/20191.ttt", müll);
    ordner.datei("Tarife/20192.ttt", müll.substr(0, 1000));
    const Jahresdateisatz jahr(ordner.pfad(), 2019);
    const auto vorher = ordnerinhalt(ordner / "Tarife");

    std::uniform_int_distribution<int> option(-32768, 32767);
    std::uniform_int_distribution<int> klein(-3, 40);
    std::uniform_int_distribution<std::int32_t> betrag(std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
    for (int k = 0; k < 3000; ++k) {
        Monatsrechnung rechnung;
        for (auto& z : rechnung.zeilenauswahl)
            z = static_cast<std::int16_t>(k % 2 ? option(zufall) : klein(zufall));
        rechnung.zeilenauswahl[20] = static_cast<std::int16_t>(k % 3 ? zufall() % 2 : klein(zufall));
        for (auto& w : rechnung.zeilenwerte)
            w = betrag(zufall);
        for (auto& w : rechnung.eingabewerte)
            w = betrag(zufall);
        for (auto& b : rechnung.aktstammsatz.besitzstände)
            b = betrag(zufall);
        for (auto& w : rechnung.weispalte)
            w = static_cast<std::int16_t>(zufall() % 2);
        rechnung.kinderkennung = betrag(zufall);
        rechnung.tabellenanteil = (k % 5 == 0) ? std::numeric_limits<float>::infinity()
                                               : static_cast<float>(zufall() % 40000) / 10000.0f;
        rechnung.stufendatum = std::to_string(zufall());
        Tarifangaben a;
        a.arbeitsjahr = 2005 + static_cast<int>(zufall() % 20);
        a.stufenanzahl = klein(zufall);
        a.faktoren.beamtenfaktor = Waehrung::vonroh(static_cast<std::int64_t>(zufall()) - (1LL << 31));
        a.faktoren.tariffaktor = Waehrung::vonroh(static_cast<std::int64_t>(zufall()));
        a.faktoren.beamtenfaktormonat = klein(zufall);
        a.zuschlägefensteroffen = k % 7 == 0;
        Tarifstand s;
        s.tarifzeilennummer = static_cast<std::int64_t>(zufall());
        tarifnachschlagen(rechnung, s, jahr.tarife(), a);
    }
    EXPECT_EQ(ordnerinhalt(ordner / "Tarife"), vorher);
}

TEST_F(Tarifnachschlagen, GrosseBetraegeLaufenNichtUeber) {
    fall(0, 0, 0, 3);
    spalten(1, {{3, std::numeric_limits<std::int32_t>::max()},
                {15, std::numeric_limits<std::int32_t>::max()},
                {16, std::numeric_limits<std::int32_t>::max()},
                {25, std::numeric_limits<std::int32_t>::max()}});
    Z(8, 1);
    Z(12, 30);
    Z(11, 14);
    ZW(60, std::numeric_limits<std::int32_t>::max());
    angaben.faktoren.beamtenfaktor = Waehrung::vonganz(2);
    nachschlagen();
    EXPECT_EQ(ZW(7), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ZW(8), std::numeric_limits<std::int32_t>::max());
}

} // namespace

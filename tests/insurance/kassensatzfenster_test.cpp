// The insurer-rates window as data, on the year parameters of a started user area: a typed rate goes
// from its month to December into the table and the year record, a refused one changes no byte, the
// defaults equal a fresh year, closing after a change offers the recalculation once.

#include "insurance/kassensatzfenster.h"

#include "basis/dateien.h"
#include "calc/rechenfall.h"
#include "casefiles/dateipfade.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/jahresvorgaben.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace verdanto {
namespace {

std::string bytes(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

std::vector<std::string> kassennamen() {
    std::vector<std::string> namen;
    for (int f = 0; f < 36; ++f)
        namen.push_back("Kasse " + std::to_string(f) + std::string(20, ' '));
    return namen;
}

class Kassensatzfenstertest : public ::testing::Test {
protected:
    Kassensatzfenster fenster(int kasse) {
        return Kassensatzfenster(
            {fall.zustand.parameter, fall.meldungen, fall.zustand.stand.arbeitsjahr, kassennamen(),
             [this] {
                 if (speicherfehler) throw std::runtime_error("Datenträger voll");
                 jahresparameterspeichern(fall.zustand.stand, fall.zustand.dateien, fall.zustand.parameter);
             },
             [this] { ++neuberechnungen; }},
            kasse);
    }
    std::filesystem::path parameterdatei() {
        return dateisuchen(fall.zustand.stand.userpfad(), dateiname::jahresparameter);
    }
    // The value of plane, month and fund in the stored record of the working year.
    std::int16_t gespeichert(int ebene, int monat, int kasse) {
        const auto v = satzholen<Vorgabensatz>(fall.zustand.dateien.vorgaben(),
                                               jahressatznummer(fall.zustand.stand.arbeitsjahr));
        return v.kassensätze.at(Vorgabensatz::kassenindex(kasse, monat, ebene));
    }
    std::int64_t imspeicher(int ebene, int monat, int kasse) {
        return fall.zustand.parameter.kassensatz(ebene, monat, kasse).roh() / Waehrung::einheit;
    }

    test::Rechenfall fall;
    int neuberechnungen = 0;
    bool speicherfehler = false;
};

TEST_F(Kassensatzfenstertest, SatzGiltVomMonatBisDezemberInTabelleUndSatz) {
    ASSERT_EQ(fall.zustand.stand.arbeitsjahr, 2019);
    Kassensatzfenster k = fenster(3);
    EXPECT_EQ(k.zelle(Satzspalte::allgemein, 3), "14,60");
    EXPECT_TRUE(k.eingeben(Satzspalte::allgemein, 3, "15.57")); // down to the 0,1 % step
    for (int monat = 0; monat < 12; ++monat) {
        const std::int64_t soll = monat < 3 ? 1460 : 1550;
        EXPECT_EQ(imspeicher(0, monat, 3), soll) << monat;
        EXPECT_EQ(gespeichert(0, monat, 3), soll) << monat;
        EXPECT_EQ(k.zelle(Satzspalte::allgemein, monat), monat < 3 ? "14,60" : "15,5") << monat;
    }
    EXPECT_EQ(imspeicher(0, 5, 4), 1460); // other funds keep theirs
    EXPECT_TRUE(k.eingeben(Satzspalte::allgemein, 3, "14.65"));
    EXPECT_EQ(gespeichert(0, 11, 3), 1460);
    EXPECT_EQ(k.zelle(Satzspalte::allgemein, 11), "14,6");
    EXPECT_TRUE(k.geändert());
    EXPECT_TRUE(fall.meldungen.aufrufe.empty());
}

TEST_F(Kassensatzfenstertest, UmlagenUndZusatzbeitragOhneRundungAufZehntel) {
    Kassensatzfenster k = fenster(3);
    int zeichen = ',';
    ASSERT_EQ(Kassensatzfenster::taste(zeichen), Tastenwirkung::durchlassen);
    EXPECT_EQ(zeichen, '.');
    EXPECT_TRUE(k.eingeben(Satzspalte::u1, 0, "0.25"));
    EXPECT_EQ(k.zelle(Satzspalte::u1, 0), "0,25");
    EXPECT_TRUE(k.eingeben(Satzspalte::u2, 6, "0.57"));
    EXPECT_TRUE(k.eingeben(Satzspalte::zusatz, 9, "1.15"));
    EXPECT_TRUE(k.eingeben(Satzspalte::ermäßigt, 1, "11"));
    EXPECT_EQ(k.zelle(Satzspalte::ermäßigt, 1), "11");
    EXPECT_EQ(gespeichert(1, 0, 3), 25);
    EXPECT_EQ(gespeichert(2, 5, 3), 59);
    EXPECT_EQ(gespeichert(2, 6, 3), 57);
    EXPECT_EQ(gespeichert(4, 9, 3), 115);
    EXPECT_EQ(gespeichert(3, 1, 3), 1100);

    // A U1 of 25 survives the store and the reload byte for byte.
    const std::string vorher = bytes(parameterdatei());
    jahresparameterladen(fall.zustand.stand, fall.zustand.dateien, fall.zustand.parameter);
    EXPECT_EQ(imspeicher(1, 11, 3), 25);
    jahresparameterspeichern(fall.zustand.stand, fall.zustand.dateien, fall.zustand.parameter);
    EXPECT_EQ(bytes(parameterdatei()), vorher);
}

TEST_F(Kassensatzfenstertest, WerteAusserhalbDesBereichsAendernKeinByte) {
    struct Fall {
        Satzspalte spalte;
        std::string text;
        std::string bereich;
    };
    const std::string allgemein = "von 11,00 bis 16,90 %";
    const std::string umlage = "von 0,00 bis 10,00 %";
    const Fall fälle[] = {
        {Satzspalte::allgemein, "9", allgemein},
        {Satzspalte::allgemein, "17", allgemein},
        {Satzspalte::allgemein, "16.95", allgemein},
        {Satzspalte::allgemein, "abc", allgemein},
        {Satzspalte::ermäßigt, "10.99", allgemein},
        {Satzspalte::u1, "12", umlage},
        {Satzspalte::u2, "12", umlage},
        {Satzspalte::u1, "1.2.3", umlage},
        {Satzspalte::u2, "10.01", umlage},
        {Satzspalte::zusatz, "17", "von 0,00 bis 16,90 %"},
    };
    Kassensatzfenster k = fenster(5);
    const std::string datei = bytes(parameterdatei());
    const auto tabelle = fall.zustand.parameter.kassensätze;
    for (const Fall& f : fälle) {
        fall.meldungen.aufrufe.clear();
        EXPECT_FALSE(k.eingeben(f.spalte, 4, f.text)) << f.text;
        ASSERT_EQ(fall.meldungen.aufrufe.size(), 1u) << f.text;
        const auto& m = fall.meldungen.aufrufe[0];
        EXPECT_EQ(m.titel, "Korrektor");
        EXPECT_EQ(m.symbol, Symbol::ausruf);
        EXPECT_EQ(m.text, "Ihre Eingabe lag außerhalb des Bereichs " + f.bereich +
                              ". Der bisherige Satz bleibt unverändert.");
        EXPECT_EQ(k.zelle(f.spalte, 4),
                  Kassensatzfenster(
                      {fall.zustand.parameter, fall.meldungen, 2019, kassennamen(), nullptr, nullptr}, 5)
                      .zelle(f.spalte, 4))
            << f.text;
    }
    EXPECT_EQ(bytes(parameterdatei()), datei);
    EXPECT_TRUE(fall.zustand.parameter.kassensätze == tabelle);
    EXPECT_FALSE(k.geändert());
    EXPECT_EQ(k.zelle(Satzspalte::u1, 4), "3,60");

    // An empty box stores nothing and shows the rate again, without a message.
    fall.meldungen.aufrufe.clear();
    for (auto spalte : {Satzspalte::allgemein, Satzspalte::u1, Satzspalte::u2, Satzspalte::zusatz}) {
        EXPECT_FALSE(k.eingeben(spalte, 2, ""));
        EXPECT_NE(k.zelle(spalte, 2), "0");
    }
    EXPECT_TRUE(fall.meldungen.aufrufe.empty());
    EXPECT_EQ(bytes(parameterdatei()), datei);
}

TEST_F(Kassensatzfenstertest, SpeicherfehlerLaesstDieTabelleUnveraendert) {
    Kassensatzfenster k = fenster(3);
    const auto tabelle = fall.zustand.parameter.kassensätze;
    speicherfehler = true;
    EXPECT_FALSE(k.eingeben(Satzspalte::u1, 0, "3"));
    EXPECT_TRUE(fall.zustand.parameter.kassensätze == tabelle);
    EXPECT_EQ(k.zelle(Satzspalte::u1, 0), "2,50");
    EXPECT_FALSE(k.geändert());
    ASSERT_EQ(fall.meldungen.aufrufe.size(), 1u);
    EXPECT_NE(fall.meldungen.aufrufe[0].text.find("Datenträger voll"), std::string::npos);
    k.vorgaben();
    EXPECT_TRUE(fall.zustand.parameter.kassensätze == tabelle);
    EXPECT_FALSE(k.geändert());
}

TEST_F(Kassensatzfenstertest, VorgabenGleichenEinemFrischenJahr) {
    Kassensatzfenster k = fenster(7);
    ASSERT_TRUE(k.eingeben(Satzspalte::u1, 0, "5"));
    ASSERT_TRUE(k.eingeben(Satzspalte::allgemein, 6, "16.9"));
    k.kassewählen(34);
    ASSERT_TRUE(k.eingeben(Satzspalte::u2, 11, "0.1"));
    Jahresparameter frisch;
    kassensätzevorgeben(frisch, 2019);
    k.vorgaben();
    for (int e = 0; e < 5; ++e)
        for (int m = 0; m < 12; ++m)
            for (int f = 0; f < 35; ++f) {
                ASSERT_EQ(fall.zustand.parameter.kassensatz(e, m, f), frisch.kassensatz(e, m, f))
                    << e << m << f;
                ASSERT_EQ(gespeichert(e, m, f), frisch.kassensatz(e, m, f).roh() / Waehrung::einheit);
            }
    EXPECT_EQ(k.zelle(Satzspalte::u2, 11), "0,19"); // the mini-job fund from June 2019
    EXPECT_EQ(k.zelle(Satzspalte::u1, 11), "0,90");
    EXPECT_TRUE(k.geändert());
}

TEST_F(Kassensatzfenstertest, SchliessenRechnetNurNachEinerAenderungNeu) {
    {
        Kassensatzfenster k = fenster(3);
        k.kassewählen(9);
        EXPECT_FALSE(k.eingeben(Satzspalte::u1, 0, "99"));
        k.schließen();
        EXPECT_EQ(neuberechnungen, 0);
    }
    Kassensatzfenster k = fenster(3);
    ASSERT_TRUE(k.eingeben(Satzspalte::u1, 0, "2"));
    k.schließen();
    k.schließen(); // a second close path after the first does not ask again
    EXPECT_EQ(neuberechnungen, 1);
    Kassensatzfenster v = fenster(3);
    v.vorgaben();
    v.schließen();
    EXPECT_EQ(neuberechnungen, 2);
}

TEST_F(Kassensatzfenstertest, KassenlisteLinksUndInsolvenzgeldumlage) {
    Kassensatzfenster k = fenster(35);
    EXPECT_EQ(k.kasse(), 32); // the rate typed on line 37 has no rates of its own
    const auto einträge = k.kasseneinträge();
    ASSERT_EQ(einträge.size(), 35u);
    EXPECT_EQ(einträge[0], "Kasse 0  (Text 4921)");
    EXPECT_EQ(einträge[34], "Kasse 34  (Text 4955)");
    EXPECT_EQ(fenster(-1).kasse(), 32);
    EXPECT_EQ(fenster(5).kasse(), 5);
    EXPECT_EQ(k.insolvenztext(), "0,060");

    const std::pair<int, int> links[] = {{0, 680},  {17, 680}, {18, 713}, {19, 720}, {20, 722},
                                         {21, 723}, {22, 680}, {33, 680}, {34, 728}};
    for (const auto& [kasse, satz] : links) {
        k.kassewählen(kasse);
        EXPECT_EQ(k.internetlink(), (Linkanfrage{"000", "", satz})) << kasse;
    }
    k.kassewählen(35); // not a fund of the list
    EXPECT_EQ(k.kasse(), 34);
    EXPECT_EQ(Kassensatzfenster::infolink(), (Linkanfrage{"310", "I/Insolvenzgeldumlage", 0}));
    EXPECT_EQ(Kassensatzfenster::hilfelink(), (Linkanfrage{"111", "50", 0}));
}

TEST(Kassensatztasten, FilterDerRatenfelder) {
    struct Fall {
        int zeichen;
        Tastenwirkung wirkung;
        int danach;
    };
    const Fall fälle[] = {
        {'0', Tastenwirkung::durchlassen, '0'}, {'9', Tastenwirkung::durchlassen, '9'},
        {'.', Tastenwirkung::durchlassen, '.'}, {',', Tastenwirkung::durchlassen, '.'},
        {13, Tastenwirkung::speichern, 13},     {8, Tastenwirkung::verwerfen, 8},
        {'a', Tastenwirkung::verwerfen, 'a'},   {'-', Tastenwirkung::verwerfen, '-'},
        {' ', Tastenwirkung::verwerfen, ' '},   {0x20AC, Tastenwirkung::durchlassen, 0x20AC},
    };
    for (const Fall& f : fälle) {
        int zeichen = f.zeichen;
        EXPECT_EQ(Kassensatzfenster::taste(zeichen), f.wirkung) << f.zeichen;
        EXPECT_EQ(zeichen, f.danach);
    }
}

} // namespace
} // namespace verdanto

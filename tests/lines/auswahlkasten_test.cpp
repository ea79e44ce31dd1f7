#include "basis/dienste.h"
#include "lines/auswahlkasten.h"
#include "lines/auswahlkastentexte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace verdanto {
namespace {

constexpr std::int32_t links15 = 0x112233;
constexpr std::int32_t rechts16 = 0x445566;

// A case month with blank lists at their full size; the rows are counted, not read.
struct Kastenfalltest {
    Monatsrechnung m;
    Programmzeilen p;
    int jahr = 2019;
    int fälle = 3;
    bool januar = true;
    std::array<int, 34> kassen{};

    Kastenfalltest() {
        for (int i = 0; i < 56; ++i)
            for (int e = 0; e < p.listen[i].größe(); ++e)
                p.listen[i].setzen(e, "E" + std::to_string(e));
        p.listen[0] = Optionsliste(fälle + 200);
    }
    Kastenfalltest& fall(int dv, int land = 0, int gruppe = 0, int jahr_ = 2019, int monat = 0) {
        m.zeilenauswahl[4] = static_cast<std::int16_t>(dv);
        m.zeilenauswahl[2] = static_cast<std::int16_t>(land);
        m.zeilenauswahl[5] = static_cast<std::int16_t>(gruppe);
        m.zeilenauswahl[20] = static_cast<std::int16_t>(monat);
        jahr = jahr_;
        return *this;
    }
    Kastenfalltest& wahl(int zeile, int option) {
        m.zeilenauswahl[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(option);
        return *this;
    }
    Auswahlkasten kasten(int zeile) {
        Kastenfall f{m, p};
        f.arbeitsjahr = jahr;
        f.fallanzahl = fälle;
        f.farbtabelle[15] = links15;
        f.farbtabelle[16] = rechts16;
        f.januartarifdatei = januar;
        f.kassenfälle = kassen;
        f.zvkanteil = 1.8;
        return auswahlkastenaufbauen(zeile, f);
    }
};

int sichtbar(const Auswahlkasten& k) {
    int n = 0;
    for (const auto& r : k.reihen)
        n += r.verborgen ? 0 : 1;
    return n;
}

struct Reihenfall {
    const char* name;
    int zeile;
    std::function<void(Kastenfalltest&)> fall;
    int reihen;
};

TEST(Auswahlkasten, ReihenJeZeile) {
    const std::vector<Reihenfall> fälle = {
        {"Land", 2, [](Kastenfalltest&) {}, 17},
        {"Datumsart R", 1, [](Kastenfalltest& f) { f.fall(4); }, 2},
        {"Datumsart C", 1, [](Kastenfalltest& f) { f.fall(2); }, 1},
        {"Datumsart 8", 1, [](Kastenfalltest& f) { f.fall(8); }, 1},
        {"Datumsart TVöD", 1, [](Kastenfalltest& f) { f.fall(10); }, 4},
        {"Zeile 3 Anwärter", 3, [](Kastenfalltest& f) { f.fall(5); }, 4},
        {"Zeile 3 Dienststellen", 3, [](Kastenfalltest& f) { f.fall(6); }, 11},
        {"Zeile 3 Stufenverkürzung", 3, [](Kastenfalltest& f) { f.fall(12); }, 1},
        {"Zeile 3 über 27", 3, [](Kastenfalltest& f) { f.fall(30); }, 1},
        {"Stellenzulage 8 Gruppe 18", 9, [](Kastenfalltest& f) { f.fall(8, 0, 18); }, 1},
        {"Stellenzulage TVöD", 9, [](Kastenfalltest& f) { f.fall(10); }, 6},
        {"Leistungszulage 22", 11, [](Kastenfalltest& f) { f.fall(22); }, 4},
        {"Leistungszulage Anwärter", 11, [](Kastenfalltest& f) { f.fall(5); }, 2},
        {"Jahressonderzahlung 22", 18, [](Kastenfalltest& f) { f.fall(22); }, 2},
        {"Jahressonderzahlung A", 18, [](Kastenfalltest& f) { f.fall(0); }, 8},
        {"Bruchteil A", 22, [](Kastenfalltest& f) { f.fall(0); }, 4},
        {"Bruchteil 9", 22, [](Kastenfalltest& f) { f.fall(9); }, 5},
        {"Bruchteil TVöD", 22, [](Kastenfalltest& f) { f.fall(10); }, 7},
        {"Dienstverhältnis", 4, [](Kastenfalltest&) {}, 28},
        {"Gruppe TVöD-Bund Januar 2018", 5, [](Kastenfalltest& f) { f.fall(10, 3, 0, 2018, 0); }, 19},
        {"Gruppe TVöD-Bund Februar 2018", 5, [](Kastenfalltest& f) { f.fall(10, 3, 0, 2018, 1); }, 19},
        {"Gruppe TVöD-Bund März 2018", 5, [](Kastenfalltest& f) { f.fall(10, 3, 0, 2018, 2); }, 20},
        {"Gruppe TVöD-Bund 2013", 5, [](Kastenfalltest& f) { f.fall(10, 3, 0, 2013); }, 18},
        {"Gruppe A Bremen", 5, [](Kastenfalltest& f) { f.fall(0, 5); }, 17},
        {"Gruppe SuE Februar 2016", 5, [](Kastenfalltest& f) { f.fall(14, 3, 0, 2016, 1); }, 24},
        {"Gruppe SuE März 2016", 5, [](Kastenfalltest& f) { f.fall(14, 3, 0, 2016, 2); }, 25},
        {"Titel B Gruppe 5", 6, [](Kastenfalltest& f) { f.fall(1, 3, 5); }, 71},
        {"Titel C", 6, [](Kastenfalltest& f) { f.fall(2); }, 11},
        {"Titel TV-L Ärzte 18", 6, [](Kastenfalltest& f) { f.fall(18); }, 2},
        {"Titel W Hessen 2013 Gruppe 3", 6, [](Kastenfalltest& f) { f.fall(3, 7, 3, 2013); }, 3},
        {"Titel SuE Gruppe 5 Juli 2016", 6, [](Kastenfalltest& f) { f.fall(14, 3, 5, 2016, 6); }, 12},
        {"Titel SuE Gruppe 5 August 2016", 6, [](Kastenfalltest& f) { f.fall(14, 3, 5, 2016, 7); }, 3},
        {"Titel SuE Gruppe 23 vor August 2016", 6, [](Kastenfalltest& f) { f.fall(14, 3, 23, 2016, 2); }, 10},
        {"Stufen Bund ab 2010", 7, [](Kastenfalltest& f) { f.fall(0, 3); }, 16},
        {"Stufen Ärzte über Gruppe 18", 7, [](Kastenfalltest& f) { f.fall(15, 3, 19); }, 1},
        {"Stufen TVöD", 7, [](Kastenfalltest& f) { f.fall(10, 3).p.stufenanzahl = 6; }, 7},
        {"Stufen Minijob", 7, [](Kastenfalltest& f) { f.fall(26, 3).p.stufenanzahl = 5; }, 5},
        {"Familie A", 8, [](Kastenfalltest& f) { f.fall(0); }, 17},
        {"Stellenzulage Minijob Stufe 3", 9, [](Kastenfalltest& f) { f.fall(26).wahl(7, 3); }, 3},
        {"Stellenzulage Minijob", 9, [](Kastenfalltest& f) { f.fall(26); }, 2},
        {"Leistungszulage A", 11, [](Kastenfalltest& f) { f.fall(0); }, 15},
        {"Urlaubsgeld A", 17, [](Kastenfalltest& f) { f.fall(0); }, 8},
        {"Urlaubsgeld Tarif", 17, [](Kastenfalltest& f) { f.fall(10); }, 2},
        {"Teilzeit 9", 21, [](Kastenfalltest& f) { f.fall(9); }, 4},
        {"Teilzeit 10", 21, [](Kastenfalltest& f) { f.fall(10); }, 3},
        {"Zusatzversorgung R", 25, [](Kastenfalltest& f) { f.fall(4); }, 5},
        {"Zusatzversorgung Anwärter", 25, [](Kastenfalltest& f) { f.fall(5); }, 41},
        {"Kostenstellen", 27, [](Kastenfalltest&) {}, 121},
        {"Jahrgänge 2016", 31, [](Kastenfalltest& f) { f.jahr = 2016; }, 13},
        {"Jahrgänge 2020", 31, [](Kastenfalltest& f) { f.jahr = 2020; }, 17},
        {"Mehrfachbeschäftigung", 29, [](Kastenfalltest&) {}, 2},
        {"Kindergeld", 34, [](Kastenfalltest&) {}, 11},
        {"Kindergeld mit Zählkindern", 34, [](Kastenfalltest& f) { f.wahl(8, 16); }, 12},
        {"Einbehalt", 44, [](Kastenfalltest&) {}, 46},
        {"Krankenkasse", 46, [](Kastenfalltest&) {}, 36},
        {"Steuerklasse", 50, [](Kastenfalltest&) {}, 13},
        {"Kinderfreibeträge ohne Klasse", 51, [](Kastenfalltest& f) { f.wahl(50, 0); }, 9},
        {"Kinderfreibeträge Klasse III", 51, [](Kastenfalltest& f) { f.wahl(50, 2); }, 13},
        {"KV-Satz", 53, [](Kastenfalltest&) {}, 61},
        {"Nachweis", 55, [](Kastenfalltest&) {}, 34},
    };
    for (const Reihenfall& r : fälle) {
        Kastenfalltest f;
        r.fall(f);
        const Auswahlkasten k = f.kasten(r.zeile);
        EXPECT_EQ(k.art, Kastenart::kasten) << r.name;
        EXPECT_EQ(static_cast<int>(k.reihen.size()), r.reihen) << r.name;
    }
}

TEST(Auswahlkasten, OhneKasten) {
    struct Fall {
        int zeile;
        int dv;
        Kastenart art;
    };
    for (const Fall& c : std::vector<Fall>{{20, 0, Kastenart::keiner},
                                           {11, 26, Kastenart::keiner},
                                           {17, 26, Kastenart::keiner},
                                           {18, 26, Kastenart::keiner},
                                           {12, 0, Kastenart::zulagenassistent},
                                           {14, 0, Kastenart::zulagenassistent},
                                           {32, 0, Kastenart::keiner},
                                           {33, 0, Kastenart::keiner},
                                           {37, 0, Kastenart::keiner},
                                           {49, 0, Kastenart::keiner},
                                           {54, 0, Kastenart::keiner},
                                           {56, 0, Kastenart::keiner}}) {
        Kastenfalltest f;
        f.fall(c.dv);
        EXPECT_EQ(f.kasten(c.zeile).art, c.art) << c.zeile;
    }
}

TEST(Auswahlkasten, SeiteFarbeUndTitel) {
    Kastenfalltest f;
    const Auswahlkasten links = f.kasten(2);
    EXPECT_EQ(links.seite, Kastenseite::rechts);
    EXPECT_EQ(links.farbe, links15);
    EXPECT_EQ(links.titel, "Ein Klick auf diese Freifläche schließt die Auswahlbox.");
    const Auswahlkasten rechts = f.kasten(38);
    EXPECT_EQ(rechts.seite, Kastenseite::links);
    EXPECT_EQ(rechts.farbe, rechts16);
    // Line 48 lies in the left half but marks with the right colour.
    f.wahl(48, 2);
    const Auswahlkasten k48 = f.kasten(48);
    EXPECT_EQ(k48.seite, Kastenseite::rechts);
    EXPECT_EQ(k48.reihen[2].farbe, rechts16);
    EXPECT_EQ(f.kasten(55).titel, "Nachweis anzeigen für ");
    EXPECT_EQ(f.kasten(49).seite, Kastenseite::bleibt);
    for (int zeile : {6, 25, 35, 36, 50, 51})
        EXPECT_EQ(f.kasten(zeile).titel, "") << zeile;
    EXPECT_EQ(kastenzeilenhöhe(9330, 45), 207);
    EXPECT_EQ(kastenzeilenhöhe(4545 + 22, 45), 101); // 101.49
    EXPECT_EQ(kastenzeilenhöhe(5125, 50), 102);      // 102.5: halves to even
    EXPECT_EQ(kastenzeilenhöhe(5175, 50), 104);      // 103.5
}

TEST(Auswahlkasten, NummernUndMarkierung) {
    Kastenfalltest f;
    f.fälle = 120;
    f.p.listen[0] = Optionsliste(320);
    f.wahl(0, 99);
    const Auswahlkasten k = f.kasten(0);
    ASSERT_EQ(k.reihen.size(), 120u);
    EXPECT_EQ(k.reihen[0].nummer, "01");
    EXPECT_EQ(k.reihen[8].nummer, "09");
    EXPECT_EQ(k.reihen[9].nummer, "10");
    EXPECT_EQ(k.reihen[99].nummer, "100");
    EXPECT_EQ(k.markiert, 99);
    EXPECT_EQ(k.reihen[99].farbe, links15);
    EXPECT_EQ(k.reihen[98].farbe, kastenweiß);
    EXPECT_EQ(k.knöpfe.size(), 1u);
    EXPECT_EQ(k.knöpfe[0].beschriftung, "Hinweis zum Schutz personenbezogener Daten");

    // An option beyond the rows shown marks none.
    Kastenfalltest g;
    g.wahl(34, 11);
    EXPECT_EQ(g.kasten(34).markiert, -1);
}

TEST(Auswahlkasten, LandZeigtDenBundUnterSeinemNamenGelb) {
    Kastenfalltest f;
    f.wahl(2, 3);
    const Auswahlkasten k = f.kasten(2);
    EXPECT_EQ(k.reihen[3].text, "Bundesgebiet (Bundesbeamte)");
    EXPECT_EQ(k.reihen[3].farbe, rgbfarbe(255, 255, 176)); // also when it is the marked row
    EXPECT_EQ(k.markiert, 3);
    EXPECT_EQ(f.p.listen[2][3], "E3"); // the list itself is not touched
}

TEST(Auswahlkasten, DienstverhältnisseNachDerJanuardatei) {
    Kastenfalltest f;
    f.wahl(4, 2);
    const Auswahlkasten mit = f.kasten(4);
    EXPECT_EQ(mit.zeilenteiler, 33);
    EXPECT_TRUE(mit.reihen[7].verborgen);
    EXPECT_TRUE(mit.reihen[8].verborgen);
    EXPECT_EQ(sichtbar(mit), 26);
    EXPECT_EQ(mit.reihen[9].nummer, "10");
    EXPECT_EQ(mit.reihen[0].farbe, rgbfarbe(255, 255, 176));
    EXPECT_EQ(mit.reihen[2].farbe, links15); // the marked row
    EXPECT_EQ(mit.reihen[6].farbe, kastenweiß);
    EXPECT_EQ(mit.reihen[9].farbe, rgbfarbe(192, 255, 192));
    EXPECT_EQ(mit.reihen[13].farbe, rgbfarbe(192, 238, 192));
    EXPECT_EQ(mit.reihen[17].farbe, rgbfarbe(192, 238, 192));
    EXPECT_EQ(mit.reihen[23].farbe, rgbfarbe(192, 255, 255));
    EXPECT_EQ(mit.reihen[26].farbe, rgbfarbe(255, 192, 255));
    f.januar = false;
    const Auswahlkasten ohne = f.kasten(4);
    for (int r = 0; r <= 24; ++r)
        if (r != 2) EXPECT_EQ(ohne.reihen[static_cast<std::size_t>(r)].farbe, kastenweiß) << r;
    for (int r = 25; r <= 27; ++r)
        EXPECT_EQ(ohne.reihen[static_cast<std::size_t>(r)].farbe, rgbfarbe(255, 192, 255)) << r;
}

TEST(Auswahlkasten, GruppenBadenWuerttembergUndBayernVerbergen) {
    Kastenfalltest f;
    f.fall(0, 0);
    const Auswahlkasten bw = f.kasten(5);
    for (int r = 1; r <= 4; ++r)
        EXPECT_TRUE(bw.reihen[static_cast<std::size_t>(r)].verborgen);
    EXPECT_EQ(sichtbar(bw), 17);
    f.fall(0, 1);
    EXPECT_TRUE(f.kasten(5).reihen[0].verborgen);
}

TEST(Auswahlkasten, VersorgungskassenUndAtvZeile) {
    Kastenfalltest f;
    f.fall(8).wahl(25, 6);
    const Auswahlkasten k = f.kasten(25);
    ASSERT_EQ(k.reihen.size(), 41u);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(k.reihen[static_cast<std::size_t>(r)].text, "nicht belegt");
    EXPECT_EQ(k.reihen[4].text, "Anderweitig mit Versorgungszusage");
    EXPECT_EQ(k.reihen[5].text, "E5");
    EXPECT_TRUE(k.anleitung.text.empty());
    EXPECT_TRUE(k.anleitung1.text.empty());
    EXPECT_TRUE(k.knöpfe.empty()); // buttons only for relations below 8

    f.fall(0, 7).wahl(25, 2);
    const Auswahlkasten hessen = f.kasten(25);
    EXPECT_EQ(hessen.zeilenteiler, 48);
    EXPECT_EQ(hessen.lage, (Gitterlage{Gitterlage::Art::fest, 0, 0, 0}));
    ASSERT_EQ(hessen.knöpfe.size(), 3u);
    EXPECT_EQ(hessen.knöpfe[1].beschriftung, "Beamtenversorgungskasse Kurhessen-Waldeck");
    EXPECT_FALSE(hessen.anleitung1.text.empty());
    f.fall(0, 5);
    const Auswahlkasten bremen = f.kasten(25);
    ASSERT_EQ(bremen.knöpfe.size(), 2u);
    EXPECT_EQ(bremen.knöpfe[0].beschriftung, "");
    EXPECT_EQ(bremen.knöpfe[0].adresse, "");
    EXPECT_EQ(bremen.knöpfe[1].beschriftung, "Versorgungsrücklagegesetz des Bundes");

    const Auswahlkasten atv = f.kasten(41);
    ASSERT_EQ(atv.reihen.size(), 5u);
    EXPECT_EQ(atv.reihen[1].text, "ATV-Betriebsrente 1,80 %");
}

TEST(Auswahlkasten, WebadressenNurHttps) {
    for (int land = 0; land <= 18; ++land)
        for (const Webknopf& k : versorgungskassenknöpfe(land))
            if (!k.adresse.empty()) EXPECT_EQ(k.adresse.rfind("https://", 0), 0u) << k.adresse;
    EXPECT_EQ(kastenadresse("unbekannt"), "");
}

// Every state's law button has the act's page on the federal portal; the manual pages and the
// ordinance on the publisher's server go through the link router; a fund without an address has none.
TEST(Auswahlkasten, KnoepfeHabenIhrZiel) {
    for (int land = 0; land <= 17; ++land) {
        SCOPED_TRACE("Land " + std::to_string(land));
        for (const Webknopf& k : versorgungskassenknöpfe(land))
            if (k.beschriftung == "Versorgungsrücklagegesetz des Bundes")
                EXPECT_EQ(k.adresse, "https://www.gesetze-im-internet.de/versr_cklg/");
    }
    struct Fall {
        const char* schlüssel;
        Linkanfrage seite;
    };
    for (const Fall& f : {Fall{"handbuch51", {"111", "51", 0}}, Fall{"handbuch163", {"111", "163", 0}},
                          Fall{"pzvosa", {"010", "Pensionsfondsgesetz/PZVO-SA.htm", 0}}}) {
        const Webknopf k = kastenknopf("x", f.schlüssel);
        EXPECT_EQ(k.seite, f.seite) << f.schlüssel;
        EXPECT_EQ(k.adresse, "") << f.schlüssel;
    }
    const Webknopf mv = versorgungskassenknöpfe(8).front();
    EXPECT_EQ(mv.beschriftung, "Kommunaler Versorgungsverband Meckl.-Vorp.");
    EXPECT_FALSE(mv.hatziel());
    EXPECT_EQ(versorgungskassenknöpfe(0).front().adresse, "https://www.kvbw.de/");
}

// The fund buttons name the funds of the case's own area: an area without a municipal fund of its
// own (Berlin, the federal service, Bremen, Hamburg) offers none, never the fund of another state.
TEST(Auswahlkasten, KassenknoepfeNurDesEigenenGebiets) {
    for (const int land : {2, 3, 5, 6, 17}) {
        const std::vector<Webknopf> k = versorgungskassenknöpfe(land);
        ASSERT_EQ(k.size(), 2u) << land;
        EXPECT_EQ(k[0].beschriftung, "") << land;
        EXPECT_FALSE(k[0].hatziel()) << land;
        EXPECT_EQ(k[1].beschriftung, "Versorgungsrücklagegesetz des Bundes") << land;
    }
    for (int land = 1; land <= 17; ++land)
        for (const Webknopf& k : versorgungskassenknöpfe(land))
            EXPECT_EQ(k.beschriftung.find("Baden-W"), std::string::npos) << land << ": " << k.beschriftung;
}

TEST(Auswahlkasten, SteuerklasseRotUndNachweisMitFuenfunddreissig) {
    Kastenfalltest f;
    f.wahl(50, 12);
    const Auswahlkasten k = f.kasten(50);
    EXPECT_EQ(k.reihen[12].farbe, rgbfarbe(255, 0, 0));
    EXPECT_EQ(k.zeilenabzug, 1);

    f.kassen[0] = 4;
    f.kassen[33] = 7;
    f.wahl(46, 34);
    const Auswahlkasten n = f.kasten(55);
    EXPECT_EQ(n.spalten, 3);
    EXPECT_EQ(n.reihen[33].text, "E34");
    EXPECT_EQ(n.reihen[33].zusatz, "7");
    EXPECT_EQ(n.reihen[0].zusatz, "4");
    EXPECT_EQ(n.reihen[5].zusatz, "0");
    // Row 33 shows fund 34: it is marked for fund 34 and stands for it when chosen.
    EXPECT_EQ(n.markiert, 33);
    EXPECT_EQ(kastenoption(55, 33), 34);
    EXPECT_EQ(kastenoption(55, 32), 32);
    f.wahl(46, 33);
    EXPECT_EQ(f.kasten(55).markiert, -1);
}

TEST(Auswahlkasten, KindergeldInDerAltersteilzeit) {
    Kastenfalltest f;
    f.wahl(8, 16).wahl(22, 2);
    const Auswahlkasten k = f.kasten(34);
    std::vector<std::string> zu;
    for (const auto& r : k.reihen)
        if (!r.verborgen) zu.push_back(r.nummer);
    EXPECT_EQ(zu, (std::vector<std::string>{"09", "10", "12"}));
    EXPECT_TRUE(k.anleitung1.text.empty());
    f.wahl(8, 0).wahl(22, 1);
    const Auswahlkasten n = f.kasten(34);
    EXPECT_EQ(sichtbar(n), 8);
    EXPECT_FALSE(n.anleitung1.text.empty());
}

TEST(Auswahlkasten, LehrerhinweisRechnetRichtig) {
    Kastenfalltest f;
    f.fall(12);
    const std::string h = f.kasten(6).anleitung1.text;
    EXPECT_NE(h.find("Für neue Bundesländer 97 %: 62,08 Euro bzw. 69,84 Euro."), std::string::npos) << h;
    EXPECT_EQ(h.find("69,64"), std::string::npos);
    f.fall(11);
    EXPECT_NE(f.kasten(6).anleitung1.text.find("92,5 %: 59,20 Euro bzw. 66,60 Euro."), std::string::npos);
    f.fall(10);
    EXPECT_TRUE(f.kasten(6).anleitung1.text.empty());
}

TEST(Auswahlkasten, BesoldungshinweiseSchliessenSichNachDatumAus) {
    struct Fall {
        int land, dv, jahr, monat;
        const char* anfang; // "" = ordinary hint
    };
    const std::vector<Fall> fälle = {
        {14, 0, 2011, 2, ""},
        {14, 0, 2011, 3, "Besoldungsneuregelung Sachsen-Anhalt"},
        {14, 0, 2012, 0, "Besoldungsneuregelung Sachsen-Anhalt"},
        {14, 0, 2010, 11, ""},
        {14, 10, 2016, 5, ""},
        {7, 0, 2013, 5, ""},
        {7, 0, 2014, 0, "Besoldungsneuregelung HESSEN"},
        {7, 0, 2015, 5, ""},
        {7, 4, 2014, 11, "Besoldungsneuregelung   H E S S E N"},
        {7, 1, 2014, 5, ""},
    };
    for (const Fall& c : fälle) {
        Kastenfalltest f;
        f.fall(c.dv, c.land, 0, c.jahr, c.monat);
        f.m.stufendatum = "01.01.2000";
        f.wahl(1, 0);
        const Auswahlkasten k = f.kasten(7);
        const std::string name = std::to_string(c.land) + "/" + std::to_string(c.dv) + "/" +
                                 std::to_string(c.jahr) + "/" + std::to_string(c.monat);
        if (*c.anfang) {
            EXPECT_EQ(k.anleitung.text.rfind(c.anfang, 0), 0u) << name;
            EXPECT_EQ(k.anleitung.farbe, rgbfarbe(255, 0, 0)) << name;
            EXPECT_TRUE(k.anleitung1.text.empty()) << name;
        } else {
            EXPECT_TRUE(k.anleitung.text.empty()) << name;
        }
    }
}

TEST(Auswahlkasten, StufenhinweisNachDatum) {
    Kastenfalltest f;
    f.fall(10, 3);
    EXPECT_TRUE(f.kasten(7).anleitung1.text.empty()); // no date: no hint
    f.m.stufendatum = "01.03.2015";
    EXPECT_EQ(f.kasten(7).anleitung1.text.rfind("Bei durchschnittlicher Leistung", 0), 0u);
    f.wahl(1, 1);
    EXPECT_EQ(f.kasten(7).anleitung1.text.rfind("Das Programm hat die Dienstaltersstufe", 0), 0u);
    f.fall(26);
    EXPECT_EQ(f.kasten(7).anleitung1.text.rfind("zu 1.: Brutto = Netto", 0), 0u);
}

TEST(Auswahlkasten, StrukturausgleichUndTitelgrenze) {
    EXPECT_EQ(strukturausgleichhinweis(18).rfind("Nach § 12 TVÜ-Bund", 0), 0u);
    EXPECT_NE(strukturausgleichhinweis(18).find("Ab 2008"), std::string::npos);
    EXPECT_EQ(strukturausgleichhinweis(19).rfind("Nach § 12 TVÜ-Länder", 0), 0u);
    EXPECT_NE(strukturausgleichhinweis(19).find("Ab 2009"), std::string::npos);
    EXPECT_EQ(strukturausgleichhinweis(14).rfind("Nach § 12 TVÜ-VKA", 0), 0u);
    EXPECT_EQ(strukturausgleichhinweis(20), "");
    EXPECT_EQ(titelobergrenzeermitteln(5, 2016, 6), 11);
    EXPECT_EQ(titelobergrenzeermitteln(5, 2016, 7), 2);
    EXPECT_EQ(titelobergrenzeermitteln(23, 2015, 0), 9);
    EXPECT_EQ(titelobergrenzeermitteln(23, 2017, 0), 4);
    EXPECT_EQ(titelobergrenzeermitteln(24, 2017, 0), 9);
}

TEST(Auswahlkasten, HinweiseNachLandUndDienstverhaeltnis) {
    Kastenfalltest f;
    f.fall(0, 0);
    EXPECT_EQ(f.kasten(22).anleitung.text.rfind("Bei B A D E N - W Ü R T T E M B E R G :", 0), 0u);
    f.fall(6, 0);
    EXPECT_EQ(f.kasten(22).anleitung.text.rfind("A C H T U N G   bei A T Z - Freizeitphase", 0), 0u);
    f.fall(0, 3);
    EXPECT_EQ(f.kasten(22).anleitung.text.rfind("A C H T U N G", 0), 0u);
    f.fall(8);
    EXPECT_TRUE(f.kasten(1).anleitung1.text.empty());
    f.fall(4);
    EXPECT_EQ(
        f.kasten(1).anleitung1.text,
        "Das Datum dient ab R 3 lediglich der Information und hat keine Funktion bei der Gehaltsberechnung.");
    f.fall(9);
    EXPECT_TRUE(f.kasten(9).anleitung1.text.empty());
    f.fall(26);
    EXPECT_EQ(f.kasten(9).anleitung1.text.rfind("Bei einem Verzicht auf Befreiung", 0), 0u);
    // Line 26 ends every item with a line break; line 2 keeps its trailing blank.
    const std::string h26 = f.kasten(26).anleitung.text;
    EXPECT_EQ(h26.back(), '\r');
    EXPECT_EQ(std::count(h26.begin(), h26.end(), '\r'), 8);
    const std::string h2 = f.kasten(2).anleitung1.text;
    EXPECT_EQ(h2.substr(h2.size() - 2), ". ");
    f.fall(0).wahl(25, 5);
    EXPECT_TRUE(f.kasten(25).anleitung1.text.empty());
    EXPECT_TRUE(f.kasten(25).anleitung.text.empty());
}

TEST(Auswahlkasten, GruppenhinweisDerFamilienzeile) {
    Kastenfalltest f;
    f.fall(10, 3, 12);
    const Auswahlkasten k = f.kasten(8);
    EXPECT_EQ(k.anleitung.text.rfind("EGr. 1 bis 5 bitte", 0), 0u);
    f.fall(10, 3, 4);
    EXPECT_TRUE(f.kasten(8).anleitung.text.empty());
    f.fall(0, 3, 12);
    EXPECT_TRUE(f.kasten(8).anleitung.text.empty());
}

} // namespace
} // namespace verdanto

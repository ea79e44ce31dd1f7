// Every record layout against its documented table: field names, offsets and lengths, no overlap,
// no gap, and every byte of a record survives reading and writing.

#include "casefiles/benutzersatz.h"
#include "casefiles/einstellungssatz.h"
#include "casefiles/kassensatz.h"
#include "casefiles/kirchensteuervorgabe.h"
#include "casefiles/monatssatz.h"
#include "casefiles/sonderzahlungssatz.h"
#include "casefiles/stammsatz.h"
#include "casefiles/textsatz.h"
#include "casefiles/vorgabensatz.h"

#include <gtest/gtest.h>

#include <random>

using namespace verdanto;

namespace {

using Tabelle = std::vector<Feldangabe>;

template <class Satz> void tabellevergleichen(const Tabelle& erwartet) {
    const auto felder = satzfelder<Satz>();
    ASSERT_EQ(felder.size(), erwartet.size());
    for (std::size_t i = 0; i < felder.size(); ++i)
        EXPECT_EQ(felder[i], erwartet[i]) << "Feld " << i;
    EXPECT_TRUE(satzfehler(felder, Satz::satzlaenge).empty());
    // No gaps: every byte belongs to one field.
    std::size_t ende = 0;
    for (const auto& f : felder) {
        EXPECT_EQ(f.offset, ende) << f.name;
        ende = f.offset + f.laenge;
    }
    EXPECT_EQ(ende, Satz::satzlaenge);
}

// Bytes 1..255 in a fixed random order: text fields hold no NUL (which reads as a blank).
template <class Satz> void bytesbleibenerhalten(unsigned saat) {
    std::mt19937 zufall(saat);
    Satzpuffer puffer(Satz::satzlaenge);
    for (auto& b : puffer.bytes())
        b = static_cast<std::uint8_t>(1 + zufall() % 255);
    const Satz satz = satzlesen<Satz>(puffer);
    EXPECT_TRUE(satzbilden(satz) == puffer);
}

} // namespace

TEST(Satzaufbau, Monatssatz) {
    tabellevergleichen<Monatssatz>({
        {"auswahl", 0, 120},
        {"werte", 120, 264},
        {"teilzeitbeträge", 384, 52},
        {"zusatzleistungen", 436, 52},
        {"rechenwerte", 488, 244},
        {"lstmarken", 732, 26},
        {"sozmarken", 758, 26},
        {"zvkmarken", 784, 26},
        {"weimarken", 810, 26},
        {"teimarken", 836, 26},
        {"brumarken", 862, 26},
        {"zusatzleistungsmerker", 888, 26},
        {"dienstalterdatum", 914, 10},
        {"wert924", 924, 2},
        {"zeilenauswahl55", 926, 2},
        {"zusatzwerte", 928, 12},
        {"kinderkennung", 940, 4},
        {"soldatenstufen", 944, 2},
        {"nr63markiert", 946, 2},
        {"atzprozent", 948, 2},
        {"atzsoliregulär", 950, 2},
        {"atzohnekirchensteuer", 952, 2},
        {"altegleitzone", 954, 2},
        {"reserve956", 956, 48},
        {"egoteile", 1004, 10},
        {"egoliste", 1014, 1},
        {"egoschlüssel", 1015, 13},
        {"eigentexte", 1028, 455},
        {"zahlungsmerkmale", 1483, 30},
    });
    EXPECT_EQ(Monatssatz::satzlaenge, 1513u);
    bytesbleibenerhalten<Monatssatz>(1);
}

TEST(Satzaufbau, Stammsatz) {
    tabellevergleichen<Stammsatz>({
        {"geburtsdatum", 0, 10},
        {"eintrittsdatum", 10, 10},
        {"stufenbeginn", 20, 10},
        {"steuerid", 30, 11},
        {"frei41", 41, 6},
        {"fallnummertext", 47, 3},
        {"anschriftzeile1", 50, 24},
        {"versnrteil1", 74, 6},
        {"anschriftzeile2", 80, 24},
        {"versnrteil2", 104, 6},
        {"kontonummer", 110, 12},
        {"bankleitzahl", 122, 8},
        {"dienstanschrift", 130, 40},
        {"frei170", 170, 1},
        {"stammtext10", 171, 15},
        {"anredecode", 186, 1},
        {"neufallmarke", 187, 1},
        {"iban", 188, 24},
        {"bic", 212, 14},
        {"personalnummer", 226, 10},
        {"stammzeile1", 236, 48},
        {"stammzeile2", 284, 48},
        {"stammzeile3", 332, 47},
        {"frei379", 379, 1},
        {"monatstabelle1", 380, 144},
        {"monatstabelle2", 524, 144},
        {"vorentgelt", 668, 12},
        {"ungenutztebbgkv", 680, 12},
        {"ungenutztebbgrv", 692, 12},
        {"atzschalter1", 704, 2},
        {"atzschalter2", 706, 2},
        {"stammtext14", 708, 50},
        {"frei758", 758, 2},
        {"monatsbeträge", 760, 48},
        {"falltext", 808, 100},
        {"zusatztext", 908, 95},
        {"monatsmerker", 1003, 12},
        {"frei1015", 1015, 35},
        {"besitzstandstext", 1050, 35},
        {"zuschlagstext", 1085, 35},
        {"frei1120", 1120, 175},
        {"frei1295", 1295, 30},
        {"frei1325", 1325, 70},
        {"frei1395", 1395, 35},
        {"frei1430", 1430, 35},
        {"besitzstände", 1465, 28},
        {"märzstufendatum", 1493, 10},
        {"frei1503", 1503, 6},
        {"frei1509", 1509, 4},
        {"frei1513", 1513, 4},
        {"frei1517", 1517, 2},
        {"frei1519", 1519, 4},
        {"frei1523", 1523, 12},
        {"fallname", 1535, 35},
        {"strukturangaben", 1570, 35},
        {"text1605", 1605, 35},
        {"text1640", 1640, 35},
        {"u1pflicht", 1675, 2},
        {"u2pflicht", 1677, 2},
        {"insolvenzgeldpflicht", 1679, 2},
        {"frei1681", 1681, 2},
        {"stufendialogwert", 1683, 2},
        {"frei1685", 1685, 2},
        {"zusatzumlagewahl", 1687, 2},
        {"frei1689", 1689, 13},
        {"frei1702", 1702, 2},
        {"atzbetrag", 1704, 8},
        {"rechenbeträge", 1712, 48},
        {"versorgungsbeginn", 1760, 2},
        {"versorgungsmonat", 1762, 2},
        {"versorgungsbezugswert", 1764, 4},
        {"versorgungssonderzahlungswert", 1768, 4},
        {"strukturcode", 1772, 6},
        {"zuschlagsgruppe", 1778, 2},
        {"zuschlagsstufen", 1780, 6},
        {"zuschlagszusätze", 1786, 12},
        {"zuschlagssatzarten", 1798, 6},
        {"zuschlagsindividuell", 1804, 12},
        {"zuschlagswochenstunden", 1816, 4},
        {"zuschlagswochen", 1820, 4},
        {"zuschlagsauswahlgültig", 1824, 2},
        {"märzstufe", 1826, 2},
        {"frei1828", 1828, 7},
        {"frei1835", 1835, 10},
        {"frei1845", 1845, 75},
    });
    EXPECT_EQ(Stammsatz::satzlaenge, 1920u);
    bytesbleibenerhalten<Stammsatz>(2);
}

TEST(Satzaufbau, Vorgabensatz) {
    tabellevergleichen<Vorgabensatz>({
        {"kassensätze", 0, 4200},
        {"svsätze", 4200, 24},
        {"exportwert1", 4224, 2},
        {"exporttabelle1", 4226, 72},
        {"exporttabelle2", 4298, 36},
        {"exporttabelle3", 4334, 72},
        {"exporttabelle4", 4406, 38},
        {"grenzwerte", 4444, 96},
        {"frei4540", 4540, 40},
        {"zvkjahreswerte", 4580, 40},
        {"sonderzahlungsprozente", 4620, 608},
        {"zuschlagsvorgaben", 5228, 84},
        {"zuschlagsvorgabemarken", 5312, 84},
        {"beamtenfaktor", 5396, 8},
        {"beamtenfaktormonat", 5404, 8},
        {"tariffaktor", 5412, 8},
        {"tariffaktormonat", 5420, 8},
        {"frei5428", 5428, 32},
        {"atzvorgabe", 5460, 4},
        {"atzfall", 5464, 4},
        {"farben", 5468, 72},
        {"zvkschalter", 5540, 2},
        {"frei5542", 5542, 2},
        {"kindergeldsummen", 5544, 12},
        {"sanierungsgeld", 5556, 8},
        {"zvkwert", 5564, 8},
        {"frei5572", 5572, 16},
        {"zusatzbeitragsatz", 5588, 4},
        {"pvkinderlosensatz", 5592, 4},
        {"zeilenkennungen", 5596, 96},
        {"einbehaltkennungen", 5692, 306},
        {"wochenstunden", 5998, 456},
        {"pensionsumlagesätze", 6454, 36},
        {"frei6490", 6490, 2},
        {"insolvenzumlage", 6492, 2},
        {"frei6494", 6494, 6},
        {"frei6500", 6500, 14},
    });
    EXPECT_EQ(Vorgabensatz::satzlaenge, 6514u);
    // Where single elements lie: insurer 3, month 2, plane 4; area 17, group 11.
    EXPECT_EQ(2 * Vorgabensatz::kassenindex(3, 2, 4), 3360u + 140u + 6u);
    EXPECT_EQ(5998 + 2 * Vorgabensatz::wochenstundenindex(17, 11), 5998u + 2u * (17u + 19u * 11u));
}

TEST(Satzaufbau, VorgabensatzBytesBleibenErhalten) {
    // Floats are carried by their bits, so random bytes may form NaNs that must survive too.
    bytesbleibenerhalten<Vorgabensatz>(3);
}

TEST(Satzaufbau, Einstellungssatz) {
    tabellevergleichen<Einstellungssatz>({
        {"reserviert0", 0, 81},
        {"dienstherr", 81, 39},
        {"abrechnungsstelle", 120, 40},
        {"vorgabedatum", 160, 20},
        {"abrechnungszusatz", 180, 150},
        {"arbeitgeberanschrift1", 330, 20},
        {"arbeitgeberanschrift2", 350, 20},
        {"herausgeberadresse", 370, 65},
        {"steuernummer", 435, 15},
        {"reserviert450", 450, 4},
        {"papierbreite", 454, 2},
        {"internetgesperrt", 456, 2},
        {"druckerart", 458, 2},
        {"realgesperrt", 460, 2},
        {"papierhöhe", 462, 2},
        {"backupbeimbeenden", 464, 2},
        {"updateautomatisch", 466, 2},
        {"druckrand", 468, 2},
        {"updatequelle", 470, 2},
        {"arbeitsjahr", 472, 2},
        {"fallnummer", 474, 2},
        {"monat", 476, 2},
        {"arbeitsebene", 478, 2},
        {"frei480", 480, 16},
        {"fälleprojahr", 496, 12},
        {"fensteroben", 508, 2},
        {"fensterlinks", 510, 2},
        {"fensterhöhe", 512, 2},
        {"druckausrichtung", 514, 2},
        {"form2oben", 516, 2},
        {"form2links", 518, 2},
        {"form2höhe", 520, 2},
        {"druckrandhundertstel", 522, 2},
        {"form3oben", 524, 2},
        {"form3links", 526, 2},
        {"form3höhe", 528, 2},
        {"frei530", 530, 2},
        {"zusatzwerte", 532, 4},
        {"bildschirmhöhe", 536, 2},
        {"bildschirmbreite", 538, 2},
        {"frei540", 540, 2},
        {"frei542", 542, 2},
        {"userauswahl", 544, 2},
        {"frei546", 546, 2},
        {"fensterbreite", 548, 4},
        {"form2breite", 552, 4},
        {"form3breite", 556, 4},
        {"druckername", 560, 32},
    });
    bytesbleibenerhalten<Einstellungssatz>(4);
}

TEST(Satzaufbau, KleineSätze) {
    tabellevergleichen<Benutzersatz>({{"bezeichnung", 0, 35}, {"pfad", 35, 100}, {"passwort", 135, 35}});
    bytesbleibenerhalten<Benutzersatz>(5);
    tabellevergleichen<Kassensatz>({{"grenzenwahl", 0, 2},
                                    {"eigengrenze", 2, 8},
                                    {"steuermodell", 10, 2},
                                    {"svevregel", 12, 2},
                                    {"umlagesatz", 14, 2},
                                    {"ananteil", 16, 2},
                                    {"sanierungsgeld", 18, 2},
                                    {"kapitalsatz", 20, 2},
                                    {"kapitalananteil", 22, 2}});
    bytesbleibenerhalten<Kassensatz>(6);
    tabellevergleichen<Kirchensteuervorgabe>({{"länderwerte", 0, 216}, {"pauschsteuerwahl", 216, 2}});
    bytesbleibenerhalten<Kirchensteuervorgabe>(7);
    tabellevergleichen<Jahressonderzahlungssatz>({{"westprozente", 0, 200}, {"ostprozente", 200, 200}});
    bytesbleibenerhalten<Jahressonderzahlungssatz>(8);
    tabellevergleichen<Textsatz>({{"text", 0, 35}});
    bytesbleibenerhalten<Textsatz>(9);
}

TEST(Satzaufbau, Sonderzahlungssatz) {
    tabellevergleichen<Sonderzahlungssatz>({
        {"bundeslandkennzahl", 0, 2},
        {"szlaufendprozent", 2, 136},
        {"szlaufendfamilienprozent", 138, 136},
        {"szlaufendkinderbetrag", 274, 136},
        {"szlaufendfestbetrag", 410, 136},
        {"szjulifestbetrag", 546, 136},
        {"szjulikinderbetrag", 682, 136},
        {"szdezemberprozent", 818, 136},
        {"szdezemberfestbetrag", 954, 136},
        {"szdezemberkinderbetrag", 1090, 136},
        {"szdezemberfamilienprozent", 1226, 136},
        {"szreservespalte", 1362, 136},
        {"szteilzeitkürzung", 1498, 26},
        {"szbemessung", 1524, 26},
    });
    bytesbleibenerhalten<Sonderzahlungssatz>(10);
}

TEST(Satzaufbau, FeldwerteLiegenAnIhrenOffsets) {
    // A few values placed through the members and found at the documented bytes.
    Monatssatz m;
    m.auswahlelement(37) = 92;
    m.werte[55] = 7;
    m.zahlungsmerkmale[4] = "020001";
    const Satzpuffer pm = satzbilden(m);
    EXPECT_EQ(pm.leseint16(2 * 36), 92);
    EXPECT_EQ(pm.leseint32(120 + 4 * 55), 7);
    EXPECT_EQ(pm.lesetext(1483 + 24, 6), "020001");

    Stammsatz s;
    s.monatstabelle1[2 + 3 * 11] = -5; // layer 2, December
    s.fallname = "Personalfall 1";
    const Satzpuffer ps = satzbilden(s);
    EXPECT_EQ(ps.leseint32(380 + 4 * (2 + 3 * 11)), -5);
    EXPECT_EQ(ps.lesetext(1535, 35), "Personalfall 1" + std::string(21, ' '));

    Kirchensteuervorgabe k;
    k.wert(16, 3) = 30;
    EXPECT_EQ(satzbilden(k).leseint16(12 * 16 + 6), 30);
}

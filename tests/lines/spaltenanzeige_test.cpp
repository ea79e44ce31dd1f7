// The flag columns of the pay lines: captions and hidden buttons, the category view of column B, the
// clicks through the month calculation, the Lei flag written into the month files, and the hints.

#include "eingabefall.h"

#include "calc/auszahlungpruefen.h"
#include "lines/spaltenanzeige.h"

#include <fstream>
#include <iterator>

namespace verdanto::test {
namespace {

std::string knopf(const Spaltenbild& b, Spalte s, int zeile) {
    return b.knopf(s, zeile).beschriftung.value_or("(unverändert)");
}

TEST(Spaltenanzeige, BeschriftungenDerFlaggen) {
    Monatsrechnung m;
    m.lstspalte[0] = -1;
    m.lstspalte[1] = 1; // only -1 marks a plain column
    m.zvkspalte[2] = -1;
    m.leispalte[0] = 1;
    m.leispalte[4] = -1;
    m.bruspalte[3] = 1;
    m.bruspalte[4] = -1;
    const Spaltenbild b = spaltenanzeigen(m);
    EXPECT_EQ(knopf(b, Spalte::lst, 7), "x");
    EXPECT_EQ(knopf(b, Spalte::lst, 8), "-");
    EXPECT_EQ(knopf(b, Spalte::zvk, 9), "x");
    EXPECT_EQ(knopf(b, Spalte::soz, 19), "-");
    EXPECT_EQ(knopf(b, Spalte::lei, 7), "L");
    EXPECT_EQ(knopf(b, Spalte::lei, 11), "N");
    EXPECT_FALSE(b.knopf(Spalte::lei, 8).beschriftung); // no Lei button on line 8
    EXPECT_EQ(knopf(b, Spalte::bru, 10), "x");
    EXPECT_EQ(knopf(b, Spalte::bru, 11), "-");
    EXPECT_EQ(b.kopf, "B");
    EXPECT_FALSE(b.kategorien);
}

// Categories for the employees' relations, above 7, as the month calculation gives them the tariff
// top-up.
TEST(Spaltenanzeige, KategorienansichtUeberVerhaeltnis7) {
    Monatsrechnung m;
    m.zeilenauswahl[22] = 3;
    m.zeilenauswahl[4] = 7;
    m.bruspalte = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};
    Spaltenbild b = spaltenanzeigen(m);
    EXPECT_FALSE(b.kategorien);
    EXPECT_EQ(b.kopf, "B");
    EXPECT_EQ(knopf(b, Spalte::bru, 8), "x");
    EXPECT_EQ(knopf(b, Spalte::bru, 9), "-");
    m.zeilenauswahl[4] = 8;
    b = spaltenanzeigen(m);
    EXPECT_TRUE(b.kategorien);
    EXPECT_EQ(b.kopf, "A");
    const char* buchstaben[] = {"A", "B", "C", "D", "E", "F", "a", "b", "c", "d", "e", "g"};
    for (int k = 7; k <= 18; ++k)
        EXPECT_EQ(knopf(b, Spalte::bru, k), buchstaben[k - 7]) << k;
    EXPECT_EQ(knopf(b, Spalte::bru, 19), "(unverändert)"); // code 13 keeps its caption
    // The lines whose category the user chooses carry the tooltip; the others none.
    for (int k = 7; k <= 19; ++k)
        EXPECT_EQ(b.knopf(Spalte::bru, k).tipp, kategoriewählbar(k) ? kategorietipp : "") << k;
    m.zeilenauswahl[4] = 7;
    b = spaltenanzeigen(m);
    EXPECT_EQ(b.knopf(Spalte::bru, 12).tipp, "");
}

TEST(Spaltenanzeige, WaehlbareKategorien) {
    std::string wählbar;
    for (int k = 7; k <= 19; ++k)
        wählbar += kategoriewählbar(k) ? 'j' : '-';
    EXPECT_EQ(wählbar, "---jjjjjjj--j"); // lines 10..16 and 19
}

TEST(Spaltenanzeige, FreistellungsphaseVerbirgtKnoepfe) {
    Monatsrechnung m;
    m.zeilenauswahl[22] = 6;
    const Spaltenbild b = spaltenanzeigen(m);
    for (int k = 7; k <= 19; ++k) {
        const bool mitte = k >= 10 && k <= 16;
        for (Spalte s : {Spalte::tei, Spalte::wei, Spalte::bru})
            EXPECT_EQ(b.knopf(s, k).sichtbar == std::optional<bool>(false), mitte) << spaltenname(s) << k;
        for (Spalte s : {Spalte::lst, Spalte::soz, Spalte::zvk})
            EXPECT_FALSE(b.knopf(s, k).sichtbar) << spaltenname(s) << k;
        if (hatleiknopf(k))
            EXPECT_EQ(b.knopf(Spalte::lei, k).sichtbar == std::optional<bool>(false), k >= 12 && k <= 14)
                << k;
    }
}

TEST(Spaltenanzeige, KnopfnamenUndHinweise) {
    EXPECT_EQ(spaltenknopf("lst9"), (std::pair{Spalte::lst, 9}));
    EXPECT_EQ(spaltenknopf("Wei19"), (std::pair{Spalte::wei, 19}));
    EXPECT_EQ(spaltenknopf("lei11"), (std::pair{Spalte::lei, 11}));
    EXPECT_FALSE(spaltenknopf("lei8"));
    EXPECT_FALSE(spaltenknopf("lst20"));
    EXPECT_FALSE(spaltenknopf("lst"));
    Monatsrechnung m;
    EXPECT_EQ(
        *spaltenhinweis(Spalte::lst, 8, "08", m),
        " l08. \" X \" macht den Betrag steuerpflichtig, \" -- \" stellt den Betrag von den Steuern frei. ");
    m.zeilenauswahl[22] = 4;
    EXPECT_NE(spaltenhinweis(Spalte::bru, 12, "13", m)->find("Kategorie"), std::string::npos);
    EXPECT_NE(spaltenhinweis(Spalte::bru, 8, "09", m)->find("Unveränderliche"), std::string::npos);
    EXPECT_NE(spaltenhinweis(Spalte::bru, 10, "11", m)->find("Kategorie"), std::string::npos);
    EXPECT_NE(spaltenhinweis(Spalte::bru, 17, "18", m)->find("Unveränderliche"), std::string::npos);
    EXPECT_NE(spaltenhinweis(Spalte::bru, 18, "19", m)->find("Unveränderliche"), std::string::npos);
    EXPECT_NE(spaltenhinweis(Spalte::bru, 19, "20", m)->find("Kategorie"), std::string::npos);
    m.zeilenauswahl[22] = 6;
    EXPECT_FALSE(spaltenhinweis(Spalte::bru, 12, "13", m));
    m.zeilenauswahl[22] = 1;
    EXPECT_EQ(bkopfhinweis(m), "  Spaltenüberschrift ohne Funktion. B steht für Bruchteilsgehalt.");
    m.zeilenauswahl[22] = 2;
    EXPECT_NE(bkopfhinweis(m).find("Kategorien"), std::string::npos);
}

TEST(Spaltenanzeige, KategorientabelleZeilen) {
    const Kategorientabelle& t = kategorientabelle();
    EXPECT_EQ(t.text[0][1], "Aufstockung nach");
    EXPECT_EQ(t.text[1][3], "TV  ATZ");
    EXPECT_EQ(t.text[14][0], "F) Steuerfreie Zulagen");
    EXPECT_EQ(t.text[22][4], "ja");
    EXPECT_EQ(kategoriezeile(0), 9);
    EXPECT_EQ(kategoriezeile(5), 14);
    EXPECT_EQ(kategoriezeile(6), 16);
    EXPECT_EQ(kategoriezeile(12), 22);
    EXPECT_NE(t.text[9][0].find("    Zuwendung (19))"), std::string::npos);
}

// Clicks on a real case month (June of case 1, tariff files of 2019).
class Spaltenklicktest : public Eingabefall {
protected:
    Spaltenklick klicken(Spalte s, int zeile) { return spalteklicken(lauf, s, zeile, handler, fall.dienste); }
    std::string datei(const std::filesystem::path& pfad) const {
        std::ifstream ein(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }
    std::filesystem::path monatsdatei(int monat) { return fall.zustand.dateien.monat(monat).pfad(); }
};

TEST_F(Spaltenklicktest, LZweimalAufZeile9) {
    m().lstspalte[2] = 0;
    std::vector<std::int16_t> marken;
    for (int i = 0; i < 2; ++i) {
        zähler.berechnet = 0;
        EXPECT_EQ(klicken(Spalte::lst, 9).ergebnis, Spaltenergebnis::berechnet);
        EXPECT_EQ(m().änderung.änderungscode, 309);
        marken.push_back(m().änderung.änderungslst);
        EXPECT_EQ(zähler.berechnet, 1);
        EXPECT_EQ(knopf(spaltenanzeigen(m()), Spalte::lst, 9), i == 0 ? "x" : "-");
    }
    EXPECT_EQ(marken, (std::vector<std::int16_t>{-1, 0}));
    EXPECT_EQ(fall.gespeichert(5).lstmarken[2], 0);
}

TEST_F(Spaltenklicktest, TAufZeile15BleibtAus) {
    for (int i = 0; i < 2; ++i) {
        zähler.berechnet = 0;
        klicken(Spalte::tei, 15);
        EXPECT_EQ(m().teispalte[8], 0);
        EXPECT_EQ(m().änderung.änderungscode, 715);
        EXPECT_EQ(zähler.berechnet, 1);
    }
}

TEST_F(Spaltenklicktest, BInDerKategorienartDreizehnKlicks) {
    L(22, 2);
    L(4, 10);
    m().bruspalte[5] = 0;
    std::string folge;
    for (int i = 0; i < 13; ++i) {
        const Spaltenklick k = klicken(Spalte::bru, 12);
        ASSERT_TRUE(k.kategorie) << i;
        EXPECT_EQ(*k.kategorie, m().bruspalte[5]);
        EXPECT_EQ(m().änderung.änderungscode, 812);
        folge += *kategoriebuchstabe(m().bruspalte[5]);
        EXPECT_EQ(kategoriezeile(*k.kategorie), *k.kategorie <= 5 ? 9 + *k.kategorie : 10 + *k.kategorie);
    }
    EXPECT_EQ(folge, "BCDEFabcdefgA");
    // Lines 10 and 19 cycle too; 7..9, 17 and 18 keep their category and nothing happens.
    for (int zeile : {10, 19}) {
        const std::size_t i = static_cast<std::size_t>(zeile - 7);
        m().bruspalte[i] = 4;
        const Spaltenklick k = klicken(Spalte::bru, zeile);
        ASSERT_TRUE(k.kategorie) << zeile;
        EXPECT_EQ(m().bruspalte[i], 5) << zeile;
    }
    for (int zeile : {7, 8, 9, 17, 18}) {
        const std::size_t i = static_cast<std::size_t>(zeile - 7);
        m().bruspalte[i] = 3;
        m().änderung.änderungscode = 0;
        zähler.berechnet = 0;
        const Spaltenklick k = klicken(Spalte::bru, zeile);
        EXPECT_EQ(k.ergebnis, Spaltenergebnis::unveränderlich) << zeile;
        EXPECT_FALSE(k.kategorie) << zeile;
        EXPECT_EQ(m().bruspalte[i], 3) << zeile;
        EXPECT_EQ(m().änderung.änderungscode, 0) << zeile;
        EXPECT_EQ(zähler.berechnet, 0) << zeile;
    }
}

TEST_F(Spaltenklicktest, BOhneKategorienSchaltetUndZeilen15Und16BleibenAus) {
    struct Fall {
        int wahl22, verhältnis, zeile;
        std::int16_t erwartet;
    };
    const Fall fälle[] = {{0, 10, 12, 1}, {1, 10, 15, 0}, {2, 7, 12, 1}, {3, 5, 16, 0}, {4, 10, 15, 1}};
    for (const Fall& f : fälle) {
        L(22, f.wahl22);
        L(4, f.verhältnis);
        m().bruspalte[static_cast<std::size_t>(f.zeile - 7)] = 0;
        const Spaltenklick k = klicken(Spalte::bru, f.zeile);
        EXPECT_FALSE(k.kategorie);
        EXPECT_EQ(m().bruspalte[static_cast<std::size_t>(f.zeile - 7)], f.erwartet)
            << f.wahl22 << " " << f.zeile;
    }
}

TEST_F(Spaltenklicktest, LeiAufZeile11ImMaerzSchreibtNurDiesesMerkmalBisDezember) {
    fall.zustand.stand.aktmonat = 3;
    fallmonatholen(fall.zustand, fall.dienste);
    std::vector<std::string> vorher;
    for (int monat = 1; monat <= 12; ++monat)
        vorher.push_back(datei(monatsdatei(monat)));
    std::vector<Monatssatz> sätze;
    for (int monat = 1; monat <= 12; ++monat)
        sätze.push_back(fall.gespeichert(monat - 1));
    const std::string stamm = datei(fall.zustand.dateien.stamm().pfad());
    zähler.berechnet = 0;

    EXPECT_EQ(klicken(Spalte::lei, 11).ergebnis, Spaltenergebnis::geschrieben);
    EXPECT_EQ(zähler.berechnet, 0);
    EXPECT_EQ(m().leispalte[4], 1);
    for (int monat = 1; monat <= 12; ++monat) {
        if (monat < 3) {
            EXPECT_EQ(datei(monatsdatei(monat)), vorher[static_cast<std::size_t>(monat - 1)]) << monat;
            continue;
        }
        Monatssatz erwartet = sätze[static_cast<std::size_t>(monat - 1)];
        erwartet.zusatzleistungsmerker[4] = 1;
        Monatssatz ist = fall.gespeichert(monat - 1);
        EXPECT_EQ(satzbilden(ist), satzbilden(erwartet)) << monat;
    }
    EXPECT_EQ(datei(fall.zustand.dateien.stamm().pfad()), stamm);
}

TEST_F(Spaltenklicktest, LeiAufZeile19NurDerAktuelleMonat) {
    const std::string juli = datei(monatsdatei(7));
    const std::string mai = datei(monatsdatei(5));
    EXPECT_EQ(klicken(Spalte::lei, 19).ergebnis, Spaltenergebnis::geschrieben);
    EXPECT_EQ(fall.gespeichert(5).zusatzleistungsmerker[12], 1);
    EXPECT_EQ(datei(monatsdatei(7)), juli);
    EXPECT_EQ(datei(monatsdatei(5)), mai);
}

TEST_F(Spaltenklicktest, LeiWaehrendDerNettoBruttoSucheAbgewiesen) {
    std::vector<std::string> vorher;
    for (int monat = 1; monat <= 12; ++monat)
        vorher.push_back(datei(monatsdatei(monat)));
    lauf.stand.schalter.rückrechnung = true;
    EXPECT_EQ(klicken(Spalte::lei, 11).ergebnis, Spaltenergebnis::abgewiesen);
    lauf.stand.schalter.rückrechnung = false;
    EXPECT_EQ(m().leispalte[4], 0);
    ASSERT_EQ(fall.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(fall.meldungen.aufrufe[0].titel, "Netto-Brutto-Suche geöffnet");
    for (int monat = 1; monat <= 12; ++monat)
        EXPECT_EQ(datei(monatsdatei(monat)), vorher[static_cast<std::size_t>(monat - 1)]) << monat;
}

TEST_F(Spaltenklicktest, JahresansichtUndRealsperreAendernNichts) {
    const Monatsrechnung vorher = m();
    m().monatsanzeige = 12;
    EXPECT_EQ(klicken(Spalte::lst, 9).ergebnis, Spaltenergebnis::jahresansicht);
    EXPECT_EQ(klicken(Spalte::lei, 11).ergebnis, Spaltenergebnis::jahresansicht);
    EXPECT_EQ(klicken(Spalte::bru, 12).ergebnis, Spaltenergebnis::jahresansicht);
    m().monatsanzeige = 0;
    EXPECT_EQ(m().lstspalte, vorher.lstspalte);
    EXPECT_EQ(m().leispalte, vorher.leispalte);
    EXPECT_EQ(zähler.berechnet, 0);

    fall.zustand.stand.akteinstellungssatz.realgesperrt = 1;
    fall.zustand.stand.arbeitsebene = ebenereal;
    EXPECT_EQ(klicken(Spalte::soz, 9).ergebnis, Spaltenergebnis::realgesperrt);
    EXPECT_EQ(m().sozspalte, vorher.sozspalte);
}

// A flag that lifts the payout above one million euros: the message, no file changed, the flag
// as it was.
TEST_F(Spaltenklicktest, AuszahlungUeberEinerMillionNimmtDenKlickZurueck) {
    fall.zustand.stand.bisdezember = true;
    L(45, 0);
    test::eingabe(m(), 7, 150000000);
    m().lstspalte[0] = -1; // taxed: the payout stays below the limit
    fall.rechner.monatberechnen(fall.zustand);
    ASSERT_LE(m().zeilenwerte[45], auszahlunghöchstbetrag);
    std::vector<std::string> vorher;
    for (int monat = 1; monat <= 12; ++monat)
        vorher.push_back(datei(monatsdatei(monat)));
    const std::string stamm = datei(fall.zustand.dateien.stamm().pfad());
    const Monatsrechnung gerechnet = m();
    fall.meldungen.aufrufe.clear();

    const Spaltenklick k = klicken(Spalte::lst, 7); // tax-free: the payout goes beyond the limit
    EXPECT_EQ(k.ergebnis, Spaltenergebnis::wertebereich);
    ASSERT_EQ(fall.meldungen.aufrufe.size(), 1u);
    EXPECT_EQ(fall.meldungen.aufrufe[0].titel, "Eingabefehler");
    EXPECT_EQ(m().lstspalte[0], -1);
    EXPECT_EQ(m().zeilenwerte, gerechnet.zeilenwerte);
    for (int monat = 1; monat <= 12; ++monat)
        EXPECT_EQ(datei(monatsdatei(monat)), vorher[static_cast<std::size_t>(monat - 1)]) << monat;
    EXPECT_EQ(datei(fall.zustand.dateien.stamm().pfad()), stamm);
}

} // namespace
} // namespace verdanto::test

// Showing months writes nothing: two cases whose relation was chosen in January and carried to
// December, then every month of both looked at, case switches included; every file of the program
// folder keeps its bytes. A month changed without carrying the change to December, then every month
// looked at: no case file is written at all.

#include "../casefiles/fallbestand.h"
#include "../casefiles/falldateienstand.h"
#include "hauptfenstertest.h"

#include "basis/befehlsgrenze.h"
#include "casefiles/dateipfade.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/monatssatz.h"
#include "platform/ui/textfeld.h"

namespace verdanto {
namespace {

namespace fs = std::filesystem;

class Monatsansichttest : public test::Hauptfenstertest {
protected:
    void fallzeigen(int fall) {
        auto& box = element<ui::Textfeld>("tdbnumber1");
        box.setFocus();
        box.clear();
        test::zeichentippen(box, QString::number(fall));
        test::ereignisseabarbeiten();
        ASSERT_EQ(z().stand.fallnummer, fall);
    }
    fs::path userordner() { return ordner / "User001"; }
    std::map<std::string, test::Dateistand> falldateien() {
        return test::falldateienstand(userordner(), z().stand.arbeitsjahr, z().stand.arbeitsebene);
    }
    fs::path monatsdatei(int monat) {
        return userordner() / falldateiname(z().stand.arbeitsjahr, z().stand.arbeitsebene, monat);
    }
    // The first amount line of the month shown that takes input.
    int eingabezeile() {
        for (const int zeile : {16, 19, 42, 43, 7}) {
            const auto& t = element<ui::Textfeld>("t" + std::to_string(zeile));
            if (t.stil() == ui::Feldstil::eingabe && t.isVisible()) return zeile;
        }
        throw std::runtime_error("keine Betragszeile nimmt eine Eingabe");
    }
    void allemonatezeigen() {
        for (int monat = 0; monat <= 12; ++monat)
            drücken("Mon" + std::to_string(monat));
        drücken("Mon0");
    }
};

TEST_F(Monatsansichttest, MonateZweierFälleAnsehenÄndertKeinByte) {
    while (z().stand.fallanzahl < 2)
        fallwechseln(z(), programm->falldienste, z().stand.fallanzahl + 1);
    z().stand.bisdezember = true;
    // Case 1 a civil servant, case 2 a tariff employee, each chosen in January for the whole year.
    for (const auto& [fall, verhältnis] : {std::pair{1, 2}, std::pair{2, 10}}) {
        fallzeigen(fall);
        drücken("Mon0");
        wählen(4, verhältnis);
        ASSERT_EQ(m().zeilenauswahl[4], verhältnis);
    }
    fallzeigen(1);
    drücken("Mon0");
    ASSERT_EQ(test::satzausdatei<Monatssatz>(
                  ordner / "User001" / falldateiname(2019, z().stand.arbeitsebene, 12), 1)
                  .auswahlelement(4),
              2);
    const auto vorher = test::ordnerinhalt(ordner.pfad());
    meldungen.aufrufe.clear();

    for (const int fall : {1, 2, 1}) {
        fallzeigen(fall);
        for (int monat = 0; monat <= 11; ++monat)
            drücken("Mon" + std::to_string(monat));
        drücken("Mon0");
    }
    fallzeigen(2);
    fallzeigen(1);
    EXPECT_EQ(test::unterschiede(test::ordnerinhalt(ordner.pfad()), vorher), std::vector<std::string>{});
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
    // Line 17's Z flag of the civil servant holds what the choice of the relation gave every month.
    for (int monat = 1; monat <= 12; ++monat)
        EXPECT_EQ(test::satzausdatei<Monatssatz>(
                      ordner / "User001" / falldateiname(2019, z().stand.arbeitsebene, monat), 1)
                      .zvkmarken[17 - 7],
                  -1)
            << monat;
}

// January of a tariff employee changed without carrying the change to December (the later months keep
// what the year's calculation stored), then every month and the year shown: the month files and the
// master file are not written at all, not even with the bytes they hold (same file, same time of
// change, same bytes), and with every write into them failing the user sees nothing of it. A value
// the user changes is stored, and a stored month whose input changed is written when it is shown.
TEST_F(Monatsansichttest, AnsehenNachRechnungOhneFortschreibungSchreibtKeineFalldatei) {
    z().stand.bisdezember = true;
    drücken("Mon0");
    wählen(4, 10);
    ASSERT_EQ(m().zeilenauswahl[4], 10);
    drücken("men20");
    ASSERT_FALSE(z().stand.bisdezember);
    const int zeile = eingabezeile();
    const std::string feld = "t" + std::to_string(zeile);
    const auto wert = [&](int monat) {
        return test::satzausdatei<Monatssatz>(monatsdatei(monat), 1).werte[static_cast<std::size_t>(zeile)];
    };
    eintippen(feld, "4.321,00");
    ASSERT_EQ(wert(1), 432100) << feld;
    ASSERT_NE(wert(2), 432100);
    ASSERT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();

    test::falldateienzurückdatieren(userordner(), z().stand.arbeitsjahr, z().stand.arbeitsebene);
    const auto vorher = falldateien();
    allemonatezeigen();
    EXPECT_EQ(test::geändert(vorher, falldateien()), std::vector<std::string>{});
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();

    // With every write into the case files failing, showing the months reports nothing.
    test::schreibenscheitert(z().dateien);
    allemonatezeigen();
    for (const auto& a : meldungen.aufrufe)
        ADD_FAILURE() << a.titel << ": " << a.text;
    jahresdateienöffnen(z().stand, z().dateien);
    EXPECT_EQ(test::geändert(vorher, falldateien()), std::vector<std::string>{});

    // The same failing writes make a value typed into March fail as a command, which changes nothing.
    drücken("Mon2");
    test::schreibenscheitert(z().dateien);
    eintippen(feld, "1.234,00");
    ASSERT_FALSE(meldungen.aufrufe.empty());
    EXPECT_EQ(meldungen.aufrufe.back().titel, dateifehlertitel);
    meldungen.aufrufe.clear();
    jahresdateienöffnen(z().stand, z().dateien);
    EXPECT_EQ(test::geändert(vorher, falldateien()), std::vector<std::string>{});

    // Typed again with the files writable, it is stored in March; shown again it stays.
    drücken("Mon1");
    drücken("Mon2");
    eintippen(feld, "1.234,00");
    // March and, with its remaining ceilings, the master file; no other month.
    const auto nachmärz = falldateien();
    for (int monat = 1; monat <= 12; ++monat) {
        const std::string name = falldateiname(z().stand.arbeitsjahr, z().stand.arbeitsebene, monat);
        EXPECT_EQ(nachmärz.at(name) == vorher.at(name), monat != 3) << name;
    }
    drücken("Mon1");
    drücken("Mon2");
    EXPECT_EQ(element<ui::Textfeld>(feld).inhalt(), "1.234,00");
    EXPECT_EQ(wert(3), 123400);

    // May's input changed on file, its results not: shown, May is calculated and stored anew.
    Monatssatz mai = test::satzausdatei<Monatssatz>(monatsdatei(5), 1);
    const Monatssatz maiberechnet = mai;
    mai.werte[static_cast<std::size_t>(zeile)] = 555500;
    test::satzindatei(monatsdatei(5), 1, mai);
    test::falldateienzurückdatieren(userordner(), z().stand.arbeitsjahr, z().stand.arbeitsebene);
    const auto vormai = falldateien();
    drücken("Mon4");
    const std::string maidatei = falldateiname(z().stand.arbeitsjahr, z().stand.arbeitsebene, 5);
    EXPECT_EQ(test::geändert(vormai, falldateien()), std::vector<std::string>{maidatei});
    const Monatssatz maigespeichert = test::satzausdatei<Monatssatz>(monatsdatei(5), 1);
    EXPECT_EQ(maigespeichert.werte[static_cast<std::size_t>(zeile)], 555500);
    EXPECT_NE(maigespeichert.rechenwerte, maiberechnet.rechenwerte);
    EXPECT_TRUE(meldungen.aufrufe.empty()) << meldungen.letztertext();
}

} // namespace
} // namespace verdanto

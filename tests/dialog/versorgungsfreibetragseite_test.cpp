/*
 * Checks the starting years, explanatory texts and amounts of a pension (Versorgung) that a dialog
 * page offers and stores. The pure functions are compared with fixed values. The last two tests
 * build a Versorgungsfall, let Versorgungsangaben write through it and read the master file back,
 * so the record in memory and the bytes on disk are checked separately. Open year files and a
 * stored record 2 must exist before Versorgungsangaben is used.
 */
#include "dialog/versorgungsfreibetragseite.h"

#include "../basis/testordner.h"
#include "casefiles/dateipfade.h"
#include "casefiles/jahresdateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

using namespace verdanto;
using namespace verdanto::test;

namespace {

TEST(Versorgungsfreibetragseite, ListeReichtBisZumArbeitsjahr) {
    const auto liste2019 = versorgungsbeginnliste(2019);
    // 2005 and the years before it share the first entry, so the size is the working year minus
    // 2004: 2019 gives 15, 2016 gives 12.
    ASSERT_EQ(liste2019.size(), 15u);
    EXPECT_EQ(liste2019.front(), "Beginn der Versorgung im Jahr 2005 oder vorher");
    EXPECT_EQ(liste2019[1], "Beginn der Versorgung im Jahr 2006");
    EXPECT_EQ(liste2019.back(), "Beginn der Versorgung im Jahr 2019");
    EXPECT_EQ(versorgungsbeginnliste(2016).size(), 12u);
}

TEST(Versorgungsfreibetragseite, PositionDesGespeichertenJahres) {
    // The position is the starting year minus 2005, held at 0 for earlier years, so 2016 gives 11.
    // A start after the working year is not in the list and gives -1, as 2019 does in 2016.
    const struct {
        int beginn, arbeitsjahr, position;
    } fälle[] = {{1990, 2019, 0},  {2005, 2019, 0},  {2006, 2019, 1}, {2019, 2019, 14},
                 {2020, 2019, -1}, {2019, 2016, -1}, {2016, 2016, 11}};
    for (const auto& f : fälle)
        EXPECT_EQ(versorgungsbeginnposition(f.beginn, f.arbeitsjahr), f.position)
            << f.beginn << "/" << f.arbeitsjahr;
}

TEST(Versorgungsfreibetragseite, Erklärungstexte) {
    EXPECT_EQ(versorgungsmonatstext(2005),
              "Im Jahr 2005 betrug der erste volle Monatsbetrag der Versorgung:");
    // Two blanks between the verb and "ein", as the pieces are joined.
    EXPECT_EQ(versorgungssonderzahlungstext(2005, 2019),
              "Im Jahr 2005 bestand  ein Rechtsanspruch auf eine Sonderzahlung zur Versorgung von:");
    // A start in the working year itself takes the present tense; 2005 seen from 2019 takes the
    // past.
    EXPECT_EQ(versorgungssonderzahlungstext(2019, 2019),
              "Im Jahr 2019 besteht  ein Rechtsanspruch auf eine Sonderzahlung zur Versorgung von:");
}

// The record holds 32-bit cents: negative amounts and those from 21.474.836,48 € on are refused.
TEST(Versorgungsfreibetragseite, BeträgeInCent) {
    // NaN has a case of its own because < and > are both false for it, so a plain range check
    // could let it through.
    const struct {
        double euro;
        std::optional<std::int32_t> cent;
    } fälle[] = {{2345.67, 234567},
                 {0.0, 0},
                 {0.01, 1},
                 {21474836.47, std::numeric_limits<std::int32_t>::max()},
                 {21474836.48, std::nullopt},
                 {30000000.0, std::nullopt},
                 {-5.0, std::nullopt},
                 {-0.01, std::nullopt},
                 {std::numeric_limits<double>::quiet_NaN(), std::nullopt}};
    for (const auto& f : fälle)
        EXPECT_EQ(versorgungscent(f.euro), f.cent) << f.euro;
}

struct Versorgungsfall {
    Testordner ordner;
    Programmzustand z;
    SkriptMeldungen meldungen;
    Versorgungsfall() {
        z.stand.datenpfad = ordner.pfad();
        z.stand.programmpfad = ordner.pfad();
        z.stand.arbeitsjahr = 2019;
        z.stand.fallnummer = 2;
        std::filesystem::create_directories(z.stand.userpfad());
        jahresdateienöffnen(z.stand, z.dateien);
        z.rechnung.aktstammsatz.versorgungsbeginn = 2010;
        // The record number equals fallnummer, and its start of 2010 differs from the 2005 set
        // later, so a missing write shows.
        satzablegen(z.dateien.stamm(), 2, z.rechnung.aktstammsatz);
    }
    std::string datei() const {
        return Testordner::inhalt(z.stand.userpfad() / falldateiname(2019, z.stand.arbeitsebene, 13));
    }
    // A 32-bit field of record 2 of the master file.
    std::int32_t feld(std::size_t offset) const {
        const std::string d = datei();
        // Records count from 1, so record 2 starts one record length into the file.
        const std::size_t anfang = Stammsatz::satzlaenge + offset;
        std::uint32_t wert = 0;
        // The lowest byte comes first: hex 47 94 03 00 gives 234567. Without the cast to unsigned
        // char, a byte such as 94 could be sign-extended and spoil the higher bits.
        for (std::size_t i = 0; i < 4; ++i)
            wert |= static_cast<std::uint32_t>(static_cast<unsigned char>(d.at(anfang + i))) << (8 * i);
        return static_cast<std::int32_t>(wert);
    }
};

TEST(Versorgungsfreibetragseite, GespeichertWirdImStammsatzDesFalls) {
    Versorgungsfall f;
    Versorgungsangaben a(f.z, f.meldungen);
    EXPECT_TRUE(a.betragsetzen(0, 2345.67));
    EXPECT_TRUE(a.betragsetzen(1, 1200.5));
    a.beginnsetzen(2005);
    EXPECT_EQ(f.feld(1764), 234567);
    EXPECT_EQ(f.feld(1768), 120050);
    EXPECT_EQ(f.feld(1760) & 0xFFFF, 2005);
    EXPECT_EQ(f.z.rechnung.aktstammsatz.versorgungsbezugswert, 234567);
    EXPECT_DOUBLE_EQ(a.betrag(1), 1200.5);
    EXPECT_TRUE(f.meldungen.aufrufe.empty());
}

TEST(Versorgungsfreibetragseite, UngültigeBeträgeÄndernNichts) {
    for (const double euro : {-5.0, 30000000.0, 21474836.48}) {
        SCOPED_TRACE(euro);
        Versorgungsfall f;
        Versorgungsangaben a(f.z, f.meldungen);
        // A valid 10000 cents goes in first, so a refusal that cleared the field would show up.
        ASSERT_TRUE(a.betragsetzen(0, 100));
        const std::string vorher = f.datei();
        const Stammsatz stamm = f.z.rechnung.aktstammsatz;
        EXPECT_FALSE(a.betragsetzen(0, euro));
        EXPECT_FALSE(a.betragsetzen(1, euro));
        EXPECT_TRUE(f.datei() == vorher);
        EXPECT_TRUE(f.z.rechnung.aktstammsatz == stamm);
        ASSERT_EQ(f.meldungen.aufrufe.size(), 2u);
        EXPECT_EQ(f.meldungen.aufrufe[0].text, versorgungsbetragungültig());
        EXPECT_EQ(f.meldungen.aufrufe[0].titel, versorgungsbetragtitel);
    }
}

} // namespace

// The month computation of the working-time recording on a file of its own: durations, day and month
// pay to the cent, what the month record keeps, and the entries it refuses with the file unchanged.

#include "assistants/vacation/arbeitszeitmonat.h"
#include "assistants/vacation/zeitjahr.h"
#include "basis/abbruchkind.h"
#include "basis/dateifehler.h"
#include "basis/testordner.h"
#include "basis/vorgangsjournal.h"
#include "casefiles/falldateiregister.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace verdanto;
using verdanto::test::Testordner;

namespace {

constexpr int märz = 3;

class Arbeitszeitmonattest : public ::testing::Test {
protected:
    void SetUp() override {
        stand.datenpfad = ordner.pfad();
        stand.userverzeichnis = "User001";
        stand.arbeitsjahr = 2019;
        std::filesystem::create_directories(stand.userpfad());
        datei.emplace(stand, 5);
    }
    // Rates in cents for the month on file, then the month loaded and computed once.
    void öffnen(int monat, std::array<std::int16_t, 4> sätze = {}) {
        Arbeitszeitsatz m;
        std::copy(sätze.begin(), sätze.end(), m.werte.begin());
        datei->schreiben(monatssatznummer(monat), m);
        monat_.laden(*datei, monat);
        monat_.tabellerechnen(*datei);
    }
    void setzen(int tag, int feld, int minuten) {
        const Arbeitszeitantwort a = monat_.zeitsetzen(tag, feld, minuten, *datei);
        ASSERT_TRUE(a.angenommen) << tag << "/" << feld << ": " << a.meldung;
    }
    // A shift "hh:mm-hh:mm" on a day.
    void schicht(int tag, int j, int beginn, int ende) {
        setzen(tag, 2 * j - 2, beginn);
        setzen(tag, 2 * j - 1, ende);
    }
    std::string inhalt() const { return Testordner::inhalt(datei->pfad()); }

    Testordner ordner;
    Arbeitsstand stand;
    std::optional<Arbeitszeitdatei> datei;
    Arbeitszeitmonat monat_;
};

} // namespace

TEST(Arbeitszeitbetrag, EuroAndCentOfTheMonthRecord) {
    struct Fall {
        std::int64_t roh;
        std::int16_t euro, cent;
    };
    for (const Fall f : {Fall{12345678, 1234, 57}, Fall{129960, 12, 100}, Fall{99999, 9, 100},
                         Fall{1250, 0, 12}, Fall{1350, 0, 14}, Fall{0, 0, 0}, Fall{1140000, 114, 0}})
        EXPECT_EQ(euroundcent(Waehrung::vonroh(f.roh)), (std::pair{f.euro, f.cent})) << f.roh;
    EXPECT_EQ(stundentext(510), "8:30");
    EXPECT_EQ(stundentext(45), "0:45");
    EXPECT_EQ(stundentext(32767), "546:07");
}

TEST_F(Arbeitszeitmonattest, TwoShiftsAtTwoRates) {
    struct Fall {
        std::int16_t satz1;
        const char* tagesverdienst;
        std::int16_t euro, cent;
    };
    for (const Fall f : {Fall{1200, "114,00", 114, 0}, Fall{1250, "116,25", 116, 25}}) {
        öffnen(märz, {f.satz1, 1500, 0, 0});
        schicht(5, 1, 480, 750);
        schicht(5, 2, 780, 1020);
        EXPECT_EQ(monat_.dauertext(5, 1), "4:30");
        EXPECT_EQ(monat_.dauertext(5, 2), "4:00");
        EXPECT_EQ(monat_.dauertext(5, 3), "");
        EXPECT_EQ(monat_.tagesstundentext(5), "8:30");
        EXPECT_EQ(monat_.merkertext(5), "1");
        EXPECT_EQ(monat_.tagesverdiensttext(5), f.tagesverdienst);
        EXPECT_EQ(monat_.summeverdiensttext(), f.tagesverdienst);
        EXPECT_EQ(monat_.tagesstundentext(6), "");
        const Arbeitszeitsatz tag = datei->tag(märz, 5);
        EXPECT_EQ(tag.werte, (std::array<std::int16_t, 8>{480, 750, 780, 1020, 0, 0, 0, 0}));
        const Arbeitszeitsatz m = datei->monat(märz);
        EXPECT_EQ(m.werte, (std::array<std::int16_t, 8>{f.satz1, 1500, 0, 0, 1, 510, f.euro, f.cent}))
            << "the rates keep their cents";
        monat_.leeren(*datei);
    }
}

TEST_F(Arbeitszeitmonattest, FourDecimalsPerDayAndCentsOfTheMonth) {
    öffnen(märz, {1000, 0, 0, 0});
    schicht(1, 1, 480, 500);
    EXPECT_EQ(monat_.tag(1).verdienst, Waehrung::vonroh(33333));
    EXPECT_EQ(monat_.tagesverdiensttext(1), "3,33");
    schicht(2, 1, 480, 500);
    schicht(3, 1, 480, 500);
    EXPECT_EQ(monat_.summeverdienst(), Waehrung::vonroh(99999));
    EXPECT_EQ(monat_.summeverdiensttext(), "10,00");
    EXPECT_EQ(monat_.summetagetext(), "3");
    EXPECT_EQ(monat_.summestundentext(), "1:00");
    const Arbeitszeitsatz m = datei->monat(märz);
    EXPECT_EQ(m.werte[monatsfeld::tage], 3);
    EXPECT_EQ(m.werte[monatsfeld::minuten], 60);
    EXPECT_EQ(m.werte[monatsfeld::euro], 9);
    EXPECT_EQ(m.werte[monatsfeld::cent], 100);
}

TEST_F(Arbeitszeitmonattest, AnEmptyMonthStoresZerosAndKeepsTheRates) {
    Arbeitszeitsatz alt;
    alt.werte = {1200, 1500, 0, 900, 7, 4000, 500, 12};
    datei->schreiben(monatssatznummer(märz), alt);
    monat_.laden(*datei, märz);
    monat_.tabellerechnen(*datei);
    EXPECT_EQ(monat_.summeverdiensttext(), "0,00");
    EXPECT_EQ(monat_.summetagetext(), "");
    EXPECT_EQ(monat_.summestundentext(), "");
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(monat_.tagesverdiensttext(d), "");
    EXPECT_EQ(datei->monat(märz).werte, (std::array<std::int16_t, 8>{1200, 1500, 0, 900, 0, 0, 0, 0}));
    EXPECT_EQ(monat_.satztext(1), "12");
    EXPECT_EQ(monat_.satztext(4), "9");
}

// All 31 day slots are written, also those February does not have; times typed there stay.
TEST_F(Arbeitszeitmonattest, FebruaryWritesRows29To31) {
    Arbeitszeitsatz alt;
    alt.werte = {600, 660, 0, 0, 0, 0, 0, 0};
    datei->schreiben(tagessatznummer(2, 30), alt);
    öffnen(2, {1000, 0, 0, 0});
    EXPECT_EQ(std::filesystem::file_size(datei->pfad()), 64u * 16u);
    EXPECT_EQ(datei->tag(2, 30), alt);
    EXPECT_EQ(datei->tag(2, 31), Arbeitszeitsatz{});
    EXPECT_EQ(datei->monat(2).werte[monatsfeld::minuten], 60);
}

// The products no longer fit 16 bits, the month still does.
TEST_F(Arbeitszeitmonattest, ALongShiftAtAHighRate) {
    öffnen(märz, {5500, 0, 0, 0});
    schicht(9, 1, 420, 1020);
    EXPECT_EQ(monat_.dauertext(9, 1), "10:00");
    EXPECT_EQ(monat_.tagesverdiensttext(9), "550,00");
    EXPECT_EQ(datei->monat(märz).werte[monatsfeld::euro], 550);
}

TEST_F(Arbeitszeitmonattest, TheMonthHoldsAtMost32767MinutesAnd32767Euros) {
    öffnen(märz, {0, 0, 0, 0});
    // 31 days of four shifts of 264 minutes (32,736 minutes), then 31 more.
    for (int d = 1; d <= 31; ++d)
        for (int j = 1; j <= 4; ++j)
            schicht(d, j, 1 + (j - 1) * 300, 1 + (j - 1) * 300 + 264);
    setzen(31, 7, 1 + 3 * 300 + 264 + 31);
    EXPECT_EQ(monat_.summeminuten(), 32767);
    const std::string vorher = inhalt();
    const Arbeitszeitantwort a = monat_.zeitsetzen(31, 7, 1 + 3 * 300 + 264 + 32, *datei);
    EXPECT_FALSE(a.angenommen);
    EXPECT_EQ(a.meldung, "Der Monat kann höchstens 32.767 Minuten und 32.767 € aufnehmen.");
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_EQ(monat_.summeminuten(), 32767);
    // Taking time away is always possible.
    EXPECT_TRUE(monat_.zeitlöschen(31, 7, *datei).angenommen);

    // 100 hours at 327,67 € are 32.767 €; one more minute is not.
    Arbeitszeitmonat april;
    april.laden(*datei, 4);
    int falsch = 0;
    ASSERT_TRUE(april.sätzesetzen({"327,67", "", "", ""}, *datei, falsch).angenommen);
    for (int d = 1; d <= 10; ++d) {
        ASSERT_TRUE(april.zeitsetzen(d, 0, 60, *datei).angenommen);
        ASSERT_TRUE(april.zeitsetzen(d, 1, 660, *datei).angenommen);
    }
    EXPECT_EQ(april.summeverdiensttext(), "32.767,00");
    EXPECT_TRUE(april.zeitsetzen(11, 0, 60, *datei).angenommen) << "a start alone adds nothing";
    const std::string aprilvorher = inhalt();
    EXPECT_EQ(april.zeitsetzen(11, 1, 61, *datei).meldung, monatvollmeldung);
    EXPECT_EQ(inhalt(), aprilvorher);
    // Another euro on a second shift does not fit either.
    EXPECT_TRUE(april.sätzesetzen({"327,67", "0,60", "", ""}, *datei, falsch).angenommen) << "shift 2 has no minutes";
    ASSERT_TRUE(april.zeitsetzen(1, 2, 700, *datei).angenommen);
    EXPECT_EQ(april.zeitsetzen(1, 3, 800, *datei).meldung, monatvollmeldung);
    EXPECT_EQ(april.summeverdiensttext(), "32.767,00");
}

TEST_F(Arbeitszeitmonattest, RefusedTimesLeaveTheDayAsItWas) {
    öffnen(märz, {1000, 0, 0, 0});
    setzen(4, 0, 1320); // 22:00
    const std::string vorher = inhalt();
    struct Fall {
        int feld, minuten;
        const char* meldung;
    };
    for (const Fall f : {Fall{1, 360, endevorbeginnmeldung}, Fall{1, 0, mitternachtmeldung},
                         Fall{2, 0, mitternachtmeldung}}) {
        const Arbeitszeitantwort a = monat_.zeitsetzen(4, f.feld, f.minuten, *datei);
        EXPECT_FALSE(a.angenommen) << f.feld << " " << f.minuten;
        EXPECT_EQ(a.meldung, f.meldung);
        EXPECT_EQ(inhalt(), vorher);
        EXPECT_EQ(monat_.zeiten()[3][1], 0);
    }
    // A start after the stored end is refused the same way.
    setzen(6, 1, 600);
    EXPECT_EQ(monat_.zeitsetzen(6, 0, 601, *datei).meldung, endevorbeginnmeldung);
    setzen(6, 0, 600); // a shift of 0 minutes may be entered
    EXPECT_EQ(monat_.dauertext(6, 1), "0:00");
    EXPECT_EQ(monat_.merkertext(6), "");
}

// A record written by an older program with its end before the start is corrected on the next run.
TEST_F(Arbeitszeitmonattest, AnEndBeforeTheStartOnFileBecomesTheStart) {
    Arbeitszeitsatz alt;
    alt.werte = {1320, 360, 480, 540, 0, 0, 0, 0};
    datei->schreiben(tagessatznummer(märz, 2), alt);
    öffnen(märz, {1000, 1000, 0, 0});
    EXPECT_EQ(monat_.dauertext(2, 1), "0:00");
    EXPECT_EQ(monat_.stundentext(2, 1), "22");
    EXPECT_EQ(monat_.minutentext(2, 1), "00");
    EXPECT_EQ(monat_.tagesstundentext(2), "1:00");
    EXPECT_EQ(datei->tag(märz, 2).werte, (std::array<std::int16_t, 8>{1320, 1320, 480, 540, 0, 0, 0, 0}));
}

TEST_F(Arbeitszeitmonattest, RatesAreReadAllOrNothing) {
    öffnen(märz, {1200, 1500, 0, 0});
    schicht(1, 1, 480, 540);
    const std::string vorher = inhalt();
    int falsch = 0;
    Arbeitszeitantwort a = monat_.sätzesetzen({"12,5", "400", "", ""}, *datei, falsch);
    EXPECT_FALSE(a.angenommen);
    EXPECT_EQ(falsch, 2);
    EXPECT_EQ(a.meldung, "Der Stundenlohn kann höchstens 327,67 € betragen.");
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_EQ(monat_.satztext(1), "12");
    // A field emptied by a click and left so keeps its rate.
    EXPECT_TRUE(monat_.sätzesetzen({"", " ", "", ""}, *datei, falsch).angenommen);
    EXPECT_EQ(inhalt(), vorher);
    a = monat_.sätzesetzen({"9,19", "12.50", "", "0"}, *datei, falsch);
    EXPECT_TRUE(a.angenommen);
    EXPECT_EQ(monat_.tagesverdiensttext(1), "9,19");
    EXPECT_EQ(datei->monat(märz).werte, (std::array<std::int16_t, 8>{919, 1250, 0, 0, 1, 60, 9, 19}));
}

TEST_F(Arbeitszeitmonattest, ClearingEmptiesTheDaysAndKeepsTheRates) {
    öffnen(märz, {1200, 0, 0, 0});
    schicht(1, 1, 480, 540);
    schicht(31, 1, 480, 540);
    Arbeitszeitsatz april;
    april.werte[0] = 100;
    datei->schreiben(tagessatznummer(4, 1), april);
    monat_.leeren(*datei);
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(datei->tag(märz, d), Arbeitszeitsatz{}) << d;
    EXPECT_EQ(datei->monat(märz).werte, (std::array<std::int16_t, 8>{1200, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(datei->tag(4, 1), april);
}

// Storing a month writes its 31 days and its sums as one operation of the user area's journal: a
// failed write at the first, a middle or the last of them leaves the file as it was and says so; a
// kill before one of them, then the journal's recovery as the next start makes it, leaves it as it
// was, and a kill past the last leaves it wholly new.
TEST_F(Arbeitszeitmonattest, MonatSpeichernIstAllesOderNichts) {
    öffnen(märz, {1500, 0, 0, 0});
    schicht(4, 1, 8 * 60, 12 * 60);
    const std::string alt = inhalt();
    const auto vonvorn = [&] {
        datei.reset();
        ordner.datei("User001/" + arbeitszeitdateiname(2019, 5), alt);
        datei.emplace(stand, 5);
        monat_.laden(*datei, märz);
    };
    // The change: the end of a shift on the 5th; what it writes, and the file it leaves.
    vonvorn();
    setzen(5, 0, 9 * 60);
    std::size_t schreibvorgänge = 0;
    datei->journal().störungsetzen([&](const std::filesystem::path&, std::uint64_t) {
        ++schreibvorgänge;
        return std::error_code{};
    });
    setzen(5, 1, 10 * 60);
    const std::string neu = inhalt();
    ASSERT_GE(schreibvorgänge, 32u);
    for (const std::size_t nummer : {std::size_t{1}, schreibvorgänge / 2, schreibvorgänge}) {
        SCOPED_TRACE("Schreibvorgang " + std::to_string(nummer));
        vonvorn();
        setzen(5, 0, 9 * 60);
        const std::string vorher = inhalt();
        std::size_t zähler = 0;
        datei->journal().störungsetzen([&](const std::filesystem::path&, std::uint64_t) {
            return ++zähler == nummer ? std::make_error_code(std::errc::no_space_on_device) : std::error_code{};
        });
        std::string text;
        try {
            monat_.zeitsetzen(5, 1, 10 * 60, *datei);
        } catch (const Dateifehler& f) {
            text = f.what();
        }
        EXPECT_NE(text.find("kein Platz mehr auf dem Datenträger"), std::string::npos) << text;
        EXPECT_NE(text.find("Das Speichern der Arbeitszeiten des Monats 3"), std::string::npos) << text;
        EXPECT_NE(text.find("wurde rückgängig gemacht; es wurde nichts geändert."), std::string::npos) << text;
        EXPECT_TRUE(inhalt() == vorher);
        EXPECT_FALSE(std::filesystem::exists(vorgangsjournalpfad(stand.userpfad())));
    }
    for (const std::size_t nummer : {std::size_t{1}, schreibvorgänge / 2, schreibvorgänge, schreibvorgänge + 1}) {
        SCOPED_TRACE("Abbruch vor Schreibvorgang " + std::to_string(nummer));
        vonvorn();
        setzen(5, 0, 9 * 60);
        const std::string vorher = inhalt();
        ASSERT_EQ(test::imkindausführen([&] {
                      datei->journal().störungsetzen(test::Abbruchvor(nummer));
                      monat_.zeitsetzen(5, 1, 10 * 60, *datei);
                  }),
                  0);
        const auto zeilen = journalzurücknehmen(stand.userpfad());
        if (nummer > schreibvorgänge) {
            EXPECT_TRUE(inhalt() == neu);
            EXPECT_EQ(zeilen, std::vector<std::string>{});
        } else {
            EXPECT_TRUE(inhalt() == vorher);
            ASSERT_EQ(zeilen.size(), 1u);
            EXPECT_EQ(zeilen[0].rfind("Das Speichern der Arbeitszeiten des Monats 3", 0), 0u) << zeilen[0];
        }
    }
}

// Letter U (§ 41 Abs. 1 Satz 5 EStG, § 4 Abs. 2 Nr. 2 LStDV; it bars the employer's adjustment by
// § 42b Abs. 1 Satz 3 Nr. 4a EStG): "Ist während der Dauer des Dienstverhältnisses ... der Anspruch
// auf Arbeitslohn für mindestens fünf aufeinander folgende Arbeitstage im Wesentlichen weggefallen,
// so ist dies jeweils durch Eintragung des Großbuchstabens U zu vermerken." Text of the law as of 2012
// and as of 2022, the same words (github.com/bundestag/gesetze, e/estg/index.md, l/lstdv/index.md).
//
// The days are worked by hand from the calendar of 2019. Working days are Monday to Friday less the
// public holidays of the area (Baden-Württemberg: Whit Monday 10 June, Corpus Christi 20 June, German
// Unity Day 3 October, All Saints' Day 1 November 2019).

#include "basis/feiertage.h"
#include "deductions/jahresausgleichpruefung.h"
#include "deductions/lohnunterbrechung.h"

#include <gtest/gtest.h>

#include <string>

using namespace verdanto;

namespace {

constexpr int bw = gebiete::badenwürttemberg;

// Where the dates of the stretch are known, its working days are counted.
TEST(Lohnunterbrechung, ArbeitstageEinerBekanntenStrecke) {
    struct Fall {
        const char* name;
        int monat, von, bis;
        int arbeitstage;
    };
    const Fall fälle[] = {
        {"Donnerstag 5. bis Montag 9. September: Do, Fr, Mo", 9, 5, 9, 3},
        {"Montag 2. bis Freitag 6. September", 9, 2, 6, 5},
        {"sieben Kalendertage, Montag 9. bis Sonntag 15. September", 9, 9, 15, 5},
        {"Montag 10. bis Freitag 14. Juni, Pfingstmontag", 6, 10, 14, 4},
        {"Mittwoch 2. bis Dienstag 8. Oktober, 3. Oktober", 10, 2, 8, 4},
        {"Freitag 1. bis Donnerstag 7. November, Allerheiligen", 11, 1, 7, 4},
        {"ganzer Oktober: 23 Werktage Montag bis Freitag, einer ein Feiertag", 10, 1, 31, 22},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(arbeitstagezählen(2019, f.monat, bw, f.von, f.bis), f.arbeitstage) << f.name;
}

// Where only the number N of unpaid calendar days of one stretch is known, the stretch may lie
// anywhere in the month; what the days prove is the fewest working days any place of them holds.
// In a week of Monday to Friday, N = 7q + r consecutive calendar days hold at least 5q + max(0, r - 2)
// of them: each whole week holds five, and the r days left hold r - 2 when they take in a whole
// weekend. (N - 2 * ceil(N / 7) would say -1 for one day and 4 for eight: eight days always hold five.)
// September 2019 has no holiday in the area and 30 days, so for N up to 24 every weekday starts a
// stretch and the fewest is that bound.
TEST(Lohnunterbrechung, WenigsteArbeitstageVonNKalendertagen) {
    for (int n = 1; n <= 24; ++n) {
        const int schranke = 5 * (n / 7) + std::max(0, n % 7 - 2);
        EXPECT_EQ(belegtearbeitstage(2019, 9, bw, 1, 30, n), schranke) << n << " Tage";
    }
    EXPECT_EQ(belegtearbeitstage(2019, 9, bw, 1, 30, 0), 0);
    EXPECT_EQ(belegtearbeitstage(2019, 9, bw, 1, 30, 30), 21); // the whole month
    EXPECT_EQ(belegtearbeitstage(2019, 9, bw, 1, 30, 40), 21); // no more than the month
}

Monatssatz tagemonat(int tage, int bezahlt) {
    Monatssatz s;
    s.auswahlelement(2) = bw;
    s.auswahlelement(22) = 0;
    s.auswahlelement(33) = 0;
    s.werte[22] = 300000;
    s.werte[2] = tage * 100000;
    s.werte[3] = bezahlt * 100000;
    return s;
}

struct Monatsfall {
    const char* name;
    int monat; // 1 to 12
    Monatssatz satz;
    const char* eintritt;
    int arbeitstage; // working days in a row without pay the month proves
};

// A month paid by days keeps only its day basis (line 2) and its days with pay (line 3). Letter U
// needs five working days in a row; the counts prove them only where every place of the unpaid days
// in the month holds five. The days before a date of entry are no interruption: "während der Dauer
// des Dienstverhältnisses" only.
TEST(Lohnunterbrechung, WasDerMonatBeweist) {
    Monatssatz ohnelohn = tagemonat(31, 31);
    ohnelohn.werte[22] = 0;
    Monatssatz februarohnelohn = tagemonat(28, 28);
    februarohnelohn.werte[22] = 0;
    const Monatsfall fälle[] = {
        // Five days could be Thursday to Monday (3 working days), as well as Monday to Friday.
        {"fünf Tage im September", 9, tagemonat(30, 25), "", 3},
        {"sieben Tage im September", 9, tagemonat(30, 23), "", 5},
        {"zehn Tage im September", 9, tagemonat(30, 20), "", 6},
        // Saturday 8 to Thursday 13 June: Whit Monday, then Tuesday to Thursday.
        {"sechs Tage im Juni", 6, tagemonat(30, 24), "", 3},
        // Saturday 8 to Friday 14 June: four working days.
        {"sieben Tage im Juni mit Pfingstmontag", 6, tagemonat(30, 23), "", 4},
        // Friday 1 to Thursday 7 November: All Saints' Day, then Monday to Thursday.
        {"sieben Tage im November mit Allerheiligen", 11, tagemonat(30, 23), "", 4},
        {"ganzer Oktober ohne Lohn", 10, ohnelohn, "", 22},
        // A basis of 30 days in a month of 31: at least the six unpaid days it names; Tuesday 1 to
        // Sunday 6 October hold Tuesday, Wednesday and Friday.
        {"Basis 30 im Oktober, 24 bezahlt", 10, tagemonat(30, 24), "", 3},
        // A basis of 30 in February 2019 (28 days) may count 29 and 30 February: seven unpaid of 30
        // prove five calendar days, Saturday 23 to Wednesday 27 February three working days, while
        // 7 / 30 of 28 days would have said six.
        {"Basis 30 im Februar, 23 bezahlt", 2, tagemonat(30, 23), "", 3},
        // Ten of 30: eight calendar days; any eight days of February 2019 (no holiday in the area)
        // hold Monday to Friday once.
        {"Basis 30 im Februar, 20 bezahlt", 2, tagemonat(30, 20), "", 5},
        // The 14 days before the entry on 15 March are all the month's unpaid days.
        {"Eintritt am 15. März", 3, tagemonat(31, 17), "15.03.2019", 0},
        // 21 unpaid: 14 before the entry, seven in the employment from Friday 15 March.
        {"Eintritt am 15. März, danach sieben Tage ohne Lohn", 3, tagemonat(31, 10), "15.03.2019", 5},
        {"Februar vor dem Eintritt im März", 2, februarohnelohn, "15.03.2019", 0},
        {"Eintritt im Vorjahr", 9, tagemonat(30, 23), "15.03.2018", 5},
    };
    for (const Monatsfall& f : fälle) {
        Stammsatz stamm;
        stamm.eintrittsdatum = f.eintritt;
        const Ausgleichsmonat a =
            ausgleichsmonatlesen(f.satz, f.monat - 1, stamm, 0, Jahresparameter{}, 2019);
        EXPECT_EQ(a.arbeitstageohnelohn, f.arbeitstage) << f.name;
    }
}

} // namespace

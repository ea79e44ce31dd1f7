/*
 * Checks the step counts that stufenanzahlermitteln returns for combinations of verhältnis, land,
 * gruppe, amt, datumsart and date. The table tests pass Anzahlzeile rows to prüfen, which calls
 * the overload taking plain values once per row and compares the result with the expected count.
 * Many rows sit in pairs at an edge: the last group of one band and the first of the next, or the
 * month before and after a rule changes. Months count from 0 throughout, so monat 3 is April. The
 * last test instead drives the overload that takes a Monatslauf, which reads its inputs from the
 * run and leaves the count in the Monatsstand.
 */
#include "calc/stufenanzahl.h"

#include <gtest/gtest.h>

namespace verdanto {
namespace {

// One expectation: the inputs of a call and the count it must return. Rows use designated
// initializers, which C++ requires in declaration order, so reordering these fields breaks the
// tables below. A field left out keeps its default, which lets a row name only what matters to its
// case.
struct Anzahlzeile {
    // Printed when the row fails. The comparison sits in one shared loop, so the reported source
    // position is the same for all rows and this text is what tells them apart; keep it distinct
    // within a table.
    const char* name;
    // Zero is a real value here, not "unset": verhältnis 0 selects the Besoldung A rules, and land
    // 0 has a rule of its own for groups 5 and 6 there. A row meant for another state has to set
    // land explicitly.
    int verhältnis = 0, land = 0, gruppe = 0, amt = 0, datumsart = 0;
    // May 2019, later than every rule change covered by the tables, so a row without a date checks
    // the newest rule. A row that sets only jahr still gets May of that year, which matters when
    // the change falls within that year.
    int jahr = 2019, monat = 4;
    // No table expects 0, since inputs without a pay table still count one entry. A row that
    // forgets this field therefore fails instead of passing unnoticed, as long as the function
    // returns at least 1.
    int anzahl = 0;
};

// Runs a table against the overload taking plain values. The temporary array behind the
// initializer list lives until the call ends, so looping over it by reference is valid, but the
// list must not be kept for later.
void prüfen(std::initializer_list<Anzahlzeile> zeilen) {
    // EXPECT_EQ does not stop the test, so one wrong row still lets the remaining rows run and a
    // single run shows the whole pattern of a broken band. The seven arguments are all int:
    // swapping two of them would compile and show up only as wrong counts.
    for (const Anzahlzeile& z : zeilen)
        EXPECT_EQ(stufenanzahlermitteln(z.verhältnis, z.land, z.gruppe, z.amt, z.datumsart, z.jahr, z.monat), z.anzahl)
            << z.name;
}

// Uses land 4 and one row of land 12 to pin the group table that applies when no state rule
// intervenes. The count does not simply rise with the group: group 4 gives 9 steps but group 5
// gives 8, and group 6 is back at 9. Replacing the table by ascending thresholds would break these
// rows.
TEST(Stufenanzahl, BesoldungANachGruppe) {
    // Groups 0 and 20 are the ends of the valid range. From 8 to 12 the count is 11, and at 13 it
    // becomes 12.
    prüfen({
        {.name = "A G0", .land = 4, .gruppe = 0, .anzahl = 7},
        {.name = "A G2", .land = 4, .gruppe = 2, .anzahl = 7},
        {.name = "A G3", .land = 4, .gruppe = 3, .anzahl = 8},
        {.name = "A G5", .land = 4, .gruppe = 5, .anzahl = 8},
        {.name = "A G4", .land = 4, .gruppe = 4, .anzahl = 9},
        {.name = "A G6", .land = 4, .gruppe = 6, .anzahl = 9},
        {.name = "A G7", .land = 4, .gruppe = 7, .anzahl = 10},
        {.name = "A G8", .land = 4, .gruppe = 8, .anzahl = 11},
        {.name = "A G12", .land = 4, .gruppe = 12, .anzahl = 11},
        {.name = "A G13", .land = 4, .gruppe = 13, .anzahl = 12},
        {.name = "A G20", .land = 4, .gruppe = 20, .anzahl = 12},
        // Groups beyond the group list have no pay table: one entry.
        {.name = "A G21", .land = 4, .gruppe = 21, .anzahl = 1},
        {.name = "A G-1", .land = 4, .gruppe = -1, .anzahl = 1},
        {.name = "A G99 Land 12", .land = 12, .gruppe = 99, .anzahl = 1},
    });
}

// State rules take precedence over the group table, many of them only from a certain month. Before
// that month the group table still applies: land 7 with group 13 gives 12 in February 2014 and 17
// in March.
TEST(Stufenanzahl, BesoldungANachLand) {
    // Dates have to be compared as year first, then month. December 2010 has a higher month index
    // than April but lies before April 2011, so group 6 stays at 9; January 2012 has a lower index
    // but lies after it and gives 10. Group limits also differ by state: group 21 drops to 1 for
    // land 0 and 1, while group 25 still gives 15 for land 2 and 12 for land 11. A range check
    // placed ahead of all state rules would break the latter two.
    prüfen({
        // State 0 from April 2011: groups 5 and 6 have ten steps.
        {.name = "L0 G5 März 2011", .land = 0, .gruppe = 5, .jahr = 2011, .monat = 2, .anzahl = 8},
        {.name = "L0 G5 April 2011", .land = 0, .gruppe = 5, .jahr = 2011, .monat = 3, .anzahl = 10},
        {.name = "L0 G6 2010 Dezember", .land = 0, .gruppe = 6, .jahr = 2010, .monat = 11, .anzahl = 9},
        {.name = "L0 G6 2012 Januar", .land = 0, .gruppe = 6, .jahr = 2012, .monat = 0, .anzahl = 10},
        {.name = "L0 G4 2019", .land = 0, .gruppe = 4, .anzahl = 9},
        {.name = "L0 G21", .land = 0, .gruppe = 21, .anzahl = 1},
        // State 1.
        {.name = "L1 G0", .land = 1, .gruppe = 0, .anzahl = 9},
        {.name = "L1 G7", .land = 1, .gruppe = 7, .anzahl = 9},
        {.name = "L1 G8", .land = 1, .gruppe = 8, .anzahl = 10},
        {.name = "L1 G12", .land = 1, .gruppe = 12, .anzahl = 10},
        {.name = "L1 G13", .land = 1, .gruppe = 13, .anzahl = 11},
        {.name = "L1 G20", .land = 1, .gruppe = 20, .anzahl = 11},
        {.name = "L1 G21", .land = 1, .gruppe = 21, .anzahl = 1},
        // State 2 from August 2011, every group.
        {.name = "L2 Juli 2011", .land = 2, .gruppe = 0, .jahr = 2011, .monat = 6, .anzahl = 7},
        {.name = "L2 August 2011", .land = 2, .gruppe = 0, .jahr = 2011, .monat = 7, .anzahl = 15},
        {.name = "L2 2012 Januar G13", .land = 2, .gruppe = 13, .jahr = 2012, .monat = 0, .anzahl = 15},
        {.name = "L2 2019 G25", .land = 2, .gruppe = 25, .anzahl = 15},
        // States 3 and 17 always.
        {.name = "L3 G0 2005", .land = 3, .gruppe = 0, .jahr = 2005, .monat = 0, .anzahl = 15},
        {.name = "L17 G20", .land = 17, .gruppe = 20, .anzahl = 15},
        // State 5 has its own group table.
        {.name = "L5 G0", .land = 5, .gruppe = 0, .anzahl = 7},
        {.name = "L5 G1", .land = 5, .gruppe = 1, .anzahl = 7},
        {.name = "L5 G2", .land = 5, .gruppe = 2, .anzahl = 8},
        {.name = "L5 G3", .land = 5, .gruppe = 3, .anzahl = 9},
        {.name = "L5 G4", .land = 5, .gruppe = 4, .anzahl = 10},
        {.name = "L5 G5", .land = 5, .gruppe = 5, .anzahl = 11},
        {.name = "L5 G7", .land = 5, .gruppe = 7, .anzahl = 11},
        {.name = "L5 G8", .land = 5, .gruppe = 8, .anzahl = 12},
        {.name = "L5 G16", .land = 5, .gruppe = 16, .anzahl = 12},
        {.name = "L5 G-1", .land = 5, .gruppe = -1, .anzahl = 1},
        // State 6 always 16.
        {.name = "L6 G0 2000", .land = 6, .gruppe = 0, .jahr = 2000, .monat = 0, .anzahl = 16},
        // State 7 from March 2014.
        {.name = "L7 Februar 2014", .land = 7, .gruppe = 13, .jahr = 2014, .monat = 1, .anzahl = 12},
        {.name = "L7 März 2014", .land = 7, .gruppe = 13, .jahr = 2014, .monat = 2, .anzahl = 17},
        {.name = "L7 2015 Januar", .land = 7, .gruppe = 0, .jahr = 2015, .monat = 0, .anzahl = 17},
        // State 10 from July 2016, groups 3..6.
        {.name = "L10 G3 Juni 2016", .land = 10, .gruppe = 3, .jahr = 2016, .monat = 5, .anzahl = 8},
        {.name = "L10 G3 Juli 2016", .land = 10, .gruppe = 3, .jahr = 2016, .monat = 6, .anzahl = 10},
        {.name = "L10 G6 2017", .land = 10, .gruppe = 6, .jahr = 2017, .monat = 0, .anzahl = 10},
        {.name = "L10 G2 2019", .land = 10, .gruppe = 2, .anzahl = 7},
        {.name = "L10 G7 2019", .land = 10, .gruppe = 7, .anzahl = 10},
        // State 11 from July 2012 by group (the title does not change the count).
        {.name = "L11 G13 Juni 2012", .land = 11, .gruppe = 13, .jahr = 2012, .monat = 5, .anzahl = 12},
        {.name = "L11 G1 Juni 2012", .land = 11, .gruppe = 1, .jahr = 2012, .monat = 5, .anzahl = 7},
        {.name = "L11 G0 Juli 2012", .land = 11, .gruppe = 0, .jahr = 2012, .monat = 6, .anzahl = 7},
        {.name = "L11 G1 Juli 2012", .land = 11, .gruppe = 1, .jahr = 2012, .monat = 6, .anzahl = 10},
        {.name = "L11 G7", .land = 11, .gruppe = 7, .anzahl = 10},
        {.name = "L11 G8", .land = 11, .gruppe = 8, .anzahl = 11},
        {.name = "L11 G12", .land = 11, .gruppe = 12, .anzahl = 11},
        {.name = "L11 G13", .land = 11, .gruppe = 13, .anzahl = 12},
        {.name = "L11 G13 Titel 0", .land = 11, .gruppe = 13, .amt = 0, .anzahl = 12},
        {.name = "L11 G0 Titel 5", .land = 11, .gruppe = 0, .amt = 5, .anzahl = 7},
        {.name = "L11 G25", .land = 11, .gruppe = 25, .anzahl = 12},
        // State 14 from April 2011.
        {.name = "L14 März 2011", .land = 14, .gruppe = 7, .jahr = 2011, .monat = 2, .anzahl = 10},
        {.name = "L14 April 2011", .land = 14, .gruppe = 7, .jahr = 2011, .monat = 3, .anzahl = 18},
        // Other states take the group table.
        {.name = "L16 G8", .land = 16, .gruppe = 8, .anzahl = 11},
        {.name = "L-1 G8", .land = -1, .gruppe = 8, .anzahl = 11},
    });
}

// Covers verhältnis 1, 21 and 27 with a fixed single entry, 2 with a count by group, and 3 with a
// count by state, group and date. For 2, group 0 gives 14, groups 1 and 3 give 15, and the groups
// just outside, -1 and 4, fall back to 1.
TEST(Stufenanzahl, BesoldungBCW) {
    // For verhältnis 3 both state and group must match, otherwise the count is 1: land 7 gives 5
    // for groups 1 and 2 but 1 for group 3, and land 0 gives 1 even in 2019. Land 13 has a second
    // date for group 0, which is still 1 in March 2014 and becomes 2 in April, so the year 2013
    // alone does not decide it.
    prüfen({
        {.name = "B", .verhältnis = 1, .gruppe = 5, .anzahl = 1},
        {.name = "21", .verhältnis = 21, .gruppe = 9, .anzahl = 1},
        {.name = "27", .verhältnis = 27, .anzahl = 1},
        {.name = "C G0", .verhältnis = 2, .gruppe = 0, .anzahl = 14},
        {.name = "C G1", .verhältnis = 2, .gruppe = 1, .anzahl = 15},
        {.name = "C G3", .verhältnis = 2, .gruppe = 3, .anzahl = 15},
        {.name = "C G4", .verhältnis = 2, .gruppe = 4, .anzahl = 1},
        {.name = "C G-1", .verhältnis = 2, .gruppe = -1, .anzahl = 1},
        // W: from 2013 only.
        {.name = "W L1 G1 2012", .verhältnis = 3, .land = 1, .gruppe = 1, .jahr = 2012, .monat = 11, .anzahl = 1},
        {.name = "W L1 G1 2013", .verhältnis = 3, .land = 1, .gruppe = 1, .jahr = 2013, .monat = 0, .anzahl = 3},
        {.name = "W L3 G2", .verhältnis = 3, .land = 3, .gruppe = 2, .anzahl = 3},
        {.name = "W L1 G0", .verhältnis = 3, .land = 1, .gruppe = 0, .anzahl = 1},
        {.name = "W L7 G1", .verhältnis = 3, .land = 7, .gruppe = 1, .anzahl = 5},
        {.name = "W L7 G2", .verhältnis = 3, .land = 7, .gruppe = 2, .anzahl = 5},
        {.name = "W L7 G3", .verhältnis = 3, .land = 7, .gruppe = 3, .anzahl = 1},
        {.name = "W L7 G1 2012", .verhältnis = 3, .land = 7, .gruppe = 1, .jahr = 2012, .anzahl = 1},
        {.name = "W L13 G0 März 2014", .verhältnis = 3, .land = 13, .gruppe = 0, .jahr = 2014, .monat = 2, .anzahl = 1},
        {.name = "W L13 G0 April 2014", .verhältnis = 3, .land = 13, .gruppe = 0, .jahr = 2014, .monat = 3, .anzahl = 2},
        {.name = "W L13 G1", .verhältnis = 3, .land = 13, .gruppe = 1, .anzahl = 4},
        {.name = "W L13 G2", .verhältnis = 3, .land = 13, .gruppe = 2, .anzahl = 4},
        {.name = "W L13 G3", .verhältnis = 3, .land = 13, .gruppe = 3, .anzahl = 1},
        {.name = "W L0 G1", .verhältnis = 3, .land = 0, .gruppe = 1, .anzahl = 1},
    });
}

// For verhältnis 4 the group is a gate and the state sets the number. Groups 0 and 1 share a
// count, while group 2 gives 1 even for land 6, whose count is otherwise 16.
TEST(Stufenanzahl, BesoldungR) {
    // A change can lower the count as well as raise it: in March 2014 land 7 falls from 15 to 12
    // here, though the same month raises it to 17 for verhältnis 0. Land 15 passes through three
    // values, 15 in December 2011, 12 in February 2012 and 11 from March 2012, so a single
    // before-and-after test is not enough for it.
    prüfen({
        {.name = "R G0 L4", .verhältnis = 4, .land = 4, .gruppe = 0, .anzahl = 15},
        {.name = "R G1 L12", .verhältnis = 4, .land = 12, .gruppe = 1, .anzahl = 15},
        {.name = "R L6", .verhältnis = 4, .land = 6, .gruppe = 1, .anzahl = 16},
        {.name = "R L7 Februar 2014", .verhältnis = 4, .land = 7, .jahr = 2014, .monat = 1, .anzahl = 15},
        {.name = "R L7 März 2014", .verhältnis = 4, .land = 7, .jahr = 2014, .monat = 2, .anzahl = 12},
        {.name = "R L11 2013", .verhältnis = 4, .land = 11, .jahr = 2013, .monat = 11, .anzahl = 15},
        {.name = "R L11 2014", .verhältnis = 4, .land = 11, .jahr = 2014, .monat = 0, .anzahl = 12},
        {.name = "R L14 März 2011", .verhältnis = 4, .land = 14, .jahr = 2011, .monat = 2, .anzahl = 15},
        {.name = "R L14 April 2011", .verhältnis = 4, .land = 14, .jahr = 2011, .monat = 3, .anzahl = 20},
        {.name = "R L15 2011", .verhältnis = 4, .land = 15, .jahr = 2011, .monat = 11, .anzahl = 15},
        {.name = "R L15 Februar 2012", .verhältnis = 4, .land = 15, .jahr = 2012, .monat = 1, .anzahl = 12},
        {.name = "R L15 März 2012", .verhältnis = 4, .land = 15, .jahr = 2012, .monat = 2, .anzahl = 11},
        {.name = "R L15 2013", .verhältnis = 4, .land = 15, .jahr = 2013, .monat = 0, .anzahl = 11},
        {.name = "R L0", .verhältnis = 4, .land = 0, .anzahl = 11},
        {.name = "R L1 G1", .verhältnis = 4, .land = 1, .gruppe = 1, .anzahl = 11},
        {.name = "R G2", .verhältnis = 4, .land = 6, .gruppe = 2, .anzahl = 1},
        {.name = "R G9", .verhältnis = 4, .land = 0, .gruppe = 9, .anzahl = 1},
        {.name = "R G-1", .verhältnis = 4, .land = 0, .gruppe = -1, .anzahl = 1},
    });
}

// Covers the verhältnis values whose count is fixed or hangs on one small condition, with no row
// setting a date or a state.
TEST(Stufenanzahl, AnwärterUndFesteZahlen) {
    // For verhältnis 5, datumsart 0 gives 1 and the other values tried, 1 and 5, both give 2, so
    // the test is for zero and not for a particular kind. For 14 the count 4 needs group 14 and
    // amt 3 together; changing either one alone gives 6. For 19, amt 0 gives 4 and amt 1 gives 3.
    prüfen({
        {.name = "5 Datumsart 0", .verhältnis = 5, .datumsart = 0, .anzahl = 1},
        {.name = "5 Datumsart 1", .verhältnis = 5, .datumsart = 1, .anzahl = 2},
        {.name = "5 Datumsart 5", .verhältnis = 5, .datumsart = 5, .anzahl = 2},
        {.name = "6", .verhältnis = 6, .gruppe = 16, .anzahl = 7},
        {.name = "12", .verhältnis = 12, .anzahl = 6},
        {.name = "13", .verhältnis = 13, .gruppe = 19, .anzahl = 6},
        {.name = "16", .verhältnis = 16, .anzahl = 6},
        {.name = "22", .verhältnis = 22, .anzahl = 6},
        {.name = "23", .verhältnis = 23, .anzahl = 6},
        {.name = "14 G14 T3", .verhältnis = 14, .gruppe = 14, .amt = 3, .anzahl = 4},
        {.name = "14 G14 T2", .verhältnis = 14, .gruppe = 14, .amt = 2, .anzahl = 6},
        {.name = "14 G13 T3", .verhältnis = 14, .gruppe = 13, .amt = 3, .anzahl = 6},
        {.name = "18", .verhältnis = 18, .anzahl = 4},
        {.name = "20", .verhältnis = 20, .anzahl = 4},
        {.name = "19 T0", .verhältnis = 19, .amt = 0, .anzahl = 4},
        {.name = "19 T1", .verhältnis = 19, .amt = 1, .anzahl = 3},
        {.name = "24", .verhältnis = 24, .anzahl = 15},
        {.name = "25", .verhältnis = 25, .anzahl = 15},
        {.name = "26", .verhältnis = 26, .anzahl = 5},
    });
}

// Verhältnis 10 has three periods: up to 2013, from January 2014, and from March 2016. A group
// index must be read together with its date, because the bands move between periods.
TEST(Stufenanzahl, Tarif10NachJahr) {
    // In 2014 the six-step band shifts up by one: group 7 drops from 6 to 5, group 16 rises from 5
    // to 6, and group 18 becomes valid with 5 instead of 1. In March 2016 groups 0 and 7 rise to 6
    // and group 19 becomes valid, having given 1 in February. Groups 17 and 18 remain at 5 in
    // 2019, so the later rule is not a flat 6.
    prüfen({
        {.name = "2013 G0", .verhältnis = 10, .gruppe = 0, .jahr = 2013, .monat = 11, .anzahl = 5},
        {.name = "2013 G6", .verhältnis = 10, .gruppe = 6, .jahr = 2013, .anzahl = 5},
        {.name = "2013 G7", .verhältnis = 10, .gruppe = 7, .jahr = 2013, .anzahl = 6},
        {.name = "2013 G15", .verhältnis = 10, .gruppe = 15, .jahr = 2013, .anzahl = 6},
        {.name = "2013 G16", .verhältnis = 10, .gruppe = 16, .jahr = 2013, .anzahl = 5},
        {.name = "2013 G17", .verhältnis = 10, .gruppe = 17, .jahr = 2013, .anzahl = 5},
        {.name = "2013 G18", .verhältnis = 10, .gruppe = 18, .jahr = 2013, .anzahl = 1},
        {.name = "2014 G7", .verhältnis = 10, .gruppe = 7, .jahr = 2014, .monat = 0, .anzahl = 5},
        {.name = "2014 G8", .verhältnis = 10, .gruppe = 8, .jahr = 2014, .anzahl = 6},
        {.name = "2014 G16", .verhältnis = 10, .gruppe = 16, .jahr = 2014, .anzahl = 6},
        {.name = "2014 G17", .verhältnis = 10, .gruppe = 17, .jahr = 2014, .anzahl = 5},
        {.name = "2014 G18", .verhältnis = 10, .gruppe = 18, .jahr = 2014, .anzahl = 5},
        {.name = "Februar 2016 G19", .verhältnis = 10, .gruppe = 19, .jahr = 2016, .monat = 1, .anzahl = 1},
        {.name = "Februar 2016 G7", .verhältnis = 10, .gruppe = 7, .jahr = 2016, .monat = 1, .anzahl = 5},
        {.name = "März 2016 G7", .verhältnis = 10, .gruppe = 7, .jahr = 2016, .monat = 2, .anzahl = 6},
        {.name = "März 2016 G0", .verhältnis = 10, .gruppe = 0, .jahr = 2016, .monat = 2, .anzahl = 6},
        {.name = "März 2016 G16", .verhältnis = 10, .gruppe = 16, .jahr = 2016, .monat = 2, .anzahl = 6},
        {.name = "2019 G19", .verhältnis = 10, .gruppe = 19, .anzahl = 6},
        {.name = "2019 G17", .verhältnis = 10, .gruppe = 17, .anzahl = 5},
        {.name = "2019 G18", .verhältnis = 10, .gruppe = 18, .anzahl = 5},
        {.name = "2019 G20", .verhältnis = 10, .gruppe = 20, .anzahl = 1},
        {.name = "2019 G-1", .verhältnis = 10, .gruppe = -1, .anzahl = 1},
    });
}

// Verhältnis 11 changes once, at January 2018. Its bands differ from those of verhältnis 10, so
// the two cannot share a table: in 2017 group 15 gives 5 here, while 10 gives 6 for it in 2013.
TEST(Stufenanzahl, Tarif11NachJahr) {
    // In 2017 the count goes up and down along the groups: 5 to group 6, 6 from 7 to 14, 5 at 15
    // and 16, then 6 again at 17 and 18. In 2018 group 17 is the exception with 7, while groups 0
    // and 15 give 6.
    prüfen({
        {.name = "2017 G0", .verhältnis = 11, .gruppe = 0, .jahr = 2017, .monat = 11, .anzahl = 5},
        {.name = "2017 G6", .verhältnis = 11, .gruppe = 6, .jahr = 2017, .anzahl = 5},
        {.name = "2017 G7", .verhältnis = 11, .gruppe = 7, .jahr = 2017, .anzahl = 6},
        {.name = "2017 G14", .verhältnis = 11, .gruppe = 14, .jahr = 2017, .anzahl = 6},
        {.name = "2017 G15", .verhältnis = 11, .gruppe = 15, .jahr = 2017, .anzahl = 5},
        {.name = "2017 G16", .verhältnis = 11, .gruppe = 16, .jahr = 2017, .anzahl = 5},
        {.name = "2017 G17", .verhältnis = 11, .gruppe = 17, .jahr = 2017, .anzahl = 6},
        {.name = "2017 G18", .verhältnis = 11, .gruppe = 18, .jahr = 2017, .anzahl = 6},
        {.name = "2017 G19", .verhältnis = 11, .gruppe = 19, .jahr = 2017, .anzahl = 1},
        {.name = "2018 G17", .verhältnis = 11, .gruppe = 17, .jahr = 2018, .monat = 0, .anzahl = 7},
        {.name = "2018 G0", .verhältnis = 11, .gruppe = 0, .jahr = 2018, .monat = 0, .anzahl = 6},
        {.name = "2019 G15", .verhältnis = 11, .gruppe = 15, .anzahl = 6},
    });
}

// Verhältnis 15 assigns its counts group by group, with changes dated separately for some groups;
// verhältnis 17 switches to its own table in January 2018.
TEST(Stufenanzahl, Tarif15UndTarif17) {
    // Group 0 of verhältnis 15 changes in September 2013, but groups 1, 6 and 7 already gain a
    // step in January 2012, so one shared date would be wrong. Group 7 goes from 1 to 2, which
    // means a count of 1 does not prove that a group is out of range. For verhältnis 17, group 17
    // gives 6 in December 2017 and 4 in 2018, while its neighbours 16 and 19 give 5.
    prüfen({
        {.name = "15 G0 2012", .verhältnis = 15, .gruppe = 0, .jahr = 2012, .monat = 11, .anzahl = 5},
        {.name = "15 G0 August 2013", .verhältnis = 15, .gruppe = 0, .jahr = 2013, .monat = 7, .anzahl = 5},
        {.name = "15 G0 September 2013", .verhältnis = 15, .gruppe = 0, .jahr = 2013, .monat = 8, .anzahl = 6},
        {.name = "15 G0 2014", .verhältnis = 15, .gruppe = 0, .jahr = 2014, .monat = 0, .anzahl = 6},
        {.name = "15 G1 2011", .verhältnis = 15, .gruppe = 1, .jahr = 2011, .monat = 11, .anzahl = 4},
        {.name = "15 G1 2012", .verhältnis = 15, .gruppe = 1, .jahr = 2012, .monat = 0, .anzahl = 5},
        {.name = "15 G2", .verhältnis = 15, .gruppe = 2, .anzahl = 3},
        {.name = "15 G3", .verhältnis = 15, .gruppe = 3, .anzahl = 3},
        {.name = "15 G9", .verhältnis = 15, .gruppe = 9, .anzahl = 3},
        {.name = "15 G11", .verhältnis = 15, .gruppe = 11, .anzahl = 3},
        {.name = "15 G4 2011", .verhältnis = 15, .gruppe = 4, .jahr = 2011, .anzahl = 5},
        {.name = "15 G5 2012", .verhältnis = 15, .gruppe = 5, .jahr = 2012, .monat = 0, .anzahl = 6},
        {.name = "15 G6 2011", .verhältnis = 15, .gruppe = 6, .jahr = 2011, .anzahl = 2},
        {.name = "15 G6 2012", .verhältnis = 15, .gruppe = 6, .jahr = 2012, .monat = 0, .anzahl = 3},
        {.name = "15 G7 2011", .verhältnis = 15, .gruppe = 7, .jahr = 2011, .anzahl = 1},
        {.name = "15 G7 2012", .verhältnis = 15, .gruppe = 7, .jahr = 2012, .monat = 0, .anzahl = 2},
        {.name = "15 G8", .verhältnis = 15, .gruppe = 8, .anzahl = 5},
        {.name = "15 G12", .verhältnis = 15, .gruppe = 12, .anzahl = 5},
        {.name = "15 G16", .verhältnis = 15, .gruppe = 16, .anzahl = 5},
        {.name = "15 G17", .verhältnis = 15, .gruppe = 17, .anzahl = 4},
        {.name = "15 G18", .verhältnis = 15, .gruppe = 18, .anzahl = 6},
        {.name = "15 G19", .verhältnis = 15, .gruppe = 19, .anzahl = 1},
        {.name = "15 G-1", .verhältnis = 15, .gruppe = -1, .anzahl = 1},
        {.name = "17 2017", .verhältnis = 17, .gruppe = 17, .jahr = 2017, .monat = 11, .anzahl = 6},
        {.name = "17 2018 G0", .verhältnis = 17, .gruppe = 0, .jahr = 2018, .monat = 0, .anzahl = 5},
        {.name = "17 2018 G16", .verhältnis = 17, .gruppe = 16, .jahr = 2018, .anzahl = 5},
        {.name = "17 2018 G19", .verhältnis = 17, .gruppe = 19, .jahr = 2018, .anzahl = 5},
        {.name = "17 2018 G17", .verhältnis = 17, .gruppe = 17, .jahr = 2018, .anzahl = 4},
        {.name = "17 2018 G18", .verhältnis = 17, .gruppe = 18, .jahr = 2018, .anzahl = 4},
        {.name = "17 2018 G20", .verhältnis = 17, .gruppe = 20, .jahr = 2018, .anzahl = 1},
        {.name = "17 2018 G21", .verhältnis = 17, .gruppe = 21, .jahr = 2018, .anzahl = 1},
    });
}

// Values of verhältnis without a rule, including negative and very large ones, must yield 1 rather
// than 0 or an out-of-range lookup. The extreme group and amt in one row show that these are not
// used as unchecked indexes on that path.
TEST(Stufenanzahl, OhneEigeneTabelleEinEintrag) {
    // The last two rows leave verhältnis at 0 and pass impossible months in 2014, the year land 7
    // changes. The month is neither clamped nor rejected, only compared: 99 lies after March and
    // gives 17, while -5 lies before it and gives 7 from the group table.
    prüfen({
        {.name = "7", .verhältnis = 7, .gruppe = 0, .anzahl = 1},
        {.name = "8", .verhältnis = 8, .anzahl = 1},
        {.name = "9", .verhältnis = 9, .anzahl = 1},
        {.name = "28", .verhältnis = 28, .anzahl = 1},
        {.name = "37", .verhältnis = 37, .anzahl = 1},
        {.name = "-1", .verhältnis = -1, .anzahl = 1},
        {.name = "32767", .verhältnis = 32767, .gruppe = -32768, .amt = 32767, .anzahl = 1},
        {.name = "A Monat außerhalb", .land = 7, .gruppe = 0, .jahr = 2014, .monat = 99, .anzahl = 17},
        {.name = "A Monat negativ", .land = 7, .gruppe = 0, .jahr = 2014, .monat = -5, .anzahl = 7},
    });
}

// Checks that the overload taking a Monatslauf picks each input from the right place and stores
// the result. The steps build on each other, since selections stay set from one call to the next,
// so their order matters.
TEST(Stufenanzahl, SetztDenZählerDesMonats) {
    // These three objects are declared before the run because it works on them: the count is read
    // back from stand below, so lauf must refer to it and not to a copy. Two different members
    // named stand are involved: zustand.stand supplies the year, and the local stand receives the
    // result.
    Programmzustand zustand;
    Monatsstand stand;
    Rechendienste dienste;
    Monatslauf lauf{zustand, stand, dienste};
    // 2014 is the year in which land 7 changes, so the month selection alone decides between the
    // old and the new count.
    zustand.stand.arbeitsjahr = 2014;
    // Selection 4 supplies verhältnis; 0 chooses the Besoldung A rules.
    lauf.wahl(4) = 0;
    // Selection 2 supplies land, here the state whose rule starts in March 2014.
    lauf.wahl(2) = 7;
    // Selection 5 supplies gruppe. Group 13 gives 12 by the group table, clearly apart from the 17
    // of the state rule.
    lauf.wahl(5) = 13;
    // Selection 20 supplies the month, counted from 0 as in the tables, so 1 is February and the
    // state rule does not apply yet.
    lauf.wahl(20) = 1;
    stufenanzahlermitteln(lauf);
    EXPECT_EQ(stand.stufenanzahl, 12);
    // Moves to March with all else unchanged. The expected 17 shows that the inputs are read
    // afresh on each call and that the month is not shifted by one on the way.
    lauf.wahl(20) = 2;
    stufenanzahlermitteln(lauf);
    EXPECT_EQ(stand.stufenanzahl, 17);
    // Switches to verhältnis 5 while land 7, group 13 and March 2014 stay selected; none of them
    // may affect the count now.
    lauf.wahl(4) = 5;
    // Selection 1 supplies datumsart. It has to be non-zero here, because 0 would give 1 instead
    // of the expected 2.
    lauf.wahl(1) = 1;
    stufenanzahlermitteln(lauf);
    EXPECT_EQ(stand.stufenanzahl, 2);
    // Verhältnis 8 has no table, so the count must fall from 2 to 1. This shows that the stored
    // value is overwritten even in the fallback case, and is neither kept from the previous call
    // nor only ever raised.
    lauf.wahl(4) = 8;
    stufenanzahlermitteln(lauf);
    EXPECT_EQ(stand.stufenanzahl, 1);
}

} // namespace
} // namespace verdanto

#include "tariffs/tabellenmultiplikatoren.h"

#include "casefiles/jahresparameter.h"

#include <gtest/gtest.h>

using namespace verdanto;

namespace {

Waehrung zahl(const char* text) {
    return *Waehrung::vontext(text);
}

struct Prozentfall {
    const char* prozent;
    const char* faktor;
};

class Multiplikator : public testing::TestWithParam<Prozentfall> {};

TEST_P(Multiplikator, ProzentWirdFaktor) {
    EXPECT_EQ(multiplikatorausprozent(zahl(GetParam().prozent)), zahl(GetParam().faktor));
}

INSTANTIATE_TEST_SUITE_P(Speicherregel, Multiplikator,
                         testing::Values(Prozentfall{"100", "1"}, Prozentfall{"99.5", "0.995"},
                                         Prozentfall{"200", "2"}, Prozentfall{"200.0001", "1"},
                                         Prozentfall{"250", "1"}, Prozentfall{"0", "0"},
                                         Prozentfall{"-5", "1"}, Prozentfall{"99.555", "0.9956"},
                                         Prozentfall{"103.1", "1.031"}));

TEST(Tabellenmultiplikatoren, SpeichernUebernimmtFaktorenUndMonate) {
    Jahresparameter p;
    tabellenmultiplikatorenübernehmen(p, {zahl("250"), 6, zahl("99.5"), 3});
    EXPECT_EQ(p.beamtenfaktor, Waehrung::vonganz(1));
    EXPECT_EQ(p.beamtenfaktormonat, Waehrung::vonganz(6));
    EXPECT_EQ(p.tariffaktor, zahl("0.995"));
    EXPECT_EQ(p.tariffaktormonat, Waehrung::vonganz(3));
}

TEST(Tabellenmultiplikatoren, KeinGewaehlterMonatIstJanuar) {
    Jahresparameter p;
    tabellenmultiplikatorenübernehmen(p, {zahl("100"), -1, zahl("100"), 12});
    EXPECT_EQ(p.beamtenfaktormonat, Waehrung{});
    EXPECT_EQ(p.tariffaktormonat, Waehrung{});
}

TEST(Tabellenmultiplikatoren, AnzeigeInProzentUndNegativerMonatWirdJanuar) {
    Jahresparameter p;
    p.beamtenfaktor = zahl("0.995");
    p.beamtenfaktormonat = Waehrung::vonganz(-3);
    p.tariffaktor = zahl("1.031");
    p.tariffaktormonat = Waehrung::vonganz(7);
    const auto werte = tabellenmultiplikatorenzeigen(p);
    EXPECT_EQ(werte.beamtenprozent, zahl("99.5"));
    EXPECT_EQ(werte.beamtenmonat, 0);
    EXPECT_EQ(werte.tarifprozent, zahl("103.1"));
    EXPECT_EQ(werte.tarifmonat, 7);
    EXPECT_EQ(p.beamtenfaktormonat, Waehrung{});
    EXPECT_EQ(p.beamtenfaktor, zahl("0.995"));
    EXPECT_EQ(p.tariffaktormonat, Waehrung::vonganz(7));
}

TEST(Tabellenmultiplikatoren, ZwoelfMonateMitJahr) {
    const auto monate = multiplikatormonate(2019);
    EXPECT_EQ(monate[0], "Multiplikator anwenden ab 1/2019");
    EXPECT_EQ(monate[6], "Multiplikator anwenden ab 7/2019");
    EXPECT_EQ(monate[11], "Multiplikator anwenden ab 12/2019");
}

} // namespace

#include "dialog/kindergeldseite.h"

#include "../basis/testordner.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/vorgabensatz.h"
#include "dialog/zellentabelle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace verdanto;
using namespace verdanto::test;

namespace {

struct Kindergeldbereich {
    Testordner ordner;
    Programmzustand z;
    SkriptMeldungen meldungen;
    explicit Kindergeldbereich(int jahr = 2019) {
        z.stand.datenpfad = ordner.pfad();
        z.stand.programmpfad = ordner.pfad();
        z.stand.arbeitsjahr = jahr;
        std::filesystem::create_directories(z.stand.userpfad());
        jahresdateienöffnen(z.stand, z.dateien);
        jahresparameterladen(z.stand, z.dateien, z.parameter);
    }
    std::string datei() const { return Testordner::inhalt(z.stand.userpfad() / "verdanto19.vee"); }
    // The six sums as the year record of `jahr` holds them (offset 5544).
    std::vector<int> gespeichert(int jahr) const {
        const std::string d = datei();
        const auto anfang = static_cast<std::size_t>(jahr - 2016) * Vorgabensatz::satzlaenge + 5544;
        std::vector<int> summen;
        for (std::size_t k = 0; k < 6; ++k) {
            const auto lo = static_cast<unsigned char>(d.at(anfang + 2 * k));
            const auto hi = static_cast<unsigned char>(d.at(anfang + 2 * k + 1));
            summen.push_back(static_cast<std::int16_t>(lo | (hi << 8)));
        }
        return summen;
    }
};

Zellentabelle gitter(const Kindergeldtabelle& k) {
    Zellentabelle t(7, 3);
    for (int kind = 1; kind <= 6; ++kind) {
        t.textsetzen(kind, 1, std::to_string(k.einzeln(kind)));
        t.textsetzen(kind, 2, std::to_string(k.summe(kind)));
    }
    return t;
}

// Clicks the cell (which empties it) and types the keys, '\r' for Enter.
void eingeben(Kindergeldtabelle& k, Zellentabelle& t, int zeile, const std::string& tasten) {
    t.zellesetzen(zeile, 1);
    k.klick(t, zeile, 1);
    for (const char c : tasten) {
        int zeichen = c == '\r' ? 13 : static_cast<unsigned char>(c);
        k.zeichen(t, zeichen);
    }
}

std::vector<int> summen(const Kindergeldtabelle& k) {
    std::vector<int> s;
    for (int kind = 1; kind <= 6; ++kind)
        s.push_back(k.summe(kind));
    return s;
}

TEST(Kindergeldseite, EinzelbeträgeUndSummenDer2019erVorgaben) {
    Kindergeldbereich b;
    Kindergeldtabelle k(b.z, b.meldungen);
    std::vector<int> einzeln;
    for (int kind = 1; kind <= 6; ++kind)
        einzeln.push_back(k.einzeln(kind));
    EXPECT_EQ(einzeln, (std::vector<int>{194, 194, 200, 225, 225, 225}));
    EXPECT_EQ(summen(k), (std::vector<int>{194, 388, 588, 813, 1038, 1263}));
}

// The amount is written into the year record itself: it is there when the year is loaded again.
TEST(Kindergeldseite, BetragDesDrittenKindesWirdGespeichertUndGeladen) {
    Kindergeldbereich b;
    Kindergeldtabelle k(b.z, b.meldungen);
    Zellentabelle t = gitter(k);
    eingeben(k, t, 3, "250\r");
    const std::vector<int> erwartet{194, 388, 638, 863, 1088, 1313};
    EXPECT_EQ(summen(k), erwartet);
    EXPECT_EQ(t.text(3, 1), "250");
    EXPECT_EQ(t.text(6, 2), "1313");
    EXPECT_EQ(t.zeile(), 4);
    EXPECT_EQ(b.gespeichert(2019), erwartet);
    Jahresparameter neu;
    jahresparameterladen(b.z.stand, b.z.dateien, neu);
    EXPECT_EQ(neu.kindergeldsummen, (std::array<std::int16_t, 7>{0, 194, 388, 638, 863, 1088, 1313}));
    EXPECT_TRUE(b.meldungen.aufrufe.empty());
}

struct Abgelehnt {
    std::string name;
    std::vector<std::pair<int, std::string>> vorher; // accepted entries first
    int zeile;
    std::string tasten;
    bool meldung;
};

// Refused amounts change neither the table nor the file; sums beyond 32.767 € get a message.
TEST(Kindergeldseite, AbgelehnteBeträge) {
    const std::vector<Abgelehnt> fälle = {
        {"0", {}, 1, "0\r", false},
        {"fünf Stellen", {}, 1, "12345\r", false},
        {"nur Komma und Punkt", {}, 1, ",.\r", false},
        {"Summe über 32767", {{1, "9999\r"}, {2, "9999\r"}, {3, "9999\r"}}, 4, "9999\r", true},
    };
    for (const Abgelehnt& c : fälle) {
        SCOPED_TRACE(c.name);
        Kindergeldbereich b;
        Kindergeldtabelle k(b.z, b.meldungen);
        Zellentabelle t = gitter(k);
        for (const auto& [zeile, tasten] : c.vorher)
            eingeben(k, t, zeile, tasten);
        const auto vorher = summen(k);
        const std::string dateivorher = b.datei();
        eingeben(k, t, c.zeile, c.tasten);
        EXPECT_EQ(summen(k), vorher);
        EXPECT_TRUE(b.datei() == dateivorher);
        EXPECT_EQ(t.zeile(), c.zeile);
        if (c.meldung) {
            ASSERT_EQ(b.meldungen.aufrufe.size(), 1u);
            EXPECT_EQ(b.meldungen.aufrufe[0].text, kindergeldzuhoch());
            EXPECT_EQ(t.text(c.zeile, 1), "9999");
        } else {
            EXPECT_TRUE(b.meldungen.aufrufe.empty());
            EXPECT_EQ(t.text(c.zeile, 1), "");
        }
    }
    // "2,5." types only the digits: 25 is taken.
    Kindergeldbereich b;
    Kindergeldtabelle k(b.z, b.meldungen);
    Zellentabelle t = gitter(k);
    eingeben(k, t, 1, "2,5\r");
    EXPECT_EQ(k.einzeln(1), 25);
}

TEST(Kindergeldseite, Vorgabewerte2016) {
    Kindergeldbereich b(2016);
    ASSERT_EQ(b.z.stand.arbeitsjahr, 2016);
    Kindergeldtabelle k(b.z, b.meldungen);
    Zellentabelle t = gitter(k);
    eingeben(k, t, 2, "500\r");
    ASSERT_EQ(k.summe(2), 690);
    k.vorgabenschreiben();
    const std::vector<int> erwartet{190, 380, 576, 797, 1018, 1239};
    EXPECT_EQ(summen(k), erwartet);
    EXPECT_EQ(b.gespeichert(2016), erwartet);
}

} // namespace

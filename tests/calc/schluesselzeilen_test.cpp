#include "calc/schluesselzeilen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace verdanto {
namespace {

// The lauf works on the three members declared before it, so a test sets values through lauf and
// finds the results in stand and zustand. Copying an Umgebung would leave the copy's lauf tied to
// the original's members, which is why the tests build a new one or pass a pointer.
struct Umgebung {
    Programmzustand zustand;
    Monatsstand stand;
    Rechendienste dienste;
    Monatslauf lauf{zustand, stand, dienste};

    // With "000000" a line adds to no total, so only lines that a test gives a key can show up in
    // the result.
    Umgebung() {
        for (std::string& s : zustand.rechnung.zeilenschlüssel) s = "000000";
    }
    // Slots 40 to 44 are the elements 0 to 4 of the key array; slot 43, for example, is element 3.
    // The same offset gives the row in regelziffern.
    std::string& schlüssel(int slot) { return zustand.rechnung.zeilenschlüssel.at(static_cast<std::size_t>(slot - 40)); }
};

int slotvon(int zeile) {
    return zeile == 24 ? 40 : zeile == 47 ? 41 : zeile;
}

using Summen = std::map<std::string, std::int32_t>;

// Every total of the keyed lines that is not 0, by name.
Summen summen(const Schlüsselstand& s) {
    // The names are built from parts: st, sv or zv for the block (steuer, sv, umlage), the sign, s
    // for sachbezug or e for einbehalt, and l for laufend or e for einmalig. So "st-el" is
    // steuer.minuseinbehaltlaufend and "zv+se" is umlage.plussachbezugeinmalig.
    Summen alle{
        {"st+sl", s.steuer.plussachbezuglaufend},   {"st+se", s.steuer.plussachbezugeinmalig},
        {"st+el", s.steuer.pluseinbehaltlaufend},   {"st+ee", s.steuer.pluseinbehalteinmalig},
        {"st-sl", s.steuer.minussachbezuglaufend},  {"st-se", s.steuer.minussachbezugeinmalig},
        {"st-el", s.steuer.minuseinbehaltlaufend},  {"st-ee", s.steuer.minuseinbehalteinmalig},
        {"sv+sl", s.sv.plussachbezuglaufend},       {"sv+se", s.sv.plussachbezugeinmalig},
        {"sv+el", s.sv.pluseinbehaltlaufend},       {"sv+ee", s.sv.pluseinbehalteinmalig},
        {"sv-sl", s.sv.minussachbezuglaufend},      {"sv-se", s.sv.minussachbezugeinmalig},
        {"sv-el", s.sv.minuseinbehaltlaufend},      {"sv-ee", s.sv.minuseinbehalteinmalig},
        {"zv+sl", s.umlage.plussachbezuglaufend},   {"zv+se", s.umlage.plussachbezugeinmalig},
        {"zv+el", s.umlage.pluseinbehaltlaufend},   {"zv+ee", s.umlage.pluseinbehalteinmalig},
        {"zv-sl", s.umlage.minussachbezuglaufend},  {"zv-se", s.umlage.minussachbezugeinmalig},
        {"zv-el", s.umlage.minuseinbehaltlaufend},  {"zv-ee", s.umlage.minuseinbehalteinmalig},
        {"ag15", s.pauschalbasen.ag15},             {"ag20", s.pauschalbasen.ag20},
        {"ag25", s.pauschalbasen.ag25},             {"an15", s.pauschalbasen.an15},
        {"an20", s.pauschalbasen.an20},             {"an25", s.pauschalbasen.an25},
        {"vkapa", s.kapitalauszahlung},             {"vmt", s.mehrjährigevergütung},
    };
    // Without the zeros a table row lists only what it expects, and a total raised by mistake
    // still fails the comparison as a surplus entry. Totals that cancel out to 0 look the same as
    // untouched ones.
    Summen ergebnis;
    for (const auto& [name, wert] : alle)
        if (wert != 0) ergebnis[name] = wert;
    return ergebnis;
}

// The copies that the social insurance reads agree with the totals.
void kopienprüfen(const Schlüsselstand& s) {
    const Zvkschlüsselsummen& u = s.umlage;
    EXPECT_EQ(s.sv.umlageplussachbezugeinmalig, u.plussachbezugeinmalig);
    EXPECT_EQ(s.sv.umlageminussachbezugeinmalig, u.minussachbezugeinmalig);
    EXPECT_EQ(s.sv.umlagepluseinbehalteinmalig, u.pluseinbehalteinmalig);
    EXPECT_EQ(s.sv.umlageminuseinbehalteinmalig, u.minuseinbehalteinmalig);
}

// One line on its own: the chosen entry, its key, its amount and the totals that must result. A
// total not named in erwartet has to be 0.
struct Zeilenfall {
    int zeile;
    int eintrag;
    std::string schlüssel;
    std::int32_t betrag;
    Summen erwartet;
};

// Each row runs in a fresh Umgebung, so no row sees the totals or keys of the one before.
TEST(Abzügesummieren, EineZeileNachIhremSchlüssel) {
    const std::vector<Zeilenfall> fälle = {
        // Benefit lines: the sign of the amount plays no part.
        {24, 0, "000000", 500000, {}},
        {24, 0, "011000", 500000, {{"st-sl", -500000}, {"sv-sl", -500000}}},
        {24, 14, "011000", -500000, {{"st-sl", -500000}, {"sv-sl", -500000}}},
        {47, 0, "022300", 1234, {{"st+sl", 1234}, {"sv+sl", 1234}, {"zv+sl", 1234}}},
        {47, 0, "122310", 10000, {{"st+se", 10000}, {"sv+se", 10000}, {"zv+se", 10000}, {"ag15", 10000}}},
        {24, 0, "111100", -700, {{"st-se", -700}, {"sv-se", -700}, {"zv-se", -700}}},
        {24, 0, "200000", 10000, {}},                 // kind 2: not summed
        {24, 0, "922200", 10000, {}},                 // kind 9: not summed
        {24, 0, "000200", 10000, {}},                 // contribution base: no effect here
        {24, 0, "000400", 10000, {}},
        {24, 0, "000001", 10000, {}},                 // employer cost: no effect here
        {24, 0, "000020", 10000, {{"ag20", 10000}}},
        {24, 0, "000030", 10000, {{"ag25", 10000}}},
        {24, 0, "000040", 10000, {}},                 // 0 % by the employee
        {47, 0, "000050", -10000, {{"an15", 10000}}},
        {47, 0, "000060", 10000, {{"an20", 10000}}},
        {47, 0, "000070", 10000, {{"an25", 10000}}},
        {47, 0, "000080", 10000, {}},
        {24, 0, "020020", 10000, {{"st+sl", 10000}, {"ag20", 10000}}}, // flat does not change position 2
        // Running withholdings: position 2 depends on the sign.
        {42, 1, "020000", -10000, {}},
        {42, 30, "010000", 10000, {}},
        {42, 1, "010000", -10000, {{"st-el", -10000}}},
        {42, 30, "020000", 10000, {{"st+el", 10000}}},
        {43, 50, "020000", 10000, {{"st+el", 10000}}}, // lines 42 and 43: whatever the entry
        {43, 0, "000000", 10000, {}},
        {42, 1, "010000", 0, {}},
        // Line 44: capital payment, pay for several years, entry 43.
        {44, 44, "020001", 500000, {{"vkapa", 500000}}},
        {44, 45, "020001", 500000, {{"vmt", 500000}}},
        {44, 44, "020000", -500000, {{"vkapa", -500000}}},
        {43, 44, "020001", 500000, {{"st+el", 500000}}},
        {44, 43, "020000", 500000, {}},
        {44, 42, "020000", 100, {{"st+el", 100}}},
        {44, 0, "020000", 100, {{"st+el", 100}}},
        {44, 46, "020000", 100, {}},
        {44, -1, "020000", 100, {}},
        {44, 44, "120000", 500000, {{"st+ee", 500000}}}, // one-off: not a capital payment
        // Running social insurance and levy base.
        {43, 1, "002300", -5000, {{"sv+el", 5000}, {"zv+el", 5000}}},
        {43, 1, "001100", -5000, {{"sv-el", -5000}, {"zv-el", -5000}}},
        // Running flat-rate taxed: raises the running taxable pay when not negative.
        {42, 0, "000010", 30000, {{"ag15", 30000}, {"st+el", 30000}}},
        {42, 0, "000040", 30000, {}},
        {42, 3, "000060", -30000, {{"an20", 30000}}},
        {42, 30, "020030", 30000, {{"ag25", 30000}, {"st+el", 60000}}},
        // One-off withholdings and payments.
        {42, 4, "111000", -10000, {{"st-ee", 10000}, {"st-el", -20000}, {"sv-ee", -10000}}},
        {42, 30, "110000", 10000, {{"st-ee", -10000}}},
        {42, 25, "110000", -10000, {{"st-ee", -10000}}},
        {42, 24, "110000", 10000, {{"st-ee", 10000}, {"st-el", -20000}}},
        {43, 30, "120000", 10000, {{"st+ee", 10000}}},
        {43, 3, "120000", -10000, {{"st+ee", 10000}}},
        {43, 30, "102000", 10000, {{"sv+ee", 10000}}},
        {44, 2, "100100", -800, {{"zv-ee", -800}}},
        {44, 30, "100300", 800, {{"zv+ee", 800}}},
        {44, 30, "100400", 800, {}},
        {43, 5, "110020", -10000, {{"ag20", 10000}, {"st-ee", 10000}, {"st-el", -10000}}},
        {43, 30, "120050", 10000, {{"an15", 10000}, {"st+el", 10000}}},
        {43, 30, "100040", 10000, {}},
        {43, 5, "100040", -10000, {}},
        {43, 5, "110040", -10000, {{"st-ee", 10000}, {"st-el", -20000}}}, // 0 % counts as not flat
        {42, 30, "300000", 10000, {}},
        // Malformed keys are read with "0" for every character that is not a digit.
        {24, 0, "01", 100, {{"st-sl", -100}}},
        {24, 0, "x11000", 100, {{"st-sl", -100}, {"sv-sl", -100}}},
        {24, 0, "0000001", 100, {}},
        {24, 0, "", 0, {}},
        {42, 1, " 1 1 1", -100, {{"st-el", -100}, {"zv-el", -100}}},
        {42, 1, "-10000", -100, {{"st-el", -100}}}, // the sign character reads as "0"
    };
    for (const Zeilenfall& f : fälle) {
        Umgebung u;
        u.lauf.wahl(f.zeile) = static_cast<std::int16_t>(f.eintrag);
        u.lauf.zw(f.zeile) = f.betrag;
        u.schlüssel(slotvon(f.zeile)) = f.schlüssel;
        abzügesummieren(u.lauf);
        const std::string name = "Zeile " + std::to_string(f.zeile) + ", Eintrag " + std::to_string(f.eintrag) +
                                 ", Schlüssel '" + f.schlüssel + "', Betrag " + std::to_string(f.betrag);
        EXPECT_EQ(summen(u.stand.schlüssel), f.erwartet) << name;
        kopienprüfen(u.stand.schlüssel);
        EXPECT_EQ(u.lauf.zw(f.zeile), f.betrag) << name;
        // The step repairs the stored key as well: "" and "01" are padded to six characters and
        // "0000001" is cut.
        EXPECT_EQ(u.schlüssel(slotvon(f.zeile)).size(), 6u) << name;
    }
}

// All five slots add into the same totals in one run, and a second run on the same Umgebung shows
// that nothing is carried over from the first.
TEST(Abzügesummieren, AlleZeilenZusammenUndJedeRechnungBeginntBeiNull) {
    Umgebung u;
    u.schlüssel(40) = "011000";
    u.lauf.zw(24) = 1000;
    u.schlüssel(41) = "011000";
    u.lauf.zw(47) = -2000;
    u.schlüssel(42) = "001000";
    u.lauf.wahl(42) = 1;
    u.lauf.zw(42) = -300;
    u.schlüssel(43) = "020000";
    u.lauf.wahl(43) = 30;
    u.lauf.zw(43) = 400;
    u.schlüssel(44) = "020000";
    u.lauf.wahl(44) = 44;
    u.lauf.zw(44) = 5000;
    abzügesummieren(u.lauf);
    EXPECT_EQ(summen(u.stand.schlüssel),
              (Summen{{"st-sl", -3000}, {"sv-sl", -3000}, {"sv-el", -300}, {"st+el", 400}, {"vkapa", 5000}}));

    u.lauf.zw(24) = u.lauf.zw(47) = u.lauf.zw(42) = u.lauf.zw(43) = 0;
    u.lauf.wahl(44) = 1;
    u.schlüssel(44) = "000000";
    abzügesummieren(u.lauf);
    EXPECT_EQ(summen(u.stand.schlüssel), Summen{});
    kopienprüfen(u.stand.schlüssel);
}

TEST(Abzügesummieren, GroßeBeträgeBleibenImWertebereich) {
    Umgebung u;
    // Three times the smallest 32-bit value is -6442450944, far below the range. The totals must
    // stop at -2147483648 instead of wrapping round.
    for (int zeile = 42; zeile <= 44; ++zeile) {
        u.schlüssel(zeile) = "011000";
        u.lauf.wahl(zeile) = 1;
        u.lauf.zw(zeile) = std::numeric_limits<std::int32_t>::min();
    }
    abzügesummieren(u.lauf);
    EXPECT_EQ(u.stand.schlüssel.steuer.minuseinbehaltlaufend, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(u.stand.schlüssel.sv.minuseinbehaltlaufend, std::numeric_limits<std::int32_t>::min());
}

struct Firmenzahlerfall {
    int kv, pv, rv;
    std::int32_t erwartet;
};

// Entry 9 with key "000000" replaces the line's amount by twice the contributions that count: 2 *
// (10000 + 2000 + 9000) = 42000. In the rows, kv counts with 1, 8 and 12, pv with 1, 5 and 9, and
// rv with 5; {2, 2, 4} gives 0.
TEST(Abzügesummieren, FirmenzahlerBeitragWirdOhneSchlüsselNeuBerechnet) {
    // Lines 37 to 39 hold the contributions of the month's last calculation (negative).
    const std::vector<Firmenzahlerfall> fälle = {
        {1, 1, 5, 42000}, {8, 5, 5, 42000}, {12, 9, 5, 42000}, {0, 0, 0, 0},
        {1, 0, 0, 20000}, {0, 5, 0, 4000}, {0, 0, 5, 18000}, {2, 2, 4, 0},
    };
    for (const Firmenzahlerfall& f : fälle) {
        for (int zeile = 42; zeile <= 44; ++zeile) {
            Umgebung u;
            u.lauf.wahl(52) = static_cast<std::int16_t>(f.kv);
            u.lauf.wahl(38) = static_cast<std::int16_t>(f.pv);
            u.lauf.wahl(39) = static_cast<std::int16_t>(f.rv);
            u.lauf.zw(37) = -10000;
            u.lauf.zw(38) = -2000;
            u.lauf.zw(39) = -9000;
            u.lauf.wahl(zeile) = 9;
            // An old amount that must be overwritten, also when the result is 0.
            u.lauf.zw(zeile) = -123;
            abzügesummieren(u.lauf);
            EXPECT_EQ(u.lauf.zw(zeile), f.erwartet) << "Zeile " << zeile << ", KV " << f.kv;
            EXPECT_EQ(summen(u.stand.schlüssel), Summen{}) << "the new amount is not summed";
        }
    }
    // A key and an amount: the entry is summed like any other.
    Umgebung u;
    u.lauf.wahl(52) = 1;
    u.lauf.zw(37) = -10000;
    u.lauf.wahl(43) = 9;
    u.lauf.zw(43) = -5000;
    u.schlüssel(43) = "011000";
    abzügesummieren(u.lauf);
    EXPECT_EQ(u.lauf.zw(43), -5000);
    EXPECT_EQ(summen(u.stand.schlüssel), (Summen{{"st-el", -5000}, {"sv-el", -5000}}));
    // A key but the amount 0: recomputed.
    u.lauf.zw(43) = 0;
    abzügesummieren(u.lauf);
    EXPECT_EQ(u.lauf.zw(43), 20000);
}

// Amount and key of a line before the step, and both again after it (the fields ending in danach).
struct Vorzeichenfall {
    int zeile;
    int wahl;
    std::int32_t betrag;
    std::string schlüssel;
    std::int32_t betragdanach;
    std::string schlüsseldanach;
};

TEST(Freiezeilenvorzeichen, BetragUndSchlüsselziffernFolgenDerAuswahl) {
    // The smallest value has no positive counterpart in 32 bits, so turning its sign has to end at
    // the largest value, 2147483647.
    constexpr std::int32_t kleinster = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t größter = std::numeric_limits<std::int32_t>::max();
    const std::vector<Vorzeichenfall> fälle = {
        {24, 14, 5000, "020000", -5000, "010000"},
        {24, 3, -5000, "010000", 5000, "020000"},
        {24, 12, -1, "011111", 1, "021111"},   // benefit lines: position 2 only
        {24, 13, 5000, "022222", -5000, "012222"},
        {47, 13, 7, "122000", -7, "112000"},
        {47, 0, 0, "010000", 0, "010000"},       // 0 changes no digit
        {42, 25, -700, "011100", 700, "022200"},
        {42, 1, 700, "022200", -700, "011100"},
        {43, 24, 700, "012340", -700, "011340"}, // only 2 becomes 1
        {43, 0, -700, "022221", -700, "011121"}, // option 0 keeps the sign; position 5 stays
        {43, 0, 700, "011111", 700, "022211"},
        {44, 24, 0, "012000", 0, "012000"},
        {44, -3, 5, "010000", 5, "020000"},
        {44, 45, -9, "000000", 9, "000000"},
        {42, 30, 5, "ab", 5, "000000"},          // a malformed key is repaired
        {42, 24, kleinster, "000000", kleinster, "000000"},
        {42, 30, kleinster, "000000", größter, "000000"},
        {24, 0, kleinster, "000000", größter, "000000"},
    };
    for (const Vorzeichenfall& f : fälle) {
        Umgebung u;
        u.lauf.wahl(f.zeile) = static_cast<std::int16_t>(f.wahl);
        u.lauf.zw(f.zeile) = f.betrag;
        const int slot = slotvon(f.zeile);
        u.schlüssel(slot) = f.schlüssel;
        freiezeilenvorzeichen(u.lauf);
        const std::string name = "Zeile " + std::to_string(f.zeile) + ", Auswahl " + std::to_string(f.wahl) +
                                 ", Betrag " + std::to_string(f.betrag);
        EXPECT_EQ(u.lauf.zw(f.zeile), f.betragdanach) << name;
        EXPECT_EQ(u.schlüssel(slot), f.schlüsseldanach) << name;
        // A row of regelziffern holds the digits at 1 to 6, so digit p belongs to character p - 1
        // of the key. Amount, key and digits must agree after the step, because
        // schlüsselsummenbilden reads the digits only.
        for (int p = 1; p <= 6; ++p)
            EXPECT_EQ(u.stand.schlüssel.regelziffern.at(static_cast<std::size_t>(slot - 40)).at(static_cast<std::size_t>(p)),
                      f.schlüsseldanach.at(static_cast<std::size_t>(p - 1)) - '0')
                << name << ", Stelle " << p;
    }
}

TEST(Freiezeilenvorzeichen, ZeilenbeträgeWerdenVorDenVorzeichenÜbernommen) {
    Umgebung u;
    for (int k = 20; k <= 26; ++k) u.lauf.zw(k) = 1000 * k;
    u.lauf.wahl(24) = 14;
    u.lauf.zw(24) = 5000;
    u.lauf.wahl(47) = 20;
    u.lauf.zw(47) = 300;
    u.stand.zeilenbeträge.at(27) = Waehrung::vonganz(99);
    freiezeilenvorzeichen(u.lauf);
    EXPECT_EQ(u.lauf.zw(24), -5000);
    EXPECT_EQ(u.lauf.zw(47), -300);
    EXPECT_EQ(u.stand.zeilenbeträge.at(24), Waehrung::vonganz(5300));
    for (int k : {20, 21, 22, 23, 25, 26})
        EXPECT_EQ(u.stand.zeilenbeträge.at(static_cast<std::size_t>(k)), Waehrung::vonganz(1000 * k)) << k;
    EXPECT_EQ(u.stand.zeilenbeträge.at(27), Waehrung::vonganz(99));
}

// Two equal cases go through freiezeilenvorzeichen; one then takes the full step and the other the
// short one. Whoever changes one of the two summing steps has to keep the other in line.
TEST(Schlüsselsummenbilden, NachDenVorzeichenWieAbzügesummieren) {
    // After freiezeilenvorzeichen the keys need not be read again: every key form, option and sign
    // gives the totals, keys and digits of the full step.
    const char* schlüssel[] = {"000000",  "011000", "122000", "021300", "1x3",    "",
                               "0000001", "-10000", " 2 2 2", "212345", "999999", "ab"};
    const int wahlen[] = {0, 1, 9, 13, 24, 25, 44};
    const std::int32_t beträge[] = {0, 100, -100, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max()};
    for (const int zeile : {24, 47, 42, 43, 44})
        for (const char* text : schlüssel)
            for (const int wahl : wahlen)
                for (const std::int32_t betrag : beträge) {
                    Umgebung voll, kurz;
                    for (Umgebung* u : {&voll, &kurz}) {
                        u->lauf.wahl(zeile) = static_cast<std::int16_t>(wahl);
                        u->lauf.zw(zeile) = betrag;
                        u->schlüssel(slotvon(zeile)) = text;
                        u->schlüssel(42) = zeile == 42 ? text : "022200"; // a second keyed line
                        u->lauf.zw(42) = zeile == 42 ? betrag : -700;
                        freiezeilenvorzeichen(u->lauf);
                    }
                    abzügesummieren(voll.lauf);
                    schlüsselsummenbilden(kurz.lauf);
                    const std::string name = "Zeile " + std::to_string(zeile) + ", Schlüssel '" + text +
                                             "', Auswahl " + std::to_string(wahl) + ", Betrag " +
                                             std::to_string(betrag);
                    EXPECT_EQ(summen(kurz.stand.schlüssel), summen(voll.stand.schlüssel)) << name;
                    EXPECT_EQ(kurz.stand.schlüssel.regelziffern, voll.stand.schlüssel.regelziffern) << name;
                    EXPECT_EQ(kurz.zustand.rechnung.zeilenschlüssel, voll.zustand.rechnung.zeilenschlüssel)
                        << name;
                    // Entry 9 can replace the amount while summing, so both steps have to do that
                    // alike too.
                    EXPECT_EQ(kurz.lauf.zw(zeile), voll.lauf.zw(zeile)) << name;
                }
}

TEST(Regelziffern, JedesZeichenAnJederStelleWieSchlüsselbereinigen) {
    // Every byte value at every position of a key of digits otherwise, and of a short key.
    for (int stelle = 0; stelle < 6; ++stelle) {
        for (int wert = 0; wert < 256; ++wert) {
            for (const std::string grund : {"123456", "9"}) {
                std::string text = grund;
                // A short key is filled up with "7" as far as the tested position. For position 3,
                // "9" becomes "9777" and its last character is replaced; the byte "5" then reads
                // as "977500", and a byte that is no digit as "977000".
                if (text.size() <= static_cast<std::size_t>(stelle))
                    text.resize(static_cast<std::size_t>(stelle) + 1, '7');
                // Where char is signed, the values from 128 up become negative here, so the test
                // for a digit has to cope with negative characters.
                text[static_cast<std::size_t>(stelle)] = static_cast<char>(wert);
                Umgebung u;
                u.schlüssel(43) = text;
                regelziffernlesen(u.lauf);
                // This compares two ways of reading a key with each other; the fixed results in
                // the next test pin down what schlüsselbereinigen itself returns.
                const std::string soll = schlüsselbereinigen(text);
                ASSERT_EQ(u.schlüssel(43), soll) << stelle << " " << wert;
                for (int p = 1; p <= 6; ++p)
                    ASSERT_EQ(u.stand.schlüssel.regelziffern.at(3).at(static_cast<std::size_t>(p)),
                              soll.at(static_cast<std::size_t>(p - 1)) - '0')
                        << stelle << " " << wert << " " << p;
            }
        }
    }
}

// Covers both directions: regelziffernlesen takes digits from the keys and zeilenschlüsselbilden
// writes keys from the digits.
TEST(Regelziffern, SchlüsselUndZiffernBleibenImSchritt) {
    EXPECT_EQ(schlüsselbereinigen("123456"), "123456");
    EXPECT_EQ(schlüsselbereinigen("12"), "120000");
    EXPECT_EQ(schlüsselbereinigen("1234567"), "123456");
    EXPECT_EQ(schlüsselbereinigen("1a2 .9"), "102009");
    EXPECT_EQ(schlüsselbereinigen(""), "000000");
    // The letter takes two bytes in UTF-8 and each counts as a character, giving two zeros and
    // pushing the 5 out. The literal is split because the digits would otherwise be read as part
    // of the hex escape.
    EXPECT_EQ(schlüsselbereinigen("\xc3\xa4" "12345"), "001234");

    Umgebung u;
    u.schlüssel(40) = "1x3";
    u.schlüssel(44) = "987654";
    regelziffernlesen(u.lauf);
    EXPECT_EQ(u.schlüssel(40), "103000");
    EXPECT_EQ(u.stand.schlüssel.regelziffern.at(0).at(1), 1);
    EXPECT_EQ(u.stand.schlüssel.regelziffern.at(0).at(3), 3);
    EXPECT_EQ(u.stand.schlüssel.regelziffern.at(4).at(1), 9);
    EXPECT_EQ(u.stand.schlüssel.regelziffern.at(4).at(6), 4);

    // Digits out of range are written as "0".
    u.stand.schlüssel.regelziffern.at(1) = {0, 5, -1, 10, 2, 0, 7};
    // Row 1 belongs to slot 41 and its element 0 is not part of the key. The digits 5, -1, 10, 2,
    // 0, 7 become "500207", with -1 and 10 written as "0".
    zeilenschlüsselbilden(u.lauf);
    EXPECT_EQ(u.schlüssel(41), "500207");
    // Row 4 still holds the digits read above, so this key has to come through unchanged.
    EXPECT_EQ(u.schlüssel(44), "987654");
}

} // namespace
} // namespace verdanto

// The case records read into a record read before (as the month calculation reads the month and
// master records of every month into the same buffers) and their numbers read alone come out as a
// fresh reading does, for records of arbitrary bytes.

#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"

#include <gtest/gtest.h>

#include <random>

using namespace verdanto;

namespace {

Satzpuffer zufallssatz(std::size_t laenge, std::mt19937& zufall, int art) {
    Satzpuffer p(laenge);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : p.bytes()) {
        const int z = byte(zufall);
        // Mostly letters and blanks as written records hold, with NULs and bytes of the upper half.
        if (art == 0)
            b = static_cast<std::uint8_t>(z);
        else
            b = static_cast<std::uint8_t>(z < 16 ? 0 : z < 32 ? 0xE4 : z < 64 ? ' ' : 'a' + z % 26);
    }
    return p;
}

// Gives the text members of `nach` the values of the same members of `von`.
template <class Satz> struct Textkopie {
    const Satz& von;
    Satz& nach;
    template <class T> const T& gegenstück(const T& wert) const {
        const auto abstand = reinterpret_cast<const char*>(&wert) - reinterpret_cast<const char*>(&nach);
        return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&von) + abstand);
    }
    template <class... A> void feld(A&&...) const {}
    template <class Text> void text(const char*, std::size_t, std::size_t, Text& wert) const {
        wert = gegenstück(wert);
    }
    template <class Text, std::size_t N>
    void text(const char*, std::size_t, std::size_t, std::array<Text, N>& werte) const {
        werte = gegenstück(werte);
    }
};

template <class Satz> void prüfen() {
    std::mt19937 zufall(4711);
    Satz vorher = satzlesen<Satz>(zufallssatz(Satz::satzlaenge, zufall, 0));
    for (int i = 0; i < 200; ++i) {
        const Satzpuffer p = zufallssatz(Satz::satzlaenge, zufall, i % 2);
        const Satz frisch = satzlesen<Satz>(p);
        satzlesen(p, vorher);
        ASSERT_TRUE(vorher == frisch) << i;
        ASSERT_EQ(satzbilden(vorher), satzbilden(frisch)) << i;

        // The numbers alone: those of the full reading, with the texts of an empty record.
        Satz erwartet = frisch;
        const Satz leer{};
        Textkopie<Satz> kopie{leer, erwartet};
        Satz::felder(kopie, erwartet);
        ASSERT_TRUE(zahlenlesen<Satz>(p) == erwartet) << i;
        Satz wiederverwendet = frisch;
        Textkopie<Satz> zurück{leer, wiederverwendet};
        Satz::felder(zurück, wiederverwendet);
        zahlenlesen(zufallssatz(Satz::satzlaenge, zufall, 0), wiederverwendet);
        zahlenlesen(p, wiederverwendet);
        ASSERT_TRUE(wiederverwendet == erwartet) << i;
    }
}

TEST(SatzlesenAmOrt, Monatssatz) {
    prüfen<Monatssatz>();
}

TEST(SatzlesenAmOrt, Stammsatz) {
    prüfen<Stammsatz>();
}

} // namespace

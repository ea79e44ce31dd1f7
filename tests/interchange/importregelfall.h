#pragma once
// Field rules of the case import as tables of cases: each row applies field texts in order to a
// working record that holds values of the case before, then names the correction lines it expects
// and what the records hold afterwards.

#include "interchange/importfeld.h"
#include "interchange/importregel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace verdanto::importregelfall {

// What a row expects of the records afterwards.
enum class Ort { zeile, wert, datum, name, u1, u2, besitzstand9, startmonat };

struct Erwartung {
    Ort ort;
    int index = 0;
    std::int64_t zahl = 0;
    const char* text = "";
};

inline Erwartung zeile(int j, std::int64_t w) {
    return {Ort::zeile, j, w};
}
inline Erwartung wert(int k, std::int64_t w) {
    return {Ort::wert, k, w};
}
inline Erwartung datum(const char* t) {
    return {Ort::datum, 0, 0, t};
}

struct Fall {
    const char* name;
    std::vector<std::pair<int, std::string>> felder = {}; // applied in this order
    std::vector<std::string> zeilen = {};                 // the correction lines, in order
    std::vector<Erwartung> erwartet = {};
    int verhältnis = 0, land = 0, startmonat = 0, fallnummer = 1;
    std::vector<int> feldfehler = {}; // fields refused as faults
};

struct Ergebnis {
    Monatssatz m;
    Stammsatz s;
    Importkontext k;
    std::vector<std::string> zeilen;
    std::vector<int> feldfehler;
};

inline Ergebnis anwenden(const Fall& f, const Importlayout& layout = hislayout2007()) {
    Ergebnis e;
    // A working record with a step date of the case before and values the rules must not touch.
    e.m.dienstalterdatum = "15.03.2011";
    e.m.auswahlelement(3) = 2; // spouse
    e.m.auswahlelement(4) = static_cast<std::int16_t>(f.verhältnis);
    e.m.auswahlelement(2) = static_cast<std::int16_t>(f.land);
    e.m.auswahlelement(5) = 5;
    e.m.auswahlelement(7) = 3;
    e.k.startmonat = f.startmonat;
    e.k.fallnummer = f.fallnummer;
    e.k.arbeitsjahr = 2019;
    for (const auto& [feld, text] : f.felder) {
        for (const Importablehnung& a : importfeldanwenden(layout, feld, text, e.k, e.m, e.s)) {
            if (a.art == Korrekturart::feldfehler)
                e.feldfehler.push_back(a.feld);
            else
                e.zeilen.push_back(importkorrekturzeile(layout, a, e.k.fallnummer));
        }
    }
    return e;
}

inline std::int64_t gelesen(const Ergebnis& e, const Erwartung& w) {
    switch (w.ort) {
    case Ort::zeile:
        return e.m.auswahlelement(w.index);
    case Ort::wert:
        return e.m.werte.at(static_cast<std::size_t>(w.index));
    case Ort::u1:
        return e.s.u1pflicht;
    case Ort::u2:
        return e.s.u2pflicht;
    case Ort::besitzstand9:
        return e.s.besitzstände[1];
    case Ort::startmonat:
        return e.k.startmonat;
    default:
        return 0;
    }
}

inline void prüfen(const std::vector<Fall>& fälle, const Importlayout& layout = hislayout2007()) {
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const Ergebnis e = anwenden(f, layout);
        EXPECT_EQ(e.zeilen, f.zeilen);
        EXPECT_EQ(e.feldfehler, f.feldfehler);
        for (const Erwartung& w : f.erwartet) {
            if (w.ort == Ort::datum)
                EXPECT_EQ(e.m.dienstalterdatum, w.text);
            else if (w.ort == Ort::name)
                EXPECT_EQ(e.s.fallname.str(), w.text);
            else
                EXPECT_EQ(gelesen(e, w), w.zahl) << "Ort " << static_cast<int>(w.ort) << " " << w.index;
        }
    }
}

} // namespace verdanto::importregelfall

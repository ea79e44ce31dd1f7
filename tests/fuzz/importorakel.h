#pragma once
// The oracle shared by the fuzz targets of the case import reader, for either layout: either a
// refusal with a file line from 1 and a cause, or a plan in which every month is 0..11, the cases are
// numbered from the insertion point on without gaps, every checked code lies within its limit and is
// not negative, every correction line has the form "Datensatz <n>, ... (Dateizeile <n>)" with CR, and
// each record's month record holds its own month.

#include "fuzzziel.h"

#include "interchange/hisimport.h"

#include <string>
#include <string_view>

namespace verdanto::fuzz::importprüfung {

inline bool ziffern(std::string_view t) {
    if (t.empty()) return false;
    for (const char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

inline bool korrekturform(const std::string& z) {
    constexpr std::string_view anfang = "Datensatz ";
    constexpr std::string_view mitte = " (Dateizeile ";
    if (!z.starts_with(anfang) || !z.ends_with(")\r")) return false;
    const std::size_t komma = z.find(", ", anfang.size());
    if (komma == std::string::npos ||
        !ziffern(std::string_view(z).substr(anfang.size(), komma - anfang.size())))
        return false;
    const std::size_t zeile = z.rfind(mitte);
    if (zeile == std::string::npos || zeile <= komma + 2) return false;
    const std::size_t von = zeile + mitte.size();
    return ziffern(std::string_view(z).substr(von, z.size() - 2 - von));
}

inline void kennzahlenprüfen(const Importlayout& l, const Monatssatz& m) {
    for (const Importfeld& f : l.felder) {
        if (f.art != Feldart::kennzahl) continue;
        const int wert = m.auswahlelement(f.index);
        FUZZPRÜFEN(wert >= 0);
        if (f.grenze != ohnegrenze) FUZZPRÜFEN(wert <= f.grenze);
        if (f.regel == Feldregel::gruppe) {
            const int verhältnis = m.auswahlelement(4);
            const int grenze = verhältnis >= 0 && verhältnis <= 37
                                   ? l.gruppengrenzen[static_cast<std::size_t>(verhältnis)]
                                   : ohnegrenze;
            if (grenze != ohnegrenze) FUZZPRÜFEN(wert <= grenze);
        }
    }
}

inline void planprüfen(const Importergebnis& e, const Importlayout& l, int einfügen) {
    if (e.abweisung) {
        FUZZPRÜFEN(e.abweisung->zeile >= 1);
        FUZZPRÜFEN(!e.abweisung->grund.empty());
        return;
    }
    int nummer = einfügen;
    for (const Importfall& f : e.plan.fälle) {
        FUZZPRÜFEN(f.fallnummer == nummer++);
        FUZZPRÜFEN(f.fallnummer <= importhöchstfall);
        FUZZPRÜFEN(!f.sätze.empty());
        FUZZPRÜFEN(f.sätze.front().monat == 0);
        for (const Importsatz& s : f.sätze) {
            FUZZPRÜFEN(s.monat >= 0 && s.monat <= 11);
            FUZZPRÜFEN(s.satz.auswahlelement(20) == s.monat);
            FUZZPRÜFEN(s.dateizeile >= 1);
            kennzahlenprüfen(l, s.satz);
        }
    }
    for (const std::string& z : e.plan.korrekturen)
        FUZZPRÜFEN(korrekturform(z));
}

inline bool gleich(const Importergebnis& a, const Importergebnis& b) {
    if (a.abweisung.has_value() != b.abweisung.has_value()) return false;
    if (a.abweisung)
        return a.abweisung->zeile == b.abweisung->zeile && a.abweisung->grund == b.abweisung->grund &&
               a.abweisung->falschedatei == b.abweisung->falschedatei;
    if (a.plan.korrekturen != b.plan.korrekturen || a.plan.fälle.size() != b.plan.fälle.size()) return false;
    for (std::size_t i = 0; i < a.plan.fälle.size(); ++i) {
        const Importfall& x = a.plan.fälle[i];
        const Importfall& y = b.plan.fälle[i];
        if (x.fallnummer != y.fallnummer || !(x.stamm == y.stamm) || x.sätze.size() != y.sätze.size())
            return false;
        for (std::size_t s = 0; s < x.sätze.size(); ++s)
            if (x.sätze[s].monat != y.sätze[s].monat || !(x.sätze[s].satz == y.sätze[s].satz)) return false;
    }
    return true;
}

} // namespace verdanto::fuzz::importprüfung

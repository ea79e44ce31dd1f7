#pragma once
// The oracle shared by the fuzz targets of the case import reader, for either layout: either a
// refusal with a file line from 1 and a cause, or a plan in which every month is 0..11, the cases are
// numbered from the insertion point on without gaps, every checked code lies within its limit and is
// not negative (the group within that of the relation when the record holds a group), every correction line
// has the form "Datensatz <n>, ... (Dateizeile <n>)" with CR, and each record's month record holds its own
// month.

#include "fuzzziel.h"

#include "interchange/hisimport.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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

// The file lines as the reader counts them: up to the first NUL, CR LF one line end, CR or LF alone
// another.
inline std::vector<std::string_view> dateizeilen(Eingabe eingabe) {
    const std::string_view text(reinterpret_cast<const char*>(eingabe.data()), eingabe.size());
    const std::string_view bis = text.substr(0, std::min(text.find('\0'), text.size()));
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < bis.size(); ++i) {
        if (bis[i] != '\r' && bis[i] != '\n') continue;
        zeilen.push_back(bis.substr(anfang, i - anfang));
        if (bis[i] == '\r' && i + 1 < bis.size() && bis[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    zeilen.push_back(bis.substr(anfang));
    return zeilen;
}

// Whether the record applies field `nr`: it reaches it, and it is not an empty last field.
inline bool feldgelesen(std::string_view zeile, std::size_t nr) {
    std::size_t feld = 0;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = zeile.find(';', anfang);
        if (feld == nr) return ende != std::string_view::npos || anfang < zeile.size();
        if (ende == std::string_view::npos) return false;
        ++feld;
        anfang = ende + 1;
    }
}

// Every code within its own limit. The group is checked when its field is read, against the relation
// held then: a later record that changes the relation without a group field keeps the group.
inline void kennzahlenprüfen(const Importlayout& l, const Monatssatz& m, bool gruppegelesen) {
    for (const Importfeld& f : l.felder) {
        if (f.art != Feldart::kennzahl) continue;
        const int wert = m.auswahlelement(f.index);
        FUZZPRÜFEN(wert >= 0);
        if (f.grenze != ohnegrenze) FUZZPRÜFEN(wert <= f.grenze);
        if (f.regel == Importfeldregel::gruppe && gruppegelesen) {
            const int verhältnis = m.auswahlelement(4);
            const int grenze = verhältnis >= 0 && verhältnis <= 37
                                   ? l.gruppengrenzen[static_cast<std::size_t>(verhältnis)]
                                   : ohnegrenze;
            if (grenze != ohnegrenze) FUZZPRÜFEN(wert <= grenze);
        }
    }
}

inline void planprüfen(const Importergebnis& e, const Importlayout& l, int einfügen, Eingabe eingabe) {
    if (e.abweisung) {
        FUZZPRÜFEN(e.abweisung->zeile >= 1);
        FUZZPRÜFEN(!e.abweisung->grund.empty());
        return;
    }
    const std::vector<std::string_view> zeilen = dateizeilen(eingabe);
    std::size_t gruppenfeld = 0;
    while (l.felder[gruppenfeld].regel != Importfeldregel::gruppe)
        ++gruppenfeld;
    int nummer = einfügen;
    for (const Importfall& f : e.plan.fälle) {
        FUZZPRÜFEN(f.fallnummer == nummer++);
        FUZZPRÜFEN(f.fallnummer <= importhöchstfall);
        FUZZPRÜFEN(!f.sätze.empty());
        FUZZPRÜFEN(f.sätze.front().monat == 0);
        for (const Importsatz& s : f.sätze) {
            FUZZPRÜFEN(s.monat >= 0 && s.monat <= 11);
            FUZZPRÜFEN(s.satz.auswahlelement(20) == s.monat);
            FUZZPRÜFEN(s.dateizeile >= 1 && s.dateizeile <= static_cast<int>(zeilen.size()));
            kennzahlenprüfen(l, s.satz,
                             feldgelesen(zeilen[static_cast<std::size_t>(s.dateizeile - 1)], gruppenfeld));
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

#include "dialog/tabellenlink.h"

#include "basis/auswahl.h"
#include "casefiles/programmjahre.h"
#include "dialog/zeilenhilfe.h"

namespace verdanto {

namespace {

// Before March a table of the previous round applies.
std::string runde(int monatsindex, const char* alt, const char* neu) {
    return monatsindex <= 1 ? alt : neu;
}

Linkanfrage seite(const char* linkcode, std::string pfad) {
    return {linkcode, std::move(pfad), 0};
}

Linkanfrage bundestabelle(const Tabellenlage& l) {
    return seite("131", runde(l.monatsindex, "20143Bund", "20153Bund"));
}

// TV-L: Hesse has a tariff law of its own.
Linkanfrage tvltabelle(const Tabellenlage& l) {
    return l.land == 7 ? hessenlink() : seite("184", "B/2011");
}

Linkanfrage ärztetabelle(const Tabellenlage& l, const Linkanfrage& vorgabe) {
    const int g = l.gruppe;
    if (zwischen(g, 0, 3)) return seite("186", "TV-Aerzte-A2014-2");
    if (zwischen(g, 4, 7)) return seite("131", "K_MB");
    if (zwischen(g, 8, 11)) return seite("184", "D/2014");
    if (zwischen(g, 12, 15)) return tvltabelle(l);
    if (zwischen(g, 16, 17)) return seite("131", "K_C");
    if (g == 18) return seite("131", "P_C");
    return vorgabe;
}

Linkanfrage kraftfahrertabelle(const Tabellenlage& l, const Linkanfrage& vorgabe) {
    if (istein(l.land, {0, 1, 9, 10, 11, 12, 15})) return seite("187", "PKWTabelle-West");
    if (istein(l.land, {4, 8, 13, 14, 16})) return seite("187", "PKWTabelle-Ost");
    if (l.land == 6) return seite("187", "PKWTabelle-HH");
    return vorgabe;
}

Linkanfrage auszubildendentabelle(const Tabellenlage& l, const Linkanfrage& vorgabe) {
    switch (l.gruppe) {
    case 0:
    case 2:
        return seite("131", "TVABBiG8");
    case 1:
        return seite("188", "TVA-LB8");
    case 3:
        return seite("131", "TVAPf_8");
    case 4:
        return seite("189", "TVA-LP8");
    default:
        return vorgabe;
    }
}

} // namespace

std::string gebietscode(int land, int jahr, int monatsindex) {
    if (!istprogrammjahr(jahr)) return {};
    if (istein(land, {0, 1, 6, 8, 10, 11, 12})) return "0114";
    if (land == 2) return "0813";
    if (land == 3) return jahr == programmjahr1 && monatsindex <= 2 ? "0314" : "0315";
    if (istein(land, {4, 5, 14})) return "0714";
    if (istein(land, {7, 13})) return "0414";
    if (land == 9) return "0614";
    if (land == 15) return "1014";
    if (land == 16) return "0814";
    return {};
}

Linkanfrage tarifbasis(const std::string& buchstabe, const Tabellenlage& l) {
    return seite("119", buchstabe + gebietscode(l.land, l.arbeitsjahr, l.monatsindex));
}

Tabellenantwort tabellenlink(const Tabellenlage& l, const Linkanfrage& vorgabe) {
    const int r = l.dienstverhältnis;
    if (istein(r, {25, 26, 27, 32})) return {Linkanfrage::keineseite(), true};
    if (!istprogrammjahr(l.arbeitsjahr)) return {vorgabe, false};
    const auto antwort = [](Linkanfrage link) { return Tabellenantwort{std::move(link), false}; };
    switch (r) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return antwort(tarifbasis(vorgabe.pfad, l));
    case 10:
        return antwort(bundestabelle(l));
    case 11:
        return antwort(tvltabelle(l));
    case 12:
        return antwort(seite("131", runde(l.monatsindex, "20143VKA", "20153VKA")));
    case 13:
    case 16:
        return antwort(seite("131", runde(l.monatsindex, "20143KR", "20153KR")));
    case 14:
        return antwort(seite("131", runde(l.monatsindex, "20143SundE", "20153SundE")));
    case 15:
        return antwort(ärztetabelle(l, vorgabe));
    case 17:
        return antwort(seite("184", "C/2014"));
    case 18:
        return antwort(seite("131", runde(l.monatsindex, "TVKBv032014", "TVKBv032015")));
    case 19:
        return antwort(kraftfahrertabelle(l, vorgabe));
    case 20:
        return antwort(auszubildendentabelle(l, vorgabe));
    case 21:
        if (zwischen(l.gruppe, 0, 9)) return antwort(seite("131", "TVP8"));
        return antwort(zwischen(l.gruppe, 10, 26) ? seite("190", "TV-P-L8") : vorgabe);
    case 22:
        return antwort(seite("149", "2011"));
    case 24:
        return antwort(Linkanfrage{vorgabe.linkcode, "20415", 0});
    default:
        return antwort(vorgabe);
    }
}

} // namespace verdanto

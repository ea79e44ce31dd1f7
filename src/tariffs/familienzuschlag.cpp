// Line 8, the family allowance.

#include "basis/auswahl.h"
#include "basis/zahllesen.h"
#include "basis/zahlrunden.h"
#include "tariffs/tariflauf.h"

#include <string>

namespace verdanto {

namespace {

void alseingabe(Tariflauf& l) {
    l.setzeZW(8, l.EW(8));
    l.stand.familienzuschlagmanuell = 1;
}

void keiner(Tariflauf& l) {
    l.setzeZW(8, 0);
    l.setzeEW(8, 0);
}

// The married amount. With a married part shared (line 3 not 0) an odd column 16 is first raised by
// one cent, and the change stays in the row, so that half of it is a whole cent.
std::int64_t verheiratetenbetrag(Tariflauf& l) {
    if (l.Z(3) == 0) return static_cast<std::int64_t>(l.TW(15)) + l.TW(16);
    auto& verheiratet = l.stand.tarifwerte[16];
    if (verheiratet % 2 != 0) verheiratet = auf32(static_cast<std::int64_t>(verheiratet) + 1);
    return l.TW(15) + anteilrunden(verheiratet, 1, 2);
}

// Digit k (from 1) of the family code as a character; blank where the code has no such digit.
char kinderziffer(std::int32_t kinderkennung, int k) {
    const std::string ziffern = std::to_string(kinderkennung);
    return k >= 1 && static_cast<std::size_t>(k) <= ziffern.size() ? ziffern[static_cast<std::size_t>(k - 1)]
                                                                   : ' ';
}

std::int64_t nachfamiliencode(Tariflauf& l) {
    const std::int32_t code = l.mr.kinderkennung;
    std::int64_t betrag = kinderziffer(code, 2) == '2' ? verheiratetenbetrag(l) : 0;
    if (kinderziffer(code, 3) == '1') betrag += l.TW(17);
    for (int kind = 2; kind <= 6; ++kind)
        if (kinderziffer(code, kind + 2) == static_cast<char>('0' + kind))
            betrag += static_cast<std::int64_t>(l.TW(kind + 16)) - l.TW(kind + 15);
    return betrag;
}

void option14(Tariflauf& l) {
    const int g = l.g;
    switch (l.r) {
    case 0:
    case 5:
        if (zwischen(g, 0, 14))
            l.setzeZW(8, l.TW(23));
        else if (zwischen(g, 15, 20))
            l.setzeZW(8, 0);
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        l.setzeZW(8, 0);
        break;
    case 8:
        if (zwischen(g, 0, 3))
            l.setzeZW(8, 0);
        else if (zwischen(g, 4, 8))
            l.setzeZW(8, l.TW(23));
        else if (zwischen(g, 9, 16))
            l.setzeZW(8, l.TW(24));
        break;
    case 9:
        if (g == 13)
            l.setzeZW(8, 0);
        else if (zwischen(g, 7, 12))
            l.setzeZW(8, l.TW(23));
        else if (zwischen(g, 0, 6))
            l.setzeZW(8, l.TW(24));
        break;
    default:
        break;
    }
}

// The civil servants' stages the option needs, by the columns that carry them: 16 the married part
// (stage 1), 16 + k the part of k children (stage k + 1). A stage whose column is empty is a gap.
void stufenprüfen(Tariflauf& l, int o) {
    if (l.r > 5) return;
    const auto brauchen = [&l](int kinder) {
        if (l.TW(16 + kinder) == 0) l.lückevermerken(8, kinder + 1);
    };
    if (o == 1) {
        brauchen(0);
    } else if (zwischen(o, 2, 7)) {
        if (l.TW(16) == 0)
            l.lückevermerken(8, o); // the whole stage: married part and children
        else
            brauchen(o - 1);
    } else if (zwischen(o, 8, 13)) {
        brauchen(o - 7);
    }
}

void beamtenordnung(Tariflauf& l, int o) {
    if (l.r < 6 && (l.bereich == 6 || l.bereich == 14)) l.stand.tarifwerte[15] = 0;
    stufenprüfen(l, o);
    if (o == 0)
        l.setzeZW(8, l.TW(15));
    else if (o == 1)
        l.setzeZW(8, verheiratetenbetrag(l));
    else if (zwischen(o, 2, 7))
        l.setzeZW(8, verheiratetenbetrag(l) + l.TW(o + 15));
    else if (zwischen(o, 8, 13))
        l.setzeZW(8, static_cast<std::int64_t>(l.TW(o + 9)) + l.TW(15));
    else if (o == 14)
        option14(l);
    else if (o == 15)
        l.setzeZW(8, l.TW(20));
    else if (o == 16)
        l.setzeZW(8, nachfamiliencode(l));
}

// Interns: the allowance of the old rule ends with the step dates of 2005.
void praktikanten(Tariflauf& l, int o) {
    const std::string& datum = l.mr.stufendatum;
    const double jahr = val(datum.size() >= 4 ? datum.substr(datum.size() - 4) : datum);
    if (jahr == 2005) {
        const double monat = val(datum.size() >= 4 ? datum.substr(3, 2) : std::string());
        l.setzeZW(8, monat < 10 ? l.TW(16) : 0);
    } else if (jahr > 2005 && o < 2) {
        l.setzeZW(8, 0);
    }
}

// Utilities: option 1 pays the difference to the row before the case's row, at least 0.
void versorgungsbetriebe(Tariflauf& l, int o) {
    if (o == 0) {
        alseingabe(l);
    } else if (o == 1) {
        l.zeilelesen(l.stand.tarifzeilennummer - 1);
        const std::int64_t differenz =
            static_cast<std::int64_t>(tarifspalte(l.stand.tarifzeilenpuffer, l.s)) - l.ZW(7);
        l.setzeZW(8, differenz > 0 ? differenz : 0);
        l.zeileübernehmen(l.stand.tarifzeilennummer);
    }
}

} // namespace

void familienzuschlagnachschlagen(Tariflauf& l) {
    const int o = l.Z(8);
    const int r = l.r;
    if (zwischen(r, 10, 19) || r == 24) {
        if (o == 0)
            alseingabe(l);
        else if (o == 1)
            keiner(l);
        else if (o >= 2)
            l.setzeZW(8, l.TW(o + 15));
    } else if (r == 21) {
        praktikanten(l, o);
    } else if (r == 22) {
        versorgungsbetriebe(l, o);
    } else if (zwischen(r, 0, 6) || r == 8 || r == 9 || r == 20 || r == 23) {
        beamtenordnung(l, o);
    }

    if ((r == 8 || r == 9) && l.jahr >= 2008) {
        if (o == 0)
            alseingabe(l);
        else if (o == 1)
            keiner(l);
        else if (zwischen(o, 2, 7))
            l.setzeZW(8, static_cast<std::int64_t>(o - 1) * l.TW(15));
        else if (zwischen(o, 8, 14))
            l.setzeZW(8, l.TW(o + 9));
    }
    if (zwischen(r, 0, 9) && o == 15) alseingabe(l);
}

} // namespace verdanto

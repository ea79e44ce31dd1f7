/*
 * Turns a number into text by way of a mask section. The entry points bring each type to a
 * Dezimalzahl, choose the section by the value's sign or zero, and hand on the magnitude with a
 * separate flag for the minus. The section is then read twice with the same reader: a first pass
 * that only counts places and scaling signs, and a second that writes. The counts must be complete
 * before anything is written, since rounding, padding and the digits taken by the first place all
 * depend on them.
 */
#include "basis/zahlformat.h"

#include "basis/zahltext.h"

#include <array>
#include <cmath>

namespace verdanto {

namespace {

struct Element {
    enum class Art { ganzstelle, punkt, nachstelle, text };
    Art art;
    std::string_view text; // into the mask or a literal
};

struct Abschnitt {
    std::string_view teil; // the section of the mask: its elements are read from it as they are written
    int ganzstellen = 0;
    // For "#,##0" this is 1, for "0##" it is 3: a '#' after the first '0' also forces a digit.
    int mindestganz = 0; // places from the first '0' of the integer part on
    int nachstellen = 0;
    int mindestnach = 0; // up to the last '0' after the point
    bool punkt = false;
    bool gruppieren = false;
    int tausender = 0; // each divides by 1000
    int prozent = 0;   // each multiplies by 100
};

// The sections of a mask split at ';' outside quotes and escapes: positive, negative, zero. Later
// sections are not used, but count.
struct Abschnitte {
    std::array<std::string_view, 3> teile{};
    std::size_t anzahl = 0;
    void hinzufügen(std::string_view teil) {
        if (anzahl < teile.size()) teile[anzahl] = teil;
        ++anzahl;
    }
};

// Yields at least one section, even for an empty one: "0;" gives "0" and "". An unclosed quote
// hides every later ';'.
Abschnitte abschnittetrennen(std::string_view maske) {
    Abschnitte teile;
    std::size_t anfang = 0;
    bool zitat = false;
    for (std::size_t i = 0; i < maske.size(); ++i) {
        if (maske[i] == '"')
            zitat = !zitat;
        else if (maske[i] == '\\' && !zitat)
            ++i;
        else if (maske[i] == ';' && !zitat) {
            teile.hinzufügen(maske.substr(anfang, i - anfang));
            anfang = i + 1;
        }
    }
    teile.hinzufügen(maske.substr(anfang));
    return teile;
}

// Reads a section of a mask: its counts, and each of its elements in order to `element`. The elements
// are not kept (a number is formatted many times a page): whoever writes them reads the section again.
template <class Elementtun> Abschnitt abschnittlesen(std::string_view teil, Elementtun element) {
    Abschnitt a;
    a.teil = teil;
    int erstenull = -1;
    auto text = [&element](std::string_view t) { element(Element{Element::Art::text, t}); };
    for (std::size_t i = 0; i < teil.size(); ++i) {
        const char c = teil[i];
        switch (c) {
        case '"': {
            // An unclosed quote takes the rest of the section as its text.
            std::size_t ende = teil.find('"', i + 1);
            if (ende == std::string_view::npos) ende = teil.size();
            text(teil.substr(i + 1, ende - i - 1));
            i = ende;
            break;
        }
        case '\\':
            if (i + 1 < teil.size()) text(teil.substr(++i, 1));
            break;
        case '0':
        case '#':
            if (!a.punkt) {
                if (c == '0' && erstenull < 0) erstenull = a.ganzstellen;
                ++a.ganzstellen;
                element(Element{Element::Art::ganzstelle, {}});
            } else {
                ++a.nachstellen;
                // The last '0' wins, so the '#' places before it become mandatory too: "0.0#0#"
                // gives 3 of 4.
                if (c == '0') a.mindestnach = a.nachstellen;
                element(Element{Element::Art::nachstelle, {}});
            }
            break;
        case '.':
            if (a.punkt) {
                text(".");
            } else {
                a.punkt = true;
                element(Element{Element::Art::punkt, {}});
            }
            break;
        case ',': {
            if (a.punkt) {
                text(",");
                break;
            }
            // A run of commas is judged as a whole by what follows it: in "#,##0" a place follows,
            // so it groups; in "0,," none does, so it divides by 1000 twice; in front of the first
            // place it is plain text.
            std::size_t j = i;
            while (j < teil.size() && teil[j] == ',')
                ++j;
            const bool stelledanach = j < teil.size() && (teil[j] == '0' || teil[j] == '#');
            if (a.ganzstellen > 0 && stelledanach)
                a.gruppieren = true;
            else if (a.ganzstellen > 0)
                a.tausender += static_cast<int>(j - i);
            else
                text(teil.substr(i, j - i));
            // The loop's own step then moves on to the character after the run.
            i = j - 1;
            break;
        }
        case '%':
            ++a.prozent;
            text("%");
            break;
        default:
            text(teil.substr(i, 1));
        }
    }
    a.mindestganz = erstenull < 0 ? 0 : a.ganzstellen - erstenull;
    return a;
}

// Expects the magnitude in `zahl` and the counts of a finished first pass in `a`; the sign comes
// only from `minus`.
std::string anwenden(const Abschnitt& a, Dezimalzahl zahl, bool minus) {
    // Scaling only shifts the exponent and so stays exact: 0.125 with "0.0%" goes from exponent -3
    // to -1 and gives "12,5%". It must come before the rounding, which applies to the scaled
    // value.
    if (!zahl.istnull()) zahl.exponent += 2 * a.prozent - 3 * a.tausender;
    rundenhalbweg(zahl, a.nachstellen);

    std::string ganz = ganzteil(zahl);
    // Below 1 the integer digits are empty, so "#.00" turns 0.5 into ",50", while "0.00" pads it
    // to "0,50".
    if (static_cast<int>(ganz.size()) < a.mindestganz) ganz.insert(0, a.mindestganz - ganz.size(), '0');
    std::string nach = nachkommateil(zahl, a.nachstellen);
    // Zeros at the end go only down to the mandatory places: 1.5 with "0.0##" has "500" here and
    // keeps "5".
    std::size_t behalten = nach.size();
    while (behalten > static_cast<std::size_t>(a.mindestnach) && nach[behalten - 1] == '0')
        --behalten;
    nach.resize(behalten);

    // Asked after the rounding, so that -0.004 with "0.00" loses its minus. The sign stands before
    // any literal text of the section.
    std::string aus = minus && !zahl.istnull() ? "-" : "";
    const int anzahlganz = static_cast<int>(ganz.size());
    // Writes the integer digits from `von` up to but not including `bis`, with a point after each
    // digit whose power is a multiple of three; an empty or negative range writes nothing.
    auto ganzschreiben = [&](int von, int bis) {
        for (int k = von; k < bis; ++k) {
            aus += ganz[k];
            const int stelle = anzahlganz - 1 - k; // power of ten of this digit
            if (a.gruppieren && stelle > 0 && stelle % 3 == 0) aus += '.';
        }
    };
    int ganzindex = 0;
    std::size_t nachindex = 0;
    abschnittlesen(a.teil, [&](const Element& e) {
        switch (e.art) {
        case Element::Art::ganzstelle: {
            // With "#,##0" and 12345 the first place stands for 10^3 and writes "12.", the other
            // three write "345". With 7 the first three places write nothing, as their power lies
            // beyond the single digit.
            const int stelle = a.ganzstellen - 1 - ganzindex; // power of ten this place stands for
            if (ganzindex == 0)
                ganzschreiben(0, anzahlganz - stelle); // the first place takes every higher digit
            else if (stelle < anzahlganz)
                ganzschreiben(anzahlganz - 1 - stelle, anzahlganz - stelle);
            ++ganzindex;
            break;
        }
        case Element::Art::punkt:
            // A mask such as ".00" has no place to carry the integer digits, so they are written
            // here: 12.5 gives "12,50".
            if (a.ganzstellen == 0) ganzschreiben(0, anzahlganz);
            aus += ',';
            break;
        case Element::Art::nachstelle:
            // Places whose zeros were dropped above write nothing.
            if (nachindex < nach.size()) aus += nach[nachindex];
            ++nachindex;
            break;
        case Element::Art::text:
            aus += e.text;
            break;
        }
    });
    return aus;
}

} // namespace

std::string zahlformatieren(const Dezimalzahl& wert, std::string_view maske) {
    if (maske.empty()) return dezimaltext(wert, ',', true, 0);
    const Abschnitte abschnitte = abschnittetrennen(maske);
    const auto& teile = abschnitte.teile;
    std::string_view teil = teile[0];
    bool minus = wert.negativ;
    // The section is chosen on the value before rounding: -0.001 with "0.00;(0.00)" gives
    // "(0,00)". An empty section falls back to the first one, and the automatic minus then stays.
    if (wert.negativ && abschnitte.anzahl >= 2 && !teile[1].empty()) {
        teil = teile[1];
        minus = false;
    } else if (wert.istnull() && abschnitte.anzahl >= 3 && !teile[2].empty()) {
        teil = teile[2];
    }
    Dezimalzahl betrag = wert;
    betrag.negativ = false;
    // The first pass needs only the counts, hence the element function that does nothing.
    return anwenden(abschnittlesen(teil, [](const Element&) {}), betrag, minus);
}

std::string zahlformatieren(double wert, std::string_view maske) {
    // Infinities and NaN must leave here, because dezimalvon would turn them into zero.
    if (maske.empty() || !std::isfinite(wert)) return allgemeintext(wert);
    return zahlformatieren(dezimalvon(wert, stellendouble), maske);
}

std::string zahlformatieren(float wert, std::string_view maske) {
    if (maske.empty() || !std::isfinite(wert)) return allgemeintext(wert);
    return zahlformatieren(dezimalvon(wert, stellenfloat), maske);
}

std::string zahlformatieren(Waehrung wert, std::string_view maske) {
    return zahlformatieren(dezimalvon(wert), maske);
}

} // namespace verdanto

#include "reports/annual/monatstexte.h"

#include "basis/textfeld.h"
#include "basis/zahllesen.h"
#include "basis/zahltext.h"
#include "deductions/einzugsstelle.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace verdanto {

namespace {

// Program lines whose options the texts read.
constexpr int zeilebundesland = 2;
constexpr int zeiledienstverhältnis = 4;
constexpr int zeilegruppe = 5;
constexpr int zeilestufe = 7;
constexpr int zeilefamilie = 8;
constexpr int zeileteilzeit = 21;
constexpr int zeileteilmonat = 22;
constexpr int zeilekostenstelle = 27;
constexpr int zeilesteuerklasse = 33;
constexpr int zeilekvsatz = 37;
constexpr int zeilekrankenkasse = 46;
constexpr int bremen = 5;

int code(const Monatssatz& satz, int zeile) {
    return satz.auswahlelement(zeile);
}

bool zwischen(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}

// Entry `i` of a short list; nullptr outside it.
const char* eintrag(std::initializer_list<const char*> liste, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= liste.size()) return nullptr;
    return liste.begin()[i];
}

// The prefix, one blank and the part; the prefix alone when the group has no part.
std::string mitpräfix(std::string_view präfix, const char* teil) {
    std::string text(präfix);
    if (teil) text.append(" ").append(teil);
    return text;
}

std::string ohnepräfix(const char* teil) {
    return teil ? std::string(teil) : std::string();
}

std::string zahlnach(std::string_view text, int zahl) {
    return std::string(text) + std::to_string(zahl);
}

// "EG. " then 15 - G for groups 0 to 14, the listed texts after them.
std::string entgeltgruppe(int g, std::initializer_list<const char*> danach) {
    if (zwischen(g, 0, 14)) return zahlnach("EG. ", 15 - g);
    return ohnepräfix(eintrag(danach, g - 15));
}

const std::initializer_list<const char*> gruppena = {"2",  "3",   "4",   "5e",  "6e", "5m",  "6",
                                                     "7",  "8",   "9m",  "10m", "9g", "10g", "11",
                                                     "12", "13g", "13h", "13h", "14", "15",  "16"};
const std::initializer_list<const char*> römisch = {"I",    "II", "III", "IV", "V",   "Va",   "VI", "VII",
                                                    "VIII", "IX", "X",   "XI", "XII", "XIII", "XIV"};

std::string gruppetarif(int d, int g) {
    switch (d) {
    case 10:
        if (zwischen(g, 0, 5)) return zahlnach("EG. ", 15 - g);
        if (g == 6) return "EG. 9b";
        if (g == 7) return "EG. 9a";
        if (zwischen(g, 8, 15)) return zahlnach("EG. ", 16 - g);
        return ohnepräfix(eintrag({"EG. 2Ü", "EG. 15Ü", "a.t."}, g - 16));
    case 11:
        return entgeltgruppe(g, {"a.t.", "EG.15Ü", "EG.13Ü", "EG. 2Ü"});
    case 12:
        return entgeltgruppe(g, {"EG. 2Ü", "EG. 15Ü", "EG. 9c", "EG. 9b", "EG. 9a", "a.t."});
    case 13:
    case 16:
    case 17:
        return ohnepräfix(eintrag({"EG.12a", "EG.11b", "EG.11a",  "EG.10a",   "EG.9d",   "EG.9c", "EG.9b",
                                   "EG.9a",  "EG.8a",  "EG.7a",   "EG.7a",    "EG.7a",   "EG.4b", "EG.4a",
                                   "EG.3a",  "EG.A I", "EG.A II", "EG.A III", "EG.A IV", "EG.1",  "a.t."},
                                  g));
    case 14:
        if (zwischen(g, 0, 16)) return zahlnach("EG S", 18 - g);
        return ohnepräfix(eintrag({"EG S16Ü", "EG S13Ü", "EG S12Ü", "EG S11Ü", "EG S8b", "EG S8a"}, g - 17));
    case 15:
        if (zwischen(g, 0, 11)) return zahlnach("Ä ", g % 4 + 1);
        return ohnepräfix(eintrag(
            {"Arzt", "Facharzt", "Oberarzt", "Stv.CA", "EG I", "EG II", "Chefarzt", "stv. CA"}, g - 12));
    case 18:
    case 19:
    case 22:
    case 23:
    case 24:
    case 25:
        return entgeltgruppe(g, {"EG. 2Ü", "EG. 15Ü", "a.t."});
    default:
        return {};
    }
}

} // namespace

std::string monatszahltext(double wert) {
    return allgemeintext(wert);
}

std::string gruppentextbundländer(int g) {
    return mitpräfix("B/L",
                     eintrag({"I",     "Ia", "Ib",  "IIa", "IIb", "III",     "IVa",     "IVb", "Va", "Vb gD",
                              "Vb mD", "Vc", "VIa", "VIb", "VII", "VIII mD", "VIII eD", "IXa", "IX", "X"},
                             g));
}

std::string gruppentextvka(int g) {
    return mitpräfix("VKA", eintrag({"I", "Ia", "Ib", "II", "III", "IVa", "IVb", "Vb gD", "Vb mD", "Vc",
                                     "VIb", "VII", "VIII mD", "VIII eD", "IXa", "IX", "X"},
                                    g));
}

std::string gruppentextbesoldung(int g) {
    if (g < 0) return "A";
    if (g <= 7) return zahlnach("A ", g + 3);
    if (g <= 11) return zahlnach("A ", g + 1);
    if (g == 12) return "A 12a";
    return zahlnach("A ", g);
}

std::string gruppentext(const Monatssatz& satz) {
    const int d = code(satz, zeiledienstverhältnis);
    const int g = code(satz, zeilegruppe);
    std::string text;
    switch (d) {
    case 0:
        // Bremen names the grades of its own career groups.
        text = code(satz, zeilebundesland) == bremen ? gruppentextbesoldung(g)
                                                     : mitpräfix("A", eintrag(gruppena, g));
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        text = zahlnach(eintrag({"B ", "C ", "W ", "R "}, d - 1), g + 1);
        break;
    case 5:
        text = mitpräfix("Anw.", eintrag({"e.D.", "m.D.", "g.D.", "h.D.", "h.D.", "h.D."}, g));
        break;
    case 6:
    case 7:
        text = zahlnach("F ", g + 1);
        break;
    case 8:
        text = mitpräfix("Car.", eintrag({"1", "1a", "1b", "2", "3", "4a", "4b", "5b", "5c", "6b", "7", "8",
                                          "9a", "9", "10", "11", "12"},
                                         g));
        break;
    case 9:
    case 31:
        text = "KR" + (eintrag(römisch, g) ? std::string(eintrag(römisch, g)) : std::string());
        break;
    case 20:
    case 36:
        text = mitpräfix(
            "Azubi",
            eintrag({"Bund", "Land", "Gde.", "Pflege", "Arb.", "Kir", "Car", "KR(C)", "AWO", "DRK"}, g));
        break;
    case 21:
    case 37:
        text = ohnepräfix(eintrag({"Soz.Arb.", "Soz.Päd.", "Heil.P.", "PTA", "Erzieh.", "K.Gymn.", "K.Pfl.",
                                   "Mass.", "Rett.A.", "Arzt"},
                                  g));
        break;
    case 26:
        text = ohnepräfix(eintrag({"Geringf.B.", "kurzfr.B."}, g));
        break;
    case 27:
        text = "ohne";
        break;
    case 28:
    case 29:
        text = gruppentextbundländer(g);
        break;
    case 30:
        text = gruppentextvka(g);
        break;
    case 32:
        text = zahlnach("AOK ", 16 - g);
        break;
    case 33:
        text = mitpräfix("LG.", eintrag({"1", "1a", "2", "2a", "3", "3a", "4", "4a", "5", "5a", "6", "6a",
                                         "7", "7a", "8", "8a", "9"},
                                        g));
        break;
    case 34:
        text = "LGr.F";
        if (zwischen(g, 0, 17)) text += g <= 4 ? "4" : g <= 9 ? "4a" : g <= 13 ? "5" : "5a";
        break;
    case 35:
        text = mitpräfix("LGr.F", zwischen(g, 0, 4) ? "4" : zwischen(g, 5, 9) ? "4a" : nullptr);
        break;
    default:
        text = gruppetarif(d, g);
    }
    return zeichenkuerzen(text, monatstextbreite);
}

namespace {

std::string stufe(int st) {
    return zahlnach("Stufe ", st + 1);
}

std::string lebensjahr(int st, std::string_view ende) {
    return zahlnach("ab ", 2 * st + 21) + std::string(ende);
}

std::string stufentarif(int d, int g, int st) {
    switch (d) {
    case 10:
        if (zwischen(g, 0, 7) || g == 17) return st >= 5 ? "lt. Eing." : st >= 0 ? stufe(st) : "";
        if (zwischen(g, 8, 16)) return st >= 6 ? "lt. Eing." : st >= 0 ? stufe(st) : "";
        return g == 18 ? "lt. Eing." : "";
    case 11:
        if (zwischen(g, 0, 14) || zwischen(g, 19, 22)) return stufe(st);
        if (g == 15)
            return ohnepräfix(
                eintrag({"im 1. J.", "im 2. J.", "im 3. J.", "im 4. J.", "ab 5. J.", "lt.Eing."}, st));
        if (zwischen(g, 16, 18))
            return ohnepräfix(eintrag({"ab 1. J.", "ab 4. J.", "ab 7. J.", "lt.Eing."}, st));
        return {};
    case 12:
        if (zwischen(g, 0, 14) || zwischen(g, 17, 19)) return stufe(st);
        if (g == 15) return "Stufe 2Ü";
        if (g == 16) return "Stufe 15Ü";
        return g == 20 ? "außerh.TV" : "";
    case 13:
        if (zwischen(g, 0, 14) || zwischen(g, 19, 22)) return stufe(st);
        if (g == 15)
            return ohnepräfix(eintrag({"M 1-12", "M 13-24", "M 25-42", "M 43-60", "M > 60", "lt.Eing."}, st));
        if (zwischen(g, 16, 18))
            return ohnepräfix(eintrag({"J 1-3", "J 4-6", "J 7-10", "J 11-15", "J > 15", "lt.Eing."}, st));
        return {};
    case 14:
        if (zwischen(st, 0, 5)) return stufe(st);
        return st == 6 ? "lt.Eing." : "";
    case 15:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
        if (zwischen(g, 0, 14)) return stufe(st);
        return ohnepräfix(eintrag({"Stufe 2Ü", "Stufe 15Ü", "außerh.TV"}, g - 15));
    case 16:
    case 17:
        return zwischen(g, 0, 22) ? stufe(st) : "";
    default:
        return {};
    }
}

} // namespace

std::string stufentext(const Monatssatz& satz) {
    const int d = code(satz, zeiledienstverhältnis);
    const int g = code(satz, zeilegruppe);
    const int st = code(satz, zeilestufe);
    std::string text;
    switch (d) {
    case 0:
    case 2:
    case 8:
    case 9:
    case 30:
    case 31:
    case 32:
    case 33:
        text = stufe(st);
        break;
    case 1:
        text = "fest";
        break;
    case 3:
        text = g == 0 || g == 1 ? lebensjahr(st, " Lj.") : "fest";
        break;
    case 4:
        text = st == 0 ? "vor 26.Lj." : "nach 26.Lj.";
        break;
    case 5:
        text = lebensjahr(st, " Lj.");
        break;
    case 6:
    case 7:
        text = ohnepräfix(eintrag({"unt. 6 J.", "ab 6 J.", "ab 11 J.", "ab 21 J.", "lt.Eing."}, st));
        break;
    case 26:
        text = ohnepräfix(eintrag({"einzige", "< 400", "< 400", "zusätzl.", "zusätzl."}, st));
        break;
    case 28:
    case 29:
        text = lebensjahr(st, ". Lj.");
        break;
    case 34:
    case 35:
        text = ohnepräfix(eintrag({"1.-8.J.", "9.-12.J.", "ab 13.J."}, st));
        break;
    case 36:
        text = std::to_string(st + 1) + ".Jahr";
        break;
    case 37:
        text = g == 9 ? (st == 0 ? "1.Jahr" : "2.Jahr") : "fest";
        break;
    default: // 25 and 27 have no step
        text = stufentarif(d, g, st);
    }
    return zeichenkuerzen(text, monatstextbreite);
}

std::string familienstufetext(const Monatssatz& satz) {
    const int d = code(satz, zeiledienstverhältnis);
    const int f = code(satz, zeilefamilie);
    std::string text;
    if (zwischen(d, 0, 5) || zwischen(d, 28, 32) || d == 36) {
        if (f >= 18)
            text = "k.D.";
        else
            text = ohnepräfix(eintrag({"ledig", "verh.", "vh. 1K", "vh. 2K", "vh. 3K", "vh. 4K", "vh. 5K",
                                       "vh. 6K", "ld. 1K", "ld. 2K", "ld. U", "lt.Eing.", "OZ 1K", "OZ 2K",
                                       "OZ 3K", "OZ 4K", "OZ 5K", "OZ 6K"},
                                      f));
    } else if (zwischen(d, 6, 9)) {
        if (f == 0)
            text = "ohne";
        else if (zwischen(f, 1, 6))
            text = zahlnach("", f) + " K.";
    } else if (zwischen(d, 10, 27)) {
        if (f == 0)
            text = "lt.Eing.";
        else if (f == 1)
            text = "keine";
        else if (zwischen(f, 2, 7))
            text = zahlnach("", f - 1) + " K.";
        else if (f >= 8)
            text = "k.A.";
    } else if (zwischen(d, 33, 35)) {
        text = zahlnach("SZ ", f) + " Ki";
    } else if (d == 37) {
        text = f == 0 ? "led" : "Vh.Zuschl.";
    }
    return zeichenkuerzen(text, monatstextbreite);
}

std::string steuerklassetext(const Monatssatz& satz) {
    const int c = code(satz, zeilesteuerklasse);
    // The second figure is the number of child allowances, in halves.
    const auto klasse = [](std::string_view name, int halbe) {
        return std::string(name) + " / " + monatszahltext(halbe / 2.0);
    };
    if (zwischen(c, 0, 8)) return klasse("I", c);
    if (zwischen(c, 9, 20)) return klasse("II", c - 8);
    if (zwischen(c, 21, 33)) return klasse("III", c - 21);
    if (zwischen(c, 34, 46)) return klasse("IV", c - 34);
    return ohnepräfix(
        eintrag({"V", "VI", "P 20 %", "P 25 %", "lt.Eing.", "NV", "2% / 0 %", "0 % / 2 %"}, c - 47));
}

std::string teilzeittext(const Monatssatz& satz) {
    const int regel = satz.werte[monatswert::regelstunden];
    const int vertrag = satz.werte[monatswert::vertragsstunden];
    std::string text;
    switch (code(satz, zeileteilzeit)) {
    case 0:
    case 1:
        text = monatszahltext(vertrag / 100000.0) + "/" + monatszahltext(regel / 100000.0);
        break;
    case 2:
    case 3: {
        if (regel == 0) return {};
        // The share is cut to eight characters of its text before it becomes a percentage.
        const std::string anteil = zeichenkuerzen(monatszahltext(static_cast<double>(vertrag) / regel), 8);
        text = monatszahltext(zahllesen(anteil).value_or(0.0) * 100) + "%";
        break;
    }
    default:
        break;
    }
    return zeichenkuerzen(text, kurztextbreite);
}

std::string teilmonattext(const Monatssatz& satz) {
    const int arbeit = satz.werte[monatswert::arbeitstage];
    const int anspruch = satz.werte[monatswert::anspruchstage];
    switch (code(satz, zeileteilmonat)) {
    case 0:
        return zeichenkuerzen(monatszahltext(anspruch / 100000.0) + "/" + monatszahltext(arbeit / 100000.0),
                              kurztextbreite);
    case 1:
        if (arbeit == 0) return {};
        return zeichenkuerzen(monatszahltext(static_cast<double>(anspruch) / arbeit), 5);
    case 2:
    case 3:
        return "ATZ";
    default:
        return {};
    }
}

std::string krankenkassetext(const Monatssatz& satz, std::span<const std::string> krankenkassenliste) {
    // A civil servant's month that owes no contribution names no insurer, as the main window says.
    if (ohneeinzugsstelle(code(satz, zeiledienstverhältnis), code(satz, 37), code(satz, 38), code(satz, 39),
                          code(satz, 40)))
        return keineeinzugsstelletext;
    const int kasse = code(satz, zeilekrankenkasse);
    if (kasse < 0 || kasse > 35 || static_cast<std::size_t>(kasse) >= krankenkassenliste.size()) return {};
    return getrimmt(krankenkassenliste[static_cast<std::size_t>(kasse)]);
}

float kvsatzermitteln(const Monatssatz& satz) {
    // A relation without statutory contribution has the reduced rate whatever the rate code says.
    if (code(satz, zeiledienstverhältnis) == 26) return 13.0f;
    const int k = code(satz, zeilekvsatz);
    if (k < 122) return static_cast<float>(10.0 + (k / 2) / 10.0);
    if (k == 122) return 10.0f;
    if (k == 126) return 13.0f;
    return 0.0f;
}

std::string kostenstellentext(const Monatssatz& satz, std::span<const std::string> kostenstellenliste) {
    const int stelle = code(satz, zeilekostenstelle);
    if (stelle < 0 || stelle > 121 || static_cast<std::size_t>(stelle) >= kostenstellenliste.size())
        return {};
    const std::string_view text = trimmen(kostenstellenliste[static_cast<std::size_t>(stelle)]);
    const std::size_t zeichen = zeichenzahl(text);
    if (zeichen <= kostenstellenbreite) return std::string(text);
    // The last 12 characters: skip the leading ones, counted as characters.
    std::size_t weg = zeichen - kostenstellenbreite;
    std::size_t i = 0;
    while (weg > 0 && i < text.size()) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
        --weg;
    }
    return std::string(text.substr(i));
}

} // namespace verdanto

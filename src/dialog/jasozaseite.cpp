#include "dialog/jasozaseite.h"

#include "basis/textfeld.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jasozavorgaben.h"
#include "dialog/prozentzelle.h"
#include "dialog/zellenuebernahme.h"

#include <algorithm>
#include <utility>

namespace verdanto {

namespace {

constexpr int hessenposition = 14;

using Beschriftungen = std::array<std::string, 25>;
using Text = std::function<std::string(int)>;

void sätze(Beschriftungen& b, int von, int bis, int erstersatz, const Text& text) {
    for (int i = von; i <= bis; ++i)
        b.at(static_cast<std::size_t>(i)) = text(erstersatz + i - von);
}

void feste(Beschriftungen& b, int von, std::initializer_list<const char*> texte) {
    for (const char* t : texte)
        b.at(static_cast<std::size_t>(von++)) = t;
}

// Relation code x = position + 10 of the page's list.
Beschriftungen beschriftungennachcode(int x, int jahr, const Text& text) {
    Beschriftungen b{};
    switch (x) {
    case 10:
        sätze(b, 0, 5, 3271, text);
        feste(b, 6, {"Entgeltgruppe 9b", "Entgeltgruppe 9a"});
        sätze(b, 8, 15, 3278, text);
        feste(b, 16, {"Entgeltgruppe 2Ü", "Entgeltgruppe 15Ü"});
        b[18] = text(3286);
        break;
    case 11:
        sätze(b, 0, 14, 3271, text);
        b[15] = text(3286);
        feste(b, 16, {"Entgeltgruppe 15Ü", "Entgeltgruppe 13Ü", "Entgeltgruppe 2Ü"});
        break;
    case 12:
    case 15:
    case 16:
        sätze(b, 0, 14, 3271, text);
        feste(b, 15, {"Entgeltgruppe 2Ü", "Entgeltgruppe 15Ü"});
        if (x == 12 && jahr > 2016) {
            feste(b, 17, {"Entgeltgruppe 9c", "Entgeltgruppe 9b", "Entgeltgruppe 9a"});
            b[20] = text(3286);
        } else {
            b[17] = text(3286);
        }
        break;
    case 13:
    case 17:
        sätze(b, 0, 14, 3304, text);
        feste(b, 15,
              {"Arzt in Entgeltgruppe I", "Facharzt in Entgeltgruppe II", "Oberarzt in Entgeltgruppe III",
               "Vertreter des ltd.Arztes in EG. IV", "Entgeltgruppe 1"});
        break;
    case 14:
        for (int i = 0; i <= 16; ++i)
            b.at(static_cast<std::size_t>(i)) = "Entgeltgruppe " + std::to_string(18 - i);
        feste(b, 17,
              {"Entgeltgruppe S 16 Ü", "Entgeltgruppe S 13 Ü", "Entgeltgruppe S 12 Ü", "Entgeltgruppe S 11 Ü",
               "Entgeltgruppe S 8b", "Entgeltgruppe S 8a", "Entgeltgruppe S 11a"});
        break;
    case 18:
    case 19:
        feste(b, 0,
              {"E4, Pauschalgr. I   (>185 Std)", "E4, Pauschalgr. II  (>196 Std)",
               "E4, Pauschalgr. III (>221 Std)", "E4, Pauschalgr. IV (>244 Std)", "E4, Chefkraftfahrer",
               "E5, Pauschalgr. I   (>185 Std)", "E5, Pauschalgr. II  (>196 Std)",
               "E5, Pauschalgr. III (>221 Std)", "E5, Pauschalgr. IV (>244 Std)", "E5, Chefkraftfahrer"});
        break;
    case 20:
        sätze(b, 0, 9, 3181, text);
        break;
    case 21:
        sätze(b, 0, 10, 1799, text);
        break;
    case 22:
    case 23:
    case 24:
        sätze(b, 0, 15, 3271, text);
        break;
    case 25:
        for (int i = 0; i <= 15; ++i)
            b.at(static_cast<std::size_t>(i)) = "Entgeldgruppe " + std::to_string(16 - i);
        break;
    default:
        break;
    }
    return b;
}

std::int64_t& eintrag(Jahressonderzahlungssatz& s, int zeile, int spalte) {
    auto& hälfte = spalte == 1 ? s.westprozente : s.ostprozente;
    return hälfte.at(static_cast<std::size_t>(zeile - 1));
}

const std::int64_t& eintrag(const Jahressonderzahlungssatz& s, int zeile, int spalte) {
    const auto& hälfte = spalte == 1 ? s.westprozente : s.ostprozente;
    return hälfte.at(static_cast<std::size_t>(zeile - 1));
}

bool zelleimgitter(int zeile, int spalte) {
    return zeile >= 1 && zeile < jasozagitterzeilen && (spalte == 1 || spalte == 2);
}

} // namespace

std::vector<std::string> jasozalistentexte(const std::vector<std::string>& dienstverhältnisse) {
    const auto option = [&](int r) {
        return r < static_cast<int>(dienstverhältnisse.size())
                   ? dienstverhältnisse[static_cast<std::size_t>(r)]
                   : std::string();
    };
    std::vector<std::string> liste;
    for (int r = 10; r <= 23; ++r)
        liste.push_back(option(r));
    liste.emplace_back(jasozahessen);
    liste.push_back(option(6));
    return liste;
}

int jasozavorwahl(int land, int dienstverhältnis) {
    if (dienstverhältnis < 10 || dienstverhältnis > 24) return 0;
    if ((dienstverhältnis == 11 && land == 7) || dienstverhältnis == 24) return hessenposition;
    return dienstverhältnis - 10;
}

std::array<std::string, 25> jasozabeschriftungen(int position, int jahr, const Text& text) {
    return beschriftungennachcode(position + 10, jahr, text);
}

Jasozaseite::Jasozaseite(Satzdatei& datei, int jahr, Text text)
    : datei_(datei), jahr_(jahr), text_(std::move(text)),
      eingabe_({prozentzellregel(1, jasozagitterzeilen - 1, jasozaletztezeile)}) {}

std::int64_t Jasozaseite::satznummer() const {
    return jasozasatznummer(jahr_, position_ + 1);
}

void Jasozaseite::positionwählen(int position) {
    position_ = position >= 0 && position < jasozalistenlänge ? position : 0;
    beschriftungen_ = jasozabeschriftungen(position_, jahr_, text_);
    satz_ = satzholen<Jahressonderzahlungssatz>(datei_, satznummer());
}

bool Jasozaseite::zeilesichtbar(int zeile) const {
    if (zeile < 1 || zeile >= jasozagitterzeilen) return false;
    return !trimmen(beschriftungen_.at(static_cast<std::size_t>(zeile - 1))).empty();
}

std::string Jasozaseite::zelltext(int zeile, int spalte) const {
    if (!zelleimgitter(zeile, spalte)) return {};
    return prozentzelltext(Waehrung::vonroh(eintrag(satz_, zeile, spalte)));
}

void Jasozaseite::speichern(const Jahressonderzahlungssatz& neu) {
    satzablegen(datei_, satznummer(), neu);
    satz_ = neu;
}

bool Jasozaseite::übernehmen(Zellenraster& raster, const Zellwert& wert) {
    if (wert.text == zelltext(wert.zeile, wert.spalte)) return true;
    Jahressonderzahlungssatz neu = satz_;
    eintrag(neu, wert.zeile, wert.spalte) = prozentzellwert(wert.text).roh();
    speichern(neu);
    raster.textsetzen(wert.zeile, wert.spalte, zelltext(wert.zeile, wert.spalte));
    return true;
}

Eingabeergebnis Jasozaseite::zeichen(Zellenraster& raster, int& zeichen) {
    return zeichenübernehmen(eingabe_, raster, zeichen,
                             [this, &raster](const Zellwert& wert) { return übernehmen(raster, wert); });
}

void Jasozaseite::vorgabenschreiben() {
    Jahressonderzahlungssatz neu = satz_;
    if (!jasozavorgabenerzeugen(neu, jahr_, position_ + 1)) return;
    speichern(neu);
}

} // namespace verdanto

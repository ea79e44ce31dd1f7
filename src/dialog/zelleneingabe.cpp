#include "dialog/zelleneingabe.h"

#include "basis/zahlfehler.h"
#include "basis/zahllesen.h"

#include <algorithm>

namespace verdanto {

namespace {

constexpr int rücktaste = 8;
constexpr int eingabe = 13;
constexpr int minus = '-';
constexpr int komma = ',';
constexpr int punkt = '.';
constexpr int entfernen = 46; // key-down code

bool ziffer(int zeichen) {
    return zeichen >= '0' && zeichen <= '9';
}

// Characters, not bytes: a cell may hold text the page wrote.
int zeichenzahl(std::string_view text) {
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string ohneletztes(std::string text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

std::string gekürzt(const std::string& text, int zeichen) {
    std::size_t i = 0;
    for (int n = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (n++ == zeichen) break;
    }
    return text.substr(0, i);
}

bool hatdezimalzeichen(std::string_view text) {
    return text.find(',') != std::string_view::npos || text.find('.') != std::string_view::npos;
}

// The number typed so far, whichever mark it holds.
double bisherigerwert(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    try {
        return val(text);
    } catch (const Ueberlauf&) {
        return 0;
    }
}

bool längeerlaubt(const Tippregel& regel, const std::string& text) {
    return regel.höchstlänge <= 0 || zeichenzahl(text) < regel.höchstlänge;
}

// The text after a typed key; nullopt when the key does nothing.
std::optional<std::string> getippt(const Tippregel& regel, const std::string& text, int zeichen) {
    if (ziffer(zeichen) && regel.ziffern) {
        if (regel.zifferersetzt) return std::string(1, static_cast<char>(zeichen));
        if (!längeerlaubt(regel, text)) return std::nullopt;
        return text + static_cast<char>(zeichen);
    }
    if (zeichen == rücktaste && regel.rücktaste) {
        if (text.empty()) return std::nullopt;
        return ohneletztes(text);
    }
    if (zeichen == minus && regel.minusersetzt) return std::string("-");
    const Dezimalregel& d = regel.dezimal;
    if ((zeichen == komma && d.komma) || (zeichen == punkt && d.punkt)) {
        if (hatdezimalzeichen(text)) {
            if (d.zweites == Zweitesdezimalzeichen::verschlucken) return std::nullopt;
            if (d.zweites == Zweitesdezimalzeichen::leeren) return std::string();
        }
        if (d.leerenüber && bisherigerwert(text) > *d.leerenüber) return std::string();
        if (!längeerlaubt(regel, text)) return std::nullopt;
        return text + d.zeichen;
    }
    return std::nullopt;
}

bool gültig(const Enterregel& regel, const std::string& text, std::optional<double> wert) {
    if (!wert) return false;
    if (regel.mindestens && *wert < *regel.mindestens) return false;
    if (regel.höchstens && *wert > *regel.höchstens) return false;
    if (regel.höchstlänge > 0 && zeichenzahl(text) > regel.höchstlänge &&
        (regel.längenausnahme.empty() || !text.starts_with(regel.längenausnahme)))
        return false;
    return true;
}

std::optional<int> ersteszeile(const Zellenraster& raster, int von, int bis) {
    for (int z = von; z <= bis; ++z)
        if (raster.zeilesichtbar(z)) return z;
    return std::nullopt;
}

int folgespalte(const std::vector<int>& folge, int spalte) {
    auto it = std::find(folge.begin(), folge.end(), spalte);
    if (it == folge.end() || std::next(it) == folge.end()) return folge.front();
    return *std::next(it);
}

// Rows beyond the grid are never shown, so the search ends at the last row that can be.
void weiterbewegen(Zellenraster& raster, const Bewegung& b, int zeile, int spalte) {
    if (!b.nächstezeile) return;
    if (zeile < b.letztezeile) {
        if (auto z = ersteszeile(raster, std::max(zeile + 1, b.erstezeile), b.letztezeile)) {
            raster.zellesetzen(*z, spalte);
            return;
        }
    }
    int ziel = spalte;
    switch (b.nachletzter) {
    case Nachletzterzeile::bleiben:
        return;
    case Nachletzterzeile::erstezeile:
        break;
    case Nachletzterzeile::nächstespalte:
        if (!b.spaltenfolge.empty()) ziel = folgespalte(b.spaltenfolge, spalte);
        break;
    }
    if (auto z = ersteszeile(raster, b.erstezeile, b.letztezeile)) raster.zellesetzen(*z, ziel);
}

Eingabeergebnis enterdrücken(const Zellregel& regel, Zellenraster& raster, int zeile, int spalte,
                             const Zellübernahme& übernehmen) {
    const Enterregel& e = regel.enter;
    switch (e.art) {
    case Enterart::nichts:
        return {Eingabeart::ignoriert, zeile, spalte};
    case Enterart::weiter:
        weiterbewegen(raster, regel.bewegung, zeile, spalte);
        return {Eingabeart::weiter, zeile, spalte};
    case Enterart::prüfen:
        break;
    }
    const std::string vorher = raster.text(zeile, spalte);
    if (!gültig(e, vorher, zellwertlesen(vorher, e.lesart))) {
        raster.textsetzen(zeile, spalte, e.ungültigtext);
        return {Eingabeart::ungültig, zeile, spalte};
    }
    Zellwert wert{zeile, spalte, 0, e.kürzenauf > 0 ? gekürzt(vorher, e.kürzenauf) : vorher};
    wert.wert = zellwertlesen(wert.text, e.lesart).value_or(0);
    const bool warfett = raster.fett(zeile, spalte);
    raster.textsetzen(zeile, spalte, wert.text);
    if (e.fett) raster.fettsetzen(zeile, spalte, true);
    if (übernehmen && !übernehmen(wert)) {
        raster.textsetzen(zeile, spalte, vorher);
        raster.fettsetzen(zeile, spalte, warfett);
        return {Eingabeart::abgelehnt, zeile, spalte};
    }
    weiterbewegen(raster, regel.bewegung, zeile, spalte);
    return {Eingabeart::übernommen, zeile, spalte};
}

} // namespace

bool Zellregel::gilt(int zeile, int spalte) const {
    if (zeile < vonzeile || zeile > biszeile) return false;
    return spalten.empty() || std::find(spalten.begin(), spalten.end(), spalte) != spalten.end();
}

const Zellregel* Zelleneingabe::regel(int zeile, int spalte) const {
    for (const Zellregel& r : regeln_)
        if (r.gilt(zeile, spalte)) return &r;
    return nullptr;
}

Eingabeergebnis Zelleneingabe::zeichen(Zellenraster& raster, int& zeichen,
                                       const Zellübernahme& übernehmen) const {
    const int zeile = raster.zeile();
    const int spalte = raster.spalte();
    const Zellregel* r = regel(zeile, spalte);
    if (!r) return {Eingabeart::keine, zeile, spalte};
    const int taste = zeichen;
    zeichen = 0;
    if (taste == eingabe) return enterdrücken(*r, raster, zeile, spalte, übernehmen);

    Eingabeergebnis ergebnis{Eingabeart::ignoriert, zeile, spalte};
    if (auto neu = getippt(r->tippen, raster.text(zeile, spalte), taste)) {
        raster.textsetzen(zeile, spalte, *neu);
        ergebnis.art = Eingabeart::getippt;
    }
    if (r->tippen.spiegelspalte) {
        raster.textsetzen(zeile, *r->tippen.spiegelspalte, raster.text(zeile, spalte));
        ergebnis.art = Eingabeart::getippt;
    }
    return ergebnis;
}

Eingabeergebnis Zelleneingabe::taste(Zellenraster& raster, int& taste) const {
    const int zeile = raster.zeile();
    const int spalte = raster.spalte();
    const Zellregel* r = regel(zeile, spalte);
    if (!r || taste != entfernen || !r->entfernenleert) return {Eingabeart::keine, zeile, spalte};
    taste = 0;
    raster.textsetzen(zeile, spalte, "");
    return {Eingabeart::geleert, zeile, spalte};
}

Eingabeergebnis Zelleneingabe::klick(Zellenraster& raster, int zeile, int spalte) const {
    const Zellregel* r = regel(zeile, spalte);
    if (!r || !r->klickleert) return {Eingabeart::keine, zeile, spalte};
    raster.textsetzen(zeile, spalte, "");
    if (r->klickentfettet) raster.fettsetzen(zeile, spalte, false);
    return {Eingabeart::geleert, zeile, spalte};
}

std::optional<double> zellwertlesen(std::string_view text, Lesart lesart) {
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return 0.0;
    if (lesart == Lesart::deutsch) return zahllesen(text);
    try {
        return val(text);
    } catch (const Ueberlauf&) {
        return std::nullopt;
    }
}

} // namespace verdanto

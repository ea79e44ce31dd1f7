#include "dialog/prozentseite.h"

#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/jahresvorgaben.h"
#include "dialog/erlaeuterungsseite.h"
#include "dialog/prozentzelle.h"
#include "dialog/zellenuebernahme.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace verdanto {

namespace {

constexpr int titelsatz = 4020;
constexpr int erklärungssatz = 4022;
constexpr std::size_t aufgefüllt = 7;

constexpr Farbwert weiß = rgbfarbe(255, 255, 255);

Zellregel prozentzellregel() {
    Zellregel r = verdanto::prozentzellregel(prozenterstezeile, prozentletztezeile, prozentletztezeile);
    r.entfernenleert = true;
    return r;
}

std::size_t index(int relation, int spalte) {
    return static_cast<std::size_t>(relation + 38 * (spalte - 1));
}

bool zelleimgitter(int zeile, int spalte) {
    return Prozentseite::zeilesichtbar(zeile) && (spalte == 1 || spalte == 2);
}

// The value without trailing zeros: "82,14", "100", "0".
std::string schlichtertext(Waehrung wert) {
    std::string t = zahlformatieren(wert, "0.0000");
    while (t.back() == '0')
        t.pop_back();
    if (t.back() == ',') t.pop_back();
    return t;
}

} // namespace

std::vector<std::string> prozentzeilentexte(const std::vector<std::string>& dienstverhältnisse) {
    std::vector<std::string> texte(prozentgitterzeilen);
    texte[0] = "Dienstverh. (Zeile 4)";
    for (int r = 0; r < prozentgitterzeilen - 1 && r < static_cast<int>(dienstverhältnisse.size()); ++r)
        texte[static_cast<std::size_t>(r + 1)] = dienstverhältnisse[static_cast<std::size_t>(r)];
    texte[caritaszeile] = caritastext;
    return texte;
}

std::string prozenttitel(int jahr, const std::function<std::string(int)>& text) {
    return std::string(trimmen(text(titelsatz))) + "  " + std::to_string(jahr);
}

std::array<std::string, 6> prozenterklärung(int dienstverhältnis, int jahr,
                                            const std::function<std::string(int)>& text) {
    std::array<std::string, 6> zeilen{};
    if (dienstverhältnis < 25 || dienstverhältnis > 27) return zeilen;
    for (int i = 0; i < 6; ++i)
        zeilen.at(static_cast<std::size_t>(i)) = std::string(trimmen(text(erklärungssatz + i)));
    zeilen[5] += " " + std::to_string(jahr) + ":";
    return zeilen;
}

std::string prozentauffüllen(const std::string& text) {
    std::string t(trimmen(text));
    if (std::none_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return "0,0000";
    if (t.find(',') == std::string::npos) return t + ",0000";
    if (t.size() < aufgefüllt) t.append(aufgefüllt - t.size(), '0');
    return t;
}

Prozentseite::Prozentseite(Programmzustand& zustand) : z_(zustand), eingabe_({prozentzellregel()}) {}

std::string Prozentseite::zelltext(int zeile, int spalte) const {
    if (!zelleimgitter(zeile, spalte)) return {};
    return prozentauffüllen(
        schlichtertext(z_.parameter.sonderzahlungsprozente.at(index(relation(zeile), spalte))));
}

void Prozentseite::speichern(const std::function<void()>& änderung) {
    auto& prozente = z_.parameter.sonderzahlungsprozente;
    const auto vorher = prozente;
    änderung();
    try {
        jahresparameterspeichern(z_.stand, z_.dateien, z_.parameter);
    } catch (...) {
        prozente = vorher;
        throw;
    }
}

bool Prozentseite::übernehmen(Zellenraster& raster, const Zellwert& wert) {
    if (wert.text == zelltext(wert.zeile, wert.spalte)) return true;
    const Waehrung prozent = prozentzellwert(wert.text);
    const std::string aufgefüllt = prozentauffüllen(prozenttextangenommen(wert.text));
    speichern([&] {
        auto& prozente = z_.parameter.sonderzahlungsprozente;
        if (wert.zeile == caritaszeile) {
            prozente.at(index(8, wert.spalte)) = prozent;
            prozente.at(index(9, wert.spalte)) = prozent;
        } else {
            prozente.at(index(wert.zeile - 1, wert.spalte)) = prozent;
        }
    });
    raster.textsetzen(wert.zeile, wert.spalte, aufgefüllt);
    return true;
}

Eingabeergebnis Prozentseite::zeichen(Zellenraster& raster, int& zeichen) {
    return zeichenübernehmen(eingabe_, raster, zeichen,
                             [this, &raster](const Zellwert& wert) { return übernehmen(raster, wert); });
}

Eingabeergebnis Prozentseite::taste(Zellenraster& raster, int& taste) const {
    return eingabe_.taste(raster, taste);
}

Farbwert Prozentseite::klickfarbe(Farbwert bisher) {
    return bisher == gelb ? weiß : gelb;
}

void Prozentseite::vorgabenschreiben() {
    speichern([this] { sonderzahlungsprozentevorgeben(z_.parameter); });
}

} // namespace verdanto

#include "dialog/prozentseite.h"

#include "basis/zahlformat.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/jahresvorgaben.h"
#include "dialog/prozentzelle.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace verdanto {

namespace {

constexpr int titelsatz = 4020;
constexpr int erklärungssatz = 4022;
constexpr std::size_t aufgefüllt = 7;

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

std::string trimmen(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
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
    return trimmen(text(titelsatz)) + "  " + std::to_string(jahr);
}

std::array<std::string, 6> prozenterklärung(int dienstverhältnis, int jahr,
                                            const std::function<std::string(int)>& text) {
    std::array<std::string, 6> zeilen{};
    if (dienstverhältnis < 25 || dienstverhältnis > 27) return zeilen;
    for (int i = 0; i < 6; ++i)
        zeilen.at(static_cast<std::size_t>(i)) = trimmen(text(erklärungssatz + i));
    zeilen[5] += " " + std::to_string(jahr) + ":";
    return zeilen;
}

std::string prozentauffüllen(const std::string& text) {
    std::string t = trimmen(text);
    if (std::none_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return "0,0000";
    if (t.find(',') == std::string::npos) return t + ",0000";
    if (t.size() < aufgefüllt) t.append(aufgefüllt - t.size(), '0');
    return t;
}

std::string Prozentseite::zelltext(int zeile, int spalte) const {
    if (!zelleimgitter(zeile, spalte)) return {};
    return prozentauffüllen(
        schlichtertext(z_.parameter.sonderzahlungsprozente.at(index(relation(zeile), spalte))));
}

Zellort Prozentseite::nächstezelle(int zeile, int spalte) {
    if (zeile >= prozenterstezeile && zeile < prozentletztezeile) return {zeile + 1, spalte};
    return {prozenterstezeile, spalte == 1 ? 2 : 1};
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

Zellannahme Prozentseite::annehmen(int zeile, int spalte, const std::string& text) {
    if (!zelleimgitter(zeile, spalte)) return {text, false, {zeile, spalte}};
    if (text == zelltext(zeile, spalte)) return {text, false, nächstezelle(zeile, spalte)};
    const std::optional<std::string> angenommen = prozenteingabeprüfen(text);
    if (!angenommen) return {"", false, {zeile, spalte}};
    const std::string aufgefüllter = prozentauffüllen(*angenommen);
    const Waehrung wert = prozentzellwert(aufgefüllter);
    speichern([&] {
        auto& prozente = z_.parameter.sonderzahlungsprozente;
        if (zeile == caritaszeile) {
            prozente.at(index(8, spalte)) = wert;
            prozente.at(index(9, spalte)) = wert;
        } else {
            prozente.at(index(zeile - 1, spalte)) = wert;
        }
    });
    return {aufgefüllter, true, nächstezelle(zeile, spalte)};
}

void Prozentseite::vorgabenschreiben() {
    speichern([this] { sonderzahlungsprozentevorgeben(z_.parameter); });
}

} // namespace verdanto

#include "lohnsteuervektor.h"

#include <algorithm>
#include <charconv>
#include <variant>

namespace verdanto {

namespace {

using Ganzfeld = int Lohnsteuereingabe::*;
using Geldfeld = std::int64_t Lohnsteuereingabe::*;
using Dezimalfeld = Dezimal Lohnsteuereingabe::*;

struct Eingabespalte {
    std::string_view name;
    std::variant<Ganzfeld, Geldfeld, Dezimalfeld> feld;
};

const Eingabespalte eingabespalten[] = {
    {"year", &Lohnsteuereingabe::steuerjahr},   {"af", &Lohnsteuereingabe::af},
    {"AJAHR", &Lohnsteuereingabe::AJAHR},       {"ALTER1", &Lohnsteuereingabe::ALTER1},
    {"ENTSCH", &Lohnsteuereingabe::ENTSCH},     {"f", &Lohnsteuereingabe::f},
    {"JFREIB", &Lohnsteuereingabe::JFREIB},     {"JHINZU", &Lohnsteuereingabe::JHINZU},
    {"JRE4", &Lohnsteuereingabe::JRE4},         {"JVBEZ", &Lohnsteuereingabe::JVBEZ},
    {"KRV", &Lohnsteuereingabe::KRV},           {"KVZ", &Lohnsteuereingabe::KVZ},
    {"LZZ", &Lohnsteuereingabe::LZZ},           {"LZZFREIB", &Lohnsteuereingabe::LZZFREIB},
    {"LZZHINZU", &Lohnsteuereingabe::LZZHINZU}, {"PKPV", &Lohnsteuereingabe::PKPV},
    {"PKV", &Lohnsteuereingabe::PKV},           {"PVS", &Lohnsteuereingabe::PVS},
    {"PVZ", &Lohnsteuereingabe::PVZ},           {"R", &Lohnsteuereingabe::R},
    {"RE4", &Lohnsteuereingabe::RE4},           {"SONSTB", &Lohnsteuereingabe::SONSTB},
    {"STERBE", &Lohnsteuereingabe::STERBE},     {"STKL", &Lohnsteuereingabe::STKL},
    {"VBEZ", &Lohnsteuereingabe::VBEZ},         {"VBEZM", &Lohnsteuereingabe::VBEZM},
    {"VBEZS", &Lohnsteuereingabe::VBEZS},       {"VBS", &Lohnsteuereingabe::VBS},
    {"VJAHR", &Lohnsteuereingabe::VJAHR},       {"VKAPA", &Lohnsteuereingabe::VKAPA},
    {"VMT", &Lohnsteuereingabe::VMT},           {"ZKF", &Lohnsteuereingabe::ZKF},
    {"ZMVB", &Lohnsteuereingabe::ZMVB},         {"JRE4ENT", &Lohnsteuereingabe::JRE4ENT},
    {"SONSTENT", &Lohnsteuereingabe::SONSTENT},
};

const Eingabespalte* eingabespaltefinden(std::string_view name) {
    for (const Eingabespalte& s : eingabespalten)
        if (s.name == name) return &s;
    return nullptr;
}

template <typename Zahl> bool ganzzahllesen(std::string_view text, Zahl& wert) {
    const char* ende = text.data() + text.size();
    const auto [zeiger, fehler] = std::from_chars(text.data(), ende, wert);
    return fehler == std::errc() && zeiger == ende && !text.empty();
}

bool feldsetzen(Lohnsteuereingabe& e, const Eingabespalte& spalte, std::string_view text) {
    if (const auto* f = std::get_if<Ganzfeld>(&spalte.feld)) return ganzzahllesen(text, e.*(*f));
    if (const auto* f = std::get_if<Geldfeld>(&spalte.feld)) return ganzzahllesen(text, e.*(*f));
    const auto wert = Dezimal::lesen(text);
    if (!wert) return false;
    e.*std::get<Dezimalfeld>(spalte.feld) = *wert;
    return true;
}

constexpr std::string_view bom = "\xEF\xBB\xBF";

} // namespace

std::vector<std::string_view> felderteilen(std::string_view zeile) {
    std::vector<std::string_view> felder;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t komma = zeile.find(',', anfang);
        if (komma == std::string_view::npos) {
            felder.push_back(zeile.substr(anfang));
            return felder;
        }
        felder.push_back(zeile.substr(anfang, komma - anfang));
        anfang = komma + 1;
    }
}

std::optional<Vektorspalten> vektorkopflesen(std::string_view kopf, std::string& fehler) {
    if (kopf.substr(0, bom.size()) == bom) kopf.remove_prefix(bom.size());
    Vektorspalten spalten;
    std::array<bool, 9> gefunden{};
    for (std::string_view name : felderteilen(kopf)) {
        if (std::find(spalten.namen.begin(), spalten.namen.end(), name) != spalten.namen.end()) {
            fehler = "Die Spalte " + std::string(name) + " kommt in der Kopfzeile zweimal vor.";
            return std::nullopt;
        }
        const auto ausgabe = std::find(vektorausgabenamen.begin(), vektorausgabenamen.end(), name);
        if (ausgabe != vektorausgabenamen.end()) {
            const auto nummer = static_cast<std::size_t>(ausgabe - vektorausgabenamen.begin());
            spalten.ausgabespalte[nummer] = spalten.namen.size();
            gefunden[nummer] = true;
        } else if (!eingabespaltefinden(name)) {
            fehler = "Die Spalte \"" + std::string(name) + "\" ist unbekannt.";
            return std::nullopt;
        }
        spalten.namen.emplace_back(name);
    }
    for (std::size_t i = 0; i < gefunden.size(); ++i) {
        if (!gefunden[i]) {
            fehler = "Die Ausgabespalte " + std::string(vektorausgabenamen[i]) + " fehlt in der Kopfzeile.";
            return std::nullopt;
        }
    }
    return spalten;
}

std::optional<Vektorzeile> vektorzeilelesen(const Vektorspalten& spalten, std::string_view zeile,
                                            std::string& fehler) {
    const auto felder = felderteilen(zeile);
    if (felder.size() != spalten.namen.size()) {
        fehler = "Die Zeile hat " + std::to_string(felder.size()) + " statt " +
                 std::to_string(spalten.namen.size()) + " Felder.";
        return std::nullopt;
    }
    Vektorzeile ergebnis;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const auto ausgabe = std::find(spalten.ausgabespalte.begin(), spalten.ausgabespalte.end(), i);
        const bool gelesen =
            ausgabe != spalten.ausgabespalte.end()
                ? ganzzahllesen(
                      felder[i],
                      ergebnis.ausgaben[static_cast<std::size_t>(ausgabe - spalten.ausgabespalte.begin())])
                : feldsetzen(ergebnis.eingabe, *eingabespaltefinden(spalten.namen[i]), felder[i]);
        if (!gelesen) {
            fehler = "Der Wert \"" + std::string(felder[i]) + "\" der Spalte " + spalten.namen[i] +
                     " ist keine gültige Zahl.";
            return std::nullopt;
        }
    }
    return ergebnis;
}

Vektorausgaben vektorausgabenbilden(const Lohnsteuerergebnis& r) {
    return {r.LSTLZZ, r.SOLZLZZ, r.BK, r.STS, r.SOLZS, r.BKS, r.STV, r.SOLZV, r.BKV};
}

std::string vektorzeileersetzen(const Vektorspalten& spalten, std::string_view zeile,
                                const Vektorausgaben& ausgaben) {
    const auto felder = felderteilen(zeile);
    std::string neu;
    neu.reserve(zeile.size() + 16);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i > 0) neu.push_back(',');
        const auto ausgabe = std::find(spalten.ausgabespalte.begin(), spalten.ausgabespalte.end(), i);
        if (ausgabe == spalten.ausgabespalte.end())
            neu.append(felder[i]);
        else
            neu.append(
                std::to_string(ausgaben[static_cast<std::size_t>(ausgabe - spalten.ausgabespalte.begin())]));
    }
    return neu;
}

int vektordateiberechnen(std::string_view inhalt, std::string& ausgabe, std::string& meldungen) {
    int ergebnis = 0;
    std::optional<Vektorspalten> spalten;
    std::size_t zeilennummer = 0;
    while (!inhalt.empty()) {
        const std::size_t zeilenende = inhalt.find('\n');
        std::string_view zeile = inhalt.substr(0, zeilenende);
        inhalt.remove_prefix(zeilenende == std::string_view::npos ? inhalt.size() : zeilenende + 1);
        const bool mitzeilenende = zeilenende != std::string_view::npos;
        const bool mitwagenrücklauf = !zeile.empty() && zeile.back() == '\r';
        if (mitwagenrücklauf) zeile.remove_suffix(1);
        ++zeilennummer;

        std::string neu(zeile);
        const std::string nummer = "Zeile " + std::to_string(zeilennummer) + ": ";
        if (!spalten) {
            std::string fehler;
            spalten = vektorkopflesen(zeile, fehler);
            if (!spalten) {
                meldungen += nummer + fehler + "\n";
                return 2;
            }
        } else if (!zeile.empty()) {
            std::string fehler;
            if (const auto gelesen = vektorzeilelesen(*spalten, zeile, fehler)) {
                const Lohnsteuerergebnis r = lohnsteuerberechnen(gelesen->eingabe);
                neu = vektorzeileersetzen(*spalten, zeile, vektorausgabenbilden(r));
                if (r.status != Lohnsteuerstatus::berechnet) {
                    meldungen += nummer + lohnsteuerfehlertext(r) + "\n";
                    ergebnis = 1;
                }
            } else {
                meldungen += nummer + fehler + " Die Zeile bleibt unverändert.\n";
                ergebnis = 1;
            }
        }
        ausgabe += neu;
        if (mitwagenrücklauf) ausgabe += '\r';
        if (mitzeilenende) ausgabe += '\n';
    }
    if (!spalten) {
        meldungen += "Die Datei ist leer: die Kopfzeile fehlt.\n";
        return 2;
    }
    return ergebnis;
}

} // namespace verdanto

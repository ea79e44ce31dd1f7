#include "tariffs/tarifquellen.h"

#include "casefiles/programmjahre.h"
#include "tariffs/tarifzeile.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

namespace verdanto {

namespace {

[[noreturn]] void fehler(const std::string& name, int zeile, const std::string& grund) {
    throw Tarifquellenfehler(name + ":" + std::to_string(zeile) + ": " + grund);
}

// The lines of a text, without a trailing carriage return; numbered from 1 by their index + 1.
std::vector<std::string> zeilenteilen(std::string_view text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        const std::size_t ende = text.find('\n', anfang);
        std::string_view zeile =
            text.substr(anfang, ende == std::string_view::npos ? text.npos : ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.emplace_back(zeile);
        if (ende == std::string_view::npos) break;
        anfang = ende + 1;
    }
    return zeilen;
}

std::vector<std::string> teilen(const std::string& zeile, char trenner) {
    std::vector<std::string> teile;
    std::string teil;
    std::istringstream strom(zeile);
    while (std::getline(strom, teil, trenner))
        teile.push_back(teil);
    if (!zeile.empty() && zeile.back() == trenner) teile.emplace_back();
    return teile;
}

std::vector<std::string> wörter(const std::string& zeile) {
    std::vector<std::string> w;
    std::istringstream strom(zeile);
    std::string wort;
    while (strom >> wort)
        w.push_back(wort);
    return w;
}

bool ziffern(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "2193.09" as 219309 cents: digits, a point and exactly two decimals, nothing else.
bool centslesen(std::string_view text, std::int32_t& cents) {
    const std::size_t punkt = text.find('.');
    if (punkt == std::string_view::npos || text.size() - punkt != 3) return false;
    const std::string_view euro = text.substr(0, punkt);
    const std::string_view rest = text.substr(punkt + 1);
    if (!ziffern(euro) || !ziffern(rest) || euro.size() > 8) return false;
    std::int64_t wert = 0;
    for (const char c : euro)
        wert = wert * 10 + (c - '0');
    wert = wert * 100 + (rest[0] - '0') * 10 + (rest[1] - '0');
    if (wert > std::numeric_limits<std::int32_t>::max()) return false;
    cents = static_cast<std::int32_t>(wert);
    return true;
}

bool zahllesen(std::string_view text, int& zahl) {
    if (!ziffern(text) || text.size() > 6) return false;
    std::from_chars(text.data(), text.data() + text.size(), zahl);
    return true;
}

// "2019-04" inside the program years.
bool monatlesen(std::string_view text, Tarifmonat& monat) {
    if (text.size() != 7 || text[4] != '-') return false;
    if (!zahllesen(text.substr(0, 4), monat.jahr) || !zahllesen(text.substr(5, 2), monat.monat)) return false;
    return monat.jahr >= programmjahr1 && monat.jahr <= programmjahr5 && monat.monat >= 1 &&
           monat.monat <= 12;
}

// The pay tables a plan may fill: word, relation, number of positions and whether the table names
// its own areas; the federal civil servants' tables have letters (the candidates "anw") and share
// the areas of "bereiche", a state's table A has the letter and the state, the employee tables the
// name of their agreement. The trainees' agreements share the rows of relation 20, each with areas
// of its own.
struct Tabellenart {
    std::string_view wort;
    int dienstverhältnis;
    int positionen;
    bool eigenebereiche;
};
constexpr Tabellenart tabellenarten[] = {
    {"a", 0, 21, false},
    {"b", 1, 11, false},
    {"c", 2, 4, false},
    {"w", 3, 3, false},
    {"r", 4, 10, false},
    {"anw", 5, 8, false}, // candidates' base amounts (Anwärter A)
    {"a_bayern", 0, 21, true},
    {"a_hessen", 0, 21, true},
    {"tvoed_bund", 10, 20, true},
    {"tvl", 11, 20, true},
    {"tvoed_vka", 12, 20, true},
    {"tvoed_p", 13, 20, true},
    {"tvoed_s", 14, 24, true}, // S positions 21 to 24 lie at rows 435 to 438
    {"tvaoed_bbig_bund", 20, 10, true},
    {"tvaoed_bbig_vka", 20, 10, true},
    {"tvaoed_pflege", 20, 10, true}};

const Tabellenart* tabellenart(const std::string& wort) {
    for (const Tabellenart& t : tabellenarten)
        if (wort == t.wort) return &t;
    return nullptr;
}

// "a, b, c, w, r, tvoed_bund, ... oder tvaoed_pflege" for the messages; with nureigene only the
// tables that name their own areas.
std::string tabellenwörter(bool nureigene) {
    std::vector<std::string_view> wörter;
    for (const Tabellenart& t : tabellenarten)
        if (!nureigene || t.eigenebereiche) wörter.push_back(t.wort);
    std::string text;
    for (std::size_t i = 0; i < wörter.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == wörter.size() ? " oder " : ", ") + std::string(wörter[i]);
    return text;
}

Planzeile planzeilelesen(const std::vector<std::string>& w, const Tabellenart& art, const std::string& name,
                         int nr) {
    Planzeile z;
    z.tabelle = std::string(art.wort);
    z.dienstverhältnis = art.dienstverhältnis;
    if (w.size() < 3) fehler(name, nr, "Zeile \"" + w[0] + "\" braucht Position und Gruppe");
    if (!zahllesen(w[1], z.position) || z.position < 1 || z.position > art.positionen)
        fehler(name, nr, "Position \"" + w[1] + "\" liegt nicht in 1 bis " + std::to_string(art.positionen));
    z.gruppe = w[2];
    z.planzeile = nr;
    const bool angestellte = angestelltentabelle(art.dienstverhältnis);
    for (std::size_t i = 3; i < w.size(); ++i) {
        if (angestellte) {
            // Six steps from column n must stay inside the row.
            constexpr int letzte = tarifspalten - 6;
            if (w[i].rfind("spalte=", 0) != 0 || i != 3)
                fehler(name, nr, "unbekannte Angabe \"" + w[i] + "\" (Entgelttabellen kennen nur spalte=)");
            if (!zahllesen(w[i].substr(7), z.spalte) || z.spalte > letzte)
                fehler(name, nr,
                       "Spalte \"" + w[i].substr(7) + "\" liegt nicht in 0 bis " + std::to_string(letzte));
            continue;
        }
        if ((w[i] == "fz" || w[i] == "fz+") && art.eigenebereiche)
            fehler(name, nr,
                   "\"" + w[i] +
                       "\": den Familienzuschlag tragen nur die Tabellen der Bereiche aus \"bereiche\"");
        if ((w[i] == "fz" || w[i] == "fz+") && !z.familienzuschlag) {
            z.familienzuschlag = true;
            z.kindererhöhung = w[i] == "fz+";
        } else if (w[i].size() > 1 && w[i][0] == '+' && z.erhöhung.empty())
            z.erhöhung = w[i].substr(1);
        else
            fehler(name, nr, "unbekannte Angabe \"" + w[i] + "\"");
    }
    return z;
}

std::set<std::string> gruppenliste(const std::string& text) {
    std::set<std::string> gruppen;
    for (const std::string& g : teilen(text, ','))
        if (!g.empty()) gruppen.insert(g);
    return gruppen;
}

int bereichlesen(const std::string& text, const std::string& name, int nr) {
    int bereich = 0;
    if (!zahllesen(text, bereich) || bereich >= tarifbereiche)
        fehler(name, nr,
               "Bereich \"" + text + "\" liegt nicht in 0 bis " + std::to_string(tarifbereiche - 1));
    return bereich;
}

std::set<int> bereichsliste(const std::string& text, const std::string& name, int nr) {
    std::set<int> bereiche;
    for (const std::string& b : teilen(text, ','))
        if (!bereiche.insert(bereichlesen(b, name, nr)).second)
            fehler(name, nr, "Bereich " + b + " ist doppelt genannt");
    if (bereiche.empty()) fehler(name, nr, "keine Bereiche genannt");
    return bereiche;
}

// "tabelle <table> <from> <to> <file> ..." or "familienzuschlag <from> <to> <file>".
Planquelle planquellelesen(const std::vector<std::string>& w, const std::string& name, int nr) {
    Planquelle q;
    std::size_t i = 1;
    if (w[0] == "tabelle") {
        q.art = Quellart::tabelle;
        const Tabellenart* art = w.size() > 1 ? tabellenart(w[1]) : nullptr;
        if (art == nullptr)
            fehler(name, nr,
                   "nach \"tabelle\" fehlt die Tabelle " + tabellenwörter(false) +
                       (w.size() > 1 ? " (\"" + w[1] + "\" gibt es nicht)" : std::string()));
        q.tabelle = std::string(art->wort);
        q.dienstverhältnis = art->dienstverhältnis;
        i = 2;
    } else {
        q.art = Quellart::familienzuschlag;
    }
    if (w.size() < i + 3) fehler(name, nr, "Zeile \"" + w[0] + "\" braucht Anfang, Ende und Tabelle");
    if (!monatlesen(w[i], q.von) || !monatlesen(w[i + 1], q.bis))
        fehler(name, nr,
               "Monate \"" + w[i] + "\" und \"" + w[i + 1] + "\" müssen als JJJJ-MM in " +
                   std::to_string(programmjahr1) + " bis " + std::to_string(programmjahr5) + " liegen");
    if (q.bis < q.von) fehler(name, nr, "Ende " + w[i + 1] + " liegt vor dem Anfang " + w[i]);
    q.datei = w[i + 2];
    q.planzeile = nr;
    for (std::size_t k = i + 3; k < w.size(); ++k) {
        const std::string& angabe = w[k];
        if (!angestelltentabelle(q.dienstverhältnis) && angabe.rfind("erhöhungen=", 0) == 0 &&
            q.zusatzdatei.empty())
            q.zusatzdatei = angabe.substr(std::string("erhöhungen=").size());
        else if (q.art == Quellart::tabelle && angabe.rfind("nur=", 0) == 0 && q.nur.empty())
            q.nur = gruppenliste(angabe.substr(4));
        else if (q.art == Quellart::tabelle && angabe.rfind("ohne=", 0) == 0 && q.ohne.empty())
            q.ohne = gruppenliste(angabe.substr(5));
        else if (q.art == Quellart::tabelle && angabe.rfind("ohnebereiche=", 0) == 0 &&
                 q.ohnebereiche.empty())
            q.ohnebereiche = bereichsliste(angabe.substr(std::string("ohnebereiche=").size()), name, nr);
        else
            fehler(name, nr, "unbekannte Angabe \"" + angabe + "\"");
    }
    return q;
}

std::string quellenname(const Planquelle& q) {
    return q.art == Quellart::familienzuschlag ? std::string("familienzuschlag") : "tabelle " + q.tabelle;
}

// "bereiche <area> ..." for the federal civil servants' tables, "bereiche <table> <area> ..." for one
// table with areas of its own (a state's table, an employee table).
void bereichelesen(const std::vector<std::string>& w, const std::string& name, int nr, Tarifplan& plan) {
    std::size_t erste = 1;
    std::vector<int>* ziel = &plan.bereiche;
    std::string für = "der Beamtentabellen";
    if (w.size() > 1 && !ziffern(w[1])) {
        const Tabellenart* art = tabellenart(w[1]);
        if (art == nullptr || !art->eigenebereiche)
            fehler(name, nr,
                   "\"" + w[1] + "\" ist weder ein Bereich noch eine der Tabellen mit eigenen Bereichen " +
                       tabellenwörter(true));
        ziel = &plan.tarifbereiche[w[1]];
        für = "von " + w[1];
        erste = 2;
    }
    if (!ziel->empty()) fehler(name, nr, "die Bereiche " + für + " sind schon genannt");
    if (w.size() <= erste) fehler(name, nr, "keine Bereiche genannt");
    for (std::size_t i = erste; i < w.size(); ++i) {
        const int bereich = bereichlesen(w[i], name, nr);
        if (std::find(ziel->begin(), ziel->end(), bereich) != ziel->end())
            fehler(name, nr, "Bereich " + w[i] + " ist doppelt genannt");
        ziel->push_back(bereich);
    }
}

// Every table used has its areas, and a source leaves out only areas of its table.
void bereicheprüfen(const Tarifplan& plan) {
    const auto prüfen = [&](const std::string& tabelle, int nr) -> const std::vector<int>& {
        const std::vector<int>& bereiche = plan.bereichefür(tabelle);
        if (bereiche.empty())
            fehler(plan.name, nr,
                   eigenebereiche(tabelle) ? "keine Zeile \"bereiche " + tabelle + "\""
                                           : std::string("keine Zeile \"bereiche\" für die Beamtentabellen"));
        return bereiche;
    };
    for (const Planzeile& z : plan.zeilen)
        prüfen(z.tabelle, z.planzeile);
    for (const Planquelle& q : plan.quellen) {
        const std::vector<int>& bereiche = prüfen(q.tabelle, q.planzeile);
        for (const int b : q.ohnebereiche)
            if (std::find(bereiche.begin(), bereiche.end(), b) == bereiche.end())
                fehler(plan.name, q.planzeile,
                       "Bereich " + std::to_string(b) + " gehört nicht zu den Bereichen von " + q.tabelle);
    }
}

} // namespace

bool angestelltentabelle(int dienstverhältnis) {
    return (dienstverhältnis >= 10 && dienstverhältnis <= 14) || dienstverhältnis == 20;
}

bool eigenebereiche(const std::string& tabelle) {
    const Tabellenart* art = tabellenart(tabelle);
    return art != nullptr && art->eigenebereiche;
}

const std::vector<int>& Tarifplan::bereichefür(const std::string& tabelle) const {
    static const std::vector<int> keine;
    // The family allowance (no table word) fills rows of the federal civil servants' tables.
    if (!eigenebereiche(tabelle)) return bereiche;
    const auto it = tarifbereiche.find(tabelle);
    return it == tarifbereiche.end() ? keine : it->second;
}

std::string monattext(const Tarifmonat& m) {
    return std::to_string(m.jahr) + "-" + (m.monat < 10 ? "0" : "") + std::to_string(m.monat);
}

const std::int32_t* Quelltabelle::betrag(const std::string& gruppe, const std::string& stufe) const {
    const auto it = beträge.find({gruppe, stufe});
    return it == beträge.end() ? nullptr : &it->second;
}

Quelltabelle quelltabelleauslesen(std::string_view text, const std::string& name) {
    Quelltabelle tabelle;
    tabelle.name = name;
    const std::vector<std::string> zeilen = zeilenteilen(text);
    if (zeilen.empty() || zeilen[0] != "group,step,amount_eur")
        fehler(name, 1, "die erste Zeile muss \"group,step,amount_eur\" lauten");
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const int nr = static_cast<int>(i) + 1;
        if (zeilen[i].empty()) continue;
        const std::vector<std::string> felder = teilen(zeilen[i], ',');
        if (felder.size() != 3) fehler(name, nr, "drei Felder erwartet: Gruppe, Stufe, Betrag");
        if (felder[0].empty()) fehler(name, nr, "Gruppe fehlt");
        std::int32_t cents = 0;
        if (!centslesen(felder[2], cents))
            fehler(name, nr, "Betrag \"" + felder[2] + "\" ist kein Eurobetrag mit zwei Nachkommastellen");
        if (!tabelle.beträge.emplace(std::pair{felder[0], felder[1]}, cents).second)
            fehler(name, nr, "Gruppe " + felder[0] + " Stufe \"" + felder[1] + "\" ist doppelt");
        tabelle.zeilen.emplace(std::pair{felder[0], felder[1]}, nr);
    }
    if (tabelle.beträge.empty()) fehler(name, 1, "die Tabelle hat keine Beträge");
    return tabelle;
}

Tarifplan tarifplanauslesen(std::string_view text, const std::string& name) {
    Tarifplan plan;
    plan.name = name;
    const std::vector<std::string> zeilen = zeilenteilen(text);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const int nr = static_cast<int>(i) + 1;
        std::string zeile = zeilen[i];
        if (const std::size_t kommentar = zeile.find('#'); kommentar != std::string::npos)
            zeile.resize(kommentar);
        const std::vector<std::string> w = wörter(zeile);
        if (w.empty()) continue;
        if (w[0] == "bereiche") {
            bereichelesen(w, name, nr, plan);
        } else if (const Tabellenart* art = tabellenart(w[0])) {
            Planzeile z = planzeilelesen(w, *art, name, nr);
            // Employee groups may share a position (one table has E 9, a later one E 9a and E 9b there).
            for (const Planzeile& andere : plan.zeilen)
                if (andere.tabelle == z.tabelle && andere.position == z.position &&
                    (!angestelltentabelle(z.dienstverhältnis) || andere.gruppe == z.gruppe))
                    fehler(name, nr, "Position " + w[1] + " von Tabelle " + w[0] + " ist doppelt belegt");
            plan.zeilen.push_back(std::move(z));
        } else if (w[0] == "tabelle" || w[0] == "familienzuschlag") {
            Planquelle q = planquellelesen(w, name, nr);
            for (const Planquelle& andere : plan.quellen)
                if (andere.art == q.art && andere.tabelle == q.tabelle &&
                    !(q.bis < andere.von || andere.bis < q.von))
                    fehler(name, nr,
                           quellenname(q) + " " + monattext(q.von) + " bis " + monattext(q.bis) +
                               " überschneidet sich mit " + andere.datei);
            plan.quellen.push_back(std::move(q));
        } else {
            fehler(name, nr, "unbekanntes Stichwort \"" + w[0] + "\"");
        }
    }
    if (plan.bereiche.empty() && plan.tarifbereiche.empty()) fehler(name, 1, "keine Zeile \"bereiche\"");
    bereicheprüfen(plan);
    return plan;
}

} // namespace verdanto

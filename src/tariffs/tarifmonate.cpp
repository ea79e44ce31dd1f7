#include "tariffs/tarifmonate.h"

#include "basis/satzfelder.h"
#include "casefiles/programmjahre.h"
#include "tariffs/tarifzeilenwahl.h"

#include <bitset>
#include <cstring>
#include <optional>

namespace verdanto {

namespace {

// Steps fill columns 0..14 at most (table C has 15 steps); the post allowance that column 14 also
// holds is read only for steps up to 14.
constexpr int höchstestufen = 15;

[[noreturn]] void fehler(const std::string& datei, const std::string& grund) {
    throw Tarifquellenfehler(datei + ": " + grund);
}

bool gilt(const Planquelle& q, const Tarifmonat& monat) {
    return !(monat < q.von) && !(q.bis < monat);
}

// The first step a group has, from 1 on: 1 in the federal tables, later in a state's table whose
// group begins after step 1. 0 when the group has no step up to the last column.
int erstestufe(const Quelltabelle& tabelle, const std::string& gruppe, bool späterbeginn) {
    for (int stufe = 1; stufe <= (späterbeginn ? höchstestufen : 1); ++stufe)
        if (tabelle.betrag(gruppe, std::to_string(stufe)) != nullptr) return stufe;
    return 0;
}

// Steps of a group from its first step as long as the table has them, by column (step k in column
// k - 1); they must rise.
std::map<std::size_t, std::int32_t> stufenbeträge(const Quelltabelle& tabelle, const std::string& gruppe,
                                                  bool späterbeginn) {
    const int erste = erstestufe(tabelle, gruppe, späterbeginn);
    if (erste == 0)
        fehler(tabelle.name, "Gruppe " + gruppe + (späterbeginn ? " hat keine Stufe" : " Stufe 1 fehlt"));
    std::vector<std::int32_t> stufen;
    while (const std::int32_t* betrag =
               tabelle.betrag(gruppe, std::to_string(erste + static_cast<int>(stufen.size())))) {
        const std::string stufe = std::to_string(erste + static_cast<int>(stufen.size()));
        if (!stufen.empty() && *betrag <= stufen.back()) {
            const auto zeile = tabelle.zeilen.find({gruppe, stufe});
            const std::string ort = zeile == tabelle.zeilen.end()
                                        ? tabelle.name
                                        : tabelle.name + ":" + std::to_string(zeile->second);
            throw Tarifquellenfehler(ort + ": Gruppe " + gruppe + ": Stufe " + stufe +
                                     " ist nicht höher als die Stufe davor");
        }
        stufen.push_back(*betrag);
    }
    if (späterbeginn) {
        // A step after a gap would be lost without a word.
        std::size_t imtext = 0;
        for (auto it = tabelle.beträge.lower_bound({gruppe, ""});
             it != tabelle.beträge.end() && it->first.first == gruppe; ++it)
            ++imtext;
        if (imtext != stufen.size())
            fehler(tabelle.name, "Gruppe " + gruppe + " Stufe " +
                                     std::to_string(erste + static_cast<int>(stufen.size())) + " fehlt");
    }
    if (erste - 1 + static_cast<int>(stufen.size()) > höchstestufen)
        fehler(tabelle.name,
               "Gruppe " + gruppe + " hat mehr als " + std::to_string(höchstestufen) + " Stufen");
    std::map<std::size_t, std::int32_t> spalten;
    for (std::size_t k = 0; k < stufen.size(); ++k)
        spalten.emplace(static_cast<std::size_t>(erste - 1) + k, stufen[k]);
    return spalten;
}

// The steps of an employee group by number: 1 to 6, the first may be later than 1 (Entgeltgruppe 1 has
// no step 1), no step left out after it, each higher than the one before.
std::map<int, std::int32_t> entgeltstufen(const Tarifplan& plan, const Planquelle& q,
                                          const Quelltabelle& tabelle, const std::string& gruppe) {
    constexpr int höchste = 6;
    std::map<int, std::pair<std::int32_t, int>> stufen; // step -> amount and line of the table
    for (auto it = tabelle.beträge.lower_bound({gruppe, ""});
         it != tabelle.beträge.end() && it->first.first == gruppe; ++it) {
        const std::string& text = it->first.second;
        const int zeile = tabelle.zeilen.at(it->first);
        const bool zahl = text.size() == 1 && text[0] >= '1' && text[0] <= '0' + höchste;
        if (!zahl)
            throw Tarifquellenfehler(tabelle.name + ":" + std::to_string(zeile) + ": Stufe \"" + text +
                                     "\" der Gruppe " + gruppe + " liegt nicht in 1 bis " +
                                     std::to_string(höchste));
        stufen.emplace(text[0] - '0', std::pair{it->second, zeile});
    }
    if (stufen.empty())
        throw Tarifquellenfehler(plan.name + ":" + std::to_string(q.planzeile) + ": " + tabelle.name +
                                 " hat keine Gruppe " + gruppe + " (ohne=" + gruppe +
                                 " lässt die Zeile leer)");
    std::map<int, std::int32_t> beträge;
    for (const auto& [stufe, wert] : stufen) {
        const std::string ort = tabelle.name + ":" + std::to_string(wert.second) + ": Gruppe " + gruppe +
                                " Stufe " + std::to_string(stufe);
        if (!beträge.empty() && stufe != beträge.rbegin()->first + 1)
            throw Tarifquellenfehler(ort + ": Stufe " + std::to_string(beträge.rbegin()->first + 1) +
                                     " fehlt");
        if (!beträge.empty() && wert.first <= beträge.rbegin()->second)
            throw Tarifquellenfehler(ort + " ist nicht höher als Stufe " + std::to_string(stufe - 1));
        beträge.emplace(stufe, wert.first);
    }
    return beträge;
}

// The cells a table writes in one month: two rows of the plan must not fill the same cell.
using Belegung = std::map<std::int64_t, std::bitset<tarifspalten>>;

// The table (plan line) that fills each row in one month: another table must not write there too.
using Zeilenherkunft = std::map<std::int64_t, const Planquelle*>;

// A row belongs to one table per month (the S rows 435 to 438 are also rows of relation 24, for
// example): the second table to write it stops the build, naming both plan lines.
void zeilebelegen(const Tarifplan& plan, const Planquelle& q, std::int64_t nummer, int bereich,
                  const Tarifmonat& monat, Zeilenherkunft& herkunft) {
    const auto [it, neu] = herkunft.emplace(nummer, &q);
    if (neu || it->second == &q) return;
    const Planquelle& andere = *it->second;
    throw Tarifquellenfehler(plan.name + ":" + std::to_string(q.planzeile) + ": tabelle " + q.tabelle +
                             " aus " + q.datei + " schreibt im Monat " + monattext(monat) + " Zeile " +
                             std::to_string(nummer) + " (Bereich " + std::to_string(bereich) + ", Zeile " +
                             std::to_string(nummer - std::int64_t{bereich} * tarifzeilenjebereich) +
                             " des Bereichs), die tabelle " + andere.tabelle + " aus " + andere.datei +
                             " (Zeile " + std::to_string(andere.planzeile) + ") schon füllt");
}

std::int32_t zelle(const Quelltabelle& tabelle, const std::string& gruppe, const std::string& stufe) {
    const std::int32_t* betrag = tabelle.betrag(gruppe, stufe);
    if (betrag == nullptr) fehler(tabelle.name, "Gruppe " + gruppe + " \"" + stufe + "\" fehlt");
    return *betrag;
}

std::int32_t summe(std::int64_t a, std::int64_t b, const std::string& datei) {
    const std::int64_t s = a + b;
    if (s > INT32_MAX) fehler(datei, "Summe über dem größten Betrag einer Tarifzeile");
    return static_cast<std::int32_t>(s);
}

std::int64_t zeilennummer(int bereich, const Planzeile& z, const Tarifmonat& monat) {
    return tarifzeilebestimmen(bereich, z.dienstverhältnis, z.position - 1, monat.jahr, monat.monat - 1, 0);
}

// The rows of one table: a group with steps fills columns 0.. (an employee group from its row's column,
// step k in column + k - 1, nothing before its first step), a fixed salary column 0.
void tabellesetzen(const Tarifplan& plan, const Planquelle& q, const Tabellenlader& laden,
                   const Tarifmonat& monat, Tarifmonatszeilen& zeilen, Belegung& belegt,
                   Zeilenherkunft& herkunft) {
    const Quelltabelle& tabelle = laden(q.datei);
    const Quelltabelle* erhöhungen = q.zusatzdatei.empty() ? nullptr : &laden(q.zusatzdatei);
    for (const Planzeile& z : plan.zeilen) {
        if (!q.füllt(z)) continue;
        // Column -> amount.
        std::map<std::size_t, std::int32_t> stufen;
        if (angestelltentabelle(z.dienstverhältnis)) {
            for (const auto& [stufe, betrag] : entgeltstufen(plan, q, tabelle, z.gruppe))
                stufen.emplace(static_cast<std::size_t>(z.spalte + stufe - 1), betrag);
        } else if (const std::int32_t* fest = tabelle.betrag(z.gruppe, "");
                   fest != nullptr && tabelle.betrag(z.gruppe, "1") == nullptr) {
            stufen.emplace(0, *fest);
        } else {
            stufen = stufenbeträge(tabelle, z.gruppe, eigenebereiche(z.tabelle));
        }
        std::int32_t erhöhung = 0;
        if (!z.erhöhung.empty()) {
            if (erhöhungen == nullptr)
                fehler(q.datei, "Gruppe " + z.gruppe + " braucht eine Tabelle der Erhöhungsbeträge");
            erhöhung = zelle(*erhöhungen, z.gruppe, z.erhöhung);
        }
        for (const int bereich : plan.bereichefür(z.tabelle)) {
            if (q.ohnebereiche.count(bereich) != 0) continue;
            const std::int64_t nummer = zeilennummer(bereich, z, monat);
            zeilebelegen(plan, q, nummer, bereich, monat, herkunft);
            Tarifzeilenwerte& werte = zeilen[nummer];
            for (const auto& [spalte, betrag] : stufen) {
                if (belegt[nummer].test(spalte))
                    throw Tarifquellenfehler(plan.name + ":" + std::to_string(z.planzeile) + ": Gruppe " +
                                             z.gruppe + " aus " + q.datei + " füllt Zeile " +
                                             std::to_string(nummer) + " Spalte " + std::to_string(spalte) +
                                             " im Monat " + monattext(monat) +
                                             ", die eine andere Gruppe schon füllt");
                belegt[nummer].set(spalte);
                werte[spalte] = summe(betrag, erhöhung, q.datei);
            }
        }
    }
}

// The child increases of A 2 to A 5 (Anlage V BBesG) on the family columns: the first child's part
// rises by child1, every further child's by child2plus. The columns are cumulative (column 16 + k is
// the part of k children), so column 16 + k rises by child1 + (k - 1) x child2plus.
Tarifzeilenwerte kindererhöhungen(Tarifzeilenwerte familie, const Quelltabelle& erhöhungen,
                                  const std::string& gruppe) {
    const std::int32_t erstes = zelle(erhöhungen, gruppe, "child1_increment");
    const std::int32_t weiteres = zelle(erhöhungen, gruppe, "child2plus_increment");
    std::int64_t erhöhung = erstes;
    for (std::size_t spalte = 17; spalte <= 22; ++spalte) {
        familie[spalte] = summe(familie[spalte], erhöhung, erhöhungen.name);
        erhöhung += weiteres;
    }
    return familie;
}

// Only rows that hold a pay amount of the month take the family allowance; rows marked fz+ only from
// a line that names their child increases.
void familienzuschlagsetzen(const Tarifplan& plan, const Planquelle& q, const Tabellenlader& laden,
                            const Tarifmonat& monat, Tarifmonatszeilen& zeilen) {
    const Quelltabelle& tabelle = laden(q.datei);
    const std::string gruppe = "familienzuschlag";
    const std::int32_t stufe1 = zelle(tabelle, gruppe, "stufe1");
    const std::int32_t stufe2 = zelle(tabelle, gruppe, "stufe2");
    const std::int32_t kind2 = zelle(tabelle, gruppe, "child2_increment");
    const std::int32_t weitere = zelle(tabelle, gruppe, "child3plus_increment");
    if (stufe2 <= stufe1) fehler(q.datei, "Stufe 2 ist nicht höher als Stufe 1");

    Tarifzeilenwerte familie{};
    familie[16] = stufe1;
    familie[17] = stufe2 - stufe1;
    familie[18] = summe(familie[17], kind2, q.datei);
    for (std::size_t spalte = 19; spalte <= 22; ++spalte)
        familie[spalte] = summe(familie[spalte - 1], weitere, q.datei);

    const Quelltabelle* erhöhungen = q.zusatzdatei.empty() ? nullptr : &laden(q.zusatzdatei);

    for (const Planzeile& z : plan.zeilen) {
        if (!z.familienzuschlag || (z.kindererhöhung && erhöhungen == nullptr)) continue;
        const Tarifzeilenwerte spalten =
            z.kindererhöhung ? kindererhöhungen(familie, *erhöhungen, z.gruppe) : familie;
        for (const int bereich : plan.bereiche) {
            const auto it = zeilen.find(zeilennummer(bereich, z, monat));
            if (it == zeilen.end()) continue;
            for (std::size_t spalte = 15; spalte <= 22; ++spalte)
                it->second[spalte] = spalten[spalte];
        }
    }
}

} // namespace

std::map<Tarifmonat, Tarifmonatszeilen> tarifmonatebilden(const Tarifplan& plan, const Tabellenlader& laden) {
    std::map<Tarifmonat, Tarifmonatszeilen> monate;
    for (int jahr = programmjahr1; jahr <= programmjahr5; ++jahr) {
        for (int m = 1; m <= 12; ++m) {
            const Tarifmonat monat{jahr, m};
            Tarifmonatszeilen zeilen;
            Belegung belegt;
            Zeilenherkunft herkunft;
            for (const Planquelle& q : plan.quellen)
                if (q.art == Quellart::tabelle && gilt(q, monat))
                    tabellesetzen(plan, q, laden, monat, zeilen, belegt, herkunft);
            // After the tables: only rows with a pay amount take it.
            for (const Planquelle& q : plan.quellen)
                if (q.art == Quellart::familienzuschlag && gilt(q, monat))
                    familienzuschlagsetzen(plan, q, laden, monat, zeilen);
            if (!zeilen.empty()) monate.emplace(monat, std::move(zeilen));
        }
    }
    return monate;
}

std::string tarifmonatsinhalt(const Tarifmonatszeilen& zeilen) {
    if (zeilen.empty()) return {};
    const std::int64_t letzte = zeilen.rbegin()->first;
    std::string inhalt(static_cast<std::size_t>(letzte) * Tarifzeile::satzlaenge, '\0');
    for (const auto& [nummer, werte] : zeilen) {
        if (nummer < 1) continue;
        const Satzpuffer satz = satzbilden(Tarifzeile{werte});
        std::memcpy(inhalt.data() + static_cast<std::size_t>(nummer - 1) * Tarifzeile::satzlaenge,
                    satz.bytes().data(), Tarifzeile::satzlaenge);
    }
    return inhalt;
}

} // namespace verdanto

#include "lines/programmzeilen.h"

#include "basis/meldungen.h"
#include "basis/textfeld.h"
#include "calc/zeilentexte.h"
#include "calc/zulagenlisten.h"
#include "lines/satztexte.h"
#include "lines/zeilenbeschriftungen.h"
#include "lines/zeilenlisten.h"
#include "tariffs/stellenzulagenliste.h"

#include <algorithm>
#include <memory>

namespace verdanto {

namespace {

// A list builder of the month calculation writes arrays of its own; they come into the line's list.
template <class Liste> void übernehmen(Optionsliste& ziel, const Liste& quelle) {
    for (std::size_t i = 0; i < quelle.size(); ++i)
        if (!quelle[i].empty()) ziel.setzen(static_cast<int>(i), quelle[i]);
}

template <class Liste> Liste auslinie(const Optionsliste& l) {
    Liste ergebnis{};
    for (std::size_t i = 0; i < ergebnis.size(); ++i)
        ergebnis[i] = l[static_cast<int>(i)];
    return ergebnis;
}

// Rebuilt only when the number of cases changed: writing the names a list already holds changes
// nothing, so a case switch leaves the list (and the memory behind it) as it is.
void fallnamenlisteführen(Optionsliste& l, const std::vector<std::string>& fallnamen) {
    if (l.größe() != static_cast<int>(fallnamen.size())) l = Optionsliste(static_cast<int>(fallnamen.size()) - 1);
    for (std::size_t i = 0; i < fallnamen.size(); ++i)
        l.setzen(static_cast<int>(i), fallnamen[i]);
}

void zulagenlisten(Auswahllisten& l, Monatsrechnung& r, int jahr, const Jahresdateien::Datei& k) {
    const auto& z = r.zeilenauswahl;
    const std::array<int, 4> stand{z[2], z[4], z[20], jahr};
    if (l.zulagenstand != stand) {
        Zulagenlisten zulagen{auslinie<Zulagenliste>(l[12]), auslinie<Zulagenliste>(l[13]),
                              auslinie<Zulagenliste>(l[14])};
        zulagenlistenfüllen(zulagen, r.zeilenauswahl, jahr, k);
        übernehmen(l[12], zulagen.liste1);
        übernehmen(l[13], zulagen.liste2);
        übernehmen(l[14], zulagen.liste3);
        l.zulagenstand = stand;
    }

    auto stellen = auslinie<Stellenzulagenliste>(l[9]);
    stellenzulagenlistefüllen(stellen, r.zeilenauswahl, jahr, k);
    übernehmen(l[9], stellen);

    auto familie = auslinie<Familienzuschlagsliste>(l[8]);
    familienzuschlagtextesetzen(familie, r, k);
    übernehmen(l[8], familie);
}

void modelltexte(Auswahllisten& l, Monatsrechnung& r, const Jahresparameter& p) {
    Modelltexte texte;
    texte.bruchteilliste = l[22].einträge();
    texte.rvliste = l[39].einträge();
    teilzeitmodelltextesetzen(r, p, texte);
    for (std::size_t i = 0; i < texte.bruchteilliste.size(); ++i)
        l[22].setzen(static_cast<int>(i), texte.bruchteilliste[i]);
    for (std::size_t i = 0; i < texte.rvliste.size(); ++i)
        l[39].setzen(static_cast<int>(i), texte.rvliste[i]);
}

void hamburgeintrag(Optionsliste& l, int jahr, int monat) {
    if (jahr == 2015 && monat >= 9)
        l.setzen(4, "RG-Beitrag lt. HmbZVG 1,45 %");
    else if (jahr == 2016)
        l.setzen(4, "RG-Beitrag lt. HmbZVG 1,55 %");
    else if (jahr >= 2017)
        l.setzen(4, "RG-Beitrag lt. HmbZVG 1,65 %");
    else
        l.setzen(4, "RG-Beitrag lt. HmbZVG 1,25 %");
}

// The case's own wording of entry 0, in the order of the month record. Line 3's entry 0 is the
// office only where the list names the office there; elsewhere it is a married-allowance share.
void eigentexteeinsetzen(Auswahllisten& l, const Monatsrechnung& r) {
    constexpr std::array<int, 11> zeilen{6, 3, 12, 13, 14, 19, 24, 42, 43, 44, 47};
    const int dv = r.zeilenauswahl[4];
    for (std::size_t e = 0; e < zeilen.size(); ++e) {
        const int zeile = zeilen[e];
        if (zeile == 6 && (dv == 18 || dv == 19)) continue;
        if (zeile == 3 && !(dv == 18 || dv == 19 || (dv >= 25 && dv <= 27))) continue;
        l[zeile].setzen(0, std::string(trimmen(r.eigentexte[e])));
    }
}

} // namespace

namespace {

// The year's lists when they belong to another year, and the case names and cost centres.
void jahreslistenbilden(Programmzeilen& p, const Programmzustand& zustand) {
    if (p.listen.jahr != zustand.stand.arbeitsjahr) auswahllistenfüllen(p.listen, zustand);
    fallnamenlisteführen(p.listen[0], zustand.stand.fallnamen);
    for (std::size_t i = 0; i < zustand.stand.kostenstellenliste.size(); ++i)
        p.listen[27].setzen(static_cast<int>(i), zustand.stand.kostenstellenliste[i]);
}

// The case lists from line 5 on and every caption; the step list only with a month calculation.
void falllistenbilden(Programmzeilen& p, Monatsrechnung& r, const Programmzustand& zustand,
                      Monatslauf* lauf) {
    const int jahr = zustand.stand.arbeitsjahr;
    const auto& k = zustand.dateien.jahrestextdatei;
    p.gruppensymbolsichtbar = besoldungsgruppenlistefüllen(p.listen, r, jahr, k);
    dienstbezeichnungslistefüllen(p.listen[6], r, jahr, k);
    p.zeile3 = ehegattenlistefüllen(p.listen[3], r, k);
    if (lauf) {
        stufenlistefüllen(p.listen[7], *lauf);
        p.stufenanzahl = lauf->stand.stufenanzahl;
    }
    sonderzahlungstextesetzen(p.listen, r, jahr, k);
    leistungszulagenlistefüllen(p.listen[11], r, k);
    modelltexte(p.listen, r, zustand.parameter);
    avfreiheitbenennen(p.listen, r.zeilenauswahl[4], k);
    zulagenlisten(p.listen, r, jahr, k);
    hamburgeintrag(p.listen[41], jahr, r.zeilenauswahl[20]);
    eigentexteeinsetzen(p.listen, r);
    zeilenbeschriftungensetzen(p, r, jahr, zustand.stand.fallnamen);
}

} // namespace

void programmzeilenbilden(Programmzeilen& p, Monatslauf& lauf, Meldungen& meldungen) {
    Programmzustand& zustand = lauf.zustand;
    Monatsrechnung& r = zustand.rechnung;
    jahreslistenbilden(p, zustand);
    p.datumssymbolsichtbar =
        datumsartenlistefüllen(p.listen[1], r, zustand.stand.arbeitsjahr, zustand.stand.fallnummer,
                               zustand.dateien.jahrestextdatei, meldungen);
    falllistenbilden(p, r, zustand, &lauf);
    p.ungültigezeilen.clear();
    for (int i = 0; i < Monatsrechnung::zeilen; ++i)
        if (!p.zeilen[static_cast<std::size_t>(i)].gültig) p.ungültigezeilen.push_back(i);
}

void fallzeilenbilden(Programmzeilen& p, Monatsrechnung& r, const Programmzustand& zustand) {
    jahreslistenbilden(p, zustand);
    falllistenbilden(p, r, zustand, nullptr);
    // The step list on a context of its own: its step determination may move the step of the copy,
    // never the case's stored option nor the main window's month.
    auto kopie = std::make_unique<Programmzustand>();
    kopie->stand = zustand.stand;
    kopie->parameter = zustand.parameter;
    kopie->rechnung = r;
    auto stand = std::make_unique<Monatsstand>();
    Rechendienste keine;
    Monatslauf lauf{*kopie, *stand, keine};
    stufenlistefüllen(p.listen[7], lauf, zustand.dateien.jahrestextdatei,
                      Tarifjahr(zustand.dateien.tarifdateien));
    p.stufenanzahl = stand->stufenanzahl;
}

void auswahlfehlermelden(const Programmzeilen& p, int fallnummer, Meldungen& meldungen) {
    if (p.ungültigezeilen.empty()) return;
    std::string zeilen;
    for (int i : p.ungültigezeilen)
        zeilen += (zeilen.empty() ? "" : ", ") + std::to_string(i);
    meldungen.meldung("Im " + std::to_string(fallnummer) +
                          ". Personalfall liegt die gespeicherte Auswahl der Programmzeilen (Index " +
                          zeilen +
                          ") außerhalb ihrer Auswahlliste. Die Zeilen bleiben leer; bitte wählen Sie neu.",
                      Knoepfe::ok, Symbol::ausruf, "Achtung");
}

} // namespace verdanto

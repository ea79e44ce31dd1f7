#pragma once
// A case of its own for the line-input tests: a user area in a temporary folder with tariff files
// of 2019, June of the first case loaded, and a main window that records what it is asked to do.

#include "../calc/rechenfall.h"

#include "calc/auszahlungpruefen.h"
#include "casefiles/fallverwaltung.h"
#include "lines/zeileneingabe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdanto::test {

// Counts the calculations of the month (each shows its result once).
class Ergebniszähler : public Rechendienste {
public:
    int berechnet = 0;
    void ergebnisanzeigen(Monatslauf&) override { ++berechnet; }
};

class Ansichtaufzeichnung : public Zeilenansicht {
public:
    int gesperrt = 0;
    int freigegeben = 0;
    std::vector<int> seiten;
    std::vector<std::string> links;
    int kinderfenster = 0;
    std::vector<int> nachweise;
    bool kinderfensterwirft = false;
    int kvpflicht = 0;

    void neuzeichnensperren() override { ++gesperrt; }
    void neuzeichnenfreigeben() override { ++freigegeben; }
    void linköffnen(const std::string& code, const std::string&) override { links.push_back(code); }
    void tablettseitezeigen(int seite) override { seiten.push_back(seite); }
    void zählkinderfensterzeigen() override {
        ++kinderfenster;
        if (kinderfensterwirft) throw std::runtime_error("Fenster");
    }
    void beitragsnachweiszeigen(int kasse) override { nachweise.push_back(kasse); }
    void kvpflichtprüfen() override { ++kvpflicht; }
};

// Records the step determinations instead of running them.
class Stufenzähler : public Handlerdienste {
public:
    int stufen = 0;
    void stufeermitteln(Monatslauf&) override { ++stufen; }
};

// What the views and printouts of the month shown read besides the working arrays: the results of
// its last calculation.
struct Ergebnisse {
    Zeilenbeträge zeilenbeträge;
    Steuerrechenwerte steuer;
    std::array<std::int32_t, 32> sv;
    std::array<std::int32_t, 33> zvk;
    Waehrung zvkaganteil, zvkkapitalan;
    std::array<Waehrung, 42> rechenpuffer;
    float teilzeitfaktor, teilmonatsfaktor, zusatzbeitragsatz;

    explicit Ergebnisse(const Monatsstand& s)
        : zeilenbeträge(s.zeilenbeträge), steuer(s.steuerrechenwerte), sv(s.svrechenwerte),
          zvk(s.zvkrechenwerte), zvkaganteil(s.zvkaganteil), zvkkapitalan(s.zvkkapitalan),
          rechenpuffer(s.rechenpuffer), teilzeitfaktor(s.teilzeitfaktor),
          teilmonatsfaktor(s.teilmonatsfaktor), zusatzbeitragsatz(s.zusatzbeitragsatz) {}
    bool operator==(const Ergebnisse&) const = default;
};

class Eingabefall : public testing::Test {
protected:
    Rechenfall fall;
    Ergebniszähler zähler;
    Monatslauf lauf{fall.zustand, fall.rechner.stand(), zähler};
    Stufenzähler handlerdienste;
    Programmzeilenhandler handler{fall.meldungen, handlerdienste};
    Ansichtaufzeichnung ansicht;
    Zeileneingabe eingabe{lauf, handler, fall.dienste, ansicht};

    Eingabefall() { vorbereiten(); }
    // On the shipped tariff files of `jahr`, as after choosing that year.
    Eingabefall(const std::filesystem::path& tarifordner, int jahr) : fall(tarifordner, jahr) {
        vorbereiten();
    }
    // The same with the text catalogues of `textordner`: the option lists read as the user sees them.
    Eingabefall(const std::filesystem::path& tarifordner, int jahr, const std::filesystem::path& textordner)
        : fall(tarifordner, jahr, textordner) {
        vorbereiten();
    }

    void vorbereiten() {
        fall.zustand.stand.aktmonat = 6;
        fallmonatholen(fall.zustand, fall.dienste);
        fall.zustand.stand.tarifdateifehlt = false;
        fall.zustand.stand.bisdezember = false;
        fall.meldungen.aufrufe.clear();
    }
    Monatsrechnung& m() { return fall.zustand.rechnung; }
    void L(int k, int v) { lauf.wahl(k) = static_cast<std::int16_t>(v); }
    int L(int k) { return lauf.wahl(k); }
    // A month with a large taxed pay, calculated: a tax-free choice or more pay lifts its payout
    // beyond the program's range.
    void großermonat() {
        fall.zustand.stand.bisdezember = true;
        test::eingabe(m(), 7, 150000000);
        m().lstspalte.fill(-1);
        m().sozspalte.fill(-1);
        m().zvkspalte.fill(-1);
        L(25, 5); // a supplementary-pension fund: its levy base is on the pay printout
        fall.rechner.monatberechnen(fall.zustand);
        ASSERT_LE(m().zeilenwerte[45], auszahlunghöchstbetrag);
        fall.meldungen.aufrufe.clear();
    }
    std::vector<std::string> titel() const {
        std::vector<std::string> t;
        for (const auto& a : fall.meldungen.aufrufe)
            t.push_back(a.titel);
        return t;
    }
};

} // namespace verdanto::test

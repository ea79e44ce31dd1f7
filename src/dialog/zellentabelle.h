#pragma once
// A grid of cell texts in memory: what a page model keeps of its grid, and the grid of the editor's
// tests. Cells outside the table read as empty and ignore writes.

#include "dialog/zelleneingabe.h"

#include <string>
#include <vector>

namespace verdanto {

class Zellentabelle : public Zellenraster {
public:
    Zellentabelle(int zeilen, int spalten);

    int zeilen() const { return zeilen_; }
    int spalten() const { return spalten_; }

    int zeile() const override { return zeile_; }
    int spalte() const override { return spalte_; }
    void zellesetzen(int zeile, int spalte) override;
    std::string text(int zeile, int spalte) const override;
    void textsetzen(int zeile, int spalte, const std::string& text) override;
    bool fett(int zeile, int spalte) const override;
    void fettsetzen(int zeile, int spalte, bool fett) override;
    bool zeilesichtbar(int zeile) const override;
    void zeilesichtbarsetzen(int zeile, bool sichtbar);

private:
    struct Zelle {
        std::string text;
        bool fett = false;
    };
    bool innen(int zeile, int spalte) const;

    int zeilen_;
    int spalten_;
    int zeile_ = 0;
    int spalte_ = 0;
    std::vector<Zelle> zellen_;
    std::vector<bool> sichtbar_;
};

} // namespace verdanto

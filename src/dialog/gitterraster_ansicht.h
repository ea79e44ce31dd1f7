#pragma once
// The grid control as the cell editor's grid: the view passes it to Zelleneingabe. A row of height
// 0 is hidden.

#include "dialog/zelleneingabe.h"
#include "platform/ui/gitter.h"

namespace verdanto {

class Gitterraster : public Zellenraster {
public:
    explicit Gitterraster(ui::Gitter& gitter) : gitter_(gitter) {}

    int zeile() const override { return gitter_.zeile(); }
    int spalte() const override { return gitter_.spalte(); }
    void zellesetzen(int zeile, int spalte) override;
    std::string text(int zeile, int spalte) const override { return gitter_.text(zeile, spalte); }
    void textsetzen(int zeile, int spalte, const std::string& text) override;
    bool fett(int zeile, int spalte) const override { return gitter_.zellfett(zeile, spalte); }
    void fettsetzen(int zeile, int spalte, bool fett) override {
        gitter_.zellfettsetzen(zeile, spalte, fett);
    }
    bool zeilesichtbar(int zeile) const override;

private:
    ui::Gitter& gitter_;
};

} // namespace verdanto

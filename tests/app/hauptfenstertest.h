#pragma once
// The program with its main window shown at 1400 × 900 on the shipped texts and tables, and the steps
// a test takes there as a user would: press a control, give the case month options and recalculate,
// pick a row of a line's option box.

#include "programmtest.h"

#include "platform/ui/gitter.h"
#include "platform/ui/textfeld.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace verdanto::test {

class Hauptfenstertest : public Programmtest {
protected:
    void SetUp() override {
        starten(true);
        fenster().resize(1400, 900);
        fenster().show();
        ereignisseabarbeiten();
    }
    Programmzustand& z() { return programm->zustand; }
    Monatsrechnung& m() { return z().rechnung; }
    void drücken(QWidget& w) {
        klicken(w);
        ereignisseabarbeiten();
    }
    void drücken(const std::string& name) { drücken(element(name)); }
    // Types into an amount field as a user does: select all, type, Enter.
    void eintippen(const std::string& feld, const std::string& text) {
        auto& t = element<ui::Textfeld>(feld);
        t.setFocus();
        t.selectAll();
        zeichentippen(t, QString::fromStdString(text));
        tastesenden(t, Qt::Key_Return);
        ereignisseabarbeiten();
    }
    // The options of the month shown, calculated and stored, then the full refresh.
    void fallsetzen(const std::map<int, int>& optionen) {
        for (const auto& [zeile, option] : optionen)
            m().zeilenauswahl[static_cast<std::size_t>(zeile)] = static_cast<std::int16_t>(option);
        programm->rechner.monatberechnen(z());
        programm->bildschirm.bildschirmaktualisieren(z());
        ereignisseabarbeiten();
    }
    // Opens the option box of line `zeile` and clicks row r where the user sees it.
    void wählen(int zeile, int r) {
        drücken("z" + std::to_string(zeile));
        auto& g = element<ui::Gitter>("zgrid");
        ASSERT_TRUE(g.isVisible());
        g.oberstezeilesetzen(r);
        for (int y = 0; y < g.height(); ++y)
            if (g.zeilebeipixel(y) == r) {
                mausklick(g, QPoint(g.width() / 3, y + 2));
                ereignisseabarbeiten();
                return;
            }
        FAIL() << "Zeile " << r << " nicht sichtbar";
    }
};

} // namespace verdanto::test

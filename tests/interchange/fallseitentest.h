#pragma once
// What the tests of the case import and export pages do on the open page: find its controls by
// name, read a label, click a control as the user would.

#include "../platform/qtumgebung.h"

#include "dialog/tablettanzeige_fenster.h"

#include <QLabel>

#include <memory>
#include <stdexcept>
#include <string>

namespace verdanto::test {

class Fallseitentest : public QtTest {
protected:
    Tastenmodus tasten;
    std::unique_ptr<Tablettanzeige> anzeige;

    Tablett& t() { return *anzeige->fenster(); }
    template <class W = QWidget> W& element(const char* name) {
        auto* w = t().findChild<W*>(name);
        if (!w) throw std::runtime_error(std::string("kein Element ") + name);
        return *w;
    }
    std::string zeile(int i) {
        return element<QLabel>(("zeile" + std::to_string(i)).c_str()).text().toStdString();
    }
    bool sichtbar(const char* name) { return element(name).isVisible(); }
    void klicken(const char* name) {
        QWidget& w = element(name);
        mausklick(w, w.rect().center());
    }
};

} // namespace verdanto::test

#pragma once
// What the benchmarks share besides the test fixtures (temporary folders, tariff files): a main window
// that shows nothing.

#include "casefiles/hauptfensterstart.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdanto::bench {

// A main window for start-ups without a screen: it accepts everything and shows nothing.
class Stillesfenster : public Hauptfensterstart {
public:
    Bildschirmmaße bildschirm() override { return {}; }
    void hauptfensterladen(Programmzustand&) override {}
    void fensterfarbenanwenden(const std::array<std::int32_t, 18>&) override {}
    void ebenenleistesetzen(int, std::int32_t) override {}
    void jahresleistesetzen(int, std::int32_t) override {}
    void monatjahrmarkieren(int, int, std::int32_t) override {}
    bool normalzustand() override { return true; }
    void fensterplatzieren(const Fenstergeometrie&) override {}
    void titelsetzen(const std::string&) override {}
    void werkzeugknopfwählen(bool) override {}
    void updateprüfungvormerken() override {}
    void zeile49ausblenden() override {}
    void zeigen() override {}
};

} // namespace verdanto::bench

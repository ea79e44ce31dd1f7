#pragma once
// Printer choice on the system's printers (CUPS through Qt).

#include "basis/druckerwahl.h"
#include "basis/meldungen.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace verdanto {

// Where the printer names come from; the system's by default, a fixed list in tests.
struct Druckerquelle {
    std::function<std::vector<std::string>()> namen;
    std::function<std::string()> standard;
};

Druckerquelle systemdrucker();

class QtDruckerwahl : public Druckerwahl {
public:
    explicit QtDruckerwahl(Meldungen& meldungen, QWidget* eltern = nullptr,
                           Druckerquelle quelle = systemdrucker());

    std::vector<std::string> drucker() const override;
    std::string standarddrucker() const override;
    // A modal list of the printers with "OK" and "Abbrechen".
    std::optional<std::string> druckerwaehlen(const std::string& vorgabe) override;

private:
    Meldungen& meldungen_;
    QPointer<QWidget> eltern_;
    Druckerquelle quelle_;
};

} // namespace verdanto

#pragma once
// Colour choice on Qt with German buttons.

#include "basis/dienste.h"

#include <QPointer>
#include <QWidget>

class QColorDialog;

namespace verdanto {

// The colour dialog, not yet shown; it starts at vorgabe (white without one).
QColorDialog* farbdialogbauen(std::optional<Farbwert> vorgabe, QWidget* eltern);

class QtFarbwahl : public Farbwahl {
public:
    explicit QtFarbwahl(QWidget* eltern = nullptr) : eltern_(eltern) {}

protected:
    std::optional<Farbwert> zeigefarbwahl(std::optional<Farbwert> vorgabe) override;

private:
    QPointer<QWidget> eltern_;
};

} // namespace verdanto

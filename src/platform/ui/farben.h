#pragma once
// Conversion between the program's colour numbers and Qt colours.

#include "basis/dienste.h"

#include <QColor>

namespace verdanto::ui {

QColor qtfarbe(Farbwert farbe);
Farbwert farbeaus(const QColor& farbe);

} // namespace verdanto::ui

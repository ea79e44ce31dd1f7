#include "platform/ui/farben.h"

namespace verdanto::ui {

QColor qtfarbe(Farbe farbe) {
    return QColor(rotanteil(farbe), grünanteil(farbe), blauanteil(farbe));
}

Farbe farbeaus(const QColor& farbe) {
    return rgbfarbe(farbe.red(), farbe.green(), farbe.blue());
}

} // namespace verdanto::ui

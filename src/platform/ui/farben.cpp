#include "platform/ui/farben.h"

namespace verdanto::ui {

QColor qtfarbe(Farbwert farbe) {
    return QColor(rotanteil(farbe), grünanteil(farbe), blauanteil(farbe));
}

Farbwert farbeaus(const QColor& farbe) {
    return rgbfarbe(farbe.red(), farbe.green(), farbe.blue());
}

} // namespace verdanto::ui

#pragma once
// Captions on a dialog that is narrower than the page was drawn for: a label whose text does not
// fit takes a smaller font, in half points down to 8 points. A single line must fit the label's
// width; a wrapped text its height.

#include "platform/ui/bezeichnung.h"

#include <QFontMetrics>

namespace verdanto {

inline void schrifteinpassen(ui::Bezeichnung& z) {
    const int breite = z.massstab().pixel(z.breite());
    const int höhe = z.massstab().pixel(z.höhe());
    const auto passt = [&] {
        const QFontMetrics m(z.font());
        if (!z.wordWrap()) return m.horizontalAdvance(z.text()) <= breite;
        return m.boundingRect(QRect(0, 0, breite, 1 << 20), Qt::TextWordWrap, z.text()).height() <= höhe;
    };
    double größe = z.schriftgröße();
    while (größe > 8 && !passt()) {
        größe -= 0.5;
        z.schriftgrößesetzen(größe);
    }
}

} // namespace verdanto

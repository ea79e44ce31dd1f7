#include "platform/ui/zeichensperre.h"

#include <QVariant>

#include <algorithm>

namespace verdanto::ui {

namespace {
constexpr const char* anzahlsperren = "verdanto_zeichensperren";
constexpr const char* vorhergezeichnet = "verdanto_vorhergezeichnet";
} // namespace

void Zeichensperre::sperren(QWidget& widget) {
    if (widget_ == &widget) return;
    freigeben();
    int anzahl = widget.property(anzahlsperren).toInt();
    if (anzahl == 0) {
        widget.setProperty(vorhergezeichnet, widget.updatesEnabled());
        widget.setUpdatesEnabled(false);
    }
    widget.setProperty(anzahlsperren, anzahl + 1);
    widget_ = &widget;
}

bool Zeichensperre::freigeben() {
    if (!widget_) return false;
    QWidget& widget = *widget_;
    widget_ = nullptr;
    int anzahl = std::max(0, widget.property(anzahlsperren).toInt() - 1);
    widget.setProperty(anzahlsperren, anzahl);
    if (anzahl == 0) widget.setUpdatesEnabled(widget.property(vorhergezeichnet).toBool());
    return true;
}

} // namespace verdanto::ui

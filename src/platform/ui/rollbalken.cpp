#include "platform/ui/rollbalken.h"

namespace verdanto::ui {

Rollbalken::Rollbalken(QWidget* eltern) : QScrollBar(Qt::Horizontal, eltern), Steuerelement(this) {
    setTracking(true);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (isSliderDown()) {
            if (!stumm()) aufrufen(beirollen);
        } else {
            änderungmelden();
        }
    });
    connect(this, &QScrollBar::sliderPressed, this, [this] { wertbeimgriff_ = value(); });
    connect(this, &QScrollBar::sliderReleased, this, [this] {
        if (value() != wertbeimgriff_) änderungmelden();
    });
}

} // namespace verdanto::ui

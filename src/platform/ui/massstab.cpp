#include "platform/ui/massstab.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace verdanto::ui {

namespace {
int aufganzzahl(double wert) {
    constexpr double grenze = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::clamp(wert, -grenze, grenze)));
}
} // namespace

Massstab::Massstab(double dpi) : dpi_(std::isfinite(dpi) && dpi > 0 ? dpi : 96.0) {}

int Massstab::pixel(int twips) const {
    return aufganzzahl(static_cast<double>(twips) * dpi_ / twipsjezoll);
}

int Massstab::twips(int pixel) const {
    return aufganzzahl(static_cast<double>(pixel) * twipsjezoll / dpi_);
}

QRect Massstab::rechteck(int links, int oben, int breite, int höhe) const {
    int x1 = pixel(links);
    int y1 = pixel(oben);
    int x2 = aufganzzahl((static_cast<double>(links) + breite) * dpi_ / twipsjezoll);
    int y2 = aufganzzahl((static_cast<double>(oben) + höhe) * dpi_ / twipsjezoll);
    return QRect(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
}

Massstab Massstab::bildschirm(const QWidget* widget) {
    QScreen* schirm = widget ? widget->screen() : nullptr;
    if (!schirm && qGuiApp) schirm = QGuiApplication::primaryScreen();
    return Massstab(schirm ? schirm->logicalDotsPerInch() : 96.0);
}

Massstab massstabvon(const QWidget& widget) {
    for (const QWidget* w = &widget; w; w = w->parentWidget()) {
        if (auto* träger = dynamic_cast<const Massstabtraeger*>(w)) return träger->eigenermassstab();
    }
    return Massstab::bildschirm(&widget);
}

} // namespace verdanto::ui

#pragma once
// Twips (1440 to the inch) to pixels and back. Each window owns one scale so that a window can be
// laid out at any resolution; the screen's logical resolution is the default.

#include <QRect>

class QWidget;

namespace verdanto::ui {

class Massstab {
public:
    static constexpr int twipsjezoll = 1440;

    // A resolution that is not a positive finite number counts as 96 dpi.
    explicit Massstab(double dpi = 96.0);

    double dpi() const { return dpi_; }
    int pixel(int twips) const;
    int twips(int pixel) const;
    // Pixel rectangle of a twips rectangle; the edges are rounded, not the sizes, so that controls
    // that touch in twips touch on the screen.
    QRect rechteck(int links, int oben, int breite, int höhe) const;

    // The logical resolution of the screen the widget is on (primary screen without a widget).
    static Massstab bildschirm(const QWidget* widget = nullptr);

private:
    double dpi_;
};

// Implemented by windows: the scale that the controls inside them use.
class Massstabtraeger {
public:
    virtual ~Massstabtraeger() = default;
    virtual const Massstab& eigenermassstab() const = 0;
};

// The scale of the nearest window around the widget, else that of its screen.
Massstab massstabvon(const QWidget& widget);

} // namespace verdanto::ui

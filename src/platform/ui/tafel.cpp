#include "platform/ui/tafel.h"

#include "platform/ui/farben.h"

#include <QPainter>

#include <algorithm>

namespace verdanto::ui {

namespace {

constexpr int grössteskante = 50;

// Draws one bevel inside r and returns what is left inside it.
QRect kantezeichnen(QPainter& maler, QRect r, Kante kante, int breite) {
    if (kante == Kante::keine || breite <= 0) return r;
    QColor hell(255, 255, 255);
    QColor dunkel(128, 128, 128);
    if (kante == Kante::vertieft) std::swap(hell, dunkel);
    for (int i = 0; i < breite && r.width() > 1 && r.height() > 1; ++i) {
        maler.setPen(hell);
        maler.drawLine(r.topLeft(), r.topRight());
        maler.drawLine(r.topLeft(), r.bottomLeft());
        maler.setPen(dunkel);
        maler.drawLine(r.bottomLeft(), r.bottomRight());
        maler.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

Qt::Alignment senkrechtqt(Senkrecht s) {
    switch (s) {
    case Senkrecht::oben:
        return Qt::AlignTop;
    case Senkrecht::unten:
        return Qt::AlignBottom;
    default:
        return Qt::AlignVCenter;
    }
}

} // namespace

Tafel::Tafel(QWidget* eltern) : QWidget(eltern), Steuerelement(this) {}

void Tafel::beschriftungsetzen(const std::string& text) {
    if (text == beschriftung_) return;
    beschriftung_ = text;
    update();
}

void Tafel::ausrichtungsetzen(Ausrichtung waagrecht, Senkrecht senkrecht) {
    ausrichtung_ = waagrecht;
    senkrecht_ = senkrecht;
    update();
}

void Tafel::aussenkantesetzen(Kante kante) {
    aussenkante_ = kante;
    update();
}
void Tafel::innenkantesetzen(Kante kante) {
    innenkante_ = kante;
    update();
}
void Tafel::kantenbreitesetzen(int pixel) {
    kantenbreite_ = std::clamp(pixel, 0, grössteskante);
    update();
}
void Tafel::randbreitesetzen(int pixel) {
    randbreite_ = std::clamp(pixel, 0, grössteskante);
    update();
}
void Tafel::umrisssetzen(bool umriss) {
    umriss_ = umriss;
    update();
}
void Tafel::zeilenumbruchsetzen(bool umbruch) {
    zeilenumbruch_ = umbruch;
    update();
}

void Tafel::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    QRect r = rect();
    maler.fillRect(r, qtfarbe(hintergrundfarbe()));
    if (umriss_ && r.width() > 1 && r.height() > 1) {
        maler.setPen(Qt::black);
        maler.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    r = kantezeichnen(maler, r, aussenkante_, kantenbreite_);
    r.adjust(randbreite_, randbreite_, -randbreite_, -randbreite_);
    r = kantezeichnen(maler, r, innenkante_, kantenbreite_);
    if (beschriftung_.empty() || r.width() <= 2 || r.height() <= 0) return;
    maler.setPen(qtfarbe(schriftfarbe()));
    maler.setFont(font());
    int flags = static_cast<int>(qtausrichtung(ausrichtung_) | senkrechtqt(senkrecht_));
    if (zeilenumbruch_) flags |= Qt::TextWordWrap;
    maler.setClipRect(r);
    maler.drawText(r.adjusted(2, 0, -2, 0), flags, QString::fromStdString(beschriftung_));
}

} // namespace verdanto::ui

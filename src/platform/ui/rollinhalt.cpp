#include "platform/ui/rollinhalt.h"

#include "platform/ui/bildschirmplatz.h"
#include "platform/ui/fenster.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace verdanto::ui {

namespace {

// Room on the screen for a window's frame.
constexpr int rahmenraum = 16;

// How wide a window may be on the screen of `w`; without a screen, `breite` itself.
int schirmbreite(const QWidget& w, int breite) {
    return w.screen() ? w.screen()->availableGeometry().width() - rahmenraum : breite;
}

// A window `breite` wide that the screen makes narrower scrolls sideways: the height of that scroll
// bar, which the window needs besides its content so as not to scroll up and down as well; else 0.
int seitwärtsbalkenhöhe(const QScrollArea& bereich, int breite) {
    return breite > schirmbreite(bereich, breite) ? bereich.horizontalScrollBar()->sizeHint().height() : 0;
}

// Wants the content whole and beside it room for the vertical scroll bar. At the least it keeps the
// content's width as far as the screen allows, so a window made lower than its content scrolls up
// and down; only on a screen narrower than the content does it scroll sideways too, with room below
// the content for that scroll bar.
class Rollbereich : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        const int rahmen = 2 * frameWidth();
        const QSize ganz = widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) +
                           QSize(rahmen + verticalScrollBar()->sizeHint().width(), rahmen);
        return ganz + QSize(0, seitwärtsbalkenhöhe(*this, ganz.width()));
    }
    QSize minimumSizeHint() const override {
        if (!widget()) return QScrollArea::minimumSizeHint();
        const QSize ganz = sizeHint();
        return {std::min(ganz.width(), schirmbreite(*this, ganz.width())), std::min(ganz.height(), 120)};
    }
};

// How far the controls reach, hidden ones too (they may be shown later), no farther than the window.
QSize inhaltsgröße(const Fenster& fenster) {
    QSize größe = belegtegröße(fenster);
    for (const QWidget* kind : fenster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!kind->isWindow())
            größe = größe.expandedTo({kind->geometry().right() + 1, kind->geometry().bottom() + 1});
    return größe.boundedTo(fenster.size());
}

} // namespace

QWidget* rollinhalt(Fenster& fenster) {
    auto* außen = new QVBoxLayout(&fenster);
    außen->setContentsMargins(0, 0, 0, 0);
    auto* bereich = new Rollbereich(&fenster);
    bereich->setObjectName(QStringLiteral("Rollbereich"));
    bereich->setFrameShape(QFrame::NoFrame);
    bereich->setWidgetResizable(true);
    // The window's own background shows through.
    bereich->viewport()->setAutoFillBackground(false);
    auto* inhalt = new QWidget(bereich);
    inhalt->setObjectName(QStringLiteral("Rollinhalt"));
    inhalt->setAutoFillBackground(false);
    bereich->setWidget(inhalt);
    außen->addWidget(bereich);
    fenster.einpassbarsetzen(true);
    return inhalt;
}

void rollbarmachen(Fenster& fenster) {
    auto* inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Rollinhalt"));
    inhalt->setFixedSize(inhaltsgröße(fenster));
    for (QWidget* kind : fenster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kind->isWindow()) continue;
        const QRect lage = kind->geometry();
        const bool verborgen = kind->isHidden();
        kind->setParent(inhalt);
        kind->setGeometry(lage);
        kind->setVisible(!verborgen);
    }
    auto* bereich = new QScrollArea(&fenster);
    bereich->setObjectName(QStringLiteral("Rollbereich"));
    bereich->setFrameShape(QFrame::NoFrame);
    bereich->viewport()->setAutoFillBackground(false);
    inhalt->setAutoFillBackground(false);
    bereich->setWidget(inhalt);
    auto* außen = new QVBoxLayout(&fenster);
    außen->setContentsMargins(0, 0, 0, 0);
    außen->addWidget(bereich);
    fenster.resize(fenster.size() + QSize(0, seitwärtsbalkenhöhe(*bereich, fenster.width())));
    fenster.einpassbarsetzen(true);
}

QImage ganzesbild(QWidget& fenster) {
    QWidget* inhalt = fenster.findChild<QWidget*>(QStringLiteral("Rollinhalt"));
    return (inhalt ? inhalt : &fenster)->grab().toImage();
}

} // namespace verdanto::ui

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

// Wants the content whole and beside it room for the vertical scroll bar. At the least it keeps the
// content's width as far as the screen allows, so a window made lower than its content scrolls up
// and down; only on a screen narrower than the content does it scroll sideways too.
class Rollbereich : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        const int rahmen = 2 * frameWidth();
        return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) +
               QSize(rahmen + verticalScrollBar()->sizeHint().width(), rahmen);
    }
    QSize minimumSizeHint() const override {
        if (!widget()) return QScrollArea::minimumSizeHint();
        // Room on the screen for the window's frame.
        constexpr int rahmenraum = 16;
        const int schirmbreite =
            screen() ? screen()->availableGeometry().width() - rahmenraum : sizeHint().width();
        return {std::min(sizeHint().width(), schirmbreite), std::min(sizeHint().height(), 120)};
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
    fenster.einpassbarsetzen(true);
}

} // namespace verdanto::ui

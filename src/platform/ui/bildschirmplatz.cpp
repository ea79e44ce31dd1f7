#include "platform/ui/bildschirmplatz.h"

#include "basis/fensterplatz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace verdanto::ui {

namespace {

// The free areas of the screens; where one meets the window's reference area, widened by it. Beyond
// an edge of the screen that the reference area crosses, there is room for the window's frame too.
std::vector<QRect> flächen(const QWidget& fenster, QSize rahmenzusatz) {
    const QRect bezug = fenster.property(bezugsflächeneigenschaft).toRect();
    std::vector<QRect> ergebnis;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect r = s->availableGeometry();
        if (!bezug.isValid() || !r.intersects(bezug)) {
            ergebnis.push_back(r);
            continue;
        }
        QRect weit = r.united(bezug);
        if (bezug.left() < r.left()) weit.setLeft(bezug.left() - rahmenzusatz.width());
        if (bezug.top() < r.top()) weit.setTop(bezug.top() - rahmenzusatz.height());
        if (bezug.right() > r.right()) weit.setRight(bezug.right() + rahmenzusatz.width());
        if (bezug.bottom() > r.bottom()) weit.setBottom(bezug.bottom() + rahmenzusatz.height());
        ergebnis.push_back(weit);
    }
    return ergebnis;
}

} // namespace

bool ganzaufbildschirm(const QWidget& fenster) {
    const QRect rahmen = fenster.frameGeometry();
    for (const QRect& f : flächen(fenster, rahmen.size() - fenster.geometry().size()))
        if (f.contains(rahmen)) return true;
    return false;
}

QSize aufbildschirmbringen(QWidget& fenster, bool verkleinern) {
    const QSize vorhanden = fenster.frameGeometry().size() - fenster.geometry().size();
    std::vector<Rechteck> schirme;
    for (const QRect& r : flächen(fenster, vorhanden))
        schirme.push_back({r.x(), r.y(), r.width(), r.height()});
    const QRect rahmen = fenster.frameGeometry();
    const QSize zusatz = rahmen.size() - fenster.geometry().size();
    const Rechteck jetzt{rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height()};
    const QSize belegt = verkleinern ? QSize() : belegtegröße(fenster) + zusatz;
    const Rechteck platz = fensterplatzieren(jetzt, schirme, verkleinern, {belegt.width(), belegt.height()});
    if (platz == jetzt) return zusatz;
    if (platz.breite != jetzt.breite || platz.höhe != jetzt.höhe)
        fenster.resize(std::max(platz.breite - zusatz.width(), 1), std::max(platz.höhe - zusatz.height(), 1));
    // Moved only when its place changes: before the window has its frame, a move would take the
    // window's own corner for that of the frame.
    if (platz.links != jetzt.links || platz.oben != jetzt.oben) fenster.move(platz.links, platz.oben);
    return zusatz;
}

QSize belegtegröße(const QWidget& fenster) {
    // As far from the controls as a window's controls usually keep from its edge.
    constexpr int rand = 8;
    // A layout places the controls by the window's size: nothing of it is spare.
    if (fenster.layout()) return fenster.size();
    QRect belegt;
    for (const QWidget* kind : fenster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!kind->isWindow() && kind->isVisibleTo(&fenster)) belegt |= kind->geometry();
    if (belegt.isEmpty()) return fenster.size();
    const QSize bis(belegt.right() + 1 + rand, belegt.bottom() + 1 + rand);
    return bis.expandedTo(fenster.minimumSize()).boundedTo(fenster.size());
}

bool rahmengeändert(const QWidget& fenster, QSize zusatz) {
    return fenster.frameGeometry().size() - fenster.geometry().size() != zusatz;
}

} // namespace verdanto::ui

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

// The free areas of the screens; where one meets the window's reference area, widened by it and by
// the room of a frame around it.
std::vector<QRect> flächen(const QWidget& fenster, QSize rahmenzusatz) {
    QRect bezug = fenster.property(bezugsflächeneigenschaft).toRect();
    if (bezug.isValid())
        bezug.adjust(-rahmenzusatz.width(), -rahmenzusatz.height(), rahmenzusatz.width(),
                     rahmenzusatz.height());
    std::vector<QRect> ergebnis;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect r = s->availableGeometry();
        ergebnis.push_back(bezug.isValid() && r.intersects(bezug) ? r.united(bezug) : r);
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

#include "platform/druck/bildschirmflaeche.h"

#include "platform/druck/seitenmaler.h"

#include <QPainter>

#include <cmath>

namespace verdanto {

std::vector<const Seite*> Bildschirmflaeche::alleseiten() const {
    std::vector<const Seite*> seiten;
    for (const auto& d : dokumente()) {
        for (const auto& s : d.seiten)
            seiten.push_back(&s);
    }
    return seiten;
}

QImage Bildschirmflaeche::seitenbild(std::size_t index, double punktejezoll) const {
    const auto seiten = alleseiten();
    if (index >= seiten.size() || !std::isfinite(punktejezoll) || punktejezoll < 10 || punktejezoll > 1200)
        return {};
    const Seite& seite = *seiten[index];
    const QSize groesse(static_cast<int>(std::lround(seite.papierbreite() / twipsjezoll * punktejezoll)),
                        static_cast<int>(std::lround(seite.papierhoehe() / twipsjezoll * punktejezoll)));
    QImage bild(groesse, QImage::Format_RGB32);
    const int punktejemeter = static_cast<int>(std::lround(punktejezoll / 0.0254));
    bild.setDotsPerMeterX(punktejemeter);
    bild.setDotsPerMeterY(punktejemeter);
    bild.fill(Qt::white);
    schriftenanmelden(schriften());
    QPainter maler(&bild);
    seitemalen(maler, seite, punktejezoll, punktejezoll);
    return bild;
}

} // namespace verdanto

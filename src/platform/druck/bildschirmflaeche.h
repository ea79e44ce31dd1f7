#pragma once
// Drawing surface of the preview: keeps every page a report draws and paints them on screen.

#include "basis/zeichenflaecheaufzeichnung.h"

#include <QImage>

#include <vector>

namespace verdanto {

class Bildschirmflaeche : public Aufzeichnungsflaeche {
public:
    using Aufzeichnungsflaeche::Aufzeichnungsflaeche;

    // All pages of all documents drawn since the last clearing, in order.
    std::vector<const Seite*> alleseiten() const;
    // A page on white paper at the given pixels per inch; a null image for a page that does not exist.
    QImage seitenbild(std::size_t index, double punktejezoll) const;
};

} // namespace verdanto

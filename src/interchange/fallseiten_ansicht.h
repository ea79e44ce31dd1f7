#pragma once
// What the case import and export pages lay out alike: labels and buttons placed in twips, the
// white boxed label of the year, user area and layer, the progress label of a run, and the
// three-column grid that shows the layout of the file.

#include "basis/dienste.h"
#include "dialog/tablett_fenster.h"

#include <array>
#include <string>
#include <vector>

namespace verdanto::fallseiten {

inline void beschriften(ui::Bezeichnung& z, const std::string& text, int oben, int links, int breite,
                        int höhe, double größe = 12) {
    z.beschriftungsetzen(text);
    z.schriftgrößesetzen(größe);
    z.lagesetzen(links, oben, breite, höhe);
    z.sichtbarsetzen(true);
}

inline void knopfsetzen(ui::Befehlsknopf& k, const std::string& text, int oben, int links, int breite,
                        int höhe, double größe = 12, bool fett = false) {
    k.beschriftungsetzen(text);
    k.schriftgrößesetzen(größe);
    k.fettsetzen(fett);
    k.lagesetzen(links, oben, breite, höhe);
    k.sichtbarsetzen(true);
}

// The year, user area and layer the run reads or writes: a white box with a frame.
inline void ebenenzeilesetzen(ui::Bezeichnung& z, const std::string& text, int oben, int links, int breite,
                              int höhe) {
    beschriften(z, text, oben, links, breite, höhe);
    z.durchsichtigsetzen(false);
    z.hintergrundfarbesetzen(rgbfarbe(255, 255, 255));
    z.setFrameShape(QFrame::Box);
}

// The progress label: each text shown at once, while the run goes on.
inline void fortschrittzeigen(ui::Bezeichnung& zeile, const std::string& text) {
    zeile.beschriftungsetzen(text);
    zeile.repaint();
}

// The layout grid, hidden: three columns of a tenth and twice nine twentieths of the width, the
// head rows fixed in `festfarbe`, the texts of `zellen` [row][column].
inline void aufbaugitterfüllen(ui::Gitter& g, const std::vector<std::array<std::string, 3>>& zellen,
                               int festzeilen, int links, int oben, int breite, int höhe,
                               Farbwert festfarbe) {
    g.sichtbarsetzen(false);
    g.leeren();
    g.lagesetzen(links, oben, breite, höhe);
    g.zeilensetzen(static_cast<int>(zellen.size()));
    g.spaltensetzen(3);
    g.festzeilensetzen(festzeilen);
    g.festspaltensetzen(0);
    g.balkensetzen(ui::Gitterbalken::senkrecht); // the three columns fill the width
    g.spaltenbreitesetzen(0, breite / 10);
    g.spaltenbreitesetzen(1, breite * 45 / 100);
    g.spaltenbreitesetzen(2, breite * 45 / 100);
    g.festhintergrundsetzen(festfarbe);
    g.spaltenausrichtungsetzen(0, ui::Ausrichtung::links);
    for (int zeile = 0; zeile < static_cast<int>(zellen.size()); ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte)
            g.textsetzen(zeile, spalte,
                         zellen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)]);
}

} // namespace verdanto::fallseiten

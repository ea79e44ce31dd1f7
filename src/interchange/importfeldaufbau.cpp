/*
 * Turns a record layout into ready text cells, so the page only has to show them. The row count is
 * settled first from the layout's fields, then the file rows and the field rows are filled. Cells
 * that get no text stay empty strings.
 */
#include "interchange/importfeldaufbau.h"

namespace verdanto {

namespace {

// The newer display numbers two places beyond its fields.
int leerefelder(const Importlayout& layout) {
    // The layout is recognised by its address, so a copy of the newer layout gets no extra rows.
    return &layout == &hislayout2007() ? 2 : 0;
}

} // namespace

Importaufbau importaufbaubilden(const Importlayout& layout) {
    Importaufbau a;
    const auto felder = layout.felder.size() + static_cast<std::size_t>(leerefelder(layout));
    a.zellen.resize(Importaufbau::festezeilen + felder);
    a.zellen[0] = {"", "Dateivorspann", "Kein Vorspann"};
    a.zellen[1] = {"", "Trennzeichen für Datenfelder", "; (Semikolon)"};
    a.zellen[2] = {"", "Trennzeichen für Datensätze", "chr$(13) (Zeilenvorschub)"};
    for (int zeile = Importaufbau::festezeilen; zeile < a.zeilen(); ++zeile) {
        auto& z = a.zellen[static_cast<std::size_t>(zeile)];
        // Row 3 holds field 0 and shows "1"; with 87 fields the last row, 91, shows "89" and no
        // texts.
        z[0] = std::to_string(zeile - 2);
        const auto feld = static_cast<std::size_t>(zeile - Importaufbau::festezeilen);
        if (feld < layout.felder.size()) {
            z[1] = layout.felder[feld].bezeichnung;
            z[2] = layout.felder[feld].beschreibung;
        }
    }
    return a;
}

} // namespace verdanto

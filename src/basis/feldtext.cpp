#include "basis/feldtext.h"

#include "basis/texteinpassen.h"
#include "basis/textfeld.h"

namespace verdanto {

namespace {

constexpr double kleinsteranteil = 0.7;

} // namespace

bool passtinsfeld(Zeichenflaeche& f, double breite, std::string_view text) {
    const double größe = f.fontsize();
    f.fontsize(größe * kleinsteranteil);
    const bool passt = f.textwidth(trimmen(text)) <= breite;
    f.fontsize(größe);
    return passt;
}

void feldtextdrucken(Zeichenflaeche& f, double links, double rechts, std::string_view text, bool zeilenende) {
    const double größe = f.fontsize();
    const Textmessung messen = [&f](std::string_view t, double punkte) {
        f.fontsize(punkte);
        return f.textwidth(t);
    };
    const Einpassung e = texteinpassen(text, rechts - links, größe, größe * kleinsteranteil, messen);
    f.fontsize(e.größe);
    f.currentx(links);
    f.textdrucken(e.text);
    // The line keeps the height of the box's own font, so the rows below stand where they stood.
    f.fontsize(größe);
    if (zeilenende) f.zeilenende();
}

std::vector<std::string> feldzeilen(const Zeichenflaeche& f, std::string_view text, double breite) {
    // Measured in the current font: the size the text is printed in.
    const Textmessung messen = [&f](std::string_view t, double) { return f.textwidth(t); };
    return textumbrechen(text, breite, f.fontsize(), messen);
}

std::vector<std::string> papierzeilen(const Zeichenflaeche& f, std::string_view zeile, double breite) {
    if (f.textwidth(zeile) <= breite) return {std::string(zeile)};
    std::vector<std::string> teile = feldzeilen(f, zeile, breite);
    if (teile.empty()) teile.emplace_back();
    return teile;
}

} // namespace verdanto

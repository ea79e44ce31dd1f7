#pragma once
// What the window tests of the dialog pages' printouts read: the preview a print button opened, its
// recorded pages, and the same document written as a PDF (its text, and its pages kept as pictures
// next to it for looking at them).

#include "../platform/druck/druckpruefung.h"

#include "app/programm_fenster.h"
#include "platform/druck/bildschirmflaeche.h"
#include "platform/druck/vorschauansicht.h"
#include "reports/preview/druckvorschau_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"

#include <stdexcept>
#include <string>

namespace verdanto::test {

inline Druckvorschau& offenevorschau(Programm& p) {
    Druckvorschau* v = p.vorschau().vorschau();
    if (!v) throw std::runtime_error("keine Vorschau offen");
    return *v;
}

inline const Aufzeichnungsflaeche& vorschaublatt(Programm& p) {
    return offenevorschau(p).ansicht().blatt();
}

// The open preview's document as `name` (a PDF) with pictures of its first `seiten` pages; its text.
inline std::string vorschaupdf(Programm& p, const std::string& name, int seiten = 1) {
    const std::string pdf = druckpruefung::ausgabepfad(name);
    if (!offenevorschau(p).ansicht().pdfspeichern(pdf)) return "(kein PDF)";
    for (int s = 1; s <= seiten; ++s)
        druckpruefung::pdfbild(pdf, s, 70);
    return druckpruefung::pdftext(pdf);
}

// The first text run at `x` whose text, trimmed, is `text` (a right-aligned field).
inline std::optional<Textlauf> feldfinden(const Aufzeichnungsflaeche& f, const std::string& text, double x) {
    for (const Textlauf& t : f.texte()) {
        const auto anfang = t.text.find_first_not_of(' ');
        if (anfang != std::string::npos && t.text.substr(anfang) == text && t.x == x) return t;
    }
    return std::nullopt;
}

} // namespace verdanto::test

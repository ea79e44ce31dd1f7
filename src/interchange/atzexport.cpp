#include "interchange/atzexport.h"

#include "basis/textfeld.h"
#include "interchange/exporttext.h"

namespace verdanto {

namespace {

// The last sheet column that reaches the file; column 14 never does.
constexpr int letzteexportspalte = 13;
// From this sheet row on the texts of columns 0 and 1 keep their blanks (the indented lines).
constexpr int ersteeingerücktezeile = 20;
constexpr int letztekopfzeile = 7;

// The text of a cell as the export takes it: untrimmed in the heading rows and in the label columns
// of the indented rows, trimmed elsewhere. A column the sheet does not have (the sheet under the law
// has ten) is an empty cell, so its lines keep the cells of the tariff sheet's lines.
std::string atzzelle(const Atzblatt& b, int zeile, int spalte) {
    if (spalte >= b.spalten || spalte >= atzblattspalten) return {};
    const std::string& text = b.text(zeile, spalte);
    const bool ungetrimmt = zeile <= letztekopfzeile || (zeile >= ersteeingerücktezeile && spalte <= 1);
    return exportdatentext(ungetrimmt ? text : getrimmt(text));
}

std::string kopfzeile(const Atzblatt& b, int zeile, const std::string& fallname) {
    const auto t = [&b, zeile](int k) { return atzzelle(b, zeile, k); };
    switch (zeile) {
    case 0:
        return ";" + fallname + ";" + t(3) + ";";
    case 2:
        return ";" + t(1) + ";;" + t(3) + ";;;;" + t(7) + ";";
    case 3:
        return ";" + t(1) + ";;" + t(3) + ";" + t(4) + ";" + t(5) + ";;" + t(7) + ";;;;" + t(11);
    case 4:
        return ";" + t(1) + ";;" + t(3) + ";" + t(4) + ";" + t(5) + ";;" + t(7) + ";" + t(8) + ";;;" + t(11) +
               ";" + t(12);
    default: {
        std::string s = ";" + t(1) + ";;";
        for (int k = 3; k <= letzteexportspalte; ++k)
            s += t(k) + ";";
        return s;
    }
    }
}

std::string rechenzeile(const Atzblatt& b, int zeile) {
    std::string s;
    for (int k = 0; k <= letzteexportspalte; ++k) {
        // Column 2 of the indented rows stays empty (the label runs across it on the sheet).
        if (k == 2 && zeile >= ersteeingerücktezeile) {
            s += ";";
            continue;
        }
        s += atzzelle(b, zeile, k) + ";";
    }
    return s;
}

} // namespace

std::string atzexporttext(const Atzexport& d) {
    std::string text = exportdatentext(d.titel);
    text += exportzeilenende;
    text += exportzeilenende;
    const bool kurz = zeichenzahl(d.fallname) < static_cast<std::size_t>(atzexportfallnamenbreite);
    const std::string fallname =
        exportdatentext(kurz ? zeichenfeld(d.fallname, atzexportfallnamenbreite) : d.fallname);
    const auto zeile = [&text](const std::string& inhalt) {
        text += inhalt;
        text += exportzeilenende;
    };
    // Row 1 is the sheet's spacer row.
    zeile(kopfzeile(d.blatt, 0, fallname));
    for (int r = 2; r <= letztekopfzeile; ++r)
        zeile(kopfzeile(d.blatt, r, fallname));
    for (int r = letztekopfzeile + 1; r < atzblattzeilen; ++r)
        zeile(rechenzeile(d.blatt, r));
    return text;
}

} // namespace verdanto

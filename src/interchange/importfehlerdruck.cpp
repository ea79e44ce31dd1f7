#include "interchange/importfehlerdruck.h"

#include <string_view>

namespace verdanto {

namespace {

constexpr double rand = 567; // twips: one centimetre on every edge

std::string_view ohnezeilenende(std::string_view zeile) {
    while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == '\n'))
        zeile.remove_suffix(1);
    return zeile;
}

// The pieces of a line that each fit `breite`: broken at the last blank that fits, or where the
// width ends when a word alone is wider.
std::vector<std::string_view> umbrechen(const Zeichenflaeche& f, std::string_view zeile, double breite) {
    std::vector<std::string_view> teile;
    while (f.textwidth(zeile) > breite) {
        std::size_t passt = 1;
        while (passt < zeile.size() && f.textwidth(zeile.substr(0, passt + 1)) <= breite)
            ++passt;
        const std::size_t blank = zeile.substr(0, passt + 1).rfind(' ');
        const std::size_t ende = blank != std::string_view::npos && blank > 0 ? blank : passt;
        teile.push_back(zeile.substr(0, ende));
        zeile.remove_prefix(ende);
        while (!zeile.empty() && zeile.front() == ' ')
            zeile.remove_prefix(1);
    }
    teile.push_back(zeile);
    return teile;
}

void importfehlerdrucken(Zeichenflaeche& f, const std::vector<std::string>& korrekturen) {
    f.scalemode(Masseinheit::twip);
    f.fontname("Arial");
    f.fontsize(12);
    f.fontbold(true);
    f.currenty(rand);
    f.currentx(rand);
    f.zeiledrucken(importfehlertitel);
    f.fontsize(10);
    f.fontbold(false);
    f.currenty(f.currenty() + f.textheight("") / 2);
    const double breite = f.seitenbreite() - 2 * rand;
    const double unten = f.seitenhoehe() - rand;
    for (const std::string& zeile : korrekturen) {
        for (std::string_view teil : umbrechen(f, ohnezeilenende(zeile), breite)) {
            if (f.currenty() + f.textheight(teil) > unten) {
                f.neueseite();
                f.currenty(rand);
            }
            f.currentx(rand);
            f.zeiledrucken(teil);
        }
    }
    f.dokumentbeenden();
}

} // namespace

std::string importfehlertext(const std::vector<std::string>& korrekturen) {
    std::string text;
    for (const std::string& zeile : korrekturen) {
        if (!text.empty()) text += '\n';
        text += ohnezeilenende(zeile);
    }
    return text;
}

Bericht importfehlerbericht(std::vector<std::string> korrekturen) {
    return [k = std::move(korrekturen)](Zeichenflaeche& f) { importfehlerdrucken(f, k); };
}

} // namespace verdanto

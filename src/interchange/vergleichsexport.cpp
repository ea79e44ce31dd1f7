#include "interchange/vergleichsexport.h"

#include "basis/textfeld.h"
#include "interchange/exporttext.h"

namespace verdanto {

namespace {

constexpr int erstezeile = 4; // the file line the layout starts on

class Vergleichsexportschreiber {
public:
    explicit Vergleichsexportschreiber(const Vergleichstabelle& t) : t_(t) {}

    void zeile(const std::string& inhalt = {}) {
        text_ += inhalt;
        text_ += exportzeilenende;
        ++zeile_;
    }
    // The label and the A and B values of a block's grid row, trimmed.
    std::string zellen(int rasterzeile, int erstespalte) const {
        std::string s;
        for (int k = 0; k < 3; ++k)
            s += exportdatentext(getrimmt(t_.text(rasterzeile, erstespalte + k))) + ";";
        return s;
    }
    // The cells, then column D as B minus C of this very line.
    void betragszeile(int rasterzeile, int erstespalte) {
        const std::string n = std::to_string(zeile_);
        zeile(zellen(rasterzeile, erstespalte) + "=B" + n + "-C" + n + ";");
    }
    std::string text() && { return std::move(text_); }

private:
    const Vergleichstabelle& t_;
    std::string text_;
    int zeile_ = erstezeile;
};

} // namespace

std::string vergleichsexporttext(const Vergleichsexport& d) {
    const Vergleichstabelle& t = d.tabelle;
    const auto& wahl = d.auswahltexte;
    const auto auswahl = [&wahl](int k) { return exportdatentext(wahl[static_cast<std::size_t>(k)]); };
    Vergleichsexportschreiber s(t);
    s.zeile();
    // The heading cells of row 0 stand as the page shows them: the view keeps its leading blank.
    s.zeile(exportdatentext(t.text(0, obenbeschriftung)));
    s.zeile("G E H A L T S V E R G L E I C H   aus " + exportdatentext(t.text(0, untenbeschriftung)));
    s.zeile();
    s.zeile(";" + auswahl(0) + ";" + auswahl(3) + ";Differenz");
    s.zeile(";" + auswahl(1) + ";" + auswahl(4));
    s.zeile(";" + auswahl(2) + ";" + auswahl(5));
    s.zeile();
    // The settings carry no formula, numbers or not.
    for (int r = 1; r <= 6; ++r)
        s.zeile(s.zellen(r, obenbeschriftung));
    for (int r = 1; r <= 10; ++r)
        s.zeile(s.zellen(r, untenbeschriftung));
    s.zeile();
    for (int r = 8; r <= 20; ++r)
        s.betragszeile(r, obenbeschriftung);
    s.zeile();
    // Row 25 is empty on the page and still gets its formula.
    for (int r = 22; r < vergleichszeilen; ++r)
        s.betragszeile(r, obenbeschriftung);
    s.zeile();
    for (int r = 12; r < vergleichszeilen; ++r)
        s.betragszeile(r, untenbeschriftung);
    return std::move(s).text();
}

} // namespace verdanto

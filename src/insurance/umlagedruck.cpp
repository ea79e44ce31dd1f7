#include "insurance/umlagedruck.h"

#include "basis/datum.h"
#include "basis/textfeld.h"

namespace verdanto {

namespace {

constexpr double links = 1000;
constexpr double überschrift = 4000;
constexpr double keinepflicht = 4400;
constexpr double spaltebasis = 3500;
constexpr double spaltesatz = 6000;
constexpr double spaltebetrag = 8500;
constexpr double kopfbetrag = 8200;
constexpr double datumsspalte = 8000;
constexpr std::size_t zellenbreite = 10; // characters of Courier New

void leerzeilen(Zeichenflaeche& f, int anzahl) {
    for (int i = 0; i < anzahl; ++i)
        f.zeiledrucken("");
}

void zeileab(Zeichenflaeche& f, double x, const std::string& text) {
    f.currentx(x);
    f.zeiledrucken(text);
}

// A cell right-aligned in a field of `breite` characters that starts at x. A longer text keeps every
// character: it reaches further left instead of losing its leading digits.
void zelledrucken(Zeichenflaeche& f, double x, const std::string& text, std::size_t breite) {
    if (text.size() <= breite) {
        f.currentx(x);
        f.textdrucken(std::string(breite - text.size(), ' ') + text);
        return;
    }
    const double zeichen = f.textwidth("0");
    f.currentx(x - zeichen * static_cast<double>(text.size() - breite));
    f.textdrucken(text);
}

// Month label of row r at a character column of Arial: numbers with the blank of their sign.
void monatsmarkedrucken(Zeichenflaeche& f, int r, int jahr) {
    if (r == 0) {
        f.spaltesetzen(15);
        f.textdrucken("Monat");
    } else if (r <= 12) {
        f.spaltesetzen(18);
        f.textdrucken(" " + std::to_string(r));
    } else {
        f.spaltesetzen(17);
        f.textdrucken(" " + std::to_string(jahr));
    }
}

// The rows of one levy table; false after the notice of a case without the levy (the block ends).
bool tabellenzeiledrucken(Zeichenflaeche& f, const Umlagetabelle& t, int r, int jahr, bool u2) {
    f.fontname("Arial");
    if (r == 1 || r == 13) zeileab(f, links, std::string(67, '_'));
    monatsmarkedrucken(f, r, jahr);
    if (!t.pflichtig) {
        f.zeiledrucken("");
        f.fontname("Arial");
        zeileab(f, keinepflicht, "Es besteht keine Umlagepflicht");
        f.zeiledrucken("");
        return false;
    }
    f.fontname("Courier New");
    const auto& zeile = t.zellen[static_cast<std::size_t>(r)];
    // The header of the U2 block stands one character further right, as on the forms in use.
    zelledrucken(f, spaltebasis, r == 0 ? zeile[0] : std::string(trimmen(zeile[0])),
                 r == 0 && u2 ? zellenbreite + 1 : zellenbreite);
    zelledrucken(f, spaltesatz, std::string(trimmen(zeile[1])), zellenbreite);
    if (r == 0) {
        f.currentx(kopfbetrag);
        f.textdrucken(zeile[2]);
    } else {
        zelledrucken(f, spaltebetrag, std::string(trimmen(zeile[2])), zellenbreite);
    }
    f.zeiledrucken("");
    return true;
}

void tabelledrucken(Zeichenflaeche& f, const Umlagetabelle& t, const char* titel, int jahr, bool u2) {
    f.fontname("Arial");
    f.fontbold(true);
    zeileab(f, überschrift, titel);
    f.fontbold(false);
    for (int r = 0; r < Umlagetabelle::zeilen; ++r)
        if (!tabellenzeiledrucken(f, t, r, jahr, u2)) break;
}

} // namespace

Umlagedruck umlagedruckbilden(const Umlageübersicht& übersicht, const std::string& dienstherr,
                              const std::string& abrechnungsstelle, const std::string& vorgabedatum,
                              std::chrono::year_month_day heute, const std::string& fallname,
                              int arbeitsjahr) {
    const std::string datum(trimmen(vorgabedatum));
    return {übersicht,
            dienstherr,
            abrechnungsstelle,
            datum.empty() ? langesdatum(heute) : datum,
            std::string(trimmen(fallname)),
            arbeitsjahr};
}

void umlagedrucken(Zeichenflaeche& f, const Umlagedruck& d) {
    const Umlageübersicht& u = d.übersicht;
    f.scalemode(Masseinheit::twip);
    f.fontname("Arial");
    f.fontbold(false);
    f.fontsize(12);
    leerzeilen(f, 3);
    f.currentx(links);
    f.textdrucken(d.dienstherr);
    zeileab(f, datumsspalte, d.datum);
    zeileab(f, links, d.abrechnungsstelle);
    leerzeilen(f, 2);
    f.fontbold(true);
    zeileab(f, links, std::string(trimmen(u.titel)));
    zeileab(f, links, "für " + d.fallname);
    f.zeiledrucken("");
    f.fontbold(false);
    zeileab(f, links, std::string(trimmen(u.zuständigekasse)));
    leerzeilen(f, 3);
    tabelledrucken(f, u.tabellen[umlageu1], umlageüberschriftu1, d.arbeitsjahr, false);
    f.zeiledrucken("");
    tabelledrucken(f, u.tabellen[umlageu2], umlageüberschriftu2, d.arbeitsjahr, true);
    f.fontname("Arial");
    leerzeilen(f, 2);
    zeileab(f, links, "Sachlich und rechnerisch richtig: " + std::string(23, ' ') + "Festgestellt:");
    leerzeilen(f, 2);
    zeileab(f, links, std::string(25, '_') + std::string(26, ' ') + std::string(27, '_'));
    leerzeilen(f, 2);
    f.fontsize(8);
    zeileab(f, links, umlagefußnote);
    f.dokumentbeenden();
}

} // namespace verdanto

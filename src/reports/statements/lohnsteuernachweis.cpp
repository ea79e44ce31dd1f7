#include "reports/statements/lohnsteuernachweis.h"

#include "basis/textfeld.h"
#include "reports/statements/nachweisrahmen.h"

#include <algorithm>

namespace verdanto {

namespace {

constexpr double linkerrand = 0.5;
constexpr double erstespalte = 3.0;
constexpr double rahmenabstand = 0.7;
constexpr double regelabstand = 0.03;
constexpr double unterrand = 0.4; // kept free at the bottom of a page
constexpr std::size_t pauschalspalte = 5;
constexpr std::array<double, 3> zusammenstellungsspalten{4.0, 6.0, 8.0};

double spalte(const Lohnsteuernachweis& n, std::size_t i) {
    return erstespalte + static_cast<double>(i) * n.spaltenschritt;
}
double rechtesende(const Lohnsteuernachweis& n) {
    return spalte(n, n.spaltenköpfe.empty() ? 0 : n.spaltenköpfe.size() - 1);
}

void schrift(Zeichenflaeche& f, double größe, bool fett) {
    f.fontsize(größe);
    f.fontbold(fett);
}

void zeileamrand(Zeichenflaeche& f, std::string_view text) {
    f.currentx(linkerrand);
    f.zeiledrucken(text);
}

// Gap, a black rule over the width of the table, gap.
void regel(Zeichenflaeche& f, const Lohnsteuernachweis& n) {
    const double y = f.currenty() + regelabstand;
    f.line(linkerrand, y, rechtesende(n), y, schwarz, Linienform::strecke);
    f.currentx(0);
    f.currenty(y + regelabstand);
}

// Head and column captions of a page; returns the top of the table frame.
double seitenkopfzeichnen(Zeichenflaeche& f, const Lohnsteuernachweis& n, int blatt, int blätter) {
    f.currentx(0);
    f.currenty(0);
    schrift(f, 12, true);
    linksdrucken(f, linkerrand, rechtstrimmen(n.dienstherr));
    if (!istleer(n.vorgabedatum)) rechtsdrucken(f, rechtesende(n), trimmen(n.vorgabedatum));
    f.zeilenende();
    zeileamrand(f, rechtstrimmen(n.abrechnungsstelle));
    if (!istleer(n.steuernummer)) zeileamrand(f, "Steuer-Nr. " + std::string(rechtstrimmen(n.steuernummer)));
    f.zeilenende();
    linksdrucken(f, linkerrand, n.titel);
    if (blätter > 1) rechtsdrucken(f, rechtesende(n), "Blatt " + std::to_string(blatt));
    f.zeilenende();
    schrift(f, 12, n.untertitelfett);
    zeileamrand(f, n.untertitel);
    regel(f, n);
    const double oben = f.currenty();

    schrift(f, 12, false);
    f.zeilenende();
    linksdrucken(f, erstespalte, "Steuern auf das ENTGELT");
    if (!n.pauschalüberschrift.empty()) linksdrucken(f, spalte(n, pauschalspalte), n.pauschalüberschrift);
    rechtsdrucken(f, rechtesende(n) + 0.1, "Kindergeld");
    f.zeilenende();
    schrift(f, 10, false);
    f.zeilenende();
    linksdrucken(f, linkerrand, n.namenkopf);
    for (std::size_t i = 0; i < n.spaltenköpfe.size(); ++i)
        rechtsdrucken(f, spalte(n, i), n.spaltenköpfe[i]);
    f.zeilenende();
    for (std::size_t i = 0; i < n.spaltenköpfe.size(); ++i)
        rechtsdrucken(f, spalte(n, i), "Euro");
    f.zeilenende();
    regel(f, n);
    return oben;
}

void rahmenzeichnen(Zeichenflaeche& f, const Lohnsteuernachweis& n, double oben, double unten) {
    const double links = spalte(n, 0) - n.ersterrahmenabstand;
    const double mitte = spalte(n, pauschalspalte) - rahmenabstand;
    const double rechts = rechtesende(n) - rahmenabstand - 0.05;
    for (double x : {links, mitte, rechts})
        f.line(x, oben, x, unten, schwarz, Linienform::strecke);
    f.currentx(0);
    f.currenty(unten);
}

void betragszeile(Zeichenflaeche& f, const Lohnsteuernachweis& n, std::string_view name,
                  const std::vector<std::int64_t>& beträge) {
    linksdrucken(f, linkerrand, name);
    for (std::size_t i = 0; i < beträge.size() && i < n.spaltenköpfe.size(); ++i)
        betragdrucken(f, spalte(n, i), beträge[i], Eurozeichen::ohne);
    f.zeilenende();
}

void zusammenstellungszeilezeichnen(Zeichenflaeche& f, const Zusammenstellungszeile& z) {
    linksdrucken(f, linkerrand, z.text);
    for (std::size_t i = 0; i < z.beträge.size(); ++i)
        betragdrucken(f, zusammenstellungsspalten[i], z.beträge[i], Eurozeichen::ohne);
    f.zeilenende();
}

void zusammenstellungzeichnen(Zeichenflaeche& f, const Lohnsteuernachweis& n) {
    schrift(f, 10, true);
    f.zeilenende();
    f.zeilenende();
    schrift(f, 10, false);
    linksdrucken(f, linkerrand, "Zusammenstellung:");
    rechtsdrucken(f, zusammenstellungsspalten[0], "Steuerabzugsbeträge");
    rechtsdrucken(f, zusammenstellungsspalten[1], "AG-Pauschalsteuer");
    rechtsdrucken(f, zusammenstellungsspalten[2], "Quersumme");
    f.zeilenende();
    for (double x : zusammenstellungsspalten)
        rechtsdrucken(f, x, "Euro");
    f.zeilenende();
    regel(f, n);
    for (const Zusammenstellungszeile& z : n.zusammenstellung)
        zusammenstellungszeilezeichnen(f, z);
    regel(f, n);
    zusammenstellungszeilezeichnen(f, n.ergebnis);
    regel(f, n);
}

struct Masse {
    double zeile;   // one row of 10 pt
    double schluss; // the sum line, the frame's bottom and the summary
};

Masse masse(Zeichenflaeche& f, const Lohnsteuernachweis& n) {
    schrift(f, 10, false);
    const double zeile = f.textheight("");
    const double zeilen = 1 + 2 + 2 + static_cast<double>(n.zusammenstellung.size()) + 1;
    return {zeile, zeilen * zeile + 8 * regelabstand + 0.1};
}

// Where the rows begin below the head of a page (the same on every page).
double kopfhöhe(Zeichenflaeche& f, const Lohnsteuernachweis& n) {
    const auto höhe = [&f](double größe, bool fett) {
        schrift(f, größe, fett);
        return f.textheight("");
    };
    const double kopfzeilen = istleer(n.steuernummer) ? 4 : 5;
    return kopfzeilen * höhe(12, true) + höhe(12, n.untertitelfett) + 2 * höhe(12, false) +
           3 * höhe(10, false) + 4 * regelabstand;
}

} // namespace

Zusammenstellungszeile zusammenstellungszeile(std::string text, std::int64_t steuerabzug,
                                              std::int64_t pauschal) {
    return {std::move(text), {steuerabzug, pauschal, steuerabzug + pauschal}};
}

std::string pauschalüberschrift(int v) {
    if ((v >= 9 && v <= 11) || (v >= 17 && v <= 19)) return "Pauschalsteuern auf die VBL-Umlage";
    if (v == 20) return {};
    return "Pauschalsteuern auf die ZVK-Umlage";
}

void lohnsteuernachweiszeichnen(Zeichenflaeche& f, const Lohnsteuernachweis& n) {
    f.ausrichtung(Ausrichtung::querformat);
    nachweisrahmenbeginnen(f);
    const Masse m = masse(f, n);
    const auto plan = nachweisseitenplanen(n.zeilen.size(), kopfhöhe(f, n), f.seitenhoehe() - unterrand,
                                           m.zeile, m.schluss);
    const auto blätter = static_cast<int>(plan.size());
    std::size_t zeile = 0;
    for (std::size_t seite = 0; seite < plan.size(); ++seite) {
        if (seite > 0) f.neueseite();
        const double oben = seitenkopfzeichnen(f, n, static_cast<int>(seite + 1), blätter);
        schrift(f, 10, false);
        for (std::size_t i = 0; i < plan[seite]; ++i, ++zeile)
            betragszeile(f, n, n.zeilen[zeile].name, n.zeilen[zeile].beträge);
        regel(f, n);
        if (seite + 1 < plan.size()) {
            rahmenzeichnen(f, n, oben, f.currenty());
            continue;
        }
        schrift(f, 10, true);
        betragszeile(f, n, "Summe", n.summen);
        regel(f, n);
        rahmenzeichnen(f, n, oben, f.currenty());
        zusammenstellungzeichnen(f, n);
    }
}

} // namespace verdanto

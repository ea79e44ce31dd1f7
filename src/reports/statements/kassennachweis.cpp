#include "reports/statements/kassennachweis.h"

#include "reports/preview/insolvenzumlage.h"

namespace verdanto {

namespace {

constexpr const char* hinweis =
    "In dieser Aufstellung sind die AG-Anteile, die an die Arbeitnehmer als Zuschüsse "
    "zur Soz.Vers. ausgezahlt worden sind, nicht enthalten.";

void kopfdrucken(Nachweisblatt& b, const Kassennachweis& n, int blatt) {
    Zeichenflaeche& f = b.f;
    f.fontname("Arial");
    f.fontsize(10);
    f.fontbold(false);
    f.currentx(0);
    f.currenty(0);
    b.leerzeilen(1);
    const double oben = f.currenty();
    f.fontbold(true);
    b.text(b.tab(1), n.kopf.dienstherr);
    b.text(b.tab(15), n.kopf.datum);
    b.zeilenende();
    b.text(b.tab(1), n.kopf.abrechnungsstelle);
    b.text(b.tab(15), "Blatt " + std::to_string(blatt));
    b.zeilenende();
    b.leerzeilen(1);
    const double weiter = f.currenty();
    f.fontsize(12);
    f.currenty(oben);
    b.text(b.tab(3), "B E I T R A G S N A C H W E I S   " + gesperrtermonat(n.monatsindex) + "   " +
                         gesperrtesjahr(n.jahr));
    b.zeilenende();
    b.text(b.tab(3), n.kassenname);
    b.zeilenende();
    f.fontsize(10);
    f.fontbold(false);
    b.text(b.tab(3), hinweis);
    b.zeilenende();
    b.leerzeilen(1);
    if (f.currenty() < weiter) f.currenty(weiter);
    f.fontname("Arial Narrow");
    beitragstabellenkopfdrucken(b, false);
}

} // namespace

Kassennachweis kassennachweisbilden(Nachweiskopf kopf, const std::vector<Beitragsfall>& alle, int kasse,
                                    std::string kassenname, int monatsindex, int jahr, int insolvenzumlage) {
    Kassennachweis n{std::move(kopf), jahr, monatsindex, kasse, std::move(kassenname), insolvenzumlage, {}};
    for (const Beitragsfall& fall : alle)
        if (fall.werte.krankenkasse == kasse && fall.werte.vollzeitbrutto > 0) n.fälle.push_back(fall);
    return n;
}

void kassedrucken(Zeichenflaeche& f, const Kassennachweis& n) {
    f.ausrichtung(Ausrichtung::querformat);
    f.scalemode(Masseinheit::zoll);
    Nachweisblatt b(f, beitragstabulatoren(), 0.25, beitragstabulatoren()[17]);
    for (double x :
         {b.tab(2) + 0.9, b.tab(4) + 0.1, b.tab(7) + 0.1, b.tab(10) + 0.1, b.tab(12) + 0.1, b.tab(14) + 0.1})
        b.linien.push_back({x});
    b.kopf = [&b, &n](int blatt) { kopfdrucken(b, n, blatt); };
    b.beginnen();

    Spaltensummen summen{};
    Beitragsgruppen gruppen;
    for (const Beitragsfall& fall : n.fälle) {
        b.platzsichern(b.zeilenhöhe());
        gruppenhinzufügen(gruppen, fall.werte, n.jahr);
        b.text(b.tab(1), fall.name);
        const std::int64_t umlage =
            fall.insolvenzpflichtig ? insolvenzumlage(n.insolvenzumlage, fall.werte.insolvenzumlagebasis) : 0;
        beitragszellendrucken(b, fall.werte, n.jahr, umlage, true, summen);
    }
    b.platzsichern(summenblockzeilen * b.zeilenhöhe() + 0.4);
    summenzeiledrucken(b, summen);
    b.leerzeilen(1);
    b.strich();
    // Only the additional contributions of the group's own cases come off the "1000 =" amount.
    zusammenstellungdrucken(b, summen, gruppen, gruppen(1, 1) - gruppen.zusatz1000, n.insolvenzumlage, true);
    gesamtsummedrucken(b, summen);
    f.dokumentbeenden();
}

} // namespace verdanto

#include "reports/statements/lohnsteuernachweise.h"

#include "basis/cp1252.h"
#include "basis/dateifehler.h"
#include "basis/textfeld.h"
#include "reports/statements/nachweisrahmen.h"

namespace verdanto {

namespace {

constexpr const char* titelanfang = "L O H N S T E U E R   -   N A C H W E I S    ";
constexpr std::size_t namenlänge = 28;

Lohnsteuernachweis kopfübernehmen(const Lohnsteuerkopf& k) {
    Lohnsteuernachweis n;
    n.dienstherr = k.dienstherr;
    n.abrechnungsstelle = k.abrechnungsstelle;
    n.steuernummer = k.steuernummer;
    n.vorgabedatum = k.vorgabedatum;
    return n;
}

void addieren(std::vector<std::int64_t>& summen, const std::vector<std::int64_t>& beträge) {
    summen.resize(beträge.size());
    for (std::size_t i = 0; i < beträge.size(); ++i)
        summen[i] += beträge[i];
}

// Columns of the month statement: wage tax, surcharge, church tax ev / rk / ak on the pay, then the
// same five flat-rate taxes on the levy, child benefit.
std::vector<std::int64_t> monatsspalten(const Lohnsteuermonat& m) {
    const auto kirche = kirchensteuerjekonfession(m.kirchensteuer, m.bekenntnis);
    const auto pauschal = kirchensteuerjekonfession(m.pauschalkirchensteuer, m.bekenntnis);
    return {gelistetelohnsteuer(m), m.soli,         kirche[0],   kirche[1],   kirche[2],
            m.pauschallohnsteuer,   m.pauschalsoli, pauschal[0], pauschal[1], pauschal[2],
            gelisteteskindergeld(m)};
}

// Columns of the annual statement: taxable pay, wage tax, surcharge, the two church columns on the
// pay, flat wage tax and surcharge, the two flat church columns, child benefit.
std::vector<std::int64_t> jahresspalten(const Lohnsteuermonat& m) {
    const auto kirche = kirchensteuerteilen(m.kirchensteuer, m.bekenntnis);
    const auto pauschal = kirchensteuerteilen(m.pauschalkirchensteuer, m.bekenntnis);
    return {m.steuerpflichtig, gelistetelohnsteuer(m), m.soli,         kirche.erste,
            kirche.zweite,     m.pauschallohnsteuer,   m.pauschalsoli, pauschal.erste,
            pauschal.zweite,   gelisteteskindergeld(m)};
}

std::string großgeschrieben(std::string_view text) {
    return cp1252nachutf8(cp1252großschreiben(utf8nachcp1252(text)));
}

// Captions of the two church columns of the annual statement by the religion of the month shown.
std::array<const char*, 2> kirchenköpfe(int bekenntnis) {
    switch (bekenntnis) {
    case 0:
        return {"ev.KiStr.", "ev.KiStr."};
    case 1:
        return {"rk.KiStr.", "rk.KiStr."};
    case 2:
        return {"ak.KiStr.", "ak.KiStr."};
    case 3:
        return {"ev.KiStr.", "rk.KiStr."};
    case 4:
        return {"ev.KiStr.", "ak.KiStr."};
    case 5:
        return {"rk.KiStr.", "ak.KiStr."};
    default:
        return {"vd.KiStr.", "vd.KiStr."};
    }
}

// Summary labels of the two church rows; a religion that names no second church gives the second
// row the general label.
std::array<const char*, 2> kirchenzeilen(int bekenntnis) {
    constexpr const char* ev = "+ evang. Kirchensteuer";
    constexpr const char* rk = "+ röm.-kath. Kirchensteuer";
    constexpr const char* ak = "+ altkatholische Kirchensteuer";
    constexpr const char* allgemein = "+ Kirchensteuer";
    switch (bekenntnis) {
    case 0:
        return {ev, allgemein};
    case 1:
        return {rk, allgemein};
    case 2:
        return {ak, allgemein};
    case 3:
        return {ev, rk};
    case 4:
        return {ev, ak};
    case 5:
        return {rk, ak};
    default:
        return {allgemein, allgemein};
    }
}

} // namespace

std::optional<std::vector<Monatsnachweisfall>>
monatsnachweisfällelesen(const Jahresdateien& dateien, int monatsindex, int fallanzahl,
                         Neuberechnungsfortschritt& fortschritt) {
    std::vector<Monatsnachweisfall> fälle;
    if (monatsindex < 0 || monatsindex > 11) return fälle;
    const auto& monatsdatei = dateien.monatsdateien[static_cast<std::size_t>(monatsindex)];
    if (!monatsdatei) return fälle;
    for (int n = 1; n <= fallanzahl; ++n) {
        if (fortschritt.abgebrochen()) return std::nullopt;
        try {
            const Lohnsteuermonat monat = lohnsteuermonatlesen(satzholen<Monatssatz>(*monatsdatei, n));
            std::string name;
            if (gezahlt(monat)) {
                if (dateien.stammdatei) name = satzholen<Stammsatz>(*dateien.stammdatei, n).fallname.view();
                fälle.push_back({std::string(rechtstrimmen(zeichenkuerzen(name, namenlänge))), monat});
            }
            fortschritt.fortschritt(n, fallanzahl, name);
        } catch (const Dateifehler&) {
            // A record that cannot be read lists nothing.
            fortschritt.fortschritt(n, fallanzahl, {});
        }
    }
    return fälle;
}

Lohnsteuernachweis lstrnachweisbilden(const Lohnsteuerkopf& kopf,
                                      const std::vector<Monatsnachweisfall>& fälle, int monatsindex, int jahr,
                                      int dienstverhältnis) {
    Lohnsteuernachweis n = kopfübernehmen(kopf);
    n.titel = std::string(titelanfang) + "für den Monat   " + gesperrtermonat(monatsindex) + "   " +
              std::to_string(jahr);
    n.pauschalüberschrift = pauschalüberschrift(dienstverhältnis);
    n.namenkopf = "N A M E";
    n.spaltenköpfe = {"Lohnstr.", "Sol.Zus.", "ev.KStr.", "rk.KStr.", "ak KStr.",  "Lohnstr.",
                      "Sol.Zus.", "ev.KStr.", "rk.KStr.", "ak KStr.", "Kindergeld"};
    n.summen.assign(n.spaltenköpfe.size(), 0);
    for (const Monatsnachweisfall& f : fälle) {
        n.zeilen.push_back({f.name, monatsspalten(f.monat)});
        addieren(n.summen, n.zeilen.back().beträge);
    }
    // S1 .. S11 at [0] .. [10].
    const auto s = [&n](int i) { return n.summen[static_cast<std::size_t>(i - 1)]; };
    n.zusammenstellung = {
        zusammenstellungszeile("Lohnsteuer", s(1), s(6)),
        zusammenstellungszeile("./. Kindergeld", -s(11), 0),
        zusammenstellungszeile("= Zwischensumme", s(1) - s(11), s(6)),
        zusammenstellungszeile("+ Solidaritätszuschlag", s(2), s(7)),
        zusammenstellungszeile("+ Evang. Kirchensteuer", s(3), s(8)),
        zusammenstellungszeile("+ Röm.-kath. Kirchensteuer", s(4), s(9)),
        zusammenstellungszeile("+ Altkath. Kirchensteuer", s(5), s(10)),
    };
    n.ergebnis = zusammenstellungszeile("= Abzuliefernde Summe", s(1) - s(11) + s(2) + s(3) + s(4) + s(5),
                                        s(6) + s(7) + s(8) + s(9) + s(10));
    return n;
}

Lohnsteuernachweis jahreslohnsteuernachweisbilden(const Lohnsteuerkopf& kopf,
                                                  const std::array<Monatssatz, 12>& monate,
                                                  const Jahresnachweisstand& st) {
    Lohnsteuernachweis n = kopfübernehmen(kopf);
    n.titel = std::string(titelanfang) + jahrgesperrt(st.jahr) + "   für   " +
              großgeschrieben(trimmen(st.fallname));
    n.untertitel = std::string(st.jahresausgleich == 1 ? "ohne" : "mit") +
                   " Lohnsteuerjahresausgleich des Arbeitgebers im Dezember";
    n.untertitelfett = false;
    n.pauschalüberschrift = pauschalüberschrift(st.dienstverhältnis);
    n.namenkopf = "M o n a t";
    const auto köpfe = kirchenköpfe(st.bekenntnis);
    n.spaltenköpfe = {"Str.pfl.Entgelt", "Lohnstr.", "Sol.Zus.", köpfe[0], köpfe[1],
                      "Lohnstr.",        "Sol.Zus.", köpfe[0],   köpfe[1], "Kindergeld"};
    n.spaltenschritt = 0.9;
    n.ersterrahmenabstand = 1.0;
    n.summen.assign(n.spaltenköpfe.size(), 0);
    for (int m = 0; m < 12; ++m) {
        const Lohnsteuermonat monat = lohnsteuermonatlesen(monate[static_cast<std::size_t>(m)]);
        if (!gezahlt(monat)) continue;
        n.zeilen.push_back({monatsnamegross(m), jahresspalten(monat)});
        addieren(n.summen, n.zeilen.back().beträge);
    }
    // Totals T0 .. T4, T6 .. T9, T11 at [0] .. [9].
    const auto t = [&n](int i) {
        return n.summen[static_cast<std::size_t>(i <= 4 ? i : (i <= 9 ? i - 1 : 9))];
    };
    const auto zeilen = kirchenzeilen(st.bekenntnis);
    n.zusammenstellung = {
        zusammenstellungszeile("Lohnsteuer", t(1), t(6)),
        zusammenstellungszeile("./. Kindergeld", -t(11), 0),
        zusammenstellungszeile("= Zwischensumme", t(1) - t(11), t(6)),
        zusammenstellungszeile("+ Solidaritätszuschlag", t(2), t(7)),
        zusammenstellungszeile(zeilen[0], t(3), t(8)),
    };
    // The second church row whenever it holds something, so the summary adds up in a year whose
    // religion changed.
    const bool zweikirchen = st.bekenntnis >= 3 && st.bekenntnis <= 5;
    if (zweikirchen || t(4) != 0 || t(9) != 0)
        n.zusammenstellung.push_back(zusammenstellungszeile(zeilen[1], t(4), t(9)));
    n.ergebnis = zusammenstellungszeile("= Abzuliefernde Summe", t(1) - t(11) + t(2) + t(3) + t(4),
                                        t(6) + t(7) + t(8) + t(9));
    return n;
}

void lstrnachweisdrucken(Zeichenflaeche& f, const Lohnsteuernachweis& n) {
    lohnsteuernachweiszeichnen(f, n);
}

void jahreslohnsteuernachweis(Zeichenflaeche& f, const Lohnsteuernachweis& n) {
    lohnsteuernachweiszeichnen(f, n);
}

} // namespace verdanto

#include "reports/costs/kostenaufstellung.h"

#include "basis/textfeld.h"

#include <algorithm>

namespace verdanto {

namespace {

namespace sp = kostenspalte;
constexpr int zeilekostenstelle = 27;

void addieren(Kostenspalten& ziel, const Kostenspalten& werte) {
    for (std::size_t c = 2; c < ziel.size(); ++c)
        ziel[c] += werte[c];
}

} // namespace

Kostenbindung kostenbindung(const Arbeitsstand& stand) {
    return {stand.userpfad(), stand.arbeitsjahr, stand.arbeitsebene};
}

Kostenaufstellung::Kostenaufstellung(const Arbeitsstand& stand)
    : bindung_(kostenbindung(stand)), fallanzahl_(std::max(stand.fallanzahl, 1)), fallnamen_(stand.fallnamen),
      kostenstellenliste_(stand.kostenstellenliste) {
    fallnamen_.resize(static_cast<std::size_t>(fallanzahl_));
    buchungen_.assign(static_cast<std::size_t>(fallanzahl_) * 12, Buchung{});
}

void Kostenaufstellung::fälleladen(Jahresdateien& dateien, Kostenfortschritt& fortschritt) {
    buchungen_.assign(static_cast<std::size_t>(fallanzahl_) * 12, Buchung{});
    {
        const Jahresvorgang vorgang(dateien);
        Monatssatz satz; // a record of our own: the main window's working copy stays as it is
        for (int fall = 1; fall <= fallanzahl_; ++fall) {
            fortschritt.fortschritt("Personalfall", fallanzahl_ - fall + 1);
            for (int monat = 1; monat <= 12; ++monat) {
                satzholen(dateien.monat(monat), fall, satz);
                Buchung& b = buchungen_[static_cast<std::size_t>((fall - 1) * 12 + monat - 1)];
                b.spalten = kostenmonatbuchen(satz);
                b.kostenstelle = satz.auswahlelement(zeilekostenstelle);
            }
        }
    }
    fortschritt.beendet();
    ansicht_ = Kostenansicht::reihenfolge;
    akkumuliert_ = false;
    leerzeilenanzeigen_ = false;
    fälledarstellen();
}

Kostenspalten Kostenaufstellung::fallsumme(int fall) const {
    Kostenspalten jahr{};
    for (int monat = 1; monat <= 12; ++monat)
        addieren(jahr, monat_(fall, monat).spalten);
    return jahr;
}

void Kostenaufstellung::allefällesummieren() {
    monatswerte_ = {};
    spaltensummen_ = {};
    for (int fall = 1; fall <= fallanzahl_; ++fall)
        for (int monat = 1; monat <= 12; ++monat)
            addieren(monatswerte_[static_cast<std::size_t>(monat)], monat_(fall, monat).spalten);
    for (int monat = 1; monat <= 12; ++monat)
        addieren(spaltensummen_, monatswerte_[static_cast<std::size_t>(monat)]);
}

void Kostenaufstellung::einzelmonatemerken() {
    einzelmonate_ = monatswerte_;
}

// The month rows from the single months, or as running totals from January (December then equals
// the year).
void Kostenaufstellung::monatszeilenschreiben() {
    monatswerte_ = einzelmonate_;
    if (akkumuliert_)
        for (std::size_t m = 2; m <= 12; ++m)
            for (std::size_t c = 2; c < 16; ++c)
                monatswerte_[m][c] += monatswerte_[m - 1][c];
    for (int monat = 1; monat <= 12; ++monat)
        kostenmonatschreiben(raster_, monat, monatswerte_[static_cast<std::size_t>(monat)]);
}

void Kostenaufstellung::oberenteilanzeigen() {
    raster_.assign(kostenrasterzeile::panelzeilen, kostenleerzeile());
    monatszeilenschreiben();
    kostengesamtsummeschreiben(raster_, bindung_.arbeitsjahr, spaltensummen_);
    kostentitelschreiben(raster_);
}

void Kostenaufstellung::fälledarstellen() {
    allefällesummieren();
    einzelmonatemerken();
    oberenteilanzeigen();
    // Each case grows the grid by one row before it is written from row 22 on, so the list ends
    // with one empty row.
    std::size_t zeilenzähler = kostenrasterzeile::ersterFall - 1;
    for (int fall = 1; fall <= fallanzahl_; ++fall) {
        const Kostenspalten jahr = fallsumme(fall);
        if (jahr[sp::personalkosten] == 0 && !leerzeilenanzeigen_) continue;
        raster_.push_back(kostenleerzeile());
        raster_[++zeilenzähler] = kostenfallzeile(fall, fallnamen_[static_cast<std::size_t>(fall - 1)], jahr);
    }
}

void Kostenaufstellung::akkumulierenwählen(bool akkumuliert) {
    akkumuliert_ = akkumuliert;
    monatszeilenschreiben();
}

void Kostenaufstellung::leerzeilenwählen(bool anzeigen) {
    leerzeilenanzeigen_ = anzeigen;
    akkumuliert_ = false;
    ansicht_ = Kostenansicht::reihenfolge;
    fälledarstellen();
}

void Kostenaufstellung::reihenfolgewählen() {
    ansicht_ = Kostenansicht::reihenfolge;
    fälledarstellen();
}

// With "anzeigen" every case with a month in the cost centre; otherwise every case whose personnel
// cost there is not 0 (a negative correction included).
bool Kostenaufstellung::gruppenmitglied(const Gruppenfall& g) const {
    return leerzeilenanzeigen_ ? g.hatmonat : g.jahr[sp::personalkosten] != 0;
}

// Writes one group below `zeilenzähler`: the heading three rows down, one row per case, the sum row.
// The counter ends on the last case row, so the next heading leaves the sum row and one empty row.
void Kostenaufstellung::kostenstelledarstellen(int position, std::span<const Gruppenfall> fälle,
                                               int& zeilenzähler) {
    std::vector<const Gruppenfall*> mitglieder;
    for (const Gruppenfall& g : fälle)
        if (gruppenmitglied(g)) mitglieder.push_back(&g);
    if (mitglieder.empty()) return;
    Kostenspalten summen{};
    zeilenzähler += 3;
    raster_.resize(raster_.size() + mitglieder.size() + 3, kostenleerzeile());
    raster_[static_cast<std::size_t>(zeilenzähler)] =
        kostenüberschrift(zeilenzähler > 23, kostenstellenliste_[static_cast<std::size_t>(position)]);
    raster_[static_cast<std::size_t>(zeilenzähler)].kostenstelle = position;
    for (const Gruppenfall* g : mitglieder) {
        ++zeilenzähler;
        raster_[static_cast<std::size_t>(zeilenzähler)] =
            kostenfallzeile(g->fall, fallnamen_[static_cast<std::size_t>(g->fall - 1)], g->jahr);
        addieren(summen, g->jahr);
    }
    raster_[static_cast<std::size_t>(zeilenzähler + 1)] = kostensummenzeile(summen);
}

void Kostenaufstellung::kostenstellengruppieren(Kostenfortschritt& fortschritt) {
    ansicht_ = Kostenansicht::kostenstellen;
    leerzeilenanzeigen_ = false;
    allefällesummieren();
    einzelmonatemerken();
    oberenteilanzeigen();
    // One pass over the table: each case's year within each cost centre it had a month in, in the
    // order of the cases, counted per cost centre. Then they are laid out cost centre after cost
    // centre (the cases of each in their order) in one block, so that no list grows step by step.
    std::vector<std::pair<int, Gruppenfall>> fallgruppen;
    std::vector<std::pair<int, Gruppenfall>> alle;
    alle.reserve(static_cast<std::size_t>(fallanzahl_) * 2);
    std::array<std::size_t, kostenstellenanzahl + 1> anfang{}; // first of position p at anfang[p]
    for (int fall = 1; fall <= fallanzahl_; ++fall) {
        fallgruppen.clear();
        for (int monat = 1; monat <= 12; ++monat) {
            const Buchung& b = monat_(fall, monat);
            if (b.kostenstelle < 0 || b.kostenstelle >= kostenstellenanzahl) continue;
            auto it = std::find_if(fallgruppen.begin(), fallgruppen.end(),
                                   [&](const auto& p) { return p.first == b.kostenstelle; });
            if (it == fallgruppen.end())
                it = fallgruppen.insert(fallgruppen.end(), {b.kostenstelle, {fall, {}, true}});
            addieren(it->second.jahr, b.spalten);
        }
        for (const auto& paar : fallgruppen) {
            alle.push_back(paar);
            ++anfang[static_cast<std::size_t>(paar.first) + 1];
        }
    }
    for (std::size_t p = 1; p < anfang.size(); ++p)
        anfang[p] += anfang[p - 1];
    std::vector<Gruppenfall> gruppen(alle.size());
    auto nächste = anfang;
    for (const auto& [position, g] : alle)
        gruppen[nächste[static_cast<std::size_t>(position)]++] = g;
    int zeilenzähler = 18;
    for (std::size_t position = 0; position < kostenstellenanzahl; ++position) {
        fortschritt.fortschritt("Kostenstelle", kostenstellenanzahl - 1 - static_cast<int>(position));
        kostenstelledarstellen(static_cast<int>(position),
                               std::span<const Gruppenfall>(gruppen).subspan(
                                   anfang[position], anfang[position + 1] - anfang[position]),
                               zeilenzähler);
    }
    fortschritt.beendet();
}

void Kostenaufstellung::kostenstellewählen(int position) {
    if (position < 0 || position >= kostenstellenanzahl) return; // the list offers 0..120 only
    ansicht_ = Kostenansicht::einekostenstelle;
    kostenstellenwahl_ = position;
    akkumuliert_ = false;
    // The months in the cost centre only: their totals for the month panel, each case's year.
    monatswerte_ = {};
    spaltensummen_ = {};
    std::vector<Gruppenfall> fälle;
    for (int fall = 1; fall <= fallanzahl_; ++fall) {
        Gruppenfall g{fall, {}, false};
        for (int monat = 1; monat <= 12; ++monat) {
            const Buchung& b = monat_(fall, monat);
            if (b.kostenstelle != position) continue;
            g.hatmonat = true;
            addieren(g.jahr, b.spalten);
            addieren(monatswerte_[static_cast<std::size_t>(monat)], b.spalten);
        }
        if (g.hatmonat) {
            addieren(spaltensummen_, g.jahr);
            fälle.push_back(g);
        }
    }
    einzelmonatemerken();
    oberenteilanzeigen();
    int zeilenzähler = kostenrasterzeile::zweitertitel;
    kostenstelledarstellen(position, fälle, zeilenzähler);
}

std::string Kostenaufstellung::fenstertitel() const {
    if (ansicht_ != Kostenansicht::einekostenstelle) return "Monatsgehälter - Gesamtzusammenstellung ";
    if (kostenstellenwahl_ == 0) return "Monatsgehälter für Personalfälle Alle ohne Kostenstelle";
    return "Monatsgehälter für " + kostenstelleneinträge()[static_cast<std::size_t>(kostenstellenwahl_)];
}

std::vector<std::string> Kostenaufstellung::kostenstelleneinträge() const {
    std::vector<std::string> einträge(kostenstellenanzahl);
    einträge[0] =
        ansicht_ == Kostenansicht::einekostenstelle ? "Alle ohne Kostenstelle" : "Alle Kostenstellen";
    for (std::size_t k = 1; k < einträge.size(); ++k)
        einträge[k] = getrimmt(kostenstellenliste_[k]);
    return einträge;
}

int Kostenaufstellung::fallnummeranzeile(int zeile) const {
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= raster_.size()) return 0;
    const Kostenrasterzeile& z = raster_[static_cast<std::size_t>(zeile)];
    return z.art == Kostenzeilenart::fall ? z.fallnummer : 0;
}

} // namespace verdanto

#include "reports/batch/serienlauf.h"

#include "reports/preview/vorschaustarts.h"

#include <algorithm>

namespace verdanto {

namespace {

struct Druckartzeile {
    int druckart;
    Serienschritt schritt;
    int berichtscode;
    bool monateeinzeln;
};

constexpr auto fall = Serienschritt::fall;
constexpr auto monat = Serienschritt::monat;
constexpr auto blatt = Serienschritt::jahresblatt;

constexpr std::array<Druckartzeile, 14> druckarten{{
    {0, fall, 16, true},
    {1, fall, 11, true},
    {2, fall, 12, true},
    {16, fall, 22, true},
    {3, fall, 13, true},
    {4, blatt, 40, true},
    {6, blatt, 40, false},
    {8, blatt, 41, true},
    {10, blatt, 41, false},
    {12, monat, 16, true},
    {13, monat, 11, true},
    {14, monat, 12, true},
    {17, monat, 22, true},
    {15, monat, 13, true},
}};

constexpr int bescheinigung = 22;
constexpr int jahreseintrag = 13;
constexpr int jahresansichtindex = 12;

// The case and month shown before the batch are shown again however the run ends.
class Rückkehr {
public:
    explicit Rückkehr(Serienumgebung& u) : u_(u), fall_(u.fallnummer()), monat_(u.monatsindex()) {}
    ~Rückkehr() {
        try {
            if (u_.fallnummer() != fall_) u_.fallwählen(fall_);
            if (u_.monatsindex() != monat_) u_.monatwählen(monat_);
        } catch (...) {
            // The run's own fault is the one that is reported.
        }
    }
    Rückkehr(const Rückkehr&) = delete;
    Rückkehr& operator=(const Rückkehr&) = delete;

private:
    Serienumgebung& u_;
    int fall_;
    int monat_;
};

// A fresh surface's settings: what a report drawn alone starts with.
void grundzustandsetzen(Zeichenflaeche& f) {
    f.scalemode(Masseinheit::twip);
    const Schrift grund;
    f.fontname(grund.name);
    f.fontsize(grund.groesse);
    f.fontbold(grund.fett);
    f.fontitalic(grund.kursiv);
    f.fontunderline(grund.unterstrichen);
    f.forecolor(schwarz);
    f.fillcolor(schwarz);
    f.fillstyle(Fuellstil::leer);
    f.drawstyle(Linienstil::durchgezogen);
    f.drawwidth(1);
}

std::string postentext(const Serienposten& p) {
    switch (p.schritt) {
    case Serienschritt::monat:
        return p.nummer == jahreseintrag ? "Jahresgehalt" : "Monat " + std::to_string(p.nummer);
    case Serienschritt::fall:
    case Serienschritt::jahresblatt:
        break;
    }
    return "Fall " + std::to_string(p.nummer);
}

Ausrichtung startausrichtung(const std::string& starter) {
    const Vorschaustart* start = vorschaustartfinden(starter);
    return start ? start->ausrichtung : Ausrichtung::hochformat;
}

} // namespace

Serienplan serienplanen(int druckart, int anfang, int ende, int anfang1, int ende1, bool jahresansicht) {
    Serienplan plan;
    const auto zeile = std::find_if(druckarten.begin(), druckarten.end(),
                                    [druckart](const Druckartzeile& z) { return z.druckart == druckart; });
    if (zeile == druckarten.end()) return plan;
    const bool monate = zeile->schritt == Serienschritt::monat;
    const int von = monate ? std::max(anfang1, 1) : std::max(anfang, 1);
    const int bis = monate ? std::min(ende1, jahreseintrag) : ende;
    if (von > bis) return plan;
    if (zeile->berichtscode == bescheinigung && !monate && jahresansicht) {
        plan.jahresbescheinigunghinweis = true;
        return plan;
    }
    for (int n = von; n <= bis; ++n) {
        if (monate && n == jahreseintrag && zeile->berichtscode == bescheinigung) {
            plan.jahresbescheinigunghinweis = true;
            continue;
        }
        plan.posten.push_back({zeile->schritt, n, zeile->berichtscode, zeile->monateeinzeln});
    }
    return plan;
}

std::string serienstarter(int berichtscode) {
    const auto starts = vorschaustarts();
    const auto start = std::find_if(starts.begin(), starts.end(), [berichtscode](const Vorschaustart& s) {
        return s.berichtscode == berichtscode;
    });
    if (start != starts.end()) return std::string(start->starter);
    if (const Berichtscode* code = berichtscodefinden(berichtscode)) return std::string(code->bericht);
    return "Bericht " + std::to_string(berichtscode);
}

Bericht serienbericht(std::vector<Serienblatt> blätter) {
    return [blätter = std::move(blätter)](Zeichenflaeche& f) {
        for (std::size_t i = 0; i < blätter.size(); ++i) {
            if (i > 0) f.neueseite();
            grundzustandsetzen(f);
            f.ausrichtung(blätter[i].ausrichtung);
            blätter[i].bericht(f);
        }
    };
}

std::optional<Serienergebnis> serienlauf(const Serienplan& plan, bool jahresansicht, Serienumgebung& umgebung,
                                         const Berichtskatalog& katalog, Meldungen& meldungen,
                                         Neuberechnungsfortschritt& fortschritt) {
    if (plan.jahresbescheinigunghinweis)
        meldungen.meldung(std::string(jahresbescheinigungtext), Knoepfe::ok, Symbol::keins,
                          std::string(jahresbescheinigungtitel));
    if (plan.posten.empty()) return std::nullopt;
    // Every report of the batch must be there before anything is switched.
    for (const Serienposten& p : plan.posten) {
        const std::string starter = serienstarter(p.berichtscode);
        if (!katalog.finden(starter)) {
            umgebung.nichtverfügbar(starter);
            return std::nullopt;
        }
    }

    Rückkehr rückkehr(umgebung);
    std::vector<Serienblatt> blätter;
    std::string titel;
    const int gesamt = static_cast<int>(plan.posten.size());
    // The snapshots of a batch live together as long as its document.
    const auto speicher = std::make_shared<Speicherbereich>();
    for (int i = 0; i < gesamt; ++i) {
        const Serienposten& p = plan.posten[static_cast<std::size_t>(i)];
        fortschritt.fortschritt(i, gesamt, postentext(p));
        if (fortschritt.abgebrochen()) return std::nullopt;
        Startvorgaben vorgaben;
        vorgaben.speicher = speicher;
        switch (p.schritt) {
        case Serienschritt::fall:
            umgebung.fallwählen(p.nummer);
            // The case printouts of the annual sums carry the annual title.
            vorgaben.jahresgehaltserie = jahresansicht;
            break;
        case Serienschritt::monat:
            umgebung.monatwählen(p.nummer - 1);
            break;
        case Serienschritt::jahresblatt:
            vorgaben.fall = p.nummer;
            vorgaben.monateeinzeln = p.monateeinzeln;
            break;
        }
        const std::string starter = serienstarter(p.berichtscode);
        auto auftrag = (*katalog.finden(starter))(vorgaben);
        // A printout that refuses its case or month has told the user why; the others still go.
        if (!auftrag) continue;
        if (titel.empty()) titel = auftrag->titel;
        blätter.push_back({std::move(auftrag->bericht), startausrichtung(starter)});
    }
    fortschritt.fortschritt(gesamt, gesamt, {});
    if (blätter.empty()) return std::nullopt;
    Serienergebnis ergebnis;
    ergebnis.starter = serienstarter(plan.posten.front().berichtscode);
    ergebnis.auftrag.titel = "Seriendruck – " + titel;
    ergebnis.auftrag.bericht = serienbericht(std::move(blätter));
    return ergebnis;
}

} // namespace verdanto

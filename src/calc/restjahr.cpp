// The rest-of-year recalculation: the current month projected onto every later month of the year.

#include "calc/fortschreibung.h"

#include "calc/eingabevorstand.h"
#include "calc/monatszyklus.h"
#include "calc/sonderzahlungen.h"
#include "calc/stufe.h"
#include "calc/zeilentexte.h"

#include <array>

namespace verdanto {

namespace {

// What the projection changes in the working arrays and gives back to the current month at the end.
struct Projektionsstart {
    int monatsindex = 0;
    std::int16_t stufe = 0;         // line 7
    std::int16_t stellenzulage = 0; // line 9
    std::string stufendatum;
    std::array<std::int32_t, 6> beträge{}; // computed values of the lines in gemerktezeilen
    std::int32_t tagebasis = 0, tagebezahlt = 0;
};

constexpr std::array<int, 6> gemerktezeilen{9, 15, 16, 17, 18, 19};

Projektionsstart projektionsstartmerken(Monatslauf& lauf) {
    Projektionsstart s;
    s.monatsindex = lauf.monatsindex();
    s.stufe = lauf.wahl(7);
    s.stellenzulage = lauf.wahl(9);
    s.stufendatum = lauf.rechnung().stufendatum;
    for (std::size_t i = 0; i < gemerktezeilen.size(); ++i)
        s.beträge[i] = lauf.zw(gemerktezeilen[i]);
    s.tagebasis = lauf.zw(2);
    s.tagebezahlt = lauf.zw(3);
    return s;
}

bool beamtenstufe(Monatslauf& lauf) {
    return lauf.dienstverhältnis() >= 0 && lauf.dienstverhältnis() <= 9;
}

// Leaves the run marked as finished whatever happens inside it.
struct Restjahrlauf {
    Rechenschalter& schalter;
    explicit Restjahrlauf(Rechenschalter& s) : schalter(s) { schalter.restjahrläuft = true; }
    ~Restjahrlauf() { schalter.restjahrläuft = false; }
    Restjahrlauf(const Restjahrlauf&) = delete;
    Restjahrlauf& operator=(const Restjahrlauf&) = delete;
};

void folgemonatprojizieren(Monatslauf& lauf, Fortschrittsanzeige& anzeige) {
    Monatsrechnung& m = lauf.rechnung();
    while (true) {
        ++lauf.wahl(20);
        const int seitencode = lauf.stand.schalter.seitencode;
        if (seitencode >= 94 && seitencode <= 98)
            anzeige.fortschrittzeigen(restjahrfortschritt(
                lauf.zustand.stand.fallnummer, lauf.zustand.stand.arbeitsebene, lauf.monatsindex()));
        // A full month takes the days of the new month; a partial month keeps its days.
        if (lauf.stand.teilmonatsfaktor == 1.0f && lauf.wahl(22) == 0)
            monatstagesetzen(m, lauf.arbeitsjahr());
        if (lauf.monatsindex() > 11) break;

        // Vacation pay, annual special payment and one-off pay belong to their own months.
        for (int k : {17, 18, 19})
            beidewerte(lauf, k, 0);
        if (lauf.monatsindex() == 6 && lauf.wahl(25) == 4 && lauf.dienstverhältnis() < 5)
            versorgungsaufwandberechnen(lauf);
        krankenversicherungssatzableiten(m, lauf.parameter());
        if (beamtenstufe(lauf)) stufeermitteln(lauf);
        // The rates of the fund for the new month are taken by the month calculation itself.
        atzanteilableiten(m);
        monatberechnen(lauf);
        if (lauf.monatsindex() >= 11) break;
    }
}

void restjahrprojizieren(Monatslauf& lauf, Fortschrittsanzeige& anzeige) {
    const Jahresvorgang vorgang(lauf.zustand.dateien,
                                fallvorgangsname("Die Berechnung bis Dezember", lauf.zustand.stand));
    const Projektionsstart start = projektionsstartmerken(lauf);
    {
        Restjahrlauf läuft(lauf.stand.schalter);
        // Overtime pay "by calculation" (option 0) is the current month's alone.
        for (int k : {15, 16})
            if (lauf.wahl(k) == 0) beidewerte(lauf, k, 0);
        folgemonatprojizieren(lauf, anzeige);

        Monatsrechnung& m = lauf.rechnung();
        lauf.wahl(20) = static_cast<std::int16_t>(start.monatsindex);
        lauf.wahl(7) = start.stufe;
        lauf.wahl(9) = start.stellenzulage;
        m.stufendatum = start.stufendatum;
        // The month's own days; the calculation takes them and the partial-month factor from here.
        lauf.ew(2) = start.tagebasis;
        lauf.ew(3) = start.tagebezahlt;
    }
    for (std::size_t i = 0; i < gemerktezeilen.size(); ++i)
        beidewerte(lauf, gemerktezeilen[i], start.beträge[i]);

    if (beamtenstufe(lauf)) stufeermitteln(lauf);
    krankenversicherungssatzableiten(lauf.rechnung(), lauf.parameter());
    atzanteilableiten(lauf.rechnung());
    monatberechnen(lauf);
}

} // namespace

void restjahrberechnen(Monatslauf& lauf, Fortschrittsanzeige& anzeige) {
    if (!lauf.zustand.stand.bisdezember) return;
    // A failure puts every record back: the program stays on the month it started from, as stored.
    const Eingabevorstand vorher = eingabevorstand(lauf);
    try {
        restjahrprojizieren(lauf, anzeige);
    } catch (...) {
        eingabezurücksetzen(lauf, vorher);
        throw;
    }
}

} // namespace verdanto

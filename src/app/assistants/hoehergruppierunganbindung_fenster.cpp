#include "app/assistants/hoehergruppierunganbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/fallmonatsbindung.h"
#include "app/programm_fenster.h"
#include "app/reports/bildschirmdruck_fenster.h"
#include "assistants/jubilee/hoehergruppierung_fenster.h"
#include "assistants/servicetime/stufenfolge.h"
#include "basis/befehlsgrenze.h"
#include "calc/eingabeberechnen.h"
#include "calc/jasozaprozent.h"
#include "lines/betragseingabe.h"
#include "lines/zeileneingabe.h"
#include "platform/ui/tafel.h"
#include "reports/letters/bildschirmdruck.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "tariffs/tarifzeilenwahl.h"

#include <QPointer>

namespace verdanto {

namespace {

constexpr Vorschaustart druckstart = bildvorschaustart("höhergruppierungdrucken", "Höhergruppierung");

int wahl(const Programm& p, int zeile) {
    return static_cast<int>(p.zustand.rechnung.zeilenauswahl[static_cast<std::size_t>(zeile)]);
}

// Steps 1-6 of a pay row of the case month's tariff file, in cents.
std::array<std::int64_t, 6> tarifzeile(Programm& p, int gruppe, int monatsindex) {
    Monatslauf lauf = p.rechner.lauf(p.zustand);
    const Tarifjahr tarife = lauf.tarifjahr();
    const Tarifstand& stand = p.rechner.stand().tarif;
    const std::int64_t nummer = tarifzeilebestimmen(
        wahl(p, 2), wahl(p, 4), gruppe, p.zustand.stand.arbeitsjahr, monatsindex, stand.tarifzeilennummer);
    Tarifzeilenwerte werte{};
    tarife.zeilelesen(monatsindex + 1, nummer, werte);
    std::array<std::int64_t, 6> stufen{};
    for (int k = 0; k < 6; ++k)
        stufen[static_cast<std::size_t>(k)] = werte[static_cast<std::size_t>(k)];
    return stufen;
}

std::optional<Höhergruppierung> laden(Programm& p) {
    const Monatsrechnung& m = p.zustand.rechnung;
    Höhergruppierungsfall f;
    f.dv = wahl(p, 4);
    f.bereich = wahl(p, 2);
    f.arbeitsjahr = p.zustand.stand.arbeitsjahr;
    f.monatsindex = stufenmonatsindex(wahl(p, 20));
    f.gruppe = wahl(p, 5);
    f.stufenoption = wahl(p, 7);
    f.datumsart = wahl(p, 1);
    f.dienstalterdatum = m.aktmonatssatz.dienstalterdatum;
    f.ost = m.ostgebiet == 1 ? 1 : 0;
    const auto& jasozadatei = p.zustand.dateien.jasozadatei;
    f.jasoza = jasozasatzodervorgabe(jasozadatei ? &*jasozadatei : nullptr, f.arbeitsjahr, f.bereich, f.dv);
    if (const auto* mon =
            dynamic_cast<const ui::Tafel*>(p.fenster.elemente().finden("Mon" + std::to_string(wahl(p, 20)))))
        f.monatsname = mon->beschriftung();
    const auto fallmonat = std::chrono::year{f.arbeitsjahr} /
                           std::chrono::month{static_cast<unsigned>(f.monatsindex + 1)} / std::chrono::day{1};
    std::string meldung;
    if (f.dv != 10 && f.dv != 11 && f.dv != 12) {
        p.meldungen.meldung(
            "Der Höhergruppierungsassistent rechnet für den TVöD-Bund, den TVöD-VKA und den TV-L.",
            Knoepfe::ok, Symbol::information);
        return std::nullopt;
    }
    const auto neu = nächsteentgeltgruppe(f.dv, f.arbeitsjahr, f.monatsindex, f.gruppe);
    if (neu) {
        f.zeilealt = tarifzeile(p, f.gruppe, f.monatsindex);
        f.zeileneu = tarifzeile(p, *neu, f.monatsindex);
    }
    auto h = Höhergruppierung::laden(f, fallmonat, &meldung);
    if (!h) p.meldungen.meldung(meldung, Knoepfe::ok, Symbol::information);
    return h;
}

// One choice on a program line, processed as the user's click on it would be. False when refused.
bool zeilewählen(Programm& p, int zeile, int option) {
    Monatslauf lauf = p.rechner.lauf(p.zustand);
    Zeileneingabe e{lauf, p.zeilenhandler, p.falldienste, p.fenster};
    e.seitencode = lauf.stand.schalter.seitencode;
    // The line input sets the option itself, after it took the month as it was: refused, the line
    // keeps its option.
    return zeileneingabeverarbeiten(e, zeile, option) != Eingabeende::abgewiesen;
}

// The promotion into the case month, through the inputs a user would make: line 5 (105), line 1
// option 2, the new step on line 7 (107), the next step increase through the date input (901), and
// a guarantee rest as line 9 option 5 with its amount (209). A next step increase as "next step"
// does not derive the step, so the step the confirmation names is chosen on line 7 itself.
bool übertragen(Programm& p, const Höhergruppierung& h) {
    if (const std::string fehler = h.monatsfehler(); !fehler.empty()) {
        p.meldungen.meldung(fehler, Knoepfe::ok, Symbol::keins,
                            "Übertrag nur in den Monat im Hauptfenster möglich !");
        return false;
    }
    if (p.meldungen.meldung(h.bestätigungstext(), Knoepfe::okabbrechen, Symbol::frage,
                            "Übertrag in die Gehaltsberechnung") != antwortok)
        return false;
    if (p.fenster.steuerung().eingabeverweigert()) return false;
    Monatslauf lauf = p.rechner.lauf(p.zustand);
    // One transfer: a step refused takes the steps before it back too.
    const bool übertragen = eingabeschritteberechnen(lauf, p.meldungen, [&] {
        if (!zeilewählen(p, 5, h.neuegruppe()) || !zeilewählen(p, 1, 2) ||
            !zeilewählen(p, 7, h.werte().neuestufe - 1))
            return false;
        if (!h.endstufe()) {
            const std::string datum = h.aufstiegsdatum();
            p.zustand.rechnung.stufendatum = datum;
            p.fenster.stufeeinsbeginn = h.stufeeinsbeginn();
            p.fenster.datumübernehmen(datum);
            p.fenster.stufeeinsbeginn.clear();
        }
        if (h.werte().garantierest > Waehrung{}) {
            if (!zeilewählen(p, 9, 5)) return false;
            Monatsrechnung& m = p.zustand.rechnung;
            const auto cent = static_cast<std::int32_t>(h.werte().garantierest.cent());
            return eingabeberechnen(lauf, p.meldungen, [&] {
                m.eingabewerte[9] = cent;
                m.zeilenwerte[9] = cent;
                betragübernehmen(lauf, 9, p.zeilenhandler, p.falldienste, p.fenster);
            });
        }
        return true;
    });
    p.fenster.zeilenanzeigen();
    return übertragen;
}

} // namespace

void höhergruppierungverbinden(Programm& p) {
    auto offen = std::make_shared<QPointer<Höhergruppierungsfenster>>();
    beiumordnungschließen(p.fenster, offen);
    auto bindung = std::make_shared<Fallmonatsbindung>();
    // While its transfer runs, the window stays whatever the display shows on the way.
    auto überträgt = std::make_shared<bool>(false);
    const auto schließen = [offen] {
        if (*offen) (*offen)->entladen();
    };
    p.fenster.entladewege["Höhergruppierung"] = schließen;
    auto nachher = p.fenster.nachanzeige;
    p.fenster.nachanzeige = [&p, nachher, offen, bindung, überträgt] {
        if (*offen && !*überträgt && !(fallmonatsbindung(p.zustand) == *bindung)) (*offen)->entladen();
        if (nachher) nachher();
    };

    p.fenster.befehle().befehlsregister().eintragen("Höhergruppierung", [&p, offen, bindung,
                                                                          überträgt](const Befehl&) {
        if (*offen) (*offen)->entladen();
        auto modell = laden(p);
        if (!modell) return;
        Höhergruppierungsfenster::Wege wege;
        wege.übertragen = [&p, bindung, überträgt](const Höhergruppierung& h) {
            bool fertig = false;
            *überträgt = true;
            // A file error ends the transfer, all of whose steps went back: said, the window stays
            // on the case month, which is shown again.
            befehlsgrenze(p.meldungen, [&] { fertig = übertragen(p, h); });
            *überträgt = false;
            if (fertig) *bindung = fallmonatsbindung(p.zustand);
            return fertig;
        };
        wege.drucken = [&p](const QImage& bild) {
            auto geteilt = std::make_shared<const Bild>(bildaus(bild));
            p.vorschau().starten(
                druckstart,
                Berichtsauftrag{"Höhergruppierung", bildschirmdruckbericht(std::move(geteilt)), {}, {}});
        };
        wege.link = [&p](const std::string& code, const std::string& pfad) {
            p.fenster.linköffnen(code, pfad);
        };
        wege.beigeschlossen = [&p] { p.fenster.befehle().tastenmoduszurücksetzen(); };
        auto* f = new Höhergruppierungsfenster(std::move(*modell), p.meldungen, std::move(wege), &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        *offen = f;
        *bindung = fallmonatsbindung(p.zustand);
        f->zeigen();
    });
}

} // namespace verdanto

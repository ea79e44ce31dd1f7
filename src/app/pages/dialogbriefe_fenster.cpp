#include "app/pages/dialogbriefe_fenster.h"

#include "app/pages/dialogbriefe.h"
#include "app/programm_fenster.h"
#include "basis/datum.h"
#include "dialog/erlaeuterungsseiten.h"
#include "dialog/jahresentgeltseiten.h"
#include "dialog/sonderzahlungsseiten.h"
#include "dialog/stufenseiten.h"
#include "reports/letters/jahresausgleichdrucken.h"
#include "reports/letters/steuerberechnungdrucken.h"
#include "reports/letters/svberechnungdrucken.h"
#include "reports/preview/vorschaustarter_fenster.h"

namespace verdanto {

namespace {

// The preview launchers of the two grid lists and of the calculation sheets.
constexpr const char* tablettlistestarter = "tablettlistedrucken";
constexpr const char* stufenrechnerstarter = "stufenrechnerdrucken";
constexpr const char* svberechnungstarter = "svberechnungdrucken";
constexpr const char* steuerberechnungstarter = "steuerberechnungdrucken";

Briefkopf kopf(const Programm& p) {
    return briefkopf(p.zustand.stand.akteinstellungssatz, Systemuhr().heute());
}

// The current case's name as the case list holds it.
std::string fallname(const Programm& p) {
    const auto fall = static_cast<std::size_t>(p.zustand.rechnung.zeilenauswahl[0]);
    const auto& namen = p.zustand.stand.fallnamen;
    return fall < namen.size() ? namen[fall] : std::string();
}

template <typename Daten, typename Zeichnen>
void öffnen(Programm& p, const char* starter, const std::string& titel, Daten daten, Zeichnen zeichnen) {
    p.vorschau().starten(
        starter,
        Berichtsauftrag{
            titel, [daten = std::move(daten), zeichnen](Zeichenflaeche& f) { zeichnen(f, daten); }, {}, {}});
}

// The sheet of an explanation page from the rows it shows, with the captions of the main window.
void berechnungöffnen(Programm& p, int seitencode, const Erläuterungsseite& seite) {
    const Zeilenbeschriftung beschriftung = p.tablett.abzugsumgebung().beschriftung;
    const Monatsrechnung& m = p.zustand.rechnung;
    if (seitencode == svseitencode)
        öffnen(p, svberechnungstarter, "Berechnung der Sozialversicherungsbeiträge",
               svberechnungaufnehmen(kopf(p), m, beschriftung, fallname(p), seite), svberechnungdrucken);
    else if (seitencode == steuerseitencode)
        öffnen(p, steuerberechnungstarter, "Berechnung der Steuerabzüge",
               steuerberechnungaufnehmen(kopf(p), m, p.rechner.stand(), beschriftung, fallname(p), seite),
               steuerberechnungdrucken);
}

} // namespace

void dialogbriefeverbinden(Programm& p) {
    p.tablett.umgebung().berechnungdrucken = [&p](int seitencode, const Erläuterungsseite& seite) {
        berechnungöffnen(p, seitencode, seite);
    };
    p.jahresentgelt->jahresausgleichdrucken = [&p](const Jahresausgleich& ausgleich) {
        öffnen(p, jahresausgleichdruckziel, jahresausgleichdruckname,
               jahresausgleichsanlageaufnehmen(kopf(p), p.zustand.stand.arbeitsjahr, fallname(p), ausgleich),
               jahresausgleichdrucken);
    };
    p.infoseiten->listedrucken = [&p](const Überweisungsliste& liste) {
        öffnen(p, tablettlistestarter, "Überweisungsliste", tablettlistebilden(kopf(p), liste),
               tablettlistedrucken);
    };
    p.stufen->stufenrechnerdrucken = [&p](const Stufenrechnerseite& seite) {
        öffnen(p, stufenrechnerstarter, "Stufenrechner", stufenrechnerdruckbilden(kopf(p), seite),
               stufenrechnerdrucken);
    };
    p.jahresentgelt->kvpflichtbriefdrucken = [&p](const Jaeseitentexte& seite) {
        const Stammsatz& stamm = p.zustand.rechnung.aktstammsatz;
        öffnen(p, kvpflichtbriefziel, kvpflichtbriefname,
               kvpflichtbriefbilden(kopf(p), briefanschrift(stamm, fallname(p)), seite,
                                    p.zustand.stand.akteinstellungssatz.abrechnungszusatz),
               kvpflichtbriefdrucken);
    };
    p.sonderzahlungsseiten->monatsgehälterbriefdrucken = [&p](const Jahressonderzahlungsbild& bild) {
        const Stammsatz& stamm = p.zustand.rechnung.aktstammsatz;
        // The name as the main window's line 0 shows it.
        const std::string name = p.bildschirm.zeilen().zeilen.at(0).beschriftung;
        öffnen(p, monatsgehälterbriefziel, "Brief mit den zwölf Monatsgehältern",
               monatsgehälterbriefbilden(kopf(p), briefanschrift(stamm, name),
                                         std::string(stamm.dienstanschrift.view()), bild),
               monatsgehälterbriefdrucken);
    };
}

} // namespace verdanto

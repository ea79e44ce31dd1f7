#include "app/reports/beitragsnachweise_fenster.h"

#include "app/befehle_fenster.h"
#include "app/programm_fenster.h"
#include "basis/textfeld.h"
#include "lines/auswahlkasten_ansicht.h"
#include "lines/fortschrittsdialog_fenster.h"
#include "reports/preview/vorschaustarter_fenster.h"
#include "reports/statements/beitragsjahresnachweis.h"
#include "reports/statements/kassennachweis.h"
#include "reports/statements/knappschaftsnachweis.h"

#include <memory>
#include <optional>

namespace verdanto {

namespace {

constexpr const char* nurmonate = "Diese Funktion steht nur für die einzelnen Monate zur Verfügung.";
constexpr const char* nurmonatetitel = "Nicht für das Jahresgehalt.";

// The month shown (0..11); nullopt, after the message, in the annual view.
std::optional<int> einzelmonat(Programm& p) {
    const int monat = p.zustand.rechnung.zeilenauswahl[20];
    if (p.zustand.rechnung.monatsanzeige == 12 || monat < 0 || monat > 11) {
        p.meldungen.meldung(nurmonate, Knoepfe::ok, Symbol::keins, nurmonatetitel);
        return std::nullopt;
    }
    return monat;
}

Nachweiskopf kopf(const Programm& p) {
    const Einstellungssatz& e = p.zustand.stand.akteinstellungssatz;
    return nachweiskopfbilden(e.dienstherr, e.abrechnungsstelle, e.vorgabedatum, Systemuhr());
}

// Every case of the month, read with the progress window; nullopt when the user stopped it.
std::optional<std::vector<Beitragsfall>> fällelesen(Programm& p, int monatsindex, const std::string& titel) {
    Fortschrittsdialog fortschritt(titel, &p.fenster);
    return beitragsfällelesen(p.zustand.dateien, monatsindex + 1, p.zustand.stand.fallanzahl,
                              [&fortschritt](int erledigt, int gesamt, const std::string& name) {
                                  fortschritt.fortschritt(erledigt, gesamt, std::string(trimmen(name)));
                                  return !fortschritt.abgebrochen();
                              });
}

void kassennachweisöffnen(Programm& p, int kasse, int monatsindex) {
    const auto fälle = fällelesen(p, monatsindex, "Beitragsnachweis");
    if (!fälle) return;
    const auto& namen = p.bildschirm.zeilen().listen[46].einträge();
    const std::string name = kasse >= 0 && kasse < static_cast<int>(namen.size())
                                 ? namen[static_cast<std::size_t>(kasse)]
                                 : std::string();
    const Programmzustand& z = p.zustand;
    auto nachweis = std::make_shared<const Kassennachweis>(kassennachweisbilden(
        kopf(p), *fälle, kasse, name, monatsindex, z.stand.arbeitsjahr, z.parameter.insolvenzumlage));
    p.vorschau().starten("kassedruckenvorspann",
                         Berichtsauftrag{"Beitragsnachweis " + std::string(trimmen(name)),
                                         [nachweis](Zeichenflaeche& f) { kassedrucken(f, *nachweis); },
                                         {},
                                         {}});
}

void knappschaftsnachweisöffnen(Programm& p, int monatsindex) {
    const auto fälle = fällelesen(p, monatsindex, "Beitragsnachweis Minijob-Zentrale");
    if (!fälle) return;
    const Programmzustand& z = p.zustand;
    auto nachweis = std::make_shared<const Knappschaftsnachweis>(knappschaftsnachweisbilden(
        kopf(p), *fälle, monatsindex, z.stand.arbeitsjahr, z.parameter.rvsatz, z.parameter.insolvenzumlage));
    p.vorschau().starten("Bundesknappschaftvorspann",
                         Berichtsauftrag{"Beitragsnachweis Minijob-Zentrale",
                                         [nachweis](Zeichenflaeche& f) { bundesknappschaft(f, *nachweis); },
                                         {},
                                         {}});
}

// The statement of an insurer of the list of line 55, or the mini-job centre's.
void nachweisöffnen(Programm& p, int kasse, int monatsindex) {
    if (kasse == minijobzentrale)
        knappschaftsnachweisöffnen(p, monatsindex);
    else
        kassennachweisöffnen(p, kasse, monatsindex);
}

Berichtsauftrag beitragsjahrbilden(Programm& p) {
    // The option box goes first, so the preview does not open under it.
    if (auto* kasten = p.fenster.auswahlkasten()) kasten->steuerung().schließen();
    const Programmzustand& z = p.zustand;
    const auto fall = static_cast<std::size_t>(z.rechnung.zeilenauswahl[0]);
    auto nachweis = std::make_shared<Beitragsjahresnachweis>();
    nachweis->kopf = kopf(p);
    nachweis->jahr = z.stand.arbeitsjahr;
    nachweis->fallname = fall < z.stand.fallnamen.size() ? z.stand.fallnamen[fall] : std::string();
    nachweis->insolvenzumlage = z.parameter.insolvenzumlage;
    nachweis->monate = beitragsjahrlesen(z.dateien, z.stand.fallnummer);
    nachweis->kassennamen = p.bildschirm.zeilen().listen[46].einträge();
    return Berichtsauftrag{"Beitragsnachweis " + std::string(trimmen(nachweis->fallname)),
                           [nachweis](Zeichenflaeche& f) { beitragsjahresnachweis(f, *nachweis); },
                           {},
                           {}};
}

} // namespace

void beitragsnachweiseeintragen(Programm& p) {
    Befehlsregister& r = p.fenster.befehle().befehlsregister();
    // The month of the count is the month of the statements opened from its box.
    auto gezählt = std::make_shared<int>(0);
    r.eintragen("kassenfällezählen", [&p, gezählt](const Befehl&) {
        const auto monat = einzelmonat(p);
        if (!monat) return;
        *gezählt = *monat;
        const std::array<int, 36> fälle =
            kassenfällezählen(p.zustand.dateien, *monat + 1, p.zustand.stand.fallanzahl);
        std::array<int, 34> reihen{};
        for (std::size_t k = 0; k < 33; ++k)
            reihen[k] = fälle[k];
        reihen[33] = fälle[minijobzentrale];
        if (auto* kasten = p.fenster.auswahlkasten()) kasten->steuerung().kastenöffnen(55, reihen);
    });
    if (auto* kasten = p.fenster.auswahlkasten())
        kasten->steuerung().kassennachweisöffnen = [&p, gezählt](int kasse) {
            if (einzelmonat(p)) nachweisöffnen(p, kasse, *gezählt);
        };
    // Line 55 through the line input names the insurer; the month is the one shown.
    p.fenster.beitragsnachweisöffnen = [&p](int kasse) {
        if (const auto monat = einzelmonat(p)) nachweisöffnen(p, kasse, *monat);
    };
    r.eintragen("Bundesknappschaftvorspann", [&p](const Befehl&) {
        if (const auto monat = einzelmonat(p)) knappschaftsnachweisöffnen(p, *monat);
    });
    p.berichte.eintragen("beitragsjahr", [&p] { return beitragsjahrbilden(p); });
}

} // namespace verdanto

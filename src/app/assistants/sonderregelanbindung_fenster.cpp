#include "app/assistants/sonderregelanbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/pages/tablettanbindung_fenster.h"
#include "app/programm_fenster.h"
#include "app/zeilenbefehle.h"
#include "app/zeilenlinks_fenster.h"
#include "assistants/supplements/sonderregel_fenster.h"
#include "assistants/supplements/sonderregeluebertrag.h"
#include "assistants/supplements/zaehlkind_fenster.h"
#include "basis/befehlsgrenze.h"
#include "calc/auszahlungpruefen.h"
#include "calc/eingabeberechnen.h"
#include "calc/schluesselzeilen.h"
#include "calc/zulagenlisten.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jahresparameterdatei.h"
#include "lines/zeileneingabe.h"
#include "platform/ui/befehlsknopf.h"

#include <QPointer>

#include <memory>

namespace verdanto {

namespace {

using Offen = std::shared_ptr<QPointer<Sonderregelfenster>>;

constexpr Farbwert sonderregelgelb = rgbfarbe(255, 255, 0); // colour 14 of the sixteen-colour palette
constexpr int zählkindzeile = 8;
constexpr int zählkindoption = 16;

ui::Befehlsknopf* knopf(Programm& p, const std::string& name) {
    return dynamic_cast<ui::Befehlsknopf*>(p.fenster.elemente().finden(name));
}

// The rule buttons get the colour of the right-hand input fields back.
void regelknöpfezurücksetzen(Programm& p) {
    for (int zeile : {24, 47, 42, 43, 44})
        if (auto* sr = knopf(p, "SR" + std::to_string(zeile)))
            sr->hintergrundfarbesetzen(p.zustand.parameter.farbtabelle[16]);
}

std::size_t slotindex(int zeile) {
    return static_cast<std::size_t>(schlüsselslot(zeile).value_or(40) - 40);
}

// The month record buffer into the file of the month shown, at the case's record.
void monatssatzschreiben(Programm& p) {
    Programmzustand& z = p.zustand;
    const int monat = z.rechnung.zeilenauswahl[20] + 1;
    z.dateien.monatsabbild.schreiben(z.dateien.monat(monat), static_cast<std::uint64_t>(z.stand.fallnummer),
                                     z.rechnung.aktmonatssatz);
}

void sonderregelnöffnen(Programm& p, const Offen& offen, int aktzeile);

// A line's new rule: into the month record and, through the change record, into the later months
// (one operation), then the window opens again on the same line.
void regelübertragen(Programm& p, const Offen& offen, int zeile, const std::string& regel) {
    if (*offen) (*offen)->entladen();
    sonderregelübernehmen(p.zustand, p.rechner, zeile, regel);
    if (auto* sr = knopf(p, "SR" + std::to_string(zeile))) sr->beschriftungsetzen(regel);
    sonderregelnöffnen(p, offen, zeile);
}

// "Schließen": the net pay of line 45 is no true picture when only line 42 carries a rule.
void auszahlungkontrollieren(Programm& p) {
    if (auszahlungprüfen(p.zustand.rechnung, p.meldungen) != Auszahlungsbefund::nettonichtmöglich) return;
    Monatslauf lauf = p.rechner.lauf(p.zustand);
    lauf.dienste.ergebnisanzeigen(lauf);
    p.fenster.zeilenanzeigen();
}

Sonderregelfenster::Angaben angabenbilden(Programm& p, int aktzeile) {
    const Monatsrechnung& m = p.zustand.rechnung;
    Sonderregelfenster::Angaben a;
    a.aktzeile = aktzeile;
    if (regelvorgabemodus(aktzeile)) {
        const Optionsliste& liste = p.bildschirm.zeilen().listen[vorschriftzeile(aktzeile)];
        for (int e = 0; e < regelvorgabeeinträge(aktzeile); ++e)
            a.einträge.push_back(liste[e]);
        return a;
    }
    const auto zeile = static_cast<std::size_t>(aktzeile);
    if (auto* z = knopf(p, "z" + std::to_string(aktzeile))) a.eintragstext = z->beschriftung();
    a.zeileneintrag = m.zeilenauswahl[zeile];
    a.betrag = m.zeilenwerte[zeile];
    a.ziffern = sonderregelziffernlesen(m.zeilenschlüssel.at(slotindex(aktzeile)));
    return a;
}

Sonderregelfenster::Wege wegebilden(Programm& p, const Offen& offen, int aktzeile) {
    Sonderregelfenster::Wege w;
    Programmzustand& z = p.zustand;
    w.vorgabelesen = [&z, aktzeile](int eintrag) {
        return sonderregelziffernlesen(regelvorgabe(z.parameter.aktvorgabensatz, aktzeile, eintrag));
    };
    w.vorgabespeichern = [&p, &z, aktzeile](int eintrag, const std::string& regel) {
        befehlsgrenze(p.meldungen, [&] {
            regelvorgabe(z.parameter.aktvorgabensatz, aktzeile, eintrag) = regel;
            jahresparameterspeichern(z.stand, z.dateien, z.parameter);
        });
    };
    w.regelübertragen = [&p, offen, aktzeile](const std::string& regel) {
        befehlsgrenze(p.meldungen, [&] { regelübertragen(p, offen, aktzeile, regel); });
    };
    w.vorschrift = [&p](int zeile, int eintrag) {
        befehlsgrenze(p.meldungen, [&] { vorschriftöffnen(p, zeile, eintrag); });
    };
    w.hilfe = [&p] { p.fenster.linköffnen("111", "102"); };
    w.schließen = [&p] { auszahlungkontrollieren(p); };
    w.beigeschlossen = [&p] {
        regelknöpfezurücksetzen(p);
        p.fenster.befehle().tastenmoduszurücksetzen(); // Esc also leaves the keyboard command mode
    };
    return w;
}

// Over the main window, its top, left and height, as wide as its left-hand panel.
Rechteck regelplatz(Programm& p) {
    const Hauptfenstermasse h = hauptfenstermasse(p.fenster);
    return {h.fenster.links, h.fenster.oben, h.linksfeld.breite + 30, h.fenster.höhe};
}

void sonderregelnöffnen(Programm& p, const Offen& offen, int aktzeile) {
    if (*offen) (*offen)->entladen();
    if (!regelvorgabemodus(aktzeile) && !regelzeile(aktzeile)) return;
    auto* f = new Sonderregelfenster(angabenbilden(p, aktzeile), wegebilden(p, offen, aktzeile),
                                     regelplatz(p), &p.fenster);
    f->setAttribute(Qt::WA_DeleteOnClose);
    *offen = f;
    if (regelzeile(aktzeile))
        if (auto* sr = knopf(p, "SR" + std::to_string(aktzeile))) sr->hintergrundfarbesetzen(sonderregelgelb);
    f->zeigen();
}

// A click on an option button, amount field or display field of a line closes the rules window.
void beizeilenklickschließen(Programm& p, const Offen& offen) {
    for (const auto& [name, element] : p.fenster.elemente().alle()) {
        const bool zeilenteil =
            (name.rfind("z", 0) == 0 || name.rfind("t", 0) == 0 || name.rfind("dem", 0) == 0);
        const std::size_t ziffern = name.rfind("dem", 0) == 0 ? 3 : 1;
        if (!zeilenteil || name.size() <= ziffern ||
            name.find_first_not_of("0123456789", ziffern) != std::string::npos)
            continue;
        element->beimausdruck = [offen, vorher = element->beimausdruck](const ui::Maus& maus) {
            if (*offen) (*offen)->entladen();
            ui::aufrufen(vorher, maus);
        };
    }
}

// "Übernehmen": the code into the month and its record file first, then line 8 is applied with the
// return mark, whatever line was clicked meanwhile.
void zählkinderübernehmen(Programm& p, std::int32_t kennung) {
    Monatsrechnung& m = p.zustand.rechnung;
    Monatslauf lauf = p.rechner.lauf(p.zustand);
    // Refused by line 8's input, the code goes back in the month and its record too.
    const bool übernommen = eingabeschritteberechnen(lauf, p.meldungen, [&] {
        m.kinderkennung = kennung;
        m.aktmonatssatz.kinderkennung = kennung;
        monatssatzschreiben(p);
        if (auto* z8 = knopf(p, "z8")) z8->beschriftungsetzen(familienzuschlagtextbilden(kennung, kennung));
        if (auto* kasten = p.fenster.auswahlkasten()) kasten->steuerung().schließen();
        Zeileneingabe eingabe{lauf, p.zeilenhandler, p.falldienste, p.fenster};
        eingabe.seitencode = lauf.stand.schalter.seitencode;
        return zeileneingabeverarbeiten(eingabe, zählkindzeile, zählkindoption, true) !=
               Eingabeende::abgewiesen;
    });
    if (!übernommen) p.fenster.zeilenanzeigen();
}

void zählkinderabbrechen(Programm& p) {
    if (auto* kasten = p.fenster.auswahlkasten()) kasten->steuerung().schließen();
    p.fenster.kcomboverbergen();
    p.fenster.zeilenanzeigen();
}

} // namespace

void sonderregelfensterverbinden(Programm& p) {
    auto offen = std::make_shared<QPointer<Sonderregelfenster>>();
    beiumordnungschließen(p.fenster, offen);
    p.fenster.befehle().befehlsregister().eintragen(
        sonderregelungenziel, [&p, offen](const Befehl& b) { sonderregelnöffnen(p, offen, b.wert); });
    beizeilenklickschließen(p, offen);
}

void zählkindfensterverbinden(Programm& p) {
    auto offen = std::make_shared<QPointer<Zählkindfenster>>();
    p.fenster.zählkinderöffnen = [&p, offen] {
        // One statement at a time: a second choice of option 16 brings the open one forward.
        if (*offen && !(*offen)->istentladen()) {
            (*offen)->raise();
            (*offen)->activateWindow();
            return;
        }
        const Hauptfenstermasse h = hauptfenstermasse(p.fenster);
        Zählkindfenster::Wege w;
        w.übernehmen = [&p](std::int32_t kennung) {
            befehlsgrenze(p.meldungen, [&] { zählkinderübernehmen(p, kennung); });
        };
        w.abbrechen = [&p] { zählkinderabbrechen(p); };
        // The law that says which children count for the family supplement.
        w.hilfe = [&p] { p.fenster.linköffnen("000", "www.gesetze-im-internet.de/bbesg/__40.html"); };
        auto* f = new Zählkindfenster(p.zustand.rechnung.kinderkennung, std::move(w),
                                      h.fenster.links + h.rechtsfeld.links, h.fenster.oben + h.bereichoben[2],
                                      &p.fenster);
        f->setAttribute(Qt::WA_DeleteOnClose);
        *offen = f;
        f->zeigen();
    };
}

} // namespace verdanto

#include "app/reports/kostenfensteranbindung_fenster.h"

#include "app/befehle_fenster.h"
#include "app/interchange/exportanbindung_fenster.h"
#include "app/programm_fenster.h"
#include "basis/befehlsgrenze.h"
#include "casefiles/einstellungen.h"
#include "interchange/kostenexport.h"
#include "reports/costs/kostenfenster_fenster.h"

#include <QPointer>

#include <memory>

namespace verdanto {

namespace {

// The view code of the cost window's spreadsheet export.
constexpr int kostenexportansicht = 205;

// The commands of the later printouts and of the spreadsheet export (view 205).
Befehl kostenbefehl(Kostenbefehl b) {
    switch (b) {
    case Kostenbefehl::monatedrucken:
        return Befehl::ablaufstarten("kostenmonatsdruck", "Monate");
    case Kostenbefehl::gehälterdrucken:
        return Befehl::ablaufstarten("kostengehälterdruck", "Gehälter");
    case Kostenbefehl::leistungsentgeltdrucken:
        return Befehl::ablaufstarten("kostenleistungsentgeltdruck", "Leistungsentgelt drucken");
    case Kostenbefehl::exportieren:
        break;
    }
    return Befehl::fensteröffnen("export", "Exportieren", kostenexportansicht);
}

// Makes case `fall` current in the main window's annual view, then opens its annual overview in the
// employer-cost view (the open overview is rebuilt on it).
void fallöffnen(Programm& p, int fall) {
    Hauptfenstersteuerung& s = p.fenster.steuerung();
    if (fall != p.zustand.stand.fallnummer) {
        s.fallnummergeändert(std::to_string(fall));
        p.fenster.fallboxtextsetzen(std::to_string(fall));
    }
    s.monatklicken(12);
    p.fenster.befehle().ausführen(Befehl::fensteröffnen("Form3", "Jahresübersicht", 41));
}

void geschlossen(Programm& p, const Rechteck& platz, bool esc) {
    Arbeitsstand& st = p.zustand.stand;
    st.form2oben = platz.oben;
    st.form2links = platz.links;
    st.form2höhe = platz.höhe;
    st.form2breite = platz.breite;
    if (!st.programmende)
        befehlsgrenze(p.meldungen,
                      [&] { einstellungenspeichern(st, p.zustand.dateien, p.fenster.geometrie()); });
    if (auto* panel = p.fenster.elemente().finden("SSPanel2")) panel->sichtbarsetzen(true);
    if (esc) p.fenster.befehle().tastenmoduszurücksetzen();
    exportdialogschließen(p, {kostenexportansicht});
}

void öffnen(Programm& p, QPointer<Kostenfenster>& offen) {
    if (offen) {
        offen->raise();
        offen->activateWindow();
        return;
    }
    Programmzustand& z = p.zustand;
    const Bildschirmmaße schirm = p.fenster.fensterraum();
    Kostenfenster::Wege wege;
    wege.fälleladen = [&p](Kostenaufstellung& a, Kostenfortschritt& f) {
        return befehlsgrenze(p.meldungen, [&] { a.fälleladen(p.zustand.dateien, f); });
    };
    wege.fallöffnen = [&p](int fall) { fallöffnen(p, fall); };
    wege.befehl = [&p](Kostenbefehl b) { p.fenster.befehle().ausführen(kostenbefehl(b)); };
    wege.beideaktivierung = [&p] {
        if (p.fenster.isMinimized() || p.fenster.isMaximized()) p.fenster.showNormal();
    };
    wege.beigeschlossen = [&p](const Rechteck& platz, bool esc) { geschlossen(p, platz, esc); };
    auto* f = new Kostenfenster(Kostenaufstellung(z.stand), kostenfensteranordnen(schirm.breite, schirm.höhe),
                                z.parameter.farbtabelle[0], std::move(wege), &p.fenster);
    f->setAttribute(Qt::WA_DeleteOnClose);
    offen = f;
    f->zeigen();
    f->laden();
}

} // namespace

void kostenfensterverbinden(Programm& p) {
    auto offen = std::make_shared<QPointer<Kostenfenster>>();
    beiumordnungschließen(p.fenster, offen);
    p.fenster.befehle().befehlsregister().eintragen("Form2",
                                                    [&p, offen](const Befehl&) { öffnen(p, *offen); });
    // The window shows the cases of one user area, year and layer; after a switch of any of them it
    // closes rather than show another year's cases under its caption.
    auto nachher = p.fenster.nachanzeige;
    p.fenster.nachanzeige = [&p, nachher, offen] {
        if (*offen && !(*offen)->istentladen() &&
            !((*offen)->aufstellung().bindung() == kostenbindung(p.zustand.stand)))
            (*offen)->entladen();
        if (nachher) nachher();
    };
    // The export of view 205 takes the window's picture as it is when the dialog opens.
    p.exportquellen.eintragen(kostenexportansicht, [&p, offen]() -> std::optional<Exportauftrag> {
        if (!*offen || (*offen)->istentladen()) return std::nullopt;
        const Programmzustand& z = p.zustand;
        const auto fall = static_cast<std::size_t>(z.rechnung.zeilenauswahl[0]);
        return Exportauftrag{
            kostenexportansicht, z.rechnung.zeilenauswahl[20],
            fall < z.stand.fallnamen.size() ? z.stand.fallnamen[fall] : std::string(),
            [daten = kostenexportdaten((*offen)->aufstellung())] { return kostenexport(daten); }};
    });
}

} // namespace verdanto

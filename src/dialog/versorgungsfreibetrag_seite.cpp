// Page 230: the start year of the pension and the two amounts of the allowance for pension payments.

#include "dialog/einpassen_ansicht.h"
#include "dialog/sonderzahlungsseiten.h"
#include "dialog/tablett_fenster.h"

#include <algorithm>
#include <cmath>

namespace verdanto {

namespace {

int anteil(int ganzes, double faktor) {
    return static_cast<int>(std::lround(ganzes * faktor));
}

constexpr const char* information =
    "Ab 2005 wird die Besteuerung der Renten und Pensionen schrittweise angeglichen, d.h. es wird "
    "durchgängig zu einem System der nachgelagerten Besteuerung übergangen.\n\n"
    "Nachgelagerte Besteuerung bedeutet, dass Alterseinkünfte (gesetzliche Renten, Pensionen, "
    "Betriebsrenten, private Leibrenten, Riesterprodukte) erst dann versteuert werden, wenn diese an den "
    "Steuerpflichtigen ausgezahlt werden - also im Alter. Um eine Doppelbesteuerung zu vermeiden müssen im "
    "Gegenzug die Beiträge zur Altersversorgung in der Erwerbstätigenphase bis zu einem jährlichen "
    "Höchstbetrag von der Steuer befreit werden.\n\n"
    "Der Übergang erfolgt schrittweise und zwar bei der nachgelagerten Besteueung bis zum Jahr 2040 und bei "
    "der Steuerfreistellung der Altersvorsorgeaufwendungen bis zum Jahr 2025. Dementsprechend wird auch der "
    "Versorgungs- freibetrag in Abhängigkeit vom Beginn und der ursprünglichen Höhe der Versorgung "
    "schrittweise bis 2040 abgebaut.";

void bezeichnungsetzen(ui::Bezeichnung& z, int links, int oben, int breite, int höhe, double größe,
                       bool fett) {
    z.lagesetzen(links, oben, breite, höhe);
    z.schriftgrößesetzen(größe);
    z.fettsetzen(fett);
    z.sichtbarsetzen(true);
}

// A text of the page, in a smaller font where the dialog is too narrow for it.
void textsetzen(ui::Bezeichnung& z, const std::string& text, double größe) {
    z.schriftgrößesetzen(größe);
    z.beschriftungsetzen(text);
    schrifteinpassen(z);
}

} // namespace

void Versorgungsfreibetragseite::aufbauen(Tablett& t) {
    const int w = t.breite();
    const int links = anteil(w, 0.1);
    const int jahr = u_.zustand.stand.arbeitsjahr;

    bezeichnungsetzen(t.zeile(1), links, 100, anteil(w, 0.85), 400, 14, true);
    textsetzen(t.zeile(1), "Zusätzliche Angaben zur ", 14);
    bezeichnungsetzen(t.zeile(2), links, 500, anteil(w, 0.85), 400, 14, true);
    textsetzen(t.zeile(2), "Berechnung des Versorgungsfreibetrags", 14);

    ui::Auswahlliste& liste = t.combo(0);
    {
        ui::Stumm still(liste);
        liste.leeren();
        for (const std::string& eintrag : versorgungsbeginnliste(jahr))
            liste.hinzufügen(eintrag);
    }
    liste.lagesetzen(links, 1000, anteil(w, 0.8), 300);
    liste.sichtbarsetzen(true);

    bezeichnungsetzen(t.zeile(3), links, 1500, anteil(w, 0.5), 600, 10, false);
    bezeichnungsetzen(t.zeile(4), links, 2100, anteil(w, 0.63), 600, 10, false);
    t.zeile(3).zeilenumbruchsetzen(true);
    t.zeile(4).zeilenumbruchsetzen(true);
    const int oben[] = {1600, 2200};
    for (int i = 1; i <= 2; ++i) {
        ui::Zahlenfeld& feld = t.tdbnumber(i);
        feld.nachkommastellensetzen(2);
        // Any amount can be typed: the page refuses one the record cannot hold, with the reason.
        feld.grenzensetzen(-1e12, 1e12);
        feld.lagesetzen(anteil(w, 0.75), oben[i - 1], anteil(w, 0.15), 300);
        feld.sichtbarsetzen(true);
    }
    // Building the page writes nothing: the controls show the master record with their events muted.
    gespeichertzeigen(t);

    const struct {
        int nummer;
        const char* text;
        double links, breite;
    } knöpfe[] = {{3, "Hilfe", 0.1, 0.35}, {1, "Schließen", 0.5, 0.4}};
    for (const auto& k : knöpfe) {
        ui::Befehlsknopf& knopf = t.befehl(k.nummer);
        knopf.beschriftungsetzen(k.text);
        knopf.lagesetzen(anteil(w, k.links), 2700, anteil(w, k.breite), 400);
        knopf.sichtbarsetzen(true);
    }

    // The information reaches down to the foot of the dialog where that is lower.
    bezeichnungsetzen(t.zeile(5), links, 3200, anteil(w, 0.85), std::max(5000, t.höhe() - 3300), 10, false);
    t.zeile(5).zeilenumbruchsetzen(true);
    t.zeile(5).setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textsetzen(t.zeile(5), information, 10);
}

void Versorgungsfreibetragseite::erklärungensetzen(Tablett& t, int jahr) {
    textsetzen(t.zeile(3), versorgungsmonatstext(jahr), 10);
    textsetzen(t.zeile(4), versorgungssonderzahlungstext(jahr, u_.zustand.stand.arbeitsjahr), 10);
}

void Versorgungsfreibetragseite::gespeichertzeigen(Tablett& t) {
    const int jahr = u_.zustand.stand.arbeitsjahr;
    const int beginn = std::max(modell_.beginn(), versorgungsbeginnerstesjahr);
    {
        ui::Auswahlliste& liste = t.combo(0);
        ui::Stumm still(liste);
        // A start year after the working year has no entry: none is chosen until the user chooses.
        liste.listenindexsetzen(versorgungsbeginnposition(beginn, jahr));
    }
    erklärungensetzen(t, beginn);
    for (int i = 1; i <= 2; ++i) {
        ui::Zahlenfeld& feld = t.tdbnumber(i);
        ui::Stumm still(feld);
        feld.wertsetzen(modell_.betrag(i - 1));
    }
}

void Versorgungsfreibetragseite::liste(Tablett& t, int index) {
    if (index != 0) return;
    const int position = t.combo(0).listenindex();
    if (position < 0) return;
    if (verweigert()) {
        gespeichertzeigen(t);
        return;
    }
    const int jahr = versorgungsbeginnerstesjahr + position;
    bool bleibt = false;
    try {
        bleibt = eingeben([&] {
            modell_.beginnsetzen(jahr);
            return true;
        });
    } catch (...) {
        gespeichertzeigen(t); // the record stayed as it was
        throw;
    }
    if (bleibt)
        erklärungensetzen(t, jahr);
    else
        gespeichertzeigen(t);
}

bool Versorgungsfreibetragseite::eingeben(const std::function<bool()>& eingabe) const {
    return u_.eingabeberechnen ? u_.eingabeberechnen(eingabe) : eingabe();
}

void Versorgungsfreibetragseite::zahlgeändert(Tablett& t, int index) {
    if (index != 1 && index != 2) return;
    ui::Zahlenfeld& feld = t.tdbnumber(index);
    bool bleibt = false;
    try {
        bleibt = !verweigert() && eingeben([&] { return modell_.betragsetzen(index - 1, feld.wert()); });
    } catch (...) {
        gespeichertzeigen(t); // the record stayed as it was
        throw;
    }
    if (!bleibt) gespeichertzeigen(t);
}

void Versorgungsfreibetragseite::knopf(Tablett& t, int nummer) {
    if (nummer == 3) {
        if (u_.hilfe) u_.hilfe("111", "105");
    } else if (nummer == 1) {
        t.entladen();
    }
}

} // namespace verdanto

#include "app/werkzeugbefehle.h"

#include "casefiles/programmjahre.h"

#include <array>

namespace verdanto {

namespace {

constexpr int jahresansicht = 12;
constexpr std::int32_t hellrotfarbe = 0x0000FF;

const std::array<const char*, 25> tipps = {
    " f21 Übertrag des eingestellten Personalfalles in das Folgejahr (Stand Dezember in die folgenden 12 "
    "Monate)",
    " f02 Wechselt die Fenstergröße zwischen der Originalgröße und maximiert.",
    " f15 Namen ordnen. Da neue Namen immer an Schluß angefügt werden, können Sie damit Ordnung in Zeile 1 "
    "schaffen.",
    " f01 Zugang zur Userverwaltung und zum Administratorbereich.",
    "  f19 Link ins Internet zum Abgabenrechner des Bundesministers der Finanzen.",
    " f09 Öffnet das Menü für den Seriendruck (für einen Bediensteten alle Monate, ein Monat für alle "
    "Bedienstete)",
    " f14 Ermöglicht eine Voreinstellung für die Neuanlage einer Berechnung, damit immer gleiche "
    "Einstellungen "
    "schon zu Anfang vorhanden sind.",
    " f17 Öffnet ein Fenster zur Berechnung des Beginns des Jubiläumsdienstalters.",
    " f03 Ausdruck eines bereinigten Programmbildschirms in Farbe. Fenstergröße bitte verändern, wenn Druck "
    "nicht auf A4-Blatt passt.",
    " f04 Ausdruck eines bereinigten Programmbildschirms in schwarz/weiß. Fenstergröße verändern, wenn Druck "
    "nicht auf A4-Blatt passt.",
    " f02 Wechselt die Fenstergröße zwischen der Originalgröße und maximiert.",
    " f06 Ausdruck der Gehaltsberechnung brutto und netto.",
    " f07 Ausdruck der Gehaltsberechnung brutto und netto mit Arbeitgeberaufwand.",
    " f08 Ausdruck der Anlage zur Gehaltsberechnung mit detaillierter Darstellung der Berechnung der Abzüge.",
    " f16 Öffnet ein Fenster für die Berechnung der Urlaubstage bei Teilzeit.",
    " f13 Ermittelt den Unterschied zwischen Gehaltsberechnungen unterschiedlicher Zeiträume.",
    " f05 Ausdruck der Gehaltsberechnung mit dem Bruttogehalt und den Arbeitgeberaufwendungen.",
    " f12 Internet-Links zu Gesetzen und Service-Links.",
    " f18 Bestimmung der SV-Pflicht bei mehreren geringfügigen Beschäftigungsverhältnissen.",
    " ",
    " f20 Für Korrekturen eines Vormonats kann die automatische Berechnung der Folgemonate bis Dezember "
    "deaktiviert werden.",
    " f10 Öffnet und schließt einen Kalender. Zu jedem Personalfall können Markierungen und Kommentare "
    "gespeichert werden.",
    " f24 Entgeltbescheinigung nach § 108GewO mit Druckvorschau",
    " f24 Entgeltbescheinigung nach § 108GewO mit Druckvorschau",
    "f11 Öffnet und schließt einen Taschenrechner.",
};

const std::array<const char*, werkzeugknöpfe> beschriftungen = {
    "Folgej.", "Normal", "Ordnen", "User", "BMF",       "Serie",  "Muster",  "Jubil.", "Druck",
    "s/w",     "Max.",   "Netto",  "AG",   "Anlage",    "Urlaub", "Vergl.",  "Brutto", "Links",
    "SV",      "",       "-->DEZ", "Kal.", "Entgeltb.", "AZ",     "Rechner", "",
};

Befehl vorschau(int code) {
    switch (code) {
    case 11:
        return Befehl::berichtzeigen("gehaltsberechnung", "Gehaltsberechnung brutto und netto", 11);
    case 12:
        return Befehl::berichtzeigen("gehaltsberechnungvorschau", "Gehaltsberechnung mit Arbeitgeberaufwand",
                                     12);
    case 16:
        return Befehl::berichtzeigen("bruttovorschau", "Bruttogehalt und Arbeitgeberaufwand", 16);
    default:
        return Befehl::berichtzeigen("entgeltbescheinigung", "Entgeltbescheinigung", 22);
    }
}

Befehl mitfenster(Befehl b, int offenesfenster) {
    b.offenesfenster = offenesfenster;
    return b;
}

} // namespace

std::optional<std::string> werkzeugtipp(int index) {
    if (index < 0 || index > 24) return std::nullopt;
    return tipps[static_cast<std::size_t>(index)];
}

std::string werkzeugbeschriftung(int index) {
    if (index < 0 || index >= werkzeugknöpfe) return {};
    return beschriftungen[static_cast<std::size_t>(index)];
}

bool werkzeugspeichertzuerst(const Werkzeuglage& l) {
    return l.monatsindex >= 0 && l.monatsindex <= 11 && l.monatsanzeige != jahresansicht && !l.rückrechnung;
}

Befehl werkzeugbefehl(int index, const Werkzeuglage& l) {
    switch (index) {
    case 0:
        if (l.arbeitsjahr >= programmjahr5)
            return Befehl::meldungzeigen("Ein Jahr 2021 ist im Programm noch nicht angelegt.", "Sorry ...");
        return Befehl::ablaufstarten(fallinsfolgejahrziel,
                                     "Übertrag des Personalfalles nach " + std::to_string(l.arbeitsjahr + 1),
                                     l.arbeitsjahr);
    case 1:
        return Befehl::ablaufstarten(fensternormalziel, "Originalgröße");
    case 10:
        return Befehl::ablaufstarten(fenstermaximiertziel, "Maximiert");
    case 2:
        return Befehl::ablaufstarten("sortierenprüfen", "Personalfälle ordnen");
    case 3:
        return mitfenster(Befehl::seiteöffnen(207), 24);
    case 4:
        return Befehl::linköffnen("000", "www.bmf-steuerrechner.de",
                                  "Abgabenrechner des Bundesministers der Finanzen");
    case 5:
        return Befehl::fensteröffnen("Seriendruck", "Seriendruck");
    case 6:
        return Befehl::seiteöffnen(61);
    case 7:
        return mitfenster(Befehl::fensteröffnen("JDA", "Jubiläumsdienstalter"), 7);
    case 8:
        return Befehl::ablaufstarten("bildschirmdrucken", "Bildschirmdruck in Farbe");
    case 9:
        return Befehl::ablaufstarten("schwarzweißdrucken", "Bildschirmdruck schwarz/weiß");
    case 11:
    case 12:
    case 16:
        return vorschau(index);
    case 13:
        return Befehl::berichtzeigen("anlagedrucken", "Anlage zur Gehaltsberechnung", 13);
    case 14:
        if (l.geburtsjahrleer) {
            Befehl b = Befehl::seiteöffnen(23);
            b.vorher = Befehlsmeldung{"Für die Urlaubsberechnung ist der Geburtstag erforderlich.\r"
                                      "Bitte ergänzen Sie im folgenden Fenster die Stammdaten.",
                                      "Geburtstag eingeben", Symbol::keins};
            return b;
        }
        return mitfenster(Befehl::fensteröffnen("Urlaubsber", "Urlaubsberechnung"), 6);
    case 15:
        return Befehl::seiteöffnen(300);
    case 17:
        return mitfenster(Befehl::seiteöffnen(82), 25); // the links page is the open side window
    case 18:
        return mitfenster(Befehl::fensteröffnen("SV", "SV-Pflicht bei geringfügiger Beschäftigung"), 14);
    case 21:
        return Befehl::fensteröffnen(kalenderziel, "Kalender");
    case 23:
        return Befehl::fensteröffnen(arbeitszeitziel, "Arbeitszeiterfassung");
    case 24:
        return Befehl::ablaufstarten(rechnerziel, "Taschenrechner");
    case 22:
        if (l.monatsanzeige == jahresansicht)
            return Befehl::meldungzeigen(
                "Die Entgeltbescheinigung steht nur für Monatsgehälter zur Verfügung.",
                "Nicht für das Jahresgehalt");
        return vorschau(22);
    case 25:
        // Draws one block into the preview: without an open preview there is nothing to draw into.
        if (!l.vorschauoffen) return Befehl::keiner();
        return Befehl::berichtzeigen("abrechnungsblock", "Entgeltbescheinigung", 25);
    default:
        return Befehl::keiner(); // 19, 20 and anything else
    }
}

Fortschreibschalter fortschreibschalter(bool bisdezember) {
    if (bisdezember) return {"-->DEZ", 0, true};
    return {"lfd.Monat", hellrotfarbe, false};
}

Fortschreibschalter fortschreibschalterklicken(const std::string& beschriftung) {
    return fortschreibschalter(beschriftung != "-->DEZ");
}

std::optional<int> werkzeugknopfausfcode(int f, bool maximiert) {
    static constexpr std::array<int, 23> knopf = {25, 3,  -1, 8, 9,  16, 11, 12, 13, 5, 21, 24,
                                                  17, 15, 6,  2, 14, 7,  18, 4,  20, 0, -1};
    if (f == 2) return maximiert ? 1 : 10;
    if (f < 0 || f > 21) return std::nullopt;
    return knopf[static_cast<std::size_t>(f)];
}

void umschaltfenstereintragen(Befehlsregister& register_, const std::string& ziel, Umschaltfenster fenster) {
    register_.eintragen(ziel, [fenster](const Befehl&) {
        if (fenster.sichtbar && fenster.sichtbar()) {
            if (fenster.schliessen) fenster.schliessen();
        } else if (fenster.zeigen) {
            fenster.zeigen();
        }
    });
}

} // namespace verdanto

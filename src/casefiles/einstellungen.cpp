#include "casefiles/einstellungen.h"

#include "casefiles/dateipfade.h"
#include "casefiles/leerfeld.h"

#include <algorithm>
#include <limits>

namespace verdanto {

namespace {

constexpr int erstesjahrderliste = 2015; // element 0 of the case counts per year

int jahreselement(int jahr) {
    return jahr - erstesjahrderliste;
}

// Twips of the largest screen a window is allowed to fill (8K at 96 dpi), and of the smallest.
constexpr int größtesmaß = 7680 * 15;
constexpr int kleinstesmaß = 5000;

// A stored window never grows beyond the screens nor lies outside them: a damaged record must not
// make the program build a window of gigabytes.
Bildschirmmaße fenstergrenzen(Bildschirmmaße bildschirm) {
    return {std::clamp(bildschirm.breite, kleinstesmaß, größtesmaß),
            std::clamp(bildschirm.höhe, kleinstesmaß, größtesmaß)};
}

int fenstermaß(std::int64_t gespeichert, int grenze) {
    return static_cast<int>(std::min<std::int64_t>(gespeichert, grenze));
}

int fensterlage(std::int64_t gespeichert, int grenze) {
    return (gespeichert < 0 || gespeichert > grenze - kleinstesmaß / 5) ? 0 : static_cast<int>(gespeichert);
}

} // namespace

std::int16_t zweibyte(int wert) {
    return static_cast<std::int16_t>(std::clamp(wert, int{std::numeric_limits<std::int16_t>::min()},
                                                int{std::numeric_limits<std::int16_t>::max()}));
}

Einstellungssatz einstellungsvorgaben(const Einstellungssatz& puffer, int arbeitsjahr,
                                      Bildschirmmaße bildschirm) {
    Einstellungssatz s = puffer;
    s.reserviert0 = leerbytes<81>();
    s.dienstherr = "Stadtverwaltung Musterstadt";
    s.abrechnungsstelle = "- Personalstelle -";
    s.vorgabedatum = "";
    s.abrechnungszusatz = "Die Berechnung dient der Information und ergeht ohne Gewähr.";
    s.arbeitgeberanschrift1 = "Rathausplatz 1";
    s.arbeitgeberanschrift2 = "12345 Musterstadt";
    s.herausgeberadresse = "";
    s.reserviert450 = {0, 0};
    s.internetgesperrt = 0;
    s.arbeitsjahr = static_cast<std::int16_t>(arbeitsjahr != 0 ? arbeitsjahr : programmjahr4);
    s.fallnummer = 1;
    s.monat = 1;
    s.arbeitsebene = 0;
    s.frei480.fill(1);
    s.fälleprojahr.fill(1);
    s.fensteroben = 0;
    s.fensterlinks = 0;
    s.fensterhöhe = 9330;
    s.form2oben = 0;
    s.form2links = 0;
    s.form2höhe = zweibyte(bildschirm.höhe);
    s.form3oben = 0;
    s.form3links = 0;
    s.form3höhe = zweibyte(bildschirm.höhe);
    s.zusatzwerte = {0, 0};
    s.bildschirmhöhe = zweibyte(bildschirm.höhe);
    s.bildschirmbreite = zweibyte(bildschirm.breite);
    s.frei542 = 1;
    s.userauswahl = 1;
    s.fensterbreite = 11160;
    s.form2breite = bildschirm.breite;
    s.form3breite = bildschirm.breite;
    return s;
}

void einstellungenladen(Arbeitsstand& stand, Monatsrechnung& rechnung, Jahresdateien& dateien,
                        Bildschirmmaße bildschirm) {
    Satzdatei& datei = dateien.einstellungen();
    // A file shorter than one record holds no settings: it gets the defaults.
    if (datei.satzanzahl() == 0) {
        satzablegen(datei, 1, einstellungsvorgaben(stand.akteinstellungssatz, stand.arbeitsjahr, bildschirm));
    }
    const Einstellungssatz s = satzholen<Einstellungssatz>(datei, 1);
    stand.akteinstellungssatz = s;

    stand.arbeitsjahr = std::clamp<int>(s.arbeitsjahr, programmjahr1, programmjahr5);
    stand.fallanzahl = 1;
    if (istprogrammjahr(stand.arbeitsjahr)) {
        stand.fallanzahl =
            std::max<int>(1, s.fälleprojahr.at(static_cast<std::size_t>(jahreselement(stand.arbeitsjahr))));
    }
    stand.aktmonat = (s.monat >= 1 && s.monat <= 13) ? s.monat : 1;
    stand.fallnummer = std::max<int>(1, s.fallnummer);
    rechnung.zeilenauswahl[20] = static_cast<std::int16_t>(stand.aktmonat - 1);
    stand.arbeitsebene = (s.arbeitsebene >= 0 && s.arbeitsebene <= 2) ? s.arbeitsebene : ebeneinfo;

    const Bildschirmmaße grenzen = fenstergrenzen(bildschirm);
    stand.fensteroben = fensterlage(s.fensteroben, grenzen.höhe);
    stand.fensterlinks = fensterlage(s.fensterlinks, grenzen.breite);
    stand.fensterhöhe = fenstermaß(s.fensterhöhe, grenzen.höhe);
    stand.fensterbreite = fenstermaß(s.fensterbreite, grenzen.breite);
    stand.form2oben = fensterlage(s.form2oben, grenzen.höhe);
    stand.form2links = fensterlage(s.form2links, grenzen.breite);
    stand.form2höhe = fenstermaß(s.form2höhe, grenzen.höhe);
    stand.form2breite = fenstermaß(s.form2breite, grenzen.breite);
    stand.form3oben = fensterlage(s.form3oben, grenzen.höhe);
    stand.form3links = fensterlage(s.form3links, grenzen.breite);
    stand.form3höhe = fenstermaß(s.form3höhe, grenzen.höhe);
    stand.form3breite = std::to_string(fenstermaß(s.form3breite, grenzen.breite));
    stand.zusatzwerte = {s.zusatzwerte[0], s.zusatzwerte[1]};
    stand.gespeicherteuserauswahl = s.userauswahl;
}

void einstellungenspeichern(Arbeitsstand& stand, Jahresdateien& dateien,
                            std::optional<Fenstergeometrie> fenster) {
    dateien.einstellungsdatei.reset();
    dateien.einstellungsdatei.emplace(
        userdateiöffnen(stand, dateiname::einstellungen, Einstellungssatz::satzlaenge));
    Einstellungssatz& s = stand.akteinstellungssatz;

    s.arbeitsjahr = zweibyte(stand.arbeitsjahr);
    s.fallnummer = zweibyte(stand.fallnummer);
    s.monat = zweibyte(stand.aktmonat);
    s.arbeitsebene = zweibyte(stand.arbeitsebene);
    if (istprogrammjahr(stand.arbeitsjahr)) {
        s.fälleprojahr.at(static_cast<std::size_t>(jahreselement(stand.arbeitsjahr))) =
            zweibyte(stand.fallanzahl);
    }

    if (fenster) {
        stand.fensteroben = fenster->oben;
        stand.fensterlinks = fenster->links;
        stand.fensterhöhe = fenster->höhe;
        stand.fensterbreite = fenster->breite;
    }
    // A window dragged off the screen comes back to the edge at the next start.
    if (stand.fensteroben > 8000 || stand.fensteroben < 0) stand.fensteroben = 0;
    if (stand.fensterlinks > 20000 || stand.fensterlinks < 0) stand.fensterlinks = 0;
    s.fensteroben = zweibyte(stand.fensteroben);
    s.fensterlinks = zweibyte(stand.fensterlinks);
    s.fensterhöhe = zweibyte(stand.fensterhöhe);
    s.fensterbreite = stand.fensterbreite;

    s.form2oben = zweibyte(stand.form2oben);
    s.form2links = zweibyte(stand.form2links);
    s.form2höhe = zweibyte(stand.form2höhe);
    s.form2breite = stand.form2breite;
    s.form3oben = zweibyte(stand.form3oben);
    s.form3links = zweibyte(stand.form3links);
    s.form3höhe = zweibyte(stand.form3höhe);
    try {
        s.form3breite = std::stoi(stand.form3breite);
    } catch (const std::exception&) {
        // a width that is no number keeps the stored one
    }
    s.zusatzwerte = {zweibyte(stand.zusatzwerte[0]), zweibyte(stand.zusatzwerte[1])};
    s.userauswahl = zweibyte(stand.gespeicherteuserauswahl);
    satzablegen(*dateien.einstellungsdatei, 1, s);
}

void fallanzahlspeichern(Arbeitsstand& stand, Jahresdateien& dateien) {
    if (!istprogrammjahr(stand.arbeitsjahr)) return;
    Satzdatei& datei = dateien.einstellungen();
    Einstellungssatz s = satzholen<Einstellungssatz>(datei, 1);
    s.fälleprojahr.at(static_cast<std::size_t>(jahreselement(stand.arbeitsjahr))) =
        zweibyte(stand.fallanzahl);
    satzablegen(datei, 1, s);
    stand.akteinstellungssatz.fälleprojahr = s.fälleprojahr;
}

} // namespace verdanto

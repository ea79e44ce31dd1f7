#include "casefiles/programmstart.h"

#include "basis/bereichssperre.h"
#include "basis/dateien.h"
#include "basis/dateifehler.h"
#include "basis/vorgangsjournal.h"
#include "casefiles/arbeitskopie.h"
#include "casefiles/benutzerdatei.h"
#include "casefiles/dateipfade.h"
#include "casefiles/einstellungen.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/fallzuruecksetzen.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/kassensatz.h"
#include "casefiles/kirchensteuervorgabe.h"
#include "casefiles/sonderzahlungssatz.h"
#include "casefiles/umbaujournal.h"
#include "casefiles/vorgabensatz.h"

#include <algorithm>
#include <system_error>

namespace verdanto {

namespace {

namespace fs = std::filesystem;

Satzdatei benutzerdateiöffnen(const Arbeitsstand& st) {
    return Satzdatei(dateisuchen(st.programmpfad, benutzerdateiname), Benutzersatz::satzlaenge,
                     Dateimodus::anlegen);
}

// The stored data folder of the user. One in the program folder that does not exist is created.
// One elsewhere is not: a server not connected or a folder of another machine would get an empty
// user area that hides the real one; the program folder serves, and the user is told. When the
// folder cannot be created the program folder serves too.
void datenpfadfestlegen(Arbeitsstand& st, const fs::path& gespeichert, Meldungen& meldungen) {
    std::error_code fehler;
    if (!improgrammordner(gespeichert, st.programmpfad) && !fs::is_directory(gespeichert, fehler) &&
        !pfadfinden(gespeichert)) {
        meldungen.meldung("Der Datenordner " + pfadzitat(gespeichert) + " des Benutzerbereichs " +
                              userverzeichnisbilden(st.usernummer) +
                              " ist nicht vorhanden (ein Netzlaufwerk nicht verbunden, der Ordner verschoben "
                              "oder auf einem anderen Rechner?). Er wird nicht angelegt. Es wird mit dem "
                              "Programmordner " +
                              pfadzitat(st.programmpfad) +
                              " gearbeitet; ist der Ordner wieder erreichbar, starten Sie Verdanto neu.",
                          Knoepfe::ok, Symbol::ausruf, "Datenordner");
        st.datenpfad = st.programmpfad;
        return;
    }
    if (datenpfadanlegen(gespeichert)) {
        st.datenpfad = pfadfinden(gespeichert).value_or(gespeichert);
        return;
    }
    meldungen.meldung(
        "Der Datenordner " + pfadzitat(gespeichert) +
            " ist nicht vorhanden und kann nicht angelegt werden. Es wird mit dem Programmordner " +
            pfadzitat(st.programmpfad) + " gearbeitet.",
        Knoepfe::ok, Symbol::ausruf, "Datenordner");
    st.datenpfad = st.programmpfad;
}

void benutzerdateilesen(Arbeitsstand& st, Meldungen& meldungen) {
    {
        Satzdatei anlegen = benutzerdateiöffnen(st); // creates an empty users file when there is none
    }
    Satzdatei benutzer = benutzerdateiöffnen(st);
    if (benutzer.dateilaenge() > 0) {
        const auto satz = satzholen<Benutzersatz>(benutzer, st.usernummer);
        fs::path gespeichert = datenpfadauslesen(satz.pfad, st.programmpfad);
        if (auto eigen = kopiertendatenordnerfinden(gespeichert, st.programmpfad, benutzer, st.usernummer))
            gespeichert = std::move(*eigen);
        if (gespeichert != st.programmpfad) datenpfadfestlegen(st, gespeichert, meldungen);
        st.schutzaktiv = einstellungstext(satzholen<Benutzersatz>(benutzer, schutzsatz)) == schutzan;
    } else {
        const auto sätze = benutzervorgaben(datenpfadspeichertext(st.programmpfad, st.programmpfad));
        for (std::size_t i = 0; i < sätze.size(); ++i)
            satzablegen(benutzer, static_cast<std::int64_t>(i + 1), sätze[i]);
    }
}

void userordneranlegen(const Arbeitsstand& st) {
    std::error_code fehler;
    const fs::path ordner = st.userpfad();
    if (fs::is_directory(ordner, fehler)) return;
    if (!fs::create_directory(ordner, fehler) && !fs::is_directory(ordner)) {
        throw Dateifehler("Der Benutzerordner " + pfadzitat(ordner) +
                              " kann nicht angelegt werden: " + fehlerursache(fehler) + ".",
                          ordner, fehler);
    }
}

// What another program is doing in a folder of the start, as far as its journals and working copy
// say; empty when they say nothing.
std::string laufendervorgang(const fs::path& ordner) {
    std::string name;
    if (const auto j = umbaujournallesen(ordner)) name = j->vorgang;
    if (name.empty()) name = journalvorgang(ordner).value_or("");
    if (name.empty()) name = arbeitskopievorgang(ordner).value_or("");
    return name;
}

// The question while another program works in a folder of the start.
std::string belegttext(const Bereichssperre& sperre, const fs::path& user) {
    const fs::path& ordner = sperre.ordner();
    const std::string vorgang = laufendervorgang(ordner);
    return std::string(ordner == user ? "Im Benutzerbereich " : "Im Ordner ") + pfadzitat(ordner) +
           " arbeitet gerade ein anderes Programm (ein zweites Verdanto auf diesem oder einem anderen "
           "Rechner)" +
           (vorgang.empty() ? "" : ": „" + vorgang + "“ ist noch nicht beendet") +
           ". Verdanto lässt seine Protokolle, Arbeitskopien und Zwischendateien unberührt und startet erst, "
           "wenn es fertig ist.\rWählen Sie „Wiederholen“, sobald das andere Programm fertig ist, oder "
           "„Abbrechen“, um Verdanto jetzt zu beenden.";
}

// An operation on many files that was interrupted (the program killed, the power gone) is finished
// or undone before anything of the user area is read or repaired, and the user is told which. That
// happens under the locks of the folders (bereichssperre.h): while another program holds one, its
// operation is alive and everything it left is its own. Then the user is asked to wait for it (a
// second program's operations take seconds; a look at a half-changed area would show cases partly
// old and partly new, so there is no opening for reading only). False when the user ends the start.
bool unterbrochenevorgängeabschließen(const Arbeitsstand& st, Meldungen& meldungen) {
    const fs::path user = st.userpfad();
    // The operations of the user folder also write the texts and tariff tables of the data folder;
    // those of the text and tariff folders write only there.
    const std::vector<fs::path> programmordner = {dateisuchen(st.datenpfad, dateiname::texteordner),
                                                  dateisuchen(st.datenpfad, dateiname::tarifordner)};
    // The users file in the program folder's root is written whole through a temporary copy, too.
    schreibresteentfernen(st.programmpfad);
    // The usual start: nothing an operation left, and nothing to lock.
    bool etwas = journalvorhanden(user) || umbaurestevorhanden(user) || arbeitskopievorgang(user).has_value();
    for (const fs::path& ordner : programmordner)
        etwas = etwas || umbaurestevorhanden(ordner);
    if (!etwas) return true;

    std::vector<fs::path> ordner = programmordner;
    ordner.push_back(user);
    // In the order every program takes them.
    std::sort(ordner.begin(), ordner.end());
    std::vector<Bereichssperre> sperren;
    for (;;) {
        sperren.clear();
        std::string belegt;
        for (const fs::path& o : ordner) {
            sperren.emplace_back(o, Bereichssperre::wartezeit);
            if (sperren.back().belegt()) {
                belegt = belegttext(sperren.back(), user);
                break;
            }
        }
        if (belegt.empty()) break;
        sperren.clear();
        if (meldungen.meldung(belegt, Knoepfe::wiederholenabbrechen, Symbol::ausruf, "Anderes Programm") !=
            antwortwiederholen)
            return false;
    }
    const auto sperrevon = [&](const fs::path& o) -> const Bereichssperre& {
        return *std::find_if(sperren.begin(), sperren.end(),
                             [&](const Bereichssperre& s) { return s.ordner() == o; });
    };
    // A record operation cut short is put back first: the journal of a file replacement may follow.
    std::vector<std::string> zeilen = journalzurücknehmen(user, sperrevon(user));
    for (std::string& zeile : umbauwiederaufnehmen(user, programmordner))
        zeilen.push_back(std::move(zeile));
    for (const fs::path& o : programmordner) {
        for (std::string& zeile : umbauwiederaufnehmen(o))
            zeilen.push_back(std::move(zeile));
    }
    // A working copy is only scratch once the journal of the user folder is done with.
    std::error_code fehler;
    if (!fs::exists(umbaujournalpfad(user), fehler)) {
        for (std::string& zeile : arbeitskopieaufräumen(user))
            zeilen.push_back(std::move(zeile));
    }
    sperren.clear();
    if (zeilen.empty()) return true;
    std::string text;
    for (const std::string& zeile : zeilen)
        text += (text.empty() ? "" : "\r") + zeile;
    meldungen.meldung(text, Knoepfe::ok, Symbol::ausruf, "Unterbrochener Vorgang");
    return true;
}

// The year texts lie in the folder Texte of the data folder. Without it the program runs with
// blank texts after telling the user; the folder is created for the texts to be put there.
void texteordnerprüfen(const Arbeitsstand& st, Meldungen& meldungen) {
    std::error_code fehler;
    const fs::path texte = dateisuchen(st.datenpfad, dateiname::texteordner);
    if (fs::is_directory(texte, fehler)) return;
    meldungen.meldung("Der Ordner " + pfadzitat(texte) +
                          " mit den Texten des Programms fehlt. Er wird angelegt; bis die Textdateien dort "
                          "liegen, bleiben Bezeichnungen und Auswahllisten leer.",
                      Knoepfe::ok, Symbol::ausruf, "Texte fehlen");
    fs::create_directories(texte, fehler);
}

void templatesanlegen(Programmzustand& z) {
    const Arbeitsstand& st = z.stand;
    Satzdatei vorlage = userdateiöffnen(st, dateiname::monatsvorlage, Monatssatz::satzlaenge);
    Satzdatei stammvorlage = userdateiöffnen(st, dateiname::stammvorlage, Stammsatz::satzlaenge);
    vorlagenvorgeben(vorlage, stammvorlage, z.rechnung, 1);
}

// Tables of the user area that are there but hold no whole record were damaged: a new area's
// tables are filled as soon as they are created. They get their defaults during the start; the
// user is told which ones, before anything is written.
void beschädigtetabellenmelden(const Arbeitsstand& st, Meldungen& meldungen) {
    struct Tabelle {
        const char* name;
        std::size_t satzlaenge;
    };
    const Tabelle tabellen[] = {{dateiname::einstellungen, Einstellungssatz::satzlaenge},
                                {dateiname::jahresparameter, Vorgabensatz::satzlaenge},
                                {dateiname::monatsvorlage, Monatssatz::satzlaenge},
                                {dateiname::stammvorlage, Stammsatz::satzlaenge},
                                {dateiname::kassen, Kassensatz::satzlaenge},
                                {dateiname::kirchensteuer, Kirchensteuervorgabe::satzlaenge},
                                {dateiname::sonderzahlung, Sonderzahlungssatz::satzlaenge},
                                {dateiname::jasoza, Jahressonderzahlungssatz::satzlaenge}};
    const fs::path user = st.userpfad();
    std::string liste;
    for (const Tabelle& t : tabellen) {
        const fs::path pfad = dateisuchen(user, t.name);
        std::error_code fehler;
        if (!fs::is_regular_file(pfad, fehler)) continue;
        const auto größe = fs::file_size(pfad, fehler);
        if (!fehler && größe < t.satzlaenge) liste += "\r„" + pfad.filename().string() + "“";
    }
    if (liste.empty()) return;
    meldungen.meldung("Im Benutzerbereich " + pfadzitat(user) +
                          " sind diese Dateien leer oder kürzer als ein Datensatz:" + liste +
                          "\rSie erhalten die Vorgabewerte; alle anderen Dateien bleiben unverändert.",
                      Knoepfe::ok, Symbol::ausruf, "Beschädigte Dateien");
}

void sonderzahlungssatzlesen(Programmzustand& z) {
    z.parameter.aktsonderzahlungssatz = satzholen<Sonderzahlungssatz>(z.dateien.sonderzahlung(), 1);
}

std::int32_t aktuelleebenenfarbe(const Arbeitsstand& st) {
    return ebenenfarbe(st.arbeitsebene).value_or(0);
}

} // namespace

std::optional<std::int32_t> ebenenfarbe(int ebene) {
    switch (ebene) {
    case ebeneinfo:
        return 0x00FFFF; // yellow
    case ebeneplan:
        return 0x00FF00; // light green
    case ebenereal:
        return 15662916;
    default:
        return std::nullopt;
    }
}

void jahröffnen(Programmzustand& z) {
    Arbeitsstand& st = z.stand;
    const int jahr = st.arbeitsjahr;
    st.jahresindex = jahr - programmjahr1;
    jahresdateienöffnen(st, z.dateien);
    kassendateiöffnen(st, z.dateien, z.parameter);
    kirchensteuerladen(st, z.dateien, z.parameter);
    // The parameter file may name another year; the working year stays.
    jahresparameterladen(st, z.dateien, z.parameter);
    st.arbeitsjahr = jahr;
    vorlagendateienöffnen(z);
}

void vorlagendateienöffnen(Programmzustand& z) {
    Jahresdateien& dat = z.dateien;
    Monatsrechnung& r = z.rechnung;
    dat.monatsvorlage.reset();
    dat.monatsvorlage.emplace(userdateiöffnen(z.stand, dateiname::monatsvorlage, Monatssatz::satzlaenge));
    dat.stammvorlage.reset();
    dat.stammvorlage.emplace(userdateiöffnen(z.stand, dateiname::stammvorlage, Stammsatz::satzlaenge));
    vorlagenvorgeben(*dat.monatsvorlage, *dat.stammvorlage, r, z.stand.fallanzahl);
    r.aktmonatssatz = satzholen<Monatssatz>(*dat.monatsvorlage, 1);
    z.stand.vorlageumlagesatz = Waehrung::vonganz(r.aktmonatssatz.werte[monatswert::umlagesatz]) / 100;
    r.aktstammsatz = satzholen<Stammsatz>(*dat.stammvorlage, 1);
}

void kostenstellennamenladen(Programmzustand& z) {
    auto& liste = z.stand.kostenstellenliste;
    liste[0] = "Keine Kostenstelle";
    for (int i = 1; i <= 120; ++i) {
        liste[static_cast<std::size_t>(i)] =
            std::string(rechtstrimmen(textlesen(z.dateien.jahrestextdatei, 4800 + i)));
    }
}

void userkopfzeilesetzen(Programmzustand& z, Hauptfensterstart& fenster) {
    Arbeitsstand& st = z.stand;
    st.userverzeichnis = userverzeichnisbilden(st.usernummer);
    const Satzdatei benutzer = benutzerdateiöffnen(st);
    if (const auto titel = benutzerkopfzeile(benutzer, st.usernummer)) fenster.titelsetzen(*titel);
}

bool userordnerwechseln(Programmzustand& z, Meldungen& meldungen) {
    Arbeitsstand& st = z.stand;
    const Satzdatei benutzer = benutzerdateiöffnen(st);
    const auto nummer = ausstehendeusernummer(benutzer);
    if (!nummer) {
        meldungen.meldung(
            "Die vorgemerkte Benutzernummer „" +
                einstellungstext(satzholen<Benutzersatz>(benutzer, wechselsatz)) +
                "“ ist ungültig (erlaubt sind 1 bis 100). Der Benutzerbereich wird nicht gewechselt.",
            Knoepfe::ok, Symbol::ausruf, "Benutzerbereich");
        return false;
    }
    st.usernummer = *nummer;
    st.userverzeichnis = userverzeichnisbilden(*nummer);
    return st.userverzeichnis != "User001";
}

bool programmstarten(Programmzustand& z, Falldienste& d, Hauptfensterstart& fenster,
                     const fs::path& programmordner, Startart art) {
    Arbeitsstand& st = z.stand;
    Monatsrechnung& r = z.rechnung;
    try {
        st.zeilenmarke = 100;
        st.linkwechselzeichen = " ";
        st.programmende = false;

        st.datenpfad = programmordner;
        datenpfadanlegen(st.datenpfad);
        st.programmpfad = st.datenpfad;

        if (st.usernummer < 1 || st.usernummer > höchsteusernummer) st.usernummer = 1;
        st.verzeichniswahl.clear();
        st.druckartwahl = 16;
        st.bisdezember = true;
        st.textkorrekturfällig = true;
        st.arbeitsjahr = programmjahr4;

        z.dateien.allesschließen();
        benutzerdateilesen(st, d.meldungen);

        st.userverzeichnis = userverzeichnisbilden(st.usernummer);
        userordneranlegen(st);
        if (art == Startart::nurbenutzerordner) return true;

        if (!unterbrochenevorgängeabschließen(st, d.meldungen)) return false;
        beschädigtetabellenmelden(st, d.meldungen);
        templatesanlegen(z);
        z.dateien.einstellungsdatei.reset();
        z.dateien.einstellungsdatei.emplace(
            userdateiöffnen(st, dateiname::einstellungen, Einstellungssatz::satzlaenge));
        einstellungenladen(st, r, z.dateien, fenster.bildschirm());
        if (st.startbenutzerwahl) {
            st.startbenutzerwahl = false;
            st.userauswahl = st.gespeicherteuserauswahl;
        }
        st.tarifdateinummer = st.fallnummer;
        st.jahreskonstanteatz = 15000;
        st.jahresindex = st.arbeitsjahr - programmjahr1;
        st.jahreskonstantesonderzahlung = Waehrung::vonganz(2556);

        kassendateiöffnen(st, z.dateien, z.parameter);
        kirchensteuerladen(st, z.dateien, z.parameter);
        if (st.aktmonat == 13) {
            st.aktmonat = 1;
            r.zeilenauswahl[20] = 0;
        }

        texteordnerprüfen(st, d.meldungen);
        jahresdateienöffnen(st, z.dateien);
        textkorrekturenübernehmen(st, z.dateien);
        sonderzahlungssatzlesen(z);

        const int gemerktesjahr = st.arbeitsjahr;
        jahresparameterladen(st, z.dateien, z.parameter);
        st.arbeitsjahr = gemerktesjahr;
        r.atzprozent = static_cast<std::int16_t>(z.parameter.atzprozent);
        // Read again now that a new user area has its defaults, so the first session sees them.
        sonderzahlungssatzlesen(z);

        vorlagendateienöffnen(z);
        fenster.hauptfensterladen(z);
        kostenstellennamenladen(z);
        fenster.ebenenleistesetzen(st.arbeitsebene, aktuelleebenenfarbe(st));
        fenster.fensterfarbenanwenden(z.parameter.farbtabelle);
        fenster.jahresleistesetzen(st.jahresindex, aktuelleebenenfarbe(st));
        st.anzeigeläuft = true;

        const fs::path tarife = dateisuchen(st.datenpfad, dateiname::tarifordner);
        st.tarifdateifehlt = !dateivorhandenin(tarife, tarifdateiname(st.arbeitsjahr, 1));

        if (fenster.normalzustand()) {
            if (st.fensterbreite < 5000) st.fensterbreite = 5000;
            if (st.fensterhöhe < 5000) st.fensterhöhe = 5000;
            fenster.fensterplatzieren({st.fensteroben, st.fensterlinks, st.fensterbreite, st.fensterhöhe});
        }

        fallnamenladen(z, d);
        r.zeilenauswahl[0] = static_cast<std::int16_t>(st.fallnummer - 1);
        fallmonatholen(z, d);
        d.anzeige.bildschirmaktualisieren(z);
        userkopfzeilesetzen(z, fenster);

        fenster.werkzeugknopfwählen(st.fensterbreite == 11145);
        fenster.monatjahrmarkieren(st.aktmonat - 1, st.jahresindex, aktuelleebenenfarbe(st));
        if (st.akteinstellungssatz.updateautomatisch == 1) fenster.updateprüfungvormerken();
        fenster.zeile49ausblenden();
        fenster.zeigen();
        userkopfzeilesetzen(z, fenster);
        return true;
    } catch (const Dateifehler& fehler) {
        z.dateien.allesschließen();
        d.meldungen.meldung("Verdanto kann nicht gestartet werden.\r" + std::string(fehler.what()),
                            Knoepfe::ok, Symbol::kritisch, "Programmstart");
        return false;
    } catch (const Rechenfehler& fehler) {
        z.dateien.allesschließen();
        d.meldungen.meldung("Verdanto kann nicht gestartet werden: eine Datei des Benutzerbereichs " +
                                pfadzitat(st.userpfad()) + " enthält unbrauchbare Werte (" + fehler.what() +
                                ").",
                            Knoepfe::ok, Symbol::kritisch, "Programmstart");
        return false;
    }
}

} // namespace verdanto

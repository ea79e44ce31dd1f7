#include "lines/fallneurechnung.h"

#include "basis/dateifehler.h"
#include "basis/vorgangsjournal.h"
#include "calc/fortschreibung.h"
#include "calc/kvsatzwahl.h"
#include "calc/stufe.h"
#include "casefiles/arbeitskopie.h"
#include "casefiles/dateipfade.h"
#include "casefiles/einstellungen.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/jahresfortschreibung.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/monatskennung.h"
#include "casefiles/programmstart.h"
#include "lines/bildschirmtabellen.h"

#include <algorithm>

namespace verdanto {

namespace {

std::string ebenenwort(int ebene) {
    switch (ebene) {
    case ebeneplan:
        return "PLAN";
    case ebenereal:
        return "REAL";
    default:
        return "INFO";
    }
}

class Stillerfortschritt : public Fortschrittsanzeige {};

// Each carried case's January recalculated in every layer, and carried on to December when
// `bisdezember` is on.
void übertragenefälleberechnen(Programmzustand& z, Falldienste& d, Monatsrechnungsdienst& rechner, int von,
                               int bis, Neuberechnungsfortschritt& fortschritt) {
    Arbeitsstand& st = z.stand;
    Stillerfortschritt still;
    for (int fall = von; fall <= bis; ++fall) {
        for (int ebene = ebeneinfo; ebene <= ebenereal; ++ebene) {
            st.arbeitsebene = ebene;
            jahröffnen(z);
            st.fallnummer = fall;
            st.aktmonat = 1;
            z.rechnung.zeilenauswahl[20] = 0;
            fallmonatholen(z, d);
            Monatsrechnung& m = z.rechnung;
            // The marks came with December; the new year follows the state of its January.
            monatskennungsetzen(m, 0);
            std::copy_n(m.aktmonatssatz.werte.begin(), 56, m.eingabewerte.begin());
            const int teilmonat = m.aktmonatssatz.auswahlelement(22);
            if (teilmonat == 0) m.eingabewerte[2] = m.eingabewerte[3] = 3100000;
            if (teilmonat == 1) m.eingabewerte[2] = m.eingabewerte[3] = 10000000;
            kvsatzauswahlsetzen(z.rechnung, z.parameter, z.stand.aktmonat);
            m.änderung = Änderung{};
            rechner.monatberechnen(z);
            if (st.bisdezember) {
                Monatslauf lauf = rechner.lauf(z);
                restjahrberechnen(lauf, still);
            }
        }
        fortschritt.fortschritt(fall - von + 1, bis - von + 1,
                                "Satz " + std::to_string(fall) + " von " + std::to_string(bis) + " Sätzen.");
    }
}

// A case carried beyond the target year's last case keeps its number, by which its records, its
// own text record and its side files go: the numbers between become new cases made from the
// templates, "Personalfall <n>" in the case list as any new case, never records of zeros that a load
// would take for damaged files.
void lückenfälleanlegen(Programmzustand& z, Falldienste& d, int von, int bis) {
    Arbeitsstand& st = z.stand;
    if (von > bis) return;
    jahröffnen(z);
    for (int neu = von; neu <= bis; ++neu) {
        st.fallanzahl = neu;
        st.fallnummer = neu;
        st.aktmonat = 1;
        fallanlegen(z, d);
    }
}

} // namespace

namespace {

// Where a recalculation of all cases stopped: the cases before `fall` are recalculated, `fall` and
// those after are as they were.
std::string neuberechnungsstand(int erledigt, int fall) {
    const std::string vorher =
        erledigt == 0   ? "Kein Personalfall wurde neu berechnet"
        : erledigt == 1 ? "Personalfall 1 ist neu berechnet"
                        : "Die Personalfälle 1 bis " + std::to_string(erledigt) + " sind neu berechnet";
    return vorher + "; Personalfall " + std::to_string(fall) +
           " und die folgenden sind unverändert. Bitte rechnen Sie alle Fälle erneut durch.";
}

} // namespace

std::string neuberechnungsfrage(const Arbeitsstand& st) {
    return "Das Neuberechnen   a l l e r   Personalfälle bezieht sich\rnach den derzeitigen Einstellungen "
           "auf\r- " +
           st.userverzeichnis + "\r- das Jahr " + std::to_string(st.arbeitsjahr) + "\r- die Arbeitsebene " +
           ebenenwort(st.arbeitsebene) +
           ".\rDer Vorgang kann nicht rückgängig gemacht werden!\rDer Fortschritt wird in der Fußzeile "
           "angezeigt.";
}

void fallmonatneuberechnen(Programmzustand& z, Monatsrechnungsdienst& rechner) {
    Monatsrechnung& m = z.rechnung;
    static constexpr std::array<int, 6> zvkostoptionen = {6, 29, 30, 36, 37, 38};
    // The East's funds of the case are renewed by its area and relation; the relations without a fund
    // of the area (the church agreements, small jobs) keep the one their user chose.
    if (m.ostgebiet == 1 && !zvkvonhand(m.zeilenauswahl[4]) &&
        std::find(zvkostoptionen.begin(), zvkostoptionen.end(), m.zeilenauswahl[25]) != zvkostoptionen.end())
        zvkvorgabensetzen(m, z.parameter.kassen, z.stand.arbeitsjahr);
    Monatslauf lauf = rechner.lauf(z);
    rechner.stand().stufenanzahl = 15;
    stufeermitteln(lauf);
    kvsatzauswahlsetzen(z.rechnung, z.parameter, z.stand.aktmonat);
    rechner.monatberechnen(z);
}

int allefälleneuberechnen(Programmzustand& z, Falldienste& d, Monatsrechnungsdienst& rechner,
                          Neuberechnungsfortschritt& fortschritt, bool fragen) {
    Arbeitsstand& st = z.stand;
    if (fragen && d.meldungen.meldung(neuberechnungsfrage(st), Knoepfe::okabbrechen, Symbol::frage,
                                      "Möchten Sie neu durchrechnen lassen?") != 1)
        return 0;
    if (realgesperrt(st)) {
        d.meldungen.meldung(
            "Da die Arbeitsebene REAL derzeit gesperrt ist, wirkt sich die Änderung der Vorgabewerte "
            "nicht auf die bestehenden Fälle in REAL aus.",
            Knoepfe::ok, Symbol::keins, "REAL gesperrt");
        return 0;
    }
    const int jahr = st.arbeitsjahr;
    jahresparameterladen(st, z.dateien, z.parameter);
    st.arbeitsjahr = jahr;
    const int gezeigt = st.fallnummer;
    const int gezeigtermonat = st.aktmonat;
    const Monatsrechnung gezeigterechnung = z.rechnung;
    const int anzahl = st.fallanzahl;
    int erledigt = 0;
    // The cases are stored one by one; cut between or within them (a kill, a power cut), the next
    // start says that the recalculation as a whole must run again.
    const Vorgangsrahmen rahmen(z.dateien.journal.get(),
                                "Die Neuberechnung aller Personalfälle des Jahres " + std::to_string(jahr) +
                                    " in der Ebene " + ebenenwort(st.arbeitsebene) +
                                    " wurde unterbrochen; ein Teil der Personalfälle ist neu berechnet, die "
                                    "übrigen noch nicht. Bitte rechnen Sie alle Fälle erneut durch.");
    for (int fall = 1; fall <= anzahl; ++fall) {
        if (fortschritt.abgebrochen()) break;
        st.fallnummer = fall;
        try {
            // A case-year is one operation on the files: every record is read once, the tariff rows
            // and the master record too; what others wrote is seen from the next case on. It is
            // stored all or nothing.
            const Jahresvorgang vorgang(z.dateien, fallvorgangsname("Die Neuberechnung", st, false));
            for (int monat = 1; monat <= 12; ++monat) {
                st.aktmonat = monat;
                // Loading the month replaces both records and every working value the default case
                // would set, so nothing of the case before is carried over.
                fallmonatholen(z, d);
                z.rechnung.zeilenauswahl[20] = static_cast<std::int16_t>(monat - 1);
                z.rechnung.änderung = Änderung{};
                fallmonatneuberechnen(z, rechner);
            }
        } catch (const Dateifehler& fehler) {
            // The case and month shown before, as the files hold them now.
            st.fallnummer = gezeigt;
            st.aktmonat = gezeigtermonat;
            z.rechnung = gezeigterechnung;
            try {
                fallmonatholen(z, d);
            } catch (const Dateifehler&) {
                // Shown as it was; the message below says what happened.
            }
            throw Dateifehler(std::string(fehler.what()) + "\r" + neuberechnungsstand(erledigt, fall),
                              fehler.pfad(), fehler.ursache());
        }
        ++erledigt;
        fortschritt.fortschritt(erledigt, anzahl,
                                "Personalfall " + std::to_string(fall) + " von " + std::to_string(anzahl) +
                                    " neu berechnet");
    }
    st.fallnummer = std::clamp(gezeigt, 1, st.fallanzahl);
    st.aktmonat = 1;
    z.rechnung.zeilenauswahl[20] = 0;
    fallmonatholen(z, d);
    return erledigt;
}

std::string überschreibumfang(int quelljahr, int von, int anzahl) {
    const std::string ziel = std::to_string(quelljahr + 1);
    const std::string fälle = anzahl == 1 ? "Die Daten des Personalfalls " + std::to_string(von) + " werden"
                                          : "Die Daten von " + std::to_string(anzahl) +
                                                " Personalfällen (Nr. " + std::to_string(von) + " bis " +
                                                std::to_string(von + anzahl - 1) + ") werden";
    return fälle + " mit dem Stand vom Dezember " + std::to_string(quelljahr) +
           " überschrieben; alle weiteren Personalfälle des Jahres " + ziel + " bleiben unverändert.";
}

std::string fortschreibungsfrage(int quelljahr, int von, int anzahl) {
    return "Für Januar " + std::to_string(quelljahr + 1) + " sind bereits Personaldaten vorhanden.\r" +
           überschreibumfang(quelljahr, von, anzahl) + "\rSollen sie überschrieben werden?";
}

bool jahrfortschreiben(Programmzustand& z, Falldienste& d, Monatsrechnungsdienst& rechner, int quelljahr,
                       bool alle, Neuberechnungsfortschritt& fortschritt, const Umbaustörung& störung,
                       bool überschreibengefragt) {
    Arbeitsstand& st = z.stand;
    const int zieljahr = quelljahr + 1;
    // The year before the first program year has no year of its own here, but its cases can be
    // carried into the first one.
    if (quelljahr < programmjahr1 - 1 || !istprogrammjahr(zieljahr)) return false;
    const auto ordner = st.userpfad();
    const int von = alle ? 1 : st.fallnummer;
    const int bis = alle ? fallanzahlimjahr(ordner, quelljahr) : st.fallnummer;
    if (bis < von) {
        d.meldungen.meldung("Im Jahr " + std::to_string(quelljahr) +
                                " gibt es keine Personalfälle, die fortgeschrieben "
                                "werden können.",
                            Knoepfe::ok, Symbol::information, "Fortschreibung");
        return false;
    }
    const std::string titel = "Fortschreibung nach " + std::to_string(zieljahr);
    // The cases the target year holds before the carry, in any layer.
    const int zielfälle = januarbelegt(ordner, zieljahr, 1, höchstefallzahl);
    if (const int belegt = überschreibengefragt ? 0 : januarbelegt(ordner, zieljahr, von, bis);
        belegt > 0 && d.meldungen.meldung(fortschreibungsfrage(quelljahr, von, belegt), Knoepfe::janein,
                                          Symbol::frage, titel, Vorgabe::bewahren) != 6)
        return false;

    // The carried cases replace those of the target year, which becomes the working year.
    if (!d.anzeige.fallfensterschließen()) return false;
    // The carry and the recalculation of the carried cases are one step: they run on a working copy,
    // and the target year changes only when all of it succeeded.
    const int gemerkteebene = st.arbeitsebene;
    Arbeitskopie kopie(z, {quelljahr, zieljahr}, titel, störung);
    auto scheitern = [&](const std::string& text) {
        kopie.verwerfen();
        d.meldungen.meldung(kopie.klartext(text) + "\rDas Jahr " + std::to_string(zieljahr) +
                                " bleibt unverändert.",
                            Knoepfe::ok, Symbol::kritisch, titel);
        return false;
    };
    if (!kopie.fehler().empty()) return scheitern(kopie.fehler());
    try {
        const auto texte = kopie.ordnermitnehmen(st.datenpfad / dateiname::texteordner,
                                                 {textdateiname(quelljahr), textdateiname(zieljahr)});
        if (const std::string fehler = dezemberübertragen(st.userpfad(), texte, quelljahr, von, bis);
            !fehler.empty())
            return scheitern(fehler);
        st.arbeitsjahr = zieljahr;
        lückenfälleanlegen(z, d, zielfälle + 1, von - 1);
        übertragenefälleberechnen(z, d, rechner, von, bis, fortschritt);
        if (alle) st.fallnummer = 1;
        st.arbeitsebene = gemerkteebene;
        st.aktmonat = 1;
        z.rechnung.zeilenauswahl[20] = 0;
        jahröffnen(z);
        fallnamenladen(z, d);
        einstellungenspeichern(st, z.dateien);
    } catch (const Dateifehler& fehler) {
        return scheitern(fehler.what());
    }
    if (const std::string fehler = kopie.übernehmen(); !fehler.empty()) return scheitern(fehler);
    jahröffnen(z);
    fallnamenladen(z, d);
    fallmonatholen(z, d);
    // The new year's defaults may differ from those the carried months were first calculated with.
    allefälleneuberechnen(z, d, rechner, fortschritt, true);
    return true;
}

} // namespace verdanto

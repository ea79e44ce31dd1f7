#include "app/hauptfenstersteuerung.h"

#include "app/hinweistexte.h"
#include "casefiles/ebenenkopie.h"
#include "casefiles/einstellungen.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/programmstart.h"

#include <array>
#include <charconv>

namespace verdanto {

namespace {
constexpr int jahresansicht = 12;
constexpr int änderungsoldat = 905;
constexpr int änderungnr63 = 906;
} // namespace

std::optional<Kopierrichtung> kopierrichtung(int index) {
    static constexpr std::array<Kopierrichtung, 6> richtungen = {{{ebeneinfo, ebeneplan},
                                                                  {ebeneplan, ebenereal},
                                                                  {ebeneplan, ebeneinfo},
                                                                  {ebenereal, ebeneplan},
                                                                  {ebeneinfo, ebenereal},
                                                                  {ebenereal, ebeneinfo}}};
    if (index < 0 || index > 5) return std::nullopt;
    return richtungen[static_cast<std::size_t>(index)];
}

std::string ebenenname(int ebene) {
    switch (ebene) {
    case ebeneinfo:
        return "INFO";
    case ebeneplan:
        return "PLAN";
    case ebenereal:
        return "REAL";
    default:
        return {};
    }
}

std::optional<Fallboxwahl> fallboxwahl(const std::string& text, int fallanzahl) {
    std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return Fallboxwahl{0, false};
    std::size_t ende = text.find_last_not_of(' ') + 1;
    long long wert = 0;
    const char* von = text.data() + anfang;
    const char* bis = text.data() + ende;
    auto [rest, fehler] = std::from_chars(von, bis, wert);
    if (fehler == std::errc::result_out_of_range) return Fallboxwahl{fallanzahl, true};
    if (fehler != std::errc() || rest != bis || wert < 0) return std::nullopt;
    if (wert > fallanzahl) return Fallboxwahl{fallanzahl, true};
    return Fallboxwahl{static_cast<int>(wert), false};
}

std::string umlagetext(int jahresindex) {
    return jahresindex == 0 ? "U1,U2" : "U1-U3";
}

std::int32_t Hauptfenstersteuerung::ebenenfarbe() const {
    return verdanto::ebenenfarbe(z_.stand.arbeitsebene).value_or(0);
}

void Hauptfenstersteuerung::einstellungenspeichern() {
    verdanto::einstellungenspeichern(z_.stand, z_.dateien, ansicht_.geometrie());
}

void Hauptfenstersteuerung::monatklicken(int monat) {
    if (monat < 0 || monat > jahresansicht) return;
    ansicht_.kcomboverbergen();
    z_.rechnung.monatsanzeige = monat;
    ansicht_.fallboxeingabesetzen(monat != jahresansicht);
    monatanzeigen();
}

void Hauptfenstersteuerung::monatanzeigen() {
    Monatsrechnung& m = z_.rechnung;
    const int anzeige = m.monatsanzeige;
    ansicht_.monatjahrmarkieren(anzeige, z_.stand.jahresindex, ebenenfarbe());
    m.zeilenauswahl[20] = static_cast<std::int16_t>(anzeige);
    z_.stand.aktmonat = anzeige + 1;
    if (anzeige < jahresansicht) {
        bildschirm_.bildschirmaktualisieren(z_);
    } else {
        bildschirm_.jahresansicht(z_);
        m.monatsanzeige = jahresansicht;
    }
    if (const auto text = zeile23text(m.zeilenauswahl[23], anzeige == jahresansicht))
        ansicht_.beschriftungsetzen("z23", *text);
    einstellungenspeichern();
}

void Hauptfenstersteuerung::jahrklicken(int index) {
    if (index < 0 || index > 4) return;
    if (z_.rechnung.monatsanzeige == jahresansicht) {
        meldungen_.meldung(jahreswechselverweigert, Knoepfe::ok);
        return;
    }
    jahrwechseln(index);
}

// The working year becomes the year of `index`: its files, parameters and cases, then the screen.
// The windows bound to the old year close first; one that recalculates its year and shows it again
// does not keep the program there.
void Hauptfenstersteuerung::jahrwechseln(int index) {
    if (vorwechsel) vorwechsel();
    einstellungenspeichern();
    z_.stand.jahresindex = index;
    z_.stand.arbeitsjahr = programmjahr1 + z_.stand.jahresindex;
    jahrneuanzeigen();
    bildschirm_.atzkategorienanzeigen(z_);
}

void Hauptfenstersteuerung::jahrneuanzeigen() {
    Arbeitsstand& st = z_.stand;
    ansicht_.kcomboverbergen();
    jahröffnen(z_);
    ansicht_.beschriftungsetzen("extra32", umlagetext(st.jahresindex));
    kostenstellennamenladen(z_);
    Falldienste d = dienste();
    fallnamenladen(z_, d);
    if (st.fallnummer > st.fallanzahl) st.fallnummer = st.fallanzahl;
    ansicht_.fallboxtextsetzen(std::to_string(st.fallnummer));
    ansicht_.fensterfarbenanwenden(z_.parameter.farbtabelle);
    ebenemonatjahrmarkieren();
    // The month button and the month shown come from `monatsanzeige` alone.
    ansicht_.fallboxeingabesetzen(z_.rechnung.monatsanzeige != jahresansicht);
    monatanzeigen();
}

void Hauptfenstersteuerung::ebenemonatjahrmarkieren() {
    Monatsrechnung& m = z_.rechnung;
    m.zeilenauswahl[0] = static_cast<std::int16_t>(z_.stand.fallnummer - 1);
    m.zeilenauswahl[20] = static_cast<std::int16_t>(std::clamp(z_.stand.aktmonat - 1, 0, 11));
    ansicht_.ebenenleistesetzen(z_.stand.arbeitsebene, ebenenfarbe());
    ansicht_.jahresleistesetzen(z_.stand.jahresindex, ebenenfarbe());
    ansicht_.monatjahrmarkieren(m.monatsanzeige, z_.stand.jahresindex, ebenenfarbe());
}

void Hauptfenstersteuerung::ebeneklicken(int ebene) {
    if (ebene < ebeneinfo || ebene > ebenereal) return;
    if (vorwechsel) vorwechsel();
    ansicht_.kcomboverbergen();
    z_.stand.arbeitsebene = ebene;
    jahresdateienöffnen(z_.stand, z_.dateien);
    ansicht_.fensterfarbenanwenden(z_.parameter.farbtabelle);
    ansicht_.ebenenleistesetzen(ebene, ebenenfarbe());
    ebenemonatjahrmarkieren();
    // In the year view the new layer's year sums are shown, not its December.
    if (z_.rechnung.monatsanzeige == jahresansicht) {
        bildschirm_.jahresansicht(z_);
        bildschirm_.zusatzversorgungslistefüllen(z_);
    } else {
        bildschirm_.bildschirmaktualisieren(z_);
    }
}

void Hauptfenstersteuerung::kopierklicken(int index) {
    const auto richtung = kopierrichtung(index);
    if (!richtung) return;
    ansicht_.kcomboverbergen();
    Arbeitsstand& st = z_.stand;
    if (fallinebenevorhanden(st, richtung->ziel, st.fallnummer)) {
        const std::string frage = "Der Personalfall " + std::to_string(st.fallnummer) +
                                  " der Bearbeitungsebene " + ebenenname(richtung->ziel) +
                                  " wird durch den Personalfall aus " + ebenenname(richtung->quelle) +
                                  " ersetzt (Januar bis Dezember). Fortfahren?";
        if (meldungen_.meldung(frage, Knoepfe::janein, Symbol::frage, "Personalfall kopieren",
                               Vorgabe::bewahren) != antwortja)
            return;
    }
    std::string fehler;
    if (!falleinebenekopieren(z_, richtung->quelle, richtung->ziel, &fehler)) {
        if (!fehler.empty())
            meldungen_.meldung(fehler, Knoepfe::ok, Symbol::kritisch, "Personalfall kopieren");
        return;
    }
    // The month in memory is the one the copy replaced: the next store would write it back.
    if (richtung->ziel == st.arbeitsebene) nachkopieanzeigen();
}

void Hauptfenstersteuerung::nachkopieanzeigen() {
    Falldienste d = dienste();
    fallnamenladen(z_, d);
    if (z_.rechnung.monatsanzeige == jahresansicht)
        bildschirm_.jahresansicht(z_);
    else
        bildschirm_.bildschirmaktualisieren(z_);
}

void Hauptfenstersteuerung::fallnummergeändert(const std::string& text) {
    const auto wahl = fallboxwahl(text, z_.stand.fallanzahl);
    if (!wahl) return;
    if (wahl->begrenzt) ansicht_.fallboxtextsetzen(std::to_string(wahl->fallwahl));
    if (ereignissperre) return;
    if (vorwechsel) vorwechsel();
    Falldienste d = dienste();
    fallwechseln(z_, d, wahl->fallwahl);
    einstellungenspeichern();
}

bool Hauptfenstersteuerung::umordnungvorbereiten() {
    if (vorwechsel) vorwechsel();
    if (!umordnungsschließer_ || umordnungsschließer_()) return true;
    meldungen_.meldung(
        "Ein Fenster zu einem Personalfall ist noch geöffnet, weil sein Blatt nicht gespeichert "
        "werden konnte. Schließen Sie es, bevor Personalfälle verschoben, sortiert, gelöscht, "
        "importiert oder wiederhergestellt werden.\rEs wurde nichts geändert.",
        Knoepfe::ok, Symbol::ausruf, "Personalfälle");
    return false;
}

void Hauptfenstersteuerung::beiumordnungschließen(std::function<bool()> schließen) {
    // Every window is asked, also after one that stays open.
    umordnungsschließer_ = [vorher = std::move(umordnungsschließer_), schließen = std::move(schließen)] {
        const bool zu = schließen();
        return (!vorher || vorher()) && zu;
    };
}

void Hauptfenstersteuerung::fallboxdoppelklick() {
    if (z_.rechnung.monatsanzeige == jahresansicht) return;
    bildschirm_.folgemonateneuberechnen(z_);
}

bool Hauptfenstersteuerung::fallboxtaste(int zeichen) {
    if (ansicht_.tastenmodus()) return false;
    if (zeichen != 8 && zeichen != 46) return false;
    ansicht_.fallboxtextsetzen("");
    if (vorwechsel) vorwechsel();
    Falldienste d = dienste();
    fallwechseln(z_, d, 0);
    einstellungenspeichern();
    return true;
}

void Hauptfenstersteuerung::realtiptext() {
    ansicht_.hinweissetzen(realsperrtext(), hellrot);
}

bool Hauptfenstersteuerung::jahrfix() {
    if (z_.rechnung.monatsanzeige != jahresansicht) return false;
    meldungen_.meldung(jahrfixtext, Knoepfe::ok, Symbol::ausruf, jahrfixtitel);
    return true;
}

bool Hauptfenstersteuerung::eingabeverweigert() {
    if (realgesperrt(z_.stand)) {
        realtiptext();
        return true;
    }
    if (z_.rechnung.monatsanzeige == jahresansicht) {
        jahrfix();
        return true;
    }
    return false;
}

void Hauptfenstersteuerung::nr63setzen(bool markiert) {
    if (eingabeverweigert()) return;
    Monatsrechnung& m = z_.rechnung;
    eingabeberechnen([&] {
        m.änderung = Änderung{};
        m.änderung.änderungscode = änderungnr63;
        m.nr63markiert = markiert ? -1 : 0;
        m.änderung.änderungsbetrag = markiert ? -1 : 0;
        return true;
    });
}

void Hauptfenstersteuerung::soldatsetzen(bool soldat) {
    if (eingabeverweigert()) return;
    Monatsrechnung& m = z_.rechnung;
    eingabeberechnen([&] {
        m.soldatenstufen = soldat ? -1 : 0;
        // The carry-forward repeats this switch, not whatever input came before it.
        m.änderung = Änderung{};
        m.änderung.änderungscode = änderungsoldat;
        m.änderung.änderungsbetrag = soldat ? -1 : 0;
        bildschirm_.stufeermitteln(z_);
        bildschirm_.zusatzversorgungslistefüllen(z_);
        return true;
    });
}

void Hauptfenstersteuerung::kürzungumschalten() {
    if (eingabeverweigert()) return;
    const int vorher = ohnekürzung;
    const auto setzen = [this](int wert) {
        ohnekürzung = wert;
        bildschirm_.ohnekürzungsetzen(wert);
    };
    // Not a value of the case: the later months are only calculated again with it. Refused, the
    // switch is back before the month is shown.
    eingabeberechnen(
        [&] {
            setzen(vorher == 1000 ? 0 : 1000);
            z_.rechnung.änderung = Änderung{};
            return true;
        },
        [&] { setzen(vorher); });
}

void Hauptfenstersteuerung::fallwertneuberechnen() {
    eingabeberechnen([&] {
        z_.rechnung.änderung = Änderung{};
        return true;
    });
}

bool Hauptfenstersteuerung::eingabeberechnen(const std::function<bool()>& eingabe,
                                             const std::function<void()>& zurück) {
    bool geschrieben = false;
    const bool übernommen = rechner_.eingabeberechnen(z_, [&] {
        geschrieben = eingabe();
        if (geschrieben) rechner_.monatneuberechnen(z_);
    });
    if (!geschrieben) return false;
    if (!übernommen && zurück) zurück();
    bildschirm_.zeilenbildsetzen(z_);
    if (bildschirm_.beianzeige) bildschirm_.beianzeige();
    return übernommen;
}

} // namespace verdanto

#include "lines/entgeltordnungeingabe.h"

#include "basis/meldungen.h"
#include "calc/egouebernahme.h"
#include "calc/eingabeberechnen.h"
#include "calc/fortschreibung.h"
#include "tariffs/entgeltordnungauswerten.h"

#include <variant>

namespace verdanto {

namespace {

constexpr const char* geduldtitel = "B i t t e   um   G e d u l d  . . . .";

void melden(Zeileneingabe& e, const std::string& text, const std::string& titel) {
    e.falldienste.meldungen.meldung(text, Knoepfe::ok, Symbol::keins, titel);
}

// Holds the month's key against the line input's clearing while the key is applied.
class Egoschutz {
public:
    explicit Egoschutz(Zeileneingabe& e) : e_(e), vorher_(e.egoschlüsselhalten) {
        e_.egoschlüsselhalten = true;
    }
    ~Egoschutz() { e_.egoschlüsselhalten = vorher_; }
    Egoschutz(const Egoschutz&) = delete;
    Egoschutz& operator=(const Egoschutz&) = delete;

private:
    Zeileneingabe& e_;
    bool vorher_;
};

// A key changes the case only in a month view with the year's tariff tables, outside the
// net-to-gross search and outside the reload of the tariff tables. Says why not, once.
bool übernahmemöglich(Zeileneingabe& e) {
    Monatslauf& l = e.lauf;
    if (e.seitencode == 334) return false; // the tariff tables are being reloaded
    if (l.stand.schalter.rückrechnung) {
        melden(e, egorückrechnungstext, "Netto-Brutto-Suche geöffnet");
        return false;
    }
    if (l.rechnung().monatsanzeige == 12 || l.monatsindex() < 0 || l.monatsindex() > 11) {
        melden(e, egojahrestext, "Jahresansicht");
        return false;
    }
    if (l.zustand.stand.tarifdateifehlt || l.tarifjahr().tarifdateifehlt()) {
        melden(e,
               "Für " + std::to_string(l.arbeitsjahr()) +
                   " sind keine Tariftabellen vorhanden. Der Schlüssel wurde nicht übernommen.",
               egotabellentitel);
        return false;
    }
    return true;
}

} // namespace

Egoknopfwirkung egoknopfklicken(int r, int arbeitsjahr) {
    Egoknopfwirkung w;
    const auto panel = [&w](const char* beschriftung) {
        w.aktion = Egoknopfaktion::panelöffnen;
        w.beschriftung = beschriftung;
    };
    const auto meldung = [&w](std::string text, std::string titel) {
        w.aktion = Egoknopfaktion::meldung;
        w.text = std::move(text);
        w.titel = std::move(titel);
    };
    switch (r) {
    case 5:
    case 6:
    case 7:
        meldung("Für dieses Dienstverhältnis ohne Funktion", "Leer");
        break;
    case 9:
        meldung("Die L-EGO wird voraussichtlich 2014 in Kraft treten.\r"
                "Sie wird dann in gleicher Weise wie die TV-L-Entgeltordnung\r"
                "in das Programm integriert.",
                geduldtitel);
        break;
    case 10:
        panel("TVöD-Entgeltordnung-Bund");
        break;
    case 11:
    case 17:
        panel("TV-L-Entgeltordnung");
        break;
    case 12:
    case 13:
    case 15:
        if (arbeitsjahr < 2017)
            meldung("Sobald die TVöD-Entgeltordnung für den VKA-Bereich beschlossen ist,\r"
                    "wird sie in gleicher Weise wie die TV-L-Entgeltordnung\r"
                    "in das Programm integriert.",
                    geduldtitel);
        else
            panel("TVöD-Entgeltordnung-VKA");
        break;
    case 14:
        w.aktion = Egoknopfaktion::link;
        w.link = {"132", "V-VKA-56-M"};
        break;
    default:
        break;
    }
    return w;
}

std::string tvdbeschriftung(const Monatsrechnung& m) {
    const std::string& schlüssel = m.aktmonatssatz.egoschlüssel;
    if (!egoschlüsselgeformt(schlüssel)) return {};
    const std::string& liste = m.aktmonatssatz.egoliste;
    const int r = m.zeilenauswahl[4];
    const bool passt = (liste == "V" && (r == 12 || r == 15)) || (liste == "B" && r == 10) ||
                       (liste == "L" && (r == 11 || r == 17));
    return passt ? schlüssel : std::string{};
}

Egoeingabeergebnis egoschlüsseleingeben(Zeileneingabe& e, std::string_view text, bool weiblich) {
    Monatslauf& l = e.lauf;
    Egoeingabeergebnis ergebnis;
    if (!egoschlüsselgeformt(text)) {
        // Nothing is stored here; the net-to-gross search keeps the month as it is altogether.
        if (!l.stand.schalter.rückrechnung) l.rechnung().aktmonatssatz.egoschlüssel = std::string(13, ' ');
        ergebnis.panelverbergen = true;
        ergebnis.tvdleeren = true;
        return ergebnis;
    }
    const auto liste = egolistefür(l.dienstverhältnis());
    if (!liste) return ergebnis;

    const std::string schlüssel = egoschlüsselaus(text);
    const Egosuche suche = egoschlüsselsuchen(l.zustand.stand.datenpfad, *liste, schlüssel);
    if (suche.ergebnis == Egosuchergebnis::pflegeverweis) {
        melden(e, pflegeverweistext, pflegeverweistitel);
        ergebnis.ergebnisanzeigen = false;
        return ergebnis;
    }
    if (const auto meldung = egosuchmeldung(suche, schlüssel)) {
        melden(e, *meldung, egolistentitel);
        return ergebnis;
    }
    if (suche.ergebnis != Egosuchergebnis::gefunden) return ergebnis;

    auto ausgewertet = egosatzauswerten(*liste, *suche.satz, schlüssel, l.arbeitsjahr(), weiblich);
    if (const auto* fehler = std::get_if<std::string>(&ausgewertet)) {
        melden(e,
               *fehler + " (" + suche.datei.filename().string() + ", Eintrag " +
                   std::to_string(suche.satznummer) + ")",
               egofehlertitel);
        return ergebnis;
    }
    if (!übernahmemöglich(e)) return ergebnis;

    const Egoübernahme& übernahme = std::get<Egoübernahme>(ausgewertet);
    const Egoschutz schutz(e);
    Neuzeichnensperre sperre(e.ansicht);
    ergebnis.panelverbergen = true;
    // Refused by the calculation, the key's features go back with the month.
    ergebnis.übernommen = eingabeberechnen(l, e.falldienste.meldungen, [&] {
        egoübernahmeanwenden(l, übernahme);
        e.handler.stufeermitteln(l);

        Änderung& änderung = l.rechnung().änderung;
        änderung = Änderung{};
        änderung.änderungscode = egoänderungscode;
        änderung.egoübernahme = übernahme;
        // The key classifies the case from this month on: the later months take its features
        // whatever the carry-forward switch says, each keeping its own other inputs.
        bool& bisdezember = l.zustand.stand.bisdezember;
        const bool vorher = bisdezember;
        bisdezember = true;
        l.zustand.stand.anzeigeläuft = true;
        try {
            monatneuberechnen(l, e.handler, e.falldienste);
        } catch (...) {
            bisdezember = vorher;
            throw;
        }
        bisdezember = vorher;
    });
    e.ansicht.zeilenanzeigen();
    return ergebnis;
}

} // namespace verdanto

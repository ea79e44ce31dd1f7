#include "lines/betragseingabe.h"

#include "basis/auswahl.h"

#include "basis/meldungen.h"
#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "basis/zahllesen.h"
#include "basis/zahlrunden.h"
#include "calc/auszahlungpruefen.h"
#include "lines/ergebnisanzeige.h"
#include "lines/zeileneingabe.h"

#include <cmath>
#include <cstdint>

namespace verdanto {

namespace {

constexpr double int32grenze = 2147483647.0;

bool jahresansicht(const Monatslauf& l) {
    return l.zustand.rechnung.monatsanzeige == 12 || l.zustand.stand.aktmonat == 13;
}

Betragsumwandlung keinezahl(std::string_view text) {
    Betragsumwandlung u;
    u.abgewiesen = true;
    u.meldungstitel = "Ungültige Eingabe";
    u.meldung = "\"" + std::string(text) +
                "\" ist kein gültiger Wert.\rBitte geben Sie eine Zahl ein, z.B. 1.234,56.";
    return u;
}

Betragsumwandlung negativ(int feld) {
    Betragsumwandlung u;
    u.abgewiesen = true;
    u.meldungstitel = "Ungültige Eingabe";
    u.meldung = feld <= 1 ? "Eine Arbeitszeit kann nicht negativ sein. Bitte geben Sie die Stunden ohne "
                            "Minuszeichen ein."
                          : "Tage und Prozentsätze können nicht negativ sein. Bitte geben Sie den Wert ohne "
                            "Minuszeichen ein.";
    return u;
}

Betragsumwandlung zugroß() {
    Betragsumwandlung u;
    u.abgewiesen = true;
    u.meldungstitel = "Ungültige Eingabe";
    u.meldung = "Der eingegebene Wert ist zu groß für dieses Feld.";
    return u;
}

// value x faktor rounded half to even, when it fits a 32-bit field.
std::optional<std::int32_t> skaliert(double wert, double faktor) {
    const double x = rundenhalbgerade(wert * faktor);
    if (!std::isfinite(x) || std::fabs(x) > int32grenze) return std::nullopt;
    return static_cast<std::int32_t>(x);
}

// Whole cents of a typed amount, exact to the fourth decimal and rounded half to even.
std::optional<std::int32_t> cent(std::string_view text) {
    const auto betrag = betraglesen(text);
    if (!betrag) return std::nullopt;
    const std::int64_t hundertstel = betrag->roh(); // ten-thousandths of a euro = hundredths of a cent
    std::int64_t c = hundertstel / 100;
    const std::int64_t rest = hundertstel % 100;
    if (rest > 50 || (rest == 50 && c % 2 != 0)) ++c;
    if (rest < -50 || (rest == -50 && c % 2 != 0)) --c;
    if (c > 2147483647 || c < -2147483647) return std::nullopt;
    return static_cast<std::int32_t>(c);
}

void beide(Monatslauf& l, int k, std::int32_t wert) {
    l.ew(k) = l.zw(k) = wert;
}

// Fields 58 and 59 hold the private health and care shares; they count only where the insurance
// kind of line 52 or 38 has a private part.
bool privatanteilzählt(Monatslauf& l, int feld) {
    if (l.arbeitsjahr() < 2010) return false;
    if (feld == 58) {
        const int kv = l.wahl(52);
        return kv == 1 || kv == 3 || kv == 8 || kv == 11;
    }
    const int pv = l.wahl(38);
    return pv == 1 || pv == 3 || pv == 4 || pv == 5;
}

// The field's value as it shows it again after a refused text.
std::string feldwerttext(Monatslauf& l, int feld) {
    if (feld <= 3) return zahlformatieren(l.zw(feld) / 100000.0, "#,##0.00");
    if (feld == 57) return zahlformatieren(l.zw(feld) / 1000.0, "0.000");
    return zahlformatieren(l.zw(feld) / 100.0, "#,##0.00");
}

constexpr const char* regelarbeitszeittitel = "Regelmäßige Arbeitszeit";

// An emptied regular time (field 0) is the regular time of the case's agreement, typed for the user:
// `eingabe` gets its text and `hinweis` says so. A relation without such a time refuses the empty
// field (the result holds the message).
Betragsumwandlung leereregelarbeitszeit(Monatslauf& l, std::string& eingabe, std::string& hinweis) {
    Betragsumwandlung u;
    if (l.wahl(21) == 3) return u; // the pension share keeps the field as it was typed
    const auto regel = Programmzeilenhandler::regelarbeitszeit(l);
    if (!regel) {
        u.meldungstitel = regelarbeitszeittitel;
        u.meldung = "Die regelmäßige Wochenarbeitszeit kann nicht leer bleiben: für dieses "
                    "Dienstverhältnis ist keine Wochenarbeitszeit hinterlegt. Bitte geben Sie die Stunden "
                    "einer Vollzeitkraft ein.";
        return u;
    }
    eingabe = zahlformatieren(*regel / 100000.0, "0.00");
    if (l.wahl(21) != 0) {
        hinweis = "Das Feld der regelmäßigen Arbeitszeit war leer. Es wurde auf 100 % der regelmäßigen "
                  "Arbeitszeit gesetzt.";
        return u;
    }
    const std::string quelle = Programmzeilenhandler::regelarbeitszeitquelle(l);
    hinweis = "Das Feld der regelmäßigen Wochenarbeitszeit war leer. Es wurde auf die Wochenarbeitszeit " +
              std::string(quelle.empty() ? "" : "für " + quelle + " ") +
              "aus der Tabelle der "
              "Wochenarbeitszeiten gesetzt: " +
              zahlformatieren(*regel / 100000.0, "#,##0.00") + " Stunden.";
    return u;
}

// The part-time lines' share (the employee's time over the regular time) above 100 %: the user
// confirms it, and Enter keeps the old hours (a share above the full time goes on to every later
// month). True when it is 100 % or less, or confirmed.
bool anteilbestätigt(Monatslauf& l, Meldungen& meldungen) {
    if (l.wahl(21) > 2 || l.zw(0) <= 0 || l.zw(1) <= l.zw(0)) return true;
    const double prozent = 100.0 * static_cast<double>(l.zw(1)) / static_cast<double>(l.zw(0));
    const bool ganz = std::fabs(prozent - std::round(prozent)) < 0.005;
    return meldungen.meldung(
               "Die Arbeitszeit beträgt " + zahlformatieren(prozent, ganz ? "#,##0" : "#,##0.00") +
                   " % der regelmäßigen Arbeitszeit. Ist das richtig?",
               Knoepfe::janein, Symbol::frage, regelarbeitszeittitel, Vorgabe::bewahren) == antwortja;
}

// A negative base pay is hardly ever meant (a minus sign typed by mistake), but a correction month
// may need one: the user confirms it, and Enter keeps the old amount. True when the base pay is not
// negative, or confirmed.
bool grundgehaltbestätigt(Monatslauf& l, Meldungen& meldungen) {
    constexpr int grundgehaltfeld = 7;
    if (l.zw(grundgehaltfeld) >= 0) return true;
    return meldungen.meldung(
               "Das Grundgehalt ist negativ: " + zahlformatieren(l.zw(grundgehaltfeld) / 100.0, "#,##0.00") +
                   " Euro. Ist das richtig?",
               Knoepfe::janein, Symbol::frage, "Grundgehalt", Vorgabe::bewahren) == antwortja;
}

} // namespace

int zeile41ausumlage(double umlagesatz, double ananteil) {
    const double v = rundenhalbgerade(10.0 * (umlagesatz - ananteil));
    if (!(v >= 0.0 && v <= 400.0)) return 0;
    return static_cast<int>(v);
}

Betragsumwandlung betragsfeldumwandeln(Monatslauf& l, int feld, std::string_view eingabe) {
    std::string text(eingabe);
    if (text.find_first_not_of(' ') == std::string::npos) text = "0";
    if (zwischen(feld, 4, 50) && text.rfind("--", 0) == 0) text = "0";
    const auto zahl = zahllesen(text);
    if (!zahl || !std::isfinite(*zahl)) return keinezahl(eingabe);
    double wert = *zahl;

    const auto ewvorher = l.ew(feld);
    const auto zwvorher = l.zw(feld);
    Betragsumwandlung u;
    u.feldtext = text;
    Monatsrechnung& m = l.rechnung();

    if (feld == 25 && l.wahl(25) > 4) {
        const int option = zeile41ausumlage(wert, l.stand.zvkkasse.ananteil.alsdouble());
        u.zeile41 = option;
        if (l.wahl(41) != option) u.geändert = true;
        l.wahl(41) = static_cast<std::int16_t>(option);
    }

    if (zwischen(feld, 0, 3)) {
        if (wert < 0) return negativ(feld);
        if (wert > 200) {
            wert = 100;
            u.feldtext = "100";
        }
        beide(l, feld, *skaliert(wert, 100000.0));
        // Hours beyond the part-time mode's limit are set to the limit, and the user is told.
        if (const auto grenze = stundengrenze(l.wahl(21), feld); grenze && l.zw(feld) > *grenze) {
            beide(l, feld, *grenze);
            u.feldtext = zahlformatieren(*grenze / 100000.0, "#,##0.00");
            u.meldung = bereichskorrektur;
            u.meldungstitel = bereichskorrekturtitel;
        }
        if (l.wahl(22) == 1 && (feld == 2 || feld == 3)) beide(l, 2, 10000000);
    } else if (zwischen(feld, 4, 50)) {
        const auto c = cent(text);
        if (!c) return zugroß();
        beide(l, feld, *c);
    } else if (feld == 51 || feld == 60) {
        if (wert < 0) return keinezahl(eingabe);
        if (wert > 200) {
            wert = 200;
            u.feldtext = "200";
        }
        beide(l, feld, *skaliert(wert, 100.0));
        if (feld == 51) m.tabellenanteil = static_cast<float>(l.zw(51)) / 10000.0f;
    } else if (feld == 57) {
        const auto faktor = skaliert(wert, 1000.0);
        std::int32_t f = faktor.value_or(1000);
        if (f > 1000 || f < 1) f = 1000;
        l.zw(57) = f;
        l.ew(57) = f;
        m.monatsrechenwerte[35] = f;
    } else if (feld == 58 || feld == 59) {
        if (privatanteilzählt(l, feld)) {
            const auto c = cent(text);
            if (!c) return zugroß();
            beide(l, feld, *c);
        } else {
            beide(l, feld, 0);
        }
    } else if (feld == 53) {
        if (m.stufendatum.find_first_not_of(' ') == std::string::npos) {
            l.zw(52) = l.zw(53) = 0;
            u.meldungstitel = "Einstellungsdatum fehlt ...";
            u.meldung = "Wenn in Zeile 6 kein Einstellungsdatum vorhanden ist, fehlt der Bezugspunkt für "
                        "Stufenverkürzungen bzw. Stufenverlängerungen.";
        } else {
            if (wert > 999 || wert < -999) {
                wert = 0;
                u.feldtext = "0";
            }
            const int r = l.dienstverhältnis();
            const std::int32_t monate = clng(wert);
            if (zwischen(r, 10, 14) || zwischen(r, 16, 24)) {
                if (l.wahl(7) >= 2) {
                    beide(l, 53, monate);
                } else {
                    beide(l, 53, 0);
                    u.meldungstitel = "Erst ab Entgeltstufe 3 ...";
                    u.meldung =
                        "Stufenverkürzungen und Stufenverlängerungen sind erst nach dem Erreichen der "
                        "Entgeltstufe 3 zulässig.";
                }
                u.stufeneu = true;
            } else if (r == 15) {
                beide(l, 53, monate);
                u.stufeneu = true;
            }
        }
    }
    // 52, 54..56 and 61 take no typed value.
    if (l.ew(feld) != ewvorher || l.zw(feld) != zwvorher) u.geändert = true;
    return u;
}

void betragübernehmen(Monatslauf& l, int feld, Zeilenhandler& handler, Falldienste& falldienste,
                      Zeilenansicht& ansicht) {
    Monatsrechnung& m = l.rechnung();
    if (feld < 4 && (l.wahl(22) == 2 || l.wahl(22) == 3)) {
        if (m.aktstammsatz.atzschalter1 == -1) {
            const int prozent = l.dienstverhältnis() >= 5 ? 50 : 60;
            l.ew(3) = prozent * 100000;
            m.atzanteil = prozent;
        } else {
            m.atzanteil = clng(l.zw(3) / 100000.0);
        }
    }
    m.änderung.änderungscode = 200 + feld;
    m.änderung.änderungsbetrag = l.ew(feld);
    monatneuberechnen(l, handler, falldienste);
    if (feld == 23 && l.zw(23) > 0 && l.wahl(23) > 1 && m.aktstammsatz.versorgungsbezugswert == 0)
        ansicht.tablettseitezeigen(230);
}

Betragsumwandlung betragsfeldbestätigen(Monatslauf& l, int feld, std::string_view text,
                                        Programmzeilenhandler& handler, Falldienste& falldienste,
                                        Zeilenansicht& ansicht) {
    Meldungen& meldungen = falldienste.meldungen;
    if (jahresansicht(l)) {
        Betragsumwandlung u;
        u.abgewiesen = true;
        u.meldungstitel = "Sorry";
        u.meldung = "Das Jahresgehalt kann nur durch Änderung von Monaten geändert werden.";
        meldungen.meldung(u.meldung, Knoepfe::ok, Symbol::keins, u.meldungstitel);
        return u; // the field is emptied; the annual sums stay as they are
    }
    if (!zwischen(feld, 0, 61)) return keinezahl(text);
    // The month as it was: a refused text leaves every value of it untouched.
    const Eingabevorstand vorher = eingabevorstand(l);
    const auto abweisen = [&](Betragsumwandlung& u) {
        eingabezurücksetzen(l, vorher);
        u.abgewiesen = true;
        u.feldtext = feldwerttext(l, feld);
    };
    std::string eingabe(text);
    std::string regelhinweis;
    if (feld == 0 && trimmen(text).empty()) {
        const auto regel = leereregelarbeitszeit(l, eingabe, regelhinweis);
        if (!regel.meldung.empty()) {
            Betragsumwandlung u = regel;
            meldungen.meldung(u.meldung, Knoepfe::ok, Symbol::ausruf, u.meldungstitel);
            abweisen(u);
            return u;
        }
    }
    Betragsumwandlung u = betragsfeldumwandeln(l, feld, eingabe);
    if (u.abgewiesen) {
        meldungen.meldung(u.meldung, Knoepfe::ok, Symbol::ausruf, u.meldungstitel);
        abweisen(u);
        return u;
    }
    if (!regelhinweis.empty()) {
        u.meldung = regelhinweis;
        u.meldungstitel = regelarbeitszeittitel;
    }
    // A share above the regular time and a negative base pay are asked for before they are stored;
    // "Nein" keeps the month.
    if (u.geändert && feld <= 1 && !anteilbestätigt(l, meldungen)) {
        abweisen(u);
        return u;
    }
    if (u.geändert && feld == 7 && !grundgehaltbestätigt(l, meldungen)) {
        abweisen(u);
        return u;
    }
    if (u.stufeneu) handler.stufeermitteln(l);
    if (!u.meldung.empty()) meldungen.meldung(u.meldung, Knoepfe::ok, Symbol::keins, u.meldungstitel);
    if (!u.geändert) return u; // nothing new: no second calculation
    Neuzeichnensperre sperre(ansicht);
    betragübernehmen(l, feld, handler, falldienste, ansicht);
    if (auszahlungzurücknehmen(l, vorher, meldungen)) {
        u.abgewiesen = true;
        u.feldtext = feldwerttext(l, feld);
    }
    ansicht.zeilenanzeigen();
    if (l.dienstverhältnis() >= 10) ansicht.kvpflichtprüfen();
    return u;
}

std::optional<Betragsumwandlung> betragsfeldverlassen(Monatslauf& l, int feld, std::string_view text,
                                                      Programmzeilenhandler& handler,
                                                      Falldienste& falldienste, Zeilenansicht& ansicht) {
    if (jahresansicht(l)) return std::nullopt;
    return betragsfeldbestätigen(l, feld, text, handler, falldienste, ansicht);
}

} // namespace verdanto

#include "lines/spaltenanzeige.h"

#include "basis/auswahl.h"

#include "calc/auszahlungpruefen.h"
#include "calc/fortschreibung.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/programmjahre.h"

#include <cstdlib>

namespace verdanto {

namespace {

constexpr const char* namen[] = {"lst", "soz", "zvk", "Wei", "tei", "bru", "lei"};

std::array<std::int16_t, 13>& spaltenwerte(Monatsrechnung& m, Spalte s) {
    switch (s) {
    case Spalte::lst:
        return m.lstspalte;
    case Spalte::soz:
        return m.sozspalte;
    case Spalte::zvk:
        return m.zvkspalte;
    case Spalte::wei:
        return m.weispalte;
    case Spalte::tei:
        return m.teispalte;
    case Spalte::bru:
        return m.bruspalte;
    case Spalte::lei:
        break;
    }
    return m.leispalte;
}

const std::array<std::int16_t, 13>& spaltenwerte(const Monatsrechnung& m, Spalte s) {
    return spaltenwerte(const_cast<Monatsrechnung&>(m), s);
}

std::int16_t& änderungswert(Änderung& ä, Spalte s) {
    switch (s) {
    case Spalte::lst:
        return ä.änderungslst;
    case Spalte::soz:
        return ä.änderungssoz;
    case Spalte::zvk:
        return ä.änderungszvk;
    case Spalte::wei:
        return ä.änderungswei;
    case Spalte::tei:
        return ä.änderungstei;
    default:
        break;
    }
    return ä.änderungsbru;
}

int änderungsbasis(Spalte s) {
    return 300 + 100 * static_cast<int>(s);
}

// The Lei flag of line k into the month records of the case, from the current month to December:
// one operation, so that a failure or a kill flags all of these months or none.
void leischreiben(Programmzustand& z, int zeile, std::int16_t wert) {
    const auto index = static_cast<std::size_t>(zeile - 7);
    Monatsrechnung& m = z.rechnung;
    const Jahresvorgang vorgang(z.dateien, fallvorgangsname("Die Kennzeichnung als Leistungsentgelt", z.stand));
    m.aktmonatssatz.zusatzleistungsmerker[index] = wert;
    if (zeile == 19) {
        fallmonatspeichern(z);
        return;
    }
    for (int monat = z.stand.aktmonat; monat <= 12; ++monat) {
        Satzdatei& datei = z.dateien.monat(monat);
        Monatssatz satz = satzholen<Monatssatz>(datei, z.stand.fallnummer);
        satz.zusatzleistungsmerker[index] = wert;
        satzablegen(datei, z.stand.fallnummer, satz);
    }
}

} // namespace

const char* spaltenname(Spalte s) {
    return namen[static_cast<int>(s)];
}

std::optional<std::pair<Spalte, int>> spaltenknopf(const std::string& name) {
    for (Spalte s : allespalten) {
        const std::string n = spaltenname(s);
        if (name.size() <= n.size() || name.compare(0, n.size(), n) != 0) continue;
        const std::string rest = name.substr(n.size());
        if (rest.find_first_not_of("0123456789") != std::string::npos) continue;
        const int zeile = std::atoi(rest.c_str());
        if (zeile < 7 || zeile > 19) return std::nullopt;
        if (s == Spalte::lei && !hatleiknopf(zeile)) return std::nullopt;
        return std::pair{s, zeile};
    }
    return std::nullopt;
}

bool hatleiknopf(int zeile) {
    return zeile == 7 || zwischen(zeile, 11, 14) || zeile == 19;
}

bool kategorienansicht(const Monatsrechnung& m) {
    const int w = m.zeilenauswahl[22];
    return (w == 2 || w == 3) && m.zeilenauswahl[4] > 7;
}

bool kategoriewählbar(int zeile) {
    return zwischen(zeile, 10, 16) || zeile == 19;
}

std::optional<std::string> kategoriebuchstabe(int code) {
    if (code < 0 || code > 12) return std::nullopt;
    if (code <= 5) return std::string(1, static_cast<char>('A' + code));
    return std::string(1, static_cast<char>('a' + code - 6));
}

Spaltenbild spaltenanzeigen(const Monatsrechnung& m) {
    Spaltenbild b;
    const bool freistellung = m.zeilenauswahl[22] == 6;
    for (Spalte s : {Spalte::lst, Spalte::soz, Spalte::zvk, Spalte::tei, Spalte::wei}) {
        const auto& werte = spaltenwerte(m, s);
        for (int k = 7; k <= 19; ++k) {
            b.knopf(s, k).beschriftung = werte[static_cast<std::size_t>(k - 7)] == -1 ? "x" : "-";
            if (freistellung && (s == Spalte::tei || s == Spalte::wei) && zwischen(k, 10, 16))
                b.knopf(s, k).sichtbar = false;
        }
    }
    b.kategorien = kategorienansicht(m);
    b.kopf = b.kategorien ? "A" : "B";
    for (int k = 7; k <= 19; ++k) {
        const int code = m.bruspalte[static_cast<std::size_t>(k - 7)];
        Spaltenknopf& knopf = b.knopf(Spalte::bru, k);
        if (b.kategorien) {
            knopf.beschriftung = kategoriebuchstabe(code); // another code keeps its caption
            if (kategoriewählbar(k)) knopf.tipp = kategorietipp;
        } else {
            knopf.beschriftung = code == 1 ? "x" : "-";
            if (freistellung && zwischen(k, 10, 16)) knopf.sichtbar = false;
        }
    }
    for (int k = 7; k <= 19; ++k) {
        if (!hatleiknopf(k)) continue;
        b.knopf(Spalte::lei, k).beschriftung = m.leispalte[static_cast<std::size_t>(k - 7)] == 1 ? "L" : "N";
        if (freistellung && zwischen(k, 12, 14)) b.knopf(Spalte::lei, k).sichtbar = false;
    }
    return b;
}

Spaltenklick spalteklicken(Monatslauf& l, Spalte s, int k, Zeilenhandler& handler, Falldienste& d) {
    Spaltenklick klick;
    Programmzustand& z = l.zustand;
    Monatsrechnung& m = l.rechnung();
    if (realgesperrt(z.stand)) {
        klick.ergebnis = Spaltenergebnis::realgesperrt;
        return klick;
    }
    if (m.monatsanzeige == 12 || z.stand.aktmonat == 13 || k < 7 || k > 19) {
        klick.ergebnis = Spaltenergebnis::jahresansicht;
        return klick;
    }
    const auto index = static_cast<std::size_t>(k - 7);

    if (s == Spalte::lei) {
        if (!hatleiknopf(k)) {
            klick.ergebnis = Spaltenergebnis::jahresansicht;
            return klick;
        }
        // The search tries amounts in the working month; its state must not reach the files.
        if (l.stand.schalter.rückrechnung) {
            d.meldungen.meldung("Während die Netto-Brutto-Suche geöffnet ist, kann die Art des Entgelts "
                                "nicht geändert werden.",
                                Knoepfe::ok, Symbol::ausruf, "Netto-Brutto-Suche geöffnet");
            klick.ergebnis = Spaltenergebnis::abgewiesen;
            return klick;
        }
        const std::int16_t neu = m.leispalte[index] != 0 ? 0 : 1;
        const std::int16_t alt = m.leispalte[index];
        const std::int16_t altgespeichert = m.aktmonatssatz.zusatzleistungsmerker[index];
        m.leispalte[index] = neu;
        try {
            leischreiben(z, k, neu);
        } catch (...) {
            // Nothing was flagged: the month shown says so too.
            m.leispalte[index] = alt;
            m.aktmonatssatz.zusatzleistungsmerker[index] = altgespeichert;
            throw;
        }
        klick.ergebnis = Spaltenergebnis::geschrieben;
        return klick;
    }

    const Eingabevorstand vorher = eingabevorstand(l);
    auto& werte = spaltenwerte(m, s);
    const int w22 = m.zeilenauswahl[22];
    if (s != Spalte::bru) {
        werte[index] = werte[index] != 0 ? 0 : -1;
        if (s == Spalte::tei && (k == 15 || k == 16)) werte[index] = 0;
    } else if (!kategorienansicht(m)) {
        werte[index] = werte[index] == 1 ? 0 : 1;
        if ((k == 15 || k == 16) && w22 <= 3) werte[index] = 0;
    } else if (kategoriewählbar(k)) {
        const int code = werte[index];
        werte[index] = static_cast<std::int16_t>(code >= 12 || code < 0 ? 0 : code + 1);
        klick.kategorie = werte[index];
    } else {
        klick.ergebnis = Spaltenergebnis::unveränderlich;
        return klick;
    }
    m.änderung.änderungscode = änderungsbasis(s) + k;
    änderungswert(m.änderung, s) = werte[index];
    monatneuberechnen(l, handler, d);
    if (auszahlungzurücknehmen(l, vorher, d.meldungen)) { // nothing was stored; the flag is as it was
        klick.ergebnis = Spaltenergebnis::wertebereich;
        klick.kategorie.reset();
        return klick;
    }
    klick.ergebnis = Spaltenergebnis::berechnet;
    return klick;
}

std::optional<std::string> spaltenhinweis(Spalte s, int k, const std::string& nummer,
                                          const Monatsrechnung& m) {
    const int w22 = m.zeilenauswahl[22];
    switch (s) {
    case Spalte::lst:
        return " l" + nummer +
               ". \" X \" macht den Betrag steuerpflichtig, \" -- \" stellt den Betrag von den Steuern "
               "frei. ";
    case Spalte::soz:
        return " s" + nummer +
               ". \" X \" macht den Betrag sozialversicherungspflichtig, \" -- \" stellt ihn frei.";
    case Spalte::zvk:
        return " z" + nummer +
               ". \"  X  \" macht den Betrag ATV-umlagepflichtig, \" -- \" stellt ihn davon frei.";
    case Spalte::wei:
        return " w" + nummer +
               ". \" X \" bezieht den Betrag in die Berechnung der einmaligen Zuwendung in Zeile 19 ein,  \" "
               "-- \" "
               "schließt ihn aus.";
    case Spalte::tei:
        return " t" + nummer +
               ". \" X \" kürzt den Betrag für das Teilzeitgehalt in Zeile 22, \" -- \" läßt den Betrag "
               "ungekürzt.";
    case Spalte::bru:
        if (w22 == 0 || w22 == 1)
            return " b" + nummer +
                   ". \" X \" kürzt den Betrag für das Buchteilsgehalt in Zeile 23, \" -- \" läßt den Betrag "
                   "ungekürzt.";
        if (zwischen(w22, 2, 5)) {
            if (!kategoriewählbar(k))
                return "  " + nummer +
                       ". Unveränderliche Einstellung für die Berechnung des Altersteilzeitgehalts.";
            return "  " + nummer +
                   ". Bestimmt die Kategorie, nach der der Betrag in der Berechnung des "
                   "Altersteilzeitgehalts "
                   "behandelt wird. Ein Klick schaltet um eine Kategorie weiter.";
        }
        return std::nullopt;
    case Spalte::lei:
        if (k == 7)
            return " l" + nummer +
                   ". \" L \" kennzeichnet den Betrag, der auf die Stufenbewegung in Zeile 07 entfällt, als "
                   "Leistungsentgelt.";
        return " l" + nummer +
               ". \" L \" kennzeichnet den Betrag als Leistungsentgelt, \" N \" entfernt diese Eigenschaft. "
               "Aufsummierung in AG-Sicht und Kostenstellenübersicht.";
    }
    return std::nullopt;
}

std::string bkopfhinweis(const Monatsrechnung& m) {
    const int w22 = m.zeilenauswahl[22];
    if (w22 == 2 || w22 == 3)
        return "  Zeigt die Kategorien, in die alle Bruttobeträge für die Berechnung des "
               "Altersteilzeitgehalts "
               "einzuteilen sind.  ";
    return "  Spaltenüberschrift ohne Funktion. B steht für Bruchteilsgehalt.";
}

int kategoriezeile(int code) {
    return code <= 5 ? 9 + code : 10 + code;
}

const Kategorientabelle& kategorientabelle() {
    static const Kategorientabelle tabelle = [] {
        Kategorientabelle t;
        const char* brutto[] = {"um", "20 %", "des", "Teil-", "zeit-", "Brutto-", "gehalts"};
        const auto zeilen = [](std::initializer_list<const char*> teile) {
            std::string text;
            for (const char* teil : teile)
                text += (text.empty() ? "" : "\r") + std::string(teil);
            return text;
        };
        const std::string bruttotext =
            zeilen({brutto[0], brutto[1], brutto[2], brutto[3], brutto[4], brutto[5], brutto[6]});
        const std::string netto70 = zeilen({"auf", "70 %", "des", "Voll-", "zeit-", "Netto-", "gehalts"});
        const std::string netto83 = zeilen({"auf", "83 %", "des", "Voll-", "zeit-", "Netto-", "gehalts"});
        for (int r = 0; r <= 2; ++r)
            t.text[static_cast<std::size_t>(r)][0] = "Kategorie";
        for (int s = 1; s <= 4; ++s)
            t.text[0][static_cast<std::size_t>(s)] = "Aufstockung nach";
        t.text[1] = {"Kategorie", "A t G", "A t G", "TV  ATZ", "TV  ATZ"};
        t.text[2] = {"Kategorie", bruttotext, netto70, bruttotext, netto83};
        t.text[8][0] = "M i t  K ü r z u n g   auf  50 %";
        t.text[9] = {zeilen({"A) Lfd.Bezüge (8 - 12)", "    verm.wirks. Leistungen (16)",
                             "    Urlaubsgeld (18)", "    Zuwendung (19))", "    Einmalzahlungen (20)",
                             "    Pflege-, Sicherheits-", "    u.a. ständige Zulagen"}),
                     "ja", "ja", "ja", "ja"};
        t.text[10] = {"B) Ohne Beispiel", "-", "ja", "ja", "ja"};
        t.text[11] = {"C) Ohne Beispiel", "-", "ja", "-", "ja"};
        t.text[12] = {"D) Ohne Beispiel", "ja", "-", "ja", "-"};
        t.text[13] = {"E) Ohne Beispiel", "-", "-", "-", "ja"};
        t.text[14] = {"F) Steuerfreie Zulagen", "-", "-", "-", "-"};
        t.text[15][0] = "O h n e   K ü r z u n g  auf 50 %";
        t.text[16] = {"a) Erschw, Zeit- u. Schichtzul.", "ja", "ja", "ja", "ja"};
        t.text[17] = {"b) Sonstige unständige Bezüge", "-", "ja", "ja", "ja"};
        t.text[18] = {zeilen({"c) Dienst-, Arb.-, Rufbereitschaft", "   (ohne Entgelt f. Arbeitsleist.)"}),
                      "-", "ja", "-", "ja"};
        t.text[19] = {"d) Urlaubslohnaufschlag", "ja", "-", "ja", "-"};
        t.text[20] = {"e) Pausch.Überstd.seit mind.2 J.", "-", "-", "-", "ja"};
        t.text[21] = {"f) Mehrarbeitsverg., st.freie Zul.", "-", "-", "-", "-"};
        t.text[22] = {"g) Betrag Prot.Erkl. zu § 5 Abs.2 TV ATZ", "-", "-", "-", "ja"};
        t.höheneinheiten = {1, 1, 7, 0, 0, 0, 0, 0, 1, 7, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1};
        return t;
    }();
    return tabelle;
}

} // namespace verdanto

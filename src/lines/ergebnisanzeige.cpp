#include "lines/ergebnisanzeige.h"

#include "basis/auswahl.h"
#include "basis/datum.h"
#include "basis/textfeld.h"

#include "basis/zahlformat.h"
#include "basis/zahltext.h"
#include "calc/abzugsrechnung.h"
#include "calc/auszahlungpruefen.h"
#include "deductions/sozialversicherung.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace verdanto {

namespace {

constexpr std::int32_t rot = 0x0000FF; // colour 12 of the sixteen-colour palette
constexpr std::int32_t schwarz = 0;

std::string euro(std::int64_t cent) {
    return zahlformatieren(static_cast<double>(cent) / 100.0, "#,##0.00");
}

std::string t(int feld) {
    return element("t", feld);
}

int wahl(const Monatsrechnung& m, int k) {
    return m.zeilenauswahl[static_cast<std::size_t>(k)];
}

std::int32_t& zw(Monatsrechnung& m, int k) {
    return m.zeilenwerte[static_cast<std::size_t>(k)];
}

void beschriften(Zeilenbild& bild, int zeile, const std::string& text) {
    bild.beschriftung[static_cast<std::size_t>(zeile)] = text;
}

std::string eintrag(const Programmzeilen& z, int zeile, int index) {
    return z.listen[zeile][index];
}

// Hundredths of a percent of `teil` in `ganz`, rounded to a whole percent: a remainder above 50
// raises, 50 and less are dropped; limited to 0..100.
int prozentanteil(std::int64_t teil, std::int64_t ganz) {
    if (ganz == 0) return 0;
    const std::int64_t hundertstel = teil * 10000 / ganz; // |teil| < 2^35, no overflow
    std::int64_t prozent = hundertstel / 100 + (hundertstel % 100 > 50 ? 1 : 0);
    return static_cast<int>(std::clamp<std::int64_t>(prozent, 0, 100));
}

void betragsfelder(Ergebnisbild& e, Monatsrechnung& m) {
    for (int k = 7; k <= 23; ++k)
        e.texte[t(k)] = euro(zw(m, k));
    zw(m, 24) = std::min(zw(m, 24), 10000000);
    for (int k : {24, 25, 26, 27, 28, 29, 31})
        e.texte[t(k)] = euro(zw(m, k));
    for (int k = 33; k <= 44; ++k)
        e.texte[t(k)] = euro(zw(m, k));
}

// Captions, icons and buttons by relation (the assistants a case can use).
void symbolenachverhältnis(Ergebnisbild& e, Zeilenbild& bild, const Monatsrechnung& m,
                           const Programmzeilen& zeilen, const Ergebnisquelle& q) {
    const int r = wahl(m, 4);
    const bool block = wahl(m, 22) == 6;
    const auto setzen = [&](const char* name, char wert) {
        switch (wert) {
        case 'T':
            e.zeigen(name);
            break;
        case 'F':
            e.verbergen(name);
            break;
        case 'a':
            e.zeigen(name, q.teilzeitfaktor < 1.0 && wahl(m, 3) >= 1);
            break;
        case 'b':
            if (!block) e.zeigen(name);
            break;
        case 'c':
            e.zeigen(name, wahl(m, 25) <= 2);
            break;
        case 'd':
            e.zeigen(name, wahl(m, 2) == 7 &&
                               ((q.arbeitsjahr == 2014 && wahl(m, 20) > 1) || q.arbeitsjahr >= 2015));
            break;
        default:
            break;
        }
    };
    // One character per control below: T shown, F hidden, blank unchanged, a..d by the case.
    const char* zeile = nullptr;
    if (r == 0 || r == 2)
        zeile = "Ta TFTbc  ";
    else if (r == 1 || r == 3)
        zeile = "Fa TFTbc  ";
    else if (r == 4)
        zeile = "da TFTbc  ";
    else if (zwischen(r, 10, 14) || r == 16 || r == 17)
        zeile = "TF FbTb   ";
    else if (r == 15)
        zeile = "FF FbTb   ";
    else if (r == 18 || r == 19)
        zeile = "FFFFFF    ";
    else if (r == 20 || r == 21 || zwischen(r, 25, 27))
        zeile = "FFFF F   T";
    else if (r == 22)
        zeile = "FF        ";
    if (zeile) {
        const char* namen[] = {"extra1",  "extra3",  "extra5",  "extra8", "extra9",
                               "extra11", "extra17", "extra25", "",       "bdabeginn"};
        for (int i = 0; i < 10; ++i)
            if (namen[i][0] != '\0') setzen(namen[i], zeile[i]);
    }
    if (zwischen(r, 0, 4)) beschriften(bild, 4, eintrag(zeilen, 4, r));
    const bool abzug = wahl(m, 23) >= 2;
    e.zeigen("extra23", abzug);
}

// The pay-scale key buttons: the key itself when it is complete and fits the relation's list.
void tarifschlüssel(Ergebnisbild& e, const Monatsrechnung& m) {
    const int r = wahl(m, 4);
    e.verbergen("EGO");
    e.verbergen("TVD");
    const std::string& s = m.aktmonatssatz.egoschlüssel;
    const std::string& liste = m.aktmonatssatz.egoliste;
    const char l = liste.empty() ? ' ' : liste.front();
    const bool form = s.size() >= 8 && s[1] == '-' && s[4] == '-' && s[7] == '-';
    const bool passt =
        (l == 'B' && r == 10) || (l == 'L' && (r == 11 || r == 17)) || (l == 'V' && (r == 12 || r == 15));
    if (form && passt) {
        e.texte["TVD"] = s;
        e.texte["EGO"] = "EGO";
        e.zeigen("TVD");
        e.zeigen("EGO");
        return;
    }
    const char* text = nullptr;
    if (r == 10)
        text = "EGO TVöD-Bund";
    else if (r == 11 || r == 17)
        text = "EGO TV-L";
    else if (r == 12 || r == 15)
        text = "EGO TVöD-VKA";
    else if (r == 9 || r == 13 || r == 14 || r == 16 || r >= 19)
        text = "EntgeltO";
    if (text) {
        e.texte["EGO"] = text;
        e.zeigen("EGO");
    }
}

// Care-insurance entries of line 38 from the month's rate (p = both halves).
void pflegetexte(Programmzeilen& zeilen, Zeilenbild& bild, const Monatsrechnung& m, Waehrung halb) {
    const Waehrung p = halb * 2;
    const Waehrung eins = Waehrung::vonganz(1);
    Optionsliste& l = zeilen.listen[38];
    l.setzen(0, "PV " + allgemeintext(p) + " % / 2");
    l.setzen(1, "AG-Zusch. priv. PV " + allgemeintext(p) + " % / 2");
    l.setzen(2, "PV Sachsen " + allgemeintext((p - eins) / 2 + eins) + " von " + allgemeintext(p) + " %");
    l.setzen(3, "PV-AG-Zusch. " + allgemeintext((p - eins) / 2) + " von " + allgemeintext(p) + " %");
    if (zwischen(wahl(m, 38), 0, 3)) beschriften(bild, 38, l[wahl(m, 38)]);
}

void steuerbereich(Ergebnisbild& e, const Monatsrechnung& m, const Ergebnisquelle& q) {
    const std::string steuern = "          Steuern";
    e.verbergen(t(58));
    e.verbergen(t(59));
    e.verbergen("Eigenbeitrag");
    if (q.arbeitsjahr <= 2009) {
        e.verbergen(t(57));
        e.texte["Abereich7"] = steuern;
        return;
    }
    if (zwischen(wahl(m, 33), 34, 46)) {
        e.texte["Abereich7"] = "Faktor für StKl. IV:";
        e.texte[t(57)] = zahlformatieren(m.zeilenwerte[57] / 1000.0, "0.000");
        e.zeigen(t(57));
    } else {
        e.verbergen(t(57));
        e.texte["Abereich7"] = wahl(m, 20) < 4 && q.arbeitsjahr == 2013 ? "Steuern m.GFB 8130 €" : steuern;
    }
    const int kv = wahl(m, 52);
    if (kv == 1 || kv == 3 || kv == 8 || kv == 11) {
        e.zeigen("Eigenbeitrag");
        e.zeigen(t(58));
    }
    const int pv = wahl(m, 38);
    if ((pv == 1 || pv == 3 || pv == 4 || pv == 5) && wahl(m, 4) != 26) {
        e.zeigen("Eigenbeitrag");
        e.zeigen(t(59));
    }
}

void zeile11layout(Ergebnisbild& e, const Monatsrechnung& m) {
    const int o = wahl(m, 11);
    if (wahl(m, 4) >= 9) {
        e.zeigen(t(60), !(zwischen(o, 0, 5) || o == 11));
    } else if (o == 13 || o == 14) {
        e.zeigen(t(60));
    } else if (zwischen(o, 0, 5) || zwischen(o, 8, 12)) {
        e.verbergen(t(60));
    }
}

// Line 26 (shown 42) names the rates the month was calculated with, and says so where the member
// owes an extra the line asks for not at all (no statutory health or care insurance).
void zusatzbeitragbeschriften(const Monatsrechnung& m, Programmzeilen& zeilen, Zeilenbild& bild,
                              const Ergebnisquelle& q) {
    Optionsliste& zusatz = zeilen.listen[26];
    zusatzbeitragseinträgesetzen(zusatz, q.zusatzbeitragsatz, q.pvkinderlosensatz);
    const int o = wahl(m, 26);
    const bool kvfrei = kvzusatzfrei(m);
    const bool pvfrei = pvzuschlagfrei(m);
    const bool kvgefragt = o == 1 || o == 3 || o == 4 || o == 6;
    const bool pvgefragt = o == 2 || o == 3 || o == 5 || o == 6;
    if ((kvgefragt && kvfrei) || (pvgefragt && pvfrei)) {
        if (kvgefragt && pvgefragt && kvfrei && pvfrei)
            beschriften(bild, 26, "Keine Zusätze: ohne KV und PV");
        else if (o == 3 && kvfrei)
            beschriften(bild, 26,
                        "Nur Zuschlag PV=" + zahlformatieren(q.pvkinderlosensatz, "#0.00") + "%, KV befreit");
        else if (o == 3)
            beschriften(bild, 26,
                        "Nur Zusatzbeitr. KV=" + zahlformatieren(q.zusatzbeitragsatz, "#0.00") +
                            "%, ohne PV");
        else if (kvgefragt && kvfrei && !pvgefragt)
            beschriften(bild, 26, "Kein Zusatzbeitrag: KV befreit");
        else if (pvgefragt && pvfrei && !kvgefragt)
            beschriften(bild, 26, "Kein Kinderlosenzuschlag: ohne PV");
        else
            beschriften(bild, 26, eintrag(zeilen, 26, o)); // entered total, one of the two owed
        return;
    }
    if (o == 1 || o == 3) beschriften(bild, 26, zusatz[o]);
}

} // namespace

void zusatzbeitragseinträgesetzen(Optionsliste& zusatz, double zusatzbeitragsatz, double pvkinderlosensatz) {
    const std::string kv = zahlformatieren(zusatzbeitragsatz, "#0.00");
    const std::string pv = zahlformatieren(pvkinderlosensatz, "#0.00");
    zusatz.setzen(1, "Zusatzbeitrag Krankenvers. " + kv + "%");
    zusatz.setzen(3, "Zusatzbeitrag KV=" + kv + "%, PV= " + pv + "%");
}

std::string tabellenhinweis(const std::vector<Tariflücke>& lücken, const Monatsrechnung& m,
                            const Programmzeilen& zeilen, int jahr) {
    const int monat = wahl(m, 20);
    if (lücken.empty() || monat < 0 || monat > 11) return {};
    const auto name = [&zeilen](int zeile, int index) -> std::string {
        const Optionsliste& liste = zeilen.listen[zeile];
        return liste.enthält(index) ? std::string(trimmen(liste[index])) : std::string();
    };
    std::string beträge;
    std::string keinestufe;
    for (const Tariflücke& lücke : lücken) {
        if (lücke.zeile == 7 && lücke.stufegibtesnicht) {
            keinestufe = "Stufe " + std::to_string(lücke.stufe + 1);
            continue;
        }
        std::string teil;
        if (lücke.zeile == 7) {
            // The step's entry may name the base pay itself ("Grundgehalt Stufe 1").
            const std::string stufe = name(7, lücke.stufe);
            teil = stufe.rfind("Grundgehalt", 0) == 0 ? stufe
                                                      : "Grundgehalt" + (stufe.empty() ? "" : " " + stufe);
        } else if (lücke.zeile == 8) {
            teil = "Familienzuschlag Stufe " + std::to_string(lücke.stufe);
        } else {
            const std::string zulage = name(lücke.zeile, lücke.stufe);
            teil = "Zulage der Zeile " + std::to_string(lücke.zeile + 1);
            if (!zulage.empty()) teil += " („" + zulage + "“)";
        }
        beträge += (beträge.empty() ? "" : ", ") + teil;
    }
    std::string wo = name(2, wahl(m, 2));
    const std::string gruppe = name(5, wahl(m, 5));
    if (!gruppe.empty()) wo += (wo.empty() ? "" : ", ") + gruppe;
    const std::string ort = wo.empty() ? "" : " (" + wo + ")";
    const std::string zeit = kalendermonatsname(monat + 1) + " " + std::to_string(jahr);
    std::string hinweis;
    if (!beträge.empty())
        hinweis =
            "Für " + zeit + " fehlen Tabellenwerte: " + beträge + ort + ". " + std::string(tabellenfehlttext);
    // A step the group does not have is nothing to enter: another step is to be chosen.
    if (!keinestufe.empty())
        hinweis += (hinweis.empty() ? "" : " ") + std::string("Die ") + keinestufe + " gibt es im " + zeit +
                   " in dieser Gruppe nicht" + (beträge.empty() ? ort : "") +
                   "; gerechnet wurde mit 0,00 €. " + std::string(keinestufetext);
    return hinweis;
}

Ergebnisquelle ergebnisquelle(Monatslauf& lauf) {
    Ergebnisquelle q;
    const Monatsrechnung& m = lauf.rechnung();
    const Jahresparameter& p = lauf.parameter();
    q.arbeitsjahr = lauf.arbeitsjahr();
    q.fallboxaktiv = m.monatsanzeige != 12;
    q.tarifdateifehlt = lauf.zustand.stand.tarifdateifehlt;
    q.ohnekürzung = lauf.stand.schalter.ohnekürzung;
    q.teilzeitfaktor = lauf.stand.teilzeitfaktor;
    q.zvkkapitalan = lauf.stand.zvkkasse.kapitalan.alsdouble();
    q.zvkkapitalsatz = lauf.stand.zvkkasse.kapitalsatz.alsdouble();
    q.zvksanierungsgeld = lauf.stand.zvkkasse.sanierungsgeld.alsdouble();
    q.zusatzbeitragsatz = lauf.stand.zusatzbeitragsatz;
    q.pvkinderlosensatz = p.pvkinderlosensatz;
    q.pvsatz = p.pvsatz;
    q.tarifwert23 = lauf.stand.tarif.tarifwerte[23];
    q.tariflücken = lauf.stand.tariflücken;
    q.atzmindestnettofehlt = lauf.stand.atzmindestnettofehlt;
    const bool tarif = m.zeilenauswahl[4] >= 9;
    q.faktor = (tarif ? p.tariffaktor : p.beamtenfaktor).alsdouble();
    q.faktormonat = static_cast<int>((tarif ? p.tariffaktormonat : p.beamtenfaktormonat).alsdouble());
    if (q.fallboxaktiv && m.zeilenauswahl[20] == 11 && m.zeilenauswahl[30] == 0)
        q.jahresausgleichausschluss = jahresausgleichprüfen(lauf);
    return q;
}

std::array<int, 3> balkenhöhen(const Anteile& a, int verfügbar, int mindesthöhe) {
    const std::array<int, 3> prozente{a.steuer, a.sv, a.netto};
    std::array<int, 3> h{};
    verfügbar = std::max(verfügbar, 0);
    for (std::size_t i = 0; i < h.size(); ++i)
        h[i] = verfügbar * std::clamp(prozente[i], 0, 100) / 100;
    const auto größter = static_cast<std::size_t>(std::max_element(h.begin(), h.end()) - h.begin());
    for (std::size_t i = 0; i < h.size(); ++i) {
        if (i == größter || prozente[i] <= 0 || h[i] >= mindesthöhe) continue;
        const int fehlt = std::min(mindesthöhe - h[i], std::max(h[größter] - mindesthöhe, 0));
        h[i] += fehlt;
        h[größter] -= fehlt;
    }
    return h;
}

std::string kürzungsbeschriftung(int ohnekürzung) {
    return ohnekürzung == 1000 ? "-" : "X";
}

Anteile anteileberechnen(const Monatsrechnung& m) {
    const auto w = [&m](int k) {
        return static_cast<std::int64_t>(m.zeilenwerte[static_cast<std::size_t>(k)]);
    };
    Anteile a;
    const std::int64_t brutto = w(22);
    const std::int64_t steuern = -(w(33) + w(35) + w(36));
    std::int64_t beiträge = 0;
    for (int k : {38, 37, 39, 40, 41, 26})
        beiträge += std::llabs(w(k));
    a.steuer = prozentanteil(steuern, brutto);
    a.sv = prozentanteil(beiträge, brutto);
    a.netto = std::clamp(100 - a.steuer - a.sv, 0, 100);
    return a;
}

bool aufstockungfehlt(const Monatsrechnung& m) {
    const int art = m.zeilenauswahl[22];
    const int r = m.zeilenauswahl[4];
    // Civil servants (0..4, 6, 7) and employees (above 7) get their top-up; relation 5 none.
    return (art == 2 || art == 3) && r == 5;
}

Erinnerung sonderzahlungserinnerung(int arbeitsjahr, const Monatsrechnung& m) {
    Erinnerung e;
    if (arbeitsjahr != 2018 || wahl(m, 20) != 2) return e;
    const int r = wahl(m, 4);
    const int g = wahl(m, 5);
    const std::string anfang = "Sonderzahlung nicht vergessen:";
    std::string betrag;
    bool gilt = false;
    if ((r == 0 || r == 5) && wahl(m, 2) == 0) {
        gilt = true;
        if (r == 5)
            betrag = " 140 €";
        else if (zwischen(g, 5, 9) || g == 11)
            betrag = " 400 €";
        else if (g == 10 || g == 12 || g == 13)
            betrag = " 100 €";
    } else if (((r == 10 || r == 12) && (g == 10 || g == 12)) ||
               ((r == 13 || r == 16) && (g == 12 || g == 14)) || (r == 14 && zwischen(g, 14, 16))) {
        gilt = true;
        betrag = " 250 €";
    }
    if (!gilt) return e;
    e.text = betrag.empty() ? std::string() : anfang + betrag;
    e.intervall = 600;
    return e;
}

std::optional<std::int32_t> stundengrenze(int modus, int feld) {
    if (modus == 0 && feld == 0) return 6000000;
    if (modus == 0 && feld == 1) return 8100000;
    if (modus == 1 && (feld == 0 || feld == 1)) return 20000000;
    return std::nullopt;
}

bool stundenbegrenzen(Monatsrechnung& m, float& teilzeitfaktor) {
    const auto vorher = m.zeilenwerte;
    const int modus = wahl(m, 21);
    for (int f : {0, 1})
        if (const auto grenze = stundengrenze(modus, f)) zw(m, f) = std::min(zw(m, f), *grenze);
    if (modus == 2 && zw(m, 0) > 10000000) {
        teilzeitfaktor = static_cast<float>(zw(m, 1)) / static_cast<float>(zw(m, 0));
        zw(m, 0) = 10000000;
        zw(m, 1) =
            static_cast<std::int32_t>(std::nearbyint(static_cast<double>(teilzeitfaktor) * 10000000.0));
    }
    if (zw(m, 0) < 1) zw(m, 0) = 1;
    if (zw(m, 2) < 1) zw(m, 2) = 1;
    m.eingabewerte[3] = m.zeilenwerte[3];
    for (int f = 0; f <= 3; ++f)
        zw(m, f) = std::min(zw(m, f), 20000000);
    return vorher != m.zeilenwerte;
}

Ergebnisbild ergebnisanzeigen(Monatsrechnung& m, Programmzeilen& zeilen, Zeilenbild& bild,
                              const Ergebnisquelle& q) {
    Ergebnisbild e;
    const int r = wahl(m, 4);
    const int gruppe = wahl(m, 5);
    const int monat = wahl(m, 20);

    e.erinnerung = sonderzahlungserinnerung(q.arbeitsjahr, m);
    e.verbergen("Soldat");
    e.texte["Tabellenhinweis"] = tabellenhinweis(q.tariflücken, m, zeilen, q.arbeitsjahr);
    if (q.atzmindestnettofehlt) {
        std::string& hinweis = e.texte["Tabellenhinweis"];
        hinweis += (hinweis.empty() ? "" : " ") + std::string(atzmindestnettohinweis);
    }
    // Line 30 and the notice tell a December the law keeps from the employer's adjustment.
    if (q.jahresausgleichausschluss) {
        std::string& hinweis = e.texte["Tabellenhinweis"];
        hinweis += (hinweis.empty() ? "" : " ") + ausschlusstext(*q.jahresausgleichausschluss);
        beschriften(bild, 30, keinjahresausgleichtext);
    } else if (zeilen.listen[30].enthält(wahl(m, 30))) {
        beschriften(bild, 30, eintrag(zeilen, 30, wahl(m, 30)));
    }
    e.zeigen("Tabellenhinweis", !e.texte["Tabellenhinweis"].empty());

    float faktor = static_cast<float>(q.teilzeitfaktor);
    if (stundenbegrenzen(m, faktor) && faktor != static_cast<float>(q.teilzeitfaktor))
        e.teilzeitfaktor = faktor;
    for (int f = 0; f <= 3; ++f)
        e.texte[t(f)] = zahlformatieren(zw(m, f) / 100000.0, "#,##0.00");
    betragsfelder(e, m);

    // The payout: the net pay is shown whatever its size; a payout beyond the range stops the panel.
    if (wahl(m, 45) != 0) {
        const std::int64_t netto =
            static_cast<std::int64_t>(zw(m, 45)) - zw(m, 34) - zw(m, 42) - zw(m, 43) - zw(m, 44);
        e.texte[t(45)] = euro(netto);
    } else if (auszahlungaußerhalb(m) && q.fallboxaktiv) { // the year's sum is no stored payout
        e.wertebereichüberschritten = true;
        return e;
    } else {
        e.texte[t(45)] = euro(zw(m, 45));
    }
    for (int k : {46, 47, 49, 52, 58, 59})
        e.texte[t(k)] = euro(zw(m, k));
    e.texte[t(53)] = std::to_string(zw(m, 53));

    if (zwischen(r, 10, 17) || zwischen(r, 20, 24))
        beschriften(bild, 3, zw(m, 53) < 1 ? "Mon.(Stufenverkürzung)" : "Mon.(Stufenverlängerung)");

    e.anteile = anteileberechnen(m);
    e.texte["sspanel10"] = "Steuer " + std::to_string(e.anteile.steuer) + "%";
    e.texte["SSPanel11"] = "Soz.V. " + std::to_string(e.anteile.sv) + "%";
    e.texte["SSPanel12"] = "Netto   " + std::to_string(e.anteile.netto) + "%";

    // Capital rate of the fund beside line 25.
    if (wahl(m, 25) < 5) {
        e.verbergen(t(50));
        e.texte[t(50)] = "0";
    } else {
        e.zeigen(t(50));
        e.texte[t(50)] = zahlformatieren(q.zvkkapitalsatz, "0.00");
    }
    const int o41 = wahl(m, 41);
    if (o41 == 401)
        e.texte["dem50"] = "U";
    else if (o41 == 402 || o41 == 403)
        e.texte["dem50"] = "K";
    else
        e.texte["dem50"] = q.zvkkapitalan > 0 ? "K" : "U";

    if (r >= 6) {
        e.verbergen("BBGLBG");
    } else if (monat < 12) {
        const std::string_view kennung =
            m.aktstammsatz.monatsmerker[static_cast<std::size_t>(std::clamp(monat, 0, 11))];
        e.texte["BBGLBG"] = kennung == "j" ? "B B G" : "L B G";
        e.zeigen("BBGLBG");
    }

    e.texte["ATZAufstockung"] = aufstockungfehlt(m) ? aufstockungfehlttext : "";
    e.zeigen("ATZAufstockung", aufstockungfehlt(m));

    // Rule keys: the calculation rebuilt them from their digits; the record keeps what is shown.
    m.aktmonatssatz.zahlungsmerkmale = m.zeilenschlüssel;
    const std::pair<const char*, int> schlüsselfelder[] = {
        {"SR24", 0}, {"SR47", 1}, {"SR42", 2}, {"SR43", 3}, {"SR44", 4}};
    for (const auto& [name, k] : schlüsselfelder)
        e.texte[name] = m.zeilenschlüssel[static_cast<std::size_t>(k)];
    e.texte[t(51)] = euro(zw(m, 51));
    e.texte[t(60)] = euro(zw(m, 60));

    e.texte["nichtkürzen"] = kürzungsbeschriftung(q.ohnekürzung);
    symbolenachverhältnis(e, bild, m, zeilen, q);
    tarifschlüssel(e, m);

    // Teacher's table pay beside line 6.
    if ((r == 11 || r == 12) && (gruppe == 23 || gruppe < 12) && wahl(m, 6) == 4) {
        const std::string betrag = zahlformatieren(std::abs(q.tarifwert23) / 100.0, "##0.00");
        const std::string text =
            std::string("Lehrer (Tab.-Entgelt ") + (q.tarifwert23 > 0 ? "- " : "+ ") + betrag + " €)";
        zeilen.listen[6].setzen(4, text);
        beschriften(bild, 6, zeilen.listen[6][4]);
    }
    e.zeigen("z53", !zwischen(wahl(m, 52), 2, 9));
    if (wahl(m, 19) == 1) beschriften(bild, 19, eintrag(zeilen, 19, 1));

    // Line 26 with its second field (employee's additional health and care surcharge).
    if (wahl(m, 26) == 3) {
        e.texte[t(26)] = zahlformatieren(m.monatsrechenwerte[26] / 100.0, "##0.00");
        e.texte[t(61)] = zahlformatieren(m.monatsrechenwerte[27] / 100.0, "##0.00");
        e.schriftfarbe[t(61)] = rot;
        e.zeigen(t(61));
    } else {
        e.verbergen(t(61));
    }

    if (zwischen(r, 10, 17)) {
        e.texte["Stufenbewegung"] = zahlformatieren(zw(m, 52) / 100.0, "###0.00");
        e.zeigen("Stufenbewegung");
    } else if (zwischen(r, 0, 9) || zwischen(r, 18, 27)) {
        e.verbergen("Stufenbewegung");
    }

    pflegetexte(zeilen, bild, m, q.pvsatz);
    e.zeigen("Träger49", wahl(m, 46) == 33);
    if (r == 11 && m.ostgebiet == 1 && q.arbeitsjahr >= 2008) {
        if (zwischen(gruppe, 0, 5) || zwischen(gruppe, 15, 21) || gruppe == 23)
            beschriften(bild, 25, eintrag(zeilen, 25, 37));
        else if (zwischen(gruppe, 6, 14) || gruppe == 22)
            beschriften(bild, 25, eintrag(zeilen, 25, 29));
    }
    if (q.tarifdateifehlt) {
        for (const char* name : {"extra7", "extra9", "extra18", "extra11", "TVD"})
            e.verbergen(name);
    } else {
        e.zeigen("extra7", r <= 24);
        e.zeigen("extra18");
        e.zeigen("extra11");
    }
    if (zwischen(r, 10, 24))
        e.zeigen("extra10", wahl(m, 9) == 1);
    else if (zwischen(r, 0, 9) || zwischen(r, 25, 27))
        e.verbergen("extra10");
    if (wahl(m, 2) == 3) beschriften(bild, 2, r <= 7 ? "Bundesbeamte" : "Bundesgebiet");
    if (r == 11) beschriften(bild, 4, wahl(m, 2) == 7 ? "TV-Hessen" : "TV-L Länder");

    // Tax parts of a severance payment.
    const bool abfindung = zw(m, 54) != 0 && q.fallboxaktiv;
    for (int k = 54; k <= 56; ++k) {
        e.zeigen(t(k), abfindung);
        if (abfindung) e.texte[t(k)] = std::to_string(zw(m, k));
    }
    e.zeigen("Abfindungslabel", abfindung);
    e.zeigen("extra51", !abfindung);

    steuerbereich(e, m, q);
    // The factor of tax class IV, the private health and care shares and the second amount of
    // line 11 are typed; the other second fields are computed.
    for (int k : {57, 58, 59, 60})
        bild.feldstil[static_cast<std::size_t>(k)] = Feldregel::eingabe;

    for (int k = 7; k <= 44; ++k)
        e.schriftfarbe[t(k)] = zw(m, k) < 0 ? rot : schwarz;
    for (int k = 54; k <= 56; ++k)
        e.schriftfarbe[t(k)] = zw(m, k) < 0 ? rot : schwarz;
    if (wahl(m, 26) == 3) e.schriftfarbe[t(26)] = rot;

    zeile11layout(e, m);

    if (o41 == 401)
        e.verbergen("CheckNr63");
    else if (o41 == 402 || o41 == 403)
        e.zeigen("CheckNr63");
    else
        e.zeigen("CheckNr63", q.zvkkapitalan > 0);
    const bool höher = ((r == 10 || r == 11) && zwischen(gruppe, 1, 14)) ||
                       (r == 12 && (zwischen(gruppe, 1, 14) || zwischen(gruppe, 17, 19)));
    e.zeigen("Höher", höher);
    e.zeigen("KVPflicht", r >= 10);

    e.zeigen(t(29), wahl(m, 29) == 0);
    e.zeigen("dem29", wahl(m, 29) == 0);

    const std::int64_t klein = static_cast<std::int64_t>(zw(m, 22)) + zw(m, 29);
    e.zeigen("Miniträger",
             (q.arbeitsjahr == 2013 || q.arbeitsjahr == 2014) && r == 26 && klein > 40000 && klein < 45000);
    e.verbergen("inProzent");
    e.texte["inProzent"] = "";
    if (q.faktor != 1.0 && monat >= q.faktormonat) {
        e.texte["inProzent"] = "Tabelle * " + allgemeintext(q.faktor * 100.0) + " %";
        e.zeigen("inProzent");
    }
    e.zeigen("extra41", wahl(m, 42) == 21 || wahl(m, 43) == 21);
    e.texte["extra41.zeile"] = wahl(m, 42) == 21 ? "42" : wahl(m, 43) == 21 ? "43" : "";

    zusatzbeitragbeschriften(m, zeilen, bild, q);
    e.texte["dem25"] = zahlformatieren(q.zvksanierungsgeld, "#0.00");
    return e;
}

} // namespace verdanto

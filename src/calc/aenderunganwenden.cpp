// Repeating one recorded change in a later month of the case, and the re-derivations that a later
// month needs because it is a different month. Nothing here calculates or stores the month.

#include "basis/textfeld.h"
#include "basis/zahlrunden.h"
#include "calc/egouebernahme.h"
#include "calc/fortschreibung.h"
#include "calc/kleinesetzer.h"
#include "calc/kvsatzwahl.h"
#include "calc/schluesselzeilen.h"
#include "calc/zeilentexte.h"
#include "casefiles/fallverwaltung.h"

#include <algorithm>
#include <array>

namespace verdanto {

namespace {

constexpr std::int16_t wahr = -1;

// Lines whose entry 0 the case may rename, with the slot of that wording in the month record.
struct Eigentextzeile {
    int zeile;
    std::size_t eintrag;
};
constexpr std::array<Eigentextzeile, 11> eigentextzeilen{{
    {3, 1},
    {6, 0},
    {12, 2},
    {13, 3},
    {14, 4},
    {19, 5},
    {24, 6},
    {42, 7},
    {43, 8},
    {44, 9},
    {47, 10},
}};

// The keyed lines and their slot (40..44) in the keys of the month.
int schlüsselslot(int zeile) {
    switch (zeile) {
    case 24:
        return 40;
    case 47:
        return 41;
    case 42:
    case 43:
    case 44:
        return zeile;
    default:
        return 0;
    }
}

// True when the key of the line marks a one-off payment (first digit 1); such an amount belongs to
// its own month and is not repeated.
bool einmalzahlung(const Monatsrechnung& m, int zeile) {
    const int slot = schlüsselslot(zeile);
    if (slot == 0) return false;
    const std::string& schlüssel = m.zeilenschlüssel.at(static_cast<std::size_t>(slot - 40));
    return !schlüssel.empty() && schlüssel.front() == '1';
}

// An option that the load of the month would accept (anything else would reset the whole case).
bool auswahlzulässig(int zeile, int auswahl) {
    if (zeile <= 0 || zeile == 20 || zeile >= Monatsrechnung::zeilen) return false;
    if (auswahl < 0 || auswahl > 32767) return false;
    if (zeile == 52) return auswahl <= 12;
    if (zeile == 55) return auswahl <= 5;
    const auto höchst = auswahlhöchstwert(zeile);
    return !höchst || auswahl <= *höchst;
}

// Field 51 is the table share x 10000 that the tariff pass multiplies with; the load derives the
// share from it, so a changed field must give the same share here.
void tabellenanteilsetzen(Monatsrechnung& m) {
    if (m.zeilenwerte[51] < 1000) m.zeilenwerte[51] = 10000;
    m.tabellenanteil = static_cast<float>(m.zeilenwerte[51]) / 10000.0f;
}

void optionanwenden(Monatslauf& lauf, const Änderung& ä, Zeilenhandler& h) {
    const int zeile = ä.änderungscode - 100;
    if (!auswahlzulässig(zeile, ä.änderungsauswahl)) return;
    const int vorher = lauf.wahl(zeile);
    lauf.wahl(zeile) = static_cast<std::int16_t>(ä.änderungsauswahl);
    const int r = lauf.dienstverhältnis();
    const bool angleichen = (r >= 0 && r <= 4) || r == 6 || r == 7;
    switch (zeile) {
    case 1:
        h.datumsartübernehmen(lauf);
        break;
    case 2:
        h.bundeslandübernehmen(lauf, vorher);
        zeile36vorbelegen(lauf.rechnung());
        break;
    case 3:
        h.stufenverkürzungübernehmen(lauf);
        break;
    case 4:
        h.dienstverhältnisübernehmen(lauf);
        break;
    case 5:
        h.gruppeübernehmen(lauf);
        break;
    case 6:
        h.dienstbezeichnungübernehmen(lauf);
        break;
    case 7:
        h.stufeübernehmen(lauf);
        break;
    case 8:
        h.familienzuschlagübernehmen(lauf);
        break;
    case 9:
        h.rvpvvorgabensetzen(lauf);
        break;
    case 11:
        if (r == 26) lauf.wahl(11) = 8;
        break;
    case 15:
    case 16:
        lauf.rechnung().weispalte.at(static_cast<std::size_t>(zeile - 7)) = lauf.wahl(zeile) == 1 ? wahr : 0;
        break;
    case 17:
        if (angleichen) h.zuwendungangleichen(lauf);
        break;
    case 18:
        if (angleichen) h.urlaubsgeldangleichen(lauf);
        break;
    case 19:
        lauf.rechnung().zvkspalte.at(19 - 7) = wahr;
        break;
    case 21:
        h.teilzeitübernehmen(lauf);
        break;
    case 22:
        h.altersteilzeitübernehmen(lauf);
        break;
    case 25:
        h.zusatzversorgungübernehmen(lauf);
        break;
    case 28:
        h.bekenntnisübernehmen(lauf);
        break;
    case 33:
        h.steuerklasseübernehmen(lauf);
        break;
    case 34:
        h.kindergeldübernehmen(lauf);
        break;
    case 36:
        kirchensteuereingabeleeren(lauf.rechnung());
        break;
    case 37: {
        if (lauf.wahl(37) == 128) {
            lauf.wahl(38) = 7;
            lauf.wahl(39) = 7;
            lauf.wahl(40) = 3;
        }
        h.krankenversicherungübernehmen(lauf);
        if (auswahlzulässig(52, ä.änderungkvart)) lauf.wahl(52) = ä.änderungkvart;
        if (auswahlzulässig(38, ä.änderungpvauswahl)) lauf.wahl(38) = ä.änderungpvauswahl;
        // An ordinary kind of contribution takes the care insurance from the rate entry: a contribution
        // (even entry) or an employer subsidy (odd entry), in state 13 the variants 2 and 3.
        if (lauf.wahl(52) < 2) {
            const bool ost13 = lauf.land() == 13;
            const bool gerade = lauf.wahl(37) % 2 == 0;
            lauf.wahl(38) = static_cast<std::int16_t>((gerade ? 0 : 1) + (ost13 ? 2 : 0));
        }
        if (lauf.wahl(37) == 128) lauf.wahl(38) = 7;
        break;
    }
    case 41:
        if (lauf.wahl(41) == 0) lauf.zw(41) = 0;
        break;
    case 42:
    case 43:
    case 44:
        if (einmalzahlung(lauf.rechnung(), zeile)) lauf.zw(zeile) = 0;
        break;
    case 45:
        h.svformwerteübernehmen(lauf);
        break;
    case 46:
        h.krankenkasseübernehmen(lauf);
        break;
    case 48:
        h.svbeträgeübernehmen(lauf);
        break;
    default:
        break;
    }
}

// Returns true when the step must be determined afresh.
bool betraganwenden(Monatslauf& lauf, const Änderung& ä, const Ausgangsmonat& ausgang) {
    const int feld = ä.änderungscode - 200;
    const std::int32_t betrag = ä.änderungsbetrag;
    Monatsrechnung& m = lauf.rechnung();
    switch (feld) {
    case 2:
    case 3:
        // Both day values carry the days paid; the part-time-retirement settings go with them.
        beidewerte(lauf, 3, betrag);
        m.atzprozent = ausgang.atzprozent;
        m.atzprozentwahl = ausgang.atzprozent;
        m.atzohnekirchensteuer = ausgang.atzohnekirchensteuer;
        m.atzsoliregulär = ausgang.atzsoliregulär;
        break;
    case 14:
        if (trimmen(ä.zuschlagszeilentext) != "Zeitzuschläge SV-pflichtig") beidewerte(lauf, 14, betrag);
        break;
    case 15:
    case 16:
        if (lauf.wahl(feld) != 0) lauf.ew(feld) = betrag;
        break;
    case 17:
    case 18:
    case 19:
        break; // special payments and one-off pay belong to their own month
    case 24:
    case 47:
    case 42:
    case 43:
        lauf.ew(feld) = einmalzahlung(m, feld) ? 0 : betrag;
        break;
    case 44:
        if (lauf.wahl(44) <= 43) lauf.ew(44) = einmalzahlung(m, 44) ? 0 : betrag;
        break;
    case 51:
        lauf.zw(51) = betrag;
        tabellenanteilsetzen(m);
        break;
    case 57:
    case 60:
        lauf.zw(feld) = betrag;
        break;
    case 53:
        lauf.zw(53) = betrag;
        return true;
    case 58:
    case 59:
        lauf.ew(feld) = betrag;
        break;
    default:
        if ((feld >= 0 && feld <= 1) || (feld >= 4 && feld <= 13) || feld == 23 ||
            (feld >= 25 && feld <= 41) || feld == 45 || feld == 46 || (feld >= 48 && feld <= 50))
            beidewerte(lauf, feld, betrag);
        break;
    }
    return false;
}

// The flag columns L, S, Z, W, T and B in the order of their codes 300..800, each with the value the
// change record carries for it.
struct Markenspalte {
    std::array<std::int16_t, Monatsrechnung::betragszeilen> Monatsrechnung::*spalte;
    std::int16_t Änderung::*wert;
};
constexpr std::array<Markenspalte, 6> markenspalten{{
    {&Monatsrechnung::lstspalte, &Änderung::änderungslst},
    {&Monatsrechnung::sozspalte, &Änderung::änderungssoz},
    {&Monatsrechnung::zvkspalte, &Änderung::änderungszvk},
    {&Monatsrechnung::weispalte, &Änderung::änderungswei},
    {&Monatsrechnung::teispalte, &Änderung::änderungstei},
    {&Monatsrechnung::bruspalte, &Änderung::änderungsbru},
}};

void markeanwenden(Monatsrechnung& m, const Änderung& ä) {
    const int spalte = ä.änderungscode / 100 - 3;
    const int zeile = ä.änderungscode % 100;
    if (spalte < 0 || spalte >= static_cast<int>(markenspalten.size()) || zeile < 7 || zeile > 19) return;
    const Markenspalte& s = markenspalten[static_cast<std::size_t>(spalte)];
    (m.*s.spalte)[static_cast<std::size_t>(zeile - 7)] = ä.*s.wert;
}

void übernahmeanwenden(Monatslauf& lauf, const Änderung& ä) {
    const auto& d = ä.druckwerte;
    if (ä.änderungscode == 903) {
        if (d[7] == 1) {
            lauf.wahl(15) = 1;
            beidewerte(lauf, 15, d[8]);
        }
        if (d[9] == 1) {
            lauf.wahl(16) = 1;
            beidewerte(lauf, 16, d[10]);
        }
    } else if (ä.änderungscode == 904) {
        if (auswahlzulässig(21, d[7])) lauf.wahl(21) = static_cast<std::int16_t>(d[7]);
        beidewerte(lauf, 0, d[8]);
        beidewerte(lauf, 1, d[9]);
    }
}

std::int16_t schalter(std::int32_t betrag) {
    return betrag != 0 ? wahr : std::int16_t{0};
}

void eigentextübernehmen(Monatsrechnung& m, const Änderung& ä) {
    // A blank wording never comes from the user; it would only wipe the later months' own texts.
    if (istleer(ä.neuertext)) return;
    for (const Eigentextzeile& e : eigentextzeilen)
        if (ä.änderungscode == 100 + e.zeile) m.eigentexte.at(e.eintrag) = ä.neuertext;
}

void schlüsselübernehmen(Monatsrechnung& m, const Änderung& ä) {
    const int slot = schlüsselslot(ä.schlüsselzeile);
    if (slot == 0) return;
    m.zeilenschlüssel.at(static_cast<std::size_t>(slot - 40)) = schlüsselbereinigen(ä.neuerschlüssel);
}

} // namespace

void beidewerte(Monatslauf& lauf, int feld, std::int32_t betrag) {
    lauf.ew(feld) = betrag;
    lauf.zw(feld) = betrag;
}

Ausgangsmonat ausgangsmonatmerken(const Monatsrechnung& m) {
    Ausgangsmonat a;
    a.monatsindex = m.zeilenauswahl[20];
    a.atzprozent = m.atzprozent;
    a.atzohnekirchensteuer = m.atzohnekirchensteuer;
    a.atzsoliregulär = m.atzsoliregulär;
    a.soldat = m.soldatenstufen != 0;
    return a;
}

bool änderunganwenden(Monatslauf& lauf, const Änderung& ä, const Ausgangsmonat& ausgang, Zeilenhandler& h) {
    Monatsrechnung& m = lauf.rechnung();
    // The key goes first: whether an amount of a keyed line is a one-off payment is read from the key
    // the later month will have after this change.
    schlüsselübernehmen(m, ä);

    bool stufeneu = false;
    const int code = ä.änderungscode;
    if (code >= 100 && code <= 150) {
        optionanwenden(lauf, ä, h);
    } else if (code >= 200 && code <= 265) {
        stufeneu = betraganwenden(lauf, ä, ausgang);
    } else if (code >= 300 && code <= 819) {
        markeanwenden(m, ä);
    } else {
        switch (code) {
        case 901:
            m.stufendatum = ä.änderungsdatum;
            m.stufendatum.resize(10, ' ');
            stufeneu = true;
            break;
        case 903:
        case 904:
            übernahmeanwenden(lauf, ä);
            break;
        case 905:
            m.soldatenstufen = schalter(ä.änderungsbetrag);
            break;
        case 906:
            m.nr63markiert = schalter(ä.änderungsbetrag);
            break;
        case 907:
            m.altegleitzone = schalter(ä.änderungsbetrag);
            break;
        case egoänderungscode:
            egoübernahmeanwenden(lauf, ä.egoübernahme);
            stufeneu = true; // from the start step, as in the month the key was typed
            break;
        default:
            break;
        }
    }

    eigentextübernehmen(m, ä);
    return stufeneu;
}

void krankenversicherungssatzableiten(Monatsrechnung& m, const Jahresparameter& p) {
    auto& wahl = m.zeilenauswahl;
    const int monatsindex = wahl[20];
    const int kasse = wahl[46];
    if (monatsindex < 0 || monatsindex > 11) return;
    if (wahl[37] >= 122 || wahl[37] < 0) return;
    if (!(kasse >= 0 && (kasse < 33 || kasse == 34))) return;

    const bool ermäßigt = wahl[52] == 10 || wahl[52] == 11;
    // Rate entries come in pairs: "KV-Beitrag" at the even index and "KV-AG-Zuschuß" at the odd one
    // after it. An entry of the insurer's rate stays; an employer-subsidy case (line 52 option 1)
    // takes the odd entry of a new rate. A rate the list does not hold keeps the entry as it is.
    const auto beitrag = kvsatzeintrag(p, monatsindex, kasse, ermäßigt, false);
    if (!beitrag) return;
    if (wahl[37] == *beitrag || wahl[37] == *beitrag + 1) return;
    wahl[37] = static_cast<std::int16_t>(*beitrag + (wahl[52] == 1 ? 1 : 0));
}

void atzanteilableiten(Monatsrechnung& m) {
    const int art = m.zeilenauswahl[22];
    if (art == 2 || art == 3) m.atzanteil = clng(m.eingabewerte[3] / 100000.0);
}

void folgemonatableiten(Monatsrechnung& m, const Jahresparameter& p, int arbeitsjahr,
                        const Ausgangsmonat& ausgang) {
    const std::int32_t basis = m.zeilenwerte[2];
    const bool vollermonat = basis != 0 && m.zeilenwerte[3] == basis && m.zeilenauswahl[22] == 0;
    if (basis == 0 || vollermonat) monatstagesetzen(m, arbeitsjahr);
    krankenversicherungssatzableiten(m, p);
    atzanteilableiten(m);
    m.soldatenstufen = ausgang.soldat ? wahr : std::int16_t{0};
}

} // namespace verdanto

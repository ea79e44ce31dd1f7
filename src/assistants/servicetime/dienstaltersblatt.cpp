#include "assistants/servicetime/dienstaltersblatt.h"

#include "basis/textfeld.h"

#include <algorithm>

namespace verdanto {

namespace {

using std::chrono::year_month_day;

constexpr int tagejemonat = 30;
constexpr int tagejejahr = 360;
constexpr int jahrelimit = 4; // the first frame spans the 31st to the 35th birthday

const std::string punktleiste = " . . .";

std::string& feld(Dienstaltersblatt& b, int i) {
    return b.datum[static_cast<std::size_t>(i)];
}
const std::string& feld(const Dienstaltersblatt& b, int i) {
    return b.datum[static_cast<std::size_t>(i)];
}
// A text that is not a date of the calendar counts as an empty field.
bool leer(const Dienstaltersblatt& b, int i) {
    return bdadatumleer(feld(b, i)) || !datumlesen(feld(b, i));
}

std::string vortag(year_month_day d) {
    return datumtext(tageaddieren(d, -1));
}

Dauer& zeilenlänge(Dienstaltersblatt& b, int zeile) {
    return zeile < 4 ? b.rahmen1.werte[static_cast<std::size_t>(zeile + 1)]
                     : b.rahmen2.werte[static_cast<std::size_t>(zeile - 3)];
}

bool istnull(Dauer d) {
    return d.jahre == 0 && d.monate == 0 && d.tage == 0;
}

// The day before the 21st birthday, and the first of its month.
void geburtstagauswerten(Dienstaltersblatt& b) {
    const auto einundzwanzig = geburtstagbilden(feld(b, bdafeld::geburtstag), 21);
    if (!einundzwanzig) return;
    const year_month_day vollendet = tageaddieren(*einundzwanzig, -1);
    feld(b, bdafeld::einundzwanzig) = datumtext(vollendet);
    feld(b, bdafeld::regelbeginn) = datumtext(vollendet.year() / vollendet.month() / std::chrono::day{1});
}

// The excess: from the governing birthday to the day before the appointment (the law counts the
// time before it); none when the appointment is not after that birthday.
Dauer überschreitungbilden(year_month_day stichtag, year_month_day ernennung) {
    if (tagesdifferenz(stichtag, ernennung) < 1) return {};
    return zeitraumlänge(datumtext(stichtag), vortag(ernennung));
}

void regel31(Dienstaltersblatt& b, year_month_day ernennung) {
    const std::string& geb = feld(b, bdafeld::geburtstag);
    const year_month_day g31 = *geburtstagbilden(geb, 31);
    const year_month_day g35 = *geburtstagbilden(geb, 35);
    const Dauer über = überschreitungbilden(g31, ernennung);
    if (istnull(über)) {
        b.rahmen1.werte = {};
        b.rahmen2.werte = {};
    }
    b.überschreitung = über;
    b.rahmen1.sichtbar = !istnull(über);
    b.rahmen1.werte[0] = über.jahre < jahrelimit ? über : Dauer{jahrelimit, 0, 0};
    b.rahmen2.sichtbar = über.jahre >= jahrelimit;
    b.rahmen2.werte[0] =
        b.rahmen2.sichtbar ? Dauer{über.jahre - jahrelimit, über.monate, über.tage} : Dauer{};
    feld(b, bdafeld::rahmen1von) = datumtext(g31);
    feld(b, bdafeld::rahmen1bis) = tagesdifferenz(ernennung, g35) > 0 ? vortag(ernennung) : vortag(g35);
    feld(b, bdafeld::rahmen2von) = datumtext(g35);
    feld(b, bdafeld::rahmen2bis) = vortag(ernennung);
}

void regel35oder40(Dienstaltersblatt& b, year_month_day ernennung, int alter) {
    b.rahmen1.sichtbar = false;
    b.rahmen1.werte = {};
    const year_month_day stichtag = *geburtstagbilden(feld(b, bdafeld::geburtstag), alter);
    const Dauer über = überschreitungbilden(stichtag, ernennung);
    b.überschreitung = über;
    // Rule 40 hides the frame when the appointment came before the birthday; rule 35 shows zeros.
    b.rahmen2.sichtbar = alter != 40 || tagesdifferenz(stichtag, ernennung) >= 0;
    b.rahmen2.werte[0] = über;
    feld(b, bdafeld::rahmen2von) = datumtext(stichtag);
    feld(b, bdafeld::rahmen2bis) = vortag(ernennung);
}

void ernennungauswerten(Dienstaltersblatt& b) {
    const year_month_day ernennung = *datumlesen(feld(b, bdafeld::ernennung));
    const int alter = maßgebendesalter(b.eingangsamt);
    if (alter == 31)
        regel31(b, ernennung);
    else
        regel35oder40(b, ernennung, alter);
}

// The message of a rejected period date, and whether the row's length is reset with it.
struct Prüfergebnis {
    std::string meldung;
    bool zeilezurücksetzen = false;
};

std::string spannentext(const Dienstaltersblatt& b, int von) {
    return feld(b, von) + " bis " + feld(b, von + 1);
}

std::optional<Prüfergebnis> prüfen(const Dienstaltersblatt& b, int k, bool ersterrahmen) {
    const long d = bdatagnummer(b, k);
    const int spanne = ersterrahmen ? bdafeld::rahmen1von : bdafeld::rahmen2von;
    const std::string datum = "Das Datum " + feld(b, k);
    // The first frame lets a date on the birthday pass the span; the second compares every date.
    if (ersterrahmen ? d > 0 : !leer(b, k)) {
        if (d < bdatagnummer(b, spanne))
            return Prüfergebnis{datum + " liegt   v o r   der hier zu prüfenden Zeitspanne vom " +
                                    spannentext(b, spanne) + ".",
                                true};
        if (d > bdatagnummer(b, spanne + 1))
            return Prüfergebnis{datum + " liegt   n a c h   der hier zu prüfenden Zeitspanne vom " +
                                    spannentext(b, spanne) + ".",
                                true};
    }
    const int zeile = (k - 1) / 2;
    const int erste = ersterrahmen ? 1 : 5;
    for (int i = erste; i < erste + 4; ++i) {
        if (i == zeile) continue;
        const long von = bdatagnummer(b, 2 * i + 1);
        if (von != 0 && von <= d && d <= bdatagnummer(b, 2 * i + 2))
            return Prüfergebnis{datum + " liegt in der bereits verwendeten Zeitspanne vom " +
                                    spannentext(b, 2 * i + 1),
                                false};
    }
    if (k % 2 == 0 && d != 0 && d < bdatagnummer(b, k - 1))
        return Prüfergebnis{datum + " liegt   v o r   dem Datum " + feld(b, k - 1) +
                                " und damit nicht in der richtigen Zeitrichtung.",
                            false};
    return std::nullopt;
}

// Checks a period date; a rejected one is emptied (a range message also resets its row's length).
void periodendatumprüfen(Dienstaltersblatt& b, int k, Bdaaktualisierung& a) {
    const auto fehler = prüfen(b, k, k <= 10);
    if (!fehler) return;
    if (fehler->zeilezurücksetzen) zeilenlänge(b, (k - 3) / 2) = {};
    feld(b, k).clear();
    a.meldung = fehler->meldung;
    a.titel = std::string(bdameldungstitel);
    a.fokus = k;
}

void bisdatumauswerten(Dienstaltersblatt& b, int i, Bdaaktualisierung& a) {
    periodendatumprüfen(b, i, a);
    Dauer& länge = zeilenlänge(b, (i - 3) / 2);
    if (!leer(b, i - 1) && !leer(b, i)) {
        länge = zeitraumlänge(feld(b, i - 1), feld(b, i));
        return;
    }
    feld(b, i - 1).clear();
    feld(b, i).clear();
    länge = {};
}

void rahmensummieren(Bdarahmen& r, Dauer (*anteil)(Dauer)) {
    Dauer summe{};
    for (std::size_t e = 1; e <= 4; ++e)
        summe = dauernaddieren(summe, r.werte[e]);
    r.werte[5] = summe;
    r.werte[6] = restzeit(r.werte[0], summe);
    r.werte[7] = anteil(r.werte[6]);
}

// The regular start put off by the whole months of the postponement; the days are dropped.
void ergebnisbilden(Dienstaltersblatt& b) {
    b.hinausschiebung = dauernaddieren(b.rahmen1.werte[7], b.rahmen2.werte[7]);
    const auto regel = datumlesen(feld(b, bdafeld::regelbeginn));
    if (!regel) {
        feld(b, bdafeld::ergebnis).clear();
        return;
    }
    const year_month_day beginn = monateaddieren(regel->year() / regel->month() / std::chrono::day{1},
                                                 b.hinausschiebung.monate + 12 * b.hinausschiebung.jahre);
    feld(b, bdafeld::ergebnis) = datumtext(beginn);
}

void summenbilden(Dienstaltersblatt& b, Bdaaktualisierung& a) {
    rahmensummieren(b.rahmen1, viertel);
    rahmensummieren(b.rahmen2, hälfte);
    ergebnisbilden(b);
    a.speichern = true;
}

Bdaaktualisierung geleert(Dienstaltersblatt& b) {
    bdaallesleeren(b);
    Bdaaktualisierung a;
    a.speichern = true;
    return a;
}

} // namespace

bool bdadatumleer(std::string_view text) {
    return istleer(text);
}

Dauer dauernormalisieren(Dauer d) {
    if (d.tage >= tagejemonat) {
        d.monate += d.tage / tagejemonat;
        d.tage %= tagejemonat;
    }
    if (d.monate >= 12) {
        d.jahre += d.monate / 12;
        d.monate %= 12;
    }
    return d;
}

int tageswert(Dauer d) {
    return d.tage + tagejemonat * d.monate + tagejejahr * d.jahre;
}

Dauer dauerausTageswert(int tage) {
    return {tage / tagejejahr, (tage % tagejejahr) / tagejemonat, tage % tagejemonat};
}

Dauer dauernaddieren(Dauer a, Dauer b) {
    return dauernormalisieren({a.jahre + b.jahre, a.monate + b.monate, a.tage + b.tage});
}

Dauer zeitraumlänge(std::string_view von, std::string_view bis) {
    return dauernormalisieren(datumsdifferenz(von, bis));
}

Dauer restzeit(Dauer anteil, Dauer summe) {
    return dauerausTageswert(std::max(tageswert(anteil) - tageswert(summe), 0));
}

Dauer viertel(Dauer rest) {
    const int v = std::max(tageswert(rest), 0);
    int q = v / 4;
    const int r = v % 4;
    if (r > 2 || (r == 2 && q % 2 == 1)) ++q;
    return dauerausTageswert(q);
}

Dauer hälfte(Dauer rest) {
    if (rest.tage % 2 != 0) --rest.tage;
    return dauerausTageswert(std::max(tageswert(rest), 0) / 2);
}

std::optional<year_month_day> geburtstagbilden(std::string_view geburtstag, int n) {
    const auto g = datumlesen(geburtstag);
    if (!g) return std::nullopt;
    const std::chrono::year jahr = g->year() + std::chrono::years{n};
    const year_month_day tag = jahr / g->month() / g->day();
    if (tag.ok()) return tag;
    return jahr / std::chrono::March / std::chrono::day{1}; // born on 29 February
}

long bdatagnummer(const Dienstaltersblatt& b, int i) {
    if (leer(b, bdafeld::geburtstag) || leer(b, i)) return 0;
    return tagesdifferenz(feld(b, bdafeld::geburtstag), feld(b, i)).value_or(0);
}

int maßgebendesalter(Eingangsamt amt) {
    switch (amt) {
    case Eingangsamt::a1bisa12:
        return 31;
    case Eingangsamt::professor:
        return 40;
    default:
        return 35;
    }
}

void bdaallesleeren(Dienstaltersblatt& b) {
    for (int i = 1; i < bdadatumsanzahl; ++i)
        feld(b, i).clear();
    for (std::string& text : b.beschreibung)
        text.clear();
    b.überschreitung = {};
    b.rahmen1.werte = {};
    b.rahmen2.werte = {};
    b.hinausschiebung = {};
}

Bdaaktualisierung datumaktualisieren(Dienstaltersblatt& b, int i) {
    if (i < 0 || i >= bdadatumsanzahl) return {};
    if (!leer(b, bdafeld::geburtstag) && !leer(b, bdafeld::ernennung) && i > 0 && !leer(b, i) &&
        bdatagnummer(b, i) < 0) {
        feld(b, i).clear(); // before the birthday: emptied without a word
        return {};
    }
    Bdaaktualisierung a;
    if (i == bdafeld::geburtstag) {
        if (leer(b, bdafeld::geburtstag)) return geleert(b);
        geburtstagauswerten(b);
        a.fokus = bdafeld::ernennung;
    } else if (i == bdafeld::ernennung) {
        if (leer(b, bdafeld::geburtstag) || leer(b, bdafeld::ernennung)) return geleert(b);
        ernennungauswerten(b);
    } else if (i >= 3 && i <= 18 && i % 2 == 1) {
        periodendatumprüfen(b, i, a);
    } else if (i >= 4 && i <= 18) {
        if (leer(b, bdafeld::geburtstag) || leer(b, bdafeld::ernennung)) return geleert(b);
        bisdatumauswerten(b, i, a);
    } else {
        return {}; // the regular start and the computed dates start nothing
    }
    summenbilden(b, a);
    return a;
}

std::string überschreitungstext(Eingangsamt amt) {
    return "Am Tag der Ernennung war die Vollendung des    " + std::to_string(maßgebendesalter(amt)) +
           ".    Lebensj. überschritten um" + punktleiste;
}

std::string rahmen1überschrift() {
    return "Davon entfallen auf die Zeit bis zur Vollendung des     35.      Lebensjahres" + punktleiste;
}

std::string rahmen2überschrift(Eingangsamt amt) {
    const int alter = amt == Eingangsamt::professor ? 40 : 35;
    return "Davon entfallen auf die Zeit ab Vollendung des    " + std::to_string(alter) +
           ".    Lebensjahres" + punktleiste;
}

std::string summentext() {
    return "Summe der anrechenbaren Zeiten . . . . . . . . . . . .";
}

std::string resttext() {
    return "Es verbleiben Zeiten, die nicht  anrechenbar sind . .";
}

std::string insgesamttext() {
    return "Insgesamt ist  das";
}

std::string hinausschubtext() {
    return "hinauszuschieben um (auf volle Monate abgerundet)";
}

} // namespace verdanto

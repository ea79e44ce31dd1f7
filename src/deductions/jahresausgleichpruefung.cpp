#include "deductions/jahresausgleichpruefung.h"

#include "basis/auswahl.h"
#include "basis/datum.h"
#include "deductions/lohnunterbrechung.h"
#include "deductions/steuern.h"

#include <algorithm>
#include <cstdlib>

namespace verdanto {

namespace {

// § 42b Abs. 1 EStG: the exclusions the case data can show, with the years of the versions read.
//
// Sources: the consolidated law text of gesetze-im-internet.de as of 2 July 2012 and as of 2021
// (mirror github.com/bundestag/gesetze, e/estg/index.md). Both hold Satz 1 ("ständig in einem ...
// Dienstverhältnis") and Satz 3 Nr. 2, 3, 3a, 3b, 4 (supplement to the maternity pay, top-ups tax
// free under § 3 Nr. 28), 4a and 5 in the same words, so they held in every year between. Nr. 5 with
// the change of the additional health rate ("oder sich im Ausgleichsjahr der Zusatzbeitragssatz ...
// geändert hat") is in the 2021 text and not in the 2012 one; its force for 2016 on is stated in the
// 2016 guidance on the flat-rate provision (stbv.tax, "Vorsorgeaufwendungen 2016 und
// Lohnsteuerabzugsverfahren"). From 2020 Nr. 4 also names the supplements to short-time pay of
// § 3 Nr. 28a (Corona-Steuerhilfegesetz of 19 June 2020, BGBl. I S. 1385), which the case data
// cannot show, like the short-time pay itself.
struct Ausschlussregel {
    Ausgleichsgrund grund;
    int vonjahr, bisjahr; // the versions read
    const char* vorschrift;
};

constexpr std::array<Ausschlussregel, 10> regeln{{
    {Ausgleichsgrund::keinganzesjahr, 2012, 2021, "§ 42b Abs. 1 Satz 1 EStG"},
    {Ausgleichsgrund::steuerklasse5oder6, 2012, 2021, "§ 42b Abs. 1 Satz 3 Nr. 2 EStG"},
    {Ausgleichsgrund::steuerklassenwechsel, 2012, 2021, "§ 42b Abs. 1 Satz 3 Nr. 3 EStG"},
    {Ausgleichsgrund::freibetrag, 2012, 2021, "§ 42b Abs. 1 Satz 3 Nr. 3a EStG"},
    {Ausgleichsgrund::faktorverfahren, 2012, 2021, "§ 42b Abs. 1 Satz 3 Nr. 3b EStG"},
    {Ausgleichsgrund::mutterschaftsgeld, 2012, 2021, "§ 42b Abs. 1 Satz 3 Nr. 4 EStG"},
    {Ausgleichsgrund::altersteilzeit, 2012, 2021, "§ 42b Abs. 1 Satz 3 Nr. 4 EStG"},
    {Ausgleichsgrund::unterbrechung, 2012, 2021, "§ 42b Abs. 1 Satz 3 Nr. 4a EStG"},
    {Ausgleichsgrund::vorsorgeteile, 2012, 2021, "§ 42b Abs. 1 Satz 3 Nr. 5 EStG"},
    {Ausgleichsgrund::zusatzbeitragssatz, 2016, 2021, "§ 42b Abs. 1 Satz 3 Nr. 5 EStG"},
}};

const Ausschlussregel& regel(Ausgleichsgrund g) {
    return regeln.at(static_cast<std::size_t>(g));
}

bool inkraft(Ausgleichsgrund g, int jahr) {
    const Ausschlussregel& r = regel(g);
    return jahr >= r.vonjahr && jahr <= r.bisjahr;
}

int steuerklasse(int option) {
    if (zwischen(option, 0, 8)) return 1;
    if (zwischen(option, 9, 20)) return 2;
    if (zwischen(option, 21, 33)) return 3;
    if (zwischen(option, 34, 46)) return 4;
    if (option == 47) return 5;
    if (option == 48) return 6;
    return 0;
}

using Monatsfolge = std::array<Ausgleichsmonat, 12>;

// The first month for which `merkmal` holds; -1 for none.
template <class Merkmal> int erstermonat(const Monatsfolge& monate, Merkmal merkmal) {
    for (int i = 0; i < 12; ++i)
        if (merkmal(monate[static_cast<std::size_t>(i)])) return i;
    return -1;
}

// The first month whose value differs from the first month's; -1 when all agree.
template <class Wert> int erstewechsel(const Monatsfolge& monate, Wert wert) {
    for (int i = 1; i < 12; ++i)
        if (wert(monate[static_cast<std::size_t>(i)]) != wert(monate[0])) return i;
    return -1;
}

// The earliest of months found (-1 none).
int frühester(std::initializer_list<int> monate) {
    int früh = -1;
    for (int m : monate)
        if (m >= 0 && (früh < 0 || m < früh)) früh = m;
    return früh;
}

// The month of a date of entry after 1 January of the year; -1 otherwise.
int eintrittsmonat(std::string_view eintrittsdatum, int jahr) {
    const auto datum = datumlesen(eintrittsdatum);
    if (!datum || static_cast<int>(datum->year()) != jahr) return -1;
    const int monat = static_cast<int>(static_cast<unsigned>(datum->month()));
    if (monat == 1 && static_cast<unsigned>(datum->day()) == 1) return -1;
    return monat - 1;
}

// Classes II, III or IV for a part of the year only: months that name a class do not all name the
// same one, and one of them is II, III or IV (a change to V or VI is Nr. 2).
int klassenwechsel(const Monatsfolge& monate) {
    int erste = 0;
    bool zweibisvier = false;
    int wechsel = -1;
    for (int i = 0; i < 12; ++i) {
        const int k = monate[static_cast<std::size_t>(i)].steuerklasse;
        if (k == 0) continue;
        if (k >= 2 && k <= 4) zweibisvier = true;
        if (erste == 0)
            erste = k;
        else if (k != erste && wechsel < 0)
            wechsel = i;
    }
    return zweibisvier ? wechsel : -1;
}

// The additional health rate of the statutory months changed.
int zusatzbeitragswechsel(const Monatsfolge& monate) {
    std::optional<std::int64_t> satz;
    for (int i = 0; i < 12; ++i) {
        const Ausgleichsmonat& m = monate[static_cast<std::size_t>(i)];
        if (!m.gesetzlichkranken || m.ohnelohn) continue;
        if (!satz)
            satz = m.zusatzbeitragssatz;
        else if (*satz != m.zusatzbeitragssatz)
            return i;
    }
    return -1;
}

// The first day of the employment in month `monat` (1 to 12) by the case's date of entry: 1 when it
// began earlier or the date is unknown, past the month's end when it begins later.
int beschäftigungsbeginn(std::string_view eintrittsdatum, int jahr, int monat) {
    const auto datum = datumlesen(eintrittsdatum);
    if (!datum) return 1;
    const int eintrittsjahr = static_cast<int>(datum->year());
    const int eintrittsmonat = static_cast<int>(static_cast<unsigned>(datum->month()));
    if (eintrittsjahr < jahr || (eintrittsjahr == jahr && eintrittsmonat < monat)) return 1;
    if (eintrittsjahr == jahr && eintrittsmonat == monat)
        return static_cast<int>(static_cast<unsigned>(datum->day()));
    return 32;
}

// The days without pay of a month paid by days (line 22 option 0: day basis in line 2, days with pay in
// line 3), or of a month without any pay.
Lohnlücke lohnlücke(const Monatsrechnung& m, bool ohnelohn, int jahr) {
    Lohnlücke l;
    l.jahr = jahr;
    l.monat = std::clamp(int{m.zeilenauswahl[20]}, 0, 11) + 1;
    l.gebiet = m.zeilenauswahl[2];
    l.beginn = beschäftigungsbeginn(m.aktstammsatz.eintrittsdatum.str(), jahr, l.monat);
    l.ohnelohn = ohnelohn;
    if (m.zeilenauswahl[22] == 0) {
        l.basistage = m.zeilenwerte[2];
        l.bezahltetage = m.zeilenwerte[3];
    }
    return l;
}

Ausgleichsmonat merkmalelesen(Monatsrechnung& m, const Jahresparameter& p, int jahr) {
    const auto wahl = [&m](int zeile) { return int{m.zeilenauswahl.at(static_cast<std::size_t>(zeile))}; };
    const auto wert = [&m](int zeile) { return m.zeilenwerte.at(static_cast<std::size_t>(zeile)); };
    Ausgleichsmonat a;
    a.steuerklasse = steuerklasse(wahl(33));
    const std::int32_t faktor = steuerfaktorlesen(m);
    a.faktor = faktor >= 1 && faktor <= 999;
    a.freibetrag = (istein(wahl(23), {0, 1}) && wert(23) != 0) || (wahl(24) == 15 && wert(24) != 0);
    for (int zeile = 42; zeile <= 44; ++zeile)
        if (wahl(zeile) == 32 && wert(zeile) != 0) a.mutterschaftsgeld = true;
    // Line 34 holds the top-up in the phases of part-time retirement (options 8 and 9, 10 typed).
    a.altersteilzeit = wahl(22) >= 2 && (istein(wahl(34), {8, 9}) || (wahl(34) == 10 && wert(34) != 0));
    a.ohnelohn = wert(22) <= 0;
    a.arbeitstageohnelohn = unterbrechungsarbeitstage(lohnlücke(m, a.ohnelohn, jahr));

    Steuereingaben e;
    e.arbeitsjahr = jahr;
    const Lohnsteuereingabe x = falleingabenermitteln(m, e, p).eingabe;
    a.rententeil = x.KRV < 2;
    a.gesetzlichkranken = x.PKV == 0;
    a.pflegezuschlag = x.PVZ == 1;
    a.zusatzbeitragssatz =
        static_cast<std::int64_t>(x.KVZ.stellensetzen(6, Rundung::abschneiden).einheiten());
    return a;
}

std::string monatsbezug(int monat) {
    return monat >= 0 && monat <= 11 ? " im " + kalendermonatsname(monat + 1) : std::string();
}

} // namespace

Monatsrechnung steuermonat(const Monatssatz& satz, int monatsindex, const Stammsatz& stamm, int ostgebiet) {
    Monatsrechnung m;
    for (std::size_t i = 1; i <= 53; ++i)
        m.zeilenauswahl[i] =
            static_cast<std::int16_t>(std::clamp(std::abs(int{satz.auswahl[i - 1]}), 0, 32767));
    m.zeilenauswahl[52] =
        static_cast<std::int16_t>(std::clamp(satz.werte[monatswert::zeilenauswahl52], 0, 32767));
    m.zeilenauswahl[20] = static_cast<std::int16_t>(monatsindex);
    m.zeilenwerte = satz.werte;
    m.eingabewerte = satz.werte;
    m.ostgebiet = static_cast<std::int16_t>(ostgebiet);
    m.aktmonatssatz = satz;
    m.aktstammsatz = stamm;
    return m;
}

Ausgleichsmonat ausgleichsmonatlesen(const Monatsrechnung& m, const Jahresparameter& p, int arbeitsjahr) {
    // The inputs are read on a copy: the month shown keeps its entries whatever the reading does.
    Monatsrechnung kopie = m;
    return merkmalelesen(kopie, p, arbeitsjahr);
}

Ausgleichsmonat ausgleichsmonatlesen(const Monatssatz& satz, int monatsindex, const Stammsatz& stamm,
                                     int ostgebiet, const Jahresparameter& p, int arbeitsjahr) {
    Monatsrechnung m = steuermonat(satz, monatsindex, stamm, ostgebiet);
    return merkmalelesen(m, p, arbeitsjahr);
}

std::optional<Ausgleichsausschluss> jahresausgleichausschluss(const Monatsfolge& monate, int jahr,
                                                              std::string_view eintrittsdatum) {
    const auto gefunden = [jahr](Ausgleichsgrund g, int monat) -> std::optional<Ausgleichsausschluss> {
        if (monat < 0 || !inkraft(g, jahr)) return std::nullopt;
        return Ausgleichsausschluss{g, monat};
    };
    const std::optional<Ausgleichsausschluss> prüfungen[] = {
        gefunden(Ausgleichsgrund::keinganzesjahr, eintrittsmonat(eintrittsdatum, jahr)),
        gefunden(Ausgleichsgrund::steuerklasse5oder6,
                 erstermonat(monate, [](const Ausgleichsmonat& m) { return m.steuerklasse >= 5; })),
        gefunden(Ausgleichsgrund::steuerklassenwechsel, klassenwechsel(monate)),
        gefunden(Ausgleichsgrund::freibetrag,
                 erstermonat(monate, [](const Ausgleichsmonat& m) { return m.freibetrag; })),
        gefunden(Ausgleichsgrund::faktorverfahren,
                 erstermonat(monate, [](const Ausgleichsmonat& m) { return m.faktor; })),
        gefunden(Ausgleichsgrund::mutterschaftsgeld,
                 erstermonat(monate, [](const Ausgleichsmonat& m) { return m.mutterschaftsgeld; })),
        gefunden(Ausgleichsgrund::altersteilzeit,
                 erstermonat(monate, [](const Ausgleichsmonat& m) { return m.altersteilzeit; })),
        gefunden(Ausgleichsgrund::unterbrechung, erstermonat(monate,
                                                             [](const Ausgleichsmonat& m) {
                                                                 return m.arbeitstageohnelohn >=
                                                                        mindestunterbrechung;
                                                             })),
        gefunden(
            Ausgleichsgrund::vorsorgeteile,
            frühester({erstewechsel(monate, [](const Ausgleichsmonat& m) { return m.rententeil; }),
                       erstewechsel(monate, [](const Ausgleichsmonat& m) { return m.gesetzlichkranken; }),
                       erstewechsel(monate, [](const Ausgleichsmonat& m) { return m.pflegezuschlag; })})),
        gefunden(Ausgleichsgrund::zusatzbeitragssatz, zusatzbeitragswechsel(monate)),
    };
    for (const auto& p : prüfungen)
        if (p) return p;
    return std::nullopt;
}

std::string ausschlussgrundtext(const Ausgleichsausschluss& a) {
    const std::string monat = monatsbezug(a.monat);
    std::string text;
    switch (a.grund) {
    case Ausgleichsgrund::keinganzesjahr:
        text = "Dienstverhältnis erst" + monat + " begonnen";
        break;
    case Ausgleichsgrund::steuerklasse5oder6:
        text = "Steuerklasse V oder VI" + monat;
        break;
    case Ausgleichsgrund::steuerklassenwechsel:
        text = "Steuerklasse II, III oder IV nur für einen Teil des Jahres (Wechsel" + monat + ")";
        break;
    case Ausgleichsgrund::freibetrag:
        text = "Freibetrag oder Hinzurechnungsbetrag" + monat;
        break;
    case Ausgleichsgrund::faktorverfahren:
        text = "Faktorverfahren" + monat;
        break;
    case Ausgleichsgrund::mutterschaftsgeld:
        text = "Zuschuss zum Mutterschaftsgeld" + monat;
        break;
    case Ausgleichsgrund::altersteilzeit:
        text = "steuerfreie Aufstockungsbeträge der Altersteilzeit" + monat;
        break;
    case Ausgleichsgrund::unterbrechung:
        text = "Zeiten ohne Anspruch auf Arbeitslohn" + monat + " (Großbuchstabe U)";
        break;
    case Ausgleichsgrund::vorsorgeteile:
        text = "Teilbeträge der Vorsorgepauschale nicht im ganzen Jahr (Wechsel" + monat + ")";
        break;
    case Ausgleichsgrund::zusatzbeitragssatz:
        text = "Zusatzbeitragssatz der Krankenkasse" + monat + " geändert";
        break;
    }
    return text + " (" + regel(a.grund).vorschrift + ")";
}

std::string ausschlusstext(const Ausgleichsausschluss& a) {
    return std::string(keinjahresausgleichtext) + ": " + ausschlussgrundtext(a);
}

} // namespace verdanto

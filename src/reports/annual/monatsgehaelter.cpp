#include "reports/annual/monatsgehaelter.h"

#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "basis/zahltext.h"

#include <cmath>

namespace verdanto {

namespace {

constexpr int zeilenanzahl = 43;
constexpr int spaltenanzahl = 14;
constexpr int mitteoben = 17;
constexpr int mitteunten = 24;

int gerundet(double wert) {
    return static_cast<int>(std::lround(wert));
}

} // namespace

int wahl(const Übersichtsfalltexte& texte, int line) {
    return texte.auswahl.at(static_cast<std::size_t>(line));
}

// The change mark of the line, trimmed, directly before what follows it.
std::string zeilenvermerk(const Jahrestabelle& t, int line) {
    return getrimmt(t.änderungsvermerke.at(static_cast<std::size_t>(line)));
}

std::string optionsbeschriftung(const Jahrestabelle& t, const Übersichtsfalltexte& texte, int line) {
    return zeilenvermerk(t, line) + texte.optionstexte.at(static_cast<std::size_t>(line));
}

std::string zeile11beschriftung(const Jahrestabelle& t, const Übersichtsfalltexte& texte) {
    if (wahl(texte, 11) <= 5) return optionsbeschriftung(t, texte, 11);
    return zeilenvermerk(t, 11) + zahlformatieren(Waehrung::voncent(texte.zeile11wert), "##0.00") + " " +
           getrimmt(texte.optionstexte[11]);
}

namespace {

// Line 41's option entry from 399 on (the list of the employee's share), empty beyond the list.
std::string zeile41listeneintrag(const Übersichtsfalltexte& texte, int w) {
    const auto eintrag = static_cast<std::size_t>(w - 399);
    return eintrag < texte.atvanteilliste.size() ? texte.atvanteilliste[eintrag] : "";
}

} // namespace

std::string zeile41beschriftung(const Jahrestabelle& t, const Übersichtsfalltexte& texte) {
    const int w = wahl(texte, 41);
    if (!zeile41listeneintrag(w))
        return zeilenvermerk(t, 41) + "ATV-AG-Kapitalbeitrag (" +
               allgemeintext(texte.kapitalsatz - texte.kapitalan) + " %)";
    return zeilenvermerk(t, 41) + zeile41listeneintrag(texte, w);
}

std::string zeile41ananteilbeschriftung(const Jahrestabelle& t, const Übersichtsfalltexte& texte) {
    const int w = wahl(texte, 41);
    // Outside the list's codes the option is the employee's share itself, in hundredths of a percent.
    if (!zeile41listeneintrag(w))
        return zeilenvermerk(t, 41) + "AN-Anteil ATV-Betriebsrente " +
               allgemeintext(Waehrung::vonganz(w) / 100) + " %";
    return zeilenvermerk(t, 41) + zeile41listeneintrag(texte, w);
}

namespace {

std::string zeile52text(const Jahrestabelle& t, const Übersichtsfalltexte& texte, int arbeitsjahr) {
    // From 2019 the private-insurance subsidy option carries the employer's share of the additional rate.
    if (arbeitsjahr >= 2019 && wahl(texte, 52) == 1) return zeilenvermerk(t, 52) + "AG-Zusch.Priv.KV+0,45%";
    return optionsbeschriftung(t, texte, 52);
}

} // namespace

std::string jahresbetrag(Waehrung wert) {
    return zahlformatieren(wert, "###,##0.00");
}

void betragszeile(Jahresraster& r, const Jahrestabelle& t, int rasterzeile, int tabellenzeile) {
    for (int c = 1; c <= Jahrestabelle::jahresspalte; ++c)
        r.zelle(rasterzeile, c).text = jahresbetrag(t.wert(c, tabellenzeile));
}

std::string monatskopf(int monat) {
    static constexpr const char* monate[] = {"JAN.", "FEB.", "MÄRZ", "APRIL", "MAI",  "JUNI",
                                             "JULI", "AUG.", "SEP.", "OKT.",  "NOV.", "DEZ."};
    return monat >= 1 && monat <= 12 ? monate[monat - 1] : "";
}

void monatsköpfe(Jahresraster& r, int arbeitsjahr) {
    for (int c = 1; c <= 12; ++c)
        r.zelle(0, c).text = monatskopf(c);
    r.zelle(0, 13).text = std::to_string(arbeitsjahr);
    for (int c = 1; c <= Jahrestabelle::jahresspalte; ++c)
        r.zelle(0, c).ausrichtung = Rasterausrichtung::mitte;
}

void bezügebeschriften(Jahresraster& r, const Jahrestabelle& t, const Übersichtsfalltexte& texte) {
    for (int z = 1; z <= 13; ++z) {
        r.zelle(z, 0).text = z == 5 ? zeile11beschriftung(t, texte) : optionsbeschriftung(t, texte, z + 6);
        betragszeile(r, t, z, z - 1);
    }
}

void mittelteilatitel(Jahresraster& r, const std::string& zeile23text) {
    const char* titel[] = {"Steuerklasse",           "Steuerpflichtiges Entgelt", "KV-pflichtiges Entgelt",
                           "RV-pflichtiges Entgelt", "ATV-pflichtiges Entgelt",   "Krankenkasse",
                           "KV-Beitragssatz"};
    r.zelle(mitteoben, 0).text = getrimmt(zeile23text);
    for (int i = 0; i < 7; ++i)
        r.zelle(mitteoben + 1 + i, 0).text = titel[i];
}

std::optional<Verhältnistitel> verhältnistitel(int dv) {
    if (dv >= 0 && dv <= 9) return Verhältnistitel{"Bes.Gruppe", "DA-Stufe", "Fam.Z.Stufe"};
    if (dv >= 10 && dv <= 27) return Verhältnistitel{"Entg.Gruppe", "Entgeltstufe", "Besitzstand für Kinder"};
    if (dv >= 28 && dv <= 32) return Verhältnistitel{"Verg.Gruppe", "Altersstufe", "Ortsz.-Stufe"};
    if (dv >= 33 && dv <= 35) return Verhältnistitel{"Lohngruppe", "Lohnstufe", "Kinderzuschl."};
    if (dv == 36 || dv == 37) return Verhältnistitel{"Verg.Gruppe", "Altersstufe", "Verh.Z."};
    if (dv > 37) return Verhältnistitel{"Verg.Gruppe", "Altersstufe", ""};
    return std::nullopt;
}

void mittelteilbtitel(Jahresraster& r, int dv) {
    const std::optional<Verhältnistitel> t = verhältnistitel(dv);
    // A relation no row knows leaves the three captions empty rather than showing part A's.
    r.zelle(mitteoben, 0).text = t ? t->gruppe : "";
    r.zelle(mitteoben + 1, 0).text = t ? t->stufe : "";
    r.zelle(mitteoben + 2, 0).text = t ? t->familie : "";
    const char* rest[] = {"Sachbezug Zeile 25", "Sachbezug Zeile 26", "Arbeitsstunden", "Tage",
                          "Kostenstelle"};
    for (int i = 0; i < 5; ++i)
        r.zelle(mitteoben + 3 + i, 0).text = rest[i];
}

void mittelteilaspaltefüllen(Jahresraster& r, const Jahrestabelle& t, int c) {
    const auto i = static_cast<std::size_t>(c - 1);
    const Jahrestexte& x = t.texte;
    r.zelle(17, c).text = jahresbetrag(t.wert(c, 14));
    r.zelle(18, c).text = getrimmt(x.steuerklassentexte.at(i));
    r.zelle(19, c).text = jahresbetrag(t.wert(c, 17));
    r.zelle(20, c).text = jahresbetrag(t.wert(c, 18));
    r.zelle(21, c).text = jahresbetrag(t.wert(c, 19));
    r.zelle(22, c).text = jahresbetrag(t.wert(c, 16));
    r.zelle(23, c).text = c == Jahrestabelle::jahresspalte ? "" : x.krankenkassentexte.at(i);
    r.zelle(24, c).text = zahlformatieren(x.kvbeitragssätze.at(i), "###,##0.00");
}

void mittelteilbspaltefüllen(Jahresraster& r, const Jahrestabelle& t, int c) {
    const auto i = static_cast<std::size_t>(c - 1);
    const Jahrestexte& x = t.texte;
    r.zelle(17, c).text = getrimmt(x.gruppentexte.at(i));
    r.zelle(18, c).text = getrimmt(x.stufentexte.at(i));
    r.zelle(19, c).text = getrimmt(x.monatszellen.at(i));
    r.zelle(20, c).text = jahresbetrag(t.wert(c, 15));
    r.zelle(21, c).text = jahresbetrag(t.wert(c, 38));
    r.zelle(22, c).text = getrimmt(x.teilzeittexte.at(i));
    r.zelle(23, c).text = getrimmt(x.teilmonattexte.at(i));
    r.zelle(24, c).text = getrimmt(x.kostenstellentexte.at(i));
}

bool mittelteilbetragszeile(bool teila, int zeile) {
    // Part A: tax allowance and the four liable pays; part B: the two benefits in kind.
    if (teila) return zeile == 17 || (zeile >= 19 && zeile <= 22);
    return zeile == 20 || zeile == 21;
}

void mittelteilanzeigen(Jahresraster& r, const Jahrestabelle& t, bool teila,
                        const Übersichtsfalltexte& texte) {
    if (teila)
        mittelteilatitel(r, texte.optionstexte[23]);
    else
        mittelteilbtitel(r, texte.dienstverhältnis);
    // The insurer's name is longer than a month column; where it stays the same it spans the months.
    std::erase(r.verbundenezeilen, 23);
    if (teila) r.verbundenezeilen.push_back(23);
    for (int c = 1; c <= Jahrestabelle::jahresspalte; ++c) {
        if (teila)
            mittelteilaspaltefüllen(r, t, c);
        else
            mittelteilbspaltefüllen(r, t, c);
    }
}

Jahresraster monatsgehälteranzeigen(const Jahrestabelle& t, const Übersichtsfalltexte& texte,
                                    const Monatsgehälterauftrag& a) {
    Jahresraster r(zeilenanzahl, spaltenanzahl);
    r.festfarbe = a.farbe0;
    r.hintergrund = rasterweiß;
    for (int z = 0; z < zeilenanzahl; ++z)
        r.zelle(z, 0).ausrichtung = Rasterausrichtung::links;
    r.zelle(42, 0).ausrichtung = Rasterausrichtung::rechts;

    const int basis = gerundet(a.gitterhöhe / 44.0);
    for (int z = 0; z < zeilenanzahl; ++z)
        r.zeilenhöhen[static_cast<std::size_t>(z)] = basis;
    r.zeilenhöhen[0] = basis + 80;
    r.zeilenhöhen[15] = r.zeilenhöhen[42] = basis + 70;
    r.zeilenhöhen[14] = r.zeilenhöhen[41] = 40;
    const int bb = a.bildschirmbreite - 750;
    r.spaltenbreiten[0] = gerundet(bb * 0.185);
    for (int c = 1; c < spaltenanzahl; ++c)
        r.spaltenbreiten[static_cast<std::size_t>(c)] = gerundet(bb * 0.063);

    for (int c = 1; c < spaltenanzahl; ++c) {
        r.zelle(15, c).hintergrund = rastergelb;
        for (int z : {14, 16, 41})
            r.zelle(z, c).hintergrund = a.farbe15;
    }
    for (int z = mitteoben; z <= mitteunten; ++z)
        for (int c = 0; c < spaltenanzahl; ++c) {
            r.zelle(z, c).hintergrund = rasterhellgelb;
            r.zelle(z, c).ausrichtung = Rasterausrichtung::rechts;
        }

    r.titel = getrimmt(texte.fallname) + "    - Monatsgehälter " + std::to_string(a.arbeitsjahr) +
              (a.monateeinzeln ? " (Monate einzeln) in EURO" : " (akkumuliert) in EURO");

    monatsköpfe(r, a.arbeitsjahr);
    // Pay lines 7 to 19 in rows 1 to 13.
    bezügebeschriften(r, t, texte);
    r.zelle(15, 0).text = "B R U T T O G E H A L T ";
    betragszeile(r, t, 15, 13);
    r.zelle(16, 0).text = "davon Leistungsentgelt";
    betragszeile(r, t, 16, 39);
    mittelteilanzeigen(r, t, a.mittelteila, texte);

    struct Zeile {
        int rasterzeile;
        int line; // 0: a fixed caption
        const char* fest;
        int tabellenzeile;
    };
    const Zeile zeilen[] = {
        {25, 33, nullptr, 20},
        {26, 35, nullptr, 21},
        {27, 36, nullptr, 22},
        {28, 0, "Pauschale Lohnsteuer", 40},
        {29, 0, "Pauschaler Soli-Zuschlag", 41},
        {30, 0, "Pauschale Kirchensteuer", 42},
        {31, 52, nullptr, 23},
        {32, 38, nullptr, 24},
        {33, 39, nullptr, 25},
        {34, 40, nullptr, 26},
        {35, 41, nullptr, 27},
        {36, 26, nullptr, 33},
        {37, 34, nullptr, 28},
        {38, 42, nullptr, 29},
        {39, 43, nullptr, 30},
        {40, 44, nullptr, 31},
        {42, 0, "A U S Z A H L U N G ", 32},
    };
    for (const Zeile& z : zeilen) {
        std::string& caption = r.zelle(z.rasterzeile, 0).text;
        if (z.fest)
            caption = z.fest;
        else if (z.line == 52)
            caption = zeile52text(t, texte, a.arbeitsjahr);
        else if (z.line == 41)
            caption = zeile41ananteilbeschriftung(t, texte);
        else
            caption = optionsbeschriftung(t, texte, z.line);
        betragszeile(r, t, z.rasterzeile, z.tabellenzeile);
    }
    return r;
}

} // namespace verdanto

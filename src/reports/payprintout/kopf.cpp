#include "reports/payprintout/kopf.h"

#include "basis/auswahl.h"
#include "basis/datum.h"
#include "basis/drucktexte.h"
#include "basis/feldtext.h"
#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "basis/zahltext.h"
#include "deductions/einzugsstelle.h"
#include "reports/payprintout/abrechnungswerte.h"
#include "reports/payprintout/druckhilfen.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace verdanto {

namespace {

constexpr double linkerrand = 0.3;
constexpr double druckrand = 0.77;
constexpr std::array<double, 16> tabversatz = {0.2, 3.7, 4.5, 4.4, 5.05, 5.5, 6.7,  6.5,
                                               2.7, 3.6, 4.4, 5.5, 5.75, 6.0, 6.25, 6.5};
constexpr double kasten1 = 4.0;
constexpr double kasten1wert = 4.8;
constexpr double kasten2 = 5.8;
constexpr double kasten2wert = 6.8;
// The texts of a box end this far inside its right frame line (5.7 and 7.7).
constexpr double kasten1ende = 5.65;
constexpr double kasten2ende = 7.65;
constexpr double betragsende = druckrand + 6.8; // 7.57
constexpr int jahresansicht = 12;

constexpr std::array<const char*, 17> länder = {
    "Ba-Wü", "Bayern", "Berlin", "Bund",     "Brdg.",   "Bremen",   "Hamburg", "Hessen",   "M-Vorp.",
    "NS",    "NRW",    "Rhpfl.", "Saarland", "Sachsen", "S-Anhalt", "SH",      "Thüringen"};

bool beamter(const Gehaltsdruckstand& s) {
    return s.wahl(4) < 9;
}

void tabulatorensetzen(Druckkontext& k) {
    for (std::size_t i = 0; i < tabversatz.size(); ++i)
        k.tabulatoren[i] = linkerrand + tabversatz[i];
    k.tabulatoren[16] = linkerrand;
    k.druckrand = druckrand;
    k.hilfswerte[0] = 0;
}

// Nothing is drawn in the paper's left margin: a mark there is no fold mark of any letter format
// and only shows up as a stray dash on the printout.
void rahmenzeichnen(Zeichenflaeche& f) {
    f.line(0.4, 1.5, 3.9, 3.0, rgb(240, 240, 240), Linienform::flaeche);
    f.line(0.4, 1.7, 3.9, 1.7, schwarz, Linienform::strecke);
    f.line(3.9, 0.3, 5.7, 3.4, schwarz, Linienform::rahmen);
    f.line(5.7, 0.3, 7.7, 3.4, schwarz, Linienform::rahmen);
}

void zeile(Zeichenflaeche& f, double x, std::string_view text) {
    f.currentx(x);
    f.zeiledrucken(text);
}

void linkespalte(Zeichenflaeche& f, const Gehaltsdruckstand& s) {
    using enum Druckstammdaten::Feld;
    using E = Druckeinstellungen;
    const Druckeinstellungen& e = s.einstellungen;
    const Druckstammdaten& st = s.rechnung.aktstammsatz;
    f.currenty(0.3);
    f.fontbold(true);
    zeile(f, 0.5, getrimmt(e[E::dienstherr]));
    f.fontbold(false);
    zeile(f, 0.5, getrimmt(e[E::arbeitgeberanschrift1]));
    zeile(f, 0.5, getrimmt(e[E::arbeitgeberanschrift2]));
    f.currenty(1.0);
    f.fontbold(true);
    f.fontsize(11);
    zeile(f, 0.5, getrimmt(s.zeilentext(20)));
    f.fontbold(false);
    f.fontsize(10);
    zeile(f, 0.5, erstelltam(e[E::vorgabedatum], FesteUhr(s.heute)));
    f.fontsize(7);
    f.currenty(1.55);
    zeile(f, 0.45,
          getrimmt(e[E::dienstherr]) + ", " + getrimmt(e[E::arbeitgeberanschrift1]) + ", " +
              getrimmt(e[E::arbeitgeberanschrift2]));
    f.fontsize(10);
    f.currenty(1.9);
    const std::string_view anrede = st[anredecode];
    if (anrede == "b") zeile(f, 0.5, "Herrn");
    if (anrede == "c") zeile(f, 0.5, "Frau");
    zeile(f, 0.5, s.zeilentext(0));
    zeile(f, 0.5, getrimmt(st[anschriftzeile1]));
    f.zeilenende();
    zeile(f, 0.5, getrimmt(st[anschriftzeile2]));
}

std::string land(const Gehaltsdruckstand& s) {
    const int l = s.wahl(2);
    return l >= 0 && l < static_cast<int>(länder.size()) ? länder[static_cast<std::size_t>(l)] : "";
}

void dienstverhältniszeile(Zeichenflaeche& f, const Gehaltsdruckstand& s) {
    const int c = s.wahl(4);
    if (c >= 28) return;
    f.currentx(kasten1);
    if (c <= 4) {
        f.textdrucken("Bes.Ordn. ");
        f.currentx(kasten1wert);
        static constexpr std::array<const char*, 5> ordnungen = {"A ", "B ", "C ", "W ", "R "};
        f.zeiledrucken(std::string(ordnungen[static_cast<std::size_t>(std::max(c, 0))]) + land(s));
        return;
    }
    if (c <= 8) {
        f.zeiledrucken("Anwärter " + land(s));
        return;
    }
    switch (c) {
    case 14:
        f.zeiledrucken("Sozial- u. Erzieh.Dienst");
        return;
    case 20:
        f.zeiledrucken("TVAöD/TV-L Auszubild.");
        return;
    case 22:
        f.zeiledrucken("TV-K.Versorgungsbetriebe");
        return;
    case 23:
        f.zeiledrucken("TV-K.Verkehrsbetriebe");
        return;
    case 24:
        f.zeiledrucken("Dienstv. bes. Tabelle");
        return;
    case 25:
        f.zeiledrucken("Gehalt nach Vereinbarung");
        return;
    default:
        feldtextdrucken(f, kasten1, kasten1ende, s.zeilentext(4));
    }
}

void wertzeile(Zeichenflaeche& f, std::string_view bezeichnung, std::string_view wert) {
    f.currentx(kasten1);
    f.textdrucken(bezeichnung);
    f.currentx(kasten1wert);
    f.zeiledrucken(wert);
}

std::string kilospv(int wahl26) {
    return wahl26 == 2 || wahl26 == 3 || (wahl26 >= 5 && wahl26 <= 7) ? "JA" : "Nein";
}

void kasten1zeichnen(Zeichenflaeche& f, const Gehaltsdruckstand& s) {
    using enum Druckstammdaten::Feld;
    const Druckstammdaten& st = s.rechnung.aktstammsatz;
    f.currenty(0.3);
    zeile(f, kasten1, "Pers.Nr.  " + getrimmt(st[personalnummer]));
    zeile(f, kasten1, "Vers.Nr.  " + getrimmt(st[versnrteil1]) + getrimmt(st[versnrteil2]));
    zeile(f, kasten1, "Steuer-ID  " + getrimmt(st[steuerid]));
    if (!ohneeinzugsstelle(s.wahl(4), s.wahl(37), s.wahl(38), s.wahl(39), s.wahl(40))) {
        f.currentx(kasten1);
        f.textdrucken("Einzugsst. ");
        // The insurer is named whole: where its name does not fit beside the label it takes the
        // next line of the box.
        const std::string kasse = getrimmt(s.zeilentext(46));
        double links = f.currentx();
        if (!passtinsfeld(f, kasten1ende - links, kasse)) {
            f.zeilenende();
            links = kasten1;
        }
        feldtextdrucken(f, links, kasten1ende, kasse);
    }
    dienstverhältniszeile(f, s);
    feldtextdrucken(f, kasten1, kasten1ende, getrimmt(s.zeilentext(5)));
    feldtextdrucken(f, kasten1, kasten1ende, getrimmt(s.zeilentext(6)));
    if (!istleer(st[dienstanschrift]))
        feldtextdrucken(f, kasten1, kasten1ende, getrimmt(st[dienstanschrift]));
    wertzeile(f, "Geb.tag", st[geburtsdatum]);
    wertzeile(f, "Eintritt", st[eintrittsdatum]);
    wertzeile(f, "Stuf.laufz.ab", st[stufenbeginn]);
    wertzeile(f, "Wo.Std.", s.wahl(21) == 0 ? druckzahl(s.zw(1) / 100000.0) : "");
    wertzeile(f, s.arbeitsjahr < 2019 ? "Gleitzone" : "Midijob",
              s.wahl(52) == 2 || s.wahl(52) == 9 ? "JA" : "Nein");
    wertzeile(f, "Ki.los PV", kilospv(s.wahl(26)));
    wertzeile(f, "Mehrf.B.", s.zw(29) < 1 ? "Nein" : "JA");
    if (beamter(s))
        wertzeile(f, "Eheg.öD", s.wahl(3) != 0 ? "JA" : "Nein");
    else
        wertzeile(f, "SV-Schl.", beitragsgruppenschlüssel(s.wahl(52), s.wahl(39), s.wahl(40), s.wahl(38)));
}

std::string steuerklassenbezeichnung(int wahl50) {
    switch (wahl50) {
    case 6:
        return "Steuer pauschal 20 %";
    case 7:
        return "Steuer pauschal 25 %";
    case 8:
        return "AG-Pauschsteuer 2 %";
    case 9:
        return "AN-Pauschsteuer 2 %";
    case 10:
        return "Keine Steuerveranlagung";
    case 11:
        return "Steuer individuell";
    default:
        return wahl50 >= 0 && wahl50 <= 5 ? "Steuerkl." : "";
    }
}

std::string steuerklasse(int wahl50) {
    static constexpr std::array<const char*, 6> wörter = {"EINS", "ZWEI", "DREI", "VIER", "FÜNF", "SECHS"};
    return wahl50 >= 0 && wahl50 <= 5 ? wörter[static_cast<std::size_t>(wahl50)] : "";
}

// The annual view holds December's options; its days are the year's, which have no value here.
int monatsindex(const Gehaltsdruckstand& s) {
    return s.jahresansicht() ? jahresansicht : s.wahl(20);
}

std::string steuertage(const Gehaltsdruckstand& s) {
    if (s.wahl(22) != 0) return beamter(s) && s.wahl(22) == 1 ? "0" : "30";
    return monatstage(monatsindex(s), s.arbeitsjahr, s.zw(2), s.zw(3));
}

std::string svtage(const Gehaltsdruckstand& s) {
    // A civil servant is insured for no day, unless the month booked contributions for his pay.
    if (beamter(s) && !beiträgegebucht(beitragseingaben(s, false))) return "0";
    if (s.wahl(22) == 0) return monatstage(monatsindex(s), s.arbeitsjahr, s.zw(2), s.zw(3));
    return s.wahl(22) >= 2 ? "30" : "";
}

void kasten2kopf(Zeichenflaeche& f, const Gehaltsdruckstand& s) {
    const int klasse = s.wahl(50);
    f.currenty(0.3);
    zeile(f, kasten2, steuerklassenbezeichnung(s.rechnung.aktmonatssatz.auswahlelement(50)));
    if (klasse == 3) zeile(f, kasten2, "Faktor");
    for (const char* bezeichnung : {"Ki.Freib.", "Rel.Bek.", "Str.-Tage", "SV-Tage"})
        zeile(f, kasten2, bezeichnung);
    f.currenty(0.3);
    zeile(f, kasten2wert, steuerklasse(klasse));
    if (klasse == 3) zeile(f, kasten2wert, zahlformatieren(s.zw(57) / 1000.0, "0.000"));
    feldtextdrucken(f, kasten2wert, kasten2ende, getrimmt(s.zeilentext(51)));
    feldtextdrucken(f, kasten2wert, kasten2ende, getrimmt(s.listen[28][s.wahl(28)]));
    // One value line per label, also where the annual view has no value.
    zeile(f, kasten2wert, steuertage(s));
    zeile(f, kasten2wert, svtage(s));
}

void betragszeile(Zeichenflaeche& f, std::string_view bezeichnung, std::int64_t cent) {
    f.currentx(kasten2);
    f.textdrucken(bezeichnung);
    rechtszeile(f, centtext(cent), betragsende);
}

std::string freibetragsbezeichnung(int wahl23, bool monatlich) {
    switch (wahl23) {
    case 0:
        return monatlich ? "Str.Freib.mtl." : "Str.Freib.jährl.";
    case 1:
        return monatlich ? "Hinzur.Betr.mtl." : "Hinzur.Betr.jährl.";
    case 2:
        return monatlich ? "Versorg.Bez.mtl." : "Versorg.Bez.jährl.";
    default:
        return "";
    }
}

void zusatzversorgungzeilen(Zeichenflaeche& f, const Gehaltsdruckstand& s, const Druckwerte& dw) {
    const bool jahr = s.jahresansicht();
    const auto d = [&dw](int i) { return dw.werte.at(static_cast<std::size_t>(i)); };
    const double kapitalan = s.stand.zvkkasse.kapitalan.alsdouble();
    const double kapitalsatz = s.stand.zvkkasse.kapitalsatz.alsdouble();
    betragszeile(f, "ZV-pfl.Entgelt", jahr ? d(39) : s.zvk(7));
    if (s.wahl(22) > 1) zeile(f, kasten2, "(wegen ATZ * 1.8)");
    betragszeile(f, "ZV-Umlage (" + allgemeintext(s.stand.zvkaganteil) + "%)", jahr ? d(11) : s.zvk(8));
    if (s.mrw(21) + d(46) > 0) betragszeile(f, "Zusatzumlage", jahr ? d(46) : s.mrw(20));
    zeile(f, kasten2, "davon:");
    if (d(43) + s.zvk(0) > 0)
        betragszeile(f, "   steuerfrei §3.56", jahr ? std::min(d(43), d(11)) : std::min(s.zvk(0), s.zvk(8)));
    betragszeile(f, "   AG verstr.pausch.", jahr ? d(40) : s.zvk(14));
    f.fontbold(s.zvk(15) > 0);
    betragszeile(f, "   AN verstr.indiv.", jahr ? d(41) : s.zvk(15));
    f.fontbold(s.zvk(18) > 0);
    betragszeile(f, "   SV-pflichtig", jahr ? d(42) : s.zvk(18));
    f.fontbold(false);
    const std::int64_t anbeitrag = jahr ? -d(44) : -static_cast<std::int64_t>(s.zw(41));
    if (kapitalan > 0) {
        betragszeile(f, "ZV-AN-Beitr.(" + zahlformatieren(kapitalan, "#0.00") + "%)", anbeitrag);
        const bool nr63 = s.rechnung.nr63markiert != 0;
        f.fontbold(nr63);
        betragszeile(f, "   steuerfrei §3.63", nr63 ? anbeitrag : 0);
        f.fontbold(false);
    }
    const double agsatz = kapitalsatz - kapitalan;
    // The month's employer part of the capital contribution, to the cent as the amount prints.
    const std::int64_t agbeitrag = std::llround(agsatz * static_cast<double>(s.zvk(7)) / 100.0);
    betragszeile(f, "ZV-AG-Beitr.(" + zahlformatieren(agsatz, "#0.00") + "%)", jahr ? d(17) : agbeitrag);
}

void kasten2beträge(Zeichenflaeche& f, const Gehaltsdruckstand& s, const Druckwerte& dw) {
    const int w23 = s.wahl(23);
    if (!s.jahresansicht()) betragszeile(f, freibetragsbezeichnung(w23, true), s.zw(23));
    betragszeile(f, freibetragsbezeichnung(w23, false), s.freibeträgejahr);
    if (w23 == 2 && s.wahl(24) == 15) betragszeile(f, "Str.Freib.mtl.", -static_cast<std::int64_t>(s.zw(24)));
    if (istein(s.wahl(52), {1, 3, 8, 11, 12})) {
        betragszeile(f, "KV § 10-3 EStG", s.zw(58));
        betragszeile(f, "PV § 10-3 EStG", s.zw(59));
    }
    if ((s.wahl(4) > 8 || s.wahl(4) == 6) && s.wahl(25) != 40) zusatzversorgungzeilen(f, s, dw);
}

} // namespace

std::string beitragsgruppenschlüssel(int kv, int rv, int av, int pv) {
    std::string schlüssel;
    if (istein(kv, {0, 2, 7, 9}))
        schlüssel += '1';
    else if (kv == 4 || kv == 5)
        schlüssel += '6';
    else if (kv == 10)
        schlüssel += '3';
    else
        schlüssel += '0';
    if (rv == 0 || rv == 3 || rv == 4 || zwischen(rv, 7, 11))
        schlüssel += '1';
    else if (rv == 2)
        schlüssel += '5';
    else if (rv == 6)
        schlüssel += '3';
    else
        schlüssel += '0';
    if (av == 2)
        schlüssel += '0';
    else if (av == 6)
        schlüssel += '2';
    else if (zwischen(av, 0, 5))
        schlüssel += '1';
    schlüssel += istein(pv, {0, 2, 6, 7, 8}) ? '1' : '0';
    return schlüssel;
}

std::string monatstage(int monatsindex, int arbeitsjahr, std::int32_t b, std::int32_t d) {
    if (monatsindex < 0 || monatsindex >= jahresansicht) return {};
    using namespace std::chrono;
    const int länge = static_cast<int>(static_cast<unsigned>(
        year_month_day_last(year(arbeitsjahr), month_day_last(month(static_cast<unsigned>(monatsindex + 1))))
            .day()));
    const std::string zahl = druckzahl(d / 100000.0);
    if (monatsindex == 1) return b == 0 || d < länge * 100000 ? zahl : "30";
    return b != 0 && d == länge * 100000 ? "30" : zahl;
}

void Kopf(Zeichenflaeche& f, Druckkontext& k, const Gehaltsdruckstand& s) {
    combozahlen(k, druckwerteeingabe(s));
    tabulatorensetzen(k);
    f.scalemode(Masseinheit::zoll);
    f.fontname("Arial");
    f.fontsize(10);
    f.fontbold(false);
    f.fontitalic(false);
    rahmenzeichnen(f);
    linkespalte(f, s);
    kasten1zeichnen(f, s);
    kasten2kopf(f, s);
    kasten2beträge(f, s, k.druckwerte);
}

} // namespace verdanto

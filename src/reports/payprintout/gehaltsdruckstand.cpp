#include "reports/payprintout/gehaltsdruckstand.h"

#include "basis/textfeld.h"
#include "calc/sonderzahlungen.h"
#include "lines/bildschirmaktualisieren.h"

#include <stdexcept>

namespace verdanto {

std::string Gehaltsdruckstand::listeneintrag(int zeile, int eintrag) const {
    if (zeile < 0 || zeile >= Monatsrechnung::zeilen) return std::string(eintraglänge, ' ');
    return zeichenfeld(listen[zeile][eintrag], eintraglänge);
}

int Gehaltsdruckstand::regelziffer(int slot, int stelle) const {
    if (slot < 40 || slot > 44 || stelle < 1 || stelle > 6) return 0;
    return stand.regelziffern[static_cast<std::size_t>(slot - 40)][static_cast<std::size_t>(stelle)];
}

std::array<std::string, 3> Gehaltsdruckstand::schlüsselmarken(int slot) const {
    std::array<std::string, 3> marken;
    for (int n = 0; n < 3; ++n)
        marken[static_cast<std::size_t>(n)] = regelziffer(slot, n + 2) > 0 ? "x" : "-";
    return marken;
}

Waehrung Gehaltsdruckstand::umlagesatz(int ebene) const {
    if (ebene < 1 || ebene > 2) return Waehrung{};
    return umlagesätze[static_cast<std::size_t>(ebene - 1)];
}

Flaggentexte flaggentexte(const Spaltenbild& bild) {
    Flaggentexte t;
    for (std::size_t spalte = 0; spalte < t.texte.size(); ++spalte)
        for (std::size_t zeile = 0; zeile < t.texte[spalte].size(); ++zeile)
            if (const auto& text = bild.knöpfe[spalte][zeile].beschriftung) t.texte[spalte][zeile] = *text;
    return t;
}

Waehrung Druckrechenwerte::arbeitszelle(int spalte, int reihe) const {
    for (std::size_t i = 0; i < atzzellen.size(); ++i)
        if (atzzellen[i] == std::array<int, 2>{spalte, reihe}) return atzwerte[i];
    return Waehrung{};
}

Waehrung& Druckrechenwerte::arbeitszelle(int spalte, int reihe) {
    for (std::size_t i = 0; i < atzzellen.size(); ++i)
        if (atzzellen[i] == std::array<int, 2>{spalte, reihe}) return atzwerte[i];
    throw std::out_of_range("Zelle der Arbeitstabelle wird nicht gedruckt");
}

Druckrechenwerte druckrechenwerte(const Monatsstand& stand) {
    Druckrechenwerte d;
    d.teilzeitfaktor = stand.teilzeitfaktor;
    d.teilmonatsfaktor = stand.teilmonatsfaktor;
    d.zusatzbeitragsatz = stand.zusatzbeitragsatz;
    d.steuerrechenwerte = stand.steuerrechenwerte;
    d.svrechenwerte = stand.svrechenwerte;
    d.zvkrechenwerte = stand.zvkrechenwerte;
    d.zvkaganteil = stand.zvkaganteil;
    d.zvkkasse = stand.zvkkasse;
    d.regelziffern = stand.schlüssel.regelziffern;
    for (std::size_t i = 0; i < d.atzzellen.size(); ++i)
        d.atzwerte[i] = stand.arbeitstabelle.at(static_cast<std::size_t>(d.atzzellen[i][0]))
                            .at(static_cast<std::size_t>(d.atzzellen[i][1]));
    return d;
}

Druckwerteeingabe druckwerteeingabe(const Gehaltsdruckstand& s) {
    Druckwerteeingabe e;
    if (s.jahresansicht()) {
        e.monate.assign(s.monate.begin(), s.monate.end());
        e.monate.resize(12); // months not stored are empty records
    } else
        e.monate.push_back(s.rechnung.aktmonatssatz);
    e.jahresansicht = s.jahresansicht();
    e.insolvenzpflichtig = s.rechnung.aktstammsatz.insolvenzgeldpflicht != 0;
    e.insolvenzumlage = s.insolvenzumlage;
    e.teilzeitfaktor = s.stand.teilzeitfaktor;
    e.teilmonatsfaktor = s.stand.teilmonatsfaktor;
    return e;
}

namespace {

// Where the line values of a month record begin, from the record's own layout.
class Werteversatz {
public:
    std::size_t versatz = 0;
    template <class T> void feld(const char*, std::size_t, T&) {}
    template <class T, std::size_t N> void feld(const char* name, std::size_t offset, std::array<T, N>&) {
        if (std::string_view(name) == "werte") versatz = offset;
    }
    template <class... Argumente> void text(Argumente&&...) {}
};

constexpr int freibetragszeile = 23;

// The allowance of line 23 of each stored month: only its bytes are read (a batch reads twelve
// months per case).
std::int64_t freibeträgelesen(const Programmzustand& z) {
    Monatssatz satz;
    Werteversatz werte;
    Monatssatz::felder(werte, satz);
    constexpr std::size_t breite = satzdetail::breite<std::int32_t>;
    const std::size_t versatz = werte.versatz + freibetragszeile * breite;
    std::array<std::uint8_t, breite> feld{};
    std::int64_t summe = 0;
    for (const auto& datei : z.dateien.monatsdateien) {
        if (!datei) continue;
        datei->teillesen(static_cast<std::uint64_t>(z.stand.fallnummer), versatz, feld);
        summe += static_cast<std::int32_t>(static_cast<std::uint32_t>(ganzzahllesen(feld)));
    }
    return summe;
}

// The stored months of the case: all twelve in the annual view, in a month view only the sum of
// the allowance of line 23 that the header prints for the year.
void monatelesen(Gehaltsdruckstand& s, const Programmzustand& z) {
    if (!s.jahresansicht()) {
        s.freibeträgejahr = freibeträgelesen(z);
        return;
    }
    s.monate.resize(z.dateien.monatsdateien.size());
    for (std::size_t i = 0; i < z.dateien.monatsdateien.size(); ++i) {
        const auto& datei = z.dateien.monatsdateien[i];
        if (!datei) continue;
        s.monate[i] = satzholen<Monatssatz>(*datei, z.stand.fallnummer);
        s.freibeträgejahr += s.monate[i].werte[freibetragszeile];
    }
}

// The top-up of part-time retirement (option 5 of line 22) as the calculation computes it, on
// copies of the working state; the printed values come from the copies.
void atzaufstockungnachrechnen(Gehaltsdruckstand& s, const Programmzustand& z, const Monatsstand& stand) {
    Programmzustand kopie;
    kopie.stand = z.stand;
    kopie.parameter = z.parameter;
    kopie.rechnung = s.rechnung;
    Monatsstand standkopie = stand;
    Rechendienste keine;
    Monatslauf lauf{kopie, standkopie, keine};
    atzaufstockungberechnen(lauf);
    s.rechnung = kopie.rechnung;
    s.stand = druckrechenwerte(standkopie);
}

// U1 and U2 of the case's fund in the month printed.
std::array<Waehrung, 2> umlagesätzelesen(const Gehaltsdruckstand& s, const Jahresparameter& p) {
    int kasse = s.wahl(46);
    if (kasse == 33 || kasse == 35) kasse = 32;
    const int monat = s.jahresansicht() ? 11 : s.wahl(20);
    if (monat < 0 || monat > 11 || kasse < 0 || kasse > 35) return {};
    return {p.kassensatz(1, monat, kasse), p.kassensatz(2, monat, kasse)};
}

// Everything but the captions, lists and flag captions, which come from the main window or from
// the flag columns.
Gehaltsdruckstand standaufnehmen(const Programmzustand& z, const Monatsstand& stand,
                                 std::chrono::year_month_day heute) {
    Gehaltsdruckstand s;
    s.rechnung = z.rechnung;
    monatelesen(s, z);
    s.rückrechnung = stand.schalter.rückrechnung;
    s.einstellungen = z.stand.akteinstellungssatz;
    s.insolvenzumlage = z.parameter.insolvenzumlage;
    s.svwerte = svjahreswertelesen(z.parameter, z.stand.arbeitsjahr);
    s.arbeitsjahr = z.stand.arbeitsjahr;
    s.heute = heute;
    if (s.wahl(22) == 5)
        atzaufstockungnachrechnen(s, z, stand);
    else
        s.stand = druckrechenwerte(stand);
    s.umlagesätze = umlagesätzelesen(s, z.parameter);
    return s;
}

} // namespace

Gehaltsdruckstand gehaltsdruckstandaufnehmen(const Programmzustand& z, const Monatsstand& stand,
                                             const Bildschirm& b, std::chrono::year_month_day heute) {
    Gehaltsdruckstand s = standaufnehmen(z, stand, heute);
    for (std::size_t i = 0; i < s.zeilentexte.size(); ++i)
        s.zeilentexte[i] = b.bild().beschriftung[i].value_or(std::string());
    // Only the lists printed: a list kept by a snapshot is copied by the next case's refresh when
    // that refresh changes it.
    for (int zeile : Gehaltsdruckstand::gedrucktelisten)
        s.listen[zeile] = b.zeilen().listen[zeile];
    // The annual view prints the year: the annual entry of the month list, whatever month the
    // button of line 20 still names.
    if (s.jahresansicht() && !istleer(s.listen[20][12])) s.zeilentexte[20] = s.listen[20][12];
    s.spalten = flaggentexte(b.spalten());
    s.zeile53sichtbar = b.ergebnis().istsichtbar("z53").value_or(b.bild().istsichtbar("z53"));
    return s;
}

Gehaltsdruckstand gehaltsdruckstandaufnehmen(const Programmzustand& z, const Monatsstand& stand,
                                             std::chrono::year_month_day heute) {
    Gehaltsdruckstand s = standaufnehmen(z, stand, heute);
    s.spalten = flaggentexte(spaltenanzeigen(z.rechnung));
    return s;
}

} // namespace verdanto

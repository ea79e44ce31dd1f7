#include "casefiles/fallverwaltung.h"

#include "basis/dateien.h"
#include "basis/dateifehler.h"
#include "basis/zahlrunden.h"
#include "casefiles/dateipfade.h"
#include "casefiles/ostgebiet.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <tuple>
#include <type_traits>
#include <vector>

namespace verdanto {

namespace {

constexpr int keintest = -1;

// Largest accepted option of lines 1..53 (index = line). Line 25 is not tested here: an option
// above 40 is repaired silently to 3 afterwards.
constexpr std::array<int, 54> höchstwerte = {
    0, 5,   17, 22, 38, 26,       70, 22,       18, 6,   7,  14, 107, 107,      107,      3,  1,  7,
    8, 9,   12, 3,  7,  7,        15, keintest, 7,  121, 6,  3,  1,   11,       keintest, 54, 12, 3,
    8, 129, 9,  13, 6,  keintest, 45, 45,       45, 1,   35, 15, 40,  keintest, 12,       22, 12, 62};

std::int16_t sechzehn(std::int64_t wert) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(wert, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

[[gnu::noinline]] std::int32_t centbetraggeprüft(Waehrung betrag) {
    try {
        return betrag.clng();
    } catch (const Ueberlauf&) {
        return betrag.vorzeichen() < 0 ? std::numeric_limits<std::int32_t>::min()
                                       : std::numeric_limits<std::int32_t>::max();
    }
}

// A stored month converts 39 amounts: well within the 32-bit range clng cannot fail.
std::int32_t centbetrag(Waehrung betrag) {
    constexpr std::int64_t sicher = std::int64_t{2000000000} * Waehrung::einheit;
    if (betrag.roh() > -sicher && betrag.roh() < sicher) return betrag.clng();
    return centbetraggeprüft(betrag);
}

// The cents of an amount into a stored field that mostly holds them already (the month was loaded
// from it and calculated anew to the same amount): converted only when they differ. Cents of 32 bits
// times the unit are exact in 64 bits, and converting that amount back gives the same cents.
void centsetzen(std::int32_t& feld, Waehrung betrag) {
    if (betrag.roh() != std::int64_t{feld} * Waehrung::einheit) feld = centbetrag(betrag);
}

using Auswahlzeilen = decltype(Monatsrechnung::zeilenauswahl);

// höchstwerte for every element of the options, a line without a test (and the elements before line 1
// and after line 53) taking any option.
constexpr Auswahlzeilen obergrenzen = [] {
    Auswahlzeilen grenzen{};
    for (std::size_t i = 0; i < grenzen.size(); ++i)
        grenzen[i] = i == 0 || i >= höchstwerte.size() || höchstwerte[i] == keintest
                         ? std::numeric_limits<std::int16_t>::max()
                         : static_cast<std::int16_t>(höchstwerte[i]);
    return grenzen;
}();

// Whether an option of lines 1..53 lies above its largest accepted value. Every month load asks, and
// almost never is one: the whole array at once, without a branch.
bool auswahlüberhöchstwert(const Monatsrechnung& r) {
    int darüber = 0;
    for (std::size_t i = 0; i < obergrenzen.size(); ++i)
        darüber |= r.zeilenauswahl[i] > obergrenzen[i] ? 1 : 0;
    return darüber != 0;
}

// An option as the working array takes it from the record: its absolute value, within 16 bits.
std::int16_t optionausdemsatz(std::int16_t gespeichert) {
    return sechzehn(std::abs(int{gespeichert}));
}

// Options of lines 1..53 from [0..52], and whether one lies above its largest accepted value (as
// auswahlüberhöchstwert asks afterwards): taken and tested in one pass, without a branch.
bool optionenübernehmengeprüft(Monatsrechnung& r) {
    int darüber = 0;
    for (std::size_t i = 1; i <= 53; ++i) {
        const std::int16_t option = optionausdemsatz(r.aktmonatssatz.auswahl[i - 1]);
        r.zeilenauswahl[i] = option;
        darüber |= option > obergrenzen[i] ? 1 : 0;
    }
    return darüber != 0;
}

constexpr int zeile52höchst = 12;

bool zeile52zulässig(std::int32_t wert) {
    return wert >= 0 && wert <= zeile52höchst;
}

// The negatives of obergrenzen (none is below -32767).
constexpr Auswahlzeilen untergrenzen = [] {
    Auswahlzeilen grenzen{};
    for (std::size_t i = 0; i < grenzen.size(); ++i)
        grenzen[i] = static_cast<std::int16_t>(-obergrenzen[i]);
    return grenzen;
}();

// The same test on the options as a store would write them: the load reads their absolute value.
// Every store asks: compared in 16 bits (eight options a step), an absolute value above the bound
// being a value above it or below its negative (which, unlike the absolute value, cannot overflow).
bool auswahlunspeicherbar(const Monatsrechnung& r) {
    int darüber = 0;
    for (std::size_t i = 0; i < obergrenzen.size(); ++i)
        darüber |= (r.zeilenauswahl[i] > obergrenzen[i]) | (r.zeilenauswahl[i] < untergrenzen[i]);
    return darüber != 0 || !zeile52zulässig(r.zeilenauswahl[52]);
}

// An option the load would refuse is not stored: its field keeps what the record held.
void unzulässigeauswahlbewahren(const Monatsrechnung& r, const decltype(Monatssatz::auswahl)& vorher,
                                std::int32_t vorher52, Monatssatz& s) {
    for (std::size_t i = 1; i <= 53; ++i)
        if (std::abs(int{r.zeilenauswahl[i]}) > obergrenzen[i]) s.auswahl[i - 1] = vorher[i - 1];
    if (!zeile52zulässig(r.zeilenauswahl[52])) s.werte[monatswert::zeilenauswahl52] = vorher52;
}

// The number of the last out-of-range option (50 + line, 55 for the option of line 52), or 0.
int auswahlprüfen(Monatsrechnung& r) {
    int zuletzt = 0;
    const bool prüfen = auswahlüberhöchstwert(r);
    for (int i = 1; i <= 53 && prüfen; ++i) {
        const int höchst = höchstwerte[static_cast<std::size_t>(i)];
        if (höchst != keintest && r.zeilenauswahl[static_cast<std::size_t>(i)] > höchst) {
            r.zeilenauswahl[static_cast<std::size_t>(i)] = 0;
            zuletzt = 50 + i;
        }
    }
    std::int32_t& zeile52 = r.aktmonatssatz.werte[monatswert::zeilenauswahl52];
    if (zeile52 > 12 || zeile52 < 0) {
        zeile52 = 0;
        zuletzt = 55;
    }
    return zuletzt;
}

} // namespace

std::int32_t gespeicherterzeilenwert(const Monatssatz& satz, int zeile) {
    if (zeile == 55) return satz.rechenwerte.at(monatsrechenwert::zeile55);
    const std::int32_t wert = satz.werte.at(static_cast<std::size_t>(zeile));
    switch (zeile) {
    case 25:
        return wert < 0 ? 0 : wert;
    case 46:
        return wert > 10000 ? 10000 : wert;
    case 51:
        return wert < 1000 ? 10000 : wert;
    case 52:
        return wert > 1000000 ? 0 : wert;
    case 53:
        return wert > 1000 ? 0 : wert;
    default:
        return wert;
    }
}

namespace {

bool nurnullbytes(const Satzpuffer& satz) {
    const auto bytes = satz.bytes();
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

[[gnu::noinline]] void textzuweisen(std::string& ziel, const std::string& quelle) {
    ziel = quelle;
}

// A text of a record field keeps its length from month to month (the field's, blanks included):
// then it is copied in place, as a block of the field's length known here.
template <std::size_t Feldlänge> void textübernehmen(std::string& ziel, const std::string& quelle) {
    if (ziel.size() == Feldlänge && quelle.size() == Feldlänge)
        std::memcpy(ziel.data(), quelle.data(), Feldlänge);
    else
        textzuweisen(ziel, quelle);
}

// The texts of the working arrays and of the record's text arrays, element by element, as many as
// the shorter array holds. Unrolled: a loop step costs about as much as the copy of a short field.
template <std::size_t Feldlänge, std::size_t N, std::size_t M>
void texteübernehmen(std::array<std::string, N>& ziel, const std::array<std::string, M>& quelle) {
    constexpr std::size_t anzahl = std::min(N, M);
#pragma GCC unroll 16
    for (std::size_t k = 0; k < anzahl; ++k)
        textübernehmen<Feldlänge>(ziel[k], quelle[k]);
}

// An array of numbers copied sixteen bytes at a time, the last sixteen overlapping the ones before.
// A plain assignment of a few hundred bytes becomes one `rep movs`, whose start-up costs more on the
// virtual machines the program runs on than the copy itself (it took a quarter of the month's take-over).
template <class T, std::size_t N>
void zahlenkopieren(std::array<T, N>& ziel, const std::array<T, N>& quelle) {
    constexpr std::size_t länge = N * sizeof(T);
    static_assert(std::is_trivially_copyable_v<T> && länge >= 16);
    auto* z = reinterpret_cast<unsigned char*>(ziel.data());
    const auto* q = reinterpret_cast<const unsigned char*>(quelle.data());
#pragma GCC unroll 32
    for (std::size_t i = 0; i + 16 <= länge; i += 16)
        std::memcpy(z + i, q + i, 16);
    if constexpr (länge % 16 != 0) std::memcpy(z + länge - 16, q + länge - 16, 16);
}

void aufnull(std::int16_t& wert, int grenze) {
    if (wert > grenze) wert = 0;
}

void stufendatumlesen(Monatsrechnung& r) {
    std::string& datum = r.aktmonatssatz.dienstalterdatum;
    if (datum.size() >= 6 && datum[2] == '/') {
        datum[2] = '.';
        datum[5] = '.';
    }
    if (datum.find('_') != std::string::npos) datum.assign(10, ' ');
    textübernehmen<Monatssatz::datumlänge>(r.stufendatum, datum);
}

// The stored tax lines 33, 35 and 36 hold the multi-year taxes of lines 54 to 56 as well. The line
// values keep them until the next calculation, and the record remembers that they do; a typed tax
// is given back as it was typed, or each calculation after a load would add the multi-year tax to it
// once more.
void steuerkorrekturenübernehmen(Monatsrechnung& r) {
    const std::array<int, 3> steuern = {monatswert::lohnsteuerwert, monatswert::solizuschlagwert,
                                        monatswert::kirchensteuerwert};
    for (std::size_t j = 0; j < 3; ++j) {
        const auto zeile = static_cast<std::size_t>(steuern[j]);
        const std::int32_t korrektur = auf32(std::int64_t{100} * r.zeilenwerte[54 + j]);
        r.steuerkorrekturenenthalten[j] = korrektur;
        r.eingabewerte[zeile] = auf32(std::int64_t{r.eingabewerte[zeile]} - korrektur);
    }
}

// Options of lines 1..53 from [0..52].
void optionenübernehmen(Monatsrechnung& r) {
    for (std::size_t i = 1; i <= 53; ++i)
        r.zeilenauswahl[i] = optionausdemsatz(r.aktmonatssatz.auswahl[i - 1]);
}

// Copies the loaded month record into the working arrays, repairing what the calculation could
// not work with.
void monatübernehmen(Monatsrechnung& r, int aktmonat) {
    Monatssatz& s = r.aktmonatssatz;
    auto& a = r.zeilenauswahl;

    a[52] = sechzehn(s.werte[monatswert::zeilenauswahl52]);
    a[55] = s.zeilenauswahl55;
    if (a[55] < 0 || a[55] > 5) a[55] = 0;
    aufnull(a[1], 10);
    aufnull(a[2], 17);
    aufnull(a[3], 10);
    aufnull(a[45], 1);
    r.ostgebiet = ostgebietvon(a[2]);
    aufnull(a[15], 3);
    aufnull(a[16], 1);
    aufnull(a[18], 8);
    a[20] = static_cast<std::int16_t>(aktmonat - 1);
    if (a[25] > 40) a[25] = 3;
    aufnull(a[35], 3);
    if (a[48] < 0) a[48] = 0;

    // The values as stored, but for the few lines gespeicherterzeilenwert reads otherwise.
    zahlenkopieren(r.zeilenwerte, s.werte);
    zahlenkopieren(r.eingabewerte, s.werte);
    for (const int k : {25, 46, 51, 52, 53, 55})
        r.zeilenwerte[static_cast<std::size_t>(k)] = gespeicherterzeilenwert(s, k);
    // The inputs keep what was stored, but for the value of line 55, the cap of line 46 and the
    // typed taxes.
    r.eingabewerte[55] = r.zeilenwerte[55];
    r.eingabewerte[46] = r.zeilenwerte[46];
    steuerkorrekturenübernehmen(r);
    r.tabellenanteil = static_cast<float>(r.zeilenwerte[51]) / 10000.0f;
    if (a[22] == 2 || a[22] == 3) r.atzanteil = clng(r.zeilenwerte[3] / 100000.0);

    zahlenkopieren(r.monatsrechenwerte, s.rechenwerte);
    for (std::size_t i = 0; i < 13; ++i) {
        r.teilzeitbeträge[i] = Waehrung::vonganz(s.teilzeitbeträge[i]);
        r.basisbeträge[i] = Waehrung::vonganz(s.zusatzleistungen[i]);
    }
    r.lstspalte = s.lstmarken;
    r.sozspalte = s.sozmarken;
    r.zvkspalte = s.zvkmarken;
    r.weispalte = s.weimarken;
    r.teispalte = s.teimarken;
    r.bruspalte = s.brumarken;
    r.leispalte = s.zusatzleistungsmerker;
    if (r.leispalte[1] > 1) r.leispalte[1] = 0;
    texteübernehmen<Monatssatz::merkmallänge>(r.zeilenschlüssel, s.zahlungsmerkmale);

    stufendatumlesen(r);
    r.zusatzwerte = s.zusatzwerte;
    r.kinderkennung = s.kinderkennung;
    r.soldatenstufen = s.soldatenstufen;
    r.altegleitzone = s.altegleitzone;
    r.atzsoliregulär = s.atzsoliregulär;
    r.atzohnekirchensteuer = s.atzohnekirchensteuer;
    r.nr63markiert = (s.nr63markiert == 0 || s.nr63markiert == -1) ? s.nr63markiert : std::int16_t{-1};
    r.atzprozentwahl = (s.atzprozent > 100 || s.atzprozent < 10) ? std::int16_t{83} : s.atzprozent;
    r.atzprozent = r.atzprozentwahl;
    texteübernehmen<Monatssatz::eigentextlänge>(r.eigentexte, s.eigentexte);
}

// A master record without a name gets one; one that holds nothing at all (cut off or never
// written) is rebuilt from the template. Only the master record is written: the months keep what
// they hold.
void stammbenennen(Programmzustand& z, Falldienste& d, const Satzpuffer& gelesen) {
    Arbeitsstand& st = z.stand;
    Stammsatz& s = z.rechnung.aktstammsatz;
    if (nurnullbytes(gelesen)) {
        s = satzholen<Stammsatz>(z.dateien.stammvorlagedatei(), 1);
        s.versnrteil1 = "";
        s.versnrteil2 = "";
        s.fallnummertext = std::to_string(st.fallnummer).substr(0, 3);
        d.meldungen.meldung("Der Stammsatz des Personalfalls " + std::to_string(st.fallnummer) +
                                " in der Datei " + pfadzitat(z.dateien.stamm().pfad()) +
                                " ist leer. Er wurde aus der Vorlage neu angelegt; die Monatsdaten des "
                                "Personalfalls bleiben unverändert.",
                            Knoepfe::ok, Symbol::ausruf, "Beschädigte Datei");
    }
    s.fallname = "Neuer Personalfall";
    const auto index = static_cast<std::size_t>(st.fallnummer - 1);
    if (st.fallnamen.size() <= index) st.fallnamen.resize(index + 1);
    st.fallnamen[index] = s.fallname;
    satzablegen(z.dateien.stamm(), st.fallnummer, s);
}

// Reads and repairs the master record. Within an operation the record the month before stored is
// held as it is (the months of a case-year load it twelve times); the repairs below find it as a load
// would and change nothing a second time.
void stammübernehmen(Programmzustand& z, Falldienste& d) {
    Stammsatz& st = z.rechnung.aktstammsatz;
    Satzdatei& stamm = z.dateien.stamm();
    Satzabbild<Stammsatz>& abbild = z.dateien.stammabbild;
    const auto fall = static_cast<std::uint64_t>(z.stand.fallnummer);
    if (!abbild.halten(stamm, fall, st) || istleer(st.fallname)) st = abbild.holen(stamm, fall);
    if (istleer(st.fallname)) stammbenennen(z, d, abbild.gelesenebytes());
    if (st.versorgungsbeginn < 2005) st.versorgungsbeginn = 2005;
    if (st.besitzstände[11 - 8] > 200000) {
        st.besitzstände[11 - 8] = 0;
        satzablegen(stamm, z.stand.fallnummer, st);
    }
    constexpr std::int64_t atzhöchstbetrag = std::int64_t{2000000} * Waehrung::einheit;
    if (st.atzbetrag > atzhöchstbetrag || st.atzbetrag < 0) {
        st.atzbetrag = 0;
        satzablegen(stamm, z.stand.fallnummer, st);
    }
}

// An option of a stored month that the calculation cannot take.
struct Unzulässigeauswahl {
    int zeile = 0;
    int wert = 0;
    int höchst = 0;
};

std::vector<Unzulässigeauswahl> unzulässigeauswahlen(const Monatssatz& s) {
    std::vector<Unzulässigeauswahl> befund;
    for (int i = 1; i <= 53; ++i) {
        const int höchst = höchstwerte[static_cast<std::size_t>(i)];
        const int wert = std::abs(int{s.auswahlelement(i)});
        if (höchst != keintest && wert > höchst) befund.push_back({i, wert, höchst});
    }
    const std::int32_t zeile52 = s.werte[monatswert::zeilenauswahl52];
    if (!zeile52zulässig(zeile52) && (befund.empty() || befund.back().zeile != 52))
        befund.push_back({52, static_cast<int>(zeile52), zeile52höchst});
    return befund;
}

// A stored month with options the calculation cannot take: the record as it was is copied beside
// the month file, only those options go back to 0 (the other inputs of the month stay), the record
// is written so, and the user is told which fields held which values and where the copy is.
void unzulässigeauswahlenzurücksetzen(Programmzustand& z, Falldienste& d) {
    Arbeitsstand& st = z.stand;
    Monatssatz& s = z.rechnung.aktmonatssatz;
    Satzdatei& monat = z.dateien.monat(st.aktmonat);
    const auto befund = unzulässigeauswahlen(s);
    if (befund.empty()) return;

    std::string kopie;
    try {
        // Beside the month file, under a name that says whose record it is.
        const std::filesystem::path pfad =
            korrekturkopiepfad(monat.pfad(), ".Personalfall" + std::to_string(st.fallnummer));
        const Satzpuffer bytes = monat.lesen(static_cast<std::uint64_t>(st.fallnummer));
        dateiersetzen(pfad, std::string_view(reinterpret_cast<const char*>(bytes.bytes().data()),
                                             bytes.bytes().size()));
        kopie = "Der Satz, wie er gelesen wurde, ist in der Datei " + pfadzitat(pfad) + " gesichert.";
    } catch (const Dateifehler& fehler) {
        kopie = std::string("Eine Kopie des Satzes konnte nicht angelegt werden: ") + fehler.what();
    }

    std::string felder;
    for (const Unzulässigeauswahl& b : befund) {
        if (b.zeile == 52) s.werte[monatswert::zeilenauswahl52] = 0;
        s.auswahlelement(b.zeile) = 0;
        const std::string nummer = d.anzeige.zeilennummer(b.zeile);
        felder += "\r- " + (nummer.empty() ? "Auswahl " + std::to_string(b.zeile) : "Zeile " + nummer) +
                  ": " + std::to_string(b.wert) + " (zulässig sind 0 bis " + std::to_string(b.höchst) + ")";
    }
    satzablegen(monat, st.fallnummer, s);
    const int nummer = befund.back().zeile == 52 ? 55 : 50 + befund.back().zeile;
    d.meldungen.meldung(
        "Der Monat " + std::to_string(st.aktmonat) + " des Personalfalls " + std::to_string(st.fallnummer) +
            " in der Datei " + pfadzitat(monat.pfad()) +
            (befund.size() == 1 ? " enthielt einen unzulässigen Wert:" : " enthielt unzulässige Werte:") +
            felder + "\r" + (befund.size() == 1 ? "Diese Auswahl wurde" : "Diese Auswahlen wurden") +
            " auf 0 zurückgesetzt, um einen Programmabsturz zu vermeiden; alle anderen "
            "Eingaben des Monats bleiben erhalten.\r" +
            kopie,
        Knoepfe::ok, Symbol::ausruf, "Achtung (" + std::to_string(nummer) + ")");
}

// Options of lines 1..53 at [0..52], the option of line 52 among the values (after them).
void optionenspeichern(const Monatsrechnung& r, Monatssatz& s) {
    std::copy(r.zeilenauswahl.begin() + 1, r.zeilenauswahl.begin() + 54, s.auswahl.begin());
    s.werte[monatswert::zeilenauswahl52] = r.zeilenauswahl[52];
}

// The same when an option lies beyond what a load takes: that field keeps what the record held (no
// input may store one). Apart, so that the usual store neither copies nor clears the options held.
[[gnu::noinline]] void optionenbewahrendspeichern(const Monatsrechnung& r, std::int32_t vorher52,
                                                  Monatssatz& s) {
    const auto vorherauswahl = s.auswahl;
    optionenspeichern(r, s);
    unzulässigeauswahlbewahren(r, vorherauswahl, vorher52, s);
}

} // namespace

std::optional<int> auswahlhöchstwert(int zeile) {
    if (zeile < 1 || zeile > 53 || höchstwerte[static_cast<std::size_t>(zeile)] == keintest)
        return std::nullopt;
    return höchstwerte[static_cast<std::size_t>(zeile)];
}

bool monatssatzübernehmen(const Monatssatz& satz, int monat, Monatsrechnung& rechnung) {
    rechnung.aktmonatssatz = satz;
    optionenübernehmen(rechnung);
    if (auswahlprüfen(rechnung) != 0) return false;
    monatübernehmen(rechnung, monat);
    return true;
}

void fallmonatholen(Programmzustand& z, Falldienste& d) {
    Arbeitsstand& st = z.stand;
    Monatsrechnung& r = z.rechnung;
    // An operation cut short that the opening of the files put back: the user repeats the input.
    // Likewise what an operation met of a dead program's leftovers.
    for (std::string& hinweis : z.dateien.journal->hinweiseabholen())
        z.dateien.zurückgenommen.push_back(std::move(hinweis));
    if (!z.dateien.zurückgenommen.empty()) {
        std::string text;
        for (const std::string& zeile : std::exchange(z.dateien.zurückgenommen, {}))
            text += (text.empty() ? "" : "\r") + zeile;
        d.meldungen.meldung(text, Knoepfe::ok, Symbol::ausruf, "Unterbrochener Vorgang");
    }
    if (st.aktmonat < 1 || st.aktmonat > 12) st.aktmonat = 1;
    if (st.fallnummer < 1) st.fallnummer = 1;
    const bool imlängerenvorgang = z.dateien.imvorgang();
    const Jahresvorgang vorgang(z.dateien);
    const auto fall = static_cast<std::uint64_t>(st.fallnummer);
    // An operation that lasts beyond this load (a case-year of a recalculation, a carry-forward, the
    // annual view) reads every month of the case: at its first load of the case, all of them at once.
    // A master record found whole here needs no second look below (nothing is read between).
    bool stammganz = false;
    if (imlängerenvorgang && z.dateien.stammdatei) {
        stammganz = z.dateien.stammdatei->satzganz(fall, false);
        if (!stammganz) z.dateien.fallsätzevorlesen(fall);
    }

    // A missing, empty or cut case file: only what is missing is rebuilt. A record of the case that
    // lies whole in a file shows it is not empty; the month and master records are read for that
    // (they are needed next), January's only where this operation has read it already (in January
    // it is the month's own record, looked at once).
    const auto leer = [fall](const Satzdatei& datei, bool lesen) {
        return !datei.satzganz(fall, lesen) && datei.satzanzahl() == 0;
    };
    if ((st.aktmonat != 1 && leer(z.dateien.monat(1), false)) || leer(z.dateien.monat(st.aktmonat), true) ||
        (!stammganz && leer(z.dateien.stamm(), true))) {
        fallbestandsichern(z, d);
    }

    z.dateien.monatsabbild.holen(z.dateien.monat(st.aktmonat), static_cast<std::uint64_t>(st.fallnummer),
                                 r.aktmonatssatz);
    if (optionenübernehmengeprüft(r) ||
        !zeile52zulässig(r.aktmonatssatz.werte[monatswert::zeilenauswahl52])) {
        unzulässigeauswahlenzurücksetzen(z, d);
        optionenübernehmen(r);
    }
    monatübernehmen(r, st.aktmonat);
    stammübernehmen(z, d);
}

void fallmonatspeichern(Programmzustand& z) {
    Monatsrechnung& r = z.rechnung;
    const int monatsindex = r.zeilenauswahl[20];
    if (monatsindex > 11 || monatsindex < 0 || r.monatsanzeige == 12) return;
    Monatssatz& s = r.aktmonatssatz;
    const std::int32_t vorher52 = s.werte[monatswert::zeilenauswahl52];

    zahlenkopieren(s.werte, r.zeilenwerte);
    const std::array<int, 3> steuern = {monatswert::lohnsteuerwert, monatswert::solizuschlagwert,
                                        monatswert::kirchensteuerwert};
    for (std::size_t j = 0; j < 3; ++j) {
        const std::int64_t korrektur =
            std::int64_t{100} * r.zeilenwerte[54 + j] - r.steuerkorrekturenenthalten[j];
        s.werte[static_cast<std::size_t>(steuern[j])] =
            auf32(s.werte[static_cast<std::size_t>(steuern[j])] + korrektur);
    }
    if (auswahlunspeicherbar(r))
        optionenbewahrendspeichern(r, vorher52, s);
    else
        optionenspeichern(r, s);
    r.monatsrechenwerte[monatsrechenwert::zeile55] = r.zeilenwerte[55];
    s.zeilenauswahl55 = r.zeilenauswahl[55];

    // Unrolled: a loop step costs about as much as the two tests it makes.
#pragma GCC unroll 13
    for (std::size_t i = 0; i < 13; ++i) {
        centsetzen(s.teilzeitbeträge[i], r.teilzeitbeträge[i]);
        centsetzen(s.zusatzleistungen[i], r.basisbeträge[i]);
    }
    s.lstmarken = r.lstspalte;
    s.sozmarken = r.sozspalte;
    s.zvkmarken = r.zvkspalte;
    s.weimarken = r.weispalte;
    s.teimarken = r.teispalte;
    s.brumarken = r.bruspalte;
    s.zusatzleistungsmerker = r.leispalte;
    // The computed values, but for the base amounts of pay lines 7..19 at 7..19 (as converted above).
    s.rechenwerte = r.monatsrechenwerte;
    static_assert(7 + std::tuple_size_v<decltype(s.zusatzleistungen)> <=
                  std::tuple_size_v<decltype(s.rechenwerte)>);
    std::memcpy(s.rechenwerte.data() + 7, s.zusatzleistungen.data(), sizeof(s.zusatzleistungen));
    textübernehmen<Monatssatz::datumlänge>(s.dienstalterdatum, r.stufendatum);
    s.zusatzwerte = r.zusatzwerte;
    s.kinderkennung = r.kinderkennung;
    s.soldatenstufen = r.soldatenstufen;
    s.nr63markiert = r.nr63markiert;
    s.altegleitzone = r.altegleitzone;
    s.atzsoliregulär = r.atzsoliregulär;
    s.atzohnekirchensteuer = r.atzohnekirchensteuer;
    s.atzprozent = r.atzprozent;
    texteübernehmen<Monatssatz::eigentextlänge>(s.eigentexte, r.eigentexte);
    texteübernehmen<Monatssatz::merkmallänge>(s.zahlungsmerkmale, r.zeilenschlüssel);

    z.stand.aktmonat = monatsindex + 1;
    const auto fall = static_cast<std::uint64_t>(z.stand.fallnummer);
    z.dateien.monatsabbild.schreiben(z.dateien.monat(z.stand.aktmonat), fall, s);
    z.dateien.stammabbild.ablegen(z.dateien.stamm(), fall, r.aktstammsatz);
}

} // namespace verdanto

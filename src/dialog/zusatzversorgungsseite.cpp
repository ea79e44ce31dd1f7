#include "dialog/zusatzversorgungsseite.h"

#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "basis/zahlrunden.h"
#include "casefiles/dateipfade.h"
#include "casefiles/dateiumbau.h"
#include "casefiles/jahresparameterdatei.h"
#include "casefiles/umbaujournal.h"
#include "tariffs/textkatalog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace verdanto {

namespace fs = std::filesystem;

namespace {

constexpr int erstergrenzentext = 3559;
constexpr int letztergrenzentext = 3563;
constexpr int keinekasse = 36;                  // list entry of "Keine Zusatzversicherung"
constexpr int höchsterprozentwert = 9999;       // 99,99 %: a rate is stored as 16-bit hundredths
constexpr std::int64_t höchstegrenze = 9999999; // 99.999,99 euros
constexpr std::int64_t umlageanteilgrenze = 251;
constexpr std::int64_t kapitalanteilgrenze = 275;
constexpr const char* gitterformat = "##,##0.00";

std::string prozenttext(std::int64_t hundertstel) {
    return zahlformatieren(Waehrung::vonroh(hundertstel * 100), "0.00");
}

const char* feldname(int i) {
    switch (i) {
    case 1:
        return "Umlagesatz";
    case 2:
        return "Arbeitnehmeranteil an der Umlage";
    case 3:
        return "Sanierungsgeld";
    case 4:
        return "Kapitalbeitrag";
    case 5:
        return "Arbeitnehmeranteil am Kapitalbeitrag";
    default:
        return "Eigene Grenze";
    }
}

constexpr const char* wertbleibt = " Der bisherige Wert bleibt.";

std::int64_t hundertstelvon(Waehrung prozent) {
    return (prozent * 100).clng();
}

std::string betrag(Waehrung cent) {
    return zahlformatieren(cent / 100, gitterformat);
}

} // namespace

Kassenlisten atvoptionenfüllen(const Jahresdateien::Datei& katalog, int arbeitsjahr,
                               const std::vector<std::string>& zeile25) {
    Kassenlisten l;
    for (int nummer = erstergrenzentext; nummer <= letztergrenzentext; ++nummer)
        l.grenzen.push_back(texteintrag(katalog, nummer));
    l.grenzen.push_back("AG versteuert Umlage bis ..... (lt. Eingabe)");
    if (arbeitsjahr < 2008)
        l.steuermodelle = {"ATV-Versteuerung zu 1/12 des Limits",
                           "ATV-Verst.anfangs voll bis Limit erreicht"};
    else
        l.steuermodelle = {"Verteilmodell (mtl. 1/12 des Steuerfreibetrags)",
                           "Aufzehrmodell (Steuerfreibetr. baldigst aufbrauchen)"};
    l.svevregeln = {"§1 Abs.1 Satz 3 SvEV erfüllt (75 % und mehr)",
                    "§1 Abs.1 Satz 3 SvEV   n i c h t   erfüllt (< 75 %)."};
    l.kassen.push_back("Hier Vorgabewerte für die Felder darunter wählen:");
    for (int code = zvkerstekasse; code <= zvkkeinekasse; ++code) {
        const auto i = static_cast<std::size_t>(code);
        l.kassen.emplace_back(i < zeile25.size() ? rechtstrimmen(zeile25[i]) : std::string_view());
    }
    return l;
}

Gittertexte zusatzumlagegitter(const Zvkgrenzen& g) {
    Gittertexte t(14, std::vector<std::string>(3));
    t[0] = {"Grenzwerte für AG-Zusatzumlagen", "Grenzwerte für AG-Zusatzumlagen",
            "Grenzwerte für AG-Zusatzumlagen"};
    t[1] = {"Monat", "8 % AG-Umlage", "9 % AG-Umlage"};
    for (std::size_t m = 1; m <= 12; ++m)
        t[m + 1] = {std::to_string(m), betrag(g[m - 1]), betrag(g[m + 11])};
    return t;
}

Gittertexte umlagegrenzengitter(const std::array<std::int32_t, 2>& g) {
    return {{"Umlagebemessungsgrenzen", "Umlagebemessungsgrenzen"},
            {"W E S T", betrag(Waehrung::vonganz(g[0]))},
            {"O S T", betrag(Waehrung::vonganz(g[1]))}};
}

Linkanfrage kassenseitenlink(int eintrag) {
    const int code = eintrag + 4;
    if (code == 28) return {"000", "www.zvk-thueringen.de/index.php?id=73", 0};
    if (eintrag < 0 || eintrag > 34) return {"000", "", 0};
    int nummer = 911;
    switch (code) {
    case 7:
        nummer = 915;
        break;
    case 8:
    case 21:
        nummer = 917;
        break;
    case 9:
        nummer = 930;
        break;
    case 10:
        nummer = 782;
        break;
    case 11:
    case 23:
        nummer = 920;
        break;
    case 12:
        nummer = 933;
        break;
    case 13:
    case 22:
        nummer = 882;
        break;
    case 14:
        nummer = 788;
        break;
    case 15:
        nummer = 789;
        break;
    case 16:
        nummer = 885;
        break;
    case 17:
    case 20:
        nummer = 925;
        break;
    case 18:
        nummer = 796;
        break;
    case 19:
        nummer = 798;
        break;
    case 24:
        nummer = 927;
        break;
    case 25:
        nummer = 802;
        break;
    case 26:
        nummer = 890;
        break;
    case 31:
        nummer = 892;
        break;
    case 32:
        nummer = 810;
        break;
    case 33:
        nummer = 811;
        break;
    case 34:
        nummer = 812;
        break;
    case 35:
        nummer = 813;
        break;
    default:
        break;
    }
    return {"000", "", nummer};
}

Linkanfrage atvlink(int dienstverhältnis) {
    return {"130", "", dienstverhältnis < 12 ? 817 : 818};
}

Linkanfrage svevlink() {
    return {"060", "", 820};
}

Linkanfrage kassenhilfelink() {
    return {"111", "20531", 0};
}

std::int64_t hundertstelaus(double wert) {
    return static_cast<std::int64_t>(rundenhalbgerade(wert * 100.0));
}

Kassenseitenmodell::Kassenseitenmodell(Kassentabellen& tabellen, int zeile25, const Zvkfallwerte& fall)
    : tabellen_(tabellen), zeile25_(zeile25) {
    const int c = zeile25;
    kassewählen(c <= 4 ? 0 : c <= 38 ? c - 4 : 35);
    if (c < 5) {
        kassewählen(0);
        wahl_[1] = fall.grenzenwahl;
        wahl_[2] = fall.steuermodell;
        wahl_[3] = fall.svevregel;
        felder_ = {0,
                   hundertstelvon(fall.umlagesatz),
                   hundertstelvon(fall.ananteil),
                   hundertstelvon(fall.sanierungsgeld),
                   0,
                   0,
                   fall.eigengrenze.clng()};
    }
}

void Kassenseitenmodell::kassewählen(int eintrag) {
    eintrag_ = std::clamp(eintrag, 0, keinekasse);
    if (eintrag_ < 1) return;
    kasseladen();
    if (felder_[1] == 0 && felder_[4] == 0)
        zeile20_ = zeile25_ == 35 ? zeile20nichterforderlich : zeile20ohnevorgaben;
    else
        zeile20_.reset();
}

// The fund's working values: its stored record, with the edits of this page.
void Kassenseitenmodell::kasseladen() {
    const int f = kassencode();
    const auto k = static_cast<std::size_t>(f - 5);
    wahl_[1] = tabellen_.grenzenwahl.at(k);
    wahl_[2] = tabellen_.steuermodelle.at(k);
    wahl_[3] = tabellen_.svevregeln.at(k);
    felder_[1] = tabellen_.umlagesätze.at(k);
    felder_[2] = tabellen_.ananteile.at(k);
    felder_[3] = tabellen_.sanierungsgelder.at(k);
    felder_[4] = tabellen_.kapitalsätze.at(static_cast<std::size_t>(f));
    felder_[5] = tabellen_.kapitalananteile.at(k);
    felder_[6] = tabellen_.eigengrenzen.at(k).clng();
}

void Kassenseitenmodell::listegewählt(int liste, int index) {
    if (liste == 0) {
        kassewählen(index);
        return;
    }
    if (liste < 1 || liste > 3 || !kassegewählt()) return;
    wahl_[static_cast<std::size_t>(liste)] = index;
    const auto k = static_cast<std::size_t>(kassencode() - 5);
    const auto wert = static_cast<std::int16_t>(index);
    if (liste == 1) tabellen_.grenzenwahl.at(k) = wert;
    if (liste == 2) tabellen_.steuermodelle.at(k) = wert;
    if (liste == 3) tabellen_.svevregeln.at(k) = wert;
    geändert_ = true;
}

std::optional<std::string> Kassenseitenmodell::anteilprüfen(int i, std::int64_t wert) const {
    const bool umlage = i == 2;
    const std::int64_t gesamt = felder_[umlage ? 1 : 4];
    const std::int64_t grenze = umlage ? umlageanteilgrenze : kapitalanteilgrenze;
    if (wert <= std::min(gesamt, grenze)) return std::nullopt;
    const std::string anteil =
        umlage ? "Der Arbeitnehmeranteil an der Umlage" : "Der Arbeitnehmeranteil am Kapitalbeitrag";
    if (gesamt < grenze)
        return anteil + " darf " + (umlage ? "den Umlagesatz von " : "den Kapitalbeitrag von ") +
               prozenttext(gesamt) + " % nicht übersteigen." + wertbleibt;
    return anteil + " darf höchstens " + prozenttext(grenze) + " % betragen." + wertbleibt;
}

std::optional<std::string> Kassenseitenmodell::feldsetzen(int i, std::int64_t wert) {
    if (i < 1 || i > 6) return std::nullopt;
    const std::int64_t höchstens = i == 6 ? höchstegrenze : höchsterprozentwert;
    if (wert < 0 || wert > höchstens)
        return std::string("„") + feldname(i) + "“: erlaubt sind 0,00 bis " +
               (i == 6 ? std::string("99.999,99 €.") : std::string("99,99 %.")) + wertbleibt;
    if (i == 2 || i == 5) {
        if (auto meldung = anteilprüfen(i, wert)) return meldung;
    }
    felder_[static_cast<std::size_t>(i)] = wert;
    if (i == 2 || i == 5) zeile16_ = felder_[2] > 0 && felder_[5] > 0;
    speichern(i);
    return std::nullopt;
}

void Kassenseitenmodell::speichern(int i) {
    if (!kassegewählt()) return;
    const int f = kassencode();
    const auto k = static_cast<std::size_t>(f - 5);
    const std::int64_t w = felder_[static_cast<std::size_t>(i)];
    const auto rate = static_cast<std::int16_t>(w); // within 0..9999, checked above
    switch (i) {
    case 1:
        tabellen_.umlagesätze.at(k) = rate;
        break;
    case 2:
        tabellen_.ananteile.at(k) = rate;
        break;
    case 3:
        tabellen_.sanierungsgelder.at(k) = rate;
        break;
    case 4:
        tabellen_.kapitalsätze.at(static_cast<std::size_t>(f)) = rate;
        break;
    case 5:
        tabellen_.kapitalananteile.at(k) = rate;
        break;
    default:
        tabellen_.eigengrenzen.at(k) = Waehrung::vonganz(w);
        break;
    }
    geändert_ = true;
}

void kassentabellenschreiben(Satzdatei& kassendatei, const Kassentabellen& t, int arbeitsjahr) {
    const std::int64_t basis = std::int64_t{arbeitsjahr - programmjahr1} * 40;
    for (int code = zvkerstekasse; code < zvkkeinekasse; ++code) {
        const auto k = static_cast<std::size_t>(code - 5);
        Kassensatz s;
        s.grenzenwahl = t.grenzenwahl.at(k);
        s.eigengrenze = t.eigengrenzen.at(k).roh();
        s.steuermodell = t.steuermodelle.at(k);
        s.svevregel = t.svevregeln.at(k);
        s.umlagesatz = t.umlagesätze.at(k);
        s.ananteil = t.ananteile.at(k);
        s.sanierungsgeld = t.sanierungsgelder.at(k);
        s.kapitalsatz = t.kapitalsätze.at(static_cast<std::size_t>(code));
        s.kapitalananteil = t.kapitalananteile.at(k);
        satzablegen(kassendatei, basis + code, s);
    }
}

namespace {

// A copy of a user file in the staging folder, changed by `ändern`; its whole new content.
std::optional<std::string> geändertekopie(const fs::path& datei, std::size_t satzlaenge,
                                          const std::function<void(Satzdatei&)>& ändern) {
    const fs::path ordner = bereitstellungsordner(datei.parent_path());
    std::error_code fehler;
    fs::create_directories(ordner, fehler);
    const fs::path kopie = ordner / datei.filename();
    const auto bisher = dateiinhaltlesen(datei);
    if (!bisher && fs::exists(datei, fehler)) return std::nullopt; // unreadable: never written over
    if (inhaltschreiben(kopie, bisher.value_or(std::string()))) return std::nullopt;
    {
        Satzdatei d(kopie, satzlaenge, Dateimodus::lesenschreiben);
        ändern(d);
    }
    auto inhalt = dateiinhaltlesen(kopie);
    fs::remove(kopie, fehler);
    return inhalt;
}

} // namespace

std::string kasseneinstellungenschreiben(Programmzustand& z,
                                         const std::function<void(Satzdatei&)>& kassenändern,
                                         bool jahresparameter) {
    Arbeitsstand& st = z.stand;
    const fs::path kassen = st.userpfad() / dateiname::kassen;
    const fs::path vorgaben = st.userpfad() / dateiname::jahresparameter;
    const std::string gescheitert = "Die Einstellungen der Zusatzversorgungskassen konnten nicht gespeichert "
                                    "werden; die Dateien sind unverändert.";
    Dateiumbau umbau("Einstellungen der Zusatzversorgungskassen speichern", st.userpfad());
    try {
        auto neu = geändertekopie(kassen, Kassensatz::satzlaenge, kassenändern);
        if (!neu) return gescheitert;
        umbau.schreiben(kassen, std::move(*neu));
        if (jahresparameter) {
            auto satz = geändertekopie(vorgaben, Vorgabensatz::satzlaenge, [&](Satzdatei& d) {
                jahresparameterspeichern(z.parameter, d, st.arbeitsjahr);
            });
            if (!satz) return gescheitert;
            umbau.schreiben(vorgaben, std::move(*satz));
        }
    } catch (const Dateifehler& f) {
        return gescheitert + "\n" + f.what();
    }
    const std::string fehler = umbau.durchführen();
    if (!fehler.empty()) return fehler;
    // The new files are opened again; the tables and values follow them.
    kassendateiöffnen(st, z.dateien, z.parameter);
    if (jahresparameter) jahresparameterladen(st, z.dateien, z.parameter);
    return {};
}

} // namespace verdanto

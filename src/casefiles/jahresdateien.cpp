#include "casefiles/jahresdateien.h"
#include "casefiles/tarifdateienoeffnen.h"

#include "basis/dateiwaechter.h"
#include "basis/meldungen.h"
#include "casefiles/arbeitsstand.h"
#include "casefiles/dateipfade.h"
#include "casefiles/einstellungssatz.h"
#include "casefiles/kassensatz.h"
#include "casefiles/kirchensteuervorgabe.h"
#include "casefiles/monatssatz.h"
#include "casefiles/sonderzahlungssatz.h"
#include "casefiles/stammsatz.h"
#include "casefiles/textsatz.h"
#include "casefiles/vorgabensatz.h"

#include <array>
#include <new>
#include <utility>

namespace verdanto {

namespace {

// Kept apart, so that the check every access to a file of the set makes stays small.
[[noreturn, gnu::noinline, gnu::cold]] void nichtoffen(const char* was) {
    throw Dateifehler("Die Datei „" + std::string(was) + "“ ist nicht geöffnet.", was);
}

[[noreturn, gnu::noinline, gnu::cold]] void keinmonat(int monat) {
    throw Dateifehler("Einen Monat " + std::to_string(monat) + " gibt es nicht.", {});
}

Satzdatei& offen(Jahresdateien::Datei& datei, const char* was) {
    if (!datei) nichtoffen(was);
    return *datei;
}

// An existing file of the data folder, for reading and writing where allowed, else for reading.
Jahresdateien::Datei vorhandenedateiöffnen(const std::filesystem::path& ordner, const std::string& name,
                                           std::size_t satzlaenge) {
    if (!dateivorhandenin(ordner, name)) return std::nullopt;
    const auto pfad = dateisuchen(ordner, name);
    try {
        return Satzdatei(pfad, satzlaenge, Dateimodus::lesenschreiben);
    } catch (const Dateifehler&) {
    }
    try {
        return Satzdatei(pfad, satzlaenge, Dateimodus::nurlesen);
    } catch (const Dateifehler&) {
        return std::nullopt;
    }
}

} // namespace

Tarifdateisatz::Tarifdateisatz() = default;
Tarifdateisatz::~Tarifdateisatz() = default;

Tarifdateisatz::Tarifdateisatz(Tarifdateisatz&& andere) noexcept
    : dateien_(std::move(andere.dateien_)), abgeleitet_(std::exchange(andere.abgeleitet_, std::nullopt)),
      waechter_(std::move(andere.waechter_)), neubewachen_(std::exchange(andere.neubewachen_, true)),
      begleitkennung_(std::exchange(andere.begleitkennung_, 0)) {}

Tarifdateisatz& Tarifdateisatz::operator=(Tarifdateisatz&& andere) noexcept {
    if (this != &andere) {
        dateien_ = std::move(andere.dateien_);
        abgeleitet_ = std::exchange(andere.abgeleitet_, std::nullopt);
        waechter_ = std::move(andere.waechter_);
        neubewachen_ = std::exchange(andere.neubewachen_, true);
        begleitkennung_ = std::exchange(andere.begleitkennung_, 0);
    }
    return *this;
}

void Tarifdateisatz::setzen(std::size_t i, Datei datei) {
    abgeleitet_.reset();
    dateien_.at(i) = std::move(datei);
    neubewachen_ = true;
}

void Tarifdateisatz::allesschließen() {
    abgeleitet_.reset();
    waechter_.reset();
    neubewachen_ = true;
    for (auto& d : dateien_)
        d.reset();
}

void Tarifdateisatz::bewachen(Satzdatei* begleitdatei) noexcept {
    neubewachen_ = false;
    begleitkennung_ = begleitdatei ? begleitdatei->kennung() : 0;
    // What the files kept under the old watcher may have changed unreported since.
    waechter_.reset();
    for (auto& d : dateien_)
        if (d) d->zwischenvorgaengenbehalten(false);
    if (begleitdatei) begleitdatei->zwischenvorgaengenbehalten(false);
    try {
        auto waechter = std::make_unique<Dateiwaechter>();
        bool tarife = false;
        for (auto& d : dateien_) {
            if (!d) continue;
            tarife = d->beobachtenlassen(*waechter);
            if (!tarife) break;
        }
        // No watcher for the companion alone: making and dropping one costs more than the reads it
        // saves. One that cannot be watched (a user area on a file server) leaves the tariff files
        // watched.
        if (!tarife) return;
        for (auto& d : dateien_)
            if (d) d->zwischenvorgaengenbehalten(true);
        if (begleitdatei && begleitdatei->beobachtenlassen(*waechter))
            begleitdatei->zwischenvorgaengenbehalten(true);
        waechter_ = std::move(waechter);
    } catch (const std::bad_alloc&) {
        // Unwatched: every operation reads afresh.
    }
}

void Tarifdateisatz::vorgangbeginnen(Satzdatei* begleitdatei) noexcept {
    if (neubewachen_ || (begleitdatei ? begleitdatei->kennung() : 0) != begleitkennung_)
        bewachen(begleitdatei);
    if (waechter_ && waechter_->geaendert()) {
        for (auto& d : dateien_)
            if (d) d->vergessen();
        if (begleitdatei) begleitdatei->vergessen();
        abgeleitet_.reset();
    }
    for (auto& d : dateien_)
        if (d) d->vorgangbeginnen();
}

void Tarifdateisatz::vorgangbeenden() noexcept {
    for (auto& d : dateien_)
        if (d) d->vorgangbeenden();
}

const Tarifdateisatz::Grenzen* Tarifdateisatz::zvkgrenzen(int jahr) const {
    if (!abgeleitet_ || abgeleitet_->jahr != jahr) return nullptr;
    return &abgeleitet_->zvkgrenzen;
}

void Tarifdateisatz::zvkgrenzenmerken(int jahr, const Grenzen& grenzen) {
    abgeleitet_ = Abgeleitet{jahr, grenzen};
}

void Jahresdateien::allesschließen() {
    for (auto& d : monatsdateien)
        d.reset();
    stammdatei.reset();
    tarifdateien.allesschließen();
    jahrestextdatei.reset();
    einstellungsdatei.reset();
    vorgabendatei.reset();
    monatsvorlage.reset();
    stammvorlage.reset();
    for (auto& d : textdateien)
        d.reset();
    korrekturdatei.reset();
    kassendatei.reset();
    kirchensteuerdatei.reset();
    sonderzahlungsdatei.reset();
    jasozadatei.reset();
}

namespace {

template <class Tun> void jededatei(Jahresdateien& d, Tun tun) {
    for (auto* datei : {&d.stammdatei, &d.jahrestextdatei, &d.einstellungsdatei, &d.vorgabendatei,
                        &d.monatsvorlage, &d.stammvorlage, &d.korrekturdatei, &d.kassendatei,
                        &d.kirchensteuerdatei, &d.sonderzahlungsdatei, &d.jasozadatei})
        if (*datei) tun(**datei);
    for (auto& datei : d.monatsdateien)
        if (datei) tun(*datei);
    for (auto& datei : d.textdateien)
        if (datei) tun(*datei);
}

} // namespace

void Jahresdateien::journalverbinden() noexcept {
    // Every file of the user area; the texts and tariffs of the data folder have journals of their own.
    for (auto* datei : {&stammdatei, &einstellungsdatei, &vorgabendatei, &monatsvorlage, &stammvorlage,
                        &kassendatei, &kirchensteuerdatei, &sonderzahlungsdatei, &jasozadatei})
        if (*datei) (*datei)->journalsetzen(journal.get());
    for (auto& datei : monatsdateien)
        if (datei) datei->journalsetzen(journal.get());
}

void Jahresdateien::vorgangbeginnen() noexcept {
    // Only the outermost operation reaches the files.
    if (vorgänge_++ > 0) return;
    journalverbinden();
    // The annual special-payment table is read like the tariff rows, once for every case: watched
    // with them, its records stay between operations too.
    tarifdateien.vorgangbeginnen(jasozadatei ? &*jasozadatei : nullptr);
    jededatei(*this, [](Satzdatei& d) { d.vorgangbeginnen(); });
}

void Jahresdateien::vorgangbeenden() noexcept {
    if (vorgänge_ == 0 || --vorgänge_ > 0) return;
    jededatei(*this, [](Satzdatei& d) { d.vorgangbeenden(); });
    tarifdateien.vorgangbeenden();
}

void Jahresdateien::fallsätzevorlesen(std::uint64_t fall) const {
    if (vorgänge_ == 0) return;
    // The month files, then the master file.
    std::array<const Satzdatei*, std::tuple_size_v<decltype(monatsdateien)> + 1> dateien{};
    for (std::size_t i = 0; i < monatsdateien.size(); ++i)
        if (monatsdateien[i]) dateien[i] = &*monatsdateien[i];
    if (stammdatei) dateien.back() = &*stammdatei;
    // The queue pays from the second case read ahead on: for one case alone (a month shown after the
    // start) setting it up costs more than reading the thirteen records one by one.
    if (!sammelleser_ && std::exchange(einfallvorgelesen_, true)) {
        try {
            sammelleser_ = std::make_unique<Sammelleser>();
        } catch (const std::bad_alloc&) {
            // Read one by one.
        }
    }
    Satzdatei::saetzevorlesen(dateien, fall, sammelleser_.get());
}

Satzdatei& Jahresdateien::monat(int monat) {
    if (monat < 1 || monat > 12) keinmonat(monat);
    return offen(monatsdateien[static_cast<std::size_t>(monat - 1)], "Monatsdatei");
}
Satzdatei& Jahresdateien::stamm() {
    return offen(stammdatei, "Stammdatei");
}
Satzdatei& Jahresdateien::einstellungen() {
    return offen(einstellungsdatei, dateiname::einstellungen);
}
Satzdatei& Jahresdateien::vorgaben() {
    return offen(vorgabendatei, dateiname::jahresparameter);
}
Satzdatei& Jahresdateien::monatsvorlagedatei() {
    return offen(monatsvorlage, dateiname::monatsvorlage);
}
Satzdatei& Jahresdateien::stammvorlagedatei() {
    return offen(stammvorlage, dateiname::stammvorlage);
}
Satzdatei& Jahresdateien::kassen() {
    return offen(kassendatei, dateiname::kassen);
}
Satzdatei& Jahresdateien::kirchensteuer() {
    return offen(kirchensteuerdatei, dateiname::kirchensteuer);
}
Satzdatei& Jahresdateien::sonderzahlung() {
    return offen(sonderzahlungsdatei, dateiname::sonderzahlung);
}
Satzdatei& Jahresdateien::jasoza() {
    return offen(jasozadatei, dateiname::jasoza);
}

std::string fallvorgangsname(const std::string& was, const Arbeitsstand& stand, bool mitmonat) {
    static constexpr std::array<const char*, 12> monate = {"Januar",    "Februar", "März",     "April",
                                                           "Mai",       "Juni",    "Juli",     "August",
                                                           "September", "Oktober", "November", "Dezember"};
    std::string zeit = std::to_string(stand.arbeitsjahr);
    if (mitmonat && stand.aktmonat >= 1 && stand.aktmonat <= 12)
        zeit = std::string(monate[static_cast<std::size_t>(stand.aktmonat - 1)]) + " " + zeit;
    return was + " von Personalfall " + std::to_string(stand.fallnummer) + " (" + zeit + ")";
}

Satzdatei userdateiöffnen(const Arbeitsstand& stand, const char* name, std::size_t satzlaenge) {
    return Satzdatei(dateisuchen(stand.userpfad(), name), satzlaenge, Dateimodus::anlegen);
}

void tarifdateienöffnen(const Arbeitsstand& stand, Jahresdateien& dateien) {
    dateien.tarifdateien.allesschließen();
    const int jahr = stand.arbeitsjahr;
    const auto tarife = dateisuchen(stand.datenpfad, dateiname::tarifordner);
    if (!dateivorhandenin(tarife, tarifdateiname(jahr, 1))) return;
    for (int m = 1; m <= 12; ++m) {
        dateien.tarifdateien.setzen(static_cast<std::size_t>(m - 1),
                                    vorhandenedateiöffnen(tarife, tarifdateiname(jahr, m), 108));
    }
}

void jahresdateienöffnen(const Arbeitsstand& stand, Jahresdateien& dateien) {
    dateien.allesschließen();
    const auto user = stand.userpfad();
    const int jahr = stand.arbeitsjahr;
    // An operation that was cut short is put back before any record of the area is read; one that
    // is still under way (the files reopened within it, or a frame between its operations) keeps
    // its journal.
    dateien.journal->ordnersetzen(user);
    if (!dateien.journal->aktiv() && !dateien.journal->gesperrt()) {
        for (std::string& zeile : journalzurücknehmen(user))
            dateien.zurückgenommen.push_back(std::move(zeile));
    }

    if (stand.arbeitsebene >= 0 && stand.arbeitsebene <= 2) {
        for (int m = 1; m <= 12; ++m) {
            dateien.monatsdateien[static_cast<std::size_t>(m - 1)].emplace(
                dateisuchen(user, falldateiname(jahr, stand.arbeitsebene, m)), Monatssatz::satzlaenge,
                Dateimodus::anlegen);
        }
        dateien.stammdatei.emplace(dateisuchen(user, falldateiname(jahr, stand.arbeitsebene, 13)),
                                   Stammsatz::satzlaenge, Dateimodus::anlegen);
    }

    tarifdateienöffnen(stand, dateien);

    const auto texte = dateisuchen(stand.datenpfad, dateiname::texteordner);
    dateien.jahrestextdatei = vorhandenedateiöffnen(texte, textdateiname(jahr), Textsatz::satzlaenge);
    dateien.einstellungsdatei.emplace(
        userdateiöffnen(stand, dateiname::einstellungen, Einstellungssatz::satzlaenge));
    dateien.vorgabendatei.emplace(
        userdateiöffnen(stand, dateiname::jahresparameter, Vorgabensatz::satzlaenge));
    dateien.monatsvorlage.emplace(userdateiöffnen(stand, dateiname::monatsvorlage, Monatssatz::satzlaenge));
    dateien.stammvorlage.emplace(userdateiöffnen(stand, dateiname::stammvorlage, Stammsatz::satzlaenge));
    for (int i = 0; i < 5; ++i) {
        dateien.textdateien[static_cast<std::size_t>(i)] =
            vorhandenedateiöffnen(texte, textdateiname(programmjahr1 + i), Textsatz::satzlaenge);
    }
    dateien.korrekturdatei = vorhandenedateiöffnen(texte, dateiname::korrekturen, Textsatz::satzlaenge);
    dateien.kassendatei.emplace(userdateiöffnen(stand, dateiname::kassen, Kassensatz::satzlaenge));
    dateien.kirchensteuerdatei.emplace(
        userdateiöffnen(stand, dateiname::kirchensteuer, Kirchensteuervorgabe::satzlaenge));
    dateien.sonderzahlungsdatei.emplace(
        userdateiöffnen(stand, dateiname::sonderzahlung, Sonderzahlungssatz::satzlaenge));
    dateien.jasozadatei.emplace(
        userdateiöffnen(stand, dateiname::jasoza, Jahressonderzahlungssatz::satzlaenge));

    dateien.journalverbinden();
    // Record n of the month files and the master file is case n.
    std::vector<Vorgangsjournal::Gruppendatei> fall;
    for (const auto& datei : dateien.monatsdateien)
        if (datei) fall.push_back({datei->pfad().filename().string(), Monatssatz::satzlaenge});
    if (dateien.stammdatei)
        fall.push_back({dateien.stammdatei->pfad().filename().string(), Stammsatz::satzlaenge});
    dateien.journal->gruppesetzen(std::move(fall));
}

std::string textlesen(const Jahresdateien::Datei& datei, std::int64_t nummer) {
    if (!datei || nummer < 1) return std::string(Textsatz::satzlaenge, ' ');
    return satzholen<Textsatz>(*datei, nummer).text;
}

void textkorrekturenübernehmen(Arbeitsstand& stand, Jahresdateien& dateien) {
    if (!stand.textkorrekturfällig) return;
    stand.textkorrekturfällig = false;
    auto& text19 = dateien.textdateien[3];
    auto& text20 = dateien.textdateien[4];
    auto& korrekturen = dateien.korrekturdatei;
    if (!text19 || !korrekturen || !text19->schreibbar()) return;

    auto kopieren = [&](std::int64_t von, std::int64_t bis) {
        for (std::int64_t r = von; r <= bis; ++r) {
            const auto satz = satzholen<Textsatz>(*korrekturen, r);
            satzablegen(*text19, r, satz);
            if (text20 && text20->schreibbar()) satzablegen(*text20, r, satz);
        }
    };
    // A range is copied only when the correction file holds it, so that a missing or short
    // correction file never blanks the texts of the year files.
    auto beginntmit = [](const std::string& text, std::string_view anfang) {
        return text.rfind(anfang, 0) == 0;
    };
    if (!beginntmit(textlesen(text19, 7321), "Ent") && beginntmit(textlesen(korrekturen, 7321), "Ent")) {
        kopieren(7321, 7365);
    }
    if (!beginntmit(textlesen(text19, 7371), "Amtszulage") &&
        beginntmit(textlesen(korrekturen, 7371), "Amtszulage")) {
        kopieren(6819, 6838);
        kopieren(7371, 7388);
    }
}

Stammsatz gespeicherterstammsatz(Jahresdateien& dateien, int fall, Meldungen& meldungen,
                                 const std::string& titel) {
    if (fall < 1 || !dateien.stammdatei) return {};
    try {
        return satzholen<Stammsatz>(dateien.stamm(), fall);
    } catch (const Dateifehler& f) {
        meldungen.meldung(f.what(), Knoepfe::ok, Symbol::kritisch, titel);
        return {};
    }
}

} // namespace verdanto

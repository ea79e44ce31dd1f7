#include "basis/satzdatei.h"

#include "basis/dateiwaechter.h"
#include "basis/sammelleser.h"
#include "basis/vorgangsjournal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace verdanto {

namespace {

std::error_code systemfehler() {
    return {errno, std::generic_category()};
}

[[noreturn]] void melden(const std::string& was, const std::filesystem::path& pfad, std::error_code ursache) {
    throw Dateifehler("Die Datei " + pfadzitat(pfad) + " " + was + ": " + fehlerursache(ursache) + ".", pfad,
                      ursache);
}

int oeffnungsart(Dateimodus modus) {
    switch (modus) {
    case Dateimodus::nurlesen:
        return O_RDONLY;
    case Dateimodus::lesenschreiben:
        return O_RDWR;
    case Dateimodus::anlegen:
        return O_RDWR | O_CREAT;
    }
    return O_RDONLY;
}

// Every stand and every file object's number is handed out once in the process.
std::atomic<std::uint64_t> naechsterstand{1};

std::uint64_t neuerstand() {
    return naechsterstand.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

// The records of one operation. Few records per file take part in a case operation, so a short list
// searched from the last hit is enough; when it is full it starts afresh.
struct Satzdatei::Zwischenspeicher {
    struct Eintrag {
        std::uint64_t nummer = 0; // 0: free (records count from 1)
        bool ganz = false;        // every byte of the record lies within the file
        std::vector<std::uint8_t> bytes;
    };
    static constexpr std::size_t hoechstzahl = 64;

    std::vector<Eintrag> eintraege; // the first `belegt` are in use
    std::size_t belegt = 0;
    std::size_t zuletzt = 0;
    bool laengebekannt = false;
    std::uint64_t laenge = 0;

    Eintrag* finden(std::uint64_t nummer) {
        if (zuletzt < belegt && eintraege[zuletzt].nummer == nummer) return &eintraege[zuletzt];
        for (std::size_t i = 0; i < belegt; ++i) {
            if (eintraege[i].nummer == nummer) {
                zuletzt = i;
                return &eintraege[i];
            }
        }
        return nullptr;
    }
    // Starting afresh forgets records: then `stand` is due anew (0).
    Eintrag& neu(std::uint64_t nummer, std::size_t satzlaenge, std::uint64_t& stand) {
        if (belegt == hoechstzahl) {
            belegt = 0;
            stand = 0;
        }
        if (belegt == eintraege.size()) eintraege.emplace_back();
        zuletzt = belegt++;
        Eintrag& e = eintraege[zuletzt];
        e.nummer = nummer;
        e.ganz = false; // until a whole read says otherwise
        e.bytes.resize(satzlaenge);
        return e;
    }
    void vergessen() {
        belegt = 0;
        zuletzt = 0;
        laengebekannt = false;
    }
};

Satzdatei::Satzdatei(const std::filesystem::path& pfad, std::size_t satzlaenge, Dateimodus modus)
    : pfad_(pfad), kennung_(neuerstand()), satzlaenge_(satzlaenge), modus_(modus) {
    if (satzlaenge == 0) throw std::invalid_argument("Satzlänge 0");
    constexpr auto groesste = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    hoechstervorgaenger_ = (groesste - satzlaenge_) / satzlaenge_;
    do {
        // Non-blocking only so that a pipe in place of the file cannot hang the opening; it has no
        // effect on ordinary files.
        fd_ = ::open(pfad.c_str(), oeffnungsart(modus) | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) melden("kann nicht geöffnet werden", pfad_, systemfehler());

    // A folder can be opened for reading; as a record file it is useless, as is a device or a pipe.
    struct stat angaben {};
    std::error_code ursache;
    if (::fstat(fd_, &angaben) != 0)
        ursache = systemfehler();
    else if (S_ISDIR(angaben.st_mode))
        ursache = std::make_error_code(std::errc::is_a_directory);
    else if (!S_ISREG(angaben.st_mode))
        ursache = std::make_error_code(std::errc::invalid_argument);
    if (ursache) {
        ::close(fd_);
        fd_ = -1;
        if (ursache == std::errc::invalid_argument)
            throw Dateifehler("Die Datei " + pfadzitat(pfad_) +
                                  " kann nicht geöffnet werden: sie ist keine gewöhnliche Datei.",
                              pfad_, ursache);
        melden("kann nicht geöffnet werden", pfad_, ursache);
    }
}

Satzdatei::~Satzdatei() {
    schliessen();
}

Satzdatei::Satzdatei(Satzdatei&& andere) noexcept
    : pfad_(std::move(andere.pfad_)), kennung_(std::exchange(andere.kennung_, 0)),
      satzlaenge_(andere.satzlaenge_), hoechstervorgaenger_(andere.hoechstervorgaenger_),
      modus_(andere.modus_), fd_(std::exchange(andere.fd_, -1)),
      journal_(std::exchange(andere.journal_, nullptr)), vorgaenge_(std::exchange(andere.vorgaenge_, 0)),
      behalten_(std::exchange(andere.behalten_, false)), stand_(std::exchange(andere.stand_, 0)),
      speicher_(std::move(andere.speicher_)) {}

Satzdatei& Satzdatei::operator=(Satzdatei&& andere) noexcept {
    if (this != &andere) {
        schliessen();
        pfad_ = std::move(andere.pfad_);
        kennung_ = std::exchange(andere.kennung_, 0);
        satzlaenge_ = andere.satzlaenge_;
        hoechstervorgaenger_ = andere.hoechstervorgaenger_;
        modus_ = andere.modus_;
        fd_ = std::exchange(andere.fd_, -1);
        journal_ = std::exchange(andere.journal_, nullptr);
        vorgaenge_ = std::exchange(andere.vorgaenge_, 0);
        behalten_ = std::exchange(andere.behalten_, false);
        stand_ = std::exchange(andere.stand_, 0);
        speicher_ = std::move(andere.speicher_);
    }
    return *this;
}

void Satzdatei::schliessen() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    vorgaenge_ = 0;
    vergessen();
}

void Satzdatei::vorgangbeginnen() noexcept {
    if (fd_ < 0) return;
    if (vorgaenge_++ > 0) return;
    if (!speicher_) {
        try {
            speicher_ = std::make_unique<Zwischenspeicher>();
        } catch (const std::bad_alloc&) {
            vorgaenge_ = 0; // without memory the file is used as outside an operation
            return;
        }
    }
    stand_ = 0;
    if (!behalten_) speicher_->vergessen();
}

void Satzdatei::vorgangbeenden() noexcept {
    if (vorgaenge_ == 0 || --vorgaenge_ > 0 || !speicher_) return;
    stand_ = 0;
    if (!behalten_) speicher_->vergessen();
}

bool Satzdatei::beobachtenlassen(Dateiwaechter& waechter) const noexcept {
    return fd_ >= 0 && waechter.beobachten(fd_);
}

void Satzdatei::zwischenvorgaengenbehalten(bool ja) noexcept {
    behalten_ = ja;
    if (!ja && vorgaenge_ == 0) vergessen();
}

void Satzdatei::vergessen() noexcept {
    stand_ = 0;
    if (speicher_) speicher_->vergessen();
}

std::uint64_t Satzdatei::standvergeben() const {
    stand_ = neuerstand();
    return stand_;
}

void Satzdatei::offenpruefen() const {
    if (fd_ < 0) melden("ist nicht geöffnet", pfad_, std::make_error_code(std::errc::bad_file_descriptor));
}

std::uint64_t Satzdatei::dateilaenge() const {
    offenpruefen();
    if (vorgaenge_ == 0) return systemlaenge();
    if (!speicher_->laengebekannt) {
        speicher_->laenge = systemlaenge();
        speicher_->laengebekannt = true;
    }
    return speicher_->laenge;
}

std::uint64_t Satzdatei::systemlaenge() const {
    struct stat angaben {};
    if (::fstat(fd_, &angaben) != 0) melden("kann nicht gelesen werden", pfad_, systemfehler());
    return static_cast<std::uint64_t>(angaben.st_size);
}

std::uint64_t Satzdatei::satzanzahl() const {
    return dateilaenge() / satzlaenge_;
}

std::uint64_t Satzdatei::position(std::uint64_t nummer) const {
    if (nummer < 1 || nummer - 1 > hoechstervorgaenger_) positionsfehler(nummer);
    return (nummer - 1) * satzlaenge_;
}

void Satzdatei::positionsfehler(std::uint64_t nummer) const {
    if (nummer < 1)
        throw Dateifehler("Satz 0 der Datei " + pfadzitat(pfad_) + " gibt es nicht; Sätze zählen ab 1.",
                          pfad_, std::make_error_code(std::errc::invalid_argument));
    throw Dateifehler("Satz " + std::to_string(nummer) +
                          " liegt jenseits der größtmöglichen Länge der Datei " + pfadzitat(pfad_) + ".",
                      pfad_, std::make_error_code(std::errc::file_too_large));
}

void Satzdatei::lesen(std::uint64_t nummer, std::span<std::uint8_t> ziel) const {
    if (ziel.size() != satzlaenge_) throw std::invalid_argument("Puffer passt nicht zur Satzlänge");
    offenpruefen();
    const std::uint64_t anfang = position(nummer);
    if (vorgaenge_ == 0) {
        systemlesen(anfang, ziel);
        return;
    }
    if (const auto* e = speicher_->finden(nummer)) {
        std::copy(e->bytes.begin(), e->bytes.end(), ziel.begin());
        return;
    }
    const std::size_t gelesen = systemlesen(anfang, ziel);
    auto& e = speicher_->neu(nummer, satzlaenge_, stand_);
    std::copy(ziel.begin(), ziel.end(), e.bytes.begin());
    e.ganz = gelesen == satzlaenge_;
}

std::size_t Satzdatei::systemlesen(std::uint64_t anfang, std::span<std::uint8_t> ziel) const {
    std::size_t gelesen = 0;
    while (gelesen < ziel.size()) {
        const ssize_t n =
            ::pread(fd_, ziel.data() + gelesen, ziel.size() - gelesen, static_cast<off_t>(anfang + gelesen));
        if (n < 0) {
            if (errno == EINTR) continue;
            melden("kann nicht gelesen werden", pfad_, systemfehler());
        }
        if (n == 0) break; // end of file: the rest of the record reads as zeros
        gelesen += static_cast<std::size_t>(n);
    }
    std::fill(ziel.begin() + static_cast<std::ptrdiff_t>(gelesen), ziel.end(), 0);
    return gelesen;
}

bool Satzdatei::satzganz(std::uint64_t nummer, bool lesen) const {
    if (vorgaenge_ == 0 || fd_ < 0) return false;
    // Number 0 marks a free entry: never held, and refused as lesen refuses it when it is to be read.
    if (nummer == 0) {
        if (lesen) positionsfehler(nummer);
        return false;
    }
    if (const auto* e = speicher_->finden(nummer)) return e->ganz;
    // Kept apart, so that the check of a record held (every month load makes several) saves and
    // restores no registers.
    const auto einlesen = [this, nummer] [[gnu::noinline]] () {
        const std::uint64_t anfang = position(nummer);
        auto& e = speicher_->neu(nummer, satzlaenge_, stand_);
        e.nummer = 0; // until the record has been read whole
        if (systemlesen(anfang, e.bytes) != satzlaenge_) return false;
        e.nummer = nummer;
        e.ganz = true;
        return true;
    };
    return lesen && einlesen();
}

void Satzdatei::saetzevorlesen(std::span<const Satzdatei* const> dateien, std::uint64_t nummer,
                               Sammelleser* leser) {
    std::array<Leseauftrag, Sammelleser::hoechstzahl> auftraege{};
    std::array<const Satzdatei*, Sammelleser::hoechstzahl> fuer{};
    std::size_t anzahl = 0;
    for (const Satzdatei* d : dateien) {
        if (d == nullptr || d->vorgaenge_ == 0 || d->fd_ < 0 || d->speicher_->finden(nummer)) continue;
        if (anzahl == auftraege.size() || !leser || !leser->bereit() || nummer < 1 ||
            nummer - 1 > d->hoechstervorgaenger_) {
            d->satzganz(nummer, true);
            continue;
        }
        auftraege[anzahl] = {d->fd_, (nummer - 1) * d->satzlaenge_, d->satzlaenge_, {}};
        fuer[anzahl++] = d;
    }
    if (anzahl == 0) return;
    const bool beantwortet = leser->lesen(std::span(auftraege).first(anzahl));
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Satzdatei& d = *fuer[i];
        const auto bytes = auftraege[i].gelesen;
        if (!beantwortet || bytes.size() != d.satzlaenge_) {
            d.satzganz(nummer, true);
            continue;
        }
        auto& e = d.speicher_->neu(nummer, d.satzlaenge_, d.stand_);
        std::copy(bytes.begin(), bytes.end(), e.bytes.begin());
        e.ganz = true;
    }
}

std::span<const std::uint8_t> Satzdatei::gehaltenebytes(std::uint64_t nummer) const {
    // Number 0 marks a free entry.
    if (vorgaenge_ == 0 || fd_ < 0 || nummer == 0) return {};
    const auto* e = speicher_->finden(nummer);
    if (e == nullptr || !e->ganz) return {};
    return e->bytes;
}

void Satzdatei::teillesen(std::uint64_t nummer, std::size_t versatz, std::span<std::uint8_t> ziel) const {
    if (versatz > satzlaenge_ || ziel.size() > satzlaenge_ - versatz)
        throw std::invalid_argument("Bereich liegt nicht im Satz");
    offenpruefen();
    const std::uint64_t anfang = position(nummer);
    if (vorgaenge_ > 0)
        if (const auto* e = speicher_->finden(nummer)) {
            const auto von = e->bytes.begin() + static_cast<std::ptrdiff_t>(versatz);
            std::copy(von, von + static_cast<std::ptrdiff_t>(ziel.size()), ziel.begin());
            return;
        }
    systemlesen(anfang + versatz, ziel);
}

Satzpuffer Satzdatei::lesen(std::uint64_t nummer) const {
    Satzpuffer satz(satzlaenge_);
    lesen(nummer, satz.bytes());
    return satz;
}

void Satzdatei::schreiben(std::uint64_t nummer, std::span<const std::uint8_t> quelle) {
    if (quelle.size() != satzlaenge_) throw std::invalid_argument("Puffer passt nicht zur Satzlänge");
    offenpruefen();
    const std::uint64_t anfang = position(nummer);
    auto* e = vorgaenge_ > 0 ? speicher_->finden(nummer) : nullptr;
    // The record lies whole on file with these bytes: writing it again changes nothing, so there is
    // nothing to refuse either (a file open for reading takes it as well).
    if (e && e->ganz && std::equal(quelle.begin(), quelle.end(), e->bytes.begin())) return;
    if (!schreibbar())
        melden("ist nur zum Lesen geöffnet", pfad_, std::make_error_code(std::errc::bad_file_descriptor));
    if (vorgaenge_ == 0) {
        if (behalten_) vergessen();
        journalschreiben(anfang, quelle);
        return;
    }
    Zwischenspeicher& sp = *speicher_;
    // Until the write has succeeded neither the record nor the length is known.
    stand_ = 0;
    if (e) e->nummer = 0;
    const bool laengebekannt = std::exchange(sp.laengebekannt, false);
    journalschreiben(anfang, quelle);
    if (laengebekannt) {
        sp.laenge = std::max(sp.laenge, anfang + satzlaenge_);
        sp.laengebekannt = true;
    }
    if (e) {
        e->nummer = nummer;
    } else {
        e = &sp.neu(nummer, satzlaenge_, stand_);
    }
    std::copy(quelle.begin(), quelle.end(), e->bytes.begin());
    e->ganz = true;
}

void Satzdatei::journalschreiben(std::uint64_t anfang, std::span<const std::uint8_t> quelle) {
    if (!journal_ || !journal_->aktiv()) {
        // A write outside an operation is asked too: a test sees every write of the user area.
        if (journal_)
            if (const auto störung = journal_->stören(pfad_, anfang))
                melden("kann nicht beschrieben werden", pfad_, störung);
        systemschreiben(anfang, quelle);
        return;
    }
    try {
        journal_->vormerken(fd_, pfad_, anfang, satzlaenge_);
        if (const auto störung = journal_->stören(pfad_, anfang))
            melden("kann nicht beschrieben werden", pfad_, störung);
        systemschreiben(anfang, quelle);
    } catch (const Dateifehler& fehler) {
        // What this object kept may be what the journal has just put back.
        vergessen();
        if (fehler.ursache() == std::errc::operation_canceled) throw;
        journal_->fehlschlag(fehler, fehler.pfad(), fehler.ursache());
    }
}

void Satzdatei::systemschreiben(std::uint64_t anfang, std::span<const std::uint8_t> quelle) {
    std::size_t geschrieben = 0;
    while (geschrieben < quelle.size()) {
        const ssize_t n = ::pwrite(fd_, quelle.data() + geschrieben, quelle.size() - geschrieben,
                                   static_cast<off_t>(anfang + geschrieben));
        if (n < 0) {
            if (errno == EINTR) continue;
            melden("kann nicht beschrieben werden", pfad_, systemfehler());
        }
        if (n == 0) melden("kann nicht beschrieben werden", pfad_, std::make_error_code(std::errc::io_error));
        geschrieben += static_cast<std::size_t>(n);
    }
}

std::uint64_t Satzdatei::anhaengen(std::span<const std::uint8_t> quelle) {
    const std::uint64_t nummer = satzanzahl() + 1;
    schreiben(nummer, quelle);
    return nummer;
}

} // namespace verdanto

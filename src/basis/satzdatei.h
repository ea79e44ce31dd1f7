#pragma once
// A file of fixed-length records with random access, records numbered from 1.
//
// - Reading a record beyond the end of the file gives zero bytes; it is not an error.
// - Writing a record beyond the end fills the gap with zero bytes (a file may so grow by many records
//   at once).
// - The record count is the file length divided by the record length, rounded down. A trailing
//   partial record (a file cut short, or written with another record length) is not counted; reading
//   it gives its bytes followed by zeros, writing it replaces it with a whole record.
//
// Every call goes straight to the operating system (no buffering of our own), so two objects on the
// same file always see each other's records.

#include "basis/dateifehler.h"
#include "basis/satzpuffer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace verdanto {

enum class Dateimodus {
    nurlesen,       // the file must exist; writing is refused
    lesenschreiben, // the file must exist
    anlegen,        // read and write; a missing file is created empty
};

class Satzdatei {
public:
    // Opens the file. Throws Dateifehler (German text) when it cannot, and std::invalid_argument for
    // a record length of 0.
    Satzdatei(const std::filesystem::path& pfad, std::size_t satzlaenge, Dateimodus modus);
    ~Satzdatei();
    Satzdatei(Satzdatei&& andere) noexcept;
    Satzdatei& operator=(Satzdatei&& andere) noexcept;
    Satzdatei(const Satzdatei&) = delete;
    Satzdatei& operator=(const Satzdatei&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::size_t satzlaenge() const { return satzlaenge_; }
    bool schreibbar() const { return modus_ != Dateimodus::nurlesen; }

    std::uint64_t dateilaenge() const;
    // Whole records only.
    std::uint64_t satzanzahl() const;

    // Record `nummer` into `ziel`, whose size must be the record length. A number below 1 throws
    // Dateifehler.
    void lesen(std::uint64_t nummer, std::span<std::uint8_t> ziel) const;
    Satzpuffer lesen(std::uint64_t nummer) const;

    // Writes record `nummer` from `quelle`, whose size must be the record length.
    void schreiben(std::uint64_t nummer, std::span<const std::uint8_t> quelle);
    void schreiben(std::uint64_t nummer, const Satzpuffer& satz) { schreiben(nummer, satz.bytes()); }

    // Writes the record after the last whole one and returns its number.
    std::uint64_t anhaengen(std::span<const std::uint8_t> quelle);
    std::uint64_t anhaengen(const Satzpuffer& satz) { return anhaengen(satz.bytes()); }

    // Closes the file early; any later access throws Dateifehler.
    void schliessen() noexcept;

private:
    std::uint64_t position(std::uint64_t nummer) const;
    void offenpruefen() const;

    std::filesystem::path pfad_;
    std::size_t satzlaenge_ = 0;
    Dateimodus modus_ = Dateimodus::nurlesen;
    int fd_ = -1;
};

} // namespace verdanto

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
// Outside an operation every call goes straight to the operating system (no buffering of our own), so
// two objects on the same file always see each other's records. Within an operation (see
// vorgangbeginnen) this object is the one owner of the file: it reads each record once, asks for the
// length once and writes only records whose bytes change. What other objects or processes write is
// seen again from the next operation on; the file may lie on a file server shared with others. Only an
// owner that learns of every change by other means (see Dateiwaechter) may let the records outlive
// the operation (zwischenvorgaengenbehalten).

#include "basis/dateifehler.h"
#include "basis/satzpuffer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace verdanto {

class Dateiwaechter;
class Vorgangsjournal;

enum class Dateimodus {
    nurlesen,       // the file must exist; writing is refused
    lesenschreiben, // the file must exist
    anlegen,        // read and write; a missing file is created empty
};

class Sammelleser;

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
    // A number no other file object of the process was given (0 after a move): an owner that watches
    // the object tells by it whether the object is still the one it watches.
    std::uint64_t kennung() const { return kennung_; }
    std::size_t satzlaenge() const { return satzlaenge_; }
    bool schreibbar() const { return modus_ != Dateimodus::nurlesen; }

    std::uint64_t dateilaenge() const;
    // Whole records only.
    std::uint64_t satzanzahl() const;

    // Record `nummer` into `ziel`, whose size must be the record length. A number below 1 throws
    // Dateifehler.
    void lesen(std::uint64_t nummer, std::span<std::uint8_t> ziel) const;
    Satzpuffer lesen(std::uint64_t nummer) const;
    // Bytes `versatz`.. of record `nummer` into `ziel` (they must lie within the record), for a caller
    // that needs one field of many records; what lies past the end of the file reads as zeros. A
    // number below 1 throws Dateifehler.
    void teillesen(std::uint64_t nummer, std::size_t versatz, std::span<std::uint8_t> ziel) const;

    // Within an operation: whether record `nummer` lies whole in the file, read (and kept for the next
    // lesen) when it is not yet known and `lesen` is set. A record that does lie whole proves the file
    // is not empty without asking for its length. Outside an operation, or when the record is not
    // known to lie whole, false; nothing partial is kept. Number 0 is never held; within an operation,
    // with `lesen` set, it throws Dateifehler as lesen does.
    bool satzganz(std::uint64_t nummer, bool lesen) const;

    // Within an operation: the bytes of record `nummer` as this object holds them, when it holds them and
    // they lie whole in the file (so writing them again would change nothing); empty otherwise. Valid
    // until the next call on this object.
    std::span<const std::uint8_t> gehaltenebytes(std::uint64_t nummer) const;

    // Within an operation: record `nummer` of every file of `dateien` (empty places are passed over)
    // that takes part in the operation and does not hold it yet, kept as satzganz(nummer, true) keeps
    // it, all read with one request of `leser` where it is given and ready. A record the batch does not
    // bring whole (the file ends within it, an error) is read by satzganz itself.
    static void saetzevorlesen(std::span<const Satzdatei* const> dateien, std::uint64_t nummer,
                               Sammelleser* leser);

    // Writes record `nummer` from `quelle`, whose size must be the record length.
    void schreiben(std::uint64_t nummer, std::span<const std::uint8_t> quelle);
    void schreiben(std::uint64_t nummer, const Satzpuffer& satz) { schreiben(nummer, satz.bytes()); }

    // Writes the record after the last whole one and returns its number.
    std::uint64_t anhaengen(std::span<const std::uint8_t> quelle);
    std::uint64_t anhaengen(const Satzpuffer& satz) { return anhaengen(satz.bytes()); }

    // Closes the file early; any later access throws Dateifehler.
    void schliessen() noexcept;

    // An operation: from the first vorgangbeginnen to the matching vorgangbeenden (they nest) the
    // records read and written through this object are kept in memory, so that a case operation that
    // reads the same records many times (the earlier months of every month calculation, a tariff row)
    // asks the system once, and a record stored with the bytes the file already holds is not written.
    // Ending the outermost operation forgets everything kept (unless zwischenvorgaengenbehalten says
    // otherwise); closing the file ends it and forgets everything.
    void vorgangbeginnen() noexcept;
    void vorgangbeenden() noexcept;
    bool imvorgang() const { return vorgaenge_ > 0; }

    // While `journal` (null: none) has an operation, every record this object changes first has its
    // old bytes journaled there, and a failed write puts back all the operation changed.
    void journalsetzen(Vorgangsjournal* journal) noexcept { journal_ = journal; }

    // Lets `waechter` watch the file this object has open (see Dateiwaechter::beobachten).
    bool beobachtenlassen(Dateiwaechter& waechter) const noexcept;
    // With `ja`, the records an operation read or wrote are kept for the next operation instead of
    // being forgotten at its end, so it asks the system for none of them again. For an owner that
    // learns of every change to the file by other means and then calls vergessen() before the next
    // operation begins. A write through this object outside an operation forgets them by itself.
    void zwischenvorgaengenbehalten(bool ja) noexcept;
    // Forgets every record kept and the length.
    void vergessen() noexcept;
    // Within an operation, a number that changes whenever a record kept may change (a write, a record
    // forgotten for room, the operation's start and end) and that no other file object ever gives:
    // a caller that decoded a record may use its decoding again while the number stays. 0 outside an
    // operation.
    std::uint64_t stand() const {
        if (vorgaenge_ == 0 || !speicher_) return 0;
        return stand_ != 0 ? stand_ : standvergeben();
    }

private:
    struct Zwischenspeicher;

    // Hands out the next stand of the process: only when a caller asks, as most files of an
    // operation are never asked.
    std::uint64_t standvergeben() const;

    std::uint64_t position(std::uint64_t nummer) const;
    // Kept apart, so that the check every access makes stays small.
    [[noreturn, gnu::noinline, gnu::cold]] void positionsfehler(std::uint64_t nummer) const;
    void offenpruefen() const;
    std::uint64_t systemlaenge() const;
    // Reads from the file; the number of bytes that lay within it.
    std::size_t systemlesen(std::uint64_t anfang, std::span<std::uint8_t> ziel) const;
    void systemschreiben(std::uint64_t anfang, std::span<const std::uint8_t> quelle);
    // A write within an operation of the journal: the old bytes first.
    void journalschreiben(std::uint64_t anfang, std::span<const std::uint8_t> quelle);

    std::filesystem::path pfad_;
    std::uint64_t kennung_ = 0;
    std::size_t satzlaenge_ = 0;
    // The largest record number - 1 whose record still ends within the largest file length.
    std::uint64_t hoechstervorgaenger_ = 0;
    Dateimodus modus_ = Dateimodus::nurlesen;
    int fd_ = -1;
    Vorgangsjournal* journal_ = nullptr;
    int vorgaenge_ = 0;
    bool behalten_ = false; // see zwischenvorgaengenbehalten
    // The stand within an operation; 0 when the next one is due (set at the next ask).
    mutable std::uint64_t stand_ = 0;
    // Kept for the next operation once made, so a steady run allocates nothing.
    mutable std::unique_ptr<Zwischenspeicher> speicher_;
};

} // namespace verdanto

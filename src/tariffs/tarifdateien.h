#pragma once
// Reading rows of the tariff month files of the working year. The files themselves are opened and
// closed by the year file set (Jahresdateien::tarifdateien: all twelve only when the January file
// exists, a missing later month not at all, nothing ever created); this is a read-only view on them:
// - a month whose file is not open reads as a file of zero rows;
// - a row beyond the end of a file, or a row number below 1, reads as 27 zeros; a file whose length is
//   not a multiple of 108 keeps its whole rows, and its last partial row reads as its bytes followed by
//   zeros.
// Within an operation on the year's file set (Jahresvorgang) each row is read from its file once; a
// file reopened or replaced through the set is read afresh.

#include "basis/satzdatei.h"
#include "tariffs/tarifzeile.h"

#include <array>
#include <cstdint>
#include <optional>

namespace verdanto {

class Tarifjahr {
public:
    using Dateien = std::array<std::optional<Satzdatei>, 12>; // month m at [m - 1]

    // A year without files: every row reads as zeros.
    Tarifjahr() = default;
    // The open month files; they must outlive the view.
    explicit Tarifjahr(const Dateien& dateien) : dateien_(&dateien) {}

    // True when the January file is not open: then the year has no tariff tables at all.
    bool tarifdateifehlt() const { return datei(1) == nullptr; }

    // Whole rows of month 1..12 (0 for a file that is not open or a month outside 1..12).
    std::uint64_t zeilenanzahl(int monat) const;

    // Row `nummer` of month 1..12; zeros where there is nothing to read. A read error of the system
    // also gives zeros: the lookup must not fail in the middle of a calculation.
    Tarifzeilenwerte zeile(int monat, std::int64_t nummer) const noexcept {
        Tarifzeilenwerte werte;
        zeilelesen(monat, nummer, werte);
        return werte;
    }
    // The same into `werte`, without a copy of the row (the month calculation reads into its buffer).
    void zeilelesen(int monat, std::int64_t nummer, Tarifzeilenwerte& werte) const noexcept;

private:
    const Satzdatei* datei(int monat) const;

    const Dateien* dateien_ = nullptr;
};

} // namespace verdanto

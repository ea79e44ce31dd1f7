#pragma once
// The twelve tariff month files of a working year, Tarife/<yyyy><m>.ttt below the data folder, opened
// for reading only. Reading never creates or changes a file:
// - the set opens only when the January file exists (otherwise tarifdateifehlt() is true and every
//   row reads as zeros);
// - a missing or unreadable file of a later month reads as a file of zero rows;
// - a row beyond the end of a file, or a row number below 1, reads as 27 zeros; a file whose length is
//   not a multiple of 108 keeps its whole rows, and its last partial row reads as its bytes followed by
//   zeros.

#include "basis/satzdatei.h"
#include "tariffs/tarifzeile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace verdanto {

// "Tarife/20191.ttt" below the data folder for January 2019, "Tarife/201912.ttt" for December.
std::filesystem::path tarifdateipfad(const std::filesystem::path& datenpfad, int jahr, int monat);

class Tarifjahr {
public:
    // A year without files: every row reads as zeros.
    Tarifjahr() = default;
    // Opens the month files of `jahr` below `datenpfad`. Never throws for a missing or unreadable
    // file; such files are listed in unlesbaredateien() when they exist but cannot be read.
    static Tarifjahr öffnen(const std::filesystem::path& datenpfad, int jahr);

    int jahr() const { return jahr_; }
    bool tarifdateifehlt() const { return !offen_; }
    // Files that exist but could not be opened (a folder in place of the file, no permission).
    const std::vector<std::filesystem::path>& unlesbaredateien() const { return unlesbar_; }

    // Whole rows of month 1..12 (0 for a missing file or a month outside 1..12).
    std::uint64_t zeilenanzahl(int monat) const;

    // Row `nummer` of month 1..12; zeros where there is nothing to read. A read error of the system
    // also gives zeros: the lookup must not fail in the middle of a calculation.
    Tarifzeilenwerte zeile(int monat, std::int64_t nummer) const noexcept;

private:
    const Satzdatei* datei(int monat) const;

    int jahr_ = 0;
    bool offen_ = false;
    std::array<std::optional<Satzdatei>, 12> dateien_{};
    std::vector<std::filesystem::path> unlesbar_;
};

} // namespace verdanto

#pragma once
// A cell text in hundredths, read exactly: the leading number (digits with a point as the decimal
// separator, as VB's Val reads it) times 100, rounded half to even on its decimal digits, so that a
// typed 40.015 is 4002 and not what its binary double would give.

#include <cstdint>
#include <optional>
#include <string_view>

namespace verdanto {

// nullopt when the text does not begin with a digit or a point followed by a digit (blanks before it
// are skipped), or when the value is beyond 64 bits.
std::optional<std::int64_t> hundertstellesen(std::string_view text);

} // namespace verdanto

#pragma once
// Tests of an option or code against a range or a list, as the calculation rules state them.

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace verdanto {

// von <= wert <= bis.
constexpr bool zwischen(int wert, int von, int bis) {
    return wert >= von && wert <= bis;
}

// Month index `monatsindex` (0..11) of `jahr` lies in month `abmonatsindex` of `abjahr` or later.
constexpr bool abmonat(int jahr, int monatsindex, int abjahr, int abmonatsindex) {
    return jahr > abjahr || (jahr == abjahr && monatsindex >= abmonatsindex);
}

// wert is one of the listed values.
constexpr bool istein(int wert, std::initializer_list<int> liste) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

// A fixed set of codes 0..63, built at compile time: a membership test is one bit test, where
// istein searches its list entry by entry on every call (for the tests that run every month).
class Codemenge {
public:
    // A code outside 0..63 makes the constant expression fail to compile.
    consteval Codemenge(std::initializer_list<int> codes) {
        for (int code : codes)
            bits_ |= std::uint64_t{1} << code;
    }
    constexpr bool enthält(int code) const { return code >= 0 && code < 64 && ((bits_ >> code) & 1u) != 0; }

private:
    std::uint64_t bits_ = 0;
};

} // namespace verdanto

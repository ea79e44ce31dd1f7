#pragma once
// Texts numbered 0..N-1 kept in one buffer. A print snapshot holds some hundred short captions per
// page; as std::string every caption longer than the few characters a string keeps inline takes a
// heap block of its own, here all of them share one block of exactly their size.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace verdanto {

template <std::size_t N> class Textfolge {
public:
    // The texts text(0)..text(N-1), in one block of their size.
    template <class Quelle> static Textfolge aus(Quelle&& text) {
        Textfolge t;
        std::size_t summe = 0;
        for (std::size_t i = 0; i < N; ++i)
            summe += std::string_view(text(i)).size();
        t.zeichen_.reserve(summe);
        for (std::size_t i = 0; i < N; ++i) {
            t.zeichen_.append(std::string_view(text(i)));
            t.enden_[i] = static_cast<std::uint32_t>(t.zeichen_.size());
        }
        return t;
    }

    // Text i; an index outside 0..N-1 reads as empty.
    std::string_view operator[](std::size_t i) const {
        if (i >= N) return {};
        const std::size_t anfang = i == 0 ? 0 : enden_[i - 1];
        return std::string_view(zeichen_).substr(anfang, enden_[i] - anfang);
    }

    // Text i replaced by `text`; an index outside 0..N-1 changes nothing.
    void setzen(std::size_t i, std::string_view text) {
        if (i >= N) return;
        const std::size_t anfang = i == 0 ? 0 : enden_[i - 1];
        const std::size_t alt = enden_[i] - anfang;
        zeichen_.replace(anfang, alt, text);
        for (std::size_t k = i; k < N; ++k)
            enden_[k] = static_cast<std::uint32_t>(enden_[k] - alt + text.size());
    }

    friend bool operator==(const Textfolge&, const Textfolge&) = default;

private:
    std::string zeichen_;
    std::array<std::uint32_t, N> enden_{}; // end of text i in zeichen_
};

} // namespace verdanto

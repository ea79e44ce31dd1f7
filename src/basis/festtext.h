#pragma once
// A text member of a record kept inline: the UTF-8 text of a field of N characters, with room for the
// longest such text (four bytes per character) and its length. Unlike std::string it is trivially
// copyable and its bytes are its value (everything after the text is zero), so a record made of such
// members copies as one block and compares as one block.
//
// It holds exactly the bytes assigned, trailing blanks and all. A text of more than N characters is
// cut to its first N characters (between characters, counted as utf8zerlegen counts them): the record
// keeps no more than N characters of it anyway (see textfeldbilden), so what is written stays the same.

#include "basis/cp1252.h"
#include "basis/textfeld.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace verdanto {

template <std::size_t N> class Festtext {
public:
    static_assert(N > 0);
    // The characters a field holds, and the bytes they can take in UTF-8.
    static constexpr std::size_t zeichen = N;
    static constexpr std::size_t kapazität = 4 * N;

    constexpr Festtext() = default;
    Festtext(std::string_view text) { zuweisen(text); }
    Festtext(const char* text) { zuweisen(text); }
    Festtext(const std::string& text) { zuweisen(text); }

    // A field of blanks, as a fresh record holds it.
    static constexpr Festtext leer() {
        Festtext t;
        for (std::size_t i = 0; i < N; ++i)
            t.bytes_[i] = ' ';
        t.länge_ = N;
        return t;
    }

    Festtext& operator=(std::string_view text) {
        zuweisen(text);
        return *this;
    }
    Festtext& operator=(const char* text) { return *this = std::string_view(text); }
    Festtext& operator=(const std::string& text) { return *this = std::string_view(text); }

    std::string_view view() const { return {bytes_.data(), länge_}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }

    const char* data() const { return bytes_.data(); }
    std::size_t size() const { return länge_; }
    bool empty() const { return länge_ == 0; }
    const char* begin() const { return bytes_.data(); }
    const char* end() const { return bytes_.data() + länge_; }
    char operator[](std::size_t i) const { return bytes_[i]; }
    std::string_view substr(std::size_t anfang, std::size_t anzahl = std::string_view::npos) const {
        return view().substr(anfang, anzahl);
    }

    friend bool operator==(const Festtext& a, const Festtext& b) { return a.view() == b.view(); }
    friend bool operator==(const Festtext& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const Festtext& a, const char* b) { return a.view() == std::string_view(b); }
    friend bool operator==(const Festtext& a, const std::string& b) { return a.view() == b; }

    friend std::ostream& operator<<(std::ostream& os, const Festtext& t) { return os << t.view(); }

private:
    void zuweisen(std::string_view text) {
        // N bytes hold at most N characters; a longer text is counted.
        const std::size_t n = text.size() <= N ? text.size() : utf8zeichenbytes(text, N);
        // memmove: the text may be part of this one.
        std::memmove(bytes_.data(), text.data(), n);
        if (länge_ > n) std::memset(bytes_.data() + n, 0, länge_ - n);
        länge_ = static_cast<Länge>(n);
    }

    // One byte where it holds the length, so that no field needs padding.
    using Länge = std::conditional_t<kapazität <= 0xFF, std::uint8_t, std::uint16_t>;
    std::array<char, kapazität> bytes_{};
    Länge länge_ = 0;
};

// textfeldeinlesen for fixed texts: an ASCII field without NULs is copied as it is, any other
// converted as textfeldlesen does.
template <std::size_t N> void textfeldeinlesen(std::span<const std::uint8_t> feld, Festtext<N>& ziel) {
    if (feld.size() <= N && !textfelddetail::nuloderhoch(feld.data(), feld.size())) {
        ziel = std::string_view(reinterpret_cast<const char*>(feld.data()), feld.size());
        return;
    }
    ziel = textfeldlesen(feld);
}

} // namespace verdanto

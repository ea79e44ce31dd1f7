#pragma once
// Declaring a record layout once. A layout is a struct with named members, its record length and one
// static member template `felder` that names each field with its byte offset:
//
//     struct Beispielsatz {
//         static constexpr std::size_t satzlaenge = 42;
//         Festtext<30> name;
//         std::int16_t jahr = 0;
//         std::array<std::int32_t, 2> betraege{};
//
//         template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
//             z.text("name", 0, 30, s.name);
//             z.feld("jahr", 30, s.jahr);
//             z.feld("betraege", 32, s.betraege);
//         }
//     };
//
// The same list then reads (satzlesen), writes (satzschreiben) and describes (satzfelder) the record,
// so an offset can never differ between reading and writing. The description lets a test compare the
// layout field by field with its documented table and check that no field overlaps another or leaves
// the record.
//
// Text members (std::string, or Festtext of the field's length) hold UTF-8 with the trailing blanks
// of the field (positions keep their meaning); a NUL byte of a text field reads as a blank and is
// written back as a blank, every other byte comes back as it was. A number array lies element after
// element from its offset. Bytes the layout does not name stay as they are when a record is written
// into the buffer it was read from.

#include "basis/festtext.h"
#include "basis/satzpuffer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace verdanto {

namespace satzdetail {
template <class T>
constexpr bool istzahl = std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
                         std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                         std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, bool>;

// On file a truth value takes two bytes.
template <class T> constexpr std::size_t breite = std::is_same_v<T, bool> ? 2 : sizeof(T);

// On a little-endian machine an array of numbers lies in memory as on file, and is copied whole.
template <class T>
constexpr bool wieaufdatei = std::endian::native == std::endian::little && !std::is_same_v<T, bool>;
// Whether the bytes are all blanks, eight at a time.
inline bool leerzeichen(const std::uint8_t* p, std::size_t n) {
    constexpr std::uint64_t blanks = 0x2020202020202020;
    std::uint64_t abweichung = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, p + i, 8);
        abweichung |= w ^ blanks;
    }
    for (; i < n; ++i)
        abweichung |= p[i] ^ 0x20u;
    return abweichung == 0;
}
} // namespace satzdetail

// Fills the members from a buffer.
class Satzleser {
public:
    explicit Satzleser(const Satzpuffer& puffer) : p_(puffer) {}

    template <class T>
    requires satzdetail::istzahl<T>
    void feld(const char*, std::size_t offset, T& wert) const {
        if constexpr (std::is_same_v<T, std::uint8_t>)
            wert = p_.lesebyte(offset);
        else if constexpr (std::is_same_v<T, std::int16_t>)
            wert = p_.leseint16(offset);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            wert = p_.leseint32(offset);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            wert = p_.leseint64(offset);
        else if constexpr (std::is_same_v<T, float>)
            wert = p_.lesefloat(offset);
        else if constexpr (std::is_same_v<T, double>)
            wert = p_.lesedouble(offset);
        else
            wert = p_.lesebool(offset);
    }

    template <class T, std::size_t N>
    requires satzdetail::istzahl<T>
    void feld(const char* name, std::size_t offset, std::array<T, N>& werte) const {
        if constexpr (satzdetail::wieaufdatei<T>) {
            std::memcpy(werte.data(), p_.lesebytes(offset, N * sizeof(T)).data(), N * sizeof(T));
        } else {
            for (std::size_t k = 0; k < N; ++k)
                feld(name, offset + k * satzdetail::breite<T>, werte[k]);
        }
    }

    // Into the member's own storage, so reading into a record read before allocates nothing.
    void text(const char*, std::size_t offset, std::size_t laenge, std::string& wert) const {
        textfeldeinlesen(p_.lesebytes(offset, laenge), wert);
    }
    template <std::size_t M>
    void text(const char*, std::size_t offset, std::size_t laenge, Festtext<M>& wert) const {
        textfeldeinlesen(p_.lesebytes(offset, laenge), wert);
    }

    template <class Text, std::size_t N>
    void text(const char* name, std::size_t offset, std::size_t laenge, std::array<Text, N>& werte) const {
        for (std::size_t k = 0; k < N; ++k)
            text(name, offset + k * laenge, laenge, werte[k]);
    }

private:
    const Satzpuffer& p_;
};

// Writes the members into a buffer.
class Satzschreiber {
public:
    explicit Satzschreiber(Satzpuffer& puffer) : p_(puffer) {}

    template <class T>
    requires satzdetail::istzahl<T>
    void feld(const char*, std::size_t offset, const T& wert) const {
        if constexpr (std::is_same_v<T, std::uint8_t>)
            p_.schreibebyte(offset, wert);
        else if constexpr (std::is_same_v<T, std::int16_t>)
            p_.schreibeint16(offset, wert);
        else if constexpr (std::is_same_v<T, std::int32_t>)
            p_.schreibeint32(offset, wert);
        else if constexpr (std::is_same_v<T, std::int64_t>)
            p_.schreibeint64(offset, wert);
        else if constexpr (std::is_same_v<T, float>)
            p_.schreibefloat(offset, wert);
        else if constexpr (std::is_same_v<T, double>)
            p_.schreibedouble(offset, wert);
        else
            p_.schreibebool(offset, wert);
    }

    template <class T, std::size_t N>
    requires satzdetail::istzahl<T>
    void feld(const char* name, std::size_t offset, const std::array<T, N>& werte) const {
        if constexpr (satzdetail::wieaufdatei<T>) {
            p_.schreibebytes(offset, std::span<const std::uint8_t>(
                                         reinterpret_cast<const std::uint8_t*>(werte.data()), N * sizeof(T)));
        } else {
            for (std::size_t k = 0; k < N; ++k)
                feld(name, offset + k * satzdetail::breite<T>, werte[k]);
        }
    }

    void text(const char*, std::size_t offset, std::size_t laenge, std::string_view wert) const {
        p_.schreibetext(offset, laenge, wert);
    }

    template <class Text, std::size_t N>
    void text(const char* name, std::size_t offset, std::size_t laenge,
              const std::array<Text, N>& werte) const {
        for (std::size_t k = 0; k < N; ++k)
            text(name, offset + k * laenge, laenge, werte[k]);
    }

private:
    Satzpuffer& p_;
};

// Whether writing the members into a buffer would give exactly `bytes` (see Satzschreiber), without
// writing: a record stored over and over mostly holds what its file holds already. A text that would
// need converting counts as different (the caller then encodes the record), as does a layout that
// leaves bytes unnamed (a fresh buffer holds zeros there).
class Satzabgleicher {
public:
    explicit Satzabgleicher(std::span<const std::uint8_t> bytes) : b_(bytes) {}

    bool gleich() const { return gleich_ && abgedeckt_ == b_.size(); }

    template <class T>
    requires satzdetail::istzahl<T>
    void feld(const char*, std::size_t offset, const T& wert) {
        constexpr std::size_t breite = satzdetail::breite<T>;
        const std::uint8_t* f = bereich(offset, breite);
        if (f == nullptr) return;
        std::uint64_t roh = 0;
        if constexpr (std::is_same_v<T, bool>)
            roh = wert ? 0xFFFF : 0;
        else if constexpr (std::is_same_v<T, float>)
            roh = std::bit_cast<std::uint32_t>(wert);
        else if constexpr (std::is_same_v<T, double>)
            roh = std::bit_cast<std::uint64_t>(wert);
        else
            roh = static_cast<std::make_unsigned_t<T>>(wert);
        for (std::size_t k = 0; k < breite; ++k)
            if (f[k] != static_cast<std::uint8_t>(roh >> (8 * k))) gleich_ = false;
    }

    template <class T, std::size_t N>
    requires satzdetail::istzahl<T>
    void feld(const char* name, std::size_t offset, const std::array<T, N>& werte) {
        if constexpr (satzdetail::wieaufdatei<T>) {
            const std::uint8_t* f = bereich(offset, N * sizeof(T));
            if (f != nullptr && std::memcmp(f, werte.data(), N * sizeof(T)) != 0) gleich_ = false;
        } else {
            for (std::size_t k = 0; k < N && gleich_; ++k)
                feld(name, offset + k * satzdetail::breite<T>, werte[k]);
        }
    }

    // As textfeldschreiben writes an ASCII text: its first bytes, cut to the field, then blanks. The
    // field bytes must be ASCII too, or the text was not (its bytes beyond the field are cut away
    // either way).
    void text(const char*, std::size_t offset, std::size_t laenge, std::string_view wert) {
        const std::uint8_t* f = bereich(offset, laenge);
        if (f == nullptr) return;
        const std::size_t n = std::min(wert.size(), laenge);
        const auto* w = reinterpret_cast<const std::uint8_t*>(wert.data());
        // Equal and ASCII in one pass, eight bytes at a time.
        std::uint64_t abweichung = 0;
        std::uint64_t oder = 0;
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t a = 0, b = 0;
            std::memcpy(&a, f + i, 8);
            std::memcpy(&b, w + i, 8);
            abweichung |= a ^ b;
            oder |= a;
        }
        for (; i < n; ++i) {
            abweichung |= f[i] ^ w[i];
            oder |= f[i];
        }
        if (abweichung != 0 || (oder & 0x8080808080808080) != 0 ||
            !satzdetail::leerzeichen(f + n, laenge - n))
            gleich_ = false;
    }

    template <class Text, std::size_t N>
    void text(const char* name, std::size_t offset, std::size_t laenge, const std::array<Text, N>& werte) {
        for (std::size_t k = 0; k < N && gleich_; ++k)
            text(name, offset + k * laenge, laenge, werte[k]);
    }

private:
    // The field's bytes, counted as covered; nullptr when the record is already known to differ or
    // the field lies outside the bytes.
    const std::uint8_t* bereich(std::size_t offset, std::size_t laenge) {
        if (!gleich_) return nullptr;
        if (offset > b_.size() || laenge > b_.size() - offset) {
            gleich_ = false;
            return nullptr;
        }
        abgedeckt_ += laenge;
        return b_.data() + offset;
    }

    std::span<const std::uint8_t> b_;
    bool gleich_ = true;
    std::size_t abgedeckt_ = 0;
};

// One field of a layout: a whole array counts as one field.
struct Feldangabe {
    std::string name;
    std::size_t offset = 0;
    std::size_t laenge = 0;
    friend bool operator==(const Feldangabe&, const Feldangabe&) = default;
};

// Collects the fields of a layout in the order they are declared.
class Satzvermesser {
public:
    template <class T>
    requires satzdetail::istzahl<T>
    void feld(const char* name, std::size_t offset, const T&) {
        felder_.push_back({name, offset, satzdetail::breite<T>});
    }

    template <class T, std::size_t N>
    requires satzdetail::istzahl<T>
    void feld(const char* name, std::size_t offset, const std::array<T, N>&) {
        felder_.push_back({name, offset, N * satzdetail::breite<T>});
    }

    void text(const char* name, std::size_t offset, std::size_t laenge, std::string_view) {
        felder_.push_back({name, offset, laenge});
    }

    template <class Text, std::size_t N>
    void text(const char* name, std::size_t offset, std::size_t laenge, const std::array<Text, N>&) {
        felder_.push_back({name, offset, N * laenge});
    }

    const std::vector<Feldangabe>& felder() const { return felder_; }

private:
    std::vector<Feldangabe> felder_;
};

// What is wrong with a layout: fields that overlap or reach beyond the record, one line each; empty
// when the layout is sound. Gaps between fields are allowed (bytes nobody reads).
std::vector<std::string> satzfehler(const std::vector<Feldangabe>& felder, std::size_t satzlaenge);

template <class Satz> Satz satzlesen(const Satzpuffer& puffer) {
    Satz satz{};
    Satzleser leser(puffer);
    Satz::felder(leser, satz);
    return satz;
}

// Into a record of the caller's (every member the layout names is set; text members keep their
// storage).
template <class Satz> void satzlesen(const Satzpuffer& puffer, Satz& satz) {
    Satzleser leser(puffer);
    Satz::felder(leser, satz);
}

// Reads the number fields and passes over the texts, for callers that use the amounts of a record
// only (converting the texts would cost most of the reading); the text members keep what they hold.
class Zahlenleser : public Satzleser {
public:
    using Satzleser::feld;
    using Satzleser::Satzleser;
    template <class... Argumente> void text(Argumente&&...) const {}
};

template <class Satz> void zahlenlesen(const Satzpuffer& puffer, Satz& satz) {
    Zahlenleser leser(puffer);
    Satz::felder(leser, satz);
}

// The numbers of a record; its texts as a fresh record holds them.
template <class Satz> Satz zahlenlesen(const Satzpuffer& puffer) {
    Satz satz{};
    zahlenlesen(puffer, satz);
    return satz;
}

template <class Satz> void satzschreiben(Satzpuffer& puffer, const Satz& satz) {
    Satzschreiber schreiber(puffer);
    Satz::felder(schreiber, satz);
}

// Whether satzschreiben would turn a fresh buffer into exactly `bytes` (see Satzabgleicher).
template <class Satz> bool satzgleich(std::span<const std::uint8_t> bytes, const Satz& satz) {
    Satzabgleicher abgleicher(bytes);
    Satz::felder(abgleicher, satz);
    return abgleicher.gleich();
}

// A fresh record of the layout's length holding the members.
template <class Satz> Satzpuffer satzbilden(const Satz& satz) {
    Satzpuffer puffer(Satz::satzlaenge);
    satzschreiben(puffer, satz);
    return puffer;
}

template <class Satz> std::vector<Feldangabe> satzfelder() {
    const Satz satz{};
    Satzvermesser vermesser;
    Satz::felder(vermesser, satz);
    return vermesser.felder();
}

} // namespace verdanto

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

#include "basis/cp1252.h"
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
// Number fields that lie in memory as on file and follow one another without a gap both on file and
// in the record (members declared in file order without padding between them, as the number arrays
// of Monatssatz are) form a run that is read, written or compared as one block instead of one call
// per field. Positions in the record are counted from its first byte.
struct Block {
    std::size_t datei = 0; // offset on file
    std::size_t satz = 0;  // offset in the record
    std::size_t laenge = 0;
};

class Blocksammler {
public:
    explicit Blocksammler(const void* satz) : satz_(static_cast<const std::uint8_t*>(satz)) {}

    // Adds the `laenge` bytes of the member at `wert`, lying at `offset` on file. Gives back the run
    // this field ends (laenge 0: none), for the caller to handle.
    Block hinzu(std::size_t offset, const void* wert, std::size_t laenge) {
        const auto* stelle = static_cast<const std::uint8_t*>(wert);
        if (offen_ && offset == dateiende_ && stelle == satzende_) {
            dateiende_ += laenge;
            satzende_ += laenge;
            return {};
        }
        const Block beendet = ende();
        offen_ = true;
        dateianfang_ = offset;
        satzanfang_ = stelle;
        dateiende_ = offset + laenge;
        satzende_ = stelle + laenge;
        return beendet;
    }
    // The run still open; none is open afterwards.
    Block ende() {
        if (!offen_) return {};
        offen_ = false;
        return {dateianfang_, static_cast<std::size_t>(satzanfang_ - satz_), dateiende_ - dateianfang_};
    }

private:
    const std::uint8_t* satz_;
    bool offen_ = false;
    std::size_t dateianfang_ = 0;
    std::size_t dateiende_ = 0;
    const std::uint8_t* satzanfang_ = nullptr;
    const std::uint8_t* satzende_ = nullptr;
};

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

// Fills the members of `satz` from the bytes of a record; abschliessen after the last field. A field
// outside the bytes throws std::out_of_range, as Satzpuffer does.
class Satzleser {
public:
    template <class Satz>
    Satzleser(std::span<const std::uint8_t> bytes, Satz& satz)
        : b_(bytes), satz_(reinterpret_cast<std::uint8_t*>(&satz)), blöcke_(&satz) {}

    template <class T>
    requires satzdetail::istzahl<T>
    void feld(const char*, std::size_t offset, T& wert) {
        if constexpr (satzdetail::wieaufdatei<T>) {
            blocklesen(blöcke_.hinzu(offset, &wert, sizeof(T)));
        } else {
            // Byte by byte: a truth value (any bit set reads as true), or any number on a big-endian
            // machine.
            const std::uint64_t roh = ganzzahllesen(bereich(offset, satzdetail::breite<T>));
            if constexpr (std::is_same_v<T, bool>)
                wert = roh != 0;
            else if constexpr (std::is_same_v<T, float>)
                wert = std::bit_cast<float>(static_cast<std::uint32_t>(roh));
            else if constexpr (std::is_same_v<T, double>)
                wert = std::bit_cast<double>(roh);
            else
                wert = static_cast<T>(static_cast<std::make_unsigned_t<T>>(roh));
        }
    }

    template <class T, std::size_t N>
    requires satzdetail::istzahl<T>
    void feld(const char* name, std::size_t offset, std::array<T, N>& werte) {
        if constexpr (satzdetail::wieaufdatei<T>) {
            blocklesen(blöcke_.hinzu(offset, werte.data(), N * sizeof(T)));
        } else {
            for (std::size_t k = 0; k < N; ++k)
                feld(name, offset + k * satzdetail::breite<T>, werte[k]);
        }
    }

    // Into the member's own storage, so reading into a record read before allocates nothing.
    void text(const char*, std::size_t offset, std::size_t laenge, std::string& wert) const {
        textfeldeinlesen(bereich(offset, laenge), wert);
    }
    template <std::size_t M>
    void text(const char*, std::size_t offset, std::size_t laenge, Festtext<M>& wert) const {
        textfeldeinlesen(bereich(offset, laenge), wert);
    }

    template <class Text, std::size_t N>
    void text(const char* name, std::size_t offset, std::size_t laenge, std::array<Text, N>& werte) const {
        const auto bytes = bereich(offset, N * laenge);
        // Mostly the whole array is ASCII without NULs, tested once; its texts of the field's length
        // (read before) are then copied in place.
        if constexpr (std::is_same_v<Text, std::string>) {
            if (!textfelddetail::nuloderhoch(bytes.data(), bytes.size())) {
                // Unrolled: a loop step costs about as much as the copy of a short field.
#pragma GCC unroll 16
                for (std::size_t k = 0; k < N; ++k) {
                    if (werte[k].size() == laenge)
                        std::memcpy(werte[k].data(), bytes.data() + k * laenge, laenge);
                    else
                        werte[k].assign(reinterpret_cast<const char*>(bytes.data()) + k * laenge, laenge);
                }
                return;
            }
        }
        for (std::size_t k = 0; k < N; ++k)
            text(name, offset + k * laenge, laenge, werte[k]);
    }

    // Reads the run of numbers still open.
    void abschliessen() { blocklesen(blöcke_.ende()); }

private:
    std::span<const std::uint8_t> bereich(std::size_t offset, std::size_t laenge) const {
        if (offset > b_.size() || laenge > b_.size() - offset) satzbereichfehler(offset, laenge, b_.size());
        return b_.subspan(offset, laenge);
    }
    void blocklesen(satzdetail::Block b) const {
        if (b.laenge != 0) std::memcpy(satz_ + b.satz, bereich(b.datei, b.laenge).data(), b.laenge);
    }

    std::span<const std::uint8_t> b_;
    std::uint8_t* satz_;
    satzdetail::Blocksammler blöcke_;
};

// Writes the members of `satz` into a buffer; abschliessen after the last field.
class Satzschreiber {
public:
    template <class Satz>
    Satzschreiber(Satzpuffer& puffer, const Satz& satz)
        : p_(puffer), satz_(reinterpret_cast<const std::uint8_t*>(&satz)), blöcke_(&satz) {}

    template <class T>
    requires satzdetail::istzahl<T>
    void feld(const char*, std::size_t offset, const T& wert) {
        if constexpr (satzdetail::wieaufdatei<T>)
            blockschreiben(blöcke_.hinzu(offset, &wert, sizeof(T)));
        else if constexpr (std::is_same_v<T, std::uint8_t>)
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
    void feld(const char* name, std::size_t offset, const std::array<T, N>& werte) {
        if constexpr (satzdetail::wieaufdatei<T>) {
            blockschreiben(blöcke_.hinzu(offset, werte.data(), N * sizeof(T)));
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

    // Writes the run of numbers still open.
    void abschliessen() { blockschreiben(blöcke_.ende()); }

private:
    void blockschreiben(satzdetail::Block b) const {
        if (b.laenge != 0) p_.schreibebytes(b.datei, std::span<const std::uint8_t>(satz_ + b.satz, b.laenge));
    }

    Satzpuffer& p_;
    const std::uint8_t* satz_;
    satzdetail::Blocksammler blöcke_;
};

// Whether writing the members into a buffer would give exactly `bytes` (see Satzschreiber), without
// writing: a record stored over and over mostly holds what its file holds already. A text that would
// need converting counts as different (the caller then encodes the record), as does a layout that
// leaves bytes unnamed (a fresh buffer holds zeros there). abschliessen after the last field.
//
// A text of exactly its field's length (as read from a record) is copied into `bild` at its offset,
// and texts that follow one another on file are compared and checked for ASCII as one block; `bild`
// must be as long as the record and its other bytes are not used.
class Satzabgleicher {
public:
    template <class Satz>
    Satzabgleicher(std::span<const std::uint8_t> bytes, const Satz& satz, std::span<std::uint8_t> bild)
        : b_(bytes), satz_(reinterpret_cast<const std::uint8_t*>(&satz)), blöcke_(&satz), bild_(bild),
          texte_(bild.data()) {}

    // Compares the runs of numbers and texts still open.
    void abschliessen() {
        blockvergleichen(blöcke_.ende());
        textblockvergleichen(texte_.ende());
    }
    bool gleich() const { return gleich_ && abgedeckt_ == b_.size(); }

    template <class T>
    requires satzdetail::istzahl<T>
    void feld(const char*, std::size_t offset, const T& wert) {
        if constexpr (satzdetail::wieaufdatei<T>) {
            blockvergleichen(blöcke_.hinzu(offset, &wert, sizeof(T)));
        } else {
            einzelnvergleichen(offset, wert);
        }
    }

    template <class T, std::size_t N>
    requires satzdetail::istzahl<T>
    void feld(const char* name, std::size_t offset, const std::array<T, N>& werte) {
        if constexpr (satzdetail::wieaufdatei<T>) {
            blockvergleichen(blöcke_.hinzu(offset, werte.data(), N * sizeof(T)));
        } else {
            for (std::size_t k = 0; k < N && gleich_; ++k)
                feld(name, offset + k * satzdetail::breite<T>, werte[k]);
        }
    }

    // As textfeldschreiben writes an ASCII text: its first bytes, cut to the field, then blanks. The
    // field bytes must be ASCII too, or the text was not (its bytes beyond the field are cut away
    // either way).
    void text(const char*, std::size_t offset, std::size_t laenge, std::string_view wert) {
        if (wert.size() == laenge && offset <= bild_.size() && laenge <= bild_.size() - offset) {
            std::memcpy(bild_.data() + offset, wert.data(), laenge);
            textblockvergleichen(texte_.hinzu(offset, bild_.data() + offset, laenge));
            return;
        }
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
        if (i < n && n >= 8) {
            // The last bytes as one word that overlaps the words compared already.
            std::uint64_t a = 0, b = 0;
            std::memcpy(&a, f + n - 8, 8);
            std::memcpy(&b, w + n - 8, 8);
            abweichung |= a ^ b;
            oder |= a;
            i = n;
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
        // Mostly every element has the field's length: the whole array is one block.
        bool feldlang = offset <= bild_.size() && N * laenge <= bild_.size() - offset;
        for (std::size_t k = 0; k < N; ++k)
            feldlang = feldlang && werte[k].size() == laenge;
        if (feldlang) {
            // Unrolled: a loop step costs about as much as the copy of a short field.
#pragma GCC unroll 16
            for (std::size_t k = 0; k < N; ++k)
                std::memcpy(bild_.data() + offset + k * laenge, werte[k].data(), laenge);
            textblockvergleichen(texte_.hinzu(offset, bild_.data() + offset, N * laenge));
            return;
        }
        for (std::size_t k = 0; k < N && gleich_; ++k)
            text(name, offset + k * laenge, laenge, werte[k]);
    }

private:
    // A number as Satzschreiber writes it, byte by byte (a truth value, or any number on a
    // big-endian machine).
    template <class T> void einzelnvergleichen(std::size_t offset, const T& wert) {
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

    void blockvergleichen(satzdetail::Block b) {
        if (b.laenge == 0) return;
        const std::uint8_t* f = bereich(b.datei, b.laenge);
        if (f != nullptr && std::memcmp(f, satz_ + b.satz, b.laenge) != 0) gleich_ = false;
    }

    // Texts copied into bild_: the same bytes on file, all of them ASCII.
    void textblockvergleichen(satzdetail::Block b) {
        if (b.laenge == 0) return;
        const std::uint8_t* f = bereich(b.datei, b.laenge);
        if (f != nullptr && (std::memcmp(f, bild_.data() + b.satz, b.laenge) != 0 ||
                             !nurascii(std::string_view(reinterpret_cast<const char*>(f), b.laenge))))
            gleich_ = false;
    }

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
    const std::uint8_t* satz_;
    satzdetail::Blocksammler blöcke_;
    std::span<std::uint8_t> bild_;
    satzdetail::Blocksammler texte_;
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
    Satzleser leser(puffer.bytes(), satz);
    Satz::felder(leser, satz);
    leser.abschliessen();
    return satz;
}

// Into a record of the caller's (every member the layout names is set; text members keep their
// storage), from a buffer or from bytes held elsewhere (as many as the layout covers).
template <class Satz> [[gnu::flatten]] void satzlesen(std::span<const std::uint8_t> bytes, Satz& satz) {
    Satzleser leser(bytes, satz);
    Satz::felder(leser, satz);
    leser.abschliessen();
}
template <class Satz> void satzlesen(const Satzpuffer& puffer, Satz& satz) {
    satzlesen(puffer.bytes(), satz);
}

// Reads the number fields and passes over the texts, for callers that use the amounts of a record
// only (converting the texts would cost most of the reading); the text members keep what they hold.
class Zahlenleser : public Satzleser {
public:
    using Satzleser::feld;
    using Satzleser::Satzleser;
    template <class... Argumente> void text(Argumente&&...) const {}
};

template <class Satz> [[gnu::flatten]] void zahlenlesen(std::span<const std::uint8_t> bytes, Satz& satz) {
    Zahlenleser leser(bytes, satz);
    Satz::felder(leser, satz);
    leser.abschliessen();
}
template <class Satz> void zahlenlesen(const Satzpuffer& puffer, Satz& satz) {
    zahlenlesen(puffer.bytes(), satz);
}

// The numbers of a record; its texts as a fresh record holds them.
template <class Satz> Satz zahlenlesen(const Satzpuffer& puffer) {
    Satz satz{};
    zahlenlesen(puffer, satz);
    return satz;
}

template <class Satz> void satzschreiben(Satzpuffer& puffer, const Satz& satz) {
    Satzschreiber schreiber(puffer, satz);
    Satz::felder(schreiber, satz);
    schreiber.abschliessen();
}

// Whether satzschreiben would turn a fresh buffer into exactly `bytes` (see Satzabgleicher).
template <class Satz>
[[gnu::flatten]] bool satzgleich(std::span<const std::uint8_t> bytes, const Satz& satz) {
    std::array<std::uint8_t, Satz::satzlaenge> bild; // only the bytes the texts are copied to are read
    Satzabgleicher abgleicher(bytes, satz, bild);
    Satz::felder(abgleicher, satz);
    abgleicher.abschliessen();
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

// Every field of every record layout, one at a time: set to a value of its own, it changes exactly
// the bytes of that field and reads back as it was set.

#include "casefiles/benutzersatz.h"
#include "casefiles/einstellungssatz.h"
#include "casefiles/kassensatz.h"
#include "casefiles/kirchensteuervorgabe.h"
#include "casefiles/monatssatz.h"
#include "casefiles/sonderzahlungssatz.h"
#include "casefiles/stammsatz.h"
#include "casefiles/textsatz.h"
#include "casefiles/vorgabensatz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

using namespace verdanto;

namespace {

// A value different from `alt`, shifted by `schritt` (1..251).
template <class T> T anders(T alt, unsigned schritt) {
    if constexpr (std::is_same_v<T, bool>) {
        return !alt;
    } else if constexpr (std::is_floating_point_v<T>) {
        return alt + static_cast<T>(schritt) + static_cast<T>(0.25);
    } else {
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(static_cast<U>(alt) + static_cast<U>(schritt)));
    }
}

// A text of exactly `laenge` characters unlike `alt`: letters, with an umlaut in front so that
// the code page conversion is part of the trip.
std::string anderertext(std::string_view alt, std::size_t laenge, unsigned versatz) {
    static constexpr std::string_view buchstaben = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (unsigned v = versatz;; ++v) {
        std::string text = "Ü";
        for (std::size_t i = 1; i < laenge; ++i)
            text += buchstaben[(i + v) % buchstaben.size()];
        if (text != alt) return text;
    }
}

// Gives the field `name` a value of its own in every element.
class Feldsetzer {
public:
    Feldsetzer(std::string name, unsigned nummer) : name_(std::move(name)), nummer_(nummer) {}
    int getroffen = 0;

    template <class T>
    requires satzdetail::istzahl<T>
    void feld(const char* name, std::size_t, T& wert) {
        if (name != name_) return;
        ++getroffen;
        wert = anders(wert, 1 + nummer_ % 251);
    }
    template <class T, std::size_t N>
    requires satzdetail::istzahl<T>
    void feld(const char* name, std::size_t, std::array<T, N>& werte) {
        if (name != name_) return;
        ++getroffen;
        for (std::size_t k = 0; k < N; ++k)
            werte[k] = anders(werte[k], 1 + static_cast<unsigned>((k + nummer_) % 251));
    }
    template <class Text> void text(const char* name, std::size_t, std::size_t laenge, Text& wert) {
        if (name != name_) return;
        ++getroffen;
        wert = anderertext(wert, laenge, nummer_);
    }
    template <class Text, std::size_t N>
    void text(const char* name, std::size_t, std::size_t laenge, std::array<Text, N>& werte) {
        if (name != name_) return;
        ++getroffen;
        for (std::size_t k = 0; k < N; ++k)
            werte[k] = anderertext(werte[k], laenge, nummer_ + static_cast<unsigned>(k));
    }

private:
    std::string name_;
    unsigned nummer_;
};

// The value of the field `name` as comparable text, element by element (numbers by their bits).
class Feldabzug {
public:
    explicit Feldabzug(std::string name) : name_(std::move(name)) {}
    std::vector<std::string> werte;

    template <class T>
    requires satzdetail::istzahl<T>
    void feld(const char* name, std::size_t, const T& wert) {
        if (name == name_) werte.push_back(bits(wert));
    }
    template <class T, std::size_t N>
    requires satzdetail::istzahl<T>
    void feld(const char* name, std::size_t, const std::array<T, N>& w) {
        if (name != name_) return;
        for (const T& x : w)
            werte.push_back(bits(x));
    }
    void text(const char* name, std::size_t, std::size_t, std::string_view wert) {
        if (name == name_) werte.emplace_back(wert);
    }
    template <class Text, std::size_t N>
    void text(const char* name, std::size_t, std::size_t, const std::array<Text, N>& w) {
        if (name != name_) return;
        werte.insert(werte.end(), w.begin(), w.end());
    }

private:
    template <class T> static std::string bits(const T& wert) {
        std::string b(sizeof(T), '\0');
        std::memcpy(b.data(), &wert, sizeof(T));
        return b;
    }
    std::string name_;
};

template <class Satz> std::vector<std::string> abzug(const Satz& satz, const std::string& name) {
    Feldabzug a(name);
    Satz::felder(a, satz);
    return a.werte;
}

template <class Satz> class Feldumlauf : public ::testing::Test {};

using Satzarten =
    ::testing::Types<Monatssatz, Stammsatz, Vorgabensatz, Einstellungssatz, Benutzersatz, Kassensatz,
                     Kirchensteuervorgabe, Sonderzahlungssatz, Jahressonderzahlungssatz, Textsatz>;
TYPED_TEST_SUITE(Feldumlauf, Satzarten);

} // namespace

TYPED_TEST(Feldumlauf, JedesFeldÄndertNurSeineBytesUndKommtZurück) {
    using Satz = TypeParam;
    const auto felder = satzfelder<Satz>();
    std::set<std::string> namen;
    for (const auto& f : felder)
        EXPECT_TRUE(namen.insert(f.name).second) << "doppelter Feldname " << f.name;

    const Satz grund{};
    const Satzpuffer grundbytes = satzbilden(grund);
    unsigned nummer = 0;
    for (const Feldangabe& f : felder) {
        ++nummer;
        Satz satz = grund;
        Feldsetzer setzer(f.name, nummer);
        Satz::felder(setzer, satz);
        ASSERT_EQ(setzer.getroffen, 1) << f.name;

        const Satzpuffer bytes = satzbilden(satz);
        ASSERT_EQ(bytes.bytes().size(), Satz::satzlaenge);
        bool feldgeändert = false;
        for (std::size_t i = 0; i < Satz::satzlaenge; ++i) {
            const bool imfeld = i >= f.offset && i < f.offset + f.laenge;
            if (imfeld) {
                feldgeändert = feldgeändert || bytes.bytes()[i] != grundbytes.bytes()[i];
            } else {
                EXPECT_EQ(bytes.bytes()[i], grundbytes.bytes()[i]) << f.name << " ändert Byte " << i;
            }
        }
        EXPECT_TRUE(feldgeändert) << f.name;

        const Satz zurück = satzlesen<Satz>(bytes);
        EXPECT_EQ(abzug(zurück, f.name), abzug(satz, f.name)) << f.name;
        // The other fields read back as the untouched record does.
        const Satz grundzurück = satzlesen<Satz>(grundbytes);
        for (const Feldangabe& g : felder) {
            if (g.name != f.name)
                EXPECT_EQ(abzug(zurück, g.name), abzug(grundzurück, g.name)) << f.name << "/" << g.name;
        }
    }
}

namespace {

// The byte ranges of the text fields of a layout.
struct Textbereiche {
    std::vector<std::pair<std::size_t, std::size_t>> bereiche; // offset, length
    template <class T> void feld(const char*, std::size_t, const T&) {}
    void text(const char*, std::size_t offset, std::size_t laenge, std::string_view) {
        bereiche.emplace_back(offset, laenge);
    }
    template <class Text, std::size_t N>
    void text(const char*, std::size_t offset, std::size_t laenge, const std::array<Text, N>&) {
        bereiche.emplace_back(offset, N * laenge);
    }
    bool imtext(std::size_t i) const {
        return std::any_of(bereiche.begin(), bereiche.end(),
                           [i](const auto& b) { return i >= b.first && i < b.first + b.second; });
    }
};

} // namespace

TYPED_TEST(Feldumlauf, GelesenUndZurückgeschriebenBleibtJedesByteNurNulImTextWirdLeerzeichen) {
    using Satz = TypeParam;
    Satzpuffer gelesen(Satz::satzlaenge);
    for (std::size_t i = 0; i < Satz::satzlaenge; ++i)
        gelesen.bytes()[i] = static_cast<std::uint8_t>((i * 7) % 256); // every byte value, NUL included
    Textbereiche text;
    const Satz leer{};
    Satz::felder(text, leer);
    Satzvermesser vermesser;
    Satz::felder(vermesser, leer);

    const Satzpuffer geschrieben = satzbilden(satzlesen<Satz>(gelesen));
    for (const Feldangabe& f : vermesser.felder()) {
        for (std::size_t i = f.offset; i < f.offset + f.laenge; ++i) {
            const std::uint8_t vorher = gelesen.bytes()[i];
            const std::uint8_t erwartet = (vorher == 0 && text.imtext(i)) ? std::uint8_t{' '} : vorher;
            EXPECT_EQ(geschrieben.bytes()[i], erwartet) << f.name << " Byte " << i;
        }
    }
}

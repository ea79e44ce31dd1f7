/*
 * Turns the bytes of a font file into advance widths and line metrics, and measures UTF-8 text
 * with them. The table directory is read first, then the fixed fields of the metric tables, and
 * last the character map, whose glyph numbers are exchanged for advances on the spot. One reader
 * with a sticky failure flag runs through all these steps, so a late check of the flag still
 * catches an early bad read. Measuring and decoding text share one UTF-8 step function and
 * therefore agree on what counts as a character.
 */
#include "basis/schriftmetrik.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace verdanto {

namespace {

// Big-endian reads that never leave the data: a read past the end marks the reader as failed and
// yields 0, so a parse step checks `gut` once instead of after every field.
class Leser {
public:
    explicit Leser(const std::vector<unsigned char>& daten) : daten_(daten) {}

    std::uint16_t u16(std::uint64_t pos) {
        if (!passt(pos, 2)) return 0;
        return static_cast<std::uint16_t>(daten_[pos] << 8 | daten_[pos + 1]);
    }
    std::int16_t i16(std::uint64_t pos) { return static_cast<std::int16_t>(u16(pos)); }
    std::uint32_t u32(std::uint64_t pos) {
        if (!passt(pos, 4)) return 0;
        return static_cast<std::uint32_t>(daten_[pos]) << 24 |
               static_cast<std::uint32_t>(daten_[pos + 1]) << 16 |
               static_cast<std::uint32_t>(daten_[pos + 2]) << 8 | daten_[pos + 3];
    }
    // Once gut is false it stays false, and this returns false even for a range that fits, so
    // after a first failure all further reads yield 0.
    bool passt(std::uint64_t pos, std::uint64_t laenge) {
        if (!innerhalb(pos, laenge)) gut = false;
        return gut;
    }
    // Tests a range without touching gut, for places where a miss is no reason to reject the font.
    // Comparing against the remaining size avoids an overflow of pos + laenge.
    bool innerhalb(std::uint64_t pos, std::uint64_t laenge) const {
        return pos <= daten_.size() && laenge <= daten_.size() - pos;
    }

    bool gut = true;

private:
    const std::vector<unsigned char>& daten_;
};

struct Tabelle {
    std::uint32_t anfang = 0;
    std::uint32_t laenge = 0;
};

// Packs a four-letter tag the way u32 reads it from the file: "true" becomes 0x74727565.
std::uint32_t kennung(const char (&name)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8 |
           static_cast<unsigned char>(name[3]);
}

// Reads the table directory into a map by tag. Each listed table must lie wholly inside the data,
// even one that is not used later; a tag that occurs twice keeps its last entry.
std::optional<std::map<std::uint32_t, Tabelle>> tabellenlesen(Leser& l) {
    const std::uint32_t version = l.u32(0);
    if (version != 0x00010000u && version != kennung("OTTO") && version != kennung("true"))
        return std::nullopt;
    const std::uint16_t anzahl = l.u16(4);
    std::map<std::uint32_t, Tabelle> tabellen;
    for (std::uint32_t i = 0; i < anzahl; ++i) {
        // A 12-byte header is followed by 16-byte entries: tag at 0, offset at 8, length at 12.
        // Entry 1 thus starts at byte 28, with its offset at 36 and its length at 40.
        const std::uint64_t satz = 12 + 16ull * i;
        Tabelle t{l.u32(satz + 8), l.u32(satz + 12)};
        if (!l.gut || !l.passt(t.anfang, t.laenge)) return std::nullopt;
        tabellen[l.u32(satz)] = t;
    }
    return tabellen;
}

// Offset of the Unicode cmap subtable of format 4 (Windows Unicode BMP preferred), or nullopt.
std::optional<std::uint64_t> cmapsuchen(Leser& l, const Tabelle& cmap) {
    const std::uint16_t anzahl = l.u16(cmap.anfang + 2);
    std::optional<std::uint64_t> gefunden;
    for (std::uint32_t i = 0; i < anzahl && l.gut; ++i) {
        const std::uint64_t satz = cmap.anfang + 4ull + 8ull * i;
        const std::uint16_t plattform = l.u16(satz);
        const std::uint16_t kodierung = l.u16(satz + 2);
        const std::uint64_t anfang = cmap.anfang + std::uint64_t{l.u32(satz + 4)};
        // Uses innerhalb, not passt, so an entry that points outside the data is passed over while
        // the search goes on and the reader stays good.
        if (!l.gut || !l.innerhalb(anfang, 2) || l.u16(anfang) != 4) continue;
        const bool windowsunicode = plattform == 3 && kodierung == 1;
        if (windowsunicode) return anfang;
        // Only remembered, not returned, because a Windows table may still follow; the first match
        // for platform 0 wins.
        if (plattform == 0 && !gefunden) gefunden = anfang;
    }
    return gefunden;
}

// Maps every code point of a format 4 subtable to its glyph. Segments must rise; a segment that
// overlaps its predecessor is skipped, which bounds the work at 65536 code points.
std::vector<std::pair<char32_t, std::uint16_t>> format4lesen(Leser& l, std::uint64_t anfang) {
    std::vector<std::pair<char32_t, std::uint16_t>> glyphen;
    // The field holds twice the segment count. Four arrays of two-byte values follow, with two
    // padding bytes after the first. For 2 segments they start at 14, 20, 24 and 28 from the
    // subtable start and end at 32, which is the 8 * 2 + 2 bytes checked below.
    const std::uint32_t segmente = l.u16(anfang + 6) / 2u;
    const std::uint64_t enden = anfang + 14;
    const std::uint64_t anfaenge = enden + 2ull * segmente + 2;
    const std::uint64_t deltas = anfaenge + 2ull * segmente;
    const std::uint64_t versaetze = deltas + 2ull * segmente;
    if (!l.passt(enden, 8ull * segmente + 2)) return {};
    // Signed and wider than a code point, so that -1 lets a first segment start at 0.
    long long letztes = -1;
    for (std::uint32_t s = 0; s < segmente; ++s) {
        const std::uint32_t ende = l.u16(enden + 2ull * s);
        const std::uint32_t start = l.u16(anfaenge + 2ull * s);
        const std::uint16_t delta = l.u16(deltas + 2ull * s);
        const std::uint64_t versatzstelle = versaetze + 2ull * s;
        const std::uint16_t versatz = l.u16(versatzstelle);
        if (start > ende || static_cast<long long>(start) <= letztes) continue;
        letztes = ende;
        // 0xFFFF is left out because the format closes its list with a segment for it. The 32-bit
        // counter can step past an end of 0xFFFF without wrapping.
        for (std::uint32_t c = start; c <= ende && c != 0xFFFF; ++c) {
            std::uint16_t glyphe = 0;
            if (versatz == 0) {
                // The sum wraps at 65536, which is how a delta lowers a number: code point 65 with
                // delta 65507 gives glyph 36.
                glyphe = static_cast<std::uint16_t>(c + delta);
            } else {
                // The offset counts from the position of its own array entry, not from the
                // subtable start. With an entry at 100, an offset of 8 and the third character of
                // the segment, the glyph number lies at 100 + 8 + 4 = 112.
                const std::uint64_t stelle = versatzstelle + versatz + 2ull * (c - start);
                // The failed check also clears gut, so schriftmetriklesen rejects the font and
                // does not take the empty list for a result.
                if (!l.passt(stelle, 2)) return {};
                const std::uint16_t roh = l.u16(stelle);
                if (roh != 0) glyphe = static_cast<std::uint16_t>(roh + delta);
            }
            // Glyph 0 means unmapped; leaving it out makes vorschub fall back to fehlvorschub.
            if (glyphe != 0) glyphen.emplace_back(static_cast<char32_t>(c), glyphe);
        }
    }
    return glyphen;
}

std::vector<unsigned char> dateilesen(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary | std::ios::ate);
    if (!datei) return {};
    // The file was opened at its end, so the position is its size; a failed query gives -1 and is
    // refused with the empty file.
    const std::streamoff groesse = datei.tellg();
    // Font files of a few megabytes at most; anything larger is not one of ours.
    if (groesse <= 0 || groesse > 64ll * 1024 * 1024) return {};
    std::vector<unsigned char> daten(static_cast<std::size_t>(groesse));
    datei.seekg(0);
    if (!datei.read(reinterpret_cast<char*>(daten.data()), groesse)) return {};
    return daten;
}

// The character that starts at byte `i` of a UTF-8 text; `i` moves past it. A malformed sequence is
// U+FFFD, and only its bytes read so far are passed.
char32_t zeichenlesen(std::string_view utf8, std::size_t& i) {
    // Needs i < utf8.size(). For E2 82 AC the lead byte gives 2, the next byte 0x82 and the last
    // 0x20AC.
    const auto b = static_cast<unsigned char>(utf8[i]);
    int folge = 0;
    char32_t wert = 0;
    char32_t kleinster = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        folge = 1, wert = b & 0x1F, kleinster = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        folge = 2, wert = b & 0x0F, kleinster = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        folge = 3, wert = b & 0x07, kleinster = 0x10000;
    } else {
        ++i;
        return U'\uFFFD';
    }
    int gelesen = 0;
    while (gelesen < folge && i + 1 + gelesen < utf8.size() &&
           (static_cast<unsigned char>(utf8[i + 1 + gelesen]) & 0xC0) == 0x80) {
        wert = wert << 6 | (static_cast<unsigned char>(utf8[i + 1 + gelesen]) & 0x3F);
        ++gelesen;
    }
    // The lower bound refuses overlong forms such as C0 80, which would decode to 0. Surrogates
    // and values above 0x10FFFF are refused as well.
    const bool gueltig =
        gelesen == folge && wert >= kleinster && wert <= 0x10FFFF && !(wert >= 0xD800 && wert <= 0xDFFF);
    // At least one byte is always passed, so callers' loops end. A text that breaks off after E2
    // 82 gives one U+FFFD for both bytes.
    i += gueltig ? 1 + folge : 1 + gelesen;
    return gueltig ? wert : U'\uFFFD';
}

} // namespace

int Schriftmetrik::vorschub(char32_t zeichen) const {
    // The table is sorted by code point and the printable ASCII characters of a face lie in one
    // unbroken run, so most characters are found where that run puts them.
    if (!vorschuebe.empty() && zeichen >= vorschuebe.front().first) {
        // If the table starts at 32, 'A' (65) is tried at index 33. A gap before the character
        // makes the guess miss, and the binary search below takes over. The check against the
        // first entry keeps the unsigned subtraction from wrapping.
        const std::size_t vermutet = zeichen - vorschuebe.front().first;
        if (vermutet < vorschuebe.size() && vorschuebe[vermutet].first == zeichen)
            return vorschuebe[vermutet].second;
    }
    auto it = std::lower_bound(vorschuebe.begin(), vorschuebe.end(), zeichen,
                               [](const auto& eintrag, char32_t c) { return eintrag.first < c; });
    if (it != vorschuebe.end() && it->first == zeichen) return it->second;
    return fehlvorschub;
}

long long Schriftmetrik::textvorschub(std::string_view utf8) const {
    long long summe = 0;
    std::size_t i = 0;
    while (i < utf8.size())
        summe += vorschub(zeichenlesen(utf8, i));
    return summe;
}

std::optional<Schriftmetrik> schriftmetriklesen(const std::vector<unsigned char>& daten) {
    Leser l(daten);
    auto tabellen = tabellenlesen(l);
    if (!tabellen) return std::nullopt;
    // The pointers lead into the map, which must stay unchanged while they are in use.
    auto tabelle = [&](const char(&name)[5]) -> const Tabelle* {
        auto it = tabellen->find(kennung(name));
        return it == tabellen->end() ? nullptr : &it->second;
    };
    const Tabelle* head = tabelle("head");
    const Tabelle* hhea = tabelle("hhea");
    const Tabelle* maxp = tabelle("maxp");
    const Tabelle* hmtx = tabelle("hmtx");
    const Tabelle* cmap = tabelle("cmap");
    if (!head || !hhea || !maxp || !hmtx || !cmap) return std::nullopt;
    // These lengths cover the fields read below; the last one in hhea, for instance, ends at 34 +
    // 2 = 36.
    if (head->laenge < 54 || hhea->laenge < 36 || maxp->laenge < 6) return std::nullopt;

    Schriftmetrik m;
    m.einheitenjeem = l.u16(head->anfang + 18);
    const int aufstieg = l.i16(hhea->anfang + 4);
    const int abstieg = l.i16(hhea->anfang + 6);
    const int abstand = l.i16(hhea->anfang + 8);
    const std::uint32_t metriken = l.u16(hhea->anfang + 34);
    const std::uint32_t glyphenzahl = l.u16(maxp->anfang + 4);
    if (!l.gut || m.einheitenjeem < 16 || m.einheitenjeem > 16384) return std::nullopt;
    // Each entry takes four bytes. Zero entries must be refused here, since vorschubvon computes
    // metriken - 1.
    if (metriken == 0 || 4ull * metriken > hmtx->laenge) return std::nullopt;

    // The baseline sits where the system places it for the top of a text cell: the Windows ascent
    // when the OS/2 table has one, else the ascender of hhea.
    m.aufstieg = aufstieg;
    if (const Tabelle* os2 = tabelle("OS/2"); os2 && os2->laenge >= 78) {
        const int fensteraufstieg = l.u16(os2->anfang + 74);
        if (fensteraufstieg > 0) m.aufstieg = fensteraufstieg;
    }
    // The descender is normally negative, so subtracting it adds: 1854 - (-434) + 67 = 2355. A
    // negative line gap counts as 0. The height keeps the hhea ascender even when the baseline
    // uses the Windows ascent.
    m.zeilenhoehe = aufstieg - abstieg + std::max(abstand, 0);
    if (m.aufstieg <= 0 || m.zeilenhoehe <= 0) return std::nullopt;

    auto vorschubvon = [&](std::uint32_t glyphe) {
        // Glyphs beyond the last entry share its advance, as is usual in fixed-pitch faces.
        const std::uint32_t index = std::min(glyphe, metriken - 1);
        return l.u16(hmtx->anfang + 4ull * index);
    };
    m.fehlvorschub = vorschubvon(0);

    auto untertabelle = cmapsuchen(l, *cmap);
    if (!untertabelle) return std::nullopt;
    // format4lesen delivers rising code points, and dropping glyphs the font does not have keeps
    // that order, on which the search in vorschub relies.
    for (const auto& [zeichen, glyphe] : format4lesen(l, *untertabelle)) {
        if (glyphe < glyphenzahl) m.vorschuebe.emplace_back(zeichen, vorschubvon(glyphe));
    }
    if (!l.gut || m.vorschuebe.empty()) return std::nullopt;
    return m;
}

std::optional<Schriftmetrik> schriftmetrikladen(const std::string& pfad) {
    const auto daten = dateilesen(pfad);
    if (daten.empty()) return std::nullopt;
    return schriftmetriklesen(daten);
}

std::u32string utf8dekodieren(std::string_view utf8) {
    std::u32string ergebnis;
    // Each character uses at least one byte, so the byte count is an upper bound.
    ergebnis.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size())
        ergebnis.push_back(zeichenlesen(utf8, i));
    return ergebnis;
}

} // namespace verdanto

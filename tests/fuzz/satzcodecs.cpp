// Record codecs and record files of any length.
// Oracle: no exception escapes; a record read and written back keeps every byte of its fields but a
// NUL in a text field (which comes back as a blank); reading it again gives the same record; a record
// compared with bytes is equal only where its encoding is those bytes, and always with its own
// encoding when its texts are ASCII; a record file of any length reads without error, whole records
// counted, and reads past the end as zeros.

#include "fuzzziel.h"

#include "../basis/testordner.h"

#include "basis/satzdatei.h"
#include "basis/satzfelder.h"
#include "casefiles/benutzersatz.h"
#include "casefiles/einstellungssatz.h"
#include "casefiles/kassensatz.h"
#include "casefiles/kirchensteuervorgabe.h"
#include "casefiles/monatssatz.h"
#include "casefiles/sonderzahlungssatz.h"
#include "casefiles/stammsatz.h"
#include "casefiles/textsatz.h"
#include "casefiles/vorgabensatz.h"

#include <algorithm>
#include <vector>

using namespace verdanto;

namespace {

struct Textbereiche {
    std::vector<std::pair<std::size_t, std::size_t>> bereiche;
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

template <class Satz> void umlauf(fuzz::Eingabe bytes) {
    Satzpuffer gelesen(Satz::satzlaenge);
    std::copy_n(bytes.begin(), std::min(bytes.size(), Satz::satzlaenge), gelesen.bytes().begin());
    const Satz satz = satzlesen<Satz>(gelesen);
    const Satzpuffer geschrieben = satzbilden(satz);
    FUZZPRÜFEN(geschrieben.laenge() == Satz::satzlaenge);
    FUZZPRÜFEN(satzbilden(satzlesen<Satz>(geschrieben)) == geschrieben);
    // A record compared with bytes is equal only where writing it gives exactly those bytes.
    if (satzgleich(gelesen.bytes(), satz)) FUZZPRÜFEN(geschrieben == gelesen);

    const Satz leer{};
    Textbereiche text;
    Satz::felder(text, leer);
    Satzvermesser vermesser;
    Satz::felder(vermesser, leer);
    for (const Feldangabe& f : vermesser.felder()) {
        for (std::size_t i = f.offset; i < f.offset + f.laenge; ++i) {
            const std::uint8_t vorher = gelesen.bytes()[i];
            const std::uint8_t erwartet = (vorher == 0 && text.imtext(i)) ? std::uint8_t{' '} : vorher;
            FUZZPRÜFEN(geschrieben.bytes()[i] == erwartet);
        }
    }
    // Read from its own encoding it is equal to it, unless a text needs converting or the layout
    // leaves bytes unnamed (it may then say "different" and be written).
    std::size_t benannt = 0;
    for (const Feldangabe& f : vermesser.felder())
        benannt += f.laenge;
    bool textascii = benannt == Satz::satzlaenge;
    for (std::size_t i = 0; i < geschrieben.laenge(); ++i)
        if (text.imtext(i) && geschrieben.bytes()[i] >= 0x80) textascii = false;
    const Satz wieder = satzlesen<Satz>(geschrieben);
    const bool gleich = satzgleich(geschrieben.bytes(), wieder);
    FUZZPRÜFEN(!textascii || gleich);
    if (gleich) FUZZPRÜFEN(satzbilden(wieder) == geschrieben);
}

void satzdatei(fuzz::Eingabe bytes, std::size_t satzlaenge) {
    test::Testordner ordner;
    const auto pfad =
        ordner.datei("satz.dat", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    const Satzdatei datei(pfad, satzlaenge, Dateimodus::nurlesen);
    FUZZPRÜFEN(datei.dateilaenge() == bytes.size());
    FUZZPRÜFEN(datei.satzanzahl() == bytes.size() / satzlaenge);
    for (std::uint64_t nummer = 1; nummer <= datei.satzanzahl() + 2; ++nummer) {
        const Satzpuffer satz = datei.lesen(nummer);
        FUZZPRÜFEN(satz.laenge() == satzlaenge);
        for (std::size_t i = 0; i < satzlaenge; ++i) {
            const std::uint64_t stelle = (nummer - 1) * satzlaenge + i;
            const std::uint8_t erwartet = stelle < bytes.size() ? bytes[stelle] : 0;
            FUZZPRÜFEN(satz.bytes()[i] == erwartet);
        }
    }
}

} // namespace

FUZZZIEL(fuzz_satzcodecs) {
    fuzz::Leser leser(eingabe);
    const auto art = leser.byte();
    const fuzz::Eingabe rest = leser.rest();
    switch (art % 11) {
    case 0:
        umlauf<Monatssatz>(rest);
        break;
    case 1:
        umlauf<Stammsatz>(rest);
        break;
    case 2:
        umlauf<Vorgabensatz>(rest);
        break;
    case 3:
        umlauf<Einstellungssatz>(rest);
        break;
    case 4:
        umlauf<Benutzersatz>(rest);
        break;
    case 5:
        umlauf<Kassensatz>(rest);
        break;
    case 6:
        umlauf<Kirchensteuervorgabe>(rest);
        break;
    case 7:
        umlauf<Sonderzahlungssatz>(rest);
        break;
    case 8:
        umlauf<Jahressonderzahlungssatz>(rest);
        break;
    case 9:
        umlauf<Textsatz>(rest);
        break;
    default:
        satzdatei(rest, 1 + art % 97);
        break;
    }
}

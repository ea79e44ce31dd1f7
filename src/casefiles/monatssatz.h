#pragma once
// One month of one case as it lies in the month files (record number = case number) and in the
// month template. Every byte of the record belongs to a member, so a record read and written back
// unchanged keeps all its bytes but one kind: a NUL byte in a text field reads as a blank and is
// written back as one (a never-written field and a blank one mean the same).

#include "basis/satzfelder.h"
#include "basis/textfeld.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdanto {

// Named elements of Monatssatz::werte (program line values; cents unless noted).
namespace monatswert {
inline constexpr int regelstunden = 0;    // hours x 100000
inline constexpr int vertragsstunden = 1; // hours x 100000
inline constexpr int arbeitstage = 2;     // days x 100000
inline constexpr int anspruchstage = 3;   // days x 100000
inline constexpr int umlagesatz = 25;
inline constexpr int lohnsteuerwert = 33;
inline constexpr int solizuschlagwert = 35;
inline constexpr int kirchensteuerwert = 36;
inline constexpr int tabellenanteil = 51; // ten-thousandths
inline constexpr int zeilenauswahl52 = 55;
} // namespace monatswert

// Named elements of Monatssatz::rechenwerte.
namespace monatsrechenwert {
inline constexpr int zeile55 = 38; // value of program line 55
}

struct Monatssatz {
    static constexpr std::size_t satzlaenge = 1513;
    // Lengths of the text fields the month load and store copy every time.
    static constexpr std::size_t datumlänge = 10;
    static constexpr std::size_t eigentextlänge = 35;
    static constexpr std::size_t merkmallänge = 6;

    std::array<std::int16_t, 60> auswahl{};          // option of line i (1..60) at [i - 1]
    std::array<std::int32_t, 66> werte{};            // value of line k (0..65)
    std::array<std::int32_t, 13> teilzeitbeträge{};  // pay lines 7..19 at [line - 7], cents
    std::array<std::int32_t, 13> zusatzleistungen{}; // base amounts of lines 7..19
    std::array<std::int32_t, 61> rechenwerte{};      // computed values 0..60
    std::array<std::int16_t, 13> lstmarken{};
    std::array<std::int16_t, 13> sozmarken{};
    std::array<std::int16_t, 13> zvkmarken{};
    std::array<std::int16_t, 13> weimarken{};
    std::array<std::int16_t, 13> teimarken{};
    std::array<std::int16_t, 13> brumarken{};
    std::array<std::int16_t, 13> zusatzleistungsmerker{};
    std::string dienstalterdatum = std::string(datumlänge, ' ');
    std::int16_t wert924 = 0; // set by the reset only
    std::int16_t zeilenauswahl55 = 0;
    std::array<std::int32_t, 3> zusatzwerte{}; // carried, not interpreted
    std::int32_t kinderkennung = 0;
    std::int16_t soldatenstufen = 0;
    std::int16_t nr63markiert = 0;
    std::int16_t atzprozent = 0;
    std::int16_t atzsoliregulär = 0;
    std::int16_t atzohnekirchensteuer = 0;
    std::int16_t altegleitzone = 0;
    Bytefeld<48> reserve956{};
    std::array<std::int16_t, 5> egoteile{};
    std::string egoliste = " ";
    std::string egoschlüssel = std::string(13, ' ');
    std::array<std::string, 13> eigentexte{};      // own wording of entry 0 of eleven option lists
    std::array<std::string, 5> zahlungsmerkmale{}; // rule strings of lines 40..44 at [k - 40]

    friend bool operator==(const Monatssatz&, const Monatssatz&) = default;

    std::int16_t& auswahlelement(int zeile) { return auswahl.at(static_cast<std::size_t>(zeile - 1)); }
    std::int16_t auswahlelement(int zeile) const { return auswahl.at(static_cast<std::size_t>(zeile - 1)); }

    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.feld("auswahl", 0, s.auswahl);
        z.feld("werte", 120, s.werte);
        z.feld("teilzeitbeträge", 384, s.teilzeitbeträge);
        z.feld("zusatzleistungen", 436, s.zusatzleistungen);
        z.feld("rechenwerte", 488, s.rechenwerte);
        z.feld("lstmarken", 732, s.lstmarken);
        z.feld("sozmarken", 758, s.sozmarken);
        z.feld("zvkmarken", 784, s.zvkmarken);
        z.feld("weimarken", 810, s.weimarken);
        z.feld("teimarken", 836, s.teimarken);
        z.feld("brumarken", 862, s.brumarken);
        z.feld("zusatzleistungsmerker", 888, s.zusatzleistungsmerker);
        z.text("dienstalterdatum", 914, datumlänge, s.dienstalterdatum);
        z.feld("wert924", 924, s.wert924);
        z.feld("zeilenauswahl55", 926, s.zeilenauswahl55);
        z.feld("zusatzwerte", 928, s.zusatzwerte);
        z.feld("kinderkennung", 940, s.kinderkennung);
        z.feld("soldatenstufen", 944, s.soldatenstufen);
        z.feld("nr63markiert", 946, s.nr63markiert);
        z.feld("atzprozent", 948, s.atzprozent);
        z.feld("atzsoliregulär", 950, s.atzsoliregulär);
        z.feld("atzohnekirchensteuer", 952, s.atzohnekirchensteuer);
        z.feld("altegleitzone", 954, s.altegleitzone);
        z.feld("reserve956", 956, s.reserve956);
        z.feld("egoteile", 1004, s.egoteile);
        z.text("egoliste", 1014, 1, s.egoliste);
        z.text("egoschlüssel", 1015, 13, s.egoschlüssel);
        z.text("eigentexte", 1028, eigentextlänge, s.eigentexte);
        z.text("zahlungsmerkmale", 1483, merkmallänge, s.zahlungsmerkmale);
    }
};

} // namespace verdanto

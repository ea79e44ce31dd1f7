#pragma once
// The social-insurance sheet as the window works on it: the four employments of the person (main
// job, short-term job, first mini-job, later mini-jobs summed), the proposed options and the column
// last transferred, and how it is exchanged with the case's record.

#include "basis/waehrung.h"
#include "insurance/sozialversicherungssatz.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace verdanto {

// Window columns.
namespace svspalte {
inline constexpr int haupt = 0; // main job
inline constexpr int kurz = 1;  // short-term job
inline constexpr int mini1 = 2; // first mini-job
inline constexpr int mini2 = 3; // later mini-jobs, summed
inline constexpr int keine = 5; // no column transferred yet
} // namespace svspalte

// The options proposed per column for the program lines 33 (row 36), 37, 38, 39 and 40.
struct Svvorschlag {
    static constexpr int ersterzeile = 36;
    static constexpr int letztezeile = 40;

    std::array<std::array<std::int16_t, 5>, 4> zellen{}; // [column][row - 36]

    std::int16_t& zelle(int spalte, int zeile) {
        return zellen.at(static_cast<std::size_t>(spalte)).at(static_cast<std::size_t>(zeile - ersterzeile));
    }
    std::int16_t zelle(int spalte, int zeile) const {
        return zellen.at(static_cast<std::size_t>(spalte)).at(static_cast<std::size_t>(zeile - ersterzeile));
    }
    friend bool operator==(const Svvorschlag&, const Svvorschlag&) = default;
};

struct Svblatt {
    std::array<std::string, 4> arbeitgeber{};
    std::int16_t hauptart = 0;         // 0..12, status in the main job
    std::int16_t hauptkv = 0;          // 0..3, health insurance in the main job
    std::int16_t schülerart = 0;       // 0..3, scope of a pupil's work
    std::int16_t mehrals20stunden = 0; // ticks: -1 / 0
    std::int16_t vollerrvbeitrag = 0;
    Waehrung hauptentgelt;                      // H
    std::int16_t kurzfristart = 0;              // 0..2
    std::array<std::int16_t, 3> kurzmerkmale{}; // "regelmäßig", over the limit, "berufsmäßig"
    std::int16_t minikv = 0;                    // 0..3
    std::int16_t rvverzicht = 0;
    // Mini-job columns: the first mini-job at [0] (window column 2), the later ones at [1] (column 3).
    std::array<std::int16_t, 2> privathaushalt{};
    std::array<Waehrung, 2> monatslohn{};
    std::array<Waehrung, 2> monate{};
    std::array<Waehrung, 2> urlaubsgeld{};
    std::array<Waehrung, 2> weihnachtsgeld{};
    std::int16_t übertragsspalte = svspalte::keine;

    friend bool operator==(const Svblatt&, const Svblatt&) = default;
};

// Months of a mini-job lie within 0..12 on every path into the sheet.
Waehrung svmonatebegrenzen(Waehrung monate);

// Whether the record's bytes hold a sheet. Only a record that lies beyond the end of the file or holds
// nothing but zero bytes is empty: any employer name, however it begins, is a sheet of the user's.
bool svsatzbelegt(std::span<const std::uint8_t> bytes);

// The record a case starts with: employers "Arbeitgeber", 1.000 € main pay, a first mini-job of
// 380 € for 12 months with 40 € holiday and 200 € Christmas pay, no column transferred, the case's
// name. `bundesland` is the option of program line 2.
Sozialversicherungssatz svsatzvorgeben(int bundesland, std::string_view fallname);

// The sheet the record holds. An option out of its range reads as the first option, a tick as ticked
// when it is not 0, so that a damaged record still opens.
Svblatt svreinholen(const Sozialversicherungssatz& satz);

// Writes the sheet and the proposed options into `satz` as the save does: the employers also into
// the wide names, the months rounded to whole numbers, the two blocks the save clears set to 0;
// every other block and the case name stay as they were.
void SVSpeichern(const Svblatt& blatt, const Svvorschlag& ergebnis, Sozialversicherungssatz& satz);

} // namespace verdanto

#pragma once
// The civil servants' pension-provision levy of the month, laid over the main window: one row per
// pay line 7 to 19 beside its line, with the levy factor and the line's share, and the month's total.
// The shares are the page's own; the results of the calculation stay as they are.

#include "basis/waehrung.h"
#include "casefiles/programmzustand.h"
#include "dialog/erlaeuterungsseite.h"
#include "dialog/platzierung.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace verdanto {

inline constexpr int umlageseitencode = 172; // page 8 while it shows the civil servants' levy

struct Umlagedaten {
    std::int32_t umlagesatz = 0;      // zeilenwerte 25, hundredths of a percent
    std::array<Waehrung, 20> basis{}; // pay line i at [i], 7..19
    std::array<bool, 20> zflag{};
    std::int32_t gesamt = 0;                      // zeilenwerte 31
    std::array<std::string, 20> beschriftungen{}; // captions of the lines' option buttons
};

// Page 8 shows the levy for civil servants (relation 0..7) whose line 25 holds no fund (0..4).
bool zeigtumlageseite(int zeile25wahl, int dienstverhältnis);

Umlagedaten umlagedaten(const Programmzustand& zustand, const std::function<std::string(int)>& beschriftung);

// The levy share of a pay line in cents, half to even.
std::int32_t umlageanteil(Waehrung basis, std::int32_t umlagesatz);

// Rows at the indices of the dialog's text lines (0, 1 titles, 7..19 the lines, 22 the total), each
// at the height of its line on the main window; `dialog` is where the dialog lies on the screen.
Erläuterungsseite versorgungsumlageseite(const Umlagedaten& d, const Hauptfenstermasse& h,
                                         const Rechteck& dialog);

} // namespace verdanto

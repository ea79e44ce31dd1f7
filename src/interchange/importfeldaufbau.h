#pragma once
// The layout display of the import page: a grid of 3 columns that shows the user what a record of the
// chosen layout holds. Rows 0 to 2 (fixed) describe the file, rows 3 on the fields with their numbers
// counted from 1, label and description. The newer layout's display has 92 rows: its last two rows
// carry their numbers only. The older layout's shows its own 84 fields (rows 3 to 86).

#include "interchange/importfeld.h"

#include <array>
#include <string>
#include <vector>

namespace verdanto {

struct Importaufbau {
    static constexpr int spalten = 3;
    static constexpr int festezeilen = 3;
    // Share of the grid's width per column.
    static constexpr std::array<double, 3> spaltenanteile = {0.1, 0.45, 0.45};

    std::vector<std::array<std::string, 3>> zellen; // [row][column]
    int zeilen() const { return static_cast<int>(zellen.size()); }
};

Importaufbau importaufbaubilden(const Importlayout& layout);

} // namespace verdanto

#pragma once
// The lines of a layout's text by their file line number (the header takes lines 1 to 3, so the
// layout's first line is number 4), and the cells of one line.

#include <string>
#include <vector>

namespace verdanto::test {

// [n] is file line n; [0] to [3] are empty. Lines end with CR alone.
inline std::vector<std::string> exportdateizeilen(const std::string& text) {
    std::vector<std::string> zeilen(4);
    std::string zeile;
    for (char c : text) {
        if (c == '\r') {
            zeilen.push_back(zeile);
            zeile.clear();
        } else {
            zeile += c;
        }
    }
    if (!zeile.empty()) zeilen.push_back(zeile + "<ohne CR>");
    return zeilen;
}

// The cells of a line as the spreadsheet splits it at ";" (a text after the last ";" is a cell too).
inline std::vector<std::string> exportzellen(const std::string& zeile) {
    std::vector<std::string> zellen;
    std::string zelle;
    for (char c : zeile) {
        if (c == ';') {
            zellen.push_back(zelle);
            zelle.clear();
        } else {
            zelle += c;
        }
    }
    if (!zelle.empty()) zellen.push_back(zelle);
    return zellen;
}

} // namespace verdanto::test

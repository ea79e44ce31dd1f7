#pragma once
// What one spreadsheet export writes, bound when its dialog opens: the view code decides the file-name
// prefix and the layout, the month and case name go into the proposed name, and `inhalt` gives the
// layout's text when "E x p o r t i e r e n" is clicked. Changes of another window after the opening
// cannot make prefix and layout disagree.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace verdanto {

struct Exportauftrag {
    int ansicht = 0;       // 39, 40, 41, 199, 205, 206, 300; anything else writes the header alone
    int monat = 0;         // the month of the proposed name, 0 = January
    std::string fallname;  // the case of the proposed name, untrimmed
    // The text between the header and the closing CR (lines ending in CR alone; writes of a layout
    // of its own as 14 blanks + text + CR LF). Read at the click, from the data the opener bound.
    std::function<std::string()> inhalt;
};

// The sources of the exports by view code. A window that offers an export enters its source; the
// export dialog asks it when it opens. A source may give nullopt when there is nothing to export
// now (it has told the user why).
class Exportquellen {
public:
    using Quelle = std::function<std::optional<Exportauftrag>()>;
    void eintragen(int ansicht, Quelle quelle) { quellen_[ansicht] = std::move(quelle); }
    const Quelle* finden(int ansicht) const {
        const auto it = quellen_.find(ansicht);
        return it == quellen_.end() ? nullptr : &it->second;
    }

private:
    std::map<int, Quelle> quellen_;
};

} // namespace verdanto

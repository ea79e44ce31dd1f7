#pragma once
// One record of the import layout "HIS ab 2007" for the import tests: every field "0" but those
// given. Relation 10, state 5, group 6, step 2: a tariff employee the pay tables know.

#include <map>
#include <string>

namespace verdanto::test {

inline std::string hissatz(int startmonat, const std::string& name, std::map<int, std::string> felder = {},
                           const std::string& ende = "\r\n") {
    std::map<int, std::string> grund = {{4, "5"}, {6, "10"}, {7, "6"}, {9, "2"}, {80, "39"}, {81, "39"}};
    for (const auto& [nr, text] : felder)
        grund[nr] = text;
    std::string t = std::to_string(startmonat) + ";" + name;
    for (int nr = 2; nr <= 86; ++nr) {
        const auto f = grund.find(nr);
        t += ";" + (f == grund.end() ? std::string("0") : f->second);
    }
    return t + ende;
}

} // namespace verdanto::test

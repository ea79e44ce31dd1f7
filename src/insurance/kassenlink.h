#pragma once
// A web page the insurance windows open through the link router: a link code with a path word, or
// a record of the link file.

#include <string>

namespace verdanto {

struct Kassenlink {
    std::string linkcode;
    std::string pfadwort;
    int linknummer = 0; // record of the link file; 0: the path word
    bool operator==(const Kassenlink&) const = default;
};

} // namespace verdanto

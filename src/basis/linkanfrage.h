#pragma once
// What a help, law or link button asks the link router for: a link code (ending kind and base key),
// the path word behind the base, or instead a record of the link list that holds the path word.

#include <string>

namespace verdanto {

struct Linkanfrage {
    std::string linkcode; // three characters; "nnn": there is no page
    std::string pfad;     // the path word (unused when linknummer is set)
    int linknummer = 0;   // record of the link list, 0 = the path word
    bool operator==(const Linkanfrage&) const = default;

    // The answer of a button that has no page here; the router tells the user so.
    static Linkanfrage keineseite() { return {"nnn", {}, 0}; }
};

} // namespace verdanto

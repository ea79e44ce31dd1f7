#pragma once
// The civil servants' groups of order A (relation 0) from one area to another: the group a new civil
// servant starts in, and the option of line 5 that names in one area's list the group an option names
// in another's. The lists keep one position per group in nearly every area; a few areas write the
// entries their own way (Bremen's career groups, North Rhine-Westphalia's LBG entries) or strike some.

#include "lines/zeilenlisten.h"

#include <optional>
#include <string>
#include <vector>

namespace verdanto {

// The first group of order A that the area's law has in the month: the preset of line 5 for a new
// civil servant, an entry of the area's list of line 5.
int erstebesoldungsgruppe(int land, Fallmonat zeit);

// What an entry of that list names: the group ("A 13", "A 12 a"), whether it carries the allowance
// ("+ Z"), the career group where the entry says (1 up to the middle service, 2 from the upper
// service on, 0 unsaid), and whether the area struck it ("entfallen", "entfällt").
struct Besoldungsgruppenname {
    std::string gruppe;
    bool zulage = false;
    int laufbahn = 0;
    bool entfallen = false;
};
// nullopt for an entry that names no group of order A (a blank entry of a catalogue not read).
std::optional<Besoldungsgruppenname> besoldungsgruppebenennen(const std::string& eintrag);

// The option of the list `neu` that names the group option `gruppe` names in the list `alt`: the same
// option where it does, else the first that does (of the same career group where one says so).
// Options before `erste` (the groups the area does not have) and struck entries name none. An entry
// of `alt` that names no group keeps its option where `neu` has it. nullopt: `neu` has no such group.
std::optional<int> gleichebesoldungsgruppe(const std::vector<std::string>& alt, int gruppe,
                                           const std::vector<std::string>& neu, int erste);

} // namespace verdanto

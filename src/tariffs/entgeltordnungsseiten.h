#pragma once
// The web pages of the pay-scale orders: the page of the municipal document on which a key's case
// group stands, and the link requests of the key button and the panel's buttons (link code of the
// router and the path behind its base address).

#include "basis/linkanfrage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdanto {

// Page of the municipal pay-scale document for a key (all 13 characters, case-sensitive); none for a
// key the table does not hold.
std::optional<int> vkaseite(std::string_view schlüssel);
// The page opened for a key the table does not hold: the first page of the table.
inline constexpr int vkaersteseite = 13;

// Every key of the table with its page, in the order of the document.
struct Vkaseiteneintrag {
    std::string schlüssel;
    int seite;
};
std::vector<Vkaseiteneintrag> vkaseitentabelle();

// The key button: the document at the key of its caption, for the relation of line 4. None when the
// caption (trimmed) is not 13 characters long or the relation has no list.
std::optional<Linkanfrage> tvdlink(int dienstverhältnis, std::string_view beschriftung);
// "TVLEntgeltordnung": the start of the relation's document.
std::optional<Linkanfrage> entgeltordnunglink(int dienstverhältnis);
// "TVLErläuterung": the instructions of the federal and the TV-L list.
std::optional<Linkanfrage> erläuterunglink(int dienstverhältnis);

} // namespace verdanto

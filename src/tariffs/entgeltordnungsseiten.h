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
// The law button of line 6 for relations 10, 11 and 17: the case group of the key button's caption
// `tvd`, or for relation 17 from 2012 the key in brackets at character 21 of line 6's caption
// `zeile6`; the start of the order where the case has no key. None for another relation and for a
// caption too short for the key it should hold.
std::optional<Linkanfrage> zeile6link(int dienstverhältnis, std::string_view egoschlüssel,
                                      std::string_view tvd, std::string_view zeile6, int arbeitsjahr);
// "TVLEntgeltordnung": the start of the relation's document.
std::optional<Linkanfrage> entgeltordnunglink(int dienstverhältnis);
// "TVLErläuterung": the instructions of the federal and the TV-L list.
std::optional<Linkanfrage> erläuterunglink(int dienstverhältnis);

} // namespace verdanto

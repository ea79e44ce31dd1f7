#pragma once
// The text that belongs to the entry chosen in the list of the special-payment page by pay group:
// the tariff agreement of the relation, as a request for the link router.

#include "tariffs/entgeltordnungsseiten.h"

namespace verdanto {

// The request for list position 0..15 (relations 10..23, "TV-Hessen", relation 6). Positions without
// a text of their own ask for link code "130" alone, which the router answers as not available.
Linkanfrage linkauswahlaufrufen(int listenindex);

} // namespace verdanto

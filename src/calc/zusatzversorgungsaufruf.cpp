#include "calc/zusatzversorgungsaufruf.h"

namespace verdanto {

// Placeholder until the levy calculation of the funds is part of the build: the month is computed
// without a fund levy.
void zusatzversorgungaufrufen(Monatslauf&) {}
void zvanbeitragaufrufen(Monatslauf&) {}

} // namespace verdanto

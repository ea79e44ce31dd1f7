// Tax on the running pay, for the general decimal class.

#include "deductions/lohnsteuer_laufend.h"

namespace verdanto {

VERDANTO_LOHNSTEUER_EXAKT(MBERECH);
VERDANTO_LOHNSTEUER_EXAKT(MZTABFB);
VERDANTO_LOHNSTEUER_EXAKT(MLSTJAHR);
VERDANTO_LOHNSTEUER_EXAKT(lohnsteuerintern::jahressteuernachvorsorge);
VERDANTO_LOHNSTEUER_EXAKT(UPLSTLZZ);
VERDANTO_LOHNSTEUER_EXAKT(MSOLZ);
VERDANTO_LOHNSTEUER_EXAKT(UPANTEIL);

} // namespace verdanto

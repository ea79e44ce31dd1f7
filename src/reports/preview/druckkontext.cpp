#include "reports/preview/druckkontext.h"

namespace verdanto {

void combozahlen(Druckkontext& k, const Druckwerteeingabe& eingabe) {
    k.druckwerte = druckwertebilden(eingabe);
    k.tabulator(6) = 3.5;
    k.tabulator(7) = 3.6;
    k.tabulator(8) = 4.6;
    k.tabulator(9) = 5.7;
    k.tabulator(10) = 6.7;
    k.tabulator(12) = 0.17;
    k.tabulator(13) = 7.7;
}

} // namespace verdanto

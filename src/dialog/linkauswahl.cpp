#include "dialog/linkauswahl.h"

namespace verdanto {

Linkanfrage linkauswahlaufrufen(int listenindex) {
    const auto nummer = [](int n) { return Linkanfrage{"130", "", n}; };
    switch (listenindex) {
    case 0:
        return nummer(731);
    case 2:
    case 4:
    case 5:
        return nummer(737);
    case 3:
        return nummer(740);
    case 6:
        return nummer(741);
    case 8:
        return nummer(743);
    case 10:
        return nummer(745);
    case 11:
        return {"174", "", 903};
    case 12:
        return nummer(747);
    case 13:
        return nummer(749);
    case 14:
        return {"030", "", 0};
    case 1:
    case 7:
    case 9:
    case 17:
        return {"192", "A20", 0};
    default:
        return {"130", "", 0};
    }
}

} // namespace verdanto

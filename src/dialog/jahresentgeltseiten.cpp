#include "dialog/jahresentgeltseiten.h"

namespace verdanto {

Jaetabelle jaeberechnen(Jahresentgeltumgebung& u) {
    const Jaeeingaben& eingaben = u.jae.für(jaefall(u.zustand.stand));
    return jaeberechnen(u.zustand.rechnung, jaegrundlagenlesen(u.zustand, u.stand), eingaben);
}

void kvpflichtprüfen(Jahresentgeltumgebung& u) {
    if (u.kvpflichtfärben) u.kvpflichtfärben(jaeberechnen(u).überschritten());
}

Zellregeln jaezellregeln() {
    Zellregel zusatz;
    zusatz.spalten = {4};
    zusatz.vonzeile = zusatz.biszeile = 20;
    zusatz.tippen.minusersetzt = true;
    zusatz.tippen.dezimal = {.komma = true, .punkt = true, .zeichen = '.'};
    zusatz.enter.art = Enterart::prüfen;
    zusatz.enter.lesart = Lesart::punkt;
    zusatz.enter.kürzenauf = 10;
    zusatz.enter.fett = true;
    zusatz.klickleert = true;

    // Other employers: no minus; a negative number leaves the cell empty.
    Zellregel andere = zusatz;
    andere.vonzeile = andere.biszeile = 22;
    andere.tippen.minusersetzt = false;
    andere.enter.mindestens = 0.0;
    return {zusatz, andere};
}

} // namespace verdanto

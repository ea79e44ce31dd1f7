#include "dialog/erlaeuterungsansicht.h"
#include "dialog/erlaeuterungsseiten.h"
#include "dialog/steuererlaeuterung.h"

namespace verdanto {

namespace {
Erläuterungsseite steuerseite(const Erläuterungsumgebung& u, int breite) {
    return steuererläuterung(steuererläuterungsdaten(u.zustand, u.stand), breite);
}
} // namespace

void Steuererläuterungsseite::aufbauen(Tablett& t) {
    erläuterungeinsetzen(t, steuerseite(u_, t.breite()));
}

void Steuererläuterungsseite::knopf(Tablett& t, int nummer) {
    if (nummer == 1) {
        // The sheet holds what the page shows now; a later click in the main window changes
        // neither the preview nor what is printed.
        if (u_.berechnungdrucken) u_.berechnungdrucken(steuerseitencode, steuerseite(u_, t.breite()));
    } else if (nummer == 2) {
        t.entladen();
    }
}

void Steuererläuterungsseite::zeilenklick(Tablett& t, int) {
    t.entladen();
}

} // namespace verdanto

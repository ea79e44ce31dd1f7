#include "app/ordnerdialog.h"

namespace verdanto {

void ordnerdialogzeigen(Ordnerwahl& wahl, Meldungen& meldungen) {
    const std::optional<std::string> ordner = wahl.ordnerwählen(ordnerdialogtitel);
    meldungen.meldung(ordner.value_or(std::string()), Knoepfe::ok, Symbol::keins, "");
}

void ordnerdialogeintragen(Befehlsregister& r, Ordnerwahl& wahl, Meldungen& meldungen) {
    r.eintragen(ordnerdialogziel,
                [&wahl, &meldungen](const Befehl&) { ordnerdialogzeigen(wahl, meldungen); });
}

} // namespace verdanto

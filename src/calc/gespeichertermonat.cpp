#include "calc/gespeichertermonat.h"

namespace verdanto {

const Monatssatz& gespeichertermonatlesen(Monatslauf& lauf, int monat) {
    Gespeichertemonate& g = lauf.stand.gespeichertemonate;
    if (monat < 1 || monat > 12) return g.leer;
    const auto i = static_cast<std::size_t>(monat - 1);
    Monatssatz& satz = g.sätze[i];
    // Decoded afresh unless the file object holds the very bytes decoded last (a later month of the
    // same operation asks for it again).
    if (!gespeichertermonatzurhand(lauf, i)) {
        g.gelesen[i] = false;
        g.monatverwerfen(i);
        const auto& datei = lauf.zustand.dateien.monatsdateien[i];
        const int fall = lauf.zustand.stand.fallnummer;
        if (!datei || fall < 1) {
            satz = Monatssatz{};
        } else {
            // The texts of the slot are never read into, so they stay those of an empty record.
            // Within an operation the file object holds the bytes: they are decoded where they lie.
            const auto nummer = static_cast<std::uint64_t>(fall);
            if (const auto gehalten = datei->gehaltenebytes(nummer);
                gehalten.size() == Monatssatz::satzlaenge) {
                zahlenlesen(gehalten, satz);
            } else {
                datei->lesen(nummer, g.puffer.bytes());
                zahlenlesen(g.puffer, satz);
            }
            g.stände[i] = datei->stand();
            g.fälle[i] = fall;
        }
    }
    g.gelesen[i] = g.rechnungen > 0;
    return satz;
}

} // namespace verdanto

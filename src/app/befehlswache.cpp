#include "app/befehlswache.h"

#include "app/werkzeugbefehle.h"
#include "casefiles/fallverwaltung.h"
#include "casefiles/jahresdateien.h"

namespace verdanto {

Befehlswache::Befehlswache(Programmzustand& zustand, std::function<void()> realhinweis,
                           std::function<void(Programmzustand&)> speichern)
    : z_(zustand), realhinweis_(std::move(realhinweis)), speichern_(std::move(speichern)) {
    // The month and the master record: one operation.
    if (!speichern_)
        speichern_ = [](Programmzustand& z) {
            const Jahresvorgang vorgang(z.dateien, fallvorgangsname("Das Speichern", z.stand));
            fallmonatspeichern(z);
        };
}

bool Befehlswache::eingabefrei() const {
    if (!gesperrt()) return true;
    if (realhinweis_) realhinweis_();
    return false;
}

bool Befehlswache::zuerstspeichern(bool rückrechnung) const {
    Werkzeuglage l;
    l.monatsindex = z_.rechnung.zeilenauswahl[20];
    l.monatsanzeige = z_.rechnung.monatsanzeige;
    l.rückrechnung = rückrechnung;
    if (!werkzeugspeichertzuerst(l)) return false;
    speichern_(z_);
    return true;
}

} // namespace verdanto

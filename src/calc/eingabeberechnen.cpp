#include "calc/eingabeberechnen.h"

#include "calc/auszahlungpruefen.h"
#include "calc/eingabevorstand.h"
#include "casefiles/jahresdateien.h"

namespace verdanto {

Fallsätze::Fallsätze(Jahresdateien& dateien, int fall) {
    if (fall < 1) return;
    const auto nummer = static_cast<std::uint64_t>(fall);
    const auto merken = [&](Jahresdateien::Datei& datei) {
        if (!datei) return;
        Satz s{&*datei, nummer, std::nullopt};
        if (datei->satzanzahl() >= nummer) s.bytes = datei->lesen(nummer);
        sätze_.push_back(std::move(s));
    };
    merken(dateien.stammdatei);
    for (Jahresdateien::Datei& monat : dateien.monatsdateien)
        merken(monat);
}

void Fallsätze::zurückschreiben() const {
    for (const Satz& s : sätze_)
        if (s.bytes && s.datei->lesen(s.nummer) != *s.bytes) s.datei->schreiben(s.nummer, *s.bytes);
}

bool eingabeberechnen(Monatslauf& lauf, Meldungen& meldungen, const std::function<void()>& eingabe) {
    return eingabeschritteberechnen(lauf, meldungen, [&] {
        eingabe();
        return true;
    });
}

bool eingabeschritteberechnen(Monatslauf& lauf, Meldungen& meldungen, const std::function<bool()>& eingabe) {
    const Eingabevorstand vorher = eingabevorstand(lauf);
    // Each step stores and carries on its own; together they are one operation, from the first
    // record written to the last, and so is putting them back after a refusal.
    const Jahresvorgang vorgang(lauf.zustand.dateien, fallvorgangsname("Die Berechnung", lauf.zustand.stand));
    const Fallsätze gespeichert(lauf.zustand.dateien, lauf.zustand.stand.fallnummer);
    try {
        if (eingabe()) {
            if (!auszahlungzurücknehmen(lauf, vorher, meldungen)) return true;
        } else {
            eingabezurücksetzen(lauf, vorher);
            lauf.dienste.ergebnisanzeigen(lauf);
        }
        gespeichert.zurückschreiben();
    } catch (...) {
        // Nothing of the input reached the files: the month shown is the one stored.
        eingabezurücksetzen(lauf, vorher);
        throw;
    }
    return false;
}

} // namespace verdanto

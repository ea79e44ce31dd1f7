#include "calc/eingabeberechnen.h"

#include "calc/auszahlungpruefen.h"
#include "calc/eingabevorstand.h"

#include <optional>
#include <vector>

namespace verdanto {

namespace {

// The stored record of the case in one file, as it was before the input.
struct Gespeichertersatz {
    Satzdatei* datei = nullptr;
    std::uint64_t nummer = 0;
    std::optional<Satzpuffer> bytes; // nullopt: no file, or it does not reach the record yet

    void zurückschreiben() const {
        if (datei && bytes && datei->lesen(nummer) != *bytes) datei->schreiben(nummer, *bytes);
    }
};

Gespeichertersatz gespeichertersatz(Jahresdateien::Datei& datei, std::uint64_t nummer) {
    Gespeichertersatz s;
    if (!datei || nummer == 0) return s;
    s.datei = &*datei;
    s.nummer = nummer;
    if (datei->satzanzahl() >= nummer) s.bytes = datei->lesen(nummer);
    return s;
}

} // namespace

bool eingabeberechnen(Monatslauf& lauf, Meldungen& meldungen, const std::function<void()>& eingabe) {
    return eingabeschritteberechnen(lauf, meldungen, [&] {
        eingabe();
        return true;
    });
}

bool eingabeschritteberechnen(Monatslauf& lauf, Meldungen& meldungen, const std::function<bool()>& eingabe) {
    const Eingabevorstand vorher = eingabevorstand(lauf);
    // An input of several steps stores and carries each: all of the case's records as they were.
    Jahresdateien& dateien = lauf.zustand.dateien;
    const auto fall = static_cast<std::uint64_t>(lauf.zustand.stand.fallnummer);
    std::vector<Gespeichertersatz> gespeichert{gespeichertersatz(dateien.stammdatei, fall)};
    for (Jahresdateien::Datei& monat : dateien.monatsdateien)
        gespeichert.push_back(gespeichertersatz(monat, fall));
    if (eingabe()) {
        if (!auszahlungzurücknehmen(lauf, vorher, meldungen)) return true;
    } else {
        eingabezurücksetzen(lauf, vorher);
        lauf.dienste.ergebnisanzeigen(lauf);
    }
    for (const Gespeichertersatz& satz : gespeichert)
        satz.zurückschreiben();
    return false;
}

} // namespace verdanto

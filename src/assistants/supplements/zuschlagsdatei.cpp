#include "assistants/supplements/zuschlagsdatei.h"

#include "basis/satzdatei.h"
#include "casefiles/dateipfade.h"

#include <stdexcept>

namespace verdanto {

namespace {

void fallprüfen(int assistent, int fall) {
    if (fall < 1) throw std::invalid_argument("Fallnummer unter 1");
    if (assistent != 0 && assistent != 1) throw std::invalid_argument("Assistent A oder B");
}

std::int32_t tausendstel(Waehrung wert) {
    return (wert * 1000).clng();
}

} // namespace

std::string zuschlagsdateiname(int assistent, int jahr) {
    return std::string("Zuschläge") + (assistent == 0 ? "A" : "B") + "." + std::to_string(jahr).substr(1);
}

Zuschlagssatz zuschlagssatzlesen(const std::filesystem::path& userordner, int assistent, int jahr, int fall) {
    fallprüfen(assistent, fall);
    const std::string name = zuschlagsdateiname(assistent, jahr);
    if (!dateivorhandenin(userordner, name))
        return satzlesen<Zuschlagssatz>(Satzpuffer(Zuschlagssatz::satzlaenge));
    const Satzdatei datei(dateisuchen(userordner, name), Zuschlagssatz::satzlaenge, Dateimodus::nurlesen);
    return satzlesen<Zuschlagssatz>(datei.lesen(static_cast<std::uint64_t>(fall)));
}

Satzdatei zuschlagsdateiöffnen(const std::filesystem::path& userordner, int assistent, int jahr) {
    fallprüfen(assistent, 1);
    return Satzdatei(dateisuchen(userordner, zuschlagsdateiname(assistent, jahr)), Zuschlagssatz::satzlaenge,
                     Dateimodus::anlegen);
}

void zuschlagssatzschreiben(const std::filesystem::path& userordner, int assistent, int jahr, int fall,
                            const Zuschlagssatz& satz) {
    fallprüfen(assistent, fall);
    Satzdatei datei = zuschlagsdateiöffnen(userordner, assistent, jahr);
    datei.schreiben(static_cast<std::uint64_t>(fall), satzbilden(satz));
}

Zuschlagsdaten datenholen(const Zuschlagssatz& satz, int monatsindex) {
    Zuschlagsdaten d;
    d.gespeichert = satz.gespeichert();
    const int gewählt = satz.kennung - Zuschlagssatz::kennungsbasis;
    d.monatswahl = d.gespeichert && gewählt >= 0 && gewählt < monatswahlen ? gewählt : monatsindex;
    if (!d.gespeichert) return d;
    for (int r = 0; r <= zuschlagszeilen; ++r) {
        const std::int32_t wert = satz.stundenwert(monatsindex, r);
        d.stunden[static_cast<std::size_t>(r)] =
            wert > höchstgespeichertestunden ? Waehrung{} : Waehrung::vonganz(wert) / 1000;
    }
    return d;
}

void datenspeichern(Zuschlagssatz& satz, const Zuschlagsblatt& blatt, int monatswahl, int monatsindex,
                    bool zeile15pauschal, bool zeile16pauschal) {
    Zuschlagssatz neu = satz;
    neu.kennung = static_cast<std::int16_t>(Zuschlagssatz::kennungsbasis + monatswahl);
    for (int r = 0; r < zuschlagszeilen; ++r)
        neu.stundenwert(monatsindex, r) = tausendstel(blatt.zeilen[static_cast<std::size_t>(r)].stunden);
    neu.stundenwert(monatsindex, zuschlagszeilen) = tausendstel(blatt.stundensatzzeitzuschläge);
    // The later months are paid the same only where the line carries its amount forward.
    for (int m2 = monatsindex + 1; m2 < Zuschlagssatz::monate; ++m2) {
        for (int r = 0; r < zuschlagszeilen; ++r) {
            const bool übernehmen =
                blatt.zeilen[static_cast<std::size_t>(r)].markiert ? zeile15pauschal : zeile16pauschal;
            neu.stundenwert(m2, r) = übernehmen ? neu.stundenwert(monatsindex, r) : 0;
        }
        neu.stundenwert(m2, zuschlagszeilen) =
            zeile16pauschal ? neu.stundenwert(monatsindex, zuschlagszeilen) : 0;
    }
    satz = neu;
}

void stundensätzespeichern(std::array<std::int32_t, 61>& monatsrechenwerte, const Zuschlagsblatt& blatt) {
    const std::array<std::int32_t, 3> werte = {(blatt.stundensatzzeitzuschläge * 100).clng(),
                                               (blatt.zeilen[0].satz * 100).clng(),
                                               (blatt.zeilen[16].satz * 100).clng()};
    for (std::size_t i = 0; i < werte.size(); ++i)
        monatsrechenwerte[31 + i] = werte[i];
}

} // namespace verdanto

#include "assistants/vacation/zeitjahr.h"

#include "basis/zahlformat.h"

namespace verdanto {

std::string stundentext(std::int64_t minuten, char trenner) {
    const std::int64_t rest = minuten % 60;
    return std::to_string(minuten / 60) + trenner + (rest < 10 && rest > -10 ? "0" : "") +
           std::to_string(rest < 0 ? -rest : rest);
}

std::string lohntext(Waehrung betrag) {
    return zahlformatieren(betrag, "##,##0.00");
}

std::array<Zeitmonat, 12> zeitmonate(const std::array<Arbeitszeitsatz, 12>& monatssätze) {
    std::array<Zeitmonat, 12> monate{};
    for (std::size_t i = 0; i < monate.size(); ++i) {
        const auto& w = monatssätze[i].werte;
        monate[i] = {w[monatsfeld::tage], w[monatsfeld::minuten], w[monatsfeld::euro], w[monatsfeld::cent]};
    }
    return monate;
}

Zeitjahr zeitjahrbilden(const std::array<Zeitmonat, 12>& monate) {
    Zeitjahr j;
    for (std::size_t i = 0; i < monate.size(); ++i) {
        const Zeitmonat& m = monate[i];
        j.monatstage[i] = m.tage;
        j.monatsminuten[i] = m.minuten;
        j.monatsverdienst[i] = Waehrung::voncent(std::int64_t{m.euro} * 100 + m.cent);
        j.monatstage[12] += m.tage;
        j.monatsminuten[12] += m.minuten;
        j.monatsverdienst[12] += j.monatsverdienst[i];
        j.zellen[0][i] = std::to_string(m.tage);
        j.zellen[1][i] = stundentext(m.minuten);
        j.zellen[2][i] = lohntext(j.monatsverdienst[i]);
    }
    // The year's hours with a point where the months have a colon.
    j.zellen[0][12] = std::to_string(j.monatstage[12]);
    j.zellen[1][12] = stundentext(j.monatsminuten[12], '.');
    j.zellen[2][12] = lohntext(j.monatsverdienst[12]);
    return j;
}

} // namespace verdanto

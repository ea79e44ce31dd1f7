#include "assistants/vacation/arbeitszeitdatei.h"

#include "basis/satzfelder.h"
#include "casefiles/falldateiregister.h"
#include "casefiles/jahresdateien.h"

#include <stdexcept>
#include <string>

namespace verdanto {

namespace {

void nummerprüfen(int nummer) {
    if (nummer < 1 || nummer > arbeitszeitkopfsatz)
        throw std::out_of_range("Arbeitszeit: Satz " + std::to_string(nummer));
}

Satzdatei öffnen(const Arbeitsstand& stand, int fall) {
    if (fall < 1) throw std::invalid_argument("Fallnummer unter 1");
    const std::string name = arbeitszeitdateiname(stand.arbeitsjahr, fall);
    return userdateiöffnen(stand, name.c_str(), Arbeitszeitsatz::satzlaenge);
}

} // namespace

Arbeitszeitdatei::Arbeitszeitdatei(const Arbeitsstand& stand, int fall)
    : journal_(std::make_unique<Vorgangsjournal>()), datei_(öffnen(stand, fall)) {
    journal_->ordnersetzen(datei_.pfad().parent_path());
    datei_.journalsetzen(journal_.get());
}

Arbeitszeitsatz Arbeitszeitdatei::lesen(int nummer) const {
    nummerprüfen(nummer);
    return satzholen<Arbeitszeitsatz>(datei_, nummer);
}

void Arbeitszeitdatei::schreiben(int nummer, const Arbeitszeitsatz& satz) {
    nummerprüfen(nummer);
    satzablegen(datei_, nummer, satz);
}

std::array<Arbeitszeitsatz, 12> Arbeitszeitdatei::monate() const {
    std::array<Arbeitszeitsatz, 12> sätze{};
    for (int m = 1; m <= 12; ++m)
        sätze[static_cast<std::size_t>(m - 1)] = monat(m);
    return sätze;
}

void Arbeitszeitdatei::kopffeldschreiben(int feld, std::int16_t wert) {
    if (feld < 0 || feld > 7) throw std::out_of_range("Arbeitszeit: Kopffeld " + std::to_string(feld));
    Arbeitszeitsatz satz = kopf();
    satz.werte[static_cast<std::size_t>(feld)] = wert;
    schreiben(arbeitszeitkopfsatz, satz);
}

void Arbeitszeitdatei::lageschreiben(std::int16_t oben, std::int16_t links) {
    Arbeitszeitsatz satz = kopf();
    satz.werte[kopffeld::oben] = oben;
    satz.werte[kopffeld::links] = links;
    schreiben(arbeitszeitkopfsatz, satz);
}

} // namespace verdanto

#pragma once
// The working-time file of one case and year, L<year><case>.ttt in the user folder, held open by the
// working-time window from its opening to its closing. The window opens its own file object for the
// case, year and user area current at opening, so a later switch of case, year, layer or user area in
// the main window leaves it on the file it was opened for. Every operation reads or writes one whole
// record at once; nothing is kept in memory.

#include "assistants/vacation/arbeitszeitsatz.h"
#include "basis/satzdatei.h"
#include "basis/vorgangsjournal.h"
#include "casefiles/arbeitsstand.h"

#include <array>
#include <filesystem>
#include <memory>

namespace verdanto {

class Arbeitszeitdatei {
public:
    // Opens the file of case `fall` in the working year and user area of `stand`, creating it empty
    // when it is missing. Throws Dateifehler.
    Arbeitszeitdatei(const Arbeitsstand& stand, int fall);

    const std::filesystem::path& pfad() const { return datei_.pfad(); }

    // Record 1..385; one that was never written reads as zeros. Other numbers throw
    // std::out_of_range; file errors throw Dateifehler.
    Arbeitszeitsatz lesen(int nummer) const;
    void schreiben(int nummer, const Arbeitszeitsatz& satz);

    Arbeitszeitsatz tag(int monat, int tag) const { return lesen(tagessatznummer(monat, tag)); }
    Arbeitszeitsatz monat(int monat) const { return lesen(monatssatznummer(monat)); }
    Arbeitszeitsatz kopf() const { return lesen(arbeitszeitkopfsatz); }
    // The twelve month records, January first (for the year table).
    std::array<Arbeitszeitsatz, 12> monate() const;

    // Header fields are written read-modify-write: the fields of the other writers stay.
    void kopffeldschreiben(int feld, std::int16_t wert);
    // The window's top and left edge in twips.
    void lageschreiben(std::int16_t oben, std::int16_t links);

    // The rollback journal of the user area the file lies in (the window may outlive a switch of
    // the main window's user area): a change of several records is one operation of it.
    Vorgangsjournal& journal() { return *journal_; }

private:
    std::unique_ptr<Vorgangsjournal> journal_; // outlives the file, which holds its address
    Satzdatei datei_;
};

} // namespace verdanto

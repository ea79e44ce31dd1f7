#pragma once
// The two printed annual sheets of one case: the monthly salaries (`ansicht`, from the table of
// `monatsgehälterladen`) and the employer cost (`agsicht`, from the table of
// `arbeitgeberaufwandladen`), with the captions from the case's own texts. Months single or
// accumulated as the table was loaded; the title says which.

#include "reports/annual/jahresblatt.h"
#include "reports/annual/jahrestabelle.h"
#include "reports/annual/monatsgehaelter.h"

#include <cstdint>
#include <string>

namespace verdanto {

struct Jahresblattangaben {
    int arbeitsjahr = 0;
    bool monateeinzeln = true;
    // The print settings of the user area, as stored.
    std::string dienstherr;
    std::string abrechnungsstelle;
    std::string erstelltam; // "erstellt am " and the preset date or today
    std::string abrechnungszusatz;
    std::int16_t insolvenzumlage = 0; // rate of the year, thousandths of a percent
};

// The minimum base of a small job's pension contribution, in euros: 175 from 2013, 155 before.
int mindestbemessungsgrundlage(int arbeitsjahr);

Jahresblatt ansicht(const Jahrestabelle& tabelle, const Übersichtsfalltexte& texte,
                    const Jahresblattangaben& angaben);
Jahresblatt agsicht(const Jahrestabelle& tabelle, const Übersichtsfalltexte& texte,
                    const Jahresblattangaben& angaben);

} // namespace verdanto

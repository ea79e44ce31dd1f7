#pragma once
// Page 230 of the dialog as data: the year the pension began and the two amounts the allowance for
// pension payments is computed from (the monthly pension of the first full month and the pension's
// special payments of the year). Every accepted value is written into the case's master record at
// once; the caller then calculates the month again.

#include "basis/meldungen.h"
#include "casefiles/programmzustand.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

inline constexpr int versorgungsfreibetragseitencode = 230;
// The first entry of the list stands for this year and every year before it.
inline constexpr int versorgungsbeginnerstesjahr = 2005;
inline constexpr const char* versorgungsbetragtitel = "Versorgungsfreibetrag";

// "Beginn der Versorgung im Jahr 2005 oder vorher", then one entry per year up to the working year.
std::vector<std::string> versorgungsbeginnliste(int arbeitsjahr);
// The list position of a start year: 0 for 2005 and earlier; -1 for a year after the working year,
// which has no entry.
int versorgungsbeginnposition(int beginn, int arbeitsjahr);
// The two explanation texts of a start year (the second says " besteht " for the working year).
std::string versorgungsmonatstext(int jahr);
std::string versorgungssonderzahlungstext(int jahr, int arbeitsjahr);

// Cents of an amount in euros as the master record holds them (32 bits); nullopt for a negative
// amount or one beyond 21.474.836,47 €.
std::optional<std::int32_t> versorgungscent(double euro);
std::string versorgungsbetragungültig();

class Versorgungsangaben {
public:
    Versorgungsangaben(Programmzustand& zustand, Meldungen& meldungen) : z_(zustand), meldungen_(meldungen) {}

    int beginn() const;
    // 0: the monthly pension, 1: the special payments; euros.
    double betrag(int index) const;

    // Stores the start year in the master record and writes it.
    void beginnsetzen(int jahr);
    // Stores an amount and writes the master record; an amount outside the record's range is
    // refused with a message and nothing changes. True when stored.
    bool betragsetzen(int index, double euro);

private:
    // Writes the master record of the case; a failed write takes the change in memory back.
    template <class Feld> void ablegen(Feld& feld, Feld wert);

    Programmzustand& z_;
    Meldungen& meldungen_;
};

} // namespace verdanto

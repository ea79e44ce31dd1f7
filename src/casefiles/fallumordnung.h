#pragma once
// Moving, sorting and deleting cases in every file that holds them (the file registry): each case
// takes all its records and its working-time sheet to its new number. Every run rewrites all files or
// none: a failure leaves the user area as it was and says why.

#include "casefiles/dateiumbau.h"
#include "casefiles/falldienste.h"
#include "casefiles/programmzustand.h"

#include <string>
#include <vector>

namespace verdanto {

// Rewrites the case files of the working year: new case n holds what case quelle[n - 1] held
// (1-based numbers). Cases beyond `bisherigeanzahl` follow unchanged, moved by the difference of the
// two counts. A file that does not exist stays missing; a side file grows only as far as a record it
// held is moved. Empty on success, else the German message (nothing changed).
// `vorgang` names the operation should a start find it interrupted.
std::string fälleumordnen(const Arbeitsstand& stand, const std::vector<int>& quelle, int bisherigeanzahl,
                          const Umbaustörung& störung = {},
                          const std::string& vorgang = "Personalfälle umordnen");

// The new order of an alphabetical sort: entry n - 1 is the old number of the case that comes n-th.
// The key is the first five characters of the name in upper case, compared byte by byte in code page
// 1252 (an umlaut sorts after Z); equal keys keep their order. Every record is a case of its own
// (no spare record is kept at the end), so the last case is sorted like the others.
std::vector<int> sortierreihenfolge(const std::vector<std::string>& fallnamen, int fallanzahl);

// The operations of the name-ordering page. Each closes the file set, rewrites, and opens it again;
// the case names are reloaded. On failure the message is shown and false returned.

// Exchanges the records of cases `a` and `b` (both 1..fallanzahl).
bool fälletauschen(Programmzustand& z, Falldienste& d, int a, int b, const Umbaustörung& störung = {});

// Sorts all cases by name; case 1 is current afterwards.
bool fällesortieren(Programmzustand& z, Falldienste& d, const Umbaustörung& störung = {});

// Removes case `fall`; later cases move up by one. The only case of a year is not deleted.
bool falllöschen(Programmzustand& z, Falldienste& d, int fall, const Umbaustörung& störung = {});

} // namespace verdanto

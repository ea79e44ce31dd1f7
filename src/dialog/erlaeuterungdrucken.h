#pragma once
// Prints an explanation page as the page shows it: the heading of the letter, the case and month it
// explains, then every row with its amount right-aligned in its box, and the ceiling table when there
// is one. The rows are laid out for a print width that fits the paper (the dialog on the screen may
// be wider than a page).

#include "basis/zeichenflaeche.h"
#include "casefiles/programmzustand.h"
#include "dialog/beitragsgrenzentabelle.h"
#include "dialog/erlaeuterungsseite.h"

#include <string>

namespace verdanto {

// Width (twips) the printed pages are laid out for, instead of the dialog's.
inline constexpr int erläuterungsdruckbreite = 9600;

// "Fall: <name>   Monat: <Monat Jahr>" of the case and month shown ("Jahresgehalt 2019" in the annual view).
std::string erläuterungskopf(const Programmzustand& zustand);

void erläuterungdrucken(Zeichenflaeche& fläche, const std::string& betreff, const std::string& kopf,
                        const Erläuterungsseite& seite, const Grenzentabelle* tabelle = nullptr);

} // namespace verdanto

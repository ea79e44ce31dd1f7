#include "reports/annual/spaltendruck.h"

#include "basis/textfeld.h"

namespace verdanto {

void abspaltedrucken(Zeichenflaeche& f, int spalte, std::string_view text) {
    f.spaltesetzen(spalte);
    f.textdrucken(text);
}

void bisspaltedrucken(Zeichenflaeche& f, int endspalte, std::string_view text) {
    abspaltedrucken(f, endspalte + 1 - static_cast<int>(zeichenzahl(text)), text);
}

} // namespace verdanto

#include "dialog/prozentzelle.h"

#include "basis/textfeld.h"
#include "basis/zahlformat.h"
#include "basis/zahllesen.h"

namespace verdanto {

namespace {

constexpr int längstertext = 7;
constexpr const char* hundert = "100,";

} // namespace

Zellregel prozentzellregel(int von, int bis, int letztezeile) {
    Zellregel r;
    r.spalten = {1, 2};
    r.vonzeile = von;
    r.biszeile = bis;
    r.tippen.dezimal = {.komma = true,
                        .punkt = true,
                        .zeichen = ',',
                        .zweites = Zweitesdezimalzeichen::leeren,
                        .leerenüber = 100.0};
    r.enter = {.art = Enterart::prüfen,
               .lesart = Lesart::deutsch,
               .mindestens = 0.0,
               .höchstens = 101.0,
               .höchstlänge = längstertext,
               .längenausnahme = hundert,
               .ungültigtext = ""};
    r.bewegung = {.nächstezeile = true,
                  .erstezeile = von,
                  .letztezeile = letztezeile,
                  .nachletzter = Nachletzterzeile::nächstespalte,
                  .spaltenfolge = {1, 2}};
    return r;
}

std::string prozenttextangenommen(const std::string& text) {
    if (static_cast<int>(text.size()) > längstertext) return "100,0000";
    return text;
}

Waehrung prozentzellwert(std::string_view text) {
    const std::string angenommen = prozenttextangenommen(std::string(text));
    if (trimmen(angenommen).empty()) return Waehrung{};
    return betraglesen(angenommen).value_or(Waehrung{});
}

std::string prozentzelltext(Waehrung wert) {
    return zahlformatieren(wert, "##0.0000");
}

} // namespace verdanto

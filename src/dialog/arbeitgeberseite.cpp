#include "dialog/arbeitgeberseite.h"

#include "basis/dienste.h"
#include "basis/textfeld.h"

#include <algorithm>

namespace verdanto {

namespace {

template <class Satz> auto feldtext(Satz& s, int box) -> decltype(&s.dienstherr) {
    switch (box) {
    case 4:
        return &s.dienstherr;
    case 5:
        return &s.abrechnungsstelle;
    case 6:
        return &s.vorgabedatum;
    case 7:
        return &s.abrechnungszusatz;
    case 8:
        return &s.arbeitgeberanschrift1;
    case 9:
        return &s.arbeitgeberanschrift2;
    case 10:
        return &s.steuernummer;
    case herausgeberbox:
        return &s.herausgeberadresse;
    default:
        return nullptr;
    }
}

} // namespace

const std::vector<Arbeitgeberfeld>& arbeitgeberfelder() {
    static const std::vector<Arbeitgeberfeld> felder{
        {4, 39, true},  {5, 40, false}, {8, 20, true},  {9, 20, true},
        {10, 15, true}, {6, 20, true},  {7, 150, true}, {herausgeberbox, 65, true},
    };
    return felder;
}

const Arbeitgeberfeld* arbeitgeberfeld(int box) {
    const auto& felder = arbeitgeberfelder();
    const auto it =
        std::find_if(felder.begin(), felder.end(), [box](const Arbeitgeberfeld& f) { return f.box == box; });
    return it == felder.end() ? nullptr : &*it;
}

std::string arbeitgeberfeldwert(const Einstellungssatz& satz, int box) {
    const std::string* text = feldtext(satz, box);
    const Arbeitgeberfeld* feld = arbeitgeberfeld(box);
    if (!text || !feld) return {};
    return std::string(feld->trimmen ? trimmen(*text) : rechtstrimmen(*text));
}

void arbeitgeberfeldsetzen(Einstellungssatz& satz, int box, const std::string& text) {
    const Arbeitgeberfeld* feld = arbeitgeberfeld(box);
    std::string* ziel = feldtext(satz, box);
    if (!feld || !ziel || box == herausgeberbox) return;
    *ziel = zeichenkuerzen(feld->trimmen ? trimmen(text) : std::string_view(text), feld->breite);
}

int zusatzrest(const Einstellungssatz& satz) {
    return 150 - static_cast<int>(zeichenzahl(trimmen(satz.abrechnungszusatz)));
}

std::optional<std::string> herausgeberadressesetzen(Einstellungssatz& satz, const std::string& text) {
    const std::string adresse(trimmen(text));
    if (!adresse.empty() && !webadresseerlaubt(adresse))
        return "Die Adresse des Herausgebers muss mit http:// oder https:// und einem Rechnernamen "
               "beginnen, zum Beispiel https://www.beispiel.de.\nDie bisherige Adresse bleibt eingetragen.";
    if (zeichenzahl(adresse) > 65)
        return "Die Adresse des Herausgebers darf höchstens 65 Zeichen lang sein.\n"
               "Die bisherige Adresse bleibt eingetragen.";
    satz.herausgeberadresse = adresse;
    return std::nullopt;
}

bool druckereinstellungenbereinigen(Einstellungssatz& satz) {
    bool geändert = false;
    if (satz.druckerart != 0 && satz.druckerart != 1) {
        satz.druckerart = 0;
        geändert = true;
    }
    if (satz.realgesperrt != 0 && satz.realgesperrt != 1) {
        satz.realgesperrt = 0;
        geändert = true;
    }
    return geändert;
}

} // namespace verdanto

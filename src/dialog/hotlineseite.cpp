#include "dialog/hotlineseite.h"

namespace verdanto {

const std::array<std::string, 18>& hotlinetexte() {
    static const std::array<std::string, 18> texte{
        "H  O  T  L  I  N  E",
        " ",
        "Am einfachsten lösen Sie ein Problem",
        "mit diesem Programm, indem Sie die",
        "Telefon-Nummer",
        "anwählen. Sie sind dann direkt mit dem",
        "Programmierer dieses Programms verbunden:",
        "",
        "",
        "Ihr Anruf ist sehr willkommen, weil nur auf",
        "diese Weise Verbesserungsnotwendigkeiten",
        "entdeckt werden können.",
        "",
        "Sie dürfen  montags bis freitags",
        "jeweils von 9 bis 16 Uhr anrufen.",
        "",
        "Weitere Kontaktmöglichkeiten:",
        "Fax:",
    };
    return texte;
}

const std::array<Hotlineknopf, 3>& hotlineknöpfe() {
    static const std::array<Hotlineknopf, 3> knöpfe{{
        {3, "E-Mail: Herausgeber", 5000, {"110", "", 757}},
        {4, "Homepage: Herausgeber", 5500, {"000", "", 769}},
        {2, "Schließen", 6000, {}},
    }};
    return knöpfe;
}

} // namespace verdanto

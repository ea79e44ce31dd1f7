#include "dialog/linkseite.h"

namespace verdanto {

namespace {

// The laws open on the federal law portal (its address is the path word of link code "000"), the
// tax guidelines in the finance ministry's handbook of the working year.
Linkanfrage portal(const char* gesetz) {
    return {"000", std::string("www.gesetze-im-internet.de/") + gesetz + "/", 0};
}
Linkanfrage satz(const char* linkcode, int nummer) {
    return {linkcode, "", nummer};
}

} // namespace

const std::array<Linkkasten, linkkästen>& linkkastentabelle() {
    static const std::array<Linkkasten, linkkästen> tabelle{{
        {"    Altersvorsorge-Durchführungsverordnung", portal("altvdv")},
        {"    Aufwendungsausgleichsgesetz", portal("aag")},
        {"    Bundeskindergeldgesetz", portal("bkgg_1996")},
        {"    Einkommensteuergesetz", portal("estg")},
        {"    Einkommensteuer-Durchführungsverordnung", portal("estdv_1955")},
        {"    Einkommensteuer-Richtlinien", {"n95", "Richtlinien", 0}},
        {"    Entgeltfortzahlungsgesetz", portal("entgfg")},
        {"    Lohnsteuer-Durchführungsverordnung", portal("lstdv")},
        {"    Lohnsteuer-Richtlinien", {"n96", "Richtlinien", 0}},
        {"    Mutterschutzgesetz", portal("muschg_2018")},
        {"    Mutterschutzverordnung", portal("muscheltzv")},
        {"    Sozialgesetzbücher", {"062", "Sozialgesetzbuecher", 0}},
        {"    Sozialversicherungsentgeltverordnung", satz("360", 824)},
        {"    Wohnungsbau-Prämiengesetz", portal("wopg")},
        {"   Aktuelles beim Herausgeber", satz("110", 827)},
        {"   Materialien", {"110", "materialien", 0}},
        {"   Tarifverträge", satz("110", 829)},
        {"   Herausgeber", satz("110", 830)},
        {"   Steuerrechner des BMF", satz("000", 831)},
        {"   Öffentlicher Dienst A bis Z", satz("112", 832)},
        {"   Personalbeurteilung", satz("000", 833)},
        {"   Kirchensteuergesetze", satz("000", 834)},
        {"   Web-Gesetze", {"279", "aktuell", 0}},
        {"   BMI", satz("000", 836)},
        {"   DBB-Tarifunion", satz("000", 840)},
        {"   Ver.di", satz("000", 841)},
        {"   KOMBA", satz("000", 842)},
        {"   Landesbesoldungsämter", {"310", "/L/Besoldung-und-Versorgung", 0}},
    }};
    return tabelle;
}

Linkanfrage linkauswahlaufrufen(int index) {
    switch (index) {
    case 0:
        return satz("130", 731);
    case 2:
    case 4:
    case 5:
        return satz("130", 737);
    case 3:
        return satz("130", 740);
    case 6:
        return satz("130", 741);
    case 8:
        return satz("130", 743);
    case 10:
        return satz("130", 745);
    case 11:
        return satz("174", 903);
    case 12:
        return satz("130", 747);
    case 13:
        return satz("130", 749);
    case 14:
        return {"030", "", 0};
    case 1:
    case 7:
    case 9:
    case 17:
        return {"192", "A20", 0};
    default:
        return {"130", "", 0};
    }
}

} // namespace verdanto

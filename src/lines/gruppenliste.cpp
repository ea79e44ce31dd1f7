// The pay-group list of line 5 and the headings of the month list of line 20.

#include "basis/auswahl.h"
#include "basis/textfeld.h"
#include "lines/zeilenlisten.h"
#include "tariffs/stellenzulagenliste.h"
#include "tariffs/textkatalog.h"

namespace verdanto {

namespace {

constexpr int juli = 6, märz = 2, april = 3;
constexpr int gruppe3286 = 3286; // the catalogue's "with an additional agreement" group

void entgeltgruppenab2014(Optionsliste& l, const Jahresdateien::Datei& k, Fallmonat t) {
    l.satzbereich(k, 3271, 3276, 0);
    l.satzbereich(k, 3277, 3285, 7);
    l.texte(6, {"Entgeltgruppe 9b", "Entgeltgruppe 9a"});
    l.texte(16, {"Entgeltgruppe 2Ü", "Entgeltgruppe 15Ü"});
    l.setzen(18, listeneintrag(k, gruppe3286));
    l.setzen(19, t.ab(2018, märz) ? "Entgeltgruppe 9c" : std::string(16, ' '));
    l.setzen(20, std::string(16, ' '));
}

void sozialdienstgruppen(Optionsliste& l, Fallmonat t) {
    for (int i = 0; i <= 16; ++i)
        l.setzen(i, "Entgeltgruppe S " + std::to_string(18 - i));
    l.texte(17, {"Entgeltgruppe S 16Ü", "Entgeltgruppe S 13Ü", "Entgeltgruppe S 12Ü"});
    if (!t.ab(2015, juli)) {
        l.setzen(20, "mit Zusatzvereinbarung");
    } else if (!t.ab(2016, märz)) {
        l.texte(20, {"Entgeltgruppe S 11Ü", "Entgeltgruppe S 8b", "Entgeltgruppe S 8a",
                     "mit Zusatzvereinbarung"});
    } else {
        l.texte(20, {"Entgeltgruppe S 11Ü", "Entgeltgruppe S 8b", "Entgeltgruppe S 8a", "Entgeltgruppe S 11a",
                     "mit Zusatzvereinbarung"});
    }
}

void entgeltgruppen(Optionsliste& l, const Jahresdateien::Datei& k, int dv, Fallmonat t) {
    l.satzbereich(k, 3271, 3285, 0);
    if (dv == 10 || (dv == 12 && !t.ab(2017))) {
        l.texte(15, {"Entgeltgruppe 2Ü", "Entgeltgruppe 15Ü"});
        l.setzen(17, listeneintrag(k, gruppe3286));
    } else if (dv == 11) {
        l.setzen(15, listeneintrag(k, gruppe3286));
        l.texte(16, {"Entgeltgruppe 15Ü", "Entgeltgruppe 13Ü", "Entgeltgruppe 2Ü"});
    } else if (dv == 12) {
        l.texte(15, {"Entgeltgruppe 2Ü", "Entgeltgruppe 15Ü", "Entgeltgruppe 9c", "Entgeltgruppe 9b",
                     "Entgeltgruppe 9a"});
        l.setzen(20, listeneintrag(k, gruppe3286));
    } else if (dv == 14) {
        sozialdienstgruppen(l, t);
    }
}

void laufbahngruppenbremen(Optionsliste& l) {
    l.nummeriert(0, "LBGr. 1: Besold.Gr. A ", 3, 10);
    l.texte(8, {"LBGr. 2: Besold.Gr. A 9", "LBGr. 2: Besold.Gr. A 10", "LBGr. 2: Besold.Gr. A 11",
                "LBGr. 2: Besold.Gr. A 12", "LBGr. 2: Besold.Gr. A 12 a"});
    l.nummeriert(13, "LBGr. 2: Besold.Gr. A ", 13, 16);
}

void besoldungsgruppennrw(Optionsliste& l) {
    l.texte(0, {"BesGr.A 2 ist entfallen",
                "BesGr.A 3 ist entfallen",
                "BesGr.A 4 ist entfallen",
                "BesGr.A 5 (einf. Dienst entfällt)",
                "BesGr.A 6 (einf. Dienst entfällt)",
                "BesGr.A 5 LBG 1 (Einstieg 1 in A5)",
                "BesGr.A 6 LBG 1 (Einstieg 1 in A6)",
                "BesGr.A 7 LBG 1 (Einstieg 1 in A7)",
                "BesGr.A 8",
                "BesGr.A 9 LBG 2 (Einstieg 1 in A9)",
                "BesGr.A 10 LBG 2 (Einstieg 1 in A10)",
                "BesGr.A 9 (geh. Dienst entfällt)",
                "BesGr.A 10 (geh. Dienst entfällt)",
                "BesGr.A 11",
                "BesGr.A 12",
                "BesGr.A 13 LBG 2 Einstieg 2 in A13)",
                "BesGr.A 13 (geh. Dienst entfällt)",
                "BesGr.A 13 kl.Zul.(höh. Dienst entfällt)",
                "BesGr.A 14",
                "BesGr.A 15",
                "BesGr.A 16"});
}

void besoldunga(Optionsliste& l, const Listenfall& f, const Jahresdateien::Datei& k) {
    l.satzbereich(k, 3001, 3021);
    if (f.land == 5) laufbahngruppenbremen(l);
    if (f.land == 0) l.texte(5, {"Besoldungsgruppe A 5", "Besoldungsgruppe A 6"});
    if (f.land == 10 && f.zeit.ab(2016, juli)) besoldungsgruppennrw(l);
    if ((f.land == 14 && f.zeit.ab(2011, april)) || (f.land == 7 && f.zeit.ab(2014, märz)))
        l.texte(0, {"BesGr.A 2 sind entfallen", "BesGr.A 3 sind entfallen"});
}

void laufbahnenderanwärter(Optionsliste& l, const Listenfall& f, const Jahresdateien::Datei& k) {
    l.satzbereich(k, 3051, 3056);
    l.setzen(6, "Mittlerer Dienst (A6 - A9)");
    if (f.land == 4) {
        l.setzen(7, "Rechtspflegeranwärter A9 West");
    } else if (f.land == 14) {
        l.setzen(2, "Gehobener Dienst (A 10 - A 11");
        l.setzen(6, "Einfacher Dienst (A 6 - A 8)");
        l.setzen(7, "Eingangsamt A 9");
    } else {
        l.setzen(7, "Eingangsamt A 9");
    }
    if (f.land == 0) l.setzen(0, "Einfacher Dienst (entfallen)");
    if (f.land == 10 && f.zeit.ab(2017))
        l.texte(0, {"LBG 1 (A5)", "LBG 1 (A6 - A8)", "LBG 2 (A9 - A11)", "LBG 2 (A12)", "LBG 2 (A13)",
                    "höh. Dienst (A13+Z)", "mittl. Dienst (A6-A9)", "Eingangsamt A9"});
    if (f.land == 7 && f.zeit.ab(2016, juli))
        l.texte(0,
                {"mittl. Dienst (A5)", "mittl. Dienst (A6-A8)", "gehob. Dienst (A9-A11)", "höh. Dienst (A12)",
                 "höh. Dienst (A13)", "höh. Dienst (A13+Z)", "mittl. Dienst (A6-A9)", "Eingangsamt A9"});
}

void pflegegruppen(Optionsliste& l) {
    for (int i = 0; i <= 8; ++i)
        l.setzen(i, "Entgeltgruppe P " + std::to_string(16 - i));
    l.texte(9, {"Entgeltgruppe P 7", "Entgeltgruppe P 7 (don't use!)", "Entgeltgruppe P 7 (don't use!)",
                "Entgeltgruppe P 6", "Entgeltgruppe P 6 (don't use!)", "Entgeltgruppe P 5"});
}

constexpr std::array<const char*, 11> kraftfahrer18{"E4, Pauschalgr. I   (>185 Std)",
                                                    "E4, Pauschalgr. II  (>196 Std)",
                                                    "E4, Pauschalgr. III (>221 Std)",
                                                    "E4, Pauschalgr. IV (>244 Std)",
                                                    "E4, Chefkraftfahrer",
                                                    "E5, Pauschalgr. I   (>185 Std)",
                                                    "E5, Pauschalgr. II  (>196 Std)",
                                                    "E5, Pauschalgr. III (>221 Std)",
                                                    "E5, Pauschalgr. IV (>244 Std)",
                                                    "E5, Chefkraftfahrer",
                                                    "mit Zusatzvereinbarung"};

void pauschalgruppen(Optionsliste& l, const Listenfall& f) {
    if (f.dv == 18) {
        for (int i = 0; i <= 10; ++i)
            l.setzen(i, kraftfahrer18[static_cast<std::size_t>(i)]);
        return;
    }
    if (f.ostgebiet) {
        l.texte(0, {"E4, Pauschalgruppe I ", "E4, Pauschalgruppe II", "E4, Pauschalgruppe III",
                    "E4, Pauschalgruppe IV"});
    } else {
        for (int i = 0; i <= 3; ++i)
            l.setzen(i, kraftfahrer18[static_cast<std::size_t>(i)]);
    }
    l.texte(4, {"E4, Ständiger persönl. Fahrer", "mit Zusatzvereinbarung"});
    if (f.land == 6) {
        for (int i = 5; i <= 10; ++i)
            l.setzen(i, kraftfahrer18[static_cast<std::size_t>(i)]);
    }
}

void praktikanten(Optionsliste& l, const Jahresdateien::Datei& k) {
    for (int n = 1799; n <= 1809; ++n)
        l.setzen(n - 1799, texteintrag(k, n) + " (TVPöD)");
    for (int n = 1799; n <= 1809; ++n)
        l.setzen(n - 1789, texteintrag(k, n) + " (TV Prakt-L)");
    l.setzen(20, "mit Zusatzvereinbarung");
}

void gruppenfüllen(Optionsliste& l, Monatsrechnung& r, const Listenfall& f, const Jahresdateien::Datei& k) {
    switch (f.dv) {
    case 0:
        // Option 32 of line 12 belongs to the groups up to 6.
        if (f.gruppe > 6 && r.zeilenauswahl[12] == 32) {
            r.zeilenauswahl[12] = 0;
            r.eingabewerte[12] = 0;
        }
        besoldunga(l, f, k);
        break;
    case 1:
        l.satzbereich(k, 3023, 3034);
        break;
    case 2:
        l.satzbereich(k, 3035, 3038);
        break;
    case 3:
        l.satzbereich(k, 3301, 3303);
        if (f.land == 7) l.nummeriert(3, "Besoldungsgruppe W L", 1, 3);
        break;
    case 4:
        l.satzbereich(k, 3040, 3049);
        if (f.land == 10 && f.zeit.ab(2016, juli)) l.setzen(8, "Besoldungsgruppe R9 entfallen");
        break;
    case 5:
        laufbahnenderanwärter(l, f, k);
        break;
    case 6:
        for (int i = 0; i <= 15; ++i)
            l.setzen(i, "Vergütungsgruppe " + std::to_string(16 - i));
        break;
    case 10:
        if (f.zeit.ab(2014))
            entgeltgruppenab2014(l, k, f.zeit);
        else
            entgeltgruppen(l, k, 10, f.zeit);
        break;
    case 11:
    case 12:
    case 14:
        entgeltgruppen(l, k, f.dv, f.zeit);
        break;
    case 13:
    case 16:
        if (f.zeit.ab(2017))
            pflegegruppen(l);
        else
            l.satzbereich(k, 3304, 3318);
        l.setzen(15, listeneintrag(k, gruppe3286));
        break;
    case 15:
        l.satzbereich(k, 6871, 6888);
        l.setzen(18, "Ärzte nach § 12.1 TVöD-B");
        l.satzbereich(k, 6889, 6890, 19);
        break;
    case 17:
        l.satzbereich(k, 3304, 3318);
        l.setzen(15, listeneintrag(k, gruppe3286));
        break;
    case 18:
    case 19:
        pauschalgruppen(l, f);
        break;
    case 20:
        l.satzbereich(k, 3181, 3190);
        l.texte(7, {"AOK Azubi SOFA/FI", "AOK Azubi Büromanagem.", "AOK Azubildende/r",
                    "mit Zusatzvereinbarung"});
        break;
    case 21:
        praktikanten(l, k);
        break;
    case 22:
    case 23:
    case 24:
        l.satzbereich(k, 3271, 3286);
        l.setzen(16, listeneintrag(k, gruppe3286));
        break;
    case 25:
        l.satzbereich(k, 3263, 3267);
        l.setzen(16, listeneintrag(k, gruppe3286));
        break;
    case 26:
        l.texte(0, {"regelmäßige Beschäftigung", "kurzfristig (nicht >2 Mon.od.>50T.)"});
        break;
    case 27:
        l.satzbereich(k, 2967, 2969);
        break;
    default:
        break; // 7, 8, 9 and codes without a list: empty
    }
}

void monatsüberschriften(Optionsliste& l, const Listenfall& f, const Jahresdateien::Datei& k) {
    const std::string jahr = std::to_string(f.zeit.jahr);
    if (zwischen(f.dv, 0, 7)) {
        for (int m = 0; m <= 12; ++m)
            l.setzen(m, texteintrag(k, 4128 + m) + "  " + jahr);
    } else if (zwischen(f.dv, 10, 26)) {
        for (int m = 0; m <= 12; ++m)
            l.setzen(m, "ENTGELT für " + texteintrag(k, 5970 + m) + "  " + jahr);
    }
}

} // namespace

void monatsnamenfüllen(std::array<std::string, 13>& monatsnamen) {
    constexpr std::array<const char*, 13> namen{"JANUAR",   "FEBRUAR",  "MÄRZ",        "APRIL",     "MAI",
                                                "JUNI",     "JULI",     "AUGUST",      "SEPTEMBER", "OKTOBER",
                                                "NOVEMBER", "DEZEMBER", "JAHRESGEHALT"};
    for (std::size_t i = 0; i < namen.size(); ++i) {
        std::string name = namen[i];
        monatsnamen[i] = name + std::string(40 - zeichenzahl(name), ' ');
    }
}

std::string entgeltgruppederoption(int dv, int jahr, int monat, int option) {
    const Fallmonat t{jahr, monat};
    if (dv != 10 && dv != 11 && dv != 12) return {};
    if (dv == 10 && t.ab(2014)) {
        // EG 9 split into 9a and 9b; EG 9c follows from March 2018.
        if (option >= 0 && option <= 5) return std::to_string(15 - option);
        if (option == 6) return "9b";
        if (option == 7) return "9a";
        if (option >= 8 && option <= 15) return std::to_string(16 - option);
        if (option == 16) return "2Ü";
        if (option == 17) return "15Ü";
        if (option == 19 && t.ab(2018, märz)) return "9c";
        return {};
    }
    if (option >= 0 && option <= 14) return std::to_string(15 - option);
    if (dv == 11) {
        if (option == 16) return "15Ü";
        if (option == 17) return "13Ü";
        if (option == 18) return "2Ü";
        return {};
    }
    if (option == 15) return "2Ü";
    if (option == 16) return "15Ü";
    if (dv == 12 && t.ab(2017)) {
        if (option == 17) return "9c";
        if (option == 18) return "9b";
        if (option == 19) return "9a";
    }
    return {};
}

std::vector<std::string> besoldungsgruppena(int land, Fallmonat zeit, const Jahresdateien::Datei& katalog) {
    Listenfall f;
    f.land = land;
    f.zeit = zeit;
    Optionsliste l(höchstereintrag(5));
    besoldunga(l, f, katalog);
    return l.einträge();
}

bool besoldungsgruppenlistefüllen(Auswahllisten& listen, Monatsrechnung& r, int arbeitsjahr,
                                  const Jahresdateien::Datei& k) {
    const Listenfall f = listenfall(r, arbeitsjahr);
    listen[5].leeren();
    gruppenfüllen(listen[5], r, f, k);
    monatsüberschriften(listen[20], f, k);
    return !zwischen(f.dv, 0, 5);
}

} // namespace verdanto

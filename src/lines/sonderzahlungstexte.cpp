// The lists of lines 17 and 18: vacation pay or one-off payment, and the annual special payment, by
// relation and state.

#include "basis/auswahl.h"
#include "lines/zeilenlisten.h"
#include "tariffs/stellenzulagenliste.h"

namespace verdanto {

namespace {

void gleich(Optionsliste& l, int von, int bis, std::string_view text) {
    for (int i = von; i <= bis; ++i)
        l.setzen(i, text);
}

void urlaubsgeldbeamte(Optionsliste& l, int land, int jahr, const Jahresdateien::Datei& k) {
    switch (land) {
    case 0:
        gleich(l, 0, 6, "Sonderzahlung in Besold. integr.");
        if (jahr == 2011) l.setzen(0, "Einmalzahlung 2011");
        l.setzen(7, "Sonderzahlung lt. Eingabe");
        break;
    case 3:
    case 6:
    case 8:
    case 9:
    case 10:
    case 14:
    case 17:
        gleich(l, 0, 6, "Einmalzahlung");
        l.setzen(7, "Einmalzahlung lt. Eingabe");
        break;
    case 11:
        if (jahr >= 2009) {
            gleich(l, 0, 6, "Sonderzahlung in Besold. integr.");
            l.setzen(7, "Sonderzahlung lt. Eingabe");
        } else {
            l.texte(0, {"Landesanteil Besoldung (0 Kinder)", "Landesanteil Besoldung (1 Kind)"});
            for (int n = 2; n <= 6; ++n)
                l.setzen(n, "Landesanteil Besoldung (" + std::to_string(n) + " Kinder)");
            l.setzen(7, "Landesanteil Besoldung lt. Eingabe");
        }
        break;
    case 7:
        // Hessen pays its Sonderzahlung with every month (§§ 2, 5 and 6 HSZG: the Grundbetrag of 5 %
        // and the Sonderbetrag of 2,13 € for each child); it has no vacation pay.
        l.texte(0, {"Monatl. Sonderzahlung (0 Kinder)", "Monatl. Sonderzahlung (1 Kind)"});
        for (int n = 2; n <= 6; ++n)
            l.setzen(n, "Monatl. Sonderzahlung (" + std::to_string(n) + " Kinder)");
        l.setzen(7, "Monatl. Sonderzahlung lt. Eingabe");
        break;
    case 15:
        l.setzen(0, "Einmalzahlung " + std::to_string(jahr));
        gleich(l, 1, 6, "nicht belegt");
        l.setzen(7, "Einmalzahlung lt. Eingabe");
        break;
    default:
        l.satzbereich(k, 5983, 5990);
        break;
    }
}

void zuwendungbeamte(Optionsliste& l, int land, int jahr, const Jahresdateien::Datei& k) {
    if (land == 11 || (land == 10 && jahr >= 2017)) {
        gleich(l, 0, 6, "Sonderzahlung in Besold. integr.");
        l.setzen(7, "Sonderzahlung lt. Eingabe");
        return;
    }
    l.satzbereich(k, 5991, 5998);
    if (land == 7 && jahr == 2011) gleich(l, 0, 6, "Jährliche Sonderzahlung");
}

} // namespace

void sonderzahlungstextesetzen(Auswahllisten& listen, const Monatsrechnung& r, int jahr,
                               const Jahresdateien::Datei& k) {
    const int dv = r.zeilenauswahl[4];
    const int land = r.zeilenauswahl[2];
    Optionsliste& urlaub = listen[17];
    Optionsliste& zuwendung = listen[18];
    if (dv < 8) {
        urlaubsgeldbeamte(urlaub, land, jahr, k);
        zuwendungbeamte(zuwendung, land, jahr, k);
    } else if (dv == 22) {
        urlaub.texte(0, {"Tarifliche Einmalzahlung", "Einmalzahlung lt. Eingabe"});
        zuwendung.texte(0, {"Jahressonderzahlung", "Jahressonderzahlung lt. Eingabe"});
    } else if (zwischen(dv, 10, 27)) {
        urlaub.texte(
            0, {"Tarifliche Einmalzahlung", "Einmalzahlung lt. Eingabe", "40 Euro Einmalzahlung im April"});
        gleich(zuwendung, 0, 6, "Jahressonderzahlung");
        zuwendung.setzen(7, "Jahressonderzahlung lt. Eingabe");
    }
}

void leistungszulagenlistefüllen(Optionsliste& l, const Monatsrechnung& r, const Jahresdateien::Datei& k) {
    const int dv = r.zeilenauswahl[4];
    if (dv == 5 || dv == 25) {
        l.texte(0, {"Leistungszulage lt. Eingabe", "Keine Leistungsstufe"});
        l.nummeriert(2, "Leistungsstufe ", 1, 4);
    } else if (zwischen(dv, 10, 24)) {
        l.texte(0, {"Leistungszulage lt. Eingabe", "Leistungszulage Besitzstand dyn.",
                    "Leistungszulage Besitzstand fix", "Leistungszulage auslaufend",
                    "Teilzeitkürzung Vh.zuschlag zurück"});
        l.texte(6, {"% Leistungszulage aus Stufe 2", "% Leistungszulage aus \"W\"-Zeilen",
                    "% Leist.Zulage aus Grundentgelt(8)", "% Leist.Zul. aus Grundentgelt(8+9)",
                    "% Grundentgelt u. KiZuschl.(8,10)", "% Grundentgelt u. KiZuschl.(8-10)"});
        if (dv == 10 || zwischen(dv, 12, 16)) l.setzen(5, "Garantiebetrag § 17 Abs. 4 TVöD");
        if (dv == 11 || dv == 17 || dv == 19) l.setzen(5, "Garantiebetrag § 17 Abs. 4 TV-L");
    } else if (zwischen(dv, 0, 4) || istein(dv, {8, 9, 26, 27})) {
        l.satzbereich(k, 4154, 4164);
        l.setzen(11, listeneintrag(k, 4153));
        if (zwischen(dv, 0, 4))
            l.texte(8, {"8 % Absenkung Grundgehalt (Zeile 8)", "4 % Absenkung Grundgehalt (Zeile 8)",
                        "8 % Absenkung der Zeile 8 und 9", "4 % Absenkung der Zeile 8 und 9",
                        "Ballungsraumzulage", "% Grundgehalt als Leist.Bezug",
                        "% Grundgehalt(8) u.Zulagen(13-15)"});
    }
}

} // namespace verdanto

#include "tariffs/stellenzulagenliste.h"

#include "basis/textfeld.h"
#include "tariffs/textkatalog.h"

namespace verdanto {

namespace {

// The official allowances of the civil servants, entries 54 to 71 of the allowance list.
constexpr std::array<const char*, 18> amtszulagen{"A4 Fn2 (JHptWachtmstr.)",
                                                  "A5 Fn1 (1.JHptWachtmstr.)",
                                                  "A6 Fn2 (im JWachtmstrDienst)",
                                                  "A6 Fn3 (ltd.Funkt.im JWachtmstD.)",
                                                  "A9 Fn1 (herausgeh.Funkt. im m.D.)",
                                                  "A13 Fn1 (Amtsanwalt, Herausheb.)",
                                                  "A13 Fn2 (Rechtspfleger, Heraush.)",
                                                  "A13 Fn3 (techn.Dienst, Heraush.)",
                                                  "A13 Fn5 (Kon-/Rektor, Herausheb.)",
                                                  "A14 Fn1 (Kon-/Rektor, Heraush.)",
                                                  "A14 Fn2 (Konrektor, Herausheb.)",
                                                  "A15 Fn3 (Schuldir., Herausheb.)",
                                                  "A16 Fn2 (Ltd.Direktor)",
                                                  "R2 Fn 3,4,5,7,8 (Leit.Funktion)",
                                                  "R3 Fn 3,4 (Leitungsfunktion)",
                                                  "C2 Fn 1 (Oberarzt Uni-Klinik)",
                                                  "70",
                                                  "71"};

std::string eintrag(std::string_view text) {
    return zeichenkuerzen(text, listentextlänge);
}

// Entries erster.. of the list from the catalogue records ab..
void auskatalog(Stellenzulagenliste& liste, int erster, int anzahl, int ab,
                const Jahresdateien::Datei& katalog) {
    for (int k = 0; k < anzahl; ++k)
        liste[static_cast<std::size_t>(erster + k)] = listeneintrag(katalog, ab + k);
}

void setzen(Stellenzulagenliste& liste, std::initializer_list<const char*> texte) {
    std::size_t i = 0;
    for (const char* text : texte)
        liste[i++] = eintrag(text);
}

void bereich3und17(Stellenzulagenliste& liste, int g, int m, int jahr) {
    const bool ab2011 = jahr >= 2011;
    const bool abmärz2012 = jahr > 2012 || (jahr == 2012 && m >= 2);
    if (ab2011) {
        setzen(liste, {"Allg.Stellenzul. (in Zeile 8 enth.)", "Mehrbetrag (wg.bish.Leistungsstufe)",
                       "Ergänzung des Grundgehalts lt. Eing."});
        if (abmärz2012 && (g == 5 || g == 6)) liste[0] = eintrag("Erhöhung im mittl.Dienst");
        if (abmärz2012 && (g == 11 || g == 12)) liste[0] = eintrag("Erhöhung im geh.Dienst");
    }
    liste[3] = eintrag("Keine Allgemeine Stellenzulage");
}

} // namespace

std::string listeneintrag(const Jahresdateien::Datei& katalog, std::int64_t nummer) {
    return eintrag(texteintrag(katalog, nummer));
}

void stellenzulagenlistefüllen(Stellenzulagenliste& liste, const std::array<std::int16_t, 56>& z, int jahr,
                               const Jahresdateien::Datei& katalog) {
    const int bereich = z[2];
    const int r = z[4];
    const int g = z[5];
    const int s = z[7];
    const int m = z[20];

    if (r >= 10 && r <= 24) {
        setzen(liste,
               {"Individuelle Erhöh. d. Entgeltstufe", "Individuelle Endstufenerhöhung",
                "Erhöhung der Entgeltstufe lt. Eing.", "Strukturausgleich", "Strukturausgleich lt. Eingabe",
                r == 11 ? "§ 17,4 TV-L soweit nicht in Zeile 8" : "§ 17,4 TVöD soweit nicht in Zeile 8",
                "Fixe Entgeltstufenerhöh.lt.Eing."});
    } else if (r == 1 || r == 2 || r == 3 || r == 5) {
        auskatalog(liste, 0, 3, textnummer::stellenzulagen, katalog);
        liste[3] = eintrag("Keine Allgemeine Stellenzulage");
    } else if (r == 0 || r == 4) {
        const bool ab2011 = jahr >= 2011;
        if (bereich == 2 || (bereich >= 4 && bereich <= 9) || (bereich >= 11 && bereich <= 16) ||
            ((bereich == 10 || bereich == 0 || bereich == 1) && !ab2011)) {
            auskatalog(liste, 0, 3, textnummer::stellenzulagen, katalog);
        } else if (bereich == 10) {
            setzen(liste, {"Strukturzulage", "Strukturzulage", "Strukturzulage lt. Eingabe",
                           "Keine Strukturzulage"});
        } else if (bereich == 0 || bereich == 1) {
            setzen(liste, {"Strukturzulage", "Strukturzulage A5 Pol.Vollz.D", "Strukturzulage lt. Eingabe",
                           "Keine Strukturzulage"});
        } else if (bereich == 3 || bereich == 17) {
            bereich3und17(liste, g, m, jahr);
        }
    } else if (r == 25) {
        setzen(liste, {"Allgemeine Stellenzulage", "Strukturzulage", "Individ. Erhöhung der Entgeltstufe"});
    } else if (r == 26) {
        if (g == 0 && (s == 0 || s == 1 || s == 4)) {
            auskatalog(liste, 0, 2, textnummer::sonderstellenzulagen + 3, katalog);
        } else if (g == 0 && s == 3) {
            auskatalog(liste, 0, 3, textnummer::sonderstellenzulagen, katalog);
        } else if (g == 1) {
            liste[0].clear();
        }
    }
}

void amtszulagennamensetzen(Zulagenliste& liste) {
    for (std::size_t k = 0; k < amtszulagen.size(); ++k)
        liste[54 + k] = eintrag(amtszulagen[k]);
}

} // namespace verdanto

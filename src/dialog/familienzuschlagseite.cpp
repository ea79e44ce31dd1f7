#include "dialog/familienzuschlagseite.h"

#include "dialog/erlaeuterungsseite.h"
#include "tariffs/tarifdateien.h"

#include <cmath>

namespace verdanto {

namespace {

constexpr int grundbetrag = 15;
constexpr int verheiratetenzuschlag = 16;
constexpr int erstekindspalte = 17; // amounts for 1..6 children in columns 17..22

std::int32_t spalte(const Tarifzeilenwerte& zeile, int s) {
    return tarifspalte(zeile, s);
}

// The amount for k children (0 for none).
std::int64_t kinderbetrag(const Tarifzeilenwerte& zeile, int k) {
    return k <= 0 ? 0 : spalte(zeile, erstekindspalte + k - 1);
}

bool hatkinderbeträge(const Tarifzeilenwerte& zeile) {
    for (int k = 1; k <= 6; ++k)
        if (kinderbetrag(zeile, k) != 0) return true;
    return false;
}

// The rows that make up the case's allowance, by the stage of line 8.
void gelbmarkieren(Familienzuschlagbild& b, int stufe, int verheiratetenanteil) {
    const auto gelb = [&b](int zeile) { b.zeilen[static_cast<std::size_t>(zeile)].gelb = true; };
    if (stufe == 0) {
        gelb(1);
    } else if (stufe >= 1 && stufe <= 7) {
        gelb(1);
        gelb(2);
        if (verheiratetenanteil == 0) gelb(3);
        if (stufe >= 2) gelb(stufe + 2); // the row of stufe - 1 children
    } else if (stufe >= 8 && stufe <= 13) {
        gelb(1);
        gelb(stufe - 4); // the row of stufe - 7 children
    }
}

} // namespace

std::string familienzuschlagbetrag(std::int64_t cent) {
    // A difference of damaged rows can leave the 32-bit range: the box amount is held inside it.
    std::string text = kastenbetrag(cent, 0);
    // The formatter's last place is the sign: blank for 0 and above, kept for a negative amount.
    if (cent >= 0) text.pop_back();
    return text;
}

Familienzuschlagbild familienzuschlagbilden(const Familienzuschlagfall& f) {
    Familienzuschlagbild b;
    const char* beschriftungen[] = {"",
                                    "Grundbetrag",
                                    "1/2 Verh.Zuschl. für sich",
                                    "1/2 Verh.Zuschl. f. Eheg.",
                                    "Zuschlag für 1 Kind",
                                    "Zuschlag für 2 Kinder",
                                    "Zuschlag für 3 Kinder",
                                    "Zuschlag für 4 Kinder",
                                    "Zuschlag für 5 Kinder",
                                    "Zuschlag für 6 Kinder",
                                    "Summe der gelben Felder",
                                    "",
                                    "darin sind folgende Erhöhungsbeträge enthalten:",
                                    "für das 1. Kind",
                                    "für das 2. Kind",
                                    "für das 3. Kind",
                                    "für das 4. Kind",
                                    "für das 5. Kind",
                                    "für das 6. Kind"};
    for (std::size_t i = 1; i < b.zeilen.size(); ++i)
        b.zeilen[i].beschriftung = beschriftungen[i];
    const auto betrag = [&b](int zeile, std::int64_t cent) {
        b.zeilen[static_cast<std::size_t>(zeile)].betrag = familienzuschlagbetrag(cent);
    };
    betrag(1, spalte(f.fall, grundbetrag));
    // Half the married supplement, to the nearest cent, a half cent to the even one.
    const auto hälfte =
        static_cast<std::int64_t>(std::nearbyint(spalte(f.fall, verheiratetenzuschlag) / 2.0));
    betrag(2, hälfte);
    betrag(3, hälfte);
    for (int k = 1; k <= 6; ++k)
        betrag(k + 3, kinderbetrag(f.fall, k));
    betrag(10, f.zeile8);
    b.zeilen[10].fett = true;
    b.zeilen[11].betragsichtbar = false;
    b.zeilen[12].betragsichtbar = false;
    // Row 12 + k: the increase the case's row holds for the k-th child over the general amounts, each
    // child its own difference. Without general child amounts there is nothing to compare with.
    if (hatkinderbeträge(f.referenz)) {
        for (int k = 1; k <= 6; ++k) {
            const std::int64_t fallschritt = kinderbetrag(f.fall, k) - kinderbetrag(f.fall, k - 1);
            const std::int64_t referenzschritt =
                kinderbetrag(f.referenz, k) - kinderbetrag(f.referenz, k - 1);
            betrag(12 + k, fallschritt - referenzschritt);
        }
    }
    gelbmarkieren(b, f.stufe, f.verheiratetenanteil);
    b.hilfepfad = f.dienstverhältnis <= 9 ? "20225" : "20360";
    return b;
}

Familienzuschlagfall familienzuschlagfallholen(const Programmzustand& z, const Monatsstand& stand) {
    Familienzuschlagfall f;
    const auto& w = z.rechnung.zeilenauswahl;
    f.verheiratetenanteil = w[3];
    f.dienstverhältnis = w[4];
    f.stufe = w[8];
    f.zeile8 = z.rechnung.zeilenwerte[8];
    const Tarifjahr jahr(z.dateien.tarifdateien);
    const int monat = stand.tarif.tarifmonat();
    f.referenz = jahr.zeile(monat, familienzuschlagreferenzzeile);
    f.fall = jahr.zeile(monat, stand.tarif.tarifzeilennummer);
    return f;
}

} // namespace verdanto

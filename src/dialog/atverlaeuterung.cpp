#include "dialog/atverlaeuterung.h"

#include "basis/zahlformat.h"
#include "basis/zahlrunden.h"
#include "basis/zahltext.h"
#include "calc/betragsformat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace verdanto {

namespace {

constexpr int zeilenbis2018 = 34;
constexpr int zeilenab2019 = 35;
constexpr int aufwandskopf = 25;

std::int32_t e(const Atverläuterungsdaten& d, int i) {
    return d.werte.at(static_cast<std::size_t>(i));
}

// The tax-free amount the levy run used, in euros: the year's share of the West pension ceiling,
// twelve times for the annual model.
double steuerfreieuro(const Atverläuterungsdaten& d) {
    const double cent = d.kasse.steuermodell != 0
                            ? static_cast<double>(zvksteuerfreijahr(d.bbgrvwest, d.arbeitsjahr))
                            : zvksteuerfreimonat(d.bbgrvwest, d.arbeitsjahr);
    return cent / 100;
}

std::string zeile14(const Atverläuterungsdaten& d) {
    if (d.zeilenwert29 > d.zeilenwert22 || d.zeile33wahl == zweitbeschäftigungswahl)
        return "14. Steuerfreibetrag nur im 1. Arb.Verhält.";
    return "14. Str.frei " + zahlformatieren(steuerfreieuro(d), "###0.00") + " - §3Entg.Umw(" +
           zahlformatieren(static_cast<double>(e(d, 10)) / 100, "###0.00") + ")";
}

std::string zeile31(const Atverläuterungsdaten& d) {
    switch (d.zeile41wahl) {
    case 401:
    case 402:
        return "31. 0,00 % v.Nr.10 AN-Anteil";
    case zvkhamburgbeitrag: {
        // The text names the Hamburg rate of the month, whichever state the case is in.
        const int satz = rgbeitragsatzermitteln(zvkhamburgland, d.arbeitsjahr, d.monatsindex, true);
        return "31. " + zahlformatieren(static_cast<double>(satz) / 100, "0.00") + " % RG-Beitrag Hamburg";
    }
    default:
        return "31. " + allgemeintext(static_cast<double>(d.zeile41wahl) / 100) + " % v.Nr.10 AN-Anteil";
    }
}

std::array<std::string, zeilenab2019> zeilentexte(const Atverläuterungsdaten& d) {
    const std::string ag = allgemeintext(d.kasse.aganteil);
    return {
        atvtitel,
        "1. BRUTTOGEHALT",
        "2. - davon umlagefreie",
        "3. - umlagefr.Anteil i.d.Zuwendung",
        "4. + umlagepflichtige Sachbezüge",
        "5. + umlagepflichtige Geldleistungen",
        "6. - umlagefreie Beträge",
        "7. = Summe",
        "8. Umlagebemessungsgrenze",
        "9. Umlagepflichtiges Entgelt",
        "10. * 1,8 bei ATZ vereinb.ab 1.1.03",
        "11. Umlage des AG aus Nr.10 (" + ag + " %)",
        "12. zusätzl.beitragspfl.",
        ".     ergibt Zusatzumlage (" + std::to_string(d.zusatzumlagesatz) + " %)",
        "13. Gesamtumlage (Nr. 11 + 12)",
        zeile14(d),
        "15. Rest zu versteuern ( Nr. 13 - 14)",
        "16. lt.ATV versteuert AG pauschal",
        "17. Rest zu versteuern durch AN",
        "18. AN verbeitragt voll Nr.13 - Nr.19",
        "19. Ermäß.Verbeitr.Nr14+Nr16, max.100",
        "20. entspricht Entgelt bei " + ag + " % Umlagesatz",
        "21. davon sind 2,5 zu verbeitragen",
        "22. - Freibetrag",
        d.zeile33wahl == zweitbeschäftigungswahl ? "23. Insgesamt zu verbeitragen (18+29)"
                                                 : "23. Insgesamt zu verbeitragen (18+21-22)",
        "A U F W E N D U N G E N  des  A G",
        "24. Umlage lt. Nr. 13",
        "25. 20 % Lohnsteuer aus Nr. 16",
        "26. 5,5 % Soli-Zuschlag aus Nr. 25",
        "27. " + allgemeintext(d.kirchensteuersatz) + " % Kirchensteuer aus Nr. 25",
        "28. " + allgemeintext(d.kasse.sanierungsgeld) + " % Sanierungszusch.aus Nr.9",
        "29. " + allgemeintext(d.kasse.kapitalsatz - d.kasse.kapitalan) + " % Kapitalbeitrag des AG",
        "30. S U M M E  AG-AUFWAND",
        zeile31(d),
        "32. " + zahlformatieren(2 * d.zusatzbeitragsatz, "#0.00") + " % /2 Zusatzbeitrag KV AG",
    };
}

// The part of the levy base above the threshold of the additional levy, whole cents, at least 0.
std::int64_t zusatzpflichtig(const Atverläuterungsdaten& d) {
    const double über = static_cast<double>(e(d, 7)) - static_cast<double>(d.zusatzumlageschwelle);
    return std::max<std::int64_t>(static_cast<std::int64_t>(rundenhalbgerade(über)), 0);
}

std::array<std::optional<std::int64_t>, zeilenab2019> beträge(const Atverläuterungsdaten& d) {
    // The amount box of row r shows element elemente[r] of the levy run.
    constexpr std::array<int, 33> elemente{-1, 1,  2,  29, 3,  4,  31, 5,  6,  28, 7,  8,  -1, 11, 12, 0, 13,
                                           14, 15, 16, 19, 20, 26, 27, 18, -1, 21, 22, 24, 23, -1, -1, 25};
    std::array<std::optional<std::int64_t>, zeilenab2019> b{};
    for (std::size_t r = 0; r < elemente.size(); ++r)
        if (elemente[r] >= 0) b[r] = e(d, elemente[r]);
    b[12] = zusatzpflichtig(d);
    b[30] = d.sanierungsgeld;
    b[31] = d.kapitalbeitrag;
    b[33] = -static_cast<std::int64_t>(d.anbeitrag);
    b[34] = -static_cast<std::int64_t>(d.kvzusatzanteil);
    return b;
}

} // namespace

Atverläuterungsdaten atverläuterungsdaten(const Programmzustand& zustand, const Monatsstand& stand) {
    const Monatsrechnung& m = zustand.rechnung;
    Atverläuterungsdaten d;
    d.werte = stand.zvkrechenwerte;
    d.kasse = stand.zvkkasse;
    d.kirchensteuersatz = stand.zvkbericht.kirchensteuersatz;
    d.zusatzumlagesatz = stand.zvkbericht.zusatzumlagesatz;
    d.zusatzumlageschwelle = stand.zvkbericht.zusatzumlageschwelle;
    d.zusatzbeitragsatz = stand.zusatzbeitragsatz;
    d.bbgrvwest = zustand.parameter.bbgrv[0];
    d.arbeitsjahr = zustand.stand.arbeitsjahr;
    d.monatsindex = m.zeilenauswahl[20];
    d.zeile33wahl = m.zeilenauswahl[33];
    d.zeile41wahl = m.zeilenauswahl[41];
    d.kapitalbeitrag = m.zeilenwerte[5];
    d.zeilenwert22 = m.zeilenwerte[22];
    d.zeilenwert29 = m.zeilenwerte[29];
    d.anbeitrag = m.zeilenwerte[41];
    d.sanierungsgeld = m.monatsrechenwerte[25];
    d.kvzusatzanteil = m.monatsrechenwerte[26];
    return d;
}

Erläuterungsseite atverläuterung(const Atverläuterungsdaten& d) {
    const int zeilen = d.arbeitsjahr >= 2019 ? zeilenab2019 : zeilenbis2018;
    const auto texte = zeilentexte(d);
    const auto b = beträge(d);
    Erläuterungsseite seite;
    for (int r = 0; r < zeilen; ++r) {
        const auto i = static_cast<std::size_t>(r);
        Erläuterungszeile z;
        z.text = texte[i];
        if (r == aufwandskopf)
            z.betrag = std::string();
        else if (b[i])
            z.betrag = kastenbetrag(*b[i], 0);
        z.fett = r == 0 || r == aufwandskopf;
        seite.zeilen.push_back(std::move(z));
    }
    return seite;
}

} // namespace verdanto

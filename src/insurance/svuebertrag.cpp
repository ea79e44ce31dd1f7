/*
 * Writes a decided column into the month's line options and then sends nine lines through the line
 * input as one operation. svübertragausführen drives it: it copies the month, stores the sheet,
 * calls svübertragen and feeds the lines in. The copy must precede any change, because
 * svabgewiesenezeile restores a refused line from it and a failure restores the whole month.
 */
#include "insurance/svuebertrag.h"

#include "casefiles/monatsrechnung.h"
#include "casefiles/jahresdateien.h"
#include "deductions/steuermerkmale.h"
#include "insurance/svdatei.h"
#include "lines/bildschirmtabellen.h"

#include <array>

namespace verdanto {

namespace {

// The lines whose options the change record keeps for the carry-forward, at indexes 1 to 7.
constexpr std::array<int, 8> vorgabezeilen{0, 33, 35, 36, 37, 38, 39, 40};

} // namespace

bool svübertragen(Monatsrechnung& r, const Svvorschlag& e, int spalte) {
    auto& wahl = r.zeilenauswahl;
    auto& vorgaben = r.änderung.zeilenvorgaben;
    wahl[33] = e.zelle(spalte, 36);
    steuerklasseaufteilen(r);
    const bool pauschal = wahl[33] > 52;
    wahl[35] = pauschal ? 3 : 0;
    wahl[36] = pauschal ? 8 : 0;
    wahl[37] = e.zelle(spalte, 37);
    kvsatzaufteilen(r);
    for (int zeile = 38; zeile <= 40; ++zeile)
        wahl[static_cast<std::size_t>(zeile)] = e.zelle(spalte, zeile);
    // Index 0 belongs to no line, hence the fixed 0 and the loop from 1. The loop runs last so
    // that it records the options just set.
    vorgaben[0] = 0;
    for (std::size_t i = 1; i < vorgabezeilen.size(); ++i)
        vorgaben[i] = wahl[static_cast<std::size_t>(vorgabezeilen[i])];
    return !pauschal;
}

void svabgewiesenezeile(Monatsrechnung& r, const Monatsrechnung& vorher, int zeile) {
    const auto zurück = [&](int k) {
        const auto i = static_cast<std::size_t>(k);
        r.zeilenauswahl[i] = vorher.zeilenauswahl[i];
    };
    zurück(zeile);
    for (std::size_t i = 1; i < vorgabezeilen.size(); ++i)
        if (vorgabezeilen[i] == zeile)
            r.änderung.zeilenvorgaben[i] = r.zeilenauswahl[static_cast<std::size_t>(zeile)];
    if (zeile == 33) {
        zurück(50);
        zurück(51);
    } else if (zeile == 37) {
        zurück(52);
        zurück(53);
    }
}

void svübertragausführen(Zeileneingabe& eingabe, const Svzeileneingabe& zeileneingabe,
                         const Svvorschlag& ergebnis, int spalte, const Sozialversicherungssatz& blatt) {
    Monatslauf& lauf = eingabe.lauf;
    Monatsrechnung& r = lauf.rechnung();
    Programmzustand& z = lauf.zustand;
    const Monatsrechnung vorher = r;
    try {
        // Declared inside the try block, so on an exception it is destroyed before the handler
        // puts the month back.
        const Jahresvorgang vorgang(z.dateien,
                                    fallvorgangsname("Die Übernahme des Sozialversicherungsstatus", z.stand));
        Satzdatei datei = svdateiöffnen(z.stand.userpfad(), z.stand.arbeitsjahr);
        datei.journalsetzen(z.dateien.journal.get());
        datei.schreiben(static_cast<std::uint64_t>(z.stand.fallnummer), satzbilden(blatt));
        if (svübertragen(r, ergebnis, spalte))
            kirchensteuersatzholen(r, lauf.parameter(), lauf.stand.schalter.atzrechenschritt,
                                   lauf.stand.merkmale);
        // The option is read anew on each pass, so it reflects what earlier inputs left in the
        // month. A refusal restores that line and the loop goes on with the next.
        for (const int zeile : svübertragszeilen) {
            const int option = r.zeilenauswahl[static_cast<std::size_t>(zeile)];
            if (zeileneingabe(eingabe, zeile, option) == Eingabeende::abgewiesen)
                svabgewiesenezeile(r, vorher, zeile);
        }
    } catch (...) {
        // Every record went back: so does the month shown.
        r = vorher;
        throw;
    }
}

bool svmehrfachzone(const Monatsrechnung& r) {
    const auto& w = r.zeilenauswahl;
    return w[37] == 129 || w[38] == 8 || w[39] == 9 || w[39] == 10 || w[40] == 4;
}

} // namespace verdanto

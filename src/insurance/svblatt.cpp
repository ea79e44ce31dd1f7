/*
 * Moves a social-insurance sheet between the case's record and the form the window works on. A
 * fresh record comes from svsatzvorgeben(); svreinholen() brings options, ticks and months into
 * range on the way in, and SVSpeichern() lays the sheet back over an existing record. Money is a
 * raw count of ten-thousandths of a euro in the record and a Waehrung in the sheet, converted by
 * roh() and vonroh().
 */
#include "insurance/svblatt.h"

#include <algorithm>

namespace verdanto {

namespace {

std::int16_t option(std::int16_t wert, int höchste) {
    return wert >= 0 && wert <= höchste ? wert : std::int16_t{0};
}

// Any value but 0 becomes -1, so a stored 1 reads as -1. Svlauf::minijob() compares rvverzicht
// with exactly -1 and would miss a tick held as another number.
std::int16_t haken(std::int16_t wert) {
    return wert != 0 ? std::int16_t{-1} : std::int16_t{0};
}

} // namespace

Waehrung svmonatebegrenzen(Waehrung monate) {
    return std::clamp(monate, Waehrung{}, Waehrung::vonganz(12));
}

bool svsatzbelegt(std::span<const std::uint8_t> bytes) {
    // An empty span counts as unoccupied too, since any_of finds nothing in it.
    return std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b != 0; });
}

Sozialversicherungssatz svsatzvorgeben(int bundesland, std::string_view fallname) {
    Sozialversicherungssatz satz;
    satz.arbeitgeber.fill("Arbeitgeber");
    // Amounts go in raw: 1,000 € is stored as 10,000,000.
    satz.hauptentgelt = Waehrung::vonganz(1000).roh();
    satz.monatslohn = {Waehrung::vonganz(380).roh(), 0};
    satz.monate = {12, 12};
    satz.urlaubsgeld = {Waehrung::vonganz(40).roh(), 0};
    satz.weihnachtsgeld = {Waehrung::vonganz(200).roh(), 0};
    satz.übertragsspalte = svspalte::keine;
    satz.reserve294 = {43, 7, 5, 5, 5, 0, static_cast<std::int16_t>(bundesland == 13 ? 1 : 0)};
    satz.reserve308.fill(1);
    satz.svfallname = std::string(fallname);
    return satz;
}

Svblatt svreinholen(const Sozialversicherungssatz& satz) {
    Svblatt b;
    b.arbeitgeber = satz.arbeitgeber;
    b.hauptart = option(satz.hauptart, 12);
    b.hauptkv = option(satz.hauptkv, 3);
    b.schülerart = option(satz.schülerart, 3);
    b.mehrals20stunden = haken(satz.mehrals20stunden);
    b.vollerrvbeitrag = haken(satz.vollerrvbeitrag);
    b.hauptentgelt = Waehrung::vonroh(satz.hauptentgelt);
    b.kurzfristart = option(satz.kurzfristart, 2);
    for (std::size_t k = 0; k < 3; ++k)
        b.kurzmerkmale[k] = haken(satz.kurzmerkmale[k]);
    b.minikv = option(satz.minikv, 3);
    b.rvverzicht = haken(satz.rvverzicht);
    for (std::size_t i = 0; i < 2; ++i) {
        b.privathaushalt[i] = haken(satz.privathaushalt[i]);
        b.monatslohn[i] = Waehrung::vonroh(satz.monatslohn[i]);
        b.monate[i] = svmonatebegrenzen(Waehrung::vonganz(satz.monate[i]));
        b.urlaubsgeld[i] = Waehrung::vonroh(satz.urlaubsgeld[i]);
        b.weihnachtsgeld[i] = Waehrung::vonroh(satz.weihnachtsgeld[i]);
    }
    b.übertragsspalte = satz.übertragsspalte;
    return b;
}

// `satz` must come in holding the case's present record, because the blocks not assigned here go
// back to the file with whatever it contains.
void SVSpeichern(const Svblatt& b, const Svvorschlag& ergebnis, Sozialversicherungssatz& satz) {
    for (std::size_t i = 0; i < 4; ++i) {
        satz.arbeitgeber[i] = b.arbeitgeber[i];
        satz.arbeitgeberlang[i] = b.arbeitgeber[i];
    }
    satz.hauptart = b.hauptart;
    satz.hauptkv = b.hauptkv;
    satz.schülerart = b.schülerart;
    satz.mehrals20stunden = b.mehrals20stunden;
    satz.vollerrvbeitrag = b.vollerrvbeitrag;
    satz.hauptentgelt = b.hauptentgelt.roh();
    satz.kurzfristart = b.kurzfristart;
    satz.reserve160 = 0;
    satz.kurzmerkmale = b.kurzmerkmale;
    satz.minikv = b.minikv;
    satz.rvverzicht = b.rvverzicht;
    satz.reserve176 = {};
    for (std::size_t i = 0; i < 2; ++i) {
        satz.privathaushalt[i] = b.privathaushalt[i];
        satz.monatslohn[i] = b.monatslohn[i].roh();
        // Limited before rounding, so the whole number lies within 0..12 and fits the 16-bit
        // field.
        satz.monate[i] = svmonatebegrenzen(b.monate[i]).cint();
        satz.urlaubsgeld[i] = b.urlaubsgeld[i].roh();
        satz.weihnachtsgeld[i] = b.weihnachtsgeld[i].roh();
    }
    for (int zeile = 37; zeile <= 40; ++zeile) {
        for (int spalte = 0; spalte < 4; ++spalte)
            satz.svergebnis[static_cast<std::size_t>(spalte + 4 * (zeile - 37))] =
                ergebnis.zelle(spalte, zeile);
    }
    satz.übertragsspalte = b.übertragsspalte;
}

} // namespace verdanto

/*
 * Applies one field text to the month and master record and words the refusals that result.
 * importfeldanwenden picks a handler by the field's kind, and codes are dispatched once more by
 * the field's rule. Handlers write straight into the records and append refusals to a shared list,
 * which the two text functions later turn into messages. Several rules read what earlier fields
 * stored: the start month, the relation in option 4, the group in option 5 and the step date.
 * Those fields must therefore be applied before the ones that depend on them.
 */
#include "interchange/importregel.h"

#include "basis/cp1252.h"
#include "calc/stufe.h"
#include "calc/stufenanzahl.h"
#include "interchange/importfeldzahl.h"

#include <algorithm>
#include <limits>

namespace verdanto {

namespace {

using Ablehnungen = std::vector<Importablehnung>;

// The reader of the other system writes decimal commas; only the name keeps its commas.
std::string zahlentext(std::string_view text) {
    // There are no thousands separators: "1.234,56" becomes "1.234.56", which ends at the second
    // point. An amount is then refused, while a code reads as 1.
    std::string t(text);
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

std::string anzeige(std::string_view bytes) {
    return cp1252nachutf8(bytes);
}

// Hands out a reference, so callers change the record itself.
std::int16_t& auswahl(Monatssatz& m, int zeile) {
    return m.auswahlelement(zeile);
}

// A code as its rounded number, compared before narrowing to 16 bits. Refused: no number at all, a
// value below 0, above `grenze` (when there is one) or beyond 64 bits; the code is then 0.
struct Kennzahlprüfung {
    std::int16_t wert = 0;
    bool abgelehnt = false;
    std::string gezeigt;
};

Kennzahlprüfung kennzahlprüfen(std::string_view text, int grenze) {
    const Feldzahl zahl = feldzahllesen(zahlentext(text));
    const auto ganz = feldzahlganz(zahl);
    Kennzahlprüfung p;
    if (!zahl.gefunden || !ganz) {
        p.abgelehnt = true;
        // Without a number the line shows the raw text; a number too long for 64 bits is shown
        // digit by digit, since there is no rounded value to print.
        p.gezeigt = anzeige(zahl.gefunden ? feldzahltext(zahl) : std::string(text));
        return p;
    }
    p.gezeigt = std::to_string(*ganz);
    // Without a limit the 16-bit maximum still applies, so the cast below cannot wrap. Rounding
    // comes first: with limit 16, "16,5" becomes 16 and passes, while "17,5" is refused and shown
    // as 18.
    const std::int64_t obergrenze = grenze == ohnegrenze ? std::numeric_limits<std::int16_t>::max() : grenze;
    if (*ganz < 0 || *ganz > obergrenze) {
        p.abgelehnt = true;
        return p;
    }
    p.wert = static_cast<std::int16_t>(*ganz);
    return p;
}

void kennzahlsetzen(const Importfeld& f, int nr, std::string_view text, int grenze, Monatssatz& m,
                    Ablehnungen& ab) {
    const Kennzahlprüfung p = kennzahlprüfen(text, grenze);
    // A refused code overwrites the earlier option with 0 instead of leaving it.
    auswahl(m, f.index) = p.wert;
    if (p.abgelehnt) ab.push_back({nr, p.gezeigt, Korrekturart::aufnull});
}

void gruppesetzen(const Importlayout& l, const Importfeld& f, int nr, std::string_view text, Monatssatz& m,
                  Ablehnungen& ab) {
    // Relation 2 offers groups 0..3 only; a higher group means relation 3.
    std::int16_t& verhältnis = auswahl(m, 4);
    // Compared before rounding and changed in the record itself, so the limit below is already
    // that of relation 3. The new relation stays even if the group is then refused.
    if (verhältnis == 2 && feldzahlwert(feldzahllesen(zahlentext(text))) > 3) verhältnis = 3;
    // A relation outside the table has no group limit of its own and must not index the array.
    const int grenze = verhältnis >= 0 && verhältnis < static_cast<int>(l.gruppengrenzen.size())
                           ? l.gruppengrenzen[static_cast<std::size_t>(verhältnis)]
                           : ohnegrenze;
    kennzahlsetzen(f, nr, text, grenze, m, ab);
}

// The step is checked against the step count of this record's pay table; unless the layout keeps the
// field's step, a step date of the record ("01.MM.JJJJ") then decides it, as the month calculation would.
void stufesetzen(const Importfeld& f, int nr, std::string_view text, const Importkontext& k, Monatssatz& m,
                 const Stammsatz& s, Ablehnungen& ab) {
    // Land, relation, group, option 6, option 1 and the start month must already be those of this
    // record, or the step is checked against the count of another pay table.
    const int anzahl = stufenanzahlermitteln(auswahl(m, 4), auswahl(m, 2), auswahl(m, 5), auswahl(m, 6),
                                             auswahl(m, 1), k.arbeitsjahr, k.startmonat);
    // Runs before the step date is looked at, because the field's step is the starting state of
    // the determination. A refusal stays in the list even if the date then sets another step.
    kennzahlsetzen(f, nr, text, anzahl, m, ab);
    if (f.regel == Importfeldregel::stufeohnedatum || !m.dienstalterdatum.starts_with("01")) return;

    Stufenfall fall;
    fall.land = auswahl(m, 2);
    fall.zeile3 = auswahl(m, 3);
    fall.dienstverhältnis = auswahl(m, 4);
    fall.gruppe = auswahl(m, 5);
    fall.amtsbezeichnung = auswahl(m, 6);
    fall.monatsindex = k.startmonat;
    fall.arbeitsjahr = k.arbeitsjahr;
    fall.korrektur = m.werte[53];
    fall.soldatenstufen = m.soldatenstufen != 0;
    fall.egokennung = m.egoliste;
    fall.egoschlüssel = m.egoschlüssel;
    fall.merker = Stufenmerker{s.märzstufe, s.märzstufendatum.str()};
    // The state handed in is the record as it stands now, with the step just stored in option 7
    // and the step date used for both date members.
    Stufenergebnis stand;
    stand.datumsart = auswahl(m, 1);
    stand.stufe = auswahl(m, 7);
    stand.stufevorkorrektur = auswahl(m, 55);
    stand.stufendatum = m.dienstalterdatum;
    stand.dienstalterdatum = m.dienstalterdatum;
    stand.egoteile = m.egoteile;
    stand.stufenanzahl = anzahl;
    const Stufenergebnis neu = stufebestimmen(fall, stand);
    // Only the step is taken from the result; the clamp keeps the narrowing to 16 bits from
    // wrapping.
    auswahl(m, 7) = static_cast<std::int16_t>(std::clamp<int>(
        neu.stufe, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

void ortszuschlagsetzen(const Importfeld& f, int nr, std::string_view text, Monatssatz& m, Ablehnungen& ab) {
    kennzahlsetzen(f, nr, text, f.grenze, m, ab);
    // Relations 10..21 know levels 0..9 only: the upper levels are those with the spouse's share.
    std::int16_t& stufe = auswahl(m, f.index);
    const int verhältnis = auswahl(m, 4);
    // Level 9 of relation 12 becomes 3, and level 15 becomes 9, so the result lies in 2..9. A
    // refused level is already 0 and is not shifted.
    if (verhältnis >= 10 && verhältnis <= 21 && stufe >= 8 && stufe <= 15) {
        stufe = static_cast<std::int16_t>(stufe - 6);
        auswahl(m, 3) = 0;
    }
}

// A code of an older numbering: a whole number that the layout's table knows ("6,5" is none) is
// replaced by its current code; then the check of the current numbering follows.
void übersetztsetzen(const Importlayout& l, const Importfeld& f, int nr, std::string_view text, Monatssatz& m,
                     Ablehnungen& ab) {
    const Feldzahl zahl = feldzahllesen(zahlentext(text));
    const auto ganz = zahl.gefunden && zahl.bruch.empty() ? feldzahlganz(zahl) : std::nullopt;
    // Numbers the table does not cover are checked as if they were current codes. When a
    // translated code is refused, the correction line shows the current code, not the one in the
    // file.
    if (!ganz || *ganz < 0 || *ganz >= static_cast<std::int64_t>(l.übersetzung.size()))
        return kennzahlsetzen(f, nr, text, f.grenze, m, ab);
    kennzahlsetzen(f, nr, std::to_string(l.übersetzung[static_cast<std::size_t>(*ganz)]), f.grenze, m, ab);
}

// The insurer's limit is compared before rounding, and the line shows the text as read.
void krankenkassesetzen(const Importfeld& f, int nr, std::string_view text, Monatssatz& m, Ablehnungen& ab) {
    const std::string t = zahlentext(text);
    const Feldzahl zahl = feldzahllesen(t);
    Kennzahlprüfung p = kennzahlprüfen(text, f.grenze);
    // With a limit of 10, "10,4" rounds to 10 and passes the first check, but 10.4 is above the
    // limit and is refused here. The field needs a real limit, since ohnegrenze would refuse every
    // code.
    if (!p.abgelehnt && feldzahlwert(zahl) > f.grenze) p = {0, true, {}};
    auswahl(m, f.index) = p.wert;
    if (p.abgelehnt) ab.push_back({nr, anzeige(t), Korrekturart::aufnull});
}

void kennzahlanwenden(const Importlayout& l, const Importfeld& f, int nr, std::string_view text,
                      const Importkontext& k, Monatssatz& m, const Stammsatz& s, Ablehnungen& ab) {
    switch (f.regel) {
    case Importfeldregel::gruppe:
        return gruppesetzen(l, f, nr, text, m, ab);
    case Importfeldregel::stufe:
    case Importfeldregel::stufeohnedatum:
        return stufesetzen(f, nr, text, k, m, s, ab);
    case Importfeldregel::übersetzung:
        return übersetztsetzen(l, f, nr, text, m, ab);
    case Importfeldregel::ortszuschlag:
        return ortszuschlagsetzen(f, nr, text, m, ab);
    case Importfeldregel::krankenkasse:
        return krankenkassesetzen(f, nr, text, m, ab);
    default:
        return kennzahlsetzen(f, nr, text, f.grenze, m, ab);
    }
}

// An amount or hours value: one number within 32 bits after the scaling, or a field fault.
void betraganwenden(const Importfeld& f, int nr, std::string_view text, Monatssatz& m, Stammsatz& s,
                    Ablehnungen& ab) {
    const Feldzahl zahl = feldzahllesen(zahlentext(text));
    // The whole text must be one number, so "12a" is a fault here although a code would read it as
    // 12.
    const auto ganz = zahl.einezahl() ? feldzahlganz(zahl, f.skala) : std::nullopt;
    // With skala 5 the 32-bit range ends at 21474.83647, so 21475 hours are a fault. The record
    // keeps its earlier value then.
    if (!ganz || *ganz < std::numeric_limits<std::int32_t>::min() ||
        *ganz > std::numeric_limits<std::int32_t>::max()) {
        ab.push_back({nr, anzeige(text), Korrekturart::feldfehler});
        return;
    }
    const auto wert = static_cast<std::int32_t>(*ganz);
    m.werte.at(static_cast<std::size_t>(f.index)) = wert;
    if (f.regel == Importfeldregel::stellenzulage) s.besitzstände[9 - 8] = wert;
}

void startmonatanwenden(int nr, std::string_view text, Importkontext& k, Ablehnungen& ab) {
    // Stricter than the number reader: a blank, sign or comma is a fault, and the start month
    // stays as it was.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        ab.push_back({nr, anzeige(text), Korrekturart::feldfehler});
        return;
    }
    const std::size_t erste = text.find_first_not_of('0');
    const std::string_view ziffern =
        erste == std::string_view::npos ? std::string_view() : text.substr(erste);
    // More than two digits after the leading zeros count as 100, so std::stoi never sees a number
    // too long for int. The "0" in front lets a text of zeros read as 0; "007" gives 7 and "12" is
    // corrected to 11.
    const int wert = ziffern.size() > 2 ? 100 : std::stoi("0" + std::string(ziffern));
    k.startmonat = std::min(wert, 11);
    if (wert > 11) ab.push_back({nr, std::string(text), Korrekturart::startmonat});
}

// The name is what follows the last control character, cut to the field.
void nameanwenden(std::string_view text, Stammsatz& s) {
    const auto steuer =
        std::find_if(text.rbegin(), text.rend(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    // The distance to rend counts the characters up to and including the control character, or 0
    // without one. A text that ends in a control character gives a blank name.
    const std::string_view name = text.substr(static_cast<std::size_t>(text.rend() - steuer));
    std::u32string zeichen = utf8zerlegen(cp1252nachutf8(name));
    // Cut or padded by characters before the UTF-8 is built, so an umlaut counts once and is never
    // split.
    zeichen.resize(Festtext<35>::zeichen, U' ');
    s.fallname = utf8bilden(zeichen);
}

bool ziffern(std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "MM/JJJJ" becomes the step date "01.MM.JJJJ", the form the step determination reads.
void datumanwenden(const Importlayout& l, int nr, std::string_view text, Monatssatz& m, Ablehnungen& ab) {
    // "0" stands for no date and leaves the record's date without a refusal.
    if (text == "0") return;
    // The length is tested first, which keeps the index and the substrings in range; the digit
    // tests keep std::stoi from throwing.
    if (text.size() != 7 || text[2] != '/' || !ziffern(text.substr(0, 2)) || !ziffern(text.substr(3))) {
        ab.push_back({nr, anzeige(text), Korrekturart::nichtübernommen});
        return;
    }
    const std::string mm(text.substr(0, 2));
    const std::string jjjj(text.substr(3));
    const int monat = std::stoi(mm);
    // A bad month ends the checks: "13/1998" becomes 01.01.1998 with a single refusal.
    if (monat > 12 || monat == 0) {
        ab.push_back({nr, mm, Korrekturart::monat});
        m.dienstalterdatum = "01.01." + jjjj;
    } else if (const int jahr = std::stoi(jjjj); jahr < l.ersterjahrgang || jahr > l.letzterjahrgang) {
        ab.push_back({nr, jjjj, Korrekturart::jahr});
        m.dienstalterdatum = "01.01.2000";
    } else {
        m.dienstalterdatum = "01." + mm + "." + jjjj;
    }
}

} // namespace

std::vector<Importablehnung> importfeldanwenden(const Importlayout& l, int nr, std::string_view text,
                                                Importkontext& k, Monatssatz& m, Stammsatz& s) {
    Ablehnungen ab;
    if (nr < 0 || nr >= static_cast<int>(l.felder.size()) || text.empty()) return ab;
    const Importfeld& f = l.felder[static_cast<std::size_t>(nr)];
    switch (f.art) {
    case Feldart::startmonat:
        startmonatanwenden(nr, text, k, ab);
        break;
    case Feldart::name:
        nameanwenden(text, s);
        break;
    case Feldart::kennzahl:
        kennzahlanwenden(l, f, nr, text, k, m, s, ab);
        break;
    case Feldart::datum:
        datumanwenden(l, nr, text, m, ab);
        break;
    case Feldart::betrag:
    case Feldart::stunden:
        betraganwenden(f, nr, text, m, s, ab);
        break;
    case Feldart::monat:
        // Takes the context's month, so field 0 must have been applied before; an empty text
        // leaves even this option untouched.
        auswahl(m, f.index) = static_cast<std::int16_t>(k.startmonat);
        break;
    case Feldart::merker: {
        // A text without a number counts as 0, and so does "0,00"; "0,5" is not zero and gives -1.
        const std::int16_t wert = feldzahllesen(zahlentext(text)).istnull() ? 0 : -1;
        (f.ziel == Feldziel::u1pflicht ? s.u1pflicht : s.u2pflicht) = wert;
        break;
    }
    }
    return ab;
}

std::string importkorrekturzeile(const Importlayout& l, const Importablehnung& a, int fallnummer) {
    const std::string satz = "Datensatz " + std::to_string(fallnummer);
    switch (a.art) {
    case Korrekturart::aufnull:
        // The field's korrektur supplies the words between, with its own comma and blanks, as in
        // ", Bundesland (Zeile 2) korrigiert von ".
        return satz + l.felder.at(static_cast<std::size_t>(a.feld)).korrektur + a.text + " auf 0";
    case Korrekturart::monat:
        return satz + ", Dienstalter (Datum in Zeile 7) Monat korrigiert von " + a.text + " auf 01";
    case Korrekturart::jahr:
        return satz + ", Dienstalter (Datum in Zeile 7) Jahr korrigiert von " + a.text + " auf 2000";
    case Korrekturart::nichtübernommen:
        return satz + ", Dienstalter (Datum in Zeile 7) nicht übernommen: " + a.text;
    case Korrekturart::startmonat:
        return satz + ", Startmonat korrigiert von " + a.text + " auf 11";
    case Korrekturart::feldfehler:
        break;
    }
    return {};
}

std::string importfeldfehlertext(const Importlayout& l, const Importablehnung& a) {
    const Importfeld& f = l.felder.at(static_cast<std::size_t>(a.feld));
    const std::string feld =
        "Feld " + std::to_string(a.feld + 1) + " (" + f.bezeichnung + "): „" + a.text + "“ ";
    if (f.art == Feldart::startmonat) return feld + "ist kein Startmonat aus Ziffern.";
    if (f.art == Feldart::stunden) return feld + "ist keine Stundenzahl im zulässigen Bereich.";
    // Only start months, hours and amounts produce field faults, so what remains here is an
    // amount.
    return feld + "ist kein Betrag im zulässigen Bereich.";
}

} // namespace verdanto

#include "assistants/supplements/zuschlagsuebertrag.h"

#include "assistants/supplements/zuschlagsdatei.h"
#include "basis/dateien.h"
#include "basis/textfeld.h"
#include "basis/zahlfehler.h"
#include "casefiles/jahresdateien.h"
#include "casefiles/dateipfade.h"
#include "lines/umbenennung.h"

#include <filesystem>
#include <limits>
#include <optional>

namespace verdanto {

namespace {

constexpr int zeile14 = 14;
constexpr std::size_t markenzeile14 = zeile14 - 7; // index of line 14 in the flag columns

std::optional<std::int32_t> zeilenbetrag(Waehrung cent) {
    const std::int64_t wert = cent.abschneiden().roh() / Waehrung::einheit;
    if (wert > std::numeric_limits<std::int32_t>::max() || wert < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

// Line 14 takes the contribution-only sum as the assistant's own allowance: liable to contributions
// only. Without such a sum a line 14 that the assistant filled before is cleared; any other use of
// the line stays.
void zeile14setzen(Monatsrechnung& m, std::int32_t betrag) {
    const int slot = eigentextslot(zeile14);
    std::string& eigentext = m.eigentexte.at(static_cast<std::size_t>(slot));
    if (betrag > 0) {
        m.eingabewerte[zeile14] = m.zeilenwerte[zeile14] = betrag;
        m.aktstammsatz.zuschlagstext = zeitzuschlagstext;
        eigentext = zeitzuschlagstext;
        m.zeilenauswahl[zeile14] = 0;
        m.lstspalte[markenzeile14] = 0;
        m.sozspalte[markenzeile14] = -1;
        m.zvkspalte[markenzeile14] = 0;
        m.weispalte[markenzeile14] = 0;
        m.teispalte[markenzeile14] = 0;
        m.bruspalte[markenzeile14] = 0;
    } else if (trimmen(eigentext) == zeitzuschlagstext) {
        m.eingabewerte[zeile14] = m.zeilenwerte[zeile14] = 0;
    }
}

} // namespace

bool zuschlägeübertragen(Programmzustand& z, Monatsrechner& rechner, Meldungen& meldungen,
                         const Zuschlagsblatt& blatt, int assistent, int monatswahl) {
    const auto sv = zeilenbetrag(blatt.svpflichtigsumme());
    const auto steuerpflichtig = zeilenbetrag(blatt.steuerpflichtigsumme());
    const auto steuerfrei = zeilenbetrag(blatt.steuerfreisumme());
    if (!sv || !steuerpflichtig || !steuerfrei) {
        meldungen.meldung(zuschlagsbetragzugroß, Knoepfe::ok, Symbol::ausruf);
        return false;
    }
    Monatsrechnung& m = z.rechnung;
    const int monatsindex = m.zeilenauswahl[20];
    const bool zeile15pauschal = m.zeilenauswahl[15] == zuschlagpauschal;
    const bool zeile16pauschal = m.zeilenauswahl[16] == zuschlagpauschal;

    // The record and the rates first, on copies: the case changes only when both can be stored.
    std::array<std::int32_t, 61> rechenwerte = m.monatsrechenwerte;
    Zuschlagssatz satz;
    try {
        satz = zuschlagssatzlesen(z.stand.userpfad(), assistent, z.stand.arbeitsjahr, z.stand.fallnummer);
        datenspeichern(satz, blatt, monatswahl, monatsindex, zeile15pauschal, zeile16pauschal);
        stundensätzespeichern(rechenwerte, blatt);
    } catch (const Ueberlauf&) {
        meldungen.meldung(zuschlagsbetragzugroß, Knoepfe::ok, Symbol::ausruf);
        return false;
    } catch (const Dateifehler& fehler) {
        meldungen.meldung(fehler.what(), Knoepfe::ok, Symbol::kritisch);
        return false;
    }

    // The side file and the case's months are one operation: a failure or a kill keeps the sheet and
    // the lines together or neither.
    const std::filesystem::path pfad =
        dateisuchen(z.stand.userpfad(), zuschlagsdateiname(assistent, z.stand.arbeitsjahr));
    std::error_code fehler;
    const bool vorhanden = std::filesystem::exists(pfad, fehler);
    bool übernommen = false;
    try {
        const Jahresvorgang vorgang(z.dateien, fallvorgangsname("Die Übernahme der Zuschläge", z.stand));
        Satzdatei datei = zuschlagsdateiöffnen(z.stand.userpfad(), assistent, z.stand.arbeitsjahr);
        datei.journalsetzen(z.dateien.journal.get());
        const auto nummer = static_cast<std::uint64_t>(z.stand.fallnummer);
        const Satzpuffer bisher = datei.lesen(nummer);
        datei.schreiben(nummer, satzbilden(satz));

        übernommen = rechner.eingabeberechnen(z, [&] {
            zeile14setzen(m, *sv);
            m.eingabewerte[15] = *steuerpflichtig;
            m.eingabewerte[16] = *steuerfrei;
            m.monatsrechenwerte = rechenwerte;

            // Every transfer records its own change, so the later months never repeat an older one; a
            // line that is not "pauschal" keeps its later months as they are.
            Änderung änderung;
            änderung.änderungscode = 903;
            änderung.druckwerte[7] = zeile15pauschal ? 1 : 0;
            änderung.druckwerte[8] = zeile15pauschal ? m.eingabewerte[15] : 0;
            änderung.druckwerte[9] = zeile16pauschal ? 1 : 0;
            änderung.druckwerte[10] = zeile16pauschal ? m.eingabewerte[16] : 0;
            m.änderung = änderung;
            rechner.monatneuberechnen(z);
        });
        // Refused (the payout beyond the range): the side file's record as it was.
        if (!übernommen) datei.schreiben(nummer, bisher);
    } catch (const Dateifehler& f) {
        meldungen.meldung(f.what(), Knoepfe::ok, Symbol::kritisch);
        return false;
    }
    // A side file the refused transfer created holds nothing: it goes.
    if (!übernommen && !vorhanden) std::filesystem::remove(pfad, fehler);
    return übernommen;
}

} // namespace verdanto

#pragma once
// The shown month of the working-time recording: the times of the four shifts of every day, the four
// hourly rates, and what the month computation derives from them (every shift's duration, the
// minutes and pay of each day, the month's days, minutes and pay). The window only shows the texts
// this model answers and hands it what the user typed.
//
// Pay is exact: a shift earns minutes x rate in cents, the day's products are summed and turned into
// euros with four decimals once per day; the month record keeps the pay as whole euros (truncated)
// and cents (the rest rounded half to even, so 12,996 € is stored as 12 and 100). The 16-bit fields
// on file bound a month to 32,767 minutes and 32,767 €; a time or rate that would take the month
// beyond either is refused, as are a time of 00:00 (it would read as "not entered") and an end before
// the start (work past midnight belongs on two days). An end before the start found on file is set to
// the start, so that shift counts 0 minutes.

#include "assistants/vacation/arbeitszeitdatei.h"
#include "basis/waehrung.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace verdanto {

inline constexpr int arbeitszeittage = 31;

// What an entry led to: taken, or refused with its message (the file and the model unchanged).
struct Arbeitszeitantwort {
    bool angenommen = true;
    std::string meldung;
};

inline constexpr const char* monatvollmeldung = "Der Monat kann höchstens 32.767 Minuten und 32.767 € aufnehmen.";
inline constexpr const char* endevorbeginnmeldung =
    "Das Ende liegt vor dem Beginn. Arbeit über Mitternacht bitte auf zwei Tage verteilen.";
inline constexpr const char* mitternachtmeldung = "00:00 kann nicht erfasst werden, bitte 00:01 eintragen.";

class Arbeitszeitmonat {
public:
    // Day d's eight times at [d - 1]: field 2j - 2 start, 2j - 1 end of shift j; 0 = not entered.
    using Zeiten = std::array<std::array<std::int16_t, 8>, arbeitszeittage>;

    struct Tag {
        std::array<int, arbeitszeitschichten> dauer{}; // minutes
        std::int64_t minuten = 0;
        Waehrung verdienst;
        bool gearbeitet() const { return minuten >= 1; }
    };

    int monat() const { return monat_; }
    const Zeiten& zeiten() const { return zeiten_; }
    // Cents.
    const std::array<int, arbeitszeitschichten>& sätze() const { return sätze_; }
    const Tag& tag(int tag) const { return tage_.at(static_cast<std::size_t>(tag - 1)); }
    std::int64_t summeminuten() const { return summeminuten_; }
    int summetage() const { return summetage_; }
    Waehrung summeverdienst() const { return summeverdienst_; }

    // Month `monat` with nothing entered, when no file can be read.
    void neu(int monat);
    // Reads the 31 day records and the rates of month `monat` and computes; writes nothing.
    void laden(const Arbeitszeitdatei& datei, int monat);
    // Computes and writes the 31 day records (corrected ends included) and the month record.
    void tabellerechnen(Arbeitszeitdatei& datei);

    // A completed time for field `feld` (0..7) of day `tag`: stored with the day and the month
    // record, or refused.
    Arbeitszeitantwort zeitsetzen(int tag, int feld, int minuten, Arbeitszeitdatei& datei);
    // Takes one time away again (the key Entf on its cell).
    Arbeitszeitantwort zeitlöschen(int tag, int feld, Arbeitszeitdatei& datei);
    // The four rate fields' texts on Enter; an empty field keeps its rate (a click empties a field
    // before typing, and Enter in another field must not wipe it). A field that is refused names
    // itself in `falsch` (1..4).
    Arbeitszeitantwort sätzesetzen(const std::array<std::string, arbeitszeitschichten>& texte, Arbeitszeitdatei& datei,
                                   int& falsch);
    // Empties all 31 days of the month on file; the rates stay, the totals become 0.
    void leeren(Arbeitszeitdatei& datei);

    // Texts of the grids (empty where nothing is entered or worked).
    std::string stundentext(int tag, int feld) const;
    std::string minutentext(int tag, int feld) const;
    std::string dauertext(int tag, int schicht) const;
    std::string merkertext(int tag) const;
    std::string tagesstundentext(int tag) const;
    std::string tagesverdiensttext(int tag) const;
    std::string summetagetext() const;
    std::string summestundentext() const;
    std::string summeverdiensttext() const; // always shown, "1.234,50"
    std::string satztext(int schicht) const;

    // The month record as the computation writes it.
    Arbeitszeitsatz monatssatz() const;
    // Whether the month's totals fit the record.
    bool passt() const;

private:
    void rechnen();
    void speichern(Arbeitszeitdatei& datei) const;
    // Computes on a copy with the change and refuses it when the month would not fit.
    template <class Änderung> Arbeitszeitantwort versuchen(Arbeitszeitdatei& datei, Änderung änderung);

    int monat_ = 1;
    Zeiten zeiten_{};
    std::array<int, arbeitszeitschichten> sätze_{};
    std::array<Tag, arbeitszeittage> tage_{};
    std::int64_t summeminuten_ = 0;
    int summetage_ = 0;
    Waehrung summeverdienst_;
};

// The month pay as the month record keeps it: whole euros truncated, and the rest in cents rounded
// half to even (1.234,5678 -> 1234 and 57; 12,996 -> 12 and 100).
std::pair<std::int16_t, std::int16_t> euroundcent(Waehrung verdienst);

} // namespace verdanto

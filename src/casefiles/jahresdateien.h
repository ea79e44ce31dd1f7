#pragma once
// The open file set of the working year and layer of one user area: the twelve month files and the
// master file of the cases, the tariff files of the year, the text catalogues, the settings and
// parameter files and the templates. Switching user area, year or layer closes and reopens it.

#include "basis/sammelleser.h"
#include "basis/satzabbild.h"
#include "basis/satzdatei.h"
#include "basis/satzfelder.h"
#include "basis/vorgangsjournal.h"
#include "basis/waehrung.h"
#include "casefiles/monatssatz.h"
#include "casefiles/stammsatz.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

class Meldungen;

struct Arbeitsstand;

// The twelve tariff month files of the year (month m at [m - 1]) together with the supplementary-pension
// limits derived from them. The files can only be replaced or closed through this object, and every such
// change drops the derived limits, so they always belong to the files that are open: a year switch, a
// reopening of the same files (which may have been replaced on disk meanwhile) or the files of another
// folder moved in are read afresh. Moving the set moves the limits with their files.
//
// A recalculation of all cases reads the same few rows of every month file for each case, one operation
// per case. Where the kernel reports every change to the open files (Dateiwaechter: a local file
// system), the rows read stay from one operation to the next, and an operation that begins after any
// change was reported reads them afresh and derives the limits anew. Otherwise every operation reads
// its rows afresh. A companion file that the calculation reads like a table (the annual special-payment
// table) can be watched with them, so that its records stay as well; without watched tariff files it
// is read afresh too.
class Tarifdateisatz {
public:
    using Datei = std::optional<Satzdatei>;
    using Dateien = std::array<Datei, 12>;
    using Grenzen = std::array<Waehrung, 24>;

    Tarifdateisatz();
    ~Tarifdateisatz();
    Tarifdateisatz(Tarifdateisatz&& andere) noexcept;
    Tarifdateisatz& operator=(Tarifdateisatz&& andere) noexcept;
    Tarifdateisatz(const Tarifdateisatz&) = delete;
    Tarifdateisatz& operator=(const Tarifdateisatz&) = delete;

    const Dateien& dateien() const { return dateien_; }
    operator const Dateien&() const { return dateien_; }
    const Datei& operator[](std::size_t i) const { return dateien_[i]; }
    const Datei& at(std::size_t i) const { return dateien_.at(i); }
    auto begin() const { return dateien_.begin(); }
    auto end() const { return dateien_.end(); }

    // Month m's file at [m - 1] (nullopt: not open).
    void setzen(std::size_t i, Datei datei);
    void allesschließen();

    // An operation on every open file (see Satzdatei::vorgangbeginnen). `begleitdatei`, when given, is
    // watched with the files from now on (it may be another object at every call: the one given is
    // watched), and forgets what it kept when the files do; its own operation is its owner's, begun
    // after this call.
    void vorgangbeginnen(Satzdatei* begleitdatei = nullptr) noexcept;
    void vorgangbeenden() noexcept;

    // The limits derived for working year `jahr` from the files now open; nullptr when they have not
    // been derived since the files were last changed, or were derived for another year.
    const Grenzen* zvkgrenzen(int jahr) const;
    void zvkgrenzenmerken(int jahr, const Grenzen& grenzen);

private:
    struct Abgeleitet {
        int jahr = 0;
        Grenzen zvkgrenzen{};
    };

    // Watches every open file anew, or none of them when one cannot be watched, and with them the
    // companion file when it can be.
    void bewachen(Satzdatei* begleitdatei) noexcept;

    Dateien dateien_;
    std::optional<Abgeleitet> abgeleitet_;
    std::unique_ptr<Dateiwaechter> waechter_; // watching the open files; null: none is watched
    bool neubewachen_ = true;                 // the files changed since the watcher was made
    std::uint64_t begleitkennung_ = 0;        // the companion file the watcher was made for (0: none)
};

class Jahresdateien {
public:
    using Datei = std::optional<Satzdatei>;

    // The rollback journal of the user area: every file of the set that lies there writes through it,
    // so that an operation (see Jahresvorgang) changes its records all or nothing. It outlives every
    // opening of the set (the files hold its address) and keeps its folder while an operation lasts.
    std::unique_ptr<Vorgangsjournal> journal = std::make_unique<Vorgangsjournal>();
    // What the last opening put back of an operation that was interrupted (German lines), for the
    // caller to show; cleared by the caller.
    std::vector<std::string> zurückgenommen;

    std::array<Datei, 12> monatsdateien; // month m at [m - 1]; record = case number
    Datei stammdatei;                    // master records; record = case number
    Tarifdateisatz tarifdateien;         // open only when the January file exists
    Datei jahrestextdatei;               // catalogue of the working year
    Datei einstellungsdatei;
    Datei vorgabendatei;
    Datei monatsvorlage;
    Datei stammvorlage;
    std::array<Datei, 5> textdateien; // catalogues of the five program years
    Datei korrekturdatei;
    Datei kassendatei;
    Datei kirchensteuerdatei;
    Datei sonderzahlungsdatei;
    Datei jasozadatei;

    // The records of the case month being loaded and stored: the master record is decoded and
    // encoded only when it changed, and neither needs a buffer of its own each time.
    Satzabbild<Stammsatz> stammabbild;
    Satzabbild<Monatssatz> monatsabbild;

    void allesschließen();

    // Every file of the set that lies in the user area writes through the journal from now on. The
    // opening of the set does it; so does every outermost operation, for a file of the set that was
    // opened again on its own since (the parameter files, the templates).
    void journalverbinden() noexcept;

    // An operation on every open file of the set (see Satzdatei::vorgangbeginnen and Jahresvorgang).
    void vorgangbeginnen() noexcept;
    void vorgangbeenden() noexcept;
    bool imvorgang() const { return vorgänge_ > 0; }

    // Within an operation: case `fall`'s records of the twelve month files and of the master file,
    // read with one request where the system offers it (see Sammelleser), else one after the other,
    // where the operation has not read them yet. An operation that works on the whole year of a case
    // reads them all anyway; asked together, the system answers them faster than one by one between
    // the calculations of the months. Records that do not lie whole in their file are left for the
    // calculation to read (see Satzdatei::satzganz).
    void fallsätzevorlesen(std::uint64_t fall) const;

    // The files every case operation needs; Dateifehler when the set is not open.
    Satzdatei& monat(int monat);
    Satzdatei& stamm();
    Satzdatei& einstellungen();
    Satzdatei& vorgaben();
    Satzdatei& monatsvorlagedatei();
    Satzdatei& stammvorlagedatei();
    Satzdatei& kassen();
    Satzdatei& kirchensteuer();
    Satzdatei& sonderzahlung();
    Satzdatei& jasoza();

private:
    int vorgänge_ = 0;
    // Made at the second case read ahead; one that is not ready stays so.
    mutable std::unique_ptr<Sammelleser> sammelleser_;
    mutable bool einfallvorgelesen_ = false;
};

// One operation on the open file set, from construction to destruction: a month calculation, the
// carry-forward of a change, the rest of the year, the annual view, one case-year of a recalculation.
// While it lasts each file of the set reads a record once and writes only records that change; what
// other file objects or processes wrote before it began is seen. Operations nest; files opened while
// one lasts take no part in it. The outermost one is also one operation of the journal: all it
// writes in the user area stays or goes together, and `name` ("Die Berechnung …") says in messages
// what was undone.
class Jahresvorgang {
public:
    explicit Jahresvorgang(Jahresdateien& dateien, const std::string& name = {})
        : journalvorgang_(dateien.journal.get(), name), dateien_(dateien) {
        dateien_.vorgangbeginnen();
    }
    ~Jahresvorgang() { dateien_.vorgangbeenden(); }
    Jahresvorgang(const Jahresvorgang&) = delete;
    Jahresvorgang& operator=(const Jahresvorgang&) = delete;

private:
    // Ends after the files' operation: the records the files kept are forgotten first.
    Journalvorgang journalvorgang_;
    Jahresdateien& dateien_;
};

// Reading and writing one record of a layout. Within an operation a record the file object holds is
// decoded from where it lies (a table read every month needs no buffer of its own).
template <class Satz> void satzholen(const Satzdatei& datei, std::int64_t nummer, Satz& ziel) {
    const auto n = static_cast<std::uint64_t>(nummer);
    // One lookup: a record not held yet is read into the held entry, which the second call finds as
    // the last one hit.
    if (datei.satzganz(n, true)) {
        satzlesen(datei.gehaltenebytes(n), ziel);
        return;
    }
    satzlesen(datei.lesen(n), ziel);
}
template <class Satz> Satz satzholen(const Satzdatei& datei, std::int64_t nummer) {
    Satz satz{};
    satzholen(datei, nummer, satz);
    return satz;
}
template <class Satz> void satzablegen(Satzdatei& datei, std::int64_t nummer, const Satz& satz) {
    datei.schreiben(static_cast<std::uint64_t>(nummer), satzbilden(satz));
}

// The name of an operation on case `fallnummer` of the working state for the messages of the
// journal: "Die Berechnung von Personalfall 2 (März 2019)"; `was` is what is done.
std::string fallvorgangsname(const std::string& was, const Arbeitsstand& stand, bool mitmonat = true);

// A file of the user area, created empty when it is missing.
Satzdatei userdateiöffnen(const Arbeitsstand& stand, const char* name, std::size_t satzlaenge);

// Closes every file of the set and opens the set of the working year, layer and user area. Case
// files are opened only for layers 0..2, tariff files only when the January file of the year
// exists. Text catalogues are opened when they exist; a missing one reads as blank texts.
void jahresdateienöffnen(const Arbeitsstand& stand, Jahresdateien& dateien);

// Brings corrected catalogue texts into the catalogues of 2019 and 2020 once per start.
void textkorrekturenübernehmen(Arbeitsstand& stand, Jahresdateien& dateien);

// Text `nummer` of a catalogue, 35 characters; blanks when the catalogue is not open.
std::string textlesen(const Jahresdateien::Datei& datei, std::int64_t nummer);

// The case's master record as the open master file holds it, for a window that must not take the
// working record in memory. No file or case 0 gives a blank record; a read error is reported under
// `titel` and gives a blank record too.
Stammsatz gespeicherterstammsatz(Jahresdateien& dateien, int fall, Meldungen& meldungen,
                                 const std::string& titel);

} // namespace verdanto

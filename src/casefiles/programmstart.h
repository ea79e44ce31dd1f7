#pragma once
// Start-up: from nothing to a working state. Fixes the program and data folders, reads or creates
// the users file, makes sure the user area exists with its templates, settings and yearly tables,
// opens the file set of the working year and layer, loads the year parameters and hands over to
// the main window.

#include "casefiles/falldienste.h"
#include "casefiles/hauptfensterstart.h"
#include "casefiles/programmzustand.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace verdanto {

enum class Startart {
    vollständig,
    nurbenutzerordner, // stops as soon as the user area exists
};

// Runs the start sequence on the program folder. False when the files cannot be opened or created;
// the user has then been told why, in German.
bool programmstarten(Programmzustand& z, Falldienste& d, Hauptfensterstart& fenster,
                     const std::filesystem::path& programmordner, Startart art = Startart::vollständig);

// Makes sure the case templates of the user area exist and loads them into the record buffers.
void vorlagendateienöffnen(Programmzustand& z);

// Opens the working year of `z.stand.arbeitsjahr`: the file set of the year and layer, the fund and
// church-tax tables, the year's parameters and the case templates (a year change, before the cases).
void jahröffnen(Programmzustand& z);

// The option list of the cost centres: entry 0 "Keine Kostenstelle", 1..120 from the year texts.
void kostenstellennamenladen(Programmzustand& z);

// Colour of a layer panel (INFO yellow, PLAN light green, REAL blue-grey); none outside 0..2.
std::optional<std::int32_t> ebenenfarbe(int ebene);

// Sets the title of the main window for a protected user area.
void userkopfzeilesetzen(Programmzustand& z, Hauptfensterstart& fenster);

// The user area of the next deferred switch (record 102 of the users file). A number outside
// 1..100 is refused with a message and nothing changes; otherwise the current user area becomes
// that one. True when the password page must be shown (any area but User001).
bool userordnerwechseln(Programmzustand& z, Meldungen& meldungen);

} // namespace verdanto

#pragma once
// An operation that writes many files of a user area through the ordinary open file set (the carry
// into the next year with its recalculation, ten new cases at once) runs on a copy of the area: the
// files it needs are copied into a hidden folder inside the user folder, the working state points
// there while the operation runs, and at the end the files it changed take the places of the
// originals all together (Dateiumbau). A failure before that, a full disk in the middle of a
// calculation included, leaves the user area as it was, and the working state too.
// The copy holds the lock of the user area from before it copies to after the files are in place or
// the copy is dropped: no other program changes a file meanwhile (its change would be overwritten),
// and no start takes the live copy for a leftover.

#include "casefiles/dateiumbau.h"
#include "casefiles/programmzustand.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace verdanto {

class Arbeitskopie {
public:
    // Takes the lock of the user area (waiting a little for another program), copies every file of
    // it except the case files of years not in `jahre` (empty: of every year) and points the working
    // state to the copy; the files of the set are closed. A failure (see fehler()) leaves the state
    // on the user area. `vorgang` names the operation in
    // the messages and in the journal; `störung` reaches every file operation on the user area.
    Arbeitskopie(Programmzustand& z, const std::vector<int>& jahre, std::string vorgang,
                 Umbaustörung störung = {});
    // Without übernehmen, the copy is dropped as verwerfen does.
    ~Arbeitskopie();
    Arbeitskopie(const Arbeitskopie&) = delete;
    Arbeitskopie& operator=(const Arbeitskopie&) = delete;

    // Empty when the copy is ready; else the German message (nothing was changed).
    const std::string& fehler() const { return fehler_; }

    // Files `namen` of a folder outside the user area that the operation writes too (found without
    // regard to case): copied into a folder of the copy, whose path comes back; the operation works
    // on that folder, and übernehmen puts the changed ones back.
    std::filesystem::path ordnermitnehmen(const std::filesystem::path& ordner,
                                          const std::vector<std::string>& namen);

    // Closes the files and puts every file the operation changed or created in its place, all or
    // none. Empty on success: the working state points to the user area again with the operation's
    // values, the files of the set closed. Else the German message, and everything is as before
    // the operation (as after verwerfen).
    std::string übernehmen();

    // Drops the copy: working state, month and parameters as before the operation, the file set of
    // the user area open again.
    void verwerfen();

    // A message of the operation as the user reads it: a file of the copy is named by the file of
    // the user area (or of the folder taken along) it stands for.
    std::string klartext(std::string text) const;

private:
    struct Mitgenommen {
        std::filesystem::path kopie; // in the copy
        std::filesystem::path ziel;  // where it belongs
    };

    void aufräumen() noexcept;

    Programmzustand& z_;
    std::string vorgang_;
    Umbaustörung störung_;
    std::filesystem::path userordner_;
    Bereichssperre sperre_;
    std::filesystem::path kopieordner_;
    std::vector<Mitgenommen> mitgenommen_;
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> mitordner_; // in the copy, its own
    Arbeitsstand stand_;
    Monatsrechnung rechnung_;
    Jahresparameter parameter_;
    std::string fehler_;
    bool offen_ = false; // the state points to the copy and nothing was taken over yet
};

// The operation whose working copy lies in the user folder (empty when it gives no name); nullopt
// when there is none.
std::optional<std::string> arbeitskopievorgang(const std::filesystem::path& userordner);

// At the start, once the journals are done and with the user area's lock held: the working copy an
// interrupted operation left in the user folder goes (its changes never reached the user area, or
// the journal has put them there). The German line for the user, naming the operation; empty when
// there was none.
std::vector<std::string> arbeitskopieaufräumen(const std::filesystem::path& userordner);

} // namespace verdanto

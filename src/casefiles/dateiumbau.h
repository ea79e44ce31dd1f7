#pragma once
// Rewriting many files of a user area as one step: every new content is written beside its file
// first, and only when all of them were written do they take the places of the old files. A failure
// at any point puts back what had been replaced, so the user area is either wholly old or wholly new.
// A journal (umbaujournal.h) keeps that true when the program is interrupted: the next start
// finishes or undoes the operation.
// It holds the lock (bereichssperre.h) of every folder it changes: of the journal's folder from its
// construction to the end of durchführen (so that what a caller reads there before it hands over the
// new contents is not changed by another program meanwhile), of the other folders while it carries
// out the change. A caller that holds the journal folder's lock already (a working copy, a restore
// that stages its files first) lends it.

#include "basis/bereichssperre.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace verdanto {

enum class Umbauschritt { schreiben, umbenennen, entfernen };

struct Umbauziel;

// Called before each change of the file system; a non-empty error makes that change fail with it.
// Empty in the program; tests put failures where a disk would.
using Umbaustörung = std::function<std::error_code(Umbauschritt, const std::filesystem::path&)>;

// The whole content of a file; nullopt when it does not exist or cannot be read.
std::optional<std::string> dateiinhaltlesen(const std::filesystem::path& pfad);

class Dateiumbau {
public:
    // The journal lies in the folder of the first file changed; the operation is named in general terms.
    explicit Dateiumbau(Umbaustörung störung = {}) : störung_(std::move(störung)) {}
    // `vorgang` names the operation in the message of a start that finds it interrupted; the
    // journal lies in `journalordner` (the user folder or the text folder, which the start looks at).
    // The lock of `journalordner` is taken here, waiting a little for another program.
    Dateiumbau(std::string vorgang, std::filesystem::path journalordner, Umbaustörung störung = {});
    // The journal lies in the folder whose lock the caller holds (`sperre`, which must outlive this).
    Dateiumbau(std::string vorgang, const Bereichssperre& sperre, Umbaustörung störung = {});

    // The file gets this content (created when missing). A later call for the same path wins.
    void schreiben(const std::filesystem::path& pfad, std::string inhalt);
    // The file or folder is removed (nothing happens when it does not exist).
    void entfernen(const std::filesystem::path& pfad);
    // The file or folder gets the prepared file or folder `bereitgestellt`, which lies in the
    // staging folder of its folder (`bereitstellungsordner`) and is moved, not copied.
    void übernehmen(const std::filesystem::path& pfad, const std::filesystem::path& bereitgestellt);

    // Asked before each folder is synced to the disk; a non-empty error makes the sync fail with it.
    // Empty in the program; tests put a failing disk there.
    void synchronisierstörungsetzen(std::function<std::error_code(const std::filesystem::path&)> störung) {
        syncstörung_ = std::move(störung);
    }

    bool leer() const { return einträge_.empty(); }
    std::size_t anzahl() const { return einträge_.size(); }

    // Carries out every change or none. Empty on success; otherwise a German message that names the
    // file and the cause and says that nothing was changed (or, when even the way back failed,
    // which files are left in which state). The lock taken at construction goes at its end.
    std::string durchführen();

private:
    struct Eintrag {
        std::filesystem::path pfad;
        std::optional<std::string> inhalt; // nullopt: remove, or take over `quelle`
        std::filesystem::path quelle;
    };
    Eintrag& eintrag(const std::filesystem::path& pfad);
    std::string umbauen();
    std::error_code gestört(Umbauschritt schritt, const std::filesystem::path& pfad) const;
    // Syncs the folders of the targets; what failed first, in German, or empty.
    std::string synchronisieren(const std::vector<Umbauziel>& ziele) const;
    // Takes the locks of the journal's folder and of every other folder of `ziele` that no lock held
    // covers; empty, or the German reason why not.
    std::string sperrennehmen(const std::filesystem::path& journalordner, const std::vector<Umbauziel>& ziele,
                              std::vector<Bereichssperre>& weitere);

    Umbaustörung störung_;
    std::function<std::error_code(const std::filesystem::path&)> syncstörung_;
    std::string vorgang_ = "Dateiänderung";
    std::filesystem::path journalordner_;
    Bereichssperre sperre_;                    // of the journal's folder, when taken here
    const Bereichssperre* geliehen_ = nullptr; // of the journal's folder, held by the caller
    std::vector<Eintrag> einträge_;
};

} // namespace verdanto

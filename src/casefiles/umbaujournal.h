#pragma once
// The journal of a file replacement (Dateiumbau): a small file in the folder of the operation that
// lists every target with its hidden new and old names, written and synced before the first rename
// and removed last. When the program is interrupted, the next start finds it and either finishes
// the operation or undoes it, so that every file of the operation is wholly old or wholly new.
//
// The stages of one run and why every interruption ends whole:
//   1. The journal is written in stage `vorbereiten` (targets untouched). Then every new content is
//      written beside its target as `.<name>.neu~` (synced), prepared files or folders are moved
//      there. An interruption here leaves every target old: the start removes the `.neu~` files.
//   2. The journal is rewritten (atomically: temporary file, sync, rename, folder sync) in stage
//      `umbenennen`. From here every `.neu~` is complete on disk. Each target steps aside to
//      `.<name>.alt~`, then its `.neu~` takes its place; at the end the `.alt~` files go.
//      At the start: when every target is still untouched (its `.neu~` there, no `.alt~`, the
//      target as it was), the journal goes back to `vorbereiten` first and the `.neu~` files are
//      removed (undone: the old state). Otherwise at least one target already holds its new content,
//      so the operation is carried forward: every `.neu~` left takes its target's place and every
//      `.alt~` goes (finished: the new state). Both ways only ever move a file towards one end, so
//      an interruption of the recovery itself is recovered the same way at the following start.
//   3. A failure during the renames turns each target back (new content back to `.neu~`, old back
//      from `.alt~`), which keeps stage 2's rule true at every point; only then does the journal go
//      back to `vorbereiten` and the `.neu~` files are removed.
// A journal that cannot be read, or that names a path outside its own folder and the folders its
// operations may write there, is reported and nothing is touched. The latter steps aside under a
// visible name, so that the folder's operations (a restore among them) work again; one that cannot
// be read stays, as the files may be in any state.
// Links are never followed: a leftover that is a link is removed as a link.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace verdanto {

enum class Umbauart {
    schreiben,  // the target gets a content written beside it
    übernehmen, // the target gets a prepared file or folder (`quelle`), moved beside it
    entfernen,  // the target goes
};

enum class Umbaustand { vorbereiten, umbenennen };

struct Umbauziel {
    std::filesystem::path pfad; // absolute
    Umbauart art = Umbauart::schreiben;
    bool vorhanden = false;       // the target existed when the journal was written
    std::filesystem::path quelle; // übernehmen: the prepared file or folder (absolute)
};

struct Umbaujournal {
    std::string vorgang; // the operation's name, shown in the start's message
    Umbaustand stand = Umbaustand::vorbereiten;
    std::vector<Umbauziel> ziele;
};

// The hidden names beside a target: its new content and its old file while the new one takes over.
std::filesystem::path umbauneuname(const std::filesystem::path& pfad);
std::filesystem::path umbaualtname(const std::filesystem::path& pfad);

// The journal of the operations whose journal folder is `ordner`.
std::filesystem::path umbaujournalpfad(const std::filesystem::path& ordner);

// A hidden folder inside `ordner` for contents prepared as files or folders before a replacement;
// whatever it holds without a journal is staging only and goes at the next start.
std::filesystem::path bereitstellungsordner(const std::filesystem::path& ordner);

// Writes the journal whole or not at all (temporary file, sync, rename, folder sync).
std::error_code umbaujournalschreiben(const std::filesystem::path& ordner, const Umbaujournal& journal);

// The journal of `ordner`; nullopt when it cannot be read or is not whole and consistent.
std::optional<Umbaujournal> umbaujournallesen(const std::filesystem::path& ordner);

// The first path a journal would change (a target with its hidden names, a prepared source) that
// does not lie inside `ordner` or one of `bereiche` once links and ".." are resolved, or a new
// content or prepared source that is a link or holds one; nullopt when all are sound. A target
// must lie below such a folder, never be the folder itself.
std::optional<std::filesystem::path> umbaufremderpfad(const std::filesystem::path& ordner,
                                                      const Umbaujournal& journal,
                                                      const std::vector<std::filesystem::path>& bereiche);

// Makes the names in a folder durable (renames, new and removed files).
std::error_code ordnersynchronisieren(const std::filesystem::path& ordner);

// Writes the whole content into a new or truncated file and syncs it to the disk (unless `dauerhaft`
// is false: a scratch copy need not outlive a crash). The error names the system's cause (a full
// disk as such, also when it fills up midway).
std::error_code inhaltschreiben(const std::filesystem::path& pfad, const std::string& inhalt,
                                bool dauerhaft = true);

// The program never leaves a link among its leftovers: one that is there was put there, and
// following it would move or overwrite files elsewhere. Removes it as a link (its target stays);
// the German line for the user.
std::string verweisrestentfernen(const std::filesystem::path& pfad);

// Removes the temporary copies of whole-file writes (`.<name>.neu-` and eight hex digits) in a folder
// that has no journal of its own (the program folder's root with its users file), and nothing else.
void schreibresteentfernen(const std::filesystem::path& ordner);

// For an operation that replaces every file of `ordner` (a restore): a journal there that cannot be
// read steps aside under its visible name; the German sentence that says where it lies, empty when
// there was none (or a readable one, which stays).
std::string unlesbaresumbaujournalbeiseitelegen(const std::filesystem::path& ordner);

// Undoes stage 1 of a journal: the `.neu~` files and prepared sources go, the targets stay. Empty
// on success, else the paths that could not be removed.
std::vector<std::string> umbauzurücknehmen(const Umbaujournal& journal);

// Finishes a journal of stage 2: every target gets its new content, the `.alt~` files go. Empty on
// success, else German lines naming what could not be finished.
std::vector<std::string> umbauvollenden(const Umbaujournal& journal);

// Whether every target of the journal is still as it was before the renames.
bool umbauunberührt(const Umbaujournal& journal);

// At the start, for one folder: finishes or undoes an interrupted replacement whose journal lies
// there, then clears the hidden leftovers without a journal (a leftover is removed when the file
// beside it exists; otherwise it gives the missing file back). A journal that cannot be read, or
// whose paths do not all lie inside `ordner` or `bereiche` (the other folders the operations of
// this folder write into), leaves every other file as it is (the latter journal itself steps aside,
// as the message says). The German lines for the user; empty when
// there was nothing to do. Leftovers that are links go as links, as do links inside leftover
// folders; temporary copies of whole-file writes (`.<name>.neu-` and eight hex digits) go.
// The caller holds the locks (bereichssperre.h) of `ordner` and `bereiche`: a live program's journal
// and staged files look just like a dead one's.
std::vector<std::string> umbauwiederaufnehmen(const std::filesystem::path& ordner,
                                              const std::vector<std::filesystem::path>& bereiche = {});

// Whether `ordner` holds anything umbauwiederaufnehmen would look at (a journal, a hidden leftover),
// so that a start needs the lock only then. Only reads the folder's names.
bool umbaurestevorhanden(const std::filesystem::path& ordner);

} // namespace verdanto

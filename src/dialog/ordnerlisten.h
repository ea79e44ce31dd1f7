#pragma once
// What the folder and place lists of the dialog pages show (the folder choice of the takeover, the
// export and the import pages): the subfolders and files of a folder and the places a choice starts
// from.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

// A folder as the lists hold it: normalised, without a closing separator (the root stays "/").
std::filesystem::path listenordner(const std::filesystem::path& ordner);

// The entries of the folder list: ".." (except at the root), then the subfolders whose names do not
// begin with a point, in byte order. nullopt when the folder cannot be read.
std::optional<std::vector<std::string>> ordnereinträge(const std::filesystem::path& ordner);

// The entries of the file list: the names of the files of the folder whose names do not begin with a
// point, in byte order. nullopt when the folder cannot be read.
std::optional<std::vector<std::string>> dateieinträge(const std::filesystem::path& ordner);

// The places of the place list, in this order and each once: the home folder, the data folder, the
// mount folders /media and /mnt where they exist, and the root "/". An empty path is left out.
std::vector<std::filesystem::path> startorte(const std::filesystem::path& heim,
                                             const std::filesystem::path& datenpfad);

} // namespace verdanto

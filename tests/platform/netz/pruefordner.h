#pragma once
// A fresh folder of its own for each test, so that parallel runs (also from other checkouts on the
// same machine) never share files.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace verdanto {

inline std::filesystem::path prüfordneranlegen() {
    std::string muster = (std::filesystem::temp_directory_path() / "verdanto-netz-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("kein Prüfordner: " + muster);
    return muster;
}

} // namespace verdanto

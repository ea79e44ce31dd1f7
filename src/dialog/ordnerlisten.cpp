#include "dialog/ordnerlisten.h"

#include <algorithm>

namespace verdanto {

namespace fs = std::filesystem;

fs::path listenordner(const fs::path& ordner) {
    fs::path p = ordner.lexically_normal();
    if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
    return p;
}

std::optional<std::vector<std::string>> ordnereinträge(const fs::path& ordner) {
    const fs::path p = listenordner(ordner);
    std::error_code fehler;
    fs::directory_iterator it(p, fehler);
    if (fehler) return std::nullopt;
    std::vector<std::string> namen;
    for (; it != fs::directory_iterator(); it.increment(fehler)) {
        if (fehler) return std::nullopt;
        const std::string name = it->path().filename().string();
        std::error_code f;
        if (!name.empty() && name[0] != '.' && it->is_directory(f)) namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end());
    if (p != p.root_path()) namen.insert(namen.begin(), "..");
    return namen;
}

std::vector<fs::path> startorte(const fs::path& heim, const fs::path& datenpfad) {
    std::vector<fs::path> orte;
    const auto dazu = [&orte](const fs::path& ort) {
        if (ort.empty()) return;
        const fs::path p = listenordner(ort);
        if (std::find(orte.begin(), orte.end(), p) == orte.end()) orte.push_back(p);
    };
    dazu(heim);
    dazu(datenpfad);
    for (const char* einhängeort : {"/media", "/mnt"}) {
        std::error_code f;
        if (fs::is_directory(einhängeort, f)) dazu(einhängeort);
    }
    dazu("/");
    return orte;
}

} // namespace verdanto

#include "dialog/ordnerlisten.h"

#include <algorithm>

namespace verdanto {

namespace fs = std::filesystem;

fs::path listenordner(const fs::path& ordner) {
    fs::path p = ordner.lexically_normal();
    if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
    return p;
}

namespace {

// The names of the entries of a folder that are not hidden and that `passt` takes, in byte order.
template <class Prüfung>
std::optional<std::vector<std::string>> sichtbareeinträge(const fs::path& ordner, Prüfung passt) {
    std::error_code fehler;
    fs::directory_iterator it(ordner, fehler);
    if (fehler) return std::nullopt;
    std::vector<std::string> namen;
    for (; it != fs::directory_iterator(); it.increment(fehler)) {
        if (fehler) return std::nullopt;
        const std::string name = it->path().filename().string();
        std::error_code f;
        if (!name.empty() && name[0] != '.' && passt(*it, f)) namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

} // namespace

std::optional<std::vector<std::string>> ordnereinträge(const fs::path& ordner) {
    const fs::path p = listenordner(ordner);
    auto namen = sichtbareeinträge(
        p, [](const fs::directory_entry& e, std::error_code& f) { return e.is_directory(f); });
    if (namen && p != p.root_path()) namen->insert(namen->begin(), "..");
    return namen;
}

std::optional<std::vector<std::string>> dateieinträge(const fs::path& ordner) {
    return sichtbareeinträge(listenordner(ordner), [](const fs::directory_entry& e, std::error_code& f) {
        return e.is_regular_file(f);
    });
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

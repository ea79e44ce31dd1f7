#include "platform/ui/fensterverwaltung.h"

#include <algorithm>

namespace verdanto::ui {

Fensterverwaltung::~Fensterverwaltung() {
    for (auto& [name, eintrag] : einträge_)
        delete eintrag.fenster.data();
}

void Fensterverwaltung::anmelden(const std::string& name, Fabrik fabrik) {
    einträge_[name].fabrik = std::move(fabrik);
}

Fenster* Fensterverwaltung::fenster(const std::string& name) {
    auto it = einträge_.find(name);
    if (it == einträge_.end() || !it->second.fabrik) return nullptr;
    Eintrag& eintrag = it->second;
    if (!lebt(eintrag)) {
        eintrag.fenster = eintrag.fabrik();
        eintrag.geladenals = ++ladezähler_;
    }
    return eintrag.fenster.data();
}

bool Fensterverwaltung::geladen(const std::string& name) const {
    auto it = einträge_.find(name);
    return it != einträge_.end() && lebt(it->second);
}

Fenster* Fensterverwaltung::zeigen(const std::string& name) {
    Fenster* f = fenster(name);
    if (f) f->zeigen();
    return f;
}

bool Fensterverwaltung::entladen(const std::string& name) {
    auto it = einträge_.find(name);
    if (it == einträge_.end() || !lebt(it->second)) return true;
    return it->second.fenster->entladen();
}

std::vector<std::string> Fensterverwaltung::geladene() const {
    std::vector<std::pair<long long, std::string>> liste;
    for (const auto& [name, eintrag] : einträge_)
        if (lebt(eintrag)) liste.emplace_back(eintrag.geladenals, name);
    std::sort(liste.begin(), liste.end());
    std::vector<std::string> namen;
    for (auto& [zähler, name] : liste)
        namen.push_back(name);
    return namen;
}

bool Fensterverwaltung::alleentladen() {
    bool alle = true;
    auto namen = geladene();
    for (auto it = namen.rbegin(); it != namen.rend(); ++it)
        alle = entladen(*it) && alle;
    return alle;
}

} // namespace verdanto::ui

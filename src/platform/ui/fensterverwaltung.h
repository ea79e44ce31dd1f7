#pragma once
// The program's windows by name: a window is built by its factory on first use and stays loaded
// until it is unloaded (by the program, by Esc or by closing it); the next use builds a fresh one.

#include "platform/ui/fenster.h"

#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace verdanto::ui {

class Fensterverwaltung {
public:
    using Fabrik = std::function<Fenster*()>;

    Fensterverwaltung() = default;
    ~Fensterverwaltung();
    Fensterverwaltung(const Fensterverwaltung&) = delete;
    Fensterverwaltung& operator=(const Fensterverwaltung&) = delete;

    void anmelden(const std::string& name, Fabrik fabrik);

    // The loaded window, built when needed; nullptr for a name without factory.
    Fenster* fenster(const std::string& name);
    template <class F> F* fenster(const std::string& name) { return dynamic_cast<F*>(fenster(name)); }
    bool geladen(const std::string& name) const;
    // Shows the window without blocking the others.
    Fenster* zeigen(const std::string& name);
    // True when the window is not loaded afterwards.
    bool entladen(const std::string& name);
    // Unloads every loaded window, the last loaded first. True when all went.
    bool alleentladen();
    // Names of the loaded windows in the order they were loaded.
    std::vector<std::string> geladene() const;

private:
    struct Eintrag {
        Fabrik fabrik;
        QPointer<Fenster> fenster;
        long long geladenals = 0;
    };
    static bool lebt(const Eintrag& eintrag) { return eintrag.fenster && !eintrag.fenster->istentladen(); }

    std::map<std::string, Eintrag> einträge_;
    long long ladezähler_ = 0;
};

} // namespace verdanto::ui

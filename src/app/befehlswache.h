#pragma once
// The one guard that every command source of the main window (menu, toolbar, line icons and
// buttons, markers, amount and date fields, pay-scale key, small switches, keyboard, page buttons)
// passes before it reaches the case: while the user has locked the REAL layer and works in it, no
// input changes the case and the hint bar says why; and before a command acts on the case files the
// month shown is stored, unless the year view is shown or the net-to-gross search (whose trial
// values never reach the files) is open.

#include "casefiles/programmzustand.h"

#include <functional>

namespace verdanto {

class Befehlswache {
public:
    // `realhinweis` shows the REAL-lock hint; `speichern` stores the month shown (the case files'
    // own store when left empty).
    Befehlswache(Programmzustand& zustand, std::function<void()> realhinweis,
                 std::function<void(Programmzustand&)> speichern = {});

    // Whether the lock is on, for decisions that name their own refusal.
    bool gesperrt() const { return realgesperrt(z_.stand); }
    // An input into the case: false, with the hint, while the lock is on.
    bool eingabefrei() const;
    // Stores the month shown before a command; true when it stored.
    bool zuerstspeichern(bool rückrechnung) const;

private:
    Programmzustand& z_;
    std::function<void()> realhinweis_;
    std::function<void(Programmzustand&)> speichern_;
};

} // namespace verdanto

#pragma once
// The menu bar of the main window: seven groups of entries, each entry with a key "Y" and two
// digits, two plain buttons, the hover texts, and which command a key means.

#include "app/befehle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

struct Menüeintrag {
    std::string schlüssel; // "Y01"
    std::string beschriftung;
};

struct Menügruppe {
    std::string knopftext;
    std::vector<Menüeintrag> einträge;
};

// Groups 1..7 at [0..6], entries in their order.
const std::vector<Menügruppe>& menügruppen();

inline constexpr int menüknöpfe = 9;
// Caption of button 1..9 (8: the date of the program version, 9: "   ATZ"); empty otherwise.
std::string menüknopftext(int knopf);
// Hover text of button 1..9; nullopt: the hint bar stays.
std::optional<std::string> menüknopfhinweis(int knopf);

// Hover text of a menu key in the working year; nullopt: the hint bar stays.
std::optional<std::string> menühinweis(const std::string& schlüssel, int arbeitsjahr);

// What the command of a key depends on.
struct Menülage {
    int arbeitsjahr = 2019;
    bool tarifdateifehlt = false;
    int usernummer = 1;
    bool schutzaktiv = false;
    int aktmonat = 1; // 1..12, 13 the annual view
};

// The command of a key; an unknown key and Y99 give none. Compared exactly, with case.
Befehl menübefehl(const std::string& schlüssel, const Menülage& lage);
// A click on button 1..9: 8 the news page, 9 the command of Y97, the others none.
Befehl menüknopfbefehl(int knopf, const Menülage& lage);

// Every key the dispatcher knows.
const std::vector<std::string>& menüschlüssel();

// Register names of the procedures behind the menu keys.
inline constexpr const char* updateprüfungziel = "updateprüfen";  // Y04 as a whole
inline constexpr const char* updateabfrageziel = "updateabfrage"; // the check itself (online)
inline constexpr const char* programmendeziel = "programmende";   // Y11

// Y04: the check always runs in the year 2019. The working year is switched to it first; when the
// check is then refused (no tariff files) or cannot run, the year the user worked in comes back.
struct Jahresumschaltung {
    std::function<int()> arbeitsjahr;
    std::function<void(int jahr)> jahrsetzen; // may refuse (e.g. in the year view)
    std::function<bool()> tarifdateifehlt;
};
void updateprüfungstarten(Jahresumschaltung& jahr, const Befehlsregister& register_, Meldungen& meldungen);

} // namespace verdanto

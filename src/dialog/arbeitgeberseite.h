#pragma once
// The employer and print settings of the user area (page 62): the texts that printouts show, the
// printer kind, the locks of the REAL layer and of web calls, and the publisher's web address. Every
// change goes into the settings record at once, so the file always equals the boxes.

#include "basis/linkanfrage.h"
#include "basis/meldungen.h"
#include "casefiles/arbeitsstand.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

inline constexpr int arbeitgeberseitencode = 62;

// A text box of the page and the settings field behind it.
struct Arbeitgeberfeld {
    int box;            // index of the text box
    std::size_t breite; // characters of the field
    bool trimmen;       // stored without blanks at either end (the paying office keeps its leading ones)
};
inline constexpr int herausgeberbox = 11;
const std::vector<Arbeitgeberfeld>& arbeitgeberfelder();
const Arbeitgeberfeld* arbeitgeberfeld(int box);

// The value a box shows: the field without trailing blanks, and without leading ones where the
// field is stored trimmed.
std::string arbeitgeberfeldwert(const Einstellungssatz& satz, int box);
// The box text into its field, trimmed where the field is and cut to the field's width. The
// publisher's address is not set here (it is checked first, see herausgeberadressesetzen).
void arbeitgeberfeldsetzen(Einstellungssatz& satz, int box, const std::string& text);

// Characters of the closing text still free: 150 minus the length of the trimmed text.
int zusatzrest(const Einstellungssatz& satz);

// Takes the publisher's address when it is blank (none) or an http or https address with a host
// that fits the field; the message for the user otherwise, and the record stays as it was.
std::optional<std::string> herausgeberadressesetzen(Einstellungssatz& satz, const std::string& text);

inline const std::vector<std::string> druckerarten{"Laserdrucker", "Zeilendrucker"};
// A printer kind or REAL lock outside 0 and 1 becomes 0; true when something changed.
bool druckereinstellungenbereinigen(Einstellungssatz& satz);

struct Arbeitgeberseitenumgebung {
    Arbeitsstand& stand;
    Meldungen& meldungen;
    // Writes the settings record of the user area.
    std::function<void()> einstellungenspeichern;
    // Writes the year parameters ("Schließen").
    std::function<void()> jahresparameterspeichern;
    // Hands a link request to the link router.
    std::function<void(const Linkanfrage&)> link;
};

class Arbeitgeberseite : public Tablettseite {
public:
    explicit Arbeitgeberseite(Arbeitgeberseitenumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void liste(Tablett& t, int index) override;
    void kontrollkasten(Tablett& t, int index) override;
    void textgeändert(Tablett& t, int index) override;
    void texttaste(Tablett& t, int index, int& taste) override;

private:
    // False when the publisher's address in its box was refused.
    bool herausgeberübernehmen(Tablett& t);
    Arbeitgeberseitenumgebung& u_;
    bool aufbau_ = false;
};

void arbeitgeberseiteeintragen(Seitenregister& register_, Arbeitgeberseitenumgebung& u);

} // namespace verdanto

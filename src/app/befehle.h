#pragma once
// Commands of the main window as values. The menu bar, the toolbar, the line icons and the keyboard
// mode only decide which Befehl a click or key means; one executor carries every Befehl out. Windows,
// reports and procedures are found by name in a register, so a part of the program that is built
// later plugs itself in there and the deciding code stays as it is. A target that nobody registered
// gets a German message naming it.

#include "basis/dienste.h"
#include "basis/linkanfrage.h"
#include "basis/meldungen.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace verdanto {

enum class Befehlsart {
    keine,   // nothing happens
    seite,   // a page of the multi-page dialog
    fenster, // a window of its own
    link,    // a web page through the link router
    bericht, // a report in the print preview
    ablauf,  // a procedure of the program (reset, year takeover, program end ...)
    meldung, // a message and nothing else
};

// A message box: text, title, symbol.
struct Befehlsmeldung {
    std::string text;
    std::string titel;
    Symbol symbol = Symbol::keins;
    bool operator==(const Befehlsmeldung&) const = default;
};

struct Befehl {
    Befehlsart art = Befehlsart::keine;
    int seitencode = 0;   // seite
    std::string ziel;     // fenster, bericht, ablauf: the name the register knows it by
    std::string name;     // how the user knows the target (for the "not available" message)
    int wert = 0;         // fenster/ablauf: the mode or line; bericht: the report code
    Linkanfrage link;     // link
    Befehlsmeldung meldungstext; // meldung
    // Shown before the command itself (e.g. "enter the birthday" before the master-data page).
    std::optional<Befehlsmeldung> vorher;
    // Written into the hint bar before the command runs.
    std::optional<std::string> hinweis;
    // Code of the side window the command opens (offenesfenster), where it names one.
    std::optional<int> offenesfenster;

    bool operator==(const Befehl&) const = default;

    static Befehl keiner() { return {}; }
    static Befehl seiteöffnen(int code);
    static Befehl fensteröffnen(std::string ziel, std::string name, int wert = 0);
    static Befehl linköffnen(std::string linkcode, std::string pfadwort, std::string name,
                             int linknummer = 0);
    static Befehl berichtzeigen(std::string ziel, std::string name, int berichtscode);
    static Befehl ablaufstarten(std::string ziel, std::string name, int wert = 0);
    static Befehl meldungzeigen(std::string text, std::string titel = {}, Symbol symbol = Symbol::keins);
};

// For test output.
std::string befehlsbeschreibung(const Befehl& befehl);

// "„Zuschläge A“ ist in dieser Programmfassung noch nicht verfügbar."
std::string befehlnichtverfügbar(const std::string& name);
inline constexpr const char* nichtverfügbartitel = "Hinweis";

// The implementations of windows, reports and procedures, by the name a Befehl gives.
class Befehlsregister {
public:
    using Ausführung = std::function<void(const Befehl&)>;
    void eintragen(const std::string& ziel, Ausführung ausführung) {
        einträge_[ziel] = std::move(ausführung);
    }
    void austragen(const std::string& ziel) { einträge_.erase(ziel); }
    bool hat(const std::string& ziel) const { return einträge_.count(ziel) != 0; }
    const Ausführung* finden(const std::string& ziel) const;

private:
    std::map<std::string, Ausführung> einträge_;
};

// Register name of the link router: every link goes to it; until it is registered a link says
// that it is not available.
inline constexpr const char* linkrouterziel = "linköffnen";
// The router's page of the special-payment law of the state code in `wert`.
inline constexpr const char* sonderzahlungsgesetzziel = "sonderzahlungsgesetzöffnen";

// What the executor needs of the main window.
class Befehlsumgebung {
public:
    virtual ~Befehlsumgebung() = default;
    virtual void tablettseitezeigen(int seitencode) = 0;
    virtual void hinweiszeigen(const std::string& text) = 0;
    virtual void offenesfenstersetzen(int code) = 0;
};

class Befehlsausführer {
public:
    Befehlsausführer(const Befehlsregister& register_, Meldungen& meldungen, Webseiten& webseiten,
                     Befehlsumgebung& umgebung)
        : register_(register_), meldungen_(meldungen), webseiten_(webseiten), umgebung_(umgebung) {}

    void ausführen(const Befehl& befehl);
    void webseitenverwenden(Webseiten& webseiten) { webseiten_ = webseiten; }
    // Where the link router opens its pages (tests put a recording stand-in there).
    Webseiten& webseiten() const { return webseiten_.get(); }

private:
    void nichtverfügbar(const Befehl& befehl);

    const Befehlsregister& register_;
    Meldungen& meldungen_;
    std::reference_wrapper<Webseiten> webseiten_;
    Befehlsumgebung& umgebung_;
};

} // namespace verdanto

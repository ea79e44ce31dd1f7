#pragma once
// The one way the program opens a web page: a link request (link code, path word or record of the
// link list) becomes an https address, or a refusal that the user is told about. The link code's
// first character is the ending kind, the other two the key of the base address. Keys whose pages
// lay on the publisher's server use the publisher's address from the settings; laws open at their
// official source; other sites the program cannot vouch for give "no page".

#include "basis/dienste.h"
#include "basis/linkanfrage.h"
#include "basis/meldungen.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

// What the router reads besides the request.
struct Linkumfeld {
    bool internetgesperrt = false;  // the user switched all web calls off
    std::string herausgeberadresse; // http(s) base of the publisher's pages; empty: none entered
    int land = 0;                   // state code of the case month (element 2 of the line choices)
    int arbeitsjahr = 0;
    std::vector<std::string> ländernamen; // the option list of line 2, by state code
    std::filesystem::path programmpfad;   // holds Links.txt
};

enum class Linkablehnung {
    keine,
    gesperrt,         // web calls are switched off
    keineseite,       // "nnn", an empty path word, or a site the program has no address for
    herausgeberfehlt, // a page of the publisher, but no publisher address is entered
    ungültig,         // the address would not be a plain http(s) address
};

struct Linkergebnis {
    std::string adresse; // empty when refused
    Linkablehnung ablehnung = Linkablehnung::keine;
    bool operator==(const Linkergebnis&) const = default;
};

struct Linkmeldung {
    std::string titel;
    std::string text; // lines joined by "\n"
};
Linkmeldung linkmeldung(Linkablehnung ablehnung);

// Sites that help and law buttons name by a host of their own (the path word of a link code without a
// base, optionally followed by "/" and a path). They are names, not addresses: the router's host
// table says where each leads, and a name without an address there gives "no page".
namespace linkhost {
inline constexpr const char* mehrarbeit = "Mehrarbeitsverguetung"; // federal overtime-pay ordinance
inline constexpr const char* leistungsstufen = "Leistungsstufen";  // performance-step ordinance
inline constexpr const char* altersteilzeitzuschlag = "Altersteilzeitzuschlag"; // its ordinance
inline constexpr const char* leistungsbesoldung = "Bundesleistungsbesoldung";   // federal ordinance
inline constexpr const char* hessentarif = "TarifrechtHessen";                  // the new tariff law of Hesse
inline constexpr const char* kirchensteuer = "Kirchensteuergesetz";
inline constexpr const char* versorgungskasse = "Versorgungskasse"; // a pension fund's portal
inline constexpr const char* lexikon = "Lexikon";                   // an online encyclopedia
inline constexpr const char* minijobzentrale = "Minijobzentrale";
// The pay or special-payment law of state code `land` (0 to 16).
std::string sonderzahlungsgesetz(int land);
} // namespace linkhost

// The file the link list is read from.
inline constexpr const char* linklistename = "Links.txt";
inline constexpr std::size_t linksatzlänge = 35;
inline constexpr int linkfortsetzungen = 8;

// The path word of record `nummer` of the link list with its continuations (a record whose trimmed
// text ends in "#" goes on in the next one, at most eight times). Empty for a blank record, a record
// past the end and a missing file.
std::string linklistepfadwort(const std::filesystem::path& programmpfad, int nummer);

// The paragraph a law's path word names: "§_" followed by the paragraph, or a leading number
// ("48-Mehrarbeitsverguetung", "3.htm#62", "39a"). Empty when it names none.
std::string paragraphauspfad(const std::string& pfadwort);

class Linkrouter {
public:
    // The address of a request, or why there is none. Changes nothing; help pages carry the
    // alternation character the next opened page gets.
    Linkergebnis auflösen(const Linkanfrage& anfrage, const Linkumfeld& umfeld) const;

    // Opens the page of the request or shows the refusal. A page handed to the browser switches the
    // alternation character; a refusal leaves it. True when the browser was given a page.
    bool öffnen(const Linkanfrage& anfrage, const Linkumfeld& umfeld, Webseiten& webseiten,
                Meldungen& meldungen);

    // "?" or a single blank; a blank after the start.
    const std::string& wechselzeichen() const { return wechselzeichen_; }

private:
    std::string nächsteswechselzeichen() const { return wechselzeichen_ == "?" ? " " : "?"; }
    std::string wechselzeichen_ = " ";
};

} // namespace verdanto

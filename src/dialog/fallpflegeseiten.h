#pragma once
// The case-maintenance pages of the dialog: case search (22), presets (61), the carry of 2015 into
// 2016 (97), name ordering (150), deleting a single case (210), takeover from the previous year's
// installation (221) and backups (1234). One class per page code;
// what they change they change through the Qt-free operations of the case files.

#include "basis/einpacken.h"
#include "basis/entpacken.h"
#include "calc/monatsrechner.h"
#include "casefiles/dateiumbau.h"
#include "casefiles/falldienste.h"
#include "casefiles/programmjahre.h"
#include "casefiles/programmzustand.h"
#include "dialog/fallsuche.h"
#include "dialog/seitenregister.h"
#include "dialog/tablettseite.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdanto {

class Ordnerlisten;

inline constexpr int suchseitencode = 22;
inline constexpr int voreinstellungsseitencode = 61;
inline constexpr int fortschreibungsseitencode = 97;
inline constexpr int namenordnenseitencode = 150;
inline constexpr int falllöschseitencode = 210;
inline constexpr int übernahmeseitencode = 221;
inline constexpr int sicherungsseitencode = 1234;

struct Fallpflegeumgebung {
    Programmzustand& zustand;
    Falldienste& dienste;
    Monatsrechnungsdienst& rechner;
    Einpacken& einpacken;
    Entpacken& entpacken;
    // The main window's case box gets this case (its change switches to it).
    std::function<void(int fall)> fallwählen;
    // Everything is read afresh (after a restore or a takeover): the start routine runs again.
    std::function<void()> neustarten;
    // Opens a help page by link code and path word.
    std::function<void(const std::string& code, const std::string& pfad)> hilfe;
    // The folder the takeover page's folder list starts in (the data folder when empty).
    std::filesystem::path übernahmestart;
    // Reaches the file operations of the pages' multi-file steps; empty in the program, tests put
    // failures there.
    Umbaustörung störung;
};

// The guard before the name-ordering page: the page code to open (150 when three backups exist),
// or, after the offer to switch the backups on, 1234 for OK and 0 for Cancel.
int sortierenprüfen(const Arbeitsstand& stand, Meldungen& meldungen);

// The entries of the case list of the single-case page: the number, ". " and the 35-character name.
std::vector<std::string> falllöschliste(const Arbeitsstand& stand);

// Asks Yes/No before case `fall` is deleted for good, naming its number and name. True for Yes.
bool falllöschenbestätigt(const Arbeitsstand& stand, Meldungen& meldungen, int fall);

// The year before the first program year: its cases are carried into the first program year only.
inline constexpr int vorprogrammjahr = programmjahr1 - 1;

// What the carry page says about the cases of the year before the first program year in the user
// area, and how many there are.
struct Vorjahresbestand {
    int fälle = 0;
    std::string text;
};
Vorjahresbestand vorjahresbestand(const Arbeitsstand& stand);

class Suchseite : public Tablettseite {
public:
    explicit Suchseite(Fallpflegeumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void zeilenklick(Tablett& t, int index) override;

private:
    void suchen(Tablett& t);
    void wählen(Tablett& t, int fall);
    Fallpflegeumgebung& u_;
    Suchergebnis ergebnis_;
    std::optional<Nummernwahl> wahl_;
};

class Voreinstellungsseite : public Tablettseite {
public:
    explicit Voreinstellungsseite(Fallpflegeumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;

private:
    Fallpflegeumgebung& u_;
};

// Page 97: the cases of the year before the first program year carried into January of the first.
class Fortschreibungsseite : public Tablettseite {
public:
    explicit Fortschreibungsseite(Fallpflegeumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;

private:
    Fallpflegeumgebung& u_;
    bool fortgeschrieben_ = false;
};

// Page 210: one case chosen from a list is deleted in all three layers.
class Falllöschseite : public Tablettseite {
public:
    explicit Falllöschseite(Fallpflegeumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;

private:
    void listefüllen(Tablett& t);
    Fallpflegeumgebung& u_;
};

class Namenordnenseite : public Tablettseite {
public:
    explicit Namenordnenseite(Fallpflegeumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;
    void tafel(Tablett& t, int index) override;
    // The main window shows the case now at its record number, whichever way the page is left.
    void geschlossen(Tablett& t) override;

private:
    void namenlisteanzeigen(Tablett& t);
    Fallpflegeumgebung& u_;
};

class Übernahmeseite : public Tablettseite {
public:
    explicit Übernahmeseite(Fallpflegeumgebung& u);
    ~Übernahmeseite() override;
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;

private:
    // The guidance and the path line for the folder the lists show.
    void ordnerzeigen(Tablett& t, const std::filesystem::path& ordner);
    Fallpflegeumgebung& u_;
    std::unique_ptr<Ordnerlisten> listen_;
    std::filesystem::path ordner_;
    std::string hinweis_;
    bool fortgeschrieben_ = false;
};

class Sicherungsseite : public Tablettseite {
public:
    explicit Sicherungsseite(Fallpflegeumgebung& u) : u_(u) {}
    void aufbauen(Tablett& t) override;
    void knopf(Tablett& t, int nummer) override;

private:
    void schalterzeigen(Tablett& t);
    Fallpflegeumgebung& u_;
};

// Enters the pages into the register; the umgebung must outlive it.
void fallpflegeseiteneintragen(Seitenregister& register_, Fallpflegeumgebung& u);

} // namespace verdanto

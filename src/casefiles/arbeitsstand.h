#pragma once
// Where the user works: folders, user area, year, layer, case and month, the settings of the user
// area and the switches the start-up sets. One object, owned by the program; tests build their own.

#include "basis/waehrung.h"
#include "casefiles/einstellungssatz.h"
#include "casefiles/programmjahre.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace verdanto {

struct Arbeitsstand {
    std::filesystem::path programmpfad; // folder of the executable
    std::filesystem::path datenpfad;    // folder holding the user areas, Texte and Tarife
    int usernummer = 1;                 // 1..100
    std::string userverzeichnis = "User001";

    int arbeitsjahr = programmjahr4;
    int jahresindex = programmjahr4 - programmjahr1;
    int arbeitsebene = ebeneinfo;
    int fallanzahl = 1;
    int fallnummer = 1;
    int aktmonat = 1; // 1..12, 13 = annual view

    std::vector<std::string> fallnamen;        // name of case n at [n - 1]
    std::vector<std::int16_t> fallreihenfolge; // companion list of fallnamen
    std::array<std::string, 122> kostenstellenliste{};

    bool startbenutzerwahl = true;
    int gespeicherteuserauswahl = 1;
    int userauswahl = 1;
    bool textkorrekturfällig = false;
    bool tarifdateifehlt = true;
    bool schutzaktiv = false;
    bool anzeigeläuft = false;
    bool bisdezember = true;
    bool programmende = false;
    bool neuanzeigemerker = false; // the main window refreshes when it is shown again
    int zeilenmarke = 100;
    int druckartwahl = 16;
    int tarifdateinummer = 1;
    std::string linkwechselzeichen = " ";
    std::string verzeichniswahl;

    int jahreskonstanteatz = 15000;
    Waehrung jahreskonstantesonderzahlung = Waehrung::vonganz(2556);
    Waehrung vorlageumlagesatz; // levy rate of the month template, percent

    // Main window geometry in twips, and the windows of the cost summary and Form3.
    int fensteroben = 0;
    int fensterlinks = 0;
    int fensterhöhe = 0;
    int fensterbreite = 0;
    int form2oben = 0, form2links = 0, form2höhe = 0, form2breite = 0;
    int form3oben = 0, form3links = 0, form3höhe = 0;
    std::string form3breite; // kept as text, as the window reads it
    std::array<int, 2> zusatzwerte{};

    // The settings record of the user area. Print-header texts and switches are worked on in it
    // directly; year, case, month, layer and geometry have the working values above.
    Einstellungssatz akteinstellungssatz;

    // While an operation runs on a working copy of the user area (Arbeitskopie): the copy's folder.
    std::filesystem::path userumleitung;

    std::filesystem::path userpfad() const {
        return userumleitung.empty() ? datenpfad / userverzeichnis : userumleitung;
    }
};

// The user has locked the REAL layer and it is the working layer: no input may change the case.
inline bool realgesperrt(const Arbeitsstand& stand) {
    return stand.akteinstellungssatz.realgesperrt == 1 && stand.arbeitsebene == ebenereal;
}

} // namespace verdanto

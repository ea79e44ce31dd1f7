#pragma once
// The settings of a user area: record 1 of the settings file. Window geometry is in twips.

#include "basis/satzfelder.h"
#include "basis/textfeld.h"
#include "casefiles/leerfeld.h"

#include <array>
#include <cstdint>
#include <string>

namespace verdanto {

struct Einstellungssatz {
    static constexpr std::size_t satzlaenge = 592;

    Bytefeld<81> reserviert0 = leerbytes<81>();
    std::string dienstherr = std::string(39, ' ');
    std::string abrechnungsstelle = std::string(40, ' ');
    std::string vorgabedatum = std::string(20, ' ');
    std::string abrechnungszusatz = std::string(150, ' ');
    std::string arbeitgeberanschrift1 = std::string(20, ' ');
    std::string arbeitgeberanschrift2 = std::string(20, ' ');
    // Base of the publisher's web pages (http or https), blank when none is entered.
    std::string herausgeberadresse = std::string(65, ' ');
    std::string steuernummer = std::string(15, ' ');
    std::array<std::int16_t, 2> reserviert450{};
    // The printer set-up (menu Y07): paper width and height and the margin of every edge in tenths of
    // a millimetre (0: A4 and the standard margin), the printer (blank: the system's default).
    std::int16_t papierbreite = 0;
    std::int16_t internetgesperrt = 0;
    std::int16_t druckerart = 0;
    std::int16_t realgesperrt = 0;
    std::int16_t papierhöhe = 0;
    std::int16_t backupbeimbeenden = 0;
    std::int16_t updateautomatisch = 0;
    std::int16_t druckrand = 0;
    std::int16_t updatequelle = 0;
    std::int16_t arbeitsjahr = 0;
    std::int16_t fallnummer = 0;
    std::int16_t monat = 0; // 1..12, 13 = annual view
    std::int16_t arbeitsebene = 0;
    std::array<std::int16_t, 8> frei480{};
    std::array<std::int16_t, 6> fälleprojahr{}; // case count of the years 2015..2020
    std::int16_t fensteroben = 0;
    std::int16_t fensterlinks = 0;
    std::int16_t fensterhöhe = 0;
    std::int16_t druckausrichtung = 0; // of the printer set-up: 2 landscape, anything else portrait
    std::int16_t form2oben = 0;
    std::int16_t form2links = 0;
    std::int16_t form2höhe = 0;
    std::int16_t druckrandhundertstel = 0; // the margin to the hundredth, where it agrees with `druckrand`
    std::int16_t form3oben = 0;
    std::int16_t form3links = 0;
    std::int16_t form3höhe = 0;
    std::int16_t frei530 = 0;
    std::array<std::int16_t, 2> zusatzwerte{};
    std::int16_t bildschirmhöhe = 0;
    std::int16_t bildschirmbreite = 0;
    std::int16_t frei540 = 0;
    std::int16_t frei542 = 0;
    std::int16_t userauswahl = 0;
    std::int16_t frei546 = 0;
    std::int32_t fensterbreite = 0;
    std::int32_t form2breite = 0;
    std::int32_t form3breite = 0;
    std::string druckername = std::string(32, ' ');

    template <class Zugriff, class Satz> static void felder(Zugriff& z, Satz& s) {
        z.feld("reserviert0", 0, s.reserviert0);
        z.text("dienstherr", 81, 39, s.dienstherr);
        z.text("abrechnungsstelle", 120, 40, s.abrechnungsstelle);
        z.text("vorgabedatum", 160, 20, s.vorgabedatum);
        z.text("abrechnungszusatz", 180, 150, s.abrechnungszusatz);
        z.text("arbeitgeberanschrift1", 330, 20, s.arbeitgeberanschrift1);
        z.text("arbeitgeberanschrift2", 350, 20, s.arbeitgeberanschrift2);
        z.text("herausgeberadresse", 370, 65, s.herausgeberadresse);
        z.text("steuernummer", 435, 15, s.steuernummer);
        z.feld("reserviert450", 450, s.reserviert450);
        z.feld("papierbreite", 454, s.papierbreite);
        z.feld("internetgesperrt", 456, s.internetgesperrt);
        z.feld("druckerart", 458, s.druckerart);
        z.feld("realgesperrt", 460, s.realgesperrt);
        z.feld("papierhöhe", 462, s.papierhöhe);
        z.feld("backupbeimbeenden", 464, s.backupbeimbeenden);
        z.feld("updateautomatisch", 466, s.updateautomatisch);
        z.feld("druckrand", 468, s.druckrand);
        z.feld("updatequelle", 470, s.updatequelle);
        z.feld("arbeitsjahr", 472, s.arbeitsjahr);
        z.feld("fallnummer", 474, s.fallnummer);
        z.feld("monat", 476, s.monat);
        z.feld("arbeitsebene", 478, s.arbeitsebene);
        z.feld("frei480", 480, s.frei480);
        z.feld("fälleprojahr", 496, s.fälleprojahr);
        z.feld("fensteroben", 508, s.fensteroben);
        z.feld("fensterlinks", 510, s.fensterlinks);
        z.feld("fensterhöhe", 512, s.fensterhöhe);
        z.feld("druckausrichtung", 514, s.druckausrichtung);
        z.feld("form2oben", 516, s.form2oben);
        z.feld("form2links", 518, s.form2links);
        z.feld("form2höhe", 520, s.form2höhe);
        z.feld("druckrandhundertstel", 522, s.druckrandhundertstel);
        z.feld("form3oben", 524, s.form3oben);
        z.feld("form3links", 526, s.form3links);
        z.feld("form3höhe", 528, s.form3höhe);
        z.feld("frei530", 530, s.frei530);
        z.feld("zusatzwerte", 532, s.zusatzwerte);
        z.feld("bildschirmhöhe", 536, s.bildschirmhöhe);
        z.feld("bildschirmbreite", 538, s.bildschirmbreite);
        z.feld("frei540", 540, s.frei540);
        z.feld("frei542", 542, s.frei542);
        z.feld("userauswahl", 544, s.userauswahl);
        z.feld("frei546", 546, s.frei546);
        z.feld("fensterbreite", 548, s.fensterbreite);
        z.feld("form2breite", 552, s.form2breite);
        z.feld("form3breite", 556, s.form3breite);
        z.text("druckername", 560, 32, s.druckername);
    }
};

} // namespace verdanto

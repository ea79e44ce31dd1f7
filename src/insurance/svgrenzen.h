#pragma once
// The pay limits of mini-jobs and of the transition zone by working year and month, and the texts
// that name them.

#include "basis/waehrung.h"

#include <string>

namespace verdanto {

struct Svgrenzen {
    Waehrung geringfügig;     // a mini-job earns at most this
    Waehrung übergeringfügig; // and less than this (one cent more)
    Waehrung mehrfach;        // the several-jobs test of the transition zone
    Waehrung zonenende;       // the transition zone reaches at most this
    Waehrung überzonenende;   // and less than this
    // Whether an employee in the transition zone may pay the full pension contribution (the waiver
    // of the reduced contribution existed until June 2019).
    bool rvaufstockung = true;
    int euro = 450; // the limit as the captions name it
};

// The limits in month `monat` (1..12) of working year `jahr`: 400 / 800 € before 2013, 450 / 850 €
// from 2013, 450 / 1.300 € from July 2019.
Svgrenzen svgrenzen(int jahr, int monat);

// "Die Sozialversichrungspflicht für Beschäftigungen unter 450,01 Euro ist in den Spalten rechts
// daneben zu prüfen." (the hint of the main-job column)
std::string svgrenzenhinweis(const Svgrenzen& g);
// "über 450 Euro monatlich"
std::string svkurzgrenzentext(const Svgrenzen& g);
// The notice of the summed mini-jobs over the limit.
std::string svminigrenzentext(const Svgrenzen& g);

} // namespace verdanto

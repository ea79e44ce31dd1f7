#pragma once
// A character typed into a page's grid through the cell editor, with the page's storing of an
// accepted value. When storing throws (a file error), the cell keeps the typed text, the current cell
// stays where it was, and the error goes on to the caller, whose edge reports it.

#include "dialog/zelleneingabe.h"

namespace verdanto {

Eingabeergebnis zeichenübernehmen(const Zelleneingabe& eingabe, Zellenraster& raster, int& zeichen,
                                  const Zellübernahme& übernehmen);

} // namespace verdanto

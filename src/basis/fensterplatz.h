#pragma once
// Where a window with its frame goes on the screens there are: onto the screen it covers most (the
// primary one when it covers none), no larger than that screen's free area and within its edges, so
// that its title bar can always be reached.

#include "basis/rechteck.h"

#include <vector>

namespace verdanto {

// How far a window's controls reach from its top left corner, its frame included; 0: to its edge.
struct Fensterinhalt {
    int breite = 0;
    int höhe = 0;
};

// `schirme`: the available areas of the screens, the primary first. An empty list keeps the place.
// Without `verkleinern` the window keeps its place where it lies on the area whole. What reaches
// beyond the right or lower edge is first given up as far as it is empty (beyond `inhalt`), so a
// window placed level with another keeps that place; only what is left moves the window up or left,
// by no more than that. One larger than the area lies at its top and left edges.
Rechteck fensterplatzieren(const Rechteck& gespeichert, const std::vector<Rechteck>& schirme,
                           bool verkleinern = true, Fensterinhalt inhalt = {});

} // namespace verdanto

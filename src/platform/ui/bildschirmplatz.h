#pragma once
// A top-level window with its frame on the screens there are: onto the free area of the screen it
// covers most, no larger than it, its title bar never above its top edge. Before a window is shown
// it has no frame yet; its place then counts for the frame (a window not yet shown is placed by its
// frame), so the title bar lands on the screen.

#include <QSize>

class QWidget;

namespace verdanto::ui {

// Places `fenster` so; returns what its frame added to it then. Without `verkleinern` the window
// keeps its size and place (its controls lie where they were drawn, or level with another window)
// where it lies on the area whole; beyond the area it gives up the empty margin beyond its visible
// controls first and is moved only by what is left.
QSize aufbildschirmbringen(QWidget& fenster, bool verkleinern = true);

// The window with its frame lies whole on the area of a screen (widened by its reference area).
bool ganzaufbildschirm(const QWidget& fenster);

// A window laid over the main window may name the main window's place (a QRect) in this property: it
// then stays where the main window reaches, also beyond a screen's edge, and is only kept within it.
inline constexpr const char* bezugsflächeneigenschaft = "bezugsflaeche";

// How far the visible controls of `fenster` reach from its top left corner, with a small margin; a
// window laid out by its size needs all of it.
QSize belegtegröße(const QWidget& fenster);

// The window manager has put another frame around the window since it was placed with `zusatz`.
bool rahmengeändert(const QWidget& fenster, QSize zusatz);

} // namespace verdanto::ui

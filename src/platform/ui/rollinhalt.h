#pragma once
// The content of a window laid out by its size that may be taller than a screen: the window's whole
// area is a scroll area around it. The window asks for the content's full size; on a lower screen it
// is made to fit and scrolls up and down, so its lowest controls stay within reach.

class QWidget;

namespace verdanto::ui {

class Fenster;

// The widget to lay the window's controls out in. The window is made fittable (einpassbarsetzen).
QWidget* rollinhalt(Fenster& fenster);

} // namespace verdanto::ui

#pragma once
// The content of a window that may be larger than a screen: the window's whole
// area is a scroll area around it. The window asks for the content's full size; on a lower screen it
// is made to fit and scrolls up and down, on a narrower one sideways too, so its lowest and its
// rightmost controls stay within reach.

#include <QImage>

class QWidget;

namespace verdanto::ui {

class Fenster;

// The widget to lay the window's controls out in. The window is made fittable (einpassbarsetzen).
QWidget* rollinhalt(Fenster& fenster);

// For a window whose controls stand where they were drawn (no layout): they go, where they are, into
// a scroll area that fills the window, and the window is made fittable. Called once it is built.
void rollbarmachen(Fenster& fenster);

// The picture of the window's whole content, also of what lies scrolled out of view.
QImage ganzesbild(QWidget& fenster);

} // namespace verdanto::ui

#pragma once
// Copies an explanation page into the dialog's text lines, amount boxes and buttons.

#include "dialog/erlaeuterungsseite.h"
#include "dialog/tablett_fenster.h"

namespace verdanto {

void erläuterungeinsetzen(Tablett& t, const Erläuterungsseite& seite);

// A control at a rectangle of twips within the dialog.
void lagesetzen(ui::Steuerelement& s, const Rechteck& r);
// The page's command buttons: place, caption, font size, enabled, shown.
void knöpfeeinsetzen(Tablett& t, const std::vector<Erläuterungsknopf>& knöpfe, double schriftgröße = 10);

} // namespace verdanto

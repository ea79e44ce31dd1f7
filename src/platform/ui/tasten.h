#pragma once
// Key codes as the windows' handlers compare them: the key-down code of a key (Enter 13, Esc 27,
// Delete 46, F4 115 ...) and the character code of a typed character (Backspace 8, Tab 9, Enter 13).

#include <QKeyEvent>

namespace verdanto::ui {

namespace taste {
constexpr int rücktaste = 8;
constexpr int tab = 9;
constexpr int eingabe = 13;
constexpr int umschalt = 16;
constexpr int strg = 17;
constexpr int alt = 18;
constexpr int escape = 27;
constexpr int leer = 32;
constexpr int bildauf = 33;
constexpr int bildab = 34;
constexpr int ende = 35;
constexpr int pos1 = 36;
constexpr int links = 37;
constexpr int hoch = 38;
constexpr int rechts = 39;
constexpr int runter = 40;
constexpr int einfügen = 45;
constexpr int entfernen = 46;
constexpr int f1 = 112;
constexpr int f4 = 115;
} // namespace taste

// Shift state as a sum: 1 shift, 2 control, 4 alt.
int umschaltzustand(Qt::KeyboardModifiers tasten);
// Key-down code of a Qt key; 0 for keys without one.
int tastencode(int qtkey);
// Character code of a key press (a Unicode code point); 0 when the key types nothing.
int zeichencode(const QKeyEvent& ereignis);
// A key press that types the character code zeichen.
QKeyEvent zeichenereignis(int zeichen);
// Presses and releases a key (key-down code, e.g. taste::eingabe or taste::f4) on the widget, as
// the user would: the widget's key handlers see it first.
void tastedrücken(QWidget& ziel, int taste);

} // namespace verdanto::ui

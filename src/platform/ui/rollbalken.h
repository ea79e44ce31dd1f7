#pragma once
// Horizontal scroll bar with whole-number values. While the user drags the thumb the scroll handler
// runs on every new value; the change event fires for every other change of the value (arrows,
// page steps, the program) and once more when a drag ends on a new value.

#include "platform/ui/steuerelement.h"

#include <QScrollBar>

#include <algorithm>

namespace verdanto::ui {

class Rollbalken : public QScrollBar, public Steuerelement {
public:
    explicit Rollbalken(QWidget* eltern = nullptr);

    void minimumsetzen(int wert) { setMinimum(wert); }
    void maximumsetzen(int wert) { setMaximum(wert); }
    int wert() const { return value(); }
    // Held within minimum and maximum.
    void wertsetzen(int wert) { setValue(wert); }
    void kleinerschrittsetzen(int schritt) { setSingleStep(std::max(1, schritt)); }
    void großerschrittsetzen(int schritt) { setPageStep(std::max(1, schritt)); }

    std::function<void()> beirollen;

private:
    int wertbeimgriff_ = 0;
};

} // namespace verdanto::ui

#pragma once
// Month calendar (German, week from Monday) whose days can be marked. Choosing a day, by the user or
// by the program, raises the change event; a click on a day also raises the click.

#include "basis/dienste.h"
#include "platform/ui/steuerelement.h"

#include <QCalendarWidget>

#include <set>

namespace verdanto::ui {

class Monatskalender : public QCalendarWidget, public Steuerelement {
public:
    explicit Monatskalender(QWidget* eltern = nullptr);

    // False (and nothing changed) for a day that does not exist.
    bool datumsetzen(int jahr, int monat, int tag);
    int jahr() const { return selectedDate().year(); }
    int monat() const { return selectedDate().month(); }
    int tag() const { return selectedDate().day(); }

    // Marked days are bold on the given background. False for a day that does not exist.
    bool tagmarkieren(int jahr, int monat, int tag, Farbwert hintergrund = rgbfarbe(255, 255, 0));
    void markierungaufheben(int jahr, int monat, int tag);
    void markierungenlöschen();
    bool markiert(int jahr, int monat, int tag) const;

private:
    std::set<QDate> markiert_;
};

} // namespace verdanto::ui

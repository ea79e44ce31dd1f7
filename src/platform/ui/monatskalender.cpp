#include "platform/ui/monatskalender.h"

#include "platform/ui/farben.h"

#include <QTextCharFormat>

namespace verdanto::ui {

Monatskalender::Monatskalender(QWidget* eltern) : QCalendarWidget(eltern), Steuerelement(this) {
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(true);
    connect(this, &QCalendarWidget::selectionChanged, this, [this] { änderungmelden(); });
    connect(this, &QCalendarWidget::clicked, this, [this] { klickmelden(); });
}

bool Monatskalender::datumsetzen(int jahr, int monat, int tag) {
    QDate datum(jahr, monat, tag);
    if (!datum.isValid()) return false;
    setSelectedDate(datum);
    return true;
}

bool Monatskalender::tagmarkieren(int jahr, int monat, int tag, Farbwert hintergrund) {
    QDate datum(jahr, monat, tag);
    if (!datum.isValid()) return false;
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setBackground(qtfarbe(hintergrund));
    setDateTextFormat(datum, format);
    markiert_.insert(datum);
    return true;
}

void Monatskalender::markierungaufheben(int jahr, int monat, int tag) {
    QDate datum(jahr, monat, tag);
    if (markiert_.erase(datum) > 0) setDateTextFormat(datum, QTextCharFormat());
}

void Monatskalender::markierungenlöschen() {
    markiert_.clear();
    setDateTextFormat(QDate(), QTextCharFormat());
}

bool Monatskalender::markiert(int jahr, int monat, int tag) const {
    QDate datum(jahr, monat, tag);
    return markiert_.count(datum) > 0;
}

} // namespace verdanto::ui

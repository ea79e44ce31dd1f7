#include "platform/ui/optionsknopf.h"

namespace verdanto::ui {

Optionsknopf::Optionsknopf(QWidget* eltern) : QRadioButton(eltern), Steuerelement(this) {
    connect(this, &QAbstractButton::toggled, this, [this](bool an) {
        if (an) klickmelden();
    });
    connect(this, &QAbstractButton::pressed, this, [this] { wargewählt_ = isChecked(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (wargewählt_) klickmelden();
        wargewählt_ = false;
    });
}

std::string Optionsknopf::beschriftung() const {
    return text().toStdString();
}

void Optionsknopf::beschriftungsetzen(const std::string& text) {
    setText(QString::fromStdString(text));
}

void Optionsknopf::nextCheckState() {
    if (!isChecked()) setChecked(true);
}

void Optionsknopf::wertsetzen(bool gewählt) {
    if (gewählt == isChecked()) return;
    if (gewählt) {
        setChecked(true);
        return;
    }
    // Qt keeps one button of an exclusive group selected; switch that off for the moment.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

} // namespace verdanto::ui

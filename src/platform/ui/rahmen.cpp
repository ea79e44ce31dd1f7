#include "platform/ui/rahmen.h"

namespace verdanto::ui {

Rahmen::Rahmen(QWidget* eltern) : QGroupBox(eltern), Steuerelement(this) {}

std::string Rahmen::beschriftung() const {
    return title().toStdString();
}

void Rahmen::beschriftungsetzen(const std::string& text) {
    setTitle(QString::fromStdString(text));
}

} // namespace verdanto::ui

#include "platform/ui/kontrollkasten.h"

namespace verdanto::ui {

Kontrollkasten::Kontrollkasten(QWidget* eltern) : QCheckBox(eltern), Steuerelement(this) {
    connect(this, &QAbstractButton::toggled, this, [this] { klickmelden(); });
}

std::string Kontrollkasten::beschriftung() const {
    return text().toStdString();
}

void Kontrollkasten::beschriftungsetzen(const std::string& text) {
    setText(QString::fromStdString(text));
}

} // namespace verdanto::ui

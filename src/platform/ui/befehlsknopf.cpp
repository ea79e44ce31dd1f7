#include "platform/ui/befehlsknopf.h"

namespace verdanto::ui {

Befehlsknopf::Befehlsknopf(QWidget* eltern) : QPushButton(eltern), Steuerelement(this) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { klickmelden(); });
}

std::string Befehlsknopf::beschriftung() const {
    return text().toStdString();
}

void Befehlsknopf::beschriftungsetzen(const std::string& text) {
    setText(QString::fromStdString(text));
}

} // namespace verdanto::ui

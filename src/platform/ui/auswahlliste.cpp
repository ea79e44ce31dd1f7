#include "platform/ui/auswahlliste.h"

namespace verdanto::ui {

Auswahlliste::Auswahlliste(QWidget* eltern) : QComboBox(eltern), Steuerelement(this) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { klickmelden(); });
}

void Auswahlliste::hinzufügen(const std::string& eintrag) {
    Stumm stumm(*this);
    int vorher = currentIndex();
    addItem(QString::fromStdString(eintrag));
    setCurrentIndex(vorher);
}

void Auswahlliste::leeren() {
    Stumm stumm(*this);
    clear();
}

std::string Auswahlliste::eintrag(int index) const {
    if (index < 0 || index >= count()) return {};
    return itemText(index).toStdString();
}

void Auswahlliste::listenindexsetzen(int index) {
    if (index < -1 || index >= count()) return;
    setCurrentIndex(index);
}

} // namespace verdanto::ui

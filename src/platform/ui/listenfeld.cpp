#include "platform/ui/listenfeld.h"

namespace verdanto::ui {

Listenfeld::Listenfeld(QWidget* eltern) : QListWidget(eltern), Steuerelement(this) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    ereignisseauch(*viewport());
    connect(this, &QListWidget::currentRowChanged, this, [this] { klickmelden(); });
}

void Listenfeld::hinzufügen(const std::string& eintrag) {
    Stumm stumm(*this);
    addItem(QString::fromStdString(eintrag));
}

void Listenfeld::leeren() {
    Stumm stumm(*this);
    clear();
}

std::string Listenfeld::eintrag(int index) const {
    if (index < 0 || index >= count()) return {};
    return item(index)->text().toStdString();
}

void Listenfeld::listenindexsetzen(int index) {
    if (index < -1 || index >= count()) return;
    setCurrentRow(index);
}

} // namespace verdanto::ui

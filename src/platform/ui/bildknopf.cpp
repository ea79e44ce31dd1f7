#include "platform/ui/bildknopf.h"

#include <QPixmap>

namespace verdanto::ui {

Bildknopf::Bildknopf(QWidget* eltern) : QToolButton(eltern), Steuerelement(this) {
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, [this] { klickmelden(); });
    darstellungsetzen();
}

std::string Bildknopf::beschriftung() const {
    return text().toStdString();
}

void Bildknopf::beschriftungsetzen(const std::string& text) {
    setText(QString::fromStdString(text));
    darstellungsetzen();
}

void Bildknopf::bildsetzen(const QPixmap& bild) {
    setIcon(QIcon(bild));
    if (!bild.isNull()) setIconSize(bild.size());
    darstellungsetzen();
}

bool Bildknopf::bilddateisetzen(const std::string& pfad) {
    QPixmap bild;
    if (pfad.empty() || !bild.load(QString::fromStdString(pfad))) return false;
    bildsetzen(bild);
    return true;
}

void Bildknopf::darstellungsetzen() {
    bool mitbild = !icon().isNull();
    bool mittext = !text().isEmpty();
    setToolButtonStyle(mitbild && mittext ? Qt::ToolButtonTextUnderIcon
                       : mitbild          ? Qt::ToolButtonIconOnly
                                          : Qt::ToolButtonTextOnly);
}

} // namespace verdanto::ui

#include "platform/dienste/qtfarbwahl.h"

#include "platform/ui/bewachterdialog.h"
#include "platform/ui/farben.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <memory>

namespace verdanto {

QColorDialog* farbdialogbauen(std::optional<Farbwert> vorgabe, QWidget* eltern) {
    auto* dialog = new QColorDialog(ui::qtfarbe(vorgabe.value_or(rgbfarbe(255, 255, 255))), eltern);
    dialog->setWindowTitle(QStringLiteral("Farbwert wählen"));
    dialog->setOption(QColorDialog::DontUseNativeDialog, true);
    if (auto* knöpfe = dialog->findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = knöpfe->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
        if (QPushButton* abbruch = knöpfe->button(QDialogButtonBox::Cancel))
            abbruch->setText(QStringLiteral("Abbrechen"));
    }
    return dialog;
}

std::optional<Farbwert> QtFarbwahl::zeigefarbwahl(std::optional<Farbwert> vorgabe) {
    QWidget* eltern = eltern_ ? eltern_.data() : QApplication::activeWindow();
    std::unique_ptr<QColorDialog> dialog(farbdialogbauen(vorgabe, eltern));
    if (ui::bewachtausführen(dialog) != QDialog::Accepted) return std::nullopt;
    return ui::farbeaus(dialog->selectedColor());
}

} // namespace verdanto

#include "platform/dienste/qtordnerwahl.h"

#include "platform/ui/bewachterdialog.h"

#include <QApplication>
#include <QFileDialog>

#include <memory>

namespace verdanto {

QFileDialog* ordnerdialogbauen(const std::string& titel, const std::string& startordner, QWidget* eltern) {
    auto* dialog = new QFileDialog(eltern, QString::fromStdString(titel.empty() ? "Ordner wählen" : titel),
                                   QString::fromStdString(startordner));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Auswählen"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Ordner:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Art:"));
    return dialog;
}

std::optional<std::string> QtOrdnerwahl::zeigeordnerwahl(const std::string& titel,
                                                         const std::string& startordner) {
    QWidget* eltern = eltern_ ? eltern_.data() : QApplication::activeWindow();
    std::unique_ptr<QFileDialog> dialog(ordnerdialogbauen(titel, startordner, eltern));
    if (ui::bewachtausführen(dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    return dialog->selectedFiles().front().toStdString();
}

} // namespace verdanto

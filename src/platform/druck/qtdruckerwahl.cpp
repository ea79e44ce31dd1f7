#include "platform/druck/qtdruckerwahl.h"

#include <QInputDialog>
#include <QPrinterInfo>

#include <algorithm>

namespace verdanto {

Druckerquelle systemdrucker() {
    return {[] {
                std::vector<std::string> namen;
                for (const QString& n : QPrinterInfo::availablePrinterNames())
                    namen.push_back(n.toStdString());
                return namen;
            },
            [] { return QPrinterInfo::defaultPrinterName().toStdString(); }};
}

QtDruckerwahl::QtDruckerwahl(Meldungen& meldungen, QWidget* eltern, Druckerquelle quelle)
    : meldungen_(meldungen), eltern_(eltern), quelle_(std::move(quelle)) {}

std::vector<std::string> QtDruckerwahl::drucker() const {
    return quelle_.namen ? quelle_.namen() : std::vector<std::string>{};
}

std::string QtDruckerwahl::standarddrucker() const {
    return quelle_.standard ? quelle_.standard() : std::string{};
}

std::optional<std::string> QtDruckerwahl::druckerwaehlen(const std::string& vorgabe) {
    const auto namen = drucker();
    if (namen.empty()) {
        meldungen_.meldung("Es ist kein Drucker eingerichtet. Bitte richten Sie zuerst einen Drucker ein.",
                           Knoepfe::ok, Symbol::ausruf, "Drucker wählen");
        return std::nullopt;
    }
    QStringList liste;
    for (const auto& n : namen)
        liste << QString::fromStdString(n);
    std::string auswahl = vorgabe;
    if (std::find(namen.begin(), namen.end(), auswahl) == namen.end()) auswahl = standarddrucker();
    if (std::find(namen.begin(), namen.end(), auswahl) == namen.end()) auswahl = namen.front();

    QInputDialog dialog(eltern_);
    dialog.setWindowTitle(QStringLiteral("Drucker wählen"));
    dialog.setLabelText(QStringLiteral("Drucker:"));
    dialog.setComboBoxItems(liste);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(QString::fromStdString(auswahl));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

} // namespace verdanto

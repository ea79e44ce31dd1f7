#include "platform/druck/qtdruckereinrichtung.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace verdanto {

namespace {

constexpr double millimeterjezoll = 25.4;

double millimeter(double twips) {
    return twips / twipsjezoll * millimeterjezoll;
}

} // namespace

std::optional<Druckereinstellung> QtDruckereinrichtung::einrichten(const Druckereinstellung& vorgabe) {
    QPrinter drucker(QPrinter::HighResolution);
    if (!vorgabe.drucker.empty() &&
        QPrinterInfo::availablePrinterNames().contains(QString::fromStdString(vorgabe.drucker)))
        drucker.setPrinterName(QString::fromStdString(vorgabe.drucker));
    const Seitenformat format = seitenformatvon(vorgabe);
    drucker.setPageSize(QPageSize(QSizeF(millimeter(format.breite), millimeter(format.hoehe)),
                                  QPageSize::Millimeter, {}, QPageSize::FuzzyMatch));
    drucker.setPageOrientation(vorgabe.ausrichtung == Ausrichtung::querformat ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    const double rand = millimeter(format.rand);
    drucker.setPageMargins(QMarginsF(rand, rand, rand, rand), QPageLayout::Millimeter);

    QPrintDialog druckerdialog(&drucker, eltern_.data());
    druckerdialog.setObjectName(QStringLiteral("druckerdialog"));
    druckerdialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
    druckerdialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (druckerdialog.exec() != QDialog::Accepted) return std::nullopt;
    QPageSetupDialog seitendialog(&drucker, eltern_.data());
    seitendialog.setObjectName(QStringLiteral("seitendialog"));
    seitendialog.setWindowTitle(QStringLiteral("Seite einrichten"));
    if (seitendialog.exec() != QDialog::Accepted) return std::nullopt;

    Druckereinstellung e;
    if (drucker.outputFormat() == QPrinter::NativeFormat) e.drucker = drucker.printerName().toStdString();
    const QPageLayout seite = drucker.pageLayout();
    const QSizeF papier = seite.pageSize().size(QPageSize::Millimeter);
    e.papierbreite = std::min(papier.width(), papier.height());
    e.papierhöhe = std::max(papier.width(), papier.height());
    const QMarginsF ränder = seite.margins(QPageLayout::Millimeter);
    e.rand = std::max({ränder.left(), ränder.top(), ränder.right(), ränder.bottom()});
    e.ausrichtung =
        seite.orientation() == QPageLayout::Landscape ? Ausrichtung::querformat : Ausrichtung::hochformat;
    return e;
}

} // namespace verdanto

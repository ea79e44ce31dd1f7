#pragma once
// Folder picker on Qt (folders only, German buttons).

#include "basis/dienste.h"

#include <QPointer>
#include <QWidget>

class QFileDialog;

namespace verdanto {

// The picker, not yet shown.
QFileDialog* ordnerdialogbauen(const std::string& titel, const std::string& startordner, QWidget* eltern);

class QtOrdnerwahl : public Ordnerwahl {
public:
    explicit QtOrdnerwahl(QWidget* eltern = nullptr) : eltern_(eltern) {}

protected:
    std::optional<std::string> zeigeordnerwahl(const std::string& titel,
                                               const std::string& startordner) override;

private:
    QPointer<QWidget> eltern_;
};

} // namespace verdanto

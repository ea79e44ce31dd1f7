#pragma once
// Check box. A change of the value, by the user or by the program, raises the click.

#include "platform/ui/steuerelement.h"

#include <QCheckBox>

namespace verdanto::ui {

class Kontrollkasten : public QCheckBox, public Steuerelement {
public:
    explicit Kontrollkasten(QWidget* eltern = nullptr);

    std::string beschriftung() const;
    void beschriftungsetzen(const std::string& text);
    bool wert() const { return isChecked(); }
    void wertsetzen(bool angehakt) { setChecked(angehakt); }
};

} // namespace verdanto::ui

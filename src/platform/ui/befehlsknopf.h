#pragma once
// Command button. klicken() is the click the program raises (like setting the button's value).

#include "platform/ui/steuerelement.h"

#include <QPushButton>

namespace verdanto::ui {

class Befehlsknopf : public QPushButton, public Steuerelement {
public:
    explicit Befehlsknopf(QWidget* eltern = nullptr);

    std::string beschriftung() const;
    void beschriftungsetzen(const std::string& text);
    void klicken() { klickmelden(); }
};

} // namespace verdanto::ui

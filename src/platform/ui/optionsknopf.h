#pragma once
// Option button. Option buttons with the same container exclude each other. Becoming selected, by
// the user or by the program, raises the click; so does a user's click on the selected button.

#include "platform/ui/steuerelement.h"

#include <QRadioButton>

namespace verdanto::ui {

class Optionsknopf : public QRadioButton, public Steuerelement {
public:
    explicit Optionsknopf(QWidget* eltern = nullptr);

    std::string beschriftung() const;
    void beschriftungsetzen(const std::string& text);
    bool wert() const { return isChecked(); }
    // false deselects the button without selecting another one.
    void wertsetzen(bool gewählt);

protected:
    // A click on the selected button keeps it selected, even when it is alone in its container.
    void nextCheckState() override;

private:
    bool wargewählt_ = false;
};

} // namespace verdanto::ui

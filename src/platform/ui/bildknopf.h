#pragma once
// Flat button with a picture and an optional caption below it (toolbar and line icons).

#include "platform/ui/steuerelement.h"

#include <QToolButton>

namespace verdanto::ui {

class Bildknopf : public QToolButton, public Steuerelement {
public:
    explicit Bildknopf(QWidget* eltern = nullptr);

    std::string beschriftung() const;
    void beschriftungsetzen(const std::string& text);
    void bildsetzen(const QPixmap& bild);
    // False (and the picture unchanged) when the file cannot be read as a picture.
    bool bilddateisetzen(const std::string& pfad);
    bool hatbild() const { return !icon().isNull(); }
    void klicken() { klickmelden(); }

private:
    void darstellungsetzen();
};

} // namespace verdanto::ui

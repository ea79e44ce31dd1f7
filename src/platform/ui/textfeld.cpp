#include "platform/ui/textfeld.h"

#include <algorithm>

namespace verdanto::ui {

Textfeld::Textfeld(QWidget* eltern) : QLineEdit(eltern), Steuerelement(this) {
    connect(this, &QLineEdit::textChanged, this, [this] { textgeändert(); });
}

std::string Textfeld::inhalt() const {
    return text().toStdString();
}

void Textfeld::inhaltsetzen(const std::string& text) {
    setText(QString::fromStdString(text));
}

void Textfeld::stilsetzen(Feldstil stil) {
    stil_ = stil;
    setFrame(stil == Feldstil::eingabe);
    lesbarkeitsetzen();
}

void Textfeld::gesperrtsetzen(bool gesperrt) {
    gesperrt_ = gesperrt;
    lesbarkeitsetzen();
}

void Textfeld::maxlängesetzen(int zeichen) {
    setMaxLength(zeichen <= 0 ? 32767 : std::min(zeichen, 32767));
}

void Textfeld::kennwortzeichensetzen(const std::string& zeichen) {
    if (zeichen.empty()) {
        setEchoMode(QLineEdit::Normal);
        return;
    }
    setEchoMode(QLineEdit::Password);
    // The look of the hidden characters follows the style; what matters is that none is readable.
}

void Textfeld::lesbarkeitsetzen() {
    setReadOnly(gesperrt_ || stil_ == Feldstil::ergebnis);
}

} // namespace verdanto::ui

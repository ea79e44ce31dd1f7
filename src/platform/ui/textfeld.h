#pragma once
// Single-line text field. Every change of the text, typed or set by the program, raises the change
// event. The input look is an editable field; the result look shows a computed value that the user
// cannot edit.

#include "platform/ui/steuerelement.h"

#include <QLineEdit>

namespace verdanto::ui {

enum class Feldstil { eingabe, ergebnis };

class Textfeld : public QLineEdit, public Steuerelement {
public:
    explicit Textfeld(QWidget* eltern = nullptr);

    std::string inhalt() const;
    void inhaltsetzen(const std::string& text);
    Feldstil stil() const { return stil_; }
    void stilsetzen(Feldstil stil);
    // A locked field keeps its text against the user (the program can still set it).
    bool gesperrt() const { return gesperrt_; }
    void gesperrtsetzen(bool gesperrt);
    // 0: no limit.
    void maxlängesetzen(int zeichen);
    // Shows this character instead of the text; an empty text shows the text again.
    void kennwortzeichensetzen(const std::string& zeichen);
    void ausrichtungsetzen(Ausrichtung ausrichtung) {
        setAlignment(qtausrichtung(ausrichtung) | Qt::AlignVCenter);
    }
    void allesauswählen() { selectAll(); }

protected:
    // Called on every change of the text; raises the change event.
    virtual void textgeändert() { änderungmelden(); }

private:
    void lesbarkeitsetzen();

    Feldstil stil_ = Feldstil::eingabe;
    bool gesperrt_ = false;
};

} // namespace verdanto::ui

#pragma once
// Selection list (closed drop-down list). Choosing an entry, by the user or by the program,
// raises the click; adding entries or clearing the list does not, and adding selects nothing.

#include "platform/ui/steuerelement.h"

#include <QComboBox>

namespace verdanto::ui {

class Auswahlliste : public QComboBox, public Steuerelement {
public:
    explicit Auswahlliste(QWidget* eltern = nullptr);

    void hinzufügen(const std::string& eintrag);
    void leeren();
    int anzahl() const { return count(); }
    // The entry at index; empty for an index outside the list.
    std::string eintrag(int index) const;
    // -1: nothing chosen.
    int listenindex() const { return currentIndex(); }
    // An index outside -1 .. anzahl() - 1 is ignored.
    void listenindexsetzen(int index);
    std::string inhalt() const { return currentText().toStdString(); }
    void aufklappen() { showPopup(); }
};

} // namespace verdanto::ui

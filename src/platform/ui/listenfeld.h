#pragma once
// List box: a visible list of entries. Choosing an entry, by the user or by the program, raises
// the click; adding entries or clearing the list does not.

#include "platform/ui/steuerelement.h"

#include <QListWidget>

namespace verdanto::ui {

class Listenfeld : public QListWidget, public Steuerelement {
public:
    explicit Listenfeld(QWidget* eltern = nullptr);

    void hinzufügen(const std::string& eintrag);
    void leeren();
    int anzahl() const { return count(); }
    std::string eintrag(int index) const;
    int listenindex() const { return currentRow(); }
    // An index outside -1 .. anzahl() - 1 is ignored.
    void listenindexsetzen(int index);
    std::string inhalt() const { return eintrag(currentRow()); }
};

} // namespace verdanto::ui

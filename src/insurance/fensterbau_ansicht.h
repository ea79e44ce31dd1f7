#pragma once
// Controls of the insurance windows: named (tests and handlers find them by name), placed in twips,
// in Arial.

#include "platform/ui/bezeichnung.h"

#include <string>

namespace verdanto::insurance {

template <class T>
T& anlegen(QWidget* eltern, const std::string& name, int links, int oben, int breite, int höhe) {
    auto* e = new T(eltern);
    e->setObjectName(QString::fromStdString(name));
    e->lagesetzen(links, oben, breite, höhe);
    e->schriftartsetzen("Arial");
    return *e;
}

// A label that wraps and lets the window's colour through.
inline ui::Bezeichnung& etikett(QWidget* eltern, const char* name, const std::string& text, int links,
                                int oben, int breite, int höhe) {
    auto& b = anlegen<ui::Bezeichnung>(eltern, name, links, oben, breite, höhe);
    b.beschriftungsetzen(text);
    b.zeilenumbruchsetzen(true);
    b.durchsichtigsetzen(true);
    return b;
}

} // namespace verdanto::insurance

#pragma once
// Frame: a captioned border that groups other controls (option buttons inside it form one group).

#include "platform/ui/steuerelement.h"

#include <QGroupBox>

namespace verdanto::ui {

class Rahmen : public QGroupBox, public Steuerelement {
public:
    explicit Rahmen(QWidget* eltern = nullptr);

    std::string beschriftung() const;
    void beschriftungsetzen(const std::string& text);

protected:
    bool klickdurchmaus() const override { return true; }
};

} // namespace verdanto::ui

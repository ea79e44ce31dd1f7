#include "platform/ui/zeitgeber.h"

#include <algorithm>

namespace verdanto::ui {

Zeitgeber::Zeitgeber(QObject* eltern) : QObject(eltern) {
    connect(&uhr_, &QTimer::timeout, this, [this] {
        if (beiablauf) {
            auto kopie = beiablauf;
            kopie();
        }
    });
}

void Zeitgeber::intervallsetzen(int millisekunden) {
    intervall_ = std::max(0, millisekunden);
    abgleichen();
}

void Zeitgeber::aktivsetzen(bool aktiv) {
    if (aktiv == aktiv_) return;
    aktiv_ = aktiv;
    abgleichen();
}

void Zeitgeber::abgleichen() {
    if (aktiv_ && intervall_ > 0)
        uhr_.start(intervall_);
    else
        uhr_.stop();
}

} // namespace verdanto::ui

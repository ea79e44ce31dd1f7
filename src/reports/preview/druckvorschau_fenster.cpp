#include "reports/preview/druckvorschau_fenster.h"

#include "platform/druck/vorschauansicht.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/zahlenfeld.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace verdanto {

Druckvorschau::Druckvorschau(Berichtsauftrag auftrag, Ausrichtung ausrichtung, Zeichenflaeche& drucker,
                             Meldungen& meldungen, QWidget* eltern,
                             std::shared_ptr<const Schriftsammlung> schriften)
    : ui::Fenster(eltern), auftrag_(std::move(auftrag)) {
    setObjectName("Druckvorschau");
    beschriftungsetzen(auftrag_.titel.empty() ? "Druckvorschau" : "Druckvorschau – " + auftrag_.titel);
    ansicht_ = new Vorschauansicht(auftrag_.bericht, ausrichtung, drucker, meldungen, Seitenformat{},
                                   std::move(schriften), this);
    ansicht_->druckknopf()->setObjectName("Command1");
    schliessen_ = new ui::Befehlsknopf(this);
    schliessen_->setObjectName("Command2");
    schliessen_->beschriftungsetzen("Schließen");
    schliessen_->beiklick = [this] { schliessen(); };
    ansicht_->knopfanfügen(schliessen_);
    eingabenanlegen();
    auto* aufbau = new QVBoxLayout(this);
    aufbau->setContentsMargins(0, 0, 0, 0);
    aufbau->addWidget(ansicht_);
    // What went to the printer is done; a printer that refused keeps the preview for another try.
    QObject::connect(ansicht_, &Vorschauansicht::gedruckt, this, [this] { entladen(); });
}

Druckvorschau::~Druckvorschau() = default;

void Druckvorschau::eingabenanlegen() {
    for (const Berichtseingabe& e : auftrag_.eingaben) {
        auto* feld = new ui::Zahlenfeld(this);
        feld->setObjectName(QString::fromStdString(e.name));
        feld->nachkommastellensetzen(5);
        feld->grenzensetzen(0, 99);
        feld->wertsetzen(0);
        feld->tipptextsetzen("Wochenstunden");
        feld->setMaximumWidth(120);
        // Only Enter hands the value over; every other key just types.
        feld->beitaste = [this, feld, aktion = e.beienter](int& zeichen) {
            if (zeichen != 13) return;
            zeichen = 0;
            if (aktion) aktion(feld->wert());
            ansicht_->neuzeichnen();
        };
        ansicht_->knopfanfügen(feld);
        eingaben_.push_back(feld);
    }
}

ui::Zahlenfeld* Druckvorschau::eingabe(const std::string& name) const {
    for (auto* feld : eingaben_)
        if (feld->objectName().toStdString() == name) return feld;
    return nullptr;
}

void Druckvorschau::schliessen() {
    if (auto aktion = std::exchange(auftrag_.beischliessen, nullptr)) aktion();
    entladen();
}

} // namespace verdanto

#include "interchange/importfehler_fenster.h"

#include "platform/ui/anlegen.h"
#include "platform/ui/befehlsknopf.h"
#include "platform/ui/tasten.h"

#include <QPlainTextEdit>

namespace verdanto {

namespace {

// The client area in twips.
constexpr int fensterbreite = 6690;
constexpr int fensterhöhe = 4770;

} // namespace

Importfehler::Importfehler(std::vector<std::string> korrekturen, Importfehlerwege wege, QWidget* eltern)
    : ui::Fenster(eltern), korrekturen_(std::move(korrekturen)), wege_(std::move(wege)) {
    setObjectName("Importfehler");
    beschriftungsetzen(importfehlertitel);
    const ui::Massstab& m = eigenermassstab();
    resize(m.pixel(fensterbreite), m.pixel(fensterhöhe));

    auto& drucken = ui::anlegen<ui::Befehlsknopf>(this, "Drucken", 45, 60, 3120, 420);
    drucken.beschriftungsetzen("Drucken");
    drucken.beiklick = [this] {
        if (!wege_.drucken) return;
        Berichtsauftrag auftrag;
        auftrag.titel = importfehlertitel;
        auftrag.bericht = importfehlerbericht(korrekturen_);
        wege_.drucken(std::move(auftrag));
    };
    auto& schließen = ui::anlegen<ui::Befehlsknopf>(this, "Schließen", 3495, 45, 3150, 420);
    schließen.beschriftungsetzen("Schließen");
    schließen.beiklick = [this] { entladen(); };

    liste_ = new QPlainTextEdit(this);
    liste_->setObjectName("Label1");
    liste_->setReadOnly(true);
    liste_->setGeometry(m.rechteck(60, 525, 6585, 4185));
    liste_->setPlainText(QString::fromStdString(importfehlertext(korrekturen_)));

    beitasteunten = [this](int& taste, int) {
        if (taste == ui::taste::escape && wege_.tastenmodusbeenden) wege_.tastenmodusbeenden();
    };
}

Importfehler::~Importfehler() = default;

} // namespace verdanto
